/*
 * Implements two connector steps that edit a byte record: one for DS3, E3, STS-1 and STM-0e,
 * chosen by its first argument, and one for STM-1e. A record comes either from the wizard's staged
 * block or from the data layer, is shown in four lists, and goes back with a code that names the
 * changed field. The first step decides by the diagram button whether a change is sent at once,
 * the second by its mode. Both correct a clock mode that the list does not offer while showing the
 * record, so showing can also write.
 */
#include "src/setup/ElectricalSteps.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/Ds3Texts.h"
#include "src/text/ElectricalInterfaceTexts.h"
#include "src/text/Sts192MuxTexts.h"

#include <QWidget>

#include <cstring>

namespace electrical_steps {

using setup::CzvtEC1Config;
using setup::CzvtSTM1eConfig;
using ui::ControlTemplate;
using ui::Ctl;

// Record bytes and changed-field codes.
constexpr int kLbo = 4;
// Bytes 4 to 7 hold the four settings, one byte each. Both classes use these offsets, so the two
// kinds of record have to keep the same layout up to kCode.
constexpr int kLoop = 5;
constexpr int kTerm = 6;
constexpr int kClock = 7;
// Holds the bit of the field changed last: 1 line build-out, 2 loopback, 4 termination, 8 clock. A
// new change replaces the value instead of adding to it.
constexpr int kCode = 8;
// Bit n of these two words belongs to row n of the STM-1e step. A row is shown if either word has
// its bit and can be used if both have it.
constexpr int kRowMask1 = 12;
constexpr int kRowMask2 = 16;
// The words stand at bytes 20, 24, 28 and 32, so a record has to be at least 36 bytes long.
constexpr int kOfferedWords = 20; // LBO, loopback, termination, clock mode: 4 bytes each

constexpr int kElectricalBlock = 2;
// Continues the numbering of Interface below, whose values 0 to 3 are the staged variants of the
// other step; the value must not collide with them.
constexpr int kStm1eVariant = 4;
constexpr int kElectricalSlot = 2;
constexpr int kElectricalColumn = 2;
constexpr int kChoiceStep = 265;

// The reference inputs keep only the termination row: the dialog loses this much at the bottom.
constexpr int kReferenceShrink = 75;

// The values are more than names: they arrive as the step's argument, pick the staged variant and
// are passed to the host's IsChoiceAllowed. Renumbering them would break all three uses.
enum Interface { kDs3 = 0, kE3 = 1, kSts1 = 2, kStm0e = 3 };

// The -1 ends the list and is not offered as a choice.
constexpr std::int32_t kTwo[] = {0, 1, -1};
constexpr std::int32_t kThree[] = {0, 1, 2, -1};

// Compared with the STM-1e template this one has a separator above the buttons, which
// ApplyReferenceLayout needs as its measure for placing two of them.
constexpr ControlTemplate kEc1Controls[] = {
    {CzvtEC1Config::IDC_TITLE, Ctl::TvkLabel, "Interface Configuration", 0, false, {8, 6, 254, 14}},
    {CzvtEC1Config::IDC_TERM_LABEL, Ctl::TvkLabel, "Rx Termination", 0, false, {8, 30, 110, 12}},
    {CzvtEC1Config::IDC_TERM, Ctl::Combo, "", 0, false, {130, 28, 110, 14}},
    {CzvtEC1Config::IDC_LBO_LABEL, Ctl::TvkLabel, "LBO", 0, false, {8, 50, 110, 12}},
    {CzvtEC1Config::IDC_LBO, Ctl::Combo, "", 0, false, {130, 48, 110, 14}},
    {CzvtEC1Config::IDC_LOOP_LABEL,
     Ctl::TvkLabel,
     "Physical Loopback:",
     0,
     false,
     {8, 70, 110, 12}},
    {CzvtEC1Config::IDC_LOOP, Ctl::Combo, "", 0, false, {130, 68, 110, 14}},
    {CzvtEC1Config::IDC_CLOCK_LABEL, Ctl::TvkLabel, "Clock Mode", 0, false, {8, 90, 110, 12}},
    {CzvtEC1Config::IDC_CLOCK, Ctl::Combo, "", 0, false, {130, 88, 110, 14}},
    {CzvtEC1Config::IDC_SEPARATOR,
     Ctl::Frame,
     "",
     ui::style::kFrameHorizontal,
     false,
     {4, 110, 262, 2}},
    {1060, Ctl::TvkButton, "Default", 0, false, {8, 118, 46, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {70, 118, 46, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {122, 118, 46, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {174, 118, 46, 18}},
    {1322, Ctl::TvkButton, "Finish", 0, false, {226, 118, 46, 18}},
};
constexpr ui::DialogTemplate kEc1Template{110, 280, 142, kEc1Controls, ui::DlgKind::Popup, 0, ""};

// The rows are given by number here and have to match kRowLabel and kRowCombo, through which the
// class reaches them.
constexpr ControlTemplate kStm1eControls[] = {
    {CzvtSTM1eConfig::IDC_TITLE,
     Ctl::TvkLabel,
     "STM-1e Interface Configuration",
     0,
     false,
     {8, 6, 254, 14}},
    {4719, Ctl::TvkLabel, "Rx Termination", 0, false, {8, 30, 110, 12}},
    {4723, Ctl::Combo, "", 0, false, {130, 28, 110, 14}},
    {4721, Ctl::TvkLabel, "LBO", 0, false, {8, 50, 110, 12}},
    {4725, Ctl::Combo, "", 0, false, {130, 48, 110, 14}},
    {4720, Ctl::TvkLabel, "Physical Loopback:", 0, false, {8, 70, 110, 12}},
    {4724, Ctl::Combo, "", 0, false, {130, 68, 110, 14}},
    {4722, Ctl::TvkLabel, "Clock Mode", 0, false, {8, 90, 110, 12}},
    {4726, Ctl::Combo, "", 0, false, {130, 88, 110, 14}},
    {1060, Ctl::TvkButton, "Default", 0, false, {8, 118, 46, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {70, 118, 46, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {122, 118, 46, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {174, 118, 46, 18}},
    {1322, Ctl::TvkButton, "Finish", 0, false, {226, 118, 46, 18}},
};
constexpr ui::DialogTemplate kStm1eTemplate{409, 280, 142, kStm1eControls, ui::DlgKind::Popup,
                                            0,   ""};

// Help of CzvtEC1Config: per control, the context for DS3, E3, STM-0e and STS-1.
struct Ec1HelpRow {
    // The columns run DS3, E3, STM-0e, STS-1. That is not the order of Interface, so index them
    // through HelpColumn and not with the interface value.
    int control;
    DWORD context[4];
};
// The last five rows are the frame's buttons, whose help is the same for the four interfaces.
constexpr Ec1HelpRow kEc1Help[] = {
    {1597, {0x8E04A, 0x8E054, 0x8E059, 0x8E05E}}, {2142, {0x8E04B, 0x8E055, 0x8E05A, 0x8E05F}},
    {1051, {0x8E04C, 0x8E056, 0x8E05B, 0x8E060}}, {1054, {0x8E04D, 0x8E057, 0x8E05C, 0x8E061}},
    {2148, {0x8E04E, 0x8E058, 0x8E05D, 0x8E062}}, {1060, {0x8E04F, 0x8E04F, 0x8E04F, 0x8E04F}},
    {1330, {0x8E050, 0x8E050, 0x8E050, 0x8E050}}, {1769, {0x8E051, 0x8E051, 0x8E051, 0x8E051}},
    {4240, {0x8E052, 0x8E052, 0x8E052, 0x8E052}}, {1322, {0x8E053, 0x8E053, 0x8E053, 0x8E053}},
};

constexpr ui::HelpRow kStm1eHelp[] = {
    {4718, 0x23007}, {4723, 0x23008}, {4724, 0x2300A}, {4725, 0x23009}, {4726, 0x2300B},
    {4240, 0x8700E}, {1769, 0x8700E}, {1330, 0x8700E}, {1060, 0x8700D}, {1322, 0x8700E},
};

// Entry n is offered when bit n of the row's offered word is set.
constexpr TextIdMaskEntry kMasked[] = {{0, 1, 0}, {1, 2, 0}, {2, 4, 0}, {3, 8, 0}, {-1, 0, 0}};

// The help column of an interface: 1 DS3, 2 E3, 3 STM-0e, 4 STS-1 (0-based here).
int HelpColumn(int interface) {
    // Just the last two are exchanged: STS-1 is interface 2 but column 3, STM-0e is interface 3
    // but column 2.
    switch (interface) {
    case kDs3:
        return 0;
    case kE3:
        return 1;
    case kStm0e:
        return 2;
    default:
        return 3;
    }
}

// Records are kept in host byte order.
DWORD Word(const setup::ElectricalRecord& r, int at) {
    // The bytes are copied because an offset into a byte array need not be aligned for a DWORD,
    // and reading through a cast pointer would break the aliasing rules. The caller makes sure
    // that four bytes follow the offset.
    DWORD word = 0;
    std::memcpy(&word, r.data() + at, sizeof(word));
    return word;
}

// A control that does not exist, or has no widget yet, is passed over, so callers need not test
// for it. A positive dy moves up, as y grows downwards.
void MoveUp(CWnd* control, int dy) {
    if (control != nullptr && control->Widget() != nullptr) {
        QWidget* w = control->Widget();
        w->move(w->x(), w->y() - dy);
    }
}

} // namespace electrical_steps

namespace setup {

// --- CzvtEC1Config
// --------------------------------------------------------------------------------

CzvtEC1Config::CzvtEC1Config(const StepArgs& args)
    : CSetupStepFrame(electrical_steps::kEc1Template, args),
      m_interface(args.values.empty() ? electrical_steps::kSts1 : args.values[0]),
      m_reference(m_interface == electrical_steps::kDs3 || m_interface == electrical_steps::kE3) {
    // Without arguments the step stands for STS-1. The reference flag is worked out from
    // m_interface, and members are initialised in declaration order, so m_interface has to be
    // declared before m_reference.
    MapCommand(IDC_LBO, CBN_SELCHANGE, [this] { OnSelected(IDC_LBO); });
    MapCommand(IDC_LOOP, CBN_SELCHANGE, [this] { OnSelected(IDC_LOOP); });
    MapCommand(IDC_TERM, CBN_SELCHANGE, [this] { OnSelected(IDC_TERM); });
    MapCommand(IDC_CLOCK, CBN_SELCHANGE, [this] { OnSelected(IDC_CLOCK); });
    // Creation comes last: InitStep reads m_interface and m_reference, and the list handlers are
    // mapped by then.
    CreateStep();
}

void CzvtEC1Config::InitStep() {
    using namespace electrical_steps;
    // The page's wording stands for the unit's naming mode.
    m_sdhNaming = Args().page != nullptr && Args().page->RateFamily() == diagram::kSdhWording;
    // For STM-0e this first value is replaced in ApplyStepCaptions; DS3 and E3 keep the one set
    // here.
    SetWindowContextHelpId(m_reference ? 97007 : 110);
    const int column = HelpColumn(m_interface);
    // Picks one column out of the four, so the lookup works on plain rows. The rows are appended
    // to a member, which keeps them alive after this function; a second run would append them
    // again.
    for (const Ec1HelpRow& row : kEc1Help) {
        m_help.push_back({row.control, row.context[column]});
    }
    ui::HelpLookup lookup;
    lookup.visibleOnly = true;
    // The first row's context is also the default, for example 0x8E059 for STM-0e.
    SetHelpTable(m_help, kEc1Help[0].context[column], 0, lookup);
    // The shortened layout is used in mode 0 only; in the wizard DS3 and E3 keep the four rows.
    if (m_reference && Mode() == 0) {
        ApplyReferenceLayout();
    }
    for (int id : {IDC_LBO, IDC_LOOP, IDC_TERM, IDC_CLOCK}) {
        GivePageFont(id);
    }
    // The lists are filled even if the layout step has hidden them, because ShowRecord still
    // selects in them and reads the clock list back.
    Combo(IDC_CLOCK).FillFromTextIds(kThree, g_strOc192ClockModes);
    Combo(IDC_LOOP).FillFromTextIds(kTwo, g_strOnOff);
    // The line build-out texts are shared in pairs: DS3 takes those of STS-1, E3 takes those of
    // STM-0e.
    const bool stsLike = m_interface == kSts1 || m_interface == kDs3;
    Combo(IDC_LBO).FillFromTextIds(kThree, stsLike ? g_strSts1Lbo : g_strStm0eLbo);
    // For termination DS3 has a table of its own, while E3 again shares the one of STM-0e.
    const TextTable& term = m_interface == kSts1  ? g_strSts1RxTermination
                            : m_interface == kDs3 ? g_strDs3RxTermination
                                                  : g_strStm0eRxTermination;
    Combo(IDC_TERM).FillFromTextIds(kTwo, term);
}

void CzvtEC1Config::ApplyReferenceLayout() {
    using namespace electrical_steps;
    // Label and list are hidden in pairs so that no label is left without its list. Termination is
    // the row that stays.
    for (int id : {IDC_LBO, IDC_LBO_LABEL, IDC_LOOP, IDC_LOOP_LABEL, IDC_CLOCK, IDC_CLOCK_LABEL}) {
        ShowControl(id, false);
    }
    // Without a widget there is no geometry to change, but the rows above are hidden already.
    if (Widget() == nullptr) {
        return;
    }
    Widget()->resize(Widget()->width(), Widget()->height() - kReferenceShrink);
    CWnd* separator = GetDlgItem(IDC_SEPARATOR);
    MoveUp(separator, kReferenceShrink);
    // Close in the middle of the separator's right half, Default in its left half; the frame then
    // moves each of them 80 pixels towards the middle, so they start that far out.
    if (separator == nullptr || separator->Widget() == nullptr) {
        return;
    }
    // Read after the move, though just x and width are used below, and the move leaves both
    // unchanged.
    const QRect line = separator->Widget()->geometry();
    const int half = line.width() / 2;
    const auto place = [&](int id, int left, int shift) {
        CWnd* w = GetDlgItem(id);
        if (w == nullptr || w->Widget() == nullptr) {
            return;
        }
        QWidget* b = w->Widget();
        // With a separator at x 8 and 520 wide, half is 260. A Finish button 90 wide goes to 268 +
        // 85 + 80 = 433 and a Default button of the same width to 8 + 85 - 80 = 13. After the
        // frame's shift of 80 they stand at 353 and 93, in the middle of their halves.
        b->move(left + (half - b->width()) / 2 + shift, b->y() - kReferenceShrink);
    };
    place(ButtonIds().finish, line.x() + half, 80);
    place(ButtonIds().defaults, line.x(), -80);
}

// Without a host Finish stays disabled. Otherwise the host decides for this interface in the
// electrical column; the two -1 arguments name no further choice.
void CzvtEC1Config::UpdateFinishEnable() {
    EnableButton(ButtonIds().finish,
                 Host() != nullptr && Host()->IsChoiceAllowed(electrical_steps::kElectricalColumn,
                                                              m_interface, -1, -1) != 0);
}

void CzvtEC1Config::ApplyStepCaptions() {
    using namespace electrical_steps;
    // DS3 and E3 have two titles each, picked by the naming mode that InitStep stored, so InitStep
    // has to run before this. An unknown interface gets the STS-1 title.
    std::size_t title = 2;
    switch (m_interface) {
    case kDs3:
        title = m_sdhNaming ? 20 : 19;
        break;
    case kE3:
        title = m_sdhNaming ? 22 : 21;
        break;
    case kStm0e:
        title = 27;
        break;
    default:
        title = 2;
        break;
    }
    Control<CTvkStatic>(IDC_TITLE).SetCaption(g_strInterfaceConfigCaptions.Text(title));
    Control<CTvkStatic>(IDC_TERM_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(7));
    Control<CTvkStatic>(IDC_LBO_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(8));
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(9));
    // Repeats the STS-1 id and replaces it for STM-0e. There is no branch for DS3 and E3, so that
    // their 97007 from InitStep stays.
    if (m_interface == kStm0e) {
        SetWindowContextHelpId(97013);
    } else if (m_interface == kSts1) {
        SetWindowContextHelpId(110);
    }
}

// Without a host the answer is no, and an STS-1 or STM-0e step then works on the staged block.
bool CzvtEC1Config::ButtonDown() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(electrical_steps::kElectricalSlot) != 0;
}

void CzvtEC1Config::ReadRecord() {
    using namespace electrical_steps;
    // The reference inputs are read from the data layer whether or not the button is down; the
    // other two interfaces use the staged block while it is up.
    if (!ButtonDown() && !m_reference) {
        ReadStaged(kElectricalBlock, m_interface, m_record);
        return;
    }
    // Without a data layer the record keeps its bytes. The accessor fills m_record through the
    // pointer. STM-0e has its own accessor; STS-1, DS3 and E3 share the EC1 one.
    if (Data() != nullptr) {
        uds::Args get;
        get.record = m_record.data();
        Data()->RunAccessor(m_interface == kStm0e ? uds::Accessor::GetSTM0ConnectorConfig
                                                  : uds::Accessor::GetEC1ConnectorConfig,
                            get);
    }
}

void CzvtEC1Config::ShowRecord() {
    using namespace electrical_steps;
    Combo(IDC_LBO).SelectByItemData(m_record[kLbo]);
    Combo(IDC_LOOP).SelectByItemData(m_record[kLoop]);
    Combo(IDC_TERM).SelectByItemData(m_record[kTerm]);
    // The result is kept because a stored clock mode may be missing from the list, say 3 where the
    // list holds 0, 1 and 2.
    const bool clockOffered = Combo(IDC_CLOCK).SelectByItemData(m_record[kClock]) != 0;
    UpdateData(FALSE);
    // In that case the entry shown becomes the record's clock mode, so screen and record agree. It
    // is marked as a clock change (8) and sent if the button is down; otherwise it waits in
    // m_record until StoreStaged.
    if (!clockOffered) {
        Disarm();
        m_record[kClock] = static_cast<BYTE>(Combo(IDC_CLOCK).GetSelectedItemData());
        m_record[kCode] = 8;
        if (ButtonDown()) {
            Send();
        }
    }
}

// Translates the list into a record byte and a change code. Choosing loopback entry 1, for
// example, puts 1 into byte 5 and 2 into byte 8. The starting values are those of the line
// build-out, which has no case of its own.
void CzvtEC1Config::OnSelected(int control) {
    using namespace electrical_steps;
    int at = kLbo;
    BYTE code = 1;
    switch (control) {
    case IDC_LOOP:
        at = kLoop;
        code = 2;
        break;
    case IDC_TERM:
        at = kTerm;
        code = 4;
        break;
    case IDC_CLOCK:
        at = kClock;
        code = 8;
        break;
    default:
        break;
    }
    m_record[static_cast<std::size_t>(at)] =
        static_cast<BYTE>(Combo(control).GetSelectedItemData());
    // The code goes in next to the value because the record is sent whole and this byte is what
    // names the change.
    m_record[kCode] = code;
    Disarm();
    // The termination of a reference input goes out even with the button up, matching ReadRecord,
    // which reads those inputs live. Other changes wait for StoreStaged unless the button is down.
    if (ButtonDown() || (control == IDC_TERM && m_reference)) {
        Send();
    }
}

// Sends the whole record, not just the changed byte, so m_record has to be filled by ReadRecord
// first. A setter takes its data through source, where a getter fills record.
void CzvtEC1Config::Send() {
    if (Data() == nullptr) {
        return;
    }
    Disarm();
    uds::Args set;
    set.source = m_record.data();
    Data()->RunAccessor(m_interface == electrical_steps::kStm0e
                            ? uds::Accessor::SetSTM0ConnectorConfig
                            : uds::Accessor::SetEC1ConnectorConfig,
                        set);
}

// Block and variant have to be the same as in ReadRecord; otherwise the step would not find its
// own values when opened again.
void CzvtEC1Config::StoreStaged() {
    WriteStaged(electrical_steps::kElectricalBlock, m_interface, m_record);
}

// Back and Next open the same choice step and differ in the second argument, 25 here and 15 there.
// The result is true even without a host, when nothing has been opened.
bool CzvtEC1Config::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(electrical_steps::kChoiceStep, 25, 1);
    }
    return true;
}

bool CzvtEC1Config::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(electrical_steps::kChoiceStep, 15, 1);
    }
    return true;
}

// Changes the data layer's settings and leaves m_record alone, so the lists show the defaults only
// after the record has been read and shown again.
void CzvtEC1Config::RestoreDefault() {
    if (Data() != nullptr) {
        uds::Args none;
        Data()->RunAccessor(m_interface == electrical_steps::kStm0e
                                ? uds::Accessor::RestoreDefaultSTM0ConnectorConfig
                                : uds::Accessor::RestoreDefaultEC1ConnectorConfig,
                            none);
    }
}

// --- CzvtSTM1eConfig
// ------------------------------------------------------------------------------

CzvtSTM1eConfig::CzvtSTM1eConfig(const StepArgs& args)
    : CSetupStepFrame(electrical_steps::kStm1eTemplate, args),
      m_record(std::make_unique<ElectricalRecord>()) {
    // The row is captured by value: the handler runs long after the loop, when its variable no
    // longer exists.
    for (int row = 0; row < 4; ++row) {
        MapCommand(kRowCombo[row], CBN_SELCHANGE, [this, row] { OnSelected(row); });
    }
    CreateStep();
}

CzvtSTM1eConfig::~CzvtSTM1eConfig() = default;

void CzvtSTM1eConfig::InitStep() {
    using namespace electrical_steps;
    for (int id : kRowCombo) {
        GivePageFont(id);
    }
    // The record is needed this early because its masks and offered words decide which rows appear
    // and what their lists hold.
    ReadRecord();
    const ElectricalRecord& r = *m_record;
    const DWORD mask1 = Word(r, kRowMask1);
    const DWORD mask2 = Word(r, kRowMask2);
    for (int row = 0; row < 4; ++row) {
        // With mask1 = 0xF and mask2 = 0x7, rows 0 to 2 are shown and enabled, while row 3, the
        // clock, is shown but disabled. With its bit in neither word a row is hidden. The shift
        // binds tighter than the &, so the expression tests bit number row.
        const bool in1 = (mask1 >> row & 1) != 0;
        const bool in2 = (mask2 >> row & 1) != 0;
        ShowControl(kRowCombo[row], in1 || in2);
        ShowControl(kRowLabel[row], in1 || in2);
        if (in1 || in2) {
            GetDlgItem(kRowCombo[row])->EnableWindow(in1 && in2 ? TRUE : FALSE);
            Control<CTvkStatic>(kRowLabel[row]).Enable(in1 && in2);
        }
    }
    SetWindowContextHelpId(409);
    ui::HelpLookup lookup;
    lookup.visibleOnly = true;
    SetHelpTable(kStm1eHelp, 0x23007, 0, lookup);
    // The tables follow the row order: line build-out, loopback, termination, clock. The record
    // bytes and the offered words use the same order.
    static const TextTable* const kTables[4] = {&g_strStm1eLbo, &g_strStm1ePhysicalLoopback,
                                                &g_strStm1eRxTermination, &g_strStm1eClockModes};
    for (int row = 0; row < 4; ++row) {
        // Row 2 reads its word at 20 + 8 = 28. A word of 0x5 would offer entries 0 and 2, since
        // kMasked ties entry n to bit n.
        Combo(kRowCombo[row])
            .FillFromMaskedTable(kMasked, *kTables[row], Word(r, kOfferedWords + 4 * row), 0u);
    }
    // A row shown disabled stays disabled whatever its list holds.
    for (int row = 0; row < 4; ++row) {
        // The masks are tested again after the fill, and this pass can only disable. Merging it
        // into the first loop would let the fill come after the decision.
        const bool both = (mask1 >> row & 1) != 0 && (mask2 >> row & 1) != 0;
        if (!both) {
            GetDlgItem(kRowCombo[row])->EnableWindow(FALSE);
        }
    }
}

// The literal 4 is the value of kStm1eVariant and has to change with it.
void CzvtSTM1eConfig::UpdateFinishEnable() {
    EnableButton(ButtonIds().finish,
                 Host() != nullptr &&
                     Host()->IsChoiceAllowed(electrical_steps::kElectricalColumn, 4, -1, -1) != 0);
}

// Rows are addressed by index: 2 is termination, 0 line build-out, 1 loopback. The clock label and
// the title are not set here and have their text in the template.
void CzvtSTM1eConfig::ApplyStepCaptions() {
    Control<CTvkStatic>(kRowLabel[2]).SetCaption(g_strInterfaceConfigCaptions.Text(7));
    Control<CTvkStatic>(kRowLabel[0]).SetCaption(g_strInterfaceConfigCaptions.Text(8));
    Control<CTvkStatic>(kRowLabel[1]).SetCaption(g_strInterfaceConfigCaptions.Text(9));
}

void CzvtSTM1eConfig::ReadRecord() {
    using namespace electrical_steps;
    // The mode alone decides here; the diagram button, which the other step asks, plays no part.
    // Mode 1 reads the staged block, any other mode the data layer, and without one the record
    // stays as it is.
    if (Mode() == 1) {
        ReadStaged(kElectricalBlock, kStm1eVariant, *m_record);
    } else if (Data() != nullptr) {
        uds::Args get;
        get.record = m_record->data();
        Data()->RunAccessor(uds::Accessor::GetSTM1eConnectorConfig, get);
    }
}

void CzvtSTM1eConfig::ShowRecord() {
    using namespace electrical_steps;
    ElectricalRecord& r = *m_record;
    Combo(kRowCombo[0]).SelectByItemData(r[kLbo]);
    Combo(kRowCombo[1]).SelectByItemData(r[kLoop]);
    Combo(kRowCombo[2]).SelectByItemData(r[kTerm]);
    CCustomComboBox& clock = Combo(kRowCombo[3]);
    // The selection can fail because the clock list depends on the offered word, so the stored
    // mode may have been filtered out.
    const bool clockOffered = clock.SelectByItemData(r[kClock]) != 0;
    UpdateData(FALSE);
    // An empty clock list shows nothing: there is no shown mode to write back.
    if (!clockOffered && clock.GetCurSel() >= 0) {
        // The mode on display is taken over and passed to Apply, so opening the step can already
        // change the staged block or the live setting.
        r[kClock] = static_cast<BYTE>(clock.GetSelectedItemData());
        r[kCode] = 8;
        Apply();
    }
}

void CzvtSTM1eConfig::OnSelected(int row) {
    using namespace electrical_steps;
    // Maps a row to its record byte, in the same order as kRowCombo.
    static constexpr int kBytes[4] = {kLbo, kLoop, kTerm, kClock};
    ElectricalRecord& r = *m_record;
    r[static_cast<std::size_t>(kBytes[row])] =
        static_cast<BYTE>(Combo(kRowCombo[row]).GetSelectedItemData());
    // Gives 1, 2, 4 and 8 for rows 0 to 3, the same codes that CzvtEC1Config::OnSelected uses. A
    // clock change, for example, writes byte 7 and sets code 8.
    r[kCode] = static_cast<BYTE>(1 << row);
    Apply();
}

void CzvtSTM1eConfig::Apply() {
    // In mode 1 each change goes to the staged block at once, while CzvtEC1Config holds its
    // changes in m_record until StoreStaged is called.
    if (Mode() == 1) {
        StoreStaged();
        return;
    }
    if (Data() != nullptr) {
        Disarm();
        uds::Args set;
        set.source = m_record->data();
        Data()->RunAccessor(uds::Accessor::SetSTM1eConnectorConfig, set);
    }
}

// Writes under variant 4, the place from which ReadRecord takes it in mode 1.
void CzvtSTM1eConfig::StoreStaged() {
    WriteStaged(electrical_steps::kElectricalBlock, electrical_steps::kStm1eVariant, *m_record);
}

bool CzvtSTM1eConfig::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(electrical_steps::kChoiceStep, 25, 1);
    }
    return true;
}

// Goes to the same choice step as Back, with 5 in place of 25; the other electrical step passes 15
// here.
bool CzvtSTM1eConfig::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(electrical_steps::kChoiceStep, 5, 1);
    }
    return true;
}

// As in the other step, m_record is not refreshed here and has to be read again to show the
// defaults.
void CzvtSTM1eConfig::RestoreDefault() {
    if (Data() != nullptr) {
        uds::Args none;
        Data()->RunAccessor(uds::Accessor::RestoreDefaultSTM1eConnectorConfig, none);
    }
}

} // namespace setup
