#pragma once
// The four numbers of a dotted IPv4 address text, read in the forms the program meets: the dotted
// form of the command line and the settings ("%d.%d.%d.%d", missing numbers 0), the masked
// field's zero-padded numbers ("%03d . %03d . %03d . %03d"), and the plain address of a socket.
// Each number is read with std::from_chars, so a number too big for an int is reported instead
// of wrapping round to another host.

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

enum class Ipv4Form {
    // "%d.%d.%d.%d": blanks and a sign may come before a number, the dots follow the numbers
    // directly; reading stops at the first thing that does not fit.
    kDotted,
    // "%03d . %03d . %03d . %03d": blanks before each number and around the dots, at most three
    // characters per number (a sign included).
    kFields,
    // Numbers of one to three digits separated by single dots, nothing else.
    kPlain,
};

struct Ipv4Numbers {
    // The numbers read, in order; a number not read is 0.
    std::array<int, 4> number{};
    // How many numbers were read before the first thing that did not fit.
    int read = 0;
    // True when reading stopped at a number too big for an int (that number is not read).
    bool overflow = false;
    // True when characters follow the fourth number.
    bool rest = false;

    // All four read, nothing after them, each within 0 to 255.
    bool IsAddress() const;
    // True when no number read lies outside 0 to 255 (a missing number counts as 0).
    bool InRange() const;
};

Ipv4Numbers ReadIpv4Numbers(std::string_view text, Ipv4Form form);

} // namespace platform
