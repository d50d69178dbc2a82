/*
 * Builds the page that shows one received byte per E1 timeslot in a hexadecimal and a binary edit.
 * Layout, id table and help rows are computed at compile time from HexId and BinaryId, so they
 * cannot disagree about an id. The base class gets these tables together with function pointers
 * that read the generator state and the received bytes. The class itself adds only the captions
 * and the creation and destruction of the window.
 */
#include "src/panels/ecarrier/E0ReceiveData.h"

#include "src/panels/ecarrier/E0Pages.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/text/E4E0Texts.h"

#include <string>

namespace e0_receive_data_dlg {

using namespace e0_receive_data;
using ui::ControlTemplate;
using ui::Ctl;

// Four columns (timeslots 1-8, 9-16, 17-24, 25-31): number, hexadecimal and binary edits.
constexpr int kColumnX[4] = {8, 134, 260, 386};
constexpr int kRowY0 = 34;
constexpr int kRowStep = 13;
constexpr UINT kValue = ui::style::kEditReadOnly | ui::style::kAlignCenter;
// The timeslot number labels take ids of their own beyond the page's.
constexpr int kNumberIdBase = 52770;

// Title, frame and panel button make 3, two headings over four columns 8, and each timeslot has a
// number and two edits: 3 + 8 + 93 = 104. MakeControls must fill exactly this many rows.
constexpr std::size_t kControlCount = 3 + 8 + 3 * kTimeslots;
struct Controls {
    ControlTemplate rows[kControlCount];
};
constexpr Controls MakeControls() {
    Controls c{};
    std::size_t n = 0;
    c.rows[n++] = {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {8, 4, 300, 12}};
    c.rows[n++] = {IDC_FRAME, Ctl::Frame, "", ui::style::kFrameHorizontal, false, {4, 18, 503, 2}};
    for (int col = 0; col < 4; ++col) {
        c.rows[n++] = {
            IDC_HEX_HEADS[col], Ctl::TvkLabel, "Hex", 0, false, {kColumnX[col] + 20, 22, 24, 10}};
        c.rows[n++] = {IDC_BINARY_HEADS[col],           Ctl::TvkLabel, "Binary", 0, false,
                       {kColumnX[col] + 52, 22, 60, 10}};
    }
    // Timeslots run down a column before moving right: 16 falls in column 15 / 8 = 1, row 15 % 8 =
    // 7, so x = 134 and y = 125, while 17 starts the next column at y = 34.
    for (int t = 1; t <= kTimeslots; ++t) {
        const int x = kColumnX[(t - 1) / 8];
        const int y = kRowY0 + ((t - 1) % 8) * kRowStep;
        c.rows[n++] = {kNumberIdBase + t, Ctl::TvkLabel, kTimeslotNumberLabels[t - 1], 0, false,
                       {x, y + 2, 16, 10}};
        c.rows[n++] = {HexId(t), Ctl::Edit, "", kValue, false, {x + 20, y, 24, 11}};
        c.rows[n++] = {BinaryId(t), Ctl::Edit, "", kValue, false, {x + 52, y, 60, 11}};
    }
    c.rows[n++] = {IDC_PANEL_CONFIG, Ctl::TvkButton, "", 0, false, {414, 131, 84, 14}};
    return c;
}
constexpr Controls kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls.rows, ui::DlgKind::Child, 0, ""};

// The ids form no single run: hexadecimal edits use 2798 to 2821 for timeslots 1 to 24, then every
// second id from 2846 to 2858. A table is therefore needed, with timeslot t at entry t - 1.
struct IdTable {
    int hex[kTimeslots];
    int binary[kTimeslots];
};
constexpr IdTable MakeIds() {
    IdTable ids{};
    for (int t = 1; t <= kTimeslots; ++t) {
        ids.hex[t - 1] = HexId(t);
        ids.binary[t - 1] = BinaryId(t);
    }
    return ids;
}
constexpr IdTable kIds = MakeIds();

// Help 0x6A000 + n: the hexadecimal edits of timeslots 1 to 31, the binary edits, "Panel
// Config.".
constexpr DWORD kHelpBase = 0x6A000;
struct HelpTable {
    ui::HelpRow rows[2 * kTimeslots + 1];
};
constexpr HelpTable MakeHelp() {
    HelpTable table{};
    // Row 0 is edit 2798 with help 0x6A001, row 31 the first binary edit 2822 with 0x6A020, and
    // row 62 the button with 0x6A03F.
    for (int i = 0; i < 2 * kTimeslots + 1; ++i) {
        const int id = i < kTimeslots       ? HexId(i + 1)
                       : i < 2 * kTimeslots ? BinaryId(i - kTimeslots + 1)
                                            : IDC_PANEL_CONFIG;
        const DWORD help = kHelpBase + 1 + static_cast<DWORD>(i);
        table.rows[i] = {id, help, help};
    }
    return table;
}
constexpr HelpTable kHelp = MakeHelp();
constexpr DWORD kChannels[] = {CzvtE0ReceiveData::kDataItem};

void ReadData(CUpdateDataStruct& data, std::span<BYTE> bytes) {
    E0_RX_DATA record{};
    data.GetE0RxData(record, 0);
    // Timeslot 0 (byte 4) is not shown.
    for (std::size_t t = 1; t <= bytes.size(); ++t) {
        // The record is indexed by timeslot but the output starts at timeslot 1, hence the shift
        // by one.
        bytes[t - 1] = record.received[t];
    }
}

panels::ReceivedChannelsProfile Profile() {
    panels::ReceivedChannelsProfile profile;
    profile.primaryIds = kIds.hex;
    profile.secondaryIds = kIds.binary;
    profile.panelConfigId = IDC_PANEL_CONFIG;
    profile.generatorItem = CzvtE0ReceiveData::kGeneratorItem;
    profile.dataItem = CzvtE0ReceiveData::kDataItem;
    profile.readGenerator = &e0_pages::ReadE1Generator;
    profile.readData = &ReadData;
    profile.release = panels::DataLockRelease::ReapplyFractional;
    profile.readsTestCase = true;
    return profile;
}

} // namespace e0_receive_data_dlg

CzvtE0ReceiveData::CzvtE0ReceiveData(CWnd* host, CUpdateDataStruct* data)
    : CzvtReceivedChannelsBase(
          e0_receive_data_dlg::kTemplate, host, data,
          e0_pages::Params(kPanelId, e0_receive_data::IDD, e0_receive_data_dlg::kChannels,
                           e0_receive_data_dlg::kHelp.rows, e0_receive_data_dlg::kHelpBase),
          e0_receive_data_dlg::Profile()) {
    // The window is created here, not in the base constructor, because virtual calls reach this
    // class's ApplyCaptions only once the base is built.
    Create(host);
}

CzvtE0ReceiveData::~CzvtE0ReceiveData() {
    DestroyWindow();
}

void CzvtE0ReceiveData::ApplyCaptions() {
    e0_pages::ApplyCaptions(*this, IsSdh(), kPanelId, e0_receive_data::IDC_TITLE,
                            e0_receive_data::IDC_PANEL_CONFIG);
}
