#pragma once
// The E3 test control, power, automatic detection and timing-slip variables.

class RegistrationContext;

void RegisterE3PowerVariables(RegistrationContext& context);
void RegisterE3AnalyzerAutoDetectVariables(RegistrationContext& context);
void RegisterE3StartStopVariables(RegistrationContext& context);
void RegisterE3AnalyzerClockSlipsEnableVariables(RegistrationContext& context);
