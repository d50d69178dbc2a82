// Bytes as a user settings file through its reader: every item taken lies in its range, and the
// writer's text of what was read reads back the same.

#include "src/app/TelecomUserLayout.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    const telecom::UserFile read = telecom::ReadUserFile(file);
    if (read.language && (*read.language < 0 || *read.language > 1)) {
        std::abort();
    }
    constexpr int kHighest[3] = {1, 1, 2};
    for (std::size_t i = 0; i < read.timeOptions.size(); ++i) {
        if (read.timeOptions[i] &&
            (*read.timeOptions[i] < 0 || *read.timeOptions[i] > kHighest[i])) {
            std::abort();
        }
    }
    if (read.timeslotOption && (*read.timeslotOption < 0 || *read.timeslotOption > 1)) {
        std::abort();
    }
    if (!read.timeStamp || !read.language || !read.layout || !read.timeslotOption ||
        !read.timeOptions[0] || !read.timeOptions[1] || !read.timeOptions[2]) {
        return 0;
    }
    telecom::UserFileContent content;
    content.timeStamp = *read.timeStamp;
    content.language = *read.language;
    for (std::size_t page = 0; page < telecom::kPageCount; ++page) {
        const telecom::StoredPage& stored = (*read.layout)[page];
        if (stored.pairValid && (stored.pair.upper >= telecom::kPanelTableSize ||
                                 stored.pair.lower >= telecom::kPanelTableSize)) {
            std::abort();
        }
        content.titles[page] = stored.title;
        content.pairs[page] = stored.pair;
    }
    content.timeOptions = {*read.timeOptions[0], *read.timeOptions[1], *read.timeOptions[2]};
    content.timeslotOption = *read.timeslotOption;
    std::istringstream again(telecom::UserFileText(content));
    const telecom::UserFile back = telecom::ReadUserFile(again);
    if (back.timeStamp != read.timeStamp || back.language != read.language ||
        back.timeslotOption != read.timeslotOption || back.timeOptions != read.timeOptions) {
        std::abort();
    }
    return 0;
}
