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

// Delivers the list indexes in a reply of the target.
inline void SendListIndexes(RkObjectC& object, const std::vector<BYTE>& indexes) {
    std::vector<BYTE> reply = {0, 0, 0, 0, kOpReply, 0, 1};
    const WORD descriptor = MakeDescriptor(kMemberListIndexes, 0, 3);
    reply.push_back(static_cast<BYTE>(descriptor >> 8));
    reply.push_back(static_cast<BYTE>(descriptor & 0xFF));
    reply.push_back(0);
    reply.push_back(static_cast<BYTE>(indexes.size()));
    reply.insert(reply.end(), indexes.begin(), indexes.end());
    RkStream stream;
    stream.Attach(reply.data(), static_cast<WORD>(reply.size()));
    EXPECT_EQ(object.ParseMessage(stream), kOpReply);
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace sui::test
