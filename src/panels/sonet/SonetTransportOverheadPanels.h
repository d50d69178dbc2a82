#pragma once
// Installs the transport overhead panels (1 transmit, 2 receive) in the telecom sub-page's panel
// factory.

void RegisterSonetTransportOverheadPanels();
