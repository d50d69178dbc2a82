#pragma once
// The OC-3 service-disruption measurement and its results, the interface and STS-3 multiplex
// configuration, and the start/stop entries of a test.

class RegistrationContext;

void RegisterOC3DisruptionTimeVariables(RegistrationContext& context);
void RegisterSonetStatusDisruptionTimeOC3Variables(RegistrationContext& context);
void RegisterOC3InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterOC3MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterOc3StartStopVariables(RegistrationContext& context);
