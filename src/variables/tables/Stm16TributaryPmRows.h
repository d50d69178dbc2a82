#pragma once
// The STM-16 performance blocks of the VC-11 DS1 and VC-12 E1 tributaries in AU-4 and in
// AU-3, of the AU-3 path and of the AU-4-4c and AU-4-16c paths, read into macro variables.

class RegistrationContext;

void RegisterSdhPmStm16Au4Vc11Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc11Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc11Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc11Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc11Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc12E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc12E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc12E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc12E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4Vc12E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm16Au3G828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3G828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3M2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3M2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc11Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc11Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc11Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc11Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc11Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc12E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc12E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc12E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc12E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au3Vc12E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x4cG821Variables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x4cG828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x4cG828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x4cM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x4cM2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x16cG821Variables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x16cG828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x16cG828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x16cM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm16Au4x16cM2101OosmVariables(RegistrationContext& context);
