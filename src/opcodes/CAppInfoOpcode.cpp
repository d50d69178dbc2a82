#include "src/opcodes/CAppInfoOpcode.h"

#include "src/opcodes/firmware/AppImageHeader.h"
#include "src/opcodes/firmware/FlashExchange.h"

#include <cstring>
#include <vector>

namespace capp_info_opcode {

constexpr DWORD kReadTimeoutMs = 5000;
constexpr DWORD kCheckTimeoutMs = 30000;

} // namespace capp_info_opcode

CAppInfoOpcode::CAppInfoOpcode() : CBaseOpcode(kOpcode) {}

int CAppInfoOpcode::HandleEvent(SessionHandle*, OpcodeHeader* header, const CPermission*, DWORD) {
    ReleaseMessageBuffer(header);
    return 0;
}

BYTE CAppInfoOpcode::GetFromTargetAppInfoTable(SessionHandle* s, BYTE type, BYTE* table,
                                               BYTE* found) {
    APP_INFO_REQUEST_HEAD head{};
    head.fixedSize = kAppInfoRequestSize;
    head.command = kReadTable;
    head.appType = type;
    head = flash::ToWire(head);
    const std::vector<BYTE> emptyTable(sizeof(APP_INFO_TABLE), 0);
    flash::FlashExchange exchange(*this, s, flash::BytesOf(head), emptyTable,
                                  capp_info_opcode::kReadTimeoutMs);
    if (!exchange.Answered()) {
        return opstatus::kNoResponse;
    }
    if (exchange.Status() != opstatus::kSuccess) {
        return exchange.Status();
    }
    APP_INFO_REQUEST_HEAD answer{};
    if (!exchange.Read(answer)) {
        return 0;
    }
    if (answer.result != 1) {
        if (found != nullptr) {
            *found = 0;
        }
        return 1;
    }
    // Only a table that the answer holds whole is copied: 256 bytes, or 324 with the extension.
    const BYTE* received = exchange.Payload() + sizeof answer;
    const DWORD room = exchange.PayloadBytes() - static_cast<DWORD>(sizeof answer);
    if (!AppImageHeader::Fits(received, room)) {
        return 0;
    }
    BYTE converted[AppImageHeader::kExtendedSize] = {};
    const bool extended =
        (received[AppImageHeader::kFlagsAt] & AppImageHeader::kFlagExtension) != 0;
    const std::size_t size = extended ? AppImageHeader::kExtendedSize : AppImageHeader::kSize;
    std::memcpy(converted, received, size);
    AppImageHeader::Convert(converted);
    if (table != nullptr) {
        std::memcpy(table, converted, size);
    }
    if (found != nullptr) {
        *found = 1;
    }
    return 1;
}

BYTE CAppInfoOpcode::SendToTargetAppInfoTable(SessionHandle* s, BYTE type) {
    APP_INFO_REQUEST_HEAD head{};
    head.fixedSize = kAppInfoRequestSize;
    head.command = kCheckCrc;
    head.appType = type;
    head = flash::ToWire(head);
    const std::vector<BYTE> emptyTable(sizeof(APP_INFO_TABLE), 0);
    flash::FlashExchange exchange(*this, s, flash::BytesOf(head), emptyTable,
                                  capp_info_opcode::kCheckTimeoutMs);
    if (!exchange.Answered()) {
        return opstatus::kNoResponse;
    }
    if (exchange.Status() != opstatus::kSuccess) {
        return exchange.Status();
    }
    APP_INFO_REQUEST_HEAD answer{};
    if (!exchange.Read(answer)) {
        return 0;
    }
    return answer.result == 0 || answer.result == 3 ? 0 : 1;
}
