// The T-carrier generator handlers: DS1, DS3 and M13 line coding, framing, test pattern, user
// patterns and the analyzer switches kept in the generator records; the generator defaults,
// analyzer resets and automatic detection; the clock-slip switches; the DS3 FEAC channel; error
// bursts, continuous error and alarm generation, and the error-rate generators.

#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/PdhFrame.h"

namespace pdh_generator_handlers {

using namespace pdh_frame::names;

// Packs an accessor into the 16-bit arg of a row. Run casts it back by the row's shape alone, so
// Restore and RestoreEcho rows need an accessor and the other command shapes a command. Both
// overloads return the same type, so the compiler does not notice a mix-up.
constexpr std::uint16_t Id(A accessor) {
    return static_cast<std::uint16_t>(accessor);
}
// The counterpart for Command, CommandEcho and CommandWaitEcho rows.
constexpr std::uint16_t Id(C command) {
    return static_cast<std::uint16_t>(command);
}

// Both frame helpers below use kCase for a value that a row refuses. In the tables these prefixes
// serve as the handler's own prefix or as the one for a slot without a row.
constexpr auto kCase = handler_frame::kPrefixCase;
constexpr auto kCaseWide = handler_frame::kPrefixCaseWide;
constexpr auto kDefault = handler_frame::kPrefixDefault;

// The records and where each keeps its changed-field code.
struct Record {
    // get and set must belong to the same record type, since Run hands both of them the same
    // working copy.
    A get;
    A set;
    std::uint16_t size;
    // Offset from the start of the record. The code sits between other fields: in DS1 it takes
    // bytes 69 to 72, behind the field at 68 and ahead of the one at 75.
    std::uint16_t changeAt;
    // With a width of 2, as in the FEAC record, the change codes of the rows have to stay below
    // 65536.
    std::uint8_t changeWidth;
};
// The size follows the struct through sizeof, but 69 and the offsets in the rows are plain
// numbers. A change to the struct's layout has to be carried over to them by hand.
constexpr Record kDs1{A::GetDS1GeneratorConfig, A::SetDS1GeneratorConfig,
                      static_cast<std::uint16_t>(sizeof(DS1_GENERATOR_CONFIG)), 69, 4};
// The code takes bytes 82 to 85, directly behind the one-byte field at 81.
constexpr Record kDs3{A::GetDS3GeneratorConfig, A::SetDS3GeneratorConfig,
                      static_cast<std::uint16_t>(sizeof(DS3_GENERATOR_CONFIG)), 82, 4};
// The code takes bytes 27 to 30, directly behind the four-byte field at 23.
constexpr Record kM13{A::GetM13GeneratorConfig, A::SetM13GeneratorConfig,
                      static_cast<std::uint16_t>(sizeof(DS3_M13_GENERATOR_CONFIG)), 27, 4};
constexpr Record kDs1Connector{A::GetDS1ConnectorConfig, A::SetDS1ConnectorConfig,
                               static_cast<std::uint16_t>(sizeof(DS1_CONNECTOR_CONFIG)), 9, 4};
// The two connector records serve only the clock-slip tables; the other DS1 and DS3 tables, FEAC
// apart, work on the generator records.
constexpr Record kDs3Connector{A::GetDS3ConnectorConfig, A::SetDS3ConnectorConfig,
                               static_cast<std::uint16_t>(sizeof(DS3_CONNECTOR_CONFIG)), 14, 4};
constexpr Record kFeac{A::GetDS3FeacConfig, A::SetDS3FeacConfig,
                       static_cast<std::uint16_t>(sizeof(DS3_FEAC_CONFIG)), 15, 2};

// Spreads a Record over the table's accessor and layout fields, so that tables on the same record
// cannot disagree about them. The echo form is the same for all. A null unserved leaves the
// handler's own prefix in place when a slot has no row.
constexpr HandlerTable Table(const char* group, HandlerId id, const char* name, const Record& r,
                             const char* prefix, const char* unserved, Lookup lookup,
                             std::span<const Row> rows) {
    return {group,
            id,
            name,
            r.get,
            r.set,
            r.size,
            r.changeAt,
            r.changeWidth,
            prefix,
            unserved,
            EchoForm::NameEqualValue,
            lookup,
            rows};
}

// --- Generator settings: one field each, then the multi-slot switches and user patterns.
constexpr Row kDs1LineCoding[] = {{423, Shape::ListCode, 4, 1, 1}};
// The columns are slot, shape, field offset, field width and change code, then arg and aux where
// the shape uses them. Here slot 418 writes one byte at offset 5 and reports change code 2.
constexpr Row kDs1Framing[] = {{418, Shape::ListCode, 5, 1, 2}};
// MacroCode takes the number of a macro variable named in the line, or else the list code. With
// Lookup::First both are tried before the record is read.
constexpr Row kDs1TestPattern[] = {{419, Shape::MacroCode, 6, 1, 4}};
constexpr Row kDs3Framing[] = {{777, Shape::ListCode, 4, 4, 1}};
constexpr Row kDs3TestPattern[] = {{778, Shape::MacroCode, 8, 4, 2}};
constexpr Row kDs3Invert[] = {{784, Shape::ListCode, 56, 1, 16}};
// Two slots carry the one name; a line finds the lower.
constexpr Row kM13Framing[] = {{64, Shape::ListCode, 4, 4, 1}, {65, Shape::ListCode, 4, 4, 1}};
// 2097151 is 0x1FFFFF, the low 21 bits all set. It therefore includes the change bits of all the
// DS1 generator rows in these tables, the highest being 0x100000, and not just a bit for byte 75.
constexpr Row kDs1Switches[] = {
    {424, Shape::ListCode, 75, 1, 2097151}, {425, Shape::ListCode, 53, 1, 32},
    {426, Shape::ListCode, 7, 1, 32768},    {427, Shape::Refuse},
    {428, Shape::ListCode, 8, 1, 65536},
};
// Choosing a user pattern also clears the DS1 send-error trigger.
constexpr Row kDs1UserPattern[] = {
    {420, Shape::PatternWordAny, 9, 4, 8, 16, 49},
    {421, Shape::PatternWordAny, 9, 4, 8, 2, 49},
    {422, Shape::UserPatternChoice, 49, 4, 16, 0, 54},
};
// The pattern rows carry 52 in aux, the offset of the choice that slot 781 writes. Slot 783
// reports 524287, the low 19 bits all set, which covers every change bit used by the DS3 generator
// rows here, up to 0x40000.
constexpr Row kDs3UserPattern[] = {
    {779, Shape::PatternWordAny, 12, 4, 4, 16, 52}, {780, Shape::PatternWordAny, 12, 4, 4, 2, 52},
    {781, Shape::UserPatternChoice, 52, 4, 8},      {783, Shape::ListCode, 88, 1, 524287},
    {785, Shape::ListCode, 81, 1, 16384},
};

// --- Commands, automatic detection (no record) and the clock-slip switches.
constexpr Row kDs1Command[] = {
    {401, Shape::Restore, 0, 1, kNoChange, Id(A::RestoreDefaultDS1GeneratorConfig)},
    {402, Shape::Command, 0, 1, kNoChange, Id(C::ResetDS1History)},
    {403, Shape::Command, 0, 1, kNoChange, Id(C::ResetDS1Results)},
};
// With Lookup::InCase, Run never looks up the value of these lines, so the command runs whatever
// the value is. Offset and width have no effect, because Run returns before a field is written.
constexpr Row kDs3Command[] = {
    {760, Shape::Restore, 0, 1, kNoChange, Id(A::RestoreDefaultDS3GeneratorConfig)},
    {761, Shape::Command, 0, 1, kNoChange, Id(C::ResetDS3History)},
    {762, Shape::Command, 0, 1, kNoChange, Id(C::ResetDS3Results)},
};
// The M13 history reset clears the results and the alarm reset the history, the other way round
// from DS1 and DS3.
constexpr Row kM13Command[] = {
    {77, Shape::RestoreEcho, 0, 1, kNoChange, Id(A::RestoreDefaultM13GeneratorConfig)},
    {78, Shape::Command, 0, 1, kNoChange, Id(C::ResetM13MuxResults)},
    {79, Shape::Command, 0, 1, kNoChange, Id(C::ResetM13MuxHistory)},
};
// Only the start row waits, for ten seconds after the command is given and before the echo. The
// other two echo at once.
constexpr Row kDs1AutoDetect[] = {
    {452, Shape::CommandWaitEcho, 0, 1, kNoChange, Id(C::StartDS1AutoDetection)},
    {454, Shape::CommandEcho, 0, 1, kNoChange, Id(C::SynchronizeDS1Generator)},
    {455, Shape::CommandEcho, 0, 1, kNoChange, Id(C::CancelDS1AutoDetection)},
};
// Runs the same course as the DS1 table: start, wait and echo for 809, command and echo for 811
// and 812.
constexpr Row kDs3AutoDetect[] = {
    {809, Shape::CommandWaitEcho, 0, 1, kNoChange, Id(C::StartDS3AutoDetection)},
    {811, Shape::CommandEcho, 0, 1, kNoChange, Id(C::SynchronizeDS3Generator)},
    {812, Shape::CommandEcho, 0, 1, kNoChange, Id(C::CancelDS3AutoDetection)},
};
// Offset 15 and change code 32 belong to the connector record. The same code 32 in the DS1
// switches refers to the generator record, so the two must not be mixed.
constexpr Row kDs1ClockSlips[] = {{429, Shape::ListCode, 15, 1, 32}};
constexpr Row kDs3ClockSlips[] = {{786, Shape::ListCode, 20, 1, 16}};

// --- DS3 FEAC: loopbacks of DS1 lines 1 to 28, of all of them and of the DS3 line, the alarm
// and status message and how it is sent, and the resets.
constexpr std::uint16_t kLoopbackChange = 146;
// Offset of the byte that a FeacLoopback row sets to 1 along with the code and the address.
constexpr std::uint16_t kLoopbackFlag = 6;
// Built at compile time: 28 line rows and 9 fixed ones fill the 37 places, with slots running from
// 813 to 849 without a gap. An added row needs a larger array, and a place left unset would stay a
// zeroed row.
constexpr auto kFeacRows = [] {
    std::array<Row, 37> rows{};
    for (std::uint16_t n = 1; n <= 28; ++n) {
        rows[n - 1] = {812 + n,
                       Shape::FeacLoopback,
                       10,
                       1,
                       kLoopbackChange,
                       static_cast<std::uint16_t>(32 + n),
                       kLoopbackFlag};
    }
    // The addresses for all DS1 lines (19) and for the DS3 line (27) do not follow the 32 + n
    // rule, so these two rows stand outside the loop.
    rows[28] = {841, Shape::FeacLoopback, 10, 1, kLoopbackChange, 19, kLoopbackFlag};
    rows[29] = {842, Shape::FeacLoopback, 10, 1, kLoopbackChange, 27, kLoopbackFlag};
    rows[30] = {843, Shape::ListCode, 5, 1, 105};
    // The message row. The FEAC frame names slot 844 as its bareValueSlot, so the value is looked
    // up without parentheses; the two numbers have to change together.
    rows[31] = {844, Shape::ListCode, 9, 1, 8};
    // Slots 845 and 846 share the byte at 12 and the change code and differ only in arg, 1 against
    // 0.
    rows[32] = {845, Shape::Constant, 12, 1, 32, 1};
    rows[33] = {846, Shape::Constant, 12, 1, 32, 0};
    rows[34] = {847, Shape::ListCode, 13, 2, 64};
    // The FEAC table uses Lookup::First, so even the two resets need a value that their entry's
    // list knows; otherwise the line is refused and the command is not run.
    rows[35] = {848, Shape::Command, 0, 1, kNoChange, Id(C::ResetFeacHistory)};
    rows[36] = {849, Shape::Command, 0, 1, kNoChange, Id(C::ResetFeacResults)};
    return rows;
}();

// --- Error generation: error type, number of errors, continuous bit-error and BPV rates, alarm,
// and the burst; the DS0 generator's burst (343) always inserts error type 0. The DS1 error type
// shares its changed-field code with the send, so choosing it puts the send trigger down.
constexpr Row kDs1ErrorGeneration[] = {
    {430, Shape::ListCodeTriggerOff, 55, 1, 128, 0, 54},
    {431, Shape::DecimalUpTo, 56, 1, 256, 50},
    {436, Shape::ListCode, 57, 1, 512},
    {432, Shape::ListCode, 58, 4, 1024},
    {437, Shape::ListCode, 62, 1, 2048},
    {433, Shape::ListCode, 63, 4, 4096},
    {434, Shape::ListCode, 68, 1, 16384},
    {438, Shape::ListCode, 67, 1, 8192},
    {435, Shape::SendTrigger, 54, 1, 128},
    {343, Shape::TriggerTypeZero, 54, 1, 384, 0, 55},
};
// The burst's code 224 is 32 + 64 + 128. It takes in the bits of the error type (64) and of the
// number (128), so the trigger announces those fields as well. The switches at 66 and 71 lie right
// before the rate words at 67 and 72, a layout that the mirror of the error-rate frame depends on.
constexpr Row kDs3ErrorGeneration[] = {
    {787, Shape::ListCode, 58, 4, 64},     {788, Shape::DecimalUpTo, 62, 4, 128, 50},
    {793, Shape::ListCode, 66, 1, 256},    {789, Shape::ListCode, 67, 4, 512},
    {794, Shape::ListCode, 71, 1, 1024},   {790, Shape::ListCode, 72, 4, 2048},
    {791, Shape::ListCode, 77, 4, 8192},   {795, Shape::ListCode, 76, 1, 4096},
    {792, Shape::SendTrigger, 57, 1, 224},
};
// As in DS3, the burst's code takes in the type and the number: 14 is 2 + 4 + 8, where 4 and 8 are
// the codes of slots 66 and 67.
constexpr Row kM13ErrorGeneration[] = {
    {66, Shape::ListCode, 9, 4, 4},     {67, Shape::DecimalUpTo, 13, 4, 8, 50},
    {70, Shape::ListCode, 23, 4, 128},  {74, Shape::ListCode, 22, 1, 64},
    {71, Shape::SendTrigger, 8, 1, 14},
};

// --- Error rates: the type, the rate of the current type, the generation switch.
constexpr Row kDs1ErrorRate[] = {
    {439, Shape::ListCode, 77, 1, 0x100000},
    {440, Shape::TypedRate, 78, 4, 0x80000, 4, 77},
    {441, Shape::RateSwitch, 76, 1, 0x40000, 0, 77},
};
// The rate goes to the type held in byte 90, so a script has to set the type (796) before the rate
// (797). Five words start at 91: type 2 is written at 91 + 4 * 2 = 99, and a type of 5 or more is
// refused.
constexpr Row kDs3ErrorRate[] = {
    {796, Shape::ListCode, 90, 1, 0x40000},
    {797, Shape::TypedRate, 91, 4, 0x20000, 5, 90},
    {798, Shape::RateSwitch, 89, 1, 0x10000, 0, 90},
};
// Four words fill bytes 35 to 50. The M13 frame has no mirror, so types 0 and 1 change nothing in
// the error-generation fields here.
constexpr Row kM13ErrorRate[] = {
    {61, Shape::ListCode, 34, 1, 0x400},
    {62, Shape::TypedRate, 35, 4, 512, 4, 34},
    {63, Shape::RateSwitch, 33, 1, 256, 0, 34},
};

// A table is known by its position: kFrames, the bindings and kErrorTables all refer to it by
// index. A new table needs a frame and a binding at the same place, and one inserted in the middle
// shifts every index behind it.
constexpr HandlerTable kTables[] = {
    Table("ds-generator", ids::kDs1GeneratorLineCodingVariable,
          "Ds1GeneratorLineCodingVariableHandler", kDs1, kDefault, nullptr, Lookup::First,
          kDs1LineCoding),
    Table("ds-generator", ids::kDs1GeneratorFramingVariable, "Ds1GeneratorFramingVariableHandler",
          kDs1, kDefault, nullptr, Lookup::First, kDs1Framing),
    Table("ds-generator", ids::kDs1GeneratorTestPatternVariable,
          "Ds1GeneratorTestPatternVariableHandler", kDs1, kDefault, nullptr, Lookup::First,
          kDs1TestPattern),
    Table("ds-generator", ids::kDs3GeneratorFramingVariable, "Ds3GeneratorFramingVariableHandler",
          kDs3, kDefault, nullptr, Lookup::First, kDs3Framing),
    Table("ds-generator", ids::kDs3GeneratorTestPatternVariable,
          "Ds3GeneratorTestPatternVariableHandler", kDs3, kDefault, nullptr, Lookup::First,
          kDs3TestPattern),
    Table("ds-generator", ids::kDs3Variable, "Ds3VariableHandler", kDs3, kDefault, nullptr,
          Lookup::First, kDs3Invert),
    Table("ds-generator", ids::kM13GeneratorFramingVariable, "M13GeneratorFramingVariableHandler",
          kM13, kDefault, nullptr, Lookup::First, kM13Framing),
    Table("ds-generator", ids::kDs1Variable, "Ds1VariableHandler", kDs1, kDefault, kCase,
          Lookup::First, kDs1Switches),
    Table("ds-generator", ids::kDs1GeneratorUserPatternVariable,
          "Ds1GeneratorUserPatternVariableHandler", kDs1, kDefault, nullptr, Lookup::InCase,
          kDs1UserPattern),
    Table("ds-generator", ids::kDs3GeneratorUserPatternVariable,
          "Ds3GeneratorUserPatternVariableHandler", kDs3, kDefault, kCaseWide, Lookup::InCase,
          kDs3UserPattern),
    Table("ds-command", ids::kDs1CommandVariable, "Ds1CommandVariableHandler", kDs1, kCase, kCase,
          Lookup::InCase, kDs1Command),
    Table("ds-command", ids::kDs3CommandVariable, "Ds3CommandVariableHandler", kDs3, kCase, kCase,
          Lookup::InCase, kDs3Command),
    Table("ds-command", ids::kM13Variable, "M13VariableHandler", kM13, kCase, kCase, Lookup::InCase,
          kM13Command),
    Table("ds-command", ids::kDs1AnalyzerAutoDetectVariable, "Ds1AnalyzerAutoDetectVariableHandler",
          kDs1, kCase, kCase, Lookup::InCase, kDs1AutoDetect),
    Table("ds-command", ids::kDs3AnalyzerAutoDetectVariable, "Ds3AnalyzerAutoDetectVariableHandler",
          kDs3, kCase, kCase, Lookup::InCase, kDs3AutoDetect),
    Table("ds-command", ids::kDs1AnalyzerClockSlipsEnableVariable,
          "Ds1AnalyzerClockSlipsEnableVariableHandler", kDs1Connector, kCase, kCase, Lookup::First,
          kDs1ClockSlips),
    Table("ds-command", ids::kDs3AnalyzerClockSlipsEnableVariable,
          "Ds3AnalyzerClockSlipsEnableVariableHandler", kDs3Connector, kCase, kCase, Lookup::First,
          kDs3ClockSlips),
    Table("feac", ids::kDs3FeacVariable, "Ds3FeacVariableHandler", kFeac, kCase, kCase,
          Lookup::First, kFeacRows),
    Table("ds-error", ids::kDs1GeneratorErrorGenerationVariable,
          "Ds1GeneratorErrorGenerationVariableHandler", kDs1, kDefault, kCase, Lookup::InCase,
          kDs1ErrorGeneration),
    Table("ds-error", ids::kDs3GeneratorErrorGenerationVariable,
          "Ds3GeneratorErrorGenerationVariableHandler", kDs3, kDefault, kCase, Lookup::InCase,
          kDs3ErrorGeneration),
    Table("ds-error", ids::kM13GeneratorErrorGenerationVariable,
          "M13GeneratorErrorGenerationVariableHandler", kM13, kDefault, kCase, Lookup::InCase,
          kM13ErrorGeneration),
    Table("ds-error", ids::kDs1GeneratorVariable, "Ds1GeneratorVariableHandler", kDs1, kDefault,
          nullptr, Lookup::InCase, kDs1ErrorRate),
    Table("ds-error", ids::kDs3GeneratorVariable, "Ds3GeneratorVariableHandler", kDs3, kDefault,
          nullptr, Lookup::InCase, kDs3ErrorRate),
    Table("ds-error", ids::kM13GeneratorVariable, "M13GeneratorVariableHandler", kM13, kDefault,
          nullptr, Lookup::InCase, kM13ErrorRate),
};

// The error and error-rate tables, from this one on, dump after the DS0 handlers'.
constexpr std::size_t kErrorTables = 18;
// Stops the build when an insertion moves the first error table away from index 18. It does not
// notice two other tables changing places.
static_assert(kTables[kErrorTables].id == ids::kDs1GeneratorErrorGenerationVariable);

// force, second and pair keep their defaults, so Run reads one record without force and sends that
// one alone.
constexpr Frame Settings(std::size_t i, Order order = Order::EchoThenSend) {
    return {&kTables[i], DataCheck::WhileShowing, order, kCase};
}
// Differs from Settings only in the data check: without a live data layer the line answers 0 and
// shows nothing.
constexpr Frame Silent(std::size_t i, Order order = Order::EchoThenSend) {
    return {&kTables[i], DataCheck::Silent, order, kCase};
}

constexpr Frame kFrames[] = {
    Settings(0),
    Settings(1),
    Settings(2),
    [] {
        Frame frame = Settings(3);
        frame.cBitParity = true; // both forms reach "C-Bit Parity"
        return frame;
    }(),
    Settings(4),
    Settings(5),
    Settings(6, Order::SendThenEcho),
    Settings(7),
    Settings(8),
    Settings(9),
    Silent(10),
    Silent(11),
    Silent(12),
    Silent(13),
    Silent(14),
    Silent(15, Order::SendThenEcho),
    Silent(16, Order::SendThenEcho),
    [] {
        Frame frame = Silent(17, Order::SendThenEcho);
        // Without this the list would be searched with the parentheses still in the value.
        frame.bareValueSlot = 844; // the message as the page shows it, codeword in parentheses
        return frame;
    }(),
    Settings(18),
    Settings(19, Order::SendThenEcho),
    Settings(20, Order::SendThenEcho),
    [] {
        Frame frame = Settings(21);
        // Both numbers repeat rows of kDs1ErrorGeneration: 58 is the rate word of slot 432 and
        // 0x200 the change code of slot 436. The second pair is derived: word 58 + 5 = 63 for slot
        // 433, and switch code 0x200 * 4 = 0x800 for slot 437. If those rows move, this must
        // follow.
        frame.mirror = {58, 0x200};
        return frame;
    }(),
    [] {
        Frame frame = Settings(22);
        // The DS3 counterpart: word 67 is slot 789 and code 0x100 slot 793. The derived pair is
        // word 72 with switch code 0x400, matching slots 790 and 794.
        frame.mirror = {67, 0x100};
        return frame;
    }(),
    Settings(23),
};
// Compares the counts only; the order of the frames is left to whoever edits the list.
static_assert(std::size(kFrames) == std::size(kTables));

// R has to be the struct whose size stands in table I. RunAt passes the working copy on as void*,
// and Run checks offsets against the table's size, so a smaller R would be written past its end
// without a complaint from the compiler. The void argument means that there is no second record.
template <typename R, std::size_t I> constexpr HandlerBinding Bind() {
    return {kTables[I].id, &pdh_frame::RunAt<R, void, kFrames, I>, kTables[I].name};
}

// Each index appears once and in table order, with the record type that its table was built from.
constexpr HandlerBinding kBindings[] = {
    Bind<DS1_GENERATOR_CONFIG, 0>(),      Bind<DS1_GENERATOR_CONFIG, 1>(),
    Bind<DS1_GENERATOR_CONFIG, 2>(),      Bind<DS3_GENERATOR_CONFIG, 3>(),
    Bind<DS3_GENERATOR_CONFIG, 4>(),      Bind<DS3_GENERATOR_CONFIG, 5>(),
    Bind<DS3_M13_GENERATOR_CONFIG, 6>(),  Bind<DS1_GENERATOR_CONFIG, 7>(),
    Bind<DS1_GENERATOR_CONFIG, 8>(),      Bind<DS3_GENERATOR_CONFIG, 9>(),
    Bind<DS1_GENERATOR_CONFIG, 10>(),     Bind<DS3_GENERATOR_CONFIG, 11>(),
    Bind<DS3_M13_GENERATOR_CONFIG, 12>(), Bind<DS1_GENERATOR_CONFIG, 13>(),
    Bind<DS3_GENERATOR_CONFIG, 14>(),     Bind<DS1_CONNECTOR_CONFIG, 15>(),
    Bind<DS3_CONNECTOR_CONFIG, 16>(),     Bind<DS3_FEAC_CONFIG, 17>(),
    Bind<DS1_GENERATOR_CONFIG, 18>(),     Bind<DS3_GENERATOR_CONFIG, 19>(),
    Bind<DS3_M13_GENERATOR_CONFIG, 20>(), Bind<DS1_GENERATOR_CONFIG, 21>(),
    Bind<DS3_GENERATOR_CONFIG, 22>(),     Bind<DS3_M13_GENERATOR_CONFIG, 23>(),
};
static_assert(std::size(kBindings) == std::size(kTables));

} // namespace pdh_generator_handlers

// The first 18 tables, up to but not including the DS1 error generation.
std::span<const family_rows::HandlerTable> PdhGeneratorTables() {
    return std::span(pdh_generator_handlers::kTables).first(pdh_generator_handlers::kErrorTables);
}

std::span<const family_rows::HandlerTable> PdhErrorTables() {
    // The remaining six: error generation and error rates for DS1, DS3 and M13. Together with the
    // span above they cover each table once.
    return std::span(pdh_generator_handlers::kTables).subspan(pdh_generator_handlers::kErrorTables);
}

// Unlike the tables, the bindings are not split, so this one span registers the error handlers as
// well.
std::span<const HandlerBinding> PdhGeneratorBindings() {
    return pdh_generator_handlers::kBindings;
}
