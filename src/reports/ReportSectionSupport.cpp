#include "src/reports/ReportSectionSupport.h"

#include "src/reports/SaveReportToFile.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>

namespace report_sections {

BYTE RecordBytes::Byte(std::size_t offset) const {
    return Fits(offset, 1) ? m_bytes[offset] : 0;
}

WORD RecordBytes::Word16(std::size_t offset) const {
    WORD value = 0;
    if (Fits(offset, sizeof value)) {
        std::memcpy(&value, m_bytes + offset, sizeof value);
    }
    return value;
}

DWORD RecordBytes::Word32(std::size_t offset) const {
    DWORD value = 0;
    if (Fits(offset, sizeof value)) {
        std::memcpy(&value, m_bytes + offset, sizeof value);
    }
    return value;
}

ULONGLONG RecordBytes::Word64(std::size_t offset) const {
    ULONGLONG value = 0;
    if (Fits(offset, sizeof value)) {
        std::memcpy(&value, m_bytes + offset, sizeof value);
    }
    return value;
}

double RecordBytes::Double(std::size_t offset) const {
    double value = 0.0;
    if (Fits(offset, sizeof value)) {
        std::memcpy(&value, m_bytes + offset, sizeof value);
    }
    return value;
}

std::string RecordBytes::Text(std::size_t offset, std::size_t width) const {
    std::string text;
    for (std::size_t i = 0; i < width && Fits(offset + i, 1); ++i) {
        const char ch = static_cast<char>(m_bytes[offset + i]);
        if (ch == '\0') {
            break;
        }
        text += ch;
    }
    return Printable(std::move(text));
}

std::string Printable(std::string text) {
    for (char& ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            ch = '.';
        }
    }
    return text;
}

std::int64_t SaturatingInt64(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

std::int32_t SaturatingInt32(double value) {
    const std::int64_t wide = SaturatingInt64(value);
    if (wide > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (wide < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(wide);
}

std::int64_t Nearest(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double whole = std::trunc(value);
    return SaturatingInt64(whole) + SaturatingInt64(value - whole + 0.5);
}

std::string Exponent2(double value) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.2E", value);
    std::string text(printed);
    const std::size_t e = text.find('E');
    if (e == std::string::npos || e + 2 > text.size()) {
        return text;
    }
    // The exponent keeps three digits, as the reports have always printed it.
    std::string digits = text.substr(e + 2);
    while (digits.size() < 3) {
        digits.insert(digits.begin(), '0');
    }
    return text.substr(0, e + 2) + digits;
}

std::string Decimal64(std::int64_t value) {
    return Printf("%lld", static_cast<long long>(value));
}

std::string Low32(std::int64_t value) {
    return Printf("%d", static_cast<std::int32_t>(static_cast<std::uint32_t>(
                            static_cast<std::uint64_t>(value) & 0xFFFFFFFFu)));
}

std::string Printf(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
        return {};
    }
    return std::string(buffer,
                       std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
}

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

std::string Centred(const std::string& text, std::size_t width) {
    if (text.size() >= width) {
        return text;
    }
    const std::size_t spare = width - text.size();
    const std::size_t after = spare / 2;
    return std::string(spare - after, ' ') + text + std::string(after, ' ');
}

void Line(std::ostream& stream, const std::string& text) {
    stream << text << "\r\n";
}

SectionFile::SectionFile(SaveReportToFile& writer) : m_writer(writer) {
    m_writer.OpenForAppend(m_stream);
}

SectionFile::~SectionFile() {
    if (m_stream.is_open()) {
        m_writer.CloseSection(m_stream);
    }
}

} // namespace report_sections
