/*
 * Turns a script line into a flow record with usable bounds: a value of 5 after the first "="
 * gives count 5, 0 gives 1.
 */
#include "src/variables/core/ScriptPlayerContext.h"

#include "src/script_values/MacroValue.h"

void FlowBlock::Set(std::string_view line, std::int32_t begin, std::int32_t end, std::string text) {
    this->begin = begin < 0 ? 0 : begin;
    this->end = end < 0 ? 0 : end;
    const std::size_t equal = line.find('=');
    const std::int32_t passes =
        ParseInt32Prefix(equal == std::string_view::npos ? line : line.substr(equal + 1));
    count = passes <= 0 ? 1 : passes;
    this->text = std::move(text);
}
