#pragma once
// What the DS0 (64 kbit/s channel) pages share: they serve the test that owns the DS1 resource
// and take their framing and fractional mode from the DS1 generator.

#include "src/panels/common/ReceivedChannelsBase.h"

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

} // namespace ds0_pages
