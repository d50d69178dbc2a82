#pragma once
// RFC 2544 frame loss: configuration and one result record per frame size and direction.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkRfcFrameLossConfigBase {
public:
    RkRfcFrameLossConfigBase();
    virtual ~RkRfcFrameLossConfigBase() = default;

    RkData<DWORD> M_un32TestTime;
    RkData<DWORD> M_un32Per3Granularity;
    RkData<DWORD> M_un32Threshold;
    RkData<BYTE> M_un8NbTrial;
    RkData<BYTE> M_un8LearningFrameMode;
    RkData<DWORD> M_un32Per3MinRate;
    RkData<DWORD> M_un32Per3MaxRate;
    RkData<DWORD> M_un32Per3InitialRate;
    RkData<DWORD> M_un32Per3BackpressureTol;
};

class RkRfcFrameLossConfig : public RkObjectH, public RkRfcFrameLossConfigBase {
public:
    static constexpr WORD kClassId = 24;

    RkRfcFrameLossConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkRfcFrameLossResultBase {
public:
    RkRfcFrameLossResultBase();
    virtual ~RkRfcFrameLossResultBase() = default;

    RkData<WORD> M_un16PacketSize;
    RkData<std::int64_t> M_n64EcTrafficProgTx;
    RkData<std::int64_t> M_n64EcTrafficTx;
    RkData<std::int64_t> M_n64EcTrafficRx;
    RkData<double> M_dSecondsProgTestTime;
    RkData<double> M_dSecondsMeasuredTestTime;
    RkData<DWORD> M_un32Per3Granularity;
    RkListData<WORD> M_aun16Per2FrameLoss;
    RkData<DWORD> M_un32MessageId;
    RkData<DWORD> M_un8CurrentTrial;
};

class RkRfcFrameLossResult : public RkObjectH, public RkRfcFrameLossResultBase {
public:
    static constexpr WORD kClassId = 25;

    RkRfcFrameLossResult();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
