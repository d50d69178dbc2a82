#pragma once
// The performance-monitoring blocks of the STS-1 interface: the path, the DS3, and the DS1
// in the DS3 or in a VT1.5, read into macro variables.

class RegistrationContext;

void RegisterSonetPmSts1G821Variables(RegistrationContext& context);
void RegisterSonetPmSts1G828IsmVariables(RegistrationContext& context);
void RegisterSonetPmSts1G828OosmVariables(RegistrationContext& context);
void RegisterSonetPmSts1M2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmSts1M2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3G821Variables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Ds3Ds1M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Vt15Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmSts1Vt15Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Vt15Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Vt15Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmSts1Vt15Ds1M2100OosmVariables(RegistrationContext& context);
