#pragma once
// Access to the parallel-link card through its driver: one card per process, two shared frame
// buffers and a 16-bit command port, and a receive thread woken by the driver's event. The
// card's driver comes from the platform (not available on this host; tests put a fake card
// there).

#include "platform/base/Types.h"

#include <string>

namespace plink {

// Command words of the card's command port.
inline constexpr WORD kReset = 0x8000;
inline constexpr WORD kClear = 0x0000;
inline constexpr WORD kRegisterEvent = 0x0040;
inline constexpr WORD kReceiveBufferAddress = 0x0100;
inline constexpr WORD kTransmitBufferAddress = 0x0200;
inline constexpr WORD kPendingWordAddress = 0x0400;
inline constexpr WORD kStatus = 0x0004;
inline constexpr WORD kStartTransmission = 0x0001;
inline constexpr WORD kSend = 0x0002;
inline constexpr WORD kReceivedLength = 0x0080;
inline constexpr WORD kTaken = 0x0020;
// Status bits.
inline constexpr DWORD kTransmitBusy = 1u << 9;
inline constexpr DWORD kReceiveBufferUnavailable = 1u << 24;
inline constexpr DWORD kTransmitBufferUnavailable = 1u << 25;

inline constexpr DWORD kMaxFrame = 2048;
// How long a send waits for the card to finish the previous frame.
inline constexpr DWORD kTransmitWaitMs = 1000;
inline constexpr DWORD kEventWaitMs = 50;
inline constexpr DWORD kBackOffMs = 50;

// The configuration file's section and keys of the port numbers.
inline constexpr char kConfigSection[] = "386Enh";
inline constexpr char kBaseRegister1Key[] = "PLINK_Base_Reg_1";
inline constexpr char kBaseRegister2Key[] = "PLINK_Base_Reg_2";
inline constexpr char kCommandPortKey[] = "PLINK_Cmd_Port";

// A key's value is written in decimal but meant in hexadecimal: 300 is the port 0x300.
WORD PortFromConfigValue(int value);

} // namespace plink

using PlinkReceiveFn = bool (*)(void* context, BYTE* buffer, DWORD length);

// Opens the card once per process; answers whether it is open.
bool PlinkOpen();
// Stops the receive thread and resets the card; true.
bool PlinkClose();
// Hands a frame to the card; the buffer (a pool buffer) is released in every case.
bool PlinkSend(BYTE* buffer, DWORD length);
// Copies one received frame into `destination` (room for 2048 bytes).
bool PlinkReceive(BYTE* destination, DWORD* length);
void PlinkSetReceiveCallback(PlinkReceiveFn callback, void* context);
