/*
 * Edits a 25-byte connector record through six lists, each tied by kFields to one byte and one
 * change code. RefreshFromTarget reads the record, fills the lists with the offered values and
 * selects the stored ones; if a checked value is not offered, it writes a corrected record back.
 * OnSelection goes the other way: it stores one byte and its change code and sends the record.
 * m_bRefreshArmed joins the two paths, as a write other than a mode change clears it and the next
 * refresh then only sets it again. Closing ends with the host deleting the dialog.
 */
#include "src/panels/measure/BitsConfig.h"

#include "platform/ui/Color.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupStepFactory.h"
#include "src/text/BitsTexts.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/TextTable.h"

#include <QPalette>
#include <QWidget>

#include <cstring>

namespace bits_config {

using D = CzvtBitsConfig;
using ui::ControlTemplate;
using ui::Ctl;

// Offsets in BITS_CONNECTOR_CONFIG.
constexpr std::size_t kLoopThrough = 4;
constexpr std::size_t kRxTermination = 5;
constexpr std::size_t kLineCoding = 6;
constexpr std::size_t kFraming = 7;
constexpr std::size_t kClockDrop = 8;
// A DWORD in bytes 9 to 12. The odd offset is why it is written with memcpy and not through a
// DWORD pointer.
constexpr std::size_t kChangeCode = 9;
constexpr std::size_t kMode = 13;
constexpr std::size_t kLoopThroughOffer = 16;
constexpr std::size_t kRxTerminationOffer = 17;
constexpr std::size_t kLineCodingOffer = 18;
constexpr std::size_t kFramingOffer = 19;   // 16-bit
// Clock drop values reach 11, so their mask bits do not fit in one byte.
constexpr std::size_t kClockDropOffer = 21; // 16-bit
constexpr std::size_t kModeOffer = 23;
constexpr std::size_t kDefaultAvailable = 24;
// The sum of the codes in kFields: 1 + 2 + 4 + 8 + 16 + 32 = 63. Another list with a code of its
// own would have to be added here.
constexpr DWORD kAllFields = 63;
constexpr BYTE kTriggerMode = 2;

// List orders: value k with mask bit k; the lists end with an entry of empty masks.
constexpr TextIdMaskEntry kModes[] = {{0, 1u << 0, 0}, {1, 1u << 1, 0}, {2, 1u << 2, 0}, {}};
constexpr TextIdMaskEntry kFramings[] = {
    {0, 1u << 0, 0}, {1, 1u << 1, 0}, {2, 1u << 2, 0}, {3, 1u << 3, 0},
    {4, 1u << 4, 0}, {5, 1u << 5, 0}, {6, 1u << 6, 0}, {}};
constexpr TextIdMaskEntry kLineCodings[] = {{0, 1u << 0, 0}, {1, 1u << 1, 0}, {2, 1u << 2, 0}, {}};
// "Term", then the monitor entry, then "Bridge".
constexpr TextIdMaskEntry kRxTerminations[] = {
    {1, 1u << 1, 0}, {2, 1u << 2, 0}, {0, 1u << 0, 0}, {}};
constexpr TextIdMaskEntry kLoopThroughs[] = {{0, 1u << 0, 0}, {1, 1u << 1, 0}, {}};
// The electrical rates in rising order; "STM-N" (12) is never offered.
constexpr TextIdMaskEntry kClockDrops[] = {
    {0, 1u << 0, 0},
    {1, 1u << 1, 0},
    {2, 1u << 2, 0},
    {3, 1u << 3, 0},
    {7, 1u << 7, 0},
    {4, 1u << 4, 0},
    {8, 1u << 8, 0},
    {5, 1u << 5, 0},
    {6, 1u << 6, 0},
    {9, 1u << 9, 0},
    {10, 1u << 10, 0},
    {11, 1u << 11, 0},
    {},
};

// Each list with its record field and change code.
struct Field {
    int comboId;
    std::size_t offset;
    DWORD code;
};
// The constructor, OnInitDialog, SelectValues, RefreshFromTarget and OnSelection all run off this
// table. A new row also needs its control in kControls, since the id is looked up without a null
// check, and a fill in FillLists.
constexpr Field kFields[] = {
    {D::IDC_RX_TERMINATION, kRxTermination, 2},
    {D::IDC_FRAMING, kFraming, 4},
    {D::IDC_LINE_CODING, kLineCoding, 8},
    {D::IDC_CLOCK_DROP, kClockDrop, 16},
    {D::IDC_MODE, kMode, 32},
    {D::IDC_LOOP_THROUGH, kLoopThrough, 1},
};

// Two units down centres the 10-unit text on the 14-unit list beside it: y 22 gives 24 to 34
// inside 22 to 36.
constexpr ControlTemplate Label(int id, const char* text, int y) {
    return {id, Ctl::TvkLabel, text, ui::style::kAlignRight, false, {6, y + 2, 92, 10}};
}
constexpr ControlTemplate Combo(int id, int y) {
    return {id, Ctl::Combo, "", 0, false, {104, y, 120, 14}};
}
constexpr ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "", 0, false, {6, 4, 218, 12}},
    Label(D::IDC_MODE_LABEL, "Mode", 22),
    Combo(D::IDC_MODE, 22),
    Label(D::IDC_FRAMING_LABEL, "Framing", 40),
    Combo(D::IDC_FRAMING, 40),
    Label(D::IDC_LINE_CODING_LABEL, "Line Coding", 58),
    Combo(D::IDC_LINE_CODING, 58),
    Label(D::IDC_RX_TERMINATION_LABEL, "Rx Termination", 76),
    Combo(D::IDC_RX_TERMINATION, 76),
    Label(D::IDC_LOOP_THROUGH_LABEL, "LoopThrough", 94),
    Combo(D::IDC_LOOP_THROUGH, 94),
    Label(D::IDC_CLOCK_DROP_LABEL, "Clock Drop Reference", 112),
    Combo(D::IDC_CLOCK_DROP, 112),
    {D::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {40, 134, 70, 16}},
    {D::IDC_CLOSE, Ctl::TvkButton, "Close", 0, false, {120, 134, 70, 16}},
};
constexpr ui::DialogTemplate kTemplate{D::IDD, 230, 156, kControls, ui::DlgKind::Popup, 0, ""};

constexpr ui::HelpRow kHelp[] = {
    {D::IDC_MODE, 0x41001, 0x41001},         {D::IDC_FRAMING, 0x41002, 0x41002},
    {D::IDC_LINE_CODING, 0x41003, 0x41003},  {D::IDC_RX_TERMINATION, 0x41004, 0x41004},
    {D::IDC_LOOP_THROUGH, 0x41005, 0x41005}, {D::IDC_CLOCK_DROP, 0x41006, 0x41006},
    {D::IDC_DEFAULT, 0x41007, 0x41007},      {D::IDC_CLOSE, 0x41008, 0x41008},
};
constexpr DWORD kHelpDefault = 0x41000;

// Copies the bytes because the offsets used, 19 and 21, are odd and a WORD read through a pointer
// there would be misaligned. The bytes are taken in host order.
WORD Word16(const BYTE* bytes) {
    WORD value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void Paint(QWidget* widget, COLORREF colour, bool fill) {
    if (widget == nullptr) {
        return;
    }
    QPalette palette = widget->palette();
    // Qt widgets take their background from different roles, for example edit fields from Base and
    // push buttons from Button, so all three get the colour.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        palette.setColor(role, ui::ToQColor(colour));
    }
    widget->setPalette(palette);
    // With fill on, Qt paints the background before the widget draws itself, which a plain label
    // would otherwise leave to its parent.
    widget->setAutoFillBackground(fill);
}

} // namespace bits_config

CzvtBitsConfig::CzvtBitsConfig(CWnd* parent, SetupStepHost* host, CUpdateDataStruct* data)
    : CDialog(bits_config::kTemplate), m_pHost(host), m_pUDS(data) {
    for (const bits_config::Field& field : bits_config::kFields) {
        const int id = field.comboId;
        // The id is captured by value, because the loop's local variable is gone when the handler
        // runs.
        MapCommand(id, CBN_SELCHANGE, [this, id] { OnSelection(id); });
    }
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_CLOSE, [this] { OnClose(); });
    SetHelpTable(bits_config::kHelp, bits_config::kHelpDefault);
    Create(parent);
}

CzvtBitsConfig::~CzvtBitsConfig() {
    DestroyWindow();
}

BOOL CzvtBitsConfig::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    // Armed but hidden: a refresh before the first show draws nothing, and the first show then
    // reads the record.
    m_bRefreshArmed = true;
    m_nLanguageShown = -1;
    m_bShown = false;
    const QFont* font = m_pHost != nullptr ? m_pHost->GetPageFont() : nullptr;
    for (const bits_config::Field& field : bits_config::kFields) {
        auto& combo = Control<CCustomComboBox>(field.comboId);
        if (font != nullptr) {
            combo.SetFont(*font);
        }
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    ApplyColours();
    return TRUE;
}

// Labels on the light field colour, everything else on the page colour.
void CzvtBitsConfig::ApplyColours() {
    bits_config::Paint(Widget(), ui::kPageColor, false);
    for (const ui::ControlTemplate& control : Template().controls) {
        CWnd* window = GetDlgItem(control.id);
        if (window != nullptr) {
            const bool label = control.kind == ui::Ctl::TvkLabel;
            bits_config::Paint(window->Widget(), label ? ui::kFieldColor : ui::kPageColor, label);
        }
    }
}

void CzvtBitsConfig::RefreshFromTarget() {
    using namespace bits_config;
    // A call while hidden, or the first one after a write that cleared the flag, draws nothing but
    // arms the next. Clearing the flag thus costs exactly one refresh.
    if (!m_bRefreshArmed || !m_bShown) {
        m_bRefreshArmed = true;
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetBitsConnectorConfig(reinterpret_cast<BITS_CONNECTOR_CONFIG&>(m_record), 0);
    }
    // The lists have to be filled before SelectValues, which judges a stored value by whether it
    // finds it among the entries.
    FillLists();
    const bool allOffered = SelectValues();
    // When both lists have something to offer, clock drop follows loop-through: a stored 0
    // disables it, any other value enables it. If either offer is empty, its enabled state is left
    // alone.
    if (m_record[kLoopThroughOffer] != 0 && Word16(m_record.data() + kClockDropOffer) != 0) {
        GetDlgItem(IDC_CLOCK_DROP)->EnableWindow(m_record[kLoopThrough] != 0);
    }
    PushCaptions();
    if (!allOffered) {
        // A stored value the target no longer offers: the first offered one replaces it, and the
        // whole record goes back. A list without items keeps the stored value.
        m_bRefreshArmed = false;
        for (const Field& field : kFields) {
            const std::int32_t value =
                Control<CCustomComboBox>(field.comboId).GetSelectedItemData();
            if (value >= 0) {
                m_record[field.offset] = static_cast<BYTE>(value);
            }
        }
        // The loop may have replaced several bytes, so the change code names all six fields at
        // once.
        std::memcpy(m_record.data() + kChangeCode, &kAllFields, sizeof kAllFields);
        if (m_pUDS != nullptr) {
            m_pUDS->SetBitsConnectorConfig(
                reinterpret_cast<const BITS_CONNECTOR_CONFIG&>(m_record));
        }
    }
    Control<CTvkBttn>(IDC_DEFAULT).Enable(m_record[kDefaultAvailable] != 0);
}

void CzvtBitsConfig::FillLists() {
    using namespace bits_config;
    // The unit's naming mode picks the mode and clock drop reference texts.
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    const auto fill = [this](int id, const TextIdMaskEntry* entries, const TextTable& table,
                             std::uint64_t offer) {
        Control<CCustomComboBox>(id).FillFromMaskedTable(entries, table, offer);
    };
    Control<CCustomComboBox>(IDC_MODE).FillFromMaskedList(
        kModes, NamingTwin(g_strBitsInterfaceTypeSonet, g_strBitsInterfaceTypeSdh, sdh),
        m_record[kModeOffer]);
    fill(IDC_FRAMING, kFramings, g_strBitsFraming, Word16(m_record.data() + kFramingOffer));
    fill(IDC_LINE_CODING, kLineCodings, g_strBitsLineCoding, m_record[kLineCodingOffer]);
    // The termination texts depend on the stored mode. If the mode has no table, this list is not
    // refilled and keeps its entries.
    if (const TextTable* table = BitsTerminationTable(m_record[kMode])) {
        fill(IDC_RX_TERMINATION, kRxTerminations, *table, m_record[kRxTerminationOffer]);
    }
    fill(IDC_LOOP_THROUGH, kLoopThroughs, g_strOnOff, m_record[kLoopThroughOffer]);
    fill(IDC_CLOCK_DROP, kClockDrops,
         NamingTwin(g_strBitsTimingSourceSonet, g_strBitsTimingSourceSdh, sdh),
         Word16(m_record.data() + kClockDropOffer));
}

// Selects every stored value; answers false when a checked value is not offered (in the trigger
// mode only the mode is checked).
bool CzvtBitsConfig::SelectValues() {
    using namespace bits_config;
    bool allOffered = true;
    for (const Field& field : kFields) {
        const int found =
            Control<CCustomComboBox>(field.comboId).SelectByItemData(m_record[field.offset]);
        // In mode 2 a framing that is not offered still lets the result stay true, so nothing is
        // written back; in mode 0 the same framing makes it false.
        const bool checked = m_record[kMode] != kTriggerMode || field.comboId == IDC_MODE;
        if (checked && found == 0) {
            allOffered = false;
        }
    }
    return allOffered;
}

// While hidden the text is only stored, and a later show puts it up. The separate flag lets a
// caller set an empty title without getting the default caption back.
void CzvtBitsConfig::SetTitleText(const std::string& text) {
    m_title = text;
    m_bTitleSet = true;
    if (m_bShown) {
        PushCaptions();
    }
}

// The labels of the mode and clock drop lists are not set here and keep their template texts.
void CzvtBitsConfig::PushCaptions() {
    Control<CTvkStatic>(IDC_TITLE).SetCaption(m_bTitleSet ? m_title
                                                          : g_strBitsConfigCaptions.Text(0));
    Control<CTvkStatic>(IDC_FRAMING_LABEL).SetCaption(g_strBitsConfigCaptions.Text(1));
    Control<CTvkStatic>(IDC_LINE_CODING_LABEL).SetCaption(g_strBitsConfigCaptions.Text(2));
    Control<CTvkStatic>(IDC_RX_TERMINATION_LABEL).SetCaption(g_strBitsConfigCaptions.Text(3));
    Control<CTvkStatic>(IDC_LOOP_THROUGH_LABEL).SetCaption(g_strBitsConfigCaptions.Text(4));
    Control<CTvkBttn>(IDC_DEFAULT).SetCaption(g_strBitsConfigCaptions.Text(5));
    Control<CTvkBttn>(IDC_CLOSE).SetCaption(g_strBitsConfigCaptions.Text(6));
}

void CzvtBitsConfig::OnShowWindow(BOOL show) {
    // Has to be set before RefreshFromTarget, which returns without drawing while this is false.
    m_bShown = show != 0;
    if (!m_bShown) {
        return;
    }
    RefreshFromTarget();
    CenterWindow();
    // RefreshFromTarget pushes the captions only when it draws. This covers a show whose refresh
    // was skipped, once after each language change.
    if (m_nLanguageShown != g_nLanguage) {
        m_nLanguageShown = g_nLanguage;
        PushCaptions();
    }
}

void CzvtBitsConfig::OnSelection(int comboId) {
    using namespace bits_config;
    const std::int32_t value = Control<CCustomComboBox>(comboId).GetSelectedItemData();
    if (value < 0) {
        return;
    }
    for (const Field& field : kFields) {
        if (field.comboId != comboId) {
            continue;
        }
        // The cast loses nothing, because the values in the tables above go no higher than 11.
        m_record[field.offset] = static_cast<BYTE>(value);
        // Overwrites any earlier code, so the record names just this field: a new framing sends 4.
        std::memcpy(m_record.data() + kChangeCode, &field.code, sizeof field.code);
        // A mode change redraws every list at the next item 52; any other only re-arms.
        m_bRefreshArmed = comboId == IDC_MODE;
        if (m_pUDS != nullptr) {
            m_pUDS->SetBitsConnectorConfig(
                reinterpret_cast<const BITS_CONNECTOR_CONFIG&>(m_record));
        }
        // Applies the rule from RefreshFromTarget at once, because the next refresh only re-arms
        // and would not do it.
        if (comboId == IDC_LOOP_THROUGH) {
            GetDlgItem(IDC_CLOCK_DROP)->EnableWindow(value != 0);
        }
        return;
    }
}

// Touches neither m_record nor the armed flag; the restored values appear with the next refresh
// that draws.
void CzvtBitsConfig::OnDefault() {
    if (m_pUDS != nullptr) {
        m_pUDS->RestoreDefaultBitsConnectorConfig();
    }
}

void CzvtBitsConfig::OnClose() {
    UpdateData(TRUE);
    ShowWindow(SW_HIDE);
    if (m_pHost != nullptr) {
        // The page has to be enabled again before CloseStep, since m_pHost is a member and cannot
        // be read once the dialog is deleted.
        m_pHost->EnablePageAndSwitching(TRUE);
        // The page unregisters, destroys and deletes the dialog: nothing may follow.
        m_pHost->CloseStep(this);
    }
}

void RegisterBitsConfigStep() {
    setup::RegisterStepClass(
        CzvtBitsConfig::IDD, [](const setup::StepArgs& args) -> std::unique_ptr<CDialog> {
            // The caller receives ownership of the dialog, whose window the constructor has
            // already created.
            return std::make_unique<CzvtBitsConfig>(args.page, args.host, args.data);
        });
}
