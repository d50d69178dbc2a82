#pragma once
// The record writes of a recording and of its play, as the data layer's journal gives them, and
// what two of them must agree on: the test-case and round-trip delay writes a script repeats.

#include "platform/base/Types.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <sstream>
#include <string>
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

// The journal's "write|MEMBER|STRUCT|BYTES" lines.
inline std::vector<Write> ParseJournal(const std::string& text) {
    std::vector<Write> writes;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');) {
            fields.push_back(field);
        }
        if (fields.size() != 4 || fields[0] != "write") {
            continue;
        }
        Write write;
        write.member = fields[1];
        write.id = static_cast<WORD>(std::stoi(fields[2]));
        for (std::size_t at = 0; at + 1 < fields[3].size(); at += 2) {
            write.bytes.push_back(
                static_cast<BYTE>(std::stoi(fields[3].substr(at, 2), nullptr, 16)));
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

} // namespace script_test_support
