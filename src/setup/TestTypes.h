#pragma once
// The classification of test type codes that the Connection page, the wizard and the setup steps
// share: category, optical rate, mapping, payload kind, the column test-type table, the
// availability test of a choice and the choices that give a code back (wizard finish).

#include "src/setup/DiagramModel.h"

#include <array>
#include <cstdint>
#include <optional>

namespace diagram {

// The class of a code that picks the wizard's next choice and multiplex step (0-17).
using TestTypeCategory = int;

// ATM in the payload: 0 none, 1 in the DS1/E1 payload, 2 in the DS3/E3 payload, 3 at the path.
using PayloadKind = int;

TestTypeCategory GetTestTypeCategory(TestTypeCode code);
// 1-3 the STS level of an OC-12..OC-192 code, 5 AU-3, 6 AU-4, else 0.
int GetTestTypeMapping(TestTypeCode code);
// The optical rate index of a code (1-3 OC-12..OC-192, 5-8 STM-1..STM-64); 0 for OC-3 and every
// code that is not optical.
int GetTestTypeRate(TestTypeCode code);

// A code that the tables list as a test (the page's tables, not the main window's).
bool IsValidTestType(TestTypeCode code);

struct PayloadKindResult {
    PayloadKind kind = 0;
    // True when a high-rate ATM choice must go back to the plain analyzer (with its caption).
    bool clearHighRateAtm = false;
};
PayloadKindResult ComputePayloadKind(TestTypeCode code, const DiagramChoices& choices);

// The column test-type table: six columns of ten entries with the code last chosen for each
// choice index and its payload kind.
class ColumnTestTypes {
public:
    static constexpr int kColumns = 6;
    static constexpr int kEntries = 10;

    // The first set-up's defaults: DS1/E1 [1, 70], DS3/E3 [2, 71], electrical 2-5 = 11, 82, 190,
    // 191, optical 0-3 = 10, 15, 19, 23 and 5-8 = 100, 118, 136, 154, Ethernet [63, 63, 63];
    // payload kinds 0.
    void SetDefaults();
    // 0 for a column or index outside the table.
    TestTypeCode GetColumnTestType(int column, int index) const;
    PayloadKind GetColumnPayloadKind(int column, int index) const;
    // False (nothing stored) outside the table.
    bool Set(int column, int index, TestTypeCode code, PayloadKind kind);

private:
    std::array<std::array<TestTypeCode, kEntries>, kColumns> m_codes{};
    std::array<std::array<PayloadKind, kEntries>, kColumns> m_kinds{};
};

// The E4 tributary kind (0 none, 13 E1 through E13 behind the E3-in-E4 multiplex, 14 E3): a stored
// 13 or 14 stays; otherwise the current column's entry (electrical or optical column) gives 14 for
// 203-214 and 13 for 215-226, which is stored; any other code leaves the stored value.
int GetE4TributaryKind(int& stored, DiagramColumn column, const ColumnTestTypes& table,
                       const DiagramChoices& choices);

// The index of a column's current choice (DS1/E1, DS3/E3, electrical, optical rate, port kinds);
// -1 for a column outside 0-5.
int ColumnChoiceIndex(int column, const DiagramChoices& choices);

// What the availability test reads besides the slot states.
struct ChoiceContext {
    DiagramView view;
    DiagramChoices choices;
    // The electrical-connector byte of the DS3 (byte 20) and E3 (byte 14) connector records.
    int ds3ElectricalConnector = 0;
    int e3ElectricalConnector = 0;
    int frequencyOffsetFlag = 0;
    // Byte 6 of the staged DS1 and E1 connector blocks (signal measurement needs a receiver).
    int stagedDs1Byte6 = 0;
    int stagedE1Byte6 = 0;
    // The Ethernet ports after the interface setup was read into the staged block.
    std::array<bool, 2> portSpeedSupported{};
    int ethernetMode = 0; // the interface setup's mode byte (2 dual ports)
};

struct ChoiceAnswer {
    bool allowed = false;
    // The category the page stores on success; -1 leaves it.
    TestTypeCategory newCategory = -1;
};

// Whether `code` may be chosen now. `level` and `category` are the caller's hints (-1 none).
ChoiceAnswer IsCodeAllowed(TestTypeCode code, const ChoiceContext& context, int level,
                           int category);
// The same for the column table's entry (`index` -1: the column's current choice). A column
// outside 0-3 or an index outside 0-9 is not allowed.
ChoiceAnswer IsChoiceAllowed(const ColumnTestTypes& table, const ChoiceContext& context, int column,
                             int index, int level, int category);

// Whether a port's configured speed (10, 100, 1000 or 10000) has its bit in the allowed-speed word.
bool IsPortSpeedSupported(std::uint32_t speed, std::uint32_t allowedSpeeds);

// ApplyTestType as data: the choices a code sets and the continuation that assigns it.
enum class Continuation : std::uint8_t {
    LowRateGenerator, // ChooseLowRateGenerator
    Ds3E3Analyzer,    // ChooseDS3E3Analyzer
    OverheadProcessor,
    Tributary,
    PdhMux,            // ContinueAfterPdhMux
    SignalMeasurement, // ChooseSignalMeasurement
    E4Analyzer,        // ChooseE4Analyzer
    Ethernet,          // SelectTestType with the code and `ethernetEndSlot`
};

// -1 in a field leaves that choice. The page applies the fields in declaration order, each through
// its setter (with caption), then runs the continuation.
struct ApplyPlan {
    int ds1e1 = -1;
    int ds3e3 = -1;
    int lowRatePayload = -1;
    int ds3e3Analyzer = -1;
    int opticalRate = -1;
    int stsMux = -1;
    int pdhMux = -1;
    int tributary = -1;
    int highRateAnalyzer = -1;
    std::optional<int> e4Marker; // E4 off -1, E4 on 0
    // Ethernet: ports whose set-up is re-read (bit 0 port 1, bit 1 port 2), with their analyzer
    // label and kind.
    int ethernetPorts = 0;
    int ethernetAnalyzerKind = 0;
    int ethernetEndSlot = kNoSlot;
    Continuation continuation = Continuation::LowRateGenerator;
};

// The plan of a code, or nothing for a code the wizard cannot apply (the page then shows
// "\n\n Invalid Testcase.").
std::optional<ApplyPlan> ApplyTestTypePlan(TestTypeCode code, PayloadKind payloadKind);

} // namespace diagram
