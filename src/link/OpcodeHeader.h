#pragma once
// The 18-byte head of every opcode message. In a buffer it is kept in host order from the moment
// a message is built or received; the opcode manager swaps it just before sending and just after
// receiving.

#include "platform/base/Types.h"

#include <cstddef>

struct __attribute__((packed)) OpcodeHeader {
    WORD length;      // header length; the payload begins this many bytes from the header
    BYTE status;      // request status of a reply
    BYTE bEncrypted;  // 1: the payload is enciphered
    BYTE Ack;         // 1: a reply to a request
    DWORD opc_n;      // opcode number, 0 to 70
    WORD index;       // wait slot of a waited request; kNoWaitSlot otherwise
    WORD id;          // message id
    DWORD word13;     // copied unchanged into an acknowledgement
    BYTE hostWaiting; // 1: the host waits for the reply
};
static_assert(sizeof(OpcodeHeader) == 18);
static_assert(offsetof(OpcodeHeader, opc_n) == 5);
static_assert(offsetof(OpcodeHeader, index) == 9);
static_assert(offsetof(OpcodeHeader, id) == 11);
static_assert(offsetof(OpcodeHeader, word13) == 13);
static_assert(offsetof(OpcodeHeader, hostWaiting) == 17);

inline constexpr WORD kOpcodeHeaderLength = 18;
inline constexpr WORD kNoWaitSlot = 0xFFFF;
inline constexpr DWORD kMaxOpcodeNumber = 70;

// Request status codes, as replies carry them and requests answer them.
namespace opstatus {
inline constexpr BYTE kSuccess = 1;
inline constexpr BYTE kNoResponse = 2;
inline constexpr BYTE kUnknownCommand = 3;
inline constexpr BYTE kNotRegistered = 4;
inline constexpr BYTE kPermissionDenied = 6;
inline constexpr BYTE kTargetError = 8; // also: the target's record version is newer
inline constexpr BYTE kShortAnswer = 9; // the target's record version is older
inline constexpr BYTE kKeyMismatch = 10;
inline constexpr BYTE kModeMismatch = 11;
inline constexpr BYTE kNotConnected = 12;
} // namespace opstatus

// Reverses the multi-byte fields in place; the same operation in both directions.
void SwapOpcodeHeader(OpcodeHeader* header);
