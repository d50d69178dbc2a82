#include "src/variables/handlers/ScriptDictionary.h"

#include "src/variables/core/DictionaryDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace script_dictionary_test {

// The reviewed dump of the whole dictionary: any change to a registration shows here.
TEST(ScriptDictionaryTest, DumpEqualsTheReviewedGolden) {
    const auto dictionary = BuildScriptDictionary(0);
    std::ostringstream dump;
    DumpDictionary(*dictionary, dump);
    std::ifstream golden(SUI_DICTIONARY_GOLDEN);
    std::stringstream expect;
    expect << golden.rdbuf();
    EXPECT_EQ(dump.str(), expect.str());
    EXPECT_TRUE(dictionary->RegistrationProblems().empty());
    // Rows whose routine has not landed keep their handler id and are listed; the statements'
    // routines are bound.
    const auto& waiting = dictionary->WaitingHandlers();
    EXPECT_EQ(waiting.front(), handler_ids::kSonetStatusValue);
    EXPECT_TRUE(std::find(waiting.begin(), waiting.end(), handler_ids::kSonetStatusVariable) !=
                waiting.end());
    EXPECT_TRUE(std::find(waiting.begin(), waiting.end(), handler_ids::kCommentStatement) ==
                waiting.end());
}

TEST(ScriptDictionaryTest, EveryStatementSlotHasItsHandler) {
    const auto dictionary = BuildScriptDictionary(0);
    int statements = 0;
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        if (dictionary->GetHandler(slot) != nullptr) {
            ++statements;
            EXPECT_FALSE(dictionary->GetEntry(slot)->GetName().empty()) << slot;
        }
    }
    EXPECT_EQ(statements, 73);
}

} // namespace script_dictionary_test
