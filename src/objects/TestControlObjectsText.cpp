#include "src/objects/ObjectText.h"
#include "src/objects/TestControlObjects.h"

#include <ctime>

using objtext::Format;

void RkTestConfig::ToText(std::string separator, std::string& text) {
    text += "\n\n";
    text += JoinPaddedFields(separator, {{0, "Vurn PROTOCOL SETTING AND SUMMARY TEST REPORT"}});
    text += "\n";
    const std::time_t now = std::time(nullptr);
    char created[32] = {};
    ctime_r(&now, created);
    text += JoinPaddedFields(separator, {{0, "Report Creation:"}, {30, created}});

    static const char* const kAnalyzers[] = {"Bert Analyzer", "Performance Analyzer",
                                             "Frame Analyzer"};
    const BYTE application = M_un8Application.GetValue();
    if (application < 3) {
        text +=
            JoinPaddedFields(separator, {{0, "Ethernet Analyzer:"}, {30, kAnalyzers[application]}});
    }
    static const char* const kTestTypes[] = {"Dual Test Sets", "Single-port Loopback",
                                             "Dual Ports"};
    const BYTE testType = M_un8TestType.GetValue();
    if (testType < 3) {
        text += JoinPaddedFields(separator, {{0, "Test Type:"}, {30, kTestTypes[testType]}});
    }
    text += "\n";
}

void RkTestStatistic::ToText(std::string separator, std::string& text) {
    text += objtext::kBanner;
    text += "\n";
    text += JoinPaddedFields(separator, {{0, "Test Statistic"}});
    text += "\n";

    const std::int64_t seconds = m_n64TestTimer.GetRequested() / 1000;
    text += JoinPaddedFields(
        separator,
        {{0, "Test Timer:"},
         {30, Format("%dd:%02d:%02d:%02d", static_cast<int>(seconds / 86400),
                     static_cast<int>((seconds / 3600) % 24), static_cast<int>((seconds / 60) % 60),
                     static_cast<int>(seconds % 60))}});

    // The start time is a 32-bit calendar time; 0 and times that a 32-bit time cannot hold
    // (negative ones) print as the zero date.
    const auto start = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(m_n64TestStartTime.GetRequested() & 0xFFFFFFFF));
    std::string started = "00-00-00 00:00:00";
    std::tm calendar{};
    const std::time_t startTime = start;
    if (start > 0 && gmtime_r(&startTime, &calendar) != nullptr) {
        started =
            Format("%02d-%02d-%02d %02d:%02d:%02d", calendar.tm_mday, calendar.tm_mon + 1,
                   calendar.tm_year + 1900, calendar.tm_hour, calendar.tm_min, calendar.tm_sec);
    }
    text += JoinPaddedFields(separator, {{0, "Test Started At:"}, {30, started}});
    text += "\n";
}
