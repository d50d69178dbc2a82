#pragma once
// How a flat request function reaches its family: it reads the registry entry of the family's
// opcode number (no lock: families are registered and deleted only while no request runs) and
// answers 4 when the entry holds no object of the family's class; otherwise it calls one method
// of the object and answers what the method answers. It adds no trace, time-out or check.

#include "platform/base/Types.h"
#include "src/link/CBaseOpcode.h"
#include "src/link/COpcodeManager.h"
#include "src/link/OpcodeHeader.h"

namespace opcodes {

template <typename Family, typename Call> BYTE WithFamily(Call call) {
    auto* family = dynamic_cast<Family*>(COpcodeManager::Instance().GetOpcode(Family::kOpcode));
    return family != nullptr ? call(*family) : opstatus::kNotRegistered;
}

} // namespace opcodes
