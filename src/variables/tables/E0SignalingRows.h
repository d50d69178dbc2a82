#pragma once
// The E0 transmit signalling variables: the ABCD bits and the transmit switch of each of the
// 31 channels, and the send, enable-all and disable-all commands.

class RegistrationContext;

void RegisterE0TransmitSignalingVariables(RegistrationContext& context);
