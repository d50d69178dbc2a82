#pragma once
// The number forms and the file handling of settings files. Files pass between this program and
// older units, so numbers are written and read exactly as those units do, whatever the process
// locale, and a save either replaces the whole file or leaves the old one untouched.

#include "platform/base/SafeFile.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

std::string FormatUnsigned(std::uint64_t value);
std::string FormatSigned(std::int64_t value);
// General notation, six significant digits, exponent with a sign and three digits ("1e-007").
std::string FormatDouble(double value);

// Leading blanks, an optional sign, then digits accumulated modulo 2^64 up to the first other
// character; no digit reads 0. The caller keeps the low bits its field holds.
std::uint64_t ParseInteger(std::string_view text);
// The C locale's strtod, whatever locale the process runs under.
double ParseDouble(const std::string& text);

// A whole settings file assembled in memory and written in one go: lines end with CR LF; the
// file at `path` is replaced only when every byte reached a temporary file beside it.
class SettingsWriter {
public:
    void Line(std::string_view text);
    void EmptyLine() { Line({}); }
    // Bytes as they are (a file's former content, lines already ended).
    void Raw(std::string_view bytes) { m_text.append(bytes); }
    // Marks the end of one section (the write-fault seam counts them).
    void EndSection();
    const std::string& Text() const { return m_text; }
    // Writes the text with the careful writer (a temporary file beside `path`, renamed over it);
    // a failure leaves the old file, removes the temporary one and carries the reason.
    platform::FileWriteResult Commit(const std::string& path) const;

private:
    std::string m_text;
    std::vector<std::size_t> m_sectionEnds;
};

// Test seam: called before each section's bytes are written to the temporary file, with the
// section's index from 0; answering true makes that write fail. Null removes it.
using WriteFault = std::function<bool(std::size_t section)>;
void SetWriteFault(WriteFault fault);

// The lines of a settings file as the line reader delivers them (empty lines skipped, lines of
// more than 2047 characters split with the reader's warning).
class SettingsLines {
public:
    bool Read(const std::string& path);
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The index of the first line equal to `header`, or -1.
    long Find(std::string_view header) const;

private:
    std::vector<std::string> m_lines;
};

} // namespace settings
