#pragma once
// Helpers of the text-form tests.

#include "src/core/objmodel/RkObjectH.h"
#include "src/objects/ObjectText.h"
#include "tests/objects/ObjectTestSupport.h"

#include <sstream>
#include <string>
#include <vector>

namespace sui::test {

inline const std::string kBannerLine = std::string("-") + std::string(82, '=') + "-\n";

// The text form of an object with the given separator.
template <typename T> std::string TextOf(T& object, const std::string& separator = "") {
    std::string text;
    object.ToText(separator, text);
    return text;
}

// The text split into lines, each without its line break.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        lines.push_back(line);
    }
    return lines;
}

// One line of padded columns as the text forms write them.
inline std::string Row(const std::string& separator, std::initializer_list<PaddedField> fields) {
    return JoinPaddedFields(separator, fields);
}

// Makes members readable the way a reply of the target does.
inline void Show(std::initializer_list<RkBaseData*> members, int kind = 3) {
    for (RkBaseData* member : members) {
        member->SetAccess(kind);
    }
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace sui::test
