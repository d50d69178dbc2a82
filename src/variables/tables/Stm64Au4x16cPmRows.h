#pragma once
// The STM-64 AU-4-16c path's performance blocks, read into macro variables.

class RegistrationContext;

void RegisterSdhPmStm64Au4x16cG821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x16cG828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x16cG828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x16cM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x16cM2101OosmVariables(RegistrationContext& context);
