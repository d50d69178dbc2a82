#pragma once
// Installs the analyzer, injection, pattern and overhead sequence panels in the telecom
// sub-page's factory.

void RegisterSonetResultPanels();
