#pragma once
// Every family the simulated target serves besides DS1, registered with its opcode target.

namespace sim {

class OpcodeTarget;

void RegisterFamilyModels(OpcodeTarget& target);

} // namespace sim
