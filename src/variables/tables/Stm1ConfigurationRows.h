#pragma once
// The STM-1 settings: the service-disruption measurement and its results, the interface, the
// AU-3 multiplex with its three loop-through switches, and the AU-4 multiplex with its two modes.

class RegistrationContext;

void RegisterSTM1DisruptionTimeVariables(RegistrationContext& context);
void RegisterSdhStatusDisruptionTimeSTM1Variables(RegistrationContext& context);
void RegisterSTM1InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterSTM1AU3MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterSTM1AU4MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM1AU4MuxConfigurationModeAU4Variables(RegistrationContext& context);
void RegisterSTM1AU4MuxConfigurationModeAU41CVariables(RegistrationContext& context);
void RegisterSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
