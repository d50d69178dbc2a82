#pragma once
// What the E0 (64 kbit/s timeslot) pages share: they serve the test that owns the E1 resource,
// take their framing and fractional mode from the E1 generator, and name themselves by the page
// titles in the unit's wording.

#include "src/panel_base/ReceivedChannelsBase.h"

#include <span>

namespace e0_pages {

// The page's parameters: E1 owner, the test case read once, the reduced colours, help `helpBase`
// + n over `help` and `helpBase` elsewhere.
panels::PanelParams Params(int panelId, DWORD windowHelpId, std::span<const DWORD> channels,
                           std::span<const ui::HelpRow> help, DWORD helpBase);
// Framing code and fractional flag of the cached E1 generator record.
panels::CarrierFractionalState ReadE1Generator(CUpdateDataStruct& data);
// PCM30 or PCM30 CRC-4 (the framings that carry timeslot 16 signalling) with fractional E1 on.
bool SignalingUsable(const panels::CarrierFractionalState& state);
// PCM30 or PCM30 CRC-4: timeslot 16 carries the signalling.
bool SignalingFraming(BYTE framing);
// The timeslots no 64 kbit/s channel may use: 0 (framing) always, 16 under a signalling framing.
bool ReservedTimeslot(int timeslot, BYTE framing);
// The title (the page's item of the page titles in the page's wording) and "Panel Config.".
void ApplyCaptions(CDialog& page, bool sdh, int panelId, int titleId, int panelConfigId);

} // namespace e0_pages
