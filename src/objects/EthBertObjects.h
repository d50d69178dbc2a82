#pragma once
// The bit-error-rate test on an Ethernet port: patterns, error generators and results.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkEthBertConfigBase {
public:
    RkEthBertConfigBase();
    virtual ~RkEthBertConfigBase() = default;

    RkData<BYTE> M_bInvertTestPatternTx;
    RkData<BYTE> M_bInvertTestPatternRx;
    RkData<BYTE> M_un8FramingTx;
    RkListData<BYTE> M_un8ListFramingTx;
    RkData<BYTE> M_un8FramingRx;
    RkListData<BYTE> M_un8ListFramingRx;
    RkData<BYTE> M_un8TestPatternTx;
    RkData<BYTE> M_un8TestPatternRx;
    RkArrayData<DWORD, 10> M_aun32UserPatternTx;
    RkArrayData<DWORD, 10> M_aun32UserPatternRx;
    RkData<DWORD> M_un32SelectedUserPatternTx;
    RkData<DWORD> M_un32SelectedUserPatternRx;
};

class RkEthBertConfig : public RkObjectH, public RkEthBertConfigBase {
public:
    static constexpr WORD kClassId = 4;

    RkEthBertConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkEthBertInjectBase {
public:
    RkEthBertInjectBase();
    virtual ~RkEthBertInjectBase() = default;

    RkData<BYTE> M_bGenerateManualError;
    RkData<BYTE> M_bErrorRateGeneratorOn;
    RkData<BYTE> M_bAlarmGeneratorOn;
    RkListData<BYTE> M_un8ListManualErrorType;
    RkData<BYTE> M_un8ManualErrorType;
    RkData<BYTE> M_un8ManualErrorCountConsecutive;
    RkData<BYTE> M_un8ErrorRateType;
    RkListData<BYTE> M_un8ListErrorRateType;
    RkArrayData<BYTE, 3> M_aun8ErrorRateDecimal;
    RkArrayData<BYTE, 3> M_aun8ErrorRateFractional;
    RkArrayData<BYTE, 3> M_aun8ErrorRateExponential;
    RkData<BYTE> M_un8AlarmType;
    RkListData<BYTE> M_un8ListAlarmType;
};

class RkEthBertInject : public RkObjectH, public RkEthBertInjectBase {
public:
    static constexpr WORD kClassId = 5;

    RkEthBertInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkEthBertStatisticBase {
public:
    RkEthBertStatisticBase();
    virtual ~RkEthBertStatisticBase() = default;

    RkData<BYTE> M_bAlarmDataLost;
    RkData<BYTE> M_bHistoryDataLost;
    RkData<DWORD> M_un32EscDataLost;
    RkData<BYTE> M_bAlarmPatternLost;
    RkData<BYTE> M_bHistoryPatternLost;
    RkData<DWORD> M_un32EscPatternLost;
    RkData<BYTE> M_bAlarmBitError;
    RkData<BYTE> M_bHistoryBitError;
    RkData<DWORD> M_un32EscBitError;
    RkData<DWORD> M_un32EcBitError;
    RkData<double> M_dRerBitError;
};

class RkEthBertStatistic : public RkObjectH, public RkEthBertStatisticBase {
public:
    static constexpr WORD kClassId = 6;

    RkEthBertStatistic();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
