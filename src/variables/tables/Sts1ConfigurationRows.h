#pragma once
// The STS-1 interface configuration, the start/stop entries of a test, the power panel, the
// service-disruption measurement and its results.

class RegistrationContext;

void RegisterSTS1InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterSts1StartStopVariables(RegistrationContext& context);
void RegisterSts1PowerVariables(RegistrationContext& context);
void RegisterSTS1DisruptionTimeVariables(RegistrationContext& context);
void RegisterSonetStatusDisruptionTimeSTS1Variables(RegistrationContext& context);
