/*
 * Builds the receive data page from a compile-time table of controls, a help list and a profile of
 * callbacks, and leaves the running behaviour to the received-channels base. The base is given the
 * ids of the hex and binary fields, the function that reads the generator's framing and fractional
 * state, and ReadData for the captured bytes. The class itself creates and destroys the window,
 * numbers the channel labels and sets the captions.
 */
#include "src/panels/tcarrier/Ds0ReceiveData.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/panel_base/ChannelGrid.h"
#include "src/panel_base/ChannelSignaling.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/Ds0Pages.h"

#include <array>
#include <cstdio>
#include <string>

namespace ds0_receive_data_page {

using namespace ds0_receive_data;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kColumnWidth = 170;
constexpr int kTop = 30;
constexpr int kPitch = 13;
constexpr int kFixed = 11;
// The eleven fixed controls are the title, the button, two heads in each of three columns and
// three controls not shown. Each of the 24 channels adds a label and two fields, so the table has
// 11 + 72 = 83 entries.
constexpr std::size_t kCount = kFixed + 3 * kChannels;
constexpr int kHeadHex[] = {2236, 2238, 2240};
constexpr int kHeadBinary[] = {2237, 2239, 2241};

constexpr std::array<ControlTemplate, kCount> MakeControls() {
    // The table is filled in a constant expression, so one entry too many stops the build, while a
    // count set too high goes unnoticed and leaves blank entries at the end.
    std::array<ControlTemplate, kCount> t{};
    std::size_t i = 0;
    t[i++] = {IDC_TITLE, Ctl::TvkLabel, "DS0 Receive Data", 0, false, {2, 1, 150, 10}};
    t[i++] = Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70);
    for (int col = 0; col < 3; ++col) {
        const int x = 2 + kColumnWidth * col;
        t[i++] = Label(kHeadHex[col], "Hex", x + 16, 18, 24);
        t[i++] = Label(kHeadBinary[col], "Binary", x + 44, 18, 40);
    }
    // Column heads over the third column's binary edits, and the fractional state: not shown.
    t[i++] = Label(2242, "Binary", 2 + 2 * kColumnWidth + 44, 18, 40, true);
    t[i++] = Label(2297, "Fractional T1:", 160, 1, 60, true);
    t[i++] = Label(2298, "Enabled", 222, 1, 40, true);
    for (int c = 1; c <= kChannels; ++c) {
        const int x = 2 + kColumnWidth * panels::ChannelColumn(c);
        const int y = kTop + kPitch * panels::ChannelRow(c);
        t[i++] = FieldLabel(2400 + c, "", x, y, 14);
        t[i++] = Value(HexId(c), x + 16, y, 24);
        t[i++] = Value(BinaryId(c), x + 44, y, 50);
    }
    return t;
}
constexpr std::array<ControlTemplate, kCount> kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr std::size_t kHelpCount = 2 * kChannels + 1;
constexpr std::array<int, kHelpCount> HelpControls() {
    std::array<int, kHelpCount> ids{};
    std::size_t i = 0;
    i = panels::PutColumnIds(ids, i, kChannels, {HexId, BinaryId});
    ids[i++] = IDC_PANEL_CONFIG;
    return ids;
}
constexpr std::array<int, kHelpCount> kHelpControls = HelpControls();
constexpr DWORD kHelpBase = 0x52000;
constexpr std::array<ui::HelpRow, kHelpCount> kHelp =
    panels::NumberedHelp(kHelpControls, kHelpBase);
constexpr DWORD kChannels16[] = {16};

panels::PanelParams Params() {
    return ds0_pages::Params(CzvtDS0ReceiveData::kPanelId, IDD, kChannels16, kHelp, kHelpBase,
                             panels::ColourScheme::Reduced);
}

constexpr auto kHexIds = panels::ChannelIds<kChannels>(HexId);
constexpr auto kBinaryIds = panels::ChannelIds<kChannels>(BinaryId);

void ReadData(CUpdateDataStruct& data, std::span<BYTE> bytes) {
    DS0_RX_DATA record{};
    data.GetDS0RxData(record, 0);
    // The span's length sets how many channels are copied, so it must not exceed the record's
    // received array.
    for (std::size_t c = 0; c < bytes.size(); ++c) {
        bytes[c] = record.received[c];
    }
}

// Fractional T1 off takes the channels away; a new framing value while it is on reads them
// again. The lock's end lets the subscription on only while fractional T1 is on.
panels::ReceivedChannelsProfile Profile() {
    panels::ReceivedChannelsProfile profile;
    profile.primaryIds = kHexIds;
    profile.secondaryIds = kBinaryIds;
    profile.panelConfigId = IDC_PANEL_CONFIG;
    profile.generatorItem = ds0_pages::kGeneratorItem;
    profile.dataItem = 16;
    profile.readGenerator = &ds0_pages::ReadDs1Generator;
    profile.readData = &ReadData;
    profile.release = panels::DataLockRelease::FollowFractional;
    profile.showOrder = panels::ShowOrder::LockDecides;
    return profile;
}

} // namespace ds0_receive_data_page

CzvtDS0ReceiveData::CzvtDS0ReceiveData(CWnd* host, CUpdateDataStruct* data)
    : CzvtReceivedChannelsBase(ds0_receive_data_page::kTemplate, host, data,
                               ds0_receive_data_page::Params(), ds0_receive_data_page::Profile()) {
    // In this constructor's body the object already is a CzvtDS0ReceiveData, so virtual calls made
    // while the window comes up reach the overrides below.
    Create(host);
}

CzvtDS0ReceiveData::~CzvtDS0ReceiveData() {
    // The window goes while the overrides still exist; once this body ends, virtual calls reach
    // the base versions.
    DestroyWindow();
}

BOOL CzvtDS0ReceiveData::OnInitDialog() {
    using namespace ds0_receive_data;
    CzvtReceivedChannelsBase::OnInitDialog();
    for (int c = 1; c <= kChannels; ++c) {
        // MakeControls leaves these labels empty; ids 2401 to 2424 get their channel numbers here.
        Control<CTvkStatic>(2400 + c).SetCaption(panels::ChannelNumberText(c));
    }
    return TRUE;
}

void CzvtDS0ReceiveData::ApplyCaptions() {
    using namespace ds0_receive_data;
    pdh_controls::ApplyTitleCaptions(*this, IsSdh(), kPanelId, IDC_TITLE, IDC_PANEL_CONFIG);
}
