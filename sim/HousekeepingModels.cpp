#include "sim/HousekeepingModels.h"

#include "platform/base/ByteOrder.h"
#include "src/opcodes/CCommLoggerOpcode.h"
#include "src/opcodes/CDebugMsgOpcode.h"
#include "src/opcodes/CDigitizerOpcode.h"
#include "src/opcodes/CFMSOpcode.h"
#include "src/opcodes/CMaintenanceCommandOpcode.h"
#include "src/opcodes/CSMBusOpcode.h"
#include "src/opcodes/CSysLogOpcode.h"
#include "src/opcodes/CTargetStatsOpcode.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace housekeeping_models {

ModelOut Unknown(const OpcodeMessage& request) {
    return {ReplyHeaderTo(request.header, opstatus::kUnknownCommand), {}};
}

} // namespace housekeeping_models

// ---- System log ----

SysLogModel::SysLogModel() : SystemModel(CSysLogOpcode::kOpcode) {}

ModelOut SysLogModel::Entries(WORD first, WORD count) const {
    std::vector<BYTE> body;
    WORD sent = 0;
    for (std::size_t i = first; i < entries.size() && sent < count; ++i, ++sent) {
        const std::vector<BYTE> wire = Wire(entries[i]);
        body.insert(body.end(), wire.begin(), wire.end());
    }
    SYS_LOG head = Stamped<SYS_LOG>();
    head.count = static_cast<WORD>(faults.listCount.value_or(sent));
    head.version = faults.headVersion.value_or(1);
    std::vector<BYTE> headBytes(sizeof head);
    std::memcpy(headBytes.data(), &head, sizeof head);
    records::SwapRecord(records::DescOf<SYS_LOG>(), headBytes.data(), headBytes.size(),
                        records::Direction::ToWire);
    headBytes.insert(headBytes.end(), body.begin(), body.end());
    return Event(Payload({CSysLogOpcode::kEventEntries}, headBytes));
}

std::vector<ModelOut> SysLogModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 5) {
        return {Reply(request)};
    }
    switch (request.payload[4]) {
    case CSysLogOpcode::kGet: {
        const SYS_LOG_REQUEST asked = Body<SYS_LOG_REQUEST>(request, 5);
        return {Reply(request), Entries(asked.firstEntry, asked.count)};
    }
    case CSysLogOpcode::kClear:
        entries.clear();
        return {Reply(request)};
    default:
        return {housekeeping_models::Unknown(request)};
    }
}

// ---- Maintenance ----

MaintenanceModel::MaintenanceModel() : SystemModel(CMaintenanceCommandOpcode::kOpcode) {
    battery = Stamped<BATTERY_AB_STATUS>();
    battery.batteryA = 1;
    thresholds = Stamped<TEMPERATURE_THRESHOLDS>();
}

std::vector<ModelOut> MaintenanceModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 5) {
        return {Reply(request)};
    }
    const BYTE command = request.payload[4];
    switch (command) {
    case CMaintenanceCommandOpcode::kRelayState:
    case CMaintenanceCommandOpcode::kRelaySeverity: {
        const OUTPUT_RELAY_COMMAND asked = Body<OUTPUT_RELAY_COMMAND>(request, 5);
        auto& relay = relays[asked.relay];
        (command == CMaintenanceCommandOpcode::kRelayState ? relay.first : relay.second) =
            asked.value;
        return {Reply(request)};
    }
    case CMaintenanceCommandOpcode::kGetBattery:
        if (request.header.hostWaiting != 1) {
            return {Event(Payload({CMaintenanceCommandOpcode::kEventBattery}, Wire(battery)))};
        }
        return {Reply(request, Payload({command}, Wire(battery)))};
    case CMaintenanceCommandOpcode::kGetDryContactStatus: {
        DRY_CONTACT_STATUS status = Stamped<DRY_CONTACT_STATUS>();
        status.contact = Body<DRY_CONTACT_STATUS>(request, 5).contact;
        status.state = status.contact < contactStates.size() ? contactStates[status.contact] : 0;
        return {Reply(request, Payload({command}, Wire(status)))};
    }
    case CMaintenanceCommandOpcode::kSetThresholds:
        thresholds = Body<TEMPERATURE_THRESHOLDS>(request, 5);
        return {Reply(request), Event(Payload({command}, Wire(thresholds)))};
    case CMaintenanceCommandOpcode::kGetThresholds:
        return {Reply(request, Payload({command}, Wire(thresholds)))};
    default:
        return {housekeeping_models::Unknown(request)};
    }
}

// ---- Fault management ----

FmsModel::FmsModel() : SystemModel(CFMSOpcode::kOpcode) {
    for (BYTE i = 0; i < 4; ++i) {
        contacts[i] = Stamped<DRY_CONTACT>();
        contacts[i].contact = static_cast<BYTE>(i + 1);
        // As a unit leaves the factory: severity Warning (the lowest a contact takes), relays
        // automatic.
        contacts[i].bytes7[22] = 1;
        relays[i] = Stamped<OUTPUT_RELAY>();
        relays[i].relay = static_cast<BYTE>(i + 1);
        relays[i].bytes7[1] = 1;
    }
}

template <typename T>
std::vector<BYTE> FmsModel::List(const records::RecordDesc& head, const std::vector<T>& list,
                                 BYTE byteA, BYTE byteB) const {
    std::vector<BYTE> bytes(head.size, 0);
    platform::StoreBe32(bytes.data(), head.size);
    const WORD version = faults.headVersion.value_or(1);
    bytes[4] = static_cast<BYTE>(version >> 8);
    bytes[5] = static_cast<BYTE>(version);
    const DWORD count = faults.listCount.value_or(static_cast<DWORD>(list.size()));
    if (head.size == 7) {
        bytes[6] = static_cast<BYTE>(count);
    } else {
        bytes[6] = static_cast<BYTE>(count >> 8);
        bytes[7] = static_cast<BYTE>(count);
        bytes[8] = byteA;
        bytes[9] = byteB;
    }
    for (const T& entry : list) {
        const std::vector<BYTE> wire = Wire(entry);
        bytes.insert(bytes.end(), wire.begin(), wire.end());
    }
    return bytes;
}

ModelOut FmsModel::EventTypesEvent() const {
    return Event(Payload({CFMSOpcode::kEventEventTypes},
                         List(records::DescOf<EVENT_TYPE>(), eventTypes, 0, 0)));
}

ModelOut FmsModel::AlarmsEvent() const {
    return Event(Payload({CFMSOpcode::kEventActiveAlarms},
                         List(records::DescOf<ACTIVE_ALARM>(), alarms, alarmByteA, alarmByteB)));
}

std::vector<ModelOut> FmsModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 5) {
        return {Reply(request)};
    }
    const BYTE command = request.payload[4];
    switch (command) {
    case CFMSOpcode::kGetDryContact: {
        // Contacts and relays are numbered 1 to 4.
        const BYTE contact = Body<DRY_CONTACT>(request, 5).contact;
        if (contact < 1 || contact > contacts.size()) {
            return {housekeeping_models::Unknown(request)};
        }
        return {Reply(request, Payload({command}, Wire(contacts[contact - 1u])))};
    }
    case CFMSOpcode::kSetDryContact: {
        const DRY_CONTACT contact = Body<DRY_CONTACT>(request, 5);
        if (contact.contact < 1 || contact.contact > contacts.size()) {
            return {housekeeping_models::Unknown(request)};
        }
        contacts[contact.contact - 1u] = contact;
        return {Reply(request), Event(Payload({command}, Wire(contact)))};
    }
    case CFMSOpcode::kGetOutputRelay: {
        const BYTE relay = Body<OUTPUT_RELAY>(request, 5).relay;
        if (relay < 1 || relay > relays.size()) {
            return {housekeeping_models::Unknown(request)};
        }
        return {Reply(request, Payload({command}, Wire(relays[relay - 1u])))};
    }
    case CFMSOpcode::kSetOutputRelay: {
        const OUTPUT_RELAY relay = Body<OUTPUT_RELAY>(request, 5);
        if (relay.relay < 1 || relay.relay > relays.size()) {
            return {housekeeping_models::Unknown(request)};
        }
        relays[relay.relay - 1u] = relay;
        return {Reply(request), Event(Payload({command}, Wire(relay)))};
    }
    case CFMSOpcode::kGetEventTypes:
        return {Reply(request,
                      Payload({command}, List(records::DescOf<EVENT_TYPE>(), eventTypes, 0, 0)))};
    case CFMSOpcode::kSetEventType:
        eventTypes.push_back(Body<EVENT_TYPE_ENTRY>(request, 5));
        return {Reply(request)};
    case CFMSOpcode::kEventTypeByName: {
        const EVENT_TYPE_ENTRY asked = Body<EVENT_TYPE_ENTRY>(request, 5);
        std::erase_if(eventTypes, [&](const EVENT_TYPE_ENTRY& e) {
            return std::strncmp(e.name, asked.name, sizeof e.name) == 0;
        });
        return {Reply(request)};
    }
    case CFMSOpcode::kGetEventTypeList:
        return {Reply(
            request, Payload({command}, List(records::DescOf<EVENT_TYPE>(), eventTypeList, 0, 0)))};
    case CFMSOpcode::kGetActiveAlarms:
        return {Reply(request, Payload({command}, List(records::DescOf<ACTIVE_ALARM>(), alarms,
                                                       alarmByteA, alarmByteB)))};
    case CFMSOpcode::kCommand10:
        return {Reply(request)};
    default:
        return {housekeeping_models::Unknown(request)};
    }
}

// ---- Signal digitizer ----

DigitizerModel::DigitizerModel()
    : SystemModel(CDigitizerOpcode::kOpcode), marker(CDigitizerOpcode::kCalibrationDateMarker) {
    config = Stamped<SIGNAL_DIGITIZER_CONFIG>();
    waveform = Stamped<DIGITIZER_WAVEFORM>();
    version = Stamped<DIGITIZER_VERSION>();
    // A calibrated unit: 20 November 2025, 14:45, a valid stamp (year since 2000, month, day,
    // hour, minute, state). All zeros would read as the date 00/00/2000.
    const BYTE calibrated[6] = {25, 11, 20, 14, 45, 0};
    std::memcpy(version.bytes6, calibrated, sizeof calibrated);
    for (WORD i = 0; i < 256; ++i) {
        waveform.samples[i] = static_cast<WORD>(i * 3);
    }
    capture = {0x0102, 0x0304, 0xFFFE};
}

std::vector<ModelOut> DigitizerModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 7) {
        return {Reply(request)};
    }
    const BYTE command = request.payload[4];
    const bool waits = request.header.hostWaiting == 1;
    auto head = [&](BYTE flag) {
        return std::vector<BYTE>{command, request.payload[5], faults.answerFlag.value_or(flag)};
    };
    switch (command) {
    case CDigitizerOpcode::kCapture: {
        DIGITIZER_CAPTURE answer = Body<DIGITIZER_CAPTURE>(request, 7);
        answer.sampleCount = statedSampleCount.value_or(static_cast<DWORD>(capture.size()));
        answer.sampleBytes = statedSampleBytes.value_or(static_cast<DWORD>(2 * capture.size()));
        answer.scalingA = scaling[0];
        answer.scalingB = scaling[1];
        answer.scalingC = scaling[2];
        answer.scalingD = scaling[3];
        std::vector<BYTE> body = Wire(answer);
        for (WORD sample : capture) {
            body.push_back(static_cast<BYTE>(sample >> 8));
            body.push_back(static_cast<BYTE>(sample));
        }
        return {Reply(request, Payload(head(1), body))};
    }
    case CDigitizerOpcode::kCommand1:
    case CDigitizerOpcode::kCommand2:
    case CDigitizerOpcode::kCommand3: {
        std::vector<BYTE> body(9, 0);
        const BYTE selector = request.payload.size() > 7 ? request.payload[7] : 0;
        body[0] = selector;
        body[8] = static_cast<BYTE>(command + selector);
        if (command == CDigitizerOpcode::kCommand2) {
            body.erase(body.begin());
        }
        return {Reply(request, Payload(head(1), body))};
    }
    case CDigitizerOpcode::kCalibrationWrite: {
        const DIGITIZER_CALIBRATION written = Body<DIGITIZER_CALIBRATION>(request, 7);
        calibrations[written.selector] = written;
        return {Reply(request, Payload(head(1), {}))};
    }
    case CDigitizerOpcode::kCalibrationRead: {
        const BYTE selector = Body<DIGITIZER_CALIBRATION>(request, 7).selector;
        DIGITIZER_CALIBRATION answer{};
        answer.selector = selector;
        if (auto it = calibrations.find(selector); it != calibrations.end()) {
            answer = it->second;
            if (it->second.marker != marker) {
                answer.marker = 0;
            }
        }
        return {Reply(request, Payload(head(1), Wire(answer)))};
    }
    case CDigitizerOpcode::kSetConfig:
        config = Body<SIGNAL_DIGITIZER_CONFIG>(request, 7);
        return {Reply(request, Payload(head(0), {}))};
    case CDigitizerOpcode::kSetWaveform:
        waveform = Body<DIGITIZER_WAVEFORM>(request, 7);
        return {Reply(request, Payload(head(0), {}))};
    case CDigitizerOpcode::kGetConfig:
        if (!waits) {
            return {Event(Payload({CDigitizerOpcode::kSetConfig, 0, 0}, Wire(config)))};
        }
        return {Reply(request, Payload(head(0), Wire(config)))};
    case CDigitizerOpcode::kGetVersion:
        return {Reply(request, Payload(head(0), Wire(version)))};
    case CDigitizerOpcode::kGetWaveform:
        if (!waits) {
            return {Event(Payload({CDigitizerOpcode::kSetWaveform, 0, 0}, Wire(waveform)))};
        }
        return {Reply(request, Payload(head(0), Wire(waveform)))};
    default:
        return {housekeeping_models::Unknown(request)};
    }
}

// ---- Communication logger ----

CommLoggerModel::CommLoggerModel() : SystemModel(CCommLoggerOpcode::kOpcode) {
    config = Stamped<COMM_LOGGER_CONFIG>();
}

void CommLoggerModel::AddEntry(DWORD field, const std::vector<BYTE>& data) {
    COMM_LOGGER_ENTRY head = Stamped<COMM_LOGGER_ENTRY>();
    head.field6 = field;
    head.dataLength = static_cast<DWORD>(data.size());
    std::vector<BYTE> entry(sizeof head);
    std::memcpy(entry.data(), &head, sizeof head);
    entry.insert(entry.end(), data.begin(), data.end());
    entries.push_back(entry);
}

std::vector<ModelOut> CommLoggerModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 5) {
        return {Reply(request)};
    }
    const BYTE command = request.payload[4];
    switch (command) {
    case CCommLoggerOpcode::kGetConfig:
        return {Reply(request, Payload({command}, Wire(config)))};
    case CCommLoggerOpcode::kSetConfig:
        config = Body<COMM_LOGGER_CONFIG>(request, 5);
        return {Reply(request)};
    case CCommLoggerOpcode::kGetEntries: {
        const COMM_LOGGER_READ asked = Body<COMM_LOGGER_READ>(request, 5);
        std::vector<BYTE> body;
        for (std::size_t i = asked.firstEntry;
             i < entries.size() && i < asked.firstEntry + asked.count; ++i) {
            std::vector<BYTE> entry = entries[i];
            records::SwapRecord(records::DescOf<COMM_LOGGER_ENTRY>(), entry.data(),
                                sizeof(COMM_LOGGER_ENTRY), records::Direction::ToWire);
            body.insert(body.end(), entry.begin(), entry.end());
        }
        return {Reply(request, Payload({command}, body))};
    }
    case CCommLoggerOpcode::kCommand3:
    case CCommLoggerOpcode::kCommand4:
        return {Reply(request)};
    default:
        return {housekeeping_models::Unknown(request)};
    }
}

// ---- SMBus ----

SmBusModel::SmBusModel() : SystemModel(CSMBusOpcode::kOpcode) {}

std::vector<ModelOut> SmBusModel::Answer(const OpcodeMessage& request) {
    std::vector<BYTE> answer = request.payload;
    batchLengths.push_back(static_cast<DWORD>(request.payload.size()));
    if (answer.size() < CSMBusOpcode::kBatchHead) {
        return {Reply(request, {})};
    }
    auto be32 = [&](std::size_t at) { return platform::LoadBe32(&answer[at]); };
    const DWORD count = be32(4);
    std::size_t offset = be32(0);
    for (DWORD i = 0; i < count && offset + CSMBusOpcode::kTransactionHead <= answer.size(); ++i) {
        BYTE* t = answer.data() + offset;
        const BYTE type = t[4];
        const std::size_t length = t[9];
        if (offset + CSMBusOpcode::kTransactionHead + length > answer.size()) {
            break;
        }
        BYTE* data = t + CSMBusOpcode::kTransactionHead;
        std::vector<BYTE>& reg = registers[{t[7], t[8]}];
        if (type == CSMBusOpcode::kWriteByte || type == CSMBusOpcode::kWriteWord ||
            type == CSMBusOpcode::kBlockWrite) {
            reg.assign(data, data + length);
        } else if (length > 0) {
            for (std::size_t k = 0; k < length; ++k) {
                data[k] = k < reg.size() ? reg[k] : 0;
            }
        }
        offset += CSMBusOpcode::kTransactionHead + length;
    }
    return {Reply(request, answer)};
}

// ---- Target statistics ----

TargetStatsModel::TargetStatsModel() : SystemModel(CTargetStatsOpcode::kOpcode) {
    const records::RecordDesc* kinds[] = {
        &records::DescOf<TARGET_STATS_0>(), &records::DescOf<TARGET_STATS_1>(),
        &records::DescOf<TARGET_STATS_2>(), &records::DescOf<TARGET_STATS_3>(),
        &records::DescOf<TARGET_STATS_4>(),
    };
    for (std::size_t k = 0; k < stats.size(); ++k) {
        stats[k].assign(kinds[k]->size, static_cast<BYTE>(k + 1));
        records::StampRecord(*kinds[k], stats[k].data());
    }
}

std::vector<ModelOut> TargetStatsModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 11) {
        return {Reply(request)};
    }
    const BYTE command = request.payload[4];
    const BYTE kind = request.payload[5];
    commands.emplace_back(command, kind);
    if (command != CTargetStatsOpcode::kRead) {
        return {Reply(request)};
    }
    if (kind >= stats.size()) {
        return {housekeeping_models::Unknown(request)};
    }
    const records::RecordDesc* kinds[] = {
        &records::DescOf<TARGET_STATS_0>(), &records::DescOf<TARGET_STATS_1>(),
        &records::DescOf<TARGET_STATS_2>(), &records::DescOf<TARGET_STATS_3>(),
        &records::DescOf<TARGET_STATS_4>(),
    };
    const std::vector<BYTE> head(request.payload.begin() + 4, request.payload.begin() + 11);
    return {Reply(request, Payload(head, Wire(*kinds[kind], stats[kind])))};
}

// ---- Debug messages ----

DebugMsgModel::DebugMsgModel() : SystemModel(CDebugMsgOpcode::kOpcode) {}

ModelOut DebugMsgModel::Message(DWORD value) const {
    std::vector<BYTE> head;
    AppendBe32(head, CDebugMsgOpcode::kEventMessage);
    std::vector<BYTE> body;
    AppendBe32(body, value);
    return Event(Payload(head, body));
}

std::vector<ModelOut> DebugMsgModel::Answer(const OpcodeMessage& request) {
    if (request.payload.size() < 8) {
        return {Reply(request)};
    }
    std::vector<BYTE> head(request.payload.begin() + 4, request.payload.begin() + 8);
    const DWORD command = platform::LoadBe32(head.data());
    if (command == CDebugMsgOpcode::kSetLevel && request.payload.size() >= 12) {
        const BYTE* p = request.payload.data() + 8;
        level = platform::LoadBe32(p);
        return {Reply(request)};
    }
    if (command == CDebugMsgOpcode::kGetLevel) {
        std::vector<BYTE> body;
        AppendBe32(body, level);
        return {Reply(request, Payload(head, body))};
    }
    return {housekeeping_models::Unknown(request)};
}

} // namespace sim
