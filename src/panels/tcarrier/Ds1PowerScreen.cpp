/*
 * Describes the DS1 power page to a shared base class instead of handling measurements itself. A
 * control table, a help table and a profile of control ids, data accessors and text tables are
 * built here and passed to CzvtPowerScreenBase by the constructor. The class adds window creation,
 * window destruction and the captions, with a title that follows the naming mode.
 */
#include "src/panels/tcarrier/Ds1PowerScreen.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/BitsTexts.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

namespace ds1_power_screen {

using C = CzvtDS1PowerScreen;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;
namespace style = ui::style;

// Lamps stand in two columns: history at x 80 under "H" and current at x 98 under "C", so a new
// measurement row has to reuse both positions. Ids written as plain numbers belong to fixed texts,
// and some of them return in kHelp.
constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "DS1 Power", 0, false, {6, 2, 200, 12}},
    Label(1185, "H", 80, 22, 14, false, 12),
    Label(1190, "C", 98, 22, 14, false, 12),
    Label(C::IDC_LOS_LABEL, "LOS", 8, 38, 66, false, 12),
    Led(C::IDC_LOS_HISTORY, 80, 38, false, 14, 12),
    Led(C::IDC_LOS_CURRENT, 98, 38, false, 14, 12),
    Label(2010, "Level", 8, 58, 66, false, 12),
    Led(C::IDC_LEVEL_HISTORY, 80, 58, false, 14, 12),
    Led(C::IDC_LEVEL_CURRENT, 98, 58, false, 14, 12),
    Reading(C::IDC_DSX, 118, 58, 56),
    Label(2021, "dB", 176, 58, 14, false, 12),
    Label(1095, "DSX", 192, 58, 22, false, 12),
    Reading(C::IDC_DBM, 118, 74, 56),
    Label(2026, "dBm", 176, 74, 22, false, 12),
    Label(2015, "Amplitude", 8, 94, 66, false, 12),
    Led(C::IDC_AMPLITUDE_HISTORY, 80, 94, false, 14, 12),
    Led(C::IDC_AMPLITUDE_CURRENT, 98, 94, false, 14, 12),
    Reading(C::IDC_AMPLITUDE, 118, 94, 56),
    Label(2022, "Vpp", 176, 94, 22, false, 12),
    Label(2017, "Result", 222, 38, 56, false, 12),
    Reading(C::IDC_LEVEL_VERDICT, 222, 58, 56, style::kAlignCenter),
    Reading(C::IDC_AMPLITUDE_VERDICT, 222, 94, 56, style::kAlignCenter),
    {2012, Ctl::TvkLabel, "Rate", 0, true, {8, 114, 40, 12}},
    {2013, Ctl::Static, "", 0, true, {50, 114, 40, 12}},
    {2016, Ctl::Static, "", 0, true, {92, 114, 40, 12}},
    {2020, Ctl::TvkLabel, "bps", 0, true, {134, 114, 20, 12}},
    Label(2053, "Mode", 310, 38, 60, false, 12),
    {C::IDC_MODE, Ctl::Combo, "", 0, false, {372, 38, 100, 12}},
    Label(2207, "TX Pattern", 310, 58, 60, false, 12),
    {C::IDC_PATTERN, Ctl::Combo, "", 0, false, {372, 58, 100, 12}},
    {C::IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {310, 120, 84, 18}},
    {C::IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {404, 120, 96, 18}},
};
constexpr ui::DialogTemplate kTemplate{C::IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x42000;
// Fills both topic fields of the row with the same value, so Help(2206, 0xE) gives 0x4200E twice.
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
// Keyed by control id in numbers, so renumbering a control in the header means changing its row
// here too. Texts share the topic of the field they name: 2010, 2011 and 2025 all lead to 0x42008.
// The "Result" heading, 2017, shares 0x9 with the level verdict, while the amplitude verdict has
// its own 0xB.
constexpr ui::HelpRow kHelp[] = {
    Help(2327, 0x1), Help(2325, 0x2), Help(1358, 0x3), Help(2328, 0x4), Help(2326, 0x5),
    Help(1225, 0x6), Help(2024, 0x7), Help(2011, 0x8), Help(2018, 0x9), Help(2014, 0xA),
    Help(2019, 0xB), Help(2054, 0xC), Help(4135, 0xD), Help(2206, 0xE), Help(2023, 0xF),
    Help(2025, 0x8), Help(2010, 0x8), Help(2015, 0xA), Help(2207, 0xD), Help(2053, 0xC),
    Help(2017, 0x9),
};

// One item serves as channel list, result list and switched item in the profile.
constexpr DWORD kItems[] = {57};
constexpr int kFontControls[] = {
    C::IDC_DSX,  C::IDC_DBM,    C::IDC_AMPLITUDE, C::IDC_LEVEL_VERDICT, C::IDC_AMPLITUDE_VERDICT,
    C::IDC_MODE, C::IDC_PATTERN};

// Returned by value, while the tables it refers to live at namespace scope and so outlast the
// call.
panels::PowerScreenProfile Profile() {
    panels::PowerScreenProfile profile;
    profile.pageId = C::kPanelId;
    profile.ownershipSlot = panels::kSlotDs1Owner;
    profile.channels = kItems;
    profile.resultItems = kItems;
    profile.switchedItem = kItems[0];
    profile.getResults = uds::Accessor::GetDS1SignalAnalyserConfig;
    profile.setResults = uds::Accessor::SetDS1SignalAnalyserConfig;
    profile.reset = uds::Command::ResetDS1SignalAnalyserResults;
    profile.windowHelpId = C::IDD;
    profile.help = kHelp;
    profile.helpDefault = kHelpBase;
    profile.helpDefaultAlt = kHelpBase;
    profile.helpShiftHalves = true;
    // Filled by position, and the entries are plain control ids, so swapping two still compiles
    // but ties a value to the wrong control. Note that DSX comes before dBm and the pattern before
    // the mode.
    profile.ids = {C::IDC_TITLE,
                   C::IDC_LOS_LABEL,
                   C::IDC_LOS_HISTORY,
                   C::IDC_LOS_CURRENT,
                   C::IDC_LEVEL_HISTORY,
                   C::IDC_LEVEL_CURRENT,
                   C::IDC_DSX,
                   C::IDC_DBM,
                   C::IDC_AMPLITUDE_HISTORY,
                   C::IDC_AMPLITUDE_CURRENT,
                   C::IDC_AMPLITUDE,
                   C::IDC_LEVEL_VERDICT,
                   C::IDC_AMPLITUDE_VERDICT,
                   C::IDC_PATTERN,
                   C::IDC_MODE,
                   C::IDC_RESET,
                   C::IDC_PANEL_CONFIG};
    profile.dbmOffset = 16.5;
    profile.patterns = &g_strPowerScreenPatterns;
    profile.modes = &g_strDs1PowerModes;
    profile.pageFontControls = kFontControls;
    profile.echoAfterModeChange = true;
    profile.patternCheckNeedsTest = true;
    return profile;
}

} // namespace ds1_power_screen

CzvtDS1PowerScreen::CzvtDS1PowerScreen(CWnd* host, CUpdateDataStruct* data)
    : CzvtPowerScreenBase(ds1_power_screen::kTemplate, host, data, ds1_power_screen::Profile()) {
    // Called here, not in the base constructor, because virtual calls made during creation reach
    // this class's ApplyCaptions only once the base part is complete.
    Create(host);
}

CzvtDS1PowerScreen::~CzvtDS1PowerScreen() {
    // Closes the window while the object is still of this class; in a base destructor, virtual
    // calls would no longer reach the override.
    DestroyWindow();
}

void CzvtDS1PowerScreen::ApplyCaptions() {
    // Without a data object the title falls back to the non-SDH table.
    const bool sdh = m_pUDS != nullptr && m_pUDS->GetNamingMode() == 1;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        (sdh ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    UpdateData(FALSE);
}
