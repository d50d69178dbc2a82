#pragma once
// The performance-monitoring blocks of the OC-192 interface: section and line, the STS-1
// path, the DS3 and DS1 in it, the DS1 in a VT1.5, and the four concatenated paths, read into
// macro variables. The French literals of the concatenated paths' last two out-of-service M.2101
// figures carry a doubled dot; the dictionary is built in English, so they are never taken.

class RegistrationContext;

void RegisterSonetPmOc192SG829IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192LG829IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192LM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1G828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1G828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1M2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1M2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3G821Variables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Ds3Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Vt15Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Vt15Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Vt15Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Vt15Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts1Vt15Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts3cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc192Sts3cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts3cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts3cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts3cM2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts12cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc192Sts12cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts12cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts12cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts12cM2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts48cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc192Sts48cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts48cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts48cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts48cM2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts192cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc192Sts192cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts192cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts192cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc192Sts192cM2101OosmVariables(RegistrationContext& context);
