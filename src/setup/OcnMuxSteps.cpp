/*
 * Runs the OC-3 and OC-12 multiplex steps from one base class, with a Layout of record offsets,
 * sizes and control ids in place of separate code. The working record holds the mapping mode,
 * timeslot, unused content, one loop-through mask per mode and the TCM state; handlers edit it,
 * set a change code and may send it at once. On a refresh, ReadRecord loads the record and keeps
 * the mode list current, and ShowRecord then uses the mode saved by ReadRecord to decide whether
 * the grid must be rebuilt. The grid is enabled by the connector's clock setting, not by this
 * record.
 */
#include "src/setup/OcnMuxSteps.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/StsMuxTexts.h"

#include <QWidget>

#include <cstring>
#include <string>

namespace ocn_mux_steps {

using S = setup::CzvtLowStsMuxStep;
using ui::ControlTemplate;
using ui::Ctl;

// Offsets shared by both layouts. The timeslot starts at 6 in both, but OC-12 uses two bytes
// there, so the offsets after it differ and live in the layout.
constexpr int kMode = 5;
constexpr int kTimeslot = 6;
constexpr int kCode = 4;
constexpr int kMuxBlock = 7;
constexpr int kConnectorBlock = 3;
constexpr int kMuxSlot = 7;
constexpr int kTributarySlot = 9;
constexpr int kOpticalColumn = 3;
constexpr int kClockLoopTimed = 1;
constexpr int kConnectorClock = 7;
constexpr COLORREF kOnColour = 0xE7B899;
constexpr COLORREF kOffColour = 0xE08B46;
// Text ids offered for unused content, with -1 ending the list; the ids double as the codes stored
// in the record.
constexpr std::int32_t kUnusedIds[] = {0, 2, 3, -1};

// Two modes: three channels, then a single one. The record is 15 bytes long, with one-byte masks
// at 8 and 9, TCM capability bytes at 12 and 13, and the TCM active flag at 14.
constexpr S::Layout kOc3{114,
                         0,
                         15,
                         2,
                         1,
                         7,
                         {8, 9, 0},
                         {1, 1, 0},
                         12,
                         14,
                         {3, 1, 0},
                         {1, 1, 0},
                         {3, 1, 0},
                         {4752, 4753, 0},
                         {4754, 4751, 0},
                         1792,
                         1620,
                         1626,
                         1621,
                         1622,
                         7,
                         10,
                         10};
// Three modes of 12, 4 and 1 channels. Twelve cells do not fit in one byte, so the first mask
// takes two bytes at 9; the others are single bytes at 11 and 12. The capability bytes run from 15
// to 17 and the active flag is at 18.
constexpr S::Layout kOc12{244,
                          1,
                          19,
                          3,
                          2,
                          8,
                          {9, 11, 12},
                          {2, 1, 1},
                          15,
                          18,
                          {12, 4, 1},
                          {3, 1, 1},
                          {4, 4, 1},
                          {4750, 4751, 4752},
                          {4755, 4754, 4753},
                          1788,
                          1620,
                          1621,
                          1625,
                          1622,
                          12,
                          15,
                          15};

// Three placeholders mark the grid area, one for each mode, and a frame goes with each;
// BuildLoopThroughGrid shows the frame of the current mode and creates the grid on its
// placeholder.
constexpr ControlTemplate kOc12Controls[] = {
    {1620, Ctl::TvkLabel, "STS-12 MUX Configuration", 0, false, {8, 6, 214, 14}},
    {1621, Ctl::TvkLabel, "Mode", 0, false, {4, 28, 104, 12}},
    {S::IDC_MODE, Ctl::Combo, "", 0, false, {110, 26, 58, 14}},
    {S::IDC_TCM, Ctl::TvkButton, "Activate TCM", ui::style::kTvkToggle, false, {172, 25, 54, 16}},
    {1625, Ctl::TvkLabel, "Selected STS Timeslot", 0, false, {4, 48, 104, 12}},
    {S::IDC_TIMESLOT, Ctl::Combo, "", 0, false, {110, 46, 58, 14}},
    {1622, Ctl::TvkLabel, "Unused STS Content", 0, false, {4, 68, 104, 12}},
    {S::IDC_UNUSED, Ctl::Combo, "", 0, false, {110, 66, 114, 14}},
    {4847, Ctl::Frame, "", 0, false, {4, 84, 222, 118}},
    {S::IDC_LOOP_LABEL, Ctl::TvkLabel, "Individual level LoopThrough", 0, false, {8, 88, 214, 12}},
    {4750, Ctl::Static, "", 0, true, {20, 104, 190, 66}},
    {4751, Ctl::Static, "", 0, true, {20, 124, 190, 20}},
    {4752, Ctl::Static, "", 0, true, {95, 124, 40, 20}},
    {4755, Ctl::Frame, "", 0, false, {16, 100, 198, 74}},
    {4754, Ctl::Frame, "", 0, true, {16, 120, 198, 28}},
    {4753, Ctl::Frame, "", 0, true, {91, 120, 48, 28}},
    {1788, Ctl::OwnerDraw, "", 0, false, {20, 104, 190, 66}},
    {S::IDC_SET_ALL, Ctl::TvkLabel, "Set ALL", 0, false, {20, 180, 60, 12}},
    {S::IDC_ALL_ON, Ctl::TvkButton, "On", 0, false, {90, 178, 40, 16}},
    {S::IDC_ALL_OFF, Ctl::TvkButton, "Off", 0, false, {136, 178, 40, 16}},
    {4600, Ctl::Static, "", 0, true, {4, 204, 222, 24}},
    {1060, Ctl::TvkButton, "Default", 0, false, {6, 222, 40, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {52, 222, 40, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {96, 222, 40, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {140, 222, 40, 18}},
    {1322, Ctl::TvkButton, "Finish", 0, false, {184, 222, 40, 18}},
};
constexpr ui::DialogTemplate kOc12Template{244, 230, 250, kOc12Controls, ui::DlgKind::Popup, 0, ""};

constexpr ControlTemplate kOc3Controls[] = {
    {1620, Ctl::TvkLabel, "STS-3 MUX Configuration", 0, false, {8, 6, 225, 14}},
    {1626, Ctl::TvkLabel, "Mode:", 0, false, {4, 28, 104, 12}},
    {S::IDC_MODE, Ctl::Combo, "", 0, false, {110, 26, 58, 14}},
    {S::IDC_TCM, Ctl::TvkButton, "Activate TCM", ui::style::kTvkToggle, false, {172, 25, 60, 16}},
    {1621, Ctl::TvkLabel, "Selected STS Timeslot", 0, false, {4, 48, 104, 12}},
    {S::IDC_TIMESLOT, Ctl::Combo, "", 0, false, {110, 46, 58, 14}},
    {1622, Ctl::TvkLabel, "Unused STS Content", 0, false, {4, 68, 104, 12}},
    {S::IDC_UNUSED, Ctl::Combo, "", 0, false, {110, 66, 114, 14}},
    {4847, Ctl::Frame, "", 0, false, {4, 84, 233, 50}},
    {S::IDC_LOOP_LABEL, Ctl::TvkLabel, "Individual Level LoopThrough", 0, false, {8, 88, 225, 12}},
    {4752, Ctl::Static, "", 0, true, {40, 106, 150, 20}},
    {4753, Ctl::Static, "", 0, true, {95, 106, 40, 20}},
    {4754, Ctl::Frame, "", 0, false, {36, 102, 158, 28}},
    {4751, Ctl::Frame, "", 0, true, {91, 102, 48, 28}},
    {1792, Ctl::OwnerDraw, "", 0, false, {40, 106, 150, 20}},
    {4600, Ctl::Static, "", 0, true, {4, 136, 233, 24}},
    {1060, Ctl::TvkButton, "Default", 0, false, {6, 152, 42, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {60, 152, 42, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {106, 152, 42, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {152, 152, 42, 18}},
    {1322, Ctl::TvkButton, "Finish", 0, false, {196, 152, 42, 18}},
};
constexpr ui::DialogTemplate kOc3Template{114, 241, 178, kOc3Controls, ui::DlgKind::Popup, 0, ""};

constexpr ui::HelpRow kOc12Help[] = {
    {1620, 188432}, {4600, 552974}, {1621, 188433}, {1071, 188433}, {1625, 188434},
    {1068, 188434}, {1622, 188435}, {1087, 188435}, {1623, 188436}, {4847, 188436},
    {1060, 552974}, {1322, 552974}, {4910, 188437},
};
constexpr ui::HelpRow kOc3Help[] = {
    {1620, 188432}, {4600, 552974}, {1626, 188433}, {1071, 188433}, {1621, 188434},
    {1068, 188434}, {1622, 188435}, {1087, 188435}, {1623, 188436}, {4847, 188436},
    {1060, 552974}, {1322, 552974}, {4910, 188437},
};

struct Accessors {
    uds::Accessor get, set, restore, connector;
};
const Accessors& AccessOf(const S::Layout& layout) {
    using A = uds::Accessor;
    static constexpr Accessors kOc3Access{A::GetSTS3MuxConfig, A::SetSTS3MuxConfig,
                                          A::RestoreDefaultSTS3MuxConfig, A::GetOC3ConnectorConfig};
    static constexpr Accessors kOc12Access{A::GetSTS12MuxConfig, A::SetSTS12MuxConfig,
                                           A::RestoreDefaultSTS12MuxConfig,
                                           A::GetOC12ConnectorConfig};
    return layout.variant == 0 ? kOc3Access : kOc12Access;
}

} // namespace ocn_mux_steps

namespace setup {

// CreateStep is left to the derived constructors: while this base is being constructed, virtual
// calls cannot reach their ApplyLabels and ModeNames.
CzvtLowStsMuxStep::CzvtLowStsMuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                                     const Layout& layout)
    : CSetupStepFrame(dialogTemplate, args), m_layout(layout),
      m_record(static_cast<std::size_t>(layout.recordSize)) {
    MapCommand(IDC_MODE, CBN_SELCHANGE, [this] { OnSelChangeMode(); });
    MapCommand(IDC_TIMESLOT, CBN_SELCHANGE, [this] { OnSelChangeTimeslot(); });
    MapCommand(IDC_UNUSED, CBN_SELCHANGE, [this] { OnSelChangeUnusedContent(); });
    MapClick(IDC_TCM, [this] { OnClickActivateTcm(); });
    MapCommand(layout.gridId, BN_CLICKED, [this] { OnGridClick(); });
    MapClick(IDC_ALL_ON, [this] { OnClickAll(false); });
    MapClick(IDC_ALL_OFF, [this] { OnClickAll(true); });
}

CCustomFlexgrid& CzvtLowStsMuxStep::Grid() {
    return Control<CCustomFlexgrid>(m_layout.gridId);
}

// Live means that the host's diagram button for the multiplex is down; without a host the step is
// never live. This is a separate question from Mode(), which some handlers test instead.
bool CzvtLowStsMuxStep::IsLive() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(ocn_mux_steps::kMuxSlot) != 0;
}

int CzvtLowStsMuxStep::Timeslot() const {
    if (m_layout.timeslotWidth == 1) {
        return m_record[ocn_mux_steps::kTimeslot];
    }
    WORD value = 0;
    std::memcpy(&value, m_record.data() + ocn_mux_steps::kTimeslot, 2);
    return value;
}

void CzvtLowStsMuxStep::SetTimeslot(int value) {
    if (m_layout.timeslotWidth == 1) {
        m_record[ocn_mux_steps::kTimeslot] = static_cast<BYTE>(value);
        return;
    }
    const WORD word = static_cast<WORD>(value);
    std::memcpy(m_record.data() + ocn_mux_steps::kTimeslot, &word, 2);
}

// Each mode has its own mask, one or two bytes wide. A mode outside the layout reads as 0, which
// draws as "On" in every cell.
unsigned CzvtLowStsMuxStep::Mask(int mode) const {
    if (mode < 0 || mode >= m_layout.modes) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(m_layout.maskAt[static_cast<std::size_t>(mode)]);
    if (m_layout.maskWidth[static_cast<std::size_t>(mode)] == 2) {
        WORD value = 0;
        std::memcpy(&value, m_record.data() + at, 2);
        return value;
    }
    return m_record[at];
}

// Writes at the mode's own width, so higher bits are dropped; a mode outside the layout writes
// nothing.
void CzvtLowStsMuxStep::SetMask(int mode, unsigned value) {
    if (mode < 0 || mode >= m_layout.modes) {
        return;
    }
    const auto at = static_cast<std::size_t>(m_layout.maskAt[static_cast<std::size_t>(mode)]);
    if (m_layout.maskWidth[static_cast<std::size_t>(mode)] == 2) {
        const WORD word = static_cast<WORD>(value);
        std::memcpy(m_record.data() + at, &word, 2);
    } else {
        m_record[at] = static_cast<BYTE>(value);
    }
}

void CzvtLowStsMuxStep::InitStep() {
    using namespace ocn_mux_steps;
    m_cellCount = 0;
    // Zeroed codes make the first live refresh see a changed test code, unless that code is itself
    // 0, and so rebuild the mode list.
    m_testCase.fill(0);
    SetWindowContextHelpId(static_cast<DWORD>(m_layout.dialogId));
    if (IsOc3()) {
        SetMuxHelpTable(kOc3Help, 188432);
    } else {
        SetMuxHelpTable(kOc12Help, 188432);
    }
    if (Mode() == 0) {
        if (Data() != nullptr) {
            uds::Args get;
            get.record = m_record.data();
            Data()->RunAccessor(AccessOf(m_layout).get, get);
        }
    } else {
        ReadStaged(kMuxBlock, m_layout.variant, m_record);
    }
    ApplyStepCaptions();
    for (int id : {IDC_MODE, IDC_TIMESLOT, IDC_UNUSED}) {
        GivePageFont(id);
    }
    FillUnusedContent();
    // The template's entries until the first refresh rebuilds the list.
    CCustomComboBox& modes = Combo(IDC_MODE);
    for (int mode = 0; mode < m_layout.modes; ++mode) {
        const int at = modes.AddString(ModeNames().Text(static_cast<std::size_t>(mode)));
        modes.SetItemData(at, static_cast<std::uintptr_t>(mode));
    }
    BuildLoopThroughGrid();
}

void CzvtLowStsMuxStep::ApplyStepCaptions() {
    ApplyLabels();
}

void CzvtLowStsMuxStep::FillUnusedContent() {
    Combo(IDC_UNUSED).FillFromTextIds(ocn_mux_steps::kUnusedIds, g_strOcnUnusedStsContent);
}

// Refills the timeslot list for a mode and keeps the stored timeslot selected if it still fits.
// With OC-12, stored timeslot 7 stays selected in the 12-channel mode but falls to entry 0 in the
// 4-channel mode. The record is not changed here; OnSelChangeMode compares and stores the new
// position.
void CzvtLowStsMuxStep::FillTimeslotList(int mode) {
    CCustomComboBox& slots = Combo(IDC_TIMESLOT);
    slots.ResetContent();
    int n = mode;
    if (mode >= 0 && mode < m_layout.modes) {
        n = m_layout.channels[static_cast<std::size_t>(mode)];
        // The last mode has a single channel, so no timeslot is left unused: the content list is
        // emptied and disabled.
        const bool highest = mode == m_layout.modes - 1;
        if (highest) {
            Combo(IDC_UNUSED).ResetContent();
        } else {
            FillUnusedContent();
        }
        GetDlgItem(IDC_UNUSED)->EnableWindow(highest ? FALSE : TRUE);
        Control<CTvkStatic>(m_layout.unusedLabelId).Enable(!highest);
    }
    Combo(IDC_UNUSED).SelectByItemData(m_record[static_cast<std::size_t>(m_layout.unusedAt)]);
    for (int i = 1; i <= n; ++i) {
        slots.AddString(std::to_string(i));
    }
    slots.SetCurSel(Timeslot() < n ? Timeslot() : 0);
}

// Each mode has a capability byte. OC-12 enables the button for any nonzero value; OC-3 requires
// exactly 1 and, in mode 0, also that the tributary button is up. A mode without the capability
// shows the button as off, whatever the stored active flag says.
void CzvtLowStsMuxStep::UpdateTcmButton() {
    const int mode = m_record[ocn_mux_steps::kMode];
    const BYTE capable = mode >= 0 && mode < m_layout.modes
                             ? m_record[static_cast<std::size_t>(m_layout.tcmBytes + mode)]
                             : 0;
    bool enabled = capable != 0;
    if (IsOc3()) {
        enabled =
            capable == 1 && !(Mode() == 0 && Host() != nullptr &&
                              Host()->IsDiagramButtonDown(ocn_mux_steps::kTributarySlot) != 0);
    }
    CTvkBttn& tcm = Control<CTvkBttn>(IDC_TCM);
    tcm.SetValue(capable != 0 ? m_record[static_cast<std::size_t>(m_layout.tcmActive)] : 0);
    tcm.Enable(enabled);
}

// Recreates the grid for the record's mode: with OC-12 that is 12, 4 or 1 cells. m_cellCount is
// set here and limits DrawMap, so a map must be drawn after this call, not before. A mode outside
// the layout leaves the present grid and count as they are.
void CzvtLowStsMuxStep::BuildLoopThroughGrid() {
    using namespace ocn_mux_steps;
    const int mode = m_record[kMode];
    if (mode >= 0 && mode < m_layout.modes) {
        const auto m = static_cast<std::size_t>(mode);
        for (std::size_t i = 0; i < static_cast<std::size_t>(m_layout.modes); ++i) {
            ShowControl(m_layout.frames[i], i == m);
        }
        m_cellCount = m_layout.rows[m] * m_layout.columns[m];
        RECT rect{};
        if (CWnd* holder = GetDlgItem(m_layout.placeholders[m]);
            holder != nullptr && holder->Widget() != nullptr) {
            const QRect g = holder->Widget()->geometry();
            rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        }
        CCustomFlexgrid& grid = Grid();
        grid.Create(rect);
        grid.CreateGrid(m_layout.rows[m], m_layout.columns[m], 0, nullptr, 2, 0, 1);
        grid.DefineState(0, g_strOnOff.Text(0), kOnColour, 0, 1);
        grid.DefineState(1, g_strOnOff.Text(1), kOffColour, 0, 1);
    }
    RefreshConnectorState();
}

// The grid is enabled only while the connector's clock byte is 1. The buffer starts as zeros, so
// without a data layer the grid ends up disabled.
void CzvtLowStsMuxStep::RefreshConnectorState() {
    using namespace ocn_mux_steps;
    std::array<BYTE, 20> connector{};
    if (Mode() == 1) {
        ReadStaged(kConnectorBlock, m_layout.variant, connector);
    } else if (Data() != nullptr) {
        uds::Args get;
        get.record = connector.data();
        Data()->RunAccessor(AccessOf(m_layout).connector, get);
    }
    const bool enabled = connector[kConnectorClock] == kClockLoopTimed;
    GetDlgItem(m_layout.gridId)->EnableWindow(enabled ? TRUE : FALSE);
    // The OC-3 template has no On and Off buttons for the whole map.
    if (!IsOc3()) {
        EnableButton(IDC_ALL_ON, enabled);
        EnableButton(IDC_ALL_OFF, enabled);
    }
}

// Reads the connector's clock again on each refresh, since the step's own record does not carry
// it.
void CzvtLowStsMuxStep::RefreshFromTarget() {
    RefreshConnectorState();
    CSetupStepFrame::RefreshFromTarget();
}

void CzvtLowStsMuxStep::DrawMap(int mode) {
    const unsigned mask = Mask(mode);
    CCustomFlexgrid& grid = Grid();
    for (int i = 0; i < m_cellCount; ++i) {
        grid.SetCellState(i, (mask >> i) & 1u);
    }
    grid.Redraw();
}

void CzvtLowStsMuxStep::ReadRecord() {
    using namespace ocn_mux_steps;
    // Saved before the record is overwritten; ShowRecord compares it with the new mode to see
    // whether the grid needs rebuilding.
    m_shownMode = m_record[kMode];
    if (!IsLive()) {
        ReadStaged(kMuxBlock, m_layout.variant, m_record);
        CCustomComboBox& modes = Combo(IDC_MODE);
        modes.ResetContent();
        // The running test restricts the modes only while the step is live, so the staged case
        // offers every mode of the layout.
        for (int mode = 0; mode < m_layout.modes; ++mode) {
            const int at = modes.AddString(ModeNames().Text(static_cast<std::size_t>(mode)));
            modes.SetItemData(at, static_cast<std::uintptr_t>(mode));
        }
        return;
    }
    if (Data() == nullptr) {
        return;
    }
    uds::Args get;
    get.record = m_record.data();
    Data()->RunAccessor(AccessOf(m_layout).get, get);
    // The mode list follows the line's test: rebuilt only when its code changed.
    std::array<BYTE, 98> testCase{};
    uds::Args tc;
    tc.record = testCase.data();
    Data()->RunAccessor(uds::Accessor::GetTestCaseConfig, tc);
    // Two test codes are looked at, at offsets 4 and 21. The one at 21 is used when it lies
    // between testLow and testHigh of this layout, otherwise the one at 4. The remembered copy
    // uses the same offsets, so each code is compared with its own earlier value.
    DWORD second = 0;
    std::memcpy(&second, testCase.data() + 21, 4);
    const bool secondTest = static_cast<int>(second) >= m_layout.testLow &&
                            static_cast<int>(second) <= m_layout.testHigh;
    const std::size_t at = secondTest ? 21 : 4;
    DWORD code = 0;
    DWORD remembered = 0;
    std::memcpy(&code, testCase.data() + at, 4);
    std::memcpy(&remembered, m_testCase.data() + at, 4);
    if (code == remembered) {
        return;
    }
    CCustomComboBox& modes = Combo(IDC_MODE);
    modes.ResetContent();
    // Only the layout's path test type offers every mode; other types get the first one alone.
    const int count = static_cast<int>(code) == m_layout.pathTestType ? m_layout.modes : 1;
    for (int mode = 0; mode < count; ++mode) {
        const int i = modes.AddString(ModeNames().Text(static_cast<std::size_t>(mode)));
        modes.SetItemData(i, static_cast<std::uintptr_t>(mode));
    }
    if (m_record[static_cast<std::size_t>(m_layout.tcmActive)] == 1) {
        // With TCM active, modes whose capability byte is 0 are removed. The loop runs backwards
        // because DeleteString moves the later items up. Capability bytes 1, 0, 1 leave modes 0
        // and 2 at positions 0 and 1, which is why a mode is read from the item data and not from
        // the position.
        for (int i = modes.GetCount() - 1; i >= 0; --i) {
            const auto mode = static_cast<int>(modes.GetItemData(i));
            if (m_record[static_cast<std::size_t>(m_layout.tcmBytes + mode)] == 0) {
                modes.DeleteString(i);
            }
        }
    }
    std::memcpy(m_testCase.data() + at, &code, 4);
}

// Puts the record into the controls. If the list does not hold the record's mode, the mode taken
// from the list is written to the record with change code 1, and sent when live, so that the
// record follows the display.
void CzvtLowStsMuxStep::ShowRecord() {
    using namespace ocn_mux_steps;
    UpdateTcmButton();
    CCustomComboBox& modes = Combo(IDC_MODE);
    const bool found = modes.SelectByItemData(m_record[kMode]) != 0;
    const int shown = modes.GetSelectedItemData();
    FillTimeslotList(shown);
    // Recreating the grid is limited to a mode change; DrawMap has to follow, as it relies on the
    // new cell count.
    if (m_record[kMode] != m_shownMode) {
        BuildLoopThroughGrid();
    }
    DrawMap(shown);
    Combo(IDC_UNUSED).SelectByItemData(m_record[static_cast<std::size_t>(m_layout.unusedAt)]);
    UpdateData(FALSE);
    if (!found) {
        Disarm();
        m_record[kMode] = static_cast<BYTE>(shown);
        m_record[kCode] = 1;
        if (IsLive()) {
            Send();
        }
    }
}

// OC-3 passes its TCM flag as the last argument, so its Finish button depends on TCM too; OC-12
// passes -1.
void CzvtLowStsMuxStep::UpdateFinishEnable() {
    if (Host() == nullptr) {
        return;
    }
    const int category = IsOc3() ? m_record[static_cast<std::size_t>(m_layout.tcmActive)] : -1;
    EnableButton(ButtonIds().finish,
                 Host()->IsChoiceAllowed(ocn_mux_steps::kOpticalColumn, m_layout.variant,
                                         m_record[ocn_mux_steps::kMode], category) != 0);
}

void CzvtLowStsMuxStep::Send() {
    if (Data() == nullptr) {
        return;
    }
    uds::Args set;
    set.source = m_record.data();
    Data()->RunAccessor(ocn_mux_steps::AccessOf(m_layout).set, set);
}

// Change codes are bits: 1 for the mode, 2 for the timeslot. If the new mode has too few channels
// for the stored timeslot, FillTimeslotList selects entry 0, and the code becomes 3 for both.
// Going from timeslot 7 in OC-12's 12-channel mode to its 4-channel mode does this; from timeslot
// 2 the position holds and the code is 1.
void CzvtLowStsMuxStep::OnSelChangeMode() {
    using namespace ocn_mux_steps;
    ui::CWaitCursor wait;
    Disarm();
    m_record[kMode] = static_cast<BYTE>(Combo(IDC_MODE).GetSelectedItemData());
    FillTimeslotList(m_record[kMode]);
    UpdateData(FALSE);
    const int position = Combo(IDC_TIMESLOT).GetCurSel();
    if (position != Timeslot()) {
        SetTimeslot(position);
        m_record[kCode] = 3;
    } else {
        m_record[kCode] = 1;
    }
    if (IsLive()) {
        Send();
    } else if (Mode() == 1) {
        UpdateFinishEnable();
    }
    UpdateTcmButton();
    // Rebuilt after the mode is stored, since the size is taken from the record; the map is drawn
    // last, on the new cells.
    BuildLoopThroughGrid();
    DrawMap(m_record[kMode]);
}

void CzvtLowStsMuxStep::OnSelChangeTimeslot() {
    Disarm();
    SetTimeslot(Combo(IDC_TIMESLOT).GetCurSel());
    m_record[ocn_mux_steps::kCode] = 2;
    if (IsLive()) {
        Send();
    }
}

void CzvtLowStsMuxStep::OnSelChangeUnusedContent() {
    Disarm();
    m_record[static_cast<std::size_t>(m_layout.unusedAt)] =
        static_cast<BYTE>(Combo(IDC_UNUSED).GetSelectedItemData());
    m_record[ocn_mux_steps::kCode] = 4;
    if (IsLive()) {
        Send();
    }
}

void CzvtLowStsMuxStep::OnClickActivateTcm() {
    Disarm();
    m_record[static_cast<std::size_t>(m_layout.tcmActive)] =
        Control<CTvkBttn>(IDC_TCM).GetValue() != 0 ? 1 : 0;
    if (Mode() == 0) {
        ui::CWaitCursor wait;
        m_record[ocn_mux_steps::kCode] = 16;
        Send();
    } else if (IsOc3()) {
        // In OC-3 the flag takes part in the Finish check, so a staged change repeats that check;
        // OC-12 does not pass the flag.
        UpdateFinishEnable();
    }
}

void CzvtLowStsMuxStep::OnGridClick() {
    ui::CWaitCursor wait;
    const int mode = m_record[ocn_mux_steps::kMode];
    std::uint32_t mask = Mask(mode);
    if (!Grid().CycleClickedBit(mask)) {
        return;
    }
    SetMask(mode, mask);
    m_record[ocn_mux_steps::kCode] = 8;
    if (Mode() == 0) {
        Send();
    }
}

void CzvtLowStsMuxStep::OnClickAll(bool off) {
    const int mode = Combo(IDC_MODE).GetSelectedItemData();
    // Fills the whole width of the mask: 0xFFFF for the two-byte OC-12 map, though it has 12
    // cells, and 0xFF elsewhere. The extra bits are not drawn, because DrawMap stops at
    // m_cellCount.
    const unsigned all = m_layout.maskWidth[0] == 2 && mode == 0 ? 0xFFFFu : 0xFFu;
    SetMask(mode, off ? all : 0u);
    m_record[ocn_mux_steps::kCode] = 8;
    DrawMap(mode);
    Disarm();
    if (IsLive()) {
        Send();
    }
}

void CzvtLowStsMuxStep::StoreStaged() {
    WriteStaged(ocn_mux_steps::kMuxBlock, m_layout.variant, m_record);
}

// Returns true even without a host, when no dialog is opened; OpenNextTarget does the same.
bool CzvtLowStsMuxStep::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(112, 16, 1);
    }
    return true;
}

bool CzvtLowStsMuxStep::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, 16, 1);
    }
    return true;
}

void CzvtLowStsMuxStep::RestoreDefault() {
    if (Data() != nullptr) {
        uds::Args none;
        Data()->RunAccessor(ocn_mux_steps::AccessOf(m_layout).restore, none);
    }
}

// --- The two classes
// ------------------------------------------------------------------------------

CzvtOC3MuxConfig::CzvtOC3MuxConfig(const StepArgs& args)
    : CzvtLowStsMuxStep(ocn_mux_steps::kOc3Template, args, ocn_mux_steps::kOc3) {
    CreateStep();
}

// Control 1621 labels the timeslot here but the mode in OC-12, so the two classes cannot share one
// caption routine. The mode label, 1626, is not set here and keeps its template text.
void CzvtOC3MuxConfig::ApplyLabels() {
    Control<CTvkStatic>(1620).SetCaption(g_strMuxConfigCaptions.Text(1));
    Control<CTvkStatic>(1621).SetCaption(g_strMuxConfigCaptions.Text(9));
    Control<CTvkStatic>(1622).SetCaption(g_strMuxConfigCaptions.Text(10));
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(g_strOc3LoopThroughCaption.Text(0));
}

const TextTable& CzvtOC3MuxConfig::ModeNames() const {
    return g_strOc3StsMappings;
}

CzvtOC12MuxConfig::CzvtOC12MuxConfig(const StepArgs& args)
    : CzvtLowStsMuxStep(ocn_mux_steps::kOc12Template, args, ocn_mux_steps::kOc12) {
    CreateStep();
}

void CzvtOC12MuxConfig::ApplyLabels() {
    const TextTable& t = g_strOc12MuxCaptions;
    Control<CTvkStatic>(1620).SetCaption(t.Text(0));
    Control<CTvkStatic>(1621).SetCaption(t.Text(1));
    Control<CTvkStatic>(1625).SetCaption(t.Text(2));
    Control<CTvkStatic>(1622).SetCaption(t.Text(3));
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(t.Text(4));
    Control<CTvkStatic>(IDC_SET_ALL).SetCaption(t.Text(5));
    Control<CTvkBttn>(IDC_ALL_ON).SetCaption(t.Text(6));
    Control<CTvkBttn>(IDC_ALL_OFF).SetCaption(t.Text(7));
}

const TextTable& CzvtOC12MuxConfig::ModeNames() const {
    return g_strOc12StsMappings;
}

} // namespace setup
