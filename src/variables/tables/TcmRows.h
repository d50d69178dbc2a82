#pragma once
// The tandem connection monitoring variables: TC alarm and error injection, the TC access point
// identifier, the analyzer's resets and the TCM counters and LEDs read as status values.

class RegistrationContext;

void RegisterSonetSdhInjectAlarmTCMHOPVariables(RegistrationContext& context);
void RegisterSonetSdhTransmitTCMAPIDVariables(RegistrationContext& context);
void RegisterSonetSdhVariables(RegistrationContext& context);
void RegisterSonetSdhStatusVariables(RegistrationContext& context);
