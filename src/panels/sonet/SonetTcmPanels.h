#pragma once
// Installs the tandem connection monitoring panels (69 generator, 70 analyser) in the sub-page's
// panel factory.

void RegisterSonetTcmPanels();
