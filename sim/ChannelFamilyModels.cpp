/*
 * Describes the DS3, DS0 and E0 record families to the generic model and adds the looped far-end
 * channel of DS3. Each spec function builds its table on the first call and hands out the same
 * object afterwards. Ds3Model lets the inherited Handle process a request first, then turns a
 * successful FEAC configuration into a received FEAC result. It keeps no state of its own here:
 * what it reads and writes lies in the stored records.
 */
#include "sim/ChannelFamilyModels.h"

#include "sim/OpcodeHeaders.h"

#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CE0Opcode.h"
#include "src/opcodes/records/Ds3Records.h"

#include <cstdint>

namespace sim {

namespace channel_family_models {

// The analyser and FEAC results; the received signalling and data of each timeslot.
const RecordFamilySpec::Push kDs3Results[] = {{7, 4}, {14, 65}};
// Each pair is an event command and the id of the record it carries, as with {14, 65} for DS3,
// which Ds3Model::Handle also sends itself.
const RecordFamilySpec::Push kDs0Results[] = {{10, 14}, {12, 16}};
const RecordFamilySpec::Push kE0Results[] = {{10, 84}, {12, 86}};

// DS3_FEAC_CONFIG and DS3_FEAC_RESULT, host order.
constexpr BYTE kFeacSet = 13;
constexpr BYTE kFeacResultEvent = 14;
constexpr WORD kFeacConfig = 62;
constexpr WORD kFeacResult = 65;
// Two groups of bits in changedMask. 0x69 and 0x92 share no bit, so one request can set off either
// branch of Ds3Model::Handle, or both.
constexpr std::uint16_t kStatusFields = 0x69;
constexpr std::uint16_t kLoopbackFields = 0x92;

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

Ds3Model::Ds3Model() : LoopedFamilyModel(Ds3Spec(), Ds3Loop(), CDS3Opcode::kResetResults) {}

std::vector<ModelOut> Ds3Model::Handle(const OpcodeMessage& request) {
    namespace cfm = channel_family_models;
    // This must run first: lastCommand, replyStatus and record 62 are read below as this request
    // left them.
    std::vector<ModelOut> out = LoopedFamilyModel::Handle(request);
    // A refused request, another command or a fault entry for record 62 leaves the inherited
    // answer as it is, and nothing is received.
    if (lastCommand != cfm::kFeacSet || replyStatus != opstatus::kSuccess ||
        faults.count(cfm::kFeacConfig) != 0) {
        return out;
    }
    const DS3_FEAC_CONFIG config = Read<DS3_FEAC_CONFIG>(cfm::kFeacConfig);
    std::vector<BYTE>& result = Record(cfm::kFeacResult);
    bool heard = false;
    if ((config.changedMask & cfm::kLoopbackFields) != 0 && config.sendMessage != 0) {
        // Bytes are written by offset into the stored record, which must therefore hold at least
        // 15 bytes. This branch touches bytes 11 to 14 and the next one 4 to 6, so neither
        // overwrites what the other heard.
        result[11] = config.code10;
        result[12] = config.code11;
        result[13] = 1;
        result[14] = 1;
        heard = true;
    }
    if ((config.changedMask & cfm::kStatusFields) != 0 && config.setting5 != 0) {
        result[4] = config.setting9;
        result[5] = 1;
        result[6] = 1;
        heard = true;
    }
    // One event reports both kinds of message, since they share record 65. It follows the
    // inherited answers in the output.
    if (heard) {
        out.push_back(Event(cfm::kFeacResultEvent, cfm::kFeacResult));
    }
    return out;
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
