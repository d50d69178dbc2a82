#include "sim/FamilyModels.h"

#include "sim/ChannelFamilyModels.h"
#include "sim/DatacomModel.h"
#include "sim/EpmsModel.h"
#include "sim/LoggerModel.h"
#include "sim/OpcodeTarget.h"

#include <memory>

namespace sim {

// One line per family model, in opcode order.
void RegisterFamilyModels(OpcodeTarget& target) {
    target.AddModel(4, std::make_unique<RecordFamilyModel>(Ds3Spec()));
    target.AddModel(7, std::make_unique<DatacomModel>());
    target.AddModel(21, std::make_unique<LoggerModel>());
    target.AddModel(25, std::make_unique<RecordFamilyModel>(Ds0Spec()));
    target.AddModel(42, std::make_unique<RecordFamilyModel>(E0Spec()));
    target.AddModel(59, std::make_unique<EpmsModel>());
}

} // namespace sim
