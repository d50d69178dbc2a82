// Converts arbitrary bytes both ways and checks the promises of the field conversions.

#include "platform/base/CodePage.h"
#include "platform/base/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Every Windows-1252 byte string survives a trip through UTF-8.
    if (platform::Utf8ToCp1252(platform::Cp1252ToUtf8(input)) != input) {
        std::abort();
    }
    const std::size_t fieldSize = size == 0 ? 1 : 1 + data[0] % 24;
    char field[32];
    std::memset(field, '#', sizeof field);
    const std::size_t written = platform::Utf8ToCp1252Field(input, field, fieldSize);
    if (written >= fieldSize || field[written] != '\0' || field[fieldSize] != '#') {
        std::abort();
    }
    std::memset(field, '#', sizeof field);
    const std::size_t utf8Written = platform::Cp1252ToUtf8Field(input, field, fieldSize);
    if (utf8Written >= fieldSize || field[fieldSize] != '#' ||
        platform::TruncateUtf8(std::string_view(field, utf8Written), utf8Written).size() !=
            utf8Written) {
        std::abort();
    }
    return 0;
}
