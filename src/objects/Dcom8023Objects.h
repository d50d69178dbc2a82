/*
 * Declares two port objects, one for the configuration and one for the test actions, each split
 * into a plain base that holds the values and a derived class that joins them to RkObjectH. The
 * derived constructor registers the base's members with the object side, so a new value needs a
 * declaration, a default and a registration. The start, event and operation hooks are empty in
 * both classes.
 */
#pragma once
// The IEEE 802.3 physical interface of an Ethernet port: configuration and test actions.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

// Holds the configuration values without depending on RkObjectH; its constructor sets their
// defaults before the derived class registers them.
class RkDCom8023InterfaceConfigBase {
public:
    RkDCom8023InterfaceConfigBase();
    virtual ~RkDCom8023InterfaceConfigBase() = default;

    RkData<BYTE> M_bAutoMdx;
    RkData<BYTE> M_bAutoMaster;
    RkData<BYTE> M_bAutoNego;
    RkData<BYTE> M_bAcknowledge;
    RkData<BYTE> M_bRemoteFault;
    RkData<BYTE> M_bAsymPause;
    RkData<BYTE> M_bPause;
    RkData<BYTE> M_b100BaseT4;
    RkData<BYTE> M_b1GBaseTxFull;
    RkData<BYTE> M_b1GBaseTxHalf;
    RkData<BYTE> M_b1GBaseXFull;
    RkData<BYTE> M_b1GBaseXHalf;
    RkData<BYTE> M_b10GBaseXFull;
    RkData<BYTE> M_b100BaseTxFull;
    RkData<BYTE> M_b100BaseTxHalf;
    RkData<BYTE> M_b10BaseTFull;
    RkData<BYTE> M_b10BaseTHalf;
    RkData<BYTE> M_bIEEE802_3;
    RkData<BYTE> M_bIEEE802_9;
    // A code, not a rate in bits: the text form uses it as a table index, and M_un8ConnectorType
    // picks the table.
    RkData<DWORD> M_un32Speed;
    RkData<BYTE> M_un8ConnectorType;
    RkData<BYTE> M_un8Mdx;
    RkData<BYTE> M_un8Master;
    RkListData<BYTE> M_un8ListInterface;
    // Turned into text by value, 0 to 2, not by its position in M_un8ListInterface.
    RkData<BYTE> M_un8SelectedInterface;
    RkListData<BYTE> M_un8ListSpeedType;
    RkData<BYTE> M_un8SelectedSpeedType;
};

class RkDCom8023InterfaceConfig : public RkObjectH, public RkDCom8023InterfaceConfigBase {
public:
    // The three interface classes use the ids 1, 2 and 3, the last for the statistic object.
    static constexpr WORD kClassId = 1;

    RkDCom8023InterfaceConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkDCom8023InterfaceInjectBase {
public:
    RkDCom8023InterfaceInjectBase();
    virtual ~RkDCom8023InterfaceInjectBase() = default;

    RkData<BYTE> M_bTestCableLengthDetect;
    RkData<BYTE> M_bAlarmInternalLoopback;
    RkData<BYTE> M_bTestPhyTxGenerate;
    RkData<BYTE> M_un8TestPhy;
    RkData<BYTE> M_bAlarmLazerOn;
};

class RkDCom8023InterfaceInject : public RkObjectH, public RkDCom8023InterfaceInjectBase {
public:
    static constexpr WORD kClassId = 2;

    RkDCom8023InterfaceInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
