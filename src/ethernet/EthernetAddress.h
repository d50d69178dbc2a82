#pragma once
// IPv4 and MAC addresses as the Ethernet pages show and read them. An IPv4 value holds the first
// number in its most significant byte.

#include "platform/base/Types.h"

#include <string>
#include <string_view>

namespace ethernet {

// "192 . 168 . 001 . 020": the form of the address fields.
std::string FormatIpFields(DWORD address);
// "192.168.  1. 20": each number padded to three places with blanks (lists).
std::string FormatIpPadded(DWORD address);
// "192.168.1.20": log lines.
std::string FormatIpPlain(DWORD address);
// "00:1A:2B:3C:4D:5E".
std::string FormatMac(const BYTE* mac);

// The masked field's "### . ### . ### . ###" (or "a.b.c.d"): four numbers of at most three
// digits, each at most 255, separated by dots with or without blanks around them, nothing after
// them but blanks. False, and `address` untouched, for any other text.
bool ParseIp(std::string_view text, DWORD& address);
// Six groups of one or two hexadecimal digits, separated by anything that is not one. False, and
// `mac` untouched, for any other text.
bool ParseMac(std::string_view text, BYTE* mac);

// The directed broadcast of a subnet: (address AND mask) OR (NOT mask).
constexpr DWORD BroadcastOf(DWORD address, DWORD mask) {
    return (address & mask) | ~mask;
}

} // namespace ethernet
