#pragma once
// The performance-monitoring blocks of the STM-1 tributaries: the DS1 in a VC-11 and the E1 in
// a VC-12 of an AU-4 or an AU-3, and the AU-3 path, read into macro variables.

class RegistrationContext;

void RegisterSdhPmStm1xAu4Vc11Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Vc11Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Vc11Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4Vc11Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4Vc11Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Vc12E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Vc12E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Vc12E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4Vc12E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4Vc12E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3G828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3G828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au3M2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au3M2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3Vc11Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3Vc11Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3Vc11Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au3Vc11Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au3Vc11Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3Vc12E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3Vc12E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu3Vc12E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au3Vc12E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au3Vc12E1M2100OosmVariables(RegistrationContext& context);
