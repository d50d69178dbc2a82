#pragma once
// Installs the datacom page's class (dialog 200) into the main window's page classes, and the
// Ethernet port setup dialog and wizard steps (252, 410, 411) into the setup step factory.

void RegisterEthernetPages();
// The port setup dialog and the two wizard steps alone (part of RegisterEthernetPages).
void RegisterEthernetSetupSteps();
