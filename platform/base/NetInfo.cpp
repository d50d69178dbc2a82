#include "platform/base/NetInfo.h"

#include "platform/base/Errors.h"

#include <cstdio>
#include <cstring>
#include <ifaddrs.h>
#include <limits.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

namespace platform {

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

DWORD GetIpv4Interfaces(std::vector<Ipv4Interface>& interfaces) {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return kErrorNotAvailable;
    }
    std::vector<Ipv4Interface> found;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            entry->ifa_name == nullptr) {
            continue;
        }
        Ipv4Interface item;
        item.name = entry->ifa_name;
        item.address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
        if (entry->ifa_netmask != nullptr && entry->ifa_netmask->sa_family == AF_INET) {
            item.netmask =
                reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr;
        }
        item.up = (entry->ifa_flags & IFF_UP) != 0;
        item.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        found.push_back(std::move(item));
    }
    // The hardware address comes with the interface's link-layer entry.
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET ||
            entry->ifa_name == nullptr) {
            continue;
        }
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        if (link->sll_halen != 6) {
            continue;
        }
        for (Ipv4Interface& item : found) {
            if (item.name == entry->ifa_name) {
                std::memcpy(item.mac.data(), link->sll_addr, 6);
                item.hasMac = true;
            }
        }
    }
    ::freeifaddrs(list);
    interfaces = std::move(found);
    return kErrorSuccess;
}

bool FirstLanInterface(Ipv4Interface& out) {
    out = {};
    std::vector<Ipv4Interface> interfaces;
    if (GetIpv4Interfaces(interfaces) != kErrorSuccess) {
        return false;
    }
    for (const Ipv4Interface& item : interfaces) {
        if (item.up && !item.loopback) {
            out = item;
            return true;
        }
    }
    return false;
}

std::string FormatMac(const std::array<std::uint8_t, 6>& mac) {
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
    return text;
}

} // namespace platform
