#pragma once
// Registrations for the tests only: the variables of families whose registrations have not landed
// yet, with the names, values and handler ids those registrations will use, so that scripts reach
// the handlers. A slot a real registration already fills is left as it is.

#include "src/variables/core/VariableDictionary.h"

#include <memory>

namespace fixture_registrations {

// The script dictionary with the fixture rows added after every real registration.
std::shared_ptr<const CVariableDictionary> FamilyDictionary();

} // namespace fixture_registrations
