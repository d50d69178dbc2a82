#pragma once
// The multiplex settings of the VC-12, VC-11 and E1-in-E3 structures: mapping, selected and
// sequential timeslot, group and tributary, unused timeslot content, the set-all and default
// commands, and one loop-through switch per tributary, numbered from the entry after a base entry
// that holds only the family's second name.

class RegistrationContext;

void RegisterE13MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterVC11MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterVC12MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
