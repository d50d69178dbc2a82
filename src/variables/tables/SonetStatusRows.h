#pragma once
// The status variables of the SONET and North American PDH analyzers. A status line names the
// variable and, as its value, the macro variable that receives the current result; the variable's
// only value is "[variable]" and its id is its slot, which the status getter answers by. The DS1
// registration also holds the end of a conditional block.

class RegistrationContext;

void RegisterSonetStatusDs0ErrorVariables(RegistrationContext& context);
void RegisterSonetStatusDs1ErrorVariables(RegistrationContext& context);
void RegisterSonetStatusDs3M13ErrorVariables(RegistrationContext& context);
void RegisterSonetStatusDs3ErrorVariables(RegistrationContext& context);
void RegisterSonetStatusSonetErrorVariables(RegistrationContext& context);
void RegisterSonetStatusSONETPatternVariables(RegistrationContext& context);
void RegisterSONETStatusRoundTripDelayVariables(RegistrationContext& context);
void RegisterSonetStatusFrequencyVariables(RegistrationContext& context);
