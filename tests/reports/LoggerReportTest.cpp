// The logger report against the offline data layer: its header, its entry lines in both time
// modes, and the closing line of an empty range.

#include "src/core/TimeStampValue.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Logger.h"
#include "src/data/LoggerItem.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace logger_report_test {

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string Centred(const std::string& text, std::size_t width) {
    const std::size_t spare = text.size() < width ? width - text.size() : 0;
    return Blanks(spare - spare / 2) + text + Blanks(spare / 2);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

class LoggerReportFileTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        SetReportWriterFactory(&MakeSaveReportToFile);
        data.InitRecordDefaults();
        writer = GetSaveReportToFile(data);
        ASSERT_NE(writer, nullptr);
        path = m_home.Path() + "/logger.prn";
    }
    void TearDown() override {
        data.DeleteLoggers();
        SetReportWriterFactory(nullptr);
    }

    void SendTestCase(DWORD type, ULONGLONG timeMs, const char* name) {
        std::vector<BYTE> record(98, 0);
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &type, 4);
        std::memcpy(record.data() + 8, &timeMs, 8);
        std::strncpy(reinterpret_cast<char*>(record.data() + 56), name, 20);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, record.data(), 98);
    }
    // Entries first..last of logger 0, each with the given layer, times and frame bits.
    void DeliverEntries(DWORD first, DWORD last, DWORD absolute, DWORD relative, DWORD frameBits) {
        const DWORD count = last - first + 1;
        std::vector<BYTE> record(22 + 40 * count, 0);
        const DWORD size = static_cast<DWORD>(record.size());
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 8, &first, 4);
        std::memcpy(record.data() + 12, &last, 4);
        for (DWORD i = 0; i < count; ++i) {
            BYTE* entry = record.data() + 22 + 40 * i;
            const WORD number = static_cast<WORD>(first + i);
            const DWORD value = 3;
            std::memcpy(entry, &number, 2);
            std::memcpy(entry + 4, &absolute, 4);
            std::memcpy(entry + 8, &relative, 4);
            std::memcpy(entry + 12, &value, 4);
            std::memcpy(entry + 16, &value, 4);
            std::memcpy(entry + 36, &frameBits, 4);
            entries.emplace_back(entry, entry + 40);
        }
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 218, record.data(),
                                          static_cast<DWORD>(record.size()));
    }
    std::vector<std::string> Report(std::int32_t first, std::int32_t last) {
        ReportRequest request;
        request.test = 1;
        request.append = 0;
        request.kind = ReportKind::Logger;
        request.first = first;
        request.last = last;
        request.path = path;
        EXPECT_EQ(data.SaveReport(request), 1);
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return Lines(text.str());
    }
    std::string Columns(std::size_t i) const {
        const LoggerItem item(entries[i].data(), 1, false, false);
        return item.EventName() + item.Seconds() + item.Count() + item.ErrorRate();
    }
    std::string Address(std::size_t i) const {
        return LoggerItem(entries[i].data(), 1, false, false).Address();
    }

    CUpdateDataStruct data;
    SaveReportToFile* writer = nullptr;
    std::string path;
    std::vector<std::vector<BYTE>> entries;
};

TEST_F(LoggerReportFileTest, AnEmptyRangeWritesTheHeaderAndTheNoEventsLine) {
    EXPECT_EQ(data.GetLoggerTimeStampMode(), 1) << "the data layer starts with relative times";
    data.SetLoggerTimeStampMode(0); // absolute: the date column
    SendTestCase(1, 3661000, "Span A");
    const std::vector<std::string> lines = Report(0, -1);
    const std::string closing = "No Events after   0d 01:01:01  of Test ";
    const std::vector<std::string> expected = {
        "",
        Centred("Vurn Logger Report", 84),
        Centred("Span A", 84),
        "",
        "User Field:" + Blanks(12),
        "Unit Location:" + Blanks(9),
        // Offline the target clock reads as a connected one (date and time); no start time is set.
        "Test Started at:" + Blanks(7) + "00-00-00 00:00:00",
        "Test Setup:" + Blanks(12) + "DS1 -> DS1/DS0 Analyzer",
        // The connector has recorded nothing.
        "History:" + Blanks(15) + "No Events ",
        "",
        " Time (Date) " + Centred("Analyzer", 28) + Centred("Type", 15) + Centred("Err/Secs", 10) +
            Centred("Count", 10) + Centred("Rate", 8),
        "-" + std::string(82, '=') + "-",
        "",
        "",
        "",
        // 39 characters: the larger half of the 45 blanks goes first.
        Blanks(23) + closing + Blanks(22),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines[10].size(), 84u);
}

TEST_F(LoggerReportFileTest, TheRelativeTimeModeTitlesTheTimeColumnTime) {
    data.SetLoggerTimeStampMode(1);
    SendTestCase(1, 0, "Span A");
    const std::vector<std::string> lines = Report(0, 0);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[10].substr(0, 13), Centred("Time", 13));
    EXPECT_EQ(lines.back(), Centred("No Events after   0d 00:00:00  of Test ", 84));
}

TEST_F(LoggerReportFileTest, EntriesTakeOneOrTwoLinesByTimeModeAndAnalyzerWidth) {
    SendTestCase(1, 0, "Span A");
    std::shared_ptr<Logger> logger = data.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    logger->Status(2);
    // Entry 0 a short analyzer text, entry 1 a long one (the frame bits lengthen it).
    DeliverEntries(0, 0, 0, 90061, 0);
    DeliverEntries(1, 1, 0, 90061, 0x00FF00FF);
    ASSERT_LE(Address(0).size(), 28u);
    ASSERT_GT(Address(1).size(), 28u);

    data.SetLoggerTimeStampMode(1);
    std::vector<std::string> lines = Report(0, 2);
    ASSERT_EQ(lines.size(), 13u + 3u);
    EXPECT_EQ(lines[13], "  1d:01:01:01" + Centred(Address(0), 28) + Columns(0));
    EXPECT_EQ(lines[14], "  1d:01:01:01" + Address(1));
    EXPECT_EQ(lines[15], Blanks(41) + Columns(1));

    data.SetLoggerTimeStampMode(0);
    lines = Report(0, 2);
    ASSERT_EQ(lines.size(), 13u + 4u);
    char stamp[64] = {};
    data.GetTargetClock()->FormatText(0, stamp);
    const std::string text(stamp);
    const std::string dateLine = "   (" + text.substr(0, 8) + ")";
    EXPECT_EQ(lines[13], text.substr(9) + Blanks(5) + Centred(Address(0), 28) + Columns(0));
    EXPECT_EQ(lines[14], dateLine);
    EXPECT_EQ(lines[15], text.substr(9) + Blanks(5) + Address(1));
    EXPECT_EQ(lines[16], dateLine + Blanks(41 - dateLine.size()) + Columns(1));
}

// In either time format an entry line starts with the stamp from its tenth character on and five
// blanks: the longer USA form pushes the analyzer and the counts to the right.
TEST_F(LoggerReportFileTest, TheTimeOfDayIsFollowedByFiveBlanksInEachTimeFormat) {
    SendTestCase(1, 0, "Span A");
    ASSERT_NE(data.GetLogger(0), nullptr);
    data.GetLogger(0)->Status(1);
    DeliverEntries(0, 0, 0, 90061, 0);
    data.SetLoggerTimeStampMode(0);
    const int kept = data.GetTargetClock()->GetDefaultForm();
    const std::pair<int, const char*> formats[] = {{1, "00:00:00"}, {2, "00:00:00 --"}};
    for (const auto& [form, time] : formats) {
        SCOPED_TRACE(form);
        data.GetTargetClock()->SetDefaultForm(form);
        const std::vector<std::string> lines = Report(0, 1);
        ASSERT_GE(lines.size(), 14u);
        EXPECT_EQ(lines[13], std::string(time) + Blanks(5) + Centred(Address(0), 28) + Columns(0));
    }
    data.GetTargetClock()->SetDefaultForm(kept);
}

TEST_F(LoggerReportFileTest, EntriesTheDataLayerDoesNotHoldYetAreMarkedByTheirNumbers) {
    SendTestCase(1, 0, "Span A");
    ASSERT_NE(data.GetLogger(0), nullptr);
    data.GetLogger(0)->Status(5);
    DeliverEntries(1, 1, 0, 5, 0);
    data.SetLoggerTimeStampMode(1);
    const std::vector<std::string> lines = Report(0, 6);
    // Entries 0 and 2 to 4 are missing (asking for them has them fetched): a line names each
    // run; entry 5 is beyond the log and gives nothing. No closing line: the range was not
    // empty.
    const std::vector<std::string> body(lines.begin() + std::min<std::size_t>(13, lines.size()),
                                        lines.end());
    const std::vector<std::string> expected = {
        Centred("Event #0 not received from the unit yet", 84),
        "  0d:00:00:05" + Centred(Address(0), 28) + Columns(0),
        Centred("Events #2 to #4 not received from the unit yet", 84),
    };
    EXPECT_EQ(body, expected);
}

// Acts when the data layer is asked for a given entry, before it answers (the read traces the
// number first).
class OnEntryRead final : public TraceSink {
public:
    OnEntryRead(std::string line, std::function<void()> act)
        : m_line(std::move(line)), m_act(std::move(act)) {}
    void Write(const char* line) override {
        // The line carries the trace's time prefix before the text.
        if (m_act && std::string(line).find(m_line) != std::string::npos) {
            std::function<void()> act = std::move(m_act);
            m_act = nullptr;
            act();
        }
    }

private:
    std::string m_line;
    std::function<void()> m_act;
};

TEST_F(LoggerReportFileTest, EntriesLostWhileTheReportRunsAreMarkedAsNotReceived) {
    SendTestCase(1, 0, "Span A");
    std::shared_ptr<Logger> logger = data.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    logger->Status(6);
    DeliverEntries(0, 5, 0, 5, 0);
    data.SetLoggerTimeStampMode(1);
    // The link drops and comes back while entry 3 is being read: the data layer holds nothing.
    const std::shared_ptr<TraceSink> previous = SetTraceSink(std::make_shared<OnEntryRead>(
        "===============Requested #3=======================", [&] { logger->Reconnected(); }));
    const std::vector<std::string> lines = Report(0, 6);
    SetTraceSink(previous);
    const std::vector<std::string> body(lines.begin() + std::min<std::size_t>(13, lines.size()),
                                        lines.end());
    const std::vector<std::string> expected = {
        "  0d:00:00:05" + Centred(Address(0), 28) + Columns(0),
        "  0d:00:00:05" + Centred(Address(1), 28) + Columns(1),
        "  0d:00:00:05" + Centred(Address(2), 28) + Columns(2),
        Centred("Events #3 to #5 not received from the unit yet", 84),
    };
    EXPECT_EQ(body, expected);
}

TEST_F(LoggerReportFileTest, ALogOfTwelveThousandReportsItsLastTenThousandEachUnderItsNumber) {
    SendTestCase(1, 0, "Span A");
    std::shared_ptr<Logger> logger = data.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    logger->Status(12000);
    // The newest 5,000 have arrived, each with its number as its relative time.
    for (DWORD first = 7000; first < 12000; first += 25) {
        for (DWORD n = first; n < first + 25; ++n) {
            DeliverEntries(n, n, 0, n, 0);
        }
    }
    data.SetLoggerTimeStampMode(1);
    const std::vector<std::string> lines = Report(2000, 12000);
    ASSERT_EQ(lines.size(), 13u + 1u + 5000u);
    EXPECT_EQ(lines[13], Centred("Events #2000 to #6999 not received from the unit yet", 84));
    for (DWORD n = 7000; n < 12000; ++n) {
        char time[32] = {};
        data.GetTargetClock()->GetText(n, time);
        ASSERT_EQ(lines[14 + n - 7000].substr(0, 13), time) << n;
    }
    // An older number than the last 10,000 is never answered by the entry in its place.
    BYTE entry[40] = {};
    EXPECT_EQ(data.GetLoggerEntry(0, 1000, entry), 0);
    EXPECT_EQ(data.GetLoggerEntry(0, 11000, entry), 2);
}

} // namespace logger_report_test
