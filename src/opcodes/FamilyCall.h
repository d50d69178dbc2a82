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

// Stands for a family whose class this program does not hold yet. Nothing constructs it and the
// family's registration function refuses, so the lookup never finds one, whatever the registry
// holds under the number. The family's own work puts its class in its place.
template <DWORD Opcode> class NotBuiltFamily final : public CBaseOpcode {
public:
    static constexpr DWORD kOpcode = Opcode;
    NotBuiltFamily() = delete;
};

// A request of a family that is not built yet: the lookup of every request, which answers 4;
// the request's arguments are never touched.
template <DWORD Opcode> BYTE NotBuiltRequest() {
    return WithFamily<NotBuiltFamily<Opcode>>(
        [](NotBuiltFamily<Opcode>&) { return opstatus::kNotRegistered; });
}

} // namespace opcodes
