#pragma once
// The DS3 interface, reference interface, generator and analyzer settings, the power screen,
// the service-disruption measurement and the start and stop of a DS3 test.

class RegistrationContext;

void RegisterDs3InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterDs3GeneratorFramingVariables(RegistrationContext& context);
void RegisterDs3GeneratorTestPatternVariables(RegistrationContext& context);
void RegisterDs3GeneratorUserPatternVariables(RegistrationContext& context);
void RegisterDs3Variables(RegistrationContext& context);
void RegisterDs3GeneratorErrorGenerationVariables(RegistrationContext& context);
void RegisterDs3GeneratorErrorRateGenerationVariables(RegistrationContext& context);
void RegisterDs3StartStopVariables(RegistrationContext& context);
void RegisterDs3PowerVariables(RegistrationContext& context);
void RegisterDs3AnalyzerAutoDetectVariables(RegistrationContext& context);
void RegisterDs3AnalyzerClockSlipsEnableVariables(RegistrationContext& context);
void RegisterDS3DisruptionTimeVariables(RegistrationContext& context);
