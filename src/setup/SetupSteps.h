#pragma once
// Installs the setup step classes that are built in the step factory, in place of their
// stand-ins (program start-up, through RegisterSetupPages).

namespace setup {

void RegisterSetupSteps();
// Removes them again: the factory opens stand-ins for their ids.
void UnregisterSetupSteps();

} // namespace setup
