#include "sim/FamilyModels.h"

#include "sim/ChannelFamilyModels.h"
#include "sim/DatacomModel.h"
#include "sim/EpmsModel.h"
#include "sim/FlashModel.h"
#include "sim/HousekeepingModels.h"
#include "sim/LoggerModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/SystemModels.h"
#include "sim/TransportFamilyModels.h"

#include <memory>

namespace sim {

// One line per family model, in opcode order.
void RegisterFamilyModels(OpcodeTarget& target) {
    AddFlashModels(target);
    target.AddModel(3, std::make_unique<DebugMsgModel>());
    target.AddModel(4, std::make_unique<Ds3Model>());
    auto datacom = std::make_unique<DatacomModel>();
    DatacomModel* datacomModel = datacom.get();
    target.AddModel(7, std::move(datacom));
    target.AddModel(9, std::make_unique<RecordFamilyModel>(ConfigMuxSpec(9)));
    target.AddModel(10, std::make_unique<RecordFamilyModel>(M13MuxSpec()));
    // The unit's test clocks read its real-time clock for their start times.
    auto clock = std::make_unique<RtsModel>();
    auto testcase = std::make_unique<TestcaseModel>();
    testcase->targetSeconds = [rts = clock.get()] { return rts->Reading(); };
    // The Ethernet tests run while the unit's test case says so.
    TestcaseModel* testcaseModel = testcase.get();
    // The unit logs each test's start and stop.
    auto logger = std::make_unique<LoggerModel>();
    testcase->runChanged = [log = logger.get()](int test, bool started, DWORD seconds) {
        log->LogTestRun(test, started, seconds);
    };
    datacomModel->testCase = [cases = testcaseModel] { return cases->Read<TEST_CASE_CONFIG>(38); };
    target.AddModel(13, std::move(testcase));
    target.AddModel(14, std::make_unique<SonetModel>());
    target.AddModel(15, std::make_unique<RecordFamilyModel>(BitsSpec()));
    target.AddModel(16, std::make_unique<SmBusModel>());
    target.AddModel(18, std::make_unique<RecordFamilyModel>(ConnectorActivitySpec()));
    target.AddModel(19, std::make_unique<DigitizerModel>());
    target.AddModel(21, std::move(logger));
    target.AddModel(25, std::make_unique<RecordFamilyModel>(Ds0Spec()));
    target.AddModel(30, std::make_unique<RecordFamilyModel>(ConfigMuxSpec(30)));
    target.AddModel(31, std::make_unique<TargetInfoModel>());
    target.AddModel(32, std::make_unique<RecordFamilyModel>(E1Spec()));
    target.AddModel(33, std::make_unique<RecordFamilyModel>(E3Spec()));
    target.AddModel(34, std::make_unique<RecordFamilyModel>(E123Spec()));
    target.AddModel(35, std::make_unique<RecordFamilyModel>(ConfigMuxSpec(35)));
    target.AddModel(36, std::make_unique<RecordFamilyModel>(ConfigMuxSpec(36)));
    target.AddModel(37, std::make_unique<RecordFamilyModel>(StmConnectorSpec()));
    target.AddModel(38, std::make_unique<RecordFamilyModel>(ConfigMuxSpec(38)));
    target.AddModel(39, std::make_unique<NetManageInfoModel>());
    target.AddModel(42, std::make_unique<RecordFamilyModel>(E0Spec()));
    target.AddModel(43, std::make_unique<RecordFamilyModel>(ConfigMuxSpec(43)));
    target.AddModel(47, std::make_unique<FmsModel>());
    target.AddModel(48, std::make_unique<SysLogModel>());
    target.AddModel(49, std::make_unique<MaintenanceModel>());
    target.AddModel(52, std::move(clock));
    target.AddModel(53, std::make_unique<SdsModel>());
    target.AddModel(54, std::make_unique<SmartModeModel>());
    target.AddModel(55, std::make_unique<SystemManagerModel>());
    target.AddModel(56, std::make_unique<TargetSettingsModel>());
    auto epms = std::make_unique<EpmsModel>();
    epms->testCase = [cases = testcaseModel] { return cases->Read<TEST_CASE_CONFIG>(38); };
    target.AddModel(59, std::move(epms));
    target.AddModel(61, std::make_unique<CommLoggerModel>());
    target.AddModel(63, std::make_unique<RecordFamilyModel>(E4Spec()));
    target.AddModel(65, std::make_unique<AutoDetectionModel>());
    target.AddModel(66, std::make_unique<RecordFamilyModel>(OcConnectorSpec()));
    target.AddModel(67, std::make_unique<RoundTripDelayModel>());
    target.AddModel(68, std::make_unique<RecordFamilyModel>(FreqOffsetSpec()));
    target.AddModel(69, std::make_unique<TargetStatsModel>());
    target.AddModel(70, std::make_unique<SdtModel>());
}

} // namespace sim
