#pragma once
// RFC 2544 throughput: configuration and one result record per frame size and direction.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkRfcThroughputConfigBase {
public:
    RkRfcThroughputConfigBase();
    virtual ~RkRfcThroughputConfigBase() = default;

    RkData<DWORD> M_un32TestTime;
    RkData<DWORD> M_un32Per3Accuracy;
    RkData<DWORD> M_un32Threshold;
    RkData<BYTE> M_un8NbTrial;
    RkData<BYTE> M_un8NbValidation;
    RkData<BYTE> M_un8LearningFrameMode;
    RkData<DWORD> M_un32Per3MinRate;
    RkData<DWORD> M_un32Per3MaxRate;
    RkData<DWORD> M_un32Per3InitialRate;
    RkData<DWORD> M_un32Per3BackpressureTol;
};

class RkRfcThroughputConfig : public RkObjectH, public RkRfcThroughputConfigBase {
public:
    static constexpr WORD kClassId = 22;

    RkRfcThroughputConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkRfcThroughputResultBase {
public:
    RkRfcThroughputResultBase();
    virtual ~RkRfcThroughputResultBase() = default;

    RkData<WORD> M_un16PacketSize;
    RkData<std::int64_t> M_n64EcTrafficProgTx;
    RkData<std::int64_t> M_n64EcTrafficTx;
    RkData<std::int64_t> M_n64EcTrafficRx;
    RkData<double> M_dSecondsProgTestTime;
    RkData<double> M_dSecondsMeasuredTestTime;
    RkArrayData<DWORD, 3> M_aun32Per3Current;
    RkArrayData<DWORD, 3> M_aun32Per3Min;
    RkArrayData<DWORD, 3> M_aun32Per3Max;
    RkArrayData<DWORD, 3> M_aun32Per3Avg;
    RkArrayData<std::int64_t, 3> M_an64BpsCurrent;
    RkArrayData<std::int64_t, 3> M_an64BpsMin;
    RkArrayData<std::int64_t, 3> M_an64BpsMax;
    RkArrayData<std::int64_t, 3> M_an64BpsAvg;
    RkData<double> M_dFpsCurrent;
    RkData<double> M_dFpsMin;
    RkData<double> M_dFpsMax;
    RkData<double> M_dFpsAvg;
    RkData<DWORD> M_un32MessageId;
    RkData<DWORD> M_un8CurrentTrial;
};

class RkRfcThroughputResult : public RkObjectH, public RkRfcThroughputResultBase {
public:
    static constexpr WORD kClassId = 23;

    RkRfcThroughputResult();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
