/*
 * Holds the strings of the overhead command panels and their scripts, and turns a C2 byte, a
 * section number or a control's text into one of them. Strings are read by item number through a
 * TextTable, so the row order of each array must stay fixed. C2LabelItemSonet and C2LabelItemSdh
 * map a byte to an item, C2LabelText reads that item, and C2LabelCodes gives the byte for each
 * item. The mappings, label arrays and code lists therefore have to change together. The script
 * functions work on plain strings and keep no state.
 */
#include "src/text/OverheadCommandTexts.h"

#include "src/text/TextBuilders.h"

#include <cctype>

namespace overhead_command_texts {

// clang-format off
constexpr const char* kC2LabelsSonet[] = {
    "Unequipped", "Unequipped",
    "Equipped - Nonspecific Payload", "Equipped - Nonspecific Payload",
    "VT-Structured STS-1 SPE", "VT-Structured STS-1 SPE",
    "Locked VT Mode", "Locked VT Mode",
    "Asynchronous Mapping for DS3", "Asynchronous Mapping for DS3",
    "Asynchronous Mapping for DS4NA", "Asynchronous Mapping for DS4NA",
    "Mapping for ATM", "Mapping for ATM",
    "Mapping for DQDB", "Mapping for DQDB",
    "Asynchronous Mapping for FDDI", "Asynchronous Mapping for FDDI",
    "HDLC-Over-SONET Mapping", "HDLC-Over-SONET Mapping",
    "O.181 Test Signal (TSS1 to TSS3) Mapping", "O.181 Test Signal (TSS1 to TSS3) Mapping",
    "STS-1 w/1 VTx PD", "STS-1 w/1 VTx PD",
    "STS-1 w/2 VTx PDs", "STS-1 w/2 VTx PDs",
    "STS-1 w/3 VTx PDs", "STS-1 w/3 VTx PDs",
    "STS-1 w/4 VTx PDs", "STS-1 w/4 VTx PDs",
    "STS-1 w/5 VTx PDs", "STS-1 w/5 VTx PDs",
    "STS-1 w/6 VTx PDs", "STS-1 w/6 VTx PDs",
    "STS-1 w/7 VTx PDs", "STS-1 w/7 VTx PDs",
    "STS-1 w/8 VTx PDs", "STS-1 w/8 VTx PDs",
    "STS-1 w/9 VTx PDs", "STS-1 w/9 VTx PDs",
    "STS-1 w/10 VTx PDs", "STS-1 w/10 VTx PDs",
    "STS-1 w/11 VTx PDs", "STS-1 w/11 VTx PDs",
    "STS-1 w/12 VTx PDs", "STS-1 w/12 VTx PDs",
    "STS-1 w/13 VTx PDs", "STS-1 w/13 VTx PDs",
    "STS-1 w/14 VTx PDs", "STS-1 w/14 VTx PDs",
    "STS-1 w/15 VTx PDs", "STS-1 w/15 VTx PDs",
    "STS-1 w/16 VTx PDs", "STS-1 w/16 VTx PDs",
    "STS-1 w/17 VTx PDs", "STS-1 w/17 VTx PDs",
    "STS-1 w/18 VTx PDs", "STS-1 w/18 VTx PDs",
    "STS-1 w/19 VTx PDs", "STS-1 w/19 VTx PDs",
    "STS-1 w/20 VTx PDs", "STS-1 w/20 VTx PDs",
    "STS-1 w/21 VTx PDs", "STS-1 w/21 VTx PDs",
    "STS-1 w/22 VTx PDs", "STS-1 w/22 VTx PDs",
    "STS-1 w/23 VTx PDs", "STS-1 w/23 VTx PDs",
    "STS-1 w/24 VTx PDs", "STS-1 w/24 VTx PDs",
    "STS-1 w/25 VTx PDs", "STS-1 w/25 VTx PDs",
    "STS-1 w/26 VTx PDs", "STS-1 w/26 VTx PDs",
    "STS-1 w/27 VTx PDs", "STS-1 w/27 VTx PDs",
    "STS-1 w/28 VTx PDs or Async or STS-Nc", "STS-1 w/28 VTx PDs or Async or STS-Nc",
    "Not Defined", "Not Defined",
};

// Items 0 to 9 answer to the same C2 values as in the SONET table; from item 10 on the two tables
// part, so an item number found for one naming must not be used with the other.
constexpr const char* kC2LabelsSdh[] = {
    "Unequipped", "Unequipped",
    "Equipped - Non-specific ", "Equipped - Non-specific",
    "TUG-Structure", "TUG-Structure",
    "Locked TU-n", "Locked TU-n",
    "Async. Mapping of 34M/45M into C-3", "Async. Mapping of 34M/45M into C-3",
    "Async. Mapping of 140M into C-4", "Async. Mapping of 140M into C-4",
    "ATM Mapping", "ATM Mapping",
    "MAN (DQDB) Mapping", "MAN (DQDB) Mapping",
    "FDDI Mapping", "FDDI Mapping",
    "Mapping of HDLC/PPP Framed Signal (RFC 2615)", "Mapping of HDLC/PPP Framed Signal (RFC 2615)",
    "Mapping of HDLC/PPP Framed Signal (RFC 1619)", "Mapping of HDLC/PPP Framed Signal (RFC 1619)",
    "0.181 Test Signal (TSS1 to TSS3) Mapping", "0.181 Test Signal (TSS1 to TSS3) Mapping",
    "VC-AIS", "VC-AIS",
    "Not Defined", "Not Defined",
};

// PointerSectionCaption reads items 13 ("STS") and 19 ("VT") by number. Repeated words such as
// "Send" and "Count" are separate items, so a pair added or dropped before item 19 moves the
// captions that function returns.
constexpr const char* kSonetCommandCaptions[] = {
    "SONET Commands TX", "SONET Commands TX",
    "SONET Commands RX", "SONET Commands RX",
    "APS", "APS",
    "Switching Mode", "Switching Mode",
    "K1", "K1",
    "Request", "Request",
    "K2", "K2",
    "Operation Mode", "Operation Mode ",
    "Send", "Send",
    "Sync. Messaging", "Sync. Messaging",
    "Message", "Message",
    "Send", "Send",
    "Pointer Adjustment", "Pointer Adjustment",
    "STS", "STS ",
    "Count", "Count",
    "Direction", "Direction",
    "Value", "Value",
    "New Data Flag", "New Data Flag",
    "Send", "Send",
    "VT", "VT",
    "Count", "Count",
    "Direction", "Direction",
    "Value", "Value",
    "New Data Flag", "New Data Flag",
    "Send", "Send",
    "Panel Config", "Panel Config",
    "Path Signal Label", "Path Signal Label",
    "Positive Count", "Positive Count",
    "Negative Count", "Negative Count",
    "'SS' Bits", "'SS' Bits",
};

constexpr const char* kPointerTypes[] = {
    "AU Pointer", "AU Pointer",
    "TU Pointer", "TU Pointer",
};

constexpr const char* kSsBits[] = {
    "00",
    "01",
    "10",
    "11",
};

constexpr const char* kScriptSwitchingModeKeywords[] = {
    "switchingmode", "switchingmode",
    "ring", "ring",
    "linear", "linear",
};

constexpr const char* kScriptCaptureTriggerKey[] = {
    ".telecom.sonet.capture.triggeroption", ".telecom.sonet.capture.triggeroption",
};

constexpr const char* kScriptSequencerKeywords[] = {
    "telecom.sonet.sequencer.lineediting.add", "telecom.sonet.sequencer.lineediting.add",
    "telecom.sonet.sequencer.lineediting.edit", "telecom.sonet.sequencer.lineediting.edit",
    "telecom.sonet.sequencer.lineediting.insert", "telecom.sonet.sequencer.lineediting.insert",
    "line1", "line1",
    "line", "line",
};

constexpr const char* kScriptByteSelectorKey[] = {
    "byteselector", "byteselector",
};

constexpr const char* kScriptMaskValueKeywords[] = {
    "mask", "mask",
    "value", "value",
};
// clang-format on

} // namespace overhead_command_texts

// constinit makes the compiler reject a table that would need code at start-up, so other static
// objects can use these tables during their own initialization.
constinit const TextTable g_strC2LabelsSonet{
    "g_strC2LabelsSonet", overhead_command_texts::kC2LabelsSonet, TextLayout::Bilingual};
constinit const TextTable g_strC2LabelsSdh{"g_strC2LabelsSdh", overhead_command_texts::kC2LabelsSdh,
                                           TextLayout::Bilingual};
constinit const TextTable g_strSonetCommandCaptions{"g_strSonetCommandCaptions",
                                                    overhead_command_texts::kSonetCommandCaptions,
                                                    TextLayout::Bilingual};
constinit const TextTable g_strPointerTypes{
    "g_strPointerTypes", overhead_command_texts::kPointerTypes, TextLayout::Bilingual};
constinit const TextTable g_strSsBits{"g_strSsBits", overhead_command_texts::kSsBits,
                                      TextLayout::MonoLingual};
constinit const TextTable g_strScriptSwitchingModeKeywords{
    "g_strScriptSwitchingModeKeywords", overhead_command_texts::kScriptSwitchingModeKeywords,
    TextLayout::ScriptName};
constinit const TextTable g_strScriptCaptureTriggerKey{
    "g_strScriptCaptureTriggerKey", overhead_command_texts::kScriptCaptureTriggerKey,
    TextLayout::ScriptName};
constinit const TextTable g_strScriptSequencerKeywords{
    "g_strScriptSequencerKeywords", overhead_command_texts::kScriptSequencerKeywords,
    TextLayout::ScriptName};
constinit const TextTable g_strScriptByteSelectorKey{"g_strScriptByteSelectorKey",
                                                     overhead_command_texts::kScriptByteSelectorKey,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strScriptMaskValueKeywords{
    "g_strScriptMaskValueKeywords", overhead_command_texts::kScriptMaskValueKeywords,
    TextLayout::ScriptName};

namespace overhead_command_texts {

// Keywords are the same in both languages; they are read in the current one all the same.
std::string Keyword(const TextTable& table, std::size_t item) {
    return table.Text(item);
}

} // namespace overhead_command_texts

std::size_t C2LabelItemSonet(std::uint8_t c2) {
    if (c2 <= 0x04) {
        return c2;
    }
    // The five codes from 0x12 follow item 4 without a gap: 0x13 gives 5 + 1 = 6, "Mapping for
    // ATM".
    if (c2 >= 0x12 && c2 <= 0x16) {
        return 5 + (c2 - 0x12);
    }
    if (c2 == 0xFE) {
        return 10;
    }
    // 28 codes, one for each VTx count: 0xE1 gives item 11 and 0xFC gives 11 + 27 = 38, the last
    // item before "Not Defined".
    if (c2 >= 0xE1 && c2 <= 0xFC) {
        return 11 + (c2 - 0xE1);
    }
    return 39;
}

// Shares the first two ranges with the SONET mapping and then names three single codes. 0xE1, a
// VTx count in SONET, ends up as item 13 here, while 0xCF and 0xFF have labels only here.
std::size_t C2LabelItemSdh(std::uint8_t c2) {
    if (c2 <= 0x04) {
        return c2;
    }
    if (c2 >= 0x12 && c2 <= 0x16) {
        return 5 + (c2 - 0x12);
    }
    switch (c2) {
    case 0xCF:
        return 10;
    case 0xFE:
        return 11;
    case 0xFF:
        return 12;
    default:
        return 13;
    }
}

// The naming flag picks table and mapping together; mixing them would print a wrong label, since
// item 10 is the test signal in SONET and an HDLC/PPP mapping in SDH.
const char* C2LabelText(std::uint8_t c2, bool sdhNaming) {
    return sdhNaming ? g_strC2LabelsSdh.Text(C2LabelItemSdh(c2))
                     : g_strC2LabelsSonet.Text(C2LabelItemSonet(c2));
}

// Feeding element n of a list back into the mapping of the same naming gives n again: 0xF0 stands
// at index 26 of the SONET list, and 11 + (0xF0 - 0xE1) = 26. The lists are static, so the
// returned span stays valid after the call.
std::span<const std::uint8_t> C2LabelCodes(bool sdhNaming) {
    static constexpr std::uint8_t kSonet[] = {
        0x00, 0x01, 0x02, 0x03, 0x04, 0x12, 0x13, 0x14, 0x15, 0x16, 0xFE, 0xE1, 0xE2, 0xE3,
        0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1,
        0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFF};
    // "Not Defined" is offered as 0x05, the first value no label names.
    static constexpr std::uint8_t kSdh[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x12, 0x13,
                                            0x14, 0x15, 0x16, 0xCF, 0xFE, 0xFF, 0x05};
    if (sdhNaming) {
        return kSdh;
    }
    return kSonet;
}

const char* PointerSectionCaption(int section, bool sdhNaming) {
    // Rejects other values before the cast to size_t, which would turn a negative section into a
    // huge item number.
    if (section != 0 && section != 1) {
        return "";
    }
    if (sdhNaming) {
        return g_strPointerTypes.Text(static_cast<std::size_t>(section));
    }
    return g_strSonetCommandCaptions.Text(section == 0 ? 13 : 19);
}

// Works on its own copy of the variable name and returns it, so the caller's string stays as it
// was. Control text "Ring Mode" is reduced to "ringmode" and selects "ring"; an empty text selects
// "linear".
std::string SwitchingModeVariableName(std::string variableName, const std::string& controlText) {
    std::string text;
    for (char c : controlText) {
        if (c != ' ') {
            // std::tolower is undefined for negative values other than EOF, so a char above 0x7F
            // has to pass through unsigned char first.
            text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    const std::string ring = overhead_command_texts::Keyword(g_strScriptSwitchingModeKeywords, 1);
    const std::string mode =
        text.find(ring) != std::string::npos
            ? ring
            : overhead_command_texts::Keyword(g_strScriptSwitchingModeKeywords, 2);
    texttable::ReplaceEvery(
        variableName, overhead_command_texts::Keyword(g_strScriptSwitchingModeKeywords, 0), mode);
    return variableName;
}

// Both strings are edited in place, and neither changes when the answer is false. A name ending in
// "mask" with the value "maskFF" comes back ending in "value" with the value "FF".
bool RewriteMaskLine(std::string& variableName, std::string& valueText) {
    const std::string mask = overhead_command_texts::Keyword(g_strScriptMaskValueKeywords, 0);
    // Either string is enough, and the test has to come before the replacements, which remove the
    // word it looks for. The match is case-sensitive.
    if (variableName.find(mask) == std::string::npos && valueText.find(mask) == std::string::npos) {
        return false;
    }
    texttable::ReplaceEvery(variableName, mask,
                            overhead_command_texts::Keyword(g_strScriptMaskValueKeywords, 1));
    texttable::ReplaceEvery(valueText, mask, "");
    return true;
}

// The number is appended as it is, without padding, so 12 gives "line12".
std::string SequencerLineName(int number) {
    return overhead_command_texts::Keyword(g_strScriptSequencerKeywords, 4) +
           std::to_string(number);
}
