#pragma once
// The page classes the program has, by dialog id. A page library installs its class at start-up;
// the main window makes a registered page in its slot and a placeholder for any other.

#include <functional>
#include <memory>

class CTravik200Dlg;
class CTravikPageBase;
class CUpdateDataStruct;

namespace app {

// Makes the page with the main window as its parent; the page creates its window (hidden) and
// takes its place in the main window.
using PageMaker =
    std::function<std::unique_ptr<CTravikPageBase>(CTravik200Dlg& window, CUpdateDataStruct* data)>;

// Installs (or, with an empty maker, removes) the class of a page's dialog id.
void RegisterPageClass(int dialogId, PageMaker maker);
// The maker of a dialog id, or null when the id has no class yet.
const PageMaker* PageClassOf(int dialogId);

} // namespace app
