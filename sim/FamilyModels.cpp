#include "sim/FamilyModels.h"

#include "sim/ChannelFamilyModels.h"
#include "sim/DatacomModel.h"
#include "sim/EpmsModel.h"
#include "sim/HousekeepingModels.h"
#include "sim/LoggerModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/SystemModels.h"

#include <memory>

namespace sim {

// One line per family model, in opcode order.
void RegisterFamilyModels(OpcodeTarget& target) {
    target.AddModel(3, std::make_unique<DebugMsgModel>());
    target.AddModel(4, std::make_unique<RecordFamilyModel>(Ds3Spec()));
    target.AddModel(7, std::make_unique<DatacomModel>());
    target.AddModel(16, std::make_unique<SmBusModel>());
    target.AddModel(19, std::make_unique<DigitizerModel>());
    target.AddModel(21, std::make_unique<LoggerModel>());
    target.AddModel(25, std::make_unique<RecordFamilyModel>(Ds0Spec()));
    target.AddModel(31, std::make_unique<TargetInfoModel>());
    target.AddModel(39, std::make_unique<NetManageInfoModel>());
    target.AddModel(42, std::make_unique<RecordFamilyModel>(E0Spec()));
    target.AddModel(47, std::make_unique<FmsModel>());
    target.AddModel(48, std::make_unique<SysLogModel>());
    target.AddModel(49, std::make_unique<MaintenanceModel>());
    target.AddModel(52, std::make_unique<RtsModel>());
    target.AddModel(53, std::make_unique<SdsModel>());
    target.AddModel(54, std::make_unique<SmartModeModel>());
    target.AddModel(55, std::make_unique<SystemManagerModel>());
    target.AddModel(56, std::make_unique<TargetSettingsModel>());
    target.AddModel(59, std::make_unique<EpmsModel>());
    target.AddModel(61, std::make_unique<CommLoggerModel>());
    target.AddModel(69, std::make_unique<TargetStatsModel>());
}

} // namespace sim
