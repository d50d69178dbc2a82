#pragma once
// The E1 test control, power screen, automatic detection and timing-slip variables.

class RegistrationContext;

void RegisterE1PowerVariables(RegistrationContext& context);
void RegisterE1AnalyzerAutoDetectVariables(RegistrationContext& context);
void RegisterE1StartStopVariables(RegistrationContext& context);
void RegisterE1AnalyzerClockSlipsEnableVariables(RegistrationContext& context);
