#include "src/opcodes/CAppInfoOpcode.h"

#include "src/opcodes/firmware/AppImageHeader.h"
#include "src/opcodes/firmware/FlashExchange.h"

#include <cstring>
#include <vector>

namespace capp_info_opcode {

constexpr DWORD kReadTimeoutMs = 5000;
constexpr DWORD kCheckTimeoutMs = 30000;

// Sends the request `command` for the application `type` with an empty table behind its head and
// waits. No answer gives kNoResponse, a failed status that status, an answer too short for its
// head 0; otherwise `judge(exchange, answer)` answers, with the head in host order.
template <typename Judge>
BYTE Ask(CBaseOpcode& family, SessionHandle* s, DWORD command, BYTE type, DWORD timeoutMs,
         Judge&& judge) {
    APP_INFO_REQUEST_HEAD head{};
    head.fixedSize = kAppInfoRequestSize;
    head.command = command;
    head.appType = type;
    head = flash::ToWire(head);
    const std::vector<BYTE> emptyTable(sizeof(APP_INFO_TABLE), 0);
    flash::FlashExchange exchange(family, s, flash::BytesOf(head), emptyTable, timeoutMs);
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
    return judge(exchange, answer);
}

} // namespace capp_info_opcode

CAppInfoOpcode::CAppInfoOpcode() : CBaseOpcode(kOpcode) {}

int CAppInfoOpcode::HandleEvent(SessionHandle*, OpcodeHeader* header, const CPermission*, DWORD) {
    ReleaseMessageBuffer(header);
    return 0;
}

BYTE CAppInfoOpcode::GetFromTargetAppInfoTable(SessionHandle* s, BYTE type, BYTE* table,
                                               BYTE* found) {
    const auto judge = [&](const flash::FlashExchange& exchange,
                           const APP_INFO_REQUEST_HEAD& answer) -> BYTE {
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
    };
    return capp_info_opcode::Ask(*this, s, kReadTable, type, capp_info_opcode::kReadTimeoutMs,
                                 judge);
}

BYTE CAppInfoOpcode::SendToTargetAppInfoTable(SessionHandle* s, BYTE type) {
    return capp_info_opcode::Ask(
        *this, s, kCheckCrc, type, capp_info_opcode::kCheckTimeoutMs,
        [](const flash::FlashExchange&, const APP_INFO_REQUEST_HEAD& answer) -> BYTE {
            return answer.result == 0 || answer.result == 3 ? 0 : 1;
        });
}
