/*
 * Shows a block of latched buttons and, on Close, joins the captions of the pressed ones into one
 * word for the caller. OnCloseButton walks the buttons by consecutive control id, so the ids
 * decide the order of the captions. The caller reads the word through Result after the dialog has
 * ended.
 */
#include "src/scripting/ScriptLineHelper.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TvkControls.h"

namespace script_line_helper {

using ui::Ctl;
using H = CScriptLineHelper;
constexpr UINT kToggle = ui::style::kTvkToggle;

constexpr ui::ControlTemplate kControls[] = {
    {H::IDC_TITLE, Ctl::TvkLabel, "Script Line Helper", 0, false, {8, 6, 320, 14}},
    {H::IDC_FRAME, Ctl::Frame, "", 0, false, {8, 26, 320, 140}},
    {3229, Ctl::TvkButton, "G3", kToggle, false, {16, 40, 34, 24}},
    {3230, Ctl::TvkButton, "LV", kToggle, false, {54, 40, 34, 24}},
    {3231, Ctl::TvkButton, "G4", kToggle, false, {92, 40, 34, 24}},
    {3232, Ctl::TvkButton, "U1", kToggle, false, {130, 40, 34, 24}},
    {3233, Ctl::TvkButton, "U2", kToggle, false, {168, 40, 34, 24}},
    {3234, Ctl::TvkButton, "G5", kToggle, false, {206, 40, 34, 24}},
    {3235, Ctl::TvkButton, "SL", kToggle, false, {244, 40, 34, 24}},
    {3236, Ctl::TvkButton, "G6", kToggle, false, {282, 40, 34, 24}},
    {3237, Ctl::TvkButton, "FE", kToggle, false, {16, 100, 34, 24}},
    {3238, Ctl::TvkButton, "SE", kToggle, false, {54, 100, 34, 24}},
    {3239, Ctl::TvkButton, "LB", kToggle, false, {92, 100, 34, 24}},
    {3240, Ctl::TvkButton, "G1", kToggle, false, {130, 100, 34, 24}},
    {3241, Ctl::TvkButton, "R", kToggle, false, {168, 100, 34, 24}},
    {3242, Ctl::TvkButton, "G2", kToggle, false, {206, 100, 34, 24}},
    {H::IDC_LIST, Ctl::ListBox, "", 0, true, {250, 100, 70, 40}},
    {H::IDC_CLOSE, Ctl::TvkButton, "Close", 0, false, {268, 174, 60, 20}},
};

constexpr ui::DialogTemplate kTemplate{.id = H::IDD,
                                       .cx = 336,
                                       .cy = 201,
                                       .controls = kControls,
                                       .kind = ui::DlgKind::Popup,
                                       .style = ui::dlgstyle::kDragByBody};

// The bit buttons need ids without a gap: 3229 to 3242 inclusive is 14 buttons. A change to the
// button rows of the table has to be matched here.
constexpr int kFirstId = 3229;
constexpr int kLastId = 3242;

} // namespace script_line_helper

CScriptLineHelper::CScriptLineHelper(CWnd* parent)
    : CDialog(script_line_helper::kTemplate, parent) {}

// OnCloseButton relies on this check, because it then uses each GetDlgItem result without a test
// of its own.
bool CScriptLineHelper::FindBitButtons() const {
    for (int id = script_line_helper::kFirstId; id <= script_line_helper::kLastId; ++id) {
        if (GetDlgItem(id) == nullptr) {
            return false;
        }
    }
    return true;
}

BOOL CScriptLineHelper::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* list = GetDlgItem(IDC_LIST)) {
        list->ShowWindow(SW_HIDE);
    }
    MapClick(IDC_CLOSE, [this] { OnCloseButton(); });
    return TRUE;
}

void CScriptLineHelper::OnCloseButton() {
    if (!FindBitButtons()) {
        // Ends with 0 instead of IDOK and leaves the result as it was.
        EndDialog(0);
        return;
    }
    m_strResult.clear();
    for (int id = script_line_helper::kFirstId; id <= script_line_helper::kLastId; ++id) {
        const CTvkBttn button(GetDlgItem(id)->Widget());
        if (button.GetValue() != 0) {
            // With LV and U1 down the result is "LV,U1,"; the last comma stays.
            m_strResult += button.GetCaption() + ",";
        }
    }
    // A Close with no button down still answers a word, never an empty text.
    if (m_strResult.empty()) {
        m_strResult = "0";
    }
    EndDialog(IDOK);
}
