// The test case, the resource-ownership table built from it, and the offline images of what a
// target derives from a test case (signal masks, E4 defaults, frequency-offset release).

#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/OfflineTestClock.h"
#include "src/data/UdsRecordCache.h"
#include "src/link/OpcodeHeader.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace update_data_struct_test_case {

inline constexpr DWORD kTestCaseSize = 98;
inline constexpr WORD kTestCaseId = 38;
inline constexpr WORD kScanStatusId = 165;
inline constexpr WORD kSdsStatusId = 178;
inline constexpr WORD kE4GeneratorId = 184;
inline constexpr WORD kE4AnalyserId = 185;
inline constexpr WORD kFreqOffsetId = 204;
inline constexpr DWORD kNameWidth = 21;

DWORD Word(const BYTE* at) {
    DWORD value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

void PutWord(BYTE* at, DWORD value) {
    std::memcpy(at, &value, 4);
}

// Byte offset of a test's type word in the test case.
DWORD TypeAt(int test) {
    return 4 + 17 * static_cast<DWORD>(test);
}

} // namespace update_data_struct_test_case

void CUpdateDataStruct::TickOfflineTestClock() {
    namespace tc = update_data_struct_test_case;
    if (IsConnected()) {
        return;
    }
    const Target cache = m_cache->TargetOf(tc::kTestCaseId, 0);
    if (!cache || cache.size < tc::kTestCaseSize) {
        return;
    }
    bool running = false;
    {
        std::lock_guard<std::mutex> guard(*cache.lock);
        running = m_testClock->Advance(cache.cache);
    }
    if (running) {
        Notify(tc::kTestCaseId, nullptr);
    }
}

void CUpdateDataStruct::SetMessages(uds::Messages* messages) {
    m_messages.store(messages);
}

int CUpdateDataStruct::ShowMessage(const char* text, uds::MessageStyle style) const {
    uds::Messages* messages = m_messages.load();
    if (messages == nullptr) {
        return style == uds::MessageStyle::YesNo ? uds::kAnswerNo : uds::kAnswerOk;
    }
    return messages->Show(text, style);
}

void CUpdateDataStruct::GetResourceOwnership(uds::ResourceOwnership& table) const {
    std::lock_guard<std::mutex> guard(m_cache->FreeLock());
    table = m_ownership;
}

void CUpdateDataStruct::UpdateResourceOwnership(DWORD newType, int test, DWORD oldType) {
    bool e4 = false;
    {
        std::lock_guard<std::mutex> guard(m_cache->FreeLock());
        e4 = uds::ApplyOwnership(m_ownership, newType, test, oldType);
    }
    if (e4 && !IsConnected()) {
        DeriveE4Defaults();
    }
}

void CUpdateDataStruct::UpdateResourceOwnership2(DWORD newType, int test, DWORD oldType) {
    UpdateResourceOwnership(newType, test, oldType);
}

void CUpdateDataStruct::DeriveE4Defaults() {
    namespace tc = update_data_struct_test_case;
    if (IsConnected()) {
        return;
    }
    BYTE testCase[tc::kTestCaseSize] = {};
    ReadCache(tc::kTestCaseId, 0, testCase, sizeof testCase);
    const std::array<DWORD, 2> types{tc::Word(testCase + tc::TypeAt(0)),
                                     tc::Word(testCase + tc::TypeAt(1))};
    uds::ResourceOwnership table;
    GetResourceOwnership(table);
    const Target generator = m_cache->TargetOf(tc::kE4GeneratorId, 0);
    const Target analyser = m_cache->TargetOf(tc::kE4AnalyserId, 0);
    std::vector<BYTE> g(generator.size);
    std::vector<BYTE> a(analyser.size);
    m_cache->CopyOut(generator, g.data());
    m_cache->CopyOut(analyser, a.data());
    if (uds::ApplyE4Defaults(table, types, g.data(), static_cast<DWORD>(g.size()), a.data(),
                             static_cast<DWORD>(a.size()))) {
        m_cache->CopyIn(generator, g.data());
        m_cache->CopyIn(analyser, a.data());
    }
}

void CUpdateDataStruct::DeriveSignalMasks(int test, DWORD type) {
    const uds::SignalMasks masks = uds::SignalMasksOf(type);
    const Target typeSlot = m_cache->TargetOf(uds::Place::SignalTypeInfo, static_cast<DWORD>(test));
    const Target describe =
        m_cache->TargetOf(uds::Place::SignalDescrInfo, static_cast<DWORD>(test));
    const Target standard =
        m_cache->TargetOf(uds::Place::PmDataStandardInfo, static_cast<DWORD>(test));
    if (!typeSlot || !describe || !standard) {
        return;
    }
    // All three places share the data layer's lock.
    std::lock_guard<std::mutex> guard(m_cache->FreeLock());
    if (masks.listed) {
        if (typeSlot.size >= 18) {
            update_data_struct_test_case::PutWord(typeSlot.cache + 10, masks.low);
            update_data_struct_test_case::PutWord(typeSlot.cache + 14, masks.high);
        }
        if (describe.size >= 34) {
            for (DWORD at : {10u, 18u, 26u}) {
                update_data_struct_test_case::PutWord(describe.cache + at, masks.low);
                update_data_struct_test_case::PutWord(describe.cache + at + 4, masks.high);
            }
        }
    }
    if (describe.size >= 45 && standard.size >= 41) {
        std::memcpy(standard.cache + 10, describe.cache + 18, 27);
        update_data_struct_test_case::PutWord(standard.cache + 37, 0);
    }
}

void CUpdateDataStruct::ReleaseFreqOffset(int test) {
    namespace tc = update_data_struct_test_case;
    const Target result = m_cache->TargetOf(tc::kFreqOffsetId, 0);
    if (!result || result.size < 18) {
        return;
    }
    std::lock_guard<std::mutex> guard(*result.lock);
    if (tc::Word(result.cache + 14) == static_cast<DWORD>(test)) {
        tc::PutWord(result.cache + 14, 2);
        tc::PutWord(result.cache + 6, 1);
        tc::PutWord(result.cache + 10, 1);
    }
}

BYTE CUpdateDataStruct::SendTestCase(const BYTE* record, bool claiming) {
    uds::Call call;
    call.record = const_cast<BYTE*>(record);
    call.size = update_data_struct_test_case::kTestCaseSize;
    const BYTE status = Ask(uds::Request::SendToTargetTestCaseConfigAPI, call);
    if (status == 15) {
        ShowMessage(claiming ? "Unable to allocate the power required to achieve the operation"
                             : "Unable to release the power required to achieve the operation",
                    uds::MessageStyle::Stop);
    }
    if (status != 1) {
        TraceFailure(uds::Request::SendToTargetTestCaseConfigAPI, status);
    }
    return status;
}

BYTE CUpdateDataStruct::SetTestCaseConfig(const TEST_CASE_CONFIG& record) {
    namespace tc = update_data_struct_test_case;
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    const uds::JournalScope journal(m_writeJournal, "SetTestCaseConfig", tc::kTestCaseId, bytes,
                                    tc::kTestCaseSize);
    if (IsConnected()) {
        // The target's new test case comes back through the update callback.
        return SendTestCase(bytes, true);
    }
    const Target cache = m_cache->TargetOf(tc::kTestCaseId, 0);
    if (!cache || cache.size < tc::kTestCaseSize) {
        return opstatus::kNotRegistered;
    }
    std::array<DWORD, 2> was{};
    std::array<DWORD, 2> now{};
    {
        std::lock_guard<std::mutex> guard(*cache.lock);
        for (int test = 0; test < 2; ++test) {
            was[test] = tc::Word(cache.cache + tc::TypeAt(test));
        }
        // The target, not the host, keeps the tests' times.
        BYTE next[tc::kTestCaseSize];
        std::memcpy(next, bytes, tc::kTestCaseSize);
        m_testClock->Apply(cache.cache, next);
        std::memcpy(cache.cache, next, tc::kTestCaseSize);
        for (int test = 0; test < 2; ++test) {
            now[test] = tc::Word(cache.cache + tc::TypeAt(test));
        }
    }
    for (int test = 0; test < 2; ++test) {
        if (now[test] == 0) {
            ReleaseFreqOffset(test);
        }
    }
    for (int test = 0; test < 2; ++test) {
        DeriveSignalMasks(test, now[test]);
    }
    for (int test = 0; test < 2; ++test) {
        if (now[test] != was[test]) {
            UpdateResourceOwnership(now[test], test, was[test]);
        }
    }
    Notify(tc::kTestCaseId, nullptr);
    return 1;
}

BYTE CUpdateDataStruct::ClearTestCaseConfig(TEST_CASE_CONFIG& record) {
    namespace tc = update_data_struct_test_case;
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    const uds::JournalScope journal(m_writeJournal, "ClearTestCaseConfig", tc::kTestCaseId, bytes,
                                    tc::kTestCaseSize);
    if (IsConnected()) {
        return SendTestCase(bytes, false);
    }
    const Target cache = m_cache->TargetOf(tc::kTestCaseId, 0);
    if (!cache || cache.size < tc::kTestCaseSize) {
        return opstatus::kNotRegistered;
    }
    std::array<DWORD, 2> was{};
    {
        std::lock_guard<std::mutex> guard(*cache.lock);
        was = {tc::Word(cache.cache + tc::TypeAt(0)), tc::Word(cache.cache + tc::TypeAt(1))};
    }
    for (int test = 0; test < 2; ++test) {
        const DWORD now = tc::Word(bytes + tc::TypeAt(test));
        if (now == was[test]) {
            continue;
        }
        BYTE* name = bytes + (test == 0 ? 56 : 77);
        std::memset(name, 0, tc::kNameWidth);
        std::memcpy(name, test == 0 ? "Test 1" : "Test 2", 6);
        if (now == 0) {
            ReleaseFreqOffset(test);
        }
        UpdateResourceOwnership(now, test, was[test]);
    }
    {
        std::lock_guard<std::mutex> guard(*cache.lock);
        m_testClock->Apply(cache.cache, bytes);
        std::memcpy(cache.cache, bytes, tc::kTestCaseSize);
    }
    Notify(tc::kTestCaseId, nullptr);

    // What a target reports once the tests are gone: the scan kinds that may start next.
    BYTE scan[16] = {};
    ReadCache(tc::kScanStatusId, 0, scan, sizeof scan);
    DWORD mask = m_smartModeScan.load() == 1 ? 7 : 3;
    if (scan[8] != 0xFF) {
        mask |= (1u << 3) | (1u << 4);
    }
    tc::PutWord(scan + 12, mask);
    UpdateCallback(nullptr, this, tc::kScanStatusId, scan, sizeof scan);
    platform::SleepMs(1000);
    return 1;
}

BYTE CUpdateDataStruct::GetTestCaseRule(const uds::AccessorRow& row, const Target& target,
                                        uds::Args& args) {
    namespace tc = update_data_struct_test_case;
    if (!target || target.size < tc::kTestCaseSize) {
        return opstatus::kNotRegistered;
    }
    if (IsConnected()) {
        BYTE sds[7] = {};
        BYTE scan[7] = {};
        const bool sdsRuns = ReadCache(tc::kSdsStatusId, 0, sds, sizeof sds) == sizeof sds &&
                             sds[6] >= 1 && sds[6] <= 3;
        const bool scanRuns = ReadCache(tc::kScanStatusId, 0, scan, sizeof scan) == sizeof scan &&
                              scan[6] >= 2 && scan[6] <= 5;
        if (sdsRuns || scanRuns) {
            // The caller sees no tests; the cache and the ownership keep the target's test case.
            m_cache->CopyOut(target, args.record);
            if (args.record != nullptr) {
                std::memset(static_cast<BYTE*>(args.record) + 4, 0, 34);
            }
            return 1;
        }
    }
    if (!IsConnected()) {
        std::lock_guard<std::mutex> guard(*target.lock);
        m_testClock->Advance(target.cache);
    }
    std::vector<BYTE> old(target.size);
    m_cache->CopyOut(target, old.data());
    const BYTE result = GetChannelRule(row, target, args, uds::Call{});
    std::vector<BYTE> now(target.size);
    m_cache->CopyOut(target, now.data());
    if (now != old) {
        m_services.load()->TestCaseChanged(now.data(), static_cast<DWORD>(now.size()));
    }
    for (int test = 0; test < 2; ++test) {
        UpdateResourceOwnership(tc::Word(now.data() + tc::TypeAt(test)), test,
                                tc::Word(old.data() + tc::TypeAt(test)));
    }
    return result;
}

BYTE CUpdateDataStruct::GetPmInformation(uds::Accessor accessor, const uds::AccessorRow& row,
                                         uds::Args& args) {
    namespace tc = update_data_struct_test_case;
    using A = uds::Accessor;
    BYTE* caller = static_cast<BYTE*>(args.record);
    if (caller == nullptr) {
        return 0;
    }
    const DWORD test = tc::Word(caller + 6);
    if (test > 1) {
        return 0;
    }
    if (accessor != A::GetSignalTypeInfo && (tc::Word(caller + 10) & 0x3FFFFF1F) == 0 &&
        (tc::Word(caller + 14) << 4) == 0) {
        return 0;
    }
    if (IsConnected()) {
        uds::Call call;
        call.record = caller;
        const BYTE status = Ask(row.request, call);
        if (status != 1) {
            TraceFailure(row.request, status);
        }
        return status;
    }
    BYTE testCase[tc::kTestCaseSize] = {};
    ReadCache(tc::kTestCaseId, 0, testCase, sizeof testCase);
    const DWORD firstType = tc::Word(testCase + tc::TypeAt(0));
    if (testCase[16] == 1 && (firstType == 21 || firstType == 23)) {
        switch (accessor) {
        case A::GetSignalTypeInfo:
            m_cache->CopyOut(TargetOfRow(row, test), caller);
            tc::PutWord(caller + 10, 0x141000);
            tc::PutWord(caller + 14, 0);
            return 1;
        case A::GetSignalDescrInfo:
            tc::PutWord(caller + 18, tc::Word(caller + 10));
            tc::PutWord(caller + 22, tc::Word(caller + 14));
            tc::PutWord(caller + 26, 4096);
            tc::PutWord(caller + 30, 0);
            return 12;
        default: {
            const DWORD low = tc::Word(caller + 10);
            if (tc::Word(caller + 14) == 0) {
                const DWORD standard = low == 4096       ? 32
                                       : low == 0x40000  ? 544
                                       : low == 0x100000 ? 521
                                                         : tc::Word(caller + 37);
                tc::PutWord(caller + 37, standard);
            }
            return 12;
        }
        }
    }
    m_cache->CopyOut(TargetOfRow(row, test), caller);
    return accessor == A::GetSignalTypeInfo ? 1 : 12;
}
