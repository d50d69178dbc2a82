#pragma once
// Installs the system pages' classes in the main window (program start-up): the tools page and
// the tabs that are built.

void RegisterSystemPages();
