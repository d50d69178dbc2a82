#pragma once
// The STM-1 performance blocks of the sections, the AU-4 path and its DS3, DS1 in DS3, E3 and
// E1 in E3 tributaries, read into macro variables.

class RegistrationContext;

void RegisterSdhPmStm1RG829IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1MG829IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1MM2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4G828IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4G828OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4M2101IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4M2101OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Ds3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Ds3G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Ds3G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4Ds3M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4Ds3M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Ds3Ds1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Ds3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4Ds3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4Ds3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4Ds3Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4E3G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4E3G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4E3G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4E3M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4E3M2100OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4E3E1G821Variables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4E3E1G826IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1xAu4E3E1G826OosmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4E3E1M2100IsmVariables(RegistrationContext& context);
void RegisterSdhPmStm1Au4E3E1M2100OosmVariables(RegistrationContext& context);
