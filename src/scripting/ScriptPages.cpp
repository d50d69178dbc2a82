/*
 * Links the controls of the program to the macro recorder and registers the script tab. A control
 * notice reaches OnControlNotice, which passes it on only while the target macro is recording.
 */
#include "src/scripting/ScriptPages.h"

#include "platform/ui/UiServices.h"
#include "src/macro/MacroApi.h"
#include "src/scripting/ScriptRecordPage.h"
#include "src/scripting/TabScript.h"
#include "src/system/TabTools.h"

#include <memory>

namespace script_pages {

// Neither object is owned. The script tab sets both when it is built and clears them in its
// destructor, before its data layer is destroyed.
CMacro* g_macro = nullptr;
IScriptDataLayer* g_dataLayer = nullptr;

void OnControlNotice(const ui::ControlNotice& notice) {
    CMacro* macro = g_macro;
    IScriptDataLayer* dataLayer = g_dataLayer;
    // Nothing is built while no recording runs: the observer sees every action of the program.
    if (macro == nullptr || !macro->IsRecording() || notice.page == nullptr) {
        return;
    }
    RecordMacroClickAPI(macro, MakeMacroClickNotice(notice), dataLayer);
}

} // namespace script_pages

void SetScriptRecordTarget(CMacro* macro, IScriptDataLayer* dataLayer) {
    script_pages::g_macro = macro;
    script_pages::g_dataLayer = dataLayer;
}

void RegisterScriptPages() {
    ui::SetControlObserver(&script_pages::OnControlNotice);
    // The tab is only built when the tools page calls this function.
    system_pages::RegisterToolsTab(CTabScript::IDD,
                                   [](CTabTools& page, CUpdateDataStruct* data, CMacro* macro) {
                                       return std::make_unique<CTabScript>(&page, macro, data);
                                   });
}
