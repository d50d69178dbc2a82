/*
 * Builds the transmit overhead panel from a static control table and keeps its lists in step with
 * one overhead record, held in a buffer the caller may share. OnInitDialog reads that record
 * before lists select from it, and RefreshFromRecord repeats the selection later. User input goes
 * the other way: a handler writes its bits into the record, then Send stamps a change code and
 * submits the whole record. Two capability masks in the record decide which pointer controls are
 * enabled, and the pointer send handlers build their change code from that enabled state.
 */
#include "src/panels/sonet/SonetTransmitCmdDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetCommandLists.h"
#include "src/panels/sonet/SonetTransmitCmdResource.h"
#include "src/text/OverheadCommandTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <algorithm>

namespace sonet_transmit_cmd_dlg {

using namespace sonet_tx_cmd;
using ui::ControlTemplate;
using ui::Ctl;

// Rows of the panel, in dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr int kRow[] = {16, 30, 44, 58, 72, 86, 100, 114, 128, 140};

// A label starts one unit below its row and is 10 units high against 12 for a list, so both share
// a centre line: in row 1 a label spans 31 to 41 and a list 30 to 42. The row is an index into
// kRow, so it must stay within 0 to 9.
constexpr ControlTemplate Label(int id, int x, int row, int cx, bool hidden = false) {
    return {id, Ctl::TvkLabel, "", 0, hidden, {x, kRow[row] + 1, cx, 10}};
}
constexpr ControlTemplate List(int id, int x, int row, int cx, bool hidden = false) {
    return {id, Ctl::Combo, "", 0, hidden, {x, kRow[row], cx, 12}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int row, int cx) {
    return {id, Ctl::TvkButton, text, 0, false, {x, kRow[row], cx, 12}};
}

// The columns must not overlap when a width changes: the left lists end at 114 + 130 = 244, before
// kRight, and the STS lists at 302 + 70 = 372, before kVtLabel. The VT lists end at 502, inside
// the panel's width of 516.
constexpr int kLeftLabel = 36;
constexpr int kLeftList = 114;
constexpr int kLeftWidth = 130;
constexpr int kRight = 250;
constexpr int kRightList = 322;
constexpr int kStsList = 302;
constexpr int kVtLabel = 380;
constexpr int kVtList = 432;

constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {4, 2, 240, 12}},
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "", 0, false, {440, 2, 72, 12}},
    // APS.
    Label(IDC_APS_LABEL, 4, 0, 30),
    Label(IDC_SWITCHING_MODE_LABEL, kLeftLabel, 0, 76),
    List(IDC_SWITCHING_MODE, kLeftList, 0, kLeftWidth),
    Label(IDC_K1_LABEL, 4, 1, 30),
    Label(IDC_REQUEST_LABEL, kLeftLabel, 1, 76),
    List(IDC_REQUEST, kLeftList, 1, kLeftWidth),
    Label(IDC_CHANNEL_LABEL, kLeftLabel, 2, 76),
    List(IDC_CHANNEL, kLeftList, 2, kLeftWidth),
    Label(IDC_K2_LABEL, 4, 3, 30),
    Label(IDC_PROTECTED_CHANNEL_LABEL, kLeftLabel, 3, 76),
    List(IDC_PROTECTED_CHANNEL, kLeftList, 3, kLeftWidth),
    Label(IDC_ARCHITECTURE_LABEL, kLeftLabel, 4, 76),
    List(IDC_ARCHITECTURE, kLeftList, 4, kLeftWidth),
    Label(IDC_OPERATION_MODE_LABEL, kLeftLabel, 5, 76),
    List(IDC_OPERATION_MODE, kLeftList, 5, kLeftWidth),
    Button(IDC_SEND_APS, "Send APS", kLeftList, 6, 70),
    // S1, C2, SS bits.
    Label(IDC_SYNC_MESSAGE_LABEL, kRight, 0, 70),
    List(IDC_SYNC_MESSAGE, kRightList, 0, 190),
    Label(IDC_SIGNAL_LABEL_LABEL, kRight, 1, 70),
    List(IDC_SIGNAL_LABEL, kRightList, 1, 190),
    Label(IDC_SS_BITS_LABEL, kRight, 2, 70),
    List(IDC_SS_BITS, kRightList, 2, 50),
    // Pointer adjustment: two columns; the value and New Data Flag rows are never shown.
    Label(IDC_POINTER_LABEL, kRight, 3, 120),
    Label(IDC_STS_TITLE, kRight, 4, 122),
    Label(IDC_VT_TITLE, kVtLabel, 4, 122),
    Label(IDC_STS_COUNT_LABEL, kRight, 5, 50),
    List(IDC_STS_COUNT, kStsList, 5, 70),
    Label(IDC_VT_COUNT_LABEL, kVtLabel, 5, 50),
    List(IDC_VT_COUNT, kVtList, 5, 70),
    Label(IDC_STS_DIRECTION_LABEL, kRight, 6, 50),
    List(IDC_STS_DIRECTION, kStsList, 6, 70),
    Label(IDC_VT_DIRECTION_LABEL, kVtLabel, 6, 50),
    List(IDC_VT_DIRECTION, kVtList, 6, 70),
    Button(IDC_STS_SEND, "Send ", kStsList, 7, 70),
    Button(IDC_VT_SEND, "Send ", kVtList, 7, 70),
    Label(IDC_STS_VALUE_LABEL, kRight, 8, 50, true),
    List(IDC_STS_VALUE, kStsList, 8, 70, true),
    Label(IDC_VT_VALUE_LABEL, kVtLabel, 8, 50, true),
    List(IDC_VT_VALUE, kVtList, 8, 70, true),
    Label(IDC_STS_NEW_DATA_FLAG_LABEL, kRight, 9, 50, true),
    List(IDC_STS_NEW_DATA_FLAG, kStsList, 9, 70, true),
    Label(IDC_VT_NEW_DATA_FLAG_LABEL, kVtLabel, 9, 50, true),
    List(IDC_VT_NEW_DATA_FLAG, kVtList, 9, 70, true),
};
// The height follows from the last row: it starts at 140 and its lists are 12 high, so they end at
// 152 of 153.
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// OnInitDialog sets font and item heights from this table and SetDataControlsEnabled switches its
// entries, so a new list must be added here to get both.
constexpr int kLists[] = {IDC_SYNC_MESSAGE,      IDC_SIGNAL_LABEL,    IDC_SS_BITS,
                          IDC_SWITCHING_MODE,    IDC_REQUEST,         IDC_CHANNEL,
                          IDC_PROTECTED_CHANNEL, IDC_ARCHITECTURE,    IDC_OPERATION_MODE,
                          IDC_STS_COUNT,         IDC_STS_DIRECTION,   IDC_STS_VALUE,
                          IDC_STS_NEW_DATA_FLAG, IDC_VT_COUNT,        IDC_VT_DIRECTION,
                          IDC_VT_VALUE,          IDC_VT_NEW_DATA_FLAG};
// Kept apart from kLists because buttons have no item heights to set; SetDataControlsEnabled walks
// both tables.
constexpr int kSendButtons[] = {IDC_SEND_APS, IDC_STS_SEND, IDC_VT_SEND};

constexpr DWORD kHelpSonet = 0x4B000;
constexpr DWORD kHelpSdh = 0x60000;
// A topic has the same offset from either base, so one number serves both wordings: offset 26
// gives 0x4B01A for SONET and 0x6001A for SDH.
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpSonet + n, kHelpSdh + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(IDC_SYNC_MESSAGE, 1),      Help(IDC_SIGNAL_LABEL, 2),
    Help(IDC_POINTER_LABEL, 5),     Help(IDC_STS_TITLE, 6),
    Help(IDC_STS_COUNT, 7),         Help(IDC_STS_DIRECTION, 8),
    Help(IDC_STS_VALUE, 9),         Help(IDC_STS_NEW_DATA_FLAG, 10),
    Help(IDC_VT_TITLE, 11),         Help(IDC_VT_COUNT, 12),
    Help(IDC_VT_DIRECTION, 13),     Help(IDC_VT_VALUE, 14),
    Help(IDC_VT_NEW_DATA_FLAG, 15), Help(IDC_APS_LABEL, 16),
    Help(IDC_SWITCHING_MODE, 17),   Help(IDC_REQUEST, 18),
    Help(IDC_CHANNEL, 19),          Help(IDC_PROTECTED_CHANNEL, 20),
    Help(IDC_ARCHITECTURE, 21),     Help(IDC_OPERATION_MODE, 22),
    Help(IDC_PANEL_CONFIG, 24),     Help(IDC_SS_BITS, 26),
    Help(IDC_SS_BITS_LABEL, 27),
};

constexpr DWORD kTxItems[] = {5};

// The tables handed over here have static storage, so a view of them remains valid after the
// function returns.
panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtSonetTransmitCmdDlg::kPanelId;
    params.recordItems = kTxItems;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = 274;
    params.windowHelpIdSdh = 99994;
    params.help = kHelp;
    params.helpDefault = kHelpSonet;
    params.helpDefaultSdh = kHelpSdh;
    return params;
}

// Change codes of the transmit record.
constexpr DWORD kCodeS1 = 14;
constexpr DWORD kCodeKBytes = 16;
constexpr DWORD kCodeC2 = 24;
constexpr DWORD kCodeSsBits = 64;
// The four pointer codes are single bits, so one send can combine them: count and value together
// give 0x400 | 0x1000 = 0x1400. The smaller codes above are not all single bits and are sent one
// at a time.
constexpr DWORD kCodeStsCount = 0x400;
constexpr DWORD kCodeVtCount = 0x800;
constexpr DWORD kCodeStsValue = 0x1000;
constexpr DWORD kCodeVtValue = 0x2000;

// Bits of the two function masks.
constexpr unsigned kSsBitsFunction = 6;
// Bits 10 to 13 are used in order as entries 0 to 3 of m_pointerStates: STS count and direction,
// VT count and direction, STS value and New Data Flag, VT value and New Data Flag.
constexpr unsigned kFirstPointerFunction = 10;

// The New Data Flag in bits 7-4 of H1: 1001 set, 0110 normal.
constexpr BYTE kFlagOn = 0x90;
constexpr BYTE kFlagOff = 0x60;
constexpr std::size_t kH1 = 13 - 4; // index in the transport overhead run

// The test types whose path signal label is not the user's to set.
bool LocksC2(std::uint32_t type) {
    return type == 8 || type == 29 || type == 88 || type == 89 || type == 90;
}

// The bit number must be below 32, the width of a DWORD, since a larger shift is undefined.
bool Bit(DWORD mask, unsigned bit) {
    return ((mask >> bit) & 1u) != 0;
}

} // namespace sonet_transmit_cmd_dlg

// With a txBuffer the panel works directly in the caller's memory, which must outlive it and be
// large enough and aligned for a SONET_OVERHEAD_STRUCT. A null pointer makes it use its own
// m_fallback instead, so m_pBuffer is never null.
CzvtSonetTransmitCmdDlg::CzvtSonetTransmitCmdDlg(CWnd* host, BYTE* txBuffer,
                                                 CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_transmit_cmd_dlg::kTemplate, host, data,
                    sonet_transmit_cmd_dlg::Params()),
      m_pBuffer(txBuffer != nullptr ? txBuffer : m_fallback.data()) {
    MapCommand(sonet_tx_cmd::IDC_SWITCHING_MODE, CBN_SELCHANGE,
               [this] { OnSwitchingModeChange(); });
    MapCommand(sonet_tx_cmd::IDC_SYNC_MESSAGE, CBN_SELCHANGE, [this] { OnSyncMessage(); });
    MapCommand(sonet_tx_cmd::IDC_SIGNAL_LABEL, CBN_SELCHANGE, [this] { OnSignalLabel(); });
    MapCommand(sonet_tx_cmd::IDC_SS_BITS, CBN_SELCHANGE, [this] { OnSsBits(); });
    MapClick(sonet_tx_cmd::IDC_SEND_APS, [this] { OnSendAps(); });
    MapClick(sonet_tx_cmd::IDC_STS_SEND, [this] { OnSendSts(); });
    MapClick(sonet_tx_cmd::IDC_VT_SEND, [this] { OnSendVt(); });
    MapClick(sonet_tx_cmd::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // The window is created here and not in the base constructor, because virtual calls made
    // during base construction would not reach the overrides of this class. The commands are
    // mapped first, so that none can arrive before its handler is in place.
    Create(host);
}

// Destroys the window while the members and overrides of this class still exist; once the base
// destructor runs, virtual calls no longer reach them.
CzvtSonetTransmitCmdDlg::~CzvtSonetTransmitCmdDlg() {
    DestroyWindow();
}

// A view of the buffer, not a copy: a write through it is seen at once by every holder of the same
// buffer, even before Send is called.
SONET_OVERHEAD_STRUCT& CzvtSonetTransmitCmdDlg::Tx() {
    return *reinterpret_cast<SONET_OVERHEAD_STRUCT*>(m_pBuffer);
}

// Item data 1 means ring. Any other result, including the negative one the handlers treat as no
// selection, counts as linear, so callers get a usable mode in every case.
ApsSwitchingMode CzvtSonetTransmitCmdDlg::SwitchingMode() {
    return Selected(sonet_tx_cmd::IDC_SWITCHING_MODE) == 1 ? ApsSwitchingMode::Ring
                                                           : ApsSwitchingMode::Linear;
}

// The order of the steps matters. The test case copy must be read before the C2 lock is derived
// from it, the switching mode must be selected before FillApsLists asks for it, and the lists need
// their rows before RefreshFromRecord can select one.
BOOL CzvtSonetTransmitCmdDlg::OnInitDialog() {
    using namespace panels;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    ApplyPageFont(sonet_transmit_cmd_dlg::kLists);
    for (int id : sonet_transmit_cmd_dlg::kLists) {
        auto& combo = Control<CCustomComboBox>(id);
        // Index -1 addresses the closed selection field and 0 the rows of the drop-down list, as
        // in CB_SETITEMHEIGHT, so the two heights are set separately.
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    ReadTestCaseCopy();
    if (HasTest()) {
        // The lock is decided once, when the window is created; RefreshFromRecord and
        // OnLockReleased rely on this stored result. Without a test it keeps its initial value.
        m_bC2Locked = sonet_transmit_cmd_dlg::LocksC2(TestTypeCodeOf(TestCaseCopy(), TestIndex()));
        SetCopyStartedFlag(1);
    }
    FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_SWITCHING_MODE), ApsSwitchingModeList());
    // The switching mode is not taken from the record, so a new panel starts on the first row
    // whatever K1 and K2 hold.
    Control<CCustomComboBox>(sonet_tx_cmd::IDC_SWITCHING_MODE).SetCurSel(0);
    // The lists below select from the shared buffer: it holds the cached record from here on,
    // not the zeros of a buffer no panel has read yet.
    ReadTxRecord();
    // A locked list is emptied as well as disabled: SetDataControlsEnabled may enable it for a
    // while, and even then it offers no row to choose.
    if (m_bC2Locked) {
        Control<CCustomComboBox>(sonet_tx_cmd::IDC_SIGNAL_LABEL).ResetContent();
        EnableControl(sonet_tx_cmd::IDC_SIGNAL_LABEL, false, true);
        EnableControl(sonet_tx_cmd::IDC_SIGNAL_LABEL_LABEL, false, true);
    } else {
        FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_SIGNAL_LABEL),
                  SignalLabelList(IsSdh()));
    }
    FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_SS_BITS), SsBitsList());
    FillApsLists();
    FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_SYNC_MESSAGE), SyncMessageList(IsSdh()));
    for (int id : {sonet_tx_cmd::IDC_STS_COUNT, sonet_tx_cmd::IDC_VT_COUNT}) {
        FillCombo(Control<CCustomComboBox>(id), PointerCountList());
    }
    for (int id : {sonet_tx_cmd::IDC_STS_DIRECTION, sonet_tx_cmd::IDC_VT_DIRECTION}) {
        FillCombo(Control<CCustomComboBox>(id), PointerDirectionList());
    }
    for (int id : {sonet_tx_cmd::IDC_STS_VALUE, sonet_tx_cmd::IDC_VT_VALUE}) {
        FillCombo(Control<CCustomComboBox>(id), PointerValueList());
    }
    for (int id : {sonet_tx_cmd::IDC_STS_NEW_DATA_FLAG, sonet_tx_cmd::IDC_VT_NEW_DATA_FLAG}) {
        FillCombo(Control<CCustomComboBox>(id), NewDataFlagList());
    }
    const BYTE ss = Tx().ssBits;
    // The field is a whole byte, but the list covers 0 to 3. A larger value, such as 5, is shown
    // as 0, while the record itself keeps it until the user picks another.
    SetSelected(sonet_tx_cmd::IDC_SS_BITS, ss > 3 ? 0 : ss);
    UpdateCaptions();
    // This may return at once when CanRefresh says no; the selections made above from K1, K2 and
    // the SS bits then stand.
    RefreshFromRecord();
    return TRUE;
}

// Overwrites the buffer, so an edit that was not sent is lost here; the handlers therefore write
// and send in one step. Without a data object the buffer keeps its content.
void CzvtSonetTransmitCmdDlg::ReadTxRecord() {
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetTxOverheadConfig(Tx(), 0);
    }
}

// Refills the lists whose rows depend on linear or ring mode and selects again from K1 and K2,
// dropping choices not yet sent. For example, K1 = 0xB3 gives request 11 and channel 3, and K2 =
// 0x2D gives protected channel 2, architecture 1 and operation mode 5.
void CzvtSonetTransmitCmdDlg::FillApsLists() {
    using namespace panels;
    const ApsSwitchingMode mode = SwitchingMode();
    FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_REQUEST), ApsRequestList(mode));
    SetSelected(sonet_tx_cmd::IDC_REQUEST, Tx().k1 >> 4);
    FillChannelLists();
    FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_ARCHITECTURE), ApsArchitectureList(mode));
    SetSelected(sonet_tx_cmd::IDC_ARCHITECTURE, (Tx().k2 >> 3) & 1);
    FillOperationMode();
}

void CzvtSonetTransmitCmdDlg::FillChannelLists() {
    const panels::CommandList list = panels::ApsChannelList(SwitchingMode());
    panels::FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_CHANNEL), list);
    panels::FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_PROTECTED_CHANNEL), list);
    // The channel lists are selected by position, but OnSendAps reads them back by item data. Row
    // n of ApsChannelList must therefore carry the value n, or a channel would change merely by
    // being shown and sent.
    Control<CCustomComboBox>(sonet_tx_cmd::IDC_CHANNEL).SetCurSel(Tx().k1 & 0x0F);
    Control<CCustomComboBox>(sonet_tx_cmd::IDC_PROTECTED_CHANNEL).SetCurSel(Tx().k2 >> 4);
}

void CzvtSonetTransmitCmdDlg::FillOperationMode() {
    panels::FillCombo(Control<CCustomComboBox>(sonet_tx_cmd::IDC_OPERATION_MODE),
                      panels::ApsOperationModeList(SwitchingMode(), IsSdh()));
    SetSelected(sonet_tx_cmd::IDC_OPERATION_MODE, Tx().k2 & 0x07);
}

// Nothing is sent here. The K1 and K2 bits stay as they are and are shown with the rows and names
// of the new mode; they go out with the next Send APS.
void CzvtSonetTransmitCmdDlg::OnSwitchingModeChange() {
    FillApsLists();
    ApplyApsLabels();
}

void CzvtSonetTransmitCmdDlg::ApplyApsLabels() {
    // The K1/K2 row names follow the switching mode of a test's line; without a test they stay
    // blank.
    const ApsSwitchingMode mode = SwitchingMode();
    const bool show = HasTest();
    Control<CTvkStatic>(sonet_tx_cmd::IDC_CHANNEL_LABEL)
        .SetCaption(show ? ApsK2Caption(mode, 0) : "");
    Control<CTvkStatic>(sonet_tx_cmd::IDC_PROTECTED_CHANNEL_LABEL)
        .SetCaption(show ? ApsK2Caption(mode, 1) : "");
    Control<CTvkStatic>(sonet_tx_cmd::IDC_ARCHITECTURE_LABEL)
        .SetCaption(show ? ApsK2Caption(mode, 2) : "");
}

// The numbers are positions in g_strSonetCommandCaptions, so a change in that table's order must
// be followed here. The channel, protected channel and architecture labels are left to
// ApplyApsLabels at the end, because their text also depends on the switching mode.
void CzvtSonetTransmitCmdDlg::ApplyCaptions() {
    const auto caption = [this](int id, std::size_t item) {
        Control<CTvkStatic>(id).SetCaption(g_strSonetCommandCaptions.Text(item));
    };
    Control<CTvkStatic>(sonet_tx_cmd::IDC_TITLE)
        .SetCaption(NamingTwin(g_strPanelTitles, g_strPanelTitlesSdh, IsSdh()).Text(kPanelId));
    caption(sonet_tx_cmd::IDC_APS_LABEL, 2);
    caption(sonet_tx_cmd::IDC_SWITCHING_MODE_LABEL, 3);
    caption(sonet_tx_cmd::IDC_K1_LABEL, 4);
    caption(sonet_tx_cmd::IDC_REQUEST_LABEL, 5);
    caption(sonet_tx_cmd::IDC_K2_LABEL, 6);
    caption(sonet_tx_cmd::IDC_OPERATION_MODE_LABEL, 7);
    caption(sonet_tx_cmd::IDC_SYNC_MESSAGE_LABEL, 9);
    caption(sonet_tx_cmd::IDC_POINTER_LABEL, 12);
    caption(sonet_tx_cmd::IDC_STS_COUNT_LABEL, 14);
    caption(sonet_tx_cmd::IDC_STS_DIRECTION_LABEL, 15);
    caption(sonet_tx_cmd::IDC_STS_VALUE_LABEL, 16);
    caption(sonet_tx_cmd::IDC_STS_NEW_DATA_FLAG_LABEL, 17);
    caption(sonet_tx_cmd::IDC_VT_COUNT_LABEL, 20);
    caption(sonet_tx_cmd::IDC_VT_DIRECTION_LABEL, 21);
    caption(sonet_tx_cmd::IDC_VT_VALUE_LABEL, 22);
    caption(sonet_tx_cmd::IDC_VT_NEW_DATA_FLAG_LABEL, 23);
    caption(sonet_tx_cmd::IDC_SIGNAL_LABEL_LABEL, 26);
    caption(sonet_tx_cmd::IDC_SS_BITS_LABEL, 29);
    Control<CTvkStatic>(sonet_tx_cmd::IDC_STS_TITLE).SetCaption(PointerSectionCaption(0, IsSdh()));
    Control<CTvkStatic>(sonet_tx_cmd::IDC_VT_TITLE).SetCaption(PointerSectionCaption(1, IsSdh()));
    Control<CTvkBttn>(sonet_tx_cmd::IDC_PANEL_CONFIG)
        .SetCaption(g_strSonetCommandCaptions.Text(25));
    ApplyApsLabels();
}

void CzvtSonetTransmitCmdDlg::OnShowWindow(BOOL show) {
    if (show) {
        // A shared buffer may have been changed while the panel was hidden, so the record is read
        // again first. ApplyFunctionMasks takes its masks from that record and would otherwise
        // work with old ones.
        ReadTxRecord();
        if (HasTest()) {
            ApplyFunctionMasks();
        }
    }
    CzvtPanelBase::OnShowWindow(show);
}

// Derives a state of 0 to 3 for each pointer function, 2 for the enable bit plus 1 for the
// capability bit, and offers the controls only at 3. With bit 10 set in capabilityMask2 alone,
// entry 0 becomes 2 and the STS count and direction stay disabled. The states are stored because
// OnStartedFlagChanged needs them later.
void CzvtSonetTransmitCmdDlg::ApplyFunctionMasks() {
    const DWORD capability = Tx().capabilityMask;
    const DWORD enable = Tx().capabilityMask2;
    for (unsigned k = 0; k < m_pointerStates.size(); ++k) {
        const unsigned bit = sonet_transmit_cmd_dlg::kFirstPointerFunction + k;
        m_pointerStates[k] =
            static_cast<std::uint8_t>((sonet_transmit_cmd_dlg::Bit(enable, bit) ? 2 : 0) +
                                      (sonet_transmit_cmd_dlg::Bit(capability, bit) ? 1 : 0));
    }
    const auto offered = [this](int k) {
        return m_pointerStates[static_cast<std::size_t>(k)] == 3;
    };
    for (int id : {sonet_tx_cmd::IDC_STS_COUNT, sonet_tx_cmd::IDC_STS_COUNT_LABEL,
                   sonet_tx_cmd::IDC_STS_DIRECTION, sonet_tx_cmd::IDC_STS_DIRECTION_LABEL}) {
        EnableControl(id, offered(0), true);
    }
    for (int id : {sonet_tx_cmd::IDC_VT_COUNT, sonet_tx_cmd::IDC_VT_COUNT_LABEL,
                   sonet_tx_cmd::IDC_VT_DIRECTION, sonet_tx_cmd::IDC_VT_DIRECTION_LABEL}) {
        EnableControl(id, offered(1), true);
    }
    for (int id :
         {sonet_tx_cmd::IDC_STS_VALUE, sonet_tx_cmd::IDC_STS_VALUE_LABEL,
          sonet_tx_cmd::IDC_STS_NEW_DATA_FLAG, sonet_tx_cmd::IDC_STS_NEW_DATA_FLAG_LABEL}) {
        EnableControl(id, offered(2), true);
    }
    for (int id : {sonet_tx_cmd::IDC_VT_VALUE, sonet_tx_cmd::IDC_VT_VALUE_LABEL,
                   sonet_tx_cmd::IDC_VT_NEW_DATA_FLAG, sonet_tx_cmd::IDC_VT_NEW_DATA_FLAG_LABEL}) {
        EnableControl(id, offered(3), true);
    }
    // A send button serves two functions of its column, so one offered function is enough to
    // enable it; the send handler then skips the controls that are disabled.
    EnableControl(sonet_tx_cmd::IDC_STS_SEND, offered(0) || offered(2), true);
    EnableControl(sonet_tx_cmd::IDC_VT_SEND, offered(1) || offered(3), true);
}

// Selects anew in lists that are already filled, and leaves the switching mode as the user set it.
// Since the record is read first, choices not yet sent are replaced by the record's values.
void CzvtSonetTransmitCmdDlg::RefreshFromRecord() {
    if (!CanRefresh()) {
        return;
    }
    ReadTxRecord();
    const SONET_OVERHEAD_STRUCT& tx = Tx();
    SetSelected(sonet_tx_cmd::IDC_REQUEST, tx.k1 >> 4);
    Control<CCustomComboBox>(sonet_tx_cmd::IDC_CHANNEL).SetCurSel(tx.k1 & 0x0F);
    Control<CCustomComboBox>(sonet_tx_cmd::IDC_PROTECTED_CHANNEL).SetCurSel(tx.k2 >> 4);
    SetSelected(sonet_tx_cmd::IDC_ARCHITECTURE, (tx.k2 >> 3) & 1);
    SetSelected(sonet_tx_cmd::IDC_OPERATION_MODE, tx.k2 & 0x07);
    SetSelected(sonet_tx_cmd::IDC_SYNC_MESSAGE, tx.s1 & 0x0F);
    // A locked list was left empty by OnInitDialog, so there is no row to select.
    if (!m_bC2Locked) {
        Control<CCustomComboBox>(sonet_tx_cmd::IDC_SIGNAL_LABEL).SelectByItemDataOr(tx.c2, 0xFF);
    }
    const BYTE h1 = tx.transportOverhead[sonet_transmit_cmd_dlg::kH1];
    // Only the nibble 0110 counts as off. H1 = 0x6A selects item 1, while 0x9A, and any other
    // upper nibble such as 0000, selects item 0. Both lists show this one byte.
    const int flag = (h1 & 0xF0) == sonet_transmit_cmd_dlg::kFlagOff ? 1 : 0;
    SetSelected(sonet_tx_cmd::IDC_STS_NEW_DATA_FLAG, flag);
    SetSelected(sonet_tx_cmd::IDC_VT_NEW_DATA_FLAG, flag);
    EnableControl(sonet_tx_cmd::IDC_SS_BITS,
                  panels::IsAvailableInBoth(tx.capabilityMask, tx.capabilityMask2,
                                            sonet_transmit_cmd_dlg::kSsBitsFunction),
                  true);
    SetSelected(sonet_tx_cmd::IDC_SS_BITS, tx.ssBits > 3 ? 0 : tx.ssBits);
    // A disabled list is cleared, so a greyed control shows no value that could be taken for a
    // setting. The current window state decides, so the result depends on what ApplyFunctionMasks
    // or SetDataControlsEnabled did before.
    const auto pointer = [this](int id, std::int32_t value) {
        auto& combo = Control<CCustomComboBox>(id);
        if (combo.IsWindowEnabled()) {
            combo.SelectByItemData(value);
        } else {
            combo.SetCurSel(-1);
        }
    };
    pointer(sonet_tx_cmd::IDC_STS_COUNT, static_cast<std::int32_t>(tx.pointerCount));
    pointer(sonet_tx_cmd::IDC_STS_DIRECTION, static_cast<std::int32_t>(tx.pointerDirection));
    // The STS value and the VT lists are not filled from a record field; they return to item data
    // 0, so each refresh resets what the user had chosen there.
    pointer(sonet_tx_cmd::IDC_STS_VALUE, 0);
    pointer(sonet_tx_cmd::IDC_VT_COUNT, 0);
    pointer(sonet_tx_cmd::IDC_VT_DIRECTION, 0);
    pointer(sonet_tx_cmd::IDC_VT_VALUE, 0);
}

// Switches all lists and send buttons alike, without regard to the C2 lock or the function masks.
// After enabling, OnLockReleased has to restore those limits; the SS bits list gets its own rule
// back in RefreshFromRecord.
void CzvtSonetTransmitCmdDlg::SetDataControlsEnabled(bool enable) {
    for (int id : sonet_transmit_cmd_dlg::kLists) {
        EnableControl(id, enable, true);
    }
    for (int id : sonet_transmit_cmd_dlg::kSendButtons) {
        EnableControl(id, enable, true);
    }
}

// Sending is possible only while the flag is exactly 1; any other value disables the buttons. A
// pointer button whose functions are not offered is left alone, as enabling it here would override
// ApplyFunctionMasks.
void CzvtSonetTransmitCmdDlg::OnStartedFlagChanged(std::uint8_t started) {
    const bool on = started == 1;
    const auto offered = [this](int k) {
        return m_pointerStates[static_cast<std::size_t>(k)] == 3;
    };
    if (offered(1) || offered(3)) {
        EnableControl(sonet_tx_cmd::IDC_VT_SEND, on, true);
    }
    if (offered(0) || offered(2)) {
        EnableControl(sonet_tx_cmd::IDC_STS_SEND, on, true);
    }
    EnableControl(sonet_tx_cmd::IDC_SEND_APS, on, true);
}

// Restores the limits that a general enable overrides. The record is read before the masks are
// applied, because the masks are part of it.
void CzvtSonetTransmitCmdDlg::OnLockReleased() {
    if (m_bC2Locked) {
        EnableControl(sonet_tx_cmd::IDC_SIGNAL_LABEL, false, true);
        EnableControl(sonet_tx_cmd::IDC_SIGNAL_LABEL_LABEL, false, true);
    }
    ReadTxRecord();
    ApplyFunctionMasks();
}

// Selects by item data and not by position, so a record value finds its row even when a list is
// not in numeric order or has gaps.
void CzvtSonetTransmitCmdDlg::SetSelected(int comboId, std::int32_t value) {
    Control<CCustomComboBox>(comboId).SelectByItemData(value);
}

// Returns the item data of the selected row; the handlers take a negative result as no selection
// and then leave the record alone.
std::int32_t CzvtSonetTransmitCmdDlg::Selected(int comboId) {
    return Control<CCustomComboBox>(comboId).GetSelectedItemData();
}

// The change word names the part of the record that changed, so it must be set before the whole
// record is submitted. Without a data object nothing is stamped or sent, but the caller's edit
// remains in the buffer.
void CzvtSonetTransmitCmdDlg::Send(DWORD changeCode) {
    if (m_pUDS == nullptr) {
        return;
    }
    Tx().changeWord = changeCode;
    RunRequest([this] { m_pUDS->SetSonetTxOverheadConfig(Tx()); });
}

void CzvtSonetTransmitCmdDlg::OnSyncMessage() {
    const std::int32_t value = Selected(sonet_tx_cmd::IDC_SYNC_MESSAGE);
    if (value < 0) {
        return;
    }
    // Only the lower four bits carry the message and the upper four are preserved: S1 = 0x5A with
    // choice 1 becomes 0x51. The change is sent at once, without a send button.
    Tx().s1 = static_cast<BYTE>((Tx().s1 & 0xF0) | (value & 0x0F));
    Send(sonet_transmit_cmd_dlg::kCodeS1);
}

void CzvtSonetTransmitCmdDlg::OnSignalLabel() {
    const std::int32_t value = Selected(sonet_tx_cmd::IDC_SIGNAL_LABEL);
    if (value < 0) {
        return;
    }
    // The label fills the whole C2 byte, so there are no neighbouring bits to preserve.
    Tx().c2 = static_cast<BYTE>(value);
    Send(sonet_transmit_cmd_dlg::kCodeC2);
}

void CzvtSonetTransmitCmdDlg::OnSsBits() {
    const std::int32_t value = Selected(sonet_tx_cmd::IDC_SS_BITS);
    if (value < 0) {
        return;
    }
    Tx().ssBits = static_cast<BYTE>(value);
    Send(sonet_transmit_cmd_dlg::kCodeSsBits);
}

void CzvtSonetTransmitCmdDlg::OnSendAps() {
    const std::int32_t request = Selected(sonet_tx_cmd::IDC_REQUEST);
    const std::int32_t channel = Selected(sonet_tx_cmd::IDC_CHANNEL);
    const std::int32_t protectedChannel = Selected(sonet_tx_cmd::IDC_PROTECTED_CHANNEL);
    const std::int32_t architecture = Selected(sonet_tx_cmd::IDC_ARCHITECTURE);
    const std::int32_t mode = Selected(sonet_tx_cmd::IDC_OPERATION_MODE);
    // One list without a selection stops the whole command before anything is written, so K1 and
    // K2 are never sent half updated.
    if (std::min({request, channel, protectedChannel, architecture, mode}) < 0) {
        return;
    }
    // The reverse of the split in FillApsLists: request 11 and channel 3 give K1 = 0xB3; protected
    // channel 2, architecture 1 and mode 5 give K2 = 0x20 | 0x08 | 0x05 = 0x2D. The masks keep a
    // value from spilling into the next field.
    Tx().k1 = static_cast<BYTE>(((request & 0x0F) << 4) | (channel & 0x0F));
    Tx().k2 = static_cast<BYTE>(((protectedChannel & 0x0F) << 4) | ((architecture & 1) << 3) |
                                (mode & 0x07));
    Send(sonet_transmit_cmd_dlg::kCodeKBytes);
}

// "On" (item 0) or "Off" (item 1) into the New Data Flag of H1. A list nothing selected yet (no
// refresh without a test) chooses neither: H1 keeps the flag it holds.
void CzvtSonetTransmitCmdDlg::WriteNewDataFlag(int index) {
    using namespace sonet_transmit_cmd_dlg;
    if (index != 0 && index != 1) {
        return;
    }
    BYTE& h1 = Tx().transportOverhead[kH1];
    // The lower nibble must survive, as it holds the SS bits and the top two bits of the pointer
    // value: H1 = 0x6A with index 0 becomes 0x9A.
    h1 = static_cast<BYTE>((h1 & 0x0F) | (index == 1 ? kFlagOff : kFlagOn));
}

// Collects one change code from the controls that are enabled; a disabled one adds neither data
// nor a bit. Count and direction share kCodeStsCount, so either is enough to set it, and value and
// flag share kCodeStsValue in the same way. With all four enabled and selected the code is 0x1400.
void CzvtSonetTransmitCmdDlg::OnSendSts() {
    using namespace sonet_transmit_cmd_dlg;
    DWORD code = 0;
    const auto enabled = [this](int id) { return GetDlgItem(id)->IsWindowEnabled() != 0; };
    if (enabled(sonet_tx_cmd::IDC_STS_COUNT) && Selected(sonet_tx_cmd::IDC_STS_COUNT) >= 0) {
        Tx().pointerCount = static_cast<DWORD>(Selected(sonet_tx_cmd::IDC_STS_COUNT));
        code |= kCodeStsCount;
    }
    if (enabled(sonet_tx_cmd::IDC_STS_DIRECTION) &&
        Selected(sonet_tx_cmd::IDC_STS_DIRECTION) >= 0) {
        Tx().pointerDirection = static_cast<DWORD>(Selected(sonet_tx_cmd::IDC_STS_DIRECTION));
        code |= kCodeStsCount;
    }
    if (enabled(sonet_tx_cmd::IDC_STS_VALUE)) {
        code |= kCodeStsValue;
    }
    if (enabled(sonet_tx_cmd::IDC_STS_NEW_DATA_FLAG)) {
        // The position is passed on, not the item data. It is -1 when nothing is selected, and
        // WriteNewDataFlag then leaves H1 unchanged.
        const int index = Control<CCustomComboBox>(sonet_tx_cmd::IDC_STS_NEW_DATA_FLAG).GetCurSel();
        WriteNewDataFlag(index);
        code |= kCodeStsValue;
    }
    Send(code);
}

void CzvtSonetTransmitCmdDlg::OnSendVt() {
    using namespace sonet_transmit_cmd_dlg;
    // The VT/TU count and direction have no field in the record: the change code alone asks
    // the target for the adjustment.
    DWORD code = 0;
    const auto enabled = [this](int id) { return GetDlgItem(id)->IsWindowEnabled() != 0; };
    // Either control is enough, as both share one bit. If only this pair is enabled the code is
    // 0x800; with the value pair as well it is 0x2800.
    if (enabled(sonet_tx_cmd::IDC_VT_COUNT) || enabled(sonet_tx_cmd::IDC_VT_DIRECTION)) {
        code |= kCodeVtCount;
    }
    if (enabled(sonet_tx_cmd::IDC_VT_VALUE)) {
        code |= kCodeVtValue;
    }
    if (enabled(sonet_tx_cmd::IDC_VT_NEW_DATA_FLAG)) {
        const int index = Control<CCustomComboBox>(sonet_tx_cmd::IDC_VT_NEW_DATA_FLAG).GetCurSel();
        // This is the same H1 byte that OnSendSts writes, so the column sent last decides the
        // flag, and the next refresh shows it in both lists.
        WriteNewDataFlag(index);
        code |= kCodeVtValue;
    }
    Send(code);
}
