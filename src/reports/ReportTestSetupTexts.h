#pragma once
// The path text of the "Test Setup:" line of the report headers, by test type code.

#include "platform/base/Types.h"

#include <optional>
#include <string>

namespace report_test_setup {

// Where the concatenation suffix of a test type comes from.
enum class SuffixSource { None, Sts3, Sts12, Sts48, Sts192, Stm1, Stm4, Stm16, Stm64 };

SuffixSource SuffixSourceOf(DWORD type);
// The suffix for the concatenation byte (STS) or the AU-4 mode byte (STM) of that record.
std::string Suffix(SuffixSource source, BYTE value);
// The text after the label in SONET or SDH wording, with `suffix` in place of the "%s" of the
// concatenated types; none for a type without a text.
std::optional<std::string> Text(DWORD type, bool sonetWording, const std::string& suffix);
// The Ethernet types have no "Test Setup:" label.
bool IsEthernet(DWORD type);

} // namespace report_test_setup
