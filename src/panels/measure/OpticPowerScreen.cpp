/*
 * Shows the optical level from the SONET/SDH analyser record, with an out-of-range notice and a
 * reset button. Static tables describe the layout, help ids and channel, and the base panel
 * receives them at construction. Record refreshes copy the analyser data into m_analyser and draw
 * from that copy.
 */
#include "src/panels/measure/OpticPowerScreen.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/measure/OpticPowerResource.h"
#include "src/text/PanelTitleTexts.h"

#include <cstdio>

namespace optic_power_screen {

using namespace optic_power;
using ui::ControlTemplate;
using ui::Ctl;

// In dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "Optical Power", 0, false, {4, 2, 240, 12}},
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {440, 2, 72, 12}},
    {IDC_LEVEL_LABEL, Ctl::Static, "Level", 0, false, {40, 41, 50, 10}},
    {IDC_LEVEL,
     Ctl::Static,
     "n/a",
     ui::style::kAlignRight | ui::style::kSunken,
     false,
     {94, 40, 70, 12}},
    {IDC_UNIT, Ctl::Static, "dBm", 0, false, {168, 41, 30, 10}},
    {IDC_OUT_OF_RANGE, Ctl::Static, "Out-of-Range", 0, true, {94, 56, 90, 10}},
    {IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {40, 80, 50, 12}},
};
// The 516 units across correspond to the 774 pixels above, 1.5 pixels per unit. Panel Config. ends
// at 440 + 72 = 512 units, or 768 pixels, just inside the right edge.
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// Each row pairs an id from the 0x7D000 block with its counterpart in the 0x7E000 block, the same
// order as helpDefault and helpDefaultSdh below.
constexpr ui::HelpRow kHelp[] = {
    {IDC_LEVEL, 0x7D001, 0x7E001},
    {IDC_RESET, 0x7D002, 0x7E002},
    {IDC_PANEL_CONFIG, 0x7D003, 0x7E003},
};

constexpr DWORD kAnalyserChannel[] = {10};

// A free function because it runs before the base class is constructed, when no member may be used
// yet.
panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtOpticPowerScreen::kPanelId;
    params.channels = kAnalyserChannel;
    params.recordItems = kAnalyserChannel;
    params.windowHelpId = 275;
    params.help = kHelp;
    params.helpDefault = 0x7D000;
    params.helpDefaultSdh = 0x7E000;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

} // namespace optic_power_screen

CzvtOpticPowerScreen::CzvtOpticPowerScreen(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(optic_power_screen::kTemplate, host, data, optic_power_screen::Params()) {
    MapClick(optic_power::IDC_RESET, [this] { OnReset(); });
    MapClick(optic_power::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Comes after the click handlers are mapped and the base is complete, so virtual calls made
    // during creation reach this class's overrides.
    Create(host);
}

CzvtOpticPowerScreen::~CzvtOpticPowerScreen() {
    // The window goes while this class's overrides and members still exist; in the base
    // destructor, virtual calls would no longer reach them.
    DestroyWindow();
}

BOOL CzvtOpticPowerScreen::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    UpdateCaptions();
    // Subscribing comes last, after the colours and captions are set.
    SubscribeChannels();
    return TRUE;
}

void CzvtOpticPowerScreen::OnTargetEvent(DWORD itemId, void* data) {
    // A test-case change is dropped here because the level does not depend on a test; other items
    // go to the base class.
    if (itemId == kTestCaseItem) {
        return;
    }
    CzvtPanelBase::OnTargetEvent(itemId, data);
}

void CzvtOpticPowerScreen::ApplyCaptions() {
    // The title follows the unit's naming mode; the help column the line's standard.
    const bool sdhNaming = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    Control<CTvkStatic>(optic_power::IDC_TITLE)
        .SetCaption(NamingTwin(g_strPanelTitles, g_strPanelTitlesSdh, sdhNaming).Text(kPanelId));
    Control<CTvkBttn>(optic_power::IDC_PANEL_CONFIG)
        .SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

void CzvtOpticPowerScreen::RefreshFromRecord() {
    namespace ids = optic_power;
    // The received level belongs to the optical interface, not to a test: a shown, unlocked page
    // draws it whether or not a test uses the SONET/SDH interface.
    if (!IsShown() || !IsPanelEnabled()) {
        return;
    }
    // With no data object, the figures already in m_analyser are drawn again.
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetAnalyserConfig(m_analyser, 0);
    }
    CWnd* outOfRange = GetDlgItem(ids::IDC_OUT_OF_RANGE);
    // Byte 5 flags that no level is measured; byte 303 a level outside the measurable range.
    if (m_analyser.sectionCurrent[1] != 0) {
        SetDlgItemText(ids::IDC_LEVEL, "n/a");
        outOfRange->ShowWindow(SW_HIDE);
        return;
    }
    // The notice accompanies the number and does not replace it: with states301[2] = 1 and a level
    // of -12.34, the panel shows "-12.3" and the notice.
    outOfRange->ShowWindow(m_analyser.states301[2] != 0 ? SW_SHOW : SW_HIDE);
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", m_analyser.opticalLevel);
    SetDlgItemText(ids::IDC_LEVEL, text);
}

void CzvtOpticPowerScreen::SetDataControlsEnabled(bool enable) {
    namespace ids = optic_power;
    // Panel Config. is not touched here, so this call leaves its state as it was.
    GetDlgItem(ids::IDC_LEVEL)->EnableWindow(enable);
    GetDlgItem(ids::IDC_RESET)->EnableWindow(enable);
    Control<CTvkBttn>(ids::IDC_RESET).Enable(enable);
}

void CzvtOpticPowerScreen::OnReset() {
    // The lambda dereferences m_pUDS, so without a data object the click does nothing.
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->ResetSonetResults(); });
    }
}
