#pragma once
// The STM-0e service-disruption measurement and its results, the interface configuration,
// the start/stop entries of a test and the power panel.

class RegistrationContext;

void RegisterSTM0EDisruptionTimeVariables(RegistrationContext& context);
void RegisterSdhStatusDisruptionTimeSTM0EVariables(RegistrationContext& context);
void RegisterSTM0EInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterStm0eStartStopVariables(RegistrationContext& context);
void RegisterStm0ePowerVariables(RegistrationContext& context);
