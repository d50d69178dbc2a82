#pragma once
// Wire layout of the link's own headers, which every layer reads and writes with the platform's
// big-endian loads and stores (platform/base/ByteOrder.h). Callers check lengths against the bytes
// actually received before reading.

#include "platform/base/ByteOrder.h"
#include "platform/base/Types.h"

#include <cstddef>

namespace wire {

// Upper protocols named by the protocol-id header.
inline constexpr BYTE kProtocolSession = 1;
inline constexpr BYTE kProtocolOpcode = 2;
inline constexpr BYTE kProtocolUnit = 3;
inline constexpr BYTE kProtocolObject = 4;

} // namespace wire

// The 4-byte first header of every frame.
struct ProtocolIdHeader {
    static constexpr std::size_t kSize = 4;
    static constexpr std::size_t kOffLength = 0;
    static constexpr std::size_t kOffProtocol = 1;
    static constexpr std::size_t kOffSequence = 2;
};

// The 20-byte session header behind the protocol-id header of protocols 2 and 4.
struct SessionHeader {
    static constexpr std::size_t kSize = 20;
    static constexpr std::size_t kOffLength = 0;
    static constexpr std::size_t kOffSessionId = 1;
    static constexpr std::size_t kOffFlags = 2;
    static constexpr std::size_t kOffSequence = 4;
    static constexpr std::size_t kOffAckedSequence = 8;
    static constexpr BYTE kFlagAck = 0x80;
    static constexpr BYTE kFlagAckRequest = 0x40;
    // Session ids the target assigns are below this.
    static constexpr BYTE kSessionIdLimit = 10;
};

// The 18-byte opcode header that follows the session header in protocol 2 (read here only by the
// packet trace).
struct OpcodeHeaderLayout {
    static constexpr std::size_t kSize = 18;
    static constexpr std::size_t kOffLength = 0;
    static constexpr std::size_t kOffStatus = 2;
    static constexpr std::size_t kOffEncrypted = 3;
    static constexpr std::size_t kOffAck = 4;
    static constexpr std::size_t kOffOpcode = 5;
    static constexpr std::size_t kOffIndex = 9;
    static constexpr std::size_t kOffId = 11;
};

// The record of an open session, made by the session commands' connect.
struct SessionHandle {
    BYTE sessionId = 0;
    BYTE clientByte = 0;
    DWORD routeKey = 0;
    DWORD nextSendSequence = 0;
    DWORD nextExpectedSequence = 0;
};
