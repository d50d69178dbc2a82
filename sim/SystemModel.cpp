#include "sim/SystemModel.h"

#include <algorithm>

namespace sim {

std::vector<ModelOut> SystemModel::Handle(const OpcodeMessage& request) {
    ++handled;
    std::vector<ModelOut> out = Answer(request);
    for (ModelOut& o : out) {
        if (o.header.Ack == 1 && faults.cutAt && o.payload.size() > *faults.cutAt) {
            o.payload.resize(*faults.cutAt);
        }
    }
    if (!faults.answer) {
        std::erase_if(out, [](const ModelOut& o) { return o.header.Ack == 1; });
    }
    return out;
}

std::vector<BYTE> SystemModel::Wire(const records::RecordDesc& desc, std::vector<BYTE> host) const {
    host.resize(desc.size, 0);
    const std::size_t sizeAt = desc.form.sizeOffset;
    if (faults.version && desc.versionOffset != records::kNoVersion) {
        std::memcpy(host.data() + desc.versionOffset, &*faults.version, 2);
    }
    const bool sized = sizeAt != records::kNoSizeWord;
    if (faults.size && sized) {
        std::memcpy(host.data() + sizeAt, &*faults.size, 4);
    }
    records::SwapRecord(desc, host.data(), host.size(), records::Direction::ToWire);
    if (faults.size && sized) {
        host.resize(std::min<std::size_t>(host.size(), std::max<DWORD>(*faults.size, sizeAt + 4)));
    }
    return host;
}

std::vector<BYTE> SystemModel::Payload(const std::vector<BYTE>& head,
                                       const std::vector<BYTE>& body) const {
    std::vector<BYTE> payload(4 + head.size() + body.size());
    const DWORD offset = faults.bodyOffset.value_or(static_cast<DWORD>(4 + head.size()));
    for (int i = 0; i < 4; ++i) {
        payload[i] = static_cast<BYTE>(offset >> (24 - 8 * i));
    }
    std::copy(head.begin(), head.end(), payload.begin() + 4);
    std::copy(body.begin(), body.end(), payload.begin() + 4 + static_cast<long>(head.size()));
    return payload;
}

ModelOut SystemModel::Reply(const OpcodeMessage& request, std::vector<BYTE> payload) const {
    return {ReplyHeaderTo(request.header, faults.replyStatus), std::move(payload)};
}

ModelOut SystemModel::Event(std::vector<BYTE> payload) const {
    return {EventHeaderOf(m_opcode), std::move(payload)};
}

} // namespace sim
