#pragma once
// Test variables are registered once, under the generic first word "zuduvevarov"; scripts write
// "connection1" or "connection2" in its place. These two turn one form into the other.

#include <string>
#include <string_view>

// The registered form of a script name: a name beginning "connection" and longer than ten
// characters has its first eleven characters replaced by "zuduvevarov". Other names are kept.
std::string RegisteredVariableName(std::string_view scriptName);
// The script form of a registered name for test 1 or 2: "zuduvevarov" becomes "connection" and
// the test's digit. Other names are kept.
std::string ScriptVariableName(std::string_view registeredName, int test);
