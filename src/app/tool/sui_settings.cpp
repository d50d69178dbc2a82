// sui-settings: sets one of the program's settings (under its settings key in the registry of
// $SUI_HOME), for the settings no dialog sets, such as the naming mode.

#include "src/app/AppSettings.h"

#include <iostream>

int main(int argc, char** argv) {
    return app::RunSettingsTool(argc, argv, std::cout, std::cerr);
}
