// The test case, the resource-ownership table built from it, and the offline images of what a
// target derives from a test case (signal masks, E4 defaults, frequency-offset release).

#include "src/data/CUpdateDataStruct.h"
#include "src/data/RecordWords.h"
#include "src/data/SmartMode.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsFacadeState.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsTestCaseService.h"
#include "src/link/OpcodeHeader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace update_data_struct_test_case {

inline constexpr WORD kTestCaseId = 38;
inline constexpr WORD kScanStatusId = 165;
inline constexpr WORD kSdsStatusId = 178;

} // namespace update_data_struct_test_case

namespace update_data_struct_test_case {

std::atomic<uds::Messages*>& ProcessMessages() {
    static std::atomic<uds::Messages*> messages{nullptr};
    return messages;
}

} // namespace update_data_struct_test_case

void uds::SetProcessMessages(uds::Messages* messages) {
    update_data_struct_test_case::ProcessMessages().store(messages);
}

uds::Messages* uds::ProcessMessages() {
    return update_data_struct_test_case::ProcessMessages().load();
}

// Where this data layer's message boxes go (null: the process's).
void CUpdateDataStruct::SetMessages(uds::Messages* messages) {
    m_state->messages.store(messages);
}

// Shows a message (nothing without a message interface; the answer is then OK, or No for a
// question).
int CUpdateDataStruct::ShowMessage(const char* text, uds::MessageStyle style) const {
    uds::Messages* messages = m_state->messages.load();
    if (messages == nullptr) {
        messages = uds::ProcessMessages();
    }
    if (messages == nullptr) {
        return style == uds::MessageStyle::YesNo ? uds::kAnswerNo : uds::kAnswerOk;
    }
    return messages->Show(text, style);
}

void CUpdateDataStruct::GetResourceOwnership(uds::ResourceOwnership& table) const {
    m_testCase->GetOwnership(table);
}

// The index (0 or 1) of the test that analyses a DS3 without DS1 demultiplexing, -1 when
// there is none; it follows the ownership table.
int CUpdateDataStruct::GetDs3AnalysisTestIndex() const {
    return m_testCase->Ds3AnalysisTest();
}

void CUpdateDataStruct::UpdateResourceOwnership(DWORD newType, int test, DWORD oldType) {
    m_testCase->UpdateOwnership(newType, test, oldType);
}

// Offline: the E4 generator and analyser defaults of the test that uses the E4 path.
void CUpdateDataStruct::DeriveE4Defaults() {
    m_testCase->DeriveE4Defaults();
}

BYTE CUpdateDataStruct::SetTestCaseConfig(const TEST_CASE_CONFIG& record) {
    return m_testCase->Set(reinterpret_cast<const BYTE*>(&record));
}

// The connection page's setter when it removes a test; offline it names the removed tests
// in the caller's record.
BYTE CUpdateDataStruct::ClearTestCaseConfig(TEST_CASE_CONFIG& record) {
    return m_testCase->Clear(reinterpret_cast<BYTE*>(&record));
}

void CUpdateDataStruct::UpdateResourceOwnership2(DWORD newType, int test, DWORD oldType) {
    UpdateResourceOwnership(newType, test, oldType);
}

BYTE uds::FacadeRules::GetTestCaseRule(const uds::AccessorRow& row, const Target& target,
                                       uds::Args& args) {
    namespace tc = update_data_struct_test_case;
    if (!target || target.size < uds::TestCaseService::kTestCaseSize) {
        return opstatus::kNotRegistered;
    }
    if (m_uds.IsConnected()) {
        BYTE sds[7] = {};
        BYTE scan[7] = {};
        const bool sdsRuns = m_uds.ReadCache(tc::kSdsStatusId, 0, sds, sizeof sds) == sizeof sds &&
                             sds[6] >= 1 && sds[6] <= 3;
        const bool scanRuns =
            m_uds.ReadCache(tc::kScanStatusId, 0, scan, sizeof scan) == sizeof scan &&
            scan[6] >= 2 && scan[6] <= 5;
        if (sdsRuns || scanRuns) {
            // The caller sees no tests; the cache and the ownership keep the target's test case.
            m_uds.m_cache->CopyOut(target, args.record);
            if (args.record != nullptr) {
                std::memset(static_cast<BYTE*>(args.record) + 4, 0, 34);
            }
            return 1;
        }
    }
    std::vector<BYTE> old(target.size);
    m_uds.m_cache->CopyOut(target, old.data());
    const BYTE result = GetChannelRule(row, target, args, uds::Call{});
    std::vector<BYTE> now(target.size);
    m_uds.m_cache->CopyOut(target, now.data());
    if (m_uds.IsConnected()) {
        // The loggers follow a test case that was read as they follow one the unit pushes: a test
        // that ran before the connection has its log fetched.
        m_uds.FollowTestCase(old.data(), now.data());
    }
    if (now != old) {
        m_uds.m_state->services.load()->TestCaseChanged(now.data(), static_cast<DWORD>(now.size()));
    }
    for (int test = 0; test < 2; ++test) {
        m_uds.UpdateResourceOwnership(uds::Word32(now.data(), uds::TestCaseService::TypeAt(test)),
                                      test,
                                      uds::Word32(old.data(), uds::TestCaseService::TypeAt(test)));
    }
    return result;
}

BYTE uds::FacadeRules::GetPmInformation(uds::Accessor accessor, const uds::AccessorRow& row,
                                        uds::Args& args) {
    namespace tc = update_data_struct_test_case;
    using A = uds::Accessor;
    BYTE* caller = static_cast<BYTE*>(args.record);
    if (caller == nullptr) {
        return 0;
    }
    const DWORD test = uds::Word32(caller, 6);
    if (test > 1) {
        return 0;
    }
    if (accessor != A::GetSignalTypeInfo && (uds::Word32(caller, 10) & 0x3FFFFF1F) == 0 &&
        (uds::Word32(caller, 14) << 4) == 0) {
        return 0;
    }
    if (m_uds.IsConnected()) {
        uds::Call call;
        call.record = caller;
        const BYTE status = m_uds.Ask(row.request, call);
        if (status != 1) {
            m_uds.TraceFailure(row.request, status);
        }
        return status;
    }
    BYTE testCase[uds::TestCaseService::kTestCaseSize] = {};
    m_uds.ReadCache(tc::kTestCaseId, 0, testCase, sizeof testCase);
    const DWORD firstType = uds::Word32(testCase + uds::TestCaseService::TypeAt(0), 0);
    if (testCase[16] == 1 && (firstType == 21 || firstType == 23)) {
        switch (accessor) {
        case A::GetSignalTypeInfo:
            m_uds.m_cache->CopyOut(TargetOfRow(row, test), caller);
            uds::PutWord32(caller, 10, 0x141000);
            uds::PutWord32(caller, 14, 0);
            return 1;
        case A::GetSignalDescrInfo:
            uds::PutWord32(caller, 18, uds::Word32(caller, 10));
            uds::PutWord32(caller, 22, uds::Word32(caller, 14));
            uds::PutWord32(caller, 26, 4096);
            uds::PutWord32(caller, 30, 0);
            return 12;
        default: {
            const DWORD low = uds::Word32(caller, 10);
            if (uds::Word32(caller, 14) == 0) {
                const DWORD standard = low == 4096       ? 32
                                       : low == 0x40000  ? 544
                                       : low == 0x100000 ? 521
                                                         : uds::Word32(caller, 37);
                uds::PutWord32(caller, 37, standard);
            }
            return 12;
        }
        }
    }
    m_uds.m_cache->CopyOut(TargetOfRow(row, test), caller);
    return accessor == A::GetSignalTypeInfo ? 1 : 12;
}
