#pragma once
// The E4 variables: interface, generator framing, pattern and error and alarm generation,
// analyzer switches, test control and automatic detection. The last test pattern is Live Traffic
// with code 13, the code the generator page and the settings report give it.

class RegistrationContext;

void RegisterE4InterfaceConfigurationVariables(RegistrationContext& context);
void RegisterE4GeneratorFramingVariables(RegistrationContext& context);
void RegisterE4GeneratorTestPatternVariables(RegistrationContext& context);
void RegisterE4GeneratorVariables(RegistrationContext& context);
void RegisterE4Variables(RegistrationContext& context);
void RegisterE4GeneratorErrorGenerationVariables(RegistrationContext& context);
void RegisterE4StartStopVariables(RegistrationContext& context);
void RegisterE4AnalyzerAutoDetectVariables(RegistrationContext& context);
