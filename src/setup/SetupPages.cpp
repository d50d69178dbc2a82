#include "src/setup/SetupPages.h"

void RegisterSetupPages() {
    // The Connection page and the setup steps install themselves here.
}
