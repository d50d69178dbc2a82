#pragma once
// The performance-monitoring blocks of the E3 path, read into macro variables.

class RegistrationContext;

void RegisterSdhPmE3G821Variables(RegistrationContext& context);
void RegisterSdhPmE3G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmE3G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmE3M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmE3M2100OosmVariables(RegistrationContext& context);
