#pragma once
// RFC 2544 back-to-back bursts: configuration and one result record per frame size and direction.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkRfcBack2BackConfigBase {
public:
    RkRfcBack2BackConfigBase();
    virtual ~RkRfcBack2BackConfigBase() = default;

    RkData<DWORD> M_un32TestTime;
    RkData<DWORD> M_un32PacketAccuracy;
    RkData<DWORD> M_un32Threshold;
    RkData<BYTE> M_un8NbTrial;
    RkData<DWORD> M_un32NbBurst;
    RkData<DWORD> M_un32Per3BackpressureTol;
    RkData<BYTE> M_un8LearningFrameMode;
};

class RkRfcBack2BackConfig : public RkObjectH, public RkRfcBack2BackConfigBase {
public:
    static constexpr WORD kClassId = 28;

    RkRfcBack2BackConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkRfcBack2BackResultBase {
public:
    RkRfcBack2BackResultBase();
    virtual ~RkRfcBack2BackResultBase() = default;

    RkData<WORD> M_un16PacketSize;
    RkData<std::int64_t> M_n64EcTrafficProgTx;
    RkData<std::int64_t> M_n64EcTrafficTx;
    RkData<std::int64_t> M_n64EcTrafficRx;
    RkData<double> M_dSecondsProgTestTime;
    RkData<double> M_dSecondsMeasuredTestTime;
    RkArrayData<std::int64_t, 3> M_an64OpbCurrent;
    RkArrayData<std::int64_t, 3> M_an64OpbMin;
    RkArrayData<std::int64_t, 3> M_an64OpbMax;
    RkArrayData<std::int64_t, 3> M_an64OpbAvg;
    RkArrayData<DWORD, 3> M_aun32Per3Current;
    RkArrayData<DWORD, 3> M_aun32Per3Min;
    RkArrayData<DWORD, 3> M_aun32Per3Max;
    RkArrayData<DWORD, 3> M_aun32Per3Avg;
    RkArrayData<std::int64_t, 3> M_an64BpsCurrent;
    RkArrayData<std::int64_t, 3> M_an64BpsMin;
    RkArrayData<std::int64_t, 3> M_an64BpsMax;
    RkArrayData<std::int64_t, 3> M_an64BpsAvg;
    RkData<std::int64_t> M_n64Current;
    RkData<std::int64_t> M_n64Min;
    RkData<std::int64_t> M_n64Max;
    RkData<std::int64_t> M_n64Avg;
    RkData<double> M_dFpsCurrent;
    RkData<double> M_dFpsMin;
    RkData<double> M_dFpsMax;
    RkData<double> M_dFpsAvg;
    RkData<DWORD> M_un32MessageId;
    RkData<DWORD> M_un8CurrentTrial;
};

class RkRfcBack2BackResult : public RkObjectH, public RkRfcBack2BackResultBase {
public:
    static constexpr WORD kClassId = 29;

    RkRfcBack2BackResult();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
