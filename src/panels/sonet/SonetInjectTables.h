#pragma once
// What the alarm and error injection panel offers by test type: the alarms it can generate, the
// error kinds of its manual list and of its generation list, and the tests on low-rate lines,
// where B1 and B2 can only be generated continuously. Texts of the injection error codes in SONET
// and SDH wording.

#include <cstdint>
#include <span>

namespace sonet_inject {

// The alarm members, each with its byte in the inject record (offset 8 + bit number).
enum Alarm : int {
    kSef,
    kLos,
    kLof,
    kLopP,
    kAisL,
    kRdiL,
    kAps,
    kAisP,
    kRdiP,
    kErdiPsd,
    kErdiPcd,
    kErdiPpd,
    kLom,
    kLopV,
    kAisV,
    kRdiV,
    kErdiVsd,
    kErdiVcd,
    kErdiVpd,
    kRfiV,
    kAlarmCount
};

struct AlarmSpec {
    int alarm;
    int offset;  // record byte; the changed-field bit is 1 << (offset - 8)
    int group;   // 0 Section, 1 Line, 2 Path, 3 VT
    int slot;    // position in its group on the panel
    bool hidden; // a button and label the panel never shows
    const char* sonetLabel;
    int sdhItem; // item of the SDH table of the group; -1: the SONET label
};
std::span<const AlarmSpec> Alarms();
const AlarmSpec& AlarmOf(int alarm);
inline std::uint32_t AlarmBit(const AlarmSpec& entry) {
    return 1u << (entry.offset - 8);
}
// The order in which the one-alarm rule looks for the alarm that is on.
std::span<const int> OneAlarmOrder();

// Injection error codes: 0 B1, 1 BPV, 2 B2, 3 REI-L, 4 B3, 5 REI-P, 6 BIP-2, 7 REI-V.
enum ErrorCode : int { kB1, kBpv, kB2, kReiL, kB3, kReiP, kBip2, kReiV };
const char* ErrorCodeText(int code, bool sdh);

// The manual list of a test type (`hasTest` false: the list of a panel without a test).
std::span<const int> ManualList(std::uint32_t type, bool hasTest);
// The generation row (0 to 9) of a test type, and its list; without a test, row 0.
int GenerationRow(std::uint32_t type, bool hasTest);
std::span<const int> GenerationList(int row);
// Alarms a test type cannot generate (LOP-V on every type; the hidden ERDI-V members where
// AIS-V, RFI-V and RDI-V all are). Answers a bit per alarm.
std::uint32_t UnavailableAlarms(std::uint32_t type);
bool IsLowRate(std::uint32_t type);
// B3 on these types is generated continuously only.
bool IsB3ContinuousOnly(std::uint32_t type);

} // namespace sonet_inject
