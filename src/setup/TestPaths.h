#pragma once
// Test paths on the diagram as data: which buttons each code's path marks, which must be free,
// the replay that draws a held test again, and the choosers that turn the column choices into a
// code. The page applies the outcomes to its buttons.

#include "src/setup/DiagramModel.h"
#include "src/setup/TestTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TEST_CASE_CONFIG;

namespace diagram {

struct PathRow {
    TestPathSlots slots = kNoPath; // by path position
    // Buttons that must not be in use for the code to be assigned (kNoSlot ends the list).
    std::array<DiagramSlot, 4> mustBeFree{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    DiagramSlot refusedWhileDown = kNoSlot;
    // On success: buttons disabled, and one slot whose availability flag is cleared.
    std::array<DiagramSlot, 2> disableOnSuccess{kNoSlot, kNoSlot};
    DiagramSlot clearFlagOnSuccess = kNoSlot;
    // A link shape set when the path is assigned (191: 20 on slot 2; 204: 50 on slot 7).
    DiagramSlot assignShapeSlot = kNoSlot;
    int assignShape = 0;
};

// The path of a code; nullptr for a code without a path (205-209, 217-221, invalid codes).
const PathRow* FindTestPath(TestTypeCode code);

// The slots of a path in the order the table gives them (interface first), for painting and tests.
std::vector<DiagramSlot> PathSlotList(const PathRow& row);

// True when a button the code needs is in use, or the button it must not see down is down.
bool IsPathBlocked(const PathRow& row, const SlotStates& slots);

// The ATM kind an assignment ORs into the test's flags (step 3 of the assignment).
struct AtmKindResult {
    int kind = 0;
    bool clearHighRateAtm = false; // an ATM payload through a line interface clears a path ATM
};
AtmKindResult ComputeAtmKind(TestTypeCode code, const DiagramChoices& choices);

// The test that takes a new code: the test being drawn (1 or 2) when set, else the first free one;
// -1 when both are in use. Answers the index 0 or 1.
int ChooseTestForAssignment(const std::array<TestTypeCode, 2>& tests, int drawingTest);

// Writes an assignment into a test case read just before: the type, the ATM kind ORed into the
// flags, the run byte cleared and the pending name (cut on a character boundary to 20 bytes and
// terminated). `test` is 0 or 1; other values change nothing.
void WriteAssignment(TEST_CASE_CONFIG& record, int test, TestTypeCode code, int atmKind,
                     std::string_view name);

// Whether an assignment holds: the write answered 1, 8 or 9 and the test case read back holds the
// code in that test. A refused write, or an accepted one the target did not keep, leaves the test
// free.
bool IsAssignmentAccepted(std::uint8_t status, const TEST_CASE_CONFIG& readBack, int test,
                          TestTypeCode code);

// The name of a test as the record holds it: at most 20 bytes up to the first zero, from the
// target's code page.
std::string ReadTestName(const TEST_CASE_CONFIG& record, int test);

// The type of a test in a test case (0 for a test index other than 0 or 1).
TestTypeCode TestTypeIn(const TEST_CASE_CONFIG& record, int test);

// --- Replay (drawing a held test again) -------------------------------------------------------

enum class ReplayClick : std::uint8_t { None, Ds1E1, Ds3E3, Electrical, Optical, Port1, Port2 };

enum class ReplayContinuation : std::uint8_t {
    None,
    LowRateGenerator,
    Ds3E3Analyzer,
    OverheadProcessor,
    Tributary,
    PdhMux, // ContinueAfterPdhMux
    SignalMeasurement,
    E4Analyzer,
    EthernetSelect, // remove the drawn test's old path, then SelectTestType(code, 14)
    SelectDirect,   // SelectTestType(code, selectNextColumn)
};

// -1 leaves a choice. Order of application: electrical (unless its button is down),
// the AU-4 payload set to E4, rate, STS/AU, DS1/E1, DS3/E3, payload, analyzer, multiplex,
// tributary, high-rate analyzer, E4-mapping marker, then the click and the continuation.
struct ReplayPlan {
    int electrical = -1;
    int au4PayloadE4Rate = -1; // rate index whose AU-4 record gets AU mode 2
    bool setRate = false;      // SetOpticalRate with the code's rate
    int stsMux = -1;
    int ds1e1 = -1;
    int ds3e3 = -1;
    int lowRatePayload = -1; // p0/p1 already resolved with the test's ATM kind
    int ds3e3Analyzer = -1;  // a0/a1 resolved
    int pdhMux = -1;
    int tributary = -1;
    int highRateAnalyzer = -1;
    bool setE4Marker = false;
    int e4Marker = -1;
    // 2/71: bind the electrical connector when the EC-1 record's byte 11 is this value (1 or 2).
    int ec1BindValue = 0;
    // Ethernet: the ports set up (bit 0 port 1, bit 1 port 2) and the analyzer kind given them.
    int ethernetPorts = 0;
    int ethernetAnalyzerKind = 0;
    ReplayClick click = ReplayClick::None;
    ReplayContinuation continuation = ReplayContinuation::None;
    int selectNextColumn = kNoColumn;
};

// The replay of a code drawn with or without ATM. A code the replay cannot give back (no path,
// or no chooser computes it: 33, 39, 193-197, 202, 205-209, 214, 217-221, 226) has the None
// continuation and draws nothing.
ReplayPlan BuildReplayPlan(TestTypeCode code, bool atm);

// --- Choosers ----------------------------------------------------------------------------------

struct LinkShape {
    int slot = 0;
    int shape = 0;
};

// What a chooser did to the choices and what the page must apply. A code of 0 selects nothing.
struct ChooserOutcome {
    TestTypeCode code = 0;
    int nextColumn = kNoColumn;
    std::vector<LinkShape> linkShapes; // in order
    unsigned changed = 0;              // ChoiceBit mask of the choices forced
    // ChooseE4Analyzer: the rate whose AU-4 record must get AU mode 2 and be written (-1 none).
    int writeAu4BulkRate = -1;
    // ContinueAfterPdhMux with the PDH multiplex in use: enable its button, nothing more.
    bool enablePdhMux = false;
    // ChooseEthernetPort2Analyzer: blank the port-2 row's receive label / label 1200.
    bool blankPort2RxLabel = false;
    bool blankLabel1200 = false;
};

// Inputs of the Ethernet choosers: the interface setup's mode byte, read by the page.
struct EthernetChooserInput {
    int mode = 0;
};

ChooserOutcome ChooseLowRateGenerator(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ChooseDS3E3Analyzer(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ChooseOverheadProcessor(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ChooseTributary(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ContinueAfterPdhMux(DiagramChoices& choices, const DiagramView& view);

ChooserOutcome ChooseSignalMeasurement(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ChooseEthernetPort1Analyzer(DiagramChoices& choices, const DiagramView& view,
                                           const EthernetChooserInput& input);
ChooserOutcome ChooseEthernetPort2Analyzer(DiagramChoices& choices, const DiagramView& view,
                                           const EthernetChooserInput& input);
// `au4ModeOfRate` is the AU mode byte (offset 8) of the optical rate's AU-4 record.
ChooserOutcome ChooseE4Analyzer(DiagramChoices& choices, const DiagramView& view,
                                int au4ModeOfRate);
// `entryCode` is the electrical column's entry (203 or 215).
ChooserOutcome ReselectE4TestType(DiagramChoices& choices, const DiagramView& view,
                                  TestTypeCode entryCode);
ChooserOutcome ChooseOpticalPdhMux(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ChooseDS3E3PdhMux(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ChooseElectricalPdhMux(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ChooseElectricalDS3E3Analyzer(DiagramChoices& choices, const DiagramView& view);
ChooserOutcome ChooseElectricalTributary(DiagramChoices& choices, const DiagramView& view);

// Byte 8 (payload) of the staged AU-4 multiplex block of an STM rate (5-8); 0 without blocks.
int StagedAu4Payload(const DiagramView& view, int rate);
// Byte 5 (mode) of the staged OC-n multiplex block of a SONET rate (0-3); 0 without blocks.
int StagedOcMuxLevel(const DiagramView& view, int rate);

} // namespace diagram
