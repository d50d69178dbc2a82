/*
 * Feeds raw records or default records into an offline CUpdateDataStruct, wraps it in an
 * UpdateDataScriptLayer, and checks what direct calls and macro scripts get back from that layer.
 * A script is written under the fixture's root, played by a CMacro, and judged by the refusals
 * that pile up in sink, so an accepted line shows as nothing added. Report tests depend on order:
 * the writer factory has to be in place while InitRecordDefaults runs, and is taken out again
 * straight after. A layer built on a null pointer serves throughout as the counterpart that must
 * refuse.
 */
#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/reports/SaveReportToFile.h"
#include "src/script_values/StringToStringDictionary.h"
#include "tests/support/RecordingPrintDevice.h"
#include "tests/variables/handlers/ScriptPlayFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace update_data_script_layer_test {

// Adds nothing to the fixture; it gives these tests a suite name of their own while they use its
// root, environment, variables and sink.
class UpdateDataScriptLayerTest : public script_play_fixture::ScriptPlayFixture {};

// The record numbers of the test case and of a logger's status, as the target sends them.
constexpr DWORD kTestCaseRecord = 38;
constexpr DWORD kLoggerStatusRecord = 217;

TEST(UpdateDataScriptLayerLoggerTest, LoggerStatesAreTheDataLayersEntryTotals) {
    CUpdateDataStruct offline;
    // A test case with a type for Test 2 only gives the data layer logger 1.
    BYTE testCase[98] = {};
    // A record opens with its own length, here 98. The type goes in at offset 21, which is not
    // aligned for a DWORD, so fields are copied with memcpy instead of being written through a
    // cast pointer.
    const DWORD size = sizeof testCase;
    const DWORD type = 35;
    std::memcpy(testCase, &size, 4);
    std::memcpy(testCase + 21, &type, 4);
    CUpdateDataStruct::UpdateCallback(nullptr, &offline, kTestCaseRecord, testCase);
    // Length at 0, logger number at 4, entry total at 16. The total ends at byte 20, inside the 24
    // bytes, and the rest stays zero.
    BYTE status[24] = {};
    const DWORD statusSize = sizeof status;
    const DWORD logger = 1;
    const DWORD total = 77;
    std::memcpy(status, &statusSize, 4);
    std::memcpy(status + 4, &logger, 4);
    std::memcpy(status + 16, &total, 4);
    CUpdateDataStruct::UpdateCallback(nullptr, &offline, kLoggerStatusRecord, status);

    UpdateDataScriptLayer layer(&offline);
    UpdateDataScriptLayer gone(nullptr);
    const struct {
        UpdateDataScriptLayer* layer;
        int logger;
        std::int32_t state;
    } cases[] = {
        {&layer, 1, 77}, // the entry total of Test 2's logger
        {&layer, 0, -1}, // Test 1 has no logger
        {&layer, 2, -1}, {&layer, -1, -1}, {&gone, 1, -1},
    };
    // Logger 1 answers 77, while 0, 2 and -1 all answer -1. The null layer answers -1 even for
    // logger 1, so -1 stands for both no such logger and no data layer.
    for (const auto& c : cases) {
        EXPECT_EQ(c.layer->GetLoggerState(c.logger), c.state) << c.logger;
    }
}

TEST_F(UpdateDataScriptLayerTest, ScriptsPlayAgainstTheOfflineDataLayer) {
    CUpdateDataStruct offline;
    UpdateDataScriptLayer layer(&offline);
    EXPECT_TRUE(layer.IsLive());
    EXPECT_EQ(layer.UpdateData(), &offline);
    EXPECT_EQ(layer.GetLoggerState(0), -1);
    EXPECT_FALSE(UpdateDataScriptLayer(nullptr).IsLive());

    Write("main.scp", "advancedfeature.delay.onlynextline=0\n"
                      "advancedfeature.snapshot.sendtofile.newfile.all=r.txt\n");
    CMacro player(nullptr, script_play_fixture::SharedDictionary(), &sink);
    player.SetEnvironment(environment);
    player.SetFile(root + "/main.scp", std::string());
    player.Play(&layer, nullptr, variables);
    // The delay passes the data-layer check; the snapshot finds no report writer yet.
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{
                                "Wrong Value For <<advancedfeature.snapshot.sendtofile.newfile.all="
                                "r.txt>>"});

    UpdateDataScriptLayer gone(nullptr);
    player.SetFile(root + "/main.scp", std::string());
    // The sink still holds the refusal of the first play, so the new message is looked for at the
    // back.
    player.Play(&gone, nullptr, variables);
    EXPECT_EQ(sink.Shown().back(), "Pointer to UpdateStructData is NULL or Invalid");
}

TEST_F(UpdateDataScriptLayerTest, SnapshotsGoThroughTheDataLayersReportWriter) {
    // The factory is set through a free function and outlives a test unless reset. HasReportWriter
    // being true below, after the reset, shows that the data layer keeps the writer it got during
    // InitRecordDefaults.
    SetReportWriterFactory(&MakeSaveReportToFile);
    CUpdateDataStruct offline;
    offline.InitRecordDefaults();
    SetReportWriterFactory(nullptr);
    UpdateDataScriptLayer layer(&offline);
    ASSERT_TRUE(layer.HasReportWriter());
    EXPECT_FALSE(UpdateDataScriptLayer(nullptr).HasReportWriter());

    Write("r.txt", "old text\n");
    Write("main.scp", "advancedfeature.snapshot.sendtofile.newfile.all=r.txt\n");
    CMacro player(nullptr, script_play_fixture::SharedDictionary(), &sink);
    player.SetEnvironment(environment);
    player.SetFile(root + "/main.scp", std::string());
    player.Play(&layer, nullptr, variables);
    EXPECT_TRUE(sink.Shown().empty());
    // The file was emptied, then both tests' logger reports went in one after the other.
    const std::string report = Read(root + "/r.txt");
    // A reverse search starting at position 0 can match nowhere else, so the result 0 means that
    // the report begins with the line break.
    EXPECT_EQ(report.rfind("\r\n", 0), 0u);
    EXPECT_EQ(report.find("old text"), std::string::npos);
    const std::size_t first = report.find("Vurn Logger Report");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(report.find("Vurn Logger Report", first + 1), std::string::npos);

    // A file the writer cannot open is a failed report.
    ScriptReportRequest request;
    request.path = root + "/missing folder/r.txt";
    EXPECT_FALSE(layer.SaveReport(request));
    request.path = root + "/r.txt";
    // The same layer succeeds right after a failed report, so a failure leaves no lasting state
    // behind.
    EXPECT_TRUE(layer.SaveReport(request));
}

TEST_F(UpdateDataScriptLayerTest, PrintStatementsPrintOnTheHostsPrinter) {
    SetReportWriterFactory(&MakeSaveReportToFile);
    CUpdateDataStruct offline;
    offline.InitRecordDefaults();
    SetReportWriterFactory(nullptr);
    UpdateDataScriptLayer layer(&offline);
    Write("main.scp", "advancedfeature.snapshot.printout.connect1.logger=1\n");
    CMacro player(nullptr, script_play_fixture::SharedDictionary(), &sink);
    player.SetEnvironment(environment);

    // No printer on the host: the statement is refused.
    EXPECT_FALSE(layer.HasPrinter());
    player.SetFile(root + "/main.scp", std::string());
    player.Play(&layer, nullptr, variables);
    ASSERT_EQ(sink.Shown().size(), 1U);

    // The layer was built before this printer existed and still reports it, so HasPrinter asks at
    // the time of the call. The size check after the second play stays at 1 because the earlier
    // refusal remains and none is added.
    test_support::ScopedRecordingPrinter printer;
    EXPECT_TRUE(layer.HasPrinter());
    EXPECT_FALSE(UpdateDataScriptLayer(nullptr).HasPrinter());
    player.SetFile(root + "/main.scp", std::string());
    player.Play(&layer, nullptr, variables);
    EXPECT_EQ(sink.Shown().size(), 1U);
    const std::vector<test_support::PrintedDocument> documents = printer.recorder.Documents();
    ASSERT_EQ(documents.size(), 1U);
    // The logger report of Test 1.
    ASSERT_FALSE(documents[0].pages.empty());
    ASSERT_GE(documents[0].pages[0].size(), 2U);
    EXPECT_NE(documents[0].pages[0][1].text.find("Vurn Logger Report"), std::string::npos);

    // A printer that refuses the document is a failed print.
    printer.recorder.settings.endStatus = PrintStatus::Failed;
    EXPECT_FALSE(layer.PrintReport(1, 1, 0, 0));
    printer.recorder.settings.endStatus = PrintStatus::Printed;
    EXPECT_TRUE(layer.PrintReport(1, 1, 0, 0));
}

} // namespace update_data_script_layer_test
