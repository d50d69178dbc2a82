// The round-trip delay section and the service disruption time results.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SettingReportTexts.h"

#include <cstring>
#include <string>

namespace save_report_to_file_delay {

// Writes two report sections for one test: the round-trip delay measurement and the service
// disruption times. Each method first reads records through m_pData and returns without writing
// when they hold nothing to show, then opens a SectionFile and prints values picked from the
// records by fixed byte offsets. The naming mode chooses between SDH and other wording, and the
// resource owners decide which rate the delay title names. The small helpers turn microsecond
// counts into millisecond text.
constexpr DWORD kLongestDisruption = 8191875;
constexpr std::size_t kRoundTripDelayTitle = 62;

void Labelled(std::ostream& stream, const std::string& label, const std::string& value) {
    SaveReportToFile::WriteLabelValue(stream, RkString(label), RkString(value), 30);
}

std::string Delay(DWORD microseconds) {
    return report_sections::Printf("%.3f  %s", microseconds * 0.001, "msecs");
}

// The count is divided by 1000, so 12345 prints as "12.345 ms", right-aligned in eight characters.
// The value 8191875 gets a ">" in front, giving ">8191.875 ms", to say that the real time may be
// longer; other values get a space there so that the figures stay aligned.
std::string DisruptionLine(const char* label, DWORD microseconds) {
    return report_sections::Printf("    %s: %s%8.3f ms", label,
                                   microseconds == kLongestDisruption ? ">" : " ",
                                   microseconds * 0.001);
}

} // namespace save_report_to_file_delay

void SaveReportToFile::WriteRoundTripDelaySection(BYTE testIndex) {
    namespace delay = save_report_to_file_delay;
    using report_sections::RecordBytes;
    using report_sections::ValueText;
    if (m_pData == nullptr) {
        return;
    }
    ROUND_TRIP_DELAY_CONFIG config{};
    const DWORD index = testIndex;
    // The test index must be in bytes 18 to 21 before the read. That offset is not a multiple of
    // four, so the bytes are copied instead of being stored through a DWORD pointer.
    std::memcpy(reinterpret_cast<BYTE*>(&config) + 18, &index, sizeof index);
    // A zero word at byte 6 ends the section before the file is opened, so no title is left
    // without results.
    if (m_pData->GetRoundTripDelayConfig(config, 0) != 1 || RecordBytes(config).Word32(6) == 0) {
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    ROUND_TRIP_DELAY_ANALYZER analyzer{};
    // In this record the index sits at byte 14, not at 18 as in the configuration.
    std::memcpy(reinterpret_cast<BYTE*>(&analyzer) + 14, &index, sizeof index);
    m_pData->GetRoundTripDelayAnalyzer(analyzer, 0);
    const RecordBytes c(config);
    const RecordBytes a(analyzer);

    uds::ResourceOwnership owners{};
    m_pData->GetResourceOwnership(owners);
    const bool sdh = m_pData->GetNamingMode() == 1;
    const char* rate = nullptr;
    // Slot 0 is tested first, so a test found in both slots is named after slot 0. With index 1
    // found only in slot 2 and SDH naming, the title starts with "2M".
    if (owners[0] == static_cast<int>(testIndex)) {
        rate = sdh ? "1.5M" : "DS1";
    } else if (owners[2] == static_cast<int>(testIndex)) {
        rate = sdh ? "2M" : "E1";
    }
    // A test without a DS1 or E1 has no rate to name: its whole title line is "n/a".
    file.Write(rate != nullptr
                   ? std::string(rate) + " " + g_strPanelTitles.Text(delay::kRoundTripDelayTitle)
                   : std::string("n/a"));
    std::ostream& stream = file.Stream();
    delay::Labelled(stream, "Enable", ValueText(g_strRtdEnableNames, c.Byte(22)));
    delay::Labelled(stream, "Test", ValueText(g_strRtdRunNames, c.Byte(23)));
    delay::Labelled(stream, "Test Mode", ValueText(g_strRtdModeNames, c.Byte(28)));
    delay::Labelled(stream, "Test Status/Result", ValueText(g_strRtdStatusNames, a.Byte(38)));
    delay::Labelled(stream, "Last", delay::Delay(a.Word32(18)));
    delay::Labelled(stream, "Min.", delay::Delay(a.Word32(22)));
    delay::Labelled(stream, "Max.", delay::Delay(a.Word32(26)));
    delay::Labelled(stream, "Avg.", delay::Delay(a.Word32(30)));
    delay::Labelled(stream, "Measurement Count", report_sections::Printf("%d", a.Int32(34)));
    file.Write("");
}

void SaveReportToFile::WriteServiceDisruptionSection(DWORD test) {
    namespace delay = save_report_to_file_delay;
    using report_sections::RecordBytes;
    if (m_pData == nullptr) {
        return;
    }
    // Only the low byte of the test number counts, and it must be at least 1: test 2 gives index
    // 1, while 0 would wrap to 0xFFFFFFFF.
    const DWORD index = (test & 0xFF) - 1;
    SDT_CONFIG_STRUCT config{};
    SDT_STATS_STRUCT stats{};
    if (!ReadAnswered(m_pData->GetSDTConfigStruct(index, config, 1), "disruption time setup") ||
        !ReadAnswered(m_pData->GetSDTStatsStruct(index, stats, 1), "disruption time results")) {
        return;
    }
    // The section is dropped only when all four words are zero; one nonzero word in either record
    // is enough to write it.
    if (RecordBytes(config).Word32(15) == 0 && RecordBytes(config).Word32(19) == 0 &&
        RecordBytes(stats).Word32(23) == 0 && RecordBytes(stats).Word32(27) == 0) {
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    uds::ResourceOwnership owners{};
    m_pData->GetResourceOwnership(owners);
    m_pData->GetSDTConfigStruct(index, config, 0);
    m_pData->GetSDTStatsStruct(index, stats, 0);
    const RecordBytes c(config);
    const RecordBytes s(stats);
    file.Write(std::string(26, ' ') + "Service Disruption Time Results" + std::string(26, ' '));
    const TextTable& criteria =
        m_pData->GetNamingMode() == 1 ? g_strSdtCriterionSdhNames : g_strSdtCriterionNames;
    file.Write("Criteria: " + report_sections::ValueText(criteria, c.Word32(11)));
    file.Write("");
    file.Write("Results:");
    // Only the value 1 lets the stored times be printed. Otherwise all four rows read "n/a", so
    // that leftover or zero values are not taken for measurements.
    if (s.Byte(22) == 1) {
        file.Write(delay::DisruptionLine("Last Time     ", s.Word32(6)));
        file.Write(delay::DisruptionLine("Shortest Time ", s.Word32(10)));
        file.Write(delay::DisruptionLine("Longest Time  ", s.Word32(14)));
        file.Write(report_sections::Printf("    Count         : %d", s.Int32(18)));
    } else {
        file.Write("    Last Time     : n/a");
        file.Write("    Shortest Time : n/a");
        file.Write("    Longest Time  : n/a");
        file.Write("    Count         : n/a");
        file.Write("");
    }
    WriteSeparatorLine(file.Stream());
    file.Write("");
}
