#pragma once
// Installs the datacom page's class (dialog 200) into the main window's page classes.

void RegisterEthernetPages();
