#pragma once
// Installs the DS1 and DS3 panel classes in the telecom sub-page's panel factory and the
// automatic detection dialog in the main window (program start-up).

void RegisterTcarrierPanels();
