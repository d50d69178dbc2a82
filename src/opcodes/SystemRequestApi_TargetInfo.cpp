#include "src/opcodes/SystemRequestApi.h"

#include "src/opcodes/FamilyCall.h"

namespace system_request_api_target_info {

template <typename Call> BYTE TargetInfo(Call call) {
    return opcodes::WithFamily<CTargetInfoOpcode>(call);
}

} // namespace system_request_api_target_info

BYTE GetFromTargetTargetBoardInfoAPI(SessionHandle* s, TARGET_BOARD_INFO_NODE* first, BYTE* count) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetBoardInfo(s, first, count); });
}
BYTE GetFromTargetTargetFPGAInfoAPI(SessionHandle* s, TARGET_FPGA_INFO_NODE* first, BYTE* count) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetFPGAInfo(s, first, count); });
}
BYTE GetAPIVersionAPI(SessionHandle* s, WORD* hostVersion, WORD* targetVersion) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetAPIVersion(s, hostVersion, targetVersion); });
}
BYTE GetTargetNetworkInfoAPI(SessionHandle* s, NETWORK_INFO* dest, BYTE wait) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetTargetNetworkInfo(s, dest, wait); });
}
BYTE SendToTargetNetworkInfoAPI(SessionHandle* s, const NETWORK_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetNetworkInfo(s, source); });
}
BYTE GetFromTargetProfileInfoAPI(SessionHandle* s, PROFILE_INFO* dest, BYTE wait) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetProfileInfo(s, dest, wait); });
}
BYTE SendToTargetProfileInfoAPI(SessionHandle* s, const PROFILE_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetProfileInfo(s, source); });
}
BYTE TargetTargetInfoCmd0bAPI(SessionHandle* s, TARGET_STRUCT_FLAGS* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.TargetTargetInfoCmd0b(s, dest); });
}
BYTE TargetTargetInfoKind25API(SessionHandle* s) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.TargetTargetInfoKind25(s); });
}
BYTE TargetTargetInfoKind41API(SessionHandle* s) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.TargetTargetInfoKind41(s); });
}
BYTE GetFromTargetTargetInfoKind3API(SessionHandle* s, TARGET_INFO_KIND3* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind3(s, dest); });
}
BYTE GetFromTargetVelkoraManufacturingInfoAPI(SessionHandle* s, VELKORA_MANUFACTURING_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetVelkoraManufacturingInfo(s, dest); });
}
BYTE GetFromTargetZuvelHardwareInfoAPI(SessionHandle* s, ZUVEL_HARDWARE_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetZuvelHardwareInfo(s, dest); });
}
BYTE GetFromTargetZuvelCalibrationInfoAPI(SessionHandle* s, ZUVEL_CALIBRATION_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetZuvelCalibrationInfo(s, dest); });
}
BYTE GetFromTargetZuvelManufacturingInfoAPI(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetZuvelManufacturingInfo(s, dest); });
}
BYTE GetFromTargetKastuManufacturingInfoAPI(SessionHandle* s, KASTU_MANUFACTURING_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetKastuManufacturingInfo(s, dest); });
}
BYTE GetFromTargetTargetInfoKind12API(SessionHandle* s, TARGET_INFO_KIND12* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind12(s, dest); });
}
BYTE GetFromTargetTargetInfoKind13API(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind13(s, dest); });
}
BYTE GetFromTargetTargetInfoKind14API(SessionHandle* s, TARGET_INFO_KIND14* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind14(s, dest); });
}
BYTE GetFromTargetTargetInfoKind28API(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind28(s, dest); });
}
BYTE GetFromTargetTargetInfoKind29API(SessionHandle* s, TARGET_INFO_KIND29* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind29(s, dest); });
}
BYTE GetFromTargetTargetInfoKind34API(SessionHandle* s, TARGET_INFO_KIND34* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind34(s, dest); });
}
BYTE GetFromTargetTargetInfoKind35API(SessionHandle* s, TARGET_INFO_KIND35* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind35(s, dest); });
}
BYTE GetFromTargetOdrenXManufacturingInfoAPI(SessionHandle* s, ODRENX_MANUFACTURING_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetOdrenXManufacturingInfo(s, dest); });
}
BYTE GetFromTargetTargetInfoKind37API(SessionHandle* s, TARGET_INFO_KIND37* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind37(s, dest); });
}
BYTE GetFromTargetFaskXManufacturingInfoAPI(SessionHandle* s, FASKX_MANUFACTURING_INFO* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetFaskXManufacturingInfo(s, dest); });
}
BYTE GetFromTargetTargetInfoKind43API(SessionHandle* s, TARGET_INFO_KIND43* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind43(s, dest); });
}
BYTE GetFromTargetTargetInfoKind49API(SessionHandle* s, TARGET_INFO_KIND49* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind49(s, dest); });
}
BYTE GetFromTargetTargetInfoKind51API(SessionHandle* s, TARGET_INFO_KIND51* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind51(s, dest); });
}
BYTE GetFromTargetTargetInfoKind53API(SessionHandle* s, TARGET_INFO_KIND51* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind53(s, dest); });
}
BYTE GetFromTargetTargetInfoKind55API(SessionHandle* s, TARGET_INFO_KIND51* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind55(s, dest); });
}
BYTE GetFromTargetTargetInfoKind57API(SessionHandle* s, TARGET_INFO_KIND57* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind57(s, dest); });
}
BYTE GetFromTargetTargetInfoKind58API(SessionHandle* s, TARGET_INFO_KIND58* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind58(s, dest); });
}
BYTE GetFromTargetTargetInfoKind61API(SessionHandle* s, TARGET_INFO_KIND61* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind61(s, dest); });
}
BYTE GetFromTargetTargetInfoKind63API(SessionHandle* s, TARGET_INFO_KIND63* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind63(s, dest); });
}
BYTE GetFromTargetTargetInfoKind64API(SessionHandle* s, TARGET_INFO_KIND64* dest) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.GetFromTargetTargetInfoKind64(s, dest); });
}
BYTE SendToTargetTargetInfoKind15API(SessionHandle* s, const TARGET_INFO_KIND3* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind15(s, source); });
}
BYTE SendToTargetVelkoraManufacturingInfoAPI(SessionHandle* s,
                                             const VELKORA_MANUFACTURING_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetVelkoraManufacturingInfo(s, source); });
}
BYTE SendToTargetZuvelHardwareInfoAPI(SessionHandle* s, const ZUVEL_HARDWARE_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetZuvelHardwareInfo(s, source); });
}
BYTE SendToTargetZuvelCalibrationInfoAPI(SessionHandle* s, const ZUVEL_CALIBRATION_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetZuvelCalibrationInfo(s, source); });
}
BYTE SendToTargetZuvelManufacturingInfoAPI(SessionHandle* s,
                                           const ZUVEL_MANUFACTURING_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetZuvelManufacturingInfo(s, source); });
}
BYTE SendToTargetKastuManufacturingInfoAPI(SessionHandle* s,
                                           const KASTU_MANUFACTURING_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetKastuManufacturingInfo(s, source); });
}
BYTE SendToTargetTargetInfoKind22API(SessionHandle* s, const TARGET_INFO_KIND12* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind22(s, source); });
}
BYTE SendToTargetTargetInfoKind23API(SessionHandle* s, const ZUVEL_MANUFACTURING_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind23(s, source); });
}
BYTE SendToTargetTargetInfoKind24API(SessionHandle* s, const TARGET_INFO_KIND14* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind24(s, source); });
}
BYTE SendToTargetTargetInfoKind30API(SessionHandle* s, const ZUVEL_MANUFACTURING_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind30(s, source); });
}
BYTE SendToTargetTargetInfoKind31API(SessionHandle* s, const TARGET_INFO_KIND29* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind31(s, source); });
}
BYTE SendToTargetTargetInfoKind32API(SessionHandle* s, const TARGET_INFO_KIND34* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind32(s, source); });
}
BYTE SendToTargetTargetInfoKind33API(SessionHandle* s, const TARGET_INFO_KIND35* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind33(s, source); });
}
BYTE SendToTargetOdrenXManufacturingInfoAPI(SessionHandle* s,
                                            const ODRENX_MANUFACTURING_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetOdrenXManufacturingInfo(s, source); });
}
BYTE SendToTargetTargetInfoKind39API(SessionHandle* s, const TARGET_INFO_KIND37* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind39(s, source); });
}
BYTE SendToTargetFaskXManufacturingInfoAPI(SessionHandle* s,
                                           const FASKX_MANUFACTURING_INFO* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetFaskXManufacturingInfo(s, source); });
}
BYTE SendToTargetTargetInfoKind45API(SessionHandle* s, const TARGET_INFO_KIND43* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind45(s, source); });
}
BYTE SendToTargetTargetInfoKind50API(SessionHandle* s, const TARGET_INFO_KIND49* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind50(s, source); });
}
BYTE SendToTargetTargetInfoKind52API(SessionHandle* s, const TARGET_INFO_KIND51* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind52(s, source); });
}
BYTE SendToTargetTargetInfoKind54API(SessionHandle* s, const TARGET_INFO_KIND51* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind54(s, source); });
}
BYTE SendToTargetTargetInfoKind56API(SessionHandle* s, const TARGET_INFO_KIND51* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind56(s, source); });
}
BYTE SendToTargetTargetInfoKind59API(SessionHandle* s, const TARGET_INFO_KIND57* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind59(s, source); });
}
BYTE SendToTargetTargetInfoKind60API(SessionHandle* s, const TARGET_INFO_KIND58* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind60(s, source); });
}
BYTE SendToTargetTargetInfoKind62API(SessionHandle* s, const TARGET_INFO_KIND61* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind62(s, source); });
}
BYTE SendToTargetTargetInfoKind65API(SessionHandle* s, const TARGET_INFO_KIND63* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind65(s, source); });
}
BYTE SendToTargetTargetInfoKind66API(SessionHandle* s, const TARGET_INFO_KIND64* source) {
    return system_request_api_target_info::TargetInfo(
        [&](CTargetInfoOpcode& f) { return f.SendToTargetTargetInfoKind66(s, source); });
}

bool FreeTargetBoardInfoListAPI(TARGET_BOARD_INFO_NODE* first) {
    if (first != nullptr) {
        first->Release();
    }
    return true;
}
bool FreeTargetFPGAInfoListAPI(TARGET_FPGA_INFO_NODE* first) {
    if (first != nullptr) {
        first->Release();
    }
    return true;
}
