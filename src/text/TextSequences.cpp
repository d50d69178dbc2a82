#include "src/text/TextSequences.h"

#include <string>

namespace textseq {

namespace {

int Copies(TextLayout layout) {
    return layout == TextLayout::Bilingual || layout == TextLayout::ScriptName ? 2 : 1;
}

} // namespace

std::vector<std::string> Items(std::initializer_list<const char*> texts, TextLayout layout) {
    std::vector<std::string> out;
    for (const char* text : texts) {
        for (int c = 0; c < Copies(layout); ++c) {
            out.emplace_back(text);
        }
    }
    return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const std::vector<std::string>& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<std::string> NumberPairs(int outerCount, int innerCount, TextLayout layout) {
    std::vector<std::string> out;
    for (int outer = 1; outer <= outerCount; ++outer) {
        for (int inner = 1; inner <= innerCount; ++inner) {
            const std::string text = std::to_string(outer) + "-" + std::to_string(inner);
            for (int c = 0; c < Copies(layout); ++c) {
                out.push_back(text);
            }
        }
    }
    return out;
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

std::vector<std::string> ReplaceAll(std::vector<std::string> texts, std::string_view what,
                                    std::string_view with) {
    for (std::string& text : texts) {
        ReplaceEvery(text, what, with);
    }
    return texts;
}

} // namespace textseq
