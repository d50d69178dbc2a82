#pragma once
// Installs the E-carrier (E1, E3, E4) panel classes in the telecom sub-page's panel factory
// (program start-up).

void RegisterEcarrierPanels();
