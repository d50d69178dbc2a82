#pragma once
// The registration calls of the dictionary, at their fixed positions in the call list. The order
// matters: page-map pairs are added in call order and the recorder takes the first that matches.
// Families add their calls at their positions as they land.

#include "src/variables/core/VariableDictionary.h"

#include <span>

std::span<const RegistrationStep> DictionaryRegistrationSteps();
