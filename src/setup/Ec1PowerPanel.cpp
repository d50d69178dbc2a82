/*
 * Describes one telecom half page in two variants and hands it to CzvtPowerScreenBase as data: a
 * control template plus a profile that names the channels, accessors, help rows, text tables and
 * control ids. Profile chooses between STS-1 and STM-0e while the base is being constructed;
 * afterwards the class adds the help column and two captions. No code here touches readings or
 * lamps, so a control that the base has to drive must appear both in the template and in the
 * profile's ids.
 */
#include "src/setup/Ec1PowerPanel.h"

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/BitsTexts.h"
#include "src/text/ElectricalInterfaceTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstdio>
#include <cstring>

namespace ec1_power_panel {

using C = CzvtEC1PowerScreen;
using ui::ControlTemplate;
using ui::Ctl;
namespace style = ui::style;

// The lamps stand in two columns under their heads: history at x 82 below "H", current at x 106
// below "C". Value fields, lamps and lists start without text. The title's "STS-1 Power" is a
// starting text that ApplyCaptions replaces for either variant.
constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "STS-1 Power", 0, false, {6, 4, 200, 12}},
    {2127, Ctl::Frame, "", 0, false, {4, 18, 300, 130}},
    {2128, Ctl::Frame, "", 0, false, {310, 18, 196, 130}},
    {1185, Ctl::TvkLabel, "H", 0, false, {80, 24, 20, 10}},
    {1190, Ctl::TvkLabel, "C", 0, false, {104, 24, 20, 10}},
    {C::IDC_LOS_LABEL, Ctl::TvkLabel, "LOS", 0, false, {10, 40, 64, 12}},
    {C::IDC_LOS_HISTORY, Ctl::TvkButton, "", 0, false, {82, 38, 16, 14}},
    {C::IDC_LOS_CURRENT, Ctl::TvkButton, "", 0, false, {106, 38, 16, 14}},
    {2129, Ctl::TvkLabel, "Level", 0, false, {10, 62, 64, 12}},
    {C::IDC_LEVEL_HISTORY, Ctl::TvkButton, "", 0, false, {82, 60, 16, 14}},
    {C::IDC_LEVEL_CURRENT, Ctl::TvkButton, "", 0, false, {106, 60, 16, 14}},
    {C::IDC_LEVEL_VALUE,
     Ctl::Static,
     "",
     style::kAlignRight | style::kSunken,
     false,
     {130, 60, 70, 14}},
    {2132, Ctl::TvkLabel, "dBm", 0, false, {204, 62, 30, 12}},
    {2130, Ctl::TvkLabel, "Amplitude", 0, false, {10, 84, 64, 12}},
    {C::IDC_AMPLITUDE_HISTORY, Ctl::TvkButton, "", 0, false, {82, 82, 16, 14}},
    {C::IDC_AMPLITUDE_CURRENT, Ctl::TvkButton, "", 0, false, {106, 82, 16, 14}},
    {C::IDC_AMPLITUDE_VALUE,
     Ctl::Static,
     "",
     style::kAlignRight | style::kSunken,
     false,
     {130, 82, 70, 14}},
    {2136, Ctl::TvkLabel, "Vpp", 0, false, {204, 84, 30, 12}},
    {2133, Ctl::TvkLabel, "Result", 0, false, {240, 40, 58, 12}},
    {C::IDC_LEVEL_VERDICT,
     Ctl::Static,
     "",
     style::kAlignCenter | style::kSunken,
     false,
     {240, 60, 58, 14}},
    {C::IDC_AMPLITUDE_VERDICT,
     Ctl::Static,
     "",
     style::kAlignCenter | style::kSunken,
     false,
     {240, 82, 58, 14}},
    {2207, Ctl::TvkLabel, "TX Pattern", 0, false, {316, 32, 60, 12}},
    {C::IDC_PATTERN, Ctl::Combo, "", 0, false, {380, 30, 120, 14}},
    {2138, Ctl::TvkLabel, "Mode", 0, false, {316, 56, 60, 12}},
    {C::IDC_MODE, Ctl::Combo, "", 0, false, {380, 54, 120, 14}},
    {C::IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {316, 120, 84, 20}},
    {C::IDC_PANEL, Ctl::TvkButton, "Panel Config.", 0, false, {410, 120, 90, 20}},
};
// The number 282 also appears as IDD in the class and as windowHelpId in Profile, so the three
// have to change together.
constexpr ui::DialogTemplate kTemplate{282, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

// Help rows: (control, context for STS-1, for STM-0e).
constexpr ui::HelpRow kHelp[] = {
    {2126, 0x49000, 0x69010}, {2331, 0x49001, 0x69011}, {2327, 0x49002, 0x69012},
    {2330, 0x49003, 0x69013}, {2332, 0x49004, 0x69014}, {2328, 0x49005, 0x69015},
    {2329, 0x49006, 0x69016}, {2340, 0x49007, 0x69017}, {2131, 0x49008, 0x69018},
    {2134, 0x49009, 0x69019}, {2135, 0x4900A, 0x6901A}, {2137, 0x4900B, 0x6901B},
    {2139, 0x4900C, 0x6901C}, {2208, 0x4900E, 0x4900E}, {2140, 0x4900F, 0x4900F},
    {4135, 0x4900D, 0x6901D},
};

// Both variants pass both numbers; which of the two belongs to the variant is told by switchedItem
// in Profile.
constexpr DWORD kChannels[] = {59, 208};
// The four value fields and both lists take the telecom page's font.
constexpr int kFontControls[] = {
    C::IDC_LEVEL_VALUE,       C::IDC_LEVEL_VERDICT, C::IDC_AMPLITUDE_VALUE,
    C::IDC_AMPLITUDE_VERDICT, C::IDC_MODE,          C::IDC_PATTERN};
// Both lists have the setup steps' selection-field and item heights.
constexpr int kSizedCombos[] = {C::IDC_MODE, C::IDC_PATTERN};
// Each of these two arrays holds one entry of kChannels, and Profile takes element 0 of the one
// that fits the variant.
constexpr DWORD kSts1Items[] = {59};
constexpr DWORD kStm0eItems[] = {208};

// Variant 1 gives STM-0e and any other value gives STS-1. The accessors, the reset command, the
// page id and the mode table have to switch together: a mixed profile would, for instance, read
// the results of one receiver and write those of the other.
panels::PowerScreenProfile Profile(int variant) {
    panels::PowerScreenProfile profile;
    const bool stm0e = variant == 1;
    profile.pageId = stm0e ? C::kPanelStm0e : C::kPanelSts1;
    profile.ownershipSlot = 8;
    profile.channels = kChannels;
    profile.pageFontControls = kFontControls;
    profile.stepHeightCombos = kSizedCombos;
    // The same array serves as channels and as result items, so a number added to kChannels enters
    // both lists.
    profile.resultItems = kChannels;
    profile.switchedItem = stm0e ? kStm0eItems[0] : kSts1Items[0];
    profile.getResults = stm0e ? uds::Accessor::GetSTM0SignalAnalyserConfig
                               : uds::Accessor::GetSTS1SignalAnalyserConfig;
    profile.setResults = stm0e ? uds::Accessor::SetSTM0SignalAnalyserConfig
                               : uds::Accessor::SetSTS1SignalAnalyserConfig;
    profile.reset = stm0e ? uds::Command::ResetSonetSignalAnalyserResults2
                          : uds::Command::ResetSonetSignalAnalyserResults;
    profile.windowHelpId = 282;
    profile.help = kHelp;
    // The title's row comes first in kHelp and doubles as the default: 0x49000 for STS-1, 0x69010
    // for STM-0e. Putting another row in front would change the default as well.
    profile.helpDefault = kHelp[0].helpId;
    profile.helpDefaultAlt = kHelp[0].altHelpId;
    // The ids are matched by position, so their order has to follow the declaration of the ids
    // structure. The -1 holds the place of a control that this template does not have; dropping it
    // would shift the ids after it by one.
    profile.ids = {C::IDC_TITLE,
                   C::IDC_LOS_LABEL,
                   C::IDC_LOS_HISTORY,
                   C::IDC_LOS_CURRENT,
                   C::IDC_LEVEL_HISTORY,
                   C::IDC_LEVEL_CURRENT,
                   C::IDC_LEVEL_VALUE,
                   -1,
                   C::IDC_AMPLITUDE_HISTORY,
                   C::IDC_AMPLITUDE_CURRENT,
                   C::IDC_AMPLITUDE_VALUE,
                   C::IDC_LEVEL_VERDICT,
                   C::IDC_AMPLITUDE_VERDICT,
                   C::IDC_PATTERN,
                   C::IDC_MODE,
                   C::IDC_RESET,
                   C::IDC_PANEL};
    profile.patterns = &g_strPowerScreenPatterns;
    // Despite its name, g_strEc1PowerModes is the table of the STM-0e variant; STS-1 has its own.
    profile.modes = stm0e ? &g_strEc1PowerModes : &g_strSts1PowerModes;
    profile.unlistedModeTakesShownEntry = true;
    return profile;
}

} // namespace ec1_power_panel

CzvtEC1PowerScreen::CzvtEC1PowerScreen(CWnd* telecomPage, CUpdateDataStruct* data, int variant)
    : CzvtPowerScreenBase(ec1_power_panel::kTemplate, telecomPage, data,
                          ec1_power_panel::Profile(variant)),
      m_variant(variant) {
    // Create runs in the constructor body because by then m_variant is set and virtual calls reach
    // this class's overrides. From the base constructor they would still reach the base versions.
    Create(telecomPage);
}

CzvtEC1PowerScreen::~CzvtEC1PowerScreen() {
    // The window goes while the object is still a CzvtEC1PowerScreen; once the base destructor
    // runs, this class's overrides and m_variant are out of reach.
    DestroyWindow();
}

BOOL CzvtEC1PowerScreen::OnInitDialog() {
    // The STM-0e rows of the help table are its second column.
    SetAltWording(m_variant == 1);
    // The help column is chosen above before the base initialises the dialog, so whatever the base
    // sets up already sees the right one.
    return CzvtPowerScreenBase::OnInitDialog();
}

void CzvtEC1PowerScreen::ApplyCaptions() {
    Control<CTvkBttn>(IDC_PANEL).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    // The panel id is also the index into the title table: 68 for STM-0e, 42 for STS-1. A new
    // variant therefore needs an entry at its own panel id.
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        g_strPanelTitles.Text(m_variant == 1 ? kPanelStm0e : kPanelSts1));
    UpdateData(FALSE);
}
