#include "src/data/UdsSmartModeService.h"

#include "platform/base/Clock.h"
#include "src/core/Trace.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsWriteJournal.h"
#include "src/link/OpcodeHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace uds_smart_mode_service {

inline constexpr WORD kScanStatus = 165;
inline constexpr WORD kInterfacePort = 166;
inline constexpr WORD kHighOrderPath = 167;
inline constexpr WORD kLowOrderPath = 168;
inline constexpr WORD kPathSelection = 170;
inline constexpr WORD kScanConfig = 171;
inline constexpr WORD kTestCase = 38;
inline constexpr WORD kVt15Mux = 197;
inline constexpr DWORD kVt15MuxSize = 25;
inline constexpr WORD kLastPosition = 191;
inline constexpr const char* kSectionTrace = "Vurn  Inc. SONET/SDH section trace test message";
inline constexpr const char* kPathTrace = "Vurn  Inc. SONET/SDH path trace test message";

// Members of a LOP group by the path type of the first LOP of a VT-structured STS-1.
int VtMembers(BYTE type) {
    switch (type) {
    case 0:
    case 8:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return 0;
    }
}

// Members of a TUG-2 group by the path type of the last LOP read.
int TugMembers(BYTE type) {
    switch (type) {
    case 5:
    case 8:
        return 1;
    case 6:
        return 3;
    case 7:
        return 4;
    default:
        return 0;
    }
}

void PutTrace(BYTE* field, const char* text) {
    std::memset(field, ' ', 64);
    std::memcpy(field, text, std::min<std::size_t>(std::strlen(text), 64));
}

} // namespace uds_smart_mode_service

namespace uds {

SmartModeService::SmartModeService(RecordCache& cache, const WriteJournal& journal, Needs needs)
    : m_cache(cache), m_journal(journal), m_needs(std::move(needs)) {}

SmartModeService::~SmartModeService() {
    StopTasks();
}

void SmartModeService::SetCallback(UDSCallback callback, void* userData) {
    m_userData.store(userData);
    m_callback.store(callback);
}

void SmartModeService::PathArrived(WORD structId, const BYTE* record, DWORD length,
                                   UDSCallback hopCallback) {
    const UDSCallback callback = structId == 167 ? hopCallback : m_callback.load();
    if (callback != nullptr) {
        // Held across the call: a consumer that keeps the entry takes its own share.
        const std::shared_ptr<PathEntry> entry = structId == 167
                                                     ? m_resultQueue.AddHop(record, length)
                                                     : m_resultQueue.AddLop(record, length);
        callback(m_userData.load(), structId, entry.get());
    }
}

void SmartModeService::SelectionArrived(WORD structId) {
    const UDSCallback callback = m_callback.load();
    if (callback != nullptr) {
        callback(m_userData.load(), structId, nullptr);
    }
}

BYTE SmartModeService::SetSelfDiagnostic(const BYTE* record) {
    const JournalScope journal(m_journal, "SetSelfDiagnostic", 173, record, m_sdsConfig.size());
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::memcpy(m_sdsConfig.data(), record, m_sdsConfig.size());
    }
    if (!m_needs.connected()) {
        return 12;
    }
    Call call;
    call.record = const_cast<BYTE*>(record);
    call.size = static_cast<DWORD>(m_sdsConfig.size());
    return m_needs.forward(Request::SetSelfDiagnosticAPI, call);
}

WORD SmartModeService::ScanParameter() const {
    BYTE config[kScanConfigSize] = {};
    m_cache.Read(uds_smart_mode_service::kScanConfig, 0, config, sizeof config);
    return Word16(config, 8);
}

BYTE SmartModeService::SetScanConfig(const BYTE* bytes) {
    namespace sm = uds_smart_mode_service;
    const JournalScope journal(m_journal, "SetScanConfig", sm::kScanConfig, bytes, kScanConfigSize);
    const CacheTarget config = m_cache.TargetOf(sm::kScanConfig, 0);
    if (!config || config.size < kScanConfigSize) {
        return opstatus::kNotRegistered;
    }
    const BYTE kind = bytes[6];
    {
        std::lock_guard<std::mutex> guard(*config.lock);
        config.cache[6] = kind;
        std::memcpy(config.cache + 8, bytes + 8, 2);
    }
    if (m_needs.connected()) {
        Call call;
        call.record = const_cast<BYTE*>(bytes);
        call.size = kScanConfigSize;
        return m_needs.forward(Request::SendToTargetScanConfigAPI, call);
    }
    BYTE status[kScanStatusSize] = {};
    m_cache.Read(sm::kScanStatus, 0, status, sizeof status);
    const DWORD mask = Word32(status, 12);
    const auto allowed = [mask](int bit) { return (mask & (1u << bit)) != 0; };
    // The configuration is reported before the demo task starts, so its first status never
    // overtakes the configuration that started it.
    BYTE cached[kScanConfigSize] = {};
    m_cache.CopyOut(config, cached, sizeof cached);
    m_needs.arrived(sm::kScanConfig, cached, sizeof cached);
    if (kind == 1 && allowed(1)) {
        PostTask([this] { DemoHop(); }, "SmartModeDemoHOPInfoTask");
    } else if (kind == 2 && allowed(2)) {
        PostTask([this] { DemoLop(); }, "SmartModeDemoLOPInfoTask");
    } else if (kind == 3 && status[6] == 5) {
        PostTask([this] { DemoStop(); }, "smartModeDemoStopScanTask");
    } else if (kind == 4 && allowed(3)) {
        PostTask([this] { DemoAlarm(); }, "smartModeDemoAlarmScanTask");
    } else if (kind == 5 && allowed(4)) {
        PostTask([this] { DemoTestCase(); }, "smartModeDemoTestCaseTask");
    }
    return 1;
}

BYTE SmartModeService::SetPathSelectionConfig(const BYTE* bytes) {
    namespace sm = uds_smart_mode_service;
    const JournalScope journal(m_journal, "SetPathSelectionConfig", sm::kPathSelection, bytes,
                               kPathSelectionSize);
    if (m_needs.connected()) {
        Call call;
        call.record = const_cast<BYTE*>(bytes);
        call.size = kPathSelectionSize;
        return m_needs.forward(Request::SendToTargetPathSelectionConfigAPI, call);
    }
    BYTE selection[kPathSelectionSize] = {};
    m_cache.Read(sm::kPathSelection, 0, selection, sizeof selection);
    PutWord32(selection, 0, kPathSelectionSize);
    PutWord16(selection, 4, 1);
    PutWord16(selection, 6, 0);
    bool named = false;
    for (DWORD at : {8u, 10u, 12u}) {
        named = named || Word16(bytes, at) != kNoNumber;
    }
    if (named) {
        std::memcpy(selection + 8, bytes + 8, 6);
    }
    m_smartModeScan.store(named ? 1 : 0);
    m_needs.arrived(sm::kPathSelection, selection, sizeof selection);
    platform::SleepMs(100);
    // The selected HOP as the target would report it.
    BYTE hop[kHighOrderPathSize];
    InitHighOrderPathInfo(hop);
    const bool sdh = ScanParameter() == 2;
    PutWord16(hop, hop::kPosition, 0);
    PutWord16(hop, hop::kSize, 1);
    hop[hop::kType] = sdh ? 10 : 4;
    const WORD number[5] = {kNoNumber, static_cast<WORD>(sdh ? 1 : kNoNumber),
                            static_cast<WORD>(sdh ? 1 : kNoNumber), 1, 1};
    for (DWORD i = 0; i < 5; ++i) {
        PutWord16(hop, hop::kNumber + 2 * i, number[i]);
    }
    hop[hop::kStructured] = 1;
    hop[hop::kPayload] = 2;
    PutWord32(hop, hop::kSupport, Word32(hop, hop::kSupport) | 3);
    PutWord32(hop, hop::kApplicability, Word32(hop, hop::kApplicability) | 3);
    sm::PutTrace(hop + hop::kTrace, sm::kPathTrace);
    m_needs.arrived(sm::kHighOrderPath, hop, sizeof hop);
    return 1;
}

void SmartModeService::PostTask(std::function<void()> task, const char* name) {
    {
        std::lock_guard<std::mutex> guard(m_taskQueueLock);
        // A task of a connection that is closing (or of tasks that stop) would run first on the
        // next connection: it goes with the rest.
        if (m_tasksStopping || m_needs.closing()) {
            return;
        }
        m_tasks.push_back(std::move(task));
        if (!m_taskRunner.IsRunning() &&
            !m_taskRunner.Start([this](platform::Thread& thread) { TaskRunner(thread); },
                                "SmartModeTasks")) {
            // No thread to run it: the task is not run later by surprise.
            m_tasks.pop_back();
            if (name != nullptr) {
                TraceMsg("Cannot start %s task!", name);
            }
            return;
        }
    }
    m_taskReady.Set();
}

void SmartModeService::TaskRunner(platform::Thread& thread) {
    while (!thread.StopRequested()) {
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> guard(m_taskQueueLock);
            if (!m_tasks.empty()) {
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
        }
        if (task) {
            task();
            continue;
        }
        platform::WaitForAny({&m_taskReady, &thread.StopEvent()}, platform::kInfinite);
    }
}

bool SmartModeService::DemoWait(DWORD ms) {
    return m_taskRunner.StopEvent().Wait(ms) == platform::WaitResult::Timeout;
}

void SmartModeService::StopTasks() {
    {
        std::lock_guard<std::mutex> guard(m_taskQueueLock);
        m_tasksStopping = true;
    }
    m_taskRunner.StopAndJoin();
    // The discovery threads are joined before a posted task may start a runner again: that task
    // would stop and start them on its own thread.
    StopPathInfoTasks();
    m_demoRunning.store(0);
    std::lock_guard<std::mutex> guard(m_taskQueueLock);
    m_tasks.clear();
    m_tasksStopping = false;
}

void SmartModeService::RequestDiscoveryRestart() {
    PostTask([this] {
        StopPathInfoTasks();
        StartPathInfoTasks();
    });
}

void SmartModeService::PlayRecord(WORD structId, BYTE* record, DWORD size) {
    m_needs.arrived(structId, record, size);
}

void SmartModeService::PlayStatus(BYTE state, int mask, int progress, int interfaceIndex) {
    BYTE status[kScanStatusSize] = {};
    m_cache.Read(uds_smart_mode_service::kScanStatus, 0, status, sizeof status);
    PutWord32(status, 0, kScanStatusSize);
    status[6] = state;
    if (mask >= 0) {
        PutWord32(status, 12, static_cast<DWORD>(mask));
    }
    if (progress >= 0) {
        status[9] = static_cast<BYTE>(progress);
    }
    if (interfaceIndex >= 0) {
        status[8] = static_cast<BYTE>(interfaceIndex);
    }
    status[10] = 0;
    PlayRecord(uds_smart_mode_service::kScanStatus, status, sizeof status);
}

void SmartModeService::MakeDemoHop(BYTE* record, WORD position, WORD width, bool sdh) const {
    InitHighOrderPathInfo(record);
    PutWord16(record, hop::kPosition, position);
    PutWord16(record, hop::kSize, width);
    const BYTE sdhType = width == 1 ? 10 : width == 3 ? 8 : width == 12 ? 7 : 6;
    const BYTE sonetType = width == 1 ? 4 : width == 3 ? 3 : width == 12 ? 2 : 1;
    record[hop::kType] = sdh ? sdhType : sonetType;
    WORD number[5] = {kNoNumber, kNoNumber, kNoNumber, static_cast<WORD>(position / 3 + 1),
                      static_cast<WORD>(position % 3 + 1)};
    if (sdh) {
        number[1] = static_cast<WORD>(position / 48 % 4 + 1);
        number[2] = static_cast<WORD>(position / 12 % 4 + 1);
        number[3] = static_cast<WORD>(position / 3 % 4 + 1);
        number[4] = static_cast<WORD>(position % 3 + 1);
        // The parts below the path's width name nothing.
        const int zeroFrom = width == 3 ? 4 : width == 12 ? 3 : width == 48 ? 2 : 5;
        for (int i = zeroFrom; i < 5; ++i) {
            number[i] = 0;
        }
    }
    for (DWORD i = 0; i < 5; ++i) {
        PutWord16(record, hop::kNumber + 2 * i, number[i]);
    }
    record[hop::kPayload] = 1;
    if (position == 0) {
        record[hop::kStructured] = 1;
        record[hop::kPayload] = 2;
    }
    uds_smart_mode_service::PutTrace(record + hop::kTrace, uds_smart_mode_service::kPathTrace);
}

void SmartModeService::DemoHop() {
    namespace sm = uds_smart_mode_service;
    m_demoRunning.store(1);
    const bool sdh = ScanParameter() == 2;
    PlayStatus(2, 2, -1, -1);
    if (DemoWait(2000)) {
        BYTE port[kInterfacePortSize];
        InitInterfacePortInfo(port);
        port[6] = 8;
        port[7] = sdh ? 10 : 9;
        const std::uint64_t frequency = 9953280000ull;
        std::memcpy(port + 8, &frequency, 8);
        port[16] = 1;
        sm::PutTrace(port + 17, sm::kSectionTrace);
        PutWord32(port, 99, 7);
        PutWord32(port, 103, 7);
        PlayRecord(sm::kInterfacePort, port, sizeof port);
        BYTE config[kScanConfigSize] = {};
        m_cache.Read(sm::kScanConfig, 0, config, sizeof config);
        PlayRecord(sm::kScanConfig, config, sizeof config);
    }
    bool going = DemoWait(500);
    if (going) {
        PlayStatus(3, -1, -1);
    }
    struct Path {
        WORD position;
        WORD width;
    };
    std::vector<Path> paths;
    for (WORD p = 0; p < 24; ++p) {
        paths.push_back({p, 1});
    }
    for (WORD p : {24, 27, 30, 33}) {
        paths.push_back({p, 3});
    }
    paths.push_back({36, 12});
    for (WORD p : {48, 96, 144}) {
        paths.push_back({p, 48});
    }
    for (const Path& path : paths) {
        if (!(going = going && DemoWait(150))) {
            break;
        }
        BYTE hop[kHighOrderPathSize];
        MakeDemoHop(hop, path.position, path.width, sdh);
        PlayRecord(sm::kHighOrderPath, hop, sizeof hop);
        if (!(going = DemoWait(150))) {
            break;
        }
        const int reached = path.width == 1 ? path.position : path.position + path.width;
        PlayStatus(3, -1, reached * 100 / 192);
    }
    if (going) {
        PlayStatus(1, 31, -1);
        BYTE selection[kPathSelectionSize] = {};
        PutWord32(selection, 0, kPathSelectionSize);
        PutWord16(selection, 4, 1);
        for (DWORD at : {8u, 10u, 12u}) {
            PutWord16(selection, at, kNoNumber);
        }
        PlayRecord(sm::kPathSelection, selection, sizeof selection);
        BYTE first[kHighOrderPathSize];
        MakeDemoHop(first, 0, 1, sdh);
        PlayRecord(sm::kHighOrderPath, first, sizeof first);
        m_demoRunning.store(0);
        StartDemoAlarmScan();
    }
    m_demoRunning.store(0);
}

// A path scan of the demo goes on with the alarm scan, as a target's does.
void SmartModeService::StartDemoAlarmScan() {
    BYTE alarm[kScanConfigSize] = {};
    PutWord32(alarm, 0, kScanConfigSize);
    PutWord16(alarm, 4, 2);
    alarm[6] = 4;
    PutWord16(alarm, 8, ScanParameter());
    SetScanConfig(alarm);
}

void SmartModeService::DemoLop() {
    namespace sm = uds_smart_mode_service;
    m_demoRunning.store(1);
    const bool sdh = ScanParameter() == 2;
    PlayStatus(4, 4, -1);
    BYTE hop[kHighOrderPathSize];
    MakeDemoHop(hop, 0, 1, sdh);
    PlayRecord(sm::kHighOrderPath, hop, sizeof hop);
    bool going = DemoWait(1000);
    for (WORD group = 1; going && group <= 7; ++group) {
        for (WORD member = 1; going && member <= 4; ++member) {
            BYTE lop[kLowOrderPathSize];
            InitLowOrderPathInfo(lop);
            PutWord16(lop, lop::kNumber, kNoNumber);
            PutWord16(lop, lop::kNumber + 2, group);
            PutWord16(lop, lop::kNumber + 4, member);
            PutWord16(lop, lop::kHopPosition, 0);
            lop[lop::kType] = sdh ? 7 : 3;
            PlayRecord(sm::kLowOrderPath, lop, sizeof lop);
            going = DemoWait(100);
            if (going) {
                PlayStatus(4, -1, -1);
                going = DemoWait(100);
            }
        }
        going = going && DemoWait(300);
    }
    if (going) {
        hop[hop::kLopCount] = 28;
        PlayRecord(sm::kHighOrderPath, hop, sizeof hop);
        PlayStatus(1, 31, -1);
        BYTE selection[kPathSelectionSize] = {};
        PutWord32(selection, 0, kPathSelectionSize);
        PutWord16(selection, 4, 1);
        PutWord16(selection, 8, kNoNumber);
        PutWord16(selection, 10, 1);
        PutWord16(selection, 12, 1);
        PlayRecord(sm::kPathSelection, selection, sizeof selection);
        m_demoRunning.store(0);
        StartDemoAlarmScan();
    }
    m_demoRunning.store(0);
}

void SmartModeService::DemoAlarm() {
    m_demoRunning.store(1);
    if (DemoWait(1000)) {
        PlayStatus(5, 31, -1);
    }
    m_demoRunning.store(0);
}

void SmartModeService::DemoStop() {
    m_demoRunning.store(1);
    if (DemoWait(500)) {
        BYTE status[kScanStatusSize] = {};
        m_cache.Read(uds_smart_mode_service::kScanStatus, 0, status, sizeof status);
        const DWORD mask = (Word32(status, 12) & ~(1u << 5)) | 1u;
        PlayStatus(1, static_cast<int>(mask), -1);
    }
    m_demoRunning.store(0);
}

void SmartModeService::DemoTestCase() {
    namespace sm = uds_smart_mode_service;
    m_demoRunning.store(1);
    if (!DemoWait(500)) {
        m_demoRunning.store(0);
        return;
    }
    PlayStatus(1, 1, -1);
    BYTE testCase[98] = {};
    m_cache.Read(sm::kTestCase, 0, testCase, sizeof testCase);
    BYTE selection[kPathSelectionSize] = {};
    m_cache.Read(sm::kPathSelection, 0, selection, sizeof selection);
    BYTE port[kInterfacePortSize] = {};
    m_cache.Read(sm::kInterfacePort, 0, port, sizeof port);
    const bool noPath = Word16(selection, 8) == kNoNumber && Word16(selection, 10) == kNoNumber &&
                        Word16(selection, 12) == kNoNumber;
    const bool sdh = port[7] == 10;
    // The first test whose entry flag is clear takes the scanned signal.
    const int test = testCase[16] == 0 ? 0 : testCase[16 + 17] == 0 ? 1 : -1;
    if (test >= 0) {
        const DWORD block = 17 * static_cast<DWORD>(test);
        testCase[16 + block] = 1;
        const DWORD type = noPath ? (sdh ? 145 : 23) : (sdh ? 144 : 21);
        PutWord32(testCase, 4 + block, type);
    }
    PutWord32(testCase, 0, 98);
    PlayRecord(sm::kTestCase, testCase, sizeof testCase);
    if (!noPath && test >= 0) {
        // The VT1.5 multiplex record names the selected tributary by its group and number and
        // by the sequential number of the interleaved groups, as the test setup writes them.
        BYTE mux[sm::kVt15MuxSize] = {};
        m_cache.Read(sm::kVt15Mux, 0, mux, sizeof mux);
        PutWord32(mux, 0, sm::kVt15MuxSize);
        PutWord16(mux, 17, 3);
        const int group = static_cast<std::int16_t>(Word16(selection, 10));
        const int member = static_cast<std::int16_t>(Word16(selection, 12));
        if (group >= 1 && group <= 7 && member >= 1 && member <= 4) {
            mux[4] = 50;
            PutWord32(mux, 8, static_cast<DWORD>(7 * (member - 1) + group - 1));
            mux[19] = static_cast<BYTE>(group - 1);
            mux[20] = static_cast<BYTE>(member - 1);
        }
        PlayRecord(sm::kVt15Mux, mux, sizeof mux);
    }
    BYTE config[kScanConfigSize] = {};
    PutWord32(config, 0, kScanConfigSize);
    PutWord16(config, 4, 2);
    config[6] = 5;
    PlayRecord(sm::kScanConfig, config, sizeof config);
    m_demoRunning.store(0);
}

void SmartModeService::ReportPath(DWORD structId, void* record) {
    const UDSCallback callback = m_callback.load();
    if (callback != nullptr) {
        callback(m_userData.load(), structId, record);
    }
}

BYTE SmartModeService::ReadHop(WORD position, BYTE* out) {
    InitHighOrderPathInfo(out);
    PutWord16(out, hop::kPosition, position);
    return m_needs.read(uds_smart_mode_service::kHighOrderPath, out);
}

BYTE SmartModeService::ReadLop(WORD tug3, WORD group, WORD member, WORD position, BYTE* out) {
    InitLowOrderPathInfo(out);
    PutWord16(out, lop::kNumber, tug3);
    PutWord16(out, lop::kNumber + 2, group);
    PutWord16(out, lop::kNumber + 4, member);
    PutWord16(out, lop::kHopPosition, position);
    return m_needs.read(uds_smart_mode_service::kLowOrderPath, out);
}

void SmartModeService::HopTask(platform::Thread& thread) {
    namespace sm = uds_smart_mode_service;
    m_hopRunning.store(1);
    m_hopContinue.store(1);
    DWORD position = 0;
    while (m_hopContinue.load() != 0 && !thread.StopRequested()) {
        BYTE hop[kHighOrderPathSize];
        const WORD size =
            ReadHop(static_cast<WORD>(position), hop) == 1 ? Word16(hop, hop::kSize) : 0;
        // A path without a size, or past the last position, would never end the walk.
        if (size == 0 || position > sm::kLastPosition) {
            m_hopContinue.store(0);
            break;
        }
        ReportPath(sm::kHighOrderPath, m_resultQueue.AddHop(hop, sizeof hop).get());
        position += size;
    }
    BYTE selection[kPathSelectionSize] = {};
    m_needs.read(sm::kPathSelection, selection);
    const CacheTarget cached = m_cache.TargetOf(sm::kPathSelection, 0);
    ReportPath(sm::kPathSelection, cached.cache);
    m_hopRunning.store(0);
}

void SmartModeService::LopTask(platform::Thread& thread) {
    namespace sm = uds_smart_mode_service;
    m_lopContinue.store(1);
    m_lopRunning.store(1);
    const CacheTarget cachedSelection = m_cache.TargetOf(sm::kPathSelection, 0);
    BYTE selection[kPathSelectionSize] = {};
    m_needs.read(sm::kPathSelection, selection);
    ReportPath(sm::kPathSelection, cachedSelection.cache);
    const WORD position = Word16(selection, 6);
    const auto going = [&] { return m_lopContinue.load() != 0 && !thread.StopRequested(); };
    const auto found = [&](BYTE* lop) {
        ReportPath(sm::kLowOrderPath, m_resultQueue.AddLop(lop, kLowOrderPathSize).get());
    };
    BYTE hop[kHighOrderPathSize];
    if (ReadHop(position, hop) == 1 && hop[hop::kStructured] == 1) {
        const BYTE type = hop[hop::kType];
        BYTE lop[kLowOrderPathSize];
        if (type == 4) {
            for (WORD group = 1; group <= 7 && going(); ++group) {
                if (ReadLop(kNoNumber, group, 1, position, lop) != 1) {
                    break;
                }
                found(lop);
                const int members = sm::VtMembers(lop[lop::kType]);
                if (members == 0) {
                    break;
                }
                bool failed = false;
                for (WORD member = 2; member <= members && going(); ++member) {
                    if (ReadLop(kNoNumber, group, member, position, lop) != 1) {
                        failed = true;
                        break;
                    }
                    found(lop);
                }
                if (failed) {
                    break;
                }
            }
        } else if (type == 9 || type == 10) {
            const WORD tug3 = type == 9 ? Word16(hop, hop::kTug3) : kNoNumber;
            if (ReadLop(tug3, 1, 1, position, lop) == 1 && lop[lop::kType] != 4) {
                for (WORD group = 1; group <= 7 && going(); ++group) {
                    const int members = sm::TugMembers(lop[lop::kType]);
                    bool failed = false;
                    for (WORD member = 1; member <= members && going(); ++member) {
                        BYTE read[kLowOrderPathSize];
                        if (ReadLop(tug3, group, member, position, read) != 1) {
                            failed = true;
                            break;
                        }
                        found(read);
                    }
                    // A member the unit did not give ends the groups, as in the VT walk.
                    if (failed || group == 7 || ReadLop(tug3, group + 1, 1, position, lop) != 1) {
                        break;
                    }
                }
            }
        }
    }
    if (cachedSelection) {
        m_cache.CopyIn(cachedSelection, selection, kPathSelectionSize);
    }
    m_scanFinished.store(1);
    ReportPath(sm::kPathSelection, cachedSelection.cache);
    m_lopRunning.store(0);
    m_lopContinue.store(0);
}

bool SmartModeService::StartGetHOPInfoTask() {
    const std::lock_guard<std::recursive_mutex> discovery(m_discoveryLock);
    m_hopTask.Join();
    // Running from its start, not from when its thread first runs: a caller that asks meanwhile
    // would take the discovery for ended and start or stop another.
    m_hopRunning.store(1);
    if (!m_hopTask.Start([this](platform::Thread& thread) { HopTask(thread); }, "GetHOPInfo")) {
        m_hopRunning.store(0);
        TraceMsg("Cannot start GetHOPInfo task!");
        return false;
    }
    return true;
}

bool SmartModeService::StartGetLOPInfoTask() {
    const std::lock_guard<std::recursive_mutex> discovery(m_discoveryLock);
    m_lopTask.Join();
    m_lopRunning.store(1);
    if (!m_lopTask.Start([this](platform::Thread& thread) { LopTask(thread); }, "GetLOPInfo")) {
        m_lopRunning.store(0);
        TraceMsg("Cannot start GetLOPInfo task!");
        return false;
    }
    return true;
}

bool SmartModeService::StartPathInfoTasks() {
    const std::lock_guard<std::recursive_mutex> discovery(m_discoveryLock);
    m_scanFinished.store(0);
    m_hopContinue.store(1);
    m_lopContinue.store(1);
    if (!m_needs.connected()) {
        return true;
    }
    if (!StartGetHOPInfoTask()) {
        m_scanFinished.store(1);
        return false;
    }
    return StartGetLOPInfoTask();
}

void SmartModeService::StopPathInfoTasks() {
    const std::lock_guard<std::recursive_mutex> discovery(m_discoveryLock);
    // The flags end the walks between two requests; the threads are always joined.
    m_hopContinue.store(0);
    m_lopContinue.store(0);
    m_hopTask.StopAndJoin();
    m_lopTask.StopAndJoin();
    m_hopRunning.store(0);
    m_lopRunning.store(0);
}

} // namespace uds
