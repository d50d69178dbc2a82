#include "src/panels/ecarrier/E1PowerScreen.h"

#include "platform/ui/TvkControls.h"
#include "src/panels/ecarrier/PdhPowerLayout.h"
#include "src/text/BitsTexts.h"
#include "src/text/E1Texts.h"
#include "src/text/PanelTitleTexts.h"

namespace e1_power_screen {

using C = CzvtE1PowerScreen;

constexpr pdh_power::PowerIds kIds{C::IDC_TITLE,
                                   C::IDC_LOS_LABEL,
                                   C::IDC_LOS_HISTORY,
                                   C::IDC_LOS_CURRENT,
                                   2010,
                                   C::IDC_LEVEL,
                                   2021,
                                   2015,
                                   C::IDC_AMPLITUDE,
                                   2022,
                                   C::IDC_LEVEL_HISTORY,
                                   C::IDC_LEVEL_CURRENT,
                                   C::IDC_AMPLITUDE_HISTORY,
                                   C::IDC_AMPLITUDE_CURRENT,
                                   2017,
                                   C::IDC_LEVEL_RESULT,
                                   C::IDC_AMPLITUDE_RESULT,
                                   2053,
                                   C::IDC_MODE,
                                   2207,
                                   C::IDC_PATTERN,
                                   C::IDC_RESET,
                                   C::IDC_PANEL,
                                   C::IDC_DSX,
                                   4260,
                                   1095,
                                   2012,
                                   2013,
                                   2020,
                                   2016};
constexpr auto kControls = pdh_power::PowerControls(kIds);
constexpr ui::DialogTemplate kTemplate{C::IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x65000;
constexpr ui::HelpRow Help(int id, DWORD k) {
    return {id, kHelpBase + k, kHelpBase + k};
}
constexpr ui::HelpRow kHelp[] = {
    Help(2327, 1),  Help(2325, 2),  Help(1358, 3),  Help(2328, 4),  Help(2326, 5),
    Help(1225, 6),  Help(2024, 7),  Help(2011, 8),  Help(2018, 9),  Help(2014, 10),
    Help(2019, 11), Help(4135, 12), Help(3944, 13), Help(3945, 14), Help(3946, 15),
};
constexpr DWORD kChannels[] = {75};
// Filled like the others, never shown.
constexpr int kHidden[] = {2018, 2019, 2017, 2053, 3944, 2325, 1358, 2326, 1225};
constexpr int kFontControls[] = {2011, 2013, 2014, 2016, 2018, 2019, 4259, 3944, 4135};

panels::PowerScreenProfile Profile() {
    panels::PowerScreenProfile profile;
    profile.pageId = C::kPanelId;
    profile.ownershipSlot = panels::kSlotE1Owner;
    profile.channels = kChannels;
    profile.resultItems = kChannels;
    profile.switchedItem = kChannels[0];
    profile.getResults = uds::Accessor::GetE1SignalAnalyserConfig;
    profile.setResults = uds::Accessor::SetE1SignalAnalyserConfig;
    profile.reset = uds::Command::ResetE1SignalAnalyserResults;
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
                   C::IDC_DSX,
                   C::IDC_AMPLITUDE_HISTORY,
                   C::IDC_AMPLITUDE_CURRENT,
                   C::IDC_AMPLITUDE,
                   C::IDC_LEVEL_RESULT,
                   C::IDC_AMPLITUDE_RESULT,
                   C::IDC_PATTERN,
                   C::IDC_MODE,
                   C::IDC_RESET,
                   C::IDC_PANEL};
    profile.dbmOffset = C::kDsxOffset;
    profile.patterns = &g_strPowerScreenPatterns;
    profile.modes = &g_strE1TermMonitor;
    profile.pageFontControls = kFontControls;
    profile.showWithoutTest = true;
    profile.hiddenControls = kHidden;
    return profile;
}

} // namespace e1_power_screen

CzvtE1PowerScreen::CzvtE1PowerScreen(CWnd* host, CUpdateDataStruct* data)
    : CzvtPowerScreenBase(e1_power_screen::kTemplate, host, data, e1_power_screen::Profile()) {
    Create(host);
}

CzvtE1PowerScreen::~CzvtE1PowerScreen() {
    DestroyWindow();
}

void CzvtE1PowerScreen::ApplyCaptions() {
    const bool sdh = m_pUDS != nullptr && m_pUDS->GetNamingMode() == 1;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        (sdh ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    Control<CTvkBttn>(IDC_PANEL).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    UpdateData(FALSE);
}
