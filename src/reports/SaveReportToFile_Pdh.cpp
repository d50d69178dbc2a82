// The PDH signal sections of the setting report (DS1, DS3, DS3 (M13), E3, E4): one frame of
// generator, analyzer, frequency, error, alarm and timing-slip lines, played over a description of
// each member's records and conditions.

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/PdhSectionSupport.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/Ds1Texts.h"
#include "src/text/Ds3Texts.h"
#include "src/text/E1Texts.h"
#include "src/text/E3Texts.h"
#include "src/text/E4E0Texts.h"
#include "src/text/M13MuxTexts.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/ReportLabelTexts.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace save_report_to_file_pdh {

using report_sections::RecordBytes;

// When a line of a member is written.
enum class When : BYTE {
    Always,
    Own,            // the test type is the member's own interface
    Framed,         // a framing other than unframed
    NotSf,          // framed and not SF (the DS1 CRC-6)
    CBit,           // C-bit parity framing
    ReceiveLiveOff, // the generator's receive-live byte is 0
    NotDs0,         // the DS1 does not carry DS0 channels (the E1 no E0 channels)
    Cas,            // a CAS framing (E1 PCM30 and PCM30 CRC-4)
    Crc4,           // a CRC-4 framing (E1)
    Flags,          // both flag bytes of the item are not 0
};

// Rate column of an error line: read from the record, none, or "n/a".
enum class RateColumn : BYTE { Read, None, NotApplicable };

// One error line of a member. The numbers are byte offsets into the analyzer record: a 32-bit
// seconds value, a 32-bit count and a double for the rate.
struct ErrorRow {
    BYTE label;
    WORD seconds;
    WORD count;
    // Left at 0 and not read unless column is Read.
    WORD rate;
    RateColumn column;
    When when;
    // Offset of two adjacent bytes; 0 in rows whose condition is not Flags, where it is ignored.
    WORD flags; // for When::Flags: the first of the two flag bytes
};

// One alarm line. Alarms have only a seconds value, so there is no count or rate offset.
struct AlarmRow {
    BYTE label;
    WORD seconds;
    When when;
    WORD flags;
};

// How the generator and analyzer setting lines are written.
enum class SettingStyle : BYTE {
    Ds1, // framing, line coding, pattern, Invert TX; Invert RX and Receive Live as fixed lines
    Ds3, // framing, pattern, Invert TX; the same analyzer lines
    M13, // framing as a labelled line, then a blank line; no analyzer lines
    E3,  // as DS3
    E4,  // labelled lines gated by the generator's two mask words
    E1,  // as DS1, without the blank lines around the analyzer settings; Invert RX and the E0
         // sub-section follow the E0 mode
};

// The record readers of a member: the generator into the first vector, the analyzer into the
// second.
using Reader = void (*)(CUpdateDataStruct&, std::vector<BYTE>&, std::vector<BYTE>&);

// Copies the raw bytes of a record so that members with different record types can be handled by
// one function through offsets.
template <typename Record> void Bytes(const Record& record, std::vector<BYTE>& out) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    out.assign(bytes, bytes + sizeof record);
}

// The two getters are template arguments, so each instantiation is a plain function whose address
// fits Reader and can stand in a constant table.
template <typename Generator, typename Analyser,
          BYTE (CUpdateDataStruct::*GetGenerator)(Generator&, BYTE),
          BYTE (CUpdateDataStruct::*GetAnalyser)(Analyser&, BYTE)>
void ReadPair(CUpdateDataStruct& data, std::vector<BYTE>& generator, std::vector<BYTE>& analyser) {
    // Both records start zeroed, so bytes that a getter does not write read as 0.
    Generator g{};
    Analyser a{};
    (data.*GetGenerator)(g, 0);
    (data.*GetAnalyser)(a, 0);
    Bytes(g, generator);
    Bytes(a, analyser);
}

// Describes one signal for WritePdhSignalSection: where its values lie in the records, which text
// tables name them and when each line applies. Adding a signal means adding such a table, provided
// one of the setting styles fits.
struct Member {
    // Used only in the trace message for a bad test number.
    const char* name;
    BYTE generatorTitle;
    BYTE analyzerTitle;
    int slipTitle; // -1: no timing-slip block
    // Test types for which the signal is the physical interface itself. Interface lines such as
    // frequency, LOS and timing slips depend on it.
    std::span<const DWORD> ownTypes;
    // Besides naming the rows, the address of this table tells the writer which heading items to
    // use, so it must point to one of the two shared tables and not to a copy.
    const TextTable* labels;
    SettingStyle style;
    // Framing: 32-bit or byte at `framingAt`, with the values of unframed, SF and C-bit parity
    // (-1: the member has no such framing); line codes at generator byte 4 (null: no line).
    WORD framingAt;
    // True reads four bytes at framingAt, false reads one. A wrong width would mix in neighbouring
    // settings.
    bool framing32;
    const TextTable* framings;
    int unframed;
    int sf;
    int cbit;
    // When set, the line coding is still written only if the test type is the member's own
    // interface.
    const TextTable* lineCodes;
    // Pattern (32-bit or byte) and the generator's transmit invert, receive live and receive
    // invert bytes.
    WORD pattern;
    bool pattern32;
    // Null for a member without a pattern; the pattern offset then has no effect on the report.
    const TextTable* patterns;
    WORD transmitInvert;
    // Offset in the generator record, like the two invert offsets, although it describes the
    // receiving side.
    WORD receiveLive;
    WORD receiveInvert;
    Reader read;
    pdh_sections::RateFields rate;
    std::span<const ErrorRow> errors;
    bool alarmTitleIndented;
    bool alarmHeadingCentred;
    std::span<const AlarmRow> alarms;
    // Must agree with slipTitle: both are -1 for a member without a timing-slip block.
    int slips; // index into kSlipFields, -1 none
    // Allows the FEAC section, which is then written only under C-bit parity framing.
    bool feac;
};

// PDH report labels (`g_strPdhReportLabels`) and E-carrier labels (`g_strE1ReportLabels`).
enum PdhLabel : BYTE {
    kLos = 1,
    kLoc = 2,
    kLof = 3,
    kRaiYellow = 6,
    kRai = 7,
    kAis = 8,
    kPatternLoss = 9,
    kDs3Idle = 10,
    kBitErrors = 11,
    kBpv = 12,
    kFBit = 13,
    kCrc6 = 14,
    kOof = 15,
    kCBit = 16,
    kPBit = 17,
    kFebe = 18,
    kFramingBit = 27,
};
enum E1Label : BYTE {
    kE1Los = 1,
    kE1Loc = 4,
    kE1Lof = 5,
    kE1Ais = 6,
    kE1Rai = 8,
    kE1PatternLoss = 10,
    kE1BitErrors = 11,
    kE1Cv = 12,
    kE1Fas = 13,
};

// Short name that keeps the rows of the error tables below readable.
constexpr RateColumn R = RateColumn::Read;

constexpr DWORD kDs1Types[] = {1};
// The rows are written in this order. As an example, the first reads seconds at 56, count at 36
// and rate at 112, and is left out when the DS1 carries DS0 channels.
constexpr ErrorRow kDs1Errors[] = {
    {kBitErrors, 56, 36, 112, R, When::NotDs0, 0},        {kBpv, 52, 32, 104, R, When::Own, 0},
    {kFramingBit, 60, 40, 128, R, When::Framed, 0},       {kCrc6, 64, 44, 120, R, When::NotSf, 0},
    {kOof, 68, 48, 0, RateColumn::None, When::Framed, 0},
};
// With DS0 channels the pattern loss line is dropped together with the bit errors, since no test
// pattern is reported for the DS1 then.
constexpr AlarmRow kDs1Alarms[] = {
    {kLos, 84, When::Own, 0},    {kLoc, 100, When::Own, 0},
    {kLof, 88, When::Framed, 0}, {kRaiYellow, 80, When::Framed, 0},
    {kAis, 92, When::Always, 0}, {kPatternLoss, 96, When::NotDs0, 0},
};

constexpr DWORD kDs3Types[] = {2};
// The FEBE line shows "n/a" as its rate here, while the M13 table gives the same label no rate at
// all.
constexpr ErrorRow kDs3Errors[] = {
    {kBitErrors, 64, 36, 128, R, When::ReceiveLiveOff, 0},
    {kBpv, 60, 32, 120, R, When::Own, 0},
    {kCBit, 72, 48, 136, R, When::CBit, 0},
    {kPBit, 76, 52, 144, R, When::Framed, 0},
    {kFBit, 80, 56, 152, R, When::Framed, 0},
    {kFebe, 68, 40, 0, RateColumn::NotApplicable, When::CBit, 0},
};
// AIS needs a framing here, whereas the DS1 table writes it in all cases.
constexpr AlarmRow kDs3Alarms[] = {
    {kLos, 96, When::Own, 0},        {kLoc, 116, When::Own, 0},
    {kLof, 100, When::Framed, 0},    {kRai, 88, When::Framed, 0},
    {kAis, 104, When::Framed, 0},    {kPatternLoss, 112, When::ReceiveLiveOff, 0},
    {kDs3Idle, 92, When::Framed, 0},
};

// Both types count as the M13 member's own interface.
constexpr DWORD kM13Types[] = {3, 73};
// There is no bit error row, because this member has no test pattern. The parity and framing rows
// are unconditional, since it has no unframed setting.
constexpr ErrorRow kM13Errors[] = {
    {kBpv, 50, 26, 98, R, When::Own, 0},
    {kCBit, 58, 38, 106, R, When::CBit, 0},
    {kPBit, 62, 42, 114, R, When::Always, 0},
    {kFBit, 66, 46, 122, R, When::Always, 0},
    {kFebe, 54, 30, 0, RateColumn::None, When::CBit, 0},
};
constexpr AlarmRow kM13Alarms[] = {
    {kLos, 82, When::Own, 0},    {kLoc, 94, When::Own, 0},    {kLof, 86, When::Always, 0},
    {kRai, 74, When::Always, 0}, {kAis, 90, When::Always, 0}, {kDs3Idle, 78, When::Always, 0},
};

constexpr DWORD kE3Types[] = {71};
constexpr ErrorRow kE3Errors[] = {
    {kE1BitErrors, 44, 28, 88, R, When::Always, 0},
    {kE1Cv, 40, 24, 80, R, When::Own, 0},
    {kE1Fas, 48, 32, 96, R, When::Framed, 0},
};
constexpr AlarmRow kE3Alarms[] = {
    {kE1Los, 56, When::Own, 0},    {kE1Loc, 76, When::Own, 0},
    {kE1Lof, 60, When::Framed, 0}, {kE1Rai, 68, When::Framed, 0},
    {kE1Ais, 64, When::Always, 0}, {kE1PatternLoss, 72, When::Always, 0},
};

// E4: error items of 20 bytes from 70 (seconds, count, rate, two flags at 16), alarm items of 8
// bytes from 6 (seconds, two flags at 4).
constexpr DWORD kE4Types[] = {191, 203, 215};
// E4 rows do not look at the framing; the flag bytes of each item decide. The CV row, for example,
// starts at 90 and checks bytes 106 and 107.
constexpr ErrorRow kE4Errors[] = {
    {kE1BitErrors, 70, 74, 78, R, When::Flags, 86},
    {kE1Cv, 90, 94, 98, R, When::Flags, 106},
    {kE1Fas, 110, 114, 118, R, When::Flags, 126},
};
constexpr AlarmRow kE4Alarms[] = {
    {kE1Los, 6, When::Flags, 10},  {kE1Loc, 14, When::Flags, 18},
    {kE1Lof, 22, When::Flags, 26}, {kE1Rai, 30, When::Flags, 34},
    {kE1Ais, 38, When::Flags, 42}, {kE1PatternLoss, 46, When::Flags, 50},
};

// Further items of the E-carrier label table that only the E1 rows use. They fill gaps between the
// E1Label values, so the two enums must stay free of clashes.
enum E1Extra : BYTE {
    kE1LosMFrame = 2,
    kE1LosCrcMFrame = 3,
    kE1Ts16Ais = 7,
    kE1RaiMFrame = 9,
    kE1Crc4 = 14,
    kE1EBit = 15,
};
constexpr DWORD kE1Types[] = {70};
// The two CRC-4 rows depend on the framing: framings 3 and 4 show them.
constexpr ErrorRow kE1Errors[] = {
    {kE1BitErrors, 100, 36, 124, R, When::NotDs0, 0}, {kE1Cv, 104, 40, 132, R, When::Own, 0},
    {kE1Fas, 108, 44, 140, R, When::Framed, 0},       {kE1Crc4, 112, 48, 148, R, When::Crc4, 0},
    {kE1EBit, 120, 56, 164, R, When::Crc4, 0},
};
// The multiframe and TS16 rows need a CAS framing, so framing 1 shows three of them and framing 3
// adds the CRC multiframe row.
constexpr AlarmRow kE1Alarms[] = {
    {kE1Los, 60, When::Own, 0},           {kE1LosMFrame, 68, When::Cas, 0},
    {kE1LosCrcMFrame, 72, When::Crc4, 0}, {kE1Loc, 64, When::Own, 0},
    {kE1Lof, 76, When::Framed, 0},        {kE1Ais, 80, When::Always, 0},
    {kE1Ts16Ais, 84, When::Cas, 0},       {kE1Rai, 88, When::Framed, 0},
    {kE1RaiMFrame, 92, When::Cas, 0},     {kE1PatternLoss, 96, When::NotDs0, 0},
};

// The timing-slip fields of the DS1, DS3, E3 and E1 analyzer records, in that order.
constexpr pdh_sections::SlipFields kSlipFields[] = {
    {160, 164, 168, 172, 174, 178, 180, 188, 195, 199, 207, 215, 221},
    {180, 184, 188, 192, 194, 198, 200, 208, 215, 219, 227, 235, 241},
    {133, 137, 141, 145, 147, 151, 153, 161, 168, 172, 180, 188, 194},
    {203, 207, 211, 215, 217, 221, 223, 231, 239, 243, 251, 259, 265},
};

// Framing 0 is unframed and 1 is SF, which hides the CRC-6 row. The DS0 mode in generator byte 7
// removes the pattern settings and the rows that depend on a pattern.
const Member kDs1{
    .name = "DS1",
    .generatorTitle = 15,
    .analyzerTitle = 16,
    .slipTitle = 52,
    .ownTypes = kDs1Types,
    .labels = &g_strPdhReportLabels,
    .style = SettingStyle::Ds1,
    .framingAt = 5,
    .framing32 = false,
    .framings = &g_strDs1Framing,
    .unframed = 0,
    .sf = 1,
    .cbit = -1,
    .lineCodes = &g_strDs1LineCoding,
    .pattern = 6,
    .pattern32 = false,
    .patterns = &g_strDs1TestPatterns,
    .transmitInvert = 53,
    .receiveLive = 8,
    .receiveInvert = 75,
    .read = &ReadPair<DS1_GENERATOR_CONFIG, DS1_ANALYSER_CONFIG,
                      &CUpdateDataStruct::GetDS1GeneratorConfig,
                      &CUpdateDataStruct::GetDS1AnalyserConfig>,
    .rate = {144, false, 148, 150, 154, 265, 273, 281, 285},
    .errors = kDs1Errors,
    .alarmTitleIndented = true,
    .alarmHeadingCentred = false,
    .alarms = kDs1Alarms,
    .slips = 0,
    .feac = false,
};

// Framing and pattern are 32-bit values at 4 and 8, so the framing covers bytes 4 to 7. Framing 2
// is C-bit parity and brings in two error rows and the FEAC section.
const Member kDs3{
    .name = "DS3",
    .generatorTitle = 7,
    .analyzerTitle = 8,
    .slipTitle = 53,
    .ownTypes = kDs3Types,
    .labels = &g_strPdhReportLabels,
    .style = SettingStyle::Ds3,
    .framingAt = 4,
    .framing32 = true,
    .framings = &g_strDs3Framing,
    .unframed = 0,
    .sf = -1,
    .cbit = 2,
    .lineCodes = nullptr,
    .pattern = 8,
    .pattern32 = true,
    .patterns = &g_strDs3TestPatterns,
    .transmitInvert = 56,
    .receiveLive = 81,
    .receiveInvert = 88,
    .read = &ReadPair<DS3_GENERATOR_CONFIG, DS3_ANALYSER_CONFIG,
                      &CUpdateDataStruct::GetDS3GeneratorConfig,
                      &CUpdateDataStruct::GetDS3AnalyserConfig>,
    .rate = {164, false, 168, 170, 174, 289, 297, 305, 309},
    .errors = kDs3Errors,
    .alarmTitleIndented = true,
    .alarmHeadingCentred = false,
    .alarms = kDs3Alarms,
    .slips = 1,
    .feac = true,
};

// The framing has no unframed value, so the -1 keeps that state false. The zero offsets for
// pattern, inversion and receive live are placeholders: the M13 style prints none of them and no
// M13 row tests them.
const Member kM13{
    .name = "DS3 (M13)",
    .generatorTitle = 11,
    .analyzerTitle = 12,
    .slipTitle = -1,
    .ownTypes = kM13Types,
    .labels = &g_strPdhReportLabels,
    .style = SettingStyle::M13,
    .framingAt = 4,
    .framing32 = true,
    .framings = &g_strM13Framing,
    .unframed = -1,
    .sf = -1,
    .cbit = 1,
    .lineCodes = nullptr,
    .pattern = 0,
    .pattern32 = false,
    .patterns = nullptr,
    .transmitInvert = 0,
    .receiveLive = 0,
    .receiveInvert = 0,
    .read = &ReadPair<DS3_M13_GENERATOR_CONFIG, M13_MUX_ANALYSER_CONFIG,
                      &CUpdateDataStruct::GetM13GeneratorConfig,
                      &CUpdateDataStruct::GetM13MuxAnalyserConfig>,
    .rate = {130, false, 134, 136, 140, 187, 195, 203, 207},
    .errors = kM13Errors,
    .alarmTitleIndented = false,
    .alarmHeadingCentred = true,
    .alarms = kM13Alarms,
    .slips = -1,
    .feac = true,
};

// Framing and pattern are single bytes, next to each other at 4 and 5. Without SF or C-bit framing
// only the unframed test affects its rows.
const Member kE3{
    .name = "E3",
    .generatorTitle = 9,
    .analyzerTitle = 10,
    .slipTitle = 55,
    .ownTypes = kE3Types,
    .labels = &g_strE1ReportLabels,
    .style = SettingStyle::E3,
    .framingAt = 4,
    .framing32 = false,
    .framings = &g_strE3Framing,
    .unframed = 0,
    .sf = -1,
    .cbit = -1,
    .lineCodes = nullptr,
    .pattern = 5,
    .pattern32 = false,
    .patterns = &g_strE3TestPatterns,
    .transmitInvert = 47,
    .receiveLive = 78,
    .receiveInvert = 86,
    .read =
        &ReadPair<E3_GENERATOR_CONFIG, E3_ANALYSER_CONFIG, &CUpdateDataStruct::GetE3GeneratorConfig,
                  &CUpdateDataStruct::GetE3AnalyserConfig>,
    .rate = {116, false, 120, 122, 126, 230, 238, 246, 250},
    .errors = kE3Errors,
    .alarmTitleIndented = true,
    .alarmHeadingCentred = false,
    .alarms = kE3Alarms,
    .slips = 2,
    .feac = false,
};

// The only member whose rate is read as 64 bits. It has no timing-slip block, and its rows are
// gated by flags in the analyzer record instead of by the framing.
const Member kE4{
    .name = "E4",
    .generatorTitle = 58,
    .analyzerTitle = 59,
    .slipTitle = -1,
    .ownTypes = kE4Types,
    .labels = &g_strE1ReportLabels,
    .style = SettingStyle::E4,
    .framingAt = 4,
    .framing32 = false,
    .framings = &g_strE4Framing,
    .unframed = 0,
    .sf = -1,
    .cbit = -1,
    .lineCodes = nullptr,
    .pattern = 5,
    .pattern32 = false,
    .patterns = &g_strE4Patterns,
    .transmitInvert = 47,
    .receiveLive = 78,
    .receiveInvert = 86,
    .read =
        &ReadPair<E4_GENERATOR_CONFIG, E4_ANALYSER_CONFIG, &CUpdateDataStruct::GetE4GeneratorConfig,
                  &CUpdateDataStruct::GetE4AnalyserConfig>,
    .rate = {192, true, 200, 202, 206, 257, 265, 273, 277},
    .errors = kE4Errors,
    .alarmTitleIndented = true,
    .alarmHeadingCentred = false,
    .alarms = kE4Alarms,
    .slips = -1,
    .feac = false,
};

// Uses the same generator offsets as the DS1 for framing, pattern, transmit inversion and receive
// live, but receive inversion is at 94 and the CAS and CRC-4 states come from the framing value.
const Member kE1{
    .name = "E1",
    .generatorTitle = 17,
    .analyzerTitle = 18,
    .slipTitle = 54,
    .ownTypes = kE1Types,
    .labels = &g_strE1ReportLabels,
    .style = SettingStyle::E1,
    .framingAt = 5,
    .framing32 = false,
    .framings = &g_strE1Framing,
    .unframed = 0,
    .sf = -1,
    .cbit = -1,
    .lineCodes = &g_strE1LineCoding,
    .pattern = 6,
    .pattern32 = false,
    .patterns = &g_strE1TestPatterns,
    .transmitInvert = 53,
    .receiveLive = 8,
    .receiveInvert = 94,
    .read =
        &ReadPair<E1_GENERATOR_CONFIG, E1_ANALYSER_CONFIG, &CUpdateDataStruct::GetE1GeneratorConfig,
                  &CUpdateDataStruct::GetE1AnalyserConfig>,
    .rate = {180, false, 184, 186, 190, 313, 321, 329, 333},
    .errors = kE1Errors,
    .alarmTitleIndented = true,
    .alarmHeadingCentred = false,
    .alarms = kE1Alarms,
    .slips = 3,
    .feac = false,
};

// The facts that decide which rows are written, worked out once per section. All start false, so a
// state that a member does not have keeps its rows hidden, or shown where the condition is
// negated.
struct State {
    bool own = false;
    bool unframed = false;
    bool sf = false;
    bool cbit = false;
    bool receiveLiveOff = false;
    bool ds0 = false;
    bool cas = false;
    bool crc4 = false;
};

// Answers whether a row applies. The analyzer bytes and the flags offset are used only for
// When::Flags; the other conditions come from the state alone.
bool Holds(const State& state, When when, const RecordBytes& analyser, WORD flags) {
    switch (when) {
    case When::Always:
        return true;
    case When::Own:
        return state.own;
    case When::Framed:
        return !state.unframed;
    case When::NotSf:
        // Unframed is excluded separately, because it is a different framing value from SF and
        // would otherwise pass.
        return !state.unframed && !state.sf;
    case When::CBit:
        return state.cbit;
    case When::ReceiveLiveOff:
        return state.receiveLiveOff;
    case When::NotDs0:
        return !state.ds0;
    case When::Cas:
        return state.cas;
    case When::Crc4:
        return state.crc4;
    case When::Flags:
        // Both bytes must be nonzero: for offset 86, bytes 86 and 87.
        return analyser.Byte(flags) != 0 && analyser.Byte(flags + 1U) != 0;
    }
    // Reached only for a value outside the enum; the row is then left out.
    return false;
}

std::string Label(const Member& member, BYTE item) {
    return report_sections::ValueText(*member.labels, item);
}

const char* InvertedOrNormal(BYTE value) {
    return value != 0 ? "Inverted" : "Normal";
}

const char* EnabledOrDisabled(BYTE value) {
    return value != 0 ? "Enabled" : "Disabled";
}

void Labelled(std::ostream& stream, const std::string& label, const std::string& value) {
    SaveReportToFile::WriteLabelValue(stream, RkString(label), RkString(value), 30);
}

} // namespace save_report_to_file_pdh

namespace pdh_sections {

// Only naming mode 1 selects the SDH titles; any other mode uses the standard table.
const TextTable& Titles(const CUpdateDataStruct& data) {
    return data.GetNamingMode() == 1 ? g_strPanelTitlesSdh : g_strPanelTitles;
}

// Takes three consecutive items starting at the seconds label: 21 gives items 21, 22 and 23. The
// 26 spaces leave room for the row labels.
std::string ResultsHeading(const TextTable& labels, std::size_t seconds) {
    std::string line(26, ' ');
    for (std::size_t item = seconds; item < seconds + 3; ++item) {
        line += report_sections::Centred(report_sections::ValueText(labels, item), 16);
    }
    return line;
}

// Writes a title, a heading and one line for each value that the mask marks as present, then a
// blank line. The title and heading appear even if the mask is 0.
void WriteSlipBlock(std::ostream& stream, const std::string& title, const SlipFields& fields,
                    const report_sections::RecordBytes& analyser, bool indentLastSlip) {
    const DWORD mask = analyser.Word32(fields.mask);
    // The shift binds tighter than the &, so this tests bit n of the mask.
    const auto bit = [mask](unsigned n) { return (mask >> n & 1U) != 0; };
    const auto label = [](std::size_t item) {
        return RkString(report_sections::ValueText(g_strTimingSlipCaptions, item));
    };
    report_sections::Line(stream, title);
    report_sections::Line(stream, ResultsHeading(g_strPdhReportLabels, 21));
    if (bit(19)) {
        SaveReportToFile::WriteCountLine(stream, label(6), analyser.Word32(fields.los), 1);
    }
    if (bit(16)) {
        SaveReportToFile::WriteCountLine(stream, label(7), analyser.Word32(fields.lor), 1);
    }
    // The line prints seconds, count and rate, so all three must be present: 0xE00 writes it,
    // while 0x600 does not.
    if (bit(9) && bit(10) && bit(11)) {
        SaveReportToFile::WriteErrorCountLine(
            stream, label(8), analyser.Word32(fields.frameSeconds),
            analyser.Word32(fields.frameCount), analyser.Double(fields.frameRate));
    }
    if (bit(3) && bit(5) && bit(6)) {
        SaveReportToFile::WriteErrorCountLine(
            stream, label(0), analyser.Word32(fields.patternSeconds),
            analyser.Word32(fields.patternCount), analyser.Double(fields.patternRate));
    }
    if (bit(4)) {
        const std::string whole = report_sections::ValueText(g_strTimingSlipCaptions, 4);
        // The label is written over two lines: its first 12 characters, then its last 17.
        report_sections::Line(stream,
                              "       " + whole.substr(0, std::min<std::size_t>(12, whole.size())));
        // A label shorter than 18 characters is repeated whole on the second line, which keeps the
        // start position from going below 0.
        const std::string last = whole.size() > 17 ? whole.substr(whole.size() - 17) : whole;
        // The count is a signed 16-bit value, so 0xFFFE is written as -2. The same holds for the
        // clock value below, while plus and minus are 32-bit.
        SaveReportToFile::WriteCountOnlyLine(
            stream, RkString(indentLastSlip ? "  " + last : last),
            static_cast<std::int16_t>(analyser.Word16(fields.bitCount)), 1, 42);
    }
    if (bit(0)) {
        SaveReportToFile::WriteCountOnlyLine(stream, label(1), analyser.Int32(fields.plus), 1, 42);
    }
    if (bit(1)) {
        SaveReportToFile::WriteCountOnlyLine(stream, label(2), analyser.Int32(fields.minus), 1, 42);
    }
    if (bit(2)) {
        SaveReportToFile::WriteCountOnlyLine(
            stream, label(3), static_cast<std::int16_t>(analyser.Word16(fields.clock)), 1, 42);
    }
    report_sections::Line(stream, "");
}

// Gathers the rate line from the analyzer record and three shared frequency offset records, then
// hands all values to WriteRateLine, which depends on their order.
void WriteFrequencyLines(std::ostream& stream, CUpdateDataStruct& data, DWORD testIndex,
                         const report_sections::RecordBytes& analyser, const RateFields& fields) {
    FREQ_OFFSET_RESULT result{};
    FREQ_OFFSET_STATS stats{};
    FREQ_OFFSET_CONFIG config{};
    data.GetFreqOffsetResult(result, 0);
    data.GetFreqOffsetStats(stats);
    data.GetFreqOffsetConfig(config, 0);
    // testIndex counts from 0. The flag is 1 only when the frequency offset result names this
    // test.
    const BYTE shown = report_sections::RecordBytes(result).Word32(14) == testIndex ? 1 : 0;
    // A 32-bit rate is widened without sign, so it does not become negative; the 64-bit form keeps
    // its sign.
    std::int64_t rate = fields.rate64 ? analyser.Int64(fields.rate)
                                      : static_cast<std::int64_t>(analyser.Word32(fields.rate));
    BYTE fail = analyser.Byte(fields.fail);
    // A nonzero byte 4 overrides the record: the rate becomes -1 and the fail flag is cleared, so
    // an old failure is not reported along with a missing rate.
    if (analyser.Byte(4) != 0) {
        rate = -1;
        fail = 0;
    }
    std::int64_t values[8] = {};
    // Without a rate the eight values stay 0 and none of the offsets is read.
    if (rate != -1) {
        // The first two values come from the shared statistics and configuration; the other six
        // belong to the analyzer record, as current, minimum and maximum in bps and ppm.
        values[0] = report_sections::RecordBytes(stats).Int64(42);
        values[1] = report_sections::Truncated(report_sections::RecordBytes(config).Double(14));
        values[2] = report_sections::Truncated(analyser.Double(fields.currentBps));
        values[3] = report_sections::Truncated(analyser.Double(fields.currentPpm));
        values[4] = analyser.Int32(fields.minimumBps);
        values[5] = analyser.Int32(fields.minimumPpm);
        values[6] = analyser.Int32(fields.maximumBps);
        values[7] = analyser.Int32(fields.maximumPpm);
    }
    SaveReportToFile::WriteRateLine(stream, rate, fail, shown, values[0], values[1], values[2],
                                    values[3], values[4], values[5], values[6], values[7], 0, 0.0);
}

} // namespace pdh_sections

// Writes one complete section by reading the member's records, working out its state and then
// playing its tables: generator, analyzer, frequency, errors, alarms and the optional
// sub-sections. A new condition belongs in State and Holds, so that the row tables stay plain
// data.
void SaveReportToFile::WritePdhSignalSection(const save_report_to_file_pdh::Member& member,
                                             DWORD test) {
    namespace pdh = save_report_to_file_pdh;
    using pdh::SettingStyle;
    if (m_pData == nullptr) {
        return;
    }
    // Tests are numbered 1 and 2 here, unlike in the overhead tables, which count from 0. This
    // check also keeps the subtraction below from wrapping for test 0.
    if (test != 1 && test != 2) {
        TraceMsg("report: no %s section for test %u", member.name, test);
        return;
    }
    // The file object and its stream write to the same section, so the calls through either must
    // stay in report order.
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    std::ostream& stream = file.Stream();
    CUpdateDataStruct& data = *m_pData;
    TEST_CASE_CONFIG testCase{};
    data.GetTestCaseConfig(testCase, 0);
    // Test 1 reads the type at byte 4 and test 2 at byte 21.
    const DWORD type = report_sections::RecordBytes(testCase).Word32(4 + 17 * (test - 1U));
    std::vector<BYTE> generatorBytes;
    std::vector<BYTE> analyserBytes;
    member.read(data, generatorBytes, analyserBytes);
    // Built over the vectors, which must therefore stay unchanged until the section is finished.
    const report_sections::RecordBytes generator(generatorBytes.data(), generatorBytes.size());
    const report_sections::RecordBytes analyser(analyserBytes.data(), analyserBytes.size());
    const TextTable& titles = pdh_sections::Titles(data);

    const DWORD framing =
        member.framing32 ? generator.Word32(member.framingAt) : generator.Byte(member.framingAt);
    // These two flags also guard the reading of generator byte 7 as the channel mode; for the DS3
    // and M13 that byte is part of the 32-bit framing.
    const bool ds1 = member.style == SettingStyle::Ds1;
    const bool e1 = member.style == SettingStyle::E1;
    pdh::State state;
    state.own =
        std::find(member.ownTypes.begin(), member.ownTypes.end(), type) != member.ownTypes.end();
    // The test for a negative value comes first because -1 converted to DWORD is 0xFFFFFFFF, which
    // a 32-bit framing could in principle equal.
    state.unframed = member.unframed >= 0 && framing == static_cast<DWORD>(member.unframed);
    state.sf = member.sf >= 0 && framing == static_cast<DWORD>(member.sf);
    state.cbit = member.cbit >= 0 && framing == static_cast<DWORD>(member.cbit);
    state.receiveLiveOff = generator.Byte(member.receiveLive) == 0;
    // The DS1's DS0 mode and the E1's E0 mode: the byte after the pattern.
    state.ds0 = (ds1 || e1) && generator.Byte(7) != 0;
    // Framing 3 counts as both CAS and CRC-4, so it shows the rows of both; framing 1 is CAS only
    // and framing 4 is CRC-4 only.
    state.cas = e1 && (framing == 1 || framing == 3);
    state.crc4 = e1 && (framing == 3 || framing == 4);

    const std::string framingName = report_sections::ValueText(*member.framings, framing);
    const DWORD patternValue =
        member.pattern32 ? generator.Word32(member.pattern) : generator.Byte(member.pattern);
    // A member without patterns gets an empty name, which the M13 style does not print.
    const std::string patternName = member.patterns != nullptr
                                        ? report_sections::ValueText(*member.patterns, patternValue)
                                        : std::string();
    const auto setting = [](std::size_t item) {
        return report_sections::ValueText(g_strPdhReportSettingLabels, item);
    };
    const std::string invertTx = report_sections::ValueText(g_strGeneratorPanelCaptions, 13);
    const std::string invertRx = report_sections::ValueText(g_strGeneratorPanelCaptions, 16);

    // Generator.
    file.Write(report_sections::ValueText(titles, member.generatorTitle));
    switch (member.style) {
    case SettingStyle::Ds1:
    case SettingStyle::Ds3:
    case SettingStyle::E3:
    case SettingStyle::E1:
        file.Write(report_sections::Printf("   %s                    %s", setting(0).c_str(),
                                           framingName.c_str()));
        // Line coding belongs to the physical interface, so it is left out when the signal is
        // carried inside another one.
        if (member.lineCodes != nullptr && state.own) {
            file.Write(report_sections::Printf(
                "   %s                %s", setting(1).c_str(),
                report_sections::ValueText(*member.lineCodes, generator.Byte(4)).c_str()));
        }
        // With DS0 or E0 channels there is no pattern for the whole signal, so neither the pattern
        // nor its inversion is written.
        if (!state.ds0) {
            file.Write(report_sections::Printf("   %s               %s", setting(2).c_str(),
                                               patternName.c_str()));
            file.Write(report_sections::Printf(
                "   %-26s %s", invertTx.c_str(),
                pdh::InvertedOrNormal(generator.Byte(member.transmitInvert))));
        }
        break;
    case SettingStyle::M13:
        pdh::Labelled(stream, setting(0), framingName);
        break;
    case SettingStyle::E4: {
        pdh::Labelled(stream, setting(0), framingName);
        const DWORD first = generator.Word32(87);
        const DWORD second = generator.Word32(91);
        // A setting is shown only if its bit is set in both words. With 0x12 and 0x02, bit 1 is
        // common and the pattern is written, while bit 4 is missing from the second word and the
        // inversion is not.
        const auto both = [first, second](unsigned bit) {
            return (first >> bit & 1U) != 0 && (second >> bit & 1U) != 0;
        };
        if (both(1)) {
            pdh::Labelled(stream, setting(2), patternName);
        }
        if (both(4)) {
            pdh::Labelled(stream, setting(3),
                          pdh::InvertedOrNormal(generator.Byte(member.transmitInvert)));
        }
        break;
    }
    }
    if (!e1) {
        file.Write("");
    }

    // Analyzer settings.
    file.Write(report_sections::ValueText(titles, member.analyzerTitle));
    // Read for every style, but for the M13 the offsets are 0 and the branches below leave both
    // values unused.
    const BYTE receiveInvert = generator.Byte(member.receiveInvert);
    const BYTE receiveLive = generator.Byte(member.receiveLive);
    if (member.style == SettingStyle::E4) {
        pdh::Labelled(stream, invertRx, pdh::InvertedOrNormal(receiveInvert));
        pdh::Labelled(stream, "Receive Live", pdh::EnabledOrDisabled(receiveLive));
    } else if (member.style != SettingStyle::M13) {
        // In E0 mode the inversion is left out here as well; the DS1 keeps this line in DS0 mode.
        if (!(e1 && state.ds0)) {
            file.Write(report_sections::Printf("   %s                  %s", invertRx.c_str(),
                                               pdh::InvertedOrNormal(receiveInvert)));
        }
        file.Write(report_sections::Printf("   Receive Live               %s",
                                           pdh::EnabledOrDisabled(receiveLive)));
    }
    const TextTable& labels = *member.labels;
    // Compares addresses, not contents. The two tables hold the same headings at different items,
    // for example the error title at 16 and at 19.
    const bool e1Labels = &labels == &g_strE1ReportLabels;
    // The frequency lines describe the received interface, so they are written only when the
    // signal is that interface. The test number goes down by one because the frequency records
    // count from 0.
    if (state.own) {
        file.Write(report_sections::Printf("   %s:", pdh::Label(member, 0).c_str()));
        pdh_sections::WriteFrequencyLines(stream, data, test - 1U, analyser, member.rate);
    }
    if (ds1) {
        file.Write("");
    }

    // Errors.
    file.Write("   " + pdh::Label(member, e1Labels ? 16 : 19));
    file.Write(pdh_sections::ResultsHeading(labels, e1Labels ? 18 : 21));
    // Table order is report order; a row whose condition fails leaves no gap.
    for (const pdh::ErrorRow& row : member.errors) {
        if (!pdh::Holds(state, row.when, analyser, row.flags)) {
            continue;
        }
        // Negative rates act as markers for WriteErrorCountLine: -3 for a row without a rate and
        // -1 for one shown as "n/a". A measured rate simply replaces the marker.
        double rate = -3.0;
        if (row.column == pdh::RateColumn::Read) {
            rate = analyser.Double(row.rate);
        } else if (row.column == pdh::RateColumn::NotApplicable) {
            rate = -1.0;
        }
        WriteErrorCountLine(stream, RkString(pdh::Label(member, row.label)),
                            analyser.Word32(row.seconds), analyser.Word32(row.count), rate);
    }

    // Alarms.
    const std::string alarmTitle = pdh::Label(member, e1Labels ? 17 : 20);
    file.Write(member.alarmTitleIndented ? "   " + alarmTitle : alarmTitle);
    const std::string seconds = pdh::Label(member, e1Labels ? 18 : 21);
    // Alarms have one value column, so only the seconds heading is written; the M13 centres it in
    // the column and the others use a fixed indent.
    file.Write(member.alarmHeadingCentred
                   ? std::string(26, ' ') + report_sections::Centred(seconds, 16)
                   : std::string(31, ' ') + seconds + " ");
    const bool sdh = data.GetNamingMode() == 1;
    for (const pdh::AlarmRow& row : member.alarms) {
        if (!pdh::Holds(state, row.when, analyser, row.flags)) {
            continue;
        }
        std::string label = pdh::Label(member, row.label);
        // The style test is needed as well as the label test: item 10 is DS3 idle in one label
        // table and pattern loss in the other, and the DS3 member keeps its usual label.
        if (member.style == SettingStyle::M13 && row.label == pdh::kDs3Idle && sdh) {
            label = report_sections::ValueText(g_strM13AlarmsSdh, 2);
        }
        WriteCountLine(stream, RkString(label), analyser.Word32(row.seconds), 0);
    }

    // What follows the alarms.
    if (member.style != SettingStyle::M13) {
        file.Write("");
    }
    // Checking slips first keeps -1 from being used as an index. The last argument indents the
    // second half of the split label for the DS1 only.
    if (member.slips >= 0 && state.own) {
        pdh_sections::WriteSlipBlock(stream, report_sections::ValueText(titles, member.slipTitle),
                                     pdh::kSlipFields[member.slips], analyser, ds1);
    }
    // Follows the framing and not the interface, so a DS3 carried in another signal gets it too.
    if (member.feac && state.cbit) {
        WriteFeacSection(stream, test - 1U);
    }
    if (ds1) {
        file.Write("");
        // Framing 2 adds the FDL section. It comes before the DS0 section, and a signal can have
        // both.
        if (framing == 2) {
            WriteFdlSection(stream);
        }
        if (state.ds0) {
            WriteDS0Section(stream);
        }
    } else if (e1) {
        // The channel section comes before the closing blank line here; for the DS1 the blank line
        // comes first.
        if (state.ds0) {
            WriteE0Section(stream);
        }
        file.Write("");
    } else if (member.style == SettingStyle::Ds3 || member.style == SettingStyle::M13) {
        file.Write("");
    }
}

// The public section writers only pick a member table; test is 1 or 2, and any other number leaves
// a trace message and no section.
void SaveReportToFile::WriteDS1Section(DWORD test) {
    WritePdhSignalSection(save_report_to_file_pdh::kDs1, test);
}

void SaveReportToFile::WriteDS3Section(DWORD test) {
    WritePdhSignalSection(save_report_to_file_pdh::kDs3, test);
}

void SaveReportToFile::WriteM13Section(DWORD test) {
    WritePdhSignalSection(save_report_to_file_pdh::kM13, test);
}

void SaveReportToFile::WriteE3Section(DWORD test) {
    WritePdhSignalSection(save_report_to_file_pdh::kE3, test);
}

void SaveReportToFile::WriteE4Section(DWORD test) {
    WritePdhSignalSection(save_report_to_file_pdh::kE4, test);
}

void SaveReportToFile::WriteE1Section(DWORD test) {
    WritePdhSignalSection(save_report_to_file_pdh::kE1, test);
}
