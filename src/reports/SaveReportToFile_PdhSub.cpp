// The sub-sections that the PDH signal sections write through their open stream: the DS1 FDL,
// the DS0 and E0 channel tables, and the DS3 FEAC.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/PdhSectionSupport.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/Ds0Texts.h"
#include "src/text/Ds1Texts.h"
#include "src/text/Ds3Texts.h"
#include "src/text/E1Texts.h"
#include "src/text/E4E0Texts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/ReportLabelTexts.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace save_report_to_file_pdh_sub {

using report_sections::Printf;
using report_sections::RecordBytes;
using report_sections::ValueText;

// Any nonzero byte counts as set here and in the two helpers below, so a flag of 2 still prints as
// "ON".
const char* OnOff(BYTE value) {
    return value != 0 ? "ON" : "OFF";
}

const char* InvertedOrNormal(BYTE value) {
    return value != 0 ? "Inverted" : "Normal";
}

const char* EnabledOrDisabled(BYTE value) {
    return value != 0 ? "Enabled" : "Disabled";
}

// --- Channel (DS0 and E0) tables

// A table cell: "Timeslot #" and the number left-aligned in two, the separator and the value.
struct CellForm {
    // Goes between the timeslot number and its value inside one cell.
    const char* separator;
    // Goes between neighbouring cells of a line and is never written before the first one.
    const char* gap;
};
// Both shared forms give a column pitch of 23 characters: 12 for "Timeslot #" and the number, 1
// for the separator, then a 7-wide content plus 3 blanks, or a 3-wide state plus 7. A change to a
// value's width needs the opposite change in the gap to keep the columns in place.
constexpr CellForm kContentCell{" ", "   "};
constexpr CellForm kStateCell{" ", "       "};

// The layout of one channel family over its records.
struct ChannelFamily {
    int timeslots;     // shown, numbered from 1
    // Also sizes the record arrays: their entry count is timeslots plus this value, so E0 has 32
    // entries of which entry 0 is never printed.
    int firstIndex;    // record index of timeslot 1
    CellForm dataCell; // the receive data table
    CellForm signalCell;
    bool sdhTitles; // titles follow the naming mode
    BYTE titles[5]; // generator, analyzer, receive data, transmit and receive signalling
    // Passed to Printf as the format itself, so it must hold exactly one %s, which receives the
    // rate text.
    const char* modeLine;
    const TextTable* selected;
    const TextTable* analyzerLabels;
    const TextTable* tones;
    const TextTable* rates;
    const TextTable* contents;
    const TextTable* states;
    const char* disabled;
    bool blankLines; // a blank line after each table
};

// Initialised by position, so the order must follow the struct. With 24 timeslots from entry 0,
// the generator record has contents at 8 to 31, the rate at 32, the idle code at 57 and the tone
// at 58.
constexpr ChannelFamily kDs0{24,
                             0,
                             {"  ", "       "},
                             {" ", "     "},
                             true,
                             {19, 20, 29, 27, 28},
                             "   DS0 Mode                   %s",
                             &g_strDs0SelectedChannelCaptions,
                             &g_strDs0AnalyzerCaptions,
                             &g_strDs0Tones,
                             &g_strDs0Rates,
                             &g_strDs0ChannelContents,
                             &g_strDs0OffOn,
                             " Dis.",
                             true};

// Entry 0 of each array is skipped: timeslot 1 is entry 1 and timeslot 31 is entry 31. The arrays
// are therefore 32 long, which puts the rate at 40, the idle code at 73 and the tone at 74 of the
// generator record.
constexpr ChannelFamily kE0{31,
                            1,
                            {" ", "       "},
                            {"   ", "     "},
                            false,
                            {21, 22, 37, 35, 36},
                            "   E0 Mode                    %s",
                            &g_strE0SelectedChannelCaptions,
                            &g_strE0AnalyzerCaptions,
                            &g_strE0Tones,
                            &g_strE0Rates,
                            &g_strE0ChannelContents,
                            &g_strE0OffOn,
                            "Dis.",
                            false};

// What the channel tables read from the carrying signal's records.
struct Carrier {
    // The records of the DS1 or E1 signal, not of the channels. The WORD members below are byte
    // offsets into these two records, not values.
    RecordBytes generator;
    RecordBytes analyser;
    const TextTable& patterns;
    // This offset and the next three are applied to the generator record, including the two
    // receive settings.
    WORD pattern;
    WORD transmitInvert;
    WORD receiveInvert;
    WORD receiveLive;
    // From here on the offsets apply to the analyser record: 32-bit counts, except `bitRate`,
    // which locates a double.
    WORD bitSeconds;
    WORD bitCount;
    WORD bitRate;
    WORD patternLossSeconds;
};

// The table lines of `family.timeslots` timeslots, three a line; `value` gives the text of a
// timeslot and `cell` the width form of its value ("%7s" and the like, applied by the caller).
void WriteTimeslotTable(std::ostream& stream, int timeslots, const CellForm& cell,
                        const std::function<std::string(int)>& value) {
    // The value text is appended as it comes, so columns line up only if `value` returns the same
    // width for each timeslot. 24 timeslots give eight full lines; 31 give ten full lines and a
    // last one holding timeslot 31 alone.
    for (int first = 1; first <= timeslots; first += 3) {
        std::string line = "      ";
        // The second condition cuts the last line short when the number of timeslots is not a
        // multiple of three.
        for (int slot = first; slot < first + 3 && slot <= timeslots; ++slot) {
            if (slot != first) {
                line += cell.gap;
            }
            line += Printf("Timeslot #%-2d", slot) + cell.separator + value(slot);
        }
        report_sections::Line(stream, line);
    }
}

// Pads on the left and never cuts: a text longer than `width` keeps its full length and pushes the
// rest of the line to the right.
std::string Right(const std::string& text, int width) {
    return Printf("%*s", width, text.c_str());
}

// The five-character signalling text of a value: a blank and its digits, then blanks.
std::string SignalingText(DWORD value, int digits) {
    // The five blanks must be there first, because the formatter only overwrites characters 1 to
    // `digits`. Value 10 with four digits gives " 1010", and value 2 with two digits gives " 10"
    // followed by two blanks. `digits` must not exceed 4 here.
    RkString text("     ");
    SaveReportToFile::FormatSignalingBits(value, text, digits);
    // Building a std::string from a null pointer is undefined, so a null c_str() becomes an empty
    // string.
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

} // namespace save_report_to_file_pdh_sub

// Writes the low `digits` bits of the value as '0' and '1', highest bit first, into characters 1
// to `digits`. Character 0 is left alone, so the caller's text needs at least `digits` + 1
// characters beforehand. The returned reference is the caller's own `text`.
RkString& SaveReportToFile::FormatSignalingBits(DWORD value, RkString& text, int digits) {
    for (int p = 1; p <= digits; ++p) {
        const int bit = digits - p;
        // Shifting a 32-bit value by 32 or more is undefined, so positions beyond bit 31 are
        // written as '0' without a shift.
        const bool set = bit < 32 && ((value >> bit) & 1U) != 0;
        text.SetAt(p, set ? '1' : '0');
    }
    return text;
}

namespace save_report_to_file_pdh_sub {

// Fetches one record through the given getter and exposes it as raw bytes. The record type is
// deduced from the getter's signature, so callers name only the getter. The result is built on a
// pointer into `store`, so callers keep a separate vector for each record until the section is
// written; sharing one would overwrite the earlier record.
template <typename Record>
RecordBytes Read(BYTE (CUpdateDataStruct::*get)(Record&, BYTE), CUpdateDataStruct& data,
                 std::vector<BYTE>& store) {
    // Value-initialised, so whatever the getter does not fill in reads as zero rather than as
    // leftover stack contents.
    Record record{};
    (data.*get)(record, 0);
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    // Copies the memory image of the struct. The numeric offsets used by the sections therefore
    // depend on the record's exact layout and packing: adding, resizing or moving a field shifts
    // what they read.
    store.assign(bytes, bytes + sizeof record);
    return RecordBytes(store.data(), store.size());
}

// The DS0 or E0 sub-section. `cas`: timeslot 16 carries signalling (E0 under a CAS framing);
// `twoDigits`: the SF form of the DS0 signalling texts.
void WriteChannelTables(std::ostream& stream, CUpdateDataStruct& data, const ChannelFamily& family,
                        const Carrier& carrier, const RecordBytes& generator,
                        const RecordBytes& analyser, const RecordBytes& received,
                        const RecordBytes& transmitSignals, const RecordBytes& receiveSignals,
                        bool cas, bool twoDigits) {
    using report_sections::Line;
    // The DS0 titles come from the table chosen by the naming mode, while E0 uses the fixed one.
    // Both are indexed with the family's five title numbers.
    const TextTable& titles = family.sdhTitles ? pdh_sections::Titles(data) : g_strPanelTitles;
    // Maps a printed timeslot number to its array entry: timeslot 1 is entry 0 for DS0 and entry 1
    // for E0.
    const auto index = [&family](int slot) {
        return static_cast<std::size_t>(slot - 1 + family.firstIndex);
    };
    const auto blank = [&]() {
        if (family.blankLines) {
            Line(stream, "");
        }
    };
    const auto signalText = [&](const RecordBytes& record, int slot) {
        // Signalling bytes start at offset 4 and only their low four bits count. The two-digit
        // form keeps the upper two of those: 0x0B is 1011, which prints as 10.
        const BYTE value = record.Byte(4 + index(slot)) & 0x0F;
        return twoDigits ? SignalingText(value >> 2, 2) : SignalingText(value, 4);
    };

    // Generator.
    Line(stream, ValueText(titles, family.titles[0]));
    Line(stream,
         Printf("   %s               %s", ValueText(g_strPdhReportSettingLabels, 2).c_str(),
                ValueText(carrier.patterns, carrier.generator.Byte(carrier.pattern)).c_str()));
    Line(stream, Printf("   %-26s %s", ValueText(g_strGeneratorPanelCaptions, 13).c_str(),
                        InvertedOrNormal(carrier.generator.Byte(carrier.transmitInvert))));
    // The record arrays hold N timeslots: the contents at 8, the rate after them, a second
    // table of N, then the idle code and the tone.
    const std::size_t n = static_cast<std::size_t>(family.timeslots + family.firstIndex);
    // With n = 24 this reads byte 57 and the tone byte 58: 8 bytes of header, 24 contents, one
    // rate byte and the second table of 24 come first.
    Line(stream, Printf("   Idle                       %02X", generator.Byte(9 + 2 * n)));
    Line(stream, Printf("   Tone                       %s",
                        ValueText(*family.tones, generator.Byte(10 + 2 * n)).c_str()));
    Line(stream, Printf(family.modeLine, ValueText(*family.rates, generator.Byte(8 + n)).c_str()));
    Line(stream, "   Payload Content:");
    WriteTimeslotTable(stream, family.timeslots, kContentCell, [&](int slot) {
        // Timeslot 16 carries signalling rather than payload in this case, so its stored content
        // is not looked up. "N/A" is padded to the same 7 characters as the content texts to hold
        // the column.
        if (cas && slot == 16) {
            return Right("N/A", 7);
        }
        return Right(ValueText(*family.contents, generator.Byte(8 + index(slot))), 7);
    });
    blank();

    // Analyzer.
    Line(stream, ValueText(titles, family.titles[1]));
    Line(stream, "   " + ValueText(*family.selected, 0));
    // The receive-side inversion and the live flag are settings, and both are read from the
    // carrier's generator record; only the measured results below come from its analyser record.
    Line(stream,
         Printf("       %s                 %s", ValueText(g_strGeneratorPanelCaptions, 16).c_str(),
                InvertedOrNormal(carrier.generator.Byte(carrier.receiveInvert))));
    Line(stream, Printf("       Receive Live              %s",
                        EnabledOrDisabled(carrier.generator.Byte(carrier.receiveLive))));
    Line(stream, pdh_sections::ResultsHeading(g_strPdhReportLabels, 21));
    // The error figures belong to the carrying signal, not to a single timeslot, hence the
    // carrier's analyser record instead of the channel one.
    SaveReportToFile::WriteErrorCountLine(stream, RkString(ValueText(g_strPdhReportLabels, 11)),
                                          carrier.analyser.Word32(carrier.bitSeconds),
                                          carrier.analyser.Word32(carrier.bitCount),
                                          carrier.analyser.Double(carrier.bitRate));
    SaveReportToFile::WriteCountLine(stream, RkString(ValueText(g_strPdhReportLabels, 9)),
                                     carrier.analyser.Word32(carrier.patternLossSeconds), 0);
    Line(stream, "   " + ValueText(*family.analyzerLabels, 3));
    WriteTimeslotTable(stream, family.timeslots, kStateCell, [&](int slot) {
        if (cas && slot == 16) {
            return Right("N/A", 3);
        }
        // The analyser's per-timeslot states start at byte 11, not at 8 as the generator contents
        // do: DS0 timeslot 1 is byte 11, E0 timeslot 1 is byte 12.
        return Right(ValueText(*family.states, analyser.Byte(11 + index(slot))), 3);
    });
    blank();

    // Received bytes.
    Line(stream, ValueText(titles, family.titles[2]));
    // Timeslot 16 gets no special case here: its received byte is printed in hexadecimal even
    // under a CAS framing.
    WriteTimeslotTable(stream, family.timeslots, family.dataCell,
                       [&](int slot) { return Printf("%02X", received.Byte(4 + index(slot))); });
    blank();

    // Signalling.
    const std::size_t enabledAt = 4 + n;
    Line(stream, ValueText(titles, family.titles[3]));
    WriteTimeslotTable(stream, family.timeslots, family.signalCell, [&](int slot) {
        // Tested before the enable flag, so timeslot 16 shows "N/A" under CAS whether or not its
        // flag is set.
        if (cas && slot == 16) {
            return std::string(" N/A");
        }
        if (transmitSignals.Byte(enabledAt + index(slot)) == 0) {
            return std::string(family.disabled);
        }
        return signalText(transmitSignals, slot);
    });
    blank();
    Line(stream, ValueText(titles, family.titles[4]));
    WriteTimeslotTable(stream, family.timeslots, family.signalCell, [&](int slot) {
        if (cas && slot == 16) {
            return std::string("  N/A");
        }
        // No enable flag is consulted on the receive side, so the bits are printed for each
        // timeslot except 16 under CAS.
        return signalText(receiveSignals, slot);
    });
    blank();
}

} // namespace save_report_to_file_pdh_sub

// Collects the DS1 and DS0 records, describes where the carrier's fields lie, and leaves the
// printing to WriteChannelTables. Without a data object it writes nothing, not even a title.
void SaveReportToFile::WriteDS0Section(std::ostream& stream) {
    namespace sub = save_report_to_file_pdh_sub;
    if (m_pData == nullptr) {
        return;
    }
    CUpdateDataStruct& data = *m_pData;
    // One vector per record, declared here so that the bytes last until the tables are written.
    std::vector<BYTE> store[7];
    const auto ds1Generator = sub::Read(&CUpdateDataStruct::GetDS1GeneratorConfig, data, store[0]);
    const auto ds1Analyser = sub::Read(&CUpdateDataStruct::GetDS1AnalyserConfig, data, store[1]);
    const auto generator = sub::Read(&CUpdateDataStruct::GetDS0GeneratorConfig, data, store[2]);
    const auto analyser = sub::Read(&CUpdateDataStruct::GetDS0AnalyzerConfig, data, store[3]);
    const auto received = sub::Read(&CUpdateDataStruct::GetDS0RxData, data, store[4]);
    const auto transmit = sub::Read(&CUpdateDataStruct::GetDS0TxSignaling, data, store[5]);
    const auto receive = sub::Read(&CUpdateDataStruct::GetDS0RxSignaling, data, store[6]);
    // Filled by position. The first four numbers are generator offsets: pattern, transmit
    // inversion, receive inversion, live. The last four are analyser offsets: error seconds,
    // count, rate, pattern loss seconds. All are integers, so a swapped pair would compile and
    // print the wrong fields.
    const sub::Carrier carrier{
        ds1Generator, ds1Analyser, g_strDs1TestPatterns, 6, 53, 75, 8, 56, 36, 112, 96};
    // `cas` is false, so DS0 timeslot 16 is treated like the others. A DS1 framing byte of 1
    // selects the two-digit signalling form.
    sub::WriteChannelTables(stream, data, sub::kDs0, carrier, generator, analyser, received,
                            transmit, receive, false, ds1Generator.Byte(5) == 1);
}

// Same steps as the DS0 section, with E1 as the carrier.
void SaveReportToFile::WriteE0Section(std::ostream& stream) {
    namespace sub = save_report_to_file_pdh_sub;
    if (m_pData == nullptr) {
        return;
    }
    CUpdateDataStruct& data = *m_pData;
    std::vector<BYTE> store[7];
    const auto e1Generator = sub::Read(&CUpdateDataStruct::GetE1GeneratorConfig, data, store[0]);
    const auto e1Analyser = sub::Read(&CUpdateDataStruct::GetE1AnalyserConfig, data, store[1]);
    const auto generator = sub::Read(&CUpdateDataStruct::GetE0GeneratorConfig, data, store[2]);
    const auto analyser = sub::Read(&CUpdateDataStruct::GetE0AnalyzerConfig, data, store[3]);
    const auto received = sub::Read(&CUpdateDataStruct::GetE0RxData, data, store[4]);
    const auto transmit = sub::Read(&CUpdateDataStruct::GetE0TxSignaling, data, store[5]);
    const auto receive = sub::Read(&CUpdateDataStruct::GetE0RxSignaling, data, store[6]);
    // Same order as for DS1, but receive inversion, error seconds and rate lie elsewhere: 94, 100
    // and 124 in place of 75, 56 and 112.
    const sub::Carrier carrier{e1Generator, e1Analyser, g_strE1TestPatterns, 6, 53, 94, 8, 100, 36,
                               124,         96};
    const BYTE framing = e1Generator.Byte(5);
    // Framing values 1 and 3 mark timeslot 16 as the signalling slot, which turns its cells into
    // "N/A" everywhere but in the received data table. The final false keeps four-digit
    // signalling.
    sub::WriteChannelTables(stream, data, sub::kE0, carrier, generator, analyser, received,
                            transmit, receive, framing == 1 || framing == 3, false);
}

// --- FDL

void SaveReportToFile::WriteFdlSection(std::ostream& stream) {
    namespace sub = save_report_to_file_pdh_sub;
    using report_sections::Line;
    using report_sections::Printf;
    using report_sections::ValueText;
    if (m_pData == nullptr) {
        return;
    }
    CUpdateDataStruct& data = *m_pData;
    std::vector<BYTE> store[5];
    const auto setting = sub::Read(&CUpdateDataStruct::GetPRMSetting, data, store[0]);
    const auto info = sub::Read(&CUpdateDataStruct::GetPRMInfo, data, store[1]);
    const auto send = sub::Read(&CUpdateDataStruct::GetSendPRMInfo, data, store[2]);
    const auto sent = sub::Read(&CUpdateDataStruct::GetLastBOMSent, data, store[3]);
    const auto received = sub::Read(&CUpdateDataStruct::GetLastBOMReceived, data, store[4]);
    const auto label = [](std::size_t item) { return ValueText(g_strFdlCaptions, item); };
    const BYTE automatic = setting.Byte(6);
    const BYTE compliant = setting.Byte(10);

    Line(stream, ValueText(g_strPanelTitles, 31));
    Line(stream, Printf("   %s:", label(0).c_str()));
    Line(stream, Printf("       %s                                     %s", label(2).c_str(),
                        ValueText(g_strFdlDirections, setting.Byte(9)).c_str()));
    Line(stream, Printf("       %s                                    %s", label(7).c_str(),
                        sub::OnOff(automatic)));
    Line(stream, Printf("       %s                            %s", label(5).c_str(),
                        sub::OnOff(compliant)));
    // The send state is printed only when the automatic setting is off, and the rate only when the
    // compliant setting is off as well. With automatic on, neither line appears, whatever the
    // compliant flag says.
    if (automatic == 0) {
        Line(stream, Printf("       %s                                   %s", label(6).c_str(),
                            sub::OnOff(send.Byte(6))));
        if (compliant == 0) {
            Line(stream,
                 Printf("       %s                                        %s", label(3).c_str(),
                        ValueText(g_strPrmRates, setting.Byte(8)).c_str()));
        }
    }
    Line(stream, Printf("   %s:", label(4).c_str()));
    // Byte 4 of the message record is used directly as the item number in the message texts; the
    // received message below is looked up the same way.
    Line(stream, "       " + ValueText(g_strFdlBitOrientedMessages, sent.Byte(4)));

    Line(stream, ValueText(g_strPanelTitles, 32));
    Line(stream, "   " + label(10));
    // Labels are padded to 49 characters and values centred in the next 16. The same 49 is handed
    // to the count lines below, so the two must change together.
    Line(stream, report_sections::Padded("       " + label(2), 49) +
                     report_sections::Centred(ValueText(g_strFdlDirections, info.Byte(69)), 16));
    Line(stream, report_sections::Padded(" ", 49) + report_sections::Centred("Count", 16));
    // This counter sits apart from the others, at byte 70 right after the direction byte, and so
    // is written outside the loop.
    WriteCountOnlyLine(stream, RkString("Lost PRM"), info.Int32(70), 0, 49);
    // Eleven consecutive 32-bit counters, in the same order as their labels: event 0 is at byte 12
    // and event 10 at byte 52.
    for (std::size_t event = 0; event < 11; ++event) {
        WriteCountOnlyLine(stream, RkString(ValueText(g_strPrmBitReportLabels, event)),
                           info.Int32(12 + 4 * event), 0, 49);
    }
    Line(stream, Printf("   %s:", label(4).c_str()));
    Line(stream, "       " + ValueText(g_strFdlBitOrientedMessages, received.Byte(4)));
    Line(stream, "");
}

// --- FEAC

namespace save_report_to_file_pdh_sub {

// The test types whose DS3 carries DS1 channels.
constexpr DWORD kDs1ChannelTypes[] = {3, 5, 9, 14, 18, 22, 76, 85, 94, 103, 112, 121, 130};
// The loopback address that stands for the whole DS3 line; LoopbackName treats any other address
// as a DS1 channel.
constexpr BYTE kDs3Line = 27;
constexpr BYTE kActivate = 7;
constexpr BYTE kDeactivate = 28;

// A loopback message for an address: the item of the loopback names, or "Unknown" for a message
// the DS3 line does not know. `unknownForDs1`: a DS1-channel message other than 7 or 28 is
// unknown too (the analyzer's rule); otherwise it reads as a deactivation.
std::string LoopbackName(BYTE address, BYTE message, bool sdh, bool unknownForDs1) {
    // The names come in two groups of four, the second one for SDH naming.
    const std::size_t base = sdh ? 4 : 0;
    // For a DS3 address, any message but 7 and 28 is unknown. For a DS1 address that holds only
    // when `unknownForDs1` is set: message 5 to address 33 is "Unknown" in the analyzer but reads
    // as a deactivation in the generator settings.
    if (message != kActivate && message != kDeactivate && (address == kDs3Line || unknownForDs1)) {
        return "Unknown";
    }
    // Within a group the order is DS1 deactivate, DS1 activate, DS3 deactivate, DS3 activate.
    // Address 27 with message 7 under SDH naming gives 4 + 2 + 1 = item 7.
    const std::size_t item = (address == kDs3Line ? 2 : 0) + (message == kActivate ? 1 : 0);
    return ValueText(g_strDs3FeacLoopbackCommands, base + item);
}

} // namespace save_report_to_file_pdh_sub

RkString SaveReportToFile::GetFeacAlarmName(DWORD code) {
    // Only the low byte is compared; higher bits of the code are ignored.
    const int low = static_cast<int>(code & 0xFF);
    // A missing data object is tolerated here and selects the general table.
    const bool ds3Analysis = m_pData != nullptr && m_pData->GetDs3AnalysisTestIndex() != -1;
    const TextTable& table = ds3Analysis ? g_strDs3FeacCodesDs3Only : g_strDs3FeacCodes;
    // Item 0 is the equipment failure (service affecting), the name of every unlisted code.
    std::size_t found = 0;
    // Searches by code and uses the position as the text's item number. Both tables are matched
    // against the same Ds3FeacCodeBits sequence, so their items must stay in that order. The first
    // match wins.
    for (std::size_t item = 0; item < table.ItemCount(); ++item) {
        if (Ds3FeacCodeBits(item) == low) {
            found = item;
            break;
        }
    }
    return RkString(report_sections::ValueText(table, found));
}

// Writes the configured loopback and alarm messages, then what the analyzer received. `testIndex`
// serves only to find the test type, which decides whether channels are shown.
void SaveReportToFile::WriteFeacSection(std::ostream& stream, DWORD testIndex) {
    namespace sub = save_report_to_file_pdh_sub;
    using report_sections::Line;
    using report_sections::Printf;
    using report_sections::ValueText;
    if (m_pData == nullptr) {
        return;
    }
    CUpdateDataStruct& data = *m_pData;
    std::vector<BYTE> store[3];
    const auto config = sub::Read(&CUpdateDataStruct::GetDS3FeacConfig, data, store[0]);
    const auto result = sub::Read(&CUpdateDataStruct::GetDS3FeacResult, data, store[1]);
    const auto testCase = sub::Read(&CUpdateDataStruct::GetTestCaseConfig, data, store[2]);
    // The test case entries are 17 bytes apart, so the types are read at bytes 4 and 21. An index
    // above 1 gives type 0, which has no channel lines, instead of a read past the second entry.
    const DWORD type = testIndex <= 1 ? testCase.Word32(4 + 17 * testIndex) : 0;
    const bool channels =
        std::find(std::begin(sub::kDs1ChannelTypes), std::end(sub::kDs1ChannelTypes), type) !=
        std::end(sub::kDs1ChannelTypes);
    const bool sdh = data.GetNamingMode() == 1;
    // Guards against a null c_str(), from which a std::string must not be built.
    const auto name = [](const RkString& text) {
        return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
    };

    Line(stream, ValueText(pdh_sections::Titles(data), 38));
    Line(stream, "   Loopback:");
    // LoopbackName takes the address first, although the message is the earlier byte in the
    // record. Both are BYTE, so the compiler would not notice a swap.
    Line(stream, "      Message           " +
                     sub::LoopbackName(config.Byte(11), config.Byte(10), sdh, false));
    if (channels) {
        // The configured channel is stored as an item number and needs no conversion, unlike the
        // received address further down.
        Line(stream,
             "      Channel           " + ValueText(g_strDs3FeacChannels, config.Word16(7)));
    }
    Line(stream, "   Alarms Status:");
    Line(stream, "      Message           " + name(GetFeacAlarmName(config.Byte(9))));
    // Only the value 1 means continuous, and then byte 5 gives on or off. Any other value is
    // reported as a burst, with its count text chosen by the word at 13.
    if (config.Byte(12) == 1) {
        Line(stream, Printf("      Mode              Continuous        %s",
                            config.Byte(5) == 1 ? "On" : "Off"));
    } else {
        Line(stream, "      Mode              Burst" + std::string(8, ' ') +
                         ValueText(g_strDs3FeacBurstCounts, config.Word16(13)));
    }
    Line(stream, "   Feac Analyzer:");
    // Read before the flag test because the Channel line below uses it too, even when the loopback
    // message is "NONE".
    const BYTE address = result.Byte(12);
    // Either of the two flags is enough to show the message; both must differ from 1 for "NONE".
    if (result.Byte(13) == 1 || result.Byte(14) == 1) {
        Line(stream,
             "      Loopback Message  " + sub::LoopbackName(address, result.Byte(11), sdh, true));
    } else {
        Line(stream, "      Loopback Message  NONE");
    }
    if (channels) {
        std::string channel = "n/a";
        // Addresses 33 to 60 map to channel items 0 to 27, so address 34 gives item 1. Address 19
        // is the one value outside that run with a text, item 28. The rest, including 27 for the
        // DS3 line, stay "n/a".
        if (address >= 33 && address <= 60) {
            channel = ValueText(g_strDs3FeacChannels, address - 33U);
        } else if (address == 19) {
            channel = ValueText(g_strDs3FeacChannels, 28);
        }
        Line(stream, "         Channel        " + channel);
    }
    // The alarm code in byte 4 is used only when byte 6 is nonzero. Without this test a code of
    // zero would still get a name, since GetFeacAlarmName falls back to item 0 for codes it does
    // not find.
    if (result.Byte(6) != 0) {
        Line(stream, "      Alarm Message     " + name(GetFeacAlarmName(result.Byte(4))));
    } else {
        Line(stream, "      Alarm Message     NONE");
    }
}
