/*
 * Sets up the received-signalling page as data for the received-channels base: a control table, a
 * help list and a profile. Through the profile the base reads the generator state, asks whether
 * signalling can be used, and fetches the ABCD bytes and the transmit-enable flags from the cached
 * record. The type and circuit combos are handed over as a pair, which the base needs to put a
 * name to a state. What remains for the class is the window's lifetime, the channel numbers and
 * the captions.
 */
#include "src/panels/tcarrier/Ds0ReceiveSig.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/panel_base/ChannelGrid.h"
#include "src/panel_base/ChannelSignaling.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/Ds0Pages.h"

#include <array>

namespace ds0_receive_sig_page {

using namespace ds0_receive_sig;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kColumnWidth = 170;
constexpr int kTop = 42;
constexpr int kPitch = 12;
constexpr int kFixed = 15;
// Fixed are the six head controls and three heads in each of three columns, 6 + 9 = 15. A channel
// has a label, two fields and an LED, so the table has 15 + 96 = 111 entries.
constexpr std::size_t kCount = kFixed + 4 * kChannels;
constexpr int kHeadAbcd[] = {2236, 2238, 2240};
constexpr int kHeadStates[] = {2237, 2239, 2241};
constexpr int kHeadEnable[] = {2301, 2303, 2304};

constexpr std::array<ControlTemplate, kCount> MakeControls() {
    std::array<ControlTemplate, kCount> t{};
    std::size_t i = 0;
    for (const ControlTemplate& head :
         ds0_pages::SignalingHead({IDC_TITLE, IDC_PANEL_CONFIG, IDC_TYPE_LABEL, IDC_TYPE,
                                   IDC_CIRCUIT_LABEL, IDC_CIRCUIT},
                                  "DS0 Receive Signaling")) {
        t[i++] = head;
    }
    for (int col = 0; col < 3; ++col) {
        const int x = 2 + kColumnWidth * col;
        t[i++] = Label(kHeadAbcd[col], "ABCD", x + 16, 31, 24);
        t[i++] = Label(kHeadStates[col], "States", x + 44, 31, 40);
        t[i++] = Label(kHeadEnable[col], "Enable Transmit", x + 100, 31, 54, true);
    }
    for (int c = 1; c <= kChannels; ++c) {
        const int x = 2 + kColumnWidth * panels::ChannelColumn(c);
        // Row 0 lies at 42, below the column heads at 31; a row 7 would lie at 42 + 12 * 7 = 126.
        const int y = kTop + kPitch * panels::ChannelRow(c);
        t[i++] = FieldLabel(2400 + c, "", x, y, 14);
        t[i++] = Value(AbcdId(c), x + 16, y, 24);
        // The state ids jump from 2051 for channel 10 to 2054 for channel 11, which keeps them
        // clear of 2052, the type label.
        t[i++] = Value(StateId(c), x + 44, y, 118);
        t[i++] = Led(FlagId(c), x + 156, y, true);
    }
    return t;
}
constexpr std::array<ControlTemplate, kCount> kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr std::size_t kHelpCount = 1 + 3 * kChannels + 3;
constexpr std::array<int, kHelpCount> HelpControls() {
    std::array<int, kHelpCount> ids{};
    std::size_t i = 0;
    ids[i++] = IDC_TYPE;
    i = panels::PutColumnIds(ids, i, kChannels, {AbcdId, StateId, FlagId});
    ids[i++] = IDC_CIRCUIT;
    // The table above makes no control with this id, but the entry counts towards the size: 1 + 72
    // + 3 = 76.
    ids[i++] = 2295;
    ids[i++] = IDC_PANEL_CONFIG;
    return ids;
}
constexpr std::array<int, kHelpCount> kHelpControls = HelpControls();
constexpr DWORD kHelpBase = 0x51000;
constexpr std::array<ui::HelpRow, kHelpCount> kHelp =
    panels::NumberedHelp(kHelpControls, kHelpBase);
constexpr DWORD kChannels14[] = {CzvtDS0ReceiveSig::kDataItem};

constexpr auto kAbcdIds = panels::ChannelIds<kChannels>(AbcdId);
constexpr auto kStateIds = panels::ChannelIds<kChannels>(StateId);
constexpr auto kFlagIds = panels::ChannelIds<kChannels>(FlagId);

void ReadData(CUpdateDataStruct& data, std::span<BYTE> bytes) {
    DS0_RX_SIGNALING record{};
    data.GetDS0RxSignaling(record, 0);
    for (std::size_t c = 0; c < bytes.size(); ++c) {
        bytes[c] = record.abcd[c];
    }
}

void ReadFlags(CUpdateDataStruct& data, std::span<BYTE> flags) {
    // ReadData fetches the same record for the ABCD bytes; each function takes its own zeroed
    // copy, so neither depends on the other having run first.
    DS0_RX_SIGNALING record{};
    data.GetDS0RxSignaling(record, 0);
    for (std::size_t c = 0; c < flags.size(); ++c) {
        flags[c] = record.transmitEnable[c];
    }
}

panels::ReceivedChannelsProfile Profile() {
    panels::ReceivedChannelsProfile profile;
    profile.primaryIds = kAbcdIds;
    profile.secondaryIds = kStateIds;
    profile.flagIds = kFlagIds;
    profile.circuit = {IDC_TYPE, IDC_CIRCUIT};
    profile.panelConfigId = IDC_PANEL_CONFIG;
    profile.generatorItem = ds0_pages::kGeneratorItem;
    profile.dataItem = CzvtDS0ReceiveSig::kDataItem;
    profile.format = panels::ChannelFormat::NamedStates;
    profile.readGenerator = &ds0_pages::ReadDs1Generator;
    // Any framing but 0 passes here while fractional T1 is on, which is wider than the SF or ESF
    // that the transmit page asks for.
    profile.usable = &ds0_pages::ReceivedSignalingUsable;
    profile.readData = &ReadData;
    profile.readFlags = &ReadFlags;
    profile.framingNeedsTest = true;
    profile.release = panels::DataLockRelease::ControlsFollowFractional;
    profile.showOrder = panels::ShowOrder::LockDecides;
    profile.readsTestCase = true;
    return profile;
}

} // namespace ds0_receive_sig_page

CzvtDS0ReceiveSig::CzvtDS0ReceiveSig(CWnd* host, CUpdateDataStruct* data)
    : CzvtReceivedChannelsBase(
          ds0_receive_sig_page::kTemplate, host, data,
          ds0_pages::Params(kPanelId, ds0_receive_sig::IDD, ds0_receive_sig_page::kChannels14,
                            ds0_receive_sig_page::kHelp, ds0_receive_sig_page::kHelpBase,
                            panels::ColourScheme::Reduced),
          ds0_receive_sig_page::Profile()) {
    // Comes last, after the base has its profile, because the window's first messages already run
    // code that needs it.
    Create(host);
}

CzvtDS0ReceiveSig::~CzvtDS0ReceiveSig() {
    // Done here so that the window never outlives the part of the object that overrides its
    // handlers.
    DestroyWindow();
}

BOOL CzvtDS0ReceiveSig::OnInitDialog() {
    CzvtReceivedChannelsBase::OnInitDialog();
    for (int c = 1; c <= ds0_receive_sig::kChannels; ++c) {
        // The labels' ids are 2400 plus the channel number, the same sum as in MakeControls.
        Control<CTvkStatic>(2400 + c).SetCaption(panels::ChannelNumberText(c));
    }
    return TRUE;
}

void CzvtDS0ReceiveSig::ApplyCaptions() {
    pdh_controls::ApplyTitleCaptions(*this, IsSdh(), kPanelId, ds0_receive_sig::IDC_TITLE,
                                     ds0_receive_sig::IDC_PANEL_CONFIG);
}
