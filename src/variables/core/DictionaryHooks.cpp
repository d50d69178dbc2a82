#include "src/variables/core/DictionaryHooks.h"

#include <atomic>

namespace dictionary_hooks {

std::atomic<DictionaryBuilder> g_builder{nullptr};
std::atomic<StatusValueReader> g_reader{nullptr};

} // namespace dictionary_hooks

void SetDictionaryBuilder(DictionaryBuilder builder) {
    dictionary_hooks::g_builder.store(builder);
}

DictionaryBuilder GetDictionaryBuilder() {
    return dictionary_hooks::g_builder.load();
}

void SetStatusValueReader(StatusValueReader reader) {
    dictionary_hooks::g_reader.store(reader);
}

StatusValueReader GetStatusValueReader() {
    return dictionary_hooks::g_reader.load();
}
