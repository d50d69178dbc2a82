#pragma once
// The STM-4 performance blocks of the sections, the AU-4 path and its DS3, DS1 in DS3, E3,
// E1 in E3, VC-11 DS1 and VC-12 E1 tributaries, the AU-3 path and its VC-11 DS1 and VC-12
// E1 tributaries and the AU-4-4c path, read into macro variables.

class RegistrationContext;

void RegisterSdhPmStm4RG829IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4MG829IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4MM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au4G828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4G828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4M2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4M2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Ds3Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4E3E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc11Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc11Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc11Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc11Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc11Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc12E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc12E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc12E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc12E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4Vc12E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au3G828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3G828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3M2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3M2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc11Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc11Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc11Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc11Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc11Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc12E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc12E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc12E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc12E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au3Vc12E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4x4cG821Variables(RegistrationContext& context);
void RegisterSdhPmStm4Au4x4cG828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4x4cG828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4x4cM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm4Au4x4cM2101OosmVariables(RegistrationContext& context);
