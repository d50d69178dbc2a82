#include "sim/ChannelFamilyModels.h"

#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CE0Opcode.h"

namespace sim {

const RecordFamilySpec& Ds3Spec() {
    static const RecordFamilySpec spec{"DS3", CDS3Opcode::kOpcode,   5, records::kDs3Records,
                                       {},    CDS3Opcode::Commands()};
    return spec;
}

const RecordFamilySpec& Ds0Spec() {
    static const RecordFamilySpec spec{"DS0", CDS0Opcode::kOpcode,   5, records::kDs0Records,
                                       {},    CDS0Opcode::Commands()};
    return spec;
}

const RecordFamilySpec& E0Spec() {
    static const RecordFamilySpec spec{"E0", CE0Opcode::kOpcode,   5, records::kE0Records,
                                       {},   CE0Opcode::Commands()};
    return spec;
}

} // namespace sim
