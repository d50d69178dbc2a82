// The Ethernet result sections: the RFC 2544 throughput, burst, frame loss and latency sections
// and the BERT section.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <string>

namespace save_report_to_file_ethernet {

using report_sections::Padded;
using report_sections::Printf;
using report_sections::RecordBytes;

// Writes the Ethernet test sections: throughput, burst, frame loss, latency and BERT. The first
// four load the interface setup and link performance records, print the configuration from them,
// and then print results from up to seven entries, one per frame size, each paired with the state
// word of its link message. Throughput and burst share one row writer and supply only the
// calculation of a cell, while frame loss and latency lay out their own tables. BERT reads a
// generator and an analyzer record for one port instead. Values are picked from records by byte
// offset, and units and layers come from the report object's own settings.
constexpr std::size_t kEntries = 7;
constexpr std::size_t kConfigWidth = 30;
constexpr std::size_t kLabelWidth = 19;
constexpr std::size_t kValueWidth = 18;
constexpr const char* kOutOfBound = "Error:Out of Bound value";

struct Choice {
    DWORD code;
    const char* text;
};

// Searches the list in order and returns the text of the first matching code. A code that is not
// listed gives the out-of-bound text, so an unexpected value shows up in the report instead of
// leaving a blank.
std::string ChoiceText(std::initializer_list<Choice> choices, DWORD code) {
    for (const Choice& choice : choices) {
        if (choice.code == code) {
            return choice.text;
        }
    }
    return kOutOfBound;
}

std::string ConfigLine(const char* label, const std::string& value) {
    return Padded(label, kConfigWidth) + value;
}

// "%s%d %s" of a number with its unit, or the out-of-bound text when the unit has no name.
std::string NumberWithUnit(const char* label, DWORD number, std::initializer_list<Choice> units,
                           DWORD unit) {
    const std::string text = ChoiceText(units, unit);
    // This compares the characters, not the pointers, as text is a std::string. The number is left
    // out when its unit is unknown, because it would mean nothing alone.
    if (text == kOutOfBound) {
        return ConfigLine(label, text);
    }
    return ConfigLine(label, Printf("%d ", static_cast<std::int32_t>(number)) + text);
}

// An initializer_list does not own its items. At namespace scope the array behind it lives as long
// as the program, so these lists can be passed by value to the helpers.
constexpr std::initializer_list<Choice> kTimeUnits = {{0, "Hours"}, {1, "Minutes"}, {2, "Seconds"}};
constexpr std::initializer_list<Choice> kAcceptedErrors = {
    {0, "None - must be error-free"}, {1, "Accept 1 error"},  {2, "Accept 2 errors"},
    {3, "Accept 3 errors"},           {4, "Accept 4 errors"}, {5, "Accept 5 errors"},
    {10, "Accept 10 errors"}};
constexpr std::initializer_list<Choice> kValidations = {{1, "Verify result 1 time"},
                                                        {5, "Verify result 5 times"},
                                                        {10, "Verify result 10 times"},
                                                        {25, "Verify result 25 times"},
                                                        {50, "Verify result 50 times"}};

// Unit factors of the units 1 to 5.
double UnitFactor(BYTE unit) {
    // The factors turn bits per second into the chosen unit. Units 3 to 5 also divide by eight to
    // get bytes, so 8000000 bps in unit 5 gives 8000000 * 0.000000125 = 1.
    switch (unit) {
    case 1:
        return 0.001;
    case 2:
        return 0.000001;
    case 3:
        return 0.125;
    case 4:
        return 0.000125;
    case 5:
        return 0.000000125;
    default:
        return 1.0;
    }
}

// Names the unit whose number the rows print, so its codes must stay in step with UnitFactor and
// InUnit. Code 0 and unknown codes read as "bps", matching the unscaled value that InUnit prints
// for them. Code 8 has a meaning of its own only in the burst section.
std::string UnitLine(BYTE unit, bool bytesPerBurst) {
    const char* text = "bps";
    switch (unit) {
    case 1:
        text = "Kbps";
        break;
    case 2:
        text = "Mbps";
        break;
    case 3:
        text = "Bytes/s";
        break;
    case 4:
        text = "KBytes/s";
        break;
    case 5:
        text = "MBytes/s";
        break;
    case 6:
        text = "% Util.";
        break;
    case 7:
        text = "PPS";
        break;
    case 8:
        text = bytesPerBurst ? "Bytes/Burst" : "bps";
        break;
    default:
        break;
    }
    return Padded("   Unit:", kLabelWidth) + text;
}

std::string LayerLine(BYTE layer) {
    const char* text = layer == 0 ? "Layer 1, 2 & 3" : layer == 1 ? "Layer 2 & 3" : "Layer 3";
    return Padded("   Layer:", kLabelWidth) + text;
}

// Layers 1 and 2 as the rates know them; any other value reads as layer 0.
BYTE KnownLayer(BYTE layer) {
    return layer <= 2 ? layer : 0;
}

std::string Count(std::int64_t value) {
    return report_sections::Low32(value);
}

// A value in the unit: nearest for units 1 to 6 (6 divides by the line rate), else as it is.
std::string InUnit(std::int64_t value, BYTE unit, DWORD lineRate) {
    if (unit >= 1 && unit <= 5) {
        return Count(report_sections::Nearest(static_cast<double>(value) * UnitFactor(unit)));
    }
    // The line rate is in megabits per second, so one percent of it is lineRate * 10000 bits per
    // second. At 1000 Mbps, a value of 500000000 gives 500000000 / 10000000 = 50. A zero rate
    // would divide by zero and prints "n/a" instead.
    if (unit == 6) {
        if (lineRate == 0) {
            return "n/a";
        }
        return Count(report_sections::Nearest(static_cast<double>(value) /
                                              (static_cast<double>(lineRate) * 10000.0)));
    }
    return Count(value);
}

// Frame overhead: 22 with a VLAN tag on the entry's port, else 18.
DWORD Overhead(const RecordBytes& setup, BYTE port) {
    // The VLAN flag of port 0 is byte 50 of the setup and that of port 1 is byte 54. For another
    // port the offset stays 0, which skips the lookup and gives 18. The extra four bytes are the
    // size of a VLAN tag.
    const std::size_t vlan = port == 0 ? 50 : port == 1 ? 54 : 0;
    return vlan != 0 && setup.Byte(vlan) == 1 ? 22 : 18;
}

// The column widths here must match those WriteRateRows uses for its cells: 19 for the size and 18
// for each direction. Otherwise the headings drift away from the values.
std::string Heading(bool dual) {
    std::string line = Padded("   Packet Size", kLabelWidth);
    if (dual) {
        line += Padded("Master-to-Slave", kValueWidth) + Padded("Slave-to-Master", kValueWidth);
    } else {
        line += Padded("Results", kValueWidth);
    }
    return line + "Status";
}

// A pointer to the member function that fills one kind of result record. It lets ReadEntries serve
// the throughput, burst, frame loss and latency records with a single loop.
template <typename Record> using EntryGetter = BYTE (CUpdateDataStruct::*)(Record&, DWORD);

// The seven entries of one result kind with the state words of their link messages.
struct Entries {
    std::array<std::vector<BYTE>, kEntries> records;
    std::array<DWORD, kEntries> states{};
};

// Reads the seven entries of one kind and keeps them as plain bytes, so the code that prints them
// does not depend on the record type. Position p in records and in states belongs to the same
// entry, and callers must use the same p for both.
template <typename Record>
Entries ReadEntries(CUpdateDataStruct& data, EntryGetter<Record> get, DWORD kind) {
    Entries entries;
    for (std::size_t p = 0; p < kEntries; ++p) {
        Record record{};
        (data.*get)(record, static_cast<DWORD>(p));
        const auto* bytes = reinterpret_cast<const BYTE*>(&record);
        entries.records[p].assign(bytes, bytes + sizeof record);
        LINK_MSG message{};
        // The message number has the kind above the low four bits and the entry in them: kind 3
        // and entry 2 give 0x32. Entry numbers stop at 6, so they never run into the kind.
        data.GetLinkMsg(message, (kind << 4) | static_cast<DWORD>(p));
        entries.states[p] = RecordBytes(message).Word32(5);
    }
    return entries;
}

RecordBytes EntryBytes(const Entries& entries, std::size_t p) {
    return RecordBytes(entries.records[p].data(), entries.records[p].size());
}

// The two records every RFC 2544 section reads.
struct LinkRecords {
    // The members are declared below the constructor but are zeroed before its body runs, so both
    // getters fill clean records.
    explicit LinkRecords(CUpdateDataStruct& data) {
        data.GetInterfaceSetup(setup);
        data.GetLinkPerform(perform);
    }
    INTERFACE_SETUP setup{};
    LINK_PERFORM perform{};
};

// The section's title and its configuration heading, each followed by an empty line.
void WriteTitles(report_sections::SectionFile& file, const char* title, const char* configuration) {
    file.Write(title);
    file.Write("");
    file.Write(configuration);
    file.Write("");
}

// The result rows of the throughput and burst sections: one row per frame size up to the first
// empty entry (only the first for a single size), each with the first direction's value, the
// second's in dual test sets, and the link state; then the unit and layer lines that close the
// section. `value` (entry, frame size, second direction) gives a direction's text. `layer` is the
// stored layer code as it is: the rates read an unknown code as layer 0, but its line names
// "Layer 3" for every code other than 0 and 1.
template <typename Value>
void WriteRateRows(report_sections::SectionFile& file, const Entries& entries,
                   const RecordBytes& perform, bool dual, BYTE unit, bool bytesPerBurst, BYTE layer,
                   Value value) {
    // A zero word at byte 26 means that the test ran with a single frame size, so only entry 0 can
    // give a row.
    const bool single = perform.Word32(26) == 0;
    for (std::size_t p = 0; p < kEntries; ++p) {
        const RecordBytes entry = EntryBytes(entries, p);
        const DWORD size = entry.Word32(5);
        // A size of zero ends the table, and entries after a gap are not looked at. The frame loss
        // and latency sections skip such an entry and carry on instead.
        if (size == 0) {
            break;
        }
        std::string row = Padded(Printf("   %d", static_cast<std::int32_t>(size)), 19) +
                          Padded(value(entry, size, false), 18);
        if (dual) {
            row += Padded(value(entry, size, true), 18);
        }
        file.Write(row + SaveReportToFile::GetLinkStateName(entries.states[p]));
        if (single) {
            break;
        }
    }
    file.Write("");
    file.Write(UnitLine(unit, bytesPerBurst));
    file.Write(LayerLine(layer));
    file.Write("");
    SaveReportToFile::WriteSeparatorLine(file.Stream());
    file.Write("");
}

} // namespace save_report_to_file_ethernet

// Turns the state word of a link message into the text of the status column. The result is a
// string literal, so the caller has nothing to free.
const char* SaveReportToFile::GetLinkStateName(DWORD state) {
    switch (state) {
    case 1:
        return "Verifying Port settings";
    case 2:
        return "Sending Management Frame";
    case 3:
        return "Sending learning frames";
    case 6:
        return "Sending test frames";
    case 7:
        return "Verifying packets for missing frames";
    case 8:
        return "Verifying packets for duplicate frames";
    case 9:
        return "Partial test results";
    // Two different codes mean completion and share one text.
    case 10:
    case 15:
        return "Test completed";
    case 12:
        return "Initializing";
    case 13:
        return "Failed: Aborting";
    case 14:
        return "Failed: Link is down";
    case 16:
        return "Failed: Retry Detected";
    case 17:
        return "Failed: Collision Detected";
    case 18:
        return "Failed: Communication loss";
    case 19:
        return "Setup Failed: Remote Speed Incorrect";
    case 20:
        return "Setup Failed: Remote Duplex Incorrect";
    case 21:
        return "Setup Failed: Slave Aborted Test";
    case 22:
        return "Setup Failed: Duplex Incorrect";
    case 23:
        return "Test Not Measurable";
    // Codes without a text, such as 0, 4, 5 and 11, give a single space, so the row is still
    // written with its status column blank.
    default:
        return " ";
    }
}

// Prints the throughput settings and one row per frame size. The stored rate covers the whole line
// load, and the lambda reduces it to the chosen layer and then to the chosen unit. The unnamed
// parameter plays no part, so the result does not depend on the test number.
void SaveReportToFile::WriteThroughputSection(DWORD) {
    namespace eth = save_report_to_file_ethernet;
    using eth::Padded;
    using eth::Printf;
    if (m_pData == nullptr) {
        return;
    }
    const eth::LinkRecords records(*m_pData);
    const eth::RecordBytes setup(records.setup);
    const eth::RecordBytes perform(records.perform);
    const eth::Entries entries =
        eth::ReadEntries<THRU_LINK_RESULT>(*m_pData, &CUpdateDataStruct::GetThruLinkResult, 1);
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    // Zero in this byte means a dual test set, which adds the second direction's column to both
    // the heading and the rows.
    const bool dual = setup.Byte(4) == 0;
    const BYTE unit = m_nThroughputUnit;
    const BYTE layer = eth::KnownLayer(m_nThroughputLayer);
    eth::WriteTitles(file, "Throughput Measurement", "Throughput Configuration");
    file.Write(eth::NumberWithUnit("   Test Time:", perform.Word32(91), eth::kTimeUnits,
                                   perform.Word32(87)));
    file.Write(eth::NumberWithUnit(
        "   Accuracy:", perform.Word32(95),
        {{1, "Kbps"}, {2, "Mbps"}, {4, "KBytes/s"}, {6, "% Utilization"}}, perform.Word32(83)));
    file.Write(eth::ConfigLine("   Nb of acceptables errors:",
                               eth::ChoiceText(eth::kAcceptedErrors, perform.Word32(99))));
    file.Write(eth::ConfigLine("   Final Result Validation:",
                               eth::ChoiceText(eth::kValidations, perform.Word32(103))));
    file.Write("");
    file.Write("Throughput Result");
    file.Write("");
    file.Write(eth::Heading(dual));
    eth::WriteRateRows(file, entries, perform, dual, unit, false, m_nThroughputLayer,
                       [&](const eth::RecordBytes& entry, DWORD size, bool second) {
                           // Each direction is a block of nine bytes: a flag, a four-byte rate and
                           // a four-byte frame rate. The first starts at 28 and the second at 28 +
                           // 9 = 37, so the same relative offsets serve both.
                           const std::size_t valid = second ? 37 : 28;
                           if (entry.Byte(valid) != 1) {
                               // The text is wrapped in std::string because all the returns of a
                               // lambda without a declared return type must have the same type.
                               return std::string("--");
                           }
                           const double rate = entry.Word32(valid + 1);
                           const DWORD frames = entry.Word32(valid + 5);
                           // Without frames there is no rate to show. The size test also keeps the
                           // layer 2 subtraction below from giving a negative rate, because the
                           // overhead can be as much as 22 bytes.
                           if (frames == 0 || size <= 20) {
                               return std::string("0");
                           }
                           const DWORD overhead = eth::Overhead(setup, entry.Byte(23));
                           // Layer code 0 keeps the full rate. The other two scale it by the share
                           // of the line time they cover, where 20 bytes per frame are the
                           // preamble and the gap between frames. With 64-byte frames and a rate
                           // of 1000000000, code 1 gives 64 / 84 of it, or 761904762, and code 2
                           // without a VLAN tag gives 46 / 84, or 547619048.
                           std::int64_t layered = static_cast<std::int64_t>(rate);
                           if (layer == 1) {
                               layered = report_sections::Nearest(rate * size / (size + 20.0));
                           } else if (layer == 2) {
                               layered = report_sections::Nearest(
                                   rate * (static_cast<double>(size) - overhead) / (size + 20.0));
                           }
                           // Packets per second do not depend on the layer, so the frame rate is
                           // printed as stored and the layered value is ignored.
                           if (unit == 7) {
                               return eth::Count(frames);
                           }
                           return eth::InUnit(layered, unit, entry.Word32(19));
                       });
}

// Prints the burst settings and one row per frame size. Each cell can show a bit rate, a frame
// rate or the bytes in a burst, so the lambda works out the rate and the byte count for the chosen
// layer before it looks at the unit.
void SaveReportToFile::WriteBurstSection(DWORD) {
    namespace eth = save_report_to_file_ethernet;
    using eth::Padded;
    using eth::Printf;
    using report_sections::Nearest;
    using report_sections::Truncated;
    if (m_pData == nullptr) {
        return;
    }
    const eth::LinkRecords records(*m_pData);
    const eth::RecordBytes setup(records.setup);
    const eth::RecordBytes perform(records.perform);
    const eth::Entries entries =
        eth::ReadEntries<BURST_LINK_RESULT>(*m_pData, &CUpdateDataStruct::GetBurstLinkResult, 2);
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    const bool dual = setup.Byte(4) == 0;
    const BYTE unit = m_nBackToBackUnit;
    const BYTE layer = eth::KnownLayer(m_nBackToBackLayer);
    eth::WriteTitles(file, "Burst Measurement", "Burst Configuration");
    file.Write(
        eth::ConfigLine("   Accuracy:", Printf("%d ", perform.Int32(147)) + "Nb of Packets"));
    file.Write(
        eth::ConfigLine("   Max time worth of packets:", eth::ChoiceText({{1, "1 second"},
                                                                          {2, "2 seconds"},
                                                                          {3, "3 seconds"},
                                                                          {4, "4 seconds"},
                                                                          {5, "5 seconds"},
                                                                          {10, "10 seconds"}},
                                                                         perform.Word32(151))));
    file.Write(eth::ConfigLine("   Nb of acceptables errors:",
                               eth::ChoiceText(eth::kAcceptedErrors, perform.Word32(159))));
    file.Write(eth::ConfigLine("   Nb of trials to average:",
                               eth::ChoiceText({{1, "Average result over 1 trial"},
                                                {5, "Average result over 5 trials"},
                                                {10, "Average result over 10 trials"},
                                                {25, "Average result over 25 trials"},
                                                {50, "Average result over 50 trials"}},
                                               perform.Word32(155))));
    file.Write("");
    file.Write("Burst Result");
    file.Write("");
    file.Write(eth::Heading(dual));
    // Direction 2 keeps the integer part where direction 1 rounds.
    eth::WriteRateRows(file, entries, perform, dual, unit, true, m_nBackToBackLayer,
                       [&](const eth::RecordBytes& entry, DWORD size, bool second) {
                           // A direction takes 25 bytes here: a flag and three doubles, for the
                           // rate, the frame rate and the burst length in frames. The second block
                           // therefore starts at 28 + 25 = 53.
                           const std::size_t valid = second ? 53 : 28;
                           if (entry.Byte(valid) != 1) {
                               return std::string("--");
                           }
                           const std::size_t at = valid + 1;
                           const double rate = entry.Double(at);
                           const double frameRate = entry.Double(at + 8);
                           const double length = entry.Double(at + 16);
                           // Written as a negated comparison so that a frame rate that is not a
                           // number also prints "0"; a plain test for zero or less would let it
                           // through.
                           if (!(frameRate > 0) || size <= 20) {
                               return std::string("0");
                           }
                           const double s = size;
                           const double o = eth::Overhead(setup, entry.Byte(23));
                           // c is the bit rate and bytes the burst size, both for the chosen
                           // layer. For 64-byte frames at 1000 frames per second and a length of
                           // 10, layer code 0 adds 20 bytes per frame and gives 672000 and 840.
                           // Code 2 with an overhead of 18 gives 368000 and 460. Code 1 takes the
                           // rate as stored and gives 640 bytes.
                           std::int64_t c = 0;
                           double bytes = 0;
                           if (layer == 1) {
                               c = second ? Truncated(rate) : Nearest(rate);
                               bytes = s * length;
                           } else if (layer == 2) {
                               // Direction 1 rounds the frame bits before it takes the overhead
                               // away, and direction 2 cuts only the final difference. The two can
                               // differ by one: at 1000.0028 frames per second with 64-byte frames
                               // and an overhead of 18, direction 1 gives 368000 and direction 2
                               // gives 368001.
                               c = second
                                       ? Truncated(8 * s * frameRate - 8 * o * frameRate)
                                       : Truncated(static_cast<double>(Nearest(8 * s * frameRate)) -
                                                   8 * o * frameRate);
                               bytes = (s - o) * length;
                           } else {
                               c = second ? Truncated((8 * s + 160) * frameRate)
                                          : Nearest((8 * s + 160) * frameRate);
                               bytes = (s + 20) * length;
                           }
                           // Units 7 and 8 are not bit rates, so they must be handled before
                           // InUnit, which would print c for them.
                           if (unit == 7) {
                               return eth::Count(Nearest(frameRate));
                           }
                           if (unit == 8) {
                               return eth::Count(Nearest(bytes));
                           }
                           return eth::InUnit(c, unit, entry.Word32(19));
                       });
}

// Prints the frame loss settings, then for each direction a grid with one column per frame size
// and one row per load step, and last the state of each size. The second grid appears only for
// dual test sets.
void SaveReportToFile::WriteFrameLossSection(DWORD) {
    namespace eth = save_report_to_file_ethernet;
    using eth::Padded;
    using eth::Printf;
    if (m_pData == nullptr) {
        return;
    }
    const eth::LinkRecords records(*m_pData);
    const eth::RecordBytes setup(records.setup);
    const eth::RecordBytes perform(records.perform);
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    const bool dual = setup.Byte(4) == 0;
    const BYTE granularity = perform.Byte(164);
    eth::WriteTitles(file, "Frame Loss Measurement", "Frame Loss Configuration");
    file.Write(eth::NumberWithUnit("   Test Time:", perform.Word32(166), eth::kTimeUnits,
                                   perform.Byte(165)));
    file.Write(eth::ConfigLine("   Test granularity:", eth::ChoiceText({{1, "Measure every 1%"},
                                                                        {2, "Measure every 2%"},
                                                                        {5, "Measure every 5%"},
                                                                        {10, "Measure every 10%"}},
                                                                       granularity)));
    file.Write(eth::ConfigLine("   Nb of acceptables errors:",
                               eth::ChoiceText(eth::kAcceptedErrors, perform.Word32(170))));
    file.Write(eth::ConfigLine("   Final Result Validation:",
                               eth::ChoiceText(eth::kValidations, perform.Byte(174))));
    file.Write("");
    file.Write(dual ? "Frame Loss Result (Master-to-Slave Direction)" : "Frame Loss Result");
    file.Write("");
    const eth::Entries entries = eth::ReadEntries<FRAME_LOSS_LINK_RESULT>(
        *m_pData, &CUpdateDataStruct::GetFrameLossLinkResult, 3);
    const bool single = perform.Word32(26) == 0;
    // The entries that hold a result, in order, as far as the distribution goes.
    std::vector<std::size_t> used;
    // Empty entries are skipped, not taken as the end of the list. With a single frame size only
    // entry 0 is considered, so if it is empty the grids have no columns.
    for (std::size_t p = 0; p < eth::kEntries; ++p) {
        if (eth::EntryBytes(entries, p).Word32(5) != 0) {
            used.push_back(p);
        }
        if (single) {
            break;
        }
    }
    // Writes one direction's grid. valid is the offset of the flag byte and losses that of the
    // first loss byte, with one byte per load step after it. The list of used entries must be
    // complete before the first call, as the lambda reads it by reference.
    const auto table = [&](std::size_t valid, std::size_t losses) {
        std::string heading = Padded("   Packet Size", 19);
        for (std::size_t p : used) {
            heading += Padded(Printf("%d", eth::EntryBytes(entries, p).Int32(5)), 6);
        }
        file.Write(heading);
        file.Write("");
        // No load steps without a granularity.
        const int rows = granularity == 0 ? 0 : 100 / granularity;
        // The load falls from 100 percent in steps of the granularity: 10 gives ten rows from 100
        // down to 10, and 5 gives twenty, the fourth of them at 85. There are at most 100 rows,
        // which is also the room for loss bytes between offset 31 and the second direction's flag
        // at 131.
        for (int r = 0; r < rows; ++r) {
            std::string row = Padded(r == 0 ? "Results" : " ", 10);
            row = Padded(row + Printf("%d", 100 - r * granularity), 19);
            for (std::size_t p : used) {
                const eth::RecordBytes entry = eth::EntryBytes(entries, p);
                // A size without a valid result keeps its column and shows "--" in every row, so
                // the columns after it stay under their headings.
                row += Padded(entry.Byte(valid) == 1
                                  ? Printf("%d", entry.Byte(losses + static_cast<std::size_t>(r)))
                                  : std::string("--"),
                              6);
            }
            file.Write(row);
        }
        file.Write("");
    };
    table(28, 31);
    file.Write(Padded("   Unit:", 19) + "Percent");
    file.Write("");
    if (dual) {
        file.Write("Frame Loss Result (Slave-to-Master Direction)");
        file.Write("");
        table(131, 134);
        file.Write(Padded("   Unit:", 19) + "%");
    }
    file.Write("");
    file.Write("  Status");
    file.Write("Packet Size");
    file.Write("");
    // p is the entry's own number, not its place in the list, so it still finds the right state
    // when empty entries were skipped.
    for (std::size_t p : used) {
        file.Write(Padded(Printf("   %d", eth::EntryBytes(entries, p).Int32(5)), 13) +
                   GetLinkStateName(entries.states[p]));
    }
    file.Write("");
    WriteSeparatorLine(file.Stream());
    file.Write("");
}

// Prints the latency settings and one row per frame size with the minimum, average and maximum
// delay. The stored delays are counts, which are turned into seconds, corrected for the mode and
// then scaled to the chosen unit.
void SaveReportToFile::WriteLatencySection(DWORD) {
    namespace eth = save_report_to_file_ethernet;
    using eth::Padded;
    using eth::Printf;
    if (m_pData == nullptr) {
        return;
    }
    const eth::LinkRecords records(*m_pData);
    const eth::RecordBytes setup(records.setup);
    const eth::RecordBytes perform(records.perform);
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    const bool dual = setup.Byte(4) == 0;
    eth::WriteTitles(file, dual ? "Latency Measurement (Round Trip)" : "Latency Measurement",
                     "Latency Configuration");
    file.Write(
        eth::ConfigLine("   Test Time:", eth::ChoiceText({{1, "1 second burst           "},
                                                          {5, "5 second burst           "},
                                                          {10, "10 second burst          "},
                                                          {30, "30 second burst          "},
                                                          {60, "60 second burst          "},
                                                          {120, "120 second burst (RFC)   "}},
                                                         perform.Word32(135))));
    file.Write(eth::ConfigLine("   Nb of trials to average:",
                               eth::ChoiceText({{1, "Average result over 1 trial"},
                                                {5, "Average result over 5 trials"},
                                                {10, "Average result over 10 trials"},
                                                {20, "Average result over 20 trials (RFC)"},
                                                {50, "Average result over 50 trials"}},
                                               perform.Word32(139))));
    file.Write("");
    file.Write(dual ? "Latency Result (Round Trip)" : "Latency Result");
    file.Write("");
    file.Write(Padded("   Packet Size", 16) + Padded("% Util.", 9) + Padded("Minimum", 12) +
               Padded("Average", 12) + Padded("Maximum", 13) + Padded("Status", 12));
    file.Write("");
    const eth::Entries entries = eth::ReadEntries<LATENCY_LINK_RESULT>(
        *m_pData, &CUpdateDataStruct::GetLatencyLinkResult, 4);
    const BYTE unit = m_nLatencyUnit;
    // The delays are worked out in seconds, so this factor is all that the unit changes. Codes
    // other than 1, 2 and 3 leave them in seconds, and the unit line further down makes the same
    // choice.
    const double multiplier = unit == 1   ? 1000.0
                              : unit == 2 ? 1000000.0
                              : unit == 3 ? 1000000000.0
                                          : 1.0;
    const bool storeAndForward = m_nLatencyLayer == 1;
    const bool single = perform.Word32(26) == 0;
    for (std::size_t p = 0; p < eth::kEntries; ++p) {
        const eth::RecordBytes entry = eth::EntryBytes(entries, p);
        const DWORD size = entry.Word32(5);
        if (size == 0) {
            // Skipping here also passes over the single-size check at the end of the loop, so a
            // single-size test prints its first filled entry.
            continue;
        }
        const DWORD lineRate = entry.Word32(19);
        const bool valid = entry.Byte(28) == 1;
        // Store & Forward adds the time the frame takes on the line, which needs its rate.
        const bool timed = !storeAndForward || lineRate != 0;
        // The time on the line is the frame's bits divided by the line rate, which is stored in
        // megabits per second. A 1518-byte frame at 1000 Mbps takes 12144 / 1000000000 seconds, or
        // 12.144 microseconds.
        const double correction =
            storeAndForward && lineRate != 0 ? 8.0 * size / (lineRate * 1000000.0) : 0.0;
        const auto latency = [&](std::size_t at) {
            if (!valid) {
                return std::string("--");
            }
            // When the line rate is missing, "n/a" is printed in Store & Forward mode, because a
            // delay without its correction would look like a valid but different figure.
            if (!timed) {
                return std::string("n/a");
            }
            // One count is 40 nanoseconds. A count of 250 is 10 microseconds; with a 64-byte frame
            // at 1000 Mbps in Store & Forward mode, 0.512 is added and unit 2 prints "10.5".
            return Printf("%.1f", (entry.Word32(at) * 0.00000004 + correction) * multiplier);
        };
        // The record stores the average at 29, ahead of the minimum at 33, so the offsets are out
        // of order to suit the headings. The widths differ from those of the heading line, but
        // both add up to 62, where the status starts.
        file.Write(Padded(Printf("   %d", static_cast<std::int32_t>(size)), 18) +
                   Padded(valid ? Printf("%d", entry.Int32(45)) : std::string("--"), 8) +
                   Padded(latency(33), 12) + Padded(latency(29), 12) + Padded(latency(37), 12) +
                   GetLinkStateName(entries.states[p]));
        if (single) {
            break;
        }
    }
    file.Write("");
    const char* unitText = unit == 1 ? "ms" : unit == 2 ? "MicroSeconds" : unit == 3 ? "ns" : "s";
    file.Write(Padded("   Unit:", 19) + unitText);
    file.Write(Padded("   Mode:", 19) + (m_nLatencyLayer == 0 ? "Cut Through" : "Store & Forward"));
    file.Write("");
    WriteSeparatorLine(file.Stream());
    file.Write("");
}

// Prints the settings and counters of the bit error test on one port. The test number only helps
// to choose that port; everything else comes from the generator and analyzer records read for it.
void SaveReportToFile::WriteBertSection(DWORD test) {
    namespace eth = save_report_to_file_ethernet;
    using eth::Padded;
    using eth::Printf;
    if (m_pData == nullptr) {
        return;
    }
    TEST_CASE_CONFIG testCase{};
    m_pData->GetTestCaseConfig(testCase, 0);
    // The test case record holds one 17-byte block per test, with the type word at byte 4 for the
    // first and at 4 + 17 = 21 for the second. A low byte other than 2 reads the first block.
    const DWORD type =
        eth::RecordBytes(testCase).Word32(4 + 17 * static_cast<std::size_t>((test & 0xFF) == 2));
    // Type 64 selects port 0 and every other type port 1. Both records must be read for the same
    // port, or the settings would not belong to the counters.
    const DWORD port = type == 64 ? 0 : 1;
    GIGA_BERT_GENERATOR_CONFIG generatorRecord{};
    GIGA_BERT_ANALYZER analyzerRecord{};
    m_pData->GetGigaBertGeneratorConfig(generatorRecord, port);
    m_pData->GetGigaBertAnalyzer(analyzerRecord, port);
    const eth::RecordBytes generator(generatorRecord);
    const eth::RecordBytes analyzer(analyzerRecord);
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    file.Write("BERT Measurement");
    file.Write("");
    file.Write("BERT Configuration");
    file.Write("");
    file.Write(Padded("   Framing:", 19) + eth::ChoiceText({{0, "Unframed"},
                                                            {1, "Unframed + Keep Alive"},
                                                            {2, "Framed Layer 1"},
                                                            {3, "Framed Layer 2"},
                                                            {4, "Framed Layer 3"}},
                                                           generator.Byte(10)));
    file.Write(
        Padded("   Test Pattern:", 19) +
        eth::ChoiceText(
            {{0, "PRBS 2E31-1"}, {1, "PRBS 2E23-1"}, {2, "PRBS 2E15-1"}, {3, "User Pattern"}},
            generator.Byte(11)));
    // This caption and the next come from the generator panel's text table by position, so a
    // change in the order of that table changes the report too.
    file.Write(Padded(Printf("   %s:", g_strGeneratorPanelCaptions.Text(13)), 19) +
               (generator.Byte(56) != 0 ? "Inverted" : "Normal"));
    file.Write(Padded(Printf("   %s:", g_strGeneratorPanelCaptions.Text(16)), 19) +
               (analyzer.Byte(80) != 0 ? "Inverted" : "Normal"));
    file.Write("");
    file.Write("BERT Analysis");
    file.Write("");
    file.Write(Padded("   Alarms", 19) + "Seconds");
    file.Write("");
    file.Write(Padded("   LOS:", 19) + Printf("%d", analyzer.Int32(8)));
    file.Write(Padded("   LINK:", 19) + Printf("%d", analyzer.Int32(14)));
    file.Write(Padded("   Pattern Loss:", 19) + Printf("%d", analyzer.Int32(20)));
    file.Write("");
    file.Write(Padded("   Errors", 19) + Padded("Seconds", 15) + Padded("Counts", 15) +
               Padded("Rate", 15));
    file.Write("");
    // Each error kind has its seconds at the given offset, its count four bytes on and its rate as
    // a double eight bytes on. The kinds lie 18 bytes apart.
    const struct {
        const char* label;
        std::size_t at;
    } errors[] = {{"   Bit Error", 26}, {"   Symbol Error", 44}, {"   Idle Error", 62}};
    for (const auto& error : errors) {
        file.Write(Padded(error.label, 19) + Padded(Printf("%d", analyzer.Int32(error.at)), 15) +
                   Padded(Printf("%d", analyzer.Int32(error.at + 4)), 15) +
                   Padded(report_sections::Exponent2(analyzer.Double(error.at + 8)), 15));
    }
    file.Write("");
    // "ON " has a trailing space to make it as long as "OFF", so the history text starts in the
    // same column either way.
    file.Write(Padded("   Frequency:", 19) +
               Padded(report_sections::Low32(analyzer.Int64(83)), 10) +
               " bps Current: " + (analyzer.Byte(81) != 0 ? "ON " : "OFF") +
               "   History: " + (analyzer.Byte(82) != 0 ? "ON" : "OFF"));
    file.Write("");
    file.Write(Padded("   Offset:", 19) + Padded("Min", 15) + "Max");
    // The unit of the minimum is joined to the front of the maximum. Ten characters of value and
    // five of " bps " make the 15 of the "Min" column, so the maximum starts right under "Max".
    file.Write(Padded(" ", 19) + Padded(report_sections::Low32(analyzer.Int64(91)), 10) +
               Padded(" bps " + report_sections::Low32(analyzer.Int64(99)), 15) + " bps");
    WriteSeparatorLine(file.Stream());
    file.Write("");
}
