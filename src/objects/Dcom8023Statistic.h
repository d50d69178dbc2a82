/*
 * Declares the measured side of the port: link state, negotiated abilities, error counters and
 * frequency, held in a plain base and joined to RkObjectH by the derived class. The two-argument
 * ToText reads only some of these values; the alarm and history flags, for instance, do not reach
 * the text.
 */
#pragma once
// The status and results of the IEEE 802.3 physical interface of an Ethernet port.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

// Holds the values alone, so that the derived class can combine them with the object behaviour of
// RkObjectH.
class RkDCom8023InterfaceStatisticBase {
public:
    RkDCom8023InterfaceStatisticBase();
    virtual ~RkDCom8023InterfaceStatisticBase() = default;

    RkData<BYTE> M_un8SfpInterfaceType;
    RkData<BYTE> M_un8SfpVendor;
    RkData<BYTE> M_bSfpApplicable;
    RkData<BYTE> M_un8EncodeMechanism;
    RkData<BYTE> M_bMdx;
    RkData<DWORD> M_un32CableLength;
    RkData<DWORD> M_un32Speed;
    RkData<BYTE> M_bLinkUp;
    RkData<BYTE> M_un8ConnectorType;
    RkData<BYTE> M_bMaster;
    RkData<BYTE> M_bAlarmTestPhy;
    RkData<BYTE> M_bHistoryTestPhy;
    RkData<DWORD> M_un32EscTestPhy;
    RkData<DWORD> M_un32EcTestPhy;
    RkData<BYTE> M_bAlarmLOS;
    RkData<BYTE> M_bHistoryLOS;
    // Printed in the "Seconds" column of the alarm rows, as is M_un32EscLinkUp.
    RkData<DWORD> M_un32EscLOS;
    RkData<DWORD> M_un32EscLinkUp;
    RkData<BYTE> M_bAlarmLinkUp;
    RkData<BYTE> M_bHistoryLinkUp;
    RkData<BYTE> M_bAlarmSymbolError;
    RkData<BYTE> M_bHistorySymbolError;
    // The text form puts the three error members in one row: Esc under "Seconds", Ec under "Count"
    // and Rer under "Rate". The idle error members follow the same pattern.
    RkData<DWORD> M_un32EscSymbolError;
    RkData<DWORD> M_un32EcSymbolError;
    RkData<double> M_dRerSymbolError;
    RkData<BYTE> M_bAlarmIdleError;
    RkData<BYTE> M_bHistoryIdleError;
    RkData<DWORD> M_un32EscIdleError;
    RkData<DWORD> M_un32EcIdleError;
    RkData<double> M_dRerIdleError;
    RkData<BYTE> M_bAlarmFrequency;
    RkData<BYTE> M_bHistoryFrequency;
    // Signed 64-bit in spite of the prefix, like the two offsets below, so a negative offset keeps
    // its sign when printed.
    RkData<std::int64_t> M_un64Frequency;
    RkData<std::int64_t> M_un64OffsetMinFrequency;
    RkData<std::int64_t> M_un64OffsetMaxFrequency;
    RkData<BYTE> M_bAlarmDownshift;
    RkData<BYTE> M_bHistoryDownshift;
    RkData<DWORD> M_un32EscDownshift;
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
    // Has no counterpart among the configuration members, which offer 10GBaseX in the full form
    // only; do not pair the two lists by position.
    RkData<BYTE> M_b10GBaseXHalf;
    RkData<BYTE> M_b100BaseTxFull;
    RkData<BYTE> M_b100BaseTxHalf;
    RkData<BYTE> M_b10BaseTFull;
    RkData<BYTE> M_b10BaseTHalf;
    RkData<BYTE> M_bIEEE802_3;
    RkData<BYTE> M_bIEEE802_9;
    RkData<BYTE> M_bLazerOut;
    RkData<BYTE> M_bLazerIn;
};

// RkObjectH supplies M_un8ListIndexes, whose first entry gives the port label in the title.
class RkDCom8023InterfaceStatistic : public RkObjectH, public RkDCom8023InterfaceStatisticBase {
public:
    static constexpr WORD kClassId = 3;

    RkDCom8023InterfaceStatistic();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
