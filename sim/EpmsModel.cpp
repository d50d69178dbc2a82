#include "sim/EpmsModel.h"

#include "sim/OpcodeHeaders.h"
#include "src/opcodes/CEPMSOpcode.h"

#include <algorithm>
#include <cstring>

namespace sim {

const RecordFamilySpec& EpmsSpec() {
    static const RecordFamilySpec spec{"EPMS", CEPMSOpcode::kOpcode,   5, records::kEpmsRecords,
                                       {},     CEPMSOpcode::Commands()};
    return spec;
}

EpmsModel::EpmsModel() : RecordFamilyModel(EpmsSpec()) {}

std::vector<BYTE>& EpmsModel::Answer(const records::RecordDesc& desc) {
    auto found = m_answers.find(&desc);
    if (found == m_answers.end()) {
        std::vector<BYTE> bytes(desc.size, 0);
        records::StampRecord(desc, bytes.data());
        found = m_answers.emplace(&desc, std::move(bytes)).first;
    }
    return found->second;
}

std::vector<BYTE> EpmsModel::AnswerPayload(BYTE command, const records::RecordDesc& desc,
                                           const std::vector<BYTE>& keys) {
    std::vector<BYTE> record = Answer(desc);
    for (const CEPMSOpcode::KeyRange& range : CEPMSOpcode::KeyFields(desc)) {
        if (keys.size() >= range.to) {
            std::copy(keys.begin() + range.from, keys.begin() + range.to,
                      record.begin() + range.from);
        }
    }
    if (answerSizeWord) {
        std::memcpy(record.data(), &*answerSizeWord, 4);
    }
    if (answerVersion) {
        std::memcpy(record.data() + 4, &*answerVersion, 2);
    }
    records::SwapRecord(desc, record.data(), record.size(), records::Direction::ToWire);
    std::vector<BYTE> payload = Head(command, 0);
    payload.insert(payload.end(), record.begin(), record.end());
    return payload;
}

bool EpmsModel::Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) {
    const bool waits = request.header.hostWaiting == 1;
    if (command == CEPMSOpcode::kCommand6) {
        lastCommand6Key = lastBody.size() >= 10 ? Be32At(lastBody, 6) : 0;
        out.push_back(Reply(request, replyStatus));
        return true;
    }
    const CMeasurementOpcode::CommandEntry* entry = nullptr;
    for (const CMeasurementOpcode::CommandEntry& c : CEPMSOpcode::Commands()) {
        if (c.command == command) {
            entry = &c;
        }
    }
    if (entry == nullptr || entry->record == nullptr) {
        return false;
    }
    const records::RecordDesc& desc = *entry->record;
    std::vector<BYTE> keys = lastBody;
    keys.resize(desc.size, 0);
    records::SwapRecord(desc, keys.data(), keys.size(), records::Direction::ToHost);
    if (command == CEPMSOpcode::kSetSesThreshold) {
        Answer(desc) = keys;
        out.push_back(Reply(request, replyStatus));
        out.push_back({EventHeaderOf(CEPMSOpcode::kOpcode),
                       AnswerPayload(CEPMSOpcode::kEventSesThreshold, desc, keys)});
        return true;
    }
    if (waits) {
        out.push_back(Reply(request, replyStatus, AnswerPayload(command, desc, keys)));
    } else if (entry->event != CMeasurementOpcode::kNoEvent) {
        out.push_back(
            {EventHeaderOf(CEPMSOpcode::kOpcode), AnswerPayload(entry->event, desc, keys)});
    }
    return true;
}

} // namespace sim
