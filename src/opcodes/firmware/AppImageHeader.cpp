#include "src/opcodes/firmware/AppImageHeader.h"

#include "src/core/Crc32.h"

#include <algorithm>
#include <cstring>

namespace app_image_header {

void Reverse(BYTE* p, std::size_t n) {
    std::reverse(p, p + n);
}

constexpr const char* kResultTexts[] = {"No error",       "Invalid Magic 1", "Invalid Magic 2",
                                        "Invalid length", "Invalid CRC",     "Invalid apptype"};
constexpr const char* kTypeNames[] = {
    "Boot",   "Application 1", "Application 2", "Application 3", "FPGA load 1", "Permanent storage",
    "Logger", "FPGA load 2",   "FPGA load 3",   "FPGA load 4"};

} // namespace app_image_header

bool AppImageHeader::Fits(const BYTE* stored, std::size_t size) {
    if (stored == nullptr || size < kSize) {
        return false;
    }
    return (stored[kFlagsAt] & kFlagExtension) == 0 || size >= kExtendedSize;
}

void AppImageHeader::Convert(BYTE* header) {
    using app_image_header::Reverse;
    for (std::size_t at = 0; at < 36; at += 4) {
        Reverse(header + at, 4);
    }
    for (std::size_t at = 36; at < 44; at += 2) {
        Reverse(header + at, 2);
    }
    Reverse(header + 244, 2);
    Reverse(header + 246, 2);
    Reverse(header + kCrcAt, 4);
    if ((header[kFlagsAt] & kFlagExtension) != 0) {
        Reverse(header + 256, 4);
        Reverse(header + 260, 4);
    }
}

AppImageHeader::AppImageHeader(BYTE* stored, int mode)
    : m_stored(stored), m_bigEndian(mode != kHostOrder) {
    const bool extended = (stored[kFlagsAt] & kFlagExtension) != 0;
    std::memcpy(m_work.data(), stored, extended ? kExtendedSize : kSize);
    if (m_bigEndian) {
        Convert(m_work.data());
    }
}

DWORD AppImageHeader::Word(std::size_t at) const {
    DWORD value;
    std::memcpy(&value, m_work.data() + at, sizeof value);
    return value;
}

bool AppImageHeader::Validate() {
    m_result = kNoError;
    if (Word(0) != kMagic1) {
        m_result = kBadMagic1;
    } else if (Word(4) != kMagic2) {
        m_result = kBadMagic2;
    } else if (Word(8) != kCoveredLength) {
        m_result = kBadLength;
    } else if (Crc32Final(Crc32Update(Crc32Init(), m_stored, kCoveredLength)) != Word(kCrcAt)) {
        m_result = kBadCrc;
    } else if (GetAppType() >= kTypeCount) {
        m_result = kBadAppType;
    }
    return m_result == kNoError;
}

const char* AppImageHeader::GetErrorText() const {
    return app_image_header::kResultTexts[m_result];
}

const char* AppImageHeader::AppTypeName(DWORD type) {
    return type < kTypeCount ? app_image_header::kTypeNames[type] : "";
}

const char* AppImageHeader::GetAppTypeName() const {
    return AppTypeName(GetAppType());
}

void AppImageHeader::PutWord(std::size_t at, DWORD value) {
    std::memcpy(m_work.data() + at, &value, sizeof value);
    std::memcpy(m_stored + at, &value, sizeof value);
    if (m_bigEndian) {
        app_image_header::Reverse(m_stored + at, 4);
    }
}

void AppImageHeader::PutHalf(std::size_t at, WORD value) {
    std::memcpy(m_work.data() + at, &value, sizeof value);
    std::memcpy(m_stored + at, &value, sizeof value);
    if (m_bigEndian) {
        app_image_header::Reverse(m_stored + at, 2);
    }
}

// The field's last byte is written too, as a zero: a text of the field's length otherwise runs
// into the next field for whoever reads it as a C string.
bool AppImageHeader::PutText(std::size_t at, std::size_t width, const char* text) {
    // The field always ends with a 0 byte, so a reader never runs past it.
    const std::size_t length = text != nullptr ? strnlen(text, width - 1) : 0;
    std::memset(m_work.data() + at, 0, width);
    std::memcpy(m_work.data() + at, text, length);
    std::memcpy(m_stored + at, m_work.data() + at, width);
    RecomputeCrc();
    return true;
}

void AppImageHeader::RecomputeCrc() {
    // The CRC covers at most the bytes before its own field.
    const std::size_t covered = std::min<std::size_t>(Word(8), kCrcAt);
    PutWord(kCrcAt, Crc32Final(Crc32Update(Crc32Init(), m_stored, covered)));
}

bool AppImageHeader::SetAppType(DWORD type) {
    PutWord(kTypeAt, type);
    RecomputeCrc();
    return true;
}

bool AppImageHeader::SetLoadOffset(DWORD offset) {
    PutWord(kLoadOffsetAt, offset);
    RecomputeCrc();
    return true;
}

bool AppImageHeader::SetAppSize(DWORD size) {
    PutWord(kAppSizeAt, size);
    RecomputeCrc();
    return true;
}

bool AppImageHeader::SetUserValue(DWORD value) {
    PutWord(32, value);
    RecomputeCrc();
    return true;
}

bool AppImageHeader::SetUserWord(int index, WORD value) {
    if (index < 0 || index > 3) {
        return false;
    }
    PutHalf(36 + 2 * static_cast<std::size_t>(index), value);
    RecomputeCrc();
    return true;
}

bool AppImageHeader::SetText1(const char* text) {
    return PutText(44, 100, text);
}

bool AppImageHeader::SetText2(const char* text) {
    return PutText(144, 100, text);
}

// Without the extension flag the bytes after the header belong to the image: never written.
bool AppImageHeader::SetExtensionText(const char* text) {
    // Without the extension flag the stored bytes may end at 256.
    if ((GetFlags() & kFlagExtension) == 0) {
        return false;
    }
    return PutText(264, 60, text);
}

bool AppImageHeader::SetExtensionValue2(DWORD value) {
    if ((GetFlags() & kFlagExtension) == 0) {
        return false;
    }
    PutWord(260, value);
    RecomputeCrc();
    return true;
}
