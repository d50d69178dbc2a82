#pragma once
// The STM-64 AU-3 path's performance blocks, those of its VC-11 DS1 and VC-12 E1 tributaries
// and those of the AU-4-4c path, read into macro variables.

class RegistrationContext;

void RegisterSdhPmStm64Au3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au3G828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3G828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3M2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3M2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc11Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc11Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc11Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc11Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc11Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc12E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc12E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc12E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc12E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au3Vc12E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x4cG821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x4cG828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x4cG828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x4cM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4x4cM2101OosmVariables(RegistrationContext& context);
