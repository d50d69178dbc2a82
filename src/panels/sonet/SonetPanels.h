#pragma once
// Installs the SONET/SDH panel classes in the telecom sub-page's panel factory (program start-up).

void RegisterSonetPanels();
