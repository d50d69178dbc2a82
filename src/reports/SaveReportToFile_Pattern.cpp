// The SONET and SDH pattern blocks of the analyzer summaries: the pattern generator's settings and
// error rate generation, and the pattern analyzer's results.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/ReportLabelTexts.h"
#include "src/text/SonetPatternTexts.h"

#include <ostream>
#include <string>

namespace save_report_to_file_pattern {

using report_sections::Printf;
using report_sections::ValueText;

// The user pattern words the generator record holds.
constexpr BYTE kUserWords = 10;

const char* InvertedOrNormal(BYTE value) {
    return value != 0 ? "Inverted" : "Normal";
}

} // namespace save_report_to_file_pattern

// Shared body of the SONET and SDH blocks: first the generator's pattern, inversion and error
// rate, then the analyzer's counts. The sdh flag changes the titles, the user-word suffix and when
// the rate is shown.
void SaveReportToFile::WritePatternBlock(std::ostream& stream, bool sdh) {
    namespace p = save_report_to_file_pattern;
    using report_sections::Line;
    using report_sections::Printf;
    using report_sections::ValueText;
    if (m_pData == nullptr) {
        return;
    }
    SONET_PATTERN_GENERATOR_CONFIG generatorRecord{};
    PATTERN_ANALYSER analyserRecord{};
    m_pData->GetPatternConfig(generatorRecord, 0);
    m_pData->GetPatternAnalyser(analyserRecord, 0);
    const report_sections::RecordBytes g(generatorRecord);
    const report_sections::RecordBytes a(analyserRecord);
    const auto label = [](std::size_t item) {
        return ValueText(g_strGeneratorPanelCaptions, item);
    };
    const auto pdh = [](std::size_t item) { return ValueText(g_strPdhReportLabels, item); };

    // The SDH title has its own table. The SONET title still depends on the naming mode, which
    // picks the table that item 26 is read from.
    Line(stream,
         sdh ? ValueText(g_strSdhAnalyzerTitles, 2)
             : ValueText(m_pData->GetNamingMode() == 1 ? g_strPanelTitlesSdh : g_strPanelTitles,
                         26));
    const BYTE code = g.Byte(4);
    std::string pattern = Printf("   %s:                   %s", label(11).c_str(),
                                 ValueText(g_strSonetPatterns, code).c_str());
    // Code 11 adds the pattern word itself. The ten words fill bytes 5 to 44 and byte 45 holds the
    // index, so index 2 reads the word at 13; an index of 10 or more prints the out-of-bound text
    // instead of reading past the words.
    if (!sdh && code == 11) {
        // The word in use is read only inside the record's ten words.
        const BYTE word = g.Byte(45);
        pattern += word < p::kUserWords
                       ? Printf(" (%08X)", g.Word32(5 + 4U * word))
                       : " (" + std::string(report_sections::kOutOfBoundValue) + ")";
    }
    Line(stream, pattern);
    Line(stream, Printf("   %-25s: %s", label(13).c_str(), p::InvertedOrNormal(g.Byte(49))));
    const BYTE generation = g.Byte(52);
    Line(stream, Printf("   Bit Error Rate Generation: %s", generation != 0 ? "ON" : "OFF"));
    // The rate packs three numbers: 0x01050003 splits into 1, 5 and 3 and prints as 1.5x10E-3.
    const DWORD rate = g.Word32(53);
    // SDH prints the stored rate even when generation is off; SONET prints "None" then.
    if (sdh || generation == 1) {
        Line(stream,
             Printf("   Rate:                      %d.%dx10E-%d", static_cast<int>(rate >> 24),
                    static_cast<int>((rate >> 16) & 0xFFU), static_cast<int>(rate & 0xFFFFU)));
    } else {
        Line(stream, "   Rate:                      None");
    }
    Line(stream, "   " + (sdh ? ValueText(g_strSdhPatternAnalyzerTitle, 0)
                              : ValueText(g_strAnalyzerPanelCaptions, 28)));
    // With live traffic received there is no pattern to compare, so the results are replaced by
    // one line.
    if (g.Byte(57) != 0) {
        Line(stream, "     Received Live");
    } else {
        // The 26 spaces cover the label column, and the three headings are centred in 16 columns
        // each above seconds, count and rate.
        Line(stream, std::string(26, ' ') + report_sections::Centred(pdh(21), 16) +
                         report_sections::Centred(pdh(22), 16) +
                         report_sections::Centred(pdh(23), 16));
        // Seconds, count and rate are not adjacent in the record: the word at 12, between the
        // first two, belongs to the pattern loss line below.
        WriteErrorCountLine(stream, RkString(pdh(11)), a.Word32(8), a.Word32(16), a.Double(20));
        WriteCountLine(stream, RkString(pdh(9)), a.Word32(12), 0);
    }
    // The receive inversion is a generator record setting, so it is read from g and is written for
    // live traffic too.
    Line(stream,
         Printf("       %s:             %s", label(16).c_str(), p::InvertedOrNormal(g.Byte(64))));
    Line(stream, "");
}

void SaveReportToFile::WriteSonetPatternBlock(std::ostream& stream) {
    WritePatternBlock(stream, false);
}

void SaveReportToFile::WriteSdhPatternBlock(std::ostream& stream) {
    WritePatternBlock(stream, true);
}
