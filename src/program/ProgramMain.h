#pragma once
// The program's run from its arguments: the GUI application, every page and panel library the
// program installs, the application object and its main window.

#include "src/macro/Macro.h"

namespace program {

struct ProgramOptions {
    // The script dictionary the macro object takes at start-up; null: the whole dictionary.
    DictionaryBuilder dictionaryBuilder = nullptr;
};

// Runs the program on `argv` (its first member the program's name); answers the exit status.
int RunProgram(int argc, char** argv, const ProgramOptions& options = {});

} // namespace program
