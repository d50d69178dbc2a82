#pragma once
// The target information family (opcode 31): board and FPGA lists, the interface version check,
// network settings, owner profile, the flag table read at opening, and the board records. Every
// request carries command 0 and the information kind that selects record and direction.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"

using TARGET_BOARD_INFO_NODE = ListNode<TARGET_BOARD_INFO>;
using TARGET_FPGA_INFO_NODE = ListNode<TARGET_FPGA_INFO>;

class CTargetInfoOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 31;
    static constexpr const char* kName = "TargetInfoOpcode";
    // The interface version this host speaks.
    static constexpr WORD kHostInterfaceVersion = 9;
    enum : BYTE {
        kBoardList = 0,
        kInterfaceVersion = 1,
        kFpgaList = 2,
        kGetNetwork = 4,
        kSetNetwork = 5,
        kKind25 = 25,
        kSetProfile = 26,
        kGetProfile = 27,
        kStructFlags = 40,
        kKind41 = 41,
    };
    static constexpr DWORD kKind25TimeoutMs = 30000;

    CTargetInfoOpcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetTargetBoardInfo(SessionHandle* s, TARGET_BOARD_INFO_NODE* first, BYTE* count);
    BYTE GetFromTargetTargetFPGAInfo(SessionHandle* s, TARGET_FPGA_INFO_NODE* first, BYTE* count);
    BYTE GetAPIVersion(SessionHandle* s, WORD* hostVersion, WORD* targetVersion);
    BYTE GetTargetNetworkInfo(SessionHandle* s, NETWORK_INFO* dest, BYTE wait);
    BYTE SendToTargetNetworkInfo(SessionHandle* s, const NETWORK_INFO* source);
    BYTE GetFromTargetProfileInfo(SessionHandle* s, PROFILE_INFO* dest, BYTE wait);
    BYTE SendToTargetProfileInfo(SessionHandle* s, const PROFILE_INFO* source);
    BYTE TargetTargetInfoCmd0b(SessionHandle* s, TARGET_STRUCT_FLAGS* dest);
    BYTE TargetTargetInfoKind25(SessionHandle* s);
    BYTE TargetTargetInfoKind41(SessionHandle* s);
    BYTE GetFromTargetTargetInfoKind3(SessionHandle* s, TARGET_INFO_KIND3* dest);
    BYTE GetFromTargetVelkoraManufacturingInfo(SessionHandle* s, VELKORA_MANUFACTURING_INFO* dest);
    BYTE GetFromTargetZuvelHardwareInfo(SessionHandle* s, ZUVEL_HARDWARE_INFO* dest);
    BYTE GetFromTargetZuvelCalibrationInfo(SessionHandle* s, ZUVEL_CALIBRATION_INFO* dest);
    BYTE GetFromTargetZuvelManufacturingInfo(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest);
    BYTE GetFromTargetKastuManufacturingInfo(SessionHandle* s, KASTU_MANUFACTURING_INFO* dest);
    BYTE GetFromTargetTargetInfoKind12(SessionHandle* s, TARGET_INFO_KIND12* dest);
    BYTE GetFromTargetTargetInfoKind13(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest);
    BYTE GetFromTargetTargetInfoKind14(SessionHandle* s, TARGET_INFO_KIND14* dest);
    BYTE GetFromTargetTargetInfoKind28(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest);
    BYTE GetFromTargetTargetInfoKind29(SessionHandle* s, TARGET_INFO_KIND29* dest);
    BYTE GetFromTargetTargetInfoKind34(SessionHandle* s, TARGET_INFO_KIND34* dest);
    BYTE GetFromTargetTargetInfoKind35(SessionHandle* s, TARGET_INFO_KIND35* dest);
    BYTE GetFromTargetOdrenXManufacturingInfo(SessionHandle* s, ODRENX_MANUFACTURING_INFO* dest);
    BYTE GetFromTargetTargetInfoKind37(SessionHandle* s, TARGET_INFO_KIND37* dest);
    BYTE GetFromTargetFaskXManufacturingInfo(SessionHandle* s, FASKX_MANUFACTURING_INFO* dest);
    BYTE GetFromTargetTargetInfoKind43(SessionHandle* s, TARGET_INFO_KIND43* dest);
    BYTE GetFromTargetTargetInfoKind49(SessionHandle* s, TARGET_INFO_KIND49* dest);
    BYTE GetFromTargetTargetInfoKind51(SessionHandle* s, TARGET_INFO_KIND51* dest);
    BYTE GetFromTargetTargetInfoKind53(SessionHandle* s, TARGET_INFO_KIND51* dest);
    BYTE GetFromTargetTargetInfoKind55(SessionHandle* s, TARGET_INFO_KIND51* dest);
    BYTE GetFromTargetTargetInfoKind57(SessionHandle* s, TARGET_INFO_KIND57* dest);
    BYTE GetFromTargetTargetInfoKind58(SessionHandle* s, TARGET_INFO_KIND58* dest);
    BYTE GetFromTargetTargetInfoKind61(SessionHandle* s, TARGET_INFO_KIND61* dest);
    BYTE GetFromTargetTargetInfoKind63(SessionHandle* s, TARGET_INFO_KIND63* dest);
    BYTE GetFromTargetTargetInfoKind64(SessionHandle* s, TARGET_INFO_KIND64* dest);
    BYTE SendToTargetTargetInfoKind15(SessionHandle* s, const TARGET_INFO_KIND3* source);
    BYTE SendToTargetVelkoraManufacturingInfo(SessionHandle* s,
                                              const VELKORA_MANUFACTURING_INFO* source);
    BYTE SendToTargetZuvelHardwareInfo(SessionHandle* s, const ZUVEL_HARDWARE_INFO* source);
    BYTE SendToTargetZuvelCalibrationInfo(SessionHandle* s, const ZUVEL_CALIBRATION_INFO* source);
    BYTE SendToTargetZuvelManufacturingInfo(SessionHandle* s,
                                            const ZUVEL_MANUFACTURING_INFO* source);
    BYTE SendToTargetKastuManufacturingInfo(SessionHandle* s,
                                            const KASTU_MANUFACTURING_INFO* source);
    BYTE SendToTargetTargetInfoKind22(SessionHandle* s, const TARGET_INFO_KIND12* source);
    BYTE SendToTargetTargetInfoKind23(SessionHandle* s, const ZUVEL_MANUFACTURING_INFO* source);
    BYTE SendToTargetTargetInfoKind24(SessionHandle* s, const TARGET_INFO_KIND14* source);
    BYTE SendToTargetTargetInfoKind30(SessionHandle* s, const ZUVEL_MANUFACTURING_INFO* source);
    BYTE SendToTargetTargetInfoKind31(SessionHandle* s, const TARGET_INFO_KIND29* source);
    BYTE SendToTargetTargetInfoKind32(SessionHandle* s, const TARGET_INFO_KIND34* source);
    BYTE SendToTargetTargetInfoKind33(SessionHandle* s, const TARGET_INFO_KIND35* source);
    BYTE SendToTargetOdrenXManufacturingInfo(SessionHandle* s,
                                             const ODRENX_MANUFACTURING_INFO* source);
    BYTE SendToTargetTargetInfoKind39(SessionHandle* s, const TARGET_INFO_KIND37* source);
    BYTE SendToTargetFaskXManufacturingInfo(SessionHandle* s,
                                            const FASKX_MANUFACTURING_INFO* source);
    BYTE SendToTargetTargetInfoKind45(SessionHandle* s, const TARGET_INFO_KIND43* source);
    BYTE SendToTargetTargetInfoKind50(SessionHandle* s, const TARGET_INFO_KIND49* source);
    BYTE SendToTargetTargetInfoKind52(SessionHandle* s, const TARGET_INFO_KIND51* source);
    BYTE SendToTargetTargetInfoKind54(SessionHandle* s, const TARGET_INFO_KIND51* source);
    BYTE SendToTargetTargetInfoKind56(SessionHandle* s, const TARGET_INFO_KIND51* source);
    BYTE SendToTargetTargetInfoKind59(SessionHandle* s, const TARGET_INFO_KIND57* source);
    BYTE SendToTargetTargetInfoKind60(SessionHandle* s, const TARGET_INFO_KIND58* source);
    BYTE SendToTargetTargetInfoKind62(SessionHandle* s, const TARGET_INFO_KIND61* source);
    BYTE SendToTargetTargetInfoKind65(SessionHandle* s, const TARGET_INFO_KIND63* source);
    BYTE SendToTargetTargetInfoKind66(SessionHandle* s, const TARGET_INFO_KIND64* source);

private:
    BYTE GetKind(SessionHandle* s, BYTE kind, const records::RecordDesc& record, void* dest);
    BYTE SetKind(SessionHandle* s, BYTE kind, const records::RecordDesc& record,
                 const void* source);
    template <typename Record>
    BYTE GetList(SessionHandle* s, BYTE kind, ListNode<Record>* first, BYTE* count);
};
