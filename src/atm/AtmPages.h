#pragma once
// Installs the ATM main tab's page class (dialog 341) at start-up.

void RegisterAtmPages();
