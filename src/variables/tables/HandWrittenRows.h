#pragma once
// The variables registered by hand: the logger page, the BITS timing dialog, the connection
// page's commands and test timers, the user configuration files, the test name, the round-trip
// delay panel and the DS1 facility data link. Most stand for a page control: their id is the
// control's and their page key the page's help id.

class RegistrationContext;

void RegisterLoggerVariables(RegistrationContext& context);
void RegisterInternalTimingInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterClearVariables(RegistrationContext& context);
void RegisterStartStopVariables(RegistrationContext& context);
void RegisterOptionVariables(RegistrationContext& context);
void RegisterTestTimerVariables(RegistrationContext& context);
void RegisterTestNameVariables(RegistrationContext& context);
void RegisterRoundTripDelayVariables(RegistrationContext& context);
void RegisterFDLVariables(RegistrationContext& context);
