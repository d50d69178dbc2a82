#pragma once
// The program's run from its arguments: the GUI application, every page and panel library the
// program installs, the application object and its main window.

#include "src/macro/Macro.h"

namespace program {

struct ProgramOptions {
    // The script dictionary the macro object takes at start-up; null: the whole dictionary.
    DictionaryBuilder dictionaryBuilder = nullptr;
};

// Installs every page, panel and service the program adds to the application object: the
// pages and panels built, the script recorder, report writing and printing, the firmware UI.
// The program calls it once before the application object runs; tests that open the program's
// window call it the same way.
void RegisterProgramParts();

// Runs the program on `argv` (its first member the program's name); answers the exit status.
int RunProgram(int argc, char** argv, const ProgramOptions& options = {});

} // namespace program
