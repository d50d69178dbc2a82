#pragma once
// The target's side of the system families that the opening uses: target information, network
// management (the encryption check), clock, self-diagnostic, Smart Mode, system manager and user
// settings. Each keeps its records in host order as the target's state.

#include "sim/SystemModel.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace sim {

class TargetInfoModel : public SystemModel {
public:
    TargetInfoModel();

    std::vector<TARGET_BOARD_INFO> boards;
    std::vector<TARGET_FPGA_INFO> fpgas;
    WORD interfaceVersion = 9;
    bool oldestInterfaceForm = false; // answer the 20-byte form without a version
    // One byte per data-item id: 1 where the host must poll the record, as for PM_DATA (179),
    // which the unit answers per selection and never pushes.
    std::array<BYTE, 223> flags{};
    static constexpr std::size_t kPmDataItem = 179;
    NETWORK_INFO network;
    PROFILE_INFO profile;
    // The board records and the other kinds, by get kind, in host order.
    std::map<BYTE, std::vector<BYTE>> kindRecords;
    std::vector<BYTE> kindsSeen;

    // The record of `getKind` and the set kind that writes it; null when none.
    static const records::RecordDesc* KindRecord(BYTE getKind);
    static int SetKindOf(BYTE getKind);

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;

private:
    template <typename T> std::vector<BYTE> List(const std::vector<T>& records) const;
};

class NetManageInfoModel : public SystemModel {
public:
    NetManageInfoModel();

    BYTE validationStatus = opstatus::kSuccess; // the answer to a validation with our text
    std::string lastValidationText;
    BYTE lastValidationByte4 = 0;
    std::vector<NET_MANAGE_TEXT> texts;
    LOCK_SOURCE_INFO lockSource;

    ModelOut LockSourceEvent() const;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

class RtsModel : public SystemModel {
public:
    RtsModel();
    // The clock's seconds as last set (or as made); a Get answers them.
    REAL_TIME clock;
    std::vector<WORD> fieldWordsSeen;
    // The clock's reading now: it runs from the moment it was last set, as a unit's does.
    DWORD Reading() const;
    // The milliseconds the clock runs on (the simulator's clock unless set); it runs on from the
    // same reading.
    void SetClock(std::function<std::uint64_t()> nowMs);

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;

private:
    std::function<std::uint64_t()> m_nowMs;
    std::uint64_t m_setAtMs;
};

// The self-diagnostic runs on the simulator's clock: Initializing for its first second, then
// Running with its completion and elapsed time, ending Inactive and "Successful" after
// `runSeconds`; a stop gives Canceling, then Inactive and "Canceled". Each change is pushed as
// the status (178) and report (174) events once a period; a start also pushes the configuration
// (173).
class SdsModel : public SystemModel {
public:
    SdsModel();
    SDS_CONFIG config;
    SDS_STATUS status;
    SDS_REPORT report;
    bool running = false;
    DWORD runSeconds = 5;
    // The error entries the report carries while the test runs.
    std::vector<std::uint64_t> errors;

    std::vector<ModelOut> Periodic() override;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;

private:
    void SetState(BYTE state, BYTE result);
    std::vector<ModelOut> Events() const;
    std::uint64_t m_startedAtMs = 0;
    bool m_stopping = false;
    bool m_changed = false;
};

// A scan as a unit plays it: kinds 1 (signal), 2 (tributary) and 4 (alarm) walk the scan status
// through its states (progress, allowed actions) and end by telling the host that the interface
// data changed, so that it reads the paths again; kind 3 stops with result 1. A path selection
// comes back as its event. The states of one scan are pushed at once, in order.
class SmartModeModel : public SystemModel {
public:
    enum : BYTE {
        kKindSelection = 0,
        kKindSignal = 1,
        kKindTributary = 2,
        kKindStop = 3,
        kKindAlarm = 4,
        kKindTestCase = 5
    };
    // Allowed actions once a scan ended: interface and mode, both scans, alarm scan, test case,
    // report.
    static constexpr DWORD kAllActions = 0x3F;

    SmartModeModel();
    // The signal on the unit's input, which a signal scan finds and the path reads answer: an
    // STS-1 on its interface, one VT-structured STS-1 carrying 28 VT1.5 (the start state).
    void ReceiveSts1();
    static constexpr WORD kNone = 0xFFFF;
    SCAN_CONFIG scanConfig;
    INTERFACE_PORT_INFO interfacePort;
    std::vector<HIGH_ORDER_PATH_INFO> highOrderPaths; // the path set a discovery walks
    std::vector<LOW_ORDER_PATH_INFO> lowOrderPaths;
    SCAN_STATUS_INFO scanStatus;
    PATH_SELECTION_CONFIG pathSelection;
    // The result a finished signal or tributary scan reports (0 successful, 2 no signal, ...).
    BYTE scanResult = 0;
    // Sets up the test case from the scan (kind 5): the selected path (none: the interface's
    // own signal) on an SDH interface or not; answers what the unit pushes of it.
    std::function<std::vector<ModelOut>(const PATH_SELECTION_CONFIG& selection, bool sdh)>
        testFromScan;

    // The scan status after a change, as its event: state, result, progress, event byte and the
    // allowed-actions mask (the interface index stays the scanned one).
    ModelOut Status(BYTE state, BYTE result, BYTE progress, BYTE event, DWORD mask);
    // The interface and a high-order path as their events (tests set alarm flags, then push).
    ModelOut InterfacePortEvent() const;
    ModelOut HighOrderPathEvent(std::size_t index) const;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;

private:
    std::vector<ModelOut> Play(BYTE kind);
};

class SystemManagerModel : public SystemModel {
public:
    SystemManagerModel();
    DWORD resultWord = 1;
    std::vector<DWORD> commands;
    BYTE powerManagement = 1; // on (command 4) or off (5), as last asked
    // The target's reboot question (2) or notice (3), pushed on demand.
    ModelOut Push(DWORD command) const;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

class TargetSettingsModel : public SystemModel {
public:
    TargetSettingsModel();
    USER_PROFILE_INFO profile;
    // The time stamp stored with each configuration number (a save stores its own).
    std::map<DWORD, ULONGLONG> timeStamps;
    // The status that answers a load (request 8) and a save (16): 1 done, 15 not enough power
    // for a load, others failure. A save that fails stores nothing.
    BYTE loadStatus = 1;
    BYTE saveStatus = 1;
    // The configuration numbers of the loads and saves received, in order.
    std::vector<DWORD> loads;
    std::vector<DWORD> saves;

protected:
    std::vector<ModelOut> Answer(const OpcodeMessage& request) override;
};

} // namespace sim
