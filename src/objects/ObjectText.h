#pragma once
// Pieces that the text forms of the object classes share: the banner, the port label, number
// formatting and the RFC 2544 status texts.

#include "platform/base/Types.h"
#include "src/core/objmodel/RkBaseData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"

#include <string>

namespace objtext {

// A hyphen, 82 equals signs, a hyphen and a line break.
extern const char* const kBanner;

// printf-style formatting into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// Most text forms show a member only once the target has made it readable (access kind 3).
inline bool IsShown(const RkBaseData& member) {
    return member.GetAccess() == 3;
}
// A few also show members of access kind 1.
inline bool IsReadable(const RkBaseData& member) {
    return member.GetAccess() == 3 || member.GetAccess() == 1;
}

// The object's index in one dimension: the list that the target sent, or else the one that the
// host computed from the instance index; -1 when neither has that many entries.
int ListIndex(const RkListData<BYTE>& indexes, WORD dimension);
// "--Port #1--", "--Port #2--", "--Port 3--", "--Port 4--" or "n/a".
std::string PortLabel(int index);
// "%03d.%03d.%03d.%03d", the most significant byte first.
std::string Ipv4Text(DWORD address);
// Six bytes as upper-case hexadecimal pairs joined by ":".
std::string MacText(const BYTE* address);
// The RFC 2544 status text of a message id; "n/a" for an unknown one.
const char* RfcStatusText(DWORD messageId);

// The banner, a blank line, the title line (with the port label when one is given) and a blank
// line: the head of most text forms.
void AppendTitle(const std::string& separator, std::string& text, const char* title,
                 const std::string* portLabel = nullptr);

// The RFC 2544 configurations' text forms: the head, and after the member lines the closing
// blank line and the title of the results that follow.
void AppendRfcConfigHead(const std::string& separator, std::string& text, const char* title);
void AppendRfcConfigTail(const std::string& separator, std::string& text, const char* resultsTitle);
// The member lines the RFC 2544 configurations share, each shown once readable: a time in
// seconds under its label, the acceptable errors and the trials to average.
void AppendRfcSeconds(const std::string& separator, std::string& text, const char* label,
                      const RkData<DWORD>& seconds);
void AppendRfcThreshold(const std::string& separator, std::string& text,
                        const RkData<DWORD>& threshold);
void AppendRfcTrials(const std::string& separator, std::string& text, const RkData<BYTE>& trials);
// The head of every RFC 2544 result: frame size, direction (the index in the last dimension) and
// status, shown once the frame size is readable.
void AppendRfcResultHeader(const std::string& separator, std::string& text,
                           const RkData<WORD>& packetSize, const RkListData<BYTE>& listIndexes,
                           const RkData<DWORD>& messageId);

} // namespace objtext
