#pragma once
// Loading and storing 16-, 32- and 64-bit numbers at any byte address, big-endian (the link's
// headers and the unit's records) or little-endian (package files, the payload cipher's blocks,
// gzip data), whatever the host's own order.

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {

namespace byte_order {

template <class T> T Swapped(T v) {
    static_assert(sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);
    if constexpr (sizeof(T) == 2) {
        return __builtin_bswap16(v);
    } else if constexpr (sizeof(T) == 4) {
        return __builtin_bswap32(v);
    } else {
        return __builtin_bswap64(v);
    }
}

template <class T, std::endian Order> T Load(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native != Order) {
        v = Swapped(v);
    }
    return v;
}

template <class T, std::endian Order> void Store(void* p, T v) {
    if constexpr (std::endian::native != Order) {
        v = Swapped(v);
    }
    std::memcpy(p, &v, sizeof v);
}

} // namespace byte_order

inline std::uint16_t LoadBe16(const void* p) {
    return byte_order::Load<std::uint16_t, std::endian::big>(p);
}
inline std::uint32_t LoadBe32(const void* p) {
    return byte_order::Load<std::uint32_t, std::endian::big>(p);
}
inline std::uint64_t LoadBe64(const void* p) {
    return byte_order::Load<std::uint64_t, std::endian::big>(p);
}
inline std::uint16_t LoadLe16(const void* p) {
    return byte_order::Load<std::uint16_t, std::endian::little>(p);
}
inline std::uint32_t LoadLe32(const void* p) {
    return byte_order::Load<std::uint32_t, std::endian::little>(p);
}
inline std::uint64_t LoadLe64(const void* p) {
    return byte_order::Load<std::uint64_t, std::endian::little>(p);
}

inline void StoreBe16(void* p, std::uint16_t v) {
    byte_order::Store<std::uint16_t, std::endian::big>(p, v);
}
inline void StoreBe32(void* p, std::uint32_t v) {
    byte_order::Store<std::uint32_t, std::endian::big>(p, v);
}
inline void StoreBe64(void* p, std::uint64_t v) {
    byte_order::Store<std::uint64_t, std::endian::big>(p, v);
}
inline void StoreLe16(void* p, std::uint16_t v) {
    byte_order::Store<std::uint16_t, std::endian::little>(p, v);
}
inline void StoreLe32(void* p, std::uint32_t v) {
    byte_order::Store<std::uint32_t, std::endian::little>(p, v);
}
inline void StoreLe64(void* p, std::uint64_t v) {
    byte_order::Store<std::uint64_t, std::endian::little>(p, v);
}

} // namespace platform
