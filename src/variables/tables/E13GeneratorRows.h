#pragma once
// The E1-in-E3 generator's error and alarm injection and the commands of its test pages.

class RegistrationContext;

void RegisterE13GeneratorVariables(RegistrationContext& context);
void RegisterE13StartStopVariables(RegistrationContext& context);
