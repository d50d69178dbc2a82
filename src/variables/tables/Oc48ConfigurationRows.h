#pragma once
// The OC-48 service-disruption measurement and its results, the interface and STS-48
// multiplex configuration, the loop-through of every channel of each path level, and the
// start/stop entries of a test.

class RegistrationContext;

void RegisterOC48DisruptionTimeVariables(RegistrationContext& context);
void RegisterSonetStatusDisruptionTimeOC48Variables(RegistrationContext& context);
void RegisterOC48InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterOC48MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOc48StartStopVariables(RegistrationContext& context);
