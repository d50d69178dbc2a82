// The Smart Mode/alarm scan report: after the data layer's offline demonstration scan in both
// wordings, and from fixture scan records for its edge cases.

#include "platform/base/Clock.h"
#include "src/data/SMLinkedList.h"
#include "src/data/SmartMode.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/text/SmartModeTexts.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/reports/SettingReportFixture.h"
#include "tests/support/Eventually.h"

#include <cstdio>
#include <filesystem>
#include <regex>

namespace smart_mode_report_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

// A trace field as the demonstration fills it: the text, then blanks up to 64.
std::string Trace64(const std::string& text) {
    return "[" + text + std::string(64 - text.size(), ' ') + "]";
}

const std::string kSeparator = "-" + std::string(82, '=') + "-";

class SmartModeReportTest : public SettingReportTest {
public:
    bool Report() {
        ReportRequest request;
        request.test = 7; // the Smart Mode report has no test
        request.kind = ReportKind::SmartModeAlarmScan;
        request.first = 0;
        request.last = -1;
        request.path = path;
        return writer.SaveReport(request);
    }
    // The report after its five header lines.
    TextLines Body() {
        const TextLines lines = Lines();
        EXPECT_GE(lines.size(), 5u);
        if (lines.size() < 5) {
            return {};
        }
        EXPECT_EQ(lines[1], Centred("Vurn SmartMode/AlarmScan Report", 84));
        EXPECT_EQ(lines[4], kSeparator);
        return TextLines(lines.begin() + 5, lines.end());
    }
    void Status(BYTE state, BYTE result, BYTE port, BYTE progress) {
        BYTE record[uds::kScanStatusSize] = {};
        uds::PutWord32(record, 0, uds::kScanStatusSize);
        record[4] = 4;
        record[6] = state;
        record[7] = result;
        record[8] = port;
        record[9] = progress;
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 165, record, sizeof record);
    }
    void Port(BYTE port, BYTE signal, const std::vector<BYTE>& current) {
        BYTE record[uds::kInterfacePortSize];
        InitInterfacePortInfo(record);
        uds::PutWord32(record, 0, uds::kInterfacePortSize);
        record[6] = port;
        record[7] = signal;
        record[82] = 0; // one byte trace
        record[81] = 0x5A;
        std::copy(current.begin(), current.end(), record + 83);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 166, record, sizeof record);
    }
    void Hop(BYTE type, BYTE structured, BYTE lopsScanned, BYTE children,
             const std::vector<BYTE>& history) {
        BYTE record[uds::kHighOrderPathSize];
        InitHighOrderPathInfo(record);
        uds::PutWord32(record, 0, uds::kHighOrderPathSize);
        uds::PutWord16(record, uds::hop::kPosition, 0);
        // One path spans every position: the walk reads it once.
        uds::PutWord16(record, uds::hop::kSize, 192);
        record[uds::hop::kType] = type;
        for (DWORD i = 0; i < 5; ++i) {
            uds::PutWord16(record, uds::hop::kNumber + 2 * i, i < 3 ? uds::kNoNumber : WORD(2));
        }
        record[uds::hop::kStructured] = structured;
        record[uds::hop::kTraceFormat] = 0;
        record[88] = 0x0F;
        record[uds::hop::kLopCount] = lopsScanned;
        record[103] = 1;
        record[105] = children;
        std::copy(history.begin(), history.end(), record + 97);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 167, record, sizeof record);
    }
    void Lop(BYTE type, const std::vector<BYTE>& current) {
        BYTE record[uds::kLowOrderPathSize];
        InitLowOrderPathInfo(record);
        uds::PutWord32(record, 0, uds::kLowOrderPathSize);
        uds::PutWord16(record, uds::lop::kNumber, 1);
        uds::PutWord16(record, uds::lop::kNumber + 2, 7);
        uds::PutWord16(record, uds::lop::kNumber + 4, 4);
        uds::PutWord16(record, uds::lop::kHopPosition, 0);
        record[uds::lop::kType] = type;
        std::copy(current.begin(), current.end(), record + 82);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 168, record, sizeof record);
    }
};

TEST_F(SmartModeReportTest, TheStatusLineOfEachScanState) {
    struct Case {
        BYTE state;
        BYTE result;
        BYTE port;
        BYTE progress;
        const char* text;
    };
    const Case cases[] = {
        {0, 9, 9, 9, "Not Performed"},
        {1, 2, 9, 9, "Performed, No Signal"},
        {1, 6, 9, 9, "Performed, Insufficient Power"},
        {1, 7, 9, 9, "Performed, Error: Out of bound value"},
        {2, 0, 4, 0, "Scanning OC-3/STM-1"},
        {2, 0, 9, 0, "Scanning n/a"},
        {3, 0, 0, 42, "Performing Signal Scan (42%)"},
        {4, 1, 1, 1, "Performing Tributary Scan"},
        {5, 1, 1, 1, "Performing Alarm Scan"},
        {6, 1, 1, 1, "N/A"},
        {255, 1, 1, 1, "N/A"},
    };
    // No port: the report is the header and the status block only.
    for (const Case& c : cases) {
        Status(c.state, c.result, c.port, c.progress);
        ASSERT_TRUE(Report());
        const TextLines expected = {
            "", "---------- Status ----------", c.text, std::string(28, '-'), "", kSeparator};
        EXPECT_EQ(Body(), expected) << int{c.state};
    }
}

TEST_F(SmartModeReportTest, FixturePathsWithTheirEdgeCases) {
    Status(1, 0, 0, 0);
    // Port 3 (the electrical STS-1 port), a signal type beyond the table, LOS and B1 current.
    Port(3, 15, {1, 0, 0, 0, 2, 0, 0, 0});
    std::vector<BYTE> history(6, 0);
    history[5] = 1;
    history[1] = 1;
    Hop(4, 1, 1, 0x05, history);
    Lop(3, {0, 2, 0, 1, 0, 1});
    ASSERT_TRUE(Report());
    const TextLines expected = {
        "",
        "---------- Status ----------",
        "Performed, Successful",
        std::string(28, '-'),
        "",
        "---------- Interface Port Info ----------",
        "Interface Port: STS-1/STM-0/STM-1e",
        "Signal type: Error: Out of bound value",
        "Freq: 0 bps",
        "Sync. Message (S1): n/a",
        "Section Trace (J0): ",
        "[5A]",
        // A flag byte of 2 is no alarm.
        "Current alarms: LOS",
        "History alarms: None",
        std::string(41, '-'),
        "",
        "********** High-Order Path list - begin **********",
        "",
        "---------- High-Order Path Info ----------",
        "Type: STS-1",
        "STS-n Number: 2,2",
        "Path Trace (J1): ",
        "[0F]",
        "Structured payload: Yes",
        "Path Signal Label (C2): n/a",
        "Current alarms: None",
        "History alarms: LOP-P, REI-P",
        "Pointer adjust present: Yes",
        "Child current alarms present: Yes",
        "Child history alarms present: No",
        "Child pointer adjust present: Yes",
        std::string(42, '-'),
        "",
        "  ********** Low-Order Path list - begin **********",
        "",
        "  ---------- Low-Order Path Info ----------",
        "  Type: VT1.5",
        // Offline the data layer answers the walk's first request with the path it holds, under
        // the number the walk asked for.
        "  VT-n Number: 65534,65534,65534",
        "  VT Signal Label (V5, b5-7): n/a",
        "  Current alarms: RFI-V, REI-V",
        "  History alarms: None",
        "  Pointer adjust present: No",
        "  " + std::string(41, '-'),
        "",
        "  ********** Low-Order Path list - end **********",
        "",
        "********** High-Order Path list - end **********",
        "",
        kSeparator,
    };
    EXPECT_EQ(Body(), expected);
}

TEST_F(SmartModeReportTest, SdhWordingAndTheLowOrderListCases) {
    writer.SetSmartModeWording(2);
    writer.SetSmartModePathNumbering(true);
    Status(5, 0, 0, 0);
    Port(8, 10, {0, 0, 1, 1, 0, 0, 1, 1});
    struct Case {
        const char* what;
        BYTE hopType;
        BYTE structured;
        BYTE scanned;
        BYTE lopType;
        TextLines lowOrder;
    };
    // The low-order list of one path of that type and signal label head.
    const auto lowOrderList = [](const std::string& type, const std::string& label) {
        return TextLines{
            "",
            "  ********** Low-Order Path list - begin **********",
            "",
            "  ---------- Low-Order Path Info ----------",
            "  Type: " + type,
            "  Low Order Number: 65534,65534,65534",
            "  " + label + ": n/a",
            "  Current alarms: TU-AIS, LP-RFI",
            "  History alarms: None",
            "  Pointer adjust present: No",
            "  " + std::string(41, '-'),
            "",
            "  ********** Low-Order Path list - end **********",
        };
    };
    const TextLines tu3 = lowOrderList("TU-3", "LO Signal Label (C2)");
    const TextLines unknownType =
        lowOrderList("Error: Out of bound value", "LO Signal Label (V5, b5-7)");
    const TextLines notScanned = {
        "", "  ********** Low-Order Path list - begin **********", "", "  Not scanned.",
        "", "  ********** Low-Order Path list - end **********",
    };
    const Case cases[] = {
        {"TU-3 reads its C2 label", 9, 1, 3, 4, tu3},
        {"a low-order type beyond the table", 8, 1, 3, 9, unknownType},
        {"structured, not scanned", 8, 1, 0, 4, notScanned},
        {"unstructured: no low-order list", 10, 0, 3, 4, {}},
        {"a structured byte other than 1 is unstructured", 10, 2, 3, 4, {}},
    };
    const char* const kHopTypes[] = {"", "", "", "", "", "", "", "", "AU-4", "TUG-3", "AU-3"};
    for (const Case& c : cases) {
        Hop(c.hopType, c.structured, c.scanned, 0, std::vector<BYTE>(6, 0));
        Lop(c.lopType, {1, 0, 0, 1, 0, 0});
        ASSERT_TRUE(Report()) << c.what;
        TextLines expected = {
            "",
            "---------- Status ----------",
            "Performing Alarm Scan",
            std::string(28, '-'),
            "",
            "---------- Interface Port Info ----------",
            "Interface Port: OC-192/STM-64",
            "Signal type: STM-64",
            "Freq: 0 bps",
            "Sync. Message (S1): n/a",
            "Regen. Section Trace (J0): ",
            "[5A]",
            "Current alarms: MS-AIS, MS-RDI, MS-REI, Frequency",
            "History alarms: None",
            std::string(41, '-'),
            "",
            "********** High-Order Path list - begin **********",
            "",
            "---------- High-Order Path Info ----------",
            std::string("Type: ") + kHopTypes[c.hopType],
            // Sequential numbering: the position plus one.
            "High Order Number: 1",
            "HO Path Trace (J1): ",
            "[0F]",
            std::string("Structured payload: ") + (c.structured == 1 ? "Yes" : "No"),
            "HO Signal Label (C2): n/a",
            "Current alarms: None",
            "History alarms: None",
            "Pointer adjust present: Yes",
            "Child current alarms present: No",
            "Child history alarms present: No",
            "Child pointer adjust present: No",
            std::string(42, '-'),
        };
        expected.insert(expected.end(), c.lowOrder.begin(), c.lowOrder.end());
        for (const char* line :
             {"", "********** High-Order Path list - end **********", "", kSeparator.c_str()}) {
            expected.emplace_back(line);
        }
        EXPECT_EQ(Body(), expected) << c.what;
    }
}

TEST_F(SmartModeReportTest, AnAlarmListWithoutFlagsOfOneSaysNone) {
    std::ostringstream stream;
    const BYTE flags[] = {0, 2, 3, 255, 0, 0};
    writer.WriteAlarmList(stream, flags, 6, g_strPathAlarmNames, g_strPathAlarmNamesSdh);
    SaveReportToFile::WriteYesNo(stream, 2);
    SaveReportToFile::WriteYesNo(stream, 1);
    EXPECT_EQ(stream.str(), "None\r\nNo\r\nYes\r\n");
}

TEST_F(SmartModeReportTest, ThePathWritersAreRegisteredForTheWritersLifetime) {
    auto* list = writer.PathList();
    ASSERT_NE(list, nullptr);
    // Registering again finds the pair already there; a second writer takes its own list.
    EXPECT_TRUE(list->AddHopListener(&SaveReportToFile::WriteHighOrderPathInfo, &writer));
    EXPECT_TRUE(list->AddLopListener(&SaveReportToFile::WriteLowOrderPathInfo, &writer));
    int calls[3] = {};
    const SMLinkedList::Listener count = [](void* context, const BYTE*) {
        ++*static_cast<int*>(context);
    };
    EXPECT_TRUE(list->AddHopListener(count, &calls[0]));
    EXPECT_TRUE(list->AddHopListener(count, &calls[1]));
    // Three slots: the writer's and the two counters; a fourth pair finds no room.
    EXPECT_FALSE(list->AddHopListener(count, &calls[2]));
    Hop(4, 0, 0, 0, std::vector<BYTE>(6, 0));
    // Outside a report the writer's block writes nothing; the counters see the path.
    EXPECT_EQ(list->LoadHopList(false), 1);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 0);
    EXPECT_EQ(Text(), "");
    list->RemoveHopListener(count, &calls[0]);
    list->RemoveHopListener(count, &calls[1]);
    // A freed slot takes the next pair.
    EXPECT_TRUE(list->AddHopListener(count, &calls[2]));
    list->RemoveHopListener(count, &calls[2]);
}

// A connected unit with one high-order path at position 0: the read of the next position gets
// `afterLast` (the unit's refusal, which ends the list, or no answer at all).
class PathListUnit {
public:
    explicit PathListUnit(BYTE afterLast) : m_afterLast(afterLast) {
        m_table = uds::DefaultRequests();
        for (uds::Request id : {uds::Request::GetFromTargetScanStatusInfoAPI,
                                uds::Request::GetFromTargetInterfacePortInfoAPI,
                                uds::Request::GetFromTargetHighOrderPathInfoAPI}) {
            m_table[static_cast<std::size_t>(id)] = &Answer;
        }
        Current() = this;
    }
    ~PathListUnit() { Current() = nullptr; }
    PathListUnit(const PathListUnit&) = delete;
    PathListUnit& operator=(const PathListUnit&) = delete;
    const uds::RequestTable* Table() const { return &m_table; }
    int pathsAsked = 0;

private:
    static PathListUnit*& Current() {
        static PathListUnit* current = nullptr;
        return current;
    }
    static BYTE Answer(SessionHandle*, uds::Request id, uds::Call& call) {
        PathListUnit* self = Current();
        auto* record = static_cast<BYTE*>(call.record);
        if (self == nullptr || record == nullptr) {
            return 4;
        }
        if (id == uds::Request::GetFromTargetScanStatusInfoAPI) {
            uds::PutWord32(record, 0, uds::kScanStatusSize);
            record[4] = 4;
            return 1;
        }
        if (id == uds::Request::GetFromTargetInterfacePortInfoAPI) {
            InitInterfacePortInfo(record);
            uds::PutWord32(record, 0, uds::kInterfacePortSize);
            record[6] = 1;
            return 1;
        }
        ++self->pathsAsked;
        if (uds::Word16(record, uds::hop::kPosition) != 0) {
            return self->m_afterLast;
        }
        InitHighOrderPathInfo(record);
        uds::PutWord32(record, 0, uds::kHighOrderPathSize);
        uds::PutWord16(record, uds::hop::kPosition, 0);
        uds::PutWord16(record, uds::hop::kSize, 1);
        record[uds::hop::kType] = 4;
        return 1;
    }
    BYTE m_afterLast;
    uds::RequestTable m_table{};
};

// The path list ends where the unit refuses the next path; a path read that gets no answer (the
// link lost mid-report) would end it as early, and the report would pass for the whole scan: the
// save fails then, no file, the reason naming the read.
TEST_F(SmartModeReportTest, APathReadWithoutAnswerFailsTheReportTheUnitsRefusalEndsTheList) {
    uds_test::FakeLink link;
    data.SetLink(&link);
    for (const BYTE afterLast : {opstatus::kTargetError, opstatus::kNoResponse}) {
        SCOPED_TRACE(int{afterLast});
        PathListUnit unit(afterLast);
        data.SetRequestTable(unit.Table());
        std::remove(path.c_str());
        const bool saved = Report();
        EXPECT_EQ(unit.pathsAsked, 2);
        if (afterLast == opstatus::kTargetError) {
            EXPECT_TRUE(saved);
            const TextLines lines = Lines();
            EXPECT_NE(std::find(lines.begin(), lines.end(),
                                "********** High-Order Path list - end **********"),
                      lines.end());
        } else {
            EXPECT_FALSE(saved);
            EXPECT_FALSE(std::filesystem::exists(path));
            EXPECT_NE(writer.FailureReason().find("did not answer the high-order path read"),
                      std::string::npos)
                << writer.FailureReason();
        }
    }
    data.SetLink(nullptr);
    data.SetRequestTable(&uds::DefaultRequests());
}

// The report after the data layer's offline demonstration: a high-order scan, which ends by
// starting the alarm scan.
class SmartModeDemoReportTest : public SmartModeReportTest {
public:
    void Scan(WORD parameter) {
        BYTE config[uds::kScanConfigSize] = {};
        uds::PutWord32(config, 0, uds::kScanConfigSize);
        uds::PutWord16(config, 4, 2);
        config[6] = 1;
        uds::PutWord16(config, 8, parameter);
        ASSERT_EQ(data.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config)), 1);
        ASSERT_TRUE(sui::test::Eventually([&] {
            clock->Advance(50);
            SCAN_STATUS_INFO status{};
            data.GetScanStatusInfo(status, 0);
            return reinterpret_cast<const BYTE*>(&status)[6] == 5 && !data.DemoRunning();
        }));
    }
    void TearDown() override {
        data.StopSmartModeTasks();
        SmartModeReportTest::TearDown();
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scoped{clock};
};

TEST_F(SmartModeDemoReportTest, SonetAndSdhWording) {
    struct Case {
        WORD parameter;
        WORD wording;
        bool sequential;
        TextLines port;
        TextLines hop;
    };
    const std::string sectionTrace = "Vurn  Inc. SONET/SDH section trace test message";
    const std::string pathTrace = "Vurn  Inc. SONET/SDH path trace test message";
    const TextLines lowOrder = {
        "", "  ********** Low-Order Path list - begin **********", "", "  Not scanned.",
        "", "  ********** Low-Order Path list - end **********",
    };
    const Case cases[] = {
        {1,
         0,
         false,
         {"Interface Port: OC-192/STM-64", "Signal type: OC-192", "Freq: 9953280000 bps",
          "Sync. Message (S1): Stratum 1 (0001)", "Section Trace (J0): ", Trace64(sectionTrace)},
         {"Type: STS-1", "STS-n Number: 1,1", "Path Trace (J1): ", Trace64(pathTrace),
          "Structured payload: Yes", "Path Signal Label (C2): n/a"}},
        {2,
         2,
         true,
         {"Interface Port: OC-192/STM-64", "Signal type: STM-64", "Freq: 9953280000 bps",
          "Sync. Message (S1): Reserved (0001)",
          "Regen. Section Trace (J0): ", Trace64(sectionTrace)},
         {"Type: AU-3", "High Order Number: 1", "HO Path Trace (J1): ", Trace64(pathTrace),
          "Structured payload: Yes", "HO Signal Label (C2): n/a"}},
    };
    for (const Case& c : cases) {
        data.StopSmartModeTasks();
        data.InitRecordDefaults();
        Scan(c.parameter);
        writer.SetSmartModeWording(c.wording);
        writer.SetSmartModePathNumbering(c.sequential);
        ASSERT_TRUE(Report());
        const TextLines body = Body();
        TextLines head = {"",
                          "---------- Status ----------",
                          "Performing Alarm Scan",
                          std::string(28, '-'),
                          "",
                          "---------- Interface Port Info ----------"};
        head.insert(head.end(), c.port.begin(), c.port.end());
        for (const std::string& line :
             {std::string("Current alarms: None"), std::string("History alarms: None"),
              std::string(41, '-'), std::string(),
              std::string("********** High-Order Path list - begin **********")}) {
            head.push_back(line);
        }
        TextLines block = {"", "---------- High-Order Path Info ----------"};
        block.insert(block.end(), c.hop.begin(), c.hop.end());
        for (const char* line :
             {"Current alarms: None", "History alarms: None", "Pointer adjust present: No",
              "Child current alarms present: No", "Child history alarms present: No",
              "Child pointer adjust present: No"}) {
            block.emplace_back(line);
        }
        block.push_back(std::string(42, '-'));
        block.insert(block.end(), lowOrder.begin(), lowOrder.end());
        ASSERT_GT(body.size(), head.size() + block.size()) << c.parameter;
        EXPECT_EQ(TextLines(body.begin(), body.begin() + static_cast<long>(head.size())), head);
        EXPECT_EQ(TextLines(body.begin() + static_cast<long>(head.size()),
                            body.begin() + static_cast<long>(head.size() + block.size())),
                  block);
        // Offline the data layer answers every position with the path it holds last (the
        // first path, one position wide): one block for each of the 192 positions.
        const auto blocks = std::count(body.begin(), body.end(),
                                       std::string("---------- High-Order Path Info ----------"));
        EXPECT_EQ(blocks, 192) << c.parameter;
        const TextLines tail = {"", "********** High-Order Path list - end **********", "",
                                kSeparator};
        EXPECT_EQ(TextLines(body.end() - 4, body.end()), tail);
    }
}

} // namespace smart_mode_report_test
