/*
 * Builds the starting choices: the member initialisers already hold the SONET values, so only the
 * optical rate and the SDH overrides are written.
 */
#include "src/setup/DiagramModel.h"

namespace diagram {

DiagramChoices DefaultChoices(bool sdhNaming) {
    DiagramChoices c;
    c.opticalRate = DefaultOpticalRate(sdhNaming);
    if (sdhNaming) {
        c.ds1e1 = 1;
        c.ds3e3 = 1;
        c.pdhMux = 1;
        c.stsMux = 6;
        c.tributary = 1;
        c.lowRatePayload = 1;
        c.ds3e3Analyzer = 1;
        c.electrical = 3;
        c.electricalDefault = 3;
    }
    return c;
}

} // namespace diagram
