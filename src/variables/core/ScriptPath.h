#pragma once
// Where a script's name leads, read from the folder of the script that names it (backslash paths,
// as scripts write them): shared by the engine and the statements that run other scripts.

#include <string>

// The folder above `path`, with its trailing backslash; empty at the top.
std::string ScriptParentFolder(const std::string& path);
// `name` as a full path: absolute and network names as they are, others from `folder`.
std::string ResolveScriptPath(const std::string& folder, const std::string& name);
