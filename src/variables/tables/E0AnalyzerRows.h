#pragma once
// The E0 analyzer variables: received test pattern and inversion, drop channel, volume and
// speaker, live reception and resets. The registration builds its names in English.

class RegistrationContext;

void RegisterE0AnalyzerVariables(RegistrationContext& context);
