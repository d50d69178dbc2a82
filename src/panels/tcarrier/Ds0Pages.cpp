/*
 * Builds the page parameters for the DS1 owner slot and turns the cached DS1 generator record into
 * a framing and fractional pair, from which two checks decide whether transmitted or received
 * signalling can be used.
 */
#include "src/panels/tcarrier/Ds0Pages.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/panel_base/ChannelSignaling.h"

namespace ds0_pages {

panels::PanelParams Params(int panelId, DWORD windowHelpId, std::span<const DWORD> channels,
                           std::span<const ui::HelpRow> help, DWORD helpBase,
                           panels::ColourScheme colours) {
    return panels::ChannelPageParams(panels::kSlotDs1Owner, panelId, windowHelpId, channels, help,
                                     helpBase, colours);
}

panels::CarrierFractionalState ReadDs1Generator(CUpdateDataStruct& data) {
    // Zeroed first, so a getter that fills nothing yields framing 0 and fractional 0, which both
    // checks below reject.
    DS1_GENERATOR_CONFIG generator{};
    data.GetDS1GeneratorConfig(generator, 0);
    return {static_cast<BYTE>(generator.framing), static_cast<BYTE>(generator.fractionalT1)};
}

bool SignalingUsable(const panels::CarrierFractionalState& state) {
    return state.fractional != 0 &&
           (state.framing == panels::kFramingSf || state.framing == panels::kFramingEsf);
}

bool ReceivedSignalingUsable(const panels::CarrierFractionalState& state) {
    return state.fractional != 0 && state.framing != 0;
}

} // namespace ds0_pages
