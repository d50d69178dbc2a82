#include "src/panels/sonet/SonetPanels.h"

#include "src/app/HalfPageFactory.h"

void RegisterSonetPanels() {
    // One line per panel family; each installs its panel ids.
}
