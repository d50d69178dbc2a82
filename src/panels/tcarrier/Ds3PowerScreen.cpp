#include "src/panels/tcarrier/Ds3PowerScreen.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/BitsTexts.h"
#include "src/text/Ds3Texts.h"
#include "src/text/PanelTitleTexts.h"

namespace ds3_power_screen {

using C = CzvtDS3PowerScreen;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;
namespace style = ui::style;

constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "DS3 Power", 0, false, {6, 2, 200, 12}},
    Label(1185, "H", 80, 22, 14, false, 12),
    Label(1190, "C", 98, 22, 14, false, 12),
    Label(C::IDC_LOS_LABEL, "LOS", 8, 38, 66, false, 12),
    Led(C::IDC_LOS_HISTORY, 80, 38, false, 14, 12),
    Led(C::IDC_LOS_CURRENT, 98, 38, false, 14, 12),
    Label(2030, "Level", 8, 58, 66, false, 12),
    Led(C::IDC_LEVEL_HISTORY, 80, 58, false, 14, 12),
    Led(C::IDC_LEVEL_CURRENT, 98, 58, false, 14, 12),
    Reading(C::IDC_LEVEL, 118, 58, 56),
    Label(2036, "dBm", 176, 58, 22, false, 12),
    Label(2031, "Amplitude", 8, 78, 66, false, 12),
    Led(C::IDC_AMPLITUDE_HISTORY, 80, 78, false, 14, 12),
    Led(C::IDC_AMPLITUDE_CURRENT, 98, 78, false, 14, 12),
    Reading(C::IDC_AMPLITUDE, 118, 78, 56),
    Label(2037, "Vpp", 176, 78, 22, false, 12),
    Label(2028, "Result", 206, 38, 56, false, 12),
    Reading(C::IDC_LEVEL_VERDICT, 206, 58, 56, style::kAlignCenter),
    Reading(C::IDC_AMPLITUDE_VERDICT, 206, 78, 56, style::kAlignCenter),
    {2029, Ctl::TvkLabel, "Rate", 0, true, {8, 100, 40, 12}},
    {2032, Ctl::Static, "", 0, true, {50, 100, 40, 12}},
    {2035, Ctl::TvkLabel, "Hz", 0, true, {92, 100, 20, 12}},
    {2038, Ctl::Static, "", 0, true, {114, 100, 40, 12}},
    Label(2208, "TX Pattern", 300, 38, 60, false, 12),
    {C::IDC_PATTERN, Ctl::Combo, "", 0, false, {362, 38, 110, 12}},
    Label(2056, "Mode", 300, 58, 60, false, 12),
    {C::IDC_MODE, Ctl::Combo, "", 0, false, {362, 58, 110, 12}},
    {C::IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {300, 120, 84, 18}},
    {C::IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {394, 120, 96, 18}},
};
constexpr ui::DialogTemplate kTemplate{C::IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x43000;
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(2337, 0x1), Help(2331, 0x2), Help(2334, 0x3), Help(2338, 0x4),
    Help(2332, 0x5), Help(2333, 0x6), Help(2339, 0x7), Help(2033, 0x8),
    Help(2039, 0x9), Help(2034, 0xA), Help(2040, 0xB), Help(2055, 0xC),
    Help(4135, 0xD), Help(2055, 0xE), Help(2207, 0xF), Help(2042, 0x10),
};

constexpr DWORD kItems[] = {58};
constexpr int kFontControls[] = {
    C::IDC_LEVEL, C::IDC_LEVEL_VERDICT, C::IDC_AMPLITUDE, C::IDC_AMPLITUDE_VERDICT, 2032,
    2038,         C::IDC_MODE,          C::IDC_PATTERN};

panels::PowerScreenProfile Profile() {
    panels::PowerScreenProfile profile;
    profile.pageId = C::kPanelId;
    profile.ownershipSlot = panels::kSlotDs3Owner;
    profile.channels = kItems;
    profile.resultItems = kItems;
    profile.switchedItem = kItems[0];
    profile.getResults = uds::Accessor::GetDS3SignalAnalyserConfig;
    profile.setResults = uds::Accessor::SetDS3SignalAnalyserConfig;
    profile.reset = uds::Command::ResetDS3SignalAnalyserResults;
    profile.windowHelpId = C::IDD;
    profile.help = kHelp;
    profile.helpDefault = kHelpBase;
    profile.helpDefaultAlt = kHelpBase;
    profile.ids = {C::IDC_TITLE,
                   C::IDC_LOS_LABEL,
                   C::IDC_LOS_HISTORY,
                   C::IDC_LOS_CURRENT,
                   C::IDC_LEVEL_HISTORY,
                   C::IDC_LEVEL_CURRENT,
                   C::IDC_LEVEL,
                   -1,
                   C::IDC_AMPLITUDE_HISTORY,
                   C::IDC_AMPLITUDE_CURRENT,
                   C::IDC_AMPLITUDE,
                   C::IDC_LEVEL_VERDICT,
                   C::IDC_AMPLITUDE_VERDICT,
                   C::IDC_PATTERN,
                   C::IDC_MODE,
                   C::IDC_RESET,
                   C::IDC_PANEL_CONFIG};
    profile.patterns = &g_strDs3PowerScreenPatterns;
    profile.modes = &g_strDs3PowerModes;
    profile.pageFontControls = kFontControls;
    return profile;
}

} // namespace ds3_power_screen

CzvtDS3PowerScreen::CzvtDS3PowerScreen(CWnd* host, CUpdateDataStruct* data)
    : CzvtPowerScreenBase(ds3_power_screen::kTemplate, host, data, ds3_power_screen::Profile()) {
    Create(host);
}

CzvtDS3PowerScreen::~CzvtDS3PowerScreen() {
    DestroyWindow();
}

void CzvtDS3PowerScreen::ApplyCaptions() {
    const bool sdh = m_pUDS != nullptr && m_pUDS->GetNamingMode() == 1;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        (sdh ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    UpdateData(FALSE);
}
