/*
 * Builds the dialogs that choose the AUG-1 and the AU-3 of an SDH line from one layout row per
 * rate, and keeps the choices in the record held by CzvtAuMuxStep. The rates share one set of code
 * and differ by their layout and by the IsStm1 branches. ReadRecord loads the record, ShowRecord
 * puts it into the combos, and a selection handler writes its byte back before it calls SendChange
 * with a code for the changed field. InitStep must have filled the combos before ShowRecord can
 * select rows in them.
 */
#include "src/setup/Au3MuxSteps.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/AuMuxTexts.h"

#include <cstring>
#include <string>

namespace au3_mux_steps {

using L = setup::CzvtAu3MuxStep::Layout;
using ui::ControlTemplate;
using ui::Ctl;

// kAug1 and kAu3 are byte offsets into m_record, while kAu3Level is an argument for
// IsChoiceAllowed. It shares the value 11 with kAu3 but not the meaning, so the two must not be
// merged.
constexpr int kAug1 = 9;
constexpr int kAu3 = 11;
constexpr int kAu3Level = 11;
// The ids skip 1, so from the second entry on an id differs from its row number. That is why this
// combo is read and set by item data and the other two by row.
constexpr std::int32_t kUnusedIds[] = {0, 2, 3, -1};

// The initialisers are positional and follow the fields of Layout, so a field added there needs a
// value at the same place in each row. STM-1 reads as dialog 331, variant 4, one AUG-1, title
// 3096, Finish 3105 and a size of 226 by 146.
constexpr L kStm1{331,  95,   4,    5,    1,    3096, 3097, 3098, 3099,
                  3100, 3101, 3102, 3103, 3104, 3105, 226,  146};
constexpr L kStm4{332,  97,   6,    6,    4,    3108, 3109, 3110, 3111,
                  3112, 3113, 3114, 3115, 3116, 3117, 226,  158};
constexpr L kStm16{333,  99,   8,    7,    16,   3122, 3123, 3124, 3125,
                   3126, 3127, 3128, 3129, 3133, 3134, 336,  158};
constexpr L kStm64{353,  120,  10,   8,    64,   3122, 3123, 3124, 3125,
                   3126, 3127, 3128, 3129, 3133, 3134, 336,  146};

// The selection rows sit at fixed places, while the frame buttons follow the template size. For
// STM-1 (226 by 146) bottom is 122 and Finish starts at x = 178; for STM-16, 336 wide, Finish
// starts at 288.
constexpr std::array<ControlTemplate, 14> ControlsOf(const L& l) {
    const int bottom = l.templateHeight - 24;
    const int w = l.templateWidth;
    return {{
        {l.title, Ctl::TvkLabel, "AU-3 MUX Configuration", 0, false, {8, 6, w - 16, 14}},
        {l.aug1Label, Ctl::TvkLabel, "Timeslot", 0, false, {8, 30, 100, 12}},
        {l.aug1, Ctl::Combo, "", 0, false, {112, 28, 60, 14}},
        {setup::CzvtAu3MuxStep::IDC_TCM,
         Ctl::TvkButton,
         "Activate TCM",
         ui::style::kTvkToggle,
         false,
         {w - 70, 27, 62, 16}},
        {l.au3Label, Ctl::TvkLabel, "AU-3", 0, false, {8, 50, 100, 12}},
        {l.au3, Ctl::Combo, "", 0, false, {112, 48, 60, 14}},
        {l.unusedLabel, Ctl::TvkLabel, "Unused VC-3 Content", 0, false, {8, 70, 100, 12}},
        {l.unused, Ctl::Combo, "", 0, false, {112, 68, 106, 14}},
        {l.loopLabel, Ctl::TvkLabel, "Individual VC-3 LoopThrough", 0, true, {8, 90, 150, 12}},
        {l.defaults, Ctl::TvkButton, "Default", 0, false, {6, bottom, 40, 18}},
        {1330, Ctl::TvkButton, "Cancel", 0, false, {w - 180, bottom, 40, 18}},
        {1769, Ctl::TvkButton, "Back", 0, false, {w - 136, bottom, 40, 18}},
        {4240, Ctl::TvkButton, "Next", 0, false, {w - 92, bottom, 40, 18}},
        {l.finish, Ctl::TvkButton, "Finish", 0, false, {w - 48, bottom, 40, 18}},
    }};
}

// These need to be named objects with static storage: the templates are made from a span over
// them, and a span does not keep its elements alive.
constexpr auto kStm1Controls = ControlsOf(kStm1);
constexpr auto kStm4Controls = ControlsOf(kStm4);
constexpr auto kStm16Controls = ControlsOf(kStm16);
constexpr auto kStm64Controls = ControlsOf(kStm64);

constexpr ui::DialogTemplate TemplateOf(const L& l, std::span<const ControlTemplate> controls) {
    return ui::DialogTemplate{
        l.dialogId, l.templateWidth, l.templateHeight, controls, ui::DlgKind::Popup, 0, ""};
}
constexpr ui::DialogTemplate kStm1Template = TemplateOf(kStm1, kStm1Controls);
constexpr ui::DialogTemplate kStm4Template = TemplateOf(kStm4, kStm4Controls);
constexpr ui::DialogTemplate kStm16Template = TemplateOf(kStm16, kStm16Controls);
constexpr ui::DialogTemplate kStm64Template = TemplateOf(kStm64, kStm64Controls);

constexpr setup::FrameButtonIds ButtonsOf(const L& l) {
    return {1769, 4240, 1330, l.finish, l.defaults};
}

// Keyed by Layout::variant. STM-64, variant 10, takes the default branch, so a further variant
// needs a case of its own or it would use the STM-64 record.
setup::CzvtAuMuxStep::Accessors AccessOf(int variant) {
    using A = uds::Accessor;
    switch (variant) {
    case 4:
        return {A::GetSTM1AU3MuxConfig, A::SetSTM1AU3MuxConfig, A::RestoreDefaultSTM1AU3MuxConfig};
    case 6:
        return {A::GetSTM4AU3MuxConfig, A::SetSTM4AU3MuxConfig, A::RestoreDefaultSTM4AU3MuxConfig};
    case 8:
        return {A::GetSTM16AU3MuxConfig, A::SetSTM16AU3MuxConfig,
                A::RestoreDefaultSTM16AU3MuxConfig};
    default:
        return {A::GetSTM64AU3MuxConfig, A::SetSTM64AU3MuxConfig,
                A::RestoreDefaultSTM64AU3MuxConfig};
    }
}

} // namespace au3_mux_steps

namespace setup {

// The base is built before m_layout is set, so its arguments come from the layout parameter.
// m_layout is a reference, so the layout must outlive the step; the constexpr rows above do.
CzvtAu3MuxStep::CzvtAu3MuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                               const Layout& layout)
    : CzvtAuMuxStep(dialogTemplate, args, au3_mux_steps::ButtonsOf(layout), layout.variant,
                    au3_mux_steps::AccessOf(layout.variant)),
      m_layout(layout) {
    MapCommand(layout.aug1, CBN_SELCHANGE, [this] { OnSelChangeAug1(); });
    MapCommand(layout.au3, CBN_SELCHANGE, [this] { OnSelChangeAu3(); });
    MapCommand(layout.unused, CBN_SELCHANGE, [this] { OnSelChangeUnusedContent(); });
    MapClick(IDC_TCM, [this] { OnClickActivateTcm(); });
}

void CzvtAu3MuxStep::InitStep() {
    using namespace au3_mux_steps;
    ApplyStepCaptions();
    SetWindowContextHelpId(static_cast<DWORD>(m_layout.dialogId));
    const ui::HelpRow help[] = {
        {m_layout.title, 188445},
        {4600, 552974},
        {m_layout.aug1Label, 188446},
        {m_layout.aug1, 188446},
        {m_layout.au3Label, 188447},
        {m_layout.au3, 188447},
        {m_layout.unusedLabel, 188448},
        {m_layout.unused, 188448},
        {m_layout.defaults, 552974},
        {m_layout.finish, 552974},
        {IDC_TCM, 188450},
    };
    SetMuxHelpTable(help, 188445);
    for (int id : {m_layout.aug1, m_layout.au3, m_layout.unused}) {
        GivePageFont(id);
    }
    Combo(m_layout.unused).FillFromTextIds(kUnusedIds, g_strVc3UnusedContent);
    CCustomComboBox& aug1 = Combo(m_layout.aug1);
    CCustomComboBox& au3 = Combo(m_layout.au3);
    aug1.ResetContent();
    au3.ResetContent();
    // Rows are added in numeric order because the record stores the row, not the number shown:
    // AU-3 "3" is row 2 and is stored as 2. Sorting these lists as text would break that.
    for (int i = 1; i <= 3; ++i) {
        au3.AddString(std::to_string(i));
    }
    for (int i = 1; i <= m_layout.aug1Count; ++i) {
        aug1.AddString(std::to_string(i));
    }
    // STM-1 on the electrical STM-1e line has its own help.
    if (IsStm1() && IsElectricalStm1Line()) {
        // Has to come after the general help id set above, which it replaces.
        SetWindowContextHelpId(97010);
    }
}

void CzvtAu3MuxStep::ApplyStepCaptions() {
    const TextTable& t = g_strAu3MuxCaptions;
    Control<CTvkStatic>(m_layout.title).SetCaption(t.Text(0));
    Control<CTvkStatic>(m_layout.aug1Label).SetCaption(t.Text(1));
    Control<CTvkStatic>(m_layout.au3Label).SetCaption(t.Text(2));
    Control<CTvkStatic>(m_layout.unusedLabel).SetCaption(t.Text(3));
    Control<CTvkStatic>(m_layout.loopLabel).SetCaption(t.Text(4));
}

void CzvtAu3MuxStep::ApplyFrameCaptions() {
    // The first five texts of the table belong to ApplyStepCaptions; Default takes entry 5 and
    // Finish entry 6.
    ApplyOwnFrameCaptions(g_strAu3MuxCaptions, 5, m_layout.defaults, m_layout.finish);
}

// The higher rates ask the host about fixed column 3 with their own rateIndex. STM-1 asks by the
// current column, 2 giving the pair (2, 4) and 3 giving (3, 5), and adds the TCM state; in other
// columns the button keeps its state.
void CzvtAu3MuxStep::UpdateFinishEnable() {
    SetupStepHost* host = Host();
    if (host == nullptr) {
        return;
    }
    if (!IsStm1()) {
        EnableButton(m_layout.finish, host->IsChoiceAllowed(3, m_layout.rateIndex,
                                                            au3_mux_steps::kAu3Level, -1) != 0);
        return;
    }
    const int column = host->GetCurrentColumn();
    if (column == 2 || column == 3) {
        EnableButton(m_layout.finish,
                     host->IsChoiceAllowed(column, column + 2, au3_mux_steps::kAu3Level,
                                           m_record[kTcmActive]) != 0);
    }
}

void CzvtAu3MuxStep::ReadRecord() {
    ReadLiveOrStaged();
}

void CzvtAu3MuxStep::ShowRecord() {
    using namespace au3_mux_steps;
    UpdateTcmButton(IsStm1());
    Combo(m_layout.aug1).SetCurSel(m_record[kAug1]);
    Combo(m_layout.au3).SetCurSel(m_record[kAu3]);
    Combo(m_layout.unused).SelectByItemData(m_record[kUnused]);
    UpdateData(FALSE);
}

void CzvtAu3MuxStep::OnSelChangeAug1() {
    // The byte is stored first because SendChange may send the whole record at once. The code
    // names the field: 2 for the AUG-1, 4 for the AU-3, 16 for the unused content.
    m_record[au3_mux_steps::kAug1] = static_cast<BYTE>(Combo(m_layout.aug1).GetCurSel());
    SendChange(2);
}

void CzvtAu3MuxStep::OnSelChangeAu3() {
    m_record[au3_mux_steps::kAu3] = static_cast<BYTE>(Combo(m_layout.au3).GetCurSel());
    SendChange(4);
}

void CzvtAu3MuxStep::OnSelChangeUnusedContent() {
    m_record[kUnused] = static_cast<BYTE>(Combo(m_layout.unused).GetSelectedItemData());
    SendChange(16);
}

void CzvtAu3MuxStep::OnClickActivateTcm() {
    // The Finish id and the level matter only for STM-1 when Mode() is not 0; ActivateTcm reads
    // them on no other path.
    ActivateTcm(IsStm1(), m_layout.finish, au3_mux_steps::kAu3Level);
}

bool CzvtAu3MuxStep::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, 17, 1);
    }
    return true;
}

// CreateStep is called in the leaf constructor, when CzvtAu3MuxStep is complete: the layout and
// the command map are in place, and virtual calls reach its overrides.
CzvtSTM1AU3MuxConfig::CzvtSTM1AU3MuxConfig(const StepArgs& args)
    : CzvtAu3MuxStep(au3_mux_steps::kStm1Template, args, au3_mux_steps::kStm1) {
    CreateStep();
}

CzvtSTM4AU3MuxConfig::CzvtSTM4AU3MuxConfig(const StepArgs& args)
    : CzvtAu3MuxStep(au3_mux_steps::kStm4Template, args, au3_mux_steps::kStm4) {
    CreateStep();
}

CzvtSTM16AU3MuxConfig::CzvtSTM16AU3MuxConfig(const StepArgs& args)
    : CzvtAu3MuxStep(au3_mux_steps::kStm16Template, args, au3_mux_steps::kStm16) {
    CreateStep();
}

CzvtSTM64AU3MuxConfig::CzvtSTM64AU3MuxConfig(const StepArgs& args)
    : CzvtAu3MuxStep(au3_mux_steps::kStm64Template, args, au3_mux_steps::kStm64) {
    CreateStep();
}

} // namespace setup
