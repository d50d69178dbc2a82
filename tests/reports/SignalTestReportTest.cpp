// The signal test report of the seven signal measurement test types, through the writer's
// request, from fixture analyzer and digitizer records.

#include "tests/reports/SettingReportFixture.h"

#include <regex>

namespace signal_test_report_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

std::string Pad(const std::string& text, std::size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}
// A label or value column of the section.
std::string Col(const std::string& text) {
    return Pad(text, 16);
}

struct Measure {
    double level = 0.0;
    double amplitude = 0.0;
    BYTE monitor = 0;
    BYTE noMeasurement = 0;
    BYTE levelFailed = 0;
    BYTE amplitudeFailed = 0;
    BYTE levelOverRange = 0;
    BYTE amplitudeOverRange = 0;
};

class SignalTestReportTest : public SettingReportTest {
public:
    void TestCase(DWORD type, BYTE running) { SetTestCase(type, 0, running, "Level"); }
    // The analyzer record of a signal (struct id and size) with the measurement.
    void Analyzer(DWORD structId, DWORD size, const Measure& m) {
        std::vector<BYTE> record(size, 0);
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &m.level, 8);
        std::memcpy(record.data() + 20, &m.amplitude, 8);
        record[28] = m.monitor;
        record[29] = m.noMeasurement;
        record[30] = m.levelFailed;
        record[31] = m.amplitudeFailed;
        record[35] = m.levelOverRange;
        record[36] = m.amplitudeOverRange;
        CUpdateDataStruct::UpdateCallback(nullptr, &data, structId, record.data(), size);
    }
    void Pattern(BYTE pattern) {
        std::vector<BYTE> record(21, 0);
        const DWORD size = 21;
        std::memcpy(record.data(), &size, 4);
        record[16] = pattern;
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 60, record.data(), 21);
    }
    bool Report(DWORD test) {
        ReportRequest request;
        request.test = test;
        request.kind = ReportKind::Stat;
        request.path = path;
        return writer.SaveReport(request);
    }
    // The section after the ten header lines.
    TextLines Section() {
        const TextLines lines = Lines();
        EXPECT_GE(lines.size(), 10u);
        return lines.size() < 10 ? TextLines{} : TextLines(lines.begin() + 10, lines.end());
    }
};

struct Signal {
    DWORD type;
    DWORD structId;
    DWORD size;
    const char* title;
};
const Signal kSignals[] = {
    {50, 57, 39, "Vurn DS1 Signal Test Report"},   {51, 58, 39, "Vurn DS3 Signal Test Report"},
    {52, 59, 39, "Vurn STS-1 Signal Test Report"}, {53, 75, 39, "Vurn E1 Signal Test Report"},
    {54, 71, 39, "Vurn E3 Signal Test Report"},    {55, 208, 39, "Vurn STM-0 Signal Test Report"},
    {56, 187, 47, "Vurn E4 Signal Test Report"},
};

TEST_F(SignalTestReportTest, EachSignalWritesItsHeaderAndItsSection) {
    Measure m;
    m.level = -2.0;
    m.amplitude = 2.345;
    m.amplitudeFailed = 1;
    const std::string tx = Col("Tx Pattern:");
    const std::string result = Col("Result:");
    const TextLines expected[] = {
        {"", tx + Col("Power 1111"), Col("Mode:") + Col("DSX1"),
         Col("Level:") + Col("14.5 dBm") + Col("-2.0 dBdsx") + result + Col("PASS"),
         Pad(Col("Amplitude Vpp:") + Col("2.345 Vpp"), 48) + result + Col("FAIL"), ""},
        {"", tx + Col("Power C-Bit Blue"), Col("Pass/Fail Rule:") + Col("DSX3"),
         Pad(Col("Level:") + Col("-2.0 dBm"), 40) + result + Col("PASS"),
         Pad(Col("Amplitude Vpp:") + Col("2.345 Vpp"), 40) + result + Col("FAIL"), ""},
        {"", tx + Col("Power 1111"), Col("Pass/Fail Rule:") + Col("STSX1"),
         Pad(Col("Level:") + Col("-2.0 dBm"), 40) + result + Col("PASS"),
         Pad(Col("Amplitude Vpp:") + Col("2.345 Vpp"), 40) + result + Col("FAIL"), ""},
        {"", tx + Col("Power 1111"),
         Pad(Col("Level:") + Col("-2.0 dBm"), 40) + Col("Amplitude Vpp:") + Col("2.345 Vpp"), ""},
        {"", tx + Col("Power 1111"),
         Pad(Col("Level:") + Col("-2.0 dBm"), 40) + Col("Amplitude Vpp:") + Col("2.345 Vpp"), ""},
        {"", tx + Col("Power 1111"), Col("Pass/Fail Rule:") + Col("NORMAL"),
         Pad(Col("Level:") + Col("-2.0 dBm"), 40) + result + Col("PASS"),
         Pad(Col("Amplitude Vpp:") + Col("2.345 Vpp"), 40) + result + Col("FAIL"), ""},
        {"", tx + Col("Power 1111"),
         Pad(Col("Level:") + Col("-2.0 dBm"), 40) + Col("Amplitude Vpp:") + Col("2.345 Vpp"), ""},
    };
    Pattern(1);
    for (std::size_t k = 0; k < std::size(kSignals); ++k) {
        const Signal& signal = kSignals[k];
        TestCase(signal.type, 1);
        Analyzer(signal.structId, signal.size, m);
        ASSERT_TRUE(Report(1)) << signal.type;
        const TextLines lines = Lines();
        ASSERT_GE(lines.size(), 10u);
        EXPECT_EQ(lines[0], Centred(signal.title, 90));
        EXPECT_EQ(lines[1], Centred("Level", 90));
        EXPECT_EQ(lines[8], "-" + std::string(82, '=') + "-");
        EXPECT_EQ(Section(), expected[k]) << signal.type;
    }
    // The E1, E3 and E4 line holds both values in 72 characters.
    EXPECT_EQ(expected[3][2].size(), 72u);
}

TEST_F(SignalTestReportTest, MonitorModeAndTheEdgeCasesOfTheValues) {
    struct Case {
        const char* what;
        DWORD type;
        BYTE running;
        Measure m;
        TextLines expected;
    };
    const std::string tx = Col("Tx Pattern:") + Col("Pulse Mask 1010");
    const std::string result = Col("Result:");
    Measure none;
    none.noMeasurement = 1;
    none.levelOverRange = 1;
    none.amplitudeOverRange = 1;
    none.levelFailed = 1;
    Measure over;
    over.levelOverRange = 1;
    over.amplitudeOverRange = 1;
    over.levelFailed = 1;
    over.monitor = 1;
    Measure stopped;
    stopped.level = 3.3;
    stopped.amplitude = 0.5;
    stopped.levelFailed = 1;
    stopped.monitor = 1;
    const Case cases[] = {
        {"no measurement overrides everything",
         50,
         1,
         none,
         {"", tx, Col("Mode:") + Col("DSX1"),
          Col("Level:") + Col("n/a") + Col("n/a") + result + Col("n/a"),
          Pad(Col("Amplitude Vpp:") + Col("n/a"), 48) + result + Col("n/a"), ""}},
        {"over range keeps the results of a running test",
         50,
         1,
         over,
         {"", tx, Col("Mode:") + Col("DSX1-MON"),
          Col("Level:") + Col("o/r") + Col("o/r") + result + Col("FAIL"),
          Pad(Col("Amplitude Vpp:") + Col("o/r"), 48) + result + Col("PASS"), ""}},
        {"a stopped test has no results",
         51,
         0,
         stopped,
         {"", tx, Col("Pass/Fail Rule:") + Col("DSX3-MON"),
          Pad(Col("Level:") + Col("3.3 dBm"), 40) + result + Col("n/a"),
          Pad(Col("Amplitude Vpp:") + Col("0.500 Vpp"), 40) + result + Col("n/a"), ""}},
        {"STS-1 monitor",
         52,
         0,
         stopped,
         {"", tx, Col("Pass/Fail Rule:") + Col("STSX1-MON"),
          Pad(Col("Level:") + Col("3.3 dBm"), 40) + result + Col("n/a"),
          Pad(Col("Amplitude Vpp:") + Col("0.500 Vpp"), 40) + result + Col("n/a"), ""}},
        {"STM-0 monitor",
         55,
         1,
         stopped,
         {"", tx, Col("Pass/Fail Rule:") + Col("MONITOR"),
          Pad(Col("Level:") + Col("3.3 dBm"), 40) + result + Col("FAIL"),
          Pad(Col("Amplitude Vpp:") + Col("0.500 Vpp"), 40) + result + Col("PASS"), ""}},
        {"E3 without measurement",
         54,
         1,
         none,
         {"", tx, Pad(Col("Level:") + Col("n/a"), 40) + Col("Amplitude Vpp:") + Col("n/a"), ""}},
    };
    Pattern(0);
    for (const Case& c : cases) {
        for (const Signal& signal : kSignals) {
            if (signal.type == c.type) {
                Analyzer(signal.structId, signal.size, c.m);
            }
        }
        TestCase(c.type, c.running);
        ASSERT_TRUE(Report(1)) << c.what;
        EXPECT_EQ(Section(), c.expected) << c.what;
    }
}

TEST_F(SignalTestReportTest, APatternBeyondTheListIsOutOfBound) {
    TestCase(51, 0);
    Pattern(2);
    ASSERT_TRUE(Report(1));
    const TextLines section = Section();
    ASSERT_GE(section.size(), 2u);
    // Wider than its column: nothing is cut.
    EXPECT_EQ(section[1], Col("Tx Pattern:") + "Error: Out of bound value");
}

TEST_F(SignalTestReportTest, TestTwoReadsItsOwnTypeAndRunningByte) {
    SetTestCase(50, 53, 1);
    ASSERT_TRUE(Report(2));
    const TextLines lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Centred("Vurn E1 Signal Test Report", 90));
}

TEST_F(SignalTestReportTest, SdhNamingTitlesTheReportWithTheRateName) {
    TestCase(56, 0);
    data.SetNamingMode(1);
    ASSERT_TRUE(Report(1));
    const TextLines lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Centred("Vurn 140M Signal Test Report", 90));
}

TEST_F(SignalTestReportTest, ATypeOutsideTheSignalTypesWritesNothing) {
    for (DWORD type : {0u, 1u, 49u, 57u, 61u}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "kept";
        TestCase(type, 1);
        // Appending keeps what the file held and adds nothing.
        ReportRequest request;
        request.test = 1;
        request.append = 1;
        request.kind = ReportKind::Stat;
        request.path = path;
        EXPECT_TRUE(writer.SaveReport(request)) << type;
        EXPECT_EQ(Text(), "kept") << type;
        // A new file is left empty.
        EXPECT_TRUE(Report(1)) << type;
        EXPECT_EQ(Text(), "") << type;
    }
}

} // namespace signal_test_report_test
