#pragma once
// The host's name and its IPv4 interfaces, for the pages that show the host's network settings
// and for the link, which needs the host's own address.

#include "platform/base/Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Ipv4Interface {
    std::string name;          // "eth0", "lo", ...
    std::uint32_t address = 0; // network byte order
    std::uint32_t netmask = 0; // network byte order
    bool up = false;
    bool loopback = false;
    bool hasMac = false;
    std::array<std::uint8_t, 6> mac{};
};

// The host's name; empty when the system does not give one.
std::string HostName();

// Every IPv4 address of the host, one entry per address, in the system's order.
// kErrorSuccess, or kErrorNotAvailable when the system cannot list its interfaces.
DWORD GetIpv4Interfaces(std::vector<Ipv4Interface>& interfaces);

// The host's LAN port as the program shows it: the first interface that is up and not the
// loopback; false (and `out` all zeros) when there is none.
bool FirstLanInterface(Ipv4Interface& out);

// "00:1A:2B:3C:4D:5E".
std::string FormatMac(const std::array<std::uint8_t, 6>& mac);

} // namespace platform
