#pragma once
// Installs the measurement panels of the telecom sub-pages (optical power, round-trip delay,
// frequency, timing slips, service disruption, PDH spare bits) in the sub-page's panel factory.

void RegisterTelecomMeasurementPanels();
