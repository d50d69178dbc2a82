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

#include "src/opcodes/CDS3Opcode.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace sim {

namespace family_models {

// The generator's transmit offset in ppm (FREQ_OFFSET_CONFIG), looped back to every analyser.
double TransmitOffsetPpm(RecordFamilyModel& freqOffset) {
    const std::vector<BYTE>& config = freqOffset.Record(206);
    double ppm = 0;
    if (config.size() >= 22) {
        std::memcpy(&ppm, config.data() + 14, sizeof ppm);
    }
    return std::isfinite(ppm) ? ppm : 0.0;
}

// The injection's continuous error generation (SONET_OVERHEAD_INJECT_STRUCT): its error code at
// 35 sent at the rate word of that code while byte 36 is on.
std::vector<double> SonetErrorRates(RecordFamilyModel& sonet) {
    const std::vector<BYTE>& inject = sonet.Record(9);
    std::vector<double> rates;
    constexpr BYTE kCodes = 8;
    if (inject.size() < 105 || inject[36] == 0 || inject[35] >= kCodes) {
        return rates;
    }
    DWORD word = 0;
    std::memcpy(&word, inject.data() + 41 + 4 * std::size_t{inject[35]}, 4);
    rates.resize(std::size_t{inject[35]} + 1, 0.0);
    rates.back() = RateOfWord(word, 0x7FFF);
    return rates;
}

} // namespace family_models

// One line per family model, in opcode order.
void RegisterFamilyModels(OpcodeTarget& target) {
    AddFlashModels(target);
    target.AddModel(3, std::make_unique<DebugMsgModel>());
    // The analysers receive what the unit's own generators send: the transmit offset of the
    // frequency-offset family moves every received frequency.
    auto freqOffset = std::make_unique<RecordFamilyModel>(FreqOffsetSpec());
    const auto offsetPpm = [offsets = freqOffset.get()] {
        return family_models::TransmitOffsetPpm(*offsets);
    };
    target.WithDs1([&](Ds1Model& ds1) { ds1.analyserSeconds.offsetPpm = offsetPpm; });
    auto ds3 = std::make_unique<Ds3Model>();
    ds3->TrackAnalyser(4, Ds3AnalyserLayout(), CDS3Opcode::kResetResults).offsetPpm = offsetPpm;
    target.AddModel(4, std::move(ds3));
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
    auto sonet = std::make_unique<SonetModel>();
    AnalyserSeconds& sonetAnalyser = sonet->TrackAnalyser(10, SonetAnalyserLayout(), 11);
    sonetAnalyser.offsetPpm = offsetPpm;
    sonetAnalyser.errorRates = [model = sonet.get()] {
        return family_models::SonetErrorRates(*model);
    };
    target.AddModel(14, std::move(sonet));
    target.AddModel(15, std::make_unique<RecordFamilyModel>(BitsSpec()));
    target.AddModel(16, std::make_unique<SmBusModel>());
    target.AddModel(18, std::make_unique<RecordFamilyModel>(ConnectorActivitySpec()));
    target.AddModel(19, std::make_unique<DigitizerModel>());
    target.AddModel(21, std::move(logger));
    target.AddModel(25, std::make_unique<RecordFamilyModel>(Ds0Spec()));
    target.AddModel(30, std::make_unique<RecordFamilyModel>(ConfigMuxSpec(30)));
    target.AddModel(31, std::make_unique<TargetInfoModel>());
    auto e1 = std::make_unique<RecordFamilyModel>(E1Spec());
    e1->TrackAnalyser(73, E1AnalyserLayout(), 8).offsetPpm = offsetPpm;
    target.AddModel(32, std::move(e1));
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
    target.AddModel(68, std::move(freqOffset));
    target.AddModel(69, std::make_unique<TargetStatsModel>());
    target.AddModel(70, std::make_unique<SdtModel>());
}

} // namespace sim
