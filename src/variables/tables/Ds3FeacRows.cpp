#include "src/variables/tables/Ds3FeacRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/Ds3Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace ds3_feac_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To14_15[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes25To30_36[] = {25, 14, 0,  22, 26, 15, 9,  18, 29, 21, 5,  30,
                                            3,  1,  2,  4,  6,  8,  10, 11, 12, 13, 16, 17,
                                            20, 23, 24, 31, 32, 61, 62, 63, 3,  5,  21, 30};
constexpr std::int32_t kCodes7_28[] = {7, 28};

// Values: DS3 Equipment Failure SA 011001, DS3 Loss of Signal 001110, ...
constexpr const char* kValues1[] = {"DS3 Equipment Failure SA 011001",
                                    "DS3 Equipment Failure SA 011001",
                                    "DS3 Loss of Signal 001110",
                                    "DS3 Loss of Signal 001110",
                                    "DS3 Out-of-Frame 000000",
                                    "DS3 Out-of-Frame 000000",
                                    "DS3 AIS Received 010110",
                                    "DS3 AIS Received 010110",
                                    "DS3 Idle Signal Received 011010",
                                    "DS3 Idle Signal Received 011010",
                                    "DS3 Equipment Failure NSA 001111",
                                    "DS3 Equipment Failure NSA 001111",
                                    "DS3 NUI Loop Up 001001",
                                    "DS3 NUI Loop Up 001001",
                                    "DS3 NUI Loop Down 010010",
                                    "DS3 NUI Loop Down 010010",
                                    "Common Equipment Failure NSA 011101",
                                    "Common Equipment Failure NSA 011101",
                                    "Multiple DS1 LOS 010101",
                                    "Multiple DS1 LOS 010101",
                                    "DS1 Equipment Failure SA 000101",
                                    "DS1 Equipment Failure SA 000101",
                                    "Single DS1 LOS 011110",
                                    "Single DS1 LOS 011110",
                                    "DS1 Equipment Failure NSA 000011",
                                    "DS1 Equipment Failure NSA 000011",
                                    "User Defined 000001",
                                    "User Defined 000001",
                                    "User Defined 000010",
                                    "User Defined 000010",
                                    "User Defined 000100",
                                    "User Defined 000100",
                                    "User Defined 000110",
                                    "User Defined 000110",
                                    "User Defined 001000",
                                    "User Defined 001000",
                                    "User Defined 001010",
                                    "User Defined 001010",
                                    "User Defined 001011",
                                    "User Defined 001011",
                                    "User Defined 001100",
                                    "User Defined 001100",
                                    "User Defined 001101",
                                    "User Defined 001101",
                                    "User Defined 010000",
                                    "User Defined 010000",
                                    "User Defined 010001",
                                    "User Defined 010001",
                                    "User Defined 010100",
                                    "User Defined 010100",
                                    "User Defined 010111",
                                    "User Defined 010111",
                                    "User Defined 011000",
                                    "User Defined 011000",
                                    "User Defined 011111",
                                    "User Defined 011111",
                                    "User Defined 100000",
                                    "User Defined 100000",
                                    "User Defined 111101",
                                    "User Defined 111101",
                                    "User Defined 111110",
                                    "User Defined 111110",
                                    "User Defined 111111",
                                    "User Defined 111111",
                                    "User Defined 000011",
                                    "User Defined 000011",
                                    "User Defined 000101",
                                    "User Defined 000101",
                                    "User Defined 010101",
                                    "User Defined 010101",
                                    "User Defined 011110",
                                    "User Defined 011110"};
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15.
constexpr const char* kNumbers[] = {"1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",  "5",
                                    "6",  "6",  "7",  "7",  "8",  "8",  "9",  "9",  "10", "10",
                                    "11", "11", "12", "12", "13", "13", "14", "14", "15", "15"};
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kDs3FeacVariablesRows[] = {
    {.slot = 841,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.LoopBack.Ds1ChannelAll",
     .id = 2387,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.Ds3.Feac.LoopBack.DsxChannelx",
     .table = &g_strDs3FeacScriptActions,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes7_28,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
    {.slot = 842,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.LoopBack.Ds3Channel",
     .id = 2387,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.Ds3.Feac.LoopBack.DsxChannelx",
     .table = &g_strDs3FeacScriptActions,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes7_28,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
    {.slot = 843,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.AlarmStatus.Send",
     .id = 2408,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
    {.slot = 844,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.AlarmStatus.Message",
     .id = 2398,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes25To30_36,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
    {.slot = 845,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.AlarmStatus.Continuous",
     .id = 2401,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
    {.slot = 846,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.AlarmStatus.Burst",
     .id = 2403,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
    {.slot = 847,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.AlarmStatus.BurstCycle",
     .id = 2404,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To14_15,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
    {.slot = 848,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.HistoryReset",
     .id = 2386,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
    {.slot = 849,
     .name = "Zuduvevarov.Telecom.Ds3.Feac.Reset",
     .id = 2385,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
};
constexpr NumberedRow kDs3FeacVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.Ds3.Feac.LoopBack.Ds1Channel",
     .firstSlot = 813,
     .count = 28,
     .id = 2387,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.Ds3.Feac.LoopBack.DsxChannelx",
     .table = &g_strDs3FeacScriptActions,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes7_28,
     .handler = kDs3FeacVariable,
     .pageKey = 291},
};

} // namespace ds3_feac_rows

void RegisterDs3FeacVariables(RegistrationContext& context) {
    context.RegisterNumbered(ds3_feac_rows::kDs3FeacVariablesNumbered[0]);
    context.RegisterRows(ds3_feac_rows::kDs3FeacVariablesRows);
}
