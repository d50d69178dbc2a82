/*
 * Checks the path titles and two-line status text that app::TestStatusLines builds, using a fake
 * source filled with raw byte records. The title tests hand a test code straight to
 * BuildTestPathTitle, while the status tests write a type, name and elapsed time into the test
 * case record and go through BuildTestStatusText. Setters write fields at fixed byte offsets, and
 * the builder reads them back through the TitleSource overrides. A TestStatusLines object keeps
 * titles and record copies between calls, so in the status tests the order of record changes and
 * builds is part of what is checked.
 */
#include "src/app/TestStatusLine.h"

#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace test_status_line_test {

namespace rec = app::title_record;

// Holds everything the builder can ask for in plain public members, so a test can change one field
// between two builds. Untouched records read as zeros, which is a valid setting: a zeroed DS1
// generator record, for instance, gives the pattern PRBS 2E23-1.
class FakeTitleSource : public app::TitleSource {
public:
    // Only reads made through this override are counted. The setters and the expectations use
    // Record directly, so they leave the counts alone.
    std::vector<BYTE> CachedRecord(DWORD id) override {
        ++reads[id];
        return Record(id);
    }
    // The stored bytes are brought to exactly 64 and the test index is written over bytes 18 to
    // 21. A cleared roundTrip entry therefore still yields a full record, with a zero state at
    // offset 6. The status is returned separately, so a test can pair an active record with a
    // failed read.
    BYTE RoundTripDelayConfig(int test, std::vector<BYTE>& record) override {
        record = roundTrip[test & 1];
        record.resize(64, 0);
        std::uint32_t index = static_cast<std::uint32_t>(test);
        std::memcpy(record.data() + 18, &index, 4);
        return roundTripStatus;
    }
    bool SdhNaming() override { return sdh; }
    BYTE ChannelNumbering() override { return numbering; }
    // The map's operator[] adds a missing slot with the value 0, which reads as owned by test 0
    // and not as unowned. A slot the builder asks for has to be listed in owners to start at -1.
    int ResourceOwner(int slot) override { return owners[slot]; }

    // Creates the record on first use and keeps it at 128 bytes, so repeated calls neither move
    // the buffer nor clear fields set earlier.
    std::vector<BYTE>& Record(DWORD id) {
        auto& r = records[id];
        r.resize(128, 0);
        return r;
    }
    // The field width comes from T, so callers name the type explicitly: a plain literal would
    // write four bytes and overwrite its neighbours. The copy also copes with unaligned offsets
    // such as 21 or 41. Nothing checks the range, so offset plus size must stay within 128.
    template <class T> void Set(DWORD id, std::size_t offset, T value) {
        std::memcpy(Record(id).data() + offset, &value, sizeof value);
    }
    // Each name field is 21 bytes, at 56 for test 0 and directly after it at 77 for test 1.
    // Clearing the field first removes the tail of a longer earlier name, and copying at most 20
    // characters leaves a terminating zero.
    void SetName(int test, const char* name) {
        std::vector<BYTE>& r = Record(rec::kTestCase);
        std::memset(r.data() + (test == 0 ? 56 : 77), 0, 21);
        std::memcpy(r.data() + (test == 0 ? 56 : 77), name,
                    std::min<std::size_t>(20, std::strlen(name)));
    }
    // The per-test fields lie 17 bytes apart: type at 4 and 21, elapsed milliseconds at 8 and 25.
    // Any test index other than 0 selects the second set.
    void SetType(int test, std::int32_t type) { Set(rec::kTestCase, test == 0 ? 4 : 21, type); }
    void SetElapsed(int test, std::uint64_t ms) { Set(rec::kTestCase, test == 0 ? 8 : 25, ms); }
    // Makes the record count as a running measurement: byte 22 is set and the 32-bit state at
    // offset 6 is 1. The index is not masked here as it is in RoundTripDelayConfig, so it must be
    // 0 or 1.
    void StartRoundTrip(int test) {
        roundTrip[test].assign(64, 0);
        roundTrip[test][22] = 1;
        std::uint32_t state = 1;
        std::memcpy(roundTrip[test].data() + 6, &state, 4);
    }

    std::map<DWORD, std::vector<BYTE>> records;
    std::map<DWORD, int> reads;
    std::vector<BYTE> roundTrip[2];
    BYTE roundTripStatus = 1;
    bool sdh = false;
    BYTE numbering = 1;
    // An owner is a test index, or -1 for none. The round trip notice takes its signal name from
    // here, with slot 0 giving DS1 and slot 2 giving E1.
    std::map<int, int> owners{{0, -1}, {2, -1}, {8, -1}};
};

// Channel records with numbers that show which field went where.
void FillChannels(FakeTitleSource& s) {
    s.Set<BYTE>(rec::kSonetPatternGenerator, 4, 3); // "1100"
    s.Set<BYTE>(rec::kOc3Mux, 5, 0);
    // Channel numbers are stored from zero and shown from one, so a stored 1 reads as #2 and a
    // number field left at zero reads as #1.
    s.Set<BYTE>(rec::kOc3Mux, 6, 1); // STS-1 #2
    s.Set<BYTE>(rec::kOc12Mux, 5, 1);
    s.Set<WORD>(rec::kOc12Mux, 6, 3);  // STS-3c #4
    s.Set<BYTE>(rec::kOc48Mux, 5, 3);  // STS-48c #1
    s.Set<BYTE>(rec::kOc192Mux, 5, 4); // STS-192c #1
    s.Set<BYTE>(rec::kVt15Mux, 19, 0);
    // The tributary number steps through the groups first: VT index times 7, plus group index,
    // plus 1. Here that is 2 * 7 + 0 + 1 = 15.
    s.Set<BYTE>(rec::kVt15Mux, 20, 2); // VTG #1 VT1.5 #3, tributary 15
    s.Set<BYTE>(rec::kVt2Mux, 19, 1);
    s.Set<BYTE>(rec::kVt2Mux, 20, 0); // VTG #2 VT2 #1, tributary 2
    s.Set<BYTE>(rec::kVc12Mux, 19, 2);
    s.Set<BYTE>(rec::kVc12Mux, 20, 1); // TUG-2 #3 VC-12 #2, tributary 10
    s.Set<BYTE>(rec::kM13Ds1Mux, 23, 1);
    s.Set<BYTE>(rec::kM13Ds1Mux, 24, 2);
    // Byte 26 is the count of DS1s per DS2 used for tributary numbering: 1 * 4 + 2 + 1 = 7.
    s.Set<BYTE>(rec::kM13Ds1Mux, 26, 4); // DS2 #2 - DS1 #3, tributary 7
    s.Set<BYTE>(rec::kM13E1Mux, 23, 1);
    s.Set<BYTE>(rec::kM13E1Mux, 24, 2);
    s.Set<BYTE>(rec::kM13E1Mux, 26, 4); // 6.3M #2 - E1 #3, tributary 6 (always 3 per DS2)
    // One zero-based number carries both levels, four E1s to an E2: 5 / 4 = 1 gives E2 #2 and 5 %
    // 4 = 1 gives E1 #2.
    s.Set<DWORD>(rec::kE13Mux, 9, 5);   // E2 #2 - E1 #2, tributary 6
    s.Set<WORD>(rec::kE34Mux, 8, 2);    // E3 #3
    s.Set<BYTE>(rec::kStm1Au3Mux, 9, 0);
    s.Set<BYTE>(rec::kStm1Au3Mux, 11, 2); // AUG-1 #1 AU-3 #3
    s.Set<BYTE>(rec::kStm1Au4Mux, 8, 1);
    // Byte 8 is the AU-4 kind, and 1 selects the TUG-3 form, with byte 10 as the TUG-3 index. Kind
    // 2, used for STM-4 below, shows VC-4 and no TUG-3.
    s.Set<BYTE>(rec::kStm1Au4Mux, 10, 1); // AU-4 #1 TUG-3 #2
    s.Set<BYTE>(rec::kStm4Au4Mux, 8, 2);
    s.Set<BYTE>(rec::kStm4Au4Mux, 9, 3);  // AU-4 #4 VC-4
    s.Set<BYTE>(rec::kStm16Au4Mux, 8, 3); // AU-4-4c #1 VC-4-4c
    s.Set<BYTE>(rec::kStm64Au4Mux, 8, 7); // Timeslot #1
    // Ethernet: single-port loopback, port 1 1000Base-X, port 2 100Base-T.
    s.Set<BYTE>(rec::kInterfaceSetup, 4, 1);
    // Port 1 has its medium at 6 and its speed at 21; port 2 has the same fields 20 bytes later,
    // at 26 and 41. Port 2's medium stays zero, which at speed 100 gives 100Base-T.
    s.Set<BYTE>(rec::kInterfaceSetup, 6, 2);
    s.Set<DWORD>(rec::kInterfaceSetup, 21, 1000);
    s.Set<DWORD>(rec::kInterfaceSetup, 41, 100);
    s.Set<BYTE>(rec::kGigaBertGenerator, 11, 2);
}

// The sdh flag swaps signal names, such as DS1 for 1.5M and E3 for 34M, but leaves containers such
// as VT1.5 alone. Numbering chooses between group plus member and one running number: code 6 gives
// "VTG #1 VT1.5 #3" or "VT1.5 #15".
struct TitleCase {
    int code;
    bool sdh;
    BYTE numbering; // 1 structure, 0 tributary
    const char* title;
};

// Written from the title table: every row, both namings, both numbering styles.
const TitleCase kTitles[] = {
    {1, false, 1, "DS1 PRBS 2E23-1"},
    {1, true, 1, "1.5M PRBS 2E23-1"},
    {2, false, 1, "DS3 PRBS 2E23-1"},
    {2, true, 1, "45M PRBS 2E23-1"},
    {3, false, 1, "DS3-M13 DS2 #2 - DS1 #3 PRBS 2E23-1"},
    {3, true, 1, "45M-M13 6.3M #2 - 1.5M #3 PRBS 2E23-1"},
    {3, false, 0, "DS3-M13 DS1 #7 PRBS 2E23-1"},
    {3, true, 0, "45M-M13 1.5M #7 PRBS 2E23-1"},
    {4, false, 1, "STS-1 DS3 PRBS 2E23-1"},
    {4, true, 1, "STS-1 45M PRBS 2E23-1"},
    {5, false, 1, "STS-1 DS3-M13 DS2 #2 - DS1 #3 PRBS 2E23-1"},
    {5, true, 1, "STS-1 45M-M13 6.3M #2 - 1.5M #3 PRBS 2E23-1"},
    {6, false, 1, "STS-1 VTG #1 VT1.5 #3 DS1 PRBS 2E23-1"},
    {6, true, 1, "STS-1 VTG #1 VT1.5 #3 1.5M PRBS 2E23-1"},
    {6, false, 0, "STS-1 VT1.5 #15 DS1 PRBS 2E23-1"},
    {11, false, 1, "STS-1 1100"},
    {11, true, 1, "STS-1 1100"},
    {7, false, 1, "OC-3 STS-1 #2 DS3 PRBS 2E23-1"},
    {7, true, 1, "OC-3 STS-1 #2 45M PRBS 2E23-1"},
    {8, false, 1, "OC-3 STS-1 #2 VTG #1 VT1.5 #3 DS1 PRBS 2E23-1"},
    {8, true, 0, "OC-3 STS-1 #2 VT1.5 #15 1.5M PRBS 2E23-1"},
    {9, false, 1, "OC-3 STS-1 #2 DS3-M13 DS2 #2 - DS1 #3 PRBS 2E23-1"},
    {10, false, 1, "OC-3 STS-1 #2 1100"},
    {12, false, 1, "OC-12 STS-3c #4 DS3 PRBS 2E23-1"},
    {13, false, 1, "OC-12 STS-3c #4 VTG #1 VT1.5 #3 DS1 PRBS 2E23-1"},
    {18, true, 0, "OC-48 STS-48c #1 45M-M13 1.5M #7 PRBS 2E23-1"},
    {19, false, 1, "OC-48 STS-48c #1 1100"},
    {20, false, 1, "OC-192 STS-192c #1 DS3 PRBS 2E23-1"},
    {23, true, 1, "OC-192 STS-192c #1 1100"},
    {28, false, 1, "STS-1 VTG #2 VT2 #1 E1 PRBS 2E23-1"},
    {28, true, 0, "STS-1 VT2 #2 2M PRBS 2E23-1"},
    {29, false, 1, "OC-3 STS-1 #2 VTG #2 VT2 #1 E1 PRBS 2E23-1"},
    {32, true, 1, "OC-192 STS-192c #1 VTG #2 VT2 #1 2M PRBS 2E23-1"},
    {33, false, 1, "Not Implemented Yet"},
    {34, false, 1, "STS-1 DS3-M13 6.3M #2 - E1 #3 PRBS 2E23-1"},
    {34, true, 1, "STS-1 45M-M13 6.3M #2 - 2M #3 PRBS 2E23-1"},
    {36, false, 0, "OC-12 STS-3c #4 DS3-M13 E1 #6 PRBS 2E23-1"},
    {36, true, 0, "OC-12 STS-3c #4 45M-M13 2M #6 PRBS 2E23-1"},
    {39, false, 1, "Not Implemented yet"},
    {50, false, 1, "DS1 Signal Measurement"},
    {50, true, 1, "1.5M Signal Measurement"},
    {51, true, 1, "45M Signal Measurement"},
    {52, true, 1, "STS-1 Signal Measurement"},
    {53, true, 1, "2M Signal Measurement"},
    {54, false, 1, "E3 Signal Measurement"},
    {54, true, 1, "34M Signal Measurement"},
    {55, true, 1, "STM-0e Signal Measurement"},
    {56, false, 1, "E4 Signal Measurement"},
    {56, true, 1, "140M Signal Measurement"},
    {61, false, 1, "1000Base-X Port #1 Packet Analyzer (Single-port Loopback)"},
    {63, false, 1, "1000Base-X Port #1 Packet Analyzer (Single-port Loopback)"},
    {62, true, 1, "100Base-T Port #2 Packet Analyzer (Single-port Loopback)"},
    {64, false, 1, "1000Base-X Port #1 BERT Analyzer PRBS 2E15-1"},
    {65, false, 1, "100Base-T Port #2 BERT Analyzer PRBS 2E31-1"},
    {70, false, 1, "E1 PRBS 2E23-1"},
    {70, true, 1, "2M PRBS 2E23-1"},
    {71, true, 1, "34M PRBS 2E23-1"},
    {72, false, 1, "E3-E13 E2 #2 - E1 #2 PRBS 2E23-1"},
    {72, true, 1, "34M-E13 8M #2 - 2M #2 PRBS 2E23-1"},
    {72, false, 0, "E3-E13 E1 #6 PRBS 2E23-1"},
    {72, true, 0, "34M-E13 2M #6 PRBS 2E23-1"},
    {73, false, 1, "DS3-M13 6.3M #2 - E1 #3 PRBS 2E23-1"},
    {73, true, 0, "45M-M13 2M #6 PRBS 2E23-1"},
    {74, false, 1, "STM-0e DS3 PRBS 2E23-1"},
    {74, true, 1, "STM-0e 45M PRBS 2E23-1"},
    {75, false, 1, "STM-0e E3 PRBS 2E23-1"},
    {76, false, 1, "STM-0e DS3-M13 DS2 #2 - DS1 #3 PRBS 2E23-1"},
    {77, true, 1, "STM-0e 45M-M13 6.3M #2 - 2M #3 PRBS 2E23-1"},
    {78, false, 1, "STM-0e E3-E13 E2 #2 - E1 #2 PRBS 2E23-1"},
    {79, false, 1, "STM-0e TUG-2 #3 VC-12 #2 DS1 PRBS 2E23-1"},
    {80, true, 0, "STM-0e VC-12 #10 2M PRBS 2E23-1"},
    {81, false, 1, "STM-0e TUG-2 #1 VC-11 #1 DS1 PRBS 2E23-1"},
    {82, false, 1, "STM-0e 1100"},
    {83, false, 1, "STM-1 AUG-1 #1 AU-3 #3 DS3 PRBS 2E23-1"},
    {84, true, 1, "STM-1 AUG-1 #1 AU-3 #3 34M PRBS 2E23-1"},
    {85, false, 1, "STM-1 AUG-1 #1 AU-3 #3 DS3-M13 DS2 #2 - DS1 #3 PRBS 2E23-1"},
    {86, false, 1, "STM-1 AUG-1 #1 AU-3 #3 DS3-M13 6.3M #2 - E1 #3 PRBS 2E23-1"},
    {87, true, 1, "STM-1 AUG-1 #1 AU-3 #3 34M-E13 8M #2 - 2M #2 PRBS 2E23-1"},
    {88, false, 1, "STM-1 AUG-1 #1 AU-3 #3 TUG-2 #3 VC-12 #2 DS1 PRBS 2E23-1"},
    {89, false, 1, "STM-1 AUG-1 #1 AU-3 #3 TUG-2 #3 VC-12 #2 E1 PRBS 2E23-1"},
    {90, true, 1, "STM-1 AUG-1 #1 AU-3 #3 TUG-2 #1 VC-11 #1 1.5M PRBS 2E23-1"},
    {91, false, 1, "STM-1 AUG-1 #1 AU-3 #3 VC-3 1100"},
    {92, false, 1, "STM-1 AU-4 #1 TUG-3 #2 DS3 PRBS 2E23-1"},
    {95, false, 1, "STM-1 AU-4 #1 TUG-3 #2 DS3-M13 6.3M #2 - E1 #3 PRBS 2E23-1"},
    {100, false, 1, "STM-1 AU-4 #1 TUG-3 #2 VC-3 1100"},
    {101, false, 1, "STM-4 AUG-1 #1 AU-3 #1 DS3 PRBS 2E23-1"},
    {118, false, 1, "STM-4 AU-4 #4 VC-4 1100"},
    {128, false, 1, "STM-16 AU-4-4c #1 VC-4-4c DS3 PRBS 2E23-1"},
    {137, false, 1, "STM-64 AUG-1 #1 AU-3 #1 DS3 PRBS 2E23-1"},
    {146, false, 1, "STM-64 Timeslot #1 DS3 PRBS 2E23-1"},
    {173, false, 1, "STM-1e AUG-1 #1 AU-3 #3 DS3 PRBS 2E23-1"},
    {190, false, 1, "STM-1e AU-4 #1 TUG-3 #2 VC-3 1100"},
    {191, false, 1, "E4 PRBS 2E23-1"},
    {191, true, 1, "140M PRBS 2E23-1"},
    {199, false, 1, "STM-4 AU-4 #4 VC-4 E4 PRBS 2E23-1"},
    {199, true, 1, "STM-4 AU-4 #4 VC-4 140M PRBS 2E23-1"},
    {203, false, 1, "E4-E34 E3 #3 PRBS 2E23-1"},
    {203, true, 1, "140M-E34 34M #3 PRBS 2E23-1"},
    {211, false, 1, "STM-4 AU-4 #4 VC-4 E34 E3 #3 PRBS 2E23-1"},
    {215, false, 1, "E4-E34 E3 #3 E13 E2 #2 - E1 #2 PRBS 2E23-1"},
    {215, true, 1, "140M-E34 34M #3 E13 8M #2 - 2M #2 PRBS 2E23-1"},
    {223, false, 0, "STM-4 AU-4 #4 VC-4 E34 E3 #3 E13 E1 #6 PRBS 2E23-1"},
    {193, false, 1, "Not Implemented"},
    {209, false, 1, "Not Implemented"},
    {221, false, 1, "Not Implemented"},
    {202, false, 1, "Not Implemented"},
    {214, false, 1, "Not Implemented"},
    {226, false, 1, "Not Implemented"},
    {0, false, 1, "unused"},
    {24, false, 1, "unused"},
    {155, false, 1, "unused"},
    {227, false, 1, "unused"},
    {-1, false, 1, "unused"},
};

// One builder serves all rows while naming and numbering change under it, so a title that depended
// on an earlier row would show up as a mismatch. The streamed text identifies the failing row,
// since a code can occur several times.
TEST(TestPathTitles, TitleTable) {
    FakeTitleSource source;
    FillChannels(source);
    app::TestStatusLines lines(source);
    for (const TitleCase& c : kTitles) {
        source.sdh = c.sdh;
        source.numbering = c.numbering;
        EXPECT_EQ(lines.BuildTestPathTitle(c.code), c.title)
            << "code " << c.code << (c.sdh ? " SDH" : " SONET")
            << (c.numbering == 1 ? " structure" : " tributary");
    }
}

TEST(TestPathTitles, EthernetTopologiesAndPortTypes) {
    FakeTitleSource source;
    FillChannels(source);
    app::TestStatusLines lines(source);
    // With topology 2 both ports are named, so codes 61, 62 and 63 share one title although they
    // name different ports in loopback.
    source.Set<BYTE>(rec::kInterfaceSetup, 4, 2);
    for (int code : {61, 63, 62})
        EXPECT_EQ(lines.BuildTestPathTitle(code),
                  "Dual Ports Packet Analyzer (P#1 1000Base-X P#2 100Base-T)");
    EXPECT_EQ(lines.BuildTestPathTitle(66),
              "Dual Ports BERT Analyzer (P#1 1000Base-X P#2 100Base-T)");
    // With topology 0 the title depends on byte 5 as well: 2 reads as Remote and 0 as Master.
    source.Set<BYTE>(rec::kInterfaceSetup, 4, 0);
    source.Set<BYTE>(rec::kInterfaceSetup, 5, 2);
    EXPECT_EQ(lines.BuildTestPathTitle(61),
              "1000Base-X Port #1 Packet Analyzer (Dual Test Sets - Remote)");
    source.Set<BYTE>(rec::kInterfaceSetup, 5, 0);
    EXPECT_EQ(lines.BuildTestPathTitle(61),
              "1000Base-X Port #1 Packet Analyzer (Dual Test Sets - Master)");

    // The type depends on speed and medium together: 1000 gives 3 with medium 2 but 4 with medium
    // 0. An unknown speed such as 42 gives 0 whatever the medium.
    struct Port {
        DWORD speed;
        BYTE medium;
        int type;
    };
    const Port ports[] = {{1000, 2, 3}, {1000, 0, 4}, {100, 2, 2},
                          {10, 0, 1},   {0, 0, 0},    {42, 2, 0}};
    for (const Port& p : ports) {
        source.Set<DWORD>(rec::kInterfaceSetup, 41, p.speed);
        source.Set<BYTE>(rec::kInterfaceSetup, 26, p.medium);
        EXPECT_EQ(lines.GetEthernetPortType(1), p.type) << p.speed;
    }
    // The Ethernet titles keep no copies.
    EXPECT_EQ(lines.SnapshotRecord(rec::kInterfaceSetup), nullptr);
}

TEST(TestPathTitles, ChannelEdgeCases) {
    FakeTitleSource source;
    FillChannels(source);
    app::TestStatusLines lines(source);
    // An STS kind other than 0 and 1 on OC-3: one space.
    source.Set<BYTE>(rec::kOc3Mux, 5, 2);
    // The three spaces are the one after OC-3, the single space standing in for the channel, and
    // the one before DS3.
    EXPECT_EQ(lines.BuildTestPathTitle(7), "OC-3   DS3 PRBS 2E23-1");
    EXPECT_EQ(lines.FormatOc12StsChannel(), "STS-3c #4");
    // Kind 3 is valid for OC-48, where it means STS-48c, but has no name on OC-12, so the channel
    // number is dropped too.
    source.Set<BYTE>(rec::kOc12Mux, 5, 3);
    EXPECT_EQ(lines.FormatOc12StsChannel(), " ");

    source.numbering = 0;
    source.Set<BYTE>(rec::kVt15Mux, 19, 1);
    source.Set<BYTE>(rec::kVt15Mux, 20, 0);
    // Group index 1 and VT index 0 give 0 * 7 + 1 + 1 = 2, so the next tributary lies in the next
    // group.
    EXPECT_EQ(lines.FormatVt15Channel(), "VT1.5 #2");
    source.Set<BYTE>(rec::kVt15Mux, 19, 0);
    source.Set<BYTE>(rec::kVt15Mux, 20, 1);
    // Group index 0 and VT index 1 give 1 * 7 + 0 + 1 = 8: the second VT of a group comes only
    // after the first VT of all seven groups.
    EXPECT_EQ(lines.FormatVt15Channel(), "VT1.5 #8");

    // DS1 numbers follow the tributaries per DS2; E1 numbers always count three.
    source.Set<BYTE>(rec::kM13Ds1Mux, 26, 7);
    // Both records now hold 7 in byte 26 with DS2 index 1 and member index 2. DS1 uses it, 1 * 7 +
    // 2 + 1 = 10, while E1 ignores it, 1 * 3 + 2 + 1 = 6.
    source.Set<BYTE>(rec::kM13E1Mux, 26, 7);
    EXPECT_EQ(lines.FormatM13Ds1Channel(), "DS1 #10");
    EXPECT_EQ(lines.FormatM13E1Channel(), "E1 #6");

    // A DS1 generator sending the received signal.
    source.Set<BYTE>(rec::kDs1Generator, 8, 1);
    EXPECT_EQ(lines.BuildTestPathTitle(1), "DS1    ## RX LIVE ##");
    // A pattern outside its table shows nothing.
    source.Set<BYTE>(rec::kDs1Generator, 8, 0);
    // The live flag in byte 8 has to be off first, because the live text takes the pattern's place
    // in the title.
    source.Set<BYTE>(rec::kDs1Generator, 6, 200);
    EXPECT_EQ(lines.BuildTestPathTitle(1), "DS1 ");

    // The records read are kept for the dispatcher's comparison.
    const std::vector<BYTE>* vt = lines.SnapshotRecord(rec::kVt15Mux);
    // The copy dates from the last VT1.5 format call, and the record has not changed since, so the
    // two must be equal. A record that no call here has read has no copy and gives null.
    ASSERT_NE(vt, nullptr);
    EXPECT_EQ(*vt, source.Record(rec::kVt15Mux));
    EXPECT_EQ(lines.SnapshotRecord(rec::kE4Generator), nullptr);
}

TEST(TestStatusLine, NamePaddingAndElapsedTime) {
    FakeTitleSource source;
    FillChannels(source);
    app::TestStatusLines lines(source);
    source.SetName(0, "Test 1");
    source.SetType(0, 8);
    // 3723000 ms is 3600 + 120 + 3 seconds, shown as 0d:01:02:03. The value for the second test,
    // 90061000 ms, is one day, one hour, one minute and one second.
    source.SetElapsed(0, 3723000);
    source.SetName(1, "A&B");
    source.SetElapsed(1, 90061000);
    auto text = lines.BuildTestStatusText(0);
    EXPECT_EQ(text[0], "Test 1  :[  0d:01:02:03] OC-3 STS-1 #2 VTG #1 VT1.5 #3 DS1 PRBS 2E23-1");
    // The ampersand is doubled before the name is padded to eight characters, so "A&&B" gets four
    // spaces and not five. Type 0, never set for this test, gives "unused".
    EXPECT_EQ(text[1], "A&&B    :[  1d:01:01:01] unused");

    // Nine characters exceed the padding width: the name is neither cut nor padded, and the colon
    // follows directly.
    source.SetName(1, "LongName9");
    text = lines.BuildTestStatusText(1);
    EXPECT_EQ(text[1].substr(0, 11), "LongName9:[");
    EXPECT_EQ(lines.TestCaseSnapshot(), source.Record(rec::kTestCase));
}

TEST(TestStatusLine, TitlesRebuiltOnlyWhenAsked) {
    FakeTitleSource source;
    FillChannels(source);
    app::TestStatusLines lines(source);
    // The argument decides when a stored title is renewed: 0 rebuilds it in any case, while 1
    // rebuilds it when the test's type has changed.
    source.SetType(0, 6);
    lines.BuildTestStatusText(1);
    EXPECT_EQ(lines.StoredTitle(0), "STS-1 VTG #1 VT1.5 #3 DS1 PRBS 2E23-1");
    // Same type, changed channel: kept with 1, rebuilt with 0.
    source.Set<BYTE>(rec::kVt15Mux, 20, 0);
    lines.BuildTestStatusText(1);
    EXPECT_EQ(lines.StoredTitle(0), "STS-1 VTG #1 VT1.5 #3 DS1 PRBS 2E23-1");
    lines.BuildTestStatusText(0);
    EXPECT_EQ(lines.StoredTitle(0), "STS-1 VTG #1 VT1.5 #1 DS1 PRBS 2E23-1");
    // A changed type is rebuilt with 1.
    source.SetType(0, 1);
    lines.BuildTestStatusText(1);
    EXPECT_EQ(lines.StoredTitle(0), "DS1 PRBS 2E23-1");
}

TEST(TestStatusLine, RoundTripDelayNotice) {
    FakeTitleSource source;
    FillChannels(source);
    app::TestStatusLines lines(source);
    source.SetType(0, 1);
    source.SetType(1, 70);
    struct Case {
        bool sdh;
        int ds1Owner;
        int e1Owner;
        const char* notice0;
        const char* notice1;
    };
    const Case cases[] = {
        {false, 0, 1, "DS1 Round Trip Delay is Enabled.", "E1 Round Trip Delay is Enabled."},
        {true, 0, 1, "1.5M Round Trip Delay is Enabled.", "2M Round Trip Delay is Enabled."},
        {false, -1, -1, " is Enabled.", " is Enabled."},
    };
    for (const Case& c : cases) {
        source.sdh = c.sdh;
        // The signal name in the notice comes from the resource owners, not from the test's type.
        // With both owners at -1 the types are still 1 and 70, yet the name and the words after it
        // are missing.
        source.owners[0] = c.ds1Owner;
        source.owners[2] = c.e1Owner;
        source.StartRoundTrip(0);
        source.StartRoundTrip(1);
        // An argument of 1 is enough here although the types stay the same: a running measurement
        // replaces the stored title on its own.
        const auto text = lines.BuildTestStatusText(1);
        EXPECT_TRUE(lines.RoundTripShown(0));
        EXPECT_EQ(lines.StoredTitle(0), c.notice0);
        EXPECT_EQ(lines.StoredTitle(1), c.notice1);
        EXPECT_EQ(text[0].substr(text[0].size() - std::strlen(c.notice0)), c.notice0);
    }
    // The measurement ends: the same build makes the path title again.
    source.roundTrip[0].clear();
    // An emptied entry still comes back as a 64-byte record with status 1, so it is the zero state
    // that ends the notice.
    source.roundTrip[1].clear();
    source.sdh = false;
    lines.BuildTestStatusText(1);
    EXPECT_FALSE(lines.RoundTripShown(0));
    EXPECT_EQ(lines.StoredTitle(0), "DS1 PRBS 2E23-1");
    EXPECT_EQ(lines.StoredTitle(1), "E1 PRBS 2E23-1");
    // A failed read counts as no measurement.
    source.StartRoundTrip(0);
    // The record itself still describes a running measurement; only the status makes the builder
    // disregard it.
    source.roundTripStatus = 0;
    lines.BuildTestStatusText(1);
    EXPECT_EQ(lines.StoredTitle(0), "DS1 PRBS 2E23-1");
}

TEST(TestStatusLine, E4OverStmKeepsTheTitleUntilTheChannelIsVc4) {
    FakeTitleSource source;
    FillChannels(source);
    app::TestStatusLines lines(source);
    // Right after start-up: nothing shown before, so nothing to keep.
    source.SetType(0, 192); // STM-1e, AU-4 kind 1 (TUG-3)
    lines.BuildTestStatusText(1);
    EXPECT_EQ(lines.StoredTitle(0), "");

    source.SetType(0, 1);
    lines.BuildTestStatusText(1);
    // Slot 8 now belongs to test 0, and the title is still kept: the AU-4 kind in the channel
    // record decides, and it is still 1.
    source.owners[8] = 0;
    source.SetType(0, 192);
    lines.BuildTestStatusText(1);
    EXPECT_EQ(lines.StoredTitle(0), "DS1 PRBS 2E23-1");
    // The count covers the whole test so far, including the first build with type 192, so both
    // builds stopped before the generator record.
    EXPECT_EQ(source.reads[rec::kE4Generator], 0); // no payload record read

    source.Set<BYTE>(rec::kStm1Au4Mux, 8, 2);
    // The type is already 192, so 0 is passed to force the rebuild now that the kind is VC-4.
    lines.BuildTestStatusText(0);
    EXPECT_EQ(lines.StoredTitle(0), "STM-1e AU-4 #1 VC-4 E4 PRBS 2E23-1");
}

} // namespace test_status_line_test
