#pragma once
// The target's side of the SONET/SDH, test case, multiplex, connector, international PDH,
// auto-detection, round-trip delay, frequency offset and SDT families: the generic record model
// driven by each family's own command table, with the departures of a few families as models of
// their own.

#include "sim/GeneratorLoop.h"
#include "sim/RecordFamilyModel.h"
#include "src/opcodes/TestCaseClock.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace sim {

const RecordFamilySpec& SonetSpec();
const RecordFamilySpec& TestcaseSpec();
const RecordFamilySpec& M13MuxSpec();
const RecordFamilySpec& BitsSpec();
const RecordFamilySpec& ConnectorActivitySpec();
const RecordFamilySpec& OcConnectorSpec();
const RecordFamilySpec& StmConnectorSpec();
const RecordFamilySpec& E1Spec();
const RecordFamilySpec& E3Spec();
const RecordFamilySpec& E4Spec();
const RecordFamilySpec& E123Spec();
const RecordFamilySpec& AutoDetectionSpec();
const RecordFamilySpec& RoundTripDelaySpec();
const RecordFamilySpec& FreqOffsetSpec();
const RecordFamilySpec& SdtSpec();
// The six configuration-only multiplex families, by opcode (9, 30, 38, 43, 36, 35).
const RecordFamilySpec& ConfigMuxSpec(DWORD opcode);

// The SONET and SDH multiplexes (opcodes 9, 30, 38, 43, 36) tell in which modes tandem
// connection monitoring can be switched on, and keep that availability through a set; a set
// that switches it on in a mode without it leaves it off.
class MuxModel : public RecordFamilyModel {
public:
    explicit MuxModel(DWORD opcode);
    // Whether one of its records has tandem connection monitoring switched on.
    bool TcmActive();

protected:
    void SetStored(WORD structId, BYTE index) override;
};

// The TCM records are kept per connection: the selector byte of the request picks 213/215 or
// 214/216.
class SonetModel : public RecordFamilyModel {
public:
    SonetModel();
    // The unit's generator is cabled back to its analyser: a set of the overhead injection
    // record that sends errors or switches an alarm is received by the analyser, whose record
    // is pushed with it. A history reset puts out every history state of the analyser and pushes
    // its record.
    std::vector<ModelOut> Handle(const OpcodeMessage& request) override;

    // Told what the analyser received, as the unit's logger records it.
    LoopEventSink logged;
    // Whether a multiplex record has tandem connection monitoring switched on: the high-order
    // path's TCM records then report the functions the unit has (unset: never).
    std::function<bool()> tcmActive;
    // The errors of an analyser row (SonetAnalyserLayout) that arrived at the injection's rate
    // in one second, told as its manual errors are.
    void LogErrorsAtRate(std::size_t row, DWORD errors);
    // Puts out every history state of the analyser, as the history reset does.
    void ClearHistory();
    // The overhead capture watches the received K1/K2 (the generator is cabled back, so what
    // the transmit overhead sends): once started, and triggered by its rule, each value the
    // bytes took is an entry of the frames it lasted (8000 a second), told once it ended: when
    // the bytes changed, or after 65535 frames, the most an entry holds; 16 entries at most.
    std::vector<ModelOut> Periodic() override;

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;

private:
    void FollowOhCapture();
    // Writes the unit's own TCM fields (availability, offers, function masks, result
    // capabilities, the received APId's) while TCM is on, and takes them away when it goes off.
    void FollowTcm();
    bool m_tcmOn = false;
    bool m_tcmTold = false;       // the activation the last pushes told
    bool m_rxApidChanged = false; // the received APId changed since the last push
    bool m_captureRunning = false;
    std::uint64_t m_runStartFrame = 0; // the value being watched: since which frame, and which
    BYTE m_runValue[2] = {};
};

// The E4 family: its generator looped to its analyser, and its records carrying what the E4
// interface offers (the connector's rows and lists, the generator's allowed patterns, errors and
// alarms, the analyser's fields), for the test that uses the interface; a restore keeps them.
class E4Model : public LoopedFamilyModel {
public:
    E4Model();
    std::vector<ModelOut> Handle(const OpcodeMessage& request) override;
    // The offers of the generator and analyser follow the test that uses the E4 interface; the
    // records they changed are pushed, as the unit tells its changed records.
    std::vector<ModelOut> DeriveCapabilities();
    // The test types of Test 1 and Test 2 (unset: no test yet).
    std::function<std::array<DWORD, 2>()> testTypes;

protected:
    void GeneratorSet() override;

private:
    // Pushes of the records the last generator set's offers changed.
    std::vector<ModelOut> m_derived;
};

// A set answers with the test case in force (the stored record), and a refusal (status 15, say)
// keeps the old one. `caseInForce` set: every set answers that case instead. The tests are named
// "Test 1" and "Test 2" from the start, as a unit's are. Each test's clock runs as a unit's does:
// the start time (the target clock's reading, `targetSeconds`) and the elapsed time of a running
// test, pushed with the test case once a period while a test runs.
class TestcaseModel : public RecordFamilyModel {
public:
    TestcaseModel();
    std::vector<ModelOut> Periodic() override;

    std::optional<std::vector<BYTE>> caseInForce; // wire order
    // The target clock's reading (start times) and the unit's own milliseconds (elapsed times).
    std::function<DWORD()> targetSeconds = [] { return DWORD{0}; };
    std::function<std::uint64_t()> nowMs;
    // Told when a set starts (true) or stops (false) test 0 or 1, with the target clock's reading.
    std::function<void(int test, bool started, DWORD seconds)> runChanged;
    // Told when a test's type changed (a test built, replaced or cleared), before `runChanged`.
    std::function<void(int test, DWORD was, DWORD is)> typeChanged;
    // Told when a set changed the test case (before `runChanged`); what it answers is pushed
    // after the set's reply.
    std::function<std::vector<ModelOut>()> caseSet;

    // The unit changes its own test case (host order), as a set would: what it pushes.
    std::vector<ModelOut> SetByUnit(const std::vector<BYTE>& record);

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;

private:
    // After the test case changed from `before`: names, clocks and runs follow, and what that
    // pushes.
    std::vector<ModelOut> CaseChanged(const std::vector<BYTE>& before);

    TestCaseClock m_clock;
};

// One configuration and one result record per test, picked by the connection id the request's
// record carries.
class RoundTripDelayModel : public RecordFamilyModel {
public:
    RoundTripDelayModel();

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;
};

// The head's parameter 1 picks the second record pair (211, 212), any other the first.
class SdtModel : public RecordFamilyModel {
public:
    SdtModel();

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;
};

// Detection commands remember the mode and test and push the result record.
// A start walks the detection status once a period: waiting, scanning candidates, detected with
// the codes the generator of the scanned interface sends, then over (5).
class AutoDetectionModel : public RecordFamilyModel {
public:
    AutoDetectionModel();
    std::vector<ModelOut> Periodic() override;

    BYTE lastTest = 0;
    // The framing, line coding and pattern codes the generator of an interface word sends (run
    // under the target's lock).
    std::function<std::array<BYTE, 3>(DWORD interfaceWord)> generatorCodes;
    // The step of the status walk the next period shows; -1: no detection walking.
    int walkStep = -1;

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;
};

} // namespace sim
