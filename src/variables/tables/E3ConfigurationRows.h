#pragma once
// The E3 interface and generator settings: clock mode, termination, line build-out,
// loop-through, framing, test and user patterns, inversions, live traffic and manual and
// continuous error and alarm generation.

class RegistrationContext;

void RegisterE3InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterE3GeneratorFramingVariables(RegistrationContext& context);
void RegisterE3GeneratorTestPatternVariables(RegistrationContext& context);
void RegisterE3GeneratorVariables(RegistrationContext& context);
void RegisterE3Variables(RegistrationContext& context);
void RegisterE3GeneratorErrorGenerationVariables(RegistrationContext& context);
