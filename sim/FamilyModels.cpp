#include "sim/FamilyModels.h"

#include "sim/OpcodeTarget.h"
#include "sim/SystemModels.h"

#include <memory>

namespace sim {

// One line per family model, in opcode order.
void RegisterFamilyModels(OpcodeTarget& target) {
    target.AddModel(31, std::make_unique<TargetInfoModel>());
    target.AddModel(39, std::make_unique<NetManageInfoModel>());
    target.AddModel(52, std::make_unique<RtsModel>());
    target.AddModel(53, std::make_unique<SdsModel>());
    target.AddModel(54, std::make_unique<SmartModeModel>());
    target.AddModel(55, std::make_unique<SystemManagerModel>());
    target.AddModel(56, std::make_unique<TargetSettingsModel>());
}

} // namespace sim
