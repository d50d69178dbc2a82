/*
 * Declares one registration function per OC-12 monitoring block, so a caller can choose which
 * blocks to add to a RegistrationContext. The context is passed by reference and only forward
 * declared, which spares includers the registration header. Declaring a function adds nothing by
 * itself: a block exists only once its function has been called.
 */
#pragma once
// The performance-monitoring blocks of the OC-12 interface: section and line, the STS-1
// path, the DS3 and DS1 in it, the DS1 in a VT1.5, and the STS-3c and STS-12c paths, read into
// macro variables.

class RegistrationContext;

// Section has a G829 block alone, while line has G829 and M2101.
void RegisterSonetPmOc12SG829IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12LG829IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12LM2101IsmVariables(RegistrationContext& context);
// Each STS path has five functions: one for G821, then an ISM and an OOSM variant for both G828
// and M2101.
void RegisterSonetPmOc12Sts1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1G828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1G828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1M2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1M2101OosmVariables(RegistrationContext& context);
// The DS3 and DS1 groups also have five functions, but with G826 and M2100 in place of G828 and
// M2101.
void RegisterSonetPmOc12Sts1Ds3G821Variables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3M2100OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Ds3Ds1M2100OosmVariables(RegistrationContext& context);
// These differ from the DS1 functions above in the carrier: the DS1 sits in a VT1.5 here and in a
// DS3 there, and the variable names differ accordingly.
void RegisterSonetPmOc12Sts1Vt15Ds1G821Variables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Vt15Ds1G826IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Vt15Ds1G826OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Vt15Ds1M2100IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts1Vt15Ds1M2100OosmVariables(RegistrationContext& context);
// Concatenated paths end at the path itself, with no DS3 or DS1 group below them.
void RegisterSonetPmOc12Sts3cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc12Sts3cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts3cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts3cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts3cM2101OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts12cG821Variables(RegistrationContext& context);
void RegisterSonetPmOc12Sts12cG828IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts12cG828OosmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts12cM2101IsmVariables(RegistrationContext& context);
void RegisterSonetPmOc12Sts12cM2101OosmVariables(RegistrationContext& context);
