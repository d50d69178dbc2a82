#include "sim/DatacomModel.h"

#include "sim/OpcodeHeaders.h"
#include "src/opcodes/CDatacomOpcode.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace datacom_model {

template <typename T> std::vector<BYTE> Wire(const T& record, std::optional<DWORD> sizeWord) {
    T copy = record;
    if (sizeWord) {
        copy.size = *sizeWord;
    }
    std::vector<BYTE> bytes(reinterpret_cast<const BYTE*>(&copy),
                            reinterpret_cast<const BYTE*>(&copy) + sizeof copy);
    records::SwapRecord(records::DescOf<T>(), bytes.data(), bytes.size(),
                        records::Direction::ToWire);
    return bytes;
}

// The port status and the statistics of both ports.
const RecordFamilySpec::Push kResults[] = {{24, 46}, {32, 123}, {33, 124}, {35, 121}, {36, 122}};

} // namespace datacom_model

const RecordFamilySpec& DatacomSpec() {
    static const RecordFamilySpec spec{"Datacom",
                                       CDatacomOpcode::kOpcode,
                                       5,
                                       records::kDatacomRecords,
                                       {},
                                       CDatacomOpcode::Commands(),
                                       datacom_model::kResults};
    return spec;
}

DatacomModel::DatacomModel() : RecordFamilyModel(DatacomSpec()) {}

std::vector<BYTE> DatacomModel::ListPayload(BYTE command, bool statistics, BYTE port) const {
    const BYTE index = port == 0 ? 0 : 1;
    std::vector<BYTE> entries;
    std::size_t count = 0;
    if (statistics) {
        for (const PING_STAT_ENTRY& entry : pingStat[index]) {
            const std::vector<BYTE> bytes = datacom_model::Wire(entry, entrySizeWord);
            entries.insert(entries.end(), bytes.begin(), bytes.end());
        }
        count = pingStat[index].size();
    } else {
        for (const PING_CONFIG_ENTRY& entry : pingConfig[index]) {
            const std::vector<BYTE> bytes = datacom_model::Wire(entry, entrySizeWord);
            entries.insert(entries.end(), bytes.begin(), bytes.end());
        }
        count = pingConfig[index].size();
    }
    PING_LIST_HEAD head{};
    records::StampRecord(records::DescOf<PING_LIST_HEAD>(), reinterpret_cast<BYTE*>(&head));
    head.count = listCount.value_or(static_cast<BYTE>(count));
    std::vector<BYTE> bytes = datacom_model::Wire(head, listHeadSize);
    if (listHeadSize && *listHeadSize < bytes.size()) {
        bytes.resize(*listHeadSize);
    }
    std::vector<BYTE> payload = Head(command, 0);
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    payload.insert(payload.end(), entries.begin(), entries.end());
    return payload;
}

bool DatacomModel::Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) {
    const BYTE port = lastBody.empty() ? 0 : lastBody[0];
    switch (command) {
    case CDatacomOpcode::kGetPingStat:
    case CDatacomOpcode::kGetPingConfig:
        out.push_back(Reply(request, replyStatus,
                            ListPayload(command, command == CDatacomOpcode::kGetPingStat, port)));
        return true;
    case CDatacomOpcode::kSetPingConfig: {
        PING_CONFIG_ENTRY entry{};
        std::vector<BYTE> bytes = lastBody;
        bytes.resize(sizeof entry);
        records::SwapRecord(records::DescOf<PING_CONFIG_ENTRY>(), bytes.data(), bytes.size(),
                            records::Direction::ToHost);
        std::memcpy(&entry, bytes.data(), sizeof entry);
        std::vector<PING_CONFIG_ENTRY>& list = pingConfig[0];
        std::erase_if(list, [&](const PING_CONFIG_ENTRY& e) { return e.slot == entry.slot; });
        list.push_back(entry);
        Store(126, 0, lastBody);
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(CDatacomOpcode::kSetPingConfig, 126));
        return true;
    }
    case CDatacomOpcode::kDeletePing: {
        const BYTE slot = lastBody.size() > 6 ? lastBody[6] : 0;
        std::erase_if(pingConfig[0], [&](const PING_CONFIG_ENTRY& e) { return e.slot == slot; });
        Store(127, 0, lastBody);
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(CDatacomOpcode::kDeletePing, 127));
        return true;
    }
    default:
        return false;
    }
}

} // namespace sim
