#include "src/panels/measure/MeasurementPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/measure/BitsConfig.h"

void RegisterMeasurementPanels() {
    // One line per panel family; each installs its panel ids.
    RegisterBitsConfigStep();
}
