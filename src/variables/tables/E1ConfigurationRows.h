#pragma once
// The E1 interface and generator settings: clock mode, termination, line build-out,
// loop-through, framing, test and user patterns, line coding, inversions, fractional E1, live
// traffic and manual and continuous error and alarm generation.

class RegistrationContext;

void RegisterE1InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterE1GeneratorFramingVariables(RegistrationContext& context);
void RegisterE1GeneratorTestPatternVariables(RegistrationContext& context);
void RegisterE1GeneratorUserPatternVariables(RegistrationContext& context);
void RegisterE1GeneratorLineCodingVariables(RegistrationContext& context);
void RegisterE1Variables(RegistrationContext& context);
void RegisterE1GeneratorErrorGenerationVariables(RegistrationContext& context);
