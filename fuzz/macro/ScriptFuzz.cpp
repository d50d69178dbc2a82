// Arbitrary bytes as a script: translated, every line selected against the real dictionary, and
// the program paired into its flow tables. No handler runs. The reader and the player must answer
// a result for any input, never touch memory outside their texts.

#include "src/macro/MacroFile.h"
#include "src/macro/MacroPlayer.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/handlers/ScriptDictionary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace script_fuzz {

const CVariableDictionary& Dictionary() {
    static const auto dictionary = BuildScriptDictionary(0);
    return *dictionary;
}

} // namespace script_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CVariableDictionary& dictionary = script_fuzz::Dictionary();
    CStringToStringDictionary store;
    CMacroFile file(dictionary, nullptr);
    file.OpenText(std::string_view(reinterpret_cast<const char*>(data), size));
    file.Translate(&store);
    CMacroPlayer player(nullptr, nullptr, dictionary, nullptr);
    while (file.ReadLine()) {
        LineSelection selection;
        const int selected = file.SelectLineVariable(&store, selection);
        if (selected < -1 || selected > 1) {
            std::abort();
        }
        if (selected == 1) {
            if (selection.line.size() > CMacroFile::kMaxLine) {
                std::abort();
            }
            player.AddLine({selection.line, selection.entry, file.FrontLineNumber(), nullptr});
        }
        file.PopLineNumber();
    }
    player.BuildLabelTable();
    if (player.CheckForLoops() && player.CheckWhileLoops() && player.CheckConditions()) {
        for (const auto* table :
             {&player.ForTable(), &player.WhileTable(), &player.ConditionTable()}) {
            for (const auto& block : *table) {
                if (block.begin > block.end || block.count < 1) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
