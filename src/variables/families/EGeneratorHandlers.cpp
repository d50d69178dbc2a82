// The E4, E3 and E1 generator setting handlers: framing, line coding, test pattern, the
// generator's and analyzer's switches kept in the generator records, and the user patterns.
// E4 and E3-in-E4 share the one E4 generator record and its handlers.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace e_generator_handlers {

namespace fr = family_rows;
using family_rows::HandlerTable;
using family_rows::Row;
using family_rows::Shape;
namespace ids = handler_ids;

using A = uds::Accessor;
constexpr const char* kCase = handler_frame::kPrefixCase;

constexpr Row Set(std::int32_t slot, Shape shape, std::uint16_t offset, std::uint32_t change) {
    return {slot, shape, offset, 1, change, 0, 0, kCase};
}

constexpr Row kE4Framing[] = {Set(6121, Shape::ListCode, 4, 1), Set(6064, Shape::ListCode, 4, 1)};
constexpr Row kE3Framing[] = {Set(5779, Shape::ListCode, 4, 1)};
constexpr Row kE1Framing[] = {Set(5597, Shape::ListCode, 5, 2)};
constexpr Row kE1LineCoding[] = {Set(5602, Shape::ListCode, 4, 1)};
// A test pattern may name a macro variable, whose value is written unchecked.
constexpr Row kE4TestPattern[] = {Set(6122, Shape::MacroCode, 5, 2),
                                  Set(6065, Shape::MacroCode, 5, 2)};
constexpr Row kE3TestPattern[] = {Set(5780, Shape::MacroCode, 5, 2)};
constexpr Row kE1TestPattern[] = {Set(5598, Shape::MacroCode, 6, 4)};

// Receive inversion, generator inversion, receive live; E4 and E34 slots alike.
constexpr Row kE4Switches[] = {
    Set(6127, Shape::ListCode, 86, 0x8000), Set(6070, Shape::ListCode, 86, 0x8000),
    Set(6128, Shape::ListCode, 47, 16),     Set(6071, Shape::ListCode, 47, 16),
    Set(6131, Shape::ListCode, 78, 0x2000), Set(6074, Shape::ListCode, 78, 0x2000),
};
constexpr Row kE3Switches[] = {
    Set(5785, Shape::ListCode, 86, 0xFFFF),
    Set(5786, Shape::ListCode, 47, 16),
    Set(5789, Shape::ListCode, 78, 0x2000),
};
// 5606 carries the name of 5605 and serves nothing.
constexpr Row kE1Switches[] = {
    Set(5603, Shape::ListCode, 94, 0x3FFFF),
    Set(5604, Shape::ListCode, 53, 32),
    Set(5605, Shape::ListCode, 7, 0x4000),
    {5606, Shape::Refuse, 0, 1, fr::kNoChange, 0, 0, kCase},
    Set(5607, Shape::ListCode, 8, 0x8000),
};

// Hexadecimal word, binary word and the choice of the current word. `index` is the index field
// (`indexWidth` bytes), `trigger` the send-error trigger the choice clears.
struct UserPatternLayout {
    std::uint16_t words, index;
    std::uint8_t indexWidth;
    std::uint16_t trigger;
    std::uint32_t wordChange, choiceChange;
};

constexpr std::array<Row, 3> UserPattern(std::array<std::int32_t, 3> s, UserPatternLayout l) {
    return {{
        {s[0], Shape::UserPatternWord, l.words, l.indexWidth, l.wordChange, 16, l.index,
         handler_frame::kPrefixStatus},
        {s[1], Shape::UserPatternWord, l.words, l.indexWidth, l.wordChange, 2, l.index, kCase},
        {s[2], Shape::UserPatternChoice, l.index, l.indexWidth, l.choiceChange, 0, l.trigger,
         kCase},
    }};
}

constexpr UserPatternLayout kE4Layout{6, 46, 1, 48, 4, 8};
constexpr UserPatternLayout kE1Layout{9, 49, 4, 54, 8, 16};
constexpr auto kE4UserPatternOwn = UserPattern({6123, 6124, 6125}, kE4Layout);
constexpr auto kE34UserPattern = UserPattern({6066, 6067, 6068}, kE4Layout);
constexpr Row kE4UserPattern[] = {kE4UserPatternOwn[0], kE4UserPatternOwn[1], kE4UserPatternOwn[2],
                                  kE34UserPattern[0],   kE34UserPattern[1],   kE34UserPattern[2]};
constexpr auto kE3UserPattern = UserPattern({5781, 5782, 5783}, kE4Layout);
constexpr auto kE1UserPattern = UserPattern({5599, 5600, 5601}, kE1Layout);

template <typename R>
constexpr HandlerTable Table(HandlerId id, const char* name, A get, A set, std::uint16_t changeAt,
                             std::span<const Row> rows) {
    return {"e-generator",
            id,
            name,
            get,
            set,
            static_cast<std::uint16_t>(sizeof(R)),
            changeAt,
            4,
            handler_frame::kPrefixDefault,
            kCase,
            handler_frame::EchoForm::NameEqualValue,
            fr::Lookup::InCase,
            rows,
            handler_frame::DataLayerMessage::WhileShowing,
            nullptr,
            true,
            true};
}

template <typename R>
constexpr HandlerTable E4(HandlerId id, const char* name, std::span<const Row> rows) {
    return Table<R>(id, name, A::GetE4GeneratorConfig, A::SetE4GeneratorConfig, 79, rows);
}
template <typename R>
constexpr HandlerTable E3(HandlerId id, const char* name, std::span<const Row> rows) {
    return Table<R>(id, name, A::GetE3GeneratorConfig, A::SetE3GeneratorConfig, 79, rows);
}
template <typename R>
constexpr HandlerTable E1(HandlerId id, const char* name, std::span<const Row> rows) {
    return Table<R>(id, name, A::GetE1GeneratorConfig, A::SetE1GeneratorConfig, 81, rows);
}

using E4R = E4_GENERATOR_CONFIG;
using E3R = E3_GENERATOR_CONFIG;
using E1R = E1_GENERATOR_CONFIG;

constexpr HandlerTable kTables[] = {
    E4<E4R>(ids::kE4GeneratorFramingVariable, "E4GeneratorFramingVariableHandler", kE4Framing),
    E3<E3R>(ids::kE3GeneratorFramingVariable, "E3GeneratorFramingVariableHandler", kE3Framing),
    E1<E1R>(ids::kE1GeneratorFramingVariable, "E1GeneratorFramingVariableHandler", kE1Framing),
    E1<E1R>(ids::kE1GeneratorLineCodingVariable, "E1GeneratorLineCodingVariableHandler",
            kE1LineCoding),
    E4<E4R>(ids::kE4GeneratorTestPatternVariable, "E4GeneratorTestPatternVariableHandler",
            kE4TestPattern),
    E3<E3R>(ids::kE3GeneratorTestPatternVariable, "E3GeneratorTestPatternVariableHandler",
            kE3TestPattern),
    E1<E1R>(ids::kE1GeneratorTestPatternVariable, "E1GeneratorTestPatternVariableHandler",
            kE1TestPattern),
    E4<E4R>(ids::kE4Variable, "E4VariableHandler", kE4Switches),
    E3<E3R>(ids::kE3Variable, "E3VariableHandler", kE3Switches),
    E1<E1R>(ids::kE1Variable, "E1VariableHandler", kE1Switches),
    E4<E4R>(ids::kE4GeneratorVariable, "E4GeneratorVariableHandler", kE4UserPattern),
    E3<E3R>(ids::kE3GeneratorVariable, "E3GeneratorVariableHandler", kE3UserPattern),
    E1<E1R>(ids::kE1GeneratorVariable, "E1GeneratorVariableHandler", kE1UserPattern),
};

constexpr HandlerBinding kBindings[] = {
    fr::Bind<E4R, kTables, 0>(),
    fr::Bind<E3R, kTables, 1>(),
    fr::Bind<E1R, kTables, 2>(),
    fr::Bind<E1R, kTables, 3>(),
    fr::Bind<E4R, kTables, 4>(),
    fr::Bind<E3R, kTables, 5>(),
    fr::Bind<E1R, kTables, 6>(),
    fr::Bind<E4R, kTables, 7>(),
    fr::Bind<E3R, kTables, 8>(),
    fr::Bind<E1R, kTables, 9>(),
    fr::Bind<E4R, kTables, 10>(),
    fr::Bind<E3R, kTables, 11>(),
    fr::Bind<E1R, kTables, 12>(),
    // The name the E1 registration gives the user-pattern routine.
    {ids::kE1GeneratorUserPatternVariable, &fr::RunTableAt<E1R, kTables, 12>,
     "E1GeneratorUserPatternVariableHandler"},
};

} // namespace e_generator_handlers

std::span<const family_rows::HandlerTable> EGeneratorTables() {
    return e_generator_handlers::kTables;
}

std::span<const HandlerBinding> EGeneratorBindings() {
    return e_generator_handlers::kBindings;
}
