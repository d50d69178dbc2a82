// The DS0 test set's handlers: per-channel transmit signalling, zero-code suppression, the channel
// contents of fractional T1, the DS0 generator settings (some of which live in the DS1 generator
// record), the drop of one channel to the speaker, and the channels the test-pattern analyzer
// examines. Channels 1 to 24 use the bytes of 24-byte tables; an index that no channel has
// refuses the line.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/PdhFrame.h"

namespace ds0_handlers {

using namespace pdh_frame::names;

constexpr std::uint16_t kChannels = 24;
constexpr auto kPrefix = handler_frame::kPrefixStatus;

struct Record {
    A get;
    A set;
    std::uint16_t size;
};
constexpr Record kSignaling{A::GetDS0TxSignaling, A::SetDS0TxSignaling,
                            static_cast<std::uint16_t>(sizeof(DS0_TX_SIGNALING))};
constexpr Record kGenerator{A::GetDS0GeneratorConfig, A::SetDS0GeneratorConfig,
                            static_cast<std::uint16_t>(sizeof(DS0_GENERATOR_CONFIG))};
constexpr Record kAnalyser{A::GetDS0AnalyzerConfig, A::SetDS0AnalyzerConfig,
                           static_cast<std::uint16_t>(sizeof(DS0_ANALYSER_CONFIG))};
constexpr Record kDs1{A::GetDS1GeneratorConfig, A::SetDS1GeneratorConfig,
                      static_cast<std::uint16_t>(sizeof(DS1_GENERATOR_CONFIG))};

// The DS0 records keep their changed-field code at 4, the DS1 generator at 69.
constexpr HandlerTable Table(HandlerId id, const char* name, const Record& r, Lookup lookup,
                             std::span<const Row> rows) {
    return {"ds0",
            id,
            name,
            r.get,
            r.set,
            r.size,
            static_cast<std::uint16_t>(r.get == A::GetDS1GeneratorConfig ? 69 : 4),
            4,
            kPrefix,
            nullptr,
            EchoForm::NameValue,
            lookup,
            rows};
}

// --- Transmit signalling: the ABCD bits (base 2) and the switch of each channel; the record has
// no changed-field code.
constexpr auto kSignalingRows = [] {
    std::array<Row, 2 * kChannels + 3> rows{};
    for (std::uint16_t i = 0; i < kChannels; ++i) {
        rows[i] = {254 + i, Shape::BinaryNibble, static_cast<std::uint16_t>(4 + i)};
        rows[kChannels + i] = {278 + i, Shape::ListCode, static_cast<std::uint16_t>(28 + i)};
    }
    rows[2 * kChannels] = {303, Shape::SendRecord};
    rows[2 * kChannels + 1] = {304, Shape::FillWords, 28, kChannels, kNoChange, 1};
    rows[2 * kChannels + 2] = {305, Shape::FillWords, 28, kChannels, kNoChange, 0};
    return rows;
}();

// --- Zero-code suppression: the channel chosen (24: all), then the method of that channel.
constexpr Row kSuppressedZero[] = {
    {350, Shape::SelectChannel},
    {351, Shape::ChannelOrAll, 33, kChannels, 4},
};

// --- Fractional T1 channel contents; Channel[Variable] names its channel by a macro variable.
constexpr auto kFractionalT1 = [] {
    std::array<Row, kChannels + 1> rows{};
    for (std::uint16_t i = 0; i <= kChannels; ++i) {
        rows[i] = {309 + i, Shape::ChannelByte, 8, kChannels, 1, 0, i};
    }
    return rows;
}();

// --- DS0 generator settings: its own record, and the DS1 generator fields it shares.
constexpr Row kGeneratorOwn[] = {
    {334, Shape::FillWords, 8, kChannels, 1, 0},
    {335, Shape::FillWords, 8, kChannels, 1, 1},
    {336, Shape::FillWords, 8, kChannels, 1, 2},
    {337, Shape::FillWords, 8, kChannels, 1, 3},
    {347, Shape::HexByte, 57, 1, 8},
    {348, Shape::ListCode, 58, 1, 16},
    {349, Shape::ListCode, 32, 1, 2},
    {353, Shape::RestoreEcho, 0, 1, kNoChange,
     static_cast<std::uint16_t>(A::RestoreDefaultDS0GeneratorConfig)},
};
constexpr Row kGeneratorDs1[] = {
    {338, Shape::ListCode, 6, 1, 4},
    {339, Shape::ListCode, 53, 1, 32},
    {342, Shape::CodeOrStatusWord, 56, 1, 256},
    {344, Shape::PatternWordAny, 9, 4, 8, 16, 49},
    {345, Shape::PatternWordAny, 9, 4, 8, 2, 49},
    {346, Shape::ListCode, 49, 4, 8},
};

// --- Analyzer: drop channel, volume and speaker in its own record; inversion, test pattern and
// live reception in the DS1 generator record; the DS1 resets.
constexpr Row kAnalyzerOwn[] = {
    {386, Shape::ListCode, 8, 1, 1},
    {387, Shape::ScaledVolume, 9, 1, 2},
    {388, Shape::ListCode, 10, 1, 4},
    {390, Shape::Command, 0, 1, kNoChange, static_cast<std::uint16_t>(C::ResetDS1History)},
    {391, Shape::Command, 0, 1, kNoChange, static_cast<std::uint16_t>(C::ResetDS1Results)},
};
constexpr Row kAnalyzerDs1[] = {
    {384, Shape::ListCode, 75, 1, 2097151},
    {385, Shape::ListCode, 6, 1, 4},
    {389, Shape::ListCode, 8, 1, 65536},
};

// --- Test-pattern analyzer channels; SyncWithGenerator examines the channels in which the
// generator sends its test pattern (content 0).
constexpr auto kPatternAnalyzer = [] {
    std::array<Row, kChannels + 4> rows{};
    for (std::uint16_t i = 0; i < kChannels; ++i) {
        rows[i] = {356 + i, Shape::ListCode, static_cast<std::uint16_t>(11 + i), 1, 8};
    }
    // Without a macro variable naming its channel, Channel[variable] writes no channel and is
    // still applied (arg 1).
    rows[kChannels] = {380, Shape::ChannelByte, 11, kChannels, 8, 1, kChannels};
    rows[kChannels + 1] = {381, Shape::FillWords, 11, kChannels, 8, 1};
    rows[kChannels + 2] = {382, Shape::FillWords, 11, kChannels, 8, 0};
    rows[kChannels + 3] = {383, Shape::SyncChannels, 11, kChannels, 8, 0, 8};
    return rows;
}();

constexpr HandlerTable kTables[] = {
    Table(ids::kDs0TransmitSignalingVariable, "Ds0TransmitSignalingVariableHandler", kSignaling,
          Lookup::InCase, kSignalingRows),
    Table(ids::kDs0GeneratorSupressedZeroVariable, "Ds0GeneratorSupressedZeroVariableHandler",
          kGenerator, Lookup::AfterRead, kSuppressedZero),
    Table(ids::kDs0GeneratorFractionalT1Variable, "Ds0GeneratorFractionalT1VariableHandler",
          kGenerator, Lookup::AfterRead, kFractionalT1),
    Table(ids::kDs0GeneratorVariable, "Ds0GeneratorVariableHandler", kGenerator, Lookup::First,
          kGeneratorOwn),
    Table(ids::kDs0GeneratorVariable, "Ds0GeneratorVariableHandler", kDs1, Lookup::First,
          kGeneratorDs1),
    Table(ids::kDs0AnalyzerVariable, "Ds0AnalyzerVariableHandler", kAnalyser, Lookup::First,
          kAnalyzerOwn),
    Table(ids::kDs0AnalyzerVariable, "Ds0AnalyzerVariableHandler", kDs1, Lookup::First,
          kAnalyzerDs1),
    Table(ids::kDs0AnalyzerTestpatternanalyzerVariable,
          "Ds0AnalyzerTestpatternanalyzerVariableHandler", kAnalyser, Lookup::First,
          kPatternAnalyzer),
};

// The generator record read beside the test-pattern analyzer's, for its channel contents.
constexpr HandlerTable kGeneratorBeside =
    Table(ids::kDs0AnalyzerTestpatternanalyzerVariable,
          "Ds0AnalyzerTestpatternanalyzerVariableHandler", kGenerator, Lookup::First, {});

constexpr Frame Ds0(const HandlerTable* table, const HandlerTable* second = nullptr,
                    Pair pair = Pair::None) {
    Frame frame{table, DataCheck::WhileShowingThenFail, Order::SendThenEcho, kPrefix};
    frame.second = second;
    frame.pair = pair;
    return frame;
}

constexpr Frame SecondReadFirst(Frame frame) {
    frame.secondReadFirst = true;
    return frame;
}

// The generator's restore and the analyzer's resets read the page's records first too.
constexpr Frame ReadsForCommands(Frame frame) {
    frame.readsForCommands = true;
    return frame;
}

constexpr Frame kFrames[] = {
    Ds0(&kTables[0]),
    Ds0(&kTables[1]),
    Ds0(&kTables[2]),
    ReadsForCommands(SecondReadFirst(Ds0(&kTables[3], &kTables[4], Pair::SendBoth))),
    ReadsForCommands(Ds0(&kTables[5], &kTables[6], Pair::SendBoth)),
    Ds0(&kTables[7], &kGeneratorBeside, Pair::ReadBeside),
};

using pdh_frame::RunAt;
constexpr HandlerBinding kBindings[] = {
    {kTables[0].id, &RunAt<DS0_TX_SIGNALING, void, kFrames, 0>, kTables[0].name},
    {kTables[1].id, &RunAt<DS0_GENERATOR_CONFIG, void, kFrames, 1>, kTables[1].name},
    {kTables[2].id, &RunAt<DS0_GENERATOR_CONFIG, void, kFrames, 2>, kTables[2].name},
    {kTables[3].id, &RunAt<DS0_GENERATOR_CONFIG, DS1_GENERATOR_CONFIG, kFrames, 3>,
     kTables[3].name},
    {kTables[5].id, &RunAt<DS0_ANALYSER_CONFIG, DS1_GENERATOR_CONFIG, kFrames, 4>, kTables[5].name},
    {kTables[7].id, &RunAt<DS0_ANALYSER_CONFIG, DS0_GENERATOR_CONFIG, kFrames, 5>, kTables[7].name},
};

} // namespace ds0_handlers

std::span<const family_rows::HandlerTable> Ds0Tables() {
    return ds0_handlers::kTables;
}

std::span<const HandlerBinding> Ds0Bindings() {
    return ds0_handlers::kBindings;
}
