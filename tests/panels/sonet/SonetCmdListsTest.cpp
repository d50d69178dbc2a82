// The value lists of the overhead command panels, in list order, as the operator reads them.

#include "src/panels/sonet/SonetCommandLists.h"

#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sonet_cmd_lists_test {

using panels::CommandList;

// Checks the lists behind the panels' combo boxes and texts, where each row pairs a text with the
// code that goes into the record. Codes reduces a list to its order, and TextOf finds a text by
// its code, so most tests compare order and wording separately. That split matters because the row
// index is often not the code: common entries come first and unused or reserved ones last. Lists
// come in linear and ring forms, in SONET and SDH wording, or both, and a change to one form must
// leave the others as they are.
std::vector<std::int32_t> Codes(const CommandList& list) {
    std::vector<std::int32_t> codes;
    for (const auto& item : list) {
        codes.push_back(item.value);
    }
    return codes;
}

// Text of a code in a list (empty when the list lacks the code).
std::string TextOf(const CommandList& list, std::int32_t code) {
    // The first match wins, so a repeated code would go unnoticed here. The tests that use this
    // also compare the full result of Codes, which would show the extra row.
    for (const auto& item : list) {
        if (item.value == code) {
            return item.text;
        }
    }
    return {};
}

// The linear list moves the unused codes 3, 5, 7 and 9 to the end, so code 3 sits at index 12. The
// ring list uses all sixteen codes and runs in plain order, so there index and code agree.
TEST(SonetCmdLists, K1RequestsInListOrderWithTheirTexts) {
    const CommandList linear = panels::ApsRequestList(ApsSwitchingMode::Linear);
    const CommandList ring = panels::ApsRequestList(ApsSwitchingMode::Ring);
    EXPECT_EQ(Codes(linear),
              (std::vector<std::int32_t>{0, 1, 2, 4, 6, 8, 10, 11, 12, 13, 14, 15, 3, 5, 7, 9}));
    EXPECT_EQ(Codes(ring),
              (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    struct Row {
        std::int32_t code;
        const char* linear;
        const char* ring;
    };
    // Rows stand in code order, not list order, and are looked up by value. The digits in brackets
    // are the code in binary, as 12 is 1100. Texts are compared character by character, spacing
    // included.
    const Row rows[] = {
        {0, "No Request (0000)", "No Request (0000)"},
        {1, "Do Not Revert (0001)", "Reverse Request (ring) (0001)"},
        {2, "Reverse Request (0010)", "Reverse Request (span) (0010)"},
        {3, "Unused (0011)", "Exercise (ring) (0011)"},
        {4, "Exercise (0100)", "Exercise (span) (0100)"},
        {5, "Unused (0101)", "Wait-to-Restore (0101)"},
        {6, "Wait-to-Restore (0110)", "Manual Switch (ring) (0110)"},
        {7, "Unused (0111)", "Manual Switch (span) (0111)"},
        {8, "Manual Switch (1000)", "Signal Degrade (ring) (1000)"},
        {9, "Unused (1001)", "Signal Degrade (span) (1001)"},
        {10, "SD - Low Priority (1010)", "Signal Degrade (protection) (1010)"},
        {11, "SD - High Priority (1011)", "Signal Fail (ring) (1011)"},
        {12, "SF - Low Priority (1100)", "Signal Fail (span)(1100)"},
        {13, "SF - High Priority (1101)", "Forced Switch (ring) (1101)"},
        {14, "Forced Switch (1110)", "Forced Switch (span) (1110)"},
        {15, "Lockout of Protection (1111)", "Lockout of Protection (1111)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TextOf(linear, row.code), row.linear) << row.code;
        EXPECT_EQ(TextOf(ring, row.code), row.ring) << row.code;
    }
}

// The architecture depends on the switching mode alone. The operation modes also depend on the
// SONET or SDH wording, which gives the four columns below.
TEST(SonetCmdLists, K2ArchitectureAndModesInFourColumns) {
    EXPECT_EQ(panels::ApsArchitectureList(ApsSwitchingMode::Linear),
              (CommandList{{"1+1", 0}, {"1:n", 1}}));
    EXPECT_EQ(panels::ApsArchitectureList(ApsSwitchingMode::Ring),
              (CommandList{{"Short Path Request", 0}, {"Long Path Request", 1}}));
    const CommandList linearSonet = panels::ApsOperationModeList(ApsSwitchingMode::Linear, false);
    const CommandList linearSdh = panels::ApsOperationModeList(ApsSwitchingMode::Linear, true);
    const CommandList ringSonet = panels::ApsOperationModeList(ApsSwitchingMode::Ring, false);
    const CommandList ringSdh = panels::ApsOperationModeList(ApsSwitchingMode::Ring, true);
    // Wording must not change the order, but switching mode does: the "Future use" codes go last,
    // and those are 0 to 3 in linear and 4 and 5 in ring. Code 5 is therefore at index 3 in linear
    // and at index 7 in ring.
    EXPECT_EQ(Codes(linearSonet), (std::vector<std::int32_t>{6, 7, 4, 5, 0, 1, 2, 3}));
    EXPECT_EQ(Codes(linearSdh), (std::vector<std::int32_t>{6, 7, 4, 5, 0, 1, 2, 3}));
    EXPECT_EQ(Codes(ringSonet), (std::vector<std::int32_t>{0, 1, 2, 3, 6, 7, 4, 5}));
    EXPECT_EQ(Codes(ringSdh), (std::vector<std::int32_t>{0, 1, 2, 3, 6, 7, 4, 5}));
    struct Row {
        std::int32_t code;
        const char* linearSonet;
        const char* linearSdh;
        const char* ringSonet;
        const char* ringSdh;
    };
    // The SONET and SDH columns differ only in codes 6 and 7. SDH uses the same names for these in
    // linear and ring, while SONET has "RDI-L" in one and "Line RDI" in the other.
    const Row rows[] = {
        {0, "Future use (000)", "Future use (000)", "Idle (000)", "Idle (000)"},
        {1, "Future use (001)", "Future use (001)", "Bridged (001)", "Bridged (001)"},
        {2, "Future use (010)", "Future use (010)", "Bridged and Switched (010)",
         "Bridged and Switched (010)"},
        {3, "Future use (011)", "Future use (011)", "Extra Traffic on protection (011)",
         "Extra Traffic on protection (011)"},
        {4, "Unidirectional (100)", "Unidirectional (100)", "Future use (100)", "Future use (100)"},
        {5, "Bidirectional (101)", "Bidirectional (101)", "Future use (101)", "Future use (101)"},
        {6, "RDI-L (110)", "MS-RDI (110)", "Line RDI (110)", "MS-RDI (110)"},
        {7, "AIS-L (111)", "MS-AIS (111)", "Line AIS (111)", "MS-AIS (111)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TextOf(linearSonet, row.code), row.linearSonet) << row.code;
        EXPECT_EQ(TextOf(linearSdh, row.code), row.linearSdh) << row.code;
        EXPECT_EQ(TextOf(ringSonet, row.code), row.ringSonet) << row.code;
        EXPECT_EQ(TextOf(ringSdh, row.code), row.ringSdh) << row.code;
    }
}

TEST(SonetCmdLists, ChannelsNameTheNullAndExtraTrafficChannelOnlyInLinear) {
    const CommandList linear = panels::ApsChannelList(ApsSwitchingMode::Linear);
    const CommandList ring = panels::ApsChannelList(ApsSwitchingMode::Ring);
    // The sizes are fatal checks because the loop and the lines after it index straight into both
    // lists. Sixteen rows cover every value of a four-bit channel number.
    ASSERT_EQ(linear.size(), 16u);
    ASSERT_EQ(ring.size(), 16u);
    for (std::int32_t n = 0; n < 16; ++n) {
        EXPECT_EQ(linear[static_cast<std::size_t>(n)].value, n);
        EXPECT_EQ(ring[static_cast<std::size_t>(n)].text, std::to_string(n));
    }
    // Only the two ends of the linear list carry names. Rows 1 and 14 are checked beside them to
    // show that plain numbers start and stop right there.
    EXPECT_EQ(linear[0].text, "Null Channel");
    EXPECT_EQ(linear[1].text, "1");
    EXPECT_EQ(linear[14].text, "14");
    EXPECT_EQ(linear[15].text, "Extra Traffic Channel");
}

TEST(SonetCmdLists, SyncMessagesInListOrderInBothWordings) {
    const CommandList sonet = panels::SyncMessageList(false);
    const CommandList sdh = panels::SyncMessageList(true);
    // Reserved codes follow the defined ones, and the two wordings define different codes. Code 15
    // is thus at index 8 in SONET but at index 5 in SDH, so an index from one list must not be
    // used in the other.
    EXPECT_EQ(Codes(sonet),
              (std::vector<std::int32_t>{0, 1, 4, 7, 10, 12, 13, 14, 15, 2, 3, 5, 6, 8, 9, 11}));
    EXPECT_EQ(Codes(sdh),
              (std::vector<std::int32_t>{0, 2, 4, 8, 11, 15, 1, 3, 5, 6, 7, 9, 10, 12, 13, 14}));
    struct Row {
        std::int32_t code;
        const char* sonet;
        const char* sdh;
    };
    // One code can mean different things: 7 is "Stratum 2 Traceable" in SONET and reserved in SDH.
    // Code 14 has its own reserved text in SONET and stands among the defined entries there.
    const Row rows[] = {
        {0, "Synchronized - Traceability Unknown (0000)", "Quality Unknown (0000)"},
        {1, "Stratum 1 Traceable (0001)", "Reserved (0001)"},
        {2, "Reserved (0010)", "Rec. G.811 (0010)"},
        {3, "Reserved (0011)", "Reserved (0011)"},
        {4, "Transit Node Clock Traceable (0100)", "SSU-A (0100)"},
        {5, "Reserved (0101)", "Reserved (0101)"},
        {6, "Reserved (0110)", "Reserved (0110)"},
        {7, "Stratum 2 Traceable (0111)", "Reserved (0111)"},
        {8, "Reserved (1000)", "SSU-B (1000)"},
        {9, "Reserved (1001)", "Reserved (1001)"},
        {10, "Stratum 3 Traceable (1010)", "Reserved (1010)"},
        {11, "Reserved (1011)", "Rec. G.813 (1011)"},
        {12, "SONET Minimum Clock Traceable (1100)", "Reserved (1100)"},
        {13, "Stratum 3E Traceable (1101)", "Reserved (1101)"},
        {14, "Reserved for Network Synchronization Use (1110)", "Reserved (1110)"},
        {15, "DON'T USE for Synchronization (1111)", "Do not Use for Synchronization (1111)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TextOf(sonet, row.code), row.sonet) << row.code;
        EXPECT_EQ(TextOf(sdh, row.code), row.sdh) << row.code;
    }
}

TEST(SonetCmdLists, SignalLabelsInListOrderInBothWordings) {
    const CommandList sonet = panels::SignalLabelList(false);
    // Forty rows are 13 in the head, 25 numbered ones for 3 to 27, and 2 at the end. The check is
    // fatal because the iterator and index arithmetic below relies on that size.
    ASSERT_EQ(sonet.size(), 40u);
    const CommandList sonetHead = {{"Unequipped", 0x00},
                                   {"Equipped - Nonspecific Payload", 0x01},
                                   {"VT-Structured STS-1 SPE", 0x02},
                                   {"Locked VT Mode", 0x03},
                                   {"Asynchronous Mapping for DS3", 0x04},
                                   {"Asynchronous Mapping for DS4NA", 0x12},
                                   {"Mapping for ATM", 0x13},
                                   {"Mapping for DQDB", 0x14},
                                   {"Asynchronous Mapping for FDDI", 0x15},
                                   {"HDLC-Over-SONET Mapping", 0x16},
                                   {"O.181 Test Signal (TSS1 to TSS3) Mapping", 0xFE},
                                   {"STS-1 w/1 VTx PD", 0xE1},
                                   {"STS-1 w/2 VTx PDs", 0xE2}};
    EXPECT_EQ(CommandList(sonet.begin(), sonet.begin() + 13), sonetHead);
    // Row 10 + n holds code 0xE0 + n: for n = 27 that is row 37 with 0xFB. The loop starts at 2,
    // the last row of the head, which ties the formula to it; the row for 1 is left out because
    // its text has the singular "PD".
    for (std::int32_t n = 2; n <= 27; ++n) {
        const auto& item = sonet[static_cast<std::size_t>(10 + n)];
        EXPECT_EQ(item.value, 0xE0 + n);
        EXPECT_EQ(item.text, "STS-1 w/" + std::to_string(n) + " VTx PDs");
    }
    // Code 0xFC would be next in the numbered run, but its text also covers other payloads, so it
    // is compared on its own.
    EXPECT_EQ(sonet[38], (panels::CommandListItem{"STS-1 w/28 VTx PDs or Async or STS-Nc", 0xFC}));
    EXPECT_EQ(sonet[39], (panels::CommandListItem{"Not Defined", 0xFF}));

    // The whole list is compared, order and exact text together, so the trailing space in
    // "Equipped - Non-specific " counts. "Not Defined" is 0x05 here and 0xFF in SONET, while 0xFF
    // here is "VC-AIS"; the text must not be mapped to one fixed code.
    const CommandList sdh = {{"Unequipped", 0x00},
                             {"Equipped - Non-specific ", 0x01},
                             {"TUG-Structure", 0x02},
                             {"Locked TU-n", 0x03},
                             {"Async. Mapping of 34M/45M into C-3", 0x04},
                             {"Async. Mapping of 140M into C-4", 0x12},
                             {"ATM Mapping", 0x13},
                             {"MAN (DQDB) Mapping", 0x14},
                             {"FDDI Mapping", 0x15},
                             {"Mapping of HDLC/PPP Framed Signal (RFC 2615)", 0x16},
                             {"Mapping of HDLC/PPP Framed Signal (RFC 1619)", 0xCF},
                             {"0.181 Test Signal (TSS1 to TSS3) Mapping", 0xFE},
                             {"VC-AIS", 0xFF},
                             {"Not Defined", 0x05}};
    EXPECT_EQ(panels::SignalLabelList(true), sdh);
}

// In several of these lists the index is not the value. Pointer counts start at 1, so index 0
// means 1, and "Negative" comes first with value 1. The new data flag is inverted against
// intuition: "On" is 0 and "Off" is 1.
TEST(SonetCmdLists, SsBitsAndPointerLists) {
    EXPECT_EQ(panels::SsBitsList(), (CommandList{{"00", 0}, {"01", 1}, {"10", 2}, {"11", 3}}));
    EXPECT_EQ(panels::ApsSwitchingModeList(), (CommandList{{"Linear", 0}, {"Ring", 1}}));
    EXPECT_EQ(panels::PointerCountList(),
              (CommandList{{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}));
    EXPECT_EQ(panels::PointerDirectionList(), (CommandList{{"Negative", 1}, {"Positive", 0}}));
    const CommandList values = panels::PointerValueList();
    // Values run from 0 to 50 inclusive, hence 51 rows. The size is checked first because front
    // and back need a list that is not empty.
    ASSERT_EQ(values.size(), 51u);
    EXPECT_EQ(values.front(), (panels::CommandListItem{"0", 0}));
    EXPECT_EQ(values.back(), (panels::CommandListItem{"50", 50}));
    EXPECT_EQ(panels::NewDataFlagList(), (CommandList{{"On", 0}, {"Off", 1}}));
}

} // namespace sonet_cmd_lists_test
