#pragma once
// Installs the test setup hub's page classes in the main window (program start-up).

void RegisterSetupPages();
