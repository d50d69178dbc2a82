/*
 * The signed and two-table lookups reduce their input to one table and an unsigned index, then
 * rely on the bounds check of the first ValueText.
 */
#include "src/reports/ReportValueText.h"

#include "src/core/Trace.h"

namespace report_sections {

std::string ValueText(const TextTable& table, std::size_t value) {
    if (value >= table.ItemCount()) {
        TraceMsg("report: value %zu outside %s (%zu items)", value, table.Name(),
                 table.ItemCount());
        return kOutOfBoundValue;
    }
    return table.Text(value);
}

std::string ValueText(const TextTable& table, std::int64_t value) {
    // Tested before the cast, which would turn -1 into the largest size_t and put that number in
    // the trace.
    if (value < 0) {
        TraceMsg("report: value %lld outside %s", static_cast<long long>(value), table.Name());
        return kOutOfBoundValue;
    }
    return ValueText(table, static_cast<std::size_t>(value));
}

std::string ValueText(const TextTable& sonet, const TextTable& sdh, bool sdhWording,
                      std::size_t value) {
    return ValueText(NamingTwin(sonet, sdh, sdhWording), value);
}

} // namespace report_sections
