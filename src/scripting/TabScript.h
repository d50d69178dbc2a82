#pragma once
// The script tab of the tools page: a script editor (one row per line) with breakpoint marks,
// lines built from the script menu, files loaded and saved, recording of the user's actions, and
// plays on a thread of their own that the tab follows line by line.

#include "src/controls/PopupMessageErrorDlg.h"
#include "src/scripting/UserInputRequest.h"
#include "src/system/ToolsTabs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

class CCustomList;
class CMacro;
class CMacroStateDlg;
class CPopupFileDialog;
class CStringToStringDictionary;
class CUpdateDataStruct;
class IScriptDataLayer;
class QMenu;
class QPoint;
class ScriptMenuBuilder;
class TabScriptWindow;
class IScriptWindow;

class CTabScript : public system_pages::ToolsTab,
                   private PopupMessageOwner,
                   public IInputRequestOwner {
public:
    static constexpr int IDD = 273;
    static constexpr int IDC_LIST = 1012;
    static constexpr int IDC_SELECTED_SCRIPT = 1929;
    static constexpr int IDC_GENERATION_GROUP = 1932;
    static constexpr int IDC_RECORD = 1099;
    static constexpr int IDC_STOP = 1101;
    static constexpr int IDC_PLAY = 1221;
    static constexpr int IDC_EDITING_GROUP = 1931;
    static constexpr int IDC_ADD = 1225;
    static constexpr int IDC_INSERT = 1227;
    static constexpr int IDC_EDIT = 1226;
    static constexpr int IDC_DELETE = 1224;
    static constexpr int IDC_REPLACE = 1229;
    static constexpr int IDC_ONE_TO_TWO = 1231;
    static constexpr int IDC_MENU_TYPE_LABEL = 1935;
    static constexpr int IDC_MENU_TYPE = 4200;
    static constexpr int IDC_FILE_GROUP = 1930;
    static constexpr int IDC_LOAD = 1223;
    static constexpr int IDC_SAVE = 1228;
    static constexpr int IDC_NEW = 1230;
    static constexpr int IDC_TIPS_GROUP = 1933;
    static constexpr int IDC_PLAY_TIPS = 2211;
    static constexpr int IDC_BREAK_GROUP = 1934;
    static constexpr int IDC_BREAK_ADD = 1100;
    static constexpr int IDC_BREAK_REMOVE = 1102;

    CTabScript(CWnd* parent, CMacro* macro, CUpdateDataStruct* data);
    ~CTabScript() override;

    // ToolsTab.
    void OnToolsItem(DWORD) override {}
    void EnableTab(BOOL enable) override;
    void CloseChildDialogs() override { CloseLineDialogs(); }

    void EnableWindow(BOOL enable);
    void CloseLineDialogs();

    // A notice of the macro engine or of the tab's own Stop (value as the engine gives it).
    void OnMacroNotice(std::int32_t value);
    // The engine's end notice: the end handling runs at once on the tab's timer, outside the
    // handling of posted notices (it waits for the play thread, whose last posts must get
    // through meanwhile).
    void EndPlaySoon();
    // The player's next source row: selects it, pauses at breakpoints, lets the player go on.
    void OnProgress(std::int32_t row);
    // A command of the script menu: completes and places its line.
    void OnMenuCommand(std::int32_t commandId);

    bool LoadScriptFile(const std::string& path);
    // False (and the operator told why) when the file could not be written; the old file stays.
    bool WriteScriptFile(const std::string& path);
    void StopPlayThread();
    void RefreshBreakPointMarks();

    // Starts the play thread on its body; throws std::system_error when the system cannot start
    // one. The default starts a std::thread; a test puts in one that holds or refuses the start.
    // Where every script tab reads the connection's link status word when it opens (none
    // given: the program's connection; 0 without one).
    static void SetLinkStatusSource(std::function<WORD()> source);
    using PlayThreadStarter = std::function<std::thread(std::function<void()>)>;
    void SetPlayThreadStarter(PlayThreadStarter starter);

    // State seen by tests and the state dialog.
    std::string RowText(int row) const;
    int RowCount() const;
    int SelectedRow() const;
    void SelectRow(int row);
    const std::set<int>& BreakPoints() const { return m_setBreakPoints; }
    bool IsModified() const { return m_bModified; }
    bool IsRecording() const { return m_bRecording; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsPlayStarted() const { return m_bPlayStarted; }
    bool HasPlayThread() const { return m_playThread.joinable(); }
    const std::string& SelectedFile() const { return m_strSelectedFile; }
    // The state dialog of the running play (null when none).
    CMacroStateDlg* StateDialog() const { return m_pStateDlg.get(); }
    // The open script menu (null when none); the tab builds a new one for every opening.
    QMenu* OpenMenu() const;
    // The screen point the script menu opens at for a line action (1 add, 2 insert, 0 replace).
    QPoint ScriptMenuPoint(int lineAction);
    // The folder the file choosers open in.
    static std::string ScriptsFolder();
    // The open user input request (null when none).
    CUserInputRequest* InputRequest() const { return m_pInputRequest.get(); }
    int EditRow() const { return m_nEditRow; }

    // IInputRequestOwner: the row the last script-menu line went to.
    std::string EditRowText() const override;
    void SetEditRowText(const std::string& text) override;
    void DeleteEditRow() override;
    CStringToStringDictionary* ScriptVariables() override { return m_pScriptVariables.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnDestroy() override;
    void OnTimer(UINT id) override;
    bool OnCommand(int id, int code) override;

private:
    void OnClickRecord();
    void OnClickStop();
    void OnClickPlay();
    void OnClickLoad();
    int SaveScriptAs();
    void OnClickNew();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickOneToTwo();
    void OnClickBreakAdd();
    void OnClickBreakRemove();
    void OnClickPlayTips();
    void OnListClick();
    void OnDrop();
    void OpenScriptMenu(int lineAction);
    void DestroyStateDialog();
    void ShowStateDialog(bool show);
    void PlaceLine(const std::string& text);
    void EditingRefresh();
    void EndOfPlayOrRecording();
    // Ends a recording still open as the tab goes: written as Stop writes it, a failure told.
    void FinishRecordingAtExit();
    void WaitForPlayThread();
    void ShowWaitCursor(bool show);
    void RemoveRow(int row);
    void EnableButton(int id, bool enable);
    void PressButton(int id, bool pressed);
    bool IsPressed(int id) const;
    void SetModified(bool modified);
    void ShowCurrentScript(const std::string& path);
    INT_PTR Message(const std::string& text, UINT style);
    // A file chosen in the tab's chooser; empty when cancelled (answer in `answer`).
    std::string ChooseFile(const std::string& title, int saveMode, int& answer,
                           const char* folder = "Scripts",
                           const char* filter = "Script File (*.scp)|*.scp||");
    // Completes a script-menu line with its selector or file chooser; false places nothing.
    bool CompleteLine(std::string& text);
    // Stage 1 of the line building: the selector the line's words ask for.
    bool RunSelector(std::string& text);
    // The selectors: each completes the line's words; false places nothing.
    bool SelectUnit(std::string& text);
    bool SelectRate(std::string& text);
    bool SelectBytes(std::string& text);
    bool SelectVariable(std::string& text);
    bool SelectBits(std::string& text);
    bool HasScriptVariables() const;
    // The tab as the play thread sees it.
    IScriptWindow* PlayWindow() const;
    // Stage 2: the user input request (or file chooser) the line's words ask for.
    bool RequestInput(std::string& text);
    void NewInputRequest(int mode, int textLimit);
    // The file chooser of a line naming a file word; false places nothing.
    bool ChooseLineFile(std::string& text);
    // Runs a selector modally, known to CloseLineDialogs while it runs.
    INT_PTR RunModal(CDialog& dialog);

    CMacro* m_hMacro;
    CUpdateDataStruct* m_pData;
    std::unique_ptr<IScriptDataLayer> m_dataLayer;
    std::unique_ptr<CCustomList> m_listScript;
    std::unique_ptr<CStringToStringDictionary> m_pScriptVariables;
    std::unique_ptr<TabScriptWindow> m_window;
    std::unique_ptr<ScriptMenuBuilder> m_pScriptMenu;
    std::set<int> m_setBreakPoints;
    int m_nEditRow = 0;
    int m_nLineAction = 1;
    int m_nLastClickedRow = 0;
    std::string m_strScriptFile = "Script";
    std::string m_strSelectedFile;
    bool m_bModified = false;
    bool m_bRecording = false;
    bool m_bPlaying = false;
    bool m_bPlayStarted = false;
    bool m_bEnding = false;
    bool m_bWaitCursor = false;
    int m_nLastLine = 0;
    // Why the last load refused its file.
    std::string m_strLoadFault;
    std::thread m_playThread;
    PlayThreadStarter m_startPlayThread;
    std::shared_ptr<bool> m_playDone;
    CPopupFileDialog* m_pFileDialog = nullptr;
    // The empty file the last chooser made for the name it returned, else empty.
    std::string m_strChooserMadeFile;
    std::unique_ptr<CMacroStateDlg> m_pStateDlg;
    std::unique_ptr<CUserInputRequest> m_pInputRequest;
    CDialog* m_pSelector = nullptr;
    std::string m_strLastShownLine;
};
