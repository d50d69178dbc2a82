#pragma once
// The performance-monitoring blocks of the E1 path inside E3, read into macro variables.

class RegistrationContext;

void RegisterSdhPmE3E1G821Variables(RegistrationContext& context);
void RegisterSdhPmE3E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmE3E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmE3E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmE3E1M2100IsmVariables(RegistrationContext& context);
