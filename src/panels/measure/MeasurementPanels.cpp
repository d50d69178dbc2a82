#include "src/panels/measure/MeasurementPanels.h"

#include "src/panels/measure/PulseMask.h"
#include "src/panels/measure/TelecomMeasurementPanels.h"

void RegisterMeasurementPanels() {
    // One line per panel family; each installs its panel ids.
    RegisterPulseMaskPanel();
    RegisterTelecomMeasurementPanels();
}
