#pragma once
// The E3 slip and alarm status variables, read into macro variables.

class RegistrationContext;

void RegisterSdhStatusE3StatusSlipVariables(RegistrationContext& context);
