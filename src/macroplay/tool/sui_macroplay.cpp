#include "src/macroplay/MacroPlayRunner.h"
#include "src/reports/SaveReportToFile.h"

#include <iostream>

int main(int argc, char** argv) {
    // The snapshot statements write their reports as the program's do.
    SetReportWriterFactory(&MakeSaveReportToFile);
    // The transcript on standard output, every message on standard error.
    return RunMacroPlay(argc, argv, std::cout, nullptr, &std::cerr);
}
