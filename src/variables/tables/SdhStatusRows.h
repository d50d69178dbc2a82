#pragma once
// The status variables of the SDH and E-carrier receive side: LEDs, counts and seconds of the
// alarms and errors, spare bits, frequencies, connector activity and round-trip delay. A status
// line names the variable and the macro variable that receives its value.

class RegistrationContext;

void RegisterSDHStatusVariables(RegistrationContext& context);
