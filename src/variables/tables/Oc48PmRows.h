#pragma once
// The performance-monitoring blocks of the OC-48 interface: section and line, the STS-1
// path, the DS3 in it and the DS1 in that DS3, the DS1 in a VT1.5, and the three concatenated
// paths, read into macro variables. The VT1.5 path blocks are not called and stay out.

class RegistrationContext;

void RegisterSonetPmOc48SG829IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48LG829IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48LM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1G828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1G828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1M2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1M2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3G821Variables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Ds3Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Vt15Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Vt15Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Vt15Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Vt15Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts1Vt15Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts3cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc48Sts3cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts3cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts3cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts3cM2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts12cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc48Sts12cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts12cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts12cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts12cM2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts48cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc48Sts48cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts48cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts48cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc48Sts48cM2101OosmVariables(RegistrationContext& context);
