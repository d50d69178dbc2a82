#pragma once
// The STM-16 settings: the service-disruption measurement and its results, the interface, the
// AU-3 multiplex with one loop-through switch per AU-3, and the AU-4 multiplex with one group
// of settings per AU-4 mode.

class RegistrationContext;

void RegisterSTM16Variables(RegistrationContext& context);
void RegisterSdhStatusDisruptionTimeSTM16Variables(RegistrationContext& context);
void RegisterSTM16InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterSTM16AU3MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterSTM16AU4MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM16AU4MuxConfigurationModeAU4Variables(RegistrationContext& context);
void RegisterSTM16AU4MuxConfigurationModeAU41CVariables(RegistrationContext& context);
void RegisterSTM16AU4MuxConfigurationModeAU44CVariables(RegistrationContext& context);
void RegisterSTM16AU4MuxConfigurationModeAU416CVariables(RegistrationContext& context);
