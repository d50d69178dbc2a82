#pragma once
// The performance blocks of the DS1 signal, the DS3 signal and the DS1 in DS3, read into macro
// variables: G.821, G.826 and M.2100 in- and out-of-service, under the detection dialog's keys.

class RegistrationContext;

void RegisterSonetPmDs1G821Variables(RegistrationContext& context);
void RegisterSonetPmDs1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmDs1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmDs1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmDs1M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmDs3G821Variables(RegistrationContext& context);
void RegisterSonetPmDs3G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmDs3G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmDs3M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmDs3M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmDs3Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmDs3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmDs3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmDs3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmDs3Ds1M2100OosmVariables(RegistrationContext& context);
