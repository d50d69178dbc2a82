#include "sim/FamilyModels.h"

#include "sim/ChannelFamilyModels.h"
#include "sim/DatacomModel.h"
#include "sim/EpmsModel.h"
#include "sim/FlashModel.h"
#include "sim/HousekeepingModels.h"
#include "sim/LoggerModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/PerformanceSeconds.h"
#include "sim/SystemModels.h"
#include "sim/TestSignals.h"
#include "sim/TransportFamilyModels.h"

#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CMuxOpcodes.h"
#include "src/opcodes/records/MuxRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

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

// The test types of Test 1 and Test 2 and whether each runs.
struct Tests {
    std::array<DWORD, 2> types;
    std::array<bool, 2> running;
};

Tests TestsOf(TestcaseModel& testcase) {
    const TEST_CASE_CONFIG config = testcase.Read<TEST_CASE_CONFIG>(38);
    return {{config.test1Type, config.test2Type},
            {config.test1Running == 1, config.test2Running == 1}};
}

// The line rate of the SONET/SDH line in use: the first test's with one (an OC-3 line when none).
double SonetLineRate(TestcaseModel& testcase) {
    for (DWORD type : TestsOf(testcase).types) {
        if (const double rate = SonetLineRateOfTestType(type); rate > 0) {
            return rate;
        }
    }
    return SonetAnalyserLayout().lineRate;
}

// The test a scan sets up (Smart Mode's Test Start): a free test takes it, else a stopped one; a
// running test is never replaced (the operator's running test would be lost). The interface's
// own signal is test type 23 (145 on SDH), a selected tributary type 21 (144 on SDH) with the
// VT1.5 multiplex record naming the tributary.
std::vector<ModelOut> TestFromScan(TestcaseModel& testcase, RecordFamilyModel& pdhMux,
                                   const PATH_SELECTION_CONFIG& selection, bool sdh) {
    constexpr WORD kNone = 0xFFFF;
    std::vector<BYTE> record = testcase.Record(38);
    const auto typeOf = [&record](int test) {
        DWORD type = 0;
        std::memcpy(&type, record.data() + 4 + 17 * test, sizeof type);
        return type;
    };
    int test = typeOf(0) == 0 ? 0 : typeOf(1) == 0 ? 1 : -1;
    for (int t = 0; test < 0 && t < 2; ++t) {
        if (record[static_cast<std::size_t>(16 + 17 * t)] == 0) {
            test = t;
        }
    }
    if (test < 0) {
        return {};
    }
    const bool noPath = selection.pathSelectors[0] == kNone &&
                        selection.pathSelectors[1] == kNone && selection.pathSelectors[2] == kNone;
    const DWORD type = noPath ? (sdh ? 145 : 23) : (sdh ? 144 : 21);
    const auto block = static_cast<std::size_t>(17 * test);
    std::memcpy(record.data() + 4 + block, &type, sizeof type);
    record[16 + block] = 1;
    // A new test: its default name, and its clock from nothing.
    char* name = reinterpret_cast<char*>(record.data()) + (test == 0 ? 56 : 77);
    std::memset(name, 0, 21);
    std::memcpy(name, test == 0 ? "Test 1" : "Test 2", 6);
    std::memset(record.data() + 8 + block, 0, 8);
    std::vector<ModelOut> out = testcase.SetByUnit(record);
    const int group = static_cast<std::int16_t>(selection.pathSelectors[1]);
    const int member = static_cast<std::int16_t>(selection.pathSelectors[2]);
    if (!noPath && group >= 1 && group <= 7 && member >= 1 && member <= 4) {
        // The sequential number counts the interleaved groups: 7 times the member plus the
        // group, both from 0.
        PDH_MUX_CONFIG mux = pdhMux.Read<PDH_MUX_CONFIG>(197);
        mux.sequential = static_cast<DWORD>(7 * (member - 1) + group - 1);
        mux.group = static_cast<BYTE>(group - 1);
        mux.number = static_cast<BYTE>(member - 1);
        pdhMux.Write(197, mux);
        out.push_back(pdhMux.Event(CConfigMuxOpcode::kEvent, 197));
    }
    return out;
}

// The performance monitoring of each PDH analyser: rows of its layout (alarms: LOS, LOC, LOF,
// RAI, AIS, then pattern loss; errors as the layout lists them). A DS1 block is an ESF
// superframe's CRC-6 block, a DS3 block an M-frame.
PerformanceSources Ds1Performance() {
    return {{0, 1, 2, 4}, {5}, {0}, {2, 3}, {3}, {}, 1544000.0 / 4632.0};
}
PerformanceSources Ds3Performance() {
    return {{0, 1, 2, 4}, {5}, {0}, {2, 3, 4}, {3}, {5}, 44736000.0 / 4760.0};
}
// An E1 block is a CRC-4 submultiframe (eight frames, 2048 bits, one CRC-4 check); FAS and
// CRC-4 errors count in service, the E-bit is the far end's report.
PerformanceSources E1Performance() {
    return {{0, 1, 4, 5}, {9}, {0}, {2, 3}, {7}, {5}, 2048000.0 / 2048.0};
}
// An E3 block is a G.751 frame of 1536 bits, an E4 block one of 2928 bits; their frame alignment
// words count in service. Neither signal carries a far-end error report, only RAI.
PerformanceSources E3Performance() {
    return {{0, 1, 2, 4}, {5}, {0}, {2}, {3}, {}, 34368000.0 / 1536.0};
}
PerformanceSources E4Performance() {
    return {{0, 1, 2, 4}, {5}, {0}, {2}, {3}, {}, 139264000.0 / 2928.0};
}
// The DS3 layer of an M13 test carries no test pattern: its parity and framing checks count
// out of service too.
PerformanceSources M13Performance() {
    return {{0, 1, 2, 4}, {}, {1, 2, 3}, {1, 2, 3}, {3}, {4}, 44736000.0 / 4760.0};
}

// The connectors' activity record, brought up to date before each read and each push.
class ActivityModel : public RecordFamilyModel {
public:
    ActivityModel() : RecordFamilyModel(ConnectorActivitySpec()) {}
    std::function<void(std::vector<BYTE>&)> refresh;
    std::vector<ModelOut> Handle(const OpcodeMessage& request) override {
        Refresh();
        return RecordFamilyModel::Handle(request);
    }
    std::vector<ModelOut> Periodic() override {
        Refresh();
        return RecordFamilyModel::Periodic();
    }

private:
    void Refresh() {
        if (refresh) {
            refresh(Record(39));
        }
    }
};

// Whether an Ethernet test type uses a port (0 port 1, 1 port 2): the 10/100 link test and the
// port 1 BERT port 1, the 1000 link test and the port 2 BERT port 2, the dual types both.
bool UsesEthernetPort(DWORD type, int port) {
    switch (type) {
    case 61:
    case 64:
        return port == 0;
    case 62:
    case 65:
        return port == 1;
    case 63:
    case 66:
        return true;
    default:
        return false;
    }
}

std::shared_ptr<PerformanceSeconds> Monitor(AnalyserSeconds& analyser, PerformanceSources sources) {
    auto monitor = std::make_shared<PerformanceSeconds>(std::move(sources));
    analyser.secondCounted = [monitor](const AnalyserSeconds::Second& second) {
        monitor->Second(second);
    };
    analyser.restarted = [monitor] { monitor->Restart(); };
    return monitor;
}

} // namespace family_models

// One line per family model, in opcode order.
void RegisterFamilyModels(OpcodeTarget& target, std::function<std::uint64_t()> unitClock) {
    AddFlashModels(target);
    target.AddModel(3, std::make_unique<DebugMsgModel>());
    // The analysers receive what the unit's own generators send: the transmit offset of the
    // frequency-offset family moves every received frequency.
    auto freqOffset = std::make_unique<RecordFamilyModel>(FreqOffsetSpec());
    const auto offsetPpm = [offsets = freqOffset.get()] {
        return family_models::TransmitOffsetPpm(*offsets);
    };
    Ds1Model* ds1Model = nullptr;
    target.WithDs1([&](Ds1Model& ds1) {
        ds1.analyserSeconds.offsetPpm = offsetPpm;
        ds1Model = &ds1;
    });
    auto ds3 = std::make_unique<Ds3Model>();
    ds3->Analyser()->offsetPpm = offsetPpm;
    Ds3Model* ds3Model = ds3.get();
    target.AddModel(4, std::move(ds3));
    auto datacom = std::make_unique<DatacomModel>();
    DatacomModel* datacomModel = datacom.get();
    target.AddModel(7, std::move(datacom));
    // The SONET and SDH multiplexes (OC-3, OC-12, OC-48, OC-192, STM-n) say whether tandem
    // connection monitoring is on.
    std::vector<std::unique_ptr<MuxModel>> muxes;
    std::vector<MuxModel*> muxModels;
    for (const DWORD opcode : {9u, 30u, 38u, 43u, 36u}) {
        muxes.push_back(std::make_unique<MuxModel>(opcode));
        muxModels.push_back(muxes.back().get());
    }
    target.AddModel(9, std::move(muxes[0]));
    // The DS3 layer of an M13 test: the M13 generator looped to its analyser.
    auto m13 = std::make_unique<LoopedFamilyModel>(M13MuxSpec(), M13Loop(), BYTE{8});
    m13->Analyser()->offsetPpm = offsetPpm;
    LoopedFamilyModel* m13Model = m13.get();
    target.AddModel(10, std::move(m13));
    // The unit's test clocks read its real-time clock for their start times.
    auto clock = std::make_unique<RtsModel>();
    RtsModel* clockModel = clock.get();
    auto testcase = std::make_unique<TestcaseModel>();
    testcase->targetSeconds = [rts = clockModel] { return rts->Reading(); };
    // The Ethernet tests run while the unit's test case says so.
    TestcaseModel* testcaseModel = testcase.get();
    // The unit logs each test's start and stop, and what the analysers of a running test receive.
    auto logger = std::make_unique<LoggerModel>();
    LoggerModel* loggerModel = logger.get();
    // The connectors' activity: bytes 22 and 23 are the history of test 1 and test 2 (1: what
    // the test's analysers received has been logged since its start; 0: nothing yet).
    auto activity = std::make_unique<family_models::ActivityModel>();
    family_models::ActivityModel* activityModel = activity.get();
    const auto setHistory = [activityModel](int test, BYTE value) {
        std::vector<BYTE>& record = activityModel->Record(39);
        const std::size_t at = test == 0 ? 22 : 23;
        if (at < record.size()) {
            record[at] = value;
        }
    };
    const auto logOf = [loggerModel, testcaseModel, clockModel, setHistory](unsigned analyser) {
        return [=](BYTE layer, const LoopEvent& event) {
            const family_models::Tests tests = family_models::TestsOf(*testcaseModel);
            for (int test = 0; test < 2; ++test) {
                const DWORD type = tests.types[static_cast<std::size_t>(test)];
                if (!tests.running[static_cast<std::size_t>(test)] ||
                    (AnalysersOfTestType(type) & analyser) == 0) {
                    continue;
                }
                const BYTE named = analyser == analysers::kSonet && IsSdhTestType(type)
                                       ? static_cast<BYTE>(layer + 1) // STM-1
                                       : layer;
                loggerModel->LogAnalyserEvent(test, named, event, clockModel->Reading());
                setHistory(test, 1);
            }
        };
    };
    datacomModel->testCase = [cases = testcaseModel] { return cases->Read<TEST_CASE_CONFIG>(38); };
    // Bytes 14 and 15 are the link lights of the Ethernet ports: lit while a test of the test
    // case uses the port and the port's link is up.
    activityModel->refresh = [datacomModel, testcaseModel](std::vector<BYTE>& record) {
        constexpr std::size_t kLinkLights = 14;
        if (record.size() < kLinkLights + 2) {
            return;
        }
        const family_models::Tests tests = family_models::TestsOf(*testcaseModel);
        const PORT_STATUS status = datacomModel->Read<PORT_STATUS>(46);
        for (int port = 0; port < 2; ++port) {
            const bool used = family_models::UsesEthernetPort(tests.types[0], port) ||
                              family_models::UsesEthernetPort(tests.types[1], port);
            const BYTE up = port == 0 ? status.LinkUp1 : status.LinkUp2;
            record[kLinkLights + static_cast<std::size_t>(port)] = used && up != 0 ? 1 : 0;
        }
    };
    auto sonet = std::make_unique<SonetModel>();
    SonetModel* sonetModel = sonet.get();
    sonet->tcmActive = [muxModels] {
        return std::any_of(muxModels.begin(), muxModels.end(),
                           [](MuxModel* mux) { return mux->TcmActive(); });
    };
    AnalyserSeconds& sonetAnalyser = sonet->TrackAnalyser(10, SonetAnalyserLayout(), 11);
    sonetAnalyser.offsetPpm = offsetPpm;
    sonetAnalyser.errorRates = [model = sonet.get()] {
        return family_models::SonetErrorRates(*model);
    };
    sonetAnalyser.errorsAtRate = [model = sonet.get()](std::size_t row, DWORD errors) {
        model->LogErrorsAtRate(row, errors);
    };
    // The line rate is the one of the line the test runs on.
    sonetAnalyser.lineRate = [cases = testcaseModel] {
        return family_models::SonetLineRate(*cases);
    };
    auto e1 = std::make_unique<LoopedFamilyModel>(E1Spec(), E1Loop(), BYTE{8});
    e1->Analyser()->offsetPpm = offsetPpm;
    LoopedFamilyModel* e1Model = e1.get();
    auto e3 = std::make_unique<LoopedFamilyModel>(E3Spec(), E3Loop(), BYTE{8});
    e3->Analyser()->offsetPpm = offsetPpm;
    LoopedFamilyModel* e3Model = e3.get();
    // The E3 layer of an E1-in-E3 test measures the frequency it receives.
    auto e123 = std::make_unique<RecordFamilyModel>(E123Spec());
    e123->TrackAnalyser(77, E123AnalyserLayout(), 8).offsetPpm = offsetPpm;
    RecordFamilyModel* e123Model = e123.get();
    auto e4 = std::make_unique<E4Model>();
    e4->Analyser()->offsetPpm = offsetPpm;
    e4->testTypes = [cases = testcaseModel] { return family_models::TestsOf(*cases).types; };
    E4Model* e4Model = e4.get();
    ds1Model->logged = logOf(analysers::kDs1);
    ds3Model->logged = logOf(analysers::kDs3);
    m13Model->logged = logOf(analysers::kDs3);
    sonetModel->logged = logOf(analysers::kSonet);
    e1Model->logged = logOf(analysers::kE1);
    e3Model->logged = logOf(analysers::kE3);
    e4Model->logged = logOf(analysers::kE4);
    // The E4 interface offers what the test on it allows.
    testcase->caseSet = [e4Model] { return e4Model->DeriveCapabilities(); };
    // A test built or cleared takes nothing of the last test on its analysers: their history
    // states go out (what a history reset puts out), unless the other test still uses them.
    testcase->typeChanged = [=](int test, DWORD was, DWORD is) {
        const family_models::Tests tests = family_models::TestsOf(*testcaseModel);
        const unsigned used = (AnalysersOfTestType(was) | AnalysersOfTestType(is)) &
                              ~AnalysersOfTestType(tests.types[test == 0 ? 1 : 0]);
        if ((used & analysers::kDs1) != 0) {
            ds1Model->ClearHistory();
            ds1Model->PushAnalyserAgain();
        }
        if ((used & analysers::kDs3) != 0) {
            ds3Model->ClearHistory();
            m13Model->ClearHistory();
        }
        if ((used & analysers::kE1) != 0) {
            e1Model->ClearHistory();
        }
        if ((used & analysers::kE3) != 0) {
            e3Model->ClearHistory();
        }
        if ((used & analysers::kE4) != 0) {
            e4Model->ClearHistory();
        }
        if ((used & analysers::kSonet) != 0) {
            sonetModel->ClearHistory();
        }
    };
    // A test's analysers count from its start and stop counting at its stop (an analyser the
    // other test still runs on goes on).
    testcase->runChanged = [=](int test, bool started, DWORD seconds) {
        loggerModel->LogTestRun(test, started, seconds);
        const family_models::Tests tests = family_models::TestsOf(*testcaseModel);
        unsigned used = AnalysersOfTestType(tests.types[test == 0 ? 0 : 1]);
        if (started) {
            setHistory(test, 0);
        } else if (tests.running[test == 0 ? 1 : 0]) {
            used &= ~AnalysersOfTestType(tests.types[test == 0 ? 1 : 0]);
        }
        const auto run = [started](auto& restart, auto& hold) {
            if (started) {
                restart();
            } else {
                hold();
            }
        };
        const auto each = [&](RecordFamilyModel* model, auto restart) {
            const auto hold = [model] { model->HoldAnalyser(); };
            run(restart, hold);
        };
        if ((used & analysers::kDs1) != 0) {
            const auto restart = [ds1Model] { ds1Model->RestartAnalyser(); };
            const auto hold = [ds1Model] { ds1Model->HoldAnalyser(); };
            run(restart, hold);
        }
        if ((used & analysers::kDs3) != 0) {
            each(ds3Model, [ds3Model] { ds3Model->RestartAnalyser(); });
            each(m13Model, [m13Model] { m13Model->RestartAnalyser(); });
        }
        if ((used & analysers::kE1) != 0) {
            each(e1Model, [e1Model] { e1Model->RestartAnalyser(); });
        }
        if ((used & analysers::kE3) != 0) {
            each(e3Model, [e3Model] { e3Model->RestartAnalyser(); });
            each(e123Model, [e123Model] { e123Model->Analyser()->Start(e123Model->Record(77)); });
        }
        if ((used & analysers::kE4) != 0) {
            each(e4Model, [e4Model] { e4Model->RestartAnalyser(); });
        }
        if ((used & analysers::kSonet) != 0) {
            each(sonetModel,
                 [sonetModel] { sonetModel->Analyser()->Start(sonetModel->Record(10)); });
        }
    };
    if (unitClock) {
        clockModel->SetClock(unitClock);
        testcase->nowMs = unitClock;
        ds1Model->analyserSeconds.SetClock(unitClock);
        for (RecordFamilyModel* model : std::initializer_list<RecordFamilyModel*>{
                 ds3Model, m13Model, sonetModel, e1Model, e3Model, e4Model, e123Model}) {
            model->Analyser()->SetClock(unitClock);
        }
    }
    target.AddModel(13, std::move(testcase));
    target.AddModel(14, std::move(sonet));
    target.AddModel(15, std::make_unique<RecordFamilyModel>(BitsSpec()));
    target.AddModel(16, std::make_unique<SmBusModel>());
    target.AddModel(18, std::move(activity));
    target.AddModel(19, std::make_unique<DigitizerModel>());
    target.AddModel(21, std::move(logger));
    target.AddModel(25, std::make_unique<RecordFamilyModel>(Ds0Spec()));
    target.AddModel(30, std::move(muxes[1]));
    target.AddModel(31, std::make_unique<TargetInfoModel>());
    target.AddModel(32, std::move(e1));
    target.AddModel(33, std::move(e3));
    target.AddModel(34, std::move(e123));
    auto pdhMux = std::make_unique<RecordFamilyModel>(ConfigMuxSpec(35));
    RecordFamilyModel* pdhMuxModel = pdhMux.get();
    target.AddModel(35, std::move(pdhMux));
    target.AddModel(36, std::move(muxes[4]));
    target.AddModel(37, std::make_unique<RecordFamilyModel>(StmConnectorSpec()));
    target.AddModel(38, std::move(muxes[2]));
    target.AddModel(39, std::make_unique<NetManageInfoModel>());
    target.AddModel(42, std::make_unique<RecordFamilyModel>(E0Spec()));
    target.AddModel(43, std::move(muxes[3]));
    target.AddModel(47, std::make_unique<FmsModel>());
    target.AddModel(48, std::make_unique<SysLogModel>());
    target.AddModel(49, std::make_unique<MaintenanceModel>());
    target.AddModel(52, std::move(clock));
    target.AddModel(53, std::make_unique<SdsModel>());
    auto smartMode = std::make_unique<SmartModeModel>();
    smartMode->testFromScan = [testcaseModel, pdhMuxModel](const PATH_SELECTION_CONFIG& selection,
                                                           bool sdh) {
        return family_models::TestFromScan(*testcaseModel, *pdhMuxModel, selection, sdh);
    };
    target.AddModel(54, std::move(smartMode));
    target.AddModel(55, std::make_unique<SystemManagerModel>());
    target.AddModel(56, std::make_unique<TargetSettingsModel>());
    auto epms = std::make_unique<EpmsModel>();
    epms->testCase = [cases = testcaseModel] { return cases->Read<TEST_CASE_CONFIG>(38); };
    // The PM figures of a test's DS1, E1, DS3, E3 and E4 signals are those of the analysers
    // that receive them: an M13 test's DS3 is its multiplex's DS3 layer.
    const auto ds1Monitor =
        family_models::Monitor(ds1Model->analyserSeconds, family_models::Ds1Performance());
    const auto ds3Monitor =
        family_models::Monitor(*ds3Model->Analyser(), family_models::Ds3Performance());
    const auto m13Monitor =
        family_models::Monitor(*m13Model->Analyser(), family_models::M13Performance());
    const auto e1Monitor =
        family_models::Monitor(*e1Model->Analyser(), family_models::E1Performance());
    const auto e3Monitor =
        family_models::Monitor(*e3Model->Analyser(), family_models::E3Performance());
    const auto e4Monitor =
        family_models::Monitor(*e4Model->Analyser(), family_models::E4Performance());
    epms->figuresOf = [=](DWORD test, std::uint64_t signal, DWORD standard,
                          std::vector<BYTE>& record) {
        if (test > 1) {
            return false;
        }
        const DWORD type = family_models::TestsOf(*testcaseModel).types[test];
        const unsigned used = AnalysersOfTestType(type);
        constexpr std::uint64_t kDs1 = 0x1;
        constexpr std::uint64_t kE1 = 0x2;
        constexpr std::uint64_t kDs3 = 0x4;
        constexpr std::uint64_t kE3 = 0x8;
        constexpr std::uint64_t kE4 = 0x10;
        constexpr DWORD kM13 = 3;
        // The M13 test with E1 tributaries runs on the same multiplex's DS3 layer.
        constexpr DWORD kM13E1 = 73;
        if (signal == kDs1 && (used & analysers::kDs1) != 0) {
            return ds1Monitor->Figures(standard, record);
        }
        if (signal == kE1 && (used & analysers::kE1) != 0) {
            return e1Monitor->Figures(standard, record);
        }
        if (signal == kDs3 && (used & analysers::kDs3) != 0) {
            const bool multiplexed = type == kM13 || type == kM13E1;
            return (multiplexed ? m13Monitor : ds3Monitor)->Figures(standard, record);
        }
        if (signal == kE3 && (used & analysers::kE3) != 0) {
            return e3Monitor->Figures(standard, record);
        }
        if (signal == kE4 && (used & analysers::kE4) != 0) {
            return e4Monitor->Figures(standard, record);
        }
        return false;
    };
    target.AddModel(59, std::move(epms));
    target.AddModel(61, std::make_unique<CommLoggerModel>());
    target.AddModel(63, std::move(e4));
    target.AddModel(65, std::make_unique<AutoDetectionModel>());
    target.AddModel(66, std::make_unique<RecordFamilyModel>(OcConnectorSpec()));
    target.AddModel(67, std::make_unique<RoundTripDelayModel>());
    target.AddModel(68, std::move(freqOffset));
    target.AddModel(69, std::make_unique<TargetStatsModel>());
    target.AddModel(70, std::make_unique<SdtModel>());
}

} // namespace sim
