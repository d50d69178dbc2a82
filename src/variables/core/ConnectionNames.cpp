#include "src/variables/core/ConnectionNames.h"

namespace connection_names {

constexpr std::string_view kScriptWord = "connection";
constexpr std::string_view kRegisteredWord = "zuduvevarov";

} // namespace connection_names

std::string RegisteredVariableName(std::string_view scriptName) {
    if (scriptName.size() > connection_names::kScriptWord.size() &&
        scriptName.substr(0, connection_names::kScriptWord.size()) ==
            connection_names::kScriptWord) {
        return std::string(connection_names::kRegisteredWord) +
               std::string(scriptName.substr(connection_names::kRegisteredWord.size()));
    }
    return std::string(scriptName);
}

std::string ScriptVariableName(std::string_view registeredName, int test) {
    if (registeredName.substr(0, connection_names::kRegisteredWord.size()) ==
        connection_names::kRegisteredWord) {
        return std::string(connection_names::kScriptWord) + std::to_string(test) +
               std::string(registeredName.substr(connection_names::kRegisteredWord.size()));
    }
    return std::string(registeredName);
}
