/*
 * Holds the rules the E0 pages share, so that they agree on the E1 owner slot, the captions and
 * when signalling applies. Pages hand ReadE1Generator, and the signalling pages also
 * SignalingUsable, to their base class as function pointers; the state the first returns is what
 * the second judges.
 */
#include "src/panels/ecarrier/E0Pages.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/PdhControls.h"

namespace e0_pages {

panels::PanelParams Params(int panelId, DWORD windowHelpId, std::span<const DWORD> channels,
                           std::span<const ui::HelpRow> help, DWORD helpBase) {
    return panels::ChannelPageParams(panels::kSlotE1Owner, panelId, windowHelpId, channels, help,
                                     helpBase, panels::ColourScheme::Reduced);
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

// Framing 3 reserves timeslots 0 and 16; framing 2 reserves 0 alone.
bool ReservedTimeslot(int timeslot, BYTE framing) {
    return timeslot == 0 || (timeslot == 16 && SignalingFraming(framing));
}

void ApplyCaptions(CDialog& page, bool sdh, int panelId, int titleId, int panelConfigId) {
    pdh_controls::ApplyTitleCaptions(page, sdh, panelId, titleId, panelConfigId);
}

} // namespace e0_pages
