#pragma once
// The overhead engine variables of a SONET test: the overhead generator ("Sequencer") with its
// trigger, play, repeat and sequence lines, and the overhead capture.

class RegistrationContext;

void RegisterSonetCaptureVariables(RegistrationContext& context);
void RegisterSonetSequencerVariables(RegistrationContext& context);
