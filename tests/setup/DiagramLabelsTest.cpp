/*
 * Pins down the texts and small decisions of the diagram page by comparing them with literal
 * expected values. The caption tests turn a choice, a value, a wording flag and a language number
 * into button text. The channel label tests cover numbering strings, resets of stored channel
 * kinds and the column that owns a multiplex. The longer tests loop over a local table of rows.
 * Out-of-range input has a defined answer too, for example an empty text, a single blank or column
 * -1.
 */
#include "src/setup/ChannelLabels.h"
#include "src/setup/DiagramCaptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diagram_labels_test {

using namespace diagram;
using Choice = DiagramChoice;

// One call of DiagramCaption and its text. Rows fill the fields by position, so swapping the two
// neighbouring flags still compiles but tests another case.
struct CaptionCase {
    Choice choice;
    // Index within the choice, counted from 0. It means nothing alone: 2 is STS-1 under Electrical
    // but M13 under PdhMux.
    int value;
    // True selects the SDH wording, so Ds1E1 value 0 reads 1.5M instead of DS1. Values that name
    // an SDH signal themselves, such as optical rate 8, read STM-64o even with false.
    bool sdh;
    // With false the interface choices give a group name instead of the value's own text: optical
    // rate 5 reads OC-n/STM-n, not STM-1o. Multiplex, payload and analyzer rows keep their
    // per-value text.
    bool down;
    // 0 gives English and 1 French where a caption has words to translate. Plain rate names such
    // as E1 or OC-192 stay as they are.
    int language;
    const char* expected;
};

// The rows are a selection, not the full product of values, flags and languages, so a new caption
// needs a row of its own. Optical rate 9 and electrical 6 go one past the last value with a text
// and expect an empty string.
TEST(DiagramCaptionTableTest, EveryChoiceUpAndDownInBothWordingsAndLanguages) {
    // Blanks belong to the expected text: payload 1 ends in two of them, and the English E3
    // analyzer has two in the middle where the French one has a single blank. Tidying them on one
    // side only makes the row fail.
    const std::vector<CaptionCase> cases = {
        {Choice::OpticalRate, 0, false, true, 0, "OC-3"},
        {Choice::OpticalRate, 3, true, true, 1, "OC-192"},
        {Choice::OpticalRate, 4, false, true, 0, "OC-768"},
        {Choice::OpticalRate, 5, true, true, 0, "STM-1o"},
        {Choice::OpticalRate, 8, false, true, 1, "STM-64o"},
        {Choice::OpticalRate, 9, false, true, 0, ""},
        {Choice::OpticalRate, 5, false, false, 0, "OC-n/STM-n"},
        {Choice::OpticalRate, 5, true, false, 1, "STM-n"},
        {Choice::Ds1E1, 0, false, true, 0, "DS1"},
        {Choice::Ds1E1, 1, false, true, 1, "E1"},
        {Choice::Ds1E1, 0, true, true, 0, "1.5M"},
        {Choice::Ds1E1, 1, true, true, 1, "2M"},
        {Choice::Ds1E1, 1, false, false, 0, "DS1/E1"},
        {Choice::Ds1E1, 1, true, false, 0, "1.5M/2M"},
        {Choice::Ds3E3, 0, false, true, 0, "DS3"},
        {Choice::Ds3E3, 1, false, true, 0, "E3"},
        {Choice::Ds3E3, 0, true, true, 1, "45M"},
        {Choice::Ds3E3, 1, true, true, 0, "34M"},
        {Choice::Ds3E3, 0, false, false, 0, "DS3/E3"},
        {Choice::Ds3E3, 0, true, false, 1, "34M/45M"},
        {Choice::Electrical, 0, false, true, 0, "DS3 Ref"},
        {Choice::Electrical, 1, false, true, 0, "E3 Ref"},
        {Choice::Electrical, 2, false, true, 0, "STS-1"},
        {Choice::Electrical, 3, true, true, 0, "STM-0e"},
        {Choice::Electrical, 4, true, true, 0, "STM-1e"},
        {Choice::Electrical, 5, false, true, 0, "E4"},
        {Choice::Electrical, 0, true, true, 0, "45M Ref"},
        {Choice::Electrical, 1, true, true, 1, "34M Ref"},
        {Choice::Electrical, 5, true, true, 0, "140M"},
        {Choice::Electrical, 6, true, true, 0, ""},
        {Choice::Electrical, 2, false, false, 0, "STS-1/E4"},
        {Choice::Electrical, 2, true, false, 0, "140M/STM-e"},
        {Choice::StsAu, 0, false, true, 0, "STS-3"},
        {Choice::StsAu, 4, false, true, 0, "STS-768"},
        {Choice::StsAu, 5, true, true, 0, "AU-3"},
        {Choice::StsAu, 6, true, true, 1, "AU-4"},
        {Choice::StsAu, 6, false, false, 0, "STS/AU"},
        {Choice::StsAu, 6, true, false, 0, "AU-MUX"},
        {Choice::PdhMux, 0, false, false, 0, "M13"},
        {Choice::PdhMux, 1, true, true, 0, "E13"},
        {Choice::PdhMux, 2, true, false, 1, "M13"},
        {Choice::Tributary, 0, false, false, 0, "VT1.5"},
        {Choice::Tributary, 1, true, true, 0, "VC-12"},
        {Choice::Tributary, 2, true, false, 1, "VC-11"},
        {Choice::Tributary, 3, false, true, 0, "VT2"},
        {Choice::LowRatePayload, 0, false, false, 0, "DS0/DS1 "},
        {Choice::LowRatePayload, 1, false, true, 1, "E0/E1  "},
        {Choice::LowRatePayload, 2, false, true, 0, "DS1 ATM "},
        {Choice::LowRatePayload, 3, false, false, 0, "E1  ATM "},
        {Choice::LowRatePayload, 0, true, true, 0, "64K/1.5M"},
        {Choice::LowRatePayload, 1, true, false, 0, "64K/2M"},
        {Choice::LowRatePayload, 2, true, true, 1, "1.5M ATM"},
        {Choice::LowRatePayload, 3, true, true, 0, "2M ATM"},
        {Choice::Ds3E3Analyzer, 0, false, true, 0, "DS3 Analyzer"},
        {Choice::Ds3E3Analyzer, 0, false, true, 1, "Analyseur DS3"},
        {Choice::Ds3E3Analyzer, 1, false, false, 0, "E3  Analyzer"},
        {Choice::Ds3E3Analyzer, 1, false, false, 1, "Analyseur E3"},
        {Choice::Ds3E3Analyzer, 2, false, true, 1, "DS3 ATM"},
        {Choice::Ds3E3Analyzer, 3, false, true, 0, "E3  ATM"},
        {Choice::Ds3E3Analyzer, 0, true, true, 0, "45M Analyzer"},
        {Choice::Ds3E3Analyzer, 1, true, true, 1, "Analyseur 34M"},
        {Choice::Ds3E3Analyzer, 2, true, false, 0, "45M ATM"},
        {Choice::Ds3E3Analyzer, 3, true, true, 1, "34M ATM"},
        {Choice::Ds3E3Analyzer, 4, false, true, 0, ""},
        {Choice::HighRateAnalyzer, 0, false, true, 0, "SONET Analyzer"},
        {Choice::HighRateAnalyzer, 0, false, true, 1, "Analyseur SONET "},
        {Choice::HighRateAnalyzer, 1, false, false, 0, "SONET ATM"},
        {Choice::HighRateAnalyzer, 0, true, true, 0, "SDH Analyzer"},
        {Choice::HighRateAnalyzer, 0, true, true, 1, "Analyseur SDH"},
        {Choice::HighRateAnalyzer, 1, true, true, 1, "SDH ATM"},
        {Choice::EthernetAnalyzer, 0, false, true, 0, "Packet Analyzer"},
        {Choice::EthernetAnalyzer, 1, true, true, 1, "Analyseur Packet"},
        {Choice::EthernetAnalyzer, 2, false, true, 0, "BERT Analyzer"},
        {Choice::EthernetAnalyzer, 2, false, true, 1, "Analyseur BERT"},
        {Choice::EthernetAnalyzer, 3, false, true, 0, ""},
        {Choice::BitsReference, 0, false, true, 0, "Ext. Clock"},
        {Choice::BitsReference, 0, true, true, 1, "Horloge Ext."},
        {Choice::BitsReference, 1, false, true, 0, "DS1 Ref"},
        {Choice::BitsReference, 2, false, true, 0, "E1 Ref"},
        {Choice::BitsReference, 1, true, true, 0, "1.5M Ref"},
        {Choice::BitsReference, 2, true, false, 1, "2M Ref"},
    };
    // EXPECT_EQ does not end the test, so one run reports every failing row. The rows have no
    // names, hence the message with all five inputs.
    for (const CaptionCase& c : cases)
        EXPECT_EQ(DiagramCaption(c.choice, c.value, c.sdh, c.down, c.language), c.expected)
            << "choice " << static_cast<int>(c.choice) << " value " << c.value << " sdh " << c.sdh
            << " down " << c.down << " language " << c.language;
}

TEST(DiagramCaptionTableTest, PortsBitsAndFixedCaptions) {
    // The first argument picks the speed text and the second is a port index from 0, shown plus
    // one: (2, 1, 0) gives Gig-E #2.
    EXPECT_EQ(EthernetPortCaption(0, 0, 0), "10/100 BT #1");
    EXPECT_EQ(EthernetPortCaption(1, 1, 1), "10/100/1K #2");
    EXPECT_EQ(EthernetPortCaption(2, 1, 0), "Gig-E #2");
    EXPECT_EQ(EthernetPortCaption(3, 0, 0), "10 Gig-E #1");

    // The result uses the numbering of the BitsReference captions: 0 external clock, 1 DS1, 2 E1.
    // Code 1 counts only with the first flag set, which is why the same pair gives 0 further down.
    EXPECT_EQ(BitsReferenceFor({1, 0}, true, false), 1);
    EXPECT_EQ(BitsReferenceFor({0, 70}, false, true), 2);
    // Code 1 comes first but its flag is off, so the second place must still be considered, where
    // 70 gives 2.
    EXPECT_EQ(BitsReferenceFor({1, 70}, false, true), 2);
    EXPECT_EQ(BitsReferenceFor({1, 0}, false, true), 0);
    EXPECT_EQ(BitsReferenceFor({98, 0}, true, true), 0);
    EXPECT_EQ(BitsTitle(0, false, 0), "Ext. Clock Interface Configuration");
    EXPECT_EQ(BitsTitle(0, true, 1), "Configuration de l'interface Horloge Ext.");
    EXPECT_EQ(BitsTitle(1, false, 0), "DS1 Ref. Interface Configuration");
    EXPECT_EQ(BitsTitle(2, false, 1), "Configuration de l'interface E1 Ref.");
    EXPECT_EQ(BitsTitle(1, true, 0), "1.5M Ref. Interface Configuration");
    EXPECT_EQ(BitsTitle(2, true, 0), "2M Ref. Interface Configuration");
    EXPECT_EQ(BitsTitle(3, true, 0), "");

    EXPECT_EQ(FixedCaptionText(FixedCaption::Out, 1), "SORTIES");
    EXPECT_EQ(FixedCaptionText(FixedCaption::In, 1), "ENTREES");
    EXPECT_EQ(FixedCaptionText(FixedCaption::Analyzers, 0), "ANALYZERS");
    EXPECT_EQ(FixedCaptionText(FixedCaption::Clear, 1), "Effacer");
    EXPECT_EQ(FixedCaptionText(FixedCaption::StartStop, 1), "Start/Stop");
    EXPECT_EQ(FixedCaptionText(FixedCaption::TestStartedAt, 0), "Test Started at:");
    EXPECT_EQ(E4AnalyzerCaption(true, 0), "140M Analyzer");
    EXPECT_EQ(E4AnalyzerCaption(false, 1), "E4 Analyzer");

    // The second argument is the electrical value and the third the optical rate; the column
    // decides which one counts. Electrical 2, STS-1, gives Sonet even though optical rate 5 is an
    // STM rate.
    EXPECT_EQ(HighRateAnalyzerWording(kColumnElectrical, 3, 0), HighRateWording::Sdh);
    EXPECT_EQ(HighRateAnalyzerWording(kColumnElectrical, 4, 0), HighRateWording::Sdh);
    EXPECT_EQ(HighRateAnalyzerWording(kColumnElectrical, 2, 5), HighRateWording::Sonet);
    // Electrical 5 is E4, neither an STS nor an STM signal, so the answer is a third value rather
    // than a default to one of the wordings.
    EXPECT_EQ(HighRateAnalyzerWording(kColumnElectrical, 5, 5), HighRateWording::Unchanged);
    EXPECT_EQ(HighRateAnalyzerWording(kColumnOptical, 2, 3), HighRateWording::Sonet);
    EXPECT_EQ(HighRateAnalyzerWording(kColumnOptical, 2, 7), HighRateWording::Sdh);
}

// A mode number has meaning only together with its table: mode 1 reads MON for Ec1, Monitor for
// Stm0e and DSX-MON for Ds3.
TEST(DiagramCaptionTableTest, ReceiveModes) {
    EXPECT_EQ(RxModeText(RxModeTable::Ec1, 1, 0), "MON");
    EXPECT_EQ(RxModeText(RxModeTable::Stm1e, 0, 1), "Term");
    EXPECT_EQ(RxModeText(RxModeTable::E4, 1, 1), "MON");
    EXPECT_EQ(RxModeText(RxModeTable::Stm0e, 1, 0), "Monitor");
    EXPECT_EQ(RxModeText(RxModeTable::Stm0e, 2, 0), "HIGH");
    EXPECT_EQ(RxModeText(RxModeTable::Stm0e, 3, 1), "DSX");
    EXPECT_EQ(RxModeText(RxModeTable::Ds1, 0, 0), "Bridge");
    EXPECT_EQ(RxModeText(RxModeTable::Ds1, 2, 0), "DSX-MON");
    EXPECT_EQ(RxModeText(RxModeTable::E1, 2, 0), "Monitor");
    EXPECT_EQ(RxModeText(RxModeTable::Ds3, 1, 0), "DSX-MON");
    EXPECT_EQ(RxModeText(RxModeTable::E3, 1, 0), "Monitor");
    // A receive mode byte outside its table (outside input) gives no text.
    EXPECT_EQ(RxModeText(RxModeTable::Ds3, 2, 0), "");
    // Mode 3 still has a text for Stm0e, so 4 tests the exact upper edge, while the Ds3 table
    // already ends before 2.
    EXPECT_EQ(RxModeText(RxModeTable::Stm0e, 4, 0), "");
    EXPECT_EQ(RxModeText(RxModeTable::Ds1, 255, 0), "");
}

// Reads one record in two states, first with the 1310 nm laser on, then with the 1550 nm laser on.
// A button that is not shown still gets its full caption and colour.
TEST(DiagramCaptionTableTest, LaserButtons) {
    std::uint8_t record[20] = {};
    record[5] = 1;     // 1310 nm on
    record[10] = 0;    // 1550 nm off
    record[19] = 0x01; // only the 1310 nm laser fitted
    LaserButtons b = LaserButtonsFrom(record);
    EXPECT_TRUE(b.arrowShown);
    EXPECT_TRUE(b.laser1310.shown);
    EXPECT_EQ(b.laser1310.caption, "1310 nm Laser On");
    EXPECT_EQ(b.laser1310.textColour, 0x008000u);
    EXPECT_FALSE(b.laser1550.shown);
    EXPECT_EQ(b.laser1550.caption, "1550 nm Laser Off");
    // The colour goes with the state and not with the laser: the 1310 nm button takes this same
    // value once it is off.
    EXPECT_EQ(b.laser1550.textColour, 0x0000FFu);
    // Four bytes change before the next read. In byte 19, 0x03 sets the bits of both lasers, and
    // the on state moves from byte 5 to byte 10. The buttons are then built again, because b came
    // from the earlier bytes.
    record[6] = 1;
    record[19] = 0x03;
    record[5] = 0;
    record[10] = 1;
    b = LaserButtonsFrom(record);
    EXPECT_FALSE(b.arrowShown);
    EXPECT_TRUE(b.laser1550.shown);
    EXPECT_EQ(b.laser1550.caption, "1550 nm Laser On");
    EXPECT_EQ(b.laser1310.caption, "1310 nm Laser Off");
    EXPECT_EQ(b.laser1310.textColour, 0x0000FFu);
}

TEST(DiagramCaptionTableTest, TestNameRowsAndAmpersands) {
    // A test code and the two numbers expected for it, where 0 marks an empty place.
    struct Row {
        int code;
        int first;
        int second;
    };
    // Code 63 is the one entry that fills both places: 1210, as for 61 and 64, then 1214, as for
    // 65. The last six entries expect neither.
    const Row rows[] = {{1, 1109, 0},   {50, 1109, 0},    {53, 1109, 0}, {70, 1109, 0},
                        {2, 1113, 0},   {3, 1113, 0},     {73, 1113, 0}, {54, 1113, 0},
                        {4, 1116, 0},   {11, 1116, 0},    {56, 1116, 0}, {82, 1116, 0},
                        {192, 1116, 0}, {216, 1116, 0},   {61, 1210, 0}, {64, 1210, 0},
                        {65, 1214, 0},  {63, 1210, 1214}, {7, 1119, 0},  {98, 1119, 0},
                        {225, 1119, 0}, {26, 0, 0},       {45, 0, 0},    {58, 0, 0},
                        {67, 0, 0},     {0, 0, 0},        {227, 0, 0}};
    for (const Row& r : rows) {
        const NameRows n = TestNameRows(r.code);
        EXPECT_EQ(n.first, r.first) << r.code;
        EXPECT_EQ(n.second, r.second) << r.code;
    }
    EXPECT_EQ(DoubleAmpersands("A&B"), "A&&B");
    // Each ampersand is doubled on its own, and an existing pair is not taken as already doubled.
    // Applying the function twice to a text would therefore turn one ampersand into four.
    EXPECT_EQ(DoubleAmpersands("&&"), "&&&&");
    EXPECT_EQ(DoubleAmpersands("none"), "none");
}

// Indexes come in from 0 and are shown from 1. The hierarchical flag chooses between a group and
// member label and one running timeslot, group * size + member + 1. For M13 the size is the third
// argument: (1, 2, 4) gives 1 * 4 + 2 + 1 = 7, and (6, 2, 3) gives 6 * 3 + 2 + 1 = 21.
TEST(ChannelLabelTextTest, MultiplexLabelsInBothNumberingStyles) {
    EXPECT_EQ(FormatM13ChannelLabel(1, 2, 4, true, false), "DS2 #2 - DS1 #3");
    EXPECT_EQ(FormatM13ChannelLabel(1, 2, 4, true, true), "6.3M #2 - 1.5M #3");
    EXPECT_EQ(FormatM13ChannelLabel(1, 2, 4, false, false), "Timeslot #7");
    EXPECT_EQ(FormatM13ChannelLabel(6, 2, 3, false, true), "Timeslot #21");
    EXPECT_EQ(FormatM13E1ChannelLabel(1, 2, true, false), "6.3M #2 - E1 #3");
    EXPECT_EQ(FormatM13E1ChannelLabel(1, 2, true, true), "6.3M #2 - 2M #3");
    // No group size is passed here; the count is three E1 per group, so 1 * 3 + 2 + 1 = 6.
    EXPECT_EQ(FormatM13E1ChannelLabel(1, 2, false, false), "Timeslot #6");
    // One running index is split by four: 13 / 4 = 3 gives E2 #4 and 13 % 4 = 1 gives E1 #2.
    EXPECT_EQ(FormatE13ChannelLabel(13, true, false), "E2 #4 - E1 #2");
    EXPECT_EQ(FormatE13ChannelLabel(13, true, true), "8M #4 - 2M #2");
    EXPECT_EQ(FormatE13ChannelLabel(13, false, true), "Timeslot #14");
    // The kind follows the order of the Tributary captions, 0 to 3. It also sets the group name:
    // VTG for the VT kinds, TUG-2 for the VC kinds.
    EXPECT_EQ(FormatTributaryChannelLabel(0, 2, 1, true), "VTG #3 - VT1.5 #2");
    EXPECT_EQ(FormatTributaryChannelLabel(1, 2, 1, true), "TUG-2 #3 - VC-12 #2");
    EXPECT_EQ(FormatTributaryChannelLabel(2, 0, 3, true), "TUG-2 #1 - VC-11 #4");
    EXPECT_EQ(FormatTributaryChannelLabel(3, 6, 2, true), "VTG #7 - VT2 #3");
    // Kind 1 has three members per group, so the slot is 2 * 3 + 1 + 1 = 10.
    EXPECT_EQ(FormatTributaryChannelLabel(1, 2, 1, false), "Timeslot #10");
    EXPECT_EQ(FormatTributaryChannelLabel(4, 2, 1, true), "");
    EXPECT_TRUE(IsHierarchicalNumbering(1));
    EXPECT_FALSE(IsHierarchicalNumbering(0));
    // The check is for exactly 1, not for nonzero.
    EXPECT_FALSE(IsHierarchicalNumbering(2));
}

TEST(ChannelLabelTextTest, LineChannelLabels) {
    // The kind decides which indexes appear. Kind 1 shows the AU-4 and its TUG-3, kinds 2 to 5
    // show the AU-4 index alone, and 0 or an unknown 200 falls back to a plain timeslot.
    EXPECT_EQ(FormatAu4ChannelLabel(1, 0, 2), "AU-4 #1 TUG-3 #3");
    EXPECT_EQ(FormatAu4ChannelLabel(2, 3, 0), "AU-4 #4");
    EXPECT_EQ(FormatAu4ChannelLabel(3, 1, 0), "AU-4-4c #2");
    EXPECT_EQ(FormatAu4ChannelLabel(4, 0, 0), "AU-4-16c #1");
    EXPECT_EQ(FormatAu4ChannelLabel(5, 0, 0), "AU-4-64c #1");
    EXPECT_EQ(FormatAu4ChannelLabel(0, 6, 0), "Timeslot #7");
    EXPECT_EQ(FormatAu4ChannelLabel(200, 0, 0), "Timeslot #1");
    EXPECT_EQ(FormatAu3ChannelLabel(1, 2), "AUG-1 #2 AU-3 #3");
    EXPECT_EQ(FormatStsChannelLabel(0, 0, 2), "STS-1 #3");
    EXPECT_EQ(FormatStsChannelLabel(0, 1, 0), "STS-3c #1");
    EXPECT_EQ(FormatStsChannelLabel(1, 2, 0), "STS-12c #1");
    EXPECT_EQ(FormatStsChannelLabel(2, 3, 0), "STS-48c #1");
    EXPECT_EQ(FormatStsChannelLabel(3, 4, 0), "STS-192c #1");
    EXPECT_EQ(FormatStsChannelLabel(3, 1, 63), "STS-3c #64");
    // The concatenation kind is a record byte: outside its table it gives the one-blank text.
    EXPECT_EQ(FormatStsChannelLabel(3, 5, 0), " ");
    // Kind 2 has a text when the first argument is 1, but not when it is 0, so the accepted range
    // of kinds depends on that argument.
    EXPECT_EQ(FormatStsChannelLabel(0, 2, 0), " ");
    EXPECT_EQ(FormatE34ChannelLabel(11), "Timeslot #12");
}

// A reset function returns the new kind, or nullopt when the record stays as it is. 0 is a real
// answer, STS-1, and comparing against std::optional keeps the two apart.
TEST(ChannelLabelTextTest, ResetsOfTheMultiplexRecords) {
    EXPECT_EQ(StsChannelReset(1, 1, 12), 0); // OC-12 DS3 over STS-3c goes back to STS-1
    EXPECT_EQ(StsChannelReset(1, 2, 13), 0);
    EXPECT_EQ(StsChannelReset(1, 1, 15), std::nullopt);
    // The record already holds 0, so code 12 has nothing to reset.
    EXPECT_EQ(StsChannelReset(1, 0, 12), std::nullopt);
    EXPECT_EQ(StsChannelReset(0, 1, 7), 0);
    EXPECT_EQ(StsChannelReset(0, 1, 10), std::nullopt);
    EXPECT_EQ(StsChannelReset(2, 3, 17), 0);
    EXPECT_EQ(StsChannelReset(3, 4, 22), 0);
    EXPECT_EQ(StsChannelReset(3, 4, 23), std::nullopt);

    // Codes 198 and 222 move kind 1 to 2, while 98 and 110 move kinds 2 and 3 back to 1. Code 98
    // does so only with the flag set; 222 does so without it.
    EXPECT_EQ(Au4ChannelResetForType(5, 1, 198, true), 2);
    EXPECT_EQ(Au4ChannelResetForType(5, 1, 222, false), 2);
    EXPECT_EQ(Au4ChannelResetForType(5, 2, 98, true), 1);
    EXPECT_EQ(Au4ChannelResetForType(5, 2, 98, false), std::nullopt);
    EXPECT_EQ(Au4ChannelResetForType(5, 2, 100, true), std::nullopt);
    EXPECT_EQ(Au4ChannelResetForType(5, 2, 210, true), std::nullopt);
    EXPECT_EQ(Au4ChannelResetForType(6, 3, 110, true), 1);
    EXPECT_EQ(Au4ChannelResetForType(6, 3, 118, true), std::nullopt);
    EXPECT_EQ(Au4ChannelResetForType(8, 5, 154, true), std::nullopt);
    // No flag here: 210 and 223 move kind 1 to 2. The neighbouring code 211 does nothing, so codes
    // must match exactly.
    EXPECT_EQ(Au4ChannelResetForOwner(5, 1, 210), 2);
    EXPECT_EQ(Au4ChannelResetForOwner(6, 1, 223), 2);
    EXPECT_EQ(Au4ChannelResetForOwner(5, 2, 210), std::nullopt);
    EXPECT_EQ(Au4ChannelResetForOwner(5, 1, 211), std::nullopt);
    EXPECT_EQ(Au4ChannelResetForOwner(5, 1, 98), std::nullopt);
}

// The steps share one table, so each check depends on the assignments before it. Entries 5 and 6
// name the owning test, entries 13 and 14 hold the interface codes of owners 0 and 1, and -1 means
// none.
TEST(ChannelLabelTextTest, PdhMultiplexOwnership) {
    OwnershipTable t;
    t.fill(-1);
    EXPECT_EQ(PdhMuxOwnerColumn(t), -1);
    t[5] = 1;
    // Owner 1 leads to entry 14, where code 4 belongs to the DS3/E3 column.
    t[14] = 4;
    EXPECT_EQ(PdhMuxOwnerColumn(t), kColumnDs3E3);
    EXPECT_TRUE(IsPdhMuxOwnedByCurrentColumn(t, kColumnDs3E3));
    EXPECT_FALSE(IsPdhMuxOwnedByCurrentColumn(t, kColumnOptical));
    // Clearing entry 5 leaves entry 6 to decide: owner 0 leads to entry 13, where 12 is optical
    // and 20 electrical.
    t[5] = -1;
    t[6] = 0;
    t[13] = 12;
    EXPECT_EQ(PdhMuxOwnerColumn(t), kColumnOptical);
    t[13] = 20;
    EXPECT_EQ(PdhMuxOwnerColumn(t), kColumnElectrical);
    t[13] = 99; // an interface code the page does not know
    EXPECT_EQ(PdhMuxOwnerColumn(t), -1);
    t[6] = 7; // an owner that is no test
    EXPECT_EQ(PdhMuxOwnerColumn(t), -1);
}

TEST(ChannelLabelTextTest, TributaryOwnershipFollowsTheLinesTest) {
    struct Case {
        std::int32_t lineOwner; // entry 8
        std::int32_t interface1;
        std::int32_t interface2;
        DiagramColumn current;
        bool owned;
    };
    // The lookup runs from entry 8 to that owner's interface code and on to a column. In the third
    // row owner 1 selects code 20, so code 12 of the other test does not count.
    const Case cases[] = {
        {0, 12, -1, kColumnOptical, true},    // Test 1 on STM-1
        {1, 12, 20, kColumnElectrical, true}, // Test 2 on STM-1e
        {1, 12, 20, kColumnOptical, false},   // the line's test is on another column
        {0, 5, -1, kColumnElectrical, true},  // STS-1
        {-1, 12, 20, kColumnOptical, false},  // no line test
        {2, 12, 20, kColumnOptical, false},   // an owner that is no test
        {0, 99, -1, kColumnOptical, false},   // an interface code the page does not know
    };
    for (const Case& c : cases) {
        // A new table filled with -1 keeps one row's entries out of the next.
        OwnershipTable t;
        t.fill(-1);
        t[8] = c.lineOwner;
        t[13] = c.interface1;
        t[14] = c.interface2;
        EXPECT_EQ(IsTributaryOwnedByCurrentColumn(t, c.current), c.owned)
            << c.lineOwner << " " << c.interface1 << " " << c.interface2 << " " << c.current;
    }
}

} // namespace diagram_labels_test
