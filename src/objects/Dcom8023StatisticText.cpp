/*
 * Writes the measured results as a text report in three parts: alarms, errors and frequency. The
 * ToText method appends to the caller's text from top to bottom, asking IsShown before each row of
 * values, while small helpers format the numbers. The separator goes unchanged to the title and to
 * every row, so one pass serves both the padded and the comma-separated form.
 */
#include "src/objects/Dcom8023Statistic.h"
#include "src/objects/ObjectText.h"

#include <cinttypes>

using objtext::Format;
using objtext::IsShown;

namespace dcom8023_statistic_text {

std::string Count(const RkData<DWORD>& member) {
    return Format("%d", static_cast<int>(member.GetValue()));
}

// Scientific form with two decimals: 0.00012 becomes "1.20E-04".
std::string Rate(const RkData<double>& member) {
    return Format("%.2E", member.GetValue());
}

// PRId64 supplies the length modifier that matches int64_t on the platform at hand. The value
// prints as signed, so -150 stays "-150".
std::string Wide(const RkData<std::int64_t>& member) {
    return Format("%" PRId64, member.GetValue());
}

} // namespace dcom8023_statistic_text

void RkDCom8023InterfaceStatistic::ToText(std::string separator, std::string& text) {
    const std::string port = objtext::PortLabel(objtext::ListIndex(M_un8ListIndexes, 0));
    objtext::AppendTitle(separator, text, "Ethernet Analysis", &port);

    if (IsShown(M_un32EscLOS) || IsShown(M_un32EscLinkUp)) {
        text += JoinPaddedFields(separator, {{3, "Alarm Analysis"}});
    }
    text += JoinPaddedFields(separator, {{3, "Alarm"}, {30, "Seconds"}});
    if (IsShown(M_un32EscLOS)) {
        text += JoinPaddedFields(separator,
                                 {{3, "LOS"}, {30, dcom8023_statistic_text::Count(M_un32EscLOS)}});
    }
    if (IsShown(M_un32EscLinkUp)) {
        text += JoinPaddedFields(
            separator, {{3, "Link"}, {30, dcom8023_statistic_text::Count(M_un32EscLinkUp)}});
    }
    text += "\n";

    // One shown error kind is enough for the heading and the column titles; each row below then
    // checks its own member.
    if (IsShown(M_un32EscSymbolError) || IsShown(M_un32EscIdleError)) {
        text += JoinPaddedFields(separator, {{3, "Error Analysis"}});
        text += JoinPaddedFields(separator,
                                 {{3, "Error"}, {30, "Seconds"}, {50, "Count"}, {70, "Rate"}});
    }
    // The seconds member decides for the whole row: count and rate are printed without a check of
    // their own. With 3 seconds, 12 errors and a rate of 0.00012 the fields are "3", "12" and
    // "1.20E-04".
    if (IsShown(M_un32EscSymbolError)) {
        text +=
            JoinPaddedFields(separator, {{3, "Symbol Error"},
                                         {30, dcom8023_statistic_text::Count(M_un32EscSymbolError)},
                                         {50, dcom8023_statistic_text::Count(M_un32EcSymbolError)},
                                         {70, dcom8023_statistic_text::Rate(M_dRerSymbolError)}});
    }
    if (IsShown(M_un32EscIdleError)) {
        text +=
            JoinPaddedFields(separator, {{3, "Idle Error"},
                                         {30, dcom8023_statistic_text::Count(M_un32EscIdleError)},
                                         {50, dcom8023_statistic_text::Count(M_un32EcIdleError)},
                                         {70, dcom8023_statistic_text::Rate(M_dRerIdleError)}});
    }
    // Added even when no error row was written, so the separation from the next part does not
    // depend on the data.
    text += "\n";

    // The frequency governs the whole part: when it is not shown, the offsets are left out too,
    // even if they could be shown, and so is the closing line break.
    if (IsShown(M_un64Frequency)) {
        text += JoinPaddedFields(separator, {{3, "Frequency Analysis"}});
        text += JoinPaddedFields(
            separator,
            {{3, "Frequency"}, {30, dcom8023_statistic_text::Wide(M_un64Frequency)}, {50, "bps"}});
        // Each offset is checked separately, so a report may carry the minimum, the maximum, both
        // or neither.
        if (IsShown(M_un64OffsetMinFrequency)) {
            text += JoinPaddedFields(separator,
                                     {{3, "Offset Min"},
                                      {30, dcom8023_statistic_text::Wide(M_un64OffsetMinFrequency)},
                                      {50, "bps"}});
        }
        if (IsShown(M_un64OffsetMaxFrequency)) {
            text += JoinPaddedFields(separator,
                                     {{3, "Offset Max"},
                                      {30, dcom8023_statistic_text::Wide(M_un64OffsetMaxFrequency)},
                                      {50, "bps"}});
        }
        text += "\n";
    }
}
