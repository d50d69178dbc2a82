/*
 * Edits which of 16 E1 tributaries is used, what the others carry and a 16-cell loop-through map,
 * all held in m_record. The tributary can be picked by timeslot or by an E2 and E1 pair, and the
 * handlers keep both views equal to the one stored index. Each handler updates its field first and
 * then calls Change, which stamps the field's code and sends the record when live. Offline the
 * edits stay in m_record until StoreStaged. Read serves both the first load and later refreshes,
 * with the source chosen by its caller.
 */
#include "src/setup/E13MuxStep.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/LoopThroughGrid.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/VtMuxTexts.h"

#include <cstring>
#include <string>

namespace e13_mux_step {

using C = setup::CzvtE13MuxConfig;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kLevels = 4; // E2 groups, and E1 tributaries in each

// The grid is 160 by 80, so its cells are 40 wide and 20 high. The column numbers therefore step
// by 40 from x 40 and the row numbers by 20 from y 170. The placeholder has the same rectangle as
// the grid; move or resize these together.
constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "", 0, false, {8, 6, 234, 14}},
    {4846, Ctl::Frame, "", 0, false, {4, 24, 242, 72}},
    {C::IDC_USED_LABEL, Ctl::TvkLabel, "Used Timeslot", 0, false, {8, 28, 100, 12}},
    {C::IDC_NUMBERING, Ctl::TvkLabel, "Sequential", 0, false, {2, 44, 98, 12}},
    {C::IDC_TIMESLOT, Ctl::Combo, "", 0, false, {102, 42, 110, 14}},
    {C::IDC_E2_LABEL, Ctl::TvkLabel, "E2 #", 0, false, {2, 62, 98, 12}},
    {C::IDC_E2, Ctl::Combo, "", 0, false, {102, 60, 50, 14}},
    {C::IDC_E1_LABEL, Ctl::TvkLabel, "E1 #", 0, false, {2, 80, 98, 12}},
    {C::IDC_E1, Ctl::Combo, "", 0, false, {102, 78, 50, 14}},
    {C::IDC_UNUSED_LABEL, Ctl::TvkLabel, "Unused Timeslot Content", 0, false, {2, 100, 98, 12}},
    {C::IDC_UNUSED, Ctl::Combo, "", 0, false, {102, 98, 140, 14}},
    {4847, Ctl::Frame, "", 0, false, {4, 122, 242, 160}},
    {C::IDC_LOOP_LABEL, Ctl::TvkLabel, "Individual LoopThrough", 0, false, {8, 126, 200, 12}},
    {C::IDC_COLUMN_HEADING, Ctl::TvkLabel, "E2 #", 0, false, {40, 140, 160, 10}},
    {C::IDC_ROW_HEADING, Ctl::TvkLabel, "E1 #", 0, false, {2, 166, 24, 84}},
    {4641, Ctl::Static, "1", ui::style::kAlignCenter, false, {40, 152, 40, 10}},
    {4642, Ctl::Static, "2", ui::style::kAlignCenter, false, {80, 152, 40, 10}},
    {4643, Ctl::Static, "3", ui::style::kAlignCenter, false, {120, 152, 40, 10}},
    {4644, Ctl::Static, "4", ui::style::kAlignCenter, false, {160, 152, 40, 10}},
    {4730, Ctl::Static, "1", ui::style::kAlignCenter, false, {28, 170, 10, 12}},
    {4731, Ctl::Static, "2", ui::style::kAlignCenter, false, {28, 190, 10, 12}},
    {4732, Ctl::Static, "3", ui::style::kAlignCenter, false, {28, 210, 10, 12}},
    {4733, Ctl::Static, "4", ui::style::kAlignCenter, false, {28, 230, 10, 12}},
    {C::IDC_PLACEHOLDER, Ctl::Frame, "", 0, true, {40, 164, 160, 80}},
    {C::IDC_GRID, Ctl::OwnerDraw, "", 0, false, {40, 164, 160, 80}},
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
constexpr ui::DialogTemplate kTemplate{C::IDD, 250, 310, kControls, ui::DlgKind::Popup, 0, ""};
// The order is Back, Next, Cancel, Finish, Default. The last two have ids of their own in this
// dialog, so the frame has to be told them.
constexpr setup::FrameButtonIds kButtons{1769, 4240, 1330, C::IDC_FINISH, C::IDC_DEFAULT};

// The first row whose rectangle holds the cursor gives the help id.
constexpr ui::HelpRow kHelp[] = {
    {C::IDC_TITLE, 0x2E000},        {4600, 0x8700E},
    {C::IDC_USED_LABEL, 0x2E001},   {4846, 0x2E001},
    {C::IDC_UNUSED_LABEL, 0x2E002}, {C::IDC_UNUSED, 0x2E002},
    {C::IDC_LOOP_LABEL, 0x2E003},   {4847, 0x2E003},
    {C::IDC_DEFAULT, 0x8700E},      {C::IDC_FINISH, 0x8700E},
};

// A missing argument reads as 0, so a step opened without values has 0 as its stored Back kind.
int Value(const setup::StepArgs& args, std::size_t index) {
    return index < args.values.size() ? args.values[index] : 0;
}

} // namespace e13_mux_step

namespace setup {

CzvtE13MuxConfig::CzvtE13MuxConfig(const StepArgs& args)
    : CSetupStepFrame(e13_mux_step::kTemplate, args, e13_mux_step::kButtons),
      m_backKind(e13_mux_step::Value(args, 0)) {
    MapCommand(IDC_TIMESLOT, CBN_SELCHANGE, [this] { OnSelChangeTimeslot(); });
    MapCommand(IDC_E2, CBN_SELCHANGE, [this] { OnSelChangeNumber(); });
    MapCommand(IDC_E1, CBN_SELCHANGE, [this] { OnSelChangeNumber(); });
    MapCommand(IDC_UNUSED, CBN_SELCHANGE, [this] { OnSelChangeUnusedContent(); });
    MapCommand(IDC_GRID, BN_CLICKED, [this] { OnGridClick(); });
    // The flag says whether loop-through goes off, so On passes false: a set bit in loopMask
    // stands for off.
    MapClick(IDC_ALL_ON, [this] { OnClickAll(false); });
    MapClick(IDC_ALL_OFF, [this] { OnClickAll(true); });
    CreateStep();
}

CCustomFlexgrid& CzvtE13MuxConfig::Grid() {
    return Control<CCustomFlexgrid>(IDC_GRID);
}

// Without a host the step counts as not live and works on the staged block.
bool CzvtE13MuxConfig::Live() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(kLiveSlot) != 0;
}

void CzvtE13MuxConfig::Read(bool live) {
    if (live) {
        // With no data object the live branch keeps the present record and does not turn to the
        // staged block.
        if (Data() != nullptr) {
            Data()->GetE123MuxConfig(m_record, 0);
        }
        return;
    }
    ReadStaged(kBlock, kVariant,
               std::span<BYTE>(reinterpret_cast<BYTE*>(&m_record), sizeof m_record));
}

void CzvtE13MuxConfig::InitStep() {
    using namespace e13_mux_step;
    for (int id : {IDC_TIMESLOT, IDC_E2, IDC_E1, IDC_UNUSED}) {
        GivePageFont(id);
    }
    // Set before ApplyStepCaptions runs below, which picks the level names by it. It is assigned
    // nowhere else, so a later change of the page's wording shows after the next InitStep.
    m_sdhNaming = Args().page != nullptr && Args().page->RateFamily() == diagram::kSdhWording;
    // At initialisation the mode alone says where the record comes from.
    Read(Mode() == 0);
    // Cells numbered down the columns from 1: row r, column c shows 4 (c - 1) + r.
    CreateLoopThroughGrid(*this, IDC_PLACEHOLDER, Grid(), kLevels, kLevels, true);
    CCustomComboBox& slots = Combo(IDC_TIMESLOT);
    slots.ResetContent();
    // Item positions are the stored zero-based index, while the text counts from 1: index 0 reads
    // "Timeslot #1" and index 15 "Timeslot #16".
    for (int i = 0; i < kLevels * kLevels; ++i) {
        slots.AddString("Timeslot #" + std::to_string(i + 1));
    }
    for (int id : {IDC_E2, IDC_E1}) {
        CCustomComboBox& numbers = Combo(id);
        numbers.ResetContent();
        for (int i = 1; i <= kLevels; ++i) {
            numbers.AddString(std::to_string(i));
        }
        GetDlgItem(id)->EnableWindow(numbers.GetCount() > 0 ? TRUE : FALSE);
    }
    CCustomComboBox& unused = Combo(IDC_UNUSED);
    unused.ResetContent();
    // The item's position is later stored as the unused-content code, so the order of the texts
    // fixes the meaning of the codes.
    for (std::size_t item = 0; item < g_strTimeslotUnusedEntries.ItemCount(); ++item) {
        unused.AddString(g_strTimeslotUnusedEntries.Text(item));
    }
    ApplyStepCaptions();
    SetWindowContextHelpId(IDD);
    SetMuxHelpTable(kHelp, 0x2E000);
}

void CzvtE13MuxConfig::ApplyStepCaptions() {
    // Row 1 holds the SDH level names and row 0 the others. The combo labels and the grid headings
    // share the two strings, so both parts of the dialog name the levels alike.
    const std::size_t row = m_sdhNaming ? 1 : 0;
    const std::string e2 = std::string(g_strE13LevelNames.RowText(row, 0)) + " #";
    const std::string e1 = std::string(g_strE13LevelNames.RowText(row, 1)) + " #";
    Control<CTvkStatic>(IDC_TITLE).SetCaption(g_strE13MuxCaptions.Text(0));
    Control<CTvkStatic>(IDC_NUMBERING).SetCaption(g_strMuxStepCaptions.Text(0));
    Control<CTvkStatic>(IDC_UNUSED_LABEL).SetCaption(g_strMuxStepCaptions.Text(1));
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(g_strMuxStepCaptions.Text(2));
    Control<CTvkStatic>(IDC_SET_ALL).SetCaption(g_strMuxStepCaptions.Text(3));
    Control<CTvkBttn>(IDC_ALL_ON).SetCaption(g_strMuxStepCaptions.Text(4));
    Control<CTvkBttn>(IDC_ALL_OFF).SetCaption(g_strMuxStepCaptions.Text(5));
    for (int id : {IDC_E2_LABEL, IDC_COLUMN_HEADING}) {
        Control<CTvkStatic>(id).SetCaption(e2);
    }
    for (int id : {IDC_E1_LABEL, IDC_ROW_HEADING}) {
        Control<CTvkStatic>(id).SetCaption(e1);
    }
}

// "Default" is the multiplex dialogs' own caption ("Defaut" in French).
void CzvtE13MuxConfig::ApplyFrameCaptions() {
    // The base runs first so that the caption set below is the one that stays on the Default
    // button.
    CSetupStepFrame::ApplyFrameCaptions();
    Control<CTvkBttn>(IDC_DEFAULT).SetCaption(g_strMuxStepCaptions.Text(6));
}

// A refresh follows the diagram: live while the multiplex button is down, else the staged block.
void CzvtE13MuxConfig::ReadRecord() {
    Read(Live());
}

void CzvtE13MuxConfig::ShowRecord() {
    // The stored index splits into group and member. Index 6 shows "Timeslot #7", E2 item 6 / 4 =
    // 1, which reads "2", and E1 item 6 % 4 = 2, which reads "3".
    const DWORD timeslot = m_record.sequential;
    Combo(IDC_TIMESLOT).SetCurSel(static_cast<int>(timeslot));
    Combo(IDC_E2).SetCurSel(static_cast<int>(timeslot / 4));
    Combo(IDC_E1).SetCurSel(static_cast<int>(timeslot % 4));
    Combo(IDC_UNUSED).SetCurSel(m_record.unusedContent);
    DrawMap();
    UpdateData(FALSE);
}

void CzvtE13MuxConfig::DrawMap() {
    // The count limits the drawing to the 16 tributaries, although loopMask is wider.
    ShowLoopThroughMap(Grid(), m_record.loopMask, e13_mux_step::kLevels * e13_mux_step::kLevels);
}

void CzvtE13MuxConfig::Change(DWORD code) {
    // The code replaces the previous one, so the record names just the latest change. The caller
    // must have updated the field already, because the whole record may go out below.
    m_record.changeWord = code;
    Disarm();
    // Not live or without a data object, the new value stays in m_record for StoreStaged.
    if (!Live() || Data() == nullptr) {
        return;
    }
    // The wait cursor lasts until the function returns and so covers the send.
    ui::CWaitCursor wait;
    Data()->SetE123MuxConfig(m_record);
}

void CzvtE13MuxConfig::OnSelChangeTimeslot() {
    const int index = Combo(IDC_TIMESLOT).GetCurSel();
    if (index < 0) {
        return;
    }
    m_record.sequential = static_cast<DWORD>(index);
    // Setting a selection from code raises no CBN_SELCHANGE in Win32, so bringing the pair into
    // line does not call OnSelChangeNumber.
    Combo(IDC_E2).SetCurSel(index / 4);
    Combo(IDC_E1).SetCurSel(index % 4);
    Change(kTributaryCode);
}

void CzvtE13MuxConfig::OnSelChangeNumber() {
    const int e2 = Combo(IDC_E2).GetCurSel();
    const int e1 = Combo(IDC_E1).GetCurSel();
    // Both numbers are needed to form an index; with one of them unselected nothing is stored or
    // sent.
    if (e2 < 0 || e1 < 0) {
        return;
    }
    // The reverse of the split in ShowRecord. E2 "3" and E1 "2" are items 2 and 1, giving 1 + 4 *
    // 2 = 9, which is "Timeslot #10".
    const int index = e1 + 4 * e2;
    Combo(IDC_TIMESLOT).SetCurSel(index);
    m_record.sequential = static_cast<DWORD>(index);
    Change(kTributaryCode);
}

void CzvtE13MuxConfig::OnSelChangeUnusedContent() {
    const int index = Combo(IDC_UNUSED).GetCurSel();
    if (index < 0) {
        return;
    }
    m_record.unusedContent = static_cast<BYTE>(index);
    Change(kContentCode);
}

// "Off" sets every bit of the map, the sixteen above the grid too; "On" clears them all.
void CzvtE13MuxConfig::OnClickAll(bool off) {
    m_record.loopMask = off ? 0xFFFFFFFFu : 0u;
    // The cells are set here directly, as Change skips the next refresh.
    Grid().SetAllCellsState(off ? 1 : 0);
    Change(kLoopCode);
}

// A click that hits no cell changes nothing.
void CzvtE13MuxConfig::OnGridClick() {
    // The click works on a copy, so the record keeps its mask when no cell is hit.
    std::uint32_t mask = m_record.loopMask;
    if (!Grid().CycleClickedBit(mask)) {
        return;
    }
    m_record.loopMask = mask;
    Change(kLoopCode);
}

void CzvtE13MuxConfig::StoreStaged() {
    // Block and variant must match those in Read, which loads the same bytes back into the record.
    WriteStaged(kBlock, kVariant,
                std::span<const BYTE>(reinterpret_cast<const BYTE*>(&m_record), sizeof m_record));
}

// On the electrical column: STM-1e without the E4 mapping goes back to kind 17, STM-1e with it
// or E4 to kind 28; elsewhere the kind given at construction.
int CzvtE13MuxConfig::BackKind() const {
    // The pointers are tested before the column and the choices are read through them.
    if (Host() == nullptr || Args().page == nullptr ||
        Host()->GetCurrentColumn() != diagram::kColumnElectrical) {
        return m_backKind;
    }
    const diagram::DiagramChoices& choices = Args().page->Choices();
    // Choice 5 is the E4 case and choice 4 the STM-1e case, where a marker of -1 means there is no
    // E4 mapping.
    if (choices.electrical == 5) {
        return 28;
    }
    if (choices.electrical == 4) {
        return choices.e4Marker == -1 ? 17 : 28;
    }
    return m_backKind;
}

bool CzvtE13MuxConfig::OpenBackTarget() {
    if (Host() != nullptr) {
        // The kind is worked out at the moment of the click, so it follows the diagram as it then
        // stands.
        Host()->OpenConfigDialog(265, BackKind(), 1);
    }
    return true;
}

bool CzvtE13MuxConfig::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, 8, 1);
    }
    return true;
}

// Offline nothing happens; connected, the target's default record comes back with item 78.
void CzvtE13MuxConfig::RestoreDefault() {
    if (Data() != nullptr) {
        Data()->RestoreDefaultE123MuxConfig();
    }
}

} // namespace setup
