#pragma once
// The test pattern generator variables of the SONET and SDH sides: pattern, user pattern,
// inversions, live traffic, error bursts and rates, resets and start/stop. Both sides write the
// one pattern generator record.

class RegistrationContext;

void RegisterSonetPatternErrorGenerationVariables(RegistrationContext& context);
void RegisterSonetPatternUserPatternVariables(RegistrationContext& context);
void RegisterSonetPatternVariables(RegistrationContext& context);
void RegisterSdhPatternErrorGenerationVariables(RegistrationContext& context);
void RegisterSdhPatternVariables(RegistrationContext& context);
