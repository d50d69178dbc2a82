#pragma once
// The record writes of a recording and of its play, as the data layer's journal gives them, and
// what two of them must agree on: the test-case and round-trip delay writes a script repeats.
// A recorded file is played by the headless player, whose journal is read back here.

#include "platform/base/Paths.h"
#include "platform/base/Types.h"
#include "src/app/TestTypeCode.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macroplay/MacroPlayRunner.h"
#include "tests/scripting/ScriptTestSupport.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace script_test_support {

inline constexpr WORD kTestCaseId = 38;
inline constexpr WORD kRoundTripId = 202;

// One record write as the data layer's journal gives it.
struct Write {
    std::string member;
    WORD id = 0;
    std::vector<BYTE> bytes;
};

inline std::string Hex(std::span<const BYTE> bytes) {
    std::string text;
    for (BYTE b : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", b);
        text += digits;
    }
    return text;
}

// One "write|MEMBER|STRUCT|HEX" line of a journal, its fields as the journal wrote them (a
// command's line has no bytes).
struct JournalLine {
    std::string member;
    std::string structId;
    std::string hex;
};

// The journal's write lines, in their order; other lines are passed over.
inline std::vector<JournalLine> JournalLines(const std::string& journal) {
    static constexpr std::string_view kTag = "write|";
    std::vector<JournalLine> lines;
    std::istringstream in(journal);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kTag, 0) != 0) {
            continue;
        }
        const std::size_t memberEnd = line.find('|', kTag.size());
        if (memberEnd == std::string::npos) {
            continue;
        }
        const std::size_t structEnd = line.find('|', memberEnd + 1);
        JournalLine entry;
        entry.member = line.substr(kTag.size(), memberEnd - kTag.size());
        if (structEnd == std::string::npos) {
            entry.structId = line.substr(memberEnd + 1);
        } else {
            entry.structId = line.substr(memberEnd + 1, structEnd - memberEnd - 1);
            entry.hex = line.substr(structEnd + 1);
        }
        lines.push_back(std::move(entry));
    }
    return lines;
}

// The bytes (as hex) of the first or the last write of the data layer's member `member`; none
// when the member wrote nothing.
inline std::optional<std::string> FirstWrite(const std::string& journal, std::string_view member) {
    for (const JournalLine& line : JournalLines(journal)) {
        if (line.member == member) {
            return line.hex;
        }
    }
    return std::nullopt;
}
inline std::optional<std::string> LastWrite(const std::string& journal, std::string_view member) {
    std::optional<std::string> last;
    for (const JournalLine& line : JournalLines(journal)) {
        if (line.member == member) {
            last = line.hex;
        }
    }
    return last;
}

// The bytes (as hex) of the first or the last write of the record with struct id `structId`.
inline std::optional<std::string> FirstWriteOfRecord(const std::string& journal, WORD structId) {
    const std::string id = std::to_string(structId);
    for (const JournalLine& line : JournalLines(journal)) {
        if (line.structId == id) {
            return line.hex;
        }
    }
    return std::nullopt;
}
inline std::optional<std::string> LastWriteOfRecord(const std::string& journal, WORD structId) {
    const std::string id = std::to_string(structId);
    std::optional<std::string> last;
    for (const JournalLine& line : JournalLines(journal)) {
        if (line.structId == id) {
            last = line.hex;
        }
    }
    return last;
}

// The journal's writes with their bytes.
inline std::vector<Write> ParseJournal(const std::string& text) {
    std::vector<Write> writes;
    for (const JournalLine& line : JournalLines(text)) {
        Write write;
        write.member = line.member;
        write.id = static_cast<WORD>(std::stoi(line.structId));
        for (std::size_t at = 0; at + 1 < line.hex.size(); at += 2) {
            write.bytes.push_back(
                static_cast<BYTE>(std::stoi(line.hex.substr(at, 2), nullptr, 16)));
        }
        writes.push_back(std::move(write));
    }
    return writes;
}

// The 32-bit word at `at` (0 past the end).
inline DWORD Word(const std::vector<BYTE>& bytes, std::size_t at) {
    DWORD value = 0;
    if (at + 4 <= bytes.size()) {
        std::memcpy(&value, bytes.data() + at, 4);
    }
    return value;
}

// The test type of Test 1 (`test` 0) or Test 2 (1) in the data layer's test-case record.
inline TestTypeCode TestType(CUpdateDataStruct& data, int test) {
    std::array<BYTE, 98> record{};
    data.GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*record.data()));
    return static_cast<TestTypeCode>(Word({record.begin(), record.end()}, test == 0 ? 4 : 21));
}

// What a write must agree on between the recording and a play: the data layer's member, the
// struct id and the fields the lines set. A round-trip write: every byte
// but the size, version and capability words (0-13) and the offered test modes (24-27), which
// each side reads from its own copy of what the unit offers (the panel from the unit's report,
// the player from the host defaults). A test-case write: Test 2's type word (bytes 21-24), the
// test the script sets up; Test 1's word is the state the recording began in, not a line.
inline std::string Essence(const Write& write) {
    std::string text = write.member + "|" + std::to_string(write.id) + ":";
    if (write.id == kRoundTripId) {
        for (std::size_t at = 14; at < write.bytes.size(); ++at) {
            if (at < 24 || at >= 28) {
                text += Hex(std::span(&write.bytes[at], 1));
            }
        }
    } else {
        text += "test2 type " + std::to_string(Word(write.bytes, 21));
    }
    return text;
}

// The essences of the test-case and round-trip writes, in their order.
inline std::vector<std::string> Essences(const std::vector<Write>& writes) {
    std::vector<std::string> out;
    for (const Write& write : writes) {
        if (write.id == kTestCaseId || write.id == kRoundTripId) {
            out.push_back(Essence(write));
        }
    }
    return out;
}

// A play of the headless player: its exit status, what it printed and its journal.
struct HeadlessPlay {
    int status = -1;
    std::string output;
    std::string journal;

    // The essences of the test-case and round-trip writes of the journal.
    std::vector<std::string> Essences() const {
        return script_test_support::Essences(ParseJournal(journal));
    }
};

// Plays the script file `script` with the headless player on a fresh data root, its journal
// written to `journalPath`.
inline HeadlessPlay PlayHeadless(const std::string& script, const std::string& journalPath) {
    const std::string root = platform::FolderPath(platform::Folder::Data);
    const char* argv[] = {"sui-macroplay", "--journal",  journalPath.c_str(),
                          "--data-root",   root.c_str(), script.c_str()};
    std::ostringstream out;
    HeadlessPlay play;
    play.status = RunMacroPlay(6, argv, out);
    play.output = out.str();
    play.journal = ReadFile(journalPath);
    return play;
}

// How many of `essences` are round-trip delay writes.
inline std::ptrdiff_t RoundTripWrites(const std::vector<std::string>& essences) {
    return std::count_if(essences.begin(), essences.end(), [](const std::string& essence) {
        return essence.rfind("SetRoundTripDelayConfig|" + std::to_string(kRoundTripId) + ":", 0) ==
               0;
    });
}

// The writes a data layer makes while it is watched, in their order. A play writes from its own
// thread, so they are kept under a lock. The test ends the watch (the data layer's
// SetWriteObserver(nullptr)) before the log goes.
class WriteLog {
public:
    void Watch(CUpdateDataStruct& data) {
        data.SetWriteObserver(
            [this](std::string_view member, WORD id, std::span<const BYTE> bytes) {
                std::lock_guard guard(lock);
                writes.push_back({std::string(member), id, {bytes.begin(), bytes.end()}});
            });
    }
    // The essences of the writes so far.
    std::vector<std::string> Essences() const {
        std::lock_guard guard(lock);
        return script_test_support::Essences(writes);
    }

private:
    mutable std::mutex lock;
    std::vector<Write> writes;
};

} // namespace script_test_support
