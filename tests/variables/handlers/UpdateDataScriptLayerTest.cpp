#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/macro/values/StringToStringDictionary.h"
#include "tests/variables/handlers/ScriptPlayFixture.h"

#include <gtest/gtest.h>

namespace update_data_script_layer_test {

class UpdateDataScriptLayerTest : public script_play_fixture::ScriptPlayFixture {};

TEST_F(UpdateDataScriptLayerTest, ScriptsPlayAgainstTheOfflineDataLayer) {
    CUpdateDataStruct offline;
    UpdateDataScriptLayer layer(&offline);
    EXPECT_TRUE(layer.IsLive());
    EXPECT_EQ(layer.UpdateData(), &offline);
    EXPECT_EQ(layer.GetLoggerState(0), -1);
    EXPECT_FALSE(UpdateDataScriptLayer(nullptr).IsLive());

    Write("main.scp", "advancedfeature.delay.onlynextline=0\n"
                      "advancedfeature.snapshot.sendtofile.newfile.all=r.txt\n");
    CMacro player(nullptr, script_play_fixture::SharedDictionary(), &sink);
    player.SetEnvironment(environment);
    player.SetFile(root + "/main.scp", std::string());
    player.Play(&layer, nullptr, variables);
    // The delay passes the data-layer check; the snapshot finds no report writer yet.
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{
                                "Wrong Value For <<advancedfeature.snapshot.sendtofile.newfile.all="
                                "r.txt>>"});

    UpdateDataScriptLayer gone(nullptr);
    player.SetFile(root + "/main.scp", std::string());
    player.Play(&gone, nullptr, variables);
    EXPECT_EQ(sink.Shown().back(), "Pointer to UpdateStructData is NULL or Invalid");
}

} // namespace update_data_script_layer_test
