#pragma once
// Plays family lines against the offline data layer and reads their effect from the write
// journal; calls a bound family routine directly for entries no registration makes.

#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyHandlers.h"
#include "src/variables/families/FamilyRows.h"
#include "tests/variables/families/FixtureRegistrations.h"
#include "tests/variables/handlers/OfflineDataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace family_fixture {

using offline_data_fixture::Written;

class FamilyFixture : public offline_data_fixture::OfflineDataFixture {
protected:
    // Plays the lines after defining the macro variable [r], with the fixture registrations.
    void PlayLines(const std::string& text) {
        Write("main.scp", "advancedfeature.variabledefine=r\n" + text);
        CMacro player(nullptr, fixture_registrations::FamilyDictionary(), &sink);
        player.SetEnvironment(environment);
        player.SetFile(root + "/main.scp", std::string());
        player.Play(&layer, nullptr, variables);
    }

    // The journal of one line played alone.
    std::vector<Written> PlayOne(const std::string& line) {
        written.clear();
        m_shownBefore = sink.Shown().size();
        PlayLines(line + "\n");
        return written;
    }

    // Calls the routine bound to `id` with an entry of `slot` (no value list), as a play would.
    std::uint8_t CallDirect(HandlerId id, std::int32_t slot, const std::string& line,
                            bool echo = false) {
        CFunctionCaller context(&layer, nullptr);
        context.m_pMessages = &sink;
        context.m_bEcho = echo ? 1 : 0;
        CVariableEntry entry;
        entry.SetSlot(slot);
        written.clear();
        m_shownBefore = sink.Shown().size();
        for (const HandlerBinding& binding : FamilyHandlerBindings()) {
            if (binding.id == id) {
                return binding.handler(context, line, entry);
            }
        }
        ADD_FAILURE() << "no routine bound to " << id;
        return 0;
    }

    // The one record the line sent, as `structId`, with no message shown; zeros when it sent
    // something else.
    std::vector<BYTE> SentRecord(const std::string& line, WORD structId) {
        const auto writes = PlayOne(line);
        EXPECT_EQ(writes.size(), 1u) << line << ::testing::PrintToString(Shown());
        if (writes.size() != 1) {
            return std::vector<BYTE>(512);
        }
        EXPECT_EQ(writes[0].structId, structId) << line;
        EXPECT_TRUE(Shown().empty()) << line << ::testing::PrintToString(Shown());
        return writes[0].bytes;
    }

    template <typename T> static T At(const std::vector<BYTE>& bytes, std::size_t offset) {
        T value{};
        EXPECT_LE(offset + sizeof value, bytes.size());
        if (offset + sizeof value <= bytes.size()) {
            std::memcpy(&value, bytes.data() + offset, sizeof value);
        }
        return value;
    }

    // The field of 1 or 4 bytes at `offset`.
    static std::uint32_t FieldAt(const std::vector<BYTE>& bytes, std::size_t offset,
                                 std::size_t width) {
        return width == 4 ? At<std::uint32_t>(bytes, offset) : At<std::uint8_t>(bytes, offset);
    }

    // Puts a pattern in the cached record of the table's Set, so that an untouched byte is seen
    // untouched (`adjust` changes it first); the record as the data layer holds it.
    std::vector<BYTE> FillCache(const family_rows::HandlerTable& table,
                                const std::function<void(std::vector<BYTE>&)>& adjust = {}) {
        const auto id = static_cast<WORD>(uds::RowOf(table.set).id0);
        std::vector<BYTE> record(table.recordSize);
        for (std::size_t i = 0; i < record.size(); ++i) {
            record[i] = static_cast<BYTE>(i * 7 + 3);
        }
        if (adjust) {
            adjust(record);
        }
        const DWORD size = table.recordSize;
        std::memcpy(record.data(), &size, 4);
        CUpdateDataStruct::UpdateCallback(nullptr, &offline, id, record.data(), size);
        std::vector<BYTE> cached(table.recordSize);
        offline.ReadCache(id, 0, cached.data(), table.recordSize);
        return cached;
    }

    // The messages of the last line.
    std::vector<std::string> Shown() const {
        const auto all = sink.Shown();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(m_shownBefore, all.size())),
                all.end()};
    }

private:
    std::size_t m_shownBefore = 0;
};

} // namespace family_fixture
