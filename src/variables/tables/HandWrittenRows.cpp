#include "src/variables/tables/HandWrittenRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/BitsTexts.h"
#include "src/text/Ds1Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// The round-trip delay panel's mode texts. Declared here rather than through their header, which
// also declares the measurement pages' own on/off tables under the script vocabulary's names.
extern const TextTable g_strRoundTripDelayModes;

namespace hand_written_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The page keys: logger page, BITS configuration, connection page, user settings, test name,
// round-trip delay panel, FDL transmit and receive panels.
constexpr std::int32_t kLoggerPage = 266;
constexpr std::int32_t kBitsPage = 264;
constexpr std::int32_t kConnectionPage = 136;
constexpr std::int32_t kUserSettingsPage = 183;
constexpr std::int32_t kTestNamePage = 396;
constexpr std::int32_t kRoundTripDelayPage = 414;
constexpr std::int32_t kFdlTxPage = 335;
constexpr std::int32_t kFdlRxPage = 337;

constexpr std::int32_t kCode0[] = {0};
constexpr std::int32_t kCodes01[] = {0, 1};
constexpr std::int32_t kCodes012[] = {0, 1, 2};
constexpr std::int32_t kCodes0123[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0To6[] = {0, 1, 2, 3, 4, 5, 6};
constexpr std::int32_t kCodes0To10[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::int32_t kCodesOnOnly[] = {-1, 1};       // over off/on: "on" with 1
constexpr std::int32_t kCodesLoad[] = {-2, 0};         // factory -2, user config 0
constexpr std::int32_t kCodesSave[] = {-1, 0};         // user config 0
constexpr std::int32_t kCodesRxInput[] = {0, 1, 2, 2}; // two texts select 2
constexpr std::int32_t kCodes0To62[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
    42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62};

// The receive-input texts of the BITS connector, the same in both languages.
constexpr const char* kRxInput[] = {"Bridge",  "Bridge",  "Term",    "Term",
                                    "DSX-MON", "DSX-MON", "MONITOR", "MONITOR"};
constinit const TextTable kRxInputTexts{"BitsRxInputTexts", kRxInput, TextLayout::ScriptName};

constexpr auto Same = SecondName::SameAsName;

constexpr PlainRow kLoggerRows[] = {
    {.slot = 5080,
     .name = "Logger.Connect1",
     .id = 1990,
     .second = Same,
     .table = &script_vocabulary::g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kLoggerVariable,
     .pageKey = kLoggerPage},
    {.slot = 5082,
     .name = "Logger.Connect2",
     .id = 1995,
     .second = Same,
     .table = &script_vocabulary::g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kLoggerVariable,
     .pageKey = kLoggerPage},
};

// The page pairs go in the order 19 to 24, then 16.
constexpr PlainRow kInternalTimingRows[] = {
    {.slot = 19,
     .name = "InternalTiming.InterfaceConfiguration.Mode",
     .id = 1056,
     .second = Same,
     .table = &g_strBitsInterfaceType,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes012,
     .handler = kInternalTimingVariable,
     .pageKey = kBitsPage},
    {.slot = 20,
     .name = "InternalTiming.InterfaceConfiguration.Framing",
     .id = 1055,
     .second = Same,
     .table = &g_strBitsFraming,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To6,
     .handler = kInternalTimingVariable,
     .pageKey = kBitsPage},
    {.slot = 21,
     .name = "InternalTiming.InterfaceConfiguration.LineCoding",
     .id = 1058,
     .second = Same,
     .table = &g_strBitsLineCoding,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes012,
     .handler = kInternalTimingVariable,
     .pageKey = kBitsPage},
    {.slot = 22,
     .name = "InternalTiming.InterfaceConfiguration.RxInput",
     .id = 1971,
     .second = Same,
     .table = &kRxInputTexts,
     .codes = ValueCodes::Own,
     .ownCodes = kCodesRxInput,
     .handler = kInternalTimingVariable,
     .pageKey = kBitsPage},
    {.slot = 23,
     .name = "InternalTiming.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 1970,
     .second = Same,
     .table = &script_vocabulary::g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kInternalTimingVariable,
     .pageKey = kBitsPage},
    {.slot = 24,
     .name = "InternalTiming.InterfaceConfiguration.ClockDropReference",
     .id = 1978,
     .second = Same,
     .table = &g_strBitsTimingSourceSonet,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To10,
     .handler = kInternalTimingVariable,
     .pageKey = kBitsPage},
    {.slot = 16,
     .name = "InternalTiming.InterfaceConfiguration.Default",
     .id = 1976,
     .second = Same,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCode0,
     .handler = kInternalTimingVariable,
     .pageKey = kBitsPage},
};

constexpr PlainRow kClearRows[] = {
    {.slot = 5115,
     .name = "Zuduvevarov.Telecom.Clear",
     .id = 1096,
     .second = Same,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCode0,
     .handler = kStartStopClearVariable,
     .pageKey = kConnectionPage},
    {.slot = 5116,
     .name = "Zuduvevarov.Telecom.Clear",
     .id = 1102,
     .second = Same,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCode0,
     .handler = kStartStopClearVariable,
     .pageKey = kConnectionPage},
};

constexpr PlainRow kStartStopRows[] = {
    {.slot = 5404,
     .name = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStopTests,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0123,
     .handler = kStartStopVariable},
};

constexpr PlainRow kOptionRows[] = {
    {.slot = 5117,
     .name = "Option.LoadFile",
     .id = 1001,
     .second = Same,
     .table = &g_strOptionConfigNames,
     .codes = ValueCodes::Own,
     .ownCodes = kCodesLoad,
     .handler = kOptionVariable,
     .pageKey = kUserSettingsPage},
    {.slot = 5118,
     .name = "Option.SaveFile",
     .id = 1009,
     .second = Same,
     .table = &g_strOptionConfigNames,
     .codes = ValueCodes::Own,
     .ownCodes = kCodesSave,
     .handler = kOptionVariable,
     .pageKey = kUserSettingsPage},
};

constexpr PlainRow TimerRow(std::int32_t slot, const char* name) {
    return {.slot = slot,
            .name = name,
            .second = Same,
            .table = &g_strVariablePlaceholder,
            .codes = ValueCodes::Own,
            .ownCodes = kCode0,
            .handler = kTestTimerVariable,
            .pageKey = kConnectionPage};
}

constexpr PlainRow kTestTimerRows[] = {
    TimerRow(591, "AdvancedFeature.SonetStatus.TestTimer.Test1"),
    TimerRow(592, "AdvancedFeature.SonetStatus.TestTimer.Test2"),
    TimerRow(5676, "AdvancedFeature.SdhStatus.TestTimer.Test1"),
    TimerRow(5677, "AdvancedFeature.SdhStatus.TestTimer.Test2"),
};

constexpr PlainRow kTestNameRows[] = {
    {.slot = 5405,
     .name = "Zuduvevarov.Telecom.TestName",
     .id = 4383,
     .second = Same,
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Own,
     .ownCodes = kCode0,
     .handler = kTestNameVariable,
     .pageKey = kTestNamePage},
};

constexpr PlainRow kRoundTripDelayRows[] = {
    {.slot = 5406,
     .name = "Zuduvevarov.Telecom.RoundTripDelay.Enable",
     .id = 4785,
     .second = Same,
     .table = &script_vocabulary::g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kRoundTripDelayVariable,
     .pageKey = kRoundTripDelayPage},
    {.slot = 5407,
     .name = "Zuduvevarov.Telecom.RoundTripDelay.Mode",
     .id = 4782,
     .second = Same,
     .table = &g_strRoundTripDelayModes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kRoundTripDelayVariable,
     .pageKey = kRoundTripDelayPage},
    {.slot = 5408,
     .name = "Zuduvevarov.Telecom.RoundTripDelay.StartCtrl",
     .id = 4787,
     .second = Same,
     .table = &script_vocabulary::g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kRoundTripDelayVariable,
     .pageKey = kRoundTripDelayPage},
    {.slot = 5409,
     .name = "Zuduvevarov.Telecom.RoundTripDelay.ResetStats",
     .id = 4784,
     .second = Same,
     .table = &script_vocabulary::g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodesOnOnly,
     .handler = kRoundTripDelayVariable,
     .pageKey = kRoundTripDelayPage},
};

constexpr PlainRow FdlStatus(std::int32_t slot, const char* name) {
    return {.slot = slot,
            .name = name,
            .second = Same,
            .table = &g_strVariablePlaceholder,
            .codes = ValueCodes::Own,
            .ownCodes = kCode0,
            .handler = kFdlVariable,
            .pageKey = kFdlTxPage};
}

// The page pairs go in the order 5410 to 5416, 5418, 5402, 5403, then the status variables;
// 5417 has neither values nor a page.
constexpr PlainRow kFdlRows[] = {
    {.slot = 5410,
     .name = "FDL.PrmFrame.SetCircuit",
     .id = 1116,
     .second = Same,
     .table = &g_strFdlDirections,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kFdlVariable,
     .pageKey = kFdlTxPage},
    {.slot = 5411,
     .name = "FDL.PrmFrame.SetDelay",
     .id = 3189,
     .second = Same,
     .table = &g_strPrmRates,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kFdlVariable,
     .pageKey = kFdlTxPage},
    {.slot = 5412,
     .name = "FDL.PrmFrame.SetAutomaticPRM",
     .id = 3188,
     .second = Same,
     .table = &script_vocabulary::g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kFdlVariable,
     .pageKey = kFdlTxPage},
    {.slot = 5413,
     .name = "FDL.PrmFrame.Send",
     .id = 3176,
     .second = Same,
     .table = &g_strFdlSendWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes012,
     .handler = kFdlVariable,
     .pageKey = kFdlTxPage},
    {.slot = 5414,
     .name = "FDL.PrmFrame.Add",
     .second = Same,
     .table = &g_strBitSelector,
     .codes = ValueCodes::Own,
     .ownCodes = kCode0,
     .handler = kFdlVariable,
     .pageKey = kFdlTxPage},
    {.slot = 5415,
     .name = "FDL.PrmFrame.AddDummy",
     .second = Same,
     .table = &g_strBitSelector,
     .codes = ValueCodes::Own,
     .ownCodes = kCode0,
     .handler = kFdlVariable,
     .pageKey = kFdlTxPage},
    {.slot = 5416,
     .name = "FDL.BitOrientedESF.Message",
     .id = 3192,
     .second = Same,
     .table = &g_strFdlBitOrientedMessages,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To62,
     .handler = kFdlVariable,
     .pageKey = kFdlTxPage},
    {.slot = 5418,
     .name = "FDL.PrmFrame.Send",
     .id = 3186,
     .second = Same,
     .table = &g_strFdlSendWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes012,
     .handler = kFdlVariable,
     .pageKey = kFdlTxPage},
    {.slot = 5402,
     .name = "FDL.Analyzer.ResetCurrent",
     .id = 3228,
     .second = Same,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCode0,
     .handler = kFdlVariable,
     .pageKey = kFdlRxPage},
    {.slot = 5403,
     .name = "FDL.Analyzer.ResetHistory",
     .id = 3227,
     .second = Same,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCode0,
     .handler = kFdlVariable,
     .pageKey = kFdlRxPage},
    FdlStatus(5385, "FDL.Analyzer.Status.FRAME.G1.COUNT"),
    FdlStatus(5386, "FDL.Analyzer.Status.FRAME.G2.COUNT"),
    FdlStatus(5387, "FDL.Analyzer.Status.FRAME.G3.COUNT"),
    FdlStatus(5388, "FDL.Analyzer.Status.FRAME.G4.COUNT"),
    FdlStatus(5389, "FDL.Analyzer.Status.FRAME.G5.COUNT"),
    FdlStatus(5390, "FDL.Analyzer.Status.FRAME.G6.COUNT"),
    FdlStatus(5391, "FDL.Analyzer.Status.FRAME.SE.COUNT"),
    FdlStatus(5392, "FDL.Analyzer.Status.FRAME.FE.COUNT"),
    FdlStatus(5393, "FDL.Analyzer.Status.FRAME.LV.COUNT"),
    FdlStatus(5394, "FDL.Analyzer.Status.FRAME.SL.COUNT"),
    FdlStatus(5395, "FDL.Analyzer.Status.FRAME.LB.COUNT"),
    FdlStatus(5396, "FDL.Analyzer.Status.LOSS.COUNT"),
    FdlStatus(5397, "FDL.Analyzer.LedStatus.LOSS.HISTORY"),
    FdlStatus(5398, "FDL.Analyzer.LedStatus.LOSS.COUNT"),
    FdlStatus(5399, "FDL.Analyzer.LedStatus.INVALIDMODULOSCOUNTER.HISTORY"),
    FdlStatus(5400, "FDL.Analyzer.LedStatus.INVALIDMODULOSCOUNTER.COUNT"),
    FdlStatus(5401, "FDL.Analyzer.Status.BITORIENTEDMESSAGE"),
    {.slot = 5417,
     .name = "FDL.BitOrientedESF.Send",
     .id = 3195,
     .second = Same,
     .handler = kFdlVariable},
};

} // namespace hand_written_rows

void RegisterLoggerVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kLoggerRows);
}

void RegisterInternalTimingInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kInternalTimingRows);
}

void RegisterClearVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kClearRows);
}

void RegisterStartStopVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kStartStopRows);
}

void RegisterOptionVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kOptionRows);
}

void RegisterTestTimerVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kTestTimerRows);
}

void RegisterTestNameVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kTestNameRows);
}

void RegisterRoundTripDelayVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kRoundTripDelayRows);
}

void RegisterFDLVariables(RegistrationContext& context) {
    context.RegisterRows(hand_written_rows::kFdlRows);
}
