#include "src/opcodes/CFlashOpcode.h"

#include "src/link/COpcodeManager.h"
#include "src/opcodes/firmware/FlashExchange.h"

#include <cstring>

CFlashOpcode::CFlashOpcode() : CBaseOpcode(kOpcode) {}

int CFlashOpcode::HandleEvent(SessionHandle*, OpcodeHeader* header, const CPermission*, DWORD) {
    ReleaseMessageBuffer(header);
    return 0;
}

// Sends a head-only command and answers 1 with the answer's head in host order, 2 without an
// answer, the status byte when it is not 1, and 0 when the answer does not hold the whole head.
BYTE CFlashOpcode::Request(SessionHandle* s, DWORD command, DWORD address, DWORD timeoutMs,
                           FLASH_REQUEST_HEAD* answer) {
    FLASH_REQUEST_HEAD head{};
    head.fixedSize = sizeof head;
    head.command = command;
    head.address = address;
    head = flash::ToWire(head);
    flash::FlashExchange exchange(*this, s, flash::BytesOf(head), {}, timeoutMs);
    if (!exchange.Answered()) {
        return opstatus::kNoResponse;
    }
    if (exchange.Status() != opstatus::kSuccess) {
        return exchange.Status();
    }
    return exchange.Read(*answer) ? 1 : 0;
}

BYTE CFlashOpcode::GetFlashInformation(SessionHandle* s, FLASH_INFORMATION* record) {
    FLASH_REQUEST_HEAD answer{};
    const BYTE status = Request(s, kReadInformation, 0, kTimeoutMs, &answer);
    if (status != 1) {
        return status;
    }
    if (answer.control == kInformationFailed) {
        return 0;
    }
    FLASH_INFORMATION information{};
    std::memcpy(&information, answer.information, sizeof information);
    information = flash::ToWire(information); // the same swap turns it to host order
    if (information.version > kNewestInformationVersion) {
        if (record != nullptr) {
            *record = FLASH_INFORMATION{};
        }
        return kIncompatible;
    }
    if (record != nullptr) {
        *record = information;
    }
    return 1;
}

BYTE CFlashOpcode::EraseFlash(SessionHandle* s) {
    FLASH_REQUEST_HEAD answer{};
    const BYTE status = Request(s, kEraseAll, 0, kEraseAllTimeoutMs, &answer);
    if (status != 1) {
        return status;
    }
    return answer.control != kEraseAllFailed ? 1 : 0;
}

BYTE CFlashOpcode::EraseFlashSector(SessionHandle* s, DWORD address) {
    FLASH_REQUEST_HEAD answer{};
    const BYTE status = Request(s, kEraseSector, address, kTimeoutMs, &answer);
    if (status != 1) {
        return status;
    }
    return answer.control == kSectorErased ? 1 : 0;
}

BYTE CFlashOpcode::CheckFlashSector(SessionHandle* s, DWORD address, BYTE* blank) {
    FLASH_REQUEST_HEAD answer{};
    const BYTE status = Request(s, kBlankCheck, address, kTimeoutMs, &answer);
    if (status != 1) {
        return status;
    }
    if (blank != nullptr) {
        *blank = answer.control != kNotBlank ? 1 : 0;
    }
    return 1;
}

bool CFlashOpcode::TargetFlashCmd5(SessionHandle* s) {
    OpcodeHeader* request = NewMessage();
    if (request == nullptr) {
        return false;
    }
    FLASH_REQUEST_HEAD head{};
    head.fixedSize = sizeof head;
    head.command = kCommand5;
    head = flash::ToWire(head);
    std::memcpy(OpcodePayload(request), &head, sizeof head);
    return COpcodeManager::Instance().Send(s, request, sizeof head, false) == 1;
}
