/*
 * Edits the used tributary, the unused content and a four-cell loop-through map of the E34
 * multiplex. The working record is a plain byte array whose fields are reached by offset, and it
 * is copied to and from E34_MUX_CONFIG where the data object is involved. Handlers write their
 * field and call Send, which stamps the change code and, in mode 0, passes the record on at once.
 * In the wizard the bytes wait for StoreStaged, and StoreOnFinish also has the host work out the
 * payload kind again.
 */
#include "src/setup/E34MuxStep.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/setup/LoopThroughGrid.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/VtMuxTexts.h"

#include <cstring>
#include <string>

namespace e34_mux_step {

using C = setup::CzvtE34MuxConfig;
using ui::ControlTemplate;
using ui::Ctl;

// Record offsets and the changed-field codes: tributary 0x01, unused content 0x02, loop-through
// 0x04 (in the order of the fields).
constexpr int kCode = 4;
// The fields lie without gaps: the tributary is a WORD in bytes 8 and 9, the unused content is
// byte 10 and the mask takes bytes 11 to 14. The mask starts at an odd offset, so it is copied
// with memcpy and not read through a cast pointer.
constexpr int kTributary = 8;
constexpr int kUnused = 10;
constexpr int kMask = 11;
constexpr std::uint32_t kTributaryBit = 0x01;
constexpr std::uint32_t kUnusedBit = 0x02;
constexpr std::uint32_t kLoopBit = 0x04;
// Block and slot have the same value but separate uses: the block addresses the staged copy, the
// slot the diagram button that Live asks about.
constexpr int kBlock = 10;
constexpr int kSlot = 10;
// Sets the grid's columns, the timeslot entries and the number of map bits shown. OnAll writes the
// matching four bits as a literal 0x0F, so the two must change together.
constexpr int kTributaries = 4;

constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "E34 Mux Configuration", 0, false, {8, 6, 234, 14}},
    {4846, Ctl::Frame, "", 0, false, {4, 24, 242, 50}},
    {C::IDC_TRIBUTARY_LABEL, Ctl::TvkLabel, "Used E34 Timeslot", 0, false, {8, 32, 100, 12}},
    {C::IDC_TRIBUTARY, Ctl::Combo, "", 0, false, {110, 30, 90, 14}},
    {C::IDC_UNUSED_LABEL, Ctl::TvkLabel, "Unused Timeslot Content", 0, false, {8, 52, 100, 12}},
    {C::IDC_UNUSED, Ctl::Combo, "", 0, false, {110, 50, 132, 14}},
    {C::IDC_GROUP, Ctl::Frame, "", 0, false, {4, 78, 242, 72}},
    {C::IDC_LOOP_LABEL, Ctl::TvkLabel, "Individual LoopThrough", 0, false, {8, 82, 200, 12}},
    {C::IDC_PLACEHOLDER, Ctl::Static, "", 0, true, {40, 98, 160, 20}},
    {C::IDC_GRID, Ctl::OwnerDraw, "", 0, false, {40, 98, 160, 20}},
    {C::IDC_SET_ALL, Ctl::TvkLabel, "Set ALL", 0, false, {8, 128, 50, 12}},
    {C::IDC_ALL_ON, Ctl::TvkButton, "On", 0, false, {70, 126, 40, 16}},
    {C::IDC_ALL_OFF, Ctl::TvkButton, "Off", 0, false, {116, 126, 40, 16}},
    {C::IDC_FRAME, Ctl::Static, "", 0, true, {4, 154, 242, 24}},
    {C::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {6, 158, 44, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {56, 158, 44, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {104, 158, 44, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {152, 158, 44, 18}},
    {C::IDC_FINISH, Ctl::TvkButton, "Finish", 0, false, {200, 158, 44, 18}},
};
constexpr ui::DialogTemplate kTemplate{C::IDD, 250, 182, kControls, ui::DlgKind::Popup, 0, ""};

// The wizard buttons' frame counts in the wizard only.
constexpr ui::HelpRow kHelpWizard[] = {
    {C::IDC_TITLE, 0x2E00C},        {C::IDC_TRIBUTARY_LABEL, 0x2E00D}, {C::IDC_TRIBUTARY, 0x2E00D},
    {C::IDC_UNUSED_LABEL, 0x2E00E}, {C::IDC_UNUSED, 0x2E00E},          {C::IDC_LOOP_LABEL, 0x2E00F},
    {C::IDC_GROUP, 0x2E00F},        {C::IDC_FRAME, 0x8700E},           {C::IDC_DEFAULT, 0x8700E},
    {C::IDC_FINISH, 0x8700E},
};
// These are the wizard's rows without IDC_FRAME; a change to a shared row has to be made in both
// tables.
constexpr ui::HelpRow kHelpStandAloneButtons[] = {
    {C::IDC_TITLE, 0x2E00C},        {C::IDC_TRIBUTARY_LABEL, 0x2E00D}, {C::IDC_TRIBUTARY, 0x2E00D},
    {C::IDC_UNUSED_LABEL, 0x2E00E}, {C::IDC_UNUSED, 0x2E00E},          {C::IDC_LOOP_LABEL, 0x2E00F},
    {C::IDC_GROUP, 0x2E00F},        {C::IDC_DEFAULT, 0x8700E},         {C::IDC_FINISH, 0x8700E},
};
// The codes become the items' data, by which ShowRecord selects and OnUnused reads. The -1 ends
// the list.
constexpr std::int32_t kUnusedCodes[] = {0, 1, 2, -1};

} // namespace e34_mux_step

namespace setup {

CzvtE34MuxConfig::CzvtE34MuxConfig(const StepArgs& args)
    : CSetupStepFrame(e34_mux_step::kTemplate, args,
                      FrameButtonIds{1769, 4240, 1330, IDC_FINISH, IDC_DEFAULT}),
      m_backKind(args.values.empty() ? 0 : args.values[0]) {
    MapCommand(IDC_TRIBUTARY, CBN_SELCHANGE, [this] { OnTributary(); });
    MapCommand(IDC_UNUSED, CBN_SELCHANGE, [this] { OnUnused(); });
    MapCommand(IDC_GRID, BN_CLICKED, [this] { OnGridClick(); });
    MapClick(IDC_ALL_ON, [this] { OnAll(false); });
    MapClick(IDC_ALL_OFF, [this] { OnAll(true); });
    // Comes last, when the commands are mapped and the members exist. Called from this constructor
    // body, virtual calls resolve to this class's overrides, which they would not do from the base
    // constructor.
    CreateStep();
}

CCustomFlexgrid& CzvtE34MuxConfig::Grid() {
    return Control<CCustomFlexgrid>(IDC_GRID);
}

void CzvtE34MuxConfig::InitStep() {
    using namespace e34_mux_step;
    SetWindowContextHelpId(IDD);
    if (Mode() == 1) {
        SetHelpTable(kHelpWizard, 0x2E00C, 0, {});
    } else {
        SetHelpTable(kHelpStandAloneButtons, 0x2E00C, 0, {});
    }
    GivePageFont(IDC_TRIBUTARY);
    GivePageFont(IDC_UNUSED);
    // One row of four cells, one for each tributary.
    CreateLoopThroughGrid(*this, IDC_PLACEHOLDER, Grid(), 1, kTributaries, false);
    Combo(IDC_UNUSED).FillFromTextIds(kUnusedCodes, g_strE34UnusedTimeslotContent);
    auto& tributary = Combo(IDC_TRIBUTARY);
    for (int i = 0; i < kTributaries; ++i) {
        // The data is attached at the index AddString returns, so it belongs to the right item
        // wherever that was placed. It counts from 0: "Timeslot #3" carries 2.
        const int item = tributary.AddString("Timeslot #" + std::to_string(i + 1));
        tributary.SetItemData(item, static_cast<std::uintptr_t>(i));
    }
}

void CzvtE34MuxConfig::ApplyStepCaptions() {
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(g_strMuxStepCaptions.Text(2));
}

// Of the buttons only Finish/Close follows the language; Cancel, Back, Next and Default keep the
// captions of the dialog's template.
void CzvtE34MuxConfig::ApplyFrameCaptions() {
    Control<CTvkBttn>(IDC_FINISH)
        .SetCaption(Mode() == 1 ? g_strConfigDialogCaptions.Text(13) : g_strCloseCaption.Text(0));
}

std::uint32_t CzvtE34MuxConfig::LoopMask() const {
    std::uint32_t mask = 0;
    std::memcpy(&mask, m_record.data() + e34_mux_step::kMask, sizeof mask);
    return mask;
}

void CzvtE34MuxConfig::SetLoopMask(std::uint32_t mask) {
    // Writes the four bytes in the machine's own order, the same way LoopMask reads them.
    std::memcpy(m_record.data() + e34_mux_step::kMask, &mask, sizeof mask);
}

bool CzvtE34MuxConfig::Live() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(e34_mux_step::kSlot) != 0;
}

void CzvtE34MuxConfig::ReadRecord() {
    if (Live()) {
        if (Data() != nullptr) {
            // The data object fills the typed record, whose bytes then replace the start of
            // m_record. The array must be at least as large as the structure.
            E34_MUX_CONFIG record{};
            Data()->GetE34MuxConfig(record, 0);
            std::memcpy(m_record.data(), &record, sizeof record);
        }
        return;
    }
    // Not live, the staged bytes go straight into the array, so their layout has to be the one the
    // offsets describe.
    ReadStaged(e34_mux_step::kBlock, 0, m_record);
}

// A value outside a list shows the list's first item; nothing is corrected.
void CzvtE34MuxConfig::ShowRecord() {
    using namespace e34_mux_step;
    // The width must equal the WORD that OnTributary writes; a wider read would take in the
    // unused-content byte at offset 10.
    WORD tributary = 0;
    std::memcpy(&tributary, m_record.data() + kTributary, sizeof tributary);
    Combo(IDC_TRIBUTARY).SelectByItemData(tributary);
    Combo(IDC_UNUSED).SelectByItemData(m_record[kUnused]);
    ShowLoopThroughMap(Grid(), LoopMask(), kTributaries);
    UpdateData(FALSE);
}

// Stand-alone, each change goes out at once; in the wizard it waits for Back, Next or Finish.
void CzvtE34MuxConfig::Send(std::uint32_t word) {
    // The code is written before the mode is checked, so a staged record carries it too. It
    // replaces the earlier code and thus names the latest change.
    std::memcpy(m_record.data() + e34_mux_step::kCode, &word, sizeof word);
    if (Mode() != 0 || Data() == nullptr) {
        return;
    }
    // The refresh is skipped just when a send follows; a wizard change returns above without it.
    Disarm();
    E34_MUX_CONFIG record{};
    std::memcpy(&record, m_record.data(), sizeof record);
    ui::CWaitCursor wait;
    Data()->SetE34MuxConfig(record);
}

void CzvtE34MuxConfig::OnTributary() {
    const int code = Combo(IDC_TRIBUTARY).GetSelectedItemData();
    // A negative value means no item is selected, and the record stays as it was.
    if (code < 0) {
        return;
    }
    const auto tributary = static_cast<WORD>(code);
    std::memcpy(m_record.data() + e34_mux_step::kTributary, &tributary, sizeof tributary);
    Send(e34_mux_step::kTributaryBit);
}

void CzvtE34MuxConfig::OnUnused() {
    const int code = Combo(IDC_UNUSED).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_record[e34_mux_step::kUnused] = static_cast<BYTE>(code);
    Send(e34_mux_step::kUnusedBit);
}

void CzvtE34MuxConfig::OnGridClick() {
    // A copy is changed and written back after a hit, so a click outside the cells leaves the
    // record alone.
    std::uint32_t mask = LoopMask();
    if (!Grid().CycleClickedBit(mask)) {
        return;
    }
    SetLoopMask(mask);
    Send(e34_mux_step::kLoopBit);
}

void CzvtE34MuxConfig::OnAll(bool off) {
    // A set bit means off: 0x0F switches off the four tributaries, bits 0 to 3, and 0 switches
    // them on.
    SetLoopMask(off ? 0x0Fu : 0u);
    Grid().SetAllCellsState(off ? 1 : 0);
    Grid().Redraw();
    Send(e34_mux_step::kLoopBit);
}

void CzvtE34MuxConfig::StoreStaged() {
    WriteStaged(e34_mux_step::kBlock, 0, m_record);
}

bool CzvtE34MuxConfig::OpenBackTarget() {
    if (Host() != nullptr) {
        // The current step is set before the choice dialog opens, so it is already in place when
        // that dialog starts.
        Host()->SetCurrentStep(17);
        Host()->OpenConfigDialog(265, m_backKind, 0);
    }
    return true;
}

bool CzvtE34MuxConfig::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, 28, 1);
    }
    return true;
}

// Finish in the wizard: the staged block, then the tributary kind is derived afresh.
void CzvtE34MuxConfig::StoreOnFinish() {
    // Outside the wizard there is nothing to store, since Send has passed on the changes already.
    if (Mode() != 1 || Host() == nullptr) {
        return;
    }
    StoreStaged();
    // The order matters: the new settings are staged first, the old kind is cleared next, and the
    // kind asked for afterwards becomes the current step. Asking before clearing could return the
    // old kind.
    Host()->ClearPayloadKind();
    Host()->SetCurrentStep(Host()->GetPayloadKind());
}

void CzvtE34MuxConfig::RestoreDefault() {
    if (Data() != nullptr) {
        Data()->RestoreDefaultE34MuxConfig();
    }
}

void CzvtE34MuxConfig::UpdateFinishEnable() {
    // The answer depends on the host's current column at the time of the call. Without a host
    // Finish is disabled.
    const bool allowed =
        Host() != nullptr && Host()->IsChoiceAllowed(Host()->GetCurrentColumn(), -1, 10, 17) != 0;
    // The button's look and its window state are set separately, so both calls are needed to keep
    // them the same.
    EnableButton(IDC_FINISH, allowed);
    if (CWnd* finish = GetDlgItem(IDC_FINISH)) {
        finish->EnableWindow(allowed);
    }
}

} // namespace setup
