#pragma once
// Installs the measurement panel classes in the telecom sub-page's panel factory (program
// start-up).

void RegisterMeasurementPanels();
