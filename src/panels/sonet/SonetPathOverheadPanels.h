#pragma once
// Installs the path overhead panels ("POH TX", panel 3; "POH RX", panel 4) in the telecom
// sub-page's panel factory.

void RegisterSonetPathOverheadPanels();
