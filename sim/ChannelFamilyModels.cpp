#include "sim/ChannelFamilyModels.h"

#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CE0Opcode.h"

namespace sim {

namespace channel_family_models {

// The analyser and FEAC results; the received signalling and data of each timeslot.
const RecordFamilySpec::Push kDs3Results[] = {{7, 4}, {14, 65}};
const RecordFamilySpec::Push kDs0Results[] = {{10, 14}, {12, 16}};
const RecordFamilySpec::Push kE0Results[] = {{10, 84}, {12, 86}};

} // namespace channel_family_models

const RecordFamilySpec& Ds3Spec() {
    static const RecordFamilySpec spec{"DS3",
                                       CDS3Opcode::kOpcode,
                                       5,
                                       records::kDs3Records,
                                       {},
                                       CDS3Opcode::Commands(),
                                       channel_family_models::kDs3Results};
    return spec;
}

const RecordFamilySpec& Ds0Spec() {
    static const RecordFamilySpec spec{"DS0",
                                       CDS0Opcode::kOpcode,
                                       5,
                                       records::kDs0Records,
                                       {},
                                       CDS0Opcode::Commands(),
                                       channel_family_models::kDs0Results};
    return spec;
}

const RecordFamilySpec& E0Spec() {
    static const RecordFamilySpec spec{"E0",
                                       CE0Opcode::kOpcode,
                                       5,
                                       records::kE0Records,
                                       {},
                                       CE0Opcode::Commands(),
                                       channel_family_models::kE0Results};
    return spec;
}

} // namespace sim
