#include "src/opcodes/CTargetInfoOpcode.h"

#include "src/core/Trace.h"

namespace target_info_opcode {

using Status = CSystemOpcode::EventStatus;
using records::DescOf;

const CSystemOpcode::EventEntry kEvents[] = {
    {CTargetInfoOpcode::kSetNetwork, &DescOf<NETWORK_INFO>(), 139, Status::One},
    {CTargetInfoOpcode::kSetProfile, &DescOf<PROFILE_INFO>(), 112, Status::One},
};

} // namespace target_info_opcode

CTargetInfoOpcode::CTargetInfoOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandAndKind, kNoRight, target_info_opcode::kEvents, owner,
                    callback) {}

BYTE CTargetInfoOpcode::GetKind(SessionHandle* s, BYTE kind, const records::RecordDesc& record,
                                void* dest) {
    SystemAnswer answer;
    const BYTE status = Exchange(s, Request(0, 0, kind), 0, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    if (kind == 37 || kind == 64) {
        // A record that is only its size word says the target has none.
        DWORD present = 0;
        const BYTE* body = answer.Body(BodyAt(), present);
        const std::size_t sizeAt = record.form.sizeOffset;
        if (body != nullptr && present >= sizeAt + 4 && platform::LoadBe32(body + sizeAt) == 4) {
            return 0;
        }
    }
    return ReadRecord(answer, record, dest);
}

BYTE CTargetInfoOpcode::SetKind(SessionHandle* s, BYTE kind, const records::RecordDesc& record,
                                const void* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(0, record.size, kind);
    payload.Record(BodyAt(), record, source, true);
    return Exchange(s, payload, 0);
}

template <typename Record>
BYTE CTargetInfoOpcode::GetList(SessionHandle* s, BYTE kind, ListNode<Record>* first, BYTE* count) {
    // The board and FPGA lists are read whole.
    SystemAnswer answer;
    const BYTE status = Exchange(s, Request(0, 0, kind), 0, &answer, false);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr) {
        TraceMsg("TargetInfo: list of kind %d refused: invalid body offset", kind);
        return 0;
    }
    // The count travels where a request has its command.
    const BYTE records = answer.Payload()[4];
    const records::RecordDesc& desc = records::DescOf<Record>();
    const BYTE rule =
        BuildList<Record>({&desc, desc.olderSize, true}, body, present, records, first);
    if (rule == 0) {
        TraceMsg("TargetInfo: list of kind %d refused: %d records do not fit its %u bytes", kind,
                 records, present);
        return 0;
    }
    if (count != nullptr) {
        *count = records;
    }
    return rule;
}

BYTE CTargetInfoOpcode::GetFromTargetTargetBoardInfo(SessionHandle* s,
                                                     TARGET_BOARD_INFO_NODE* first, BYTE* count) {
    return GetList(s, kBoardList, first, count);
}

BYTE CTargetInfoOpcode::GetFromTargetTargetFPGAInfo(SessionHandle* s, TARGET_FPGA_INFO_NODE* first,
                                                    BYTE* count) {
    return GetList(s, kFpgaList, first, count);
}

BYTE CTargetInfoOpcode::GetAPIVersion(SessionHandle* s, WORD* hostVersion, WORD* targetVersion) {
    TARGET_INTERFACE_VERSION record{};
    const BYTE status =
        GetKind(s, kInterfaceVersion, records::DescOf<TARGET_INTERFACE_VERSION>(), &record);
    if (status != 1 && status != 8 && status != 9) {
        return status;
    }
    const WORD target = record.size == records::DescOf<TARGET_INTERFACE_VERSION>().olderSize
                            ? WORD{0}
                            : WORD{record.interfaceVersion};
    if (hostVersion != nullptr) {
        *hostVersion = kHostInterfaceVersion;
    }
    if (targetVersion != nullptr) {
        *targetVersion = target;
    }
    return target == kHostInterfaceVersion ? 1 : target > kHostInterfaceVersion ? 8 : 9;
}

BYTE CTargetInfoOpcode::GetTargetNetworkInfo(SessionHandle* s, NETWORK_INFO* dest, BYTE wait) {
    if (wait != 1) {
        return Post(s, Request(0, 0, kGetNetwork));
    }
    const BYTE status = GetKind(s, kGetNetwork, records::DescOf<NETWORK_INFO>(), dest);
    // An older record that has a version word carries nothing at 30.
    if (status == 9 && dest != nullptr && dest->size != 28 && dest->size >= 30) {
        dest->byte30 = 0;
    }
    return status;
}

BYTE CTargetInfoOpcode::SendToTargetNetworkInfo(SessionHandle* s, const NETWORK_INFO* source) {
    return SetKind(s, kSetNetwork, records::DescOf<NETWORK_INFO>(), source);
}

BYTE CTargetInfoOpcode::GetFromTargetProfileInfo(SessionHandle* s, PROFILE_INFO* dest, BYTE wait) {
    if (wait != 1) {
        return Post(s, Request(0, 0, kGetProfile));
    }
    return GetKind(s, kGetProfile, records::DescOf<PROFILE_INFO>(), dest);
}

BYTE CTargetInfoOpcode::SendToTargetProfileInfo(SessionHandle* s, const PROFILE_INFO* source) {
    return SetKind(s, kSetProfile, records::DescOf<PROFILE_INFO>(), source);
}

BYTE CTargetInfoOpcode::TargetTargetInfoCmd0b(SessionHandle* s, TARGET_STRUCT_FLAGS* dest) {
    return GetKind(s, kStructFlags, records::DescOf<TARGET_STRUCT_FLAGS>(), dest);
}

BYTE CTargetInfoOpcode::TargetTargetInfoKind25(SessionHandle* s) {
    SystemPayload payload = Request(0, records::DescOf<RECORD_HEAD>().size, kKind25);
    payload.Record(BodyAt(), records::DescOf<RECORD_HEAD>(), nullptr, true);
    return Exchange(s, payload, kKind25TimeoutMs);
}

BYTE CTargetInfoOpcode::TargetTargetInfoKind41(SessionHandle* s) {
    return Exchange(s, Request(0, 0, kKind41), 0);
}

BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind3(SessionHandle* s, TARGET_INFO_KIND3* dest) {
    return GetKind(s, 3, records::DescOf<TARGET_INFO_KIND3>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetVelkoraManufacturingInfo(SessionHandle* s,
                                                              VELKORA_MANUFACTURING_INFO* dest) {
    return GetKind(s, 6, records::DescOf<VELKORA_MANUFACTURING_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetZuvelHardwareInfo(SessionHandle* s,
                                                       ZUVEL_HARDWARE_INFO* dest) {
    return GetKind(s, 7, records::DescOf<ZUVEL_HARDWARE_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetZuvelCalibrationInfo(SessionHandle* s,
                                                          ZUVEL_CALIBRATION_INFO* dest) {
    return GetKind(s, 9, records::DescOf<ZUVEL_CALIBRATION_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetZuvelManufacturingInfo(SessionHandle* s,
                                                            ZUVEL_MANUFACTURING_INFO* dest) {
    return GetKind(s, 10, records::DescOf<ZUVEL_MANUFACTURING_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetKastuManufacturingInfo(SessionHandle* s,
                                                            KASTU_MANUFACTURING_INFO* dest) {
    return GetKind(s, 11, records::DescOf<KASTU_MANUFACTURING_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind12(SessionHandle* s, TARGET_INFO_KIND12* dest) {
    return GetKind(s, 12, records::DescOf<TARGET_INFO_KIND12>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind13(SessionHandle* s,
                                                      ZUVEL_MANUFACTURING_INFO* dest) {
    return GetKind(s, 13, records::DescOf<ZUVEL_MANUFACTURING_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind14(SessionHandle* s, TARGET_INFO_KIND14* dest) {
    return GetKind(s, 14, records::DescOf<TARGET_INFO_KIND14>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind28(SessionHandle* s,
                                                      ZUVEL_MANUFACTURING_INFO* dest) {
    return GetKind(s, 28, records::DescOf<ZUVEL_MANUFACTURING_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind29(SessionHandle* s, TARGET_INFO_KIND29* dest) {
    return GetKind(s, 29, records::DescOf<TARGET_INFO_KIND29>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind34(SessionHandle* s, TARGET_INFO_KIND34* dest) {
    return GetKind(s, 34, records::DescOf<TARGET_INFO_KIND34>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind35(SessionHandle* s, TARGET_INFO_KIND35* dest) {
    return GetKind(s, 35, records::DescOf<TARGET_INFO_KIND35>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetOdrenXManufacturingInfo(SessionHandle* s,
                                                             ODRENX_MANUFACTURING_INFO* dest) {
    return GetKind(s, 36, records::DescOf<ODRENX_MANUFACTURING_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind37(SessionHandle* s, TARGET_INFO_KIND37* dest) {
    return GetKind(s, 37, records::DescOf<TARGET_INFO_KIND37>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetFaskXManufacturingInfo(SessionHandle* s,
                                                            FASKX_MANUFACTURING_INFO* dest) {
    return GetKind(s, 42, records::DescOf<FASKX_MANUFACTURING_INFO>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind43(SessionHandle* s, TARGET_INFO_KIND43* dest) {
    return GetKind(s, 43, records::DescOf<TARGET_INFO_KIND43>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind49(SessionHandle* s, TARGET_INFO_KIND49* dest) {
    return GetKind(s, 49, records::DescOf<TARGET_INFO_KIND49>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind51(SessionHandle* s, TARGET_INFO_KIND51* dest) {
    return GetKind(s, 51, records::DescOf<TARGET_INFO_KIND51>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind53(SessionHandle* s, TARGET_INFO_KIND51* dest) {
    return GetKind(s, 53, records::DescOf<TARGET_INFO_KIND51>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind55(SessionHandle* s, TARGET_INFO_KIND51* dest) {
    return GetKind(s, 55, records::DescOf<TARGET_INFO_KIND51>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind57(SessionHandle* s, TARGET_INFO_KIND57* dest) {
    return GetKind(s, 57, records::DescOf<TARGET_INFO_KIND57>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind58(SessionHandle* s, TARGET_INFO_KIND58* dest) {
    return GetKind(s, 58, records::DescOf<TARGET_INFO_KIND58>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind61(SessionHandle* s, TARGET_INFO_KIND61* dest) {
    return GetKind(s, 61, records::DescOf<TARGET_INFO_KIND61>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind63(SessionHandle* s, TARGET_INFO_KIND63* dest) {
    return GetKind(s, 63, records::DescOf<TARGET_INFO_KIND63>(), dest);
}
BYTE CTargetInfoOpcode::GetFromTargetTargetInfoKind64(SessionHandle* s, TARGET_INFO_KIND64* dest) {
    return GetKind(s, 64, records::DescOf<TARGET_INFO_KIND64>(), dest);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind15(SessionHandle* s,
                                                     const TARGET_INFO_KIND3* source) {
    return SetKind(s, 15, records::DescOf<TARGET_INFO_KIND3>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetVelkoraManufacturingInfo(
    SessionHandle* s, const VELKORA_MANUFACTURING_INFO* source) {
    return SetKind(s, 16, records::DescOf<VELKORA_MANUFACTURING_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetZuvelHardwareInfo(SessionHandle* s,
                                                      const ZUVEL_HARDWARE_INFO* source) {
    return SetKind(s, 17, records::DescOf<ZUVEL_HARDWARE_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetZuvelCalibrationInfo(SessionHandle* s,
                                                         const ZUVEL_CALIBRATION_INFO* source) {
    return SetKind(s, 19, records::DescOf<ZUVEL_CALIBRATION_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetZuvelManufacturingInfo(SessionHandle* s,
                                                           const ZUVEL_MANUFACTURING_INFO* source) {
    return SetKind(s, 20, records::DescOf<ZUVEL_MANUFACTURING_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetKastuManufacturingInfo(SessionHandle* s,
                                                           const KASTU_MANUFACTURING_INFO* source) {
    return SetKind(s, 21, records::DescOf<KASTU_MANUFACTURING_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind22(SessionHandle* s,
                                                     const TARGET_INFO_KIND12* source) {
    return SetKind(s, 22, records::DescOf<TARGET_INFO_KIND12>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind23(SessionHandle* s,
                                                     const ZUVEL_MANUFACTURING_INFO* source) {
    return SetKind(s, 23, records::DescOf<ZUVEL_MANUFACTURING_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind24(SessionHandle* s,
                                                     const TARGET_INFO_KIND14* source) {
    return SetKind(s, 24, records::DescOf<TARGET_INFO_KIND14>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind30(SessionHandle* s,
                                                     const ZUVEL_MANUFACTURING_INFO* source) {
    return SetKind(s, 30, records::DescOf<ZUVEL_MANUFACTURING_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind31(SessionHandle* s,
                                                     const TARGET_INFO_KIND29* source) {
    return SetKind(s, 31, records::DescOf<TARGET_INFO_KIND29>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind32(SessionHandle* s,
                                                     const TARGET_INFO_KIND34* source) {
    return SetKind(s, 32, records::DescOf<TARGET_INFO_KIND34>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind33(SessionHandle* s,
                                                     const TARGET_INFO_KIND35* source) {
    return SetKind(s, 33, records::DescOf<TARGET_INFO_KIND35>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetOdrenXManufacturingInfo(
    SessionHandle* s, const ODRENX_MANUFACTURING_INFO* source) {
    return SetKind(s, 38, records::DescOf<ODRENX_MANUFACTURING_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind39(SessionHandle* s,
                                                     const TARGET_INFO_KIND37* source) {
    return SetKind(s, 39, records::DescOf<TARGET_INFO_KIND37>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetFaskXManufacturingInfo(SessionHandle* s,
                                                           const FASKX_MANUFACTURING_INFO* source) {
    return SetKind(s, 44, records::DescOf<FASKX_MANUFACTURING_INFO>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind45(SessionHandle* s,
                                                     const TARGET_INFO_KIND43* source) {
    return SetKind(s, 45, records::DescOf<TARGET_INFO_KIND43>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind50(SessionHandle* s,
                                                     const TARGET_INFO_KIND49* source) {
    return SetKind(s, 50, records::DescOf<TARGET_INFO_KIND49>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind52(SessionHandle* s,
                                                     const TARGET_INFO_KIND51* source) {
    return SetKind(s, 52, records::DescOf<TARGET_INFO_KIND51>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind54(SessionHandle* s,
                                                     const TARGET_INFO_KIND51* source) {
    return SetKind(s, 54, records::DescOf<TARGET_INFO_KIND51>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind56(SessionHandle* s,
                                                     const TARGET_INFO_KIND51* source) {
    return SetKind(s, 56, records::DescOf<TARGET_INFO_KIND51>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind59(SessionHandle* s,
                                                     const TARGET_INFO_KIND57* source) {
    return SetKind(s, 59, records::DescOf<TARGET_INFO_KIND57>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind60(SessionHandle* s,
                                                     const TARGET_INFO_KIND58* source) {
    return SetKind(s, 60, records::DescOf<TARGET_INFO_KIND58>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind62(SessionHandle* s,
                                                     const TARGET_INFO_KIND61* source) {
    return SetKind(s, 62, records::DescOf<TARGET_INFO_KIND61>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind65(SessionHandle* s,
                                                     const TARGET_INFO_KIND63* source) {
    return SetKind(s, 65, records::DescOf<TARGET_INFO_KIND63>(), source);
}
BYTE CTargetInfoOpcode::SendToTargetTargetInfoKind66(SessionHandle* s,
                                                     const TARGET_INFO_KIND64* source) {
    return SetKind(s, 66, records::DescOf<TARGET_INFO_KIND64>(), source);
}
