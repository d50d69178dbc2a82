#include "sim/SystemModels.h"

#include "platform/base/Clock.h"

#include "src/opcodes/CNetManageInfoOpcode.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/CSDSOpcode.h"
#include "src/opcodes/CSmartModeOpcode.h"
#include "src/opcodes/CSystemManagerOpcode.h"
#include "src/opcodes/CTargetInfoOpcode.h"
#include "src/opcodes/CTargetSettingsOpcode.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace sim {

namespace system_models {

struct KindEntry {
    BYTE getKind;
    BYTE setKind;
    const records::RecordDesc* record;
};

const KindEntry kKinds[] = {
    {3, 15, &records::DescOf<TARGET_INFO_KIND3>()},
    {6, 16, &records::DescOf<VELKORA_MANUFACTURING_INFO>()},
    {7, 17, &records::DescOf<ZUVEL_HARDWARE_INFO>()},
    {9, 19, &records::DescOf<ZUVEL_CALIBRATION_INFO>()},
    {10, 20, &records::DescOf<ZUVEL_MANUFACTURING_INFO>()},
    {11, 21, &records::DescOf<KASTU_MANUFACTURING_INFO>()},
    {12, 22, &records::DescOf<TARGET_INFO_KIND12>()},
    {13, 23, &records::DescOf<ZUVEL_MANUFACTURING_INFO>()},
    {14, 24, &records::DescOf<TARGET_INFO_KIND14>()},
    {28, 30, &records::DescOf<ZUVEL_MANUFACTURING_INFO>()},
    {29, 31, &records::DescOf<TARGET_INFO_KIND29>()},
    {34, 32, &records::DescOf<TARGET_INFO_KIND34>()},
    {35, 33, &records::DescOf<TARGET_INFO_KIND35>()},
    {36, 38, &records::DescOf<ODRENX_MANUFACTURING_INFO>()},
    {37, 39, &records::DescOf<TARGET_INFO_KIND37>()},
    {42, 44, &records::DescOf<FASKX_MANUFACTURING_INFO>()},
    {43, 45, &records::DescOf<TARGET_INFO_KIND43>()},
    {49, 50, &records::DescOf<TARGET_INFO_KIND49>()},
    {51, 52, &records::DescOf<TARGET_INFO_KIND51>()},
    {53, 54, &records::DescOf<TARGET_INFO_KIND51>()},
    {55, 56, &records::DescOf<TARGET_INFO_KIND51>()},
    {57, 59, &records::DescOf<TARGET_INFO_KIND57>()},
    {58, 60, &records::DescOf<TARGET_INFO_KIND58>()},
    {61, 62, &records::DescOf<TARGET_INFO_KIND61>()},
    {63, 65, &records::DescOf<TARGET_INFO_KIND63>()},
    {64, 66, &records::DescOf<TARGET_INFO_KIND64>()},
};

template <typename T> void Store(T& record, const std::vector<BYTE>& host) {
    std::memcpy(&record, host.data(), std::min(sizeof record, host.size()));
}

// The request's record at `at`, turned to host order.
std::vector<BYTE> RequestRecord(const OpcodeMessage& request, std::size_t at,
                                const records::RecordDesc& desc) {
    std::vector<BYTE> bytes(desc.size, 0);
    if (request.payload.size() > at) {
        std::memcpy(bytes.data(), request.payload.data() + at,
                    std::min<std::size_t>(desc.size, request.payload.size() - at));
    }
    records::SwapRecord(desc, bytes.data(), bytes.size(), records::Direction::ToHost);
    return bytes;
}

// A trace text into a 64-byte trace field, padded with spaces as a unit sends it.
void PutTrace(BYTE* field, const char* text) {
    constexpr std::size_t kTraceSize = 64;
    std::memset(field, ' ', kTraceSize);
    std::memcpy(field, text, std::min(std::strlen(text), kTraceSize));
}

} // namespace system_models

// ---- Target information ----

TargetInfoModel::TargetInfoModel() : SystemModel(CTargetInfoOpcode::kOpcode) {
    network = Stamped<NETWORK_INFO>();
    profile = Stamped<PROFILE_INFO>();
    std::strcpy(profile.profileText4, "SUI simulator bench");
    flags[kPmDataItem] = 1;
    for (const system_models::KindEntry& k : system_models::kKinds) {
        std::vector<BYTE> bytes(k.record->size, 0);
        records::StampRecord(*k.record, bytes.data());
        kindRecords[k.getKind] = bytes;
    }
    // A main board the host's tables know, with one FPGA, and its manufacturing record: serial
    // text and module type 3 (the kind of module the application serves).
    TARGET_BOARD_INFO board = Stamped<TARGET_BOARD_INFO>();
    std::memcpy(board.boardName, "MAIN_CTRL", 9);
    const BYTE software[5] = {3, 1, 0, 7, 'b'};
    std::memcpy(board.softwareVersion, software, sizeof software);
    std::memcpy(board.versionText, "SN004711", 8);
    boards.push_back(board);
    TARGET_FPGA_INFO fpga = Stamped<TARGET_FPGA_INFO>();
    std::memcpy(fpga.boardName, "MAIN_CTRL", 9);
    std::memcpy(fpga.fpgaName, "FRAMER", 6);
    fpga.fpgaVersion = 123;
    fpgas.push_back(fpga);
    VELKORA_MANUFACTURING_INFO main = Stamped<VELKORA_MANUFACTURING_INFO>();
    std::memcpy(main.bytes6, "SIM00001", 8);
    main.word14 = 3;
    for (const system_models::KindEntry& k : system_models::kKinds) {
        if (k.record == &records::DescOf<VELKORA_MANUFACTURING_INFO>()) {
            kindRecords[k.getKind].assign(reinterpret_cast<const BYTE*>(&main),
                                          reinterpret_cast<const BYTE*>(&main) + sizeof main);
        }
    }
}

const records::RecordDesc* TargetInfoModel::KindRecord(BYTE getKind) {
    for (const system_models::KindEntry& k : system_models::kKinds) {
        if (k.getKind == getKind) {
            return k.record;
        }
    }
    return nullptr;
}

int TargetInfoModel::SetKindOf(BYTE getKind) {
    for (const system_models::KindEntry& k : system_models::kKinds) {
        if (k.getKind == getKind) {
            return k.setKind;
        }
    }
    return -1;
}

template <typename T> std::vector<BYTE> TargetInfoModel::List(const std::vector<T>& list) const {
    std::vector<BYTE> body;
    for (const T& record : list) {
        const std::vector<BYTE> wire = Wire(record);
        body.insert(body.end(), wire.begin(), wire.end());
    }
    const DWORD count = faults.listCount.value_or(static_cast<DWORD>(list.size()));
    return Payload({static_cast<BYTE>(count), 0}, body);
}

std::vector<ModelOut> TargetInfoModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 6) {
        return {Reply(request, {})};
    }
    const BYTE kind = request.payload[5];
    kindsSeen.push_back(kind);
    const bool waits = request.header.hostWaiting == 1;
    const std::vector<BYTE> head = {0, kind};
    switch (kind) {
    case CTargetInfoOpcode::kBoardList:
        return {Reply(request, List(boards))};
    case CTargetInfoOpcode::kFpgaList:
        return {Reply(request, List(fpgas))};
    case CTargetInfoOpcode::kInterfaceVersion: {
        TARGET_INTERFACE_VERSION record = Stamped<TARGET_INTERFACE_VERSION>();
        record.interfaceVersion = interfaceVersion;
        std::vector<BYTE> wire = Wire(record);
        if (oldestInterfaceForm) {
            wire.resize(20);
            wire[0] = wire[1] = wire[2] = 0;
            wire[3] = 20;
        }
        return {Reply(request, Payload(head, wire))};
    }
    case CTargetInfoOpcode::kStructFlags: {
        TARGET_STRUCT_FLAGS record = Stamped<TARGET_STRUCT_FLAGS>();
        std::copy(flags.begin(), flags.end(), record.flags);
        return {Reply(request, Payload(head, Wire(record)))};
    }
    case CTargetInfoOpcode::kGetNetwork:
        if (!waits) {
            return {Event(Payload({0, CTargetInfoOpcode::kSetNetwork}, Wire(network)))};
        }
        return {Reply(request, Payload(head, Wire(network)))};
    case CTargetInfoOpcode::kGetProfile:
        if (!waits) {
            return {Event(Payload({0, CTargetInfoOpcode::kSetProfile}, Wire(profile)))};
        }
        return {Reply(request, Payload(head, Wire(profile)))};
    case CTargetInfoOpcode::kSetNetwork:
        system_models::Store(
            network, system_models::RequestRecord(request, 6, records::DescOf<NETWORK_INFO>()));
        return {Reply(request)};
    case CTargetInfoOpcode::kSetProfile:
        system_models::Store(
            profile, system_models::RequestRecord(request, 6, records::DescOf<PROFILE_INFO>()));
        return {Reply(request)};
    case CTargetInfoOpcode::kKind25:
    case CTargetInfoOpcode::kKind41:
        return {Reply(request)};
    default:
        break;
    }
    if (const records::RecordDesc* desc = KindRecord(kind)) {
        return {Reply(request, Payload(head, Wire(*desc, kindRecords[kind])))};
    }
    for (const system_models::KindEntry& k : system_models::kKinds) {
        if (k.setKind == kind) {
            kindRecords[k.getKind] = system_models::RequestRecord(request, 6, *k.record);
            return {Reply(request)};
        }
    }
    return {{ReplyHeaderTo(request.header, opstatus::kUnknownCommand), {}}};
}

// ---- Network management information ----

NetManageInfoModel::NetManageInfoModel() : SystemModel(CNetManageInfoOpcode::kOpcode) {
    lockSource = Stamped<LOCK_SOURCE_INFO>();
}

ModelOut NetManageInfoModel::LockSourceEvent() const {
    return Event(Payload({0, CNetManageInfoOpcode::kEventLockSource}, Wire(lockSource)));
}

std::vector<ModelOut> NetManageInfoModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 6) {
        return {Reply(request)};
    }
    const BYTE kind = request.payload[5];
    const std::vector<BYTE> head = {0, kind};
    switch (kind) {
    case CNetManageInfoOpcode::kValidate: {
        const ENCRYPTION_VALIDATION record = Body<ENCRYPTION_VALIDATION>(request, 6);
        lastValidationText.assign(record.text, strnlen(record.text, sizeof record.text));
        lastValidationByte4 = request.payload[4];
        const bool ours = lastValidationText == CNetManageInfoOpcode::kValidationText;
        return {
            {ReplyHeaderTo(request.header, ours ? validationStatus : opstatus::kKeyMismatch), {}}};
    }
    case CNetManageInfoOpcode::kText2:
    case CNetManageInfoOpcode::kText1:
    case CNetManageInfoOpcode::kText3:
        texts.push_back(Body<NET_MANAGE_TEXT>(request, 6));
        return {Reply(request)};
    case CNetManageInfoOpcode::kTextList: {
        std::vector<BYTE> body;
        for (const NET_MANAGE_TEXT& t : texts) {
            const std::vector<BYTE> wire = Wire(t);
            body.insert(body.end(), wire.begin(), wire.end());
        }
        const DWORD count = faults.listCount.value_or(static_cast<DWORD>(texts.size()));
        return {Reply(request, Payload({static_cast<BYTE>(count), kind}, body))};
    }
    case CNetManageInfoOpcode::kGetLockSource:
        return {Reply(request, Payload(head, Wire(lockSource)))};
    case CNetManageInfoOpcode::kSetLockSource:
        lockSource = Body<LOCK_SOURCE_INFO>(request, 6);
        // The unit tells its hosts who holds it now, the one that set it too: that is how a
        // window sees a lock taken or given back.
        return {Reply(request), LockSourceEvent()};
    default:
        return {{ReplyHeaderTo(request.header, opstatus::kUnknownCommand), {}}};
    }
}

// ---- Clock ----

RtsModel::RtsModel()
    : SystemModel(CRTSOpcode::kOpcode), m_nowMs([] { return platform::CurrentClock().NowMs(); }),
      m_setAtMs(m_nowMs()) {
    clock = Stamped<REAL_TIME>();
    clock.time = 1700000000;
    clock.zoneOffset = static_cast<WORD>(-300);
    clock.dstOffset = 60;
}

DWORD RtsModel::Reading() const {
    return clock.time + static_cast<DWORD>((m_nowMs() - m_setAtMs) / 1000);
}

void RtsModel::SetClock(std::function<std::uint64_t()> nowMs) {
    clock.time = Reading();
    m_nowMs = std::move(nowMs);
    m_setAtMs = m_nowMs();
}

std::vector<ModelOut> RtsModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 5) {
        return {Reply(request)};
    }
    const REAL_TIME asked = Body<REAL_TIME>(request, 5);
    fieldWordsSeen.push_back(asked.fields);
    if (request.payload[4] == CRTSOpcode::kSet) {
        clock.time = asked.time;
        m_setAtMs = m_nowMs();
        if (asked.fields == 7) {
            clock.zoneOffset = asked.zoneOffset;
            clock.dstOffset = asked.dstOffset;
        }
        // The record pushed after the Set names what it carries, as the host takes a pushed
        // clock by its flag word: the moment, and the offsets when they were set.
        REAL_TIME pushed = clock;
        pushed.fields = asked.fields == 7 ? 7 : 1;
        return {Reply(request), Event(Payload({CRTSOpcode::kSet}, Wire(pushed)))};
    }
    if (request.payload[4] == CRTSOpcode::kGet) {
        REAL_TIME answer = clock;
        answer.fields = asked.fields;
        return {Reply(request, Payload({CRTSOpcode::kGet}, Wire(answer)))};
    }
    return {{ReplyHeaderTo(request.header, opstatus::kUnknownCommand), {}}};
}

// ---- Self-diagnostic ----

SdsModel::SdsModel() : SystemModel(CSDSOpcode::kOpcode) {
    config = Stamped<SDS_CONFIG>();
    config.testMask = 0x1F;
    status = Stamped<SDS_STATUS>();
    report = Stamped<SDS_REPORT>();
}

std::vector<ModelOut> SdsModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 6) {
        return {Reply(request)};
    }
    const WORD command = static_cast<WORD>((request.payload[4] << 8) | request.payload[5]);
    const std::vector<BYTE> head = {request.payload[4], request.payload[5]};
    switch (command) {
    case CSDSOpcode::kSet: {
        const SDS_CONFIG asked = Body<SDS_CONFIG>(request, 6);
        const std::uint64_t mask = config.testMask;
        config = asked;
        config.testMask = mask; // what the unit can test is its own
        running = config.run == 1;
        if (!running) {
            return {Reply(request)};
        }
        m_startedAtMs = platform::CurrentClock().NowMs();
        m_stopping = false;
        report.byte7 = config.test;
        report.counter1 = 0;
        report.counter2 = 0;
        report.field17 = 0;
        SetState(1, 0);
        std::vector<ModelOut> out = {Reply(request),
                                     Event(Payload({0, CSDSOpcode::kEventConfig}, Wire(config)))};
        for (const ModelOut& event : Events()) {
            out.push_back(event);
        }
        m_changed = false;
        return out;
    }
    case CSDSOpcode::kStop:
        if (running) {
            m_stopping = true;
            SetState(3, 0);
        }
        running = false;
        return {Reply(request)};
    case CSDSOpcode::kGetConfig:
        return {Reply(request, Payload(head, Wire(config)))};
    case CSDSOpcode::kGetStatus:
        return {Reply(request, Payload(head, Wire(status)))};
    case CSDSOpcode::kGetReport:
        return {Reply(request, Payload(head, Wire(report)))};
    default:
        return {{ReplyHeaderTo(request.header, opstatus::kUnknownCommand), {}}};
    }
}

void SdsModel::SetState(BYTE state, BYTE result) {
    m_changed = m_changed || status.state[0] != state || report.result != result;
    status.state[0] = state;
    report.state = state;
    report.result = result;
}

std::vector<ModelOut> SdsModel::Events() const {
    return {Event(Payload({0, CSDSOpcode::kEventStatus}, Wire(status))),
            Event(Payload({0, CSDSOpcode::kEventReport}, Wire(report)))};
}

std::vector<ModelOut> SdsModel::Periodic() {
    if (m_stopping) {
        // The stop asked last period ends now.
        m_stopping = false;
        SetState(0, 3);
    } else if (running) {
        const std::uint64_t elapsedMs = platform::CurrentClock().NowMs() - m_startedAtMs;
        const auto seconds = static_cast<DWORD>(elapsedMs / 1000);
        report.counter2 = std::min(seconds, runSeconds);
        report.counter1 = std::min<DWORD>(100, runSeconds == 0 ? 100 : seconds * 100 / runSeconds);
        const std::size_t count = std::min<std::size_t>(errors.size(), 10);
        report.field17 = static_cast<DWORD>(count);
        for (std::size_t i = 0; i < count; ++i) {
            report.values[i] = errors[i];
        }
        if (seconds >= runSeconds) {
            running = false;
            SetState(0, 1);
        } else {
            SetState(seconds == 0 ? 1 : 2, 0);
        }
        m_changed = true;
    }
    if (!m_changed) {
        return {};
    }
    m_changed = false;
    return Events();
}

// ---- Smart Mode ----

SmartModeModel::SmartModeModel() : SystemModel(CSmartModeOpcode::kOpcode) {
    scanConfig = Stamped<SCAN_CONFIG>();
    scanStatus = Stamped<SCAN_STATUS_INFO>();
    scanStatus.word12 = 0x03; // interface and mode, signal scan
    pathSelection = Stamped<PATH_SELECTION_CONFIG>();
    pathSelection.pathSelectors[0] = kNone;
    pathSelection.pathSelectors[1] = kNone;
    pathSelection.pathSelectors[2] = kNone;
    ReceiveSts1();
}

void SmartModeModel::ReceiveSts1() {
    // What the unit finds on its STS-1 input: the interface, one VT-structured STS-1 and its
    // 28 VT1.5, every overhead byte valid.
    interfacePort = Stamped<INTERFACE_PORT_INFO>();
    interfacePort.interfacePort = 3;
    interfacePort.signalType = 0;
    interfacePort.frequency = 51'840'000;
    interfacePort.ssm = 1;
    interfacePort.j0Format = 2;
    system_models::PutTrace(interfacePort.j0Trace, "SUI simulator section trace");
    interfacePort.supportMask = 7;
    interfacePort.applicabilityMask = 7;

    HIGH_ORDER_PATH_INFO path = Stamped<HIGH_ORDER_PATH_INFO>();
    path.position = 0;
    path.pathSize = 1;
    path.pathType = 4; // STS-1
    path.pathNumber[0] = kNone;
    path.pathNumber[1] = kNone;
    path.pathNumber[2] = kNone;
    path.pathNumber[3] = 1;
    path.pathNumber[4] = 1;
    path.tug3Number = kNone;
    path.vtStructured = 1;
    path.j1Format = 2;
    system_models::PutTrace(path.j1Trace, "SUI simulator path trace");
    path.payloadType = 2; // VT-structured
    path.supportMask = 3;
    path.applicabilityMask = 3;
    highOrderPaths = {path};

    lowOrderPaths.clear();
    for (WORD group = 1; group <= 7; ++group) {
        for (WORD member = 1; member <= 4; ++member) {
            LOW_ORDER_PATH_INFO vt = Stamped<LOW_ORDER_PATH_INFO>();
            vt.pathNumber[0] = kNone;
            vt.pathNumber[1] = group;
            vt.pathNumber[2] = member;
            vt.highOrderPosition = 0;
            vt.pathType = 3; // VT1.5
            vt.payloadType = 2;
            vt.traceFormat = 2;
            system_models::PutTrace(vt.pathTrace, "SUI simulator VT trace");
            vt.supportMask = 15;
            vt.applicabilityMask = 15;
            lowOrderPaths.push_back(vt);
        }
    }
}

std::vector<ModelOut> SmartModeModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 5) {
        return {Reply(request)};
    }
    const BYTE command = request.payload[4];
    switch (command) {
    case CSmartModeOpcode::kSetScanConfig: {
        const SCAN_CONFIG asked = Body<SCAN_CONFIG>(request, 5);
        scanConfig = asked;
        ModelOut echo = Event(Payload({command}, Wire(scanConfig)));
        if (asked.scanAction == kKindTestCase) {
            // The test case is set up first: its scan configuration comes last, and the host
            // shows the test setup on it.
            std::vector<ModelOut> out = Play(asked.scanAction);
            out.push_back(std::move(echo));
            return out;
        }
        std::vector<ModelOut> out = {std::move(echo)};
        for (ModelOut& step : Play(asked.scanAction)) {
            out.push_back(std::move(step));
        }
        return out;
    }
    case CSmartModeOpcode::kGetScanConfig:
        return {Reply(request, Payload({command}, Wire(scanConfig)))};
    case CSmartModeOpcode::kGetInterfacePort:
        return {Reply(request, Payload({command}, Wire(interfacePort)))};
    case CSmartModeOpcode::kGetHighOrderPath: {
        const WORD position = Body<HIGH_ORDER_PATH_INFO>(request, 5).position;
        for (const HIGH_ORDER_PATH_INFO& path : highOrderPaths) {
            if (path.position == position) {
                return {Reply(request, Payload({command}, Wire(path)))};
            }
        }
        return {{ReplyHeaderTo(request.header, opstatus::kTargetError), {}}};
    }
    case CSmartModeOpcode::kGetLowOrderPath: {
        const LOW_ORDER_PATH_INFO asked = Body<LOW_ORDER_PATH_INFO>(request, 5);
        // The number -2, -2, -2 asks for the first tributary of the high-order path.
        constexpr WORD kFirst = 0xFFFE;
        if (asked.pathNumber[0] == kFirst && asked.pathNumber[1] == kFirst &&
            asked.pathNumber[2] == kFirst) {
            for (const LOW_ORDER_PATH_INFO& path : lowOrderPaths) {
                if (path.highOrderPosition == asked.highOrderPosition) {
                    return {Reply(request, Payload({command}, Wire(path)))};
                }
            }
            return {{ReplyHeaderTo(request.header, opstatus::kTargetError), {}}};
        }
        for (const LOW_ORDER_PATH_INFO& path : lowOrderPaths) {
            if (std::memcmp(reinterpret_cast<const BYTE*>(&path) + 6,
                            reinterpret_cast<const BYTE*>(&asked) + 6, 8) == 0) {
                return {Reply(request, Payload({command}, Wire(path)))};
            }
        }
        return {{ReplyHeaderTo(request.header, opstatus::kTargetError), {}}};
    }
    case CSmartModeOpcode::kGetScanStatus:
        return {Reply(request, Payload({command}, Wire(scanStatus)))};
    case CSmartModeOpcode::kGetPathSelection:
        return {Reply(request, Payload({command}, Wire(pathSelection)))};
    case CSmartModeOpcode::kSetPathSelection:
        pathSelection = Body<PATH_SELECTION_CONFIG>(request, 5);
        return {Reply(request),
                Event(Payload({CSmartModeOpcode::kEventPathSelection}, Wire(pathSelection)))};
    default:
        return {{ReplyHeaderTo(request.header, opstatus::kUnknownCommand), {}}};
    }
}

ModelOut SmartModeModel::Status(BYTE state, BYTE result, BYTE progress, BYTE event, DWORD mask) {
    scanStatus.message = state;
    scanStatus.byte7 = result;
    scanStatus.scanPosition[1] = progress;
    scanStatus.scanPosition[2] = event;
    scanStatus.scanPosition[3] = 0;
    scanStatus.word12 = mask;
    return Event(Payload({CSmartModeOpcode::kEventScanStatus}, Wire(scanStatus)));
}

ModelOut SmartModeModel::InterfacePortEvent() const {
    return Event(Payload({CSmartModeOpcode::kEventInterfacePort}, Wire(interfacePort)));
}

ModelOut SmartModeModel::HighOrderPathEvent(std::size_t index) const {
    return Event(Payload({CSmartModeOpcode::kEventHighOrderPath}, Wire(highOrderPaths.at(index))));
}

std::vector<ModelOut> SmartModeModel::Play(BYTE kind) {
    // Event byte: 1 the interface data changed (the host reads the paths again), 2 a new scan.
    constexpr BYTE kDataChanged = 1;
    constexpr BYTE kNewScan = 2;
    constexpr DWORD kAlarmScanActions = 0x08;
    constexpr DWORD kInterfaceAction = 0x01;
    const bool scanning = scanStatus.message >= 2 && scanStatus.message <= 5;
    switch (kind) {
    case kKindSignal: {
        // The interface scanned: the one asked for, or the one found when all are asked. An
        // optical port asked for carries a line of its rate, whose first STS-1 is the one the
        // unit holds: the interface record names that port and its signal, not the STS-1 input.
        struct OpticalPort {
            BYTE port;
            BYTE signal;
            std::int64_t frequency;
        };
        constexpr OpticalPort kOptical[] = {{4, 3, 155'520'000},
                                            {5, 5, 622'080'000},
                                            {6, 5, 622'080'000},
                                            {7, 7, 2'488'320'000},
                                            {8, 9, 9'953'280'000}};
        for (const OpticalPort& optical : kOptical) {
            if (scanConfig.byte7 == optical.port) {
                interfacePort.interfacePort = optical.port;
                interfacePort.signalType = optical.signal;
                interfacePort.frequency = optical.frequency;
            }
        }
        scanStatus.scanPosition[0] =
            scanConfig.byte7 != 0 ? scanConfig.byte7 : interfacePort.interfacePort;
        std::vector<ModelOut> out = {Status(2, 0, 0, kNewScan, 0), InterfacePortEvent()};
        for (BYTE progress : {BYTE{50}, BYTE{100}}) {
            out.push_back(Status(3, 0, progress, 0, 0));
        }
        out.push_back(Status(1, scanResult, 100, kDataChanged, kAllActions));
        return out;
    }
    case kKindTributary: {
        // Each path now holds the count of its tributaries scanned.
        for (HIGH_ORDER_PATH_INFO& path : highOrderPaths) {
            const auto count = std::count_if(lowOrderPaths.begin(), lowOrderPaths.end(),
                                             [&path](const LOW_ORDER_PATH_INFO& vt) {
                                                 return vt.highOrderPosition == path.position;
                                             });
            path.lowOrderCount = static_cast<BYTE>(std::min<std::ptrdiff_t>(count, 255));
        }
        // The scan ends with the first tributary it found selected, as the unit shows it (the
        // last one found only passed by): a test set up from the scan then names that one.
        for (const LOW_ORDER_PATH_INFO& vt : lowOrderPaths) {
            if (vt.highOrderPosition == pathSelection.word6) {
                pathSelection.pathSelectors[0] = vt.pathNumber[0];
                pathSelection.pathSelectors[1] = vt.pathNumber[1];
                pathSelection.pathSelectors[2] = vt.pathNumber[2];
                break;
            }
        }
        std::vector<ModelOut> out;
        for (BYTE progress : {BYTE{0}, BYTE{50}, BYTE{100}}) {
            out.push_back(Status(4, 0, progress, 0, 0));
        }
        out.push_back(Status(1, scanResult, 100, kDataChanged, kAllActions));
        out.push_back(Event(Payload({CSmartModeOpcode::kEventPathSelection}, Wire(pathSelection))));
        return out;
    }
    case kKindAlarm:
        return {Status(5, 0, 0, 0, kAlarmScanActions)};
    case kKindStop:
        if (!scanning) {
            return {};
        }
        return {Status(1, 1, 0, 0, kAllActions)};
    case kKindTestCase: {
        // Any scan ends; only the interface and mode stay to choose while the test runs.
        std::vector<ModelOut> out = {
            Status(1, scanStatus.byte7, scanStatus.scanPosition[1], 0, kInterfaceAction)};
        if (testFromScan) {
            for (ModelOut& step : testFromScan(pathSelection, interfacePort.signalType == 10)) {
                out.push_back(std::move(step));
            }
        }
        return out;
    }
    default:
        return {};
    }
}

// ---- System manager ----

SystemManagerModel::SystemManagerModel() : SystemModel(CSystemManagerOpcode::kOpcode) {}

ModelOut SystemManagerModel::Push(DWORD command) const {
    std::vector<BYTE> payload;
    AppendBe32(payload, 12);
    AppendBe32(payload, command);
    AppendBe32(payload, 0);
    return Event(payload);
}

std::vector<ModelOut> SystemManagerModel::Answer(const OpcodeMessage& request) {
    const SYSTEM_MANAGER_COMMAND asked = Body<SYSTEM_MANAGER_COMMAND>(request, 0);
    commands.push_back(asked.command);
    if (resultWord == 1 && (asked.command == CSystemManagerOpcode::kPowerManagementOn ||
                            asked.command == CSystemManagerOpcode::kPowerManagementOff)) {
        powerManagement = asked.command == CSystemManagerOpcode::kPowerManagementOn ? 1 : 0;
    }
    std::vector<BYTE> payload;
    AppendBe32(payload, 12);
    AppendBe32(payload, asked.command);
    AppendBe32(payload, resultWord);
    return {Reply(request, payload)};
}

// ---- User settings ----

TargetSettingsModel::TargetSettingsModel() : SystemModel(CTargetSettingsOpcode::kOpcode) {
    profile = Stamped<USER_PROFILE_INFO>();
}

std::vector<ModelOut> TargetSettingsModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 5) {
        return {Reply(request)};
    }
    const BYTE command = request.payload[4];
    switch (command) {
    case CTargetSettingsOpcode::kGetProfile:
        return {Reply(request, Payload({command}, Wire(profile)))};
    case CTargetSettingsOpcode::kSetProfile: {
        const USER_PROFILE_INFO received = Body<USER_PROFILE_INFO>(request, 5);
        BYTE status = opstatus::kSuccess;
        if (received.requestCode == 8) {
            loads.push_back(received.configurationSlot);
            status = loadStatus;
        } else if (received.requestCode == 16) {
            saves.push_back(received.configurationSlot);
            status = saveStatus;
            if (status == opstatus::kSuccess) {
                timeStamps[received.configurationSlot] = received.saveTime;
            }
        }
        if (status != opstatus::kSuccess) {
            return {{ReplyHeaderTo(request.header, status), {}}};
        }
        profile = received;
        return {Reply(request), Event(Payload({command}, Wire(profile)))};
    }
    case CTargetSettingsOpcode::kGetTimestamp: {
        USER_SETTING_TIMESTAMP record = Body<USER_SETTING_TIMESTAMP>(request, 5);
        record.timeStamp = timeStamps[record.configurationSlot];
        return {Reply(request, Payload({command}, Wire(record)))};
    }
    default:
        return {{ReplyHeaderTo(request.header, opstatus::kUnknownCommand), {}}};
    }
}

} // namespace sim
