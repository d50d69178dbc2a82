/*
 * Moves integers between host values and an attached buffer that it never frees, most significant
 * byte first, with one position shared by puts, gets and skips. The position advances only on
 * success, and Attach leaves it alone, so a new message needs Reset to start at byte 0.
 */
#include "src/core/objmodel/RkStream.h"

#include "src/core/objmodel/RkReport.h"

void RkStream::Attach(BYTE* buffer, WORD size) {
    m_buffer = buffer;
    m_size = buffer != nullptr ? size : 0;
}

void RkStream::Reset() {
    m_position = 0;
    m_selector = 1;
    m_overflowed = false;
    m_bad = false;
}

RkStream& RkStream::PutBytes(std::uint64_t value, unsigned count) {
    if (m_buffer == nullptr) {
        RK_FATAL("Pointer to buffer in serilization is NULL");
        m_overflowed = true;
        return *this;
    }
    // With size 8 and position 4, a 4-byte put is refused because 4 + 4 >= 8, while a 3-byte put
    // fits and leaves the position at 7.
    if (static_cast<unsigned>(m_position) + count >= m_size) {
        RK_WARNING("Overflow in the buffer of serialization");
        m_overflowed = true;
        return *this;
    }
    for (unsigned i = 0; i < count; ++i) {
        m_buffer[m_position + i] = static_cast<BYTE>(value >> (8 * (count - 1 - i)));
    }
    m_position = static_cast<WORD>(m_position + count);
    return *this;
}

bool RkStream::GetBytes(std::uint64_t& value, unsigned count) {
    // Detached, the bad mark stays as it was and Get leaves the caller's variable untouched; Skip
    // does set the mark in that case.
    if (m_buffer == nullptr) {
        return false;
    }
    if (Remaining() < count) {
        m_bad = true;
        return false;
    }
    value = 0;
    for (unsigned i = 0; i < count; ++i) {
        value = (value << 8) | m_buffer[m_position + i];
    }
    m_position = static_cast<WORD>(m_position + count);
    return true;
}

bool RkStream::Skip(std::size_t count) {
    if (m_buffer == nullptr || Remaining() < count) {
        m_bad = true;
        return false;
    }
    m_position = static_cast<WORD>(m_position + count);
    return true;
}
