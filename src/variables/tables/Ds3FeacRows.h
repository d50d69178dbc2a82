#pragma once
// The DS3 FEAC channel: loop-back commands per DS1 channel, for all of them and for the DS3,
// the alarm/status message with its sending, continuous or in bursts, and the resets.

class RegistrationContext;

void RegisterDs3FeacVariables(RegistrationContext& context);
