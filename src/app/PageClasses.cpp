/*
 * Keeps the makers of pages by dialog id and a single maker for the detection dialog, for callers
 * to look up.
 */
#include "src/app/PageClasses.h"

#include <map>

namespace page_classes {

// Built on first use, so registration during static initialization finds it ready.
std::map<int, app::PageMaker>& Registry() {
    static std::map<int, app::PageMaker> registry;
    return registry;
}

app::AutoDetectionMaker& Detection() {
    static app::AutoDetectionMaker maker;
    return maker;
}

} // namespace page_classes

void app::RegisterPageClass(int dialogId, PageMaker maker) {
    if (maker) {
        page_classes::Registry()[dialogId] = std::move(maker);
    } else {
        page_classes::Registry().erase(dialogId);
    }
}

// The pointer leads into the map and dangles once that id is removed.
const app::PageMaker* app::PageClassOf(int dialogId) {
    const auto& registry = page_classes::Registry();
    const auto found = registry.find(dialogId);
    return found == registry.end() ? nullptr : &found->second;
}

void app::RegisterAutoDetectionDialog(AutoDetectionMaker maker) {
    page_classes::Detection() = std::move(maker);
}

const app::AutoDetectionMaker* app::AutoDetectionDialogClass() {
    const auto& maker = page_classes::Detection();
    return maker ? &maker : nullptr;
}
