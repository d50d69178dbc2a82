#pragma once
// The indicator LEDs of the SONET and North American PDH analyzers: 114 status variables at slots
// 5255 to 5368, each with its slot as id, the one value "[variable]", no second name and no page;
// the LED handler reads them as the status ids slot less 5135.

class RegistrationContext;

void RegisterSonetStatusLedVariables(RegistrationContext& context);
