#pragma once
// Plays T-carrier, DS0 and power lines against the offline data layer: the journal of each line,
// how many messages had been shown when each record was sent (so the echo's place is seen), and
// direct calls of a slot's bound routine with its registered entry and the echo on.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pdh_fixture {

class PdhFixture : public family_fixture::FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        offline.SetWriteObserver(
            [this](std::string_view member, WORD structId, std::span<const BYTE> bytes) {
                written.push_back({std::string(member), structId, {bytes.begin(), bytes.end()}});
                shownAtWrite.push_back(sink.Shown().size());
            });
    }

    // Calls the routine the dictionary binds to `slot` with its entry, as a play with the echo on
    // would; the journal and messages of the call.
    std::uint8_t Call(std::int32_t slot, const std::string& line, bool echo = true,
                      bool live = true) {
        const auto dictionary = fixture_registrations::FamilyDictionary();
        const CVariableEntry* entry = dictionary->GetEntry(slot);
        const VariableHandler handler = dictionary->GetHandler(slot);
        if (entry == nullptr || handler == nullptr) {
            ADD_FAILURE() << "no routine at " << slot;
            return 0;
        }
        CFunctionCaller context(live ? &layer : nullptr, nullptr);
        context.m_pMessages = &sink;
        context.m_bEcho = echo ? 1 : 0;
        written.clear();
        shownAtWrite.clear();
        m_before = sink.Shown().size();
        return handler(context, line, *entry);
    }

    // The messages since the last Call.
    std::vector<std::string> CallShown() const {
        const auto all = sink.Shown();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(m_before, all.size())),
                all.end()};
    }

    // The record a test puts in the cache, read back as the data layer holds it.
    std::vector<BYTE> Cached(WORD structId, std::size_t size) {
        std::vector<BYTE> record(size);
        offline.ReadCache(structId, 0, record.data(), static_cast<DWORD>(size));
        return record;
    }

    std::vector<std::size_t> shownAtWrite;

private:
    std::size_t m_before = 0;
};

} // namespace pdh_fixture
