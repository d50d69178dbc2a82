/*
 * Holds the OC-192 script variables as constant tables and hands them to a RegistrationContext. A
 * row ties a slot number to a variable name, a second name, a text table of allowed words, the
 * codes for those words and the handler that serves it. Plain rows describe one slot, while a
 * numbered row stands for a run of slots, one per channel. Each function at the end registers one
 * table, or a heading row followed by its numbered run. The rows keep pointers to the text tables,
 * so those are objects with static lifetime, defined before the rows that use them.
 */
#include "src/variables/tables/Oc192ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/text/StsMuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace oc192_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// Seventeen codes for the STS-12c timeslot: sixteen channels plus the [variable] entry. The suffix
// of these long array names is the number of elements, not the largest code.
constexpr std::int32_t kCodes0To16_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 12, 13, 14, 15, 16};
// One code for each entry of kSts1Timeslots192, in the same order. Codes count from 0 while the
// labels count from 1, so label 1 goes with code 0, label 192 with code 191, and [variable] with
// code 192. Adding or dropping an element on one side only would shift the match or leave an entry
// without a partner.
constexpr std::int32_t kCodes0To192_193[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,
    18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,
    36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,
    54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,
    72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,
    90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
    108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125,
    126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143,
    144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161,
    162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179,
    180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192};
// The STS-3c counterpart: label 48 goes with code 47 and [variable] with code 48.
constexpr std::int32_t kCodes0To48_49[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                           26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                           39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
// Codes for the on/off rows, in the order of the words in g_strOnOff.
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
// Shared by two rows with different word tables: the multiplex Mode, where the codes stand for
// STS-1 up to STS-192c, and the STS-48c timeslot. A change made for one would change the other as
// well.
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
// The m1 in the name is minus one. The second code is -1 and not 1, so a code in this list cannot
// be used as an index into the words.
constexpr std::int32_t kCodes0_m1_2_3[] = {0, -1, 2, 3};
// The order of this list is significant: it follows the entries of the disruption criteria table
// and not the numeric value, so sorting it would attach the codes to different criteria.
constexpr std::int32_t kCodes13_11_5_6_17[] = {13, 11, 5, 6, 17};
// The reverse of kCodes0_1: the first word of the start/stop table gets 1 and the second gets 0.
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kOcnClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                          "Loop Timed", "Ext. Clock", "Horloge Ext."};
// Each value takes two neighbouring strings, the second being the French wording, as in Ext. Clock
// and Horloge Ext.; where the two do not differ the text is repeated. Six strings therefore make
// three values, matching the three codes of kCodes0_1_2. constinit makes the compiler reject an
// initializer that is not constant, so the table is ready before any dynamic initialization runs.
constinit const TextTable kOcnClockModesWords{"OcnClockModesWords", kOcnClockModes,
                                              TextLayout::ScriptName};

// Values: STS-1, STS-3c, STS-12c, STS-48c, STS-192c.
constexpr const char* kValues2[] = {"STS-1",   "STS-1",   "STS-3c",  "STS-3c",   "STS-12c",
                                    "STS-12c", "STS-48c", "STS-48c", "STS-192c", "STS-192c"};
// Five pairs matched with codes 0 to 4, so STS-1 is 0, STS-12c is 2 and STS-192c is 4. The Mode
// row uses this table.
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kSts1Timeslots192[] = {
    "1",          "1",         "2",   "2",   "3",   "3",   "4",   "4",   "5",   "5",   "6",   "6",
    "7",          "7",         "8",   "8",   "9",   "9",   "10",  "10",  "11",  "11",  "12",  "12",
    "13",         "13",        "14",  "14",  "15",  "15",  "16",  "16",  "17",  "17",  "18",  "18",
    "19",         "19",        "20",  "20",  "21",  "21",  "22",  "22",  "23",  "23",  "24",  "24",
    "25",         "25",        "26",  "26",  "27",  "27",  "28",  "28",  "29",  "29",  "30",  "30",
    "31",         "31",        "32",  "32",  "33",  "33",  "34",  "34",  "35",  "35",  "36",  "36",
    "37",         "37",        "38",  "38",  "39",  "39",  "40",  "40",  "41",  "41",  "42",  "42",
    "43",         "43",        "44",  "44",  "45",  "45",  "46",  "46",  "47",  "47",  "48",  "48",
    "49",         "49",        "50",  "50",  "51",  "51",  "52",  "52",  "53",  "53",  "54",  "54",
    "55",         "55",        "56",  "56",  "57",  "57",  "58",  "58",  "59",  "59",  "60",  "60",
    "61",         "61",        "62",  "62",  "63",  "63",  "64",  "64",  "65",  "65",  "66",  "66",
    "67",         "67",        "68",  "68",  "69",  "69",  "70",  "70",  "71",  "71",  "72",  "72",
    "73",         "73",        "74",  "74",  "75",  "75",  "76",  "76",  "77",  "77",  "78",  "78",
    "79",         "79",        "80",  "80",  "81",  "81",  "82",  "82",  "83",  "83",  "84",  "84",
    "85",         "85",        "86",  "86",  "87",  "87",  "88",  "88",  "89",  "89",  "90",  "90",
    "91",         "91",        "92",  "92",  "93",  "93",  "94",  "94",  "95",  "95",  "96",  "96",
    "97",         "97",        "98",  "98",  "99",  "99",  "100", "100", "101", "101", "102", "102",
    "103",        "103",       "104", "104", "105", "105", "106", "106", "107", "107", "108", "108",
    "109",        "109",       "110", "110", "111", "111", "112", "112", "113", "113", "114", "114",
    "115",        "115",       "116", "116", "117", "117", "118", "118", "119", "119", "120", "120",
    "121",        "121",       "122", "122", "123", "123", "124", "124", "125", "125", "126", "126",
    "127",        "127",       "128", "128", "129", "129", "130", "130", "131", "131", "132", "132",
    "133",        "133",       "134", "134", "135", "135", "136", "136", "137", "137", "138", "138",
    "139",        "139",       "140", "140", "141", "141", "142", "142", "143", "143", "144", "144",
    "145",        "145",       "146", "146", "147", "147", "148", "148", "149", "149", "150", "150",
    "151",        "151",       "152", "152", "153", "153", "154", "154", "155", "155", "156", "156",
    "157",        "157",       "158", "158", "159", "159", "160", "160", "161", "161", "162", "162",
    "163",        "163",       "164", "164", "165", "165", "166", "166", "167", "167", "168", "168",
    "169",        "169",       "170", "170", "171", "171", "172", "172", "173", "173", "174", "174",
    "175",        "175",       "176", "176", "177", "177", "178", "178", "179", "179", "180", "180",
    "181",        "181",       "182", "182", "183", "183", "184", "184", "185", "185", "186", "186",
    "187",        "187",       "188", "188", "189", "189", "190", "190", "191", "191", "192", "192",
    "[variable]", "[variable]"};
// The array holds 386 strings, which is 193 values of two strings each: 192 timeslots and the
// closing [variable] entry. Both strings of a pair must be kept, because a single missing one
// would shift every later pair.
constinit const TextTable kSts1Timeslots192Words{"Sts1Timeslots192Words", kSts1Timeslots192,
                                                 TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kSts3cTimeslots48[] = {
    "1",  "1",  "2",  "2",  "3",  "3",          "4",         "4",  "5",  "5",  "6",  "6",  "7",
    "7",  "8",  "8",  "9",  "9",  "10",         "10",        "11", "11", "12", "12", "13", "13",
    "14", "14", "15", "15", "16", "16",         "17",        "17", "18", "18", "19", "19", "20",
    "20", "21", "21", "22", "22", "23",         "23",        "24", "24", "25", "25", "26", "26",
    "27", "27", "28", "28", "29", "29",         "30",        "30", "31", "31", "32", "32", "33",
    "33", "34", "34", "35", "35", "36",         "36",        "37", "37", "38", "38", "39", "39",
    "40", "40", "41", "41", "42", "42",         "43",        "43", "44", "44", "45", "45", "46",
    "46", "47", "47", "48", "48", "[variable]", "[variable]"};
// An OC-192 carries 192 STS-1s, and an STS-3c takes three of them, hence 48 timeslots. With
// [variable] that makes 49 pairs, or 98 strings, to go with kCodes0To48_49.
constinit const TextTable kSts3cTimeslots48Words{"Sts3cTimeslots48Words", kSts3cTimeslots48,
                                                 TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, [variable].
constexpr const char* kValues5[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",          "5",         "6",  "6",
    "7",  "7",  "8",  "8",  "9",  "9",  "10", "10", "11",         "11",        "12", "12",
    "13", "13", "14", "14", "15", "15", "16", "16", "[variable]", "[variable]"};
// Sixteen STS-12c timeslots, from 192 / 12, plus [variable]: 17 pairs for the 17 codes of
// kCodes0To16_17.
constinit const TextTable kValues5Words{"Values5Words", kValues5, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// Settings of the disruption measurement; its results are in the next table. The fields are
// designated initializers, which C++ requires in the order the struct declares them, so reordering
// them does not compile. The trailing spaces in a name are part of the string and pad the names of
// this table to one width. Trimming them changes the registered text.
constexpr PlainRow kOC192DisruptionTimeVariablesRows[] = {
    {.slot = 3382,
     .name = "Zuduvevarov.Telecom.OC192.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsOc192,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes13_11_5_6_17,
     .handler = kOC192DisruptionTimeVariable,
     .pageKey = 97020},
    {.slot = 3383,
     .name = "Zuduvevarov.Telecom.OC192.DisruptionTime.OnOff   ",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC192DisruptionTimeVariable,
     .pageKey = 97020},
};
// The four results of the measurement. They name no id and offer only the placeholder words with
// the shared single code 0, since a script gives a variable to receive the result and does not
// pick a value. The handler is the general SonetStatus one, in contrast to the settings above,
// which have a handler of their own. Their slots, 3376 to 3379, lie below those of the settings.
constexpr PlainRow kSonetStatusDisruptionTimeOC192VariablesRows[] = {
    {.slot = 3376,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC192.LastDisruption         ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97020},
    {.slot = 3377,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC192.ShortTestDisruption    ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97020},
    {.slot = 3378,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC192.LongestDisruption      ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97020},
    {.slot = 3379,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC192.ServiceDisruptionCount ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97020},
};
// Two ways of describing values meet here. A row with ValueCodes::Own brings its codes in
// ownCodes, and a row with ValueCodes::Shared names a list by number in codeList; the field that
// belongs to the chosen kind has to be filled in. SignalPower and SignalFrequency have neither a
// word table nor codes. The slots are not continuous, going from 3416 to 3422. The last two rows
// have no name, words or handler and only cover slots 3425 and 3426.
constexpr PlainRow kOC192InterfaceConfigurationVariablesRows[] = {
    {.slot = 3413,
     .name = "Zuduvevarov.Telecom.OC192.InterfaceConfiguration.ClockMode           ",
     .id = 3268,
     .second = SecondName::SameAsName,
     .table = &kOcnClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kOC192InterfaceConfigurationVariable,
     .pageKey = 340},
    {.slot = 3414,
     .name = "Zuduvevarov.Telecom.OC192.InterfaceConfiguration.PhysicalLoopThrough ",
     .id = 3269,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC192InterfaceConfigurationVariable,
     .pageKey = 340},
    {.slot = 3415,
     .name = "Zuduvevarov.Telecom.OC192.InterfaceConfiguration.SignalPower         ",
     .id = 1062,
     .second = SecondName::SameAsName,
     .handler = kOC192InterfaceConfigurationVariable,
     .pageKey = 340},
    {.slot = 3416,
     .name = "Zuduvevarov.Telecom.OC192.InterfaceConfiguration.SignalFrequency     ",
     .id = 1065,
     .second = SecondName::SameAsName,
     .handler = kOC192InterfaceConfigurationVariable,
     .pageKey = 340},
    {.slot = 3422,
     .name = "Zuduvevarov.Telecom.OC192.InterfaceConfiguration.1310LaserCheck      ",
     .id = 4807,
     .second = SecondName::SameAsName,
     .handler = kOC192InterfaceConfigurationVariable,
     .pageKey = 340},
    {.slot = 3423,
     .name = "Zuduvevarov.Telecom.OC192.InterfaceConfiguration.1550LaserCheck      ",
     .id = 4809,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC192InterfaceConfigurationVariable,
     .pageKey = 340},
    {.slot = 3424,
     .name = "Zuduvevarov.Telecom.OC192.InterfaceConfiguration.Default             ",
     .id = 3272,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192InterfaceConfigurationVariable,
     .pageKey = 340},
    {.slot = 3425, .id = 3273, .pageKey = 340},
    {.slot = 3426, .id = 0, .pageKey = 340},
};
// After EnableTCM and Mode come five groups of five rows, each in the order STS1, STS3C, STS12C,
// STS48C, STS192C. Within a group the id is the same, for example 1068 for SelectedTimeslot, and
// the handler separates the levels. The levels above STS1 give the STS1 form as their second name,
// with their own padding kept, so these second names can end in fewer spaces than the STS1 row's
// name. Two unnamed rows close the table at slots 3411 and 3412.
constexpr PlainRow kOC192MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 3384,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.EnableTCM               ",
     .id = 4910,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC192MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 352},
    {.slot = 3385,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.Mode                    ",
     .id = 1071,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kOC192MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 352},
    {.slot = 3386,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SelectedTimeslot   ",
     .id = 1068,
     .second = SecondName::SameAsName,
     .table = &kSts1Timeslots192Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To192_193,
     .handler = kOC192MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 352},
    {.slot = 3387,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS3C.SelectedTimeslot  ",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SelectedTimeslot  ",
     .table = &kSts3cTimeslots48Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To48_49,
     .handler = kOC192MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 352},
    {.slot = 3388,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS12C.SelectedTimeslot ",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SelectedTimeslot ",
     .table = &kValues5Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kOC192MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 352},
    {.slot = 3389,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS48C.SelectedTimeslot ",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SelectedTimeslot ",
     .table = &g_strOc192StsNumbers4,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kOC192MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 352},
    {.slot = 3390,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS192C.SelectedTimeslot",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SelectedTimeslot",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS192CVariable,
     .pageKey = 352},
    {.slot = 3391,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent  ",
     .id = 1087,
     .second = SecondName::SameAsName,
     .table = &g_strStsUnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC192MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 352},
    {.slot = 3392,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS3C.UsedSTS-1sContent ",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent ",
     .table = &g_strStsUnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC192MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 352},
    {.slot = 3393,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS12C.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .table = &g_strStsUnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC192MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 352},
    {.slot = 3394,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS48C.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .table = &g_strStsUnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC192MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 352},
    {.slot = 3395,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS192C.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .table = &g_strStsUnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC192MuxInterfaceConfigurationSTS192CVariable,
     .pageKey = 352},
    {.slot = 3396,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOn           ",
     .id = 1326,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 352},
    {.slot = 3397,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS3C.SetAllOn          ",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOn          ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 352},
    {.slot = 3398,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS12C.SetAllOn         ",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOn         ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 352},
    {.slot = 3399,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS48C.SetAllOn         ",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOn         ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 352},
    {.slot = 3400,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS192C.SetAllOn        ",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOn        ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS192CVariable,
     .pageKey = 352},
    {.slot = 3401,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOff         ",
     .id = 1334,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 352},
    {.slot = 3402,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS3C.SetAllOff        ",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOff        ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 352},
    {.slot = 3403,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS12C.SetAllOff       ",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOff       ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 352},
    {.slot = 3404,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS48C.SetAllOff       ",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOff       ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 352},
    {.slot = 3405,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS192C.SetAllOff      ",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.SetAllOff      ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS192CVariable,
     .pageKey = 352},
    {.slot = 3406,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.Default            ",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 352},
    {.slot = 3407,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS3C.Default           ",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.Default           ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 352},
    {.slot = 3408,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS12C.Default          ",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.Default          ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 352},
    {.slot = 3409,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS48C.Default          ",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.Default          ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 352},
    {.slot = 3410,
     .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS192C.Default         ",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.Default         ",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC192MuxInterfaceConfigurationSTS192CVariable,
     .pageKey = 352},
    {.slot = 3411, .id = 0, .slotField = 0, .pageKey = 352},
    {.slot = 3412, .id = 0, .slotField = 0, .pageKey = 352},
};
// Heading row for the numbered run that follows. It has only a second name, the common part
// without a channel number, and gives no first name, words or handler. It takes slot 3427,
// directly before the first channel.
constexpr PlainRow kOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 3427,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.IndividualLevelLoopThrough"},
};
// One row describes 192 entries, one per STS-1. They occupy slots 3428 to 3619, because 3428 + 192
// = 3620 is where the STS-3c heading sits. The slot tables are therefore packed: a larger count
// here would run into the next group unless all later slots moved too. Words, codes and handler
// are given once for the whole run.
constexpr NumberedRow
    kOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.IndividualLevelLoopThrough",
         .firstSlot = 3428,
         .count = 192,
         .id = 1788,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable,
         .pageKey = 352},
};
// The STS-3c heading, at the first slot after the STS-1 run. Like the other heading rows it leaves
// out the page key, which the unnamed rows of the multiplex table do set.
constexpr PlainRow kOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 3620,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS3C.IndividualLevelLoopThrough"},
};
// Forty-eight channels in slots 3621 to 3668, ending just before the STS-12c heading at 3669. The
// id is 1792, where the STS-1 run has 1788.
constexpr NumberedRow
    kOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS3C.IndividualLevelLoopThrough",
         .firstSlot = 3621,
         .count = 48,
         .id = 1792,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable,
         .pageKey = 352},
};
// The STS-12c heading at slot 3669. Its second name is written as two adjacent literals, which the
// compiler joins without a separator, so the dot at the end of the first piece is needed.
constexpr PlainRow kOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesRows[] =
    {
        {.slot = 3669,
         .id = 0,
         .slotField = 0,
         .second = SecondName::Own,
         .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS12C."
                       "IndividualLevelLoopThrough"},
};
// Sixteen channels in slots 3670 to 3685, followed by the STS-48c heading at 3686. The id 1792 is
// the same as in the STS-3c run, so the id alone does not tell the levels apart; the slot, the
// name and the handler do.
constexpr NumberedRow
    kOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS12C."
                    "IndividualLevelLoopThrough",
         .firstSlot = 3670,
         .count = 16,
         .id = 1792,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable,
         .pageKey = 352},
};
// The STS-48c heading at slot 3686, with the same shape as the headings of the smaller levels.
constexpr PlainRow kOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariablesRows[] =
    {
        {.slot = 3686,
         .id = 0,
         .slotField = 0,
         .second = SecondName::Own,
         .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS48C."
                       "IndividualLevelLoopThrough"},
};
// The run starts at slot 3687, right after its heading, and takes the same id, words and codes as
// the STS-12c run. Its handler is what directs it to the STS-48c level.
constexpr NumberedRow
    kOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS48C."
                    "IndividualLevelLoopThrough",
         .firstSlot = 3687,
         .count = 3,
         .id = 1792,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariable,
         .pageKey = 352},
};
// An OC-192 holds a single STS-192c, so a plain row replaces the heading and the numbered run. The
// channel number 1 is written into the name by hand, and the second name carries the common part
// that the other levels keep in a heading row. The id here is 1794.
constexpr PlainRow kOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariablesRows[] =
    {
        {.slot = 3690,
         .name = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS192C."
                 "IndividualLevelLoopThrough1",
         .id = 1794,
         .second = SecondName::Own,
         .secondName = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS192C."
                       "IndividualLevelLoopThrough",
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariable,
         .pageKey = 352},
};
// Two rows with the same name, second name, words and handler; only the slot and the id differ,
// 3692 with 1680 and 3693 with 1685. A lookup by name alone cannot tell them apart. The second
// name drops the OC192 part and is padded with more spaces, which brings it to the same length as
// the first name.
constexpr PlainRow kOC192StartStopVariablesRows[] = {
    {.slot = 3692,
     .name = "Zuduvevarov.Telecom.OC192.StartStop  ",
     .id = 1680,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop        ",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 3693,
     .name = "Zuduvevarov.Telecom.OC192.StartStop  ",
     .id = 1685,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop        ",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
};

} // namespace oc192_configuration_rows

// Adds the two settings of the disruption measurement. The results are registered separately by
// the next function, so a caller that wants both has to call both.
void RegisterOC192DisruptionTimeVariables(RegistrationContext& context) {
    // The whole array is passed, so a row added to the table is registered without a change here.
    // The table name is qualified because the tables live in a namespace while the registration
    // functions are global.
    context.RegisterRows(oc192_configuration_rows::kOC192DisruptionTimeVariablesRows);
}

// Adds the four result variables, which go to the SonetStatus handler and not to the one used by
// the settings.
void RegisterSonetStatusDisruptionTimeOC192Variables(RegistrationContext& context) {
    context.RegisterRows(oc192_configuration_rows::kSonetStatusDisruptionTimeOC192VariablesRows);
}

// Adds the clock, signal and laser entries together with the unnamed rows at the end of that
// table, which are passed on like any other row.
void RegisterOC192InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(oc192_configuration_rows::kOC192InterfaceConfigurationVariablesRows);
}

// Covers the multiplex entries of all five levels in one call. The loop-through entries are not
// among them and have one function for each level.
void RegisterOC192MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(oc192_configuration_rows::kOC192MuxInterfaceConfigurationVariablesRows);
}

// Registers the STS-1 loop-through group in two steps, since the heading and the channels are
// different row types and each type has its own registration call.
void RegisterOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    // The heading goes first, which keeps the calls in slot order: 3427, then 3428 onwards.
    context.RegisterRows(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesRows);
    // RegisterNumbered takes one row and not an array, so element 0 is passed explicitly. A second
    // element added to the table would be ignored until another call is written for it.
    context.RegisterNumbered(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesNumbered[0]);
}

// The same two steps for the STS-3c level: slot 3620 for the heading, then the 48 channels.
void RegisterOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesRows);
    // Only this one element is registered; its count field, not the array length, decides how many
    // channels there are.
    context.RegisterNumbered(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesNumbered[0]);
}

// Heading at slot 3669, then the sixteen STS-12c channels from 3670.
void RegisterOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesRows);
    // The row passed here shares its id with the STS-3c run, so it matters that the table and its
    // handler belong to the same level.
    context.RegisterNumbered(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesNumbered[0]);
}

// The STS-48c level follows the same pattern, with its heading at slot 3686 and its channels from
// 3687.
void RegisterOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariablesRows);
    // As with the smaller levels, the single numbered row is picked out by index.
    context.RegisterNumbered(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariablesNumbered[0]);
}

// The only loop-through level without a RegisterNumbered call, because its one channel is a plain
// row that also carries the group's common name.
void RegisterOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc192_configuration_rows::
            kOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariablesRows);
}

// Adds both start/stop rows. They share the name Zuduvevarov.Telecom.OC192.StartStop, so whatever
// receives them has to accept a repeated name with a different slot and id.
void RegisterOC192StartStopVariables(RegistrationContext& context) {
    context.RegisterRows(oc192_configuration_rows::kOC192StartStopVariablesRows);
}
