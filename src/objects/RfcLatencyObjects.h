#pragma once
// RFC 2544 latency: configuration and one result record per frame size and direction.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkRfcLatencyConfigBase {
public:
    RkRfcLatencyConfigBase();
    virtual ~RkRfcLatencyConfigBase() = default;

    RkData<DWORD> M_un32TestTime;
    RkData<BYTE> M_un8NbTrial;
    RkArrayData<DWORD, 7> M_aun32Per3Utilization;
    RkData<BYTE> M_un8LearningFrameMode;
    RkData<DWORD> M_un32Per3BackpressureTol;
};

class RkRfcLatencyConfig : public RkObjectH, public RkRfcLatencyConfigBase {
public:
    static constexpr WORD kClassId = 26;

    RkRfcLatencyConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkRfcLatencyResultBase {
public:
    RkRfcLatencyResultBase();
    virtual ~RkRfcLatencyResultBase() = default;

    RkData<WORD> M_un16PacketSize;
    RkData<std::int64_t> M_n64EcTrafficProgTx;
    RkData<std::int64_t> M_n64EcTrafficTx;
    RkData<std::int64_t> M_n64EcTrafficRx;
    RkData<double> M_dSecondsProgTestTime;
    RkData<double> M_dSecondsMeasuredTestTime;
    RkData<DWORD> M_un32Per3Utilization;
    RkData<double> M_dSecondsCTMin;
    RkData<double> M_dSecondsCTAvg;
    RkData<double> M_dSecondsCTMax;
    RkData<double> M_dSecondsSFMin;
    RkData<double> M_dSecondsSFAvg;
    RkData<double> M_dSecondsSFMax;
    RkData<DWORD> M_un32MessageId;
    RkData<DWORD> M_un8CurrentTrial;
};

class RkRfcLatencyResult : public RkObjectH, public RkRfcLatencyResultBase {
public:
    static constexpr WORD kClassId = 27;

    RkRfcLatencyResult();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
