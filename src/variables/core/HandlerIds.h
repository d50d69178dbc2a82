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

// The configuration handlers of the multiplex, interface, disruption-time, PDH and power families.
inline constexpr HandlerId kSTM64DisruptionTimeVariable = 119;
inline constexpr HandlerId kSTM16DisruptionTimeVariable = 120;
inline constexpr HandlerId kSTM4DisruptionTimeVariable = 121;
inline constexpr HandlerId kSTM1DisruptionTimeVariable = 122;
inline constexpr HandlerId kSTM0EDisruptionTimeVariable = 123;
inline constexpr HandlerId kOC192DisruptionTimeVariable = 124;
inline constexpr HandlerId kOC48DisruptionTimeVariable = 125;
inline constexpr HandlerId kOC12DisruptionTimeVariable = 126;
inline constexpr HandlerId kOC3DisruptionTimeVariable = 127;
inline constexpr HandlerId kSTS1DisruptionTimeVariable = 128;
inline constexpr HandlerId kDS3DisruptionTimeVariable = 129;
inline constexpr HandlerId kSTM64AU3MuxConfigurationVariable = 130;
inline constexpr HandlerId kSTM16AU3MuxConfigurationVariable = 131;
inline constexpr HandlerId kSTM4AU3MuxConfigurationVariable = 132;
inline constexpr HandlerId kSTM1AU3MuxConfigurationVariable = 133;
inline constexpr HandlerId kSTM64AU4MuxConfigurationVariable = 134;
inline constexpr HandlerId kSTM16AU4MuxConfigurationVariable = 135;
inline constexpr HandlerId kSTM4AU4MuxConfigurationVariable = 136;
inline constexpr HandlerId kSTM1AU4MuxConfigurationVariable = 137;
inline constexpr HandlerId kSTM64InterfaceConfigurationVariable = 138;
inline constexpr HandlerId kSTM16InterfaceConfigurationVariable = 139;
inline constexpr HandlerId kSTM4InterfaceConfigurationVariable = 140;
inline constexpr HandlerId kSTM1InterfaceConfigurationVariable = 141;
inline constexpr HandlerId kSTM1EInterfaceConfigurationVariable = 142;
inline constexpr HandlerId kOC192InterfaceConfigurationVariable = 143;
inline constexpr HandlerId kOC48InterfaceConfigurationVariable = 144;
inline constexpr HandlerId kOC12InterfaceConfigurationVariable = 145;
inline constexpr HandlerId kOC3InterfaceConfigurationVariable = 146;
inline constexpr HandlerId kSTS1InterfaceConfigurationVariable = 147;
inline constexpr HandlerId kSTM0EInterfaceConfigurationVariable = 148;
inline constexpr HandlerId kDs1InterfaceConfigurationVariable = 149;
inline constexpr HandlerId kDs3InterfaceConfigurationVariable = 150;
inline constexpr HandlerId kSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariable = 151;
inline constexpr HandlerId kSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariable = 152;
inline constexpr HandlerId kSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariable = 153;
inline constexpr HandlerId kSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariable = 154;
inline constexpr HandlerId kSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariable = 155;
inline constexpr HandlerId kSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariable =
    156;
inline constexpr HandlerId kSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariable = 157;
inline constexpr HandlerId kSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariable =
    158;
inline constexpr HandlerId kVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariable = 159;
inline constexpr HandlerId kVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariable = 160;
inline constexpr HandlerId kM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariable = 161;
inline constexpr HandlerId kM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariable =
    162;
inline constexpr HandlerId kOC3MuxInterfaceConfigurationSTS1LoopThroughTimeSlotVariable = 163;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable =
    164;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable =
    165;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable =
    166;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable =
    167;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable =
    168;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable =
    169;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariable =
    170;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable =
    171;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable =
    172;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable =
    173;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariable =
    174;
inline constexpr HandlerId
    kOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariable = 175;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS1Variable = 176;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS3CVariable = 177;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS12CVariable = 178;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS48CVariable = 179;
inline constexpr HandlerId kOC192MuxInterfaceConfigurationSTS192CVariable = 180;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS1Variable = 181;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS3CVariable = 182;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS12CVariable = 183;
inline constexpr HandlerId kOC48MuxInterfaceConfigurationSTS48CVariable = 184;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS1Variable = 185;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS3CVariable = 186;
inline constexpr HandlerId kOC12MuxInterfaceConfigurationSTS12CVariable = 187;
inline constexpr HandlerId kOC3MuxInterfaceConfigurationVariable = 188;
inline constexpr HandlerId kVT2MuxInterfaceConfigurationVariable = 189;
inline constexpr HandlerId kVT15MuxInterfaceConfigurationVariable = 190;
inline constexpr HandlerId kM13MuxInterfaceConfigurationVariable = 191;
inline constexpr HandlerId kM13SDHMuxInterfaceConfigurationVariable = 192;
inline constexpr HandlerId kE1GeneratorVariable = 193;
inline constexpr HandlerId kE1GeneratorErrorGenerationVariable = 194;
inline constexpr HandlerId kDs1GeneratorLineCodingVariable = 195;
inline constexpr HandlerId kDs1GeneratorFramingVariable = 196;
inline constexpr HandlerId kDs1GeneratorTestPatternVariable = 197;
inline constexpr HandlerId kDs3GeneratorFramingVariable = 198;
inline constexpr HandlerId kDs3GeneratorTestPatternVariable = 199;
inline constexpr HandlerId kDs3Variable = 200;
inline constexpr HandlerId kM13GeneratorFramingVariable = 201;
inline constexpr HandlerId kDs1Variable = 202;
inline constexpr HandlerId kDs1GeneratorUserPatternVariable = 203;
inline constexpr HandlerId kDs3GeneratorUserPatternVariable = 204;
inline constexpr HandlerId kDs1CommandVariable = 205;
inline constexpr HandlerId kDs3CommandVariable = 206;
inline constexpr HandlerId kM13Variable = 207;
inline constexpr HandlerId kDs1AnalyzerAutoDetectVariable = 208;
inline constexpr HandlerId kDs3AnalyzerAutoDetectVariable = 209;
inline constexpr HandlerId kDs1AnalyzerClockSlipsEnableVariable = 210;
inline constexpr HandlerId kDs3AnalyzerClockSlipsEnableVariable = 211;
inline constexpr HandlerId kDs3FeacVariable = 212;
inline constexpr HandlerId kDs3GeneratorErrorGenerationVariable = 213;
inline constexpr HandlerId kM13GeneratorErrorGenerationVariable = 214;
inline constexpr HandlerId kDs1GeneratorVariable = 215;
inline constexpr HandlerId kDs3GeneratorVariable = 216;
inline constexpr HandlerId kM13GeneratorVariable = 217;
inline constexpr HandlerId kDs1PowerVariable = 218;
inline constexpr HandlerId kStm0ePowerVariable = 219;
inline constexpr HandlerId kSts1PowerVariable = 220;
inline constexpr HandlerId kDs3PowerVariable = 221;

// One past the highest id; the families add theirs below it as they land.
inline constexpr HandlerId kCount = 222;

} // namespace handler_ids
