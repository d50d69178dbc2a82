// The single-panel choice dialog.

#include "src/app/OnePageConfig.h"

#include "platform/ui/Controls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/PanelConfigTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <QFont>

namespace one_page_config {

using ui::ControlTemplate;
using ui::Ctl;
using O = CzvtOnePageConfig;

constexpr ControlTemplate kControls[] = {
    {O::IDC_TITLE, Ctl::TvkLabel, "Panel Configuration", 0, false, {114, 6, 200, 12}},
    {O::IDC_NAME_LABEL, Ctl::TvkLabel, "Page Name", 0, true, {10, 28, 80, 10}},
    {O::IDC_TOP_LABEL, Ctl::TvkLabel, "Top", 0, false, {100, 28, 150, 10}},
    {O::IDC_BOTTOM_LABEL, Ctl::TvkLabel, "Bottom", 0, false, {258, 28, 150, 10}},
    {O::IDC_NAME, Ctl::Edit, "", 0, true, {10, 42, 80, 13}},
    {O::IDC_UPPER, Ctl::Combo, "", 0, false, {100, 42, 150, 13}},
    {O::IDC_LOWER, Ctl::Combo, "", 0, false, {258, 42, 150, 13}},
    {O::IDC_GO, Ctl::TvkButton, "Go", 0, false, {130, 80, 60, 24}},
    {O::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {238, 80, 60, 24}},
};
constexpr ui::DialogTemplate kTemplate{
    O::IDD, 428, 119, kControls, ui::DlgKind::Popup, 0, "Panel Configuration"};

constexpr ui::HelpRow kHelp[] = {{1436, 0x32001}, {1437, 0x32002}, {1438, 0x32003}};

} // namespace one_page_config

CzvtOnePageConfig::CzvtOnePageConfig(app::OnePageConfigHost& host, CWnd* parent,
                                     CUpdateDataStruct* data)
    : CDialog(one_page_config::kTemplate, parent), m_host(host), m_data(data) {
    MapClick(IDC_GO, [this] { OnGo(); });
    MapClick(IDC_CANCEL, [this] { EndDialog(IDCANCEL); });
}

BOOL CzvtOnePageConfig::OnInitDialog() {
    CDialog::OnInitDialog();
    const QFont font = m_host.GetPageFont();
    for (int id : {IDC_UPPER, IDC_LOWER, IDC_NAME}) {
        GetDlgItem(id)->SetFont(font);
    }
    m_choice = m_host.CurrentChoice();
    m_host.CopyPageTable(m_table);
    SetCaptions();
    for (int id : {IDC_UPPER, IDC_LOWER}) {
        auto& combo = Control<CCustomComboBox>(id);
        combo.SetItemPainter(&CCustomComboBox::DrawItem);
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
        combo.ResetContent();
        for (int kind = 0; kind < app::kOnePageKinds; ++kind) {
            if (m_table[static_cast<std::size_t>(kind)].words[0] == 0) {
                continue;
            }
            combo.SetItemData(
                combo.AddString(g_strEthernetPanelTitles.Text(static_cast<std::size_t>(kind))),
                static_cast<std::uintptr_t>(kind));
        }
    }
    // A sub-page the table does not offer leaves the first item selected.
    Control<CCustomComboBox>(IDC_UPPER).SelectByItemData(m_choice[0]);
    Control<CCustomComboBox>(IDC_LOWER).SelectByItemData(m_choice[1]);
    SetHelpTable(one_page_config::kHelp, 0x32000);
    return TRUE;
}

void CzvtOnePageConfig::SetCaptions() {
    SetDlgItemText(IDC_TITLE, g_strConfigDialogCaptions.Text(14));
    SetDlgItemText(IDC_TOP_LABEL, g_strPageConfigCaptions.Text(6));
    SetDlgItemText(IDC_BOTTOM_LABEL, g_strPageConfigCaptions.Text(7));
    SetDlgItemText(IDC_GO, g_strPageConfigCaptions.Text(8));
    SetDlgItemText(IDC_NAME_LABEL, g_strPageConfigCaptions.Text(9));
    SetDlgItemText(IDC_CANCEL, g_strConfigDialogCaptions.Text(11));
}

void CzvtOnePageConfig::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
    }
    SetCaptions();
}

void CzvtOnePageConfig::OnGo() {
    EndDialog(IDOK);
    ui::BeginWaitCursor();
    // An empty list has no choice: that half keeps the page's current sub-page.
    std::array<BYTE, 2> choice = m_choice;
    const std::int32_t upper = Control<CCustomComboBox>(IDC_UPPER).GetSelectedItemData();
    const std::int32_t lower = Control<CCustomComboBox>(IDC_LOWER).GetSelectedItemData();
    if (upper >= 0) {
        choice[0] = static_cast<BYTE>(upper);
    }
    if (lower >= 0) {
        choice[1] = static_cast<BYTE>(lower);
    }
    m_host.ApplyPageSelection(choice);
    ui::EndWaitCursor();
}

void CzvtOnePageConfig::OnHelp(POINT cursor) {
    m_host.ShowContextHelp(FindHelpId(cursor));
}
