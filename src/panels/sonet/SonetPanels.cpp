/*
 * Gathers the start-up registration of the SONET/SDH panels: one call runs the registration
 * function of each panel family in turn, and these install their own panel ids.
 */
#include "src/panels/sonet/SonetPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/sonet/SonetCommandPanels.h"
#include "src/panels/sonet/SonetPathOverheadPanels.h"
#include "src/panels/sonet/SonetResultPanels.h"
#include "src/panels/sonet/SonetTcmPanels.h"
#include "src/panels/sonet/SonetTransportOverheadPanels.h"

void RegisterSonetPanels() {
    // One line per panel family; each installs its panel ids.
    RegisterSonetTransportOverheadPanels();
    RegisterSonetPathOverheadPanels();
    RegisterSonetCommandPanels();
    RegisterSonetResultPanels();
    RegisterSonetTcmPanels();
}
