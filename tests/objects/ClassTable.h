#pragma once
// The shape of the expected member tables of the object classes.

#include "platform/base/Types.h"

#include <cstdint>
#include <vector>

namespace sui::test {

struct MemberExpectation {
    WORD id;
    const char* name;
    char kind; // 's' one value, 'a' fixed array, 'l' list
    const char* type;
    WORD count; // elements of an array
    std::vector<std::int64_t> defaults;
};

struct ClassExpectation {
    WORD classId;
    const char* className;
    std::vector<WORD> dimensions;
    bool defaultsApplied;
    std::vector<MemberExpectation> members;
};

} // namespace sui::test
