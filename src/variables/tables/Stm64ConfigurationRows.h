#pragma once
// The STM-64 settings: the service-disruption measurement and its results, the interface, the
// AU-3 multiplex and the AU-4 multiplex with one group of settings per AU-4 mode.

class RegistrationContext;

void RegisterSTM64DisruptionTimeVariables(RegistrationContext& context);
void RegisterSdhStatusDisruptionTimeSTM64Variables(RegistrationContext& context);
void RegisterSTM64InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterSTM64AU3MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM64AU4MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM64AU4MuxConfigurationModeAU4Variables(RegistrationContext& context);
void RegisterSTM64AU4MuxConfigurationModeAU41CVariables(RegistrationContext& context);
void RegisterSTM64AU4MuxConfigurationModeAU44CVariables(RegistrationContext& context);
void RegisterSTM64AU4MuxConfigurationModeAU416CVariables(RegistrationContext& context);
void RegisterSTM64AU4MuxConfigurationModeAU464CVariables(RegistrationContext& context);
