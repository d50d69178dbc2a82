// The script tab's line building: the script menu, the selector and the input request a chosen
// line's words ask for, the file chooser of a file word, and where the line goes.
#include "src/scripting/TabScript.h"

#include "platform/base/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/BytesEdit.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomLists.h"
#include "src/controls/PopupFileDialog.h"
#include "src/macro/MacroApi.h"
#include "src/scripting/ScriptLineHelper.h"
#include "src/scripting/ScriptMenuBuilder.h"
#include "src/scripting/VariableSelectorDlg.h"

#include <QMenu>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace tab_script_lines {

bool Contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

void ReplaceWord(std::string& text, std::string_view word, const std::string& with) {
    for (std::size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + with.size())) {
        text.replace(at, word.size(), with);
    }
}

// The words of a line that a chosen file replaces, with their chooser.
struct FileWord {
    const char* word;
    const char* filter;
    const char* title;
    const char* folder;
    int saveMode;
};

constexpr FileWord kFileWords[] = {
    {"savenewtextfile", "Text File (*.txt)|*.txt||", "Save New Output File", "PrintOut", 1},
    {"saveoldtextfile", "Text File (*.txt)|*.txt||", "Append Output File", "PrintOut", 1},
    {"choosescript", "Script File (*.scp)|*.scp||", "Call To Sub Script", "Scripts", 1},
    {"choosefile", "Text File (*.txt)|*.txt||", "Choose File", "PrintOut", 1},
    {"selecttask", "Executable File (*.exe)|*.exe||", "Choose Task", "Scripts", 0},
    {"loadconfigfile", "Configuration File (*.set)|*.set||", "Load Configuration File", "Scripts",
     0},
};

// A selector: the words that pick it (any of them; the unit row goes by the unit list instead).
struct SelectorRow {
    bool unitList;
    std::array<std::string_view, 4> words;
    bool (CTabScript::*select)(std::string& text);
};

bool Matches(const SelectorRow& row, const std::string& text) {
    if (row.unitList) {
        return CVariableSelectorDlg::UnitListOf(text) >= 0;
    }
    return std::any_of(row.words.begin(), row.words.end(), [&text](std::string_view word) {
        return !word.empty() && Contains(text, word);
    });
}

// An input request: the word that asks for it and the request's mode.
struct InputRow {
    std::string_view word;
    int mode;
};

// Declarations ask for a name of up to 64 characters.
constexpr InputRow kDeclarations[] = {
    {"-define %declare value", 8},
    {"advancedfeature.environmentvariable.declare", 4},
};

// The keypads of the keyboard words, first match wins; the file chooser's row stands where a
// file word takes precedence over the keypads after it.
constexpr int kFileChooser = -1;
constexpr int kPlainKeyboard = 5;
constexpr InputRow kKeyboards[] = {
    {"keyboard8bit", 1},          {"keyboard32bit", 3},
    {"", kFileChooser},           {"keyboarddecimalfortimeinput", 6},
    {"keyboardformacaddress", 9}, {"keyboardforipaddress", 10},
};

} // namespace tab_script_lines

QMenu* CTabScript::OpenMenu() const {
    return m_pScriptMenu ? m_pScriptMenu->Root() : nullptr;
}

QPoint CTabScript::ScriptMenuPoint(int lineAction) {
    // From the tab's top-left corner: Add a fixed offset, Insert and Replace the selected row's
    // position, offset (the offset at least 25 down); with no row selected, row 0's position as it
    // is.
    if (lineAction == 1) {
        return Widget()->mapToGlobal(QPoint(17, 25));
    }
    const int selected = SelectedRow();
    RECT rect{};
    m_listScript->GetItemRect(std::max(selected, 0), &rect);
    if (selected < 0) {
        return Widget()->mapToGlobal(QPoint(rect.left, rect.top));
    }
    return Widget()->mapToGlobal(QPoint(rect.left + 16, std::max<int>(rect.top + 24, 25)));
}

void CTabScript::OpenScriptMenu(int lineAction) {
    m_nLineAction = lineAction;
    const QPoint at = ScriptMenuPoint(lineAction);
    const auto& combo = Control<CComboBox>(IDC_MENU_TYPE);
    const int selected = combo.GetCurSel();
    const auto menuType =
        static_cast<std::int32_t>(selected >= 0 ? combo.GetItemData(selected) : 0);
    std::int32_t chosen = 0;
    {
        ui::CWaitCursor wait;
        m_pScriptMenu = std::make_unique<ScriptMenuBuilder>(this);
        BuildMacroMenuAPI(m_hMacro, m_pScriptMenu.get(), menuType);
    }
    chosen = m_pScriptMenu->Exec(at);
    m_pScriptMenu.reset();
    if (chosen != 0) {
        OnMenuCommand(chosen);
    }
}

void CTabScript::OnMenuCommand(std::int32_t commandId) {
    std::string text;
    if (!GetMacroMenuTextAPI(m_hMacro, commandId & 0xFFFF, text)) {
        return;
    }
    if (!CompleteLine(text)) {
        return;
    }
    PlaceLine(text);
    EditingRefresh();
}

INT_PTR CTabScript::RunModal(CDialog& dialog) {
    m_pSelector = &dialog;
    const INT_PTR answer = dialog.DoModal();
    m_pSelector = nullptr;
    return answer;
}

bool CTabScript::CompleteLine(std::string& text) {
    return RunSelector(text) && RequestInput(text);
}

bool CTabScript::RunSelector(std::string& text) {
    using tab_script_lines::SelectorRow;
    // The first row whose words the line holds picks the selector; the unit row goes by the
    // line's unit list.
    static constexpr SelectorRow kRows[] = {
        {true, {}, &CTabScript::SelectUnit},
        {false,
         {"errorrategenerationvalue", ".telecom.sonetsdh.inject.tcm.error.continuous.rate"},
         &CTabScript::SelectRate},
        {false,
         {".telecom.sonet.capture.triggeroption", "telecom.sonet.sequencer.lineediting.add",
          "telecom.sonet.sequencer.lineediting.edit", "telecom.sonet.sequencer.lineediting.insert"},
         &CTabScript::SelectBytes},
        {false,
         {"advancedfeature.environmentvariable.[variable].setvalue", "[variable]"},
         &CTabScript::SelectVariable},
        {false, {"bitselector"}, &CTabScript::SelectBits},
    };
    for (const SelectorRow& row : kRows) {
        if (tab_script_lines::Matches(row, text)) {
            return (this->*row.select)(text);
        }
    }
    return true;
}

bool CTabScript::SelectUnit(std::string& text) {
    CVariableSelectorDlg units(this, text);
    if (RunModal(units) == IDOK) {
        tab_script_lines::ReplaceWord(text, "keyboard", units.ValueWithUnit());
    } else {
        text.clear();
    }
    return true;
}

bool CTabScript::SelectRate(std::string& text) {
    unsigned digit = 1;
    unsigned tenths = 0;
    unsigned exponent = 3;
    BOOL continuous = FALSE;
    CChangeRateDlg picker(this, &digit, &tenths, &exponent, &continuous);
    picker.SetMinRate(0x00010009);
    picker.SetMaxRate(0x01000002);
    // Whatever the picker's answer, the line takes the values it was left holding.
    RunModal(picker);
    if (continuous) {
        tab_script_lines::ReplaceWord(text, "=errorrategenerationvalue", "=continuous");
    } else {
        std::string rate = std::to_string(digit) + "," + std::to_string(tenths) + "x10E-" +
                           std::to_string(exponent);
        tab_script_lines::ReplaceWord(text, "=errorrategenerationvalue", "=" + rate);
    }
    return true;
}

bool CTabScript::SelectBytes(std::string& text) {
    std::uint8_t bytes[2] = {0, 0};
    CBytesEdit selector(this, 0, 0, "A1 / A2", 1, ' ');
    selector.SetBytes(bytes, 2, 2, 1, 0);
    if (RunModal(selector) != IDOK) {
        return false;
    }
    selector.GetBytes(bytes, 2);
    char word[32];
    std::snprintf(word, sizeof word, "%02Xh - %02Xh", bytes[0], bytes[1]);
    tab_script_lines::ReplaceWord(text, "byteselector", word);
    return true;
}

bool CTabScript::SelectVariable(std::string& text) {
    if (!HasScriptVariables()) {
        Message("\n\n You Must Define Variable before using it.", 0x30);
        return false;
    }
    CVariableSelectorDlg selector(this, ScriptVariables());
    if (RunModal(selector) == IDOK) {
        tab_script_lines::ReplaceWord(text, "[variable]", selector.SelectedName());
    } else {
        text.clear();
    }
    return true;
}

bool CTabScript::SelectBits(std::string& text) {
    CScriptLineHelper helper(this);
    if (RunModal(helper) == IDOK) {
        tab_script_lines::ReplaceWord(text, "bitselector",
                                      helper.Result().empty() ? "0-0" : helper.Result());
    }
    return true;
}

void CTabScript::NewInputRequest(int mode, int textLimit) {
    m_pInputRequest.reset();
    m_pInputRequest = std::make_unique<CUserInputRequest>(this, mode, textLimit, 0);
    m_pInputRequest->ShowWindow(SW_SHOW);
}

bool CTabScript::RequestInput(std::string& text) {
    using tab_script_lines::Contains;
    for (const tab_script_lines::InputRow& row : tab_script_lines::kDeclarations) {
        if (Contains(text, row.word)) {
            NewInputRequest(row.mode, 64);
            return true;
        }
    }
    if (const std::size_t at = text.find("textkeyboard"); at != std::string::npos) {
        NewInputRequest(4, 64);
        text.erase(at);
        if (Contains(text, ";")) {
            if (const std::size_t equals = text.find('='); equals != std::string::npos) {
                text[equals] = ' ';
            }
        }
        return true;
    }
    const bool fileWord = std::any_of(
        std::begin(tab_script_lines::kFileWords), std::end(tab_script_lines::kFileWords),
        [&text](const tab_script_lines::FileWord& row) { return Contains(text, row.word); });
    if (!Contains(text, "keyboard") && !fileWord) {
        return true;
    }
    m_pInputRequest.reset();
    int mode = tab_script_lines::kPlainKeyboard;
    for (const tab_script_lines::InputRow& row : tab_script_lines::kKeyboards) {
        if (row.mode == tab_script_lines::kFileChooser) {
            if (fileWord) {
                return ChooseLineFile(text);
            }
        } else if (Contains(text, row.word)) {
            mode = row.mode;
            break;
        }
    }
    NewInputRequest(mode, 0);
    text.erase(text.find("keyboard"));
    return true;
}

bool CTabScript::ChooseLineFile(std::string& text) {
    using tab_script_lines::Contains;
    for (const tab_script_lines::FileWord& row : tab_script_lines::kFileWords) {
        if (!Contains(text, row.word)) {
            continue;
        }
        int answer = IDCANCEL;
        const std::string path =
            ChooseFile(row.title, row.saveMode, answer, row.folder, row.filter);
        // The file is only named in the line: the empty file the save chooser made to test a new
        // name goes at once, so that no empty file (a sub-script the call would find empty)
        // stands under it.
        CPopupFileDialog::RemoveMadeFile(m_strChooserMadeFile, path);
        m_strChooserMadeFile.clear();
        if (answer != IDOK) {
            return false;
        }
        // The engine maps names into the data folder: a file inside goes in relative to it.
        const std::string root = platform::FolderPath(platform::Folder::Data) + "/";
        if (path.rfind(root, 0) != 0) {
            Message("\n\n The file must be inside the data folder " + root + ".", 0x10);
            return false;
        }
        for (const tab_script_lines::FileWord& word : tab_script_lines::kFileWords) {
            tab_script_lines::ReplaceWord(text, word.word, path.substr(root.size()));
        }
        break;
    }
    return true;
}

void CTabScript::PlaceLine(const std::string& text) {
    if (text.empty()) {
        return;
    }
    SetModified(true);
    EnableButton(IDC_SAVE, true);
    if (m_nLineAction == 1) {
        m_nEditRow = m_listScript->InsertItem(RowCount(), text, 0);
        m_listScript->FitColumnWidth();
        SelectRow(m_nEditRow);
    } else if (m_nLineAction == 2) {
        m_nEditRow = std::max(SelectedRow(), 0);
        m_listScript->InsertItem(m_nEditRow, text, 0);
        std::set<int> moved;
        for (int mark : m_setBreakPoints) {
            moved.insert(mark >= m_nEditRow ? mark + 1 : mark);
        }
        m_setBreakPoints = std::move(moved);
        RefreshBreakPointMarks();
    } else {
        m_nEditRow = std::max(SelectedRow(), 0);
        if (m_nEditRow < RowCount()) {
            m_listScript->SetItemText(m_nEditRow, 0, text);
        } else {
            m_nEditRow = m_listScript->InsertItem(RowCount(), text, 0);
        }
    }
    m_listScript->EnsureVisible(m_nEditRow);
}
