// The script tab: its controls, the script rows and breakpoints, and the script files. Line
// building is in TabScript_Lines.cpp, record and play in TabScript_Play.cpp.
#include "src/scripting/TabScript.h"

#include "platform/base/InteractiveThread.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/AppSettings.h"
#include "src/app/Travik200App.h"
#include "src/controls/BytesEdit.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomLists.h"
#include "src/controls/EditLine.h"
#include "src/controls/PopupFileDialog.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/RkConnection.h"
#include "src/macro/MacroApi.h"
#include "src/macro/MacroFile.h"
#include "src/script_values/ScriptWindow.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/scripting/MacroStateDlg.h"
#include "src/scripting/ScriptLineHelper.h"
#include "src/scripting/ScriptMenuBuilder.h"
#include "src/scripting/ScriptPages.h"
#include "src/scripting/VariableSelectorDlg.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tab_script {

using ui::ControlTemplate;
using ui::Ctl;

constexpr UINT kToggle = ui::style::kTvkToggle;

// Our layout of template 273: the editor on the left, the button groups on the right.
constexpr ControlTemplate kControls[] = {
    {CTabScript::IDC_SELECTED_SCRIPT, Ctl::TvkLabel, "Selected Script", 0, false, {4, 4, 334, 12}},
    {CTabScript::IDC_LIST, Ctl::ListView, "", 0, false, {4, 20, 334, 282}},
    {CTabScript::IDC_GENERATION_GROUP,
     Ctl::TvkLabel,
     "Automatic Script Generation",
     0,
     false,
     {344, 4, 164, 11}},
    {CTabScript::IDC_RECORD, Ctl::TvkButton, "Record", 0, false, {344, 17, 52, 20}},
    {CTabScript::IDC_STOP, Ctl::TvkButton, "Stop", 0, false, {400, 17, 52, 20}},
    {CTabScript::IDC_PLAY, Ctl::TvkButton, "Play", 0, false, {456, 17, 52, 20}},
    {CTabScript::IDC_EDITING_GROUP, Ctl::TvkLabel, "Line Editing", 0, false, {344, 42, 164, 11}},
    {CTabScript::IDC_ADD, Ctl::TvkButton, "Add", 0, false, {344, 55, 52, 20}},
    {CTabScript::IDC_INSERT, Ctl::TvkButton, "Insert", 0, false, {400, 55, 52, 20}},
    {CTabScript::IDC_EDIT, Ctl::TvkButton, "Edit", 0, false, {456, 55, 52, 20}},
    {CTabScript::IDC_DELETE, Ctl::TvkButton, "Delete", 0, false, {344, 78, 52, 20}},
    {CTabScript::IDC_REPLACE, Ctl::TvkButton, "Replace", 0, false, {400, 78, 52, 20}},
    {CTabScript::IDC_ONE_TO_TWO, Ctl::TvkButton, "1 -> 2", 0, false, {456, 78, 52, 20}},
    {CTabScript::IDC_MENU_TYPE_LABEL, Ctl::TvkLabel, "Menu Type", 0, false, {344, 103, 52, 12}},
    {CTabScript::IDC_MENU_TYPE, Ctl::Combo, "", 0, false, {400, 101, 108, 14}},
    {CTabScript::IDC_FILE_GROUP, Ctl::TvkLabel, "File", 0, false, {344, 124, 164, 11}},
    {CTabScript::IDC_LOAD, Ctl::TvkButton, "Load", 0, false, {344, 137, 52, 20}},
    {CTabScript::IDC_SAVE, Ctl::TvkButton, "Save", 0, false, {400, 137, 52, 20}},
    {CTabScript::IDC_NEW, Ctl::TvkButton, "New", 0, false, {456, 137, 52, 20}},
    {CTabScript::IDC_TIPS_GROUP, Ctl::TvkLabel, "Play Tips", 0, false, {344, 162, 164, 11}},
    {CTabScript::IDC_PLAY_TIPS, Ctl::TvkButton, "Play Tips", kToggle, false, {344, 175, 108, 20}},
    {CTabScript::IDC_BREAK_GROUP, Ctl::TvkLabel, "Break Point", 0, false, {344, 200, 164, 11}},
    {CTabScript::IDC_BREAK_ADD, Ctl::TvkButton, "Add", 0, false, {344, 213, 52, 20}},
    {CTabScript::IDC_BREAK_REMOVE, Ctl::TvkButton, "Remove", 0, false, {400, 213, 52, 20}},
};

constexpr ui::DialogTemplate kTemplate{
    .id = CTabScript::IDD, .cx = 512, .cy = 307, .controls = kControls, .kind = ui::DlgKind::Child};

constexpr UINT kStopTimer = 1;
constexpr UINT kStopDelayMs = 500;
constexpr std::size_t kRowImageSize = 25;

constexpr const char* kBreakPointMessage =
    "\n Only script line beginning by connection1 or connection2,\n can be use to set break "
    "point.";

// Row marks: an empty circle for a row without breakpoint, a red disc for one with.
const std::vector<QPixmap>& RowImages() {
    // Built on the first call, which must come after the Qt application exists, since pixmaps need
    // it. The images then stay for the life of the program, so the address handed to the list
    // remains valid. Index 0 is the empty circle and index 1 the disc, the same numbers
    // RefreshBreakPointMarks uses.
    static const std::vector<QPixmap> images = [] {
        std::vector<QPixmap> made;
        for (int marked = 0; marked < 2; ++marked) {
            QPixmap pixmap(kRowImageSize, kRowImageSize);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(120, 120, 120), 1));
            painter.setBrush(marked != 0 ? QBrush(QColor(200, 30, 30)) : Qt::NoBrush);
            painter.drawEllipse(6, 6, 12, 12);
            made.push_back(pixmap);
        }
        return made;
    }();
    return images;
}

// Asks only for an equals sign with something before it: "a=1" and "a=" pass, "=1" and "a" do not.
// The value may be empty, so LoadScriptFile tests it separately.
bool HasValueAfterFirst(const std::string& line) {
    const std::size_t equal = line.find('=');
    return equal != std::string::npos && equal > 0;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed, because std::tolower is undefined for the negative
        // values a plain char can take.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Context help: the first row whose control holds the cursor.
constexpr ui::HelpRow kHelp[] = {
    {CTabScript::IDC_GENERATION_GROUP, 0x44001},
    {CTabScript::IDC_RECORD, 0x44002},
    {CTabScript::IDC_STOP, 0x44003},
    {CTabScript::IDC_PLAY, 0x44004},
    {CTabScript::IDC_PLAY_TIPS, 0x44005},
    {CTabScript::IDC_EDITING_GROUP, 0x44006},
    {CTabScript::IDC_ADD, 0x44007},
    {CTabScript::IDC_EDIT, 0x44008},
    {CTabScript::IDC_INSERT, 0x44009},
    {CTabScript::IDC_DELETE, 0x4400a},
    {CTabScript::IDC_REPLACE, 0x4400b},
    {CTabScript::IDC_FILE_GROUP, 0x4400c},
    {CTabScript::IDC_LOAD, 0x4400d},
    {CTabScript::IDC_SAVE, 0x4400e},
    {CTabScript::IDC_NEW, 0x4400f},
    {CTabScript::IDC_ONE_TO_TWO, 0x44010},
    {CTabScript::IDC_MENU_TYPE, 0x44011},
    {CTabScript::IDC_BREAK_ADD, 0x44012},
    {CTabScript::IDC_BREAK_REMOVE, 0x44013},
    {CTabScript::IDC_BREAK_GROUP, 0x44014},
    {CTabScript::IDC_TIPS_GROUP, 0x44005},
};
constexpr DWORD kHelpDefault = 0x44000;

} // namespace tab_script

// The tab as the play thread's script window: sent notices wait until the tab has handled them,
// posted ones are queued to the GUI thread. Once the tab is gone, notices are dropped.
class TabScriptWindow final : public IScriptWindow {
public:
    // Each queued call holds its own share of the alive flag, so one that runs after this object
    // has gone reads the flag and not the tab.
    explicit TabScriptWindow(CTabScript& tab) : m_tab(tab), m_alive(std::make_shared<bool>(true)) {}
    // Queued calls test the flag and then use the tab in the GUI thread. This destructor belongs
    // in the same thread, so that it cannot fall between those two steps.
    ~TabScriptWindow() override { *m_alive = false; }

    bool IsWindow() const override { return *m_alive; }
    void SendNotice(std::int32_t value) override {
        // In the GUI thread the notice is handled directly: queuing it and waiting would block the
        // very thread that has to run it.
        if (ui::IsGuiThread()) {
            m_tab.OnMacroNotice(value);
            return;
        }
        // Shared, so the promise lives until both the waiting thread and the queued call are done
        // with it.
        auto handled = std::make_shared<std::promise<void>>();
        std::future<void> done = handled->get_future();
        ui::PostToGui([tab = &m_tab, alive = m_alive, handled, value] {
            if (*alive) {
                tab->OnMacroNotice(value);
            }
            // Set even when the tab has gone, otherwise the sending thread would wait forever.
            handled->set_value();
        });
        done.wait();
    }
    void PostNotice(std::int32_t value) override {
        ui::PostToGui([tab = &m_tab, alive = m_alive, value] {
            if (!*alive) {
                return;
            }
            // The end of a play takes its own path through EndPlaySoon; other values go straight
            // to OnMacroNotice.
            if (value == MACRO_NOTICE_PLAY_ENDED) {
                tab->EndPlaySoon();
            } else {
                tab->OnMacroNotice(value);
            }
        });
    }
    void PostProgress(std::int32_t row) override {
        ui::PostToGui([tab = &m_tab, alive = m_alive, row] {
            if (*alive) {
                tab->OnProgress(row);
            }
        });
    }

private:
    CTabScript& m_tab;
    std::shared_ptr<bool> m_alive;
};

namespace tab_script {

// A unit whose link status word is this runs one test: no line is turned into Test 2's.
constexpr WORD kSingleTestStatus = 5106;

// The static lives inside the function, so it is constructed before its first use, whichever
// caller comes first.
std::function<WORD()>& LinkStatusSource() {
    static std::function<WORD()> source;
    return source;
}

// An installed source has priority over the program's connection. With neither the answer is 0,
// which differs from kSingleTestStatus, so the "1 -> 2" button stays visible without a link.
WORD LinkStatus() {
    if (const auto& source = LinkStatusSource()) {
        return source();
    }
    CTravik200App* app = AfxGetTravikApp();
    return app != nullptr && app->Connection() != nullptr ? app->Connection()->GetLinkStatus() : 0;
}

} // namespace tab_script

void CTabScript::SetLinkStatusSource(std::function<WORD()> source) {
    tab_script::LinkStatusSource() = std::move(source);
}

CTabScript::CTabScript(CWnd* parent, CMacro* macro, CUpdateDataStruct* data)
    : ToolsTab(tab_script::kTemplate, parent), m_hMacro(macro), m_pData(data),
      m_dataLayer(std::make_unique<UpdateDataScriptLayer>(data)),
      m_pScriptVariables(std::make_unique<CStringToStringDictionary>()),
      m_window(std::make_unique<TabScriptWindow>(*this)) {
    SetPlayThreadStarter(nullptr);
    // The data layer is lent to the observer as a plain pointer, and the destructor has to take it
    // back before the layer goes.
    SetScriptRecordTarget(macro, m_dataLayer.get());
    // Scripts reach files only inside the data folder (Scripts, PrintOut); RunTask starts only
    // the programs the operator allowed (a script is outside input).
    if (macro != nullptr && macro->Environment().dataRoot.empty()) {
        // Reached only while the macro's data root is empty, so an environment that already has
        // one is kept. Working on a copy preserves the fields not set here.
        ScriptEnvironment environment = macro->Environment();
        environment.dataRoot = platform::FolderPath(platform::Folder::Data);
        environment.allowedTasks = app::LoadAppSettings().scriptTasks;
        macro->SetEnvironment(environment);
    }
    // Comes last, so the record target and the script environment are set before the window is
    // made.
    Create(parent);
}

// The order matters. The recording is finished while its target is still set, and the target is
// cleared before the data layer is destroyed. CloseLineDialogs then stops the play thread, and
// only after that does the window object the thread reports to go.
CTabScript::~CTabScript() {
    FinishRecordingAtExit();
    SetScriptRecordTarget(nullptr, nullptr);
    CloseLineDialogs();
    m_window.reset();
}

std::string CTabScript::ScriptsFolder() {
    const std::string data = platform::FolderPath(platform::Folder::Data);
    // Ends in a slash, so a file name can be appended directly. An unknown data folder gives an
    // empty text and not "/Scripts/", which would lie at the root of the file system.
    return data.empty() ? std::string() : data + "/Scripts/";
}

BOOL CTabScript::OnInitDialog() {
    ToolsTab::OnInitDialog();
    SetWindowContextHelpId(IDD);
    SetHelpTable(tab_script::kHelp, tab_script::kHelpDefault);
    // Made before EditingRefresh is called below, which can switch dragging on only when the list
    // object exists.
    m_listScript = std::make_unique<CCustomList>(GetDlgItem(IDC_LIST)->Widget());
    m_listScript->SetImageList(&tab_script::RowImages());
    // The editor has no header row.
    if (auto* tree = qobject_cast<QTreeView*>(GetDlgItem(IDC_LIST)->Widget())) {
        tree->setHeaderHidden(true);
    }
    // The script families the unit's naming allows, by naming id: both, SDH terms, SONET terms.
    auto& menuType = Control<CComboBox>(IDC_MENU_TYPE);
    const auto names = [this](BYTE id) {
        // Without a data object no naming matches, and the combo box stays empty.
        return m_pData != nullptr && m_pData->GetNamingMode(id) == 1;
    };
    // The first match decides. The item data carries the family, not the row: when SDH stands
    // alone it is row 0 but still has data 1.
    if (names(CUpdateDataStruct::kNamingBoth)) {
        menuType.SetItemData(menuType.AddString("SONET"), 0);
        menuType.SetItemData(menuType.AddString("SDH"), 1);
    } else if (names(CUpdateDataStruct::kNamingSdh)) {
        menuType.SetItemData(menuType.AddString("SDH"), 1);
    } else if (names(CUpdateDataStruct::kNamingSonet)) {
        menuType.SetItemData(menuType.AddString("SONET"), 0);
    }
    menuType.SetCurSel(0);
    if (tab_script::LinkStatus() == tab_script::kSingleTestStatus) {
        // Hiding lasts where disabling would not: EditingRefresh and OnListClick enable this
        // button again when there are rows.
        GetDlgItem(IDC_ONE_TO_TWO)->ShowWindow(SW_HIDE);
    }
    // Starts latched but disabled; loading a script with rows or saving one enables it.
    PressButton(IDC_PLAY_TIPS, true);
    EnableButton(IDC_PLAY_TIPS, false);
    EnableButton(IDC_STOP, false);
    EnableButton(IDC_PLAY, false);
    EditingRefresh();
    // Save is not among the buttons EditingRefresh sets, so it is disabled separately.
    EnableButton(IDC_SAVE, false);
    // Label 1929 keeps its template caption until a script is loaded, saved, recorded or new.

    MapClick(IDC_RECORD, [this] { OnClickRecord(); });
    MapClick(IDC_STOP, [this] { OnClickStop(); });
    MapClick(IDC_PLAY, [this] { OnClickPlay(); });
    // One menu serves three buttons, and the argument tells them apart: 1 for Add, 2 for Insert, 0
    // for Replace.
    MapClick(IDC_ADD, [this] { OpenScriptMenu(1); });
    MapClick(IDC_INSERT, [this] { OpenScriptMenu(2); });
    MapClick(IDC_REPLACE, [this] { OpenScriptMenu(0); });
    MapClick(IDC_EDIT, [this] { OnClickEdit(); });
    MapClick(IDC_DELETE, [this] { OnClickDelete(); });
    MapClick(IDC_ONE_TO_TWO, [this] { OnClickOneToTwo(); });
    MapClick(IDC_LOAD, [this] { OnClickLoad(); });
    MapClick(IDC_SAVE, [this] { SaveScriptAs(); });
    MapClick(IDC_NEW, [this] { OnClickNew(); });
    MapClick(IDC_PLAY_TIPS, [this] { OnClickPlayTips(); });
    MapClick(IDC_BREAK_ADD, [this] { OnClickBreakAdd(); });
    MapClick(IDC_BREAK_REMOVE, [this] { OnClickBreakRemove(); });
    MapCommand(IDC_LIST, LVN_SELCHANGE, [this] { OnListClick(); });
    return TRUE;
}

// When the window goes before the object, the destructor repeats both calls, so they have to bear
// running twice.
void CTabScript::OnDestroy() {
    FinishRecordingAtExit();
    CloseLineDialogs();
}

bool CTabScript::OnCommand(int id, int code) {
    // The list reports the end of a drag under its own command id, which is taken here before the
    // base class sees it.
    if (id == CCustomList::kDragEndCommand) {
        OnDrop();
        return true;
    }
    return ToolsTab::OnCommand(id, code);
}

// --- Buttons and state

void CTabScript::EnableButton(int id, bool enable) {
    if (CWnd* button = GetDlgItem(id)) {
        button->EnableWindow(enable ? TRUE : FALSE);
    }
}

void CTabScript::PressButton(int id, bool pressed) {
    if (CWnd* button = GetDlgItem(id)) {
        CTvkBttn(button->Widget()).SetValue(pressed ? 1 : 0);
    }
}

bool CTabScript::IsPressed(int id) const {
    CWnd* button = GetDlgItem(id);
    return button != nullptr && CTvkBttn(button->Widget()).GetValue() != 0;
}

void CTabScript::SetModified(bool modified) {
    // Changes the flag only; callers set the Save button themselves.
    m_bModified = modified;
}

void CTabScript::ShowCurrentScript(const std::string& path) {
    if (CWnd* label = GetDlgItem(IDC_SELECTED_SCRIPT)) {
        CTvkStatic(label->Widget()).SetCaption("Current Script: " + path);
    }
}

INT_PTR CTabScript::Message(const std::string& text, UINT style) {
    return PopupMessageOwner::ShowMessage(this, text, style);
}

// Call this after a change in the number of rows. Add, Insert and Save are left as they are, since
// they do not depend on this check.
void CTabScript::EditingRefresh() {
    const bool rows = RowCount() > 0;
    for (int id : {IDC_PLAY, IDC_DELETE, IDC_EDIT, IDC_REPLACE, IDC_BREAK_ADD, IDC_BREAK_REMOVE,
                   IDC_ONE_TO_TWO}) {
        EnableButton(id, rows);
    }
    if (m_listScript) {
        m_listScript->EnableDrag(true);
    }
}

void CTabScript::EnableTab(BOOL enable) {
    EnableWindow(enable);
}

// An open input request follows the state of the tab. CloseLineDialogs calls CWnd::EnableWindow
// instead, which leaves the request alone.
void CTabScript::EnableWindow(BOOL enable) {
    CWnd::EnableWindow(enable);
    if (m_pInputRequest != nullptr && m_pInputRequest->GetSafeHwnd() != nullptr) {
        m_pInputRequest->EnableWindow(enable);
    }
}

// The dialog leaves the main window's list before its window is destroyed, so the list never
// refers to a destroyed window. Calling this with no dialog does nothing.
void CTabScript::DestroyStateDialog() {
    if (m_pStateDlg != nullptr) {
        m_pStateDlg->Unregister();
        m_pStateDlg->DestroyWindow();
        m_pStateDlg.reset();
    }
}

void CTabScript::ShowStateDialog(bool show) {
    // Without a state dialog nothing changes, and the breakpoints stay set.
    if (m_pStateDlg == nullptr) {
        return;
    }
    if (show) {
        m_pStateDlg->ShowWindow(SW_SHOW);
        m_pStateDlg->SetAutoPause(true);
        m_pStateDlg->CenterWindow();
    } else {
        // Once the panel is hidden the operator has no Play button there to continue a held run.
        // The breakpoints are therefore dropped, and SetAutoPause(false) also lifts a pause that
        // is in force.
        m_setBreakPoints.clear();
        RefreshBreakPointMarks();
        m_pStateDlg->SetAutoPause(false);
        m_pStateDlg->ShowWindow(SW_HIDE);
    }
}

void CTabScript::CloseLineDialogs() {
    CWnd::EnableWindow(TRUE);
    // The play is stopped before its panel is destroyed in the next step.
    StopPlayThread();
    DestroyStateDialog();
    PopupMessageOwner::CloseChildDialog();
    if (m_pSelector != nullptr) {
        m_pSelector->EndDialog(IDCANCEL);
    }
    m_pInputRequest.reset();
    CWnd::EnableWindow(TRUE);
    // The chooser is a local of ChooseFile, so it is only told to end, not deleted. Its own child
    // dialog is closed first; DoModal then returns there with an answer other than IDOK.
    if (m_pFileDialog != nullptr) {
        m_pFileDialog->CloseChildDialog();
        m_pFileDialog->EndDialog(IDCANCEL);
    }
    if (QMenu* menu = OpenMenu()) {
        menu->close();
    }
}

// --- Rows

std::string CTabScript::EditRowText() const {
    return RowText(m_nEditRow);
}

void CTabScript::SetEditRowText(const std::string& text) {
    // An edit row outside the list is ignored: with three rows only 0 to 2 are written.
    if (m_listScript && m_nEditRow >= 0 && m_nEditRow < RowCount()) {
        m_listScript->SetItemText(m_nEditRow, 0, text);
    }
}

void CTabScript::DeleteEditRow() {
    if (m_listScript && m_nEditRow >= 0 && m_nEditRow < RowCount()) {
        RemoveRow(m_nEditRow);
    }
}

int CTabScript::RowCount() const {
    // Reads as no rows before OnInitDialog has made the list.
    return m_listScript ? m_listScript->GetItemCount() : 0;
}

std::string CTabScript::RowText(int row) const {
    return m_listScript ? m_listScript->GetItemText(row, 0) : std::string();
}

int CTabScript::SelectedRow() const {
    return m_listScript ? m_listScript->GetSelectionMark() : -1;
}

void CTabScript::SelectRow(int row) {
    if (m_listScript && row >= 0 && row < RowCount()) {
        m_listScript->SetSelectionMark(row);
        m_listScript->EnsureVisible(row);
    }
}

void CTabScript::RefreshBreakPointMarks() {
    if (m_listScript && RowCount() > 0) {
        // The list gets the set itself as well as the icons, so both have to be renewed when a
        // breakpoint changes.
        m_listScript->SetMarkedRows(m_setBreakPoints);
        // Only a row whose mark changes is set again: a new icon per row would make the list
        // redo its work for every row of a long script.
        const int rows = RowCount();
        for (int row = 0; row < rows; ++row) {
            const int image = m_setBreakPoints.count(row) != 0 ? 1 : 0;
            if (m_listScript->GetItemImage(row) != image) {
                m_listScript->SetItemImage(row, image);
            }
        }
    }
}

// Breakpoints are row numbers, so those below the removed row move up by one. With breakpoints 2,
// 5 and 7, removing row 5 drops its own mark and leaves 2 and 6. The caller has to pass a row that
// exists.
void CTabScript::RemoveRow(int row) {
    m_setBreakPoints.erase(row);
    std::set<int> moved;
    for (int mark : m_setBreakPoints) {
        moved.insert(mark > row ? mark - 1 : mark);
    }
    m_setBreakPoints = std::move(moved);
    // The row goes before the refresh, which compares the moved numbers with the rows as they then
    // stand.
    m_listScript->DeleteItem(row);
    RefreshBreakPointMarks();
}

void CTabScript::OnListClick() {
    int row = SelectedRow();
    if (row < 0) {
        // A click that leaves nothing selected falls back to the row clicked last, so the
        // selection is not lost. Before any row was clicked, SelectRow ignores a number outside
        // the list.
        row = m_nLastClickedRow;
    } else {
        m_nLastClickedRow = row;
    }
    SelectRow(row);
    const bool enable = row >= 0 && RowCount() > 0;
    EnableButton(IDC_BREAK_ADD, enable);
    EnableButton(IDC_BREAK_REMOVE, enable);
    EnableButton(IDC_ONE_TO_TWO, enable);
}

void CTabScript::OnClickEdit() {
    const int row = SelectedRow();
    if (row < 0 || RowText(row).empty()) {
        return;
    }
    CEditLine editor(this);
    editor.m_strText = RowText(row);
    // An emptied text counts as a cancel, so editing cannot leave an empty row.
    if (editor.DoModal() == IDOK && !editor.m_strText.empty()) {
        EnableButton(IDC_SAVE, true);
        m_listScript->SetItemText(row, 0, editor.m_strText);
        SetModified(true);
    }
}

void CTabScript::OnClickDelete() {
    if (RowCount() == 0) {
        return;
    }
    const int selected = SelectedRow();
    // With nothing selected the first row is deleted, and no row is selected afterwards.
    const int row = selected >= 0 ? selected : 0;
    SetModified(true);
    RemoveRow(row);
    if (selected >= 0 && RowCount() > 0) {
        // Keeps the selection at the same place, or on the new last row: deleting row 4 of five
        // rows leaves four, and min(4, 3) selects row 3.
        SelectRow(std::min(row, RowCount() - 1));
    }
    EnableButton(IDC_SAVE, true);
    m_listScript->FitColumnWidth();
    EditingRefresh();
}

void CTabScript::OnClickOneToTwo() {
    const int row = SelectedRow();
    if (row < 0 || RowText(row).empty()) {
        return;
    }
    // The whole line is put in lower case so that any spelling of the word is found. The row is
    // stored that way too, including the part after the equals sign.
    std::string text = tab_script::Lower(RowText(row));
    for (std::size_t at = text.find("connection1"); at != std::string::npos;
         at = text.find("connection1", at)) {
        // 11 is the length of "connection1". Every occurrence is replaced, so
        // "connection1.a=connection1.b" becomes "connection2.a=connection2.b". The search goes on
        // from the replaced word, which no longer matches, so the loop ends.
        text.replace(at, 11, "connection2");
    }
    m_listScript->SetItemText(row, 0, text);
    EnableButton(IDC_SAVE, true);
    SetModified(true);
}

void CTabScript::OnDrop() {
    // The list has already inserted the copy, so list and file differ in every mode.
    const int from = m_listScript->DroppedFromRow();
    const int drop = m_listScript->DroppedAtRow();
    if (from < 0 || drop < 0) {
        return; // dropped where it began: nothing was inserted
    }
    // The breakpoints at or after the drop row follow their rows down; the copy keeps the dragged
    // row's breakpoint.
    const bool marked = m_setBreakPoints.count(from) != 0;
    std::set<int> moved;
    for (int mark : m_setBreakPoints) {
        // With breakpoints 1 and 4, dragging row 1 to row 3 moves 4 to 5 and keeps 1. The copy
        // then adds 3, which gives 1, 3 and 5.
        moved.insert(mark >= drop ? mark + 1 : mark);
    }
    if (marked) {
        moved.insert(drop);
    }
    m_setBreakPoints = std::move(moved);
    EnableButton(IDC_SAVE, true);
    SetModified(true);
    RefreshBreakPointMarks();
}

void CTabScript::OnClickBreakAdd() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    if (RowText(row).find(".telecom.") == std::string::npos) {
        Message(tab_script::kBreakPointMessage, 0x30);
        return;
    }
    // The first row gets no breakpoint here, and the request is dropped without a message.
    if (row != 0) {
        m_setBreakPoints.insert(row);
        RefreshBreakPointMarks();
    }
}

void CTabScript::OnClickBreakRemove() {
    const int row = SelectedRow();
    if (row >= 0) {
        m_setBreakPoints.erase(row);
        RefreshBreakPointMarks();
    }
}

void CTabScript::OnClickPlayTips() {
    // The toggle has changed by the time its click is handled, so its value is the visibility
    // wanted now.
    ShowStateDialog(IsPressed(IDC_PLAY_TIPS));
}

// --- Files

std::string CTabScript::ChooseFile(const std::string& title, int saveMode, int& answer,
                                   const char* folder, const char* filter) {
    // The chooser is offered the name of the current script without its folder: "/x/Scripts/a.txt"
    // gives "a.txt". Both kinds of slash are accepted, and a name with neither is used whole.
    const std::size_t slash = m_strScriptFile.find_last_of("/\\");
    const std::string name =
        slash == std::string::npos ? m_strScriptFile : m_strScriptFile.substr(slash + 1);
    // Files go only inside the data folder: one that cannot be used is told, and nothing is
    // chosen (never a folder taken from the file system's root).
    const std::string data = platform::FolderPathNoCreate(platform::Folder::Data);
    // This text is shown when the data folder is empty, because the condition below then skips
    // EnsureFolder and no other cause is filled in.
    std::string cause = "no home folder could be found";
    if (data.empty() || platform::EnsureFolder(data + "/" + folder, &cause) != 0) {
        Message("The data folder " + (data.empty() ? std::string("of the program") : data) +
                    " cannot be used: " + cause + ". No script file can be chosen.",
                0x10);
        answer = IDCANCEL;
        return {};
    }
    const std::string start = data + "/" + folder + "/";
    // Cleared before the dialog runs, so a cancelled choice cannot leave the name from an earlier
    // one behind.
    m_strChooserMadeFile.clear();
    CPopupFileDialog chooser(this, title, saveMode, start, name, filter, 0);
    // Set only while the dialog runs, which lets CloseLineDialogs end it from outside. It has to
    // be null again before the local object goes.
    m_pFileDialog = &chooser;
    answer = static_cast<int>(chooser.DoModal());
    m_pFileDialog = nullptr;
    if (answer != IDOK) {
        return {};
    }
    std::string path = chooser.GetPathName();
    // Stars left over from a file pattern are taken out, so "a*.txt" becomes "a.txt". This can
    // leave an empty path together with IDOK, which is why the callers test the path as well as
    // the answer.
    path.erase(std::remove(path.begin(), path.end(), '*'), path.end());
    // The made file is remembered only when it is the very path returned, since SaveScriptAs
    // passes the name on for removal.
    m_strChooserMadeFile = chooser.MadeFile() == path ? path : std::string();
    return path;
}

bool CTabScript::LoadScriptFile(const std::string& path) {
    ui::CWaitCursor wait;
    // A long script takes a while: the window is drawn meanwhile (input waits until the load is
    // over, as during any wait of the window's thread).
    platform::WaitPumping pump;
    // The whole file is read and checked first: one that is not a script leaves the tab as it was.
    std::string text;
    // The reason for a refusal is left in m_strLoadFault, from which OnClickLoad builds its
    // message.
    if (!ReadScriptText(path, text, m_strLoadFault)) {
        return false;
    }
    pump.PumpIfDue();
    ShowCurrentScript(path);
    // Variables and breakpoints belong to the script being replaced, so they go together with its
    // rows.
    m_pScriptVariables->RemoveAll();
    m_setBreakPoints.clear();
    m_listScript->DeleteAllItems();
    // The rows go in in batches, each one insertion into the list: the cost is the rows' own,
    // and the window is drawn between two batches.
    constexpr std::size_t kBatch = 4096;
    std::vector<std::string> rows;
    rows.reserve(kBatch);
    const std::string_view all(text);
    std::size_t from = 0;
    while (from < all.size()) {
        // The last line needs no line end. In "a=1\r\nb=2" the first line ends at 4 and the next
        // starts at 5. No further line end is found, so the end becomes 8 and the next start 9,
        // which stops the loop. A line end at the very end of the file adds no empty row.
        std::size_t end = all.find('\n', from);
        if (end == std::string_view::npos) {
            end = all.size();
        }
        std::string line(all.substr(from, end - from));
        from = end + 1;
        // WriteScriptFile ends its rows with both characters, and the carriage return must not
        // become part of the row.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (tab_script::HasValueAfterFirst(line)) {
            const std::size_t equal = line.find('=');
            const std::string_view name = std::string_view(line).substr(0, equal);
            const std::string_view value = std::string_view(line).substr(equal + 1);
            // Lines that declare a variable enter its name in brackets with an empty value:
            // "advancedfeature.variabledefine=count" inserts "[count]". The comparison is
            // case-sensitive and looks anywhere in the part before the first equals sign.
            if ((name.find("advancedfeature.environmentvariable.declare") != std::string::npos ||
                 name.find("advancedfeature.variabledefine") != std::string::npos) &&
                !value.empty()) {
                CMacroValue empty;
                empty.SetText("");
                m_pScriptVariables->Insert("[" + std::string(value) + "]", empty);
            }
        }
        // The views above look into this line, so it may be moved away only after their last use.
        // Empty lines are kept as rows too, so row numbers match the lines of the file.
        rows.push_back(std::move(line));
        if (rows.size() == kBatch) {
            m_listScript->AppendItems(rows, 0);
            // Clearing keeps the reserved capacity, so the next batch needs no new allocation for
            // the vector.
            rows.clear();
            pump.PumpIfDue();
        }
    }
    // Adds the rest, which may be none: 10,000 lines make two batches of 4096 and a last one of
    // 1808.
    m_listScript->AppendItems(rows, 0);
    pump.PumpIfDue();
    m_listScript->FitColumnWidth();
    RefreshBreakPointMarks();
    return true;
}

bool CTabScript::WriteScriptFile(const std::string& path) {
    // Written aside and renamed over the old file: a write that fails half-way leaves the old
    // script as it was, and the operator is told why.
    platform::SafeFileWriter out(path);
    // Stops at the first failed write; the cause is then taken from the result of Commit.
    for (int row = 0; row < RowCount() && !out.Failed(); ++row) {
        out.Write(RowText(row));
        out.Write("\r\n");
    }
    const platform::FileWriteResult result = out.Commit();
    if (!result) {
        Message(platform::SaveFailedText("The script file " + path, result) + ".", 0x10);
        return false;
    }
    // The label changes only once the file is in place, so it never names a script whose write
    // failed.
    ShowCurrentScript(path);
    return true;
}

int CTabScript::SaveScriptAs() {
    int answer = IDCANCEL;
    const std::string path = ChooseFile("Save Script File", CPopupFileDialog::kSaveMode, answer);
    if (answer != IDOK) {
        return answer;
    }
    // The empty file the chooser made for a new name goes before the write: the script reaches
    // the name only whole, so a failed save or a crash meanwhile leaves the folder as it was.
    CPopupFileDialog::RemoveMadeFile(m_strChooserMadeFile, path);
    m_strChooserMadeFile.clear();
    // Nothing is marked saved until the file is written: a failed write keeps the changes, the
    // chosen name and the Save button as they were.
    if (!path.empty() && !WriteScriptFile(path)) {
        // A failed write is answered as a cancel, which makes OnClickLoad stop before it replaces
        // rows that are not saved.
        return IDCANCEL;
    }
    EnableButton(IDC_SAVE, false);
    SetModified(false);
    m_strSelectedFile = path;
    if (!path.empty()) {
        EnableButton(IDC_PLAY, true);
        EnableButton(IDC_PLAY_TIPS, true);
        // ChooseFile offers this name again the next time.
        m_strScriptFile = path;
    }
    return answer;
}

void CTabScript::OnClickLoad() {
    if (m_bModified) {
        const INT_PTR reply = Message("\n You have made change(s) to the current file, \n do you "
                                      "want to save it before loading?",
                                      0x22);
        if (reply != IDNO && SaveScriptAs() != IDOK) {
            return;
        }
    }
    SetModified(false);
    int answer = IDCANCEL;
    const std::string path = ChooseFile("Load Script File", 0, answer);
    if (answer != IDOK) {
        return;
    }
    if (!path.empty() && !LoadScriptFile(path)) {
        Message("The file <<" + path + ">> is not loaded: " + m_strLoadFault + ".", 0x10);
        EditingRefresh();
        return;
    }
    m_strSelectedFile = path;
    if (!path.empty()) {
        // A file without rows leaves Play, Play Tips and Save disabled, as there is nothing to run
        // or write.
        const bool rows = RowCount() > 0;
        EnableButton(IDC_PLAY, rows);
        EnableButton(IDC_PLAY_TIPS, rows);
        EnableButton(IDC_SAVE, rows);
        if (rows) {
            SelectRow(0);
        }
        m_strScriptFile = path;
    }
    EditingRefresh();
}

void CTabScript::OnClickNew() {
    if (m_bModified && Message("\n\n Do you want to discard change?", 0x22) != IDYES) {
        return;
    }
    EnableButton(IDC_STOP, false);
    EnableButton(IDC_PLAY, false);
    EnableButton(IDC_PLAY_TIPS, false);
    m_pScriptVariables->RemoveAll();
    SetModified(false);
    m_strSelectedFile.clear();
    m_setBreakPoints.clear();
    ShowCurrentScript("No script select");
    m_listScript->DeleteAllItems();
    // Without this the chooser would go on offering the name of the script just closed.
    m_strScriptFile.clear();
    EnableButton(IDC_SAVE, RowCount() > 0);
    EditingRefresh();
}

bool CTabScript::HasScriptVariables() const {
    // Counts the names entered from declaration lines; loading a script or starting a new one
    // empties the dictionary first.
    return m_pScriptVariables->GetCount() != 0;
}

IScriptWindow* CTabScript::PlayWindow() const {
    // The tab keeps ownership. The pointer is valid until the destructor resets m_window, which
    // happens after the play thread has been stopped.
    return m_window.get();
}
