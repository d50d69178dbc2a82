/*
 * Turns an E-carrier screen's own control ids into the profile that the shared power-screen base
 * works from, and sets the title and the panel button's caption.
 */
#include "src/panels/ecarrier/PdhPowerLayout.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/BitsTexts.h"
#include "src/text/E1Texts.h"
#include "src/text/PanelTitleTexts.h"

namespace pdh_power {

void FillProfile(panels::PowerScreenProfile& profile, const PowerIds& c) {
    // Filled by position, so the order must match the profile's ids struct; two swapped ids would
    // still compile.
    profile.ids = {c.title,
                   c.losLabel,
                   c.losHistory,
                   c.losCurrent,
                   c.levelHistory,
                   c.levelCurrent,
                   c.level,
                   c.dsx,
                   c.amplitudeHistory,
                   c.amplitudeCurrent,
                   c.amplitude,
                   c.levelResult,
                   c.amplitudeResult,
                   c.pattern,
                   c.mode,
                   c.reset,
                   c.panel};
    // The profile keeps the addresses of these global lists, not copies.
    profile.patterns = &g_strPowerScreenPatterns;
    // The receive modes "Term" and "Monitor".
    profile.modes = &g_strE1TermMonitor;
}

void ApplyCaptions(panels::CzvtPowerScreenBase& screen, const PowerIds& ids, int titleId,
                   CUpdateDataStruct* data) {
    // Without update data the title comes from the table for the other naming modes.
    const bool sdh = data != nullptr && data->GetNamingMode() == 1;
    screen.Control<CTvkStatic>(ids.title).SetCaption(
        (sdh ? g_strPanelTitlesSdh : g_strPanelTitles).Text(static_cast<std::size_t>(titleId)));
    screen.Control<CTvkBttn>(ids.panel).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    screen.UpdateData(FALSE);
}

} // namespace pdh_power
