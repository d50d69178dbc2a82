#pragma once
// The parts of the choice setters that only move choices: the cascade of a new optical rate and
// the electrical interface choice. The page applies captions and button states from the answers.

#include "src/setup/DiagramModel.h"

#include <array>
#include <cstdint>
#include <string>

namespace diagram {

// A test whose path goes through the electrical interface button (STS-1, STM-0e, STM-1e, E4).
bool UsesElectricalInterface(TestTypeCode code);

// 1 when Test 1 has the code, else 2 when Test 2 has it, else 0.
int FindTestWithType(const std::array<TestTypeCode, 2>& tests, TestTypeCode code);

// Stores a new optical rate and moves the choices that depend on it: in SDH wording or on an
// STM rate the E-carrier ones (E13, VC-12, AU-4), on an OC rate the SONET ones (M13, VT1.5, the
// STS level of the rate). A multiplex or tributary in use, or not available, keeps its choice.
// Answers the ChoiceBit mask of what changed.
unsigned SetOpticalRateChoices(DiagramChoices& choices, int rate, bool sdhWording,
                               const SlotStates& slots,
                               const std::array<int, kSlotCount>& available);

struct InterfaceChoiceResult {
    // 0/1 (DS3 or E3 on the electrical connector): the button copies its own path tag.
    bool copyPathTag = false;
    // No test uses the electrical interface: hide label 1128, clear the electrical name and
    // release the button from its path.
    bool releaseElectrical = false;
    bool enableAndMarkAvailable = false;
};

// Stores a new electrical interface choice (0-5) with its default and the shared-connector flag.
InterfaceChoiceResult SetInterfaceChoice(DiagramChoices& choices, ElectricalInterface value,
                                         const std::array<TestTypeCode, 2>& tests, int testsInUse,
                                         const SlotStates& slots);

// The elapsed time of a test as the side panel shows it: "%dd:%02d:%02d:%02d" from milliseconds.
std::string FormatElapsedTime(std::uint64_t milliseconds);

} // namespace diagram
