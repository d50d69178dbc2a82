#include "sim/FamilyModels.h"

#include "sim/FlashModel.h"
#include "sim/OpcodeTarget.h"

namespace sim {

// One line per family model, in opcode order.
void RegisterFamilyModels(OpcodeTarget& target) {
    AddFlashModels(target);
}

} // namespace sim
