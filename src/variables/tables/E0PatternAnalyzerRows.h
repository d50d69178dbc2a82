#pragma once
// The E0 pattern analysis switches of the 31 channels, one whose channel a macro variable
// names, and the set-all and synchronise commands.

class RegistrationContext;

void RegisterE0AnalyzerTestpatternanalyzerVariables(RegistrationContext& context);
