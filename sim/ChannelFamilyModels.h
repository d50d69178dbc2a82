#pragma once
// The target's side of the DS3, DS0 and E0 families: record families served by the generic model
// from each family's own command table. The DS3 family's far-end channel is looped: a FEAC code
// or loopback command the host sends is what the target then receives; so is its generator,
// whose errors and alarms its analyser receives.

#include "sim/GeneratorLoop.h"
#include "sim/RecordFamilyModel.h"

namespace sim {

const RecordFamilySpec& Ds3Spec();
const RecordFamilySpec& Ds0Spec();
const RecordFamilySpec& E0Spec();

class Ds3Model : public LoopedFamilyModel {
public:
    Ds3Model();
    std::vector<ModelOut> Handle(const OpcodeMessage& request) override;
};

} // namespace sim
