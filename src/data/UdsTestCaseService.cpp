#include "src/data/UdsTestCaseService.h"

#include "platform/base/Clock.h"
#include "src/data/RecordWords.h"
#include "src/data/SmartMode.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsWriteJournal.h"
#include "src/link/OpcodeHeader.h"

#include <array>
#include <cstring>
#include <vector>

namespace uds_test_case_service {

inline constexpr WORD kTestCaseId = 38;
inline constexpr WORD kScanStatusId = 165;
inline constexpr WORD kE4GeneratorId = 184;
inline constexpr WORD kE4AnalyserId = 185;
inline constexpr WORD kFreqOffsetId = 204;
inline constexpr DWORD kNameWidth = 21;

} // namespace uds_test_case_service

namespace uds {

TestCaseService::TestCaseService(RecordCache& cache, const WriteJournal& journal, Needs needs)
    : m_cache(cache), m_journal(journal), m_needs(std::move(needs)) {}

TestCaseService::~TestCaseService() = default;

void TestCaseService::ResetOwnership() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_ownership.fill(-1);
    m_ds3AnalysisTest = -1;
}

int TestCaseService::Ds3AnalysisTest() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_ds3AnalysisTest;
}

void TestCaseService::GetOwnership(ResourceOwnership& table) const {
    std::lock_guard<std::mutex> guard(m_lock);
    table = m_ownership;
}

void TestCaseService::UpdateOwnership(DWORD newType, int test, DWORD oldType) {
    bool e4 = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        e4 = ApplyOwnership(m_ownership, newType, test, oldType);
        m_ds3AnalysisTest = NextDs3AnalysisTest(m_ds3AnalysisTest, newType, test);
    }
    if (e4 && !m_needs.connected()) {
        DeriveE4Defaults();
    }
}

void TestCaseService::DeriveE4Defaults() {
    namespace tc = uds_test_case_service;
    if (m_needs.connected()) {
        return;
    }
    BYTE testCase[kTestCaseSize] = {};
    m_cache.Read(tc::kTestCaseId, 0, testCase, sizeof testCase);
    const std::array<DWORD, 2> types{Word32(testCase, TypeAt(0)), Word32(testCase, TypeAt(1))};
    ResourceOwnership table;
    GetOwnership(table);
    const CacheTarget generator = m_cache.TargetOf(tc::kE4GeneratorId, 0);
    const CacheTarget analyser = m_cache.TargetOf(tc::kE4AnalyserId, 0);
    std::vector<BYTE> g(generator.size);
    std::vector<BYTE> a(analyser.size);
    m_cache.CopyOut(generator, g.data());
    m_cache.CopyOut(analyser, a.data());
    if (ApplyE4Defaults(table, types, g.data(), static_cast<DWORD>(g.size()), a.data(),
                        static_cast<DWORD>(a.size()))) {
        m_cache.CopyIn(generator, g.data());
        m_cache.CopyIn(analyser, a.data());
    }
}

void TestCaseService::DeriveSignalMasks(int test, DWORD type) {
    const SignalMasks masks = SignalMasksOf(type);
    const CacheTarget typeSlot = m_cache.TargetOf(Place::SignalTypeInfo, static_cast<DWORD>(test));
    const CacheTarget describe = m_cache.TargetOf(Place::SignalDescrInfo, static_cast<DWORD>(test));
    const CacheTarget standard =
        m_cache.TargetOf(Place::PmDataStandardInfo, static_cast<DWORD>(test));
    if (!typeSlot || !describe || !standard) {
        return;
    }
    // All three places share the data layer's lock.
    std::lock_guard<std::mutex> guard(m_cache.FreeLock());
    if (masks.listed) {
        if (typeSlot.size >= 18) {
            PutWord32(typeSlot.cache, 10, masks.low);
            PutWord32(typeSlot.cache, 14, masks.high);
        }
        if (describe.size >= 34) {
            for (DWORD at : {10u, 18u, 26u}) {
                PutWord32(describe.cache + at, 0, masks.low);
                PutWord32(describe.cache + at + 4, 0, masks.high);
            }
        }
    }
    if (describe.size >= 45 && standard.size >= 41) {
        std::memcpy(standard.cache + 10, describe.cache + 18, 27);
        PutWord32(standard.cache, 37, 0);
    }
}

void TestCaseService::ReleaseFreqOffset(int test) {
    namespace tc = uds_test_case_service;
    const CacheTarget result = m_cache.TargetOf(tc::kFreqOffsetId, 0);
    if (!result || result.size < 18) {
        return;
    }
    std::lock_guard<std::mutex> guard(*result.lock);
    if (Word32(result.cache, 14) == static_cast<DWORD>(test)) {
        PutWord32(result.cache, 14, 2);
        PutWord32(result.cache, 6, 1);
        PutWord32(result.cache, 10, 1);
    }
}

BYTE TestCaseService::Send(const BYTE* record, bool claiming) {
    Call call;
    call.record = const_cast<BYTE*>(record);
    call.size = kTestCaseSize;
    const BYTE status = m_needs.ask(Request::SendToTargetTestCaseConfigAPI, call);
    if (status == 15) {
        m_needs.showMessage(claiming
                                ? "Unable to allocate the power required to achieve the operation"
                                : "Unable to release the power required to achieve the operation",
                            MessageStyle::Stop);
    }
    if (status != 1) {
        m_needs.traceFailure(Request::SendToTargetTestCaseConfigAPI, status);
    }
    return status;
}

BYTE TestCaseService::Set(const BYTE* bytes) {
    namespace tc = uds_test_case_service;
    const JournalScope journal(m_journal, "SetTestCaseConfig", tc::kTestCaseId, bytes,
                               kTestCaseSize);
    if (m_needs.connected()) {
        // The target's new test case comes back through the update callback.
        return Send(bytes, true);
    }
    const CacheTarget cache = m_cache.TargetOf(tc::kTestCaseId, 0);
    if (!cache || cache.size < kTestCaseSize) {
        return opstatus::kNotRegistered;
    }
    std::array<DWORD, 2> was{};
    std::array<DWORD, 2> now{};
    {
        std::lock_guard<std::mutex> guard(*cache.lock);
        for (int test = 0; test < 2; ++test) {
            was[test] = Word32(cache.cache, TypeAt(test));
        }
        std::memcpy(cache.cache, bytes, kTestCaseSize);
        for (int test = 0; test < 2; ++test) {
            now[test] = Word32(cache.cache, TypeAt(test));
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
            UpdateOwnership(now[test], test, was[test]);
        }
    }
    m_needs.notify(tc::kTestCaseId, nullptr);
    return 1;
}

BYTE TestCaseService::Clear(BYTE* bytes) {
    namespace tc = uds_test_case_service;
    const JournalScope journal(m_journal, "ClearTestCaseConfig", tc::kTestCaseId, bytes,
                               kTestCaseSize);
    if (m_needs.connected()) {
        return Send(bytes, false);
    }
    const CacheTarget cache = m_cache.TargetOf(tc::kTestCaseId, 0);
    if (!cache || cache.size < kTestCaseSize) {
        return opstatus::kNotRegistered;
    }
    std::array<DWORD, 2> was{};
    {
        std::lock_guard<std::mutex> guard(*cache.lock);
        was = {Word32(cache.cache, TypeAt(0)), Word32(cache.cache, TypeAt(1))};
    }
    for (int test = 0; test < 2; ++test) {
        const DWORD now = Word32(bytes, TypeAt(test));
        if (now == was[test]) {
            continue;
        }
        BYTE* name = bytes + (test == 0 ? 56 : 77);
        std::memset(name, 0, tc::kNameWidth);
        std::memcpy(name, test == 0 ? "Test 1" : "Test 2", 6);
        if (now == 0) {
            ReleaseFreqOffset(test);
        }
        UpdateOwnership(now, test, was[test]);
    }
    {
        std::lock_guard<std::mutex> guard(*cache.lock);
        std::memcpy(cache.cache, bytes, kTestCaseSize);
    }
    m_needs.notify(tc::kTestCaseId, nullptr);

    // What a target reports once the tests are gone: the scan kinds that may start next.
    BYTE scan[16] = {};
    m_cache.Read(tc::kScanStatusId, 0, scan, sizeof scan);
    DWORD mask = m_needs.smartModeScan() == 1 ? 7 : 3;
    // The status record is 16 bytes: its interface byte (8, 255 until a scan found one) says
    // whether a scanned signal can go on with an alarm scan or a test case.
    if (scan[8] != 0xFF) {
        mask |= (1u << 3) | (1u << 4);
    }
    PutWord32(scan, 12, mask);
    m_needs.arrived(tc::kScanStatusId, scan, sizeof scan);
    platform::SleepMs(1000);
    return 1;
}

} // namespace uds
