#pragma once
// Plays script lines against the offline data layer, with the records a test writes as the target
// would send them and a journal of every record and command the lines store or send.

#include "src/data/CUpdateDataStruct.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"
#include "tests/variables/handlers/ScriptPlayFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace offline_data_fixture {

struct Written {
    std::string member;
    WORD structId;
    std::vector<BYTE> bytes;
};

class OfflineDataFixture : public script_play_fixture::ScriptPlayFixture {
protected:
    void SetUp() override {
        ScriptPlayFixture::SetUp();
        offline.InitRecordDefaults();
        offline.SetWriteObserver(
            [this](std::string_view member, WORD structId, std::span<const BYTE> bytes) {
                written.push_back({std::string(member), structId, {bytes.begin(), bytes.end()}});
            });
    }

    // Writes a value into the cached record as the target sends it (with its size word).
    template <typename T> void Put(WORD id, std::size_t offset, T value, BYTE slot = 0) {
        std::vector<BYTE> record(4096);
        const DWORD length = offline.ReadCache(id, slot, record.data(), 4096);
        ASSERT_GE(length, offset + sizeof value);
        record.resize(length);
        std::memcpy(record.data(), &length, 4);
        std::memcpy(record.data() + offset, &value, sizeof value);
        CUpdateDataStruct::UpdateCallback(nullptr, &offline, id, record.data(), length);
    }

    // Plays the lines after defining the macro variable [r].
    void PlayLines(const std::string& text) {
        Write("main.scp", "advancedfeature.variabledefine=r\n" + text);
        CMacro player(nullptr, script_play_fixture::SharedDictionary(), &sink);
        player.SetEnvironment(environment);
        player.SetFile(root + "/main.scp", std::string());
        player.Play(&layer, nullptr, variables);
    }

    CMacroValue Variable(const std::string& name) {
        CMacroValue value;
        EXPECT_TRUE(variables->Get(name, value)) << name;
        return value;
    }

    // The journal entries of one member.
    std::vector<Written> WritesOf(const std::string& member) const {
        std::vector<Written> out;
        for (const Written& w : written) {
            if (w.member == member) {
                out.push_back(w);
            }
        }
        return out;
    }

    CUpdateDataStruct offline;
    UpdateDataScriptLayer layer{&offline};
    std::vector<Written> written;
};

} // namespace offline_data_fixture
