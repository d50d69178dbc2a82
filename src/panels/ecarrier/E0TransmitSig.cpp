/*
 * Builds the page that edits the transmit enable and ABCD bits of each E1 timeslot and sends them
 * as one record. The base class drives the controls through the ids in the profile and reaches the
 * data only through the overrides below. LoadRecord fills the working copy m_record, SignalingByte
 * and EnableByte read it, StoreChannel changes it, and SendRecord writes it out whole. Loading
 * therefore has to come before storing and sending, or the channels left untouched would go out as
 * zeros.
 */
#include "src/panels/ecarrier/E0TransmitSig.h"

#include "src/panels/ecarrier/E0Pages.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/text/E4E0Texts.h"

namespace e0_transmit_sig_dlg {

using namespace e0_transmit_sig;
using ui::ControlTemplate;
using ui::Ctl;

// Four columns (timeslots 1-8, 9-16, 17-24, 25-31): number, enable button and ABCD edit; the
// "Set All Transmit" buttons, "Update Tx" and "Panel Config." to the right.
constexpr int kColumnX[4] = {6, 106, 206, 306};
constexpr int kRowY0 = 40;
constexpr int kRowStep = 13;
// The fourth column ends at 306 + 62 + 30 = 398, which leaves room for the vertical frame at 406
// and the buttons from 410 to 504 inside the width of 511. Moving a column means checking these
// sums again.
constexpr int kRightX = 410;
// The timeslot number labels take ids of their own beyond the page's.
constexpr int kNumberIdBase = 53200;

// Title and two frames make 3, the headings 8, each timeslot has three controls, and the
// right-hand side adds a label and four buttons: 3 + 8 + 93 + 5 = 109.
constexpr std::size_t kControlCount = 3 + 8 + 3 * kTimeslots + 5;
struct Controls {
    ControlTemplate rows[kControlCount];
};
constexpr Controls MakeControls() {
    Controls c{};
    std::size_t n = 0;
    c.rows[n++] = {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {8, 4, 300, 12}};
    c.rows[n++] = {IDC_FRAME, Ctl::Frame, "", ui::style::kFrameHorizontal, false, {4, 18, 503, 2}};
    c.rows[n++] = {IDC_FRAME2, Ctl::Frame, "", 0, false, {kRightX - 4, 22, 2, 128}};
    for (int col = 0; col < 4; ++col) {
        c.rows[n++] = {IDC_ENABLE_HEADS[col],      Ctl::TvkLabel, "Enable Transmit", 0, false,
                       {kColumnX[col], 20, 60, 18}};
        c.rows[n++] = {
            IDC_ABCD_HEADS[col], Ctl::TvkLabel, "ABCD", 0, false, {kColumnX[col] + 62, 28, 30, 10}};
    }
    // Timeslot 16 gives column 1 and row 7, so x = 106 and y = 40 + 91 = 131; its edit ends at
    // 142, above the dialog's lower edge at 153.
    for (int t = 1; t <= kTimeslots; ++t) {
        const int x = kColumnX[(t - 1) / 8];
        const int y = kRowY0 + ((t - 1) % 8) * kRowStep;
        c.rows[n++] = {
            kNumberIdBase + t, Ctl::TvkLabel, kE0SignalingTimeslotLabels[t - 1], 0, false,
            {x, y + 2, 16, 10}};
        c.rows[n++] = {EnableId(t),           Ctl::TvkButton, "",
                       ui::style::kTvkToggle, false,          {x + 26, y, 14, 11}};
        c.rows[n++] = {AbcdId(t), Ctl::Edit,          "0000", ui::style::kAlignCenter,
                       false,     {x + 62, y, 30, 11}};
    }
    c.rows[n++] = {IDC_SET_ALL_LABEL,    Ctl::TvkLabel, "Set All Transmit ", 0, false,
                   {kRightX, 40, 94, 10}};
    c.rows[n++] = {IDC_ENABLE_ALL, Ctl::TvkButton, "Enable", 0, false, {kRightX, 54, 45, 14}};
    c.rows[n++] = {IDC_DISABLE_ALL,           Ctl::TvkButton, "Disable", 0, false,
                   {kRightX + 49, 54, 45, 14}};
    c.rows[n++] = {IDC_UPDATE_TX, Ctl::TvkButton, "Update Tx", 0, false, {kRightX, 86, 94, 16}};
    c.rows[n++] = {IDC_PANEL_CONFIG, Ctl::TvkButton, "", 0, false, {kRightX, 135, 94, 14}};
    return c;
}
constexpr Controls kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls.rows, ui::DlgKind::Child, 0, ""};

struct IdTable {
    int enable[kTimeslots];
    int abcd[kTimeslots];
};
constexpr IdTable MakeIds() {
    IdTable ids{};
    for (int t = 1; t <= kTimeslots; ++t) {
        ids.enable[t - 1] = EnableId(t);
        ids.abcd[t - 1] = AbcdId(t);
    }
    return ids;
}
constexpr IdTable kIds = MakeIds();

// Help 0x68000 + n: the enable buttons of timeslots 1 to 31, the edits, "Enable", "Disable",
// "Update Tx", 2881 (not on the page), "Panel Config.".
constexpr DWORD kHelpBase = 0x68000;
constexpr int kHelpOnlyId = 2881;
// The order here sets the help numbers, because MakeHelp numbers rows by position. The entry
// without a control holds 0x68042 so that the panel button gets 0x68043.
constexpr int kTail[] = {IDC_ENABLE_ALL, IDC_DISABLE_ALL, IDC_UPDATE_TX, kHelpOnlyId,
                         IDC_PANEL_CONFIG};
struct HelpTable {
    ui::HelpRow rows[2 * kTimeslots + std::size(kTail)];
};
constexpr HelpTable MakeHelp() {
    HelpTable table{};
    // With t = i + 1, rows 0 to 30 are enable buttons, rows 31 to 61 edits and the rest comes from
    // kTail: i = 31 is edit 2918 with help 0x68020, and i = 62 is "Enable" with 0x6803F.
    for (std::size_t i = 0; i < std::size(table.rows); ++i) {
        const int t = static_cast<int>(i) + 1;
        const int id = t <= kTimeslots       ? EnableId(t)
                       : t <= 2 * kTimeslots ? AbcdId(t - kTimeslots)
                                             : kTail[i - 2 * kTimeslots];
        const DWORD help = kHelpBase + 1 + static_cast<DWORD>(i);
        table.rows[i] = {id, help, help};
    }
    return table;
}
constexpr HelpTable kHelp = MakeHelp();

panels::TransmitSigProfile Profile() {
    panels::TransmitSigProfile profile;
    profile.enableIds = kIds.enable;
    profile.abcdIds = kIds.abcd;
    profile.updateId = IDC_UPDATE_TX;
    profile.enableAllId = IDC_ENABLE_ALL;
    profile.disableAllId = IDC_DISABLE_ALL;
    profile.panelConfigId = IDC_PANEL_CONFIG;
    profile.generatorItem = CzvtE0TransmitSig::kGeneratorItem;
    profile.dataItem = CzvtE0TransmitSig::kDataItem;
    // Timeslot 16 carries signalling under both framings that SignalingUsable accepts, so the
    // fixed channel needs no dependence on the framing.
    profile.fixedChannel = 16;
    profile.readGenerator = &e0_pages::ReadE1Generator;
    profile.usable = &e0_pages::SignalingUsable;
    return profile;
}

} // namespace e0_transmit_sig_dlg

// An empty channel list is passed in the parameters, unlike on the receive pages, which name their
// data item there.
CzvtE0TransmitSig::CzvtE0TransmitSig(CWnd* host, CUpdateDataStruct* data)
    : CzvtTransmitSigBase(e0_transmit_sig_dlg::kTemplate, host, data,
                          e0_pages::Params(kPanelId, e0_transmit_sig::IDD, {},
                                           e0_transmit_sig_dlg::kHelp.rows,
                                           e0_transmit_sig_dlg::kHelpBase),
                          e0_transmit_sig_dlg::Profile()) {
    Create(host);
}

CzvtE0TransmitSig::~CzvtE0TransmitSig() {
    // Destroying the window here, while the object is still of this class, lets messages sent
    // during destruction find its overrides and m_record alive.
    DestroyWindow();
}

void CzvtE0TransmitSig::ApplyCaptions() {
    e0_pages::ApplyCaptions(*this, IsSdh(), kPanelId, e0_transmit_sig::IDC_TITLE,
                            e0_transmit_sig::IDC_PANEL_CONFIG);
}

void CzvtE0TransmitSig::LoadRecord() {
    // Without a data object the working copy stays as it is, which is all zeros on a new page.
    if (m_pUDS != nullptr) {
        m_pUDS->GetE0TxSignaling(m_record, 0);
    }
}

BYTE CzvtE0TransmitSig::SignalingByte(int channel) const {
    // The channel number is used directly as the index, with no shift, so the callers' numbering
    // has to match the record's. It must not be negative or beyond the array.
    return m_record.abcd[static_cast<std::size_t>(channel)];
}

BYTE CzvtE0TransmitSig::EnableByte(int channel) const {
    return m_record.transmitEnable[static_cast<std::size_t>(channel)];
}

// Changes the working copy alone; nothing reaches the data object until SendRecord. Both bytes are
// written together, so a caller changing one has to pass the current value of the other.
void CzvtE0TransmitSig::StoreChannel(int channel, BYTE signaling, BYTE enable) {
    m_record.abcd[static_cast<std::size_t>(channel)] = signaling;
    m_record.transmitEnable[static_cast<std::size_t>(channel)] = enable;
}

void CzvtE0TransmitSig::SendRecord() {
    // Sends the channels of the record together, edited or not. Without a data object nothing is
    // sent and the edits stay in m_record.
    if (m_pUDS != nullptr) {
        m_pUDS->SetE0TxSignaling(m_record);
    }
}
