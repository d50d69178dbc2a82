#include "src/opcodes/CTargetStatsOpcode.h"

#include <algorithm>

namespace target_stats_opcode {

const records::RecordDesc* const kKinds[] = {
    &records::DescOf<TARGET_STATS_0>(), &records::DescOf<TARGET_STATS_1>(),
    &records::DescOf<TARGET_STATS_2>(), &records::DescOf<TARGET_STATS_3>(),
    &records::DescOf<TARGET_STATS_4>(),
};

} // namespace target_stats_opcode

CTargetStatsOpcode::CTargetStatsOpcode()
    : CSystemOpcode(kOpcode, Head::Statistics, kNoRight, {}, nullptr, nullptr) {}

BYTE CTargetStatsOpcode::ReadTargetStatsRecord(SessionHandle* s, BYTE kind, DWORD sizeToCopy,
                                               WORD expectedVersion, void* dest, BYTE index,
                                               DWORD parameter) {
    if (kind >= std::size(target_stats_opcode::kKinds)) {
        return 0;
    }
    const records::RecordDesc& desc = *target_stats_opcode::kKinds[kind];
    SystemAnswer answer;
    const BYTE status = Exchange(s, Request(kRead, 0, kind, index, parameter), 0, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr || dest == nullptr) {
        return 0;
    }
    const std::size_t within = std::min<std::size_t>(present, desc.size);
    records::SwapRecord(desc, body, within, records::Direction::ToHost);
    records::RecordDesc rule = desc;
    rule.size = std::min<DWORD>(sizeToCopy, desc.size);
    rule.version = expectedVersion;
    return records::CopyWithVersionRule(rule, body, std::min<std::size_t>(within, rule.size),
                                        static_cast<BYTE*>(dest));
}

BYTE CTargetStatsOpcode::GetTargetStats0(SessionHandle* s, TARGET_STATS_0* dest) {
    return ReadTargetStatsRecord(s, 0, sizeof *dest, 2, dest, 0, 0);
}
BYTE CTargetStatsOpcode::GetTargetStats1(SessionHandle* s, TARGET_STATS_1* dest, BYTE index) {
    return ReadTargetStatsRecord(s, 1, sizeof *dest, 1, dest, index, 0);
}
BYTE CTargetStatsOpcode::GetTargetStats2(SessionHandle* s, TARGET_STATS_2* dest) {
    return ReadTargetStatsRecord(s, 2, sizeof *dest, 1, dest, 0, 0);
}
BYTE CTargetStatsOpcode::GetTargetStats3(SessionHandle* s, TARGET_STATS_3* dest) {
    return ReadTargetStatsRecord(s, 3, sizeof *dest, 1, dest, 0, 0);
}
BYTE CTargetStatsOpcode::GetTargetStats4(SessionHandle* s, TARGET_STATS_4* dest, DWORD parameter) {
    return ReadTargetStatsRecord(s, 4, sizeof *dest, 1, dest, 0, parameter);
}

BYTE CTargetStatsOpcode::GetAllTargetStats(SessionHandle* s, TARGET_STATS_ALL* dest) {
    if (dest == nullptr) {
        return opstatus::kNoResponse;
    }
    BYTE status = GetTargetStats0(s, &dest->stats0);
    if (status == 1) {
        status = GetTargetStats4(s, &dest->stats4, 0);
    }
    if (status == 1) {
        status = GetTargetStats1(s, &dest->stats1, 0);
    }
    if (status == 1) {
        status = GetTargetStats2(s, &dest->stats2);
    }
    if (status == 1) {
        status = GetTargetStats3(s, &dest->stats3);
    }
    return status;
}

BYTE CTargetStatsOpcode::ResetTargetStats(SessionHandle* s) {
    return Exchange(s, Request(kResetAll, 0), 0);
}
BYTE CTargetStatsOpcode::ResetTargetStatsRecord0(SessionHandle* s) {
    return Exchange(s, Request(kResetRecord, 0, 0), 0);
}
BYTE CTargetStatsOpcode::ResetTargetStatsRecord1(SessionHandle* s) {
    return Exchange(s, Request(kResetRecord, 0, 1), 0);
}
BYTE CTargetStatsOpcode::ResetTargetStatsRecord3(SessionHandle* s) {
    return Exchange(s, Request(kResetRecord, 0, 3), 0);
}
