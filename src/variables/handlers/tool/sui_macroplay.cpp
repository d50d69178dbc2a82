#include "src/variables/handlers/MacroPlayRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    return RunMacroPlay(argc, argv, std::cout);
}
