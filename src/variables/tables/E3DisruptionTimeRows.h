#pragma once
// The E3 service-disruption measurement: its criteria and on/off switch, and its results read
// into macro variables.

class RegistrationContext;

void RegisterE3DisruptionTimeVariables(RegistrationContext& context);
void RegisterSdhStatusDisruptionTimeE3Variables(RegistrationContext& context);
