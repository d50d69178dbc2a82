// The error and alarm generation handlers of the E4 (with E3-in-E4), E3, E1 and E1-in-E3
// generators: the manual burst's type, count and send, the continuous error rate's type, rate
// word and switch, and the continuous alarm's type and switch.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/HandlerSteps.h"

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace e_error_handlers {

namespace ids = handler_ids;

enum Item : std::uint8_t {
    kManualType,
    kCount,
    kRateType,
    kRateValue,
    kAlarmType,
    kSend,
    kRateOn,
    kAlarmOn,
    kItems
};

struct TypeWord {
    std::string_view word;
    BYTE type;
};

// Where a generator record keeps the error and alarm settings, and the changed-field code of
// each item (the rate type set by a word of the rate value takes the rate type's code).
struct Layout {
    std::uint16_t trigger, manualType, count;
    std::uint8_t countWidth;
    std::uint16_t rateOn, rateType, rates, alarmOn, alarmType, changeAt;
    std::array<std::uint32_t, kItems> change;
    std::span<const TypeWord> words;
    // E1-in-E3: its levels may be named by their rates ("34m", "8m").
    bool multiplex;
    // The manual type or count line puts the send trigger down when its changed-field code
    // shares a bit with the send's: the unit would take the line for another send while the
    // trigger of the last one stands.
    constexpr bool ClearsTrigger(Item item) const { return (change[item] & change[kSend]) != 0; }
};

constexpr std::uint32_t kRateWords = 5;
constexpr std::int32_t kMostErrors = 50;

constexpr TypeWord kWords[] = {
    {"biterror", 0}, {"cv", 1}, {"fas", 2}, {"crc-4", 3}, {"e-bit", 4},
};
constexpr TypeWord kMultiplexWords[] = {
    {"cv", 0}, {"fas(34m)", 1}, {"fas(e3)", 1}, {"fas(8m)", 2}, {"fas(e2)", 2},
};

constexpr Layout kE4{
    48,     49,   50, 4, 54, 55, 56, 76, 77, 79, {64, 128, 1024, 512, 4096, 64, 256, 2048},
    kWords, false};
constexpr Layout kE1{
    54,     55,   56, 1, 57, 58, 59, 79, 80, 81, {128, 256, 2048, 1024, 8192, 128, 512, 4096},
    kWords, false};
constexpr Layout kE13{
    4, 5, 6, 4, 10, 11, 12, 32, 33, 34, {2, 4, 16, 32, 128, 7, 8, 64}, kMultiplexWords, true};

void Put(BYTE* record, std::size_t offset, std::size_t width, std::uint32_t value) {
    handler_frame::WriteChangedField(record, offset, width, value);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Applies item `item` to the record; false refuses the line.
bool ApplyItem(const Layout& l, Item item, BYTE* record, CFunctionCaller& context,
               const CVariableEntry& entry) {
    std::string& value = context.m_strValue;
    if (l.multiplex && (item == kManualType || item == kRateType || item == kAlarmType)) {
        ReplaceAll(value, "34m", "e3");
        ReplaceAll(value, "8m", "e2");
    }
    std::uint32_t change = l.change[item];
    switch (item) {
    case kManualType:
    case kRateType:
    case kAlarmType:
    case kRateOn:
    case kAlarmOn: {
        const std::int32_t code = handler_frame::ValueCode(entry, value);
        if (code == -1) {
            return false;
        }
        const std::uint16_t at[] = {l.manualType, 0, l.rateType, 0,
                                    l.alarmType,  0, l.rateOn,   l.alarmOn};
        record[at[item]] = static_cast<BYTE>(code);
        if (item == kManualType && l.ClearsTrigger(kManualType)) {
            record[l.trigger] = 0;
        }
        break;
    }
    case kCount: {
        const std::int32_t count = handler_frame::DecimalValue(value);
        if (count < 0 || count > kMostErrors) {
            return false;
        }
        Put(record, l.count, l.countWidth, static_cast<std::uint32_t>(count));
        if (l.ClearsTrigger(kCount)) {
            record[l.trigger] = 0;
        }
        break;
    }
    case kRateValue: {
        const TypeWord* found = nullptr;
        for (const TypeWord& w : l.words) {
            if (value.find(w.word) != std::string::npos) {
                found = &w;
                break;
            }
        }
        if (found != nullptr) {
            record[l.rateType] = found->type;
            change = l.change[kRateType];
            break;
        }
        const std::uint32_t type = record[l.rateType];
        if (type >= kRateWords) {
            return false; // a type without a rate word
        }
        Put(record, l.rates + 4 * type, 4, handler_frame::ErrorRateWord(value));
        break;
    }
    case kSend:
        record[l.trigger] = 1;
        break;
    case kItems:
        return false;
    }
    Put(record, l.changeAt, 4, change);
    return true;
}

// The slots of the items, in the order of Item.
using Slots = std::array<std::int32_t, kItems>;

template <typename R>
std::uint8_t Run(CFunctionCaller& context, const std::string& line, const CVariableEntry& entry,
                 const Layout& layout, std::span<const Slots> slotSets, std::int32_t extraSend,
                 uds::Accessor get, uds::Accessor set, bool echoFirst) {
    handler_frame::FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data = handler_steps::BeginLine(
        context, line, handler_frame::DataLayerMessage::WhileShowing, failure);
    if (data == nullptr) {
        return 0;
    }
    R& record = context.WorkingCopy<R>();
    uds::Args read;
    read.record = &record;
    data->RunAccessor(get, read);
    const std::int32_t slot = entry.GetSlot();
    int item = slot == extraSend ? kSend : -1;
    for (const Slots& slots : slotSets) {
        for (int i = 0; i < kItems && item == -1; ++i) {
            item = slots[static_cast<std::size_t>(i)] == slot ? i : -1;
        }
    }
    static_assert(std::is_trivially_copyable_v<R>);
    if (item == -1 || !ApplyItem(layout, static_cast<Item>(item), reinterpret_cast<BYTE*>(&record),
                                 context, entry)) {
        failure.Compose(context, handler_frame::kPrefixCase);
        return failure.Fail(context);
    }
    // The E4, E3 and E1 handlers send once the echo box is closed; the E1-in-E3 one after.
    if (echoFirst) {
        handler_frame::Echo(context, handler_frame::EchoForm::NameEqualValue);
    }
    uds::Args write;
    write.source = &record;
    data->RunAccessor(set, write);
    if (!echoFirst) {
        handler_frame::Echo(context, handler_frame::EchoForm::NameEqualValue);
    }
    return 1;
}

constexpr Slots kE4Slots[] = {{6133, 6134, 6135, 6136, 6138, 6139, 6140, 6142},
                              {6076, 6077, 6078, 6079, 6081, 6082, 6083, 6085}};
constexpr Slots kE3Slots[] = {{5791, 5792, 5793, 5794, 5796, 5797, 5798, 5800}};
constexpr Slots kE1Slots[] = {{5609, 5610, 5611, 5612, 5614, 5615, 5616, 5618}};
constexpr Slots kE13Slots[] = {{6007, 6008, 6009, 6010, 6011, 6012, 6013, 6014}};
// The E0 generator's send-error item sends the E1 burst.
constexpr std::int32_t kE0SendError = 5431;

using A = uds::Accessor;

std::uint8_t E4Handler(CFunctionCaller& context, const std::string& line,
                       const CVariableEntry& entry) {
    return Run<E4_GENERATOR_CONFIG>(context, line, entry, kE4, kE4Slots, -1,
                                    A::GetE4GeneratorConfig, A::SetE4GeneratorConfig, true);
}
std::uint8_t E3Handler(CFunctionCaller& context, const std::string& line,
                       const CVariableEntry& entry) {
    return Run<E3_GENERATOR_CONFIG>(context, line, entry, kE4, kE3Slots, -1,
                                    A::GetE3GeneratorConfig, A::SetE3GeneratorConfig, true);
}
std::uint8_t E1Handler(CFunctionCaller& context, const std::string& line,
                       const CVariableEntry& entry) {
    return Run<E1_GENERATOR_CONFIG>(context, line, entry, kE1, kE1Slots, kE0SendError,
                                    A::GetE1GeneratorConfig, A::SetE1GeneratorConfig, true);
}
std::uint8_t E13Handler(CFunctionCaller& context, const std::string& line,
                        const CVariableEntry& entry) {
    return Run<E3_E13_GENERATOR_CONFIG>(context, line, entry, kE13, kE13Slots, -1,
                                        A::GetE123GeneratorConfig, A::SetE123GeneratorConfig,
                                        false);
}

constexpr HandlerBinding kBindings[] = {
    {ids::kE4GeneratorErrorGenerationVariable, &E4Handler,
     "E4GeneratorErrorGenerationVariableHandler"},
    {ids::kE3GeneratorErrorGenerationVariable, &E3Handler,
     "E3GeneratorErrorGenerationVariableHandler"},
    {ids::kE1GeneratorErrorGenerationVariable, &E1Handler,
     "E1GeneratorErrorGenerationVariableHandler"},
    // The name the E1 and E0 registrations give the same routine.
    {ids::kE1GeneratorErrorVariable, &E1Handler, "E1GeneratorErrorVariableHandler"},
    {ids::kE13GeneratorVariable, &E13Handler, "E13GeneratorVariableHandler"},
};

} // namespace e_error_handlers

std::span<const HandlerBinding> EErrorBindings() {
    return e_error_handlers::kBindings;
}

void EErrorRows(std::vector<ListedRow>& rows) {
    namespace e = e_error_handlers;
    struct Member {
        const char* name;
        const e::Layout* layout;
        std::span<const e::Slots> slots;
        const char* record;
    };
    const Member members[] = {
        {"E4GeneratorErrorGenerationVariableHandler", &e::kE4, e::kE4Slots,
         " GetE4GeneratorConfig>SetE4GeneratorConfig"},
        {"E3GeneratorErrorGenerationVariableHandler", &e::kE4, e::kE3Slots,
         " GetE3GeneratorConfig>SetE3GeneratorConfig"},
        {"E1GeneratorErrorGenerationVariableHandler", &e::kE1, e::kE1Slots,
         " GetE1GeneratorConfig>SetE1GeneratorConfig"},
        {"E13GeneratorVariableHandler", &e::kE13, e::kE13Slots,
         " GetE123GeneratorConfig>SetE123GeneratorConfig"},
    };
    for (const Member& m : members) {
        const e::Layout& l = *m.layout;
        const auto at = [](std::uint16_t offset, int width) {
            return "@" + std::to_string(offset) + "/" + std::to_string(width);
        };
        const auto clears = [&](e::Item item) {
            return l.ClearsTrigger(item) ? " trigger" + at(l.trigger, 1) + " := 0" : std::string();
        };
        const std::string items[] = {
            "list-code" + at(l.manualType, 1) + clears(e::kManualType),
            "count-0-50" + at(l.count, l.countWidth) + clears(e::kCount),
            "list-code" + at(l.rateType, 1),
            "type-word" + at(l.rateType, 1) + " or rate-of-type" + at(l.rates, 20),
            "list-code" + at(l.alarmType, 1),
            "send-trigger" + at(l.trigger, 1),
            "list-code" + at(l.rateOn, 1),
            "list-code" + at(l.alarmOn, 1),
        };
        const auto row = [&](std::int32_t slot, int item) {
            rows.push_back({"e-error", m.name, slot,
                            items[item] + " change " +
                                std::to_string(l.change[static_cast<std::size_t>(item)]) +
                                at(l.changeAt, 4) + m.record});
        };
        for (const e::Slots& slots : m.slots) {
            for (int item = 0; item < e::kItems; ++item) {
                row(slots[static_cast<std::size_t>(item)], item);
            }
        }
        if (&l == &e::kE1) {
            row(e::kE0SendError, e::kSend);
        }
    }
}
