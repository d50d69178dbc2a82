#pragma once
// The transmit overhead variables of the SONET and SDH sides: section, line and path bytes, the
// J0 and J1 traces and the page's commands. Both sides write the one transmit overhead record.

class RegistrationContext;

void RegisterSonetTransmitVariables(RegistrationContext& context);
void RegisterSonetTransmitSectionVariables(RegistrationContext& context);
void RegisterSonetTransmitLineVariables(RegistrationContext& context);
void RegisterSonetTransmitPathVariables(RegistrationContext& context);
void RegisterSDHTransmitVariables(RegistrationContext& context);
void RegisterSdhTransmitSectionVariables(RegistrationContext& context);
void RegisterSdhTransmitLineVariables(RegistrationContext& context);
void RegisterSdhTransmitPathVariables(RegistrationContext& context);
