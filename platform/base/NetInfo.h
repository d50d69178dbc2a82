#pragma once
// The host's name and its IPv4 interfaces, for the pages that show the host's network settings
// and for the link, which needs the host's own address.

#include "platform/base/Types.h"

#include <array>
#include <cstdint>
#include <functional>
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
    bool dhcp = false; // the address was leased by a DHCP client (LeasedByDhcp)
};

// The host's name; empty when the system does not give one.
std::string HostName();

// Every IPv4 address of the host, one entry per address, in the system's order.
// kErrorSuccess, or kErrorNotAvailable when the system cannot list its interfaces.
DWORD GetIpv4Interfaces(std::vector<Ipv4Interface>& interfaces);

// Whether an address of link `linkIndex` came from a DHCP client. systemd-networkd keeps a lease
// file per link in `leasesFolder` (/run/systemd/netif/leases); every DHCP client (networkd,
// NetworkManager, dhclient, dhcpcd) gives the address it leases the lease's lifetime, which the
// kernel keeps as an address that is not permanent, where a static address is permanent.
bool LeasedByDhcp(const std::string& leasesFolder, unsigned linkIndex, bool permanent);

// Tests give the host's interfaces in place of the system's while one of these lives.
class ScopedIpv4Interfaces {
public:
    explicit ScopedIpv4Interfaces(std::vector<Ipv4Interface> interfaces);
    ~ScopedIpv4Interfaces();
    ScopedIpv4Interfaces(const ScopedIpv4Interfaces&) = delete;
    ScopedIpv4Interfaces& operator=(const ScopedIpv4Interfaces&) = delete;

private:
    std::vector<Ipv4Interface> m_previous;
    bool m_hadPrevious = false;
};

// The host's LAN port as the program shows it: the first interface that is up and not the
// loopback; false (and `out` all zeros) when there is none.
bool FirstLanInterface(Ipv4Interface& out);

// "00:1A:2B:3C:4D:5E".
std::string FormatMac(const std::array<std::uint8_t, 6>& mac);

} // namespace platform
