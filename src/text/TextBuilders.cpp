#include "src/text/TextBuilders.h"

#include <cstdio>
#include <utility>

namespace texttable {

std::vector<std::string> InLayout(std::vector<std::string> items, TextLayout layout) {
    const std::size_t copies = EntriesPerItem(layout);
    if (copies == 1) {
        return items;
    }
    std::vector<std::string> entries;
    entries.reserve(items.size() * copies);
    for (std::string& item : items) {
        entries.insert(entries.end(), copies, std::move(item));
    }
    return entries;
}

std::vector<std::string> Items(std::initializer_list<const char*> texts, TextLayout layout) {
    return InLayout(std::vector<std::string>(texts.begin(), texts.end()), layout);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const std::vector<std::string>& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<std::string> NumberRange(int first, int last, TextLayout layout, const char* format) {
    std::vector<std::string> texts;
    for (int n = first; n <= last; ++n) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, n);
        texts.emplace_back(buffer);
    }
    return InLayout(std::move(texts), layout);
}

std::vector<std::string> NumberPairs(int outerCount, int innerCount, TextLayout layout) {
    std::vector<std::string> texts;
    for (int outer = 1; outer <= outerCount; ++outer) {
        for (int inner = 1; inner <= innerCount; ++inner) {
            texts.push_back(std::to_string(outer) + "-" + std::to_string(inner));
        }
    }
    return InLayout(std::move(texts), layout);
}

std::vector<std::string> Repeated(std::size_t count, const char* text, TextLayout layout) {
    return std::vector<std::string>(count * EntriesPerItem(layout), text);
}

std::vector<std::string> SetItems(std::vector<std::string> entries, TextLayout layout,
                                  std::initializer_list<ItemText> items) {
    const std::size_t copies = EntriesPerItem(layout);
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
    return Join({std::move(entries), Items({"[variable]"}, layout)});
}

std::vector<std::string> BinaryCodes(std::size_t count, int digits, TextLayout layout) {
    std::vector<std::string> codes;
    codes.reserve(count);
    for (std::size_t value = 0; value < count; ++value) {
        std::string code;
        for (int bit = digits - 1; bit >= 0; --bit) {
            code.push_back(((value >> bit) & 1u) != 0 ? '1' : '0');
        }
        codes.push_back(std::move(code));
    }
    return InLayout(std::move(codes), layout);
}

namespace text_builders {

std::vector<std::string> PaddedTexts(std::vector<std::string> texts, std::size_t width,
                                     TextLayout layout) {
    for (std::string& text : texts) {
        if (text.size() < width) {
            text.append(width - text.size(), ' ');
        }
    }
    return InLayout(std::move(texts), layout);
}

} // namespace text_builders

std::vector<std::string> Padded(std::span<const char* const> items, std::size_t width,
                                TextLayout layout) {
    return text_builders::PaddedTexts(std::vector<std::string>(items.begin(), items.end()), width,
                                      layout);
}

std::vector<std::string> HalfSteps(int count, std::size_t width, TextLayout layout) {
    std::vector<std::string> numbers;
    for (int n = 0; n < count; ++n) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, n % 2 == 0 ? "%d" : "%d.5", n / 2);
        numbers.emplace_back(buffer);
    }
    return text_builders::PaddedTexts(std::move(numbers), width, layout);
}

std::vector<std::string> Copy(const TextTable& from) {
    std::vector<std::string> texts;
    texts.reserve(from.EntryCount());
    for (std::size_t i = 0; i < from.EntryCount(); ++i) {
        texts.emplace_back(from.Entry(i));
    }
    return texts;
}

std::vector<std::string> BilingualFromMono(const TextTable& mono) {
    return InLayout(Copy(mono), TextLayout::Bilingual);
}

bool ReplaceEvery(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) {
        return false;
    }
    bool changed = false;
    for (std::size_t pos = text.find(what); pos != std::string::npos;
         pos = text.find(what, pos + with.size())) {
        text.replace(pos, what.size(), with);
        changed = true;
    }
    return changed;
}

bool ReplaceItems(std::string& text, const TextTable& from, const TextTable& to) {
    bool changed = false;
    for (std::size_t i = 0; i < from.ItemCount(); ++i) {
        changed |= ReplaceEvery(text, from.Text(i), to.Text(i));
    }
    return changed;
}

std::vector<std::string> Replaced(std::vector<std::string> texts, std::string_view what,
                                  std::string_view with) {
    for (std::string& text : texts) {
        ReplaceEvery(text, what, with);
    }
    return texts;
}

std::vector<std::string> Replaced(const TextTable& from, std::string_view what,
                                  std::string_view with) {
    return Replaced(Copy(from), what, with);
}

} // namespace texttable
