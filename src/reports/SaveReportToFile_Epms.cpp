// The EPMS results block: the performance counts of one monitored signal under every standard
// the target offers for it, near end and far end side by side.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/SettingReportTexts.h"

#include <cstring>
#include <string>

namespace save_report_to_file_epms {

constexpr std::size_t kAnswerStart = 41;
constexpr std::size_t kAnswerSize = 128;
constexpr std::size_t kFirstMask = 120;
constexpr std::size_t kSecondMask = 124;
constexpr WORD kAbsent = 0xFFFF;
constexpr int kLastSignalBit = 59;

const char* const kStandardTitles[] = {"G.821 OOSM",  "G.826 ISM",  "G.826 OOSM", "G.828 ISM",
                                       "G.828 OOSM",  "G.829 ISM",  "G.829 OOSM", "M.2100 ISM",
                                       "M.2100 OOSM", "M.2101 ISM", "M.2101 OOSM"};

// One answer field: its label, its place in the answer, whether it is a count, its mask bit.
struct Field {
    const char* label;
    std::size_t offset;
    bool count;
    DWORD bit;
};

constexpr Field kEfs{"EFS", 16, true, 0x8};
constexpr Field kDegMin{"Deg. Min.", 116, true, 0x2000};
constexpr Field kFeEfs{"FE_EFS", 32, true, 0x80};
constexpr Field kEb{"EB", 0, false, 0x1};
constexpr Field kUas{"UAS", 20, true, 0x10};
constexpr Field kFeUas{"FE_UAS", 36, true, 0x100};
constexpr Field kEs{"ES", 8, true, 0x2};
constexpr Field kEsr{"ESR", 40, false, 0x200};
constexpr Field kFeEs{"FE_ES", 24, true, 0x20};
constexpr Field kFeEsr{"FE_ESR", 100, false, 0x800};
constexpr Field kSes{"SES", 12, true, 0x4};
constexpr Field kSesr{"SESR", 48, false, 0x400};
constexpr Field kFeSes{"FE_SES", 28, true, 0x40};
constexpr Field kFeSesr{"FE_SESR", 108, false, 0x1000};
constexpr Field kBbe{"BBE", 56, false, 0x4000};
constexpr Field kBber{"BBER", 64, false, 0x8000};
constexpr Field kFeBbe{"FE_BBE", 72, false, 0x10000};
constexpr Field kFeBber{"FE_BBER", 80, false, 0x20000};
constexpr Field kSep{"SEP", 88, true, 0x40000};
constexpr Field kSepi{"SEPI", 92, false, 0x80000};

// Cells end at these columns, except the last cell of a line.
constexpr std::size_t kCellEnds[] = {20, 42, 62};

std::string Cell(const Field& field, const report_sections::RecordBytes& answer, bool errorCount) {
    const DWORD first = answer.Word32(kFirstMask);
    const DWORD second = answer.Word32(kSecondMask);
    const bool inFirst = (first & field.bit) != 0;
    const bool inSecond = (second & field.bit) != 0;
    if (!inFirst && !inSecond) {
        return {};
    }
    const std::string label = report_sections::Padded(errorCount ? "EC" : field.label, 10);
    if (inFirst && inSecond) {
        return label + (field.count ? report_sections::Printf("%9d", answer.Int32(field.offset))
                                    : report_sections::Exponent2(answer.Double(field.offset)));
    }
    return label + (inFirst ? "      N/A" : "N/Support");
}

std::string CellLine(std::initializer_list<const Field*> fields,
                     const report_sections::RecordBytes& answer, bool g821) {
    std::string line;
    std::size_t i = 0;
    for (const Field* field : fields) {
        line += Cell(*field, answer, g821 && field == &kEb);
        if (i + 1 < fields.size() && i < std::size(kCellEnds)) {
            line = report_sections::Padded(line, kCellEnds[i]);
        }
        ++i;
    }
    return line;
}

std::string SignalName(const PmSignalEntry& entry, bool sdhHierarchy) {
    ULONGLONG type = 0;
    std::memcpy(&type, entry.description.data(), sizeof type);
    const TextTable& names = sdhHierarchy ? g_strPmSignalSdhNames : g_strPmSignalNames;
    if (type == 0) {
        return names.Text(0);
    }
    if ((type & (type - 1)) != 0) {
        return report_sections::kOutOfBoundValue;
    }
    const int bit = __builtin_ctzll(type);
    if (bit > kLastSignalBit) {
        return report_sections::kOutOfBoundValue;
    }
    return report_sections::ValueText(names, static_cast<std::size_t>(bit) + 1);
}

std::string ChannelLine(const PmSignalEntry& entry, bool sdhHierarchy) {
    const report_sections::RecordBytes bytes(entry.description.data(), entry.description.size());
    const BYTE kind = bytes.Byte(16);
    WORD n[5];
    for (std::size_t i = 0; i < 5; ++i) {
        n[i] = bytes.Word16(17 + 2 * i);
    }
    if (kind == 2) {
        std::uint16_t running = 0;
        if (n[0] != kAbsent) {
            running = static_cast<std::uint16_t>(n[0] - 1);
        }
        for (std::size_t i = 1; i <= 3; ++i) {
            if (n[i] != kAbsent && n[i] != 0) {
                running = static_cast<std::uint16_t>(4 * running + n[i] - 1);
            }
        }
        if (n[4] != 0) {
            running = static_cast<std::uint16_t>(3 * running + n[4] - 1);
        }
        std::string line = report_sections::Printf(
            "%s: %d", sdhHierarchy ? "High Order Number" : "STS-n Number", running + 1);
        line += " or (";
        for (std::size_t i = 0; i < 4; ++i) {
            if (n[i] != kAbsent) {
                line += report_sections::Printf("%d, ", n[i]);
            }
        }
        return line + report_sections::Printf("%d)", n[4]);
    }
    if (kind == 1) {
        std::string line = std::string(sdhHierarchy ? "Low Order Number" : "VT-n Number") + ": (";
        for (std::size_t i = 0; i < 2; ++i) {
            if (n[i] != kAbsent) {
                line += report_sections::Printf("%d, ", n[i]);
            }
        }
        return line + report_sections::Printf("%d)", n[2]);
    }
    return {};
}

struct Node {
    DWORD standard = 0;
    std::array<BYTE, kAnswerSize> answer{};
};

std::string StandardTitle(DWORD standard) {
    for (std::size_t bit = 0; bit < std::size(kStandardTitles); ++bit) {
        if (standard == (DWORD{1} << bit)) {
            return kStandardTitles[bit];
        }
    }
    return "Error: Title out of bound";
}

} // namespace save_report_to_file_epms

void SaveReportToFile::WriteEpmsResults(const PmSignalEntry* entry, DWORD test) {
    namespace epms = save_report_to_file_epms;
    using report_sections::Centred;
    if (entry == nullptr || m_pData == nullptr) {
        return;
    }
    const DWORD index = (test & 0xFF) - 1;
    // The target is asked from the highest standard down; the blocks are written from the
    // lowest up, each new node going in front of those already kept.
    std::vector<epms::Node> nodes;
    for (int bit = 31; bit >= 0; --bit) {
        const DWORD standard = DWORD{1} << bit;
        if ((entry->standards & standard) == 0) {
            continue;
        }
        PM_DATA request{};
        auto* bytes = reinterpret_cast<BYTE*>(&request);
        std::memcpy(bytes + 6, &index, sizeof index);
        std::memcpy(bytes + 10, entry->description.data(), entry->description.size());
        std::memcpy(bytes + 37, &standard, sizeof standard);
        // A standard the unit did not answer would print as empty cells under its title, as if
        // it had counted nothing: the report is incomplete and its section is not written.
        if (!ReadAnswered(m_pData->RequestPMData(request, 1), "PM data")) {
            return;
        }
        epms::Node node;
        node.standard = standard;
        static_assert(sizeof request >= epms::kAnswerStart + epms::kAnswerSize);
        std::memcpy(node.answer.data(), bytes + epms::kAnswerStart, epms::kAnswerSize);
        nodes.insert(nodes.begin(), node);
    }
    uds::ResourceOwnership owners{};
    m_pData->GetResourceOwnership(owners);
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    if (nodes.empty()) {
        WriteSeparatorLine(file.Stream());
        file.Write("");
        return;
    }
    const bool sdhNaming = m_pData->GetNamingMode() == 1;
    // Entry 9 is the line standard of the test that last set it: a test on a PDH interface alone
    // (codes 1 to 4: DS1, E1, DS3 with or without M13, E3 with or without E13) sets none, so an
    // earlier SDH test's standard would name its signals "45M" and "1.5M" on a SONET unit (a
    // plainly wrong name). Only a test on a line or an E4 interface (codes above 4) takes it.
    const int code = owners[index == 1 ? 14 : 13];
    const bool sdhHierarchy = owners[9] == 2 && code > 4;
    file.Write("");
    file.Write(Centred("EPMS Results", 84));
    const TextTable& interfaces = sdhNaming ? g_strEpmsInterfaceSdhNames : g_strEpmsInterfaceNames;
    const std::string interfaceName =
        code < 0 ? std::string(report_sections::kOutOfBoundValue)
                 : report_sections::ValueText(interfaces, static_cast<std::size_t>(code));
    file.Write(report_sections::Padded("From Interface: " + interfaceName, 42) +
               "Analyzed Signal: " + epms::SignalName(*entry, sdhHierarchy));
    const std::string channel = epms::ChannelLine(*entry, sdhHierarchy);
    if (!channel.empty()) {
        file.Write(channel);
    }
    for (const epms::Node& node : nodes) {
        const report_sections::RecordBytes answer(node.answer.data(), node.answer.size());
        const bool g821 = node.standard == 1;
        file.Write("");
        file.Write(Centred(epms::StandardTitle(node.standard), 84));
        file.Write(Centred("Near-End", 42) + Centred("Far-End", 42));
        file.Write(epms::CellLine({&epms::kEfs, &epms::kDegMin, &epms::kFeEfs}, answer, g821));
        file.Write(epms::CellLine({&epms::kEb, &epms::kUas, &epms::kFeUas}, answer, g821));
        file.Write(
            epms::CellLine({&epms::kEs, &epms::kEsr, &epms::kFeEs, &epms::kFeEsr}, answer, g821));
        file.Write(epms::CellLine({&epms::kSes, &epms::kSesr, &epms::kFeSes, &epms::kFeSesr},
                                  answer, g821));
        file.Write(epms::CellLine({&epms::kBbe, &epms::kBber, &epms::kFeBbe, &epms::kFeBber},
                                  answer, g821));
        file.Write(epms::CellLine({&epms::kSep, &epms::kSepi}, answer, g821));
    }
    file.Write("");
    WriteSeparatorLine(file.Stream());
    file.Write("");
}
