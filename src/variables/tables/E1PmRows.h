#pragma once
// The performance-monitoring blocks of the E1 path, read into macro variables.

class RegistrationContext;

void RegisterSdhPmE1G821Variables(RegistrationContext& context);
void RegisterSdhPmE1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmE1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmE1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmE1M2100OosmVariables(RegistrationContext& context);
