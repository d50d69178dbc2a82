// The power screens' handlers: the receiver's line mode and the reset of the level measurement of
// each electrical interface, and the transmitted pattern of the pulse-mask and power measurements,
// which lives in the one signal digitizer record for every interface. The routine of the DS1
// screen serves the transmit pattern of them all, under its own name and under the shorter name
// some registrations give it.

#include "src/opcodes/records/DeviceRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/PdhFrame.h"

// The STM-0e screen reads and sends the STS-1 analyser record under a struct id of its own, from a
// working copy of its own.
struct Stm0eAnalyserCopy : EC1_SIGNAL_ANALYZER_CONFIG {};

namespace power_handlers {

using namespace pdh_frame::names;

constexpr auto kCase = handler_frame::kPrefixCase;
constexpr auto kCaseWide = handler_frame::kPrefixCaseWide;
// The line mode: 0 terminated, 1 monitor.
constexpr std::uint16_t kLineMode = 28;
// The transmit pattern: 0 pulse mask 1010, 1 power 1111.
constexpr std::uint16_t kTxPattern = 16;

constexpr std::array<Row, 2> Screen(std::int32_t mode, std::int32_t reset, C command) {
    return {{
        {mode, Shape::ListCode, kLineMode, 1, kNoChange},
        {reset, Shape::Command, 0, 1, kNoChange, static_cast<std::uint16_t>(command)},
    }};
}

constexpr auto kE3 = Screen(5809, 5810, C::ResetE3SignalAnalyserResults);
constexpr auto kE1 = Screen(5627, 5628, C::ResetE1SignalAnalyserResults);
constexpr auto kStm0e = Screen(6182, 6174, C::ResetSonetSignalAnalyserResults2);
constexpr auto kSts1 = Screen(911, 901, C::ResetSonetSignalAnalyserResults);
constexpr auto kDs3 = Screen(805, 806, C::ResetDS3SignalAnalyserResults);
constexpr auto kDs1 = Screen(448, 449, C::ResetDS1SignalAnalyserResults);
// DS1, DS3, STS-1, E1, E3, STM-0e.
constexpr Row kTxPatterns[] = {
    {450, Shape::ListCode, kTxPattern, 1, kNoChange},
    {808, Shape::ListCode, kTxPattern, 1, kNoChange},
    {904, Shape::ListCode, kTxPattern, 1, kNoChange},
    {5629, Shape::ListCode, kTxPattern, 1, kNoChange},
    {5811, Shape::ListCode, kTxPattern, 1, kNoChange},
    {6175, Shape::ListCode, kTxPattern, 1, kNoChange},
};

// Neither record carries a changed-field code.
constexpr HandlerTable Table(HandlerId id, const char* name, A get, A set, std::uint16_t size,
                             const char* unserved, std::span<const Row> rows) {
    return {"power",
            id,
            name,
            get,
            set,
            size,
            0,
            4,
            handler_frame::kPrefixDefault,
            unserved,
            EchoForm::NameEqualValue,
            Lookup::InCase,
            rows};
}

template <typename R> constexpr auto Size() {
    return static_cast<std::uint16_t>(sizeof(R));
}

constexpr HandlerTable kTables[] = {
    Table(ids::kE3PowerVariable, "E3PowerVariableHandler", A::GetE3SignalAnalyserConfig,
          A::SetE3SignalAnalyserConfig, Size<E3_SIGNAL_ANALYZER_CONFIG>(), kCase, kE3),
    Table(ids::kE1PowerVariable, "E1PowerVariableHandler", A::GetE1SignalAnalyserConfig,
          A::SetE1SignalAnalyserConfig, Size<E1_SIGNAL_ANALYZER_CONFIG>(), kCase, kE1),
    Table(ids::kStm0ePowerVariable, "Stm0ePowerVariableHandler", A::GetSTM0SignalAnalyserConfig,
          A::SetSTM0SignalAnalyserConfig, Size<EC1_SIGNAL_ANALYZER_CONFIG>(), kCaseWide, kStm0e),
    Table(ids::kSts1PowerVariable, "Sts1PowerVariableHandler", A::GetSTS1SignalAnalyserConfig,
          A::SetSTS1SignalAnalyserConfig, Size<EC1_SIGNAL_ANALYZER_CONFIG>(), kCaseWide, kSts1),
    Table(ids::kDs3PowerVariable, "Ds3PowerVariableHandler", A::GetDS3SignalAnalyserConfig,
          A::SetDS3SignalAnalyserConfig, Size<DS3_SIGNAL_ANALYZER_CONFIG>(), kCaseWide, kDs3),
    Table(ids::kDs1PowerVariable, "Ds1PowerVariableHandler", A::GetDS1SignalAnalyserConfig,
          A::SetDS1SignalAnalyserConfig, Size<DS1_SIGNAL_ANALYZER_CONFIG>(), kCase, kDs1),
    Table(ids::kDs1PowerVariable, "Ds1PowerVariableHandler", A::GetDigitizerConfig,
          A::SetDigitizerConfig, Size<SIGNAL_DIGITIZER_CONFIG>(), kCase, kTxPatterns),
};

// Every screen reads its analyser record first, always from the target; a refused mode value
// takes the screen's own prefix.
constexpr Frame ScreenFrame(std::size_t i, const char* modePrefix) {
    Frame frame{&kTables[i], DataCheck::Always, Order::EchoThenSend, modePrefix, 1};
    frame.readsForCommands = true;
    return frame;
}

constexpr Frame kFrames[] = {
    ScreenFrame(0, kCase),
    ScreenFrame(1, kCase),
    ScreenFrame(2, kCase),
    ScreenFrame(3, kCase),
    ScreenFrame(4, kCaseWide),
    [] {
        Frame frame = ScreenFrame(5, kCase);
        frame.second = &kTables[6];
        frame.pair = Pair::OwnThenFirst;
        return frame;
    }(),
};

using pdh_frame::RunAt;
constexpr auto kDs1Routine =
    &RunAt<DS1_SIGNAL_ANALYZER_CONFIG, SIGNAL_DIGITIZER_CONFIG, kFrames, 5>;
constexpr HandlerBinding kBindings[] = {
    {kTables[0].id, &RunAt<E3_SIGNAL_ANALYZER_CONFIG, void, kFrames, 0>, kTables[0].name},
    {kTables[1].id, &RunAt<E1_SIGNAL_ANALYZER_CONFIG, void, kFrames, 1>, kTables[1].name},
    {kTables[2].id, &RunAt<Stm0eAnalyserCopy, void, kFrames, 2>, kTables[2].name},
    {kTables[3].id, &RunAt<EC1_SIGNAL_ANALYZER_CONFIG, void, kFrames, 3>, kTables[3].name},
    {kTables[4].id, &RunAt<DS3_SIGNAL_ANALYZER_CONFIG, void, kFrames, 4>, kTables[4].name},
    {kTables[5].id, kDs1Routine, kTables[5].name},
    // The E1 and E3 registrations name the transmit-pattern routine so.
    {ids::kPowerVariable, kDs1Routine, "PowerVariableHandler"},
};

} // namespace power_handlers

std::span<const family_rows::HandlerTable> PowerTables() {
    return power_handlers::kTables;
}

std::span<const HandlerBinding> PowerBindings() {
    return power_handlers::kBindings;
}
