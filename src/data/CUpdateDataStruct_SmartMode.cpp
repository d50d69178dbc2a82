// Smart Mode: scans and path selection, the two discovery tasks that walk the found paths, and
// offline the demo tasks that play a scan as a target would.

#include "platform/base/Clock.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsRecordCache.h"
#include "src/link/OpcodeHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace update_data_struct_smart_mode {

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

uds::AccessorRow SmartRow(WORD structId, uds::Request request) {
    return {"SmartMode", uds::Rule::C, uds::Shape::GetF, "", request, structId, structId, "None"};
}

} // namespace update_data_struct_smart_mode

// --- Accessors -----------------------------------------------------------------------------------

BYTE CUpdateDataStruct::GetSmartRecord(WORD structId, uds::Request request, BYTE* record,
                                       BYTE force, const CacheFix& before) {
    const Target target = m_cache->TargetOf(structId, 0);
    if (!target) {
        return opstatus::kNotRegistered;
    }
    if (before) {
        std::lock_guard<std::mutex> guard(*target.lock);
        before(target.cache, target.size);
    }
    uds::Args args;
    args.record = record;
    args.force = force;
    return GetChannelRule(update_data_struct_smart_mode::SmartRow(structId, request), target, args,
                          uds::Call{});
}

BYTE CUpdateDataStruct::GetScanConfig(SCAN_CONFIG& record, BYTE force) {
    return GetSmartRecord(171, uds::Request::GetFromTargetScanConfigAPI,
                          reinterpret_cast<BYTE*>(&record), force);
}

BYTE CUpdateDataStruct::GetScanStatusInfo(SCAN_STATUS_INFO& record, BYTE force) {
    return GetSmartRecord(165, uds::Request::GetFromTargetScanStatusInfoAPI,
                          reinterpret_cast<BYTE*>(&record), force);
}

BYTE CUpdateDataStruct::GetInterfacePortInfo(INTERFACE_PORT_INFO& record, BYTE force) {
    return GetSmartRecord(166, uds::Request::GetFromTargetInterfacePortInfoAPI,
                          reinterpret_cast<BYTE*>(&record), force);
}

BYTE CUpdateDataStruct::GetHighOrderPathInfo(HIGH_ORDER_PATH_INFO& record, BYTE force) {
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    const WORD position = uds::Word16(bytes, uds::hop::kPosition);
    return GetSmartRecord(167, uds::Request::GetFromTargetHighOrderPathInfoAPI, bytes, force,
                          [position](BYTE* cache, DWORD size) {
                              if (size >= uds::kHighOrderPathSize) {
                                  uds::PutWord16(cache, uds::hop::kPosition, position);
                              }
                          });
}

BYTE CUpdateDataStruct::GetLowOrderPathInfo(LOW_ORDER_PATH_INFO& record, BYTE force) {
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    BYTE id[8];
    std::memcpy(id, bytes + uds::lop::kNumber, 8);
    return GetSmartRecord(168, uds::Request::GetFromTargetLowOrderPathInfoAPI, bytes, force,
                          [&id](BYTE* cache, DWORD size) {
                              if (size >= uds::kLowOrderPathSize) {
                                  std::memcpy(cache + uds::lop::kNumber, id, 8);
                              }
                          });
}

BYTE CUpdateDataStruct::GetPathSelectionConfig(PATH_SELECTION_CONFIG& record, BYTE force) {
    return GetSmartRecord(170, uds::Request::GetFromTargetPathSelectionConfigAPI,
                          reinterpret_cast<BYTE*>(&record), force);
}

bool CUpdateDataStruct::RemoveHOPEntry(const HIGH_ORDER_PATH_INFO& record) {
    return m_resultQueue.RemoveHop(reinterpret_cast<const BYTE*>(&record));
}

bool CUpdateDataStruct::RemoveLOPEntry(const LOW_ORDER_PATH_INFO& record) {
    return m_resultQueue.RemoveLop(reinterpret_cast<const BYTE*>(&record));
}

BYTE CUpdateDataStruct::SetSelfDiagnostic(const SDS_CONFIG& record) {
    const uds::JournalScope journal(m_writeJournal, "SetSelfDiagnostic", 173, &record,
                                    m_sdsConfig.size());
    {
        std::lock_guard<std::mutex> guard(m_cache->FreeLock());
        std::memcpy(m_sdsConfig.data(), &record, m_sdsConfig.size());
    }
    if (!IsConnected()) {
        return 12;
    }
    uds::Call call;
    call.record = const_cast<SDS_CONFIG*>(&record);
    call.size = static_cast<DWORD>(m_sdsConfig.size());
    return Forward(uds::Request::SetSelfDiagnosticAPI, call);
}

BYTE CUpdateDataStruct::StopSelfDiagnostic() {
    uds::Call call;
    return Forward(uds::Request::StopSelfDiagnosticAPI, call);
}

// --- Scan and path selection ---------------------------------------------------------------------

WORD CUpdateDataStruct::ScanParameter() const {
    BYTE config[uds::kScanConfigSize] = {};
    ReadCache(update_data_struct_smart_mode::kScanConfig, 0, config, sizeof config);
    return uds::Word16(config, 8);
}

BYTE CUpdateDataStruct::SetScanConfig(const SCAN_CONFIG& record) {
    namespace sm = update_data_struct_smart_mode;
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    const uds::JournalScope journal(m_writeJournal, "SetScanConfig", sm::kScanConfig, bytes,
                                    uds::kScanConfigSize);
    const Target config = m_cache->TargetOf(sm::kScanConfig, 0);
    if (!config || config.size < uds::kScanConfigSize) {
        return opstatus::kNotRegistered;
    }
    const BYTE kind = bytes[6];
    {
        std::lock_guard<std::mutex> guard(*config.lock);
        config.cache[6] = kind;
        std::memcpy(config.cache + 8, bytes + 8, 2);
    }
    if (IsConnected()) {
        uds::Call call;
        call.record = const_cast<BYTE*>(bytes);
        call.size = uds::kScanConfigSize;
        return Forward(uds::Request::SendToTargetScanConfigAPI, call);
    }
    BYTE status[uds::kScanStatusSize] = {};
    ReadCache(sm::kScanStatus, 0, status, sizeof status);
    const DWORD mask = uds::Word32(status, 12);
    const auto allowed = [mask](int bit) { return (mask & (1u << bit)) != 0; };
    // The configuration is reported before the demo task starts, so its first status never
    // overtakes the configuration that started it.
    BYTE cached[uds::kScanConfigSize] = {};
    m_cache->CopyOut(config, cached, sizeof cached);
    UpdateCallback(nullptr, this, sm::kScanConfig, cached, sizeof cached);
    if (kind == 1 && allowed(1)) {
        PostTask([this] { DemoHop(); });
    } else if (kind == 2 && allowed(2)) {
        PostTask([this] { DemoLop(); });
    } else if (kind == 3 && status[6] == 5) {
        PostTask([this] { DemoStop(); });
    } else if (kind == 4 && allowed(3)) {
        PostTask([this] { DemoAlarm(); });
    } else if (kind == 5 && allowed(4)) {
        PostTask([this] { DemoTestCase(); });
    }
    return 1;
}

BYTE CUpdateDataStruct::SetPathSelectionConfig(const PATH_SELECTION_CONFIG& record) {
    namespace sm = update_data_struct_smart_mode;
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    const uds::JournalScope journal(m_writeJournal, "SetPathSelectionConfig", sm::kPathSelection,
                                    bytes, uds::kPathSelectionSize);
    if (IsConnected()) {
        uds::Call call;
        call.record = const_cast<BYTE*>(bytes);
        call.size = uds::kPathSelectionSize;
        return Forward(uds::Request::SendToTargetPathSelectionConfigAPI, call);
    }
    BYTE selection[uds::kPathSelectionSize] = {};
    ReadCache(sm::kPathSelection, 0, selection, sizeof selection);
    uds::PutWord32(selection, 0, uds::kPathSelectionSize);
    uds::PutWord16(selection, 4, 1);
    uds::PutWord16(selection, 6, 0);
    bool named = false;
    for (DWORD at : {8u, 10u, 12u}) {
        named = named || uds::Word16(bytes, at) != uds::kNoNumber;
    }
    if (named) {
        std::memcpy(selection + 8, bytes + 8, 6);
    }
    m_smartModeScan.store(named ? 1 : 0);
    UpdateCallback(nullptr, this, sm::kPathSelection, selection, sizeof selection);
    platform::SleepMs(100);
    // The selected HOP as the target would report it.
    BYTE hop[uds::kHighOrderPathSize];
    InitHighOrderPathInfo(hop);
    const bool sdh = ScanParameter() == 2;
    uds::PutWord16(hop, uds::hop::kPosition, 0);
    uds::PutWord16(hop, uds::hop::kSize, 1);
    hop[uds::hop::kType] = sdh ? 10 : 4;
    const WORD number[5] = {uds::kNoNumber, static_cast<WORD>(sdh ? 1 : uds::kNoNumber),
                            static_cast<WORD>(sdh ? 1 : uds::kNoNumber), 1, 1};
    for (DWORD i = 0; i < 5; ++i) {
        uds::PutWord16(hop, uds::hop::kNumber + 2 * i, number[i]);
    }
    hop[uds::hop::kStructured] = 1;
    hop[uds::hop::kPayload] = 2;
    uds::PutWord32(hop, uds::hop::kSupport, uds::Word32(hop, uds::hop::kSupport) | 3);
    uds::PutWord32(hop, uds::hop::kApplicability, uds::Word32(hop, uds::hop::kApplicability) | 3);
    sm::PutTrace(hop + uds::hop::kTrace, sm::kPathTrace);
    UpdateCallback(nullptr, this, sm::kHighOrderPath, hop, sizeof hop);
    return 1;
}

// --- Task runner ---------------------------------------------------------------------------------

void CUpdateDataStruct::PostTask(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> guard(m_taskQueueLock);
        m_tasks.push_back(std::move(task));
        if (!m_taskRunner.IsRunning() && !m_closing.load()) {
            m_taskRunner.Start([this](platform::Thread& thread) { TaskRunner(thread); },
                               "SmartModeTasks");
        }
    }
    m_taskReady.Set();
}

void CUpdateDataStruct::TaskRunner(platform::Thread& thread) {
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

bool CUpdateDataStruct::DemoWait(DWORD ms) {
    return m_taskRunner.StopEvent().Wait(ms) == platform::WaitResult::Timeout;
}

void CUpdateDataStruct::StopSmartModeTasks() {
    m_taskRunner.StopAndJoin();
    {
        std::lock_guard<std::mutex> guard(m_taskQueueLock);
        m_tasks.clear();
    }
    StopPathInfoTasks();
    m_demoRunning.store(0);
}

void CUpdateDataStruct::RequestDiscoveryRestart() {
    PostTask([this] {
        StopPathInfoTasks();
        StartPathInfoTasks();
    });
}

// --- Demo tasks ----------------------------------------------------------------------------------

void CUpdateDataStruct::PlayRecord(WORD structId, BYTE* record, DWORD size) {
    UpdateCallback(nullptr, this, structId, record, size);
}

void CUpdateDataStruct::PlayStatus(BYTE state, int mask, int progress) {
    BYTE status[uds::kScanStatusSize] = {};
    ReadCache(update_data_struct_smart_mode::kScanStatus, 0, status, sizeof status);
    uds::PutWord32(status, 0, uds::kScanStatusSize);
    status[6] = state;
    if (mask >= 0) {
        uds::PutWord32(status, 12, static_cast<DWORD>(mask));
    }
    if (progress >= 0) {
        status[9] = static_cast<BYTE>(progress);
    }
    status[10] = 0;
    PlayRecord(update_data_struct_smart_mode::kScanStatus, status, sizeof status);
}

void CUpdateDataStruct::MakeDemoHop(BYTE* record, WORD position, WORD width, bool sdh) const {
    InitHighOrderPathInfo(record);
    uds::PutWord16(record, uds::hop::kPosition, position);
    uds::PutWord16(record, uds::hop::kSize, width);
    const BYTE sdhType = width == 1 ? 10 : width == 3 ? 8 : width == 12 ? 7 : 6;
    const BYTE sonetType = width == 1 ? 4 : width == 3 ? 3 : width == 12 ? 2 : 1;
    record[uds::hop::kType] = sdh ? sdhType : sonetType;
    WORD number[5] = {uds::kNoNumber, uds::kNoNumber, uds::kNoNumber,
                      static_cast<WORD>(position / 3 + 1), static_cast<WORD>(position % 3 + 1)};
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
        uds::PutWord16(record, uds::hop::kNumber + 2 * i, number[i]);
    }
    record[uds::hop::kPayload] = 1;
    if (position == 0) {
        record[uds::hop::kStructured] = 1;
        record[uds::hop::kPayload] = 2;
    }
    update_data_struct_smart_mode::PutTrace(record + uds::hop::kTrace,
                                            update_data_struct_smart_mode::kPathTrace);
}

void CUpdateDataStruct::DemoHop() {
    namespace sm = update_data_struct_smart_mode;
    m_demoRunning.store(1);
    const bool sdh = ScanParameter() == 2;
    PlayStatus(2, 2, -1);
    if (DemoWait(2000)) {
        BYTE port[uds::kInterfacePortSize];
        InitInterfacePortInfo(port);
        port[6] = 8;
        port[7] = sdh ? 10 : 9;
        const std::uint64_t frequency = 9953280000ull;
        std::memcpy(port + 8, &frequency, 8);
        port[16] = 1;
        sm::PutTrace(port + 17, sm::kSectionTrace);
        uds::PutWord32(port, 99, 7);
        uds::PutWord32(port, 103, 7);
        PlayRecord(sm::kInterfacePort, port, sizeof port);
        BYTE config[uds::kScanConfigSize] = {};
        ReadCache(sm::kScanConfig, 0, config, sizeof config);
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
        BYTE hop[uds::kHighOrderPathSize];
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
        BYTE selection[uds::kPathSelectionSize] = {};
        uds::PutWord32(selection, 0, uds::kPathSelectionSize);
        uds::PutWord16(selection, 4, 1);
        for (DWORD at : {8u, 10u, 12u}) {
            uds::PutWord16(selection, at, uds::kNoNumber);
        }
        PlayRecord(sm::kPathSelection, selection, sizeof selection);
        BYTE first[uds::kHighOrderPathSize];
        MakeDemoHop(first, 0, 1, sdh);
        PlayRecord(sm::kHighOrderPath, first, sizeof first);
        m_demoRunning.store(0);
        BYTE alarm[uds::kScanConfigSize] = {};
        uds::PutWord32(alarm, 0, uds::kScanConfigSize);
        uds::PutWord16(alarm, 4, 2);
        alarm[6] = 4;
        uds::PutWord16(alarm, 8, ScanParameter());
        SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(alarm));
    }
    m_demoRunning.store(0);
}

void CUpdateDataStruct::DemoLop() {
    namespace sm = update_data_struct_smart_mode;
    m_demoRunning.store(1);
    const bool sdh = ScanParameter() == 2;
    PlayStatus(4, 4, -1);
    BYTE hop[uds::kHighOrderPathSize];
    MakeDemoHop(hop, 0, 1, sdh);
    PlayRecord(sm::kHighOrderPath, hop, sizeof hop);
    bool going = DemoWait(1000);
    for (WORD group = 1; going && group <= 7; ++group) {
        for (WORD member = 1; going && member <= 4; ++member) {
            BYTE lop[uds::kLowOrderPathSize];
            InitLowOrderPathInfo(lop);
            uds::PutWord16(lop, uds::lop::kNumber, uds::kNoNumber);
            uds::PutWord16(lop, uds::lop::kNumber + 2, group);
            uds::PutWord16(lop, uds::lop::kNumber + 4, member);
            uds::PutWord16(lop, uds::lop::kHopPosition, 0);
            lop[uds::lop::kType] = sdh ? 7 : 3;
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
        hop[uds::hop::kLopCount] = 28;
        PlayRecord(sm::kHighOrderPath, hop, sizeof hop);
        PlayStatus(1, 31, -1);
        BYTE selection[uds::kPathSelectionSize] = {};
        uds::PutWord32(selection, 0, uds::kPathSelectionSize);
        uds::PutWord16(selection, 4, 1);
        uds::PutWord16(selection, 8, uds::kNoNumber);
        uds::PutWord16(selection, 10, 1);
        uds::PutWord16(selection, 12, 1);
        PlayRecord(sm::kPathSelection, selection, sizeof selection);
        m_demoRunning.store(0);
        BYTE alarm[uds::kScanConfigSize] = {};
        uds::PutWord32(alarm, 0, uds::kScanConfigSize);
        uds::PutWord16(alarm, 4, 2);
        alarm[6] = 4;
        uds::PutWord16(alarm, 8, ScanParameter());
        SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(alarm));
    }
    m_demoRunning.store(0);
}

void CUpdateDataStruct::DemoAlarm() {
    m_demoRunning.store(1);
    if (DemoWait(1000)) {
        PlayStatus(5, 31, -1);
    }
    m_demoRunning.store(0);
}

void CUpdateDataStruct::DemoStop() {
    m_demoRunning.store(1);
    if (DemoWait(500)) {
        BYTE status[uds::kScanStatusSize] = {};
        ReadCache(update_data_struct_smart_mode::kScanStatus, 0, status, sizeof status);
        const DWORD mask = (uds::Word32(status, 12) & ~(1u << 5)) | 1u;
        PlayStatus(1, static_cast<int>(mask), -1);
    }
    m_demoRunning.store(0);
}

void CUpdateDataStruct::DemoTestCase() {
    namespace sm = update_data_struct_smart_mode;
    m_demoRunning.store(1);
    if (!DemoWait(500)) {
        m_demoRunning.store(0);
        return;
    }
    PlayStatus(1, 1, -1);
    BYTE testCase[98] = {};
    ReadCache(sm::kTestCase, 0, testCase, sizeof testCase);
    BYTE selection[uds::kPathSelectionSize] = {};
    ReadCache(sm::kPathSelection, 0, selection, sizeof selection);
    BYTE port[uds::kInterfacePortSize] = {};
    ReadCache(sm::kInterfacePort, 0, port, sizeof port);
    const bool noPath = uds::Word16(selection, 8) == uds::kNoNumber &&
                        uds::Word16(selection, 10) == uds::kNoNumber &&
                        uds::Word16(selection, 12) == uds::kNoNumber;
    const bool sdh = port[7] == 10;
    for (int test = 0; test < 2; ++test) {
        BYTE& flag = testCase[16 + 17 * test];
        if (flag != 0) {
            continue;
        }
        flag = 1;
        const DWORD type = noPath ? (sdh ? 145 : 23) : (sdh ? 144 : 21);
        uds::PutWord32(testCase, 4 + 17 * static_cast<DWORD>(test), type);
        break;
    }
    uds::PutWord32(testCase, 0, 98);
    PlayRecord(sm::kTestCase, testCase, sizeof testCase);
    if (!noPath) {
        // The VT1.5 multiplex record names the selected tributary as one channel index.
        BYTE mux[sm::kVt15MuxSize] = {};
        ReadCache(sm::kVt15Mux, 0, mux, sizeof mux);
        uds::PutWord32(mux, 0, sm::kVt15MuxSize);
        uds::PutWord16(mux, 17, 3);
        const int group = static_cast<std::int16_t>(uds::Word16(selection, 10));
        const int member = static_cast<std::int16_t>(uds::Word16(selection, 12));
        uds::PutWord32(mux, 8, static_cast<DWORD>((group - 1) * 4 + member - 1));
        PlayRecord(sm::kVt15Mux, mux, sizeof mux);
    }
    BYTE config[uds::kScanConfigSize] = {};
    uds::PutWord32(config, 0, uds::kScanConfigSize);
    uds::PutWord16(config, 4, 2);
    config[6] = 5;
    PlayRecord(sm::kScanConfig, config, sizeof config);
    m_demoRunning.store(0);
}

// --- Discovery tasks -----------------------------------------------------------------------------

void CUpdateDataStruct::ReportPath(DWORD structId, void* record) {
    const UDSCallback callback = m_smartModeCallback.load();
    if (callback != nullptr) {
        callback(m_smartModeUserData.load(), structId, record);
    }
}

BYTE CUpdateDataStruct::ReadHop(WORD position, BYTE* out) {
    InitHighOrderPathInfo(out);
    uds::PutWord16(out, uds::hop::kPosition, position);
    return GetHighOrderPathInfo(reinterpret_cast<HIGH_ORDER_PATH_INFO&>(*out), 1);
}

BYTE CUpdateDataStruct::ReadLop(WORD tug3, WORD group, WORD member, WORD position, BYTE* out) {
    InitLowOrderPathInfo(out);
    uds::PutWord16(out, uds::lop::kNumber, tug3);
    uds::PutWord16(out, uds::lop::kNumber + 2, group);
    uds::PutWord16(out, uds::lop::kNumber + 4, member);
    uds::PutWord16(out, uds::lop::kHopPosition, position);
    return GetLowOrderPathInfo(reinterpret_cast<LOW_ORDER_PATH_INFO&>(*out), 1);
}

void CUpdateDataStruct::HopTask(platform::Thread& thread) {
    namespace sm = update_data_struct_smart_mode;
    m_hopRunning.store(1);
    m_hopContinue.store(1);
    DWORD position = 0;
    while (m_hopContinue.load() != 0 && !thread.StopRequested()) {
        BYTE hop[uds::kHighOrderPathSize];
        const WORD size =
            ReadHop(static_cast<WORD>(position), hop) == 1 ? uds::Word16(hop, uds::hop::kSize) : 0;
        // A path without a size, or past the last position, would never end the walk.
        if (size == 0 || position > sm::kLastPosition) {
            m_hopContinue.store(0);
            break;
        }
        ReportPath(sm::kHighOrderPath, m_resultQueue.AddHop(hop, sizeof hop).get());
        position += size;
    }
    BYTE selection[uds::kPathSelectionSize] = {};
    GetPathSelectionConfig(reinterpret_cast<PATH_SELECTION_CONFIG&>(selection), 1);
    const Target cached = m_cache->TargetOf(sm::kPathSelection, 0);
    ReportPath(sm::kPathSelection, cached.cache);
    m_hopRunning.store(0);
}

void CUpdateDataStruct::LopTask(platform::Thread& thread) {
    namespace sm = update_data_struct_smart_mode;
    m_lopContinue.store(1);
    m_lopRunning.store(1);
    const Target cachedSelection = m_cache->TargetOf(sm::kPathSelection, 0);
    BYTE selection[uds::kPathSelectionSize] = {};
    GetPathSelectionConfig(reinterpret_cast<PATH_SELECTION_CONFIG&>(selection), 1);
    ReportPath(sm::kPathSelection, cachedSelection.cache);
    const WORD position = uds::Word16(selection, 6);
    const auto going = [&] { return m_lopContinue.load() != 0 && !thread.StopRequested(); };
    const auto found = [&](BYTE* lop) {
        ReportPath(sm::kLowOrderPath, m_resultQueue.AddLop(lop, uds::kLowOrderPathSize).get());
    };
    BYTE hop[uds::kHighOrderPathSize];
    if (ReadHop(position, hop) == 1 && hop[uds::hop::kStructured] == 1) {
        const BYTE type = hop[uds::hop::kType];
        BYTE lop[uds::kLowOrderPathSize];
        if (type == 4) {
            for (WORD group = 1; group <= 7 && going(); ++group) {
                if (ReadLop(uds::kNoNumber, group, 1, position, lop) != 1) {
                    break;
                }
                found(lop);
                const int members = sm::VtMembers(lop[uds::lop::kType]);
                if (members == 0) {
                    break;
                }
                bool failed = false;
                for (WORD member = 2; member <= members && going(); ++member) {
                    if (ReadLop(uds::kNoNumber, group, member, position, lop) != 1) {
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
            const WORD tug3 = type == 9 ? uds::Word16(hop, uds::hop::kTug3) : uds::kNoNumber;
            if (ReadLop(tug3, 1, 1, position, lop) == 1 && lop[uds::lop::kType] != 4) {
                for (WORD group = 1; group <= 7 && going(); ++group) {
                    const int members = sm::TugMembers(lop[uds::lop::kType]);
                    for (WORD member = 1; member <= members && going(); ++member) {
                        BYTE read[uds::kLowOrderPathSize];
                        if (ReadLop(tug3, group, member, position, read) != 1) {
                            break;
                        }
                        found(read);
                    }
                    if (group == 7 || ReadLop(tug3, group + 1, 1, position, lop) != 1) {
                        break;
                    }
                }
            }
        }
    }
    if (cachedSelection) {
        m_cache->CopyIn(cachedSelection, selection, uds::kPathSelectionSize);
    }
    m_scanFinished.store(1);
    ReportPath(sm::kPathSelection, cachedSelection.cache);
    m_lopRunning.store(0);
    m_lopContinue.store(0);
}

bool CUpdateDataStruct::StartGetHOPInfoTask() {
    m_hopTask.Join();
    if (!m_hopTask.Start([this](platform::Thread& thread) { HopTask(thread); }, "GetHOPInfo")) {
        TraceMsg("Cannot start GetHOPInfo task!");
        return false;
    }
    return true;
}

bool CUpdateDataStruct::StartGetLOPInfoTask() {
    m_lopTask.Join();
    if (!m_lopTask.Start([this](platform::Thread& thread) { LopTask(thread); }, "GetLOPInfo")) {
        TraceMsg("Cannot start GetLOPInfo task!");
        return false;
    }
    return true;
}

bool CUpdateDataStruct::StartPathInfoTasks() {
    m_scanFinished.store(0);
    m_hopContinue.store(1);
    m_lopContinue.store(1);
    if (!IsConnected()) {
        return true;
    }
    if (!StartGetHOPInfoTask()) {
        m_scanFinished.store(1);
        return false;
    }
    return StartGetLOPInfoTask();
}

void CUpdateDataStruct::StopPathInfoTasks() {
    // The flags end the walks between two requests; the threads are always joined.
    m_hopContinue.store(0);
    m_lopContinue.store(0);
    m_hopTask.StopAndJoin();
    m_lopTask.StopAndJoin();
    m_hopRunning.store(0);
    m_lopRunning.store(0);
}
