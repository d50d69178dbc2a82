#pragma once
// The target's side of the performance-monitoring standards family: each read is answered with
// the record that the target holds for it, carrying the keys the request sent (the target's
// echo); the data read without waiting comes back as event 8, a threshold write as event 7.

#include "sim/RecordFamilyModel.h"
#include "src/opcodes/records/EpmsRecords.h"

#include <map>
#include <optional>

namespace sim {

const RecordFamilySpec& EpmsSpec();

class EpmsModel : public RecordFamilyModel {
public:
    EpmsModel();

    // The host-order record the target answers a read of `desc` with (its figures), made from
    // the defaults when new.
    std::vector<BYTE>& Answer(const records::RecordDesc& desc);
    // Faults of every answer.
    std::optional<WORD> answerVersion;
    std::optional<DWORD> answerSizeWord;
    DWORD lastCommand6Key = 0;

    // The payload of `command` carrying the answer of `desc` with the keys of `keys` (host).
    std::vector<BYTE> AnswerPayload(BYTE command, const records::RecordDesc& desc,
                                    const std::vector<BYTE>& keys);

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;

private:
    std::map<const records::RecordDesc*, std::vector<BYTE>> m_answers;
};

} // namespace sim
