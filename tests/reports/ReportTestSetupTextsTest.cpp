// The "Test Setup:" texts by test type code, in both wordings, and the line the headers write.

#include "src/reports/ReportTestSetupTexts.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/SaveReportToFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace report_test_setup_texts_test {

// The suffix is the concatenation text that goes into the path. It is empty for the rows whose
// path has no such place, and for some that have one but are given nothing to put there.
struct TextCase {
    DWORD type;
    bool sonet;
    const char* suffix;
    const char* text;
};

// The flag picks the wording of the rates, as in type 1: DS1/DS0 for SONET and 1.5M/64k for SDH.
// For type 74 it changes the path itself, not just the words. The suffix goes in exactly as given:
// "12c" turns type 19 into "STS-12c", and an empty one leaves "STS- ->" in type 10.
TEST(ReportTestSetupTextsTest, EveryFamilyOfCodesReadsAsItsPath) {
    const TextCase cases[] = {
        {1, true, "", "DS1 -> DS1/DS0 Analyzer"},
        {1, false, "", "1.5M -> 1.5M/64k Analyzer"},
        {203, true, "", "E4 -> E34 -> E3 Analyzer"},
        {203, false, "", "140M -> E34 -> 34M Analyzer"},
        {215, false, "", "140M -> E34 -> E13 -> 2M Analyzer"},
        {50, false, "", "1.5M Signal Measurement"},
        {55, false, "", "STM-0 Signal Measurement"},
        {4, true, "", "STS1 -> DS3 Analyzer"},
        {6, false, "", "STS1 -> VT1.5 -> 1.5M/64k Analyzer"},
        {11, true, "", "STS-1 -> SONET Analyzer"},
        {28, true, "", "STS-1 -> VT2 -> E1/E0 Analyzer"},
        {34, true, "", "STS-1 -> DS3-M13 -> E1/E0 Analyzer"},
        {21, true, "", "OC192 -> STS-1 -> VT1.5 -> DS1/DS0 Analyzer"},
        {37, false, "", "OC48 -> STS-1 -> 45M-M13 -> 2M/64k Analyzer"},
        {19, true, "12c", "OC48 -> STS-12c -> SONET Analyzer"},
        {10, false, "", "OC3 -> STS- -> SONET Analyzer"},
        {83, true, "", "STM-1 -> AU-3 -> VC3 -> DS3 Analyzer"},
        {83, false, "", "STM-1 -> AU-3 -> VC3 -> 45M Analyzer"},
        {141, false, "", "STM-64 -> AU-3 -> VC3 -> 34M-E13 -> 2M/64k Analyzer"},
        {181, true, "", "STM-1e -> AU-3 -> SDH Analyzer"},
        {118, true, " -> TUG-3", "STM-4 -> AU-4 -> TUG-3 -> SDH Analyzer"},
        {118, true, "", "STM-4 -> AU-4 -> SDH Analyzer"},
        {190, false, "-4c", "STM-1e -> AU-4-4c -> SDH Analyzer"},
        {192, true, "", "STM-1e -> AU-4 -> E4 Analyzer"},
        {225, false, "", "STM-64 -> AU-4 -> E34 -> E13 -> 2M Analyzer"},
        {74, true, "", "STM-0e -> DS3 Analyzer"},
        {74, false, "", "STM-0 -> AU-3 -> VC3 -> 45M Analyzer"},
        {82, false, "", "STM-0 -> AU-3 -> SDH Analyzer"},
        {63, false, "", "Ethernet Analyzer: Packet Analyzer"},
        {66, true, "", "Ethernet Analyzer: BERT Analyzer"},
    };
    for (const TextCase& c : cases) {
        const std::optional<std::string> text = report_test_setup::Text(c.type, c.sonet, c.suffix);
        // The check has to stop the test here, because the next line reads the value of the
        // optional.
        ASSERT_TRUE(text.has_value()) << c.type;
        EXPECT_EQ(*text, c.text) << c.type << (c.sonet ? " SONET" : " SDH");
    }
    // A code without a text answers an empty optional, not an empty string, so the caller can tell
    // the two apart and word the unknown type itself.
    for (const DWORD type : {0u, 24u, 39u, 226u, 1000u}) {
        EXPECT_FALSE(report_test_setup::Text(type, true, "").has_value()) << type;
    }
}

// The number is the concatenation mode, and the source sets the highest one that still has a text.
// Mode 2 gives "12c" for Sts12 but nothing for Sts3, whose last text is "3c" at mode 1. The Stm
// texts bring their own separator, " -> TUG-3" or "-4c", since they follow "AU-4" directly.
TEST(ReportTestSetupTextsTest, ConcatenationSuffixesStopAtTheInterfaceRate) {
    using report_test_setup::Suffix;
    using report_test_setup::SuffixSource;
    EXPECT_EQ(Suffix(SuffixSource::Sts3, 0), "1");
    EXPECT_EQ(Suffix(SuffixSource::Sts3, 1), "3c");
    EXPECT_EQ(Suffix(SuffixSource::Sts3, 2), "");
    EXPECT_EQ(Suffix(SuffixSource::Sts12, 2), "12c");
    EXPECT_EQ(Suffix(SuffixSource::Sts12, 3), "");
    EXPECT_EQ(Suffix(SuffixSource::Sts48, 3), "48c");
    EXPECT_EQ(Suffix(SuffixSource::Sts192, 4), "192c");
    EXPECT_EQ(Suffix(SuffixSource::Sts192, 5), "");
    EXPECT_EQ(Suffix(SuffixSource::Stm4, 0), "");
    EXPECT_EQ(Suffix(SuffixSource::Stm4, 1), " -> TUG-3");
    EXPECT_EQ(Suffix(SuffixSource::Stm16, 2), "");
    EXPECT_EQ(Suffix(SuffixSource::Stm16, 3), "-4c");
    EXPECT_EQ(Suffix(SuffixSource::Stm64, 5), "-64c");
    EXPECT_EQ(Suffix(SuffixSource::Stm64, 6), "");
    // The test type alone decides which source applies. Type 22 has none, so no mode can add a
    // suffix to its path.
    EXPECT_EQ(report_test_setup::SuffixSourceOf(190), SuffixSource::Stm1);
    EXPECT_EQ(report_test_setup::SuffixSourceOf(23), SuffixSource::Sts192);
    EXPECT_EQ(report_test_setup::SuffixSourceOf(22), SuffixSource::None);
}

class ReportTestSetupLineTest : public ::testing::Test {
protected:
    // Builds a 98-byte record with its size in the first four bytes and the test type in the next
    // four, then hands it to the data layer through its update callback. The size inside the
    // record and the length passed with it have to agree.
    void SetTest1(DWORD type) {
        std::vector<BYTE> record(98, 0);
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &type, 4);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, record.data(), 98);
    }
    // Each call writes to a fresh stream, so the result is what this one call wrote.
    std::string Line(DWORD test) {
        std::ostringstream stream;
        writer.WriteRudiVuvup(stream, test);
        return stream.str();
    }
    void TearDown() override { data.DeleteLoggers(); }

    // The writer takes the address of the data layer, so the data layer is declared first: it is
    // then built before the writer and destroyed after it.
    CUpdateDataStruct data;
    SaveReportToFile writer{&data};
};

// The steps build on each other: the type and the naming mode stay as set until a later step
// changes them.
TEST_F(ReportTestSetupLineTest, TheLineReadsTheTypeTheWordingAndTheConcatenation) {
    data.InitRecordDefaults();
    // The label takes 23 columns, 11 for its text and 12 blanks. The unknown text brings one more
    // blank of its own.
    const std::string label = "Test Setup:" + std::string(12, ' ');
    SetTest1(0);
    EXPECT_EQ(Line(1), label + " unknown testcase #0\r\n");

    SetTest1(19);
    OC48_MUX_CONFIG mux{};
    // The configuration is read first and only its mode is changed, so the other fields go back as
    // they were. Mode 2 is the one that reads "12c".
    data.GetSTS48MuxConfig(mux, 0);
    mux.mode = 2;
    data.SetSTS48MuxConfig(mux);
    EXPECT_EQ(Line(1), label + "OC48 -> STS-12c -> SONET Analyzer\r\n");

    SetTest1(1);
    data.SetNamingMode(1);
    EXPECT_EQ(Line(1), label + "1.5M -> 1.5M/64k Analyzer\r\n");
    // A SONET/SDH unit names the path in SDH words as well.
    data.SetNamingMode(2);
    EXPECT_EQ(Line(1), label + "1.5M -> 1.5M/64k Analyzer\r\n");
    data.SetNamingMode(0);
    EXPECT_EQ(Line(1), label + "DS1 -> DS1/DS0 Analyzer\r\n");

    // The Ethernet types have no label (their interface configuration follows).
    SetTest1(64);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text and leaves open what follows the empty line.
    EXPECT_EQ(Line(1).rfind("Ethernet Analyzer: BERT Analyzer\r\n\r\n", 0), 0u);
}

} // namespace report_test_setup_texts_test
