#include "src/panels/ecarrier/E0Pages.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/text/PanelTitleTexts.h"

namespace e0_pages {

panels::PanelParams Params(int panelId, DWORD windowHelpId, std::span<const DWORD> channels,
                           std::span<const ui::HelpRow> help, DWORD helpBase) {
    panels::PanelParams params;
    params.pageId = panelId;
    params.ownershipSlot = panels::kSlotE1Owner;
    params.channels = channels;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = windowHelpId;
    params.help = help;
    params.helpDefault = helpBase;
    params.helpDefaultSdh = helpBase;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

panels::CarrierFractionalState ReadE1Generator(CUpdateDataStruct& data) {
    E1_GENERATOR_CONFIG record{};
    data.GetE1GeneratorConfig(record, 0);
    return {record.framing, record.fractional2M};
}

bool SignalingFraming(BYTE framing) {
    return framing == 1 || framing == 3;
}

bool SignalingUsable(const panels::CarrierFractionalState& state) {
    return SignalingFraming(state.framing) && state.fractional != 0;
}

bool ReservedTimeslot(int timeslot, BYTE framing) {
    return timeslot == 0 || (timeslot == 16 && SignalingFraming(framing));
}

void ApplyCaptions(CDialog& page, bool sdh, int panelId, int titleId, int panelConfigId) {
    const TextTable& titles = sdh ? g_strPanelTitlesSdh : g_strPanelTitles;
    page.Control<CTvkStatic>(titleId).SetCaption(titles.Text(static_cast<std::size_t>(panelId)));
    page.Control<CTvkBttn>(panelConfigId).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

} // namespace e0_pages
