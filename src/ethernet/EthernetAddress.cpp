#include "src/ethernet/EthernetAddress.h"

#include "platform/base/Ipv4Text.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace ethernet_address {

int Octet(DWORD address, int index) {
    return static_cast<int>((address >> (24 - 8 * index)) & 0xFF);
}

std::string Format(const char* pattern, DWORD address) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, Octet(address, 0), Octet(address, 1),
                  Octet(address, 2), Octet(address, 3));
    return text;
}

// The runs of characters that `inRun` accepts, in order.
template <typename Pred> std::vector<std::string_view> Runs(std::string_view text, Pred inRun) {
    std::vector<std::string_view> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!inRun(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && inRun(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        runs.push_back(text.substr(i, end - i));
        i = end;
    }
    return runs;
}

} // namespace ethernet_address

namespace ethernet {

std::string FormatIpFields(DWORD address) {
    return ethernet_address::Format("%03d . %03d . %03d . %03d", address);
}

std::string FormatIpPadded(DWORD address) {
    return ethernet_address::Format("%3d.%3d.%3d.%3d", address);
}

std::string FormatIpPlain(DWORD address) {
    return ethernet_address::Format("%d.%d.%d.%d", address);
}

std::string FormatMac(const BYTE* mac) {
    char text[32];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
    return text;
}

bool ParseIp(std::string_view text, DWORD& address) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    const platform::Ipv4Numbers read = platform::ReadIpv4Numbers(text, platform::Ipv4Form::kFields);
    if (!read.IsAddress()) {
        return false;
    }
    DWORD value = 0;
    for (int number : read.number) {
        value = (value << 8) | static_cast<DWORD>(number);
    }
    address = value;
    return true;
}

bool ParseMac(std::string_view text, BYTE* mac) {
    const auto runs =
        ethernet_address::Runs(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (runs.size() != 6) {
        return false;
    }
    BYTE bytes[6] = {};
    for (std::size_t i = 0; i < 6; ++i) {
        if (runs[i].size() > 2) {
            return false;
        }
        unsigned value = 0;
        for (char c : runs[i]) {
            const int digit = std::isdigit(static_cast<unsigned char>(c))
                                  ? c - '0'
                                  : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        bytes[i] = static_cast<BYTE>(value);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        mac[i] = bytes[i];
    }
    return true;
}

} // namespace ethernet
