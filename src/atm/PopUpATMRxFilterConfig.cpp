// The receive filter pop-up: a form only.

#include "src/atm/PopUpATMRxFilterConfig.h"

#include "platform/ui/Font.h"
#include "src/atm/TabATMMain.h"

#include <QFont>

namespace popup_atm_rx_filter {

using P = CPopUpATMRxFilterConfig;

// Builds the dialog layout in code and runs the form on it. The template is made once, on the
// first call, and kept in a static, so each dialog gets a reference to the same stored layout. The
// constructor maps the buttons before it creates the window, OnInitDialog fills the ten input
// fields, and Close has the owning tab delete the object.
const ui::DialogTemplate& Template() {
    static const atm::BuiltTemplate built = [] {
        using namespace atm;
        atm::BuiltTemplate t;
        auto& c = t.controls;
        c.push_back(Label(3897, "ATM RX Filter Configuration", 10, 4, 240, 12));
        const int groups[2][5][2] = {
            {{3924, 3926}, {3917, 3919}, {3918, 3920}, {3925, 3927}, {3928, 3930}},
            {{3944, 3946}, {3940, 3942}, {3941, 3943}, {3945, 3947}, {3948, 3949}}};
        const char* names[5] = {"GFC", "VPI", "VCI", "PTI", "CLP"};
        for (int g = 0; g < 2; ++g) {
            const int top = 22 + g * 62;
            for (int f = 0; f < 5; ++f) {
                // Three fields fit in a row, then the layout wraps: CLP (f = 4) of the second
                // group (top = 84) gets x = 60 and y = 114, with its input at y = 126.
                const int x = 10 + (f % 3) * 50;
                const int y = top + (f / 3) * 30;
                c.push_back(Label(groups[g][f][0], names[f], x, y, 45));
                c.push_back(Input(groups[g][f][1], x, y + 12, 45));
            }
        }
        c.push_back(Button(P::IDC_AND, "AND", 180, 60, 40));
        c.push_back(Button(P::IDC_OR, "OR", 180, 78, 40));
        c.push_back(Button(P::IDC_DEFAULT, "Default", 30, 152, 60, 16));
        c.push_back(Button(P::IDC_CLOSE, "Close", 100, 152, 60, 16));
        c.push_back(Button(P::IDC_APPLY, "Apply", 170, 152, 60, 16));
        t.dialog = {P::IDD, 260, 176, t.controls, ui::DlgKind::Popup, 0, ""};
        return t;
    }();
    return built.dialog;
}

} // namespace popup_atm_rx_filter

CPopUpATMRxFilterConfig::CPopUpATMRxFilterConfig(CTabATMMain& owner, CUpdateDataStruct* data,
                                                 BYTE first, BYTE second)
    : AtmPopUpBase(popup_atm_rx_filter::Template(), owner, data), m_first(first), m_second(second) {
    // Apply, Default, AND and OR have no action: the filter is not stored anywhere.
    for (int id : {IDC_APPLY, IDC_DEFAULT, IDC_AND, IDC_OR}) {
        MapClick(id, [] {});
    }
    MapClick(IDC_CLOSE, [this] {
        ShowWindow(SW_HIDE);
        ReleaseOwner();
        // This call must stay last: the owner resets its pointer to this pop-up, so no member may
        // be used after it returns.
        m_owner.CloseRxFilterConfig();
    });
    Create(&owner);
}

CPopUpATMRxFilterConfig::~CPopUpATMRxFilterConfig() {
    DestroyWindow();
}

BOOL CPopUpATMRxFilterConfig::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyStyle({});
    const QFont font = ui::MakeFont("Tahoma", -11, true);
    for (const Initial& initial : kInitialTexts) {
        // GetDlgItem's result is used unchecked, so each id in kInitialTexts must also be an input
        // in Template.
        GetDlgItem(initial.id)->SetFont(font);
        SetDlgItemText(initial.id, initial.text);
    }
    return TRUE;
}
