#pragma once
// The MAC layer results of one Ethernet test port.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkMacStatisticBase {
public:
    RkMacStatisticBase();
    virtual ~RkMacStatisticBase() = default;

    RkData<BYTE> M_bDuplex;
    RkData<BYTE> M_bPauseEnable;
    RkData<DWORD> M_un32EcPortPausedTime;
    RkData<DWORD> M_un32EcTxPortPauseFrame;
    RkData<DWORD> M_un32EcRxPortPauseFrame;
    RkData<DWORD> M_un32RxAbortPause;
    RkData<DWORD> M_un32RxNotAbortPause;
    RkData<WORD> M_un16MinPauseClock;
    RkData<WORD> M_un16MaxPauseClock;
    RkData<WORD> M_un16LastPauseClock;
    RkData<BYTE> M_bAlarmCollisionError;
    RkData<BYTE> M_bHistoryCollisionError;
    RkData<DWORD> M_un32SecondsCollisionError;
    RkData<DWORD> M_un32CountCollisionError;
    RkData<double> M_dRerCollisionError;
    RkData<BYTE> M_bAlarmExcessiveCollisionError;
    RkData<BYTE> M_bHistoryExcessiveCollisionError;
    RkData<DWORD> M_un32SecondsExcessiveCollisionError;
    RkData<DWORD> M_un32EcExcessiveCollisionError;
    RkData<double> M_dRerExcessiveCollisionError;
    RkData<DWORD> M_un32EcRxPauseFrame;
    RkData<std::int64_t> M_n64EcRxUnitCast;
    RkData<std::int64_t> M_n64EcRxMultiCast;
    RkData<std::int64_t> M_n64EcRxBoardCast;
    RkData<DWORD> M_un32EcRxFrameLess64;
    RkData<DWORD> M_un32EcRxFrame64;
    RkData<DWORD> M_un32EcRxFrame65_127;
    RkData<DWORD> M_un32EcRxFrame128_255;
    RkData<DWORD> M_un32EcRxFrame256_511;
    RkData<DWORD> M_un32EcRxFrame512_1023;
    RkData<DWORD> M_un32EcRxFrame1024_1518;
    RkData<DWORD> M_un32EcRxFrameMore1519;
    RkData<std::int64_t> M_n64EcRxTotalFrame;
    RkData<std::int64_t> M_n64RxNumberOfByte;
    RkData<std::int64_t> M_n64RxNumberOfFrame;
    RkData<DWORD> M_un32RxSamplingTime;
    RkData<BYTE> M_bAlarmRXError;
    RkData<BYTE> M_bHistoryRXError;
    RkData<DWORD> M_un32SecondRxError;
    RkData<DWORD> M_un32EcRxError;
    RkData<double> M_dRerRxError;
    RkData<BYTE> M_bAlarmRXFrameTooLong;
    RkData<BYTE> M_bHistoryRXFrameTooLong;
    RkData<DWORD> M_un32EcRxFrameTooLong;
    RkData<DWORD> M_un32SecondRxFrameTooLong;
    RkData<double> M_dRerRxFrameTooLong;
    RkData<BYTE> M_bAlarmRXRuntFrame;
    RkData<BYTE> M_bHistoryRXRuntFrame;
    RkData<DWORD> M_un32EcRxRuntFrame;
    RkData<DWORD> M_un32SecondRxRuntFrame;
    RkData<double> M_dRerRxRuntFrame;
    RkData<DWORD> M_un32EcTxPauseFrame;
    RkData<std::int64_t> M_n64EcTxUnitCast;
    RkData<std::int64_t> M_n64EcTxMultiCast;
    RkData<std::int64_t> M_n64EcTxBoardCast;
    RkData<BYTE> M_bPromiscuousMode;
    RkData<BYTE> M_bAlarmFCSError;
    RkData<BYTE> M_bHistoryFCSError;
    RkData<DWORD> M_un32EscFCSError;
    RkData<DWORD> M_un32EcFCSError;
    RkData<double> M_dRerFCSError;
    RkData<BYTE> M_bAlarmRXUnderSizeFrame;
    RkData<BYTE> M_bHistoryRXUnderSizeFrame;
    RkData<DWORD> M_un32EcRxUnderSizeFrame;
    RkData<DWORD> M_un32SecondRxUnderSizeFrame;
    RkData<double> M_dRerRxUnderSizeFrame;
    RkData<BYTE> M_bAlarmRXOverSizeFrame;
    RkData<BYTE> M_bHistoryRXOverSizeFrame;
    RkData<DWORD> M_un32EcRxOverSizeFrame;
    RkData<DWORD> M_un32SecondRxOverSizeFrame;
    RkData<double> M_dRerRxOverSizeFrame;
    RkData<BYTE> M_bAlarmLateCollisionError;
    RkData<BYTE> M_bHistoryLateCollisionError;
    RkData<DWORD> M_un32SecondsLateCollisionError;
    RkData<DWORD> M_un32EcLateCollisionError;
    RkData<double> M_dRerLateCollisionError;
    RkData<BYTE> M_bAlarmJabberError;
    RkData<BYTE> M_bHistoryJabberError;
    RkData<DWORD> M_un32SecondsJabberError;
    RkData<DWORD> M_un32EcJabberError;
    RkData<double> M_dRerJabberError;
    RkData<BYTE> M_bAlarmAlignmentError;
    RkData<BYTE> M_bHistoryAlignmentError;
    RkData<DWORD> M_un32SecondsAlignmentError;
    RkData<DWORD> M_un32EcAlignmentError;
    RkData<double> M_dRerAlignmentError;
    RkListData<DWORD> M_un32ListPer3RxBandwidthUtilisation;
    RkData<std::int64_t> M_n64EcTxTotalFrame;
    RkData<std::int64_t> M_n64EcRxTotalFrameSize;
};

class RkMacStatistic : public RkObjectH, public RkMacStatisticBase {
public:
    static constexpr WORD kClassId = 9;

    RkMacStatistic();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
