/*
 * Sets up a power measurement page as data for a shared base class: a control layout, a help table
 * and a profile naming the record accessors, the reset command and the controls involved. One id
 * table feeds the layout, the profile and the captions, so the three refer to the same controls.
 * The constructor hands layout and profile to the base and then creates the window; the measuring
 * and drawing logic is not repeated here.
 */
#include "src/panels/ecarrier/E3PowerScreen.h"

#include "src/panels/ecarrier/PdhPowerLayout.h"

namespace e3_power_screen {

using C = CzvtE3PowerScreen;

// Filled by position, so an entry can't be moved or dropped without shifting those after it. The
// -1 entries hold the places of slots that get no control id on this page.
constexpr pdh_power::PowerIds kIds{C::IDC_TITLE,
                                   C::IDC_LOS_LABEL,
                                   C::IDC_LOS_HISTORY,
                                   C::IDC_LOS_CURRENT,
                                   2030,
                                   C::IDC_LEVEL,
                                   2036,
                                   2031,
                                   C::IDC_AMPLITUDE,
                                   2037,
                                   C::IDC_LEVEL_HISTORY,
                                   C::IDC_LEVEL_CURRENT,
                                   C::IDC_AMPLITUDE_HISTORY,
                                   C::IDC_AMPLITUDE_CURRENT,
                                   2028,
                                   C::IDC_LEVEL_RESULT,
                                   C::IDC_AMPLITUDE_RESULT,
                                   2056,
                                   C::IDC_MODE,
                                   2207,
                                   C::IDC_PATTERN,
                                   C::IDC_RESET,
                                   C::IDC_PANEL,
                                   -1,
                                   -1,
                                   -1,
                                   2029,
                                   2032,
                                   2035,
                                   2038,
                                   "Hz"};
constexpr auto kControls = pdh_power::PowerControls(kIds);
constexpr ui::DialogTemplate kTemplate{C::IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x70000;
// Help(2337, 1) gives the row 2337 with 0x70001 in both help values.
constexpr ui::HelpRow Help(int id, DWORD k) {
    return {id, kHelpBase + k, kHelpBase + k};
}
constexpr ui::HelpRow kHelp[] = {
    Help(2337, 1),  Help(2331, 2),  Help(2334, 3),  Help(2338, 4),  Help(2332, 5),
    Help(2333, 6),  Help(2339, 7),  Help(2033, 8),  Help(2039, 9),  Help(2034, 10),
    Help(2040, 11), Help(4135, 12), Help(3947, 13), Help(3948, 14), Help(3949, 15),
};
// The single item 71 serves as channel, as result item and, through its first element, as the
// switched item.
constexpr DWORD kChannels[] = {71};
// Filled like the others, never shown.
constexpr int kHidden[] = {2028, 2039, 2040, 2056, 3947, 2331, 2332, 2334, 2333};
constexpr int kFontControls[] = {2033, 2034, 2039, 2040, 2032, 2038, 3947, 4135};

// Evaluated while the base class is being constructed, so it uses constants and static tables
// only.
panels::PowerScreenProfile Profile() {
    panels::PowerScreenProfile profile;
    profile.pageId = C::kPanelId;
    profile.ownershipSlot = panels::kSlotE3Owner;
    profile.channels = kChannels;
    profile.resultItems = kChannels;
    profile.switchedItem = kChannels[0];
    profile.getResults = uds::Accessor::GetE3SignalAnalyserConfig;
    profile.setResults = uds::Accessor::SetE3SignalAnalyserConfig;
    profile.reset = uds::Command::ResetE3SignalAnalyserResults;
    profile.windowHelpId = C::IDD;
    profile.help = kHelp;
    profile.helpDefault = kHelpBase;
    profile.helpDefaultAlt = kHelpBase;
    pdh_power::FillProfile(profile, kIds);
    // Set after FillProfile so that these two lists stand whatever that call writes. Some ids,
    // such as 2039 and 3947, are in both: they get the page font although they are hidden.
    profile.pageFontControls = kFontControls;
    profile.hiddenControls = kHidden;
    return profile;
}

} // namespace e3_power_screen

CzvtE3PowerScreen::CzvtE3PowerScreen(CWnd* host, CUpdateDataStruct* data)
    : CzvtPowerScreenBase(e3_power_screen::kTemplate, host, data, e3_power_screen::Profile()) {
    // The base already holds the whole profile at this point, so the window can be created.
    Create(host);
}

CzvtE3PowerScreen::~CzvtE3PowerScreen() {
    // Done here, while the overrides of this class still apply.
    DestroyWindow();
}

void CzvtE3PowerScreen::ApplyCaptions() {
    pdh_power::ApplyCaptions(*this, e3_power_screen::kIds, kPanelId, m_pUDS);
}
