#pragma once
// The VT1.5 and VT2 tributary multiplex of a SONET test: mapping, selected and sequential
// timeslot, VT group and number, unused timeslot content, the set-all and default commands,
// and one loop-through switch per tributary after a base entry that holds the family's
// second name.

class RegistrationContext;

void RegisterVT15MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterVT2MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
