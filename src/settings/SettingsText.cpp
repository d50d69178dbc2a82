/*
 * Converts numbers to and from settings text, gathers a save in memory and loads a file back as
 * lines. Line appends text and EndSection marks offsets in it; Commit then hands the slices
 * between those offsets to one SafeFileWriter. Loading goes the other way: Read pulls lines out of
 * a CStringFile until it answers 0, and Find searches what was kept. The write fault is
 * process-wide state behind one mutex.
 */
#include "src/settings/SettingsText.h"

#include "src/settings/StringFile.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <mutex>

namespace settings {

namespace settings_text {

std::mutex& FaultLock() {
    static std::mutex lock;
    return lock;
}

WriteFault& Fault() {
    static WriteFault fault;
    return fault;
}

// The callback runs with the lock held, so it must not call SetWriteFault: the mutex is not
// recursive.
bool FaultAt(std::size_t section) {
    std::lock_guard<std::mutex> guard(FaultLock());
    return Fault() && Fault()(section);
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace settings_text

std::string FormatUnsigned(std::uint64_t value) {
    return std::to_string(value);
}

std::string FormatSigned(std::int64_t value) {
    return std::to_string(value);
}

std::string FormatDouble(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    std::string text(buffer, result.ptr);
    // The older units print every exponent with at least three digits.
    const std::size_t e = text.find('e');
    // Steps over the 'e' and its sign: "1e-07" has two digits there and becomes "1e-007", while
    // "0.5" has no exponent and stays as it is.
    if (e != std::string::npos && e + 2 <= text.size()) {
        const std::size_t digits = text.size() - (e + 2);
        if (digits < 3) {
            text.insert(e + 2, 3 - digits, '0');
        }
    }
    return text;
}

std::uint64_t ParseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && settings_text::IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10u + static_cast<std::uint64_t>(text[i] - '0');
    }
    // Negation modulo 2^64: "-1" gives 2^64 - 1, whose low 16 bits are 0xFFFF, the same bits a
    // signed 16-bit -1 has.
    return negative ? ~value + 1u : value;
}

// Under a locale with a decimal comma, plain strtod would stop at the point and read "0.5" as 0.
double ParseDouble(const std::string& text) {
    return strtod_l(text.c_str(), nullptr, settings_text::CLocale());
}

void SettingsWriter::Line(std::string_view text) {
    m_text.append(text);
    m_text.append("\r\n");
}

void SettingsWriter::EndSection() {
    m_sectionEnds.push_back(m_text.size());
}

platform::FileWriteResult SettingsWriter::Commit(const std::string& path) const {
    platform::SafeFileWriter out(path);
    std::size_t start = 0;
    std::vector<std::size_t> ends = m_sectionEnds;
    // Text after the last mark still needs a slice: marks at 40 and 90 in 100 bytes give writes of
    // 40, 50 and 10.
    if (ends.empty() || ends.back() != m_text.size()) {
        ends.push_back(m_text.size());
    }
    for (std::size_t section = 0; section < ends.size() && !out.Failed(); ++section) {
        if (settings_text::FaultAt(section)) {
            out.Discard();
            return platform::FileWriteFailure(EIO);
        }
        out.Write(std::string_view(m_text).substr(start, ends[section] - start));
        start = ends[section];
    }
    return out.Commit();
}

void SetWriteFault(WriteFault fault) {
    std::lock_guard<std::mutex> guard(settings_text::FaultLock());
    settings_text::Fault() = std::move(fault);
}

bool SettingsLines::Read(const std::string& path) {
    // Cleared before the open, so a failed read leaves no lines of an earlier file.
    m_lines.clear();
    CStringFile file(2048);
    if (!file.Open(path.c_str())) {
        return false;
    }
    std::vector<char> buffer(2048);
    while (file.ReadLine(buffer.data(), static_cast<int>(buffer.size())) > 0) {
        m_lines.emplace_back(buffer.data());
    }
    file.Close();
    return true;
}

long SettingsLines::Find(std::string_view header) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i] == header) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

} // namespace settings
