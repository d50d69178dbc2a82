#include "src/objects/EthBertObjects.h"

RkEthBertConfigBase::RkEthBertConfigBase() {
    M_bInvertTestPatternTx.SetDefault(0);
    M_bInvertTestPatternRx.SetDefault(0);
    M_un8FramingTx.SetDefault(2);
    M_un8ListFramingTx.AddDefault(0);
    M_un8ListFramingTx.AddDefault(1);
    M_un8ListFramingTx.AddDefault(2);
    M_un8ListFramingTx.AddDefault(3);
    M_un8FramingRx.SetDefault(2);
    M_un8ListFramingRx.AddDefault(0);
    M_un8ListFramingRx.AddDefault(1);
    M_un8ListFramingRx.AddDefault(2);
    M_un8ListFramingRx.AddDefault(3);
    M_un8TestPatternTx.SetDefault(0);
    M_un8TestPatternRx.SetDefault(0);
    M_un32SelectedUserPatternTx.SetDefault(0);
    M_un32SelectedUserPatternRx.SetDefault(0);
}

RkEthBertConfig::RkEthBertConfig() {
    SetClassName("RkEthBertConfig");
    SetDimensions({2});
    RegisterMember(&M_bInvertTestPatternTx, 0, "M_bInvertTestPatternTx     ", true);
    RegisterMember(&M_bInvertTestPatternRx, 1, "M_bInvertTestPatternRx     ", true);
    RegisterMember(&M_un8FramingTx, 2, "M_un8FramingTx             ", true);
    RegisterMember(&M_un8FramingRx, 3, "M_un8FramingRx             ", true);
    RegisterMember(&M_un8TestPatternTx, 5, "M_un8TestPatternTx         ", true);
    RegisterMember(&M_un8TestPatternRx, 4, "M_un8TestPatternRx         ", true);
    RegisterMember(&M_aun32UserPatternTx, 6, "M_aun32UserPatternTx       ", true);
    RegisterMember(&M_aun32UserPatternRx, 7, "M_aun32UserPatternRx       ", true);
    RegisterMember(&M_un32SelectedUserPatternTx, 8, "M_un32SelectedUserPatternTx", true);
    RegisterMember(&M_un32SelectedUserPatternRx, 9, "M_un32SelectedUserPatternRx", true);
    RegisterMember(&M_un8ListFramingTx, 10, "M_un8ListFramingTx", true);
    RegisterMember(&M_un8ListFramingRx, 11, "M_un8ListFramingRx", true);
}

std::string RkEthBertConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkEthBertInjectBase::RkEthBertInjectBase() {
    M_bGenerateManualError.SetDefault(0);
    M_bErrorRateGeneratorOn.SetDefault(0);
    M_bAlarmGeneratorOn.SetDefault(0);
    M_un8ListManualErrorType.AddDefault(0);
    M_un8ListManualErrorType.AddDefault(1);
    M_un8ListManualErrorType.AddDefault(2);
    M_un8ListManualErrorType.AddDefault(3);
    M_un8ManualErrorType.SetDefault(0);
    M_un8ManualErrorCountConsecutive.SetDefault(1);
    M_un8ErrorRateType.SetDefault(0);
    M_un8ListErrorRateType.AddDefault(0);
    M_un8ListErrorRateType.AddDefault(1);
    M_un8ListErrorRateType.AddDefault(2);
    for (WORD i = 0; i < 3; ++i) {
        M_aun8ErrorRateDecimal.SetDefaultElement(1, i);
    }
    for (WORD i = 0; i < 3; ++i) {
        M_aun8ErrorRateExponential.SetDefaultElement(4, i);
    }
    M_un8AlarmType.SetDefault(0);
    M_un8ListAlarmType.AddDefault(0);
    M_un8ListAlarmType.AddDefault(2);
}

RkEthBertInject::RkEthBertInject() {
    SetClassName("RkEthBertInject");
    SetDimensions({2});
    RegisterMember(&M_bGenerateManualError, 0, "M_bGenerateManualError          ", true);
    RegisterMember(&M_bErrorRateGeneratorOn, 1, "M_bErrorRateGeneratorOn         ", true);
    RegisterMember(&M_bAlarmGeneratorOn, 2, "M_bAlarmGeneratorOn             ", true);
    RegisterMember(&M_un8ManualErrorType, 3, "M_un8ManualErrorType            ", true);
    RegisterMember(&M_un8ManualErrorCountConsecutive, 4, "M_un8ManualErrorCountConsecutive", true);
    RegisterMember(&M_un8ErrorRateType, 5, "M_un8ErrorRateType              ", true);
    RegisterMember(&M_aun8ErrorRateDecimal, 6, "M_aun8ErrorRateDecimal          ", true);
    RegisterMember(&M_aun8ErrorRateFractional, 7, "M_aun8ErrorRateFractional       ", true);
    RegisterMember(&M_aun8ErrorRateExponential, 8, "M_aun8ErrorRateExponential      ", true);
    RegisterMember(&M_un8AlarmType, 9, "M_un8AlarmType                  ", true);
    RegisterMember(&M_un8ListManualErrorType, 10, "M_un8ListManualErrorType", true);
    RegisterMember(&M_un8ListAlarmType, 11, "M_un8ListAlarmType", true);
    RegisterMember(&M_un8ListErrorRateType, 12, "M_un8ListErrorRateType", true);
}

std::string RkEthBertInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkEthBertStatisticBase::RkEthBertStatisticBase() {
    M_bAlarmDataLost.SetDefault(0);
    M_bHistoryDataLost.SetDefault(0);
    M_un32EscDataLost.SetDefault(0);
    M_bAlarmPatternLost.SetDefault(0);
    M_bHistoryPatternLost.SetDefault(0);
    M_un32EscPatternLost.SetDefault(0);
    M_bAlarmBitError.SetDefault(0);
    M_bHistoryBitError.SetDefault(0);
    M_un32EscBitError.SetDefault(0);
    M_un32EcBitError.SetDefault(0);
    M_dRerBitError.SetDefault(0.0);
}

RkEthBertStatistic::RkEthBertStatistic() {
    SetClassName("RkEthBertStatistic");
    SetDimensions({2});
    RegisterMember(&M_bAlarmDataLost, 0, "M_bAlarmDataLost     ", true);
    RegisterMember(&M_bHistoryDataLost, 1, "M_bHistoryDataLost   ", true);
    RegisterMember(&M_un32EscDataLost, 2, "M_un32EscDataLost    ", true);
    RegisterMember(&M_bAlarmPatternLost, 3, "M_bAlarmPatternLost", true);
    RegisterMember(&M_bHistoryPatternLost, 4, "M_bHistoryPatternLost", true);
    RegisterMember(&M_un32EscPatternLost, 5, "M_un32EscPatternLost ", true);
    RegisterMember(&M_bAlarmBitError, 6, "M_bAlarmBitError     ", true);
    RegisterMember(&M_bHistoryBitError, 7, "M_bHistoryBitError   ", true);
    RegisterMember(&M_un32EscBitError, 8, "M_un32EscBitError    ", true);
    RegisterMember(&M_un32EcBitError, 9, "M_un32EcBitError     ", true);
    RegisterMember(&M_dRerBitError, 10, "M_dRerBitError       ", true);
}

std::string RkEthBertStatistic::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
