#pragma once
// The STM-4 settings: the service-disruption measurement and its results, the interface, the
// AU-3 multiplex with one loop-through switch per AU-3, and the AU-4 multiplex with one group
// of settings per AU-4 mode.

class RegistrationContext;

void RegisterSTM4DisruptionTimeVariables(RegistrationContext& context);
void RegisterSdhStatusDisruptionTimeSTM4Variables(RegistrationContext& context);
void RegisterSTM4InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterSTM4AU3MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterSTM4AU4MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM4AU4MuxConfigurationModeAU4Variables(RegistrationContext& context);
void RegisterSTM4AU4MuxConfigurationModeAU41CVariables(RegistrationContext& context);
void RegisterSTM4AU4MuxConfigurationModeAU44CVariables(RegistrationContext& context);
