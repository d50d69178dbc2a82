#pragma once
// The DS0 variables of the generator, transmit signalling and analyzer pages: channel sources,
// idle byte, tone, DS0 mode, suppressed zeros, signalling bits, test pattern and analysis per
// channel, drop channel, resets and start/stop.

class RegistrationContext;

void RegisterDs0TransmitSignalingVariables(RegistrationContext& context);
void RegisterDs0GeneratorVariables(RegistrationContext& context);
void RegisterDs0Variables(RegistrationContext& context);
void RegisterDs0AnalyzerVariables(RegistrationContext& context);
void RegisterDs0GeneratorFractionalT1Variables(RegistrationContext& context);
void RegisterDs0GeneratorSupressedZeroVariables(RegistrationContext& context);
void RegisterDs0AnalyzerTestpatternanalyzerVariables(RegistrationContext& context);
