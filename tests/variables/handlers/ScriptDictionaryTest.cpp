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
    for (const HandlerId bound : {handler_ids::kCommentStatement, handler_ids::kSonetStatusValue,
                                  handler_ids::kSonetStatusLed, handler_ids::kSonetStatusVariable,
                                  handler_ids::kSDHStatusVariable}) {
        EXPECT_TRUE(std::find(waiting.begin(), waiting.end(), bound) == waiting.end()) << bound;
    }
}

TEST(ScriptDictionaryTest, EveryStatementSlotHasItsHandler) {
    const auto dictionary = BuildScriptDictionary(0);
    int statements = 0;
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        if (dictionary->GetHandler(slot) != nullptr &&
            dictionary->GetHandlerId(slot) < handler_ids::kSonetStatusValue) {
            ++statements;
            EXPECT_FALSE(dictionary->GetEntry(slot)->GetName().empty()) << slot;
        }
    }
    EXPECT_EQ(statements, 73);
}

} // namespace script_dictionary_test
