#include "src/text/ItemTextBuilders.h"

namespace texttable::items {

namespace {

std::size_t Copies(TextLayout layout) {
    return layout == TextLayout::Bilingual || layout == TextLayout::ScriptName ? 2 : 1;
}

} // namespace

std::vector<std::string> Repeated(std::size_t count, const char* text, TextLayout layout) {
    return std::vector<std::string>(count * Copies(layout), text);
}

std::vector<std::string> SetItems(std::vector<std::string> entries, TextLayout layout,
                                  std::initializer_list<ItemText> items) {
    const std::size_t copies = Copies(layout);
    for (const ItemText& item : items) {
        for (std::size_t c = 0; c < copies; ++c) {
            const std::size_t entry = item.item * copies + c;
            if (entry < entries.size()) {
                entries[entry] = item.text;
            }
        }
    }
    return entries;
}

std::vector<std::string> WithVariable(std::vector<std::string> entries, TextLayout layout) {
    entries.insert(entries.end(), Copies(layout), "[variable]");
    return entries;
}

std::vector<std::string> BinaryCodes(std::size_t count, int digits, TextLayout layout) {
    std::vector<std::string> entries;
    entries.reserve(count * Copies(layout));
    for (std::size_t value = 0; value < count; ++value) {
        std::string code;
        for (int bit = digits - 1; bit >= 0; --bit) {
            code.push_back(((value >> bit) & 1u) != 0 ? '1' : '0');
        }
        entries.insert(entries.end(), Copies(layout), code);
    }
    return entries;
}

std::vector<std::string> BilingualFromMono(const TextTable& mono) {
    std::vector<std::string> entries;
    entries.reserve(mono.EntryCount() * 2);
    for (std::size_t i = 0; i < mono.EntryCount(); ++i) {
        entries.emplace_back(mono.Entry(i));
        entries.emplace_back(mono.Entry(i));
    }
    return entries;
}

} // namespace texttable::items
