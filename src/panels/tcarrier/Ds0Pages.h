#pragma once
// What the DS0 (64 kbit/s channel) pages share: they serve the test that owns the DS1 resource
// and take their framing and fractional mode from the DS1 generator.

#include "src/panel_base/PdhControls.h"
#include "src/panel_base/ReceivedChannelsBase.h"

#include <array>
#include <span>

namespace ds0_pages {

// The DS1 generator's data item.
inline constexpr DWORD kGeneratorItem = 1;

// The page's parameters: DS1 owner, the test case read once, help `helpBase` + n over `help` and
// `helpBase` elsewhere, in the colours given.
panels::PanelParams Params(int panelId, DWORD windowHelpId, std::span<const DWORD> channels,
                           std::span<const ui::HelpRow> help, DWORD helpBase,
                           panels::ColourScheme colours);
// Framing code and fractional flag of the cached DS1 generator record.
panels::CarrierFractionalState ReadDs1Generator(CUpdateDataStruct& data);
// SF or ESF with fractional T1 on: any other framing is taken as unframed.
bool SignalingUsable(const panels::CarrierFractionalState& state);
// The received signalling takes any framing but unframed with fractional T1 on; a framing it has
// no form for then holds the whole page.
bool ReceivedSignalingUsable(const panels::CarrierFractionalState& state);

// The head of the signalling pages: title, "Panel Config.", and the signalling type and circuit
// direction choice.
struct SignalingHeadIds {
    int title, panelConfig, typeLabel, type, circuitLabel, circuit;
};
constexpr std::array<ui::ControlTemplate, 6> SignalingHead(const SignalingHeadIds& ids,
                                                           const char* title) {
    using pdh_controls::Button;
    using pdh_controls::Combo;
    using pdh_controls::FieldLabel;
    return {{
        {ids.title, ui::Ctl::TvkLabel, title, 0, false, {2, 1, 150, 10}},
        Button(ids.panelConfig, "Panel Config.", 440, 0, 70),
        FieldLabel(ids.typeLabel, "Circuit Signaling:", 2, 12, 78),
        Combo(ids.type, 82, 12, 130),
        FieldLabel(ids.circuitLabel, "Circuit:", 218, 12, 32),
        Combo(ids.circuit, 252, 12, 90),
    }};
}

} // namespace ds0_pages
