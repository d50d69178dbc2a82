/*
 * Runs the wizard step that picks a tributary of an M13 multiplex, its unused content and its
 * loop-through map, all held in one 36-byte working record edited in place by offset. The
 * multiplex kind chooses the tributary count and the data-layer operations; with an unknown kind
 * the position lists stay empty and nothing is read or sent. InitStep must size the grid and fill
 * the lists before ShowRecord selects in them. Each user change writes the record, sets a change
 * code and calls Apply, which sends only in mode 0; in other modes the change stays in the record
 * until StoreStaged writes it out.
 */
#include "src/setup/M13MuxStep.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/LoopThroughGrid.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/M13MuxTexts.h"
#include "src/text/VtMuxTexts.h"

#include <QWidget>

#include <cstring>
#include <string>

namespace m13_mux_step {

using C = setup::CzvtM13MuxConfig;
using ui::ControlTemplate;
using ui::Ctl;

// Byte offsets into the working record. The timeslot at 7 and the selection word at 18 are four
// bytes wide and not aligned, so they are copied with memcpy rather than reached through a
// pointer; the mask fills bytes 12 to 15.
constexpr int kCode = 4;
constexpr int kTimeslot = 7;
constexpr int kUnused = 11;
constexpr int kMask = 12;
constexpr int kSelection = 18;
constexpr int kGroup = 23;
constexpr int kTributary = 24;
constexpr int kBlock = 8;
constexpr int kGroupCount = 7;

// IDC_PLACEHOLDER has the same rectangle as IDC_GRID, and it is the placeholder's geometry that
// the grid is created on, so the two entries should move together.
constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "M13 MUX Configuration", 0, false, {8, 6, 234, 14}},
    {4846, Ctl::Frame, "", 0, false, {4, 24, 242, 94}},
    {4621, Ctl::TvkLabel, "Used Timeslot", 0, false, {8, 28, 100, 12}},
    {C::IDC_NUMBERING, Ctl::TvkLabel, "Sequential", 0, false, {2, 44, 98, 12}},
    {C::IDC_TIMESLOT, Ctl::Combo, "", 0, false, {102, 42, 110, 14}},
    {C::IDC_GROUP_LABEL, Ctl::TvkLabel, "DS2 #", 0, false, {2, 62, 98, 12}},
    {C::IDC_GROUP, Ctl::Combo, "", 0, false, {102, 60, 50, 14}},
    {C::IDC_TRIBUTARY_LABEL, Ctl::TvkLabel, "DS1 #", 0, false, {2, 80, 98, 12}},
    {C::IDC_TRIBUTARY, Ctl::Combo, "", 0, false, {102, 78, 50, 14}},
    {C::IDC_NUMBER, Ctl::Static, "", ui::style::kAlignCenter, true, {160, 60, 40, 12}},
    {C::IDC_UNUSED_LABEL, Ctl::TvkLabel, "Unused Timeslot Content", 0, false, {2, 100, 98, 12}},
    {C::IDC_UNUSED, Ctl::Combo, "", 0, false, {102, 98, 140, 14}},
    {4847, Ctl::Frame, "", 0, false, {4, 122, 242, 160}},
    {C::IDC_LOOP_LABEL, Ctl::TvkLabel, "Individual LoopThrough", 0, false, {8, 126, 200, 12}},
    {C::IDC_COLUMN_HEADING, Ctl::TvkLabel, "DS2 #", 0, false, {40, 140, 189, 10}},
    {C::IDC_ROW_HEADING, Ctl::TvkLabel, "DS1 #", 0, false, {2, 166, 24, 84}},
    {4641, Ctl::Static, "1", ui::style::kAlignCenter, false, {40, 152, 27, 10}},
    {4642, Ctl::Static, "2", ui::style::kAlignCenter, false, {67, 152, 27, 10}},
    {4643, Ctl::Static, "3", ui::style::kAlignCenter, false, {94, 152, 27, 10}},
    {4644, Ctl::Static, "4", ui::style::kAlignCenter, false, {121, 152, 27, 10}},
    {4645, Ctl::Static, "5", ui::style::kAlignCenter, false, {148, 152, 27, 10}},
    {4646, Ctl::Static, "6", ui::style::kAlignCenter, false, {175, 152, 27, 10}},
    {4647, Ctl::Static, "7", ui::style::kAlignCenter, false, {202, 152, 27, 10}},
    {4653, Ctl::Static, "1", ui::style::kAlignCenter, false, {28, 170, 10, 12}},
    {4652, Ctl::Static, "2", ui::style::kAlignCenter, false, {28, 190, 10, 12}},
    {4651, Ctl::Static, "3", ui::style::kAlignCenter, false, {28, 210, 10, 12}},
    {C::IDC_ROW_FOUR, Ctl::Static, "4", ui::style::kAlignCenter, false, {28, 230, 10, 12}},
    {C::IDC_PLACEHOLDER, Ctl::Static, "", 0, true, {40, 164, 189, 80}},
    {C::IDC_GRID_FRAME, Ctl::Frame, "", 0, false, {38, 162, 193, 84}},
    {C::IDC_GRID, Ctl::OwnerDraw, "", 0, false, {40, 164, 189, 80}},
    {C::IDC_SET_ALL, Ctl::TvkLabel, "Set ALL", 0, false, {8, 258, 50, 12}},
    {C::IDC_ALL_ON, Ctl::TvkButton, "On", 0, false, {70, 256, 40, 16}},
    {C::IDC_ALL_OFF, Ctl::TvkButton, "Off", 0, false, {116, 256, 40, 16}},
    {4600, Ctl::Static, "", 0, true, {4, 284, 242, 24}},
    {C::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {6, 288, 44, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {56, 288, 44, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {104, 288, 44, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {152, 288, 44, 18}},
    {C::IDC_FINISH, Ctl::TvkButton, "Finish", 0, false, {200, 288, 44, 18}},
};
constexpr ui::DialogTemplate kTemplate{121, 250, 310, kControls, ui::DlgKind::Popup, 0, ""};

constexpr ui::HelpRow kHelp[] = {
    {1614, 188416}, {4600, 552974}, {4621, 188417}, {4846, 188417}, {1617, 188418},
    {1074, 188418}, {1618, 188419}, {4847, 188419}, {1060, 552974}, {1322, 552974},
};

struct KindRow {
    int tributaries;
    uds::Accessor get, set, restore;
    DWORD help;
};
// Kind 0 gives the DS1 row and kind 2 the E1 row; any other kind gives null, which callers test
// before they touch the data layer.
const KindRow* RowOf(int kind) {
    using A = uds::Accessor;
    static const KindRow kDs1{4, A::GetM13MuxConfig, A::SetM13MuxConfig,
                              A::RestoreDefaultM13MuxConfig, 121};
    static const KindRow kE1{3, A::GetM13E1MuxConfig, A::SetM13E1MuxConfig,
                             A::RestoreDefaultM13E1MuxConfig, 99990};
    return kind == 0 ? &kDs1 : kind == 2 ? &kE1 : nullptr;
}

// A step opened with fewer arguments gets 0 for the missing ones, so a missing kind means DS1.
int Value(const setup::StepArgs& args, std::size_t index) {
    return index < args.values.size() ? args.values[index] : 0;
}

void RaiseBottom(CWnd* control, int dy) {
    if (control != nullptr && control->Widget() != nullptr) {
        QWidget* w = control->Widget();
        w->resize(w->width(), w->height() - dy);
    }
}

} // namespace m13_mux_step

namespace setup {

CzvtM13MuxConfig::CzvtM13MuxConfig(const StepArgs& args)
    : CSetupStepFrame(m13_mux_step::kTemplate, args), m_kind(m13_mux_step::Value(args, 0)),
      m_backChoice(m13_mux_step::Value(args, 1)) {
    MapCommand(IDC_TIMESLOT, CBN_SELCHANGE, [this] { OnSelChangeTimeslot(); });
    MapCommand(IDC_GROUP, CBN_SELCHANGE, [this] { OnSelChangeGroup(); });
    MapCommand(IDC_TRIBUTARY, CBN_SELCHANGE, [this] { OnSelChangeTributary(); });
    MapCommand(IDC_UNUSED, CBN_SELCHANGE, [this] { OnSelChangeUnusedContent(); });
    MapCommand(IDC_GRID, BN_CLICKED, [this] { OnGridClick(); });
    // The On button passes false: a clear mask bit is "On", so switching all cells on means
    // clearing the mask.
    MapClick(IDC_ALL_ON, [this] { OnClickAll(false); });
    MapClick(IDC_ALL_OFF, [this] { OnClickAll(true); });
    CreateStep();
}

CCustomFlexgrid& CzvtM13MuxConfig::Grid() {
    return Control<CCustomFlexgrid>(IDC_GRID);
}

DWORD CzvtM13MuxConfig::LoopMask() const {
    DWORD mask = 0;
    std::memcpy(&mask, m_record.data() + m13_mux_step::kMask, 4);
    return mask;
}

void CzvtM13MuxConfig::SetLoopMask(DWORD mask) {
    std::memcpy(m_record.data() + m13_mux_step::kMask, &mask, 4);
}

void CzvtM13MuxConfig::SetTimeslot(DWORD value) {
    std::memcpy(m_record.data() + m13_mux_step::kTimeslot, &value, 4);
}

void CzvtM13MuxConfig::SetSelectionChange(DWORD value) {
    std::memcpy(m_record.data() + m13_mux_step::kSelection, &value, 4);
}

void CzvtM13MuxConfig::InitStep() {
    using namespace m13_mux_step;
    for (int id : {IDC_TIMESLOT, IDC_GROUP, IDC_TRIBUTARY, IDC_UNUSED}) {
        GivePageFont(id);
    }
    // The page's wording stands for the unit's naming mode.
    m_sdhNaming = Args().page != nullptr && Args().page->RateFamily() == diagram::kSdhWording;
    CCustomComboBox& unused = Combo(IDC_UNUSED);
    unused.ResetContent();
    // The list position is the code stored at kUnused, so the order of the text table is part of
    // the record's format.
    for (std::size_t item = 0; item < g_strTimeslotUnusedEntries.ItemCount(); ++item) {
        unused.AddString(g_strTimeslotUnusedEntries.Text(item));
    }
    BuildLoopThroughGrid();
    ApplyStepCaptions();
    if (const KindRow* row = RowOf(m_kind); row != nullptr) {
        SetWindowContextHelpId(row->help);
    }
    SetMuxHelpTable(kHelp, 188416);
}

// Sizes the step for its kind, creates the grid and fills the three position lists. With DS1 there
// are 7 groups of 4, so 28 timeslots; with E1 there are 7 groups of 3, so 21. An unknown kind
// leaves both counts at 0, and the lists end up empty and the group and tributary lists disabled.
void CzvtM13MuxConfig::BuildLoopThroughGrid() {
    using namespace m13_mux_step;
    const KindRow* row = RowOf(m_kind);
    if (row != nullptr) {
        m_groups = kGroupCount;
        m_tributaries = row->tributaries;
        if (Mode() == 1) {
            ReadStaged(kBlock, m_kind, m_record);
        } else if (Data() != nullptr) {
            uds::Args get;
            get.record = m_record.data();
            Data()->RunAccessor(row->get, get);
        }
    }
    // The template is drawn for four rows. With three, the placeholder, frame and row heading each
    // lose height and the fourth row caption is hidden. This has to come before the grid is
    // created, because the grid takes the placeholder's size at that moment.
    if (m_tributaries == 3) {
        CWnd* placeholder = GetDlgItem(IDC_PLACEHOLDER);
        CWnd* frame = GetDlgItem(IDC_GRID_FRAME);
        const int frameQuarter =
            frame != nullptr && frame->Widget() != nullptr ? frame->Widget()->height() / 4 : 0;
        if (placeholder != nullptr && placeholder->Widget() != nullptr) {
            RaiseBottom(placeholder, placeholder->Widget()->height() / 4);
        }
        RaiseBottom(frame, frameQuarter);
        ShowControl(IDC_ROW_FOUR, false);
        RaiseBottom(GetDlgItem(IDC_ROW_HEADING), frameQuarter);
    }
    // Cells numbered column by column: cell n is timeslot n.
    CreateLoopThroughGrid(*this, IDC_PLACEHOLDER, Grid(), m_tributaries, m_groups, true);
    CCustomComboBox& tributaries = Combo(IDC_TRIBUTARY);
    CCustomComboBox& groups = Combo(IDC_GROUP);
    CCustomComboBox& slots = Combo(IDC_TIMESLOT);
    tributaries.ResetContent();
    groups.ResetContent();
    slots.ResetContent();
    for (int i = 0; i < m_groups * m_tributaries; ++i) {
        slots.InsertString(i, "Timeslot #" + std::to_string(i + 1));
    }
    for (int i = 1; i <= m_groups; ++i) {
        groups.AddString(std::to_string(i));
    }
    for (int i = 1; i <= m_tributaries; ++i) {
        tributaries.AddString(std::to_string(i));
    }
    for (int id : {IDC_TRIBUTARY, IDC_GROUP}) {
        GetDlgItem(id)->EnableWindow(Combo(id).GetCount() > 0 ? TRUE : FALSE);
    }
}

// The label tables are indexed by naming row (0, or 1 for SDH wording) and by kind; an unknown
// kind falls back to column 0 instead of being used as an index.
void CzvtM13MuxConfig::ApplyStepCaptions() {
    const std::size_t row = m_sdhNaming ? 1 : 0;
    const auto kind = static_cast<std::size_t>(KindKnown() ? m_kind : 0);
    Control<CTvkStatic>(IDC_TITLE).SetCaption(g_strMuxConfigCaptions.Text(0));
    Control<CTvkStatic>(IDC_UNUSED_LABEL).SetCaption(g_strMuxConfigCaptions.Text(5));
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(g_strMuxStepCaptions.Text(2));
    Control<CTvkBttn>(IDC_ALL_ON).SetCaption(g_strOnOff.Text(0));
    Control<CTvkBttn>(IDC_ALL_OFF).SetCaption(g_strOnOff.Text(1));
    const char* group = g_strMuxHighLevelLabels.RowText(row, kind);
    const char* tributary = g_strMuxLowLevelLabels.RowText(row, kind);
    Control<CTvkStatic>(IDC_GROUP_LABEL).SetCaption(group);
    Control<CTvkStatic>(IDC_COLUMN_HEADING).SetCaption(group);
    Control<CTvkStatic>(IDC_TRIBUTARY_LABEL).SetCaption(tributary);
    Control<CTvkStatic>(IDC_ROW_HEADING).SetCaption(tributary);
    Control<CTvkStatic>(IDC_NUMBERING).SetCaption(g_strMuxStepCaptions.Text(0));
}

// Mode 1 takes the staged block, other modes ask the data layer. With an unknown kind or no data
// layer the working record keeps its present content.
void CzvtM13MuxConfig::ReadRecord() {
    const m13_mux_step::KindRow* row = m13_mux_step::RowOf(m_kind);
    if (row == nullptr) {
        return;
    }
    if (Mode() == 1) {
        ReadStaged(m13_mux_step::kBlock, m_kind, m_record);
    } else if (Data() != nullptr) {
        uds::Args get;
        get.record = m_record.data();
        Data()->RunAccessor(row->get, get);
    }
}

// The stored timeslot, group and tributary are zero-based and serve directly as list positions:
// timeslot 9 selects "Timeslot #10".
void CzvtM13MuxConfig::ShowRecord() {
    using namespace m13_mux_step;
    DWORD timeslot = 0;
    std::memcpy(&timeslot, m_record.data() + kTimeslot, 4);
    Combo(IDC_TRIBUTARY).SetCurSel(m_record[kTributary]);
    Combo(IDC_GROUP).SetCurSel(m_record[kGroup]);
    Combo(IDC_TIMESLOT).SetCurSel(static_cast<int>(timeslot));
    Combo(IDC_UNUSED).SetCurSel(m_record[kUnused]);
    DrawMap();
    UpdateData(FALSE);
}

// Derives the timeslot position from group and tributary: with four tributaries, group 2 and
// tributary 1 give 4 * 2 + 1 = 9, the entry "Timeslot #10", and IDC_NUMBER shows 10. Only the
// controls change here; the caller stores the result.
void CzvtM13MuxConfig::SyncTimeslotFromGroup() {
    using namespace m13_mux_step;
    const int p = m_tributaries * m_record[kGroup] + m_record[kTributary];
    Combo(IDC_TIMESLOT).SetCurSel(p);
    SetDlgItemText(IDC_NUMBER, std::to_string(p + 1));
}

void CzvtM13MuxConfig::DrawMap() {
    ShowLoopThroughMap(Grid(), LoopMask(), m_groups * m_tributaries);
}

// Sends the whole record, so the caller must have set the change code and the changed bytes first.
// In modes other than 0, with an unknown kind or without a data layer it does nothing, and the
// edit stays in m_record.
void CzvtM13MuxConfig::Apply() {
    const m13_mux_step::KindRow* row = m13_mux_step::RowOf(m_kind);
    if (Mode() != 0 || row == nullptr || Data() == nullptr) {
        return;
    }
    ui::CWaitCursor wait;
    Disarm();
    uds::Args set;
    set.source = m_record.data();
    Data()->RunAccessor(row->set, set);
}

void CzvtM13MuxConfig::OnSelChangeTimeslot() {
    using namespace m13_mux_step;
    // GetCurSel is negative when nothing is selected, and m_tributaries is 0 for an unknown kind,
    // which would make the division below fail.
    const int p = Combo(IDC_TIMESLOT).GetCurSel();
    if (p < 0 || m_tributaries == 0) {
        return;
    }
    SetTimeslot(static_cast<DWORD>(p));
    // The reverse of SyncTimeslotFromGroup: position 9 is group 2, tributary 1 with four
    // tributaries, and group 3, tributary 0 with three.
    m_record[kGroup] = static_cast<BYTE>(p / m_tributaries);
    m_record[kTributary] = static_cast<BYTE>(p % m_tributaries);
    Combo(IDC_TRIBUTARY).SetCurSel(m_record[kTributary]);
    Combo(IDC_GROUP).SetCurSel(m_record[kGroup]);
    m_record[kCode] = 2;
    // 6 joins the 2 of a group change and the 4 of a tributary change, as both may have moved.
    SetSelectionChange(6);
    Apply();
}

void CzvtM13MuxConfig::OnSelChangeGroup() {
    using namespace m13_mux_step;
    m_record[kCode] = 2;
    SetSelectionChange(2);
    m_record[kGroup] = static_cast<BYTE>(Combo(IDC_GROUP).GetCurSel());
    // The sync must come after the new group is stored and before SetTimeslot, whose value is read
    // back from the timeslot list.
    SyncTimeslotFromGroup();
    SetTimeslot(static_cast<DWORD>(Combo(IDC_TIMESLOT).GetCurSel()));
    Apply();
}

void CzvtM13MuxConfig::OnSelChangeTributary() {
    using namespace m13_mux_step;
    m_record[kCode] = 2;
    SetSelectionChange(4);
    m_record[kTributary] = static_cast<BYTE>(Combo(IDC_TRIBUTARY).GetCurSel());
    SyncTimeslotFromGroup();
    SetTimeslot(static_cast<DWORD>(Combo(IDC_TIMESLOT).GetCurSel()));
    Apply();
}

void CzvtM13MuxConfig::OnSelChangeUnusedContent() {
    m_record[m13_mux_step::kCode] = 4;
    m_record[m13_mux_step::kUnused] = static_cast<BYTE>(Combo(IDC_UNUSED).GetCurSel());
    Apply();
}

// Sets all 32 bits although only 28 or 21 of them have a cell; DrawMap looks at no more bits than
// there are cells.
void CzvtM13MuxConfig::OnClickAll(bool off) {
    SetLoopMask(off ? 0xFFFFFFFFu : 0u);
    m_record[m13_mux_step::kCode] = 8;
    Grid().SetAllCellsState(off ? 1 : 0);
    Apply();
}

// CycleClickedBit works on a local copy of the mask; when it returns false the record is left
// alone and nothing is sent.
void CzvtM13MuxConfig::OnGridClick() {
    DWORD mask = LoopMask();
    if (!Grid().CycleClickedBit(mask)) {
        return;
    }
    SetLoopMask(mask);
    m_record[m13_mux_step::kCode] = 8;
    Apply();
}

void CzvtM13MuxConfig::StoreStaged() {
    if (KindKnown()) {
        WriteStaged(m13_mux_step::kBlock, m_kind, m_record);
    }
}

// The back choice comes from the step's arguments, except that column 2 with electrical choice 4
// on the page goes back to choice 17. The result is true even when there is no host to open the
// dialog.
bool CzvtM13MuxConfig::OpenBackTarget() {
    int choice = m_backChoice;
    if (Host() != nullptr && Host()->GetCurrentColumn() == 2 && Args().page != nullptr &&
        Args().page->Choices().electrical == 4) {
        choice = 17;
    }
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, choice, 1);
    }
    return true;
}

bool CzvtM13MuxConfig::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, 8, 1);
    }
    return true;
}

void CzvtM13MuxConfig::RestoreDefault() {
    if (const m13_mux_step::KindRow* row = m13_mux_step::RowOf(m_kind);
        row != nullptr && Data() != nullptr) {
        uds::Args none;
        Data()->RunAccessor(row->restore, none);
    }
}

} // namespace setup
