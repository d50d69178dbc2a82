#pragma once
// The target's side of the remaining system families: system log, maintenance, fault management,
// signal digitizer, communication logger, and the families the application never registers
// (a small SMBus device, statistics, debug level).

#include "sim/SystemModel.h"
#include "src/opcodes/records/DeviceRecords.h"
#include "src/opcodes/records/SystemRecords.h"

#include <array>
#include <map>
#include <utility>

namespace sim {

class SysLogModel : public SystemModel {
public:
    SysLogModel();
    std::vector<SYS_LOG_ENTRY> entries;
    // The log message with the entries from `first`, at most `count` (head faults applied).
    ModelOut Entries(WORD first, WORD count) const;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

class MaintenanceModel : public SystemModel {
public:
    MaintenanceModel();
    BATTERY_AB_STATUS battery;
    std::array<BYTE, 4> contactStates{};
    TEMPERATURE_THRESHOLDS thresholds;
    std::map<BYTE, std::pair<BYTE, BYTE>> relays; // relay: state, severity

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

class FmsModel : public SystemModel {
public:
    FmsModel();
    std::array<DRY_CONTACT, 4> contacts;
    std::array<OUTPUT_RELAY, 4> relays;
    std::vector<EVENT_TYPE_ENTRY> eventTypes;
    std::vector<EVENT_TYPE_LIST_ENTRY> eventTypeList;
    std::vector<ACTIVE_ALARM_ENTRY> alarms;
    BYTE alarmByteA = 0;
    BYTE alarmByteB = 0;
    // The unsolicited lists (commands 7 and 11).
    ModelOut EventTypesEvent() const;
    ModelOut AlarmsEvent() const;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;

private:
    template <typename T>
    std::vector<BYTE> List(const records::RecordDesc& head, const std::vector<T>& entries,
                           BYTE byteA, BYTE byteB) const;
};

class DigitizerModel : public SystemModel {
public:
    DigitizerModel();
    SIGNAL_DIGITIZER_CONFIG config;
    DIGITIZER_WAVEFORM waveform;
    DIGITIZER_VERSION version;
    std::vector<WORD> capture;                          // the samples a capture answers
    std::optional<DWORD> statedSampleCount;             // the count a capture states instead
    std::optional<DWORD> statedSampleBytes;             // the byte length a capture states instead
    ULONGLONG scaling[4] = {1, 2, 3, 4};                // A, B, C, D
    std::map<BYTE, DIGITIZER_CALIBRATION> calibrations; // by selector, as written
    DWORD marker;                                       // the date marker the target holds

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

class CommLoggerModel : public SystemModel {
public:
    CommLoggerModel();
    COMM_LOGGER_CONFIG config;
    std::vector<std::vector<BYTE>> entries; // each a host-order head and its data
    void AddEntry(DWORD field, const std::vector<BYTE>& data);

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

class SmBusModel : public SystemModel {
public:
    SmBusModel();
    // The device's registers by address and command; a block read gives the bytes from there.
    std::map<std::pair<BYTE, BYTE>, std::vector<BYTE>> registers;
    std::vector<DWORD> batchLengths;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

class TargetStatsModel : public SystemModel {
public:
    TargetStatsModel();
    std::array<std::vector<BYTE>, 5> stats;      // host order, by kind
    std::vector<std::pair<BYTE, BYTE>> commands; // command, kind

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

class DebugMsgModel : public SystemModel {
public:
    DebugMsgModel();
    DWORD level = 0;
    // A debug message of command 2 with the value as its body.
    ModelOut Message(DWORD value) const;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

} // namespace sim
