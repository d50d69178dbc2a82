#pragma once
// The OC-12 service-disruption measurement and its results, the interface and multiplex
// configuration, the loop-through of every STS-1, STS-3c and the STS-12c, and the start/stop
// entries of a test.

class RegistrationContext;

void RegisterOC12DisruptionTimeVariables(RegistrationContext& context);
void RegisterSonetStatusDisruptionTimeOC12Variables(RegistrationContext& context);
void RegisterOC12InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterOC12MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterOc12StartStopVariables(RegistrationContext& context);
