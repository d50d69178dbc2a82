#pragma once
// The bounded big-endian byte stream through which object-model messages are written and read.
// It also carries the part selector that tells a member which of its parts to transfer.
//
// A put never writes the last byte of the attached size (a stream of size s holds s - 1 bytes);
// a put that does not fit writes nothing, logs the overflow and marks the stream overflowed, so
// that the message is never sent as if complete. A get never reads past the attached size; one
// that would yields 0 and marks the stream bad, so that the parse can reject the message whole.

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class RkStream {
public:
    RkStream() = default;
    virtual ~RkStream() = default;
    RkStream(const RkStream&) = default;
    RkStream& operator=(const RkStream&) = default;

    // Attaching a null buffer of size 0 detaches. Keeps the position and the selector.
    void Attach(BYTE* buffer, WORD size);
    void Detach() { Attach(nullptr, 0); }
    // Position 0, selector 1; clears the overflow and bad marks.
    void Reset();

    void SetSelector(int selector) { m_selector = selector; }
    int GetSelector() const { return m_selector; }
    WORD GetPosition() const { return m_position; }
    WORD GetSize() const { return m_size; }
    BYTE* GetBuffer() const { return m_buffer; }
    // Bytes that a get may still read.
    std::size_t Remaining() const { return m_position < m_size ? m_size - m_position : 0; }

    // A put did not fit since the last Reset.
    bool IsOverflowed() const { return m_overflowed; }
    // A get ran past the attached bytes, or a reader found a value that cannot be right.
    bool IsBad() const { return m_bad; }
    void MarkBad() { m_bad = true; }

    template <typename T> RkStream& Put(T value) {
        static_assert(std::is_arithmetic_v<T>);
        if constexpr (std::is_floating_point_v<T>) {
            static_assert(sizeof(T) == 8);
            std::uint64_t bits;
            std::memcpy(&bits, &value, 8);
            return PutBytes(bits, 8);
        } else {
            return PutBytes(static_cast<std::uint64_t>(value), sizeof(T));
        }
    }

    template <typename T> RkStream& Get(T& value) {
        static_assert(std::is_arithmetic_v<T>);
        std::uint64_t bits = 0;
        if (!GetBytes(bits, sizeof(T))) {
            if (m_buffer != nullptr) {
                value = T{};
            }
            return *this;
        }
        if constexpr (std::is_floating_point_v<T>) {
            static_assert(sizeof(T) == 8);
            std::memcpy(&value, &bits, 8);
        } else {
            value = static_cast<T>(bits);
        }
        return *this;
    }

    template <typename T> RkStream& operator<<(T value) { return Put(value); }
    template <typename T> RkStream& operator>>(T& value) { return Get(value); }

    // Skips `count` bytes as a read would; false (and marked bad) when they are not there.
    bool Skip(std::size_t count);

private:
    RkStream& PutBytes(std::uint64_t value, unsigned count);
    bool GetBytes(std::uint64_t& value, unsigned count);

    WORD m_size = 0;
    int m_selector = 1;
    BYTE* m_buffer = nullptr;
    WORD m_position = 0;
    bool m_overflowed = false;
    bool m_bad = false;
};
