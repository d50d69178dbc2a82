#pragma once
// The E3-in-E4 variables: the tributary selection and loop-through of the multiplex
// configuration, and the twins of the E4 generator, analyzer and test-control variables, 57 slots
// below them under the E3-in-E4 page key.

class RegistrationContext;

void RegisterE34MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterE34MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterE34GeneratorFramingVariables(RegistrationContext& context);
void RegisterE34GeneratorTestPatternVariables(RegistrationContext& context);
void RegisterE34GeneratorVariables(RegistrationContext& context);
void RegisterE34Variables(RegistrationContext& context);
void RegisterE34GeneratorErrorGenerationVariables(RegistrationContext& context);
void RegisterE34StartStopVariables(RegistrationContext& context);
