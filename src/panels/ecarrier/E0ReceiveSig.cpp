/*
 * Builds the page that shows the received ABCD signalling bits of each E1 timeslot in one edit.
 * Compile-time functions derive the controls, the id table and the help rows from AbcdId, and
 * Profile passes the ids to the base class with the rules for reading and showing them. The base
 * obtains the framing and fractional state through one function pointer, judges it with a second
 * and fetches the bits with a third. This class supplies the captions and owns the life of the
 * window.
 */
#include "src/panels/ecarrier/E0ReceiveSig.h"

#include "src/panels/ecarrier/E0Pages.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/text/E4E0Texts.h"

namespace e0_receive_sig_dlg {

using namespace e0_receive_sig;
using ui::ControlTemplate;
using ui::Ctl;

// Four columns (timeslots 1-8, 9-16, 17-24, 25-31): number and ABCD edit.
constexpr int kColumnX[4] = {20, 140, 260, 380};
constexpr int kRowY0 = 34;
constexpr int kRowStep = 13;
constexpr UINT kValue = ui::style::kEditReadOnly | ui::style::kAlignCenter;
// The timeslot number labels take ids of their own beyond the page's.
constexpr int kNumberIdBase = 53100;

// Title, frame and panel button make 3, the ABCD headings 4, and each timeslot has a number and an
// edit: 3 + 4 + 62 = 69 rows, all of which MakeControls fills.
constexpr std::size_t kControlCount = 3 + 4 + 2 * kTimeslots;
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
            IDC_ABCD_HEADS[col], Ctl::TvkLabel, "ABCD", 0, false, {kColumnX[col] + 22, 22, 36, 10}};
    }
    // Eight timeslots fill a column from the top: 25 gives column 24 / 8 = 3 and row 0, so x = 380
    // and y = 34; 31 ends that column at row 6, y = 112.
    for (int t = 1; t <= kTimeslots; ++t) {
        const int x = kColumnX[(t - 1) / 8];
        const int y = kRowY0 + ((t - 1) % 8) * kRowStep;
        c.rows[n++] = {
            kNumberIdBase + t, Ctl::TvkLabel, kE0SignalingTimeslotLabels[t - 1], 0, false,
            {x, y + 2, 18, 10}};
        c.rows[n++] = {AbcdId(t), Ctl::Edit, "", kValue, false, {x + 22, y, 36, 11}};
    }
    c.rows[n++] = {IDC_PANEL_CONFIG, Ctl::TvkButton, "", 0, false, {414, 131, 84, 14}};
    return c;
}
constexpr Controls kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls.rows, ui::DlgKind::Child, 0, ""};

struct IdTable {
    int abcd[kTimeslots];
};
// AbcdId jumps from 2821 at timeslot 24 to 2846 at 25 and then climbs by two, so consecutive ids
// cannot be assumed and each one is stored.
constexpr IdTable MakeIds() {
    IdTable ids{};
    for (int t = 1; t <= kTimeslots; ++t) {
        ids.abcd[t - 1] = AbcdId(t);
    }
    return ids;
}
constexpr IdTable kIds = MakeIds();

// Help 0x69000 + n: the edits of timeslots 1 to 31, 2870 (not on the page), "Panel Config.".
constexpr DWORD kHelpBase = 0x69000;
constexpr int kHelpOnlyId = 2870;
struct HelpTable {
    ui::HelpRow rows[kTimeslots + 2];
};
constexpr HelpTable MakeHelp() {
    HelpTable table{};
    // The help number follows the row index, so the row for the absent control keeps its place: i
    // = 31 takes 0x69020, and the panel button at i = 32 gets 0x69021. Dropping that row would
    // renumber the button's help.
    for (int i = 0; i < kTimeslots + 2; ++i) {
        const int id =
            i < kTimeslots ? AbcdId(i + 1) : (i == kTimeslots ? kHelpOnlyId : IDC_PANEL_CONFIG);
        const DWORD help = kHelpBase + 1 + static_cast<DWORD>(i);
        table.rows[i] = {id, help, help};
    }
    return table;
}
constexpr HelpTable kHelp = MakeHelp();
constexpr DWORD kChannels[] = {CzvtE0ReceiveSig::kDataItem};

void ReadData(CUpdateDataStruct& data, std::span<BYTE> bytes) {
    E0_RX_SIGNALING record{};
    data.GetE0RxSignaling(record, 0);
    for (std::size_t t = 1; t <= bytes.size(); ++t) {
        // Output entry 0 is timeslot 1, so timeslot 16 lands in entry 15.
        bytes[t - 1] = record.abcd[t];
    }
}

panels::ReceivedChannelsProfile Profile() {
    panels::ReceivedChannelsProfile profile;
    // No secondary ids are set, since the ABCD bits need a single edit per timeslot. The id table
    // has static storage and outlives the page.
    profile.primaryIds = kIds.abcd;
    profile.panelConfigId = IDC_PANEL_CONFIG;
    profile.generatorItem = CzvtE0ReceiveSig::kGeneratorItem;
    profile.dataItem = CzvtE0ReceiveSig::kDataItem;
    profile.format = panels::ChannelFormat::AbcdBits;
    profile.fixedChannel = 16;
    profile.readGenerator = &e0_pages::ReadE1Generator;
    profile.usable = &e0_pages::SignalingUsable;
    profile.readData = &ReadData;
    profile.release = panels::DataLockRelease::ForgetFramingWhileLocked;
    profile.showOrder = panels::ShowOrder::SubscriptionFollowsShow;
    profile.readsTestCase = true;
    return profile;
}

} // namespace e0_receive_sig_dlg

CzvtE0ReceiveSig::CzvtE0ReceiveSig(CWnd* host, CUpdateDataStruct* data)
    : CzvtReceivedChannelsBase(
          e0_receive_sig_dlg::kTemplate, host, data,
          e0_pages::Params(kPanelId, e0_receive_sig::IDD, e0_receive_sig_dlg::kChannels,
                           e0_receive_sig_dlg::kHelp.rows, e0_receive_sig_dlg::kHelpBase),
          e0_receive_sig_dlg::Profile()) {
    // Creation waits for the derived constructor so that virtual calls made on the way resolve to
    // this class's overrides.
    Create(host);
}

CzvtE0ReceiveSig::~CzvtE0ReceiveSig() {
    DestroyWindow();
}

void CzvtE0ReceiveSig::ApplyCaptions() {
    e0_pages::ApplyCaptions(*this, IsSdh(), kPanelId, e0_receive_sig::IDC_TITLE,
                            e0_receive_sig::IDC_PANEL_CONFIG);
}
