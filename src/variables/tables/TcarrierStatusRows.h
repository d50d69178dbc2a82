#pragma once
// The DS1 and DS3 slip status and the DS3 service-disruption results, read into macro variables
// under the detection dialog's keys and the DS3 disruption-time page.

class RegistrationContext;

void RegisterSonetStatusDs1StatusSlipVariables(RegistrationContext& context);
void RegisterSonetStatusDs3StatusSlipVariables(RegistrationContext& context);
void RegisterSonetStatusDisruptionTimeDS3Variables(RegistrationContext& context);
