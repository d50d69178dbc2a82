#pragma once
// The page classes the program has, by dialog id. A page library installs its class at start-up;
// the main window makes a registered page in its slot and a placeholder for any other.

#include "platform/base/Types.h"

#include <functional>
#include <memory>

class CWnd;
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

// The automatic detection dialog as the main window drives it: run modally while the target
// detects, refreshed by the detection's reports, closed when the detection ends.
class AutoDetectionDialog {
public:
    virtual ~AutoDetectionDialog() = default;
    virtual int RunModal() = 0;
    virtual void RefreshDetectionStatus() = 0;
    virtual void CloseDetection() = 0;
};
using AutoDetectionMaker = std::function<std::unique_ptr<AutoDetectionDialog>(
    CWnd* owner, DWORD interfaceWord, DWORD test, CUpdateDataStruct* data)>;
// Installs (or, with an empty maker, removes) the detection dialog's class.
void RegisterAutoDetectionDialog(AutoDetectionMaker maker);
// The installed maker, or null.
const AutoDetectionMaker* AutoDetectionDialogClass();

} // namespace app
