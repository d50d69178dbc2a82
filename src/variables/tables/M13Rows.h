#pragma once
// The M13 multiplex and its form over SDH (framing, mapping, selected and sequential timeslot,
// group and tributary, unused timeslot content, set-all and default, one loop-through switch
// per tributary), the M13 generator's error, alarm and rate generation and framing, and the
// start and stop of an M13 test, which builds every later row in English.

class RegistrationContext;

void RegisterM13MuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariables(
    RegistrationContext& context);
void RegisterM13GeneratorErrorGenerationVariables(RegistrationContext& context);
void RegisterM13GeneratorVariables(RegistrationContext& context);
void RegisterM13GeneratorFramingVariables(RegistrationContext& context);
void RegisterM13Variables(RegistrationContext& context);
void RegisterM13SDHMuxInterfaceConfigurationVariables(RegistrationContext& context);
void RegisterM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariables(
    RegistrationContext& context);
