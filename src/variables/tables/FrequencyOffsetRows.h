#pragma once
// The frequency offset variables of the frequency page, one registration per interface: the
// offset value, its mode, and the page's resets and default.

class RegistrationContext;

void RegisterDs1FrequencyOffsetVariables(RegistrationContext& context);
void RegisterDs3FrequencyOffsetVariables(RegistrationContext& context);
void RegisterSTS1FrequencyOffsetVariables(RegistrationContext& context);
void RegisterStm0eFrequencyOffsetVariables(RegistrationContext& context);
void RegisterOC3FrequencyOffsetVariables(RegistrationContext& context);
void RegisterOC12FrequencyOffsetVariables(RegistrationContext& context);
void RegisterOC48FrequencyOffsetVariables(RegistrationContext& context);
void RegisterOC192FrequencyOffsetVariables(RegistrationContext& context);
void RegisterE1FrequencyOffsetVariables(RegistrationContext& context);
void RegisterE3FrequencyOffsetVariables(RegistrationContext& context);
void RegisterE4FrequencyOffsetVariables(RegistrationContext& context);
void RegisterSTM1EFrequencyOffsetVariables(RegistrationContext& context);
void RegisterSTM1FrequencyOffsetVariables(RegistrationContext& context);
void RegisterSTM4FrequencyOffsetVariables(RegistrationContext& context);
void RegisterSTM16FrequencyOffsetVariables(RegistrationContext& context);
