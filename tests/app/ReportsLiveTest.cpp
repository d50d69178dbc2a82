// Reports of a live session against the target simulator. The setting and summary report of a
// DS1 test, printed to a PDF and read back with pdftotext: the EPMS blocks hold the unit's
// figures, the header the unit's location, and the dry contacts the severity the unit holds (the
// one the Env. Alarms tab shows). The Smart Mode report after a scan: the signal scanned, its
// path and its tributaries.

#include "platform/ui/TestSeam.h"
#include "sim/Ds1Model.h"
#include "sim/EpmsModel.h"
#include "src/app/AppSettings.h"
#include "src/app/ReportPrinting.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/SmartMode.h"
#include "src/opcodes/CEPMSOpcode.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/LoggerToPrinter.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/support/Eventually.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace reports_live_test {

// The signal type of a DS1 (bit 0).
constexpr std::uint64_t kDs1 = 1;

// The text with every run of blanks made one blank: pdftotext places words by their position.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out.push_back(blank ? ' ' : c);
    }
    return out;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

class ReportsLiveTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        SetReportWriterFactory(&MakeSaveReportToFile);
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        uds.InitRecordDefaults();
        std::string error;
        ASSERT_TRUE(app::WriteAppSetting("PrintTarget", "PDF", error)) << error;
        folder = m_home.Path() + "/printed";
        ASSERT_TRUE(app::WriteAppSetting("PrintFolder", folder, error)) << error;
        app::InstallReportPrinting();
    }
    void TearDown() override {
        SetReportPrintDeviceFactory({});
        CloseLink();
        SetReportWriterFactory(nullptr);
    }
    std::string folder;
};

TEST_F(ReportsLiveTest, ThePrintedReportHoldsTheUnitsFiguresLocationAndSeverities) {
    // G.821 OOSM, G.828 ISM, G.829 ISM and M.2101 ISM for the DS1 of Test 1; ES 7, SES 2.
    target.WithModel<sim::EpmsModel>(CEPMSOpcode::kOpcode, [](sim::EpmsModel& epms) {
        epms.signalTypesOf = {{0, kDs1}};
        epms.interfaceOf = {{kDs1, kDs1}};
        epms.standardsOf = {{kDs1, 1 | 8 | 32 | 512}};
        std::vector<BYTE>& figures = epms.Answer(records::DescOf<PM_DATA>());
        const DWORD es = 7;
        const DWORD ses = 2;
        std::memcpy(figures.data() + 41 + 8, &es, 4);
        std::memcpy(figures.data() + 41 + 12, &ses, 4);
    });
    ASSERT_TRUE(StartTest(1));
    PROFILE_INFO profile{};
    ASSERT_EQ(uds.GetProfileInfo(profile, 1), 1);

    CLoggerToPrinter print(&uds);
    ASSERT_EQ(print.PrintReport(1, ReportKind::Setting, 0, 0, 0), PrintResult::Printed);
    if (!test_support::HasPopplerTools()) {
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
    }
    const std::string text = Squeezed(test_support::PrintedText(folder));
    if (!ui::test::ShotsDir().empty()) {
        // The printed pages, to look at.
        int page = 0;
        for (const std::string& file : test_support::PdfFilesInPrintOrder(folder)) {
            test_support::CommandOutput("pdftoppm -png -r 60 -singlefile '" + file + "' '" +
                                        ui::test::ShotsDir() + "/setting-report-live-" +
                                        std::to_string(++page) + "'");
        }
    }
    for (const char* standard : {"G.821 OOSM", "G.828 ISM", "G.829 ISM", "M.2101 ISM"}) {
        EXPECT_EQ(Count(text, standard), 1u) << standard << "\n" << text;
    }
    // Each of the four blocks has its rows, with the unit's figures.
    EXPECT_EQ(Count(text, "ES 7"), 4u) << text;
    EXPECT_EQ(Count(text, "SES 2"), 4u) << text;
    EXPECT_EQ(Count(text, " UAS 0"), 4u) << text;
    EXPECT_EQ(Count(text, "EC "), 1u) << "G.821 counts errored blocks as EC\n" << text;
    EXPECT_NE(text.find("Unit Location SUI simulator bench"), std::string::npos) << text;
    // The four contacts at the severity the unit holds.
    EXPECT_EQ(Count(text, "Warning Closed"), 4u) << text;
    EXPECT_EQ(Count(text, "Indeterminate"), 0u) << text;
}

// The header's "History:" line says what the unit's connector activity holds for the test: no
// events while the DS1 of Test 1 has received nothing, events once its analyser received errors.
TEST_F(ReportsLiveTest, TheReportHeadersHistoryLineFollowsTheUnitsRecordedEvents) {
    ASSERT_TRUE(StartTest(1));
    const auto historyLine = [this] {
        const std::string path = m_home.Path() + "/setting.prn";
        std::remove(path.c_str());
        SaveReportToFile writer{&uds};
        ReportRequest request;
        request.kind = ReportKind::Setting;
        request.test = 1;
        request.path = path;
        EXPECT_TRUE(writer.SaveReport(request));
        std::ifstream stream(path, std::ios::binary);
        std::string line;
        while (std::getline(stream, line)) {
            if (line.rfind("History:", 0) == 0) {
                return line.substr(0, line.find_last_not_of('\r') + 1);
            }
        }
        return std::string("no History line");
    };
    const auto pushed = [this] {
        EXPECT_TRUE(target.PushPeriodic());
        ui::test::PumpEvents(20);
    };
    pushed();
    EXPECT_EQ(historyLine(), "History:" + std::string(15, ' ') + "No Events ");
    target.WithDs1([](sim::Ds1Model& ds1) {
        ASSERT_TRUE(static_cast<bool>(ds1.logged));
        ds1.logged(0, {sim::LoopEvent::Kind::Errors, 1, 3});
    });
    EXPECT_TRUE(sui::test::Eventually([&] {
        pushed();
        return historyLine() == "History:" + std::string(15, ' ') + "Events";
    })) << historyLine();
}

// The unit's input carries an STS-1 with one VT-structured STS-1 path and 28 VT1.5: after a
// signal scan and a tributary scan the report lists that interface, that one path and its
// tributaries, as the page's grids show them.
TEST_F(ReportsLiveTest, TheSmartModeReportListsTheSignalScanned) {
    const auto scan = [&](BYTE kind) {
        std::array<BYTE, 10> config{};
        config[6] = kind;
        uds::PutWord16(config.data(), 8, 1);
        ASSERT_EQ(uds.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config)), 1);
        ASSERT_TRUE(sui::test::Eventually([&] {
            SCAN_STATUS_INFO status{};
            uds.GetScanStatusInfo(status, 1);
            return status.message == 1;
        }));
    };
    ASSERT_NO_FATAL_FAILURE(scan(1));
    ASSERT_NO_FATAL_FAILURE(scan(2));
    const std::string path = m_home.Path() + "/scan.prn";
    const auto report = [&]() -> std::string {
        ReportRequest request;
        request.test = 1;
        request.kind = ReportKind::SmartModeAlarmScan;
        request.path = path.c_str();
        if (uds.SaveReport(request) != 1) {
            return {};
        }
        std::ifstream file(path, std::ios::binary);
        std::ostringstream read;
        read << file.rdbuf();
        return read.str();
    };
    // The status may still read "ended" from the signal scan while the tributary scan's discovery
    // reads the paths; a report made meanwhile reads them too, through the unit's one path record
    // the two share. The report is read again until the discovery is over and all 28 are in.
    std::string text;
    EXPECT_TRUE(sui::test::Eventually([&] {
        const bool discovering = uds.HopTaskRunning() || uds.LopTaskRunning();
        text = report();
        return !discovering && Count(text, "  Type: VT1.5") == 28 &&
               text.find("VT-n Number: 7,4") != std::string::npos;
    }));
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("Interface Port: STS-1/STM-0/STM-1e"), std::string::npos) << text;
    EXPECT_NE(text.find("Signal type: STS-1"), std::string::npos) << text;
    EXPECT_NE(text.find("Freq: 51840000 bps"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "---------- High-Order Path Info"), 1u) << text;
    EXPECT_EQ(Count(text, "\nType: STS-1"), 1u) << text;
    EXPECT_EQ(Count(text, "STS-192c"), 0u) << text;
    EXPECT_NE(text.find("STS-n Number: 1,1"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "  Type: VT1.5"), 28u) << text;
    EXPECT_NE(text.find("VT-n Number: 7,4"), std::string::npos) << text;
}

// A dual-port Ethernet link test: the report's link-test blocks name each setting the unit holds
// from the lists the setup dialogs offer.
TEST_F(ReportsLiveTest, TheEthernetBlocksOfTheReportNameTheUnitsSettings) {
    ASSERT_TRUE(StartTest(63));
    PROFILE_INFO profile{};
    ASSERT_EQ(uds.GetProfileInfo(profile, 1), 1);
    LINK_PERFORM link{};
    ASSERT_EQ(uds.GetLinkPerform(link), 1);
    CLoggerToPrinter print(&uds);
    ASSERT_EQ(print.PrintReport(1, ReportKind::Setting, 0, 0, 0), PrintResult::Printed);
    if (!test_support::HasPopplerTools()) {
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
    }
    const std::string text = Squeezed(test_support::PrintedText(folder));
    EXPECT_EQ(Count(text, "Out of Bound"), 0u) << text;
    EXPECT_EQ(Count(text, "Verify result 1 time"), 2u) << "throughput and frame loss\n" << text;
    for (const char* setting : {"2 seconds", "Average result over 1 trial", "Measure every 10%",
                                "120 second burst", "Average result over 20 trials (RFC)"}) {
        EXPECT_EQ(Count(text, setting), 1u) << setting << "\n" << text;
    }
}

} // namespace reports_live_test
