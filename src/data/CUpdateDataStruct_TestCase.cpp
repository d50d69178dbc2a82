// The test case, the resource-ownership table built from it, and the offline images of what a
// target derives from a test case (signal masks, E4 defaults, frequency-offset release).

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsTestCaseService.h"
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
    m_testCase->GetOwnership(table);
}

void CUpdateDataStruct::UpdateResourceOwnership(DWORD newType, int test, DWORD oldType) {
    m_testCase->UpdateOwnership(newType, test, oldType);
}

void CUpdateDataStruct::DeriveE4Defaults() {
    m_testCase->DeriveE4Defaults();
}

BYTE CUpdateDataStruct::SetTestCaseConfig(const TEST_CASE_CONFIG& record) {
    return m_testCase->Set(reinterpret_cast<const BYTE*>(&record));
}

BYTE CUpdateDataStruct::ClearTestCaseConfig(TEST_CASE_CONFIG& record) {
    return m_testCase->Clear(reinterpret_cast<BYTE*>(&record));
}

void CUpdateDataStruct::UpdateResourceOwnership2(DWORD newType, int test, DWORD oldType) {
    UpdateResourceOwnership(newType, test, oldType);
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
        m_testCase->AdvanceClock(target.cache);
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
