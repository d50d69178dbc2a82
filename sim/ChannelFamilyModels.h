#pragma once
// The target's side of the DS3, DS0 and E0 families: record families without departures, served
// by the generic model from each family's own command table.

#include "sim/RecordFamilyModel.h"

namespace sim {

const RecordFamilySpec& Ds3Spec();
const RecordFamilySpec& Ds0Spec();
const RecordFamilySpec& E0Spec();

} // namespace sim
