// The receive cell-stream pop-up.

#include "src/atm/PopUpATMRxCellStreamConfig.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/atm/AtmShared.h"
#include "src/atm/TabATMMain.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"
#include "src/text/PanelConfigTexts.h"

#include <cstdio>

namespace popup_atm_rx_cell_stream {

using P = CPopUpATMRxCellStreamConfig;

constexpr int kCombos[] = {P::IDC_PAYLOAD, P::IDC_STREAM, P::IDC_PATTERN};
// Serves as both lists of FollowKeyboard: each of these edits brings the keyboard up, and moving
// between them does not take it away.
constexpr int kEdits[] = {P::IDC_VPI, P::IDC_VCI, P::IDC_HEX, P::IDC_BINARY};
constexpr atm::PatternControls kPatternIds{
    P::IDC_PATTERN, P::IDC_HEX, P::IDC_BINARY, {3911, 3913, 3914}};

// One static template serves each opening of the pop-up; the lambda runs only on the first call.
const ui::DialogTemplate& Template() {
    static const atm::BuiltTemplate built = [] {
        using namespace atm;
        atm::BuiltTemplate t;
        auto& c = t.controls;
        c.push_back(Label(3897, "ATM RX Cell Stream Configuration", 10, 4, 280, 12));
        c.push_back(Label(3898, "Stream Number", 10, 24, 70));
        c.push_back(Combo(P::IDC_STREAM, 85, 22, 50));
        c.push_back(Label(3900, "VPI", 10, 42, 70));
        c.push_back(Input(P::IDC_VPI, 85, 40, 60));
        c.push_back(Label(3902, "VCI", 10, 60, 70));
        c.push_back(Input(P::IDC_VCI, 85, 58, 60));
        c.push_back(Label(3904, "Cell Payload", 10, 78, 70));
        c.push_back(Combo(P::IDC_PAYLOAD, 85, 76, 90));
        c.push_back(Latch(P::IDC_INVERT, "Invert", 180, 76, 40));
        c.push_back(Label(3910, "User Pattern", 10, 100, 140));
        c.push_back(Label(3911, "Pattern:", 10, 118, 50));
        c.push_back(Combo(P::IDC_PATTERN, 65, 116, 40));
        c.push_back(Label(3913, "Static", 120, 118, 40));
        c.push_back(Input(P::IDC_HEX, 165, 116, 60));
        c.push_back(Label(3914, "Static", 10, 136, 40));
        c.push_back(Input(P::IDC_BINARY, 55, 134, 160));
        c.push_back(Button(P::IDC_DEFAULT, "Default", 40, 170, 60, 16));
        c.push_back(Button(P::IDC_CLOSE, "Close", 120, 170, 60, 16));
        c.push_back(Button(P::IDC_APPLY, "Apply", 200, 170, 60, 16));
        t.dialog = {P::IDD, 300, 196, t.controls, ui::DlgKind::Popup, 0, ""};
        return t;
    }();
    return built.dialog;
}

} // namespace popup_atm_rx_cell_stream

// Allocates the two records, then binds m_patterns to the configuration copy, so m_config has to
// be declared ahead of m_patterns in the class. The handlers are mapped before Create, as
// OnInitDialog already loads stream 0 through the finished members.
CPopUpATMRxCellStreamConfig::CPopUpATMRxCellStreamConfig(CTabATMMain& owner,
                                                         CUpdateDataStruct* data, BYTE spare,
                                                         BYTE cellFormat)
    : AtmPopUpBase(popup_atm_rx_cell_stream::Template(), owner, data), m_spare(spare),
      m_cellFormat(cellFormat), m_entry(std::make_unique<ATM_RX_CELL_STREAM_CONFIG>()),
      m_config(std::make_unique<ATM_CONFIG>()),
      m_patterns(*this, popup_atm_rx_cell_stream::kPatternIds, *m_config) {
    MapCommand(IDC_STREAM, CBN_SELCHANGE,
               [this] { LoadStream(Control<CComboBox>(IDC_STREAM).GetCurSel()); });
    // The new code goes into m_entry at once, so the pattern controls are enabled or greyed as
    // soon as the payload is chosen. The code is the item's data, not its position.
    MapCommand(IDC_PAYLOAD, CBN_SELCHANGE, [this] {
        m_entry->payload =
            static_cast<BYTE>(Control<CCustomComboBox>(IDC_PAYLOAD).GetSelectedItemData());
        m_patterns.Enable(m_entry->payload == 10);
    });
    MapClick(IDC_APPLY, [this] { OnApply(); });
    MapClick(IDC_CLOSE, [this] { OnClose(); });
    // Default has no action.
    MapClick(IDC_DEFAULT, [] {});
    Create(&owner);
}

// Takes the window down before the members that its handlers use are destroyed.
CPopUpATMRxCellStreamConfig::~CPopUpATMRxCellStreamConfig() {
    DestroyWindow();
}

// The stream list and the pattern list must be filled before LoadStream(0) selects in them; the
// payload list is filled by LoadStream itself.
BOOL CPopUpATMRxCellStreamConfig::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyStyle(popup_atm_rx_cell_stream::kCombos);
    m_patterns.SetMasks();
    char text[4];
    for (int i = 1; i <= atm::kStreamCount; ++i) {
        std::snprintf(text, sizeof text, "%d", i);
        Control<CComboBox>(IDC_STREAM).AddString(text);
    }
    LoadStream(0);
    return TRUE;
}

// Reads a stream's record and the shared configuration afresh and shows them, dropping whatever
// was not applied. An index outside 0 to 31, such as -1 for no selection, leaves the display
// alone. With m_pUDS null the controls show the copies as they are.
void CPopUpATMRxCellStreamConfig::LoadStream(int stream) {
    if (stream < 0 || stream >= atm::kStreamCount) {
        return;
    }
    // The index goes in first, since GetATMRxCellStreamConfig is told the stream only through the
    // record it fills.
    m_entry->streamIndex = static_cast<WORD>(stream);
    auto& payload = Control<CCustomComboBox>(IDC_PAYLOAD);
    payload.FillFromTextIds(kAtmPatternIds, g_strAtmPatterns);
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMRxCellStreamConfig(*m_entry);
        m_pUDS->GetATMConfig(*m_config);
    }
    // A code outside the list shows its first item.
    payload.SelectByItemData(m_entry->payload);
    Control<CComboBox>(IDC_STREAM).SetCurSel(stream);
    const atm::CellHeader header = atm::UnpackCellHeader(m_entry->cellHeader, m_cellFormat);
    SetDlgItemText(IDC_VCI, std::to_string(header.vci));
    SetDlgItemText(IDC_VPI, std::to_string(header.vpi));
    Control<CTvkBttn>(IDC_INVERT).SetValue(m_entry->invert != 0 ? 1 : 0);
    // Must follow the read of m_entry: Load takes the pattern number from it, looks the pattern up
    // in the fresh m_config and keeps the byte's address for later choices.
    m_patterns.Load(m_entry->patternNumber);
    m_patterns.Enable(m_entry->payload == 10);
}

// Stores the stream's header, payload and inversion together with the shared patterns. The pattern
// number is already in m_entry, as the number list writes it there through the address given to
// Load.
void CPopUpATMRxCellStreamConfig::OnApply() {
    m_entry->payload =
        static_cast<BYTE>(Control<CCustomComboBox>(IDC_PAYLOAD).GetSelectedItemData());
    m_entry->streamIndex = static_cast<WORD>(Control<CComboBox>(IDC_STREAM).GetCurSel());
    const DWORD vci = atm::ParseDecimal(GetDlgItemText(IDC_VCI)) & 0xFFFFu;
    // The mask clears bits 4-19 and keeps the rest, so only the VCI is replaced: a header of
    // 0x00500210 with a typed VCI of 100 (0x64) becomes 0x00500640.
    DWORD header = (m_entry->cellHeader & 0xFFF0000Fu) | (vci << 4);
    const DWORD vpi = atm::ParseDecimal(GetDlgItemText(IDC_VPI));
    // UNI keeps the GFC bits; PTI and CLP are never changed here.
    if (atm::IsNni(m_cellFormat)) {
        // No mask is needed on the VPI, as the shift pushes all above its low 12 bits out of the
        // 32-bit word. A VPI of 300 (0x12C) turns 0x00500640 into 0x12C00640.
        header = (header & 0x000FFFFFu) | (vpi << 20);
    } else {
        // Here the 8-bit cut is needed, or a larger VPI would spill into the GFC bits 28-31. A VPI
        // of 300 is cut to 44 (0x2C), giving 0x02C00640.
        header = (header & 0xF00FFFFFu) | ((vpi & 0xFFu) << 20);
    }
    m_entry->cellHeader = header;
    // Shows the VPI as the header now holds it, so a UNI entry of 300 changes to 44 on the screen.
    SetDlgItemText(IDC_VPI, std::to_string(atm::UnpackCellHeader(header, m_cellFormat).vpi));
    m_entry->invert = Control<CTvkBttn>(IDC_INVERT).GetValue() != 0 ? 1 : 0;
    if (m_pUDS != nullptr) {
        m_pUDS->SetATMRxCellStreamConfig(*m_entry);
        atm::TellStored(m_pUDS, 116);
        // Pattern edits sit in m_config, so it is stored as well, with its change code set before
        // the call that passes it on.
        m_config->changeCode = 0x01000000;
        m_pUDS->SetATMConfig(*m_config);
        atm::TellStored(m_pUDS, 113);
    }
}

// Hides the window and releases the owner first; the call to the owner stays last, since this
// object may not outlive it.
void CPopUpATMRxCellStreamConfig::OnClose() {
    ShowWindow(SW_HIDE);
    ReleaseOwner();
    m_owner.CloseRxCellStreamConfig();
}

// The offsets 150 and 200 place the keyboard relative to the main window's top left corner, not to
// this pop-up.
void CPopUpATMRxCellStreamConfig::OnFocusChange(int controlId, bool gained,
                                                const ui::FocusPeer& other) {
    atm::FollowKeyboard(controlId, gained, other, popup_atm_rx_cell_stream::kEdits,
                        popup_atm_rx_cell_stream::kEdits, IDC_BINARY, 150, 200);
}
