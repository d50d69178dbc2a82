#include "src/opcodes/CFlashInfoOpcode.h"

#include "src/opcodes/firmware/FlashExchange.h"

#include <cstring>

namespace cflash_info_opcode {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kTextTimeoutMs = 1000;
constexpr DWORD kSuccessResult = 1;

FLASH_INFO_REQUEST Head(DWORD command, DWORD parameter) {
    FLASH_INFO_REQUEST head{};
    head.fixedSize = sizeof head;
    head.command = command;
    head.parameter = parameter;
    return flash::ToWire(head);
}

} // namespace cflash_info_opcode

CFlashInfoOpcode::CFlashInfoOpcode() : CBaseOpcode(kOpcode) {}

int CFlashInfoOpcode::HandleEvent(SessionHandle*, OpcodeHeader* header, const CPermission*, DWORD) {
    ReleaseMessageBuffer(header);
    return 1;
}

BYTE CFlashInfoOpcode::GetFromTargetFlashInfo(SessionHandle* s) {
    using namespace cflash_info_opcode;
    const FLASH_INFO_REQUEST head = Head(kRefresh, 0);
    flash::FlashExchange exchange(*this, s, flash::BytesOf(head), {}, kTimeoutMs);
    if (!exchange.Answered()) {
        return opstatus::kNoResponse;
    }
    FLASH_INFO_REQUEST answer{};
    return exchange.Read(answer) && answer.result == kSuccessResult ? 1 : 0;
}

BYTE CFlashInfoOpcode::TargetFlashInfoCmd1(SessionHandle* s, DWORD address, DWORD* type,
                                           DWORD* second) {
    using namespace cflash_info_opcode;
    const FLASH_INFO_REQUEST head = Head(kTypeAtAddress, address);
    flash::FlashExchange exchange(*this, s, flash::BytesOf(head), {}, kTimeoutMs);
    if (!exchange.Answered()) {
        return opstatus::kNoResponse;
    }
    FLASH_INFO_REQUEST answer{};
    if (!exchange.Read(answer) || answer.result != kSuccessResult) {
        return 0;
    }
    if (type != nullptr) {
        *type = answer.valueA;
    }
    if (second != nullptr) {
        *second = answer.valueB;
    }
    return 1;
}

BYTE CFlashInfoOpcode::TargetFlashInfoCmd2(SessionHandle* s, char* text, DWORD* number) {
    using namespace cflash_info_opcode;
    const FLASH_INFO_REQUEST head = Head(kText, 0);
    flash::FlashExchange exchange(*this, s, flash::BytesOf(head), {}, kTextTimeoutMs);
    if (!exchange.Answered()) {
        return opstatus::kNoResponse;
    }
    if (exchange.Status() != opstatus::kSuccess) {
        return exchange.Status();
    }
    FLASH_INFO_REQUEST answer{};
    if (!exchange.Read(answer)) {
        return 0;
    }
    if (answer.result != kSuccessResult) {
        if (text != nullptr) {
            text[0] = '\0';
        }
        if (number != nullptr) {
            *number = 0;
        }
        return 1;
    }
    // The record must lie behind the head and wholly within the answer.
    FLASH_INFO_TEXT record{};
    if (answer.fixedSize < sizeof answer || !exchange.Read(record, answer.fixedSize)) {
        return 0;
    }
    if (text != nullptr) {
        constexpr std::size_t kTextWidth = sizeof(FLASH_INFO_TEXT::text);
        strncpy(text, record.text, kTextWidth);
    }
    if (number != nullptr) {
        *number = record.number;
    }
    return 1;
}
