// The transmit cell-stream pop-up.

#include "src/atm/PopUpATMCellStreamConfig.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/atm/AtmShared.h"
#include "src/atm/TabATMMain.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"
#include "src/text/PanelConfigTexts.h"

#include <cstdio>

namespace popup_atm_cell_stream {

using P = CPopUpATMCellStreamConfig;

constexpr int kCombos[] = {P::IDC_CATEGORY, P::IDC_PTI,    P::IDC_PAYLOAD, P::IDC_STREAM,
                           P::IDC_GFC,      P::IDC_CLP,    P::IDC_AAL,     P::IDC_SCR_UNIT,
                           P::IDC_PCR_UNIT, P::IDC_PATTERN};
constexpr int kEdits[] = {P::IDC_NAME, P::IDC_VPI, P::IDC_VCI,    P::IDC_SCR,
                          P::IDC_PCR,  P::IDC_MBS, P::IDC_BINARY, P::IDC_HEX};
// The stream name's keyboard stays when the focus leaves it for a control that is no edit.
constexpr int kKeyboardKeptBy[] = {P::IDC_VPI, P::IDC_VCI,    P::IDC_SCR, P::IDC_PCR,
                                   P::IDC_MBS, P::IDC_BINARY, P::IDC_HEX};
// The three ids in the inner braces are the labels that Enable greys; their order does not matter.
// Label 3910, the caption above them, is not listed and keeps its look.
constexpr atm::PatternControls kPatternIds{
    P::IDC_PATTERN, P::IDC_HEX, P::IDC_BINARY, {3913, 3914, 3911}};

// An initializer_list does not own its strings' array, so this type suits a static table such as
// kItems, whose arrays live as long as the table, and not a temporary that is copied elsewhere.
struct ComboItems {
    int id;
    std::initializer_list<const char*> items;
};
// The position of an item is the value that OnApply stores: "0101" at index 5 gives GFC 5, and
// "AAL-5" at index 2 gives AAL type 2. Reordering or inserting items would therefore change the
// meaning of stored streams. The payload list is not here because LoadStream fills it by text id
// and item data.
const ComboItems kItems[] = {
    {P::IDC_GFC,
     {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111", "1000", "1001", "1010",
      "1011", "1100", "1101", "1110", "1111"}},
    {P::IDC_PTI,
     {"000 User Data No Cngst SDU T0", "001 User Data No Cngst SDU T1",
      "010 User Data Cngst SDU T0", "011 User Data Cngst SDU T1"}},
    {P::IDC_CLP, {"0", "1"}},
    {P::IDC_AAL, {"AAL-0", "AAL-1", "AAL-5"}},
    {P::IDC_CATEGORY, {"CBR", "VBR", "UBR"}},
    {P::IDC_PCR_UNIT, {"Cell/s", "% Bandwidth", "Mbps"}},
    {P::IDC_SCR_UNIT, {"Cell/s", "% Bandwidth", "Mbps"}},
};

// Built on the first call and kept in a static, so the returned reference stays valid for every
// pop-up opened later.
const ui::DialogTemplate& Template() {
    static const atm::BuiltTemplate built = [] {
        using namespace atm;
        atm::BuiltTemplate t;
        auto& c = t.controls;
        c.push_back(Label(3788, "ATM Cell Stream Configuration", 10, 4, 372, 12));
        c.push_back(Label(3789, "Stream Number", 10, 24, 70));
        c.push_back(Combo(P::IDC_STREAM, 85, 22, 50));
        c.push_back(Label(3790, "Stream Name", 145, 24, 60));
        c.push_back(Input(P::IDC_NAME, 210, 22, 100));
        c.push_back(Label(P::IDC_GFC_LABEL, "GFC", 10, 44, 70));
        c.push_back(Combo(P::IDC_GFC, 85, 42, 60));
        c.push_back(Label(3797, "VPI", 10, 62, 70));
        c.push_back(Input(P::IDC_VPI, 85, 60, 60));
        c.push_back(Label(3799, "VCI", 10, 80, 70));
        c.push_back(Input(P::IDC_VCI, 85, 78, 60));
        c.push_back(Label(3796, "PTI", 10, 98, 70));
        c.push_back(Combo(P::IDC_PTI, 85, 96, 140));
        c.push_back(Label(3798, "CLP", 10, 116, 70));
        c.push_back(Combo(P::IDC_CLP, 85, 114, 40));
        c.push_back(Label(3800, "AAL Type", 10, 134, 70));
        c.push_back(Combo(P::IDC_AAL, 85, 132, 60));
        c.push_back(Label(3801, "Cell Payload", 10, 152, 70));
        c.push_back(Combo(P::IDC_PAYLOAD, 85, 150, 90));
        c.push_back(Latch(P::IDC_INVERT, "Invert", 180, 150, 40));
        c.push_back(Label(3810, "Service Category", 10, 172, 70));
        c.push_back(Combo(P::IDC_CATEGORY, 85, 170, 60));
        c.push_back(Label(3811, "PCR", 10, 190, 70));
        c.push_back(Input(P::IDC_PCR, 85, 188, 60));
        c.push_back(Combo(P::IDC_PCR_UNIT, 150, 187, 62));
        c.push_back(Label(3812, "SCR", 10, 208, 70));
        c.push_back(Input(P::IDC_SCR, 85, 206, 60));
        c.push_back(Combo(P::IDC_SCR_UNIT, 150, 205, 62));
        c.push_back(Label(3815, "MBS", 10, 226, 70));
        c.push_back(Input(P::IDC_MBS, 85, 224, 60));
        c.push_back(Label(3819, "Cells", 150, 226, 40));
        c.push_back(Label(3910, "User Pattern", 240, 44, 140));
        c.push_back(Label(3911, "Pattern:", 240, 62, 50));
        c.push_back(Combo(P::IDC_PATTERN, 295, 60, 40));
        c.push_back(Label(3913, "Static", 240, 80, 40));
        c.push_back(Input(P::IDC_HEX, 285, 78, 60));
        c.push_back(Label(3914, "Static", 240, 98, 40));
        c.push_back(Input(P::IDC_BINARY, 232, 110, 156));
        c.push_back(Button(P::IDC_DEFAULT, "Default", 100, 284, 60, 16));
        c.push_back(Button(P::IDC_CLOSE, "Close", 170, 284, 60, 16));
        c.push_back(Button(P::IDC_APPLY, "Apply", 240, 284, 60, 16));
        // Set after the last push_back, because the dialog takes the control list as it stands at
        // this point; a control added below would be left out of it.
        t.dialog = {P::IDD, 392, 314, t.controls, ui::DlgKind::Popup, 0, ""};
        return t;
    }();
    return built.dialog;
}

} // namespace popup_atm_cell_stream

// m_patterns gets a reference to *m_config, so m_config must exist first; the order of the members
// in the class settles that, not the order written here. The records are allocated once and never
// replaced, which keeps that reference and the address held by Load valid for the life of the
// pop-up.
CPopUpATMCellStreamConfig::CPopUpATMCellStreamConfig(CTabATMMain& owner, CUpdateDataStruct* data,
                                                     BYTE spare1, BYTE spare2, BYTE cellFormat)
    : AtmPopUpBase(popup_atm_cell_stream::Template(), owner, data), m_spare1(spare1),
      m_spare2(spare2), m_cellFormat(cellFormat),
      m_entry(std::make_unique<ATM_CELL_STREAM_CONFIG>()), m_config(std::make_unique<ATM_CONFIG>()),
      m_patterns(*this, popup_atm_cell_stream::kPatternIds, *m_config) {
    MapCommand(IDC_STREAM, CBN_SELCHANGE,
               [this] { LoadStream(Control<CComboBox>(IDC_STREAM).GetCurSel()); });
    MapCommand(IDC_PAYLOAD, CBN_SELCHANGE, [this] { OnSelChangeCellPayload(); });
    MapClick(IDC_APPLY, [this] { OnApply(); });
    MapClick(IDC_CLOSE, [this] { OnClose(); });
    // Default has no action.
    MapClick(IDC_DEFAULT, [] {});
    // Comes last because OnInitDialog uses the records and the pattern pair, and the commands have
    // to be mapped before controls can send them.
    Create(&owner);
}

// The window goes here, while m_entry, m_config and m_patterns still exist; after this body they
// are destroyed, and a late command would reach dead members through the captured `this`.
CPopUpATMCellStreamConfig::~CPopUpATMCellStreamConfig() {
    DestroyWindow();
}

// Fills every fixed list, sets the masks and adds the stream numbers before LoadStream(0) makes
// its selections, since a selection in an empty list has no effect.
BOOL CPopUpATMCellStreamConfig::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const auto& items : popup_atm_cell_stream::kItems) {
        for (const char* item : items.items) {
            Control<CComboBox>(items.id).AddString(item);
        }
    }
    ApplyStyle(popup_atm_cell_stream::kCombos);
    m_patterns.SetMasks();
    char text[4];
    for (int i = 1; i <= atm::kStreamCount; ++i) {
        std::snprintf(text, sizeof text, "%d", i);
        Control<CComboBox>(IDC_STREAM).AddString(text);
    }
    Control<CComboBox>(IDC_SCR_UNIT).SetCurSel(0);
    Control<CComboBox>(IDC_PCR_UNIT).SetCurSel(0);
    LoadStream(0);
    return TRUE;
}

// Shows one stream, 0 to 31, and is also the handler of the stream list. The -1 that GetCurSel
// answers without a selection is turned away here. Both records are read again on each call, so
// edits to the previous stream and to the user patterns that were not applied are dropped when
// another stream is chosen.
void CPopUpATMCellStreamConfig::LoadStream(int stream) {
    if (stream < 0 || stream >= atm::kStreamCount) {
        return;
    }
    // Set before the read: the record is all that GetATMCellStreamConfig receives, so its index is
    // what tells which stream is wanted.
    m_entry->streamIndex = static_cast<WORD>(stream);
    auto& payload = Control<CCustomComboBox>(IDC_PAYLOAD);
    // The list has to be filled before SelectByItemData below can find the stored payload code in
    // it.
    payload.FillFromTextIds(kAtmPatternIds, g_strAtmPatterns);
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMCellStreamConfig(*m_entry);
        m_pUDS->GetATMConfig(*m_config);
    }
    // For UNI a header of 0x00500210 splits into VPI 5 (bits 20-27) and VCI 33 (0x21 in bits
    // 4-19), with GFC, PTI and CLP all 0.
    const atm::CellHeader header = atm::UnpackCellHeader(m_entry->cellHeader, m_cellFormat);
    Control<CComboBox>(IDC_PTI).SetCurSel(static_cast<int>(header.pti));
    payload.SelectByItemData(m_entry->payload);
    Control<CComboBox>(IDC_STREAM).SetCurSel(stream);
    Control<CComboBox>(IDC_CLP).SetCurSel(static_cast<int>(header.clp));
    Control<CComboBox>(IDC_AAL).SetCurSel(m_entry->aalType);
    Control<CComboBox>(IDC_CATEGORY).SetCurSel(m_entry->serviceCategory);
    SetDlgItemText(IDC_VCI, std::to_string(header.vci));
    SetDlgItemText(IDC_SCR, std::to_string(m_entry->scr));
    SetDlgItemText(IDC_PCR, std::to_string(m_entry->pcr));
    SetDlgItemText(IDC_MBS, std::to_string(m_entry->mbs));
    // An NNI header has no GFC, as its top four bits belong to the 12-bit VPI, so the list and its
    // label are hidden and the list is left unset.
    const bool uni = !atm::IsNni(m_cellFormat);
    GetDlgItem(IDC_GFC)->ShowWindow(uni ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_GFC_LABEL)->ShowWindow(uni ? SW_SHOW : SW_HIDE);
    if (uni) {
        Control<CComboBox>(IDC_GFC).SetCurSel(static_cast<int>(header.gfc));
    }
    SetDlgItemText(IDC_VPI, std::to_string(header.vpi));
    Control<CTvkBttn>(IDC_INVERT).SetValue(m_entry->invert != 0 ? 1 : 0);
    // Hands over the byte inside m_entry itself. A later choice in the number list lands there
    // directly, which is why OnApply has no step for the pattern number.
    m_patterns.Load(m_entry->patternNumber);
    // Payload code 10 is the user pattern; with any other code the pattern controls are greyed but
    // still show the loaded pattern.
    m_patterns.Enable(m_entry->payload == 10);
}

// Takes the item data, not the list position, as the payload code. The entry is updated at once so
// that the pattern controls follow the choice before Apply.
void CPopUpATMCellStreamConfig::OnSelChangeCellPayload() {
    m_entry->payload =
        static_cast<BYTE>(Control<CCustomComboBox>(IDC_PAYLOAD).GetSelectedItemData());
    m_patterns.Enable(m_entry->payload == 10);
}

// Gathers the controls into m_entry, builds the header from its fields, then stores the stream and
// the shared configuration. The fields are read even when m_pUDS is null; then the result stays in
// this pop-up's copies.
void CPopUpATMCellStreamConfig::OnApply() {
    m_entry->streamIndex = static_cast<WORD>(Control<CComboBox>(IDC_STREAM).GetCurSel());
    atm::CellHeader header;
    // Without a selection GetCurSel gives -1, which as a DWORD would be 0xFFFFFFFF and fill all
    // three PTI bits; max turns it into 0. CLP and GFC are guarded the same way.
    header.pti = static_cast<DWORD>(std::max(0, Control<CComboBox>(IDC_PTI).GetCurSel()));
    m_entry->payload =
        static_cast<BYTE>(Control<CCustomComboBox>(IDC_PAYLOAD).GetSelectedItemData());
    header.clp = static_cast<DWORD>(std::max(0, Control<CComboBox>(IDC_CLP).GetCurSel()));
    m_entry->aalType = static_cast<BYTE>(Control<CComboBox>(IDC_AAL).GetCurSel());
    m_entry->serviceCategory = static_cast<BYTE>(Control<CComboBox>(IDC_CATEGORY).GetCurSel());
    header.vci = atm::ParseDecimal(GetDlgItemText(IDC_VCI));
    header.vpi = atm::ParseDecimal(GetDlgItemText(IDC_VPI));
    if (!atm::IsNni(m_cellFormat)) {
        header.gfc = static_cast<DWORD>(std::max(0, Control<CComboBox>(IDC_GFC).GetCurSel()));
    }
    m_entry->cellHeader = atm::PackCellHeader(header, m_cellFormat);
    // Unpacking the packed header shows the user what was really kept after each field was cut to
    // its width. With UNI a typed VPI of 300 comes back as 44 (300 - 256), while NNI keeps 300; a
    // VCI of 70000 comes back as 4464.
    const atm::CellHeader stored = atm::UnpackCellHeader(m_entry->cellHeader, m_cellFormat);
    SetDlgItemText(IDC_VPI, std::to_string(stored.vpi));
    m_entry->scr = atm::ParseDecimal(GetDlgItemText(IDC_SCR));
    m_entry->pcr = atm::ParseDecimal(GetDlgItemText(IDC_PCR));
    m_entry->mbs = atm::ParseDecimal(GetDlgItemText(IDC_MBS));
    m_entry->invert = Control<CTvkBttn>(IDC_INVERT).GetValue() != 0 ? 1 : 0;
    SetDlgItemText(IDC_VCI, std::to_string(stored.vci));
    if (m_pUDS != nullptr) {
        m_pUDS->SetATMCellStreamConfig(*m_entry);
        atm::TellStored(m_pUDS, 114);
        // The configuration is stored along with the stream because pattern edits live in
        // m_config, not in m_entry. The code must be set before SetATMConfig, which is handed the
        // record. As the patterns are shared, an edit applied here also shows for other streams
        // that use the same number.
        m_config->changeCode = 0x01000000;
        m_pUDS->SetATMConfig(*m_config);
        atm::TellStored(m_pUDS, 113);
    }
}

// Edits that were not applied are lost here, as they exist only in this pop-up's copies.
void CPopUpATMCellStreamConfig::OnClose() {
    ShowWindow(SW_HIDE);
    ReleaseOwner();
    // The owner deletes this pop-up: nothing of it is touched after the call.
    m_owner.CloseCellStreamConfig();
}

// kEdits includes the stream name and kKeyboardKeptBy does not, so the name brings the keyboard
// up, but leaving it never takes the keyboard away.
void CPopUpATMCellStreamConfig::OnFocusChange(int controlId, bool gained,
                                              const ui::FocusPeer& other) {
    atm::FollowKeyboard(controlId, gained, other, popup_atm_cell_stream::kEdits,
                        popup_atm_cell_stream::kKeyboardKeptBy, IDC_BINARY, 350, 250);
}
