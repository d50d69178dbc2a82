#pragma once
// The STM-1e settings: the interface, the AU-3 multiplex with its three loop-through switches,
// and the AU-4 multiplex with its two modes, on the STM-1 multiplex records.

class RegistrationContext;

void RegisterSTM1EInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterSTM1EAU3MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterSTM1EAU4MuxConfigurationVariables(RegistrationContext& context);
void RegisterSTM1EAU4MuxConfigurationModeAU4Variables(RegistrationContext& context);
void RegisterSTM1EAU4MuxConfigurationModeAU41CVariables(RegistrationContext& context);
void RegisterSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
