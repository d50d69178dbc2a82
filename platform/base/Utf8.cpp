/*
 * Finds character boundaries by skipping continuation bytes, without validating the text.
 */
#include "platform/base/Utf8.h"

#include <algorithm>

namespace platform {

std::string_view TruncateUtf8(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) {
        return utf8;
    }
    // utf8[end] is the first byte cut off, and exists because the text is longer. For 61 C3 A9
    // with a limit of 2 it is A9, so the cut moves back to 1.
    std::size_t end = maxBytes;
    while (end > 0 && IsUtf8Continuation(utf8[end])) {
        --end;
    }
    return utf8.substr(0, end);
}

std::size_t CountUtf8Characters(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

std::size_t Utf8CharactersEnd(std::string_view utf8, std::size_t at, std::size_t count) {
    std::size_t end = std::min(at, utf8.size());
    for (; count > 0 && end < utf8.size(); --count) {
        ++end;
        while (end < utf8.size() && IsUtf8Continuation(utf8[end])) {
            ++end;
        }
    }
    return end;
}

} // namespace platform
