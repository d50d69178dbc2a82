#pragma once
// The alarm and error injection variables of the SONET and SDH sides and the analyzer's
// start/stop and reset commands.

class RegistrationContext;

void RegisterSonetInjectAlarmSectionVariables(RegistrationContext& context);
void RegisterSonetInjectAlarmLineVariables(RegistrationContext& context);
void RegisterSonetInjectAlarmPathVariables(RegistrationContext& context);
void RegisterSonetInjectAlarmVT15Variables(RegistrationContext& context);
void RegisterSonetVariables(RegistrationContext& context);
void RegisterSdhInjectAlarmRegeneratorSectionVariables(RegistrationContext& context);
void RegisterSdhInjectAlarmMultiplexSectionVariables(RegistrationContext& context);
void RegisterSdhInjectAlarmHighOrderPathVariables(RegistrationContext& context);
void RegisterSdhInjectAlarmLowOrderPathVariables(RegistrationContext& context);
void RegisterSdhVariables(RegistrationContext& context);
