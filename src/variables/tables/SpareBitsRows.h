#pragma once
// The transmitted spare bits of the PDH signals: the 2 Mbit/s additional bits, bit 12 of the
// 8 Mbit/s tributaries and of the 34 Mbit/s frame, and the spare bits' default.

class RegistrationContext;

void RegisterSpareBitsVariables(RegistrationContext& context);
