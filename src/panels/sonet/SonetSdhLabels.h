#pragma once
// The SDH name of an alarm or error by layer (0 regenerator section, 1 multiplex section, 2 high
// order path, 3 low order path) and its item in that layer's table.

const char* SdhLayerLabel(int layer, int item);
