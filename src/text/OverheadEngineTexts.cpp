/*
 * Supplies the strings of the overhead capture and sequencer, and the one mapping needed between a
 * stored rule code and its item. The byte names hold one string per item, the other tables an
 * English and French pair. The trailing numbers in the arrays are item numbers; inserting an entry
 * in the middle would shift the items behind it, so new entries belong at the end.
 */
#include "src/text/OverheadEngineTexts.h"

namespace overhead_engine_texts {

constexpr const char* kOhTriggerRules[] = {
    "Don't use",    "Aucun",        // 0
    "If equal",     "Si egale",     // 1
    "If different", "Si different", // 2
};

// The numbering has to stay fixed, among other reasons because kOhByteComboIds picks "K1 / K2" as
// item 8.
constexpr const char* kOhByteNames[] = {
    "A1 / A2",  // 0
    "J0 (Z0)",  // 1
    "B1",       // 2
    "E1",       // 3
    "F1",       // 4
    "D1 - D3",  // 5
    "H1 - H3",  // 6
    "B2",       // 7
    "K1 / K2",  // 8
    "D4 - D12", // 9
    "Z1",       // 10
    "Z2",       // 11
    "E2",       // 12
    "S1",       // 13
    "J1",       // 14
    "B3",       // 15
    "C2",       // 16
    "G1",       // 17
    "F2",       // 18
    "H4",       // 19
    "Z3",       // 20
    "Z4",       // 21
    "Z5",       // 22
    "V1 - V4",  // 23
    "V5",       // 24
    "J2",       // 25
    "Z6",       // 26
    "Z7",       // 27
};

constexpr const char* kOhEngineReportCaptions[] = {
    "Overhead Capture",
    "Overhead Capture", // 0
    "Overhead Generator",
    "Overhead Generator", // 1
    "Rule",
    "Rule", // 2
    "Byte(s) value",
    "Byte(s) value", // 3
    "Byte(s) mask",
    "Byte(s) mask", // 4
    "Byte(s) ID",
    "Byte(s) ID", // 5
    "Trigger status",
    "Trigger status", // 6
};

constexpr const char* kOhTriggerStatus[] = {
    "Not used",      "Not used",      // 0
    "Triggered",     "Triggered",     // 1
    "Not Triggered", "Not Triggered", // 2
};

constexpr const char* kOhCaptureColumns[] = {
    "Byte(s) value", "Byte(s) value", // 0
    "Frame count",   "Frame count",   // 1
    "Duration",      "Duration",      // 2
    "Cumulative",    "Cumulative",    // 3
};

constexpr const char* kCountCaption[] = {
    "Count", "Count", // 0
};

} // namespace overhead_engine_texts

constinit const TextTable g_strOhTriggerRules{
    "g_strOhTriggerRules", overhead_engine_texts::kOhTriggerRules, TextLayout::Bilingual};
constinit const TextTable g_strOhByteNames{"g_strOhByteNames", overhead_engine_texts::kOhByteNames,
                                           TextLayout::MonoLingual};
constinit const TextTable g_strOhEngineReportCaptions{
    "g_strOhEngineReportCaptions", overhead_engine_texts::kOhEngineReportCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strOhTriggerStatus{
    "g_strOhTriggerStatus", overhead_engine_texts::kOhTriggerStatus, TextLayout::Bilingual};
constinit const TextTable g_strOhCaptureColumns{
    "g_strOhCaptureColumns", overhead_engine_texts::kOhCaptureColumns, TextLayout::Bilingual};
constinit const TextTable g_strCountCaption{
    "g_strCountCaption", overhead_engine_texts::kCountCaption, TextLayout::Bilingual};

// The stored codes are bits, not positions: 4 would point past the three items if used as one.
// Code 1 has no case of its own and reaches item 0 through the default, as do 0 and combined bits
// such as 6.
std::size_t OhTriggerRuleItem(std::int32_t code) {
    switch (code) {
    case 2:
        return 1;
    case 4:
        return 2;
    default:
        return 0;
    }
}
