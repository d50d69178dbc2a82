#pragma once
// Installs the overhead command panels (23 transmit, 24 receive) in the sub-page's panel factory.

void RegisterSonetCommandPanels();
