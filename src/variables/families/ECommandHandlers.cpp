// The E-carrier handlers that start an action instead of editing a field (the generators'
// defaults, the analyzers' history and results resets, the automatic detection of the received
// signal), the clock-slip switches of the E3 and E1 connectors, and the spare bits of the E1, E3
// and E1-in-E3 frames.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/HandlerSteps.h"

#include <array>
#include <cstring>

namespace e_command_handlers {

namespace fr = family_rows;
using family_rows::HandlerTable;
using family_rows::Row;
using family_rows::Shape;
using handler_frame::FailureMessage;
namespace ids = handler_ids;
using A = uds::Accessor;
using C = uds::Command;

constexpr const char* kCase = handler_frame::kPrefixCase;

// Default, history reset and alarm reset of one family: no record is read or sent.
constexpr std::array<Row, 3> Commands(std::array<std::int32_t, 3> s, A restore, C history,
                                      C results) {
    return {{
        {s[0], Shape::Restore, 0, 1, fr::kNoChange, static_cast<std::uint16_t>(restore)},
        {s[1], Shape::Command, 0, 1, fr::kNoChange, static_cast<std::uint16_t>(history)},
        {s[2], Shape::Command, 0, 1, fr::kNoChange, static_cast<std::uint16_t>(results)},
    }};
}

constexpr auto kE4Own = Commands({6147, 6148, 6149}, A::RestoreDefaultE4GeneratorConfig,
                                 C::ResetE4History, C::ResetE4Results);
constexpr auto kE34 = Commands({6090, 6091, 6092}, A::RestoreDefaultE4GeneratorConfig,
                               C::ResetE4History, C::ResetE4Results);
constexpr Row kE4[] = {kE4Own[0], kE4Own[1], kE4Own[2], kE34[0], kE34[1], kE34[2]};
constexpr auto kE3 = Commands({5805, 5806, 5807}, A::RestoreDefaultE3GeneratorConfig,
                              C::ResetE3History, C::ResetE3Results);
constexpr auto kE1 = Commands({5623, 5624, 5625}, A::RestoreDefaultE1GeneratorConfig,
                              C::ResetE1History, C::ResetE1Results);
constexpr auto kE13 = Commands({6017, 6018, 6019}, A::RestoreDefaultE123GeneratorConfig,
                               C::ResetE123History, C::ResetE123Results);

// The clock-slip switches refuse a value outside their list before the connector record is read.
constexpr Row kE3ClockSlips[] = {{5790, Shape::ListCode, 14, 1, 16}};
constexpr Row kE1ClockSlips[] = {{5608, Shape::ListCode, 15, 1, 32}};

template <typename R>
constexpr HandlerTable Table(HandlerId id, const char* name, A get, A set, std::uint16_t changeAt,
                             std::span<const Row> rows, fr::Lookup lookup = fr::Lookup::AfterRead) {
    return {"e-command",
            id,
            name,
            get,
            set,
            static_cast<std::uint16_t>(sizeof(R)),
            changeAt,
            4,
            kCase,
            nullptr,
            handler_frame::EchoForm::NameEqualValue,
            lookup,
            rows};
}

constexpr HandlerTable kTables[] = {
    Table<E4_GENERATOR_CONFIG>(ids::kE4CommandVariable, "E4CommandVariableHandler",
                               A::GetE4GeneratorConfig, A::SetE4GeneratorConfig, 79, kE4),
    Table<E3_GENERATOR_CONFIG>(ids::kE3CommandVariable, "E3CommandVariableHandler",
                               A::GetE3GeneratorConfig, A::SetE3GeneratorConfig, 79, kE3),
    Table<E1_GENERATOR_CONFIG>(ids::kE1CommandVariable, "E1CommandVariableHandler",
                               A::GetE1GeneratorConfig, A::SetE1GeneratorConfig, 81, kE1),
    Table<E3_E13_GENERATOR_CONFIG>(ids::kE13CommandVariable, "E13CommandVariableHandler",
                                   A::GetE123GeneratorConfig, A::SetE123GeneratorConfig, 34, kE13),
    Table<E3_CONNECTOR_CONFIG>(ids::kE3AnalyzerClockSlipsEnableVariable,
                               "E3AnalyzerClockSlipsEnableVariableHandler", A::GetE3ConnectorConfig,
                               A::SetE3ConnectorConfig, 8, kE3ClockSlips, fr::Lookup::First),
    Table<E1_CONNECTOR_CONFIG>(ids::kE1AnalyzerClockSlipsEnableVariable,
                               "E1AnalyzerClockSlipsEnableVariableHandler", A::GetE1ConnectorConfig,
                               A::SetE1ConnectorConfig, 9, kE1ClockSlips, fr::Lookup::First),
};

// The command rows call their command at once, with no record and no value looked at; only the
// E1-in-E3 default echoes.
template <std::size_t I>
std::uint8_t RunCommands(CFunctionCaller& context, const std::string& line,
                         const CVariableEntry& entry) {
    const HandlerTable& table = kTables[I];
    FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data = handler_steps::BeginLine(
        context, line, handler_frame::DataLayerMessage::WhileShowing, failure);
    if (data == nullptr) {
        return 0;
    }
    const Row* row = fr::FindRow(table, entry.GetSlot());
    if (row == nullptr) {
        failure.Compose(context, kCase);
        return failure.Fail(context);
    }
    if (row->shape == Shape::Restore) {
        uds::Args none;
        data->RunAccessor(static_cast<A>(row->arg), none);
        if (table.id == ids::kE13CommandVariable) {
            return handler_frame::Echo(context, handler_frame::EchoForm::NameEqualValue);
        }
        return 1;
    }
    data->RunCommand(static_cast<C>(row->arg));
    return 1;
}

// Automatic detection: Start, Synch and Cancel of one interface, for the test the line names.
template <std::int32_t Start, DWORD Interface>
std::uint8_t RunDetection(CFunctionCaller& context, const std::string& line,
                          const CVariableEntry& entry) {
    FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data = handler_steps::BeginLine(
        context, line, handler_frame::DataLayerMessage::WhileShowing, failure);
    if (data == nullptr) {
        return 0;
    }
    const auto test = static_cast<BYTE>(handler_frame::TestIndex(context.m_strName));
    // The detection runs on the target for about ten seconds before the script goes on; a stop
    // takes effect after the wait.
    constexpr std::uint64_t kDetectionMs = 10000;
    const std::int32_t slot = entry.GetSlot();
    if (slot == Start) {
        data->StartAutoDetection(Interface, 0, test);
        handler_frame::SleepOnPlayThread(kDetectionMs);
    } else if (slot == Start + 2) {
        data->SynchronizeGenerator(Interface, 0, test);
    } else if (slot == Start + 3) {
        data->CancelAutoDetection(Interface, 0, test);
    } else {
        failure.Compose(context, kCase);
        return failure.Fail(context);
    }
    return handler_frame::Echo(context, handler_frame::EchoForm::NameEqualValue);
}

// Writes the code's bits, from the lowest, into the listed bits of the byte; its other bits keep
// their values.
void PutBits(BYTE& byte, std::uint32_t code, std::span<const std::uint8_t> bits) {
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const auto bit = static_cast<BYTE>(1u << bits[i]);
        byte = static_cast<BYTE>(((code >> i) & 1u) != 0 ? (byte | bit) : (byte & ~bit));
    }
}

struct SpareBit {
    std::int32_t slot;
    std::uint8_t at; // byte of the E1 generator record (85 to 91), or 38 of the E1-in-E3 one
    std::array<std::uint8_t, 4> bits;
    std::uint8_t count;
    bool nibble; // a one-character "1" sets all four bits
};

constexpr SpareBit kSpareBits[] = {
    {5750, 85, {6}, 1, false},         {5751, 87, {0, 1, 2, 3}, 4, true},
    {5752, 89, {0, 1, 2, 3}, 4, true}, {5753, 91, {0, 1, 2, 3}, 4, true},
    {5754, 85, {7}, 1, false},         {5755, 88, {0, 1, 2, 3}, 4, true},
    {5756, 90, {0, 1, 2, 3}, 4, true}, {5757, 86, {0, 1, 3}, 3, false},
    {5758, 38, {4}, 1, false},         {5759, 38, {3}, 1, false},
    {5760, 38, {2}, 1, false},         {5761, 38, {1}, 1, false},
    {5762, 38, {0}, 1, false},
};
constexpr std::int32_t kFirstMultiplexBit = 5758;
constexpr std::int32_t kG751Bit = 5762;
constexpr std::int32_t kSpareDefault = 5763;

std::uint8_t SpareBitsHandler(CFunctionCaller& context, const std::string& line,
                              const CVariableEntry& entry) {
    FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data = handler_steps::BeginLine(
        context, line, handler_frame::DataLayerMessage::WhileShowing, failure);
    if (data == nullptr) {
        return 0;
    }
    const std::int32_t slot = entry.GetSlot();
    std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    const SpareBit* found = nullptr;
    for (const SpareBit& bit : kSpareBits) {
        found = bit.slot == slot ? &bit : found;
    }
    if (code == -1 || (found == nullptr && slot != kSpareDefault)) {
        failure.Compose(context, kCase);
        return failure.Fail(context);
    }
    const auto args = [](void* record) {
        uds::Args a;
        a.record = record;
        a.source = record;
        return a;
    };
    if (slot == kSpareDefault) {
        uds::Args none;
        data->RunAccessor(A::RestoreDefaultE1SpareBits, none);
        data->RunAccessor(A::RestoreDefaultE3SpareBits, none);
        data->RunAccessor(A::RestoreDefaultE123SpareBits, none);
    } else if (slot < kFirstMultiplexBit) {
        if (found->nibble && code == 1 && context.m_strValue.size() == 1) {
            code = 15;
        }
        auto& record = context.WorkingCopy<E1_GENERATOR_CONFIG>();
        auto a = args(&record);
        data->RunAccessor(A::GetE1GeneratorConfig, a);
        auto* bytes = reinterpret_cast<BYTE*>(&record);
        PutBits(bytes[found->at], static_cast<std::uint32_t>(code),
                std::span(found->bits.data(), found->count));
        DWORD change = 0;
        std::memcpy(&change, bytes + 81, 4);
        handler_frame::WriteChangedField(bytes, 81, 4, change | 0x10000u);
        data->RunAccessor(A::SetE1GeneratorConfig, a);
        auto& analyser = context.WorkingCopy<E1_ANALYSER_CONFIG>();
        auto b = args(&analyser);
        data->RunAccessor(A::GetE1AnalyserConfig, b);
    } else {
        auto& record = context.WorkingCopy<E3_E13_GENERATOR_CONFIG>();
        auto a = args(&record);
        data->RunAccessor(A::GetE123GeneratorConfig, a);
        auto* bytes = reinterpret_cast<BYTE*>(&record);
        PutBits(bytes[found->at], static_cast<std::uint32_t>(code),
                std::span(found->bits.data(), found->count));
        handler_frame::WriteChangedField(bytes, 34, 4, 256);
        data->RunAccessor(A::SetE123GeneratorConfig, a);
        if (slot != kG751Bit) {
            auto& analyser = context.WorkingCopy<E123_ANALYSER_CONFIG>();
            auto b = args(&analyser);
            data->RunAccessor(A::GetE123AnalyserConfig, b);
        } else {
            // The 34 Mbit/s bit 12 is also the E3 generator's.
            auto& e3 = context.WorkingCopy<E3_GENERATOR_CONFIG>();
            auto c = args(&e3);
            data->RunAccessor(A::GetE3GeneratorConfig, c);
            auto* e3Bytes = reinterpret_cast<BYTE*>(&e3);
            PutBits(e3Bytes[85], static_cast<std::uint32_t>(code),
                    std::span(found->bits.data(), 1));
            handler_frame::WriteChangedField(e3Bytes, 79, 4, 0x4000);
            data->RunAccessor(A::SetE3GeneratorConfig, c);
            auto& analyser = context.WorkingCopy<E3_ANALYSER_CONFIG>();
            auto d = args(&analyser);
            data->RunAccessor(A::GetE3AnalyserConfig, d);
        }
    }
    return handler_frame::Echo(context, handler_frame::EchoForm::NameEqualBlankValue);
}

constexpr HandlerBinding kBindings[] = {
    {ids::kE4CommandVariable, &RunCommands<0>, "E4CommandVariableHandler"},
    {ids::kE3CommandVariable, &RunCommands<1>, "E3CommandVariableHandler"},
    {ids::kE1CommandVariable, &RunCommands<2>, "E1CommandVariableHandler"},
    {ids::kE13CommandVariable, &RunCommands<3>, "E13CommandVariableHandler"},
    fr::Bind<E3_CONNECTOR_CONFIG, kTables, 4>(),
    fr::Bind<E1_CONNECTOR_CONFIG, kTables, 5>(),
    {ids::kE4AnalyzerAutoDetectVariable, &RunDetection<6154, 0x40>,
     "E4AnalyzerAutoDetectVariableHandler"},
    {ids::kE3AnalyzerAutoDetectVariable, &RunDetection<5812, 0x100>,
     "E3AnalyzerAutoDetectVariableHandler"},
    {ids::kE1AnalyzerAutoDetectVariable, &RunDetection<5630, 0x1000>,
     "E1AnalyzerAutoDetectVariableHandler"},
    {ids::kSpareBitsVariable, &SpareBitsHandler, "SpareBitsVariableHandler"},
};

} // namespace e_command_handlers

std::span<const family_rows::HandlerTable> ECommandTables() {
    return e_command_handlers::kTables;
}

std::span<const HandlerBinding> ECommandBindings() {
    return e_command_handlers::kBindings;
}

void ECommandRows(std::vector<ListedRow>& rows) {
    const std::pair<const char*, std::int32_t> detections[] = {
        {"E4AnalyzerAutoDetectVariableHandler", 6154},
        {"E3AnalyzerAutoDetectVariableHandler", 5812},
        {"E1AnalyzerAutoDetectVariableHandler", 5630},
    };
    for (const auto& [name, start] : detections) {
        rows.push_back({"e-command", name, start, "StartAutoDetection(test) wait 10000"});
        rows.push_back({"e-command", name, start + 2, "SynchronizeGenerator(test)"});
        rows.push_back({"e-command", name, start + 3, "CancelAutoDetection(test)"});
    }
    for (const auto& bit : e_command_handlers::kSpareBits) {
        std::string text = "spare-bits@" + std::to_string(bit.at) + " bits";
        for (std::size_t i = 0; i < bit.count; ++i) {
            text += " " + std::to_string(bit.bits[i]);
        }
        text += bit.slot < e_command_handlers::kFirstMultiplexBit
                    ? " change or-65536@81/4 GetE1GeneratorConfig>SetE1GeneratorConfig"
                    : " change 256@34/4 GetE123GeneratorConfig>SetE123GeneratorConfig";
        if (bit.slot == e_command_handlers::kG751Bit) {
            text += " then bit 0@85 change 16384@79/4 GetE3GeneratorConfig>SetE3GeneratorConfig";
        }
        rows.push_back({"e-command", "SpareBitsVariableHandler", bit.slot, text});
    }
    rows.push_back({"e-command", "SpareBitsVariableHandler", e_command_handlers::kSpareDefault,
                    "RestoreDefaultE1SpareBits RestoreDefaultE3SpareBits "
                    "RestoreDefaultE123SpareBits"});
}
