#pragma once
// The diagram button rules: after every change the page re-applies one rule set that decides, per
// slot, whether its button is enabled and whether the slot is available as a next choice.

#include "src/setup/DiagramModel.h"

#include <array>
#include <optional>

namespace diagram {

struct RuleInputs {
    SlotStates slots;
    std::array<TestTypeCode, 2> tests{};
    int testsInUse = 0;
    DiagramColumn column = kNoColumn;
    ElectricalInterface electrical = 2;
    int sharedConnector = 0;  // S
    int opticalRate = 0;      // R
    int ds3e3Owner = -1;      // O: entry 1 of the resource-ownership table
    bool e4Available = false; // the E4 electrical interface byte is 1
    bool port1Capable = true; // port 1's capability word is not 0
    bool port2Capable = true; // port 2's capability word is not 0
};

struct RuleOutputs {
    // Values the rules set; slots they leave alone (6, 15, 18, and every flag under the
    // signal-measurement lock) stay empty.
    std::array<std::optional<bool>, kSlotCount> enabled{};
    std::array<std::optional<int>, kSlotCount> flags{};
    // The signal-measurement lock ran; no other rule did.
    bool signalMeasurementLock = false;
    // The electrical interface switched to E4 (optical down with E4 present): re-apply the caption.
    bool switchedToE4 = false;
};

// The signal-measurement lock alone: the enable states while a test is a signal-measurement test
// (50-56), or nothing.
std::optional<RuleOutputs> SignalMeasurementLock(const std::array<TestTypeCode, 2>& tests);

RuleOutputs UpdateButtonStates(const RuleInputs& in);

} // namespace diagram
