// The script tab's record, play and stop: the engine's thread, its notices and the end handling.
#include "src/scripting/TabScript.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomLists.h"
#include "src/controls/PopupFileDialog.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/MacroApi.h"
#include "src/script_values/ScriptWindow.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/scripting/MacroStateDlg.h"

#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

namespace tab_script_play {

constexpr UINT kStopTimer = 1;
constexpr UINT kStopDelayMs = 500;
constexpr UINT kEndTimer = 2;
constexpr UINT kEndPollMs = 10;

} // namespace tab_script_play

void CTabScript::OnClickRecord() {
    if (m_bModified) {
        const bool named = !m_strSelectedFile.empty();
        const INT_PTR reply =
            Message(named ? "Do you want to save the current file before recording a new script?"
                          : "You have made some changes. Do you want to continue with the "
                            "recording and loose your changes?",
                    0x22);
        if (reply != IDYES || (named && SaveScriptAs() != IDOK)) {
            PressButton(IDC_RECORD, false);
            return;
        }
    }
    if (m_bRecording) {
        PressButton(IDC_RECORD, true);
        return;
    }
    int answer = IDCANCEL;
    const std::string path =
        ChooseFile("Record Script File as", CPopupFileDialog::kSaveMode, answer);
    if (answer != IDOK || path.empty()) {
        PressButton(IDC_RECORD, false);
        return;
    }
    // The chooser's empty test file goes at once: the recording reaches the name only when it
    // is written whole, so a failed write or a crash never leaves an empty script under it.
    CPopupFileDialog::RemoveMadeFile(m_strChooserMadeFile, path);
    m_strChooserMadeFile.clear();
    m_strSelectedFile = path;
    m_setBreakPoints.clear();
    m_strScriptFile = path;
    EnableButton(IDC_STOP, true);
    for (int id : {IDC_PLAY, IDC_PLAY_TIPS, IDC_ADD, IDC_INSERT, IDC_EDIT, IDC_REPLACE, IDC_DELETE,
                   IDC_LOAD, IDC_SAVE, IDC_NEW, IDC_ONE_TO_TWO}) {
        EnableButton(id, false);
    }
    m_bRecording = true;
    SetMacroFileAPI(m_hMacro, path, "");
    m_listScript->DeleteAllItems();
    SetModified(false);
    if (!RecordMacroAPI(m_hMacro, m_dataLayer.get())) {
        // The engine has said why the file cannot be written; nothing is recorded.
        EndOfPlayOrRecording();
        return;
    }
    // The recorded lines reach the file when the recording ends; until then a file of that name
    // keeps its old lines, which the list no longer shows.
    ShowCurrentScript(path);
    m_pScriptVariables->RemoveAll();
    PressButton(IDC_RECORD, true);
}

void CTabScript::FinishRecordingAtExit() {
    // A recording still open when the tab goes (the program's Exit) is written as Stop writes it,
    // and a write that fails is told rather than dropped with the engine's file.
    if (m_bRecording && m_hMacro != nullptr && m_hMacro->IsRecording()) {
        m_hMacro->StopRecording(m_dataLayer.get());
    }
    m_bRecording = false;
}

void CTabScript::OnClickStop() {
    // The end handling runs after a short pause, on the timer, never blocking the GUI thread.
    SetTimer(tab_script_play::kStopTimer, tab_script_play::kStopDelayMs);
}

void CTabScript::EndPlaySoon() {
    SetTimer(tab_script_play::kEndTimer, 0);
}

void CTabScript::OnTimer(UINT id) {
    if (id == tab_script_play::kStopTimer || id == tab_script_play::kEndTimer) {
        KillTimer(id);
        if (m_playThread.joinable() && m_playDone != nullptr && !*m_playDone) {
            // The play thread still runs, perhaps waiting for a box this thread shows further
            // down the stack: it is told to stop and looked at again soon, never waited for here.
            PauseMacroAPI(m_hMacro, 0);
            StopMacroAPI(m_hMacro);
            SetTimer(tab_script_play::kEndTimer, tab_script_play::kEndPollMs);
            return;
        }
        OnMacroNotice(MACRO_NOTICE_PLAY_ENDED);
    }
}

void CTabScript::OnClickPlay() {
    std::string path = m_strSelectedFile;
    if (path.empty()) {
        if (SaveScriptAs() != IDOK) {
            PressButton(IDC_PLAY, false);
            return;
        }
        path = m_strSelectedFile;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        Message("The file does not exist please save it before playing it.", 0x10);
        PressButton(IDC_PLAY, false);
        return;
    }
    m_listScript->ClearSelection();
    m_listScript->FitColumnWidth();
    if (m_bModified) {
        if (Message("\n\n You have made change(s) to the current file, \n do you want to save and "
                    "then play it?",
                    0x22) == IDNO) {
            PressButton(IDC_PLAY, false);
            return;
        }
        if (::access(path.c_str(), W_OK) != 0) {
            Message("The File <<" + path + ">> is read only please select an other file.", 0x10);
            PressButton(IDC_PLAY, false);
            return;
        }
        // Save As writes the list to the name chosen there, and the play runs that file; the file
        // loaded before is left as it was.
        if (SaveScriptAs() != IDOK || m_strSelectedFile.empty()) {
            PressButton(IDC_PLAY, false);
            return;
        }
        path = m_strSelectedFile;
    }
    if (m_bPlaying) {
        PressButton(IDC_PLAY, true);
        return;
    }
    m_bPlaying = true;
    m_strScriptFile = path;
    m_nLastLine = 0;
    for (int id : {IDC_RECORD, IDC_ADD, IDC_INSERT, IDC_EDIT, IDC_REPLACE, IDC_DELETE, IDC_LOAD,
                   IDC_SAVE, IDC_NEW, IDC_STOP, IDC_ONE_TO_TWO}) {
        EnableButton(id, false);
    }
    PressButton(IDC_PLAY, true);
    SetMacroFileAPI(m_hMacro, path, "");
    m_bPlayStarted = false;
    ShowWaitCursor(true);
    auto done = std::make_shared<bool>(false);
    m_playDone = done;
    try {
        m_playThread = m_startPlayThread(
            [macro = m_hMacro, layer = m_dataLayer.get(), window = PlayWindow(), done] {
                PlayMacroAPI(macro, layer, window, nullptr);
                ui::PostToGui([done] { *done = true; });
            });
    } catch (const std::system_error&) {
        ShowWaitCursor(false);
        Message("The play could not be started.", 0x10);
        m_playDone.reset();
        m_bPlaying = false;
        PressButton(IDC_PLAY, false);
        EndOfPlayOrRecording();
    }
}

void CTabScript::SetPlayThreadStarter(PlayThreadStarter starter) {
    if (!starter) {
        starter = [](std::function<void()> body) { return std::thread(std::move(body)); };
    }
    m_startPlayThread = std::move(starter);
}

void CTabScript::ShowWaitCursor(bool show) {
    if (show != m_bWaitCursor) {
        m_bWaitCursor = show;
        if (show) {
            ui::BeginWaitCursor();
        } else {
            ui::EndWaitCursor();
        }
    }
}

void CTabScript::WaitForPlayThread() {
    if (!m_playThread.joinable()) {
        return;
    }
    // The thread may wait for a sent notice: keep handling GUI work until it has ended.
    const std::shared_ptr<bool> done = m_playDone;
    while (done != nullptr && !*done) {
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    if (m_playThread.joinable()) {
        m_playThread.join();
    }
    m_playDone.reset();
}

void CTabScript::StopPlayThread() {
    if (m_playThread.joinable()) {
        PauseMacroAPI(m_hMacro, 0);
        StopMacroAPI(m_hMacro);
        WaitForPlayThread();
    }
}

void CTabScript::EndOfPlayOrRecording() {
    for (int id : {IDC_RECORD, IDC_PLAY, IDC_PLAY_TIPS, IDC_STOP, IDC_SAVE, IDC_ADD, IDC_INSERT,
                   IDC_EDIT, IDC_REPLACE, IDC_DELETE, IDC_LOAD, IDC_NEW, IDC_ONE_TO_TWO}) {
        EnableButton(id, false);
    }
    PressButton(IDC_RECORD, false);
    PressButton(IDC_PLAY, false);
    DestroyStateDialog();
    if (m_playThread.joinable()) {
        StopPlayThread();
    } else if (m_bRecording) {
        if (m_hMacro != nullptr && m_hMacro->IsRecording()) {
            m_hMacro->StopRecording(m_dataLayer.get());
        }
        LoadScriptFile(m_strSelectedFile);
    }
    ShowWaitCursor(false);
    // This end has been handled: a Stop's delayed end or an end notice taken while the thread
    // was joined must not end the next play.
    KillTimer(tab_script_play::kStopTimer);
    KillTimer(tab_script_play::kEndTimer);
    m_bRecording = false;
    m_bPlaying = false;
    m_bPlayStarted = false;
    EnableButton(IDC_RECORD, true);
    EnableButton(IDC_PLAY, RowCount() > 0);
    EnableButton(IDC_PLAY_TIPS, RowCount() > 0);
    EnableButton(IDC_STOP, false);
    for (int id : {IDC_ADD, IDC_INSERT, IDC_LOAD, IDC_NEW}) {
        EnableButton(id, true);
    }
    SelectRow(0);
    EditingRefresh();
}

void CTabScript::OnMacroNotice(std::int32_t value) {
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
    if (!m_bPlayStarted && low == MACRO_NOTICE_SYNTAX_ERROR && value > 0xFFFF) {
        // The wrong line is shown where it stands; playing never changes the file.
        const int number = static_cast<int>(static_cast<std::uint32_t>(value) >> 16);
        if (number - 1 < RowCount()) {
            SelectRow(number - 1);
        }
        return;
    }
    if (value == MACRO_NOTICE_RUN_STARTED) {
        DestroyStateDialog();
        m_pStateDlg = std::make_unique<CMacroStateDlg>(
            this, m_hMacro, [this](int notice) { OnMacroNotice(notice); },
            m_pData != nullptr && m_pData->IsConnected());
        m_pStateDlg->Create(this);
        ShowStateDialog(IsPressed(IDC_PLAY_TIPS));
        if (RowCount() > 0 && !RowText(0).empty()) {
            m_strLastShownLine = RowText(0);
        }
        m_pStateDlg->SetCurrentLine(m_strLastShownLine);
        EnableButton(IDC_STOP, true);
        m_listScript->EnableDrag(false);
        m_bPlayStarted = true;
        ShowWaitCursor(false);
        SelectRow(0);
        return;
    }
    if (value == MACRO_NOTICE_VARIABLE_CHANGED) {
        // The Watch list was filled when the play started: only the watched value is shown
        // again, so the variable chosen there stays chosen.
        if (m_pStateDlg != nullptr) {
            m_pStateDlg->ShowWatchedValue();
        }
        return;
    }
    if (value == MACRO_NOTICE_PLAY_ENDED) {
        // One end handling at a time: the engine's own end notice may arrive while it waits.
        if ((m_bPlaying || m_bRecording) && !m_bEnding) {
            m_bEnding = true;
            EndOfPlayOrRecording();
            m_bEnding = false;
        }
        return;
    }
    if (value > 43999) {
        return;
    }
    // The state dialog reports itself with row 0.
    OnProgress(value);
}

void CTabScript::OnProgress(std::int32_t value) {
    if (!m_bPlaying) {
        return;
    }
    if (value != m_nLastLine) {
        SelectRow(value);
        if (m_pStateDlg != nullptr) {
            if (value > 0 && !RowText(value).empty()) {
                m_pStateDlg->SetCurrentLine(RowText(value));
            }
            for (int row = m_nLastLine + 1; row <= value; ++row) {
                if (m_setBreakPoints.count(row) != 0) {
                    m_pStateDlg->OnPause();
                    SelectRow(row);
                    break;
                }
            }
        }
    }
    m_nLastLine = value;
    ContinueMacroAPI(m_hMacro, 1);
}
