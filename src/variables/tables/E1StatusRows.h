#pragma once
// The E1 slip and alarm status variables, read into macro variables.

class RegistrationContext;

void RegisterSdhStatusE1StatusSlipVariables(RegistrationContext& context);
