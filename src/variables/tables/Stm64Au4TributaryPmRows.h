#pragma once
// The STM-64 AU-4 tributaries' performance blocks, read into macro variables: DS3, DS1 in DS3,
// E3, E1 in E3, DS1 in VC-11 and E1 in VC-12, each under G.821, G.826 and M.2100.

class RegistrationContext;

void RegisterSdhPmStm64Au4Ds3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Ds3Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4E3E1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc11Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc11Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc11Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc11Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc11Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc12E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc12E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc12E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc12E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm64Au4Vc12E1M2100OosmVariables(RegistrationContext& context);
