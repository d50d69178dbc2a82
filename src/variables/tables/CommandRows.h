#pragma once
// The transmit and receive command variables of the SONET and SDH sides: APS bytes K1 and
// K2 in ring and linear mode, the synchronization status message and path label, the pointer
// adjustments and the receive resets. Both sides write the one transmit overhead record.

class RegistrationContext;

void RegisterSonetCommandAPSVariables(RegistrationContext& context);
void RegisterSonetCommandSynchMessagingVariables(RegistrationContext& context);
void RegisterSonetCommandVariables(RegistrationContext& context);
void RegisterSdhCommandAPSVariables(RegistrationContext& context);
void RegisterSdhCommandSynchMessagingVariables(RegistrationContext& context);
void RegisterSdhCommandVariables(RegistrationContext& context);
