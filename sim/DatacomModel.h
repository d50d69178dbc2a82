#pragma once
// The target's side of the Ethernet (datacom) family: the generic record model from the family's
// command table (records per result index or port where a request names one), plus the ping
// lists of each port, answered as a list head and its entries; the link tests (a LINK_PERFORM
// whose run code goes from 0 to a test's code runs that test over its frame sizes, one size per
// period), the remote test sets that answer a detection, and the master whose messages a unit
// that answers remote tests reports.

#include "sim/RecordFamilyModel.h"
#include "src/opcodes/records/DatacomRecords.h"

#include "src/opcodes/records/TestCaseRecords.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace sim {

const RecordFamilySpec& DatacomSpec();

class DatacomModel : public RecordFamilyModel {
public:
    DatacomModel();

    std::vector<PING_CONFIG_ENTRY> pingConfig[2]; // by port, host order
    std::vector<PING_STAT_ENTRY> pingStat[2];
    // Faults of the list answers: another count, head size word, or size word of every entry.
    std::optional<BYTE> listCount;
    std::optional<DWORD> listHeadSize;
    std::optional<DWORD> entrySizeWord;

    // A list head and the entries of `port` (statistics or configuration) as a payload of
    // `command`.
    std::vector<BYTE> ListPayload(BYTE command, bool statistics, BYTE port) const;

    // --- link tests ---
    // Steps of one frame size given per period (a size takes 11: eight step messages, the
    // result, the port counters, "completed").
    int linkStepsPerPeriod = 11;
    // Faults: step code 14 at this size (0 first), a result with frame-size index 9, line rate 0,
    // this frame-loss granularity in the results, a LINK_PERFORM set answered with this status
    // (not stored).
    std::optional<std::size_t> linkDownAtSize;
    bool resultIndexNine = false;
    bool lineRateZero = false;
    std::optional<BYTE> lossGranularity;
    std::optional<BYTE> linkPerformSetStatus;
    // The run in progress: its code, its sizes and how far it went.
    struct LinkRun {
        BYTE code = 0;
        std::vector<DWORD> sizes;
        std::size_t size = 0;
        int step = 0;
        BYTE direction = 0;
        BYTE port = 0;
        DWORD lineRate = 0;
        // The data errors sent while the current frame size is measured.
        DWORD dataErrors = 0;
    };
    std::optional<LinkRun> run;
    // The remote test sets that answer a detection (command 22), in order.
    std::vector<REMOTE_RUDIVUV_INFO> remoteSets = DefaultRemoteSets();
    static std::vector<REMOTE_RUDIVUV_INFO> DefaultRemoteSets();
    // The master's messages pushed while the unit answers remote tests, one per period.
    std::size_t masterStep = 0;

    // --- ping ---
    // A delete answered with this status (nothing removed).
    std::optional<BYTE> pingDeleteStatus;
    // The round-trip times a reply takes, in turn (ms).
    std::vector<DWORD> roundTripsMs = {2, 4, 6};
    // While a link test's run state is 8: one reply a period for each active destination, and the
    // statistics of each port's list pushed.
    void PingPeriod(std::vector<ModelOut>& out);

    // --- statistics ---
    // While a test of type 61 to 66 runs: each owned port's frame statistics and frame sizes grow
    // with the traffic settings (the packet size and bandwidth of the port's traffic record, the
    // port's speed), ten samples of 100 ms a period. Commands 44 and 45 clear the history and the
    // counters.
    void StatisticsPeriod();

    // --- gigabit BERT ---
    // The test case the unit holds (the test-case family's record); none: no test runs.
    std::function<TEST_CASE_CONFIG()> testCase;
    // The analyzer of a port while its gigabit BERT test runs: seconds, lamps, counts, ratios.
    void GigaBertPeriod(std::vector<ModelOut>& out);
    // True when a started test of type 64 to 66 uses `port` (0 or 1).
    bool GigaBertRuns(BYTE port) const;

    // Faults of the frame sizes: this total, the latest sample's length 0, line rate 0.
    std::optional<ULONGLONG> packetSizeTotal;
    bool latestSampleEmpty = false;
    bool statLineRateZero = false;
    // Faults of the gigabit BERT generator's echo: this rate error kind, this framing.
    std::optional<BYTE> echoRateErrorKind;
    std::optional<BYTE> echoFraming;
    // Fault of the interface setup's echo: both ports' VLAN identifier.
    std::optional<WORD> echoVlanId;

    // --- port status ---
    // A stored interface setup pushes the ports' status: each port's link up at its speed and
    // duplex, port 1's optical module present (type 1000Base-SX) when it runs the optical kind.
    // Fault: the status pushed with StatusValid 0.
    bool portStatusInvalid = false;
    // The values of every interface setup command (25) received, in order.
    std::vector<BYTE> interfaceSetupCommands;
    void UpdatePortStatus(const INTERFACE_SETUP& setup);

    std::vector<ModelOut> Handle(const OpcodeMessage& request) override;
    std::vector<ModelOut> Periodic() override;

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;

private:
    bool GigaBertCommand(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out);
    // Bits checked since the counters were reset, by port.
    std::array<double, 2> m_bitsChecked{};
    // Manual errors sent since the last period, by port and error kind: they fall in the second
    // that period closes.
    std::array<std::array<DWORD, 3>, 2> m_sentErrors{};
    void LinkStep(std::vector<ModelOut>& out);
    // The run is over: the stored LINK_PERFORM goes back to no test running (item 41 pushed).
    void EndLinkRun(std::vector<ModelOut>& out);
    void PushLinkMsg(std::vector<ModelOut>& out, BYTE key, DWORD code, DWORD finished);
    void PushResult(std::vector<ModelOut>& out, BYTE index);
};

} // namespace sim
