#pragma once
// The STM-64 AU-4-64c path's performance blocks, read into macro variables.

class RegistrationContext;

void RegisterSdhPmStm64Au4x64cG821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x64cG828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x64cG828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x64cM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x64cM2101OosmVariables(RegistrationContext& context);
