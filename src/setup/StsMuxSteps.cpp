/*
 * Drives two high-rate STS multiplex dialogs with one base class whose Layout supplies the ids,
 * record size and field offsets. The settings live in a raw byte record that is read from and sent
 * to the target through accessors while the step is live, and otherwise read from and written to
 * the staged block. Each control handler writes its field, sets a code byte that names what
 * changed, and sends the whole record when the step may do so. The mode is the leading field: it
 * decides the timeslot list, the unused content list, the TCM button and whether Finish is
 * allowed. The two derived classes add only their templates, layouts and texts.
 */
#include "src/setup/StsMuxSteps.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/text/StsMuxTexts.h"

#include <cstring>
#include <string>

namespace sts_mux_steps {

using S = setup::CzvtHighStsMuxStep;
using ui::ControlTemplate;
using ui::Ctl;

// Byte offsets into the record, the same for both rates; the fields whose place differs are in
// Layout.
constexpr int kMode = 5;
constexpr int kTimeslot = 6; // 16-bit
constexpr int kUnused = 8;
constexpr int kCode = 4;
// Values for the code byte. The combined ones are sums of the single ones: mode and timeslot 1 + 2
// = 3, mode and unused content 1 + 4 = 5.
constexpr BYTE kCodeMode = 1;
constexpr BYTE kCodeTimeslot = 2;
constexpr BYTE kCodeModeAndTimeslot = 3;
constexpr BYTE kCodeUnused = 4;
constexpr BYTE kCodeModeAndUnused = 5;
constexpr BYTE kCodeTcm = 16;

// The staged block type and the diagram button number are both 7 but serve separate calls.
constexpr int kMuxBlock = 7;
constexpr int kMuxSlot = 7;
constexpr int kOpticalColumn = 3;
constexpr std::size_t kLineOwnerEntry = 8;
constexpr std::int32_t kUnusedIds[] = {0, 2, 3, -1};

// Channels of each mode: STS-1, STS-3c, STS-12c, STS-48c, STS-192c.
constexpr int kChannels48[] = {48, 16, 4, 1};
// Indexed by mode number, like the table above. Each entry is the line's STS-1 count divided by
// the channel width: for STS-12c, 192 / 12 = 16.
constexpr int kChannels192[] = {192, 64, 16, 4, 1};

// One TCM byte per mode is followed by the TCM active byte, so the offsets depend on the mode
// count: 23 + 4 = 27 here and 160 + 5 = 165 for OC-192. The record sizes 28 and 166 match the
// staged blocks of type 7, variants 2 and 3.
constexpr S::Layout kOc48{245, 1758, 28, 2, 4, 23, 27, 19};
constexpr S::Layout kOc192{352, 3951, 166, 3, 5, 160, 165, 23};

// One layout for both; the loop-through map and its controls stay hidden.
#define SUI_STS_MUX_CONTROLS(TITLE)                                                                  \
    {TITLE, Ctl::TvkLabel, "STS MUX Configuration", 0, false, {8, 6, 320, 14}},                      \
        {S::IDC_MODE_LABEL, Ctl::TvkLabel, "Mode", 0, false, {8, 30, 110, 12}},                      \
        {S::IDC_MODE, Ctl::Combo, "", 0, false, {126, 28, 90, 14}},                                  \
        {S::IDC_TCM, Ctl::TvkButton,   "Activate TCM", ui::style::kTvkToggle,                        \
         false,      {236, 27, 84, 16}},                                                             \
        {S::IDC_TIMESLOT_LABEL, Ctl::TvkLabel, "Selected STS Timeslot", 0, false, {8, 50, 110, 12}}, \
        {S::IDC_TIMESLOT, Ctl::Combo, "", 0, false, {126, 48, 90, 14}},                              \
        {S::IDC_UNUSED_LABEL, Ctl::TvkLabel, "Unused STS Content", 0, false, {8, 70, 110, 12}},      \
        {S::IDC_UNUSED, Ctl::Combo, "", 0, false, {126, 68, 150, 14}},                               \
        {1623, Ctl::TvkLabel, "", 0, true, {8, 90, 110, 12}},                                        \
        {1112, Ctl::TvkLabel, "", 0, true, {126, 90, 40, 12}},                                       \
        {1326, Ctl::TvkButton, "On", 0, true, {170, 88, 30, 14}},                                    \
        {1334, Ctl::TvkButton, "Off", 0, true, {204, 88, 30, 14}},                                   \
        {4847, Ctl::Frame, "", 0, true, {4, 86, 320, 18}},                                           \
        {4600, Ctl::Static, "", 0, true, {4, 104, 320, 22}},                                         \
        {1060, Ctl::TvkButton, "Default", 0, false, {10, 106, 52, 18}},                              \
        {1330, Ctl::TvkButton, "Cancel", 0, false, {100, 106, 52, 18}},                              \
        {1769, Ctl::TvkButton, "Back", 0, false, {158, 106, 52, 18}},                                \
        {4240, Ctl::TvkButton, "Next", 0, false, {216, 106, 52, 18}},                                \
        {1322, Ctl::TvkButton, "Finish", 0, false, {274, 106, 52, 18}},

// The lists differ only in the title's control id. The macro ends in a comma, which an initializer
// list accepts.
constexpr ControlTemplate kOc48Controls[] = {SUI_STS_MUX_CONTROLS(1758)};
constexpr ControlTemplate kOc192Controls[] = {SUI_STS_MUX_CONTROLS(3951)};
#undef SUI_STS_MUX_CONTROLS

constexpr ui::DialogTemplate kOc48Template{245, 336, 154, kOc48Controls, ui::DlgKind::Popup, 0, ""};
constexpr ui::DialogTemplate kOc192Template{352, 336, 129, kOc192Controls, ui::DlgKind::Popup,
                                            0,   ""};

constexpr ui::HelpRow kOc48Help[] = {
    {1758, 188432}, {4600, 552974}, {1790, 188433}, {1071, 188433}, {1759, 188434}, {1068, 188434},
    {1761, 188435}, {1087, 188435}, {1060, 552974}, {1322, 552974}, {4910, 188437},
};
constexpr ui::HelpRow kOc192Help[] = {
    {3951, 188432}, {4600, 552974}, {1790, 188433}, {1071, 188433}, {1759, 188434}, {1068, 188434},
    {1761, 188435}, {1087, 188435}, {4910, 188437}, {1060, 552974}, {1322, 552974},
};

// The three accessors of one rate, kept together so that reading, sending and restoring always
// address the same record.
struct Accessors {
    uds::Accessor get, set, restore;
};
constexpr Accessors kOc48Access{uds::Accessor::GetSTS48MuxConfig, uds::Accessor::SetSTS48MuxConfig,
                                uds::Accessor::RestoreDefaultSTS48MuxConfig};
constexpr Accessors kOc192Access{uds::Accessor::GetSTS192MuxConfig,
                                 uds::Accessor::SetSTS192MuxConfig,
                                 uds::Accessor::RestoreDefaultSTS192MuxConfig};

const Accessors& AccessOf(const S::Layout& layout) {
    // Any variant other than 2 is taken as OC-192, so a further rate would need a case here and in
    // ChannelsOf.
    return layout.variant == 2 ? kOc48Access : kOc192Access;
}

// Tells how many timeslots a mode offers: OC-48 mode 1 (STS-3c) gives 16. A mode outside the table
// comes back unchanged, so -1 yields an empty timeslot list.
int ChannelsOf(const S::Layout& layout, int mode) {
    if (mode < 0 || mode >= layout.modes) {
        return mode;
    }
    return layout.variant == 2 ? kChannels48[mode] : kChannels192[mode];
}

} // namespace sts_mux_steps

namespace setup {

// Does not create the window: Captions and ModeNames belong to the derived classes, and a virtual
// call made from this constructor would not reach them.
CzvtHighStsMuxStep::CzvtHighStsMuxStep(const ui::DialogTemplate& dialogTemplate,
                                       const StepArgs& args, const Layout& layout)
    : CSetupStepFrame(dialogTemplate, args), m_layout(layout),
      m_record(static_cast<std::size_t>(layout.recordSize)) {
    MapCommand(IDC_MODE, CBN_SELCHANGE, [this] { OnSelChangeMode(); });
    MapCommand(IDC_TIMESLOT, CBN_SELCHANGE, [this] { OnSelChangeTimeslot(); });
    MapCommand(IDC_UNUSED, CBN_SELCHANGE, [this] { OnSelChangeUnusedContent(); });
    MapClick(IDC_TCM, [this] { OnClickActivateTcm(); });
}

// Decides where the record comes from and whether an edit is sent at once. It asks the host each
// time, so the answer can change while the step is open.
bool CzvtHighStsMuxStep::IsLive() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(sts_mux_steps::kMuxSlot) != 0;
}

// The record is a plain byte array, so the 16-bit field is copied out rather than read through a
// cast pointer. It counts from 0: a stored 0 is the entry shown as 1.
int CzvtHighStsMuxStep::Timeslot() const {
    WORD value = 0;
    std::memcpy(&value, m_record.data() + sts_mux_steps::kTimeslot, 2);
    return value;
}

void CzvtHighStsMuxStep::SetTimeslot(int value) {
    const WORD word = static_cast<WORD>(value);
    std::memcpy(m_record.data() + sts_mux_steps::kTimeslot, &word, 2);
}

void CzvtHighStsMuxStep::InitStep() {
    using namespace sts_mux_steps;
    ApplyStepCaptions();
    SetWindowContextHelpId(static_cast<DWORD>(m_layout.dialogId));
    if (m_layout.variant == 2) {
        SetMuxHelpTable(kOc48Help, 188432);
    } else {
        SetMuxHelpTable(kOc192Help, 188432);
    }
    for (int id : {IDC_MODE, IDC_TIMESLOT, IDC_UNUSED}) {
        GivePageFont(id);
    }
    // OC-48 fills this list up front; for either rate FillTimeslotList fills it again once a mode
    // is known.
    if (m_layout.variant == 2) {
        FillUnusedContent();
    }
    // The mode list is built once: every mode for the rate's STS path test or a free line, else
    // STS-1 alone.
    bool every = true;
    if (Data() != nullptr) {
        uds::ResourceOwnership table{};
        // An entry that the call leaves untouched then reads as -1, a free line.
        table.fill(-1);
        Data()->GetResourceOwnership(table);
        const int owner = table[kLineOwnerEntry];
        // Owners 0 and 1 each have a test type of their own in the test case record, at offsets 4
        // and 21. The type is copied out because offset 21 is not aligned for a DWORD.
        if (owner == 0 || owner == 1) {
            std::array<BYTE, 98> testCase{};
            uds::Args get;
            get.record = testCase.data();
            Data()->RunAccessor(uds::Accessor::GetTestCaseConfig, get);
            DWORD type = 0;
            std::memcpy(&type, testCase.data() + (owner == 0 ? 4 : 21), 4);
            every = static_cast<int>(type) == m_layout.pathTestType;
        } else if (owner != -1) {
            // Any other owner leaves STS-1 as the only mode.
            every = false;
        }
    }
    CCustomComboBox& modes = Combo(IDC_MODE);
    modes.ResetContent();
    for (int mode = 0; mode < (every ? m_layout.modes : 1); ++mode) {
        const int at = modes.AddString(ModeNames().Text(static_cast<std::size_t>(mode)));
        // The mode number is kept as item data, because ReadRecord may delete entries and a
        // position would then no longer equal the mode.
        modes.SetItemData(at, static_cast<std::uintptr_t>(mode));
    }
}

void CzvtHighStsMuxStep::ApplyStepCaptions() {
    const TextTable& t = Captions();
    Control<CTvkStatic>(m_layout.titleId).SetCaption(t.Text(0));
    Control<CTvkStatic>(IDC_MODE_LABEL).SetCaption(t.Text(1));
    Control<CTvkStatic>(IDC_TIMESLOT_LABEL).SetCaption(t.Text(2));
    Control<CTvkStatic>(IDC_UNUSED_LABEL).SetCaption(t.Text(3));
}

void CzvtHighStsMuxStep::FillUnusedContent() {
    Combo(IDC_UNUSED).FillFromTextIds(sts_mux_steps::kUnusedIds, g_strOcnUnusedStsContent);
}

// Rebuilds the lists that depend on the mode. It reads the record's timeslot but does not change
// it, so a caller that needs the two to agree must store the new selection, as OnSelChangeMode
// does.
void CzvtHighStsMuxStep::FillTimeslotList(int mode) {
    using namespace sts_mux_steps;
    CCustomComboBox& slots = Combo(IDC_TIMESLOT);
    slots.ResetContent();
    // The last mode fills the whole line with one channel, so no unused timeslot remains to choose
    // content for.
    const bool highest = mode == m_layout.modes - 1;
    if (highest) {
        Combo(IDC_UNUSED).ResetContent();
        GetDlgItem(IDC_UNUSED)->EnableWindow(FALSE);
        Control<CTvkStatic>(IDC_UNUSED_LABEL).Enable(false);
    } else {
        FillUnusedContent();
        GetDlgItem(IDC_UNUSED)->EnableWindow(TRUE);
        Control<CTvkStatic>(IDC_UNUSED_LABEL).Enable(true);
    }
    // Comes after the refill, because the list must hold its entries before one can be selected.
    Combo(IDC_UNUSED).SelectByItemData(m_record[kUnused]);
    const int n = ChannelsOf(m_layout, mode);
    for (int i = 1; i <= n; ++i) {
        slots.AddString(std::to_string(i));
    }
    // A timeslot beyond the new count falls back to the first entry: index 20 is kept under STS-1
    // with 48 channels but becomes 0 under STS-3c with 16.
    slots.SetCurSel(Timeslot() < n ? Timeslot() : 0);
}

// TCM is offered only when the byte for the current mode is nonzero: OC-48 mode 2 looks at byte 23
// + 2 = 25. Otherwise the button shows as off and disabled, while the active byte in the record is
// left alone.
void CzvtHighStsMuxStep::UpdateTcmButton() {
    const int mode = m_record[sts_mux_steps::kMode];
    const bool capable = mode >= 0 && mode < m_layout.modes &&
                         m_record[static_cast<std::size_t>(m_layout.tcmBytes + mode)] != 0;
    CTvkBttn& tcm = Control<CTvkBttn>(IDC_TCM);
    tcm.SetValue(capable ? m_record[static_cast<std::size_t>(m_layout.tcmActive)] : 0);
    tcm.Enable(capable);
}

void CzvtHighStsMuxStep::ReadRecord() {
    using namespace sts_mux_steps;
    if (!IsLive()) {
        // The staged path returns here, so the list of modes is trimmed only for a live step.
        ReadStaged(kMuxBlock, m_layout.variant, m_record);
        return;
    }
    if (Data() != nullptr) {
        uds::Args get;
        get.record = m_record.data();
        Data()->RunAccessor(AccessOf(m_layout).get, get);
    }
    // While TCM is active, a class that asks for it loses the modes whose TCM byte is 0.
    if (m_record[static_cast<std::size_t>(m_layout.tcmActive)] == 1 && DeletesModesWithoutTcm()) {
        CCustomComboBox& modes = Combo(IDC_MODE);
        // Runs from the end, since deleting an entry shifts the ones after it.
        for (int i = modes.GetCount() - 1; i >= 0; --i) {
            const auto mode = static_cast<int>(modes.GetItemData(i));
            if (mode >= 0 && mode < m_layout.modes &&
                m_record[static_cast<std::size_t>(m_layout.tcmBytes + mode)] == 0) {
                modes.DeleteString(i);
            }
        }
    }
}

// Puts the record on the controls. The mode is selected before the timeslots are filled, as their
// number comes from the selected mode.
void CzvtHighStsMuxStep::ShowRecord() {
    using namespace sts_mux_steps;
    UpdateTcmButton();
    CCustomComboBox& modes = Combo(IDC_MODE);
    const bool found = modes.SelectByItemData(m_record[kMode]) != 0;
    FillTimeslotList(modes.GetSelectedItemData());
    UpdateData(FALSE);
    // The record's mode may be missing from a shortened list. The record then takes over what the
    // lists show, and a live step sends that with code 5, so screen and target do not differ.
    if (!found) {
        Disarm();
        m_record[kMode] = static_cast<BYTE>(modes.GetSelectedItemData());
        m_record[kUnused] = static_cast<BYTE>(Combo(IDC_UNUSED).GetSelectedItemData());
        m_record[kCode] = kCodeModeAndUnused;
        if (IsLive()) {
            Send();
        }
    }
}

// The answer depends on the mode, so it must be asked again after a mode change. Without a host
// Finish is disabled.
void CzvtHighStsMuxStep::UpdateFinishEnable() {
    EnableButton(ButtonIds().finish,
                 Host() != nullptr &&
                     Host()->IsChoiceAllowed(sts_mux_steps::kOpticalColumn, m_layout.variant,
                                             m_record[sts_mux_steps::kMode], -1) != 0);
}

// Sends the entire record, so the caller sets the code byte first. Without a data object nothing
// happens.
void CzvtHighStsMuxStep::Send() {
    if (Data() == nullptr) {
        return;
    }
    Disarm();
    uds::Args set;
    set.source = m_record.data();
    Data()->RunAccessor(sts_mux_steps::AccessOf(m_layout).set, set);
}

void CzvtHighStsMuxStep::OnSelChangeMode() {
    using namespace sts_mux_steps;
    Disarm();
    m_record[kMode] = static_cast<BYTE>(Combo(IDC_MODE).GetSelectedItemData());
    FillTimeslotList(m_record[kMode]);
    const int position = Combo(IDC_TIMESLOT).GetCurSel();
    // The refill may have moved the selection. Going from STS-1 to STS-3c with timeslot 20 stores
    // 0 and code 3; with timeslot 5 the position stays and the code is 1.
    if (position != Timeslot()) {
        SetTimeslot(position);
        m_record[kCode] = kCodeModeAndTimeslot;
    } else {
        m_record[kCode] = kCodeMode;
    }
    if (IsLive()) {
        // A wizard step that is not live has only its Finish button to bring up to date; the
        // record waits for StoreStaged.
        Send();
    } else if (Mode() == 1) {
        UpdateFinishEnable();
    }
    // Runs after the mode is stored, because the TCM byte it tests is picked by the record's mode.
    UpdateTcmButton();
}

void CzvtHighStsMuxStep::OnSelChangeTimeslot() {
    using namespace sts_mux_steps;
    Disarm();
    // The list position is stored as it is, one less than the number shown.
    SetTimeslot(Combo(IDC_TIMESLOT).GetCurSel());
    m_record[kCode] = kCodeTimeslot;
    if (IsLive()) {
        Send();
    }
}

void CzvtHighStsMuxStep::OnSelChangeUnusedContent() {
    using namespace sts_mux_steps;
    Disarm();
    m_record[kUnused] = static_cast<BYTE>(Combo(IDC_UNUSED).GetSelectedItemData());
    m_record[kCode] = kCodeUnused;
    if (IsLive()) {
        Send();
    }
}

void CzvtHighStsMuxStep::OnClickActivateTcm() {
    using namespace sts_mux_steps;
    Disarm();
    m_record[static_cast<std::size_t>(m_layout.tcmActive)] =
        Control<CTvkBttn>(IDC_TCM).GetValue() != 0 ? 1 : 0;
    // Code 16 and the send belong to mode 0. In another mode the click changes the active byte in
    // the record alone.
    if (Mode() == 0) {
        m_record[kCode] = kCodeTcm;
        Send();
    }
}

// Writes the whole record, including the code byte left by the last edit.
void CzvtHighStsMuxStep::StoreStaged() {
    WriteStaged(sts_mux_steps::kMuxBlock, m_layout.variant, m_record);
}

// Opens 112 with argument 16, the same move RouteOf gives for ids 245 and 352. The result is true
// even when there is no host to open it.
bool CzvtHighStsMuxStep::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(112, 16, 1);
    }
    return true;
}

bool CzvtHighStsMuxStep::OpenNextTarget() {
    if (Host() != nullptr) {
        // 265 is the choice dialog and 16 its step number, again as in RouteOf.
        Host()->OpenConfigDialog(265, 16, 1);
    }
    return true;
}

// Asks the target for its defaults but does not read them back, so m_record still holds the
// earlier values afterwards.
void CzvtHighStsMuxStep::RestoreDefault() {
    if (Data() != nullptr) {
        uds::Args none;
        Data()->RunAccessor(sts_mux_steps::AccessOf(m_layout).restore, none);
    }
}

CzvtOC48MuxConfig::CzvtOC48MuxConfig(const StepArgs& args)
    : CzvtHighStsMuxStep(sts_mux_steps::kOc48Template, args, sts_mux_steps::kOc48) {
    // Called in the derived constructor, where the virtual text tables already resolve to this
    // class; the same holds for OC-192 below.
    CreateStep();
}

const TextTable& CzvtOC48MuxConfig::Captions() const {
    return g_strOc48MuxCaptions;
}

const TextTable& CzvtOC48MuxConfig::ModeNames() const {
    return g_strOc48StsMappings;
}

CzvtOC192MuxConfig::CzvtOC192MuxConfig(const StepArgs& args)
    : CzvtHighStsMuxStep(sts_mux_steps::kOc192Template, args, sts_mux_steps::kOc192) {
    CreateStep();
}

const TextTable& CzvtOC192MuxConfig::Captions() const {
    return g_strSts192MuxCaptions;
}

const TextTable& CzvtOC192MuxConfig::ModeNames() const {
    return g_strStsConcatenations;
}

} // namespace setup
