#pragma once
// What an E4 interface offers in its generator and analyser records: the generator's control
// masks and its allowed patterns, error types, rate kinds and alarms, and the analyser's row
// states (which alarm, error and frequency fields it fills). The unit gives them with its records;
// offline the data layer writes the same. Works on host-order record bytes, as many as are given.

#include "platform/base/Types.h"

namespace e4_capabilities {

// `direct`: the E4 path on the E4 interface (type 191). `e4Path`: the E4 interface's owner is an
// E4-interface test (191, 203 or 215). The generator's framing (byte 4) and live flag (byte 78)
// are read from `generator`, which is brought to what a test of that kind allows.
void Apply(BYTE* generator, DWORD generatorSize, BYTE* analyser, DWORD analyserSize, bool direct,
           bool e4Path);

// The E4 connector's settings the interface offers: the rows of the loop-through and the clock
// mode, the loop-throughs "On" and "Off" (loop-through "Off"), the three clock modes.
void ApplyConnector(BYTE* connector, DWORD connectorSize);

} // namespace e4_capabilities
