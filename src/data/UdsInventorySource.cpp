/*
 * Turns raw target records into inventory entries, sending each request through the
 * CUpdateDataStruct that the source refers to. Lists go through ReadList, which flattens a linked
 * chain of nodes into a vector, and manufacturing data goes through ReadRecord, which fills one
 * plain record. A status other than 1 makes the read fail, and the caller's outputs then keep
 * their former contents.
 */
#include "src/data/UdsInventorySource.h"

#include "src/opcodes/CTargetInfoOpcode.h"

#include <cstdio>
#include <cstring>

namespace uds_inventory_source {

// The length is bounded by N, so a field filled to its last byte without a terminator is still
// read within its bounds.
template <std::size_t N> std::string Text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

template <std::size_t N> std::string Text(const BYTE (&field)[N]) {
    const auto* chars = reinterpret_cast<const char*>(field);
    return std::string(chars, strnlen(chars, N));
}

// Reads one node list of the family; false unless the target answered.
template <typename Record>
bool ReadList(CUpdateDataStruct& uds, uds::Request request, std::vector<Record>& out) {
    out.clear();
    // The head node lives on the stack and the request fills it; later nodes hang off its next
    // pointer and go with it on return, which is why records are copied out.
    ListNode<Record> first;
    uds::Call call;
    call.record = &first;
    if (uds.SendRequest(request, call) != 1) {
        return false;
    }
    const ListNode<Record>* node = &first;
    // Both limits count: with extra at 3 and only two nodes chained, two records come out, and
    // with extra at 0 the head is ignored and the list is empty, yet the read succeeds.
    for (DWORD i = 0; i < call.extra && node != nullptr; ++i) {
        out.push_back(node->record);
        node = node->next.get();
    }
    return true;
}

template <typename Record>
bool ReadRecord(CUpdateDataStruct& uds, uds::Request request, Record& record) {
    uds::Call call;
    call.record = &record;
    call.size = sizeof record;
    return uds.SendRequest(request, call) == 1;
}

} // namespace uds_inventory_source

namespace uds {

// The version quadruples come from the unit's package information record, which no request of
// the unit's families reads: the versions stay unread and show "n/a".
bool TargetInventorySource::ReadVersions(VersionQuadruples&) {
    return false;
}

bool TargetInventorySource::ReadBoards(std::vector<BoardRecord>& boards) {
    using namespace uds_inventory_source;
    std::vector<TARGET_BOARD_INFO> records;
    if (!ReadList(m_uds, Request::GetFromTargetTargetBoardInfoAPI, records)) {
        return false;
    }
    // Cleared only after the read succeeded, so a failed refresh keeps the previous boards.
    boards.clear();
    for (const TARGET_BOARD_INFO& record : records) {
        BoardRecord board;
        board.name = Text(record.boardName);
        // The length comes from the destination, so softwareVersion must hold at least that many
        // bytes.
        std::memcpy(board.version.data(), record.softwareVersion, board.version.size());
        board.serial = Text(record.versionText);
        boards.push_back(board);
    }
    return true;
}

bool TargetInventorySource::ReadFpgas(std::vector<FpgaRecord>& fpgas) {
    using namespace uds_inventory_source;
    std::vector<TARGET_FPGA_INFO> records;
    if (!ReadList(m_uds, Request::GetFromTargetTargetFPGAInfoAPI, records)) {
        return false;
    }
    fpgas.clear();
    for (const TARGET_FPGA_INFO& record : records) {
        fpgas.push_back({Text(record.boardName), Text(record.fpgaName), record.fpgaVersion});
    }
    return true;
}

bool TargetInventorySource::ReadManufacturing(DWORD boardKind, std::string& text,
                                              WORD& moduleType) {
    using namespace uds_inventory_source;
    // The record layouts differ: kind 0 has its text in bytes6 and its module type in word14,
    // while kinds 7 and 8 use bytes8 and word16.
    switch (boardKind) {
    case 0: {
        VELKORA_MANUFACTURING_INFO record{};
        if (!ReadRecord(m_uds, Request::GetFromTargetVelkoraManufacturingInfoAPI, record)) {
            return false;
        }
        text = Text(record.bytes6);
        moduleType = record.word14;
        return true;
    }
    case 7: {
        ODRENX_MANUFACTURING_INFO record{};
        if (!ReadRecord(m_uds, Request::GetFromTargetOdrenXManufacturingInfoAPI, record)) {
            return false;
        }
        text = Text(record.bytes8);
        moduleType = record.word16;
        return true;
    }
    case 8: {
        FASKX_MANUFACTURING_INFO record{};
        if (!ReadRecord(m_uds, Request::GetFromTargetFaskXManufacturingInfoAPI, record)) {
            return false;
        }
        text = Text(record.bytes8);
        moduleType = record.word16;
        return true;
    }
    // Other kinds fail without a request being sent.
    default:
        return false;
    }
}

} // namespace uds
