#pragma once
// The first STM-64 performance blocks, read into macro variables: the regenerator and multiplex
// sections' in-service blocks and the AU-4 path's G.821, G.828 and M.2101 blocks.

class RegistrationContext;

void RegisterSdhPmStm64RG829IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64MG829IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64MM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4G828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4G828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4M2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4M2101OosmVariables(RegistrationContext& context);
