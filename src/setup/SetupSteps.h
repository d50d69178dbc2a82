#pragma once
// Installs the setup step classes that are built in the step factory, in place of their
// stand-ins, and the EC-1 power panel in the telecom panel factory (program start-up, through
// RegisterSetupPages).

namespace setup {

void RegisterSetupSteps();
// Removes the steps again: the factory opens stand-ins for their ids (the panel factory keeps
// its classes).
void UnregisterSetupSteps();

} // namespace setup
