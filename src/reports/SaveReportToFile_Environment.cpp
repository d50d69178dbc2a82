// The environment alarm section: the dry contacts, the output relays and the battery feeds.

#include "platform/base/CodePage.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/ReportLabelTexts.h"
#include "src/text/SettingReportTexts.h"
#include "src/text/ToolsPageTexts.h"

#include <array>
#include <string>

namespace save_report_to_file_environment {

// Writes the environment alarm section as fixed-width text tables: dry contacts first, then output
// relays, then the two battery feeds. Records are read into zeroed arrays through m_pData and then
// addressed as one run of bytes, where entry k starts at kEntriesStart plus k times the record
// size. Codes become words through the shared text tables, and headings come from one label table
// indexed by LabelItem. The contacts take two tables, because their columns are split over two
// sets of rows in the same order.
constexpr std::size_t kContacts = 4;
constexpr std::size_t kContactSize = 33;
constexpr std::size_t kContactStatusSize = 8;
constexpr std::size_t kRelaySize = 10;
// Each record has seven bytes ahead of the fields printed here. In a 33-byte contact the fields
// then fill the remaining 26 bytes: 21 of description, one each for cause, severity and polarity,
// and two for the interval. Contact 2 therefore starts at 7 + 33 * 2 = 73.
constexpr std::size_t kEntriesStart = 7;
constexpr std::size_t kDescriptionWidth = 21;

// A description as the unit keeps it (its code page, one byte a character), padded to `width`
// characters and written as UTF-8, as the whole report is.
std::string Description(const std::string& unitText, std::size_t width) {
    // Padding comes before the conversion because the text still has one byte per character. An
    // accented letter takes two bytes in UTF-8, so padding afterwards would shift the next column.
    return platform::Cp1252ToUtf8(report_sections::Padded(unitText, width));
}

std::string Events(bool events) {
    return g_strEventPresence.Text(events ? 1 : 0);
}

// Item n of the section's labels ("Dry Contact", "Output Relay", "Status", ...).
std::string Label(std::size_t item) {
    return g_astrEnvAlarmLabels.Text(item);
}

// The values are positions in g_astrEnvAlarmLabels, so they must follow the order of that table.
enum LabelItem : std::size_t {
    kDryContact = 0,
    kOutputRelay = 1,
    kStatus = 2,
    kDescription = 3,
    kCause = 4,
    kSeverity = 5,
    kPolarity = 6,
    kInterval = 7,
    kMode = 8,
    kState = 9,
    kBatteryA = 10,
    kBatteryB = 11,
};

} // namespace save_report_to_file_environment

void SaveReportToFile::WriteEnvironmentAlarmSection() {
    namespace env = save_report_to_file_environment;
    using report_sections::Padded;
    using report_sections::ValueText;
    if (m_pData == nullptr) {
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    std::array<DRY_CONTACT, env::kContacts> contacts{};
    std::array<DRY_CONTACT_STATUS, env::kContacts> statuses{};
    // The offsets below are worked out by hand over the whole array. These checks stop the build
    // if a record changes size, which would otherwise make entries after the first read from the
    // wrong place.
    static_assert(sizeof(DRY_CONTACT) == env::kContactSize);
    static_assert(sizeof(DRY_CONTACT_STATUS) == env::kContactStatusSize);
    static_assert(sizeof(OUTPUT_RELAY) == env::kRelaySize);
    m_pData->GetDryContact(contacts.data(), 0);
    m_pData->GetDryContactStatus(statuses.data(), 0);
    const report_sections::RecordBytes contactBytes(contacts);
    const report_sections::RecordBytes statusBytes(statuses);

    file.Write("");
    file.Write("");
    file.Write(env::Label(env::kDryContact));
    file.Write(Padded(env::Label(env::kStatus), 20) + Padded(env::Label(env::kDescription), 30) +
               Padded(env::Label(env::kCause), 40));
    file.Write("");
    for (std::size_t k = 0; k < env::kContacts; ++k) {
        const std::size_t entry = env::kEntriesStart + env::kContactSize * k;
        const bool events = statusBytes.Byte(env::kEntriesStart + env::kContactStatusSize * k) != 0;
        file.Write(Padded(env::Events(events), 20) +
                   env::Description(contactBytes.Text(entry, env::kDescriptionWidth), 30) +
                   Padded(ValueText(g_strAlarmCauseNames, contactBytes.Byte(entry + 21)), 40));
    }
    file.Write("");
    file.Write(Padded(env::Label(env::kSeverity), 20) + Padded(env::Label(env::kPolarity), 20) +
               Padded(env::Label(env::kInterval), 10));
    file.Write("");
    for (std::size_t k = 0; k < env::kContacts; ++k) {
        const std::size_t entry = env::kEntriesStart + env::kContactSize * k;
        // The interval is stored in thousandths and shown with one decimal: 2500 prints as " 2.5".
        file.Write(
            Padded(ValueText(g_strAlarmSeverityNames, contactBytes.Byte(entry + 22)), 20) +
            Padded(ValueText(g_strContactPolarityNames, contactBytes.Byte(entry + 23)), 20) +
            Padded(report_sections::Printf("%4.1f", contactBytes.Word16(entry + 24) * 0.001), 10));
    }
    file.Write("");

    std::array<OUTPUT_RELAY, env::kContacts> relays{};
    m_pData->GetOutputRelay(relays.data(), 0);
    const report_sections::RecordBytes relayBytes(relays);
    file.Write(env::Label(env::kOutputRelay));
    file.Write(Padded(env::Label(env::kStatus), 10) + Padded(env::Label(env::kMode), 15) +
               Padded(env::Label(env::kState), 10) + Padded(env::Label(env::kSeverity), 30));
    file.Write("");
    for (std::size_t k = 0; k < env::kContacts; ++k) {
        const std::size_t entry = env::kEntriesStart + env::kRelaySize * k;
        // One byte feeds two columns: the event text under Status and the off/on text under State,
        // so the two cannot disagree.
        const bool on = relayBytes.Byte(entry + 2) != 0;
        file.Write(Padded(env::Events(on), 10) +
                   Padded(ValueText(g_strRelayModeNames, relayBytes.Byte(entry + 1)), 15) +
                   Padded(g_astrOffOn.Text(on ? 1 : 0), 10) +
                   Padded(SeverityMaskText(relayBytes.Byte(entry)), 30));
    }
    file.Write("");

    BATTERY_AB_STATUS battery{};
    m_pData->GetBatteryABStatus(battery, 0);
    const report_sections::RecordBytes batteryBytes(battery);
    // The battery record is read without the seven-byte start used above: feed A is byte 6 and
    // feed B is byte 7, and a nonzero byte counts as an event.
    file.Write(Padded(env::Label(env::kBatteryA) + ":", 15) +
               env::Events(batteryBytes.Byte(6) != 0));
    file.Write(Padded(env::Label(env::kBatteryB) + ":", 15) +
               env::Events(batteryBytes.Byte(7) != 0));
    file.Write("");
}
