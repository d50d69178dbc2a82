#pragma once
// The channel-under-test texts of the diagram's multiplex labels, in both numbering styles, and
// the corrections the channel label makes to a multiplex record that does not fit the test.

#include "src/setup/DiagramModel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace diagram {

// The report writer's channel-numbering option: 1 hierarchical, anything else flat.
inline bool IsHierarchicalNumbering(int option) {
    return option == 1;
}

// M13 (DS1 in DS3): "DS2 #g - DS1 #t" (SDH "6.3M #", "1.5M #"), flat group x tributaries-per-group
// + tributary + 1.
std::string FormatM13ChannelLabel(int group, int tributary, int tributariesPerGroup,
                                  bool hierarchical, bool sdhWording);
// M13 carrying E1: "6.3M #g - E1 #t" (SDH "2M #"), flat group x 3 + tributary + 1.
std::string FormatM13E1ChannelLabel(int group, int tributary, bool hierarchical, bool sdhWording);
// E13: "E2 #n - E1 #m" (SDH "8M", "2M") from the channel byte 0-15, flat channel + 1.
std::string FormatE13ChannelLabel(int channel, bool hierarchical, bool sdhWording);
// Tributary (VT1.5, VC-12, VC-11, VT2): "VTG #g - VT1.5 #t" ..., flat tributary x 7 + group + 1.
// A tributary choice outside 0-3 gives "" (traced).
std::string FormatTributaryChannelLabel(int tributaryChoice, int group, int tributary,
                                        bool hierarchical);
// AU-4 channel text by the record's AU mode (offset 8), AU-4 number (9) and TUG-3 (10).
std::string FormatAu4ChannelLabel(int auMode, int au4, int tug3);
// AU-3: "AUG-1 #%d AU-3 #%d".
std::string FormatAu3ChannelLabel(int aug1, int au3);
// The channel text of a multiplex with no known channel: one blank, which keeps the label hidden.
inline constexpr const char* kNoChannelText = " ";
// SONET rates 0-3: "STS-1 #%d", "STS-3c #%d" ... by the multiplex kind; OC-192 names the kind from
// its concatenation table. A kind outside the rate's table gives kNoChannelText (traced).
std::string FormatStsChannelLabel(int rate, int kind, int channel);
// E3 in E4: "Timeslot #%d".
std::string FormatE34ChannelLabel(int channel);

// The kind a SONET multiplex record is reset to for the code being assigned (the label stays):
// empty when the kind fits.
std::optional<int> StsChannelReset(int rate, int kind, TestTypeCode code);
// The AU mode an STM AU-4 record is reset to for the code being assigned; `entry4Free` is entry 4
// of the resource-ownership table being -1.
std::optional<int> Au4ChannelResetForType(int rate, int auMode, TestTypeCode code, bool entry4Free);
// The AU-4 correction of the plain refresh: when the line's test (entry 8 of the ownership table)
// has an E4-in-AU-4 code of the rate and the mode is not 2, mode 2.
std::optional<int> Au4ChannelResetForOwner(int rate, int auMode, TestTypeCode lineOwnerCode);

// The resource-ownership table of the data layer (15 entries).
using OwnershipTable = std::array<std::int32_t, 15>;
// The column of the test that holds the PDH multiplex (entries 5, 6, then 13/14); -1 when none.
int PdhMuxOwnerColumn(const OwnershipTable& ownership);
bool IsPdhMuxOwnedByCurrentColumn(const OwnershipTable& ownership, DiagramColumn current);
// The column of a test's interface (entry 13 for Test 1, 14 for Test 2); -1 for no test or an
// unknown interface code.
int InterfaceColumnOfTest(const OwnershipTable& ownership, int test);
// The VT/TU tributary belongs to the test of the SONET/SDH line (entry 8): whether that test's
// interface is in the current column.
bool IsTributaryOwnedByCurrentColumn(const OwnershipTable& ownership, DiagramColumn current);

} // namespace diagram
