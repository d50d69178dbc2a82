#pragma once
// The OC-192 service-disruption measurement and its results, the interface and STS-192
// multiplex configuration, the loop-through of every channel of each concatenation level, and
// the start/stop entries of a test.

class RegistrationContext;

void RegisterOC192DisruptionTimeVariables(RegistrationContext& context);
void RegisterSonetStatusDisruptionTimeOC192Variables(RegistrationContext& context);
void RegisterOC192InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterOC192MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC192StartStopVariables(RegistrationContext& context);
