// The labelled settings line, the frequency and count-only lines and the centring of grid cells.

#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/SettingReportTexts.h"

#include <ostream>
#include <string>

namespace save_report_to_file_lines {

// Seven leading blanks count towards this width: "TX Offset" is handed over as 16 characters to be
// padded to 30, so the values of the rate line and of the offset lines below it start in one
// column.
constexpr std::size_t kRateLabelWidth = 30;
constexpr std::size_t kColumnWidth = 16;
// Marks a rate that was not measured. WriteRateLine and OffsetValue both test for it, so a caller
// that passes -1 gets "n/a" on the rate line and on each offset line.
constexpr std::int64_t kNoRate = -1;

// A null c_str() becomes an empty string, because building a std::string from a null pointer is
// undefined behaviour.
std::string Text(const RkString& text) {
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

std::string RateLabel(const std::string& label) {
    return report_sections::Padded("       " + label, kRateLabelWidth);
}

// The rate decides whether the offsets mean anything. A rate of 0 is not kNoRate, so the offsets
// still print beside a rate shown as "n/a".
std::string OffsetValue(std::int64_t rate, std::int64_t bps, std::int64_t ppm) {
    if (rate == kNoRate) {
        return "n/a";
    }
    return report_sections::Low32(bps) + " bps, " + report_sections::Low32(ppm) + " ppm";
}

} // namespace save_report_to_file_lines

void SaveReportToFile::WriteLabelValue(std::ostream& stream, const RkString& label,
                                       const RkString& value, int width) {
    namespace lines = save_report_to_file_lines;
    std::string line = "   " + lines::Text(label);
    // The three leading blanks are part of the width. A zero or negative width becomes 0, since
    // casting a negative int to size_t would ask for an enormous padding.
    line = report_sections::Padded(line, width > 0 ? static_cast<std::size_t>(width) : 0);
    report_sections::Line(stream, line + lines::Text(value));
}

void SaveReportToFile::WriteRateLine(std::ostream& stream, std::int64_t rate, BYTE fail,
                                     BYTE offsetsShown, std::int64_t txBps, std::int64_t txPpm,
                                     std::int64_t currentBps, std::int64_t currentPpm,
                                     std::int64_t minimumBps, std::int64_t minimumPpm,
                                     std::int64_t maximumBps, std::int64_t maximumPpm,
                                     BYTE powerAvailable, double powerDbm) {
    namespace lines = save_report_to_file_lines;
    std::string line = lines::RateLabel(g_strSettingReportLabels.Text(10));
    // A zero rate is no measurement (a running analyser that receives nothing): it is not
    // available, and never a pass; an analyser that marks it failed still reads "0 bps (FAIL)".
    // With a power value no verdict is printed anyway. The offsets are measured on their own
    // (the transmitter's, the extremes the analyser kept), so they still print.
    const bool noRate = rate == lines::kNoRate || (rate == 0 && powerAvailable == 0 && fail == 0);
    // Worked cases: 0 with no power and no failure gives "n/a"; 0 with power -3.0 gives "0 bps
    // (-3.0 dBm)"; 155520000 with neither gives "155520000 bps (PASS)".
    if (noRate) {
        line += "n/a";
    } else {
        line += report_sections::Decimal64(rate) + " bps";
        if (powerAvailable != 0) {
            line += report_sections::Printf(" (%.1f dBm)", powerDbm);
        } else {
            line += fail != 0 ? " (FAIL)" : " (PASS)";
        }
    }
    report_sections::Line(stream, line);
    if (offsetsShown != 0) {
        const std::string minimum = std::string("RX ") + g_strSettingReportLabels.Text(11);
        const std::string maximum = std::string("RX ") + g_strSettingReportLabels.Text(12);
        report_sections::Line(stream, lines::RateLabel("TX Offset") +
                                          lines::OffsetValue(rate, txBps, txPpm));
        report_sections::Line(stream, lines::RateLabel("RX Offset Cur.") +
                                          lines::OffsetValue(rate, currentBps, currentPpm));
        report_sections::Line(stream, lines::RateLabel(minimum) +
                                          lines::OffsetValue(rate, minimumBps, minimumPpm));
        report_sections::Line(stream, lines::RateLabel(maximum) +
                                          lines::OffsetValue(rate, maximumBps, maximumPpm));
    }
    // The blank line closes the block whether or not the offsets were written.
    report_sections::Line(stream, "");
}

// Writes a label and a count into a grid with 16-character cells. The count starts at column width
// in each layout, so rows with and without "n/a" cells line up. notApplicableColumns is tested
// against zero alone; its size does not change the layout.
void SaveReportToFile::WriteCountOnlyLine(std::ostream& stream, const RkString& label,
                                          std::int32_t value, BYTE notApplicableColumns,
                                          BYTE width) {
    namespace lines = save_report_to_file_lines;
    using report_sections::Centred;
    using report_sections::Padded;
    std::string line = "       " + lines::Text(label);
    const std::string number = report_sections::Printf("%d", value);
    if (notApplicableColumns == 0) {
        line = Padded(line, width) + Centred(number, lines::kColumnWidth);
    } else if (width > lines::kColumnWidth) {
        line = Padded(line, width - lines::kColumnWidth) + Centred("n/a", lines::kColumnWidth) +
               Centred(number, lines::kColumnWidth) + Centred("n/a", lines::kColumnWidth);
    } else {
        // No room is left for a cell ahead of the count, so the label keeps the full width and a
        // single "n/a" follows.
        line = Padded(line, width) + Centred(number, lines::kColumnWidth) +
               Centred("n/a", lines::kColumnWidth);
    }
    report_sections::Line(stream, line);
}

// Changes the text in place. Text that already fills the width, or exceeds it, stays as it is and
// is not cut.
void SaveReportToFile::CenterCellText(RkString& text, int width) {
    const std::string current = save_report_to_file_lines::Text(text);
    const int spare = width - static_cast<int>(current.size());
    if (spare <= 0) {
        return;
    }
    // An odd remainder goes to the right: "abc" in a width of 8 has 5 spare, giving 2 blanks
    // before and 3 after.
    const int before = spare / 2;
    text = RkString(std::string(static_cast<std::size_t>(before), ' ') + current +
                    std::string(static_cast<std::size_t>(spare - before), ' '));
}

RkString SaveReportToFile::CenterCellNumber(int number, int width) {
    RkString text(report_sections::Printf("%d", number));
    CenterCellText(text, width);
    return text;
}
