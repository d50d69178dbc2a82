// Status lines and test-path titles.

#include "src/app/TestStatusLine.h"

#include "platform/base/CodePage.h"
#include "platform/base/Utf8.h"
#include "src/core/TimeStampValue.h"
#include "src/text/Ds1Texts.h"
#include "src/text/Ds3Texts.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/E1Texts.h"
#include "src/text/E3Texts.h"
#include "src/text/E4E0Texts.h"
#include "src/text/EthernetInterfaceTexts.h"
#include "src/text/EthernetLinkPerformTexts.h"
#include "src/text/M13MuxTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetPatternTexts.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/text/TestDiagramTexts.h"
#include "src/text/TestStatusTexts.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

namespace test_status_line {

namespace rec = app::title_record;

// The arguments must match the conversions in `format` in number and type, since the variadic call
// converts nothing. Many callers pass a format picked at run time by Wording, where a mismatch
// would show only when that branch runs.
std::string Format(const char* format, ...) {
    // vsnprintf writes at most 512 bytes with the terminator, so a result over 511 bytes is cut
    // there and still ends properly.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Fields of a record in host order; a field past the record's end reads 0.
template <class T> T Field(const std::vector<BYTE>& record, std::size_t offset) {
    T value{};
    // A field counts as present only with all its bytes: a DWORD at offset 6 of a 9-byte record
    // would need 10 bytes, so it reads 0. An empty record therefore reads as zeros everywhere, and
    // callers need no size checks of their own.
    if (offset + sizeof(T) <= record.size()) {
        std::memcpy(&value, record.data() + offset, sizeof(T));
    }
    return value;
}

// A text field of the record, in the unit's code page, as the window shows it.
std::string TextField(const std::vector<BYTE>& record, std::size_t offset, std::size_t width) {
    std::string text;
    // The text ends at the first NUL, at the field's width or at the record's end, so a name that
    // fills its whole field needs no terminator.
    for (std::size_t i = offset; i < offset + width && i < record.size() && record[i] != 0; ++i) {
        text += static_cast<char>(record[i]);
    }
    return platform::Cp1252ToUtf8(text);
}

// Labels draw "&&" as one "&".
std::string EscapeAmpersands(const std::string& text) {
    // Doubles each ampersand without looking at its neighbours, unlike telecom::EscapeTitle, which
    // keeps pairs: "A&&B" becomes "A&&&&B" here. It must run once on raw text; a second pass would
    // double again.
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') {
            out += '&';
        }
    }
    return out;
}

// Where one kind of generator record keeps what Payload needs: the pattern index, one byte or a
// DWORD when `widePattern`, the byte that marks live traffic, and the table that index looks up.
struct Generator {
    DWORD id;
    std::size_t patternOffset;
    bool widePattern;
    std::size_t liveOffset;
    const TextTable& patterns;
};

// The rows are static, so the returned reference stays valid. An id that is not in the list gets
// the first row, the DS1 offsets and patterns.
const Generator& GeneratorOf(DWORD id) {
    static const Generator generators[] = {
        {rec::kDs1Generator, 6, false, 8, g_strDs1TestPatterns},
        {rec::kDs3Generator, 8, true, 81, g_strDs3TestPatterns},
        {rec::kE1Generator, 6, false, 8, g_strE1TestPatterns},
        {rec::kE3Generator, 5, false, 78, g_strE3TestPatterns},
        {rec::kE4Generator, 5, false, 78, g_strE4Patterns},
        {rec::kSonetPatternGenerator, 4, false, 57, g_strSonetPatterns},
    };
    for (const Generator& g : generators) {
        if (g.id == id) {
            return g;
        }
    }
    return generators[0];
}

// The STM record and rate text of the codes that read one.
struct StmSource {
    // These defaults are what StmOf answers for a rate that is not an STM one: id 0 and an empty
    // rate text.
    DWORD id = 0;
    const char* rate = "";
};

StmSource StmOf(TestTypeCode type) {
    const TestTypeInfo& info = TestTypeOf(type);
    // Every group but SdhAu3 takes the AU-4 records. That includes the E4, E34 and E134 groups,
    // which come here through E4GroupTitle.
    const bool au4 = info.group != TestGroup::SdhAu3;
    switch (info.rate) {
    case TestRate::Stm1:
        return {au4 ? rec::kStm1Au4Mux : rec::kStm1Au3Mux, "1"};
    case TestRate::Stm1e:
        return {au4 ? rec::kStm1Au4Mux : rec::kStm1Au3Mux, "1e"};
    case TestRate::Stm4:
        return {au4 ? rec::kStm4Au4Mux : rec::kStm4Au3Mux, "4"};
    case TestRate::Stm16:
        return {au4 ? rec::kStm16Au4Mux : rec::kStm16Au3Mux, "16"};
    case TestRate::Stm64:
        return {au4 ? rec::kStm64Au4Mux : rec::kStm64Au3Mux, "64"};
    default:
        return {};
    }
}

// A rate other than the first three is named OC-192. OcTitle's own switch falls to the OC-192
// channel in the same way, so name and channel stay in step.
const char* OcName(TestRate rate) {
    switch (rate) {
    case TestRate::Oc3:
        return "OC-3";
    case TestRate::Oc12:
        return "OC-12";
    case TestRate::Oc48:
        return "OC-48";
    default:
        return "OC-192";
    }
}

// INTERFACE_SETUP: port 1's medium and speed (port 2's 20 bytes further), and every field the
// Ethernet titles read (offset, size).
constexpr std::size_t kPortMedium = 6;
constexpr std::size_t kPortSpeed = 21;
// EthernetTitleFieldsDiffer compares these bytes and no others. A title that starts to read
// another INTERFACE_SETUP field needs its offset here, or a change of that field goes unnoticed.
// With the step of 20, port 2's medium is byte 26 and its speed bytes 41 to 44.
constexpr std::pair<std::size_t, std::size_t> kEthernetTitleBytes[] = {
    {4, 1}, {5, 1}, {kPortMedium, 1}, {kPortMedium + 20, 1}, {kPortSpeed, 4}, {kPortSpeed + 20, 4},
};

} // namespace test_status_line

namespace app {

using test_status_line::Field;
using test_status_line::Format;

// Besides returning the record, this keeps a copy under its id, so that SnapshotRecord can later
// give the state a title was built from. Reading the same id again replaces the copy. Methods that
// call CachedRecord directly, such as the Ethernet titles, leave no copy.
std::vector<BYTE> TestStatusLines::Read(DWORD structId) {
    std::vector<BYTE> record = m_source.CachedRecord(structId);
    m_snapshot[structId] = record;
    return record;
}

// Null means no title has read this id through Read so far. Otherwise the pointer leads to the
// stored copy itself, whose content changes with the next Read of that id.
const std::vector<BYTE>* TestStatusLines::SnapshotRecord(DWORD structId) const {
    auto it = m_snapshot.find(structId);
    return it == m_snapshot.end() ? nullptr : &it->second;
}

// Chooses by m_sdh as last set, without asking the source, so an entry method such as
// BuildTestPathTitle must refresh the flag first. Where the result serves as a format, both
// wordings need the same conversions in the same order. Callers use c_str() within the same
// expression, because the returned string is a temporary that ends with it.
std::string TestStatusLines::Wording(const char* sonet, const char* sdh) const {
    return m_sdh ? sdh : sonet;
}

// The last piece of most titles: the name of the generator's pattern, or a fixed caption when the
// record is set to live traffic. For the DS3 generator that means byte 81 is tested first, and if
// it is not 1 the DWORD at byte 8 selects the pattern.
std::string TestStatusLines::Payload(DWORD generator) {
    const test_status_line::Generator& g = test_status_line::GeneratorOf(generator);
    const std::vector<BYTE> record = Read(generator);
    if (Field<BYTE>(record, g.liveOffset) == 1) {
        return g_strAnalyzerPanelCaptions.Text(35);
    }
    // The width has to follow the record: reading a DWORD where the pattern is one byte would take
    // the three following bytes into the index.
    const DWORD pattern = g.widePattern ? Field<DWORD>(record, g.patternOffset)
                                        : Field<BYTE>(record, g.patternOffset);
    return g.patterns.Text(pattern);
}

// --- Status lines --------------------------------------------------------------------------------

std::array<std::string, 2> TestStatusLines::BuildTestStatusText(int onlyWhenChanged) {
    // One copy of the record serves both tests, so the two lines describe the same moment, and it
    // becomes the reference for the next call at the end.
    const std::vector<BYTE> testCase = m_source.CachedRecord(title_record::kTestCase);
    std::array<std::string, 2> lines;
    for (int test = 0; test < 2; ++test) {
        const std::size_t typeOffset = test == 0 ? 4 : 21;
        const std::size_t timeOffset = test == 0 ? 8 : 25;
        const std::size_t nameOffset = test == 0 ? 56 : 77;
        std::string name = test_status_line::EscapeAmpersands(
            test_status_line::TextField(testCase, nameOffset, 21));
        // Padded to eight characters as shown: a UTF-8 continuation byte is no character.
        const std::size_t shown = platform::CountUtf8Characters(name);
        // Counting characters rather than bytes keeps the columns aligned: "Büro" is five bytes in
        // UTF-8 but four characters, so it gets four spaces. Names of eight or more characters are
        // left whole.
        if (shown < 8) {
            name.append(8 - shown, ' ');
        }
        std::string line = name + ":[";
        // Whole seconds only: a stored 90500 gives 90, and the remainder is dropped.
        const std::uint64_t seconds = Field<std::uint64_t>(testCase, timeOffset) / 1000;
        char duration[TimeStampValue::kTextSize] = {};
        TimeStampValue clock(nullptr);
        clock.GetText(static_cast<std::uint32_t>(seconds), duration);
        line += duration;
        line += "] ";

        std::vector<BYTE> roundTrip;
        // The order of the conditions matters: the first call fills `roundTrip`, which the other
        // two then read. A result other than 1 ends the test before the record is looked at.
        const bool measuring = m_source.RoundTripDelayConfig(test, roundTrip) == 1 &&
                               Field<BYTE>(roundTrip, 22) == 1 && Field<DWORD>(roundTrip, 6) != 0;
        if (measuring) {
            // The flag marks the stored title as the delay text. That text is rebuilt on each call
            // while the measurement runs, whatever `onlyWhenChanged` says.
            m_roundTrip[test] = true;
            m_storedTitles[test] = BuildRoundTripDelayText(test);
        } else {
            // The measurement has just ended. Clearing the stored delay text forces a rebuild
            // below even when the test type is unchanged; otherwise the old sentence would stay on
            // the line.
            if (m_roundTrip[test]) {
                m_roundTrip[test] = false;
                m_storedTitles[test].clear();
            }
            const auto type = Field<std::int32_t>(testCase, typeOffset);
            // With a nonzero `onlyWhenChanged` the title is rebuilt only when it is empty or the
            // test type differs from the last call's. A new pattern or channel under the same type
            // then keeps the old title; passing 0 picks it up.
            if (m_storedTitles[test].empty() || onlyWhenChanged == 0 ||
                type != Field<std::int32_t>(m_testCaseSnapshot, typeOffset)) {
                m_storedTitles[test] = BuildTestPathTitle(type);
            }
        }
        line += m_storedTitles[test];
        lines[test] = line;
    }
    // This must follow the loop: replaced earlier, the second test would be compared with its own
    // new type and a change would be missed.
    m_testCaseSnapshot = testCase;
    return lines;
}

// Refreshes m_sdh itself, since BuildTestStatusText calls it without going through
// BuildTestPathTitle.
std::string TestStatusLines::BuildRoundTripDelayText(int test) {
    m_sdh = m_source.SdhNaming();
    const TextTable& names = m_sdh ? g_strDs1E1NamesSdh : g_strDs1E1Names;
    std::string subject;
    // Resource 0 is asked first, so a test that owns both resources is named by the first entry.
    if (m_source.ResourceOwner(0) == test) {
        subject = Format("%s %s", names.Text(0), g_strPanelTitles.Text(62));
    } else if (m_source.ResourceOwner(2) == test) {
        subject = Format("%s %s", names.Text(1), g_strPanelTitles.Text(62));
    }
    return Format("%s is Enabled.", subject.c_str());
}

// --- Channel texts -------------------------------------------------------------------------------

std::string TestStatusLines::StsChannel(DWORD structId, int maxKind, bool wideNumber) {
    const std::vector<BYTE> record = Read(structId);
    const int kind = Field<BYTE>(record, 5);
    // Both forms start at byte 6; only the width differs. OC-3 keeps the number in one byte, the
    // higher rates in a WORD.
    const int number = wideNumber ? Field<WORD>(record, 6) : Field<BYTE>(record, 6);
    // Each rate passes the highest concatenation kind it can carry, 1 for OC-3 up to 4 for OC-192.
    // A kind beyond it gives a single blank and is not used as a table index.
    if (kind > maxKind) {
        return " ";
    }
    // Numbers are stored from 0 and shown from 1.
    return Format("%s #%d", g_strStsConcatenations.TextIn(static_cast<std::size_t>(kind), 0),
                  number + 1);
}

std::string TestStatusLines::FormatOc3StsChannel() {
    return StsChannel(title_record::kOc3Mux, 1, false);
}
std::string TestStatusLines::FormatOc12StsChannel() {
    return StsChannel(title_record::kOc12Mux, 2, true);
}
std::string TestStatusLines::FormatOc48StsChannel() {
    return StsChannel(title_record::kOc48Mux, 3, true);
}
std::string TestStatusLines::FormatOc192StsChannel() {
    return StsChannel(title_record::kOc192Mux, 4, true);
}

// Writes the position of a VT or VC either as group and member or as one running number, depending
// on the numbering setting. It serves SONET and SDH alike; the callers supply the two names.
std::string TestStatusLines::PdhChannel(DWORD structId, const char* group, const char* member) {
    const std::vector<BYTE> record = Read(structId);
    const int g = Field<BYTE>(record, 19);
    const int m = Field<BYTE>(record, 20);
    if (m_source.ChannelNumbering() == 1) {
        return Format("%s #%d %s #%d", group, g + 1, member, m + 1);
    }
    // The running number goes through the seven groups first and then to the next member: group 2,
    // member 1 (both from 0) gives 7 * 1 + 2 + 1 = 10. The highest VT1.5, group 6 and member 3,
    // gives 28.
    return Format("%s #%d", member, 7 * m + g + 1);
}

std::string TestStatusLines::FormatVt15Channel() {
    return PdhChannel(title_record::kVt15Mux, "VTG", "VT1.5");
}
std::string TestStatusLines::FormatVt2Channel() {
    return PdhChannel(title_record::kVt2Mux, "VTG", "VT2");
}
std::string TestStatusLines::FormatVc12Channel() {
    return PdhChannel(title_record::kVc12Mux, "TUG-2", "VC-12");
}
std::string TestStatusLines::FormatVc11Channel() {
    return PdhChannel(title_record::kVc11Mux, "TUG-2", "VC-11");
}

// Here the tributaries of one DS2 are numbered in a row before the next DS2 begins, the opposite
// of PdhChannel.
std::string TestStatusLines::FormatM13Ds1Channel() {
    m_sdh = m_source.SdhNaming();
    const std::vector<BYTE> record = Read(title_record::kM13Ds1Mux);
    const int ds2 = Field<BYTE>(record, 23);
    const int tributary = Field<BYTE>(record, 24);
    const int perDs2 = Field<BYTE>(record, 26);
    const std::size_t r = m_sdh ? 1 : 0;
    if (m_source.ChannelNumbering() == 1) {
        // The label tables hold three entries per naming, so the index is 0 for SONET and 3 for
        // SDH. FormatM13E1Channel takes the third entry of the same rows, 2 or 5.
        return Format("%s%d - %s%d", g_strMuxHighLevelLabels.Entry(3 * r), ds2 + 1,
                      g_strMuxLowLevelLabels.Entry(3 * r), tributary + 1);
    }
    // The record itself says how many tributaries a DS2 has. With 4 per DS2, DS2 index 2 and
    // tributary index 1 give 2 * 4 + 1 + 1 = 10.
    return Format(m_sdh ? "1.5M #%d" : "DS1 #%d", ds2 * perDs2 + tributary + 1);
}

std::string TestStatusLines::FormatM13E1Channel() {
    m_sdh = m_source.SdhNaming();
    const std::vector<BYTE> record = Read(title_record::kM13E1Mux);
    const int ds2 = Field<BYTE>(record, 23);
    const int tributary = Field<BYTE>(record, 24);
    const std::size_t r = m_sdh ? 1 : 0;
    if (m_source.ChannelNumbering() == 1) {
        return Format("%s%d - %s%d", g_strMuxHighLevelLabels.Entry(3 * r + 2), ds2 + 1,
                      g_strMuxLowLevelLabels.Entry(3 * r + 2), tributary + 1);
    }
    // An E1 mapping has a fixed three tributaries per DS2: DS2 index 2 and tributary index 1 give
    // 3 * 2 + 1 + 1 = 8.
    return Format(m_sdh ? "2M #%d" : "E1 #%d", 3 * ds2 + tributary + 1);
}

std::string TestStatusLines::FormatE13Channel() {
    m_sdh = m_source.SdhNaming();
    const std::vector<BYTE> record = Read(title_record::kE13Mux);
    // Unlike the M13 records, this one holds a single running index from 0, which is split in
    // fours for the two-level form: 6 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3, or plain #7 in the
    // other numbering.
    const DWORD n = Field<DWORD>(record, 9);
    const std::size_t r = m_sdh ? 1 : 0;
    if (m_source.ChannelNumbering() == 1) {
        return Format("%s #%u - %s #%u", g_strE13LevelNames.Entry(2 * r), n / 4 + 1,
                      g_strE13LevelNames.Entry(2 * r + 1), n % 4 + 1);
    }
    return Format("%s #%u", g_strE13LevelNames.Entry(2 * r + 1), n + 1);
}

// Takes the record its caller has already read, so this one body serves the AU-3 records of all
// STM rates. Both numbers are stored from 0.
std::string TestStatusLines::FormatAu3Channel(const std::vector<BYTE>& stm) {
    return Format("AUG-1 #%d AU-3 #%d", Field<BYTE>(stm, 9) + 1, Field<BYTE>(stm, 11) + 1);
}

// Byte 8 tells how the AU-4 is filled and so decides the wording. `vc3` matters only for value 1,
// where it adds the container name; the other values name their container themselves.
std::string TestStatusLines::FormatAu4Channel(const std::vector<BYTE>& stm, int vc3) {
    const int number = Field<BYTE>(stm, 9) + 1;
    switch (Field<BYTE>(stm, 8)) {
    case 1:
        return Format(vc3 == 1 ? "AU-4 #%d TUG-3 #%d VC-3" : "AU-4 #%d TUG-3 #%d", number,
                      Field<BYTE>(stm, 10) + 1);
    case 2:
        return Format("AU-4 #%d VC-4", number);
    case 3:
        return Format("AU-4-4c #%d VC-4-4c", number);
    case 4:
        return Format("AU-4-16c #%d VC-4-16c", number);
    case 5:
        return Format("AU-4-64c #%d VC-4-64c", number);
    // Also reached by a record too short to hold byte 8, which reads as 0 and gives "Timeslot #1"
    // when byte 9 is absent too.
    default:
        return Format("Timeslot #%d", number);
    }
}

// --- Title pieces --------------------------------------------------------------------------------

std::string TestStatusLines::BuildE1OverVt2Title(const std::string& prefix) {
    // The naming flag is not refreshed here; `prefix` and this piece rely on the value
    // BuildTestPathTitle set before both were made.
    const std::string channel = FormatVt2Channel();
    const std::string payload = Payload(title_record::kE1Generator);
    return Format(Wording("%s %s E1 %s", "%s %s 2M %s").c_str(), prefix.c_str(), channel.c_str(),
                  payload.c_str());
}

std::string TestStatusLines::BuildE1OverM13Title(const std::string& prefix) {
    const std::string channel = FormatM13E1Channel();
    const std::string payload = Payload(title_record::kE1Generator);
    return Format(Wording("%s DS3-M13 %s %s", "%s 45M-M13 %s %s").c_str(), prefix.c_str(),
                  channel.c_str(), payload.c_str());
}

// This and the E34 and E134 builders refresh m_sdh themselves, so each also works when called on
// its own. E4GroupTitle puts their result behind a line or STM prefix.
std::string TestStatusLines::BuildE4Title() {
    m_sdh = m_source.SdhNaming();
    const std::string payload = Payload(title_record::kE4Generator);
    return Format(Wording("E4 %s", "140M %s").c_str(), payload.c_str());
}

std::string TestStatusLines::BuildE34Title() {
    m_sdh = m_source.SdhNaming();
    const int e3 = Field<WORD>(Read(title_record::kE34Mux), 8) + 1;
    const std::string payload = Payload(title_record::kE3Generator);
    return Format(Wording("E34 E3 #%d %s", "E34 34M #%d %s").c_str(), e3, payload.c_str());
}

std::string TestStatusLines::BuildE134Title() {
    m_sdh = m_source.SdhNaming();
    // The E3 number comes from the same WORD as in BuildE34Title, stored from 0; the E13 level
    // below it has its own record.
    const int e3 = Field<WORD>(Read(title_record::kE34Mux), 8) + 1;
    const std::string channel = FormatE13Channel();
    const std::string payload = Payload(title_record::kE1Generator);
    return Format(Wording("E34 E3 #%d E13 %s %s", "E34 34M #%d E13 %s %s").c_str(), e3,
                  channel.c_str(), payload.c_str());
}

bool EthernetTitleFieldsDiffer(const std::vector<BYTE>& fresh, const std::vector<BYTE>& copy) {
    using test_status_line::kEthernetTitleBytes;
    for (const auto& [offset, size] : kEthernetTitleBytes) {
        // The first field missing from either record ends the comparison, and the sizes decide.
        // Two 30-byte records whose first five fields agree stop at port 2's speed and count as
        // equal; an empty copy against a filled record counts as different.
        if (fresh.size() < offset + size || copy.size() < offset + size) {
            return fresh.size() != copy.size();
        }
        if (std::memcmp(fresh.data() + offset, copy.data() + offset, size) != 0) {
            return true;
        }
    }
    return false;
}

// Gives the index into g_strEthernetPortTypes: 1 for speed 10, 2 for 100, 3 or 4 for 1000
// depending on the medium, and 0 for another speed. A `port` other than 1 means the first port.
int TestStatusLines::GetEthernetPortType(int port) {
    const std::vector<BYTE> setup = m_source.CachedRecord(title_record::kInterfaceSetup);
    const std::size_t p = port == 1 ? 1 : 0;
    const DWORD speed = Field<DWORD>(setup, test_status_line::kPortSpeed + 20 * p);
    if (speed == 1000) {
        return Field<BYTE>(setup, test_status_line::kPortMedium + 20 * p) == 2 ? 3 : 4;
    }
    return speed == 100 ? 2 : speed == 10 ? 1 : 0;
}

std::string TestStatusLines::BuildPacketAnalyzerTitle(int port) {
    const std::vector<BYTE> setup = m_source.CachedRecord(title_record::kInterfaceSetup);
    const BYTE topology = Field<BYTE>(setup, 4);
    const char* topologyText = g_strEthernetTopologies.Text(topology);
    // In this topology the title covers both ports, so `port` plays no part.
    if (topology == 2) {
        return Format("%s Packet Analyzer (P#1 %s P#2 %s)", topologyText,
                      g_strEthernetPortTypes.Text(GetEthernetPortType(0)),
                      g_strEthernetPortTypes.Text(GetEthernetPortType(1)));
    }
    const char* portType = g_strEthernetPortTypes.Text(GetEthernetPortType(port));
    if (topology == 1) {
        return Format("%s Port #%d Packet Analyzer (%s)", portType, port + 1, topologyText);
    }
    // Byte 5 is consulted only when the topology is neither 1 nor 2; a value other than 2 reads as
    // master.
    return Format(Field<BYTE>(setup, 5) == 2 ? "%s Port #%d Packet Analyzer (%s - Remote)"
                                             : "%s Port #%d Packet Analyzer (%s - Master)",
                  portType, port + 1, topologyText);
}

std::string TestStatusLines::BuildBertAnalyzerTitle(int port) {
    const std::vector<BYTE> setup = m_source.CachedRecord(title_record::kInterfaceSetup);
    // The second port's BERT record has the id right after the first one's, so the two ids must
    // stay neighbours.
    const std::vector<BYTE> bert =
        m_source.CachedRecord(title_record::kGigaBertGenerator + (port == 1 ? 1 : 0));
    const BYTE topology = Field<BYTE>(setup, 4);
    if (topology == 2) {
        return Format("%s BERT Analyzer (P#1 %s P#2 %s)", g_strEthernetTopologies.Text(topology),
                      g_strEthernetPortTypes.Text(GetEthernetPortType(0)),
                      g_strEthernetPortTypes.Text(GetEthernetPortType(1)));
    }
    return Format("%s Port #%d BERT Analyzer %s",
                  g_strEthernetPortTypes.Text(GetEthernetPortType(port)), port + 1,
                  g_strGigePatterns.Text(Field<BYTE>(bert, 11)));
}

// --- Path titles ---------------------------------------------------------------------------------

std::string TestStatusLines::OcTitle(TestTypeCode type) {
    const TestTypeInfo& info = TestTypeOf(type);
    const char* oc = test_status_line::OcName(info.rate);
    std::string sts;
    // The rate decides which mux record the channel text comes from. The position in the group,
    // below, then decides what is carried inside that channel.
    switch (info.rate) {
    case TestRate::Oc3:
        sts = FormatOc3StsChannel();
        break;
    case TestRate::Oc12:
        sts = FormatOc12StsChannel();
        break;
    case TestRate::Oc48:
        sts = FormatOc48StsChannel();
        break;
    default:
        sts = FormatOc192StsChannel();
        break;
    }
    switch (info.position) {
    case 0: {
        const std::string p = Payload(title_record::kDs3Generator);
        return Format(Wording("%s %s DS3 %s", "%s %s 45M %s").c_str(), oc, sts.c_str(), p.c_str());
    }
    case 1: {
        const std::string vt = FormatVt15Channel();
        const std::string p = Payload(title_record::kDs1Generator);
        return Format(Wording("%s %s %s DS1 %s", "%s %s %s 1.5M %s").c_str(), oc, sts.c_str(),
                      vt.c_str(), p.c_str());
    }
    case 2: {
        const std::string m13 = FormatM13Ds1Channel();
        const std::string p = Payload(title_record::kDs1Generator);
        return Format(Wording("%s %s DS3-M13 %s %s", "%s %s 45M-M13 %s %s").c_str(), oc,
                      sts.c_str(), m13.c_str(), p.c_str());
    }
    // Any other position is a pattern that fills the whole STS channel, so no inner channel is
    // named.
    default: {
        const std::string p = Payload(title_record::kSonetPatternGenerator);
        return Format("%s %s %s", oc, sts.c_str(), p.c_str());
    }
    }
}

std::string TestStatusLines::SdhTitle(TestTypeCode type) {
    const TestTypeInfo& info = TestTypeOf(type);
    // STM-0e has no AU channel to name and reads no STM record, so its head is fixed.
    const bool stm0e = info.group == TestGroup::Stm0e;
    std::string head; // "STM-0e" or "STM-R A"
    if (stm0e) {
        head = "STM-0e";
    } else {
        const test_status_line::StmSource stm = test_status_line::StmOf(type);
        const std::vector<BYTE> record = Read(stm.id);
        // Position 8 is the VC-3 test: in the AU-4 group the container name comes from here, as
        // part of the head.
        const std::string au = info.group == TestGroup::SdhAu3
                                   ? FormatAu3Channel(record)
                                   : FormatAu4Channel(record, info.position == 8 ? 1 : 0);
        head = Format("STM-%s %s", stm.rate, au.c_str());
    }
    // `h` points into `head`, which must therefore not change from here on.
    const char* h = head.c_str();
    switch (info.position) {
    case 0: {
        const std::string p = Payload(title_record::kDs3Generator);
        return Format(Wording("%s DS3 %s", "%s 45M %s").c_str(), h, p.c_str());
    }
    case 1: {
        const std::string p = Payload(title_record::kE3Generator);
        return Format(Wording("%s E3 %s", "%s 34M %s").c_str(), h, p.c_str());
    }
    case 2: {
        const std::string c = FormatM13Ds1Channel();
        const std::string p = Payload(title_record::kDs1Generator);
        return Format(Wording("%s DS3-M13 %s %s", "%s 45M-M13 %s %s").c_str(), h, c.c_str(),
                      p.c_str());
    }
    case 3: {
        const std::string c = FormatM13E1Channel();
        const std::string p = Payload(title_record::kE1Generator);
        return Format(Wording("%s DS3-M13 %s %s", "%s 45M-M13 %s %s").c_str(), h, c.c_str(),
                      p.c_str());
    }
    case 4: {
        const std::string c = FormatE13Channel();
        const std::string p = Payload(title_record::kE1Generator);
        return Format(Wording("%s E3-E13 %s %s", "%s 34M-E13 %s %s").c_str(), h, c.c_str(),
                      p.c_str());
    }
    // Three pairings share this branch: 5 is a DS1 in a VC-12, 6 an E1 in a VC-12 and 7 a DS1 in a
    // VC-11.
    case 5:
    case 6:
    case 7: {
        const std::string c = info.position == 7 ? FormatVc11Channel() : FormatVc12Channel();
        const bool e1 = info.position == 6;
        const std::string p =
            Payload(e1 ? title_record::kE1Generator : title_record::kDs1Generator);
        return Format(e1 ? Wording("%s %s E1 %s", "%s %s 2M %s").c_str()
                         : Wording("%s %s DS1 %s", "%s %s 1.5M %s").c_str(),
                      h, c.c_str(), p.c_str());
    }
    default: {
        const std::string p = Payload(title_record::kSonetPatternGenerator);
        // The AU-4 channel names its own container; STM-0e has its one VC-3 only.
        return Format(info.group == TestGroup::SdhAu3 ? "%s VC-3 %s" : "%s %s", h, p.c_str());
    }
    }
}

std::string TestStatusLines::E4GroupTitle(TestTypeCode type) {
    const TestTypeInfo& info = TestTypeOf(type);
    if (info.implementation != TestImplementation::Implemented) {
        return "Not Implemented";
    }
    // Position 0 is the signal on its own line, without an STM around it. The E34 and E134 pieces
    // then get the line's name in front, as in "E4-E34 E3 #1" followed by the pattern.
    if (info.position == 0) {
        if (info.group == TestGroup::E4) {
            return BuildE4Title();
        }
        const std::string piece = info.group == TestGroup::E34 ? BuildE34Title() : BuildE134Title();
        return Format(Wording("E4-%s", "140M-%s").c_str(), piece.c_str());
    }
    const test_status_line::StmSource stm = test_status_line::StmOf(type);
    const std::vector<BYTE> record = Read(stm.id);
    // The inner signal needs the whole VC-4, which FormatAu4Channel knows as value 2 of this byte.
    if (Field<BYTE>(record, 8) != 2) {
        // Not a VC-4 yet: the title stays as the line's owner shows it.
        const int owner = m_source.ResourceOwner(8);
        // An owner outside 0 and 1 would not be an index of the two stored titles, so it gives an
        // empty text. BuildTestStatusText finds an empty title on its next call and tries again.
        return owner == 0 || owner == 1 ? m_storedTitles[owner] : std::string();
    }
    // Byte 8 is known to be 2 here, so the text is the "VC-4" form and the second argument has no
    // effect.
    const std::string au = FormatAu4Channel(record, 1);
    const std::string piece = info.group == TestGroup::E4    ? BuildE4Title()
                              : info.group == TestGroup::E34 ? BuildE34Title()
                                                             : BuildE134Title();
    return Format("STM-%s %s %s", stm.rate, au.c_str(), piece.c_str());
}

// Turns a test type into its title: the type's table row gives group, rate and position, and the
// group selects the builder. The naming flag is read first because the builders below, through
// Wording, depend on it. Most builders read through Read, so building a title also renews the
// snapshots.
std::string TestStatusLines::BuildTestPathTitle(TestTypeCode type) {
    m_sdh = m_source.SdhNaming();
    const TestTypeInfo& info = TestTypeOf(type);
    switch (info.group) {
    case TestGroup::None:
        return "unused";
    case TestGroup::Ds1:
        return Format(Wording("DS1 %s", "1.5M %s").c_str(),
                      Payload(title_record::kDs1Generator).c_str());
    case TestGroup::Ds3:
        return Format(Wording("DS3 %s", "45M %s").c_str(),
                      Payload(title_record::kDs3Generator).c_str());
    case TestGroup::Ds3M13: {
        const std::string c = FormatM13Ds1Channel();
        const std::string p = Payload(title_record::kDs1Generator);
        return Format(Wording("DS3-M13 %s %s", "45M-M13 %s %s").c_str(), c.c_str(), p.c_str());
    }
    case TestGroup::Sts1:
        switch (info.position) {
        case 0:
            return Format(Wording("STS-1 DS3 %s", "STS-1 45M %s").c_str(),
                          Payload(title_record::kDs3Generator).c_str());
        case 1: {
            const std::string c = FormatM13Ds1Channel();
            const std::string p = Payload(title_record::kDs1Generator);
            return Format(Wording("STS-1 DS3-M13 %s %s", "STS-1 45M-M13 %s %s").c_str(), c.c_str(),
                          p.c_str());
        }
        case 2: {
            const std::string c = FormatVt15Channel();
            const std::string p = Payload(title_record::kDs1Generator);
            return Format(Wording("STS-1 %s DS1 %s", "STS-1 %s 1.5M %s").c_str(), c.c_str(),
                          p.c_str());
        }
        default:
            return Format("STS-1 %s", Payload(title_record::kSonetPatternGenerator).c_str());
        }
    case TestGroup::Oc3:
    case TestGroup::Oc12:
    case TestGroup::Oc48:
    case TestGroup::Oc192:
        return OcTitle(type);
    case TestGroup::E1OverVt2:
    case TestGroup::E1OverM13: {
        // Checked before the prefix is built, so a type without an implementation reads no record.
        if (info.implementation != TestImplementation::Implemented) {
            return info.group == TestGroup::E1OverVt2 ? "Not Implemented Yet"
                                                      : "Not Implemented yet";
        }
        // Stays as it is for a rate outside the four OC ones; those replace it with their name and
        // STS channel.
        std::string prefix = "STS-1";
        switch (info.rate) {
        case TestRate::Oc3:
            prefix = Format("OC-3 %s", FormatOc3StsChannel().c_str());
            break;
        case TestRate::Oc12:
            prefix = Format("OC-12 %s", FormatOc12StsChannel().c_str());
            break;
        case TestRate::Oc48:
            prefix = Format("OC-48 %s", FormatOc48StsChannel().c_str());
            break;
        case TestRate::Oc192:
            prefix = Format("OC-192 %s", FormatOc192StsChannel().c_str());
            break;
        default:
            break;
        }
        return info.group == TestGroup::E1OverVt2 ? BuildE1OverVt2Title(prefix)
                                                  : BuildE1OverM13Title(prefix);
    }
    case TestGroup::SignalMeasurement: {
        // The table has one row per naming and the position selects the entry, so Wording is not
        // needed.
        return Format("%s Signal Measurement",
                      g_strSignalMeasurementNames.RowText(m_sdh ? 1 : 0, info.position));
    }
    case TestGroup::PacketAnalyzer:
        // Type 62 is the second port's analyzer and, below, 65 the second port's BERT; other types
        // of these groups mean the first port.
        return BuildPacketAnalyzerTitle(type == 62 ? 1 : 0);
    case TestGroup::EthernetBert:
        return BuildBertAnalyzerTitle(type == 65 ? 1 : 0);
    case TestGroup::E1:
        return Format(Wording("E1 %s", "2M %s").c_str(),
                      Payload(title_record::kE1Generator).c_str());
    case TestGroup::E3:
        return Format(Wording("E3 %s", "34M %s").c_str(),
                      Payload(title_record::kE3Generator).c_str());
    case TestGroup::E3E13: {
        const std::string c = FormatE13Channel();
        const std::string p = Payload(title_record::kE1Generator);
        return Format(Wording("E3-E13 %s %s", "34M-E13 %s %s").c_str(), c.c_str(), p.c_str());
    }
    case TestGroup::Ds3M13E1: {
        const std::string c = FormatM13E1Channel();
        const std::string p = Payload(title_record::kE1Generator);
        return Format(Wording("DS3-M13 %s %s", "45M-M13 %s %s").c_str(), c.c_str(), p.c_str());
    }
    case TestGroup::Stm0e:
    case TestGroup::SdhAu3:
    case TestGroup::SdhAu4:
        return SdhTitle(type);
    case TestGroup::E4:
    case TestGroup::E34:
    case TestGroup::E134:
        return E4GroupTitle(type);
    }
    // Reached only by a group value that has no case above; it gives the same text as the None
    // group.
    return "unused";
}

} // namespace app
