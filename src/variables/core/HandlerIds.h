#pragma once
// Registration rows name a slot's handler by id; the dictionary's builder binds the ids to the
// routines, so the rows stay plain data below the handlers that they name.

#include <cstdint>

using HandlerId = std::uint16_t;

namespace handler_ids {

inline constexpr HandlerId kNone = 0;
// Statements.
inline constexpr HandlerId kCommentStatement = 1;
inline constexpr HandlerId kWhileStatement = 2;
inline constexpr HandlerId kVariableDefineStatement = 3;
inline constexpr HandlerId kVariableStepStatement = 4;
inline constexpr HandlerId kJumpStatement = 5;
inline constexpr HandlerId kProcedureStatement = 6;
inline constexpr HandlerId kFileOperationStatement = 7;
inline constexpr HandlerId kFunctionStatement = 8;
inline constexpr HandlerId kMsgBoxStatement = 9;
inline constexpr HandlerId kEnvironmentVariableStatement = 10;
inline constexpr HandlerId kConditionalStatement = 11;
inline constexpr HandlerId kDelayStatement = 12;
inline constexpr HandlerId kSnapShotPrintOutStatement = 13;
inline constexpr HandlerId kSnapShotStatement = 14;
inline constexpr HandlerId kRunTaskStatement = 15;
// Status values.
inline constexpr HandlerId kSonetStatusValue = 16;
inline constexpr HandlerId kSonetStatusLed = 17;

// Family handlers, added as their rows land; bound when their routines do.
inline constexpr HandlerId kSonetTransmitVariable = 18;
inline constexpr HandlerId kSonetTransmitSectionVariable = 19;
inline constexpr HandlerId kSonetTransmitLineVariable = 20;
inline constexpr HandlerId kSonetTransmitPathVariable = 21;
inline constexpr HandlerId kSDHTransmitVariable = 22;
inline constexpr HandlerId kSdhTransmitSectionVariable = 23;
inline constexpr HandlerId kSdhTransmitLineVariable = 24;
inline constexpr HandlerId kSdhTransmitPathVariable = 25;

inline constexpr HandlerId kSonetPatternErrorVariable = 26;
inline constexpr HandlerId kPatternErrorVariable = 27;
inline constexpr HandlerId kSonetPatternUserPatternValueVariable = 28;
inline constexpr HandlerId kSonetPatternVariable = 29;
inline constexpr HandlerId kStartStopClearVariable = 30;
inline constexpr HandlerId kSdhPatternVariable = 31;

inline constexpr HandlerId kSonetSdhInjectAlarmTCMHOPVariable = 32;
inline constexpr HandlerId kSonetSdhTransmitTCMAPIDVariable = 33;
inline constexpr HandlerId kSonetSdhVariable = 34;
inline constexpr HandlerId kSonetStatusVariable = 35;

inline constexpr HandlerId kSonetInjectAlarmSectionVariable = 36;
inline constexpr HandlerId kSonetInjectAlarmLineVariable = 37;
inline constexpr HandlerId kSonetInjectAlarmPathVariable = 38;
inline constexpr HandlerId kSonetInjectAlarmVT15Variable = 39;
inline constexpr HandlerId kInjectErrorVariable = 40;
inline constexpr HandlerId kSdhInjectAlarmRegeneratorSectionVariable = 41;
inline constexpr HandlerId kSdhInjectAlarmMultiplexSectionVariable = 42;
inline constexpr HandlerId kSdhInjectAlarmHighOrderPathVariable = 43;
inline constexpr HandlerId kSdhInjectAlarmLowOrderPathVariable = 44;

inline constexpr HandlerId kSonetCommandAPSVariable = 45;
inline constexpr HandlerId kSonetCommandSynchMessagingVariable = 46;
inline constexpr HandlerId kSonetCommandVariable = 47;
inline constexpr HandlerId kSdhCommandAPSVariable = 48;
inline constexpr HandlerId kSdhCommandSynchMessagingVariable = 49;
inline constexpr HandlerId kSdhCommandVariable = 50;

inline constexpr HandlerId kSonetCaptureVariable = 51;
inline constexpr HandlerId kSonetSequencerVariable = 52;

inline constexpr HandlerId kSDHStatusVariable = 53;

inline constexpr HandlerId kFrequencyOffsetVariable = 54;

inline constexpr HandlerId kDs0TransmitSignalingVariable = 55;
inline constexpr HandlerId kDs0GeneratorVariable = 56;
inline constexpr HandlerId kDs1GeneratorErrorGenerationVariable = 57;
inline constexpr HandlerId kDs0AnalyzerVariable = 58;
inline constexpr HandlerId kDs0GeneratorFractionalT1Variable = 59;
inline constexpr HandlerId kDs0GeneratorSupressedZeroVariable = 60;
inline constexpr HandlerId kDs0AnalyzerTestpatternanalyzerVariable = 61;

inline constexpr HandlerId kE1InterfaceConfigurationVariable = 62;
inline constexpr HandlerId kE1GeneratorFramingVariable = 63;
inline constexpr HandlerId kE1GeneratorTestPatternVariable = 64;
inline constexpr HandlerId kE1GeneratorUserPatternVariable = 65;
inline constexpr HandlerId kE1GeneratorLineCodingVariable = 66;
inline constexpr HandlerId kE1Variable = 67;
inline constexpr HandlerId kE1GeneratorErrorVariable = 68;

inline constexpr HandlerId kE1PowerVariable = 69;
inline constexpr HandlerId kPowerVariable = 70;
inline constexpr HandlerId kE1AnalyzerAutoDetectVariable = 71;
inline constexpr HandlerId kE1CommandVariable = 72;
inline constexpr HandlerId kE1AnalyzerClockSlipsEnableVariable = 73;

inline constexpr HandlerId kE3InterfaceConfigurationVariable = 74;
inline constexpr HandlerId kE3GeneratorFramingVariable = 75;
inline constexpr HandlerId kE3GeneratorTestPatternVariable = 76;
inline constexpr HandlerId kE3GeneratorVariable = 77;
inline constexpr HandlerId kE3Variable = 78;
inline constexpr HandlerId kE3GeneratorErrorGenerationVariable = 79;

inline constexpr HandlerId kSpareBitsVariable = 80;

inline constexpr HandlerId kE3PowerVariable = 81;
inline constexpr HandlerId kE3AnalyzerAutoDetectVariable = 82;
inline constexpr HandlerId kE3CommandVariable = 83;
inline constexpr HandlerId kE3AnalyzerClockSlipsEnableVariable = 84;

inline constexpr HandlerId kE3DisruptionTimeVariable = 85;

inline constexpr HandlerId kE4InterfaceConfigurationVariable = 86;
inline constexpr HandlerId kE4GeneratorFramingVariable = 87;
inline constexpr HandlerId kE4GeneratorTestPatternVariable = 88;
inline constexpr HandlerId kE4GeneratorVariable = 89;
inline constexpr HandlerId kE4Variable = 90;
inline constexpr HandlerId kE4GeneratorErrorGenerationVariable = 91;
inline constexpr HandlerId kE4CommandVariable = 92;
inline constexpr HandlerId kE4AnalyzerAutoDetectVariable = 93;

inline constexpr HandlerId kE34MuxInterfaceConfigurationVariable = 94;
inline constexpr HandlerId kE34MuxInterfaceConfigurationIndividualLevelLoopThroughVariable = 95;

inline constexpr HandlerId kE13MuxInterfaceConfigurationVariable = 96;
inline constexpr HandlerId kE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariable = 97;
inline constexpr HandlerId kVC11MuxInterfaceConfigurationVariable = 98;
inline constexpr HandlerId kVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariable = 99;
inline constexpr HandlerId kVC12MuxInterfaceConfigurationVariable = 100;
inline constexpr HandlerId kVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariable = 101;

inline constexpr HandlerId kE13GeneratorVariable = 102;
inline constexpr HandlerId kE13CommandVariable = 103;

inline constexpr HandlerId kE0GeneratorVariable = 104;
inline constexpr HandlerId kE0GeneratorFractionalE1Variable = 105;
inline constexpr HandlerId kE0GeneratorSupressedZeroVariable = 106;

inline constexpr HandlerId kE0AnalyzerVariable = 107;

inline constexpr HandlerId kE0AnalyzerTestpatternanalyzerVariable = 108;

inline constexpr HandlerId kE0TransmitSignalingVariable = 109;

// The general handlers of the hand-written registrations and of the interface selection.
inline constexpr HandlerId kFdlVariable = 110;
inline constexpr HandlerId kStartStopVariable = 111;
inline constexpr HandlerId kTestCaseVariable = 112;
inline constexpr HandlerId kTestNameVariable = 113;
inline constexpr HandlerId kTestTimerVariable = 114;
inline constexpr HandlerId kLoggerVariable = 115;
inline constexpr HandlerId kInternalTimingVariable = 116;
inline constexpr HandlerId kOptionVariable = 117;
inline constexpr HandlerId kRoundTripDelayVariable = 118;

inline constexpr HandlerId kDs3FeacVariable = 119;

inline constexpr HandlerId kDs3InterfaceConfigurationVariable = 120;
inline constexpr HandlerId kSTS1InterfaceConfigurationVariable = 121;
inline constexpr HandlerId kDs3GeneratorFramingVariable = 122;
inline constexpr HandlerId kDs3GeneratorTestPatternVariable = 123;
inline constexpr HandlerId kDs3Variable = 124;
inline constexpr HandlerId kDs3GeneratorInvertTestPatternVariable = 125;
inline constexpr HandlerId kDs3GeneratorErrorGenerationVariable = 126;
inline constexpr HandlerId kDs3GeneratorErrorRateGenerationVariable = 127;
inline constexpr HandlerId kDs3CommandVariable = 128;
inline constexpr HandlerId kDs3PowerVariable = 129;
inline constexpr HandlerId kDs1PowerVariable = 130;
inline constexpr HandlerId kDs3AnalyzerAutoDetectVariable = 131;
inline constexpr HandlerId kDs3AnalyzerClockSlipsVariable = 132;
inline constexpr HandlerId kDS3DisruptionTimeVariable = 133;

inline constexpr HandlerId kDs1InterfaceConfigurationVariable = 134;
inline constexpr HandlerId kDs1GeneratorFramingVariable = 135;
inline constexpr HandlerId kDs1GeneratorTestPatternVariable = 136;
inline constexpr HandlerId kDs1GeneratorUserPatternVariable = 137;
inline constexpr HandlerId kDs1GeneratorLineCodingVariable = 138;
inline constexpr HandlerId kDs1Variable = 139;
inline constexpr HandlerId kDs1GeneratorErrorRateGenerationVariable = 140;
inline constexpr HandlerId kDs1CommandVariable = 141;
inline constexpr HandlerId kDs1AnalyzerAutoDetectVariable = 142;
inline constexpr HandlerId kDs1AnalyzerClockSlipsVariable = 143;

inline constexpr HandlerId kVT15MuxInterfaceConfigurationVariable = 144;
inline constexpr HandlerId kVt15LoopThroughVariable = 145;
inline constexpr HandlerId kVT2MuxInterfaceConfigurationVariable = 146;
inline constexpr HandlerId kVt2LoopThroughVariable = 147;

inline constexpr HandlerId kM13MuxInterfaceConfigurationVariable = 148;
inline constexpr HandlerId kM13LoopThroughVariable = 149;
inline constexpr HandlerId kM13GeneratorErrorGenerationVariable = 150;
inline constexpr HandlerId kM13GeneratorErrorRateGenerationVariable = 151;
inline constexpr HandlerId kM13GeneratorFramingVariable = 152;
inline constexpr HandlerId kM13Variable = 153;
inline constexpr HandlerId kM13SdhMuxInterfaceConfigurationVariable = 154;
inline constexpr HandlerId kM13SdhLoopThroughVariable = 155;

inline constexpr HandlerId kSTM64DisruptionTimeVariable = 156;
inline constexpr HandlerId kSTM64InterfaceConfigurationVariable = 157;
inline constexpr HandlerId kSTM64AU3MuxConfigurationVariable = 158;
inline constexpr HandlerId kSTM64AU4MuxConfigurationVariable = 159;

inline constexpr HandlerId kSTM16DisruptionTimeVariable = 160;
inline constexpr HandlerId kSTM16InterfaceConfigurationVariable = 161;
inline constexpr HandlerId kSTM16AU3MuxConfigurationVariable = 162;
inline constexpr HandlerId kSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariable = 163;
inline constexpr HandlerId kSTM16AU4MuxConfigurationVariable = 164;

inline constexpr HandlerId kSTM4DisruptionTimeVariable = 165;
inline constexpr HandlerId kSTM4InterfaceConfigurationVariable = 166;
inline constexpr HandlerId kSTM4AU3MuxConfigurationVariable = 167;
inline constexpr HandlerId kSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariable = 168;
inline constexpr HandlerId kSTM4AU4MuxConfigurationVariable = 169;

inline constexpr HandlerId kSTM1DisruptionTimeVariable = 170;
inline constexpr HandlerId kSTM1InterfaceConfigurationVariable = 171;
inline constexpr HandlerId kSTM1AU3MuxConfigurationVariable = 172;
inline constexpr HandlerId kSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariable = 173;
inline constexpr HandlerId kSTM1AU4MuxConfigurationVariable = 174;
inline constexpr HandlerId kSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariable = 175;
inline constexpr HandlerId kSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariable =
    176;

inline constexpr HandlerId kSTM1EInterfaceConfigurationVariable = 177;
inline constexpr HandlerId kSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariable = 178;
inline constexpr HandlerId kSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariable = 179;
inline constexpr HandlerId kSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariable =
    180;

inline constexpr HandlerId kSTM0EDisruptionTimeVariable = 181;
inline constexpr HandlerId kSTM0EInterfaceConfigurationVariable = 182;
inline constexpr HandlerId kStm0ePowerVariable = 183;

inline constexpr HandlerId kSts1PowerVariable = 184;
inline constexpr HandlerId kSTS1DisruptionTimeVariable = 185;

inline constexpr HandlerId kOC3DisruptionTimeVariable = 186;
inline constexpr HandlerId kOC3InterfaceConfigurationVariable = 187;
inline constexpr HandlerId kOC3MuxInterfaceConfigurationVariable = 188;
inline constexpr HandlerId kOC3MuxInterfaceConfigurationSTS1LoopThroughTimeSlotVariable = 189;

inline constexpr HandlerId kOC48DisruptionTimeVariable = 190;
inline constexpr HandlerId kOC48InterfaceConfigurationVariable = 191;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS1Variable = 192;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS3CVariable = 193;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS12CVariable = 194;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS48CVariable = 195;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable =
    196;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable =
    197;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable =
    198;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariable =
    199;

inline constexpr HandlerId kOC192DisruptionTimeVariable = 200;
inline constexpr HandlerId kOC192InterfaceConfigurationVariable = 201;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationVariable = 202;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS3CVariable = 203;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS12CVariable = 204;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS48CVariable = 205;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS192CVariable = 206;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable =
    207;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable =
    208;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable =
    209;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariable =
    210;
inline constexpr HandlerId
    kOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariable = 211;

inline constexpr HandlerId kOC12DisruptionTimeVariable = 212;
inline constexpr HandlerId kOC12InterfaceConfigurationVariable = 213;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS1Variable = 214;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS3CVariable = 215;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS12CVariable = 216;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable =
    217;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable =
    218;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable =
    219;

// One past the highest id; the families add theirs below it as they land.
inline constexpr HandlerId kCount = 220;

} // namespace handler_ids
