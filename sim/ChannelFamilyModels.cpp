#include "sim/ChannelFamilyModels.h"

#include "src/opcodes/CDS3Opcode.h"

namespace sim {

const RecordFamilySpec& Ds3Spec() {
    static const RecordFamilySpec spec{"DS3", CDS3Opcode::kOpcode,   5, records::kDs3Records,
                                       {},    CDS3Opcode::Commands()};
    return spec;
}

} // namespace sim
