/*
 * Describes the transmit-signalling page to its base through a control table, a help list and a
 * profile, and keeps the working record that the base edits through the overrides at the end.
 * LoadRecord fills m_record from the cached data, SignalingByte and EnableByte read one channel of
 * it, StoreChannel changes one channel, and SendRecord passes the whole record on. An edit
 * therefore stays in m_record until SendRecord is called, and a later LoadRecord replaces edits
 * that were not sent.
 */
#include "src/panels/tcarrier/Ds0TransmitSig.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/ChannelGrid.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/Ds0Pages.h"

#include <array>

namespace ds0_transmit_sig_page {

using namespace ds0_transmit_sig;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kColumnWidth = 170;
constexpr int kTop = 42;
constexpr int kPitch = 12;
constexpr int kFixed = 19;
// Fixed are six head controls, nine column heads and the four controls of the bottom strip, 19 in
// all. With a label, a toggle, an edit and a combo per channel the table has 19 + 96 = 115
// entries.
constexpr std::size_t kCount = kFixed + 4 * kChannels;
constexpr int kHeadEnable[] = {2292, 2293, 2294};
constexpr int kHeadAbcd[] = {2290, 2286, 2288};
constexpr int kHeadStates[] = {2291, 2287, 2289};

constexpr std::array<ControlTemplate, kCount> MakeControls() {
    std::array<ControlTemplate, kCount> t{};
    std::size_t i = 0;
    for (const ControlTemplate& head :
         ds0_pages::SignalingHead({IDC_TITLE, IDC_PANEL_CONFIG, IDC_TYPE_LABEL, IDC_TYPE,
                                   IDC_CIRCUIT_LABEL, IDC_CIRCUIT},
                                  "DS0 Transmit Signaling")) {
        t[i++] = head;
    }
    for (int col = 0; col < 3; ++col) {
        const int x = 2 + kColumnWidth * col;
        t[i++] = Label(kHeadEnable[col], "Enable Transmit", x + 6, 25, 46, false, 17);
        t[i++] = Label(kHeadAbcd[col], "ABCD", x + 56, 31, 24);
        t[i++] = Label(kHeadStates[col], "States", x + 82, 31, 40);
    }
    for (int c = 1; c <= kChannels; ++c) {
        const int x = 2 + kColumnWidth * panels::ChannelColumn(c);
        // A row 7 would lie at 42 + 12 * 7 = 126 and end at 138, just above the strip of buttons
        // at 140; a larger pitch would run into it.
        const int y = kTop + kPitch * panels::ChannelRow(c);
        t[i++] = FieldLabel(2400 + c, "", x, y, 14);
        t[i++] = {EnableId(c),           Ctl::TvkButton, "",
                  ui::style::kTvkToggle, false,          {x + 20, y + 1, 10, 10}};
        t[i++] = {AbcdId(c), Ctl::Edit, "", ui::style::kEditReadOnly, false, {x + 56, y, 24, 12}};
        // The ids are not in one run: channel 1 has 2200, channel 2 has 2203 and channel 24 has
        // 2225.
        t[i++] = Combo(StateId(c), x + 82, y, 84);
    }
    t[i++] = FieldLabel(IDC_SET_ALL_LABEL, "Set All Transmit ", 2, 140, 70);
    t[i++] = Button(IDC_ENABLE_ALL, "Enable", 74, 140, 44);
    t[i++] = Button(IDC_DISABLE_ALL, "Disable", 120, 140, 44);
    t[i++] = Button(IDC_UPDATE_TX, "Update Tx", 178, 140, 56);
    return t;
}
constexpr std::array<ControlTemplate, kCount> kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

// Help in the page's order: the type combo, each column's enables, ABCD edits and state combos,
// the circuit combo, the three buttons, a control the page lacks and "Panel Config.".
constexpr std::size_t kHelpCount = 1 + 3 * kChannels + 6;
constexpr std::array<int, kHelpCount> HelpControls() {
    // Filled in a constant expression like the controls, so an id added without raising kHelpCount
    // stops the build.
    std::array<int, kHelpCount> ids{};
    std::size_t i = 0;
    ids[i++] = IDC_TYPE;
    i = panels::PutColumnIds(ids, i, kChannels, {EnableId, AbcdId, StateId});
    for (int id :
         {IDC_CIRCUIT, IDC_ENABLE_ALL, IDC_DISABLE_ALL, IDC_UPDATE_TX, 2304, IDC_PANEL_CONFIG}) {
        ids[i++] = id;
    }
    return ids;
}
constexpr std::array<int, kHelpCount> kHelpControls = HelpControls();
constexpr DWORD kHelpBase = 0x50000;
constexpr std::array<ui::HelpRow, kHelpCount> kHelp =
    panels::NumberedHelp(kHelpControls, kHelpBase);

constexpr auto kEnableIds = panels::ChannelIds<kChannels>(EnableId);
constexpr auto kAbcdIds = panels::ChannelIds<kChannels>(AbcdId);
constexpr auto kStateIds = panels::ChannelIds<kChannels>(StateId);

panels::TransmitSigProfile Profile() {
    panels::TransmitSigProfile profile;
    profile.enableIds = kEnableIds;
    profile.abcdIds = kAbcdIds;
    profile.stateIds = kStateIds;
    profile.circuit = {IDC_TYPE, IDC_CIRCUIT};
    profile.entry = panels::SignalingEntry::NamedStates;
    profile.lockRule = panels::SignalingLockRule::FollowsFractional;
    profile.updateId = IDC_UPDATE_TX;
    profile.enableAllId = IDC_ENABLE_ALL;
    profile.disableAllId = IDC_DISABLE_ALL;
    profile.panelConfigId = IDC_PANEL_CONFIG;
    profile.generatorItem = ds0_pages::kGeneratorItem;
    profile.dataItem = CzvtDS0TransmitSig::kDataItem;
    profile.readGenerator = &ds0_pages::ReadDs1Generator;
    // Only SF and ESF pass, and only with fractional T1 on; the received page takes a wider check.
    profile.usable = &ds0_pages::SignalingUsable;
    return profile;
}

} // namespace ds0_transmit_sig_page

CzvtDS0TransmitSig::CzvtDS0TransmitSig(CWnd* host, CUpdateDataStruct* data)
    : CzvtTransmitSigBase(
          ds0_transmit_sig_page::kTemplate, host, data,
          ds0_pages::Params(kPanelId, ds0_transmit_sig::IDD, {}, ds0_transmit_sig_page::kHelp,
                            ds0_transmit_sig_page::kHelpBase, panels::ColourScheme::Full),
          ds0_transmit_sig_page::Profile()) {
    // Members are initialised before this body runs, so m_record is already zeroed if the window's
    // start-up reads or loads it.
    Create(host);
}

CzvtDS0TransmitSig::~CzvtDS0TransmitSig() {
    // The overrides and m_record are still there while the window closes.
    DestroyWindow();
}

BOOL CzvtDS0TransmitSig::OnInitDialog() {
    CzvtTransmitSigBase::OnInitDialog();
    for (int c = 1; c <= ds0_transmit_sig::kChannels; ++c) {
        Control<CTvkStatic>(2400 + c).SetCaption(panels::ChannelNumberText(c));
    }
    return TRUE;
}

void CzvtDS0TransmitSig::ApplyCaptions() {
    pdh_controls::ApplyTitleCaptions(*this, IsSdh(), kPanelId, ds0_transmit_sig::IDC_TITLE,
                                     ds0_transmit_sig::IDC_PANEL_CONFIG);
}

void CzvtDS0TransmitSig::LoadRecord() {
    // Without a data source the working copy stays as it was, at first all zero.
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS0TxSignaling(m_record, 0);
    }
}

BYTE CzvtDS0TransmitSig::SignalingByte(int channel) const {
    // Channels count from 1 and the array from 0, so channel 24 reads entry 23. The range is not
    // checked: the caller must pass 1 to 24, as channel 0 would wrap to a huge index.
    return m_record.abcd[static_cast<std::size_t>(channel - 1)];
}

BYTE CzvtDS0TransmitSig::EnableByte(int channel) const {
    return m_record.transmitEnable[static_cast<std::size_t>(channel - 1)];
}

void CzvtDS0TransmitSig::StoreChannel(int channel, BYTE signaling, BYTE enable) {
    // Both bytes of the channel are written together, so a caller changing one has to pass the
    // other's present value as well.
    m_record.abcd[static_cast<std::size_t>(channel - 1)] = signaling;
    m_record.transmitEnable[static_cast<std::size_t>(channel - 1)] = enable;
}

void CzvtDS0TransmitSig::SendRecord() {
    if (m_pUDS != nullptr) {
        // The record goes out whole, including the channels that were not touched since it was
        // loaded.
        m_pUDS->SetDS0TxSignaling(m_record);
    }
}
