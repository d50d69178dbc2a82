#include "src/scripting/UserInputRequest.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/EditFields.h"
#include "src/script_values/MacroValue.h"
#include "src/script_values/ScriptVocabulary.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/text/TextTable.h"

#include <QFont>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace user_input_request {

using ui::Ctl;
using R = CUserInputRequest;
constexpr UINT kCentre = ui::style::kAlignCenter;

// Template 278 (dialog units).
constexpr ui::ControlTemplate kControls[] = {
    {R::IDC_TITLE, Ctl::Static, "User Input Interface", 0, false, {7, 5, 212, 9}},
    {R::IDC_BINARY_LABEL, Ctl::Static, "Binary Display", 0, false, {2, 34, 62, 16}},
    {R::IDC_BINARY, Ctl::Edit, "", kCentre, false, {67, 34, 143, 15}},
    {R::IDC_HEXA_LABEL, Ctl::Static, "Hexa Display", 0, false, {2, 54, 62, 16}},
    {R::IDC_HEXA, Ctl::Edit, "", kCentre, false, {67, 54, 53, 15}},
    {R::IDC_CLOSE, Ctl::TvkButton, "Close", 0, false, {180, 54, 41, 21}},
    {R::IDC_DAY_LABEL, Ctl::Static, "Day", 0, true, {6, 17, 33, 16}},
    {R::IDC_HOUR_LABEL, Ctl::Static, "Hour", 0, true, {48, 17, 33, 16}},
    {R::IDC_MINUTE_LABEL, Ctl::Static, "Minute", 0, true, {90, 17, 33, 16}},
    {R::IDC_SECOND_LABEL, Ctl::Static, "Second", 0, true, {132, 17, 33, 16}},
    {R::IDC_MILLISEC_LABEL, Ctl::Static, "Millisec.", 0, true, {174, 17, 33, 16}},
    {R::IDC_DAY, Ctl::Edit, "", kCentre, true, {6, 36, 33, 15}},
    {R::IDC_HOUR, Ctl::Edit, "", kCentre, true, {48, 36, 33, 15}},
    {R::IDC_MINUTE, Ctl::Edit, "", kCentre, true, {90, 36, 33, 15}},
    {R::IDC_SECOND, Ctl::Edit, "", kCentre, true, {132, 36, 33, 15}},
    {R::IDC_MILLISEC, Ctl::Edit, "", kCentre, true, {174, 35, 33, 15}},
    {R::IDC_TEXT, Ctl::Edit, "", 0, true, {2, 18, 176, 60}},
};

constexpr ui::DialogTemplate kTemplate{
    .id = R::IDD, .cx = 226, .cy = 78, .controls = kControls, .kind = ui::DlgKind::Popup};

constexpr int kDurationFields[] = {R::IDC_DAY, R::IDC_HOUR, R::IDC_MINUTE, R::IDC_SECOND,
                                   R::IDC_MILLISEC};
constexpr int kDurationLabels[] = {R::IDC_DAY_LABEL, R::IDC_HOUR_LABEL, R::IDC_MINUTE_LABEL,
                                   R::IDC_SECOND_LABEL, R::IDC_MILLISEC_LABEL};
constexpr const char* kDurationMasks[] = {"###", "##", "##", "##", "###"};
constexpr const char* kDurationTexts[] = {"000", "00", "00", "00", "000"};
constexpr long long kDurationMs[] = {86'400'000LL, 3'600'000LL, 60'000LL, 1'000LL, 1LL};

constexpr const char* kVariableDefine = "advancedfeature.variabledefine";
constexpr const char* kEnvironmentDeclare = "advancedfeature.environmentvariable.declare";
constexpr const char* kDefineText = "-define %";

// Keyboard kinds of the fields.
constexpr int kKeyboardBinary = 1;
constexpr int kKeyboardHex = 2;
constexpr int kKeyboardText = 4;

bool Contains(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Letters, digits and "_" only.
std::string NameCharacters(const std::string& text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_') {
            name += c;
        }
    }
    return name;
}

void EraseAll(std::string& text, const std::string& word) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word)) {
        text.erase(at, word.size());
    }
}

// The run of blanks and zeros right after the first "=" (from the start with none) goes; when
// it reached the end, "0" stands for the value.
void StripLeadingZeros(std::string& line) {
    const std::size_t equals = line.find('=');
    const std::size_t from = equals == std::string::npos ? 0 : equals + 1;
    std::size_t to = from;
    while (to < line.size() && (line[to] == ' ' || line[to] == '0')) {
        ++to;
    }
    line.erase(from, to - from);
    // An empty run at the end counts too: a value left empty is written as 0.
    if (from == line.size()) {
        line += '0';
    }
}

std::uint32_t ParseNumber(const std::string& text, int base) {
    return static_cast<std::uint32_t>(std::strtoull(text.c_str(), nullptr, base));
}

std::string Format(const char* form, std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, form, value);
    return text;
}

CTravik200App* App() {
    return AfxGetTravikApp();
}
int DisplayedKeyboard() {
    return App() != nullptr ? App()->GetDisplayedKeyboard() : KB_GetDisplayedKeyboard();
}
void DestroyKeyboard(int kinds) {
    if (App() != nullptr) {
        App()->DestroyKeyboard(kinds);
    } else {
        KB_DestroyKeyboard(kinds);
    }
}
void CreateKeyboard(int kind, int x, int y) {
    if (App() != nullptr) {
        App()->CreateKeyboard(kind, x, y, 1);
    } else {
        KB_CreateKeyboard(kind, x, y, 1, 0, 1);
    }
}

} // namespace user_input_request

CUserInputRequest::CUserInputRequest(CWnd* owner, int mode, int textLimit, int modal)
    : CDialog(user_input_request::kTemplate, owner), m_pOwner(owner), m_nMode(mode),
      m_nTextLimit(textLimit), m_bModal((modal & 0xFF) != 0) {
    if (!m_bModal) {
        m_pLines = dynamic_cast<IInputRequestOwner*>(owner);
        Create(owner);
    }
}

CUserInputRequest::~CUserInputRequest() {
    if (GetSafeHwnd() != nullptr) {
        DestroyWindow();
    }
}

void CUserInputRequest::FormatBinaryText(std::uint32_t value, std::string& text, int bits) {
    std::size_t at = 0;
    for (int bit = bits; bit >= 1 && at < text.size(); --bit) {
        text[at++] = ((value >> (bit - 1)) & 1u) != 0 ? '1' : '0';
        if ((bit - 1) % 8 == 0 && bit > 1) {
            ++at; // the blank between two groups
        }
    }
}

BOOL CUserInputRequest::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pOwner != nullptr) {
        m_pOwner->EnableWindow(FALSE);
        // A disabled owner takes its windows with it; this one stays usable.
        EnableWindow(TRUE);
    }
    // The fields write in a regular font, not the bold control font.
    const QFont fieldFont = ui::MakeFont("Ms Sans Serif", 11);
    for (int id : {IDC_BINARY, IDC_HEXA, IDC_TEXT}) {
        GetDlgItem(id)->SetFont(fieldFont);
    }
    for (int id : user_input_request::kDurationFields) {
        GetDlgItem(id)->SetFont(fieldFont);
    }
    SetUpFields();
    MapCommand(IDC_BINARY, EN_CHANGE, [this] { OnBinaryChange(); });
    MapCommand(IDC_HEXA, EN_CHANGE, [this] { OnHexaChange(); });
    MapCommand(IDC_TEXT, EN_CHANGE, [this] { m_strText = GetDlgItemText(IDC_TEXT); });
    MapClick(IDC_CLOSE, [this] { OnCloseButton(); });
    m_nLanguage = g_nLanguage;
    return TRUE;
}

void CUserInputRequest::SetUpFields() {
    using namespace user_input_request;
    CMaskEdit& binary = Control<CMaskEdit>(IDC_BINARY);
    CMaskEdit& hexa = Control<CMaskEdit>(IDC_HEXA);
    auto show = [this](int id, bool visible) {
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
        }
    };
    const bool numberModes = m_nMode == 1 || m_nMode == 3;
    const bool binaryOnly = m_nMode == 5 || m_nMode == 9 || m_nMode == 10 || m_nMode == 11;
    const bool textModes = m_nMode == 4 || m_nMode == 8;
    show(IDC_BINARY, numberModes || binaryOnly);
    show(IDC_BINARY_LABEL, numberModes || m_nMode == 5 || m_nMode == 11);
    show(IDC_HEXA, numberModes);
    show(IDC_HEXA_LABEL, numberModes);
    show(IDC_TEXT, textModes);
    for (int i = 0; i < 5; ++i) {
        show(kDurationFields[i], m_nMode == 6);
        show(kDurationLabels[i], m_nMode == 6);
    }
    if (numberModes) {
        const bool wide = m_nMode == 3;
        binary.SetMask(wide ? "######## ######## ######## ########" : "########", '0',
                       CMaskEdit::kBinary, " ");
        hexa.SetMask(wide ? "&&&&&&&&" : "&&", '0', CMaskEdit::kHex, " ");
        m_nValue = 0;
        m_strBinary = wide ? "00000000 00000000 00000000 00000000" : "00000000";
        FormatBinaryText(m_nValue, m_strBinary, wide ? 32 : 8);
        m_strHexa = Format(wide ? "%08X" : "%02X", m_nValue);
        binary.SetDisplayText(m_strBinary);
        hexa.SetDisplayText(m_strHexa);
    } else if (m_nMode == 5 || m_nMode == 11) {
        binary.SetMask("########", '0', CMaskEdit::kMaskOnly, " ");
        m_strBinary = "00000000";
        binary.SetDisplayText(m_strBinary);
        SetDlgItemText(IDC_BINARY_LABEL, m_nMode == 5 ? "Decimal Display" : m_strCaption);
    } else if (m_nMode == 9 || m_nMode == 10) {
        const bool mac = m_nMode == 9;
        binary.SetMask(mac ? "&&:&&:&&:&&:&&:&&" : "### . ### . ### . ###", '0',
                       CMaskEdit::kMaskOnly, " ");
        m_strBinary = mac ? "00:00:00:00:00:00" : "000 . 000 . 000 . 000";
        binary.SetDisplayText(m_strBinary);
        // Alone in the dialog: the field stands in its middle.
        RECT field{};
        RECT dialog{};
        binary.GetWindowRect(&field);
        GetWindowRect(&dialog);
        const int width = field.right - field.left;
        const int height = field.bottom - field.top;
        binary.MoveWindow(((dialog.right - dialog.left) - width) / 2,
                          ((dialog.bottom - dialog.top) - height) / 2, width, height);
    } else if (m_nMode == 6) {
        for (int i = 0; i < 5; ++i) {
            CMaskEdit& field = Control<CMaskEdit>(kDurationFields[i]);
            field.SetMask(kDurationMasks[i], '0', CMaskEdit::kMaskOnly, " ");
            field.SetDisplayText(kDurationTexts[i]);
            SetDlgItemText(kDurationFields[i], kDurationTexts[i]);
        }
    } else if (m_nMode == 4) {
        Control<CEdit>(IDC_TEXT).SetLimitText(m_nTextLimit);
    } else if (m_nMode == 8) {
        m_strText = kDefineText;
    }
    SetDlgItemText(IDC_BINARY, m_strBinary);
    SetDlgItemText(IDC_HEXA, m_strHexa);
    SetDlgItemText(IDC_TEXT, m_strText);
}

void CUserInputRequest::OnBinaryChange() {
    m_strBinary = GetDlgItemText(IDC_BINARY);
    if (m_nMode != 1 && m_nMode != 3 && m_nMode != 5) {
        return;
    }
    const std::string digits = user_input_request::WithoutBlanks(m_strBinary);
    m_nValue = user_input_request::ParseNumber(digits, m_nMode == 5 ? 10 : 2);
    if (m_nMode != 5) {
        m_strHexa = user_input_request::Format(m_nMode == 3 ? "%08X" : "%02X", m_nValue);
        Control<CMaskEdit>(IDC_HEXA).SetDisplayText(m_strHexa);
        SetDlgItemText(IDC_HEXA, m_strHexa);
    }
}

void CUserInputRequest::OnHexaChange() {
    m_strHexa = GetDlgItemText(IDC_HEXA);
    m_nValue = user_input_request::ParseNumber(m_strHexa, 16);
    if (m_nMode == 1 || m_nMode == 3) {
        FormatBinaryText(m_nValue, m_strBinary, m_nMode == 3 ? 32 : 8);
        Control<CMaskEdit>(IDC_BINARY).SetDisplayText(m_strBinary);
        SetDlgItemText(IDC_BINARY, m_strBinary);
    }
}

void CUserInputRequest::OnCloseButton() {
    if (m_bModal) {
        m_strBinary = GetDlgItemText(IDC_BINARY);
        DestroyKeyboard();
        m_bDone = true;
        EndDialog(IDOK);
        return;
    }
    CloseModeless();
}

std::string CUserInputRequest::NumberText() {
    const std::string line = m_pLines->EditRowText();
    if (user_input_request::Contains(
            line, script_vocabulary::g_strHexadecimal.TextIn(0, m_nLanguage != 0 ? 1 : 0))) {
        if (m_strHexa.empty()) {
            return m_nMode == 3 ? "00000000" : "00";
        }
        return m_strHexa;
    }
    if (m_strBinary.empty()) {
        return m_nMode == 3   ? "00000000 00000000 00000000 00000000"
               : m_nMode == 5 ? "00 000000 000000 000000 000000 000000"
                              : "00000000";
    }
    const std::string digits = user_input_request::WithoutBlanks(m_strBinary);
    const bool decimal = m_nMode == 5 || m_nMode == 11;
    m_strBinary = user_input_request::Format(
        decimal ? "%u" : "%x", user_input_request::ParseNumber(digits, decimal ? 10 : 2));
    return m_strBinary;
}

void CUserInputRequest::CloseModeless() {
    using namespace user_input_request;
    if (m_pLines == nullptr) {
        return;
    }
    m_strBinary = GetDlgItemText(IDC_BINARY);
    m_strHexa = GetDlgItemText(IDC_HEXA);
    m_strText = GetDlgItemText(IDC_TEXT);
    std::string line = m_pLines->EditRowText();
    bool strip = true;
    if (m_nMode == 4) {
        std::string text = m_strText;
        std::string name;
        if (Contains(line, kVariableDefine)) {
            const std::string clean = NameCharacters(text);
            if (clean.empty()) {
                return; // refused: the dialog stays open, the line unchanged
            }
            name = "$" + clean;
        }
        if (Contains(line, kEnvironmentDeclare)) {
            EraseAll(line, "textkeyboard");
            const std::string clean = NameCharacters(text);
            if (clean.empty()) {
                return;
            }
            name = "@" + clean;
        }
        if (!name.empty()) {
            CStringToStringDictionary* store = m_pLines->ScriptVariables();
            if (store == nullptr) {
                return;
            }
            CMacroValue value;
            if (name[0] == '$') {
                value.SetInt64(0);
            } else {
                value.SetText("");
            }
            store->Insert("[" + name + "]", value);
            text = name;
        }
        line += text;
    } else if (m_nMode == 8) {
        line = m_strText;
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    } else if (m_nMode == 6) {
        long long total = 0;
        for (int i = 0; i < 5; ++i) {
            total += std::strtoll(GetDlgItemText(kDurationFields[i]).c_str(), nullptr, 10) *
                     kDurationMs[i];
        }
        line += std::to_string(total);
    } else if (m_nMode == 9 || m_nMode == 10) {
        // The address as shown, blanks removed; its zeros are part of it.
        line += WithoutBlanks(m_strBinary);
        strip = false;
    } else {
        line += NumberText();
    }
    if (strip) {
        StripLeadingZeros(line);
    }
    m_pLines->SetEditRowText(line);
    m_bDone = true;
    DestroyWindow();
}

void CUserInputRequest::OnDestroy() {
    DestroyKeyboard();
    if (!m_bDone && !m_bModal && m_pLines != nullptr) {
        m_pLines->DeleteEditRow();
    }
    if (m_pOwner != nullptr) {
        m_pOwner->EnableWindow(TRUE);
    }
    CDialog::OnDestroy();
}

void CUserInputRequest::OnShowWindow(BOOL show) {
    if (!show) {
        if (CWnd* focused = GetDlgItem(IDC_CLOSE)) {
            focused->SetFocus();
        }
        DestroyKeyboard();
        return;
    }
    CenterWindow();
    SetFocus();
}

bool CUserInputRequest::PreTranslateKey(int virtualKey) {
    if (virtualKey != VK_RETURN) {
        return false;
    }
    // Enter only moves the focus off the field, which takes the keyboard away.
    DestroyKeyboard();
    SetFocus();
    return true;
}

bool CUserInputRequest::IsField(int controlId) const {
    switch (controlId) {
    case IDC_BINARY:
    case IDC_HEXA:
    case IDC_TEXT:
    case IDC_DAY:
    case IDC_HOUR:
    case IDC_MINUTE:
    case IDC_SECOND:
    case IDC_MILLISEC:
        return true;
    default:
        return false;
    }
}

void CUserInputRequest::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    CDialog::OnFocusChange(controlId, gained, other);
    if (!IsField(controlId)) {
        return;
    }
    if (gained) {
        if (m_nMode == 8 && controlId == IDC_TEXT &&
            GetDlgItemText(IDC_TEXT).rfind(user_input_request::kDefineText, 0) != 0) {
            m_strText = user_input_request::kDefineText;
            SetDlgItemText(IDC_TEXT, m_strText);
        }
        ShowKeyboardFor(controlId);
        return;
    }
    if (other.sameThread && other.sameDialog && !IsField(other.controlId)) {
        DestroyKeyboard();
    }
}

void CUserInputRequest::ShowKeyboardFor(int controlId) {
    using namespace user_input_request;
    RECT window{};
    GetWindowRect(&window);
    int kind = kKeyboardHex;
    POINT at{window.left + 101, window.top + 131}; // the duration fields
    if (controlId == IDC_BINARY) {
        kind = m_nMode == 5 ? kKeyboardHex : kKeyboardBinary;
        at = m_nMode == 5 ? POINT{window.left - 199, window.top + 1}
                          : POINT{window.left - 99, window.top + 1};
    } else if (controlId == IDC_HEXA) {
        at = {window.left - 199, window.top + 1};
    } else if (controlId == IDC_TEXT) {
        kind = kKeyboardText;
        at = {window.left - 99, window.top - 179};
    }
    const int displayed = DisplayedKeyboard();
    if (displayed == kind) {
        return;
    }
    if (displayed != 0) {
        user_input_request::DestroyKeyboard(displayed);
    }
    CreateKeyboard(kind, at.x, at.y);
}

void CUserInputRequest::DestroyKeyboard() {
    const int displayed = user_input_request::DisplayedKeyboard();
    if (displayed != 0) {
        user_input_request::DestroyKeyboard(displayed);
    }
}
