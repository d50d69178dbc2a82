#pragma once
// A report writer over the offline data layer, with helpers that place fixture records as the
// target would and read the report back line by line.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsRequests.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/TextTable.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace setting_report_fixture {

struct Answer {
    std::array<BYTE, 128> bytes{};
    template <typename Value> Answer& At(std::size_t offset, Value value) {
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return *this;
    }
    Answer& Masks(DWORD first, DWORD second) { return At(120, first).At(124, second); }
};

// Answers each PM request by its standard: the answer bytes of that standard, nothing for a
// standard the table lacks (the request then fails).
class PmAnswers {
public:
    PmAnswers() {
        m_table = uds::DefaultRequests();
        m_table[static_cast<std::size_t>(uds::Request::TargetEPMSCmd3API)] = &Answer;
        Current() = this;
    }
    ~PmAnswers() { Current() = nullptr; }
    const uds::RequestTable* Table() const { return &m_table; }
    void Set(DWORD standard, const Answer& answer) { m_answers[standard] = answer.bytes; }
    std::vector<DWORD> asked;

private:
    static PmAnswers*& Current() {
        static PmAnswers* current = nullptr;
        return current;
    }
    static BYTE Answer(SessionHandle*, uds::Request, uds::Call& call) {
        PmAnswers* self = Current();
        auto* record = static_cast<BYTE*>(call.record);
        if (self == nullptr || record == nullptr) {
            return 0;
        }
        DWORD standard = 0;
        std::memcpy(&standard, record + 37, 4);
        self->asked.push_back(standard);
        const auto it = self->m_answers.find(standard);
        if (it == self->m_answers.end()) {
            return 0;
        }
        std::memcpy(record + 41, it->second.data(), it->second.size());
        return 1;
    }
    uds::RequestTable m_table{};
    std::map<DWORD, std::array<BYTE, 128>> m_answers;
};

class SettingReportTest : public sui::test::TempHomeTest {
public:
    void SetUp() override {
        data.InitRecordDefaults();
        path = m_home.Path() + "/setting.prn";
        UsePath();
    }
    void TearDown() override {
        g_nLanguage = 0;
        data.SetNamingMode(0);
    }

    // Points the writer at the report file without writing to it (a setting report of a test
    // that does not exist writes nothing).
    void UsePath() {
        ReportRequest request;
        request.test = 3;
        request.kind = ReportKind::Setting;
        request.path = path;
        writer.WriteReport(request, 0);
    }
    // A record of the type with its size word set and the given bytes placed.
    template <typename Record> static Record Blank() {
        Record record{};
        const DWORD size = sizeof record;
        std::memcpy(&record, &size, sizeof size);
        return record;
    }
    template <typename Record, typename Value>
    static void Put(Record& record, std::size_t offset, Value value) {
        ASSERT_LE(offset + sizeof value, sizeof record);
        std::memcpy(reinterpret_cast<BYTE*>(&record) + offset, &value, sizeof value);
    }
    // Hands a record to the data layer as the target's update with this struct id.
    template <typename Record> void Place(DWORD structId, Record record) {
        CUpdateDataStruct::UpdateCallback(nullptr, &data, structId, &record, sizeof record);
    }
    template <typename Record> void PlaceForTest(uds::Place place, BYTE test, Record record) {
        data.SetTestSlot(place, test, &record, sizeof record);
    }
    void SetTestTypes(DWORD first, DWORD second) { SetTestCase(first, second); }
    // The test case with the two types, Test 1's running byte and name.
    void SetTestCase(DWORD first, DWORD second, BYTE firstRunning = 0, const char* firstName = "") {
        std::vector<BYTE> record(98, 0);
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &first, 4);
        std::memcpy(record.data() + 21, &second, 4);
        record[16] = firstRunning;
        std::strncpy(reinterpret_cast<char*>(record.data() + 56), firstName, 20);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, record.data(), 98);
    }

    std::string Text() const {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    // The report's lines; every line must end with CR LF.
    std::vector<std::string> Lines() const {
        const std::string all = Text();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = all.find("\r\n"); end != std::string::npos;
             end = all.find("\r\n", start)) {
            lines.push_back(all.substr(start, end - start));
            start = end + 2;
        }
        EXPECT_EQ(start, all.size()) << "text after the last line end";
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        }
        return lines;
    }
    void Clear() { std::ofstream(path, std::ios::binary | std::ios::trunc).flush(); }

    static std::string Blanks(std::size_t count) { return std::string(count, ' '); }
    // A settings line: three blanks, the label padded to 30, the value.
    static std::string Setting(const std::string& label, const std::string& value) {
        std::string line = "   " + label;
        if (line.size() < 30) {
            line.append(30 - line.size(), ' ');
        }
        return line + value;
    }
    static std::string Centred(const std::string& text, std::size_t width) {
        const std::size_t spare = text.size() < width ? width - text.size() : 0;
        return Blanks(spare - spare / 2) + text + Blanks(spare / 2);
    }

    CUpdateDataStruct data;
    SaveReportToFile writer{&data};
    std::string path;
};

// The whole-report fixture: every standard the target offers answers with a few counts.
inline void AnswerEveryStandard(PmAnswers& answers) {
    for (DWORD standard = 1; standard <= 1024; standard <<= 1) {
        answers.Set(standard, Answer()
                                  .At(8, std::int32_t{2})
                                  .At(12, std::int32_t{1})
                                  .At(20, std::int32_t{0})
                                  .At(40, 0.002)
                                  .Masks(0x2 | 0x4 | 0x10 | 0x200, 0x2 | 0x4 | 0x10 | 0x200));
    }
}

// The whole-report fixture's records over the host defaults: Test 1 of `type` named "Span A", a
// DS1 connector, an OC-12 multiplex, a service disruption setting and the standards offered.
inline void PlaceWholeReportRecords(CUpdateDataStruct& data, DWORD type) {
    TEST_CASE_CONFIG testCase{};
    data.GetTestCaseConfig(testCase, 0);
    testCase.test1Type = type;
    std::strncpy(testCase.test1Name, "Span A", sizeof testCase.test1Name - 1);
    data.SetTestCaseConfig(testCase);
    auto ds1 = SettingReportTest::Blank<DS1_CONNECTOR_CONFIG>();
    SettingReportTest::Put<DS1_CONNECTOR_CONFIG, BYTE>(ds1, 4, 5);
    CUpdateDataStruct::UpdateCallback(nullptr, &data, 25, &ds1, sizeof ds1);
    auto oc12 = SettingReportTest::Blank<OC12_MUX_CONFIG>();
    SettingReportTest::Put<OC12_MUX_CONFIG, BYTE>(oc12, 18, 1);
    CUpdateDataStruct::UpdateCallback(nullptr, &data, 33, &oc12, sizeof oc12);
    auto sdt = SettingReportTest::Blank<SDT_CONFIG_STRUCT>();
    SettingReportTest::Put<SDT_CONFIG_STRUCT, DWORD>(sdt, 11, 14);
    SettingReportTest::Put<SDT_CONFIG_STRUCT, DWORD>(sdt, 15, 1);
    data.SetTestSlot(uds::Place::SdtConfig, 0, &sdt, sizeof sdt);
    // The target offers G.826 in and out of service for each signal it monitors.
    std::vector<BYTE> standards(41, 0);
    const DWORD size = 41;
    const DWORD offered = 0x6;
    std::memcpy(standards.data(), &size, 4);
    std::memcpy(standards.data() + 37, &offered, 4);
    data.SetTestSlot(uds::Place::PmDataStandardInfo, 0, standards.data(), 41);
}

} // namespace setting_report_fixture
