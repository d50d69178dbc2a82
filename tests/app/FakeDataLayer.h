/*
 * Stands in for the unit behind the main window: a test fills public fields with the answers it
 * wants, passes the object as an app::MainWindowDataLayer, then reads back what the overrides
 * noted. Ordinary reads go to one map of fixed-size records, which the test edits through the same
 * accessor the reads use. Round-trip-delay reads have storage of their own, and network info can
 * come from either the map or a separate buffer. Commands change no record; they leave counts and
 * their last arguments behind.
 */
#pragma once
// A data layer for the main window's tests: records by struct id, an opening result, the
// inventory's answers, and a count of each command sent.

#include "src/app/MainWindowDataLayer.h"
#include "src/link/RkConnection.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app_test {

// No field is guarded by a lock, so a test that drives this from another thread must let that
// thread finish before it reads the counts.
class FakeDataLayer final : public app::MainWindowDataLayer {
public:
    static constexpr DWORD kRecordSize = 128;
    static constexpr DWORD kRoundTripDelayId = 202;
    // One logged round-trip-delay read. The equality operator lets a test compare the whole log
    // with an expected list, and GoogleTest finds PrintTo by argument lookup to show readable
    // entries on a mismatch.
    struct RoundTripRead {
        DWORD analyzer;
        bool forced;
        bool operator==(const RoundTripRead&) const = default;
        friend void PrintTo(const RoundTripRead& read, std::ostream* out) {
            *out << "analyzer " << read.analyzer << (read.forced ? ", forced" : "");
        }
    };

    // The pointer is borrowed: the connection must stay alive for as long as OpenConnection may be
    // called.
    void SetReceiveBuffer(RkConnection* c) override { connection = c; }
    BYTE OpenConnection() override {
        ++opens;
        // The credentials are copied at the moment of opening, so later edits to the connection do
        // not alter what the test sees. The attempt counts even without a connection or with a
        // failing openResult.
        if (connection != nullptr) {
            openedUser = connection->m_userName;
            openedPassword = connection->m_password;
            openedAddress = connection->m_ipAddress;
        }
        return openResult;
    }
    bool CloseConnection() override {
        ++closes;
        if (closeSink != nullptr) {
            ++*closeSink;
        }
        return true;
    }
    void InitRecordDefaults() override { ++defaults; }
    BYTE IsValid() override { return valid; }
    std::optional<DWORD> ModuleKind() override { return moduleKind; }
    bool IsSdhNaming() override { return sdhNaming; }
    void SetNamingMode(int mode) override {
        namingMode = mode;
        // Only mode 1 turns SDH naming on; a test may also set sdhNaming directly, which leaves
        // namingMode untouched.
        sdhNaming = mode == 1;
    }
    void SetNamingValue(BYTE namingId, BYTE value) override { namingValues[namingId] = value; }
    bool GetVersionBlock(app::VersionBlock& out) override {
        // The block is cleared first, so the bytes after the copied text are zero; the text itself
        // is cut at 23 bytes.
        out = {};
        std::memcpy(out.data() + app::kFirmwareVersionOffset, firmware.c_str(),
                    std::min<std::size_t>(firmware.size(), 23));
        return versionsRead;
    }
    std::string FpgaVersion() override { return fpga; }
    // Exactly 76 bytes are copied in both directions, so the caller's block must be at least that
    // long.
    void ReadModuleBlock(BYTE* block) override { std::memcpy(block, moduleBlock, 76); }
    void SetModuleBlock(const BYTE* block) override { std::memcpy(moduleBlock, block, 76); }
    BYTE ReadNetworkInfo(BYTE* out, DWORD size) override {
        ++networkInfoReads;
        std::memset(out, 0, size);
        // A filled unitNetworkInfo wins over record 139. The lookup uses find, not Record, so
        // asking does not create the record; with neither source present the answer stays all zero
        // and still returns 1.
        const auto it = unitNetworkInfo.empty() ? records.find(139) : records.end();
        const std::vector<BYTE>& from = it != records.end() ? it->second : unitNetworkInfo;
        std::memcpy(out, from.data(), std::min<std::size_t>(size, from.size()));
        return 1;
    }
    BYTE ReadRecord(DWORD id, BYTE* out, DWORD size, bool force) override {
        // Forcing is only counted; the data returned is the same either way.
        if (force) {
            ++forcedReads;
        }
        if (id == kRoundTripDelayId) {
            // Each analyzer has its own record; the caller names it at byte 18.
            DWORD analyzer = 0;
            // The four selector bytes end at 18 + 4 = 22, so a shorter buffer names no analyzer
            // and counts as analyzer 0. They must be read before the buffer is cleared below.
            if (size >= 22) {
                std::memcpy(&analyzer, out + 18, 4);
            }
            // Logged before the range check, so a read for analyzer 2 or above appears in the log
            // although it answers 0 with a zeroed buffer.
            roundTripReads.push_back({analyzer, force});
            std::memset(out, 0, size);
            if (analyzer > 1) {
                return 0;
            }
            auto& record = roundTripDelay[analyzer];
            record.resize(kRecordSize, 0);
            std::memcpy(out, record.data(), std::min<std::size_t>(size, record.size()));
            std::memcpy(out + 18, &analyzer, 4);
            return 1;
        }
        std::memset(out, 0, size);
        // An id that was never set becomes a zero-filled record here and stays in the map, so an
        // ordinary read of 139 also gives ReadNetworkInfo a record to find.
        auto& record = Record(id);
        std::memcpy(out, record.data(), std::min<std::size_t>(size, record.size()));
        return 1;
    }
    DWORD RecordSize(DWORD) override { return kRecordSize; }
    BYTE RebootTarget() override {
        ++reboots;
        if (rebootSink != nullptr) {
            ++*rebootSink;
        }
        return 1;
    }
    WORD UpdateTargetFirmware(const std::string& folder, WORD kind, uds::FirmwareProgress progress,
                              void* context) override {
        firmwareFolder = folder;
        firmwareKind = kind;
        // A hook takes over the whole update: firmwareReports and firmwareResult are then ignored,
        // while folder and kind are already noted. Without one, the progress calls run
        // synchronously before the return.
        if (firmwareHook) {
            return firmwareHook(progress, context);
        }
        for (BYTE percent : firmwareReports) {
            progress(context, percent, "Downloading", "image");
        }
        return firmwareResult;
    }
    BYTE ShutdownTarget() override {
        ++shutdowns;
        return 1;
    }
    BYTE SetTargetTime(DWORD s, int zone, BYTE dst, WORD setFlags) override {
        ++clockSets;
        seconds = s;
        zoneOffset = zone;
        daylight = dst;
        clockFlags = setFlags;
        clockSetTimes.push_back(s);
        // The time is pushed first, so the size is at least 1 and the index cannot underflow. With
        // answers {0, 1}, call one picks min(1, 2) - 1 = 0, call two picks 1, and call three picks
        // min(3, 2) - 1 = 1 again.
        return clockAnswers.empty()
                   ? BYTE{1}
                   : clockAnswers[std::min(clockSetTimes.size(), clockAnswers.size()) - 1];
    }
    BYTE SetSystemManagerTimeout(DWORD) override {
        ++managerTimeouts;
        return 1;
    }
    BYTE DisableSystemManagerOption() override {
        ++managerDisables;
        return 1;
    }
    BYTE RequestAutoDetectionResult() override {
        ++detectionRequests;
        return 1;
    }
    DWORD GetClientID() override { return 7; }
    // The callbacks are dropped, so the fake never reports anything through them.
    void SetUpdateCallback(UDSCallback, void*) override {}
    void SetDialogCallback(UDSCallback, void*) override {}
    void SetSmartModeCallback(UDSCallback, void*) override {}

    std::vector<BYTE>& Record(DWORD id) {
        auto& record = records[id];
        // Brings a record to 128 bytes, padding with zeros or cutting the excess, so a test may
        // assign a shorter vector. The reference stays usable while other ids are added, since map
        // insertion does not move elements.
        record.resize(kRecordSize, 0);
        return record;
    }

    RkConnection* connection = nullptr;
    int* rebootSink = nullptr; // counts reboots beyond the fake's life
    int* closeSink = nullptr;  // counts closes beyond the fake's life
    BYTE openResult = 1;
    BYTE valid = 1;
    std::optional<DWORD> moduleKind = 3;
    bool sdhNaming = false;
    int namingMode = 0;
    std::map<BYTE, BYTE> namingValues;
    std::string firmware = "0.1.0.0";
    // False: the unit's versions cannot be read (the block is then left as it is).
    bool versionsRead = true;
    std::string fpga = "0.1.0.0";
    BYTE moduleBlock[76] = {};
    // Round-trip-delay reads bypass this map: a value put under id 202 here is not what ReadRecord
    // returns.
    std::map<DWORD, std::vector<BYTE>> records;
    // What the unit answers to a NETWORK_INFO getter when the cache holds nothing of it (empty:
    // the record above).
    std::vector<BYTE> unitNetworkInfo;
    int networkInfoReads = 0;
    // The round-trip-delay record of analyzer 0 and 1, and every read of it in turn.
    std::vector<BYTE> roundTripDelay[2];
    std::vector<RoundTripRead> roundTripReads;
    std::string openedUser;
    std::string openedPassword;
    std::string openedAddress;
    int opens = 0, closes = 0, defaults = 0, forcedReads = 0, reboots = 0, shutdowns = 0;
    int clockSets = 0, managerTimeouts = 0, managerDisables = 0, detectionRequests = 0;
    std::vector<BYTE> firmwareReports{0, 50, 100};
    std::function<WORD(uds::FirmwareProgress, void*)> firmwareHook;
    WORD firmwareResult = 1;
    std::string firmwareFolder;
    WORD firmwareKind = 0;
    DWORD seconds = 0;
    int zoneOffset = 0;
    BYTE daylight = 0;
    WORD clockFlags = 0;
    // The seconds of every clock set, and the answers they get in turn (the last one repeats;
    // none: 1).
    std::vector<DWORD> clockSetTimes;
    std::vector<BYTE> clockAnswers;
};

} // namespace app_test
