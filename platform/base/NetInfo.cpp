/*
 * Lists the host's IPv4 addresses by joining three sources: getifaddrs for addresses and
 * link-layer entries, the routing socket for the kernel's address flags, and networkd's lease
 * files. GetIpv4Interfaces builds one item per address, fills in the hardware address by interface
 * name, then decides the DHCP mark through LeasedByDhcp. A list installed by ScopedIpv4Interfaces
 * replaces all of this; it is shared by the whole process and guarded by one mutex.
 * FirstLanInterface picks from whichever list is in force.
 */
#include "platform/base/NetInfo.h"

#include "platform/base/Errors.h"

#include <cstdio>
#include <cstring>
#include <ifaddrs.h>
#include <limits.h>
#include <linux/if_addr.h>
#include <linux/if_packet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <map>
#include <mutex>
#include <net/if.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace net_info {

// Guards GivenInterfaces. It is not recursive, so code that holds it must not call
// GetIpv4Interfaces.
std::mutex& SourceLock() {
    static std::mutex lock;
    return lock;
}
// Unset means the system is asked; a list that is set but empty means a host without interfaces.
std::optional<std::vector<Ipv4Interface>>& GivenInterfaces() {
    static std::optional<std::vector<Ipv4Interface>> given;
    return given;
}

constexpr const char* kNetworkdLeases = "/run/systemd/netif/leases";

// The kernel's flags of every IPv4 address, by (link index, address in network order), read
// from the routing socket; empty when it does not answer at once (a bounded wait: the window's
// thread asks).
std::map<std::pair<unsigned, std::uint32_t>, std::uint32_t> AddressFlags() {
    std::map<std::pair<unsigned, std::uint32_t>, std::uint32_t> flags;
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        return flags;
    }
    // The netlink header and the address message have to lie back to back, as the kernel reads
    // them as one block of nlmsg_len bytes.
    struct Request {
        nlmsghdr header;
        ifaddrmsg message;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(ifaddrmsg));
    request.header.nlmsg_type = RTM_GETADDR;
    // NLM_F_DUMP asks for the whole table rather than one entry, so the answer is a series of
    // messages that ends with NLMSG_DONE.
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.message.ifa_family = AF_INET;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd, &request, request.header.nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel),
                 sizeof kernel) < 0) {
        ::close(fd);
        return flags;
    }
    // The buffer is read in place as nlmsghdr records, hence the alignment.
    alignas(nlmsghdr) char buffer[16384];
    bool done = false;
    while (!done) {
        pollfd ready{fd, POLLIN, 0};
        // The 200 ms bound holds for each wait, not for the whole dump. On a timeout or an error
        // the loop ends with the flags gathered so far, and GetIpv4Interfaces takes an address
        // missing from them as permanent.
        if (::poll(&ready, 1, 200) <= 0) {
            break;
        }
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        // One datagram can carry several messages and a dump can take several datagrams.
        // NLMSG_NEXT takes each message's aligned length off `left`, and only DONE or ERROR ends
        // the outer loop.
        auto left = static_cast<unsigned>(got);
        for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(header, left);
             header = NLMSG_NEXT(header, left)) {
            if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
                done = true;
                break;
            }
            if (header->nlmsg_type != RTM_NEWADDR ||
                header->nlmsg_len < NLMSG_LENGTH(sizeof(ifaddrmsg))) {
                continue;
            }
            const auto* message = static_cast<const ifaddrmsg*>(NLMSG_DATA(header));
            if (message->ifa_family != AF_INET) {
                continue;
            }
            // The message header has room for just the low 8 flag bits. An IFA_FLAGS attribute,
            // when present, carries the full 32 and replaces them.
            std::uint32_t flagWord = message->ifa_flags;
            std::optional<std::uint32_t> local;
            std::optional<std::uint32_t> address;
            int length = static_cast<int>(IFA_PAYLOAD(header));
            for (const rtattr* attribute = IFA_RTA(message); RTA_OK(attribute, length);
                 attribute = RTA_NEXT(attribute, length)) {
                const std::size_t size = RTA_PAYLOAD(attribute);
                std::uint32_t value = 0;
                // Attributes shorter than four bytes are passed over, so the copy below never
                // reads beyond the payload.
                if (size < sizeof value) {
                    continue;
                }
                std::memcpy(&value, RTA_DATA(attribute), sizeof value);
                if (attribute->rta_type == IFA_LOCAL) {
                    local = value;
                } else if (attribute->rta_type == IFA_ADDRESS) {
                    address = value;
                } else if (attribute->rta_type == IFA_FLAGS) {
                    flagWord = value;
                }
            }
            // On a point-to-point link IFA_ADDRESS is the peer's address and IFA_LOCAL the host's
            // own, so the local one is preferred. The key must equal the address getifaddrs
            // reports, or the lookup in GetIpv4Interfaces misses.
            if (local || address) {
                flags[{message->ifa_index, local ? *local : *address}] = flagWord;
            }
        }
    }
    ::close(fd);
    return flags;
}

} // namespace net_info

// A lease file that is a plain file and not empty settles it, even for a permanent address; link 2
// is looked up as "<leasesFolder>/2". Otherwise the address's lifetime decides. Index 0 is no
// valid link, so no file is looked for.
bool LeasedByDhcp(const std::string& leasesFolder, unsigned linkIndex, bool permanent) {
    if (linkIndex != 0) {
        const std::string lease = leasesFolder + "/" + std::to_string(linkIndex);
        struct stat info {};
        if (::stat(lease.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            return true;
        }
    }
    return !permanent;
}

// Keeps the list it replaces, so scopes can nest; they must end in the reverse order of their
// start for the right list to come back.
ScopedIpv4Interfaces::ScopedIpv4Interfaces(std::vector<Ipv4Interface> interfaces) {
    std::lock_guard<std::mutex> guard(net_info::SourceLock());
    auto& given = net_info::GivenInterfaces();
    if (given) {
        m_previous = *given;
        m_hadPrevious = true;
    }
    given = std::move(interfaces);
}

ScopedIpv4Interfaces::~ScopedIpv4Interfaces() {
    std::lock_guard<std::mutex> guard(net_info::SourceLock());
    auto& given = net_info::GivenInterfaces();
    if (m_hadPrevious) {
        given = std::move(m_previous);
    } else {
        given.reset();
    }
}

std::string HostName() {
    // The array is zeroed and the call is given one byte less, so the name stays terminated even
    // if gethostname cuts it off without a terminator.
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

DWORD GetIpv4Interfaces(std::vector<Ipv4Interface>& interfaces) {
    {
        // The lock covers only the look at the installed list and is dropped before the slower
        // system calls below.
        std::lock_guard<std::mutex> guard(net_info::SourceLock());
        if (const auto& given = net_info::GivenInterfaces()) {
            interfaces = *given;
            return kErrorSuccess;
        }
    }
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return kErrorNotAvailable;
    }
    std::vector<Ipv4Interface> found;
    // Interfaces can be listed without an address, so ifa_addr is tested for null before its
    // family is read.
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
        // Only six-byte hardware addresses fit `mac`; links with another length keep hasMac false.
        if (link->sll_halen != 6) {
            continue;
        }
        // No break here: an interface with several IPv4 addresses has several items, and each gets
        // the hardware address.
        for (Ipv4Interface& item : found) {
            if (item.name == entry->ifa_name) {
                std::memcpy(item.mac.data(), link->sll_addr, 6);
                item.hasMac = true;
            }
        }
    }
    ::freeifaddrs(list);
    const auto flags = net_info::AddressFlags();
    for (Ipv4Interface& item : found) {
        if (item.loopback) {
            continue;
        }
        // if_nametoindex gives 0 when the interface has gone since the listing. LeasedByDhcp then
        // skips the lease file and goes by `permanent` alone.
        const unsigned link = ::if_nametoindex(item.name.c_str());
        const auto known = flags.find({link, item.address});
        // Without the kernel's answer an address counts as permanent: only a lease file says more.
        const bool permanent = known == flags.end() || (known->second & IFA_F_PERMANENT) != 0;
        item.dhcp = LeasedByDhcp(net_info::kNetworkdLeases, link, permanent);
    }
    // The caller's list is replaced only on success; after kErrorNotAvailable it is unchanged.
    interfaces = std::move(found);
    return kErrorSuccess;
}

bool FirstLanInterface(Ipv4Interface& out) {
    // Cleared first, so that both ways of returning false leave `out` at its defaults.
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
    // Six pairs of digits and five colons make 17 characters, plus the terminator.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
    return text;
}

} // namespace platform
