#pragma once
// The performance-monitoring blocks of the STM-0e interface: the path, the DS3 and the DS1
// in it, the VT1.5 and the DS1 in it, read into macro variables. The call list calls the VT1.5
// DS1 blocks twice; the second call writes the same entries and files their page pairs again.

class RegistrationContext;

void RegisterSdhPmStm0eG821Variables(RegistrationContext& context);
void RegisterSdhPmStm0eG828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eG828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eM2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eDs3Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15G821Variables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15G828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15G828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15M2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15M2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm0eVt15Ds1M2100OosmVariables(RegistrationContext& context);
