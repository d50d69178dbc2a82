#pragma once
// The E0 generator variables: idle code, tone, channel contents, test and user pattern, error
// injection, 64K/56K mode, defaults and zero-code suppression.

class RegistrationContext;

void RegisterE0GeneratorVariables(RegistrationContext& context);
void RegisterE0GeneratorFractionalE1Variables(RegistrationContext& context);
void RegisterE0GeneratorSupressedZeroVariables(RegistrationContext& context);
