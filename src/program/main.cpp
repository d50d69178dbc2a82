// sui: the operator application.

#include "src/program/ProgramMain.h"

int main(int argc, char** argv) {
    return program::RunProgram(argc, argv);
}
