#include "src/variables/families/FamilyHandlers.h"

#include "src/variables/families/FamilyTables.h"

#include <ostream>
#include <vector>

namespace family_handlers {

using Tables = std::span<const family_rows::HandlerTable> (*)();
using Bindings = std::span<const HandlerBinding> (*)();

// The families in the order of their tables in the dump.
constexpr Tables kTables[] = {
    OverheadTables,
    PatternTables,
    InjectionTables,
    CommandTables,
    AuMuxTables,
    OcMuxTables,
    PdhMuxTables,
    LoopThroughTables,
    // interface configuration and the families after it
    InterfaceTables,
    EGeneratorTables,
    ECommandTables,
    // The T-carrier, DS0 and power families.
    PdhGeneratorTables,
    Ds0Tables,
    PdhErrorTables,
    PowerTables,
};
constexpr Bindings kBindings[] = {
    OverheadBindings,
    PatternBindings,
    InjectionBindings,
    CommandBindings,
    AuMuxBindings,
    OcMuxBindings,
    PdhMuxBindings,
    LoopThroughBindings,
    // interface configuration and the families after it
    InterfaceBindings,
    DisruptionBindings,
    TcmBindings,
    CaptureBindings,
    EGeneratorBindings,
    EErrorBindings,
    ECommandBindings,
    E0Bindings,
    // The T-carrier, DS0 and power families.
    PdhGeneratorBindings,
    Ds0Bindings,
    PowerBindings,
};
using Listing = void (*)(std::vector<ListedRow>&);
// The hand-written handlers' rows, after the tables.
constexpr Listing kListings[] = {
    TcmRows, CaptureRows, DisruptionRows, EErrorRows, E0Rows, ECommandRows,
};

} // namespace family_handlers

const std::vector<const family_rows::HandlerTable*>& family_rows::AllTables() {
    static const std::vector<const HandlerTable*> all = [] {
        std::vector<const HandlerTable*> tables;
        for (const auto family : family_handlers::kTables) {
            for (const HandlerTable& table : family()) {
                tables.push_back(&table);
            }
        }
        return tables;
    }();
    return all;
}

std::span<const HandlerBinding> FamilyHandlerBindings() {
    static const std::vector<HandlerBinding> all = [] {
        std::vector<HandlerBinding> bindings;
        for (const auto family : family_handlers::kBindings) {
            bindings.insert(bindings.end(), family().begin(), family().end());
        }
        return bindings;
    }();
    return all;
}

void DumpHandlerTables(std::ostream& out) {
    for (const family_rows::HandlerTable* table : family_rows::AllTables()) {
        for (const family_rows::Row& row : table->rows) {
            out << "handler|" << table->group << '|' << table->name << '|' << row.slot << '|'
                << family_rows::CaseText(*table, row) << '\n';
        }
    }
    std::vector<ListedRow> listed;
    for (const auto listing : family_handlers::kListings) {
        listing(listed);
    }
    for (const ListedRow& row : listed) {
        out << "handler|" << row.group << '|' << row.name << '|' << row.slot << '|' << row.text
            << '\n';
    }
}
