#pragma once
// The performance-monitoring blocks of the OC-3 interface: section and line, the STS-1
// path, the DS3 and DS1 in it, the DS1 in a VT1.5 and the STS-3c path, read into macro variables
// and filed under the OC-3 page. The VT1.5 path blocks are not called and stay out.

class RegistrationContext;

void RegisterSonetPmOc3SG829IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3LG829IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3LM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1G828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1G828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1M2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1M2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3G821Variables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Ds3Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Vt15Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Vt15Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Vt15Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Vt15Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts1Vt15Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts3cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc3Sts3cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts3cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts3cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc3Sts3cM2101OosmVariables(RegistrationContext& context);
