#pragma once
// Texts of the overhead capture and overhead sequencer pages and of their report sections.

#include "src/text/TextTable.h"

#include <cstddef>
#include <cstdint>

// The rule by which the overhead capture is triggered and a sequencer byte is matched. The record
// holds the rule as a bit code: 1 the rule is not used, 2 when the byte equals the value, 4 when it
// differs; items 0, 1 and 2 name codes 1, 2 and 4. The capture and sequencer pages fill their rule
// combos with the three items and the item data 1, 2 and 4; the text report prints item 1 for code
// 2, item 2 for code 4 and item 0 for any other code.
extern const TextTable g_strOhTriggerRules;

// The overhead bytes and byte groups that the capture and the overhead sequencer can address; item
// n is byte code n. The capture and sequencer pages offer item 8 ("K1 / K2") alone in their byte
// combos, with item data 8; their list views, the report and the script tab name a byte by its
// code.
extern const TextTable g_strOhByteNames;

// Captions of the overhead-capture and overhead-generator sections of the text report: item 0 heads
// the capture section, item 1 the generator section, items 2 to 6 label the rule, value, mask, byte
// and trigger-status lines.
extern const TextTable g_strOhEngineReportCaptions;

// The state of the capture trigger printed by the text report; item n is trigger state n.
extern const TextTable g_strOhTriggerStatus;

// The column titles of the table of captured values in the overhead-capture section of the text
// report: byte value, frame count, duration, cumulative; the report writes items 1 to 3 after the
// byte's name, each in a column of 20 characters.
extern const TextTable g_strOhCaptureColumns;

// The label shown beside the byte count of the byte-string editor when it shows a count. Its
// reader builds `RkString` texts from it.
extern const TextTable g_strCountCaption;

// The rule combos show items 0 to 2 of g_strOhTriggerRules with the record's bit codes as item
// data.
inline constexpr std::int32_t kOhTriggerRuleIds[] = {0, 1, 2, kTextIdListEnd};
inline constexpr std::int32_t kOhTriggerRuleCodes[] = {1, 2, 4};

// The byte combos of the capture and sequencer pages offer "K1 / K2" alone.
inline constexpr std::int32_t kOhByteComboIds[] = {8, kTextIdListEnd};

// The item of g_strOhTriggerRules that the report prints for a rule code: a code other than
// "if equal" (2) or "if different" (4), damaged ones included, reads as "Don't use".
std::size_t OhTriggerRuleItem(std::int32_t code);
