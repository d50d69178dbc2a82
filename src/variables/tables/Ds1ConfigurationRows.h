#pragma once
// The DS1 interface, generator and analyzer settings, the power screen and the start and stop
// of a DS1 test.

class RegistrationContext;

void RegisterDs1InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterDs1GeneratorFramingVariables(RegistrationContext& context);
void RegisterDs1GeneratorTestPatternVariables(RegistrationContext& context);
void RegisterDs1GeneratorUserPatternVariables(RegistrationContext& context);
void RegisterDs1GeneratorLineCodingVariables(RegistrationContext& context);
void RegisterDs1Variables(RegistrationContext& context);
void RegisterDs1GeneratorErrorGenerationVariables(RegistrationContext& context);
void RegisterDs1GeneratorErrorRateGenerationVariables(RegistrationContext& context);
void RegisterDs1StartStopVariables(RegistrationContext& context);
void RegisterDs1PowerVariables(RegistrationContext& context);
void RegisterDs1AnalyzerAutoDetectVariables(RegistrationContext& context);
void RegisterDs1AnalyzerClockSlipsEnableVariables(RegistrationContext& context);
