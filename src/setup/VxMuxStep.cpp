/*
 * Runs the setup step that edits the multiplex record of one kind: VT1.5, VC12, VC11 or VT2. The
 * control handlers change bytes of m_record and call Apply, which sends the record at once in mode
 * 0 and does nothing in other modes; StoreStaged writes it to the staged block instead. InitStep
 * sizes the lists and the loop-through grid by the kind and fills them from the record, and
 * ReadRecord and ShowRecord later repeat the reading and the showing. Group, tributary and
 * timeslot are views of one position, tied together by SyncTimeslotFromGroup.
 */
#include "src/setup/VxMuxStep.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/VtMuxTexts.h"

#include <QWidget>

#include <cstring>
#include <string>

namespace vx_mux_step {

using C = setup::CzvtVxMuxConfig;
using ui::ControlTemplate;
using ui::Ctl;

// Byte offsets into m_record. The timeslot fills bytes 8-11 and the loop mask bytes 13-16, so the
// mask does not start on a four-byte boundary and is read and written with memcpy.
constexpr int kCode = 4;
constexpr int kTimeslot = 8;
constexpr int kUnused = 12;
constexpr int kMask = 13;
constexpr int kGroup = 19;
constexpr int kTributary = 20;
// kBlock picks the staged block and kTributarySlot a diagram button. Both are 9 but go to
// unrelated calls, so one can change without the other.
constexpr int kBlock = 9;
constexpr int kTributarySlot = 9;
constexpr int kGroupCount = 7;
// 28 set bits, one for each cell of the largest grid, 7 groups by 4 tributaries.
constexpr DWORD kAllOff = 0x0FFFFFFF;
constexpr COLORREF kOnColour = 0xE7B899;
constexpr COLORREF kOffColour = 0xE08B46;
constexpr std::int32_t kUnusedIds[] = {0, 2, 3, -1};

// The texts are those of VT1.5; ApplyStepCaptions replaces them for the actual kind. The
// placeholder and the grid share one rectangle, 189 by 80 units, which makes 7 columns of 27 and 4
// rows of 20. The number labels around it use the same steps, so they have to move with it.
constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "VT1.5 MUX Configuration", 0, false, {8, 6, 234, 14}},
    {4846, Ctl::Frame, "", 0, false, {4, 24, 242, 94}},
    {4621, Ctl::TvkLabel, "Used Timeslot", 0, false, {8, 28, 100, 12}},
    {C::IDC_NUMBERING, Ctl::TvkLabel, "Sequential", 0, false, {8, 44, 84, 12}},
    {C::IDC_TIMESLOT, Ctl::Combo, "", 0, false, {100, 42, 110, 14}},
    {C::IDC_GROUP_LABEL, Ctl::TvkLabel, "VT Group #", 0, false, {8, 62, 84, 12}},
    {C::IDC_GROUP, Ctl::Combo, "", 0, false, {100, 60, 50, 14}},
    {C::IDC_TRIBUTARY_LABEL, Ctl::TvkLabel, "VT1.5 #", 0, false, {8, 80, 84, 12}},
    {C::IDC_TRIBUTARY, Ctl::Combo, "", 0, false, {100, 78, 50, 14}},
    {C::IDC_NUMBER, Ctl::Static, "", ui::style::kAlignCenter, true, {160, 60, 40, 12}},
    {C::IDC_UNUSED_LABEL, Ctl::TvkLabel, "Unused Timeslot Content", 0, false, {2, 100, 98, 12}},
    {C::IDC_UNUSED, Ctl::Combo, "", 0, false, {102, 98, 138, 14}},
    {4847, Ctl::Frame, "", 0, false, {4, 122, 242, 160}},
    {C::IDC_LOOP_LABEL, Ctl::TvkLabel, "Individual LoopThrough", 0, false, {8, 126, 200, 12}},
    {C::IDC_COLUMN_HEADING, Ctl::TvkLabel, "VT Group #", 0, false, {40, 140, 189, 10}},
    {C::IDC_ROW_HEADING, Ctl::TvkLabel, "VT1.5 #", 0, false, {2, 166, 24, 84}},
    {4641, Ctl::Static, "1", ui::style::kAlignCenter, false, {40, 152, 27, 10}},
    {4642, Ctl::Static, "2", ui::style::kAlignCenter, false, {67, 152, 27, 10}},
    {4643, Ctl::Static, "3", ui::style::kAlignCenter, false, {94, 152, 27, 10}},
    {4644, Ctl::Static, "4", ui::style::kAlignCenter, false, {121, 152, 27, 10}},
    {4645, Ctl::Static, "5", ui::style::kAlignCenter, false, {148, 152, 27, 10}},
    {4646, Ctl::Static, "6", ui::style::kAlignCenter, false, {175, 152, 27, 10}},
    {4647, Ctl::Static, "7", ui::style::kAlignCenter, false, {202, 152, 27, 10}},
    {4637, Ctl::Static, "1", ui::style::kAlignCenter, false, {28, 170, 10, 12}},
    {4638, Ctl::Static, "2", ui::style::kAlignCenter, false, {28, 190, 10, 12}},
    {4639, Ctl::Static, "3", ui::style::kAlignCenter, false, {28, 210, 10, 12}},
    {C::IDC_ROW_FOUR, Ctl::Static, "4", ui::style::kAlignCenter, false, {28, 230, 10, 12}},
    {C::IDC_PLACEHOLDER, Ctl::Static, "", 0, true, {40, 164, 189, 80}},
    {C::IDC_GRID_FRAME, Ctl::Frame, "", 0, false, {38, 162, 193, 84}},
    {C::IDC_GRID, Ctl::OwnerDraw, "", 0, false, {40, 164, 189, 80}},
    {C::IDC_SET_ALL, Ctl::TvkLabel, "Set All", 0, false, {8, 258, 50, 12}},
    {C::IDC_ALL_ON, Ctl::TvkButton, "On", 0, false, {70, 256, 40, 16}},
    {C::IDC_ALL_OFF, Ctl::TvkButton, "Off", 0, false, {116, 256, 40, 16}},
    {4600, Ctl::Static, "", 0, true, {4, 284, 242, 24}},
    {C::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {6, 288, 44, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {56, 288, 44, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {104, 288, 44, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {152, 288, 44, 18}},
    {C::IDC_FINISH, Ctl::TvkButton, "Finish", 0, false, {200, 288, 44, 18}},
};
constexpr ui::DialogTemplate kTemplate{405, 250, 310, kControls, ui::DlgKind::Popup, 0, ""};
constexpr setup::FrameButtonIds kButtons{1769, 4240, 1330, C::IDC_FINISH, C::IDC_DEFAULT};

// (control, help id of column 1, of column 2)
constexpr ui::HelpRow kHelp1[] = {
    {4616, 188420}, {4600, 552974}, {4621, 188421}, {4846, 188421}, {4619, 188422},
    {4632, 188422}, {4620, 188423}, {4847, 188423}, {3050, 552974}, {3051, 552974},
};
constexpr ui::HelpRow kHelp2[] = {
    {4616, 188424}, {4600, 552974}, {4621, 188425}, {4846, 188425}, {4619, 188426},
    {4632, 188426}, {4620, 188427}, {4847, 188427}, {3050, 552974}, {3051, 552974},
};

// What differs between the kinds: the rows of the grid, the three accessors, the texts for unused
// timeslots and the help id.
struct KindRow {
    int tributaries;
    uds::Accessor get, set, restore;
    const TextTable* unused;
    DWORD help;
};
const KindRow* RowOf(int kind) {
    using A = uds::Accessor;
    // The position is the kind number: 0 VT1.5, 1 VC12, 2 VC11, 3 VT2. ApplyStepCaptions indexes
    // the caption tables with the same number, so the order here must match theirs.
    static const KindRow kRows[4] = {
        {4, A::GetVT15MuxConfig, A::SetVT15MuxConfig, A::RestoreDefaultVT15MuxConfig,
         &g_strVt15UnusedContent, 122},
        {3, A::GetVC12MuxConfig, A::SetVC12MuxConfig, A::RestoreDefaultVC12MuxConfig,
         &g_strVc12UnusedContent, 327},
        {4, A::GetVC11MuxConfig, A::SetVC11MuxConfig, A::RestoreDefaultVC11MuxConfig,
         &g_strVc11UnusedContent, 328},
        {3, A::GetVT2MuxConfig, A::SetVT2MuxConfig, A::RestoreDefaultVT2MuxConfig,
         &g_strVt2UnusedContent, 99989},
    };
    // Null marks an unknown kind, and the callers test for it before they use a row.
    return kind >= 0 && kind <= 3 ? &kRows[kind] : nullptr;
}

// A value missing from the step arguments counts as 0, so a step opened without values shows
// VT1.5.
int Value(const setup::StepArgs& args, std::size_t index) {
    return index < args.values.size() ? args.values[index] : 0;
}

// Raises the bottom of a control by `dy` pixels.
void RaiseBottom(CWnd* control, int dy) {
    // resize keeps the top left corner, so only the lower edge moves. A control without a widget
    // is left alone.
    if (control != nullptr && control->Widget() != nullptr) {
        QWidget* w = control->Widget();
        w->resize(w->width(), w->height() - dy);
    }
}

} // namespace vx_mux_step

namespace setup {

// The first step value is the kind and the second the choice that Back opens. CreateStep comes
// last, when the handlers are mapped and both members are set.
CzvtVxMuxConfig::CzvtVxMuxConfig(const StepArgs& args)
    : CSetupStepFrame(vx_mux_step::kTemplate, args, vx_mux_step::kButtons),
      m_kind(vx_mux_step::Value(args, 0)), m_backChoice(vx_mux_step::Value(args, 1)) {
    MapCommand(IDC_TIMESLOT, CBN_SELCHANGE, [this] { OnSelChangeTimeslot(); });
    MapCommand(IDC_GROUP, CBN_SELCHANGE, [this] { OnSelChangeGroup(); });
    MapCommand(IDC_TRIBUTARY, CBN_SELCHANGE, [this] { OnSelChangeTributary(); });
    MapCommand(IDC_UNUSED, CBN_SELCHANGE, [this] { OnSelChangeUnusedContent(); });
    MapCommand(IDC_GRID, BN_CLICKED, [this] { OnGridClick(); });
    // The argument means "off", so the On button passes false.
    MapClick(IDC_ALL_ON, [this] { OnClickAll(false); });
    MapClick(IDC_ALL_OFF, [this] { OnClickAll(true); });
    CreateStep();
}

CCustomFlexgrid& CzvtVxMuxConfig::Grid() {
    return Control<CCustomFlexgrid>(IDC_GRID);
}

// A set bit means that the cell is off, a clear bit that it is on.
DWORD CzvtVxMuxConfig::LoopMask() const {
    DWORD mask = 0;
    std::memcpy(&mask, m_record.data() + vx_mux_step::kMask, 4);
    return mask;
}

void CzvtVxMuxConfig::SetLoopMask(DWORD mask) {
    std::memcpy(m_record.data() + vx_mux_step::kMask, &mask, 4);
}

void CzvtVxMuxConfig::SetTimeslot(DWORD value) {
    std::memcpy(m_record.data() + vx_mux_step::kTimeslot, &value, 4);
}

void CzvtVxMuxConfig::InitStep() {
    using namespace vx_mux_step;
    for (int id : {IDC_TIMESLOT, IDC_GROUP, IDC_TRIBUTARY, IDC_UNUSED}) {
        GivePageFont(id);
    }
    // The hidden timeslot number and the grid's eleven column and row numbers: the font alone.
    if (const QFont* font = Host() != nullptr ? Host()->GetPageFont() : nullptr) {
        if (CWnd* number = GetDlgItem(IDC_NUMBER)) {
            number->SetFont(*font);
        }
        for (int id = 4637; id <= 4647; ++id) {
            if (CWnd* number = GetDlgItem(id)) {
                number->SetFont(*font);
            }
        }
    }
    const KindRow* row = RowOf(m_kind);
    CCustomComboBox& unused = Combo(IDC_UNUSED);
    if (row != nullptr) {
        m_groups = kGroupCount;
        m_tributaries = row->tributaries;
        unused.FillFromTextIds(kUnusedIds, *row->unused);
        // Mode 1 edits the staged block; in the other modes the record comes from the data object
        // through the kind's get accessor. Without a data object m_record stays as it was.
        if (Mode() == 1) {
            ReadStaged(kBlock, m_kind, m_record);
        } else if (Data() != nullptr) {
            uds::Args get;
            get.record = m_record.data();
            Data()->RunAccessor(row->get, get);
        }
    } else {
        unused.ResetContent();
        // A zeroed record keeps the selections below at defined values when the kind is unknown.
        m_record.fill(0);
    }
    CCustomComboBox& groups = Combo(IDC_GROUP);
    CCustomComboBox& tributaries = Combo(IDC_TRIBUTARY);
    groups.ResetContent();
    tributaries.ResetContent();
    for (int i = 1; i <= m_groups; ++i) {
        groups.AddString(std::to_string(i));
    }
    for (int i = 1; i <= m_tributaries; ++i) {
        tributaries.AddString(std::to_string(i));
    }
    // A list left empty, as the unused content is for an unknown kind, is disabled.
    for (int id : {IDC_GROUP, IDC_TRIBUTARY, IDC_UNUSED}) {
        GetDlgItem(id)->EnableWindow(Combo(id).GetCount() > 0 ? TRUE : FALSE);
    }
    // The selections can only be set now that the lists are filled. For the same reason
    // BuildLoopThroughGrid, which fills the timeslot list, has to run before
    // SyncTimeslotFromGroup.
    tributaries.SetCurSel(m_record[kTributary]);
    groups.SetCurSel(m_record[kGroup]);
    unused.SelectByItemData(m_record[kUnused]);
    BuildLoopThroughGrid();
    SyncTimeslotFromGroup();
    SetWindowContextHelpId(row != nullptr ? row->help : 122);
    // Kinds 2 and 3, VC11 and VT2, share the second help table; the others, an unknown kind
    // included, use the first.
    if (m_kind == 2 || m_kind == 3) {
        SetMuxHelpTable(kHelp2, 188424);
    } else {
        SetMuxHelpTable(kHelp1, 188420);
    }
}

void CzvtVxMuxConfig::BuildLoopThroughGrid() {
    using namespace vx_mux_step;
    // The template is laid out for four rows. With three, the placeholder, frame and row heading
    // each lose a quarter of the height and the label of row four is hidden.
    if (m_tributaries == 3) {
        CWnd* placeholder = GetDlgItem(IDC_PLACEHOLDER);
        CWnd* frame = GetDlgItem(IDC_GRID_FRAME);
        // Taken before the frame is resized, because the row heading is shortened by the same
        // amount afterwards. A frame 84 pixels high gives 21.
        const int frameQuarter =
            frame != nullptr && frame->Widget() != nullptr ? frame->Widget()->height() / 4 : 0;
        if (placeholder != nullptr && placeholder->Widget() != nullptr) {
            RaiseBottom(placeholder, placeholder->Widget()->height() / 4);
        }
        RaiseBottom(frame, frameQuarter);
        ShowControl(IDC_ROW_FOUR, false);
        RaiseBottom(GetDlgItem(IDC_ROW_HEADING), frameQuarter);
    }
    RECT rect{};
    // Read after the placeholder was shortened, so the grid takes the reduced height. The right
    // and bottom edges are computed from width and height because QRect::right() and bottom() lie
    // one pixel short of them.
    if (CWnd* holder = GetDlgItem(IDC_PLACEHOLDER); holder != nullptr && holder->Widget()) {
        const QRect g = holder->Widget()->geometry();
        rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    CCustomFlexgrid& grid = Grid();
    grid.Create(rect);
    grid.CreateGrid(m_tributaries, KindKnown() ? kGroupCount : 0, 0, nullptr, 2, 0, 1);
    // The state numbers are the values of a mask bit, since DrawMap passes the bit straight to
    // SetCellState. Swapping the two would invert the display.
    grid.DefineState(0, "On", kOnColour, 0, 1);
    grid.DefineState(1, "Off", kOffColour, 0, 1);
    CCustomComboBox& slots = Combo(IDC_TIMESLOT);
    slots.ResetContent();
    // 28 timeslots with four tributaries, 21 with three. The list index is the timeslot counted
    // from 0, while the text counts from 1.
    const int n = m_groups * m_tributaries;
    for (int i = 0; i < n; ++i) {
        slots.InsertString(i, "Timeslot #" + std::to_string(i + 1));
    }
}

void CzvtVxMuxConfig::SyncTimeslotFromGroup() {
    using namespace vx_mux_step;
    // The group runs fastest: tributary 2 and group 3, both counted from 0, give 7 * 2 + 3 = 17,
    // shown as number 18. Only the controls are updated here; the timeslot bytes of the record are
    // left to the caller.
    const int p = kGroupCount * m_record[kTributary] + m_record[kGroup];
    Combo(IDC_TIMESLOT).SetCurSel(p);
    SetDlgItemText(IDC_NUMBER, std::to_string(p + 1));
}

void CzvtVxMuxConfig::ApplyStepCaptions() {
    // An unknown kind falls back to the texts of kind 0, which keeps the index inside the tables.
    const auto kind = static_cast<std::size_t>(KindKnown() ? m_kind : 0);
    const TextTable& t = g_strMuxStepCaptions;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(g_strVxMuxTitles.Text(kind));
    Control<CTvkStatic>(IDC_GROUP_LABEL).SetCaption(g_strVtGroupLabels.Text(kind));
    Control<CTvkStatic>(IDC_COLUMN_HEADING).SetCaption(g_strVtGroupLabels.Text(kind));
    Control<CTvkStatic>(IDC_TRIBUTARY_LABEL).SetCaption(g_strVtLabels.Text(kind));
    Control<CTvkStatic>(IDC_ROW_HEADING).SetCaption(g_strVtLabels.Text(kind));
    Control<CTvkStatic>(IDC_NUMBERING).SetCaption(t.Text(0));
    Control<CTvkStatic>(IDC_UNUSED_LABEL).SetCaption(t.Text(1));
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(t.Text(2));
    Control<CTvkStatic>(IDC_SET_ALL).SetCaption(t.Text(3));
}

void CzvtVxMuxConfig::ApplyFrameCaptions() {
    // This step takes its button captions from its own table.
    const TextTable& t = g_strMuxStepCaptions;
    // Mode 1 captions Finish and the three navigation buttons; the other modes caption only Finish
    // and Default.
    if (Mode() == 1) {
        Control<CTvkBttn>(IDC_FINISH).SetCaption(t.Text(8));
        Control<CTvkBttn>(1769).SetCaption(t.Text(10));
        Control<CTvkBttn>(4240).SetCaption(t.Text(9));
        Control<CTvkBttn>(1330).SetCaption(t.Text(11));
    } else {
        Control<CTvkBttn>(IDC_FINISH).SetCaption(t.Text(7));
        Control<CTvkBttn>(IDC_DEFAULT).SetCaption(t.Text(6));
    }
}

void CzvtVxMuxConfig::ReadRecord() {
    using namespace vx_mux_step;
    const KindRow* row = RowOf(m_kind);
    if (row == nullptr) {
        return;
    }
    // The step always reads its own kind's record, also when the page tells it of another
    // kind's item: that record's numbering, shown here, would go out with this kind's setter.
    // VT1.5 is live stand-alone; the others while the page's tributary button is down.
    const bool live = m_kind == 0
                          ? Mode() == 0
                          : Host() != nullptr && Host()->IsDiagramButtonDown(kTributarySlot) != 0;
    // The live branch without a data object leaves the record unchanged.
    if (!live) {
        ReadStaged(kBlock, m_kind, m_record);
    } else if (Data() != nullptr) {
        uds::Args get;
        get.record = m_record.data();
        Data()->RunAccessor(row->get, get);
    }
}

// Sets the controls from m_record but fills no list, so InitStep must have run before. The
// tributary and group go first, though SyncTimeslotFromGroup works from the record and not from
// the lists.
void CzvtVxMuxConfig::ShowRecord() {
    using namespace vx_mux_step;
    Combo(IDC_TRIBUTARY).SetCurSel(m_record[kTributary]);
    Combo(IDC_GROUP).SetCurSel(m_record[kGroup]);
    SyncTimeslotFromGroup();
    Combo(IDC_UNUSED).SelectByItemData(m_record[kUnused]);
    DrawMap();
}

void CzvtVxMuxConfig::DrawMap() {
    const DWORD mask = LoopMask();
    CCustomFlexgrid& grid = Grid();
    // Bit i belongs to cell i: a mask of 5 turns cells 0 and 2 off. With three tributaries only
    // bits 0-20 are shown, even if higher bits are set.
    for (int i = 0; i < vx_mux_step::kGroupCount * m_tributaries; ++i) {
        grid.SetCellState(i, static_cast<int>((mask >> i) & 1u));
    }
    grid.Redraw();
}

void CzvtVxMuxConfig::Apply() {
    const vx_mux_step::KindRow* row = vx_mux_step::RowOf(m_kind);
    // Outside mode 0 a change stays in m_record until StoreStaged is called. An unknown kind has
    // no set accessor, so nothing is sent for it either.
    if (Mode() != 0 || row == nullptr || Data() == nullptr) {
        return;
    }
    ui::CWaitCursor wait;
    Disarm();
    uds::Args set;
    set.source = m_record.data();
    Data()->RunAccessor(row->set, set);
}

void CzvtVxMuxConfig::OnSelChangeTimeslot() {
    using namespace vx_mux_step;
    const int p = Combo(IDC_TIMESLOT).GetCurSel();
    // Without a selection the index is negative, and the remainder and quotient below would not be
    // valid byte values.
    if (p < 0) {
        return;
    }
    // The reverse of the sum in SyncTimeslotFromGroup: index 17 gives group 17 % 7 = 3 and
    // tributary 17 / 7 = 2.
    m_record[kGroup] = static_cast<BYTE>(p % kGroupCount);
    m_record[kTributary] = static_cast<BYTE>(p / kGroupCount);
    SetTimeslot(static_cast<DWORD>(p));
    Combo(IDC_TRIBUTARY).SetCurSel(m_record[kTributary]);
    Combo(IDC_GROUP).SetCurSel(m_record[kGroup]);
    SetDlgItemText(IDC_NUMBER, std::to_string(p + 1));
    // Each handler overwrites this byte, so it tells only of the latest change. The value 50 is 18
    // | 34, the codes of the group and tributary handlers, as a new timeslot may change both.
    m_record[kCode] = 50;
    Apply();
}

void CzvtVxMuxConfig::OnSelChangeGroup() {
    using namespace vx_mux_step;
    m_record[kCode] = 18;
    m_record[kGroup] = static_cast<BYTE>(Combo(IDC_GROUP).GetCurSel());
    // Has to come before SetTimeslot, which takes the new position back from the timeslot list.
    // The same order holds in OnSelChangeTributary.
    SyncTimeslotFromGroup();
    SetTimeslot(static_cast<DWORD>(Combo(IDC_TIMESLOT).GetCurSel()));
    Apply();
}

void CzvtVxMuxConfig::OnSelChangeTributary() {
    using namespace vx_mux_step;
    m_record[kCode] = 34;
    m_record[kTributary] = static_cast<BYTE>(Combo(IDC_TRIBUTARY).GetCurSel());
    SyncTimeslotFromGroup();
    SetTimeslot(static_cast<DWORD>(Combo(IDC_TIMESLOT).GetCurSel()));
    Apply();
}

void CzvtVxMuxConfig::OnSelChangeUnusedContent() {
    using namespace vx_mux_step;
    m_record[kCode] = 4;
    m_record[kUnused] = static_cast<BYTE>(Combo(IDC_UNUSED).GetSelectedItemData());
    Apply();
}

void CzvtVxMuxConfig::OnClickAll(bool off) {
    m_record[vx_mux_step::kCode] = 8;
    // Off sets all 28 bits for every kind, so with three tributaries bits 21-27 are set as well,
    // although the grid has no cells for them.
    SetLoopMask(off ? vx_mux_step::kAllOff : 0);
    Grid().SetAllCellsState(off ? 1 : 0);
    Apply();
}

void CzvtVxMuxConfig::OnGridClick() {
    DWORD mask = LoopMask();
    // The grid changes the local copy of the mask. When it reports false, neither the record nor
    // its code byte is touched and nothing is sent.
    if (!Grid().CycleClickedBit(mask)) {
        return;
    }
    SetLoopMask(mask);
    m_record[vx_mux_step::kCode] = 8;
    Apply();
}

void CzvtVxMuxConfig::StoreStaged() {
    // For an unknown kind the record holds only zeros from InitStep, so it is kept out of the
    // staged block.
    if (KindKnown()) {
        WriteStaged(vx_mux_step::kBlock, m_kind, m_record);
    }
}

bool CzvtVxMuxConfig::OpenBackTarget() {
    int choice = m_backChoice;
    // Back normally opens the choice given with the step; column 2 with electrical choice 4
    // overrides it with 17. The page pointer is tested before its choices are read.
    if (Host() != nullptr && Host()->GetCurrentColumn() == 2 && Args().page != nullptr &&
        Args().page->Choices().electrical == 4) {
        choice = 17;
    }
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, choice, 1);
    }
    return true;
}

bool CzvtVxMuxConfig::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, 8, 1);
    }
    return true;
}

void CzvtVxMuxConfig::RestoreDefault() {
    const vx_mux_step::KindRow* row = vx_mux_step::RowOf(m_kind);
    // Acts in every mode and only through the data object. m_record and the controls keep their
    // values until ReadRecord and ShowRecord are run.
    if (row != nullptr && Data() != nullptr) {
        ui::CWaitCursor wait;
        uds::Args none;
        Data()->RunAccessor(row->restore, none);
    }
}

} // namespace setup
