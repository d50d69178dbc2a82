#pragma once
// Plays scripts with the real dictionary and statement handlers, in a data root of its own, with
// a fake data layer and a sink that keeps every message.

#include "src/macro/Macro.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/macro/MacroFakes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace script_play_fixture {

inline std::shared_ptr<const CVariableDictionary> SharedDictionary() {
    static const auto dictionary = BuildScriptDictionary(0);
    return dictionary;
}

class ScriptPlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Lower case only: the script reader lowers every line, paths included.
        static std::atomic<int> counter{0};
        m_base = "/tmp/sui_script_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
        std::filesystem::remove_all(m_base);
        root = m_base + "/root";
        std::filesystem::create_directories(root);
        environment.dataRoot = root;
    }
    void TearDown() override { std::filesystem::remove_all(m_base); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root + "/" + name) << text;
    }
    std::string Read(const std::string& path) const {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Plays `text` as the script main.scp of the root; the play's return value.
    std::int32_t Play(const std::string& text) {
        Write("main.scp", text);
        macro = std::make_unique<CMacro>(nullptr, SharedDictionary(), &sink);
        macro->SetEnvironment(environment);
        macro->SetFile(root + "/main.scp", std::string());
        return macro->Play(&data, nullptr, variables);
    }
    std::string Outside() const { return m_base; }

    std::string root;
    ScriptEnvironment environment;
    macro_fakes::RecordingSink sink;
    macro_fakes::FakeDataLayer data;
    std::shared_ptr<CStringToStringDictionary> variables =
        std::make_shared<CStringToStringDictionary>();
    std::unique_ptr<CMacro> macro;

private:
    std::string m_base;
};

} // namespace script_play_fixture
