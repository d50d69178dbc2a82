// The Connection page and the target: the data items it is handed, the refresh and enabling the
// main window asks for, its command and key handling, the activity lights and context help.

#include "src/setup/ConnectDlg.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/TestName.h"
#include "src/core/TimeStampValue.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/setup/ConnectDlg_Layout.h"
#include "src/setup/DiagramCaptions.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/TestPaths.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

namespace connect_dlg_events {

// The connector-activity record's alarm indicators (three-state: 0 off, 1 on, 2 unavailable) and
// the lights that show them: the global history and current lights, then Test 1's and Test 2's.
// Bytes 20 and 21 are the current state of Test 1 and Test 2, bytes 22 and 23 their history (the
// report's history line and the script's status variables read them so).
constexpr std::pair<int, int> kAlarmLights[] = {{2410, 16}, {2411, 17}, {2414, 22},
                                                {2415, 20}, {2412, 23}, {2413, 21}};
// The record's time stamp (UTC seconds).
constexpr std::size_t kActivityTimeOffset = 24;

// The label a data item refreshes.
enum class EventLabel : BYTE {
    None,
    Ds1E1,
    Ds3E3,
    Electrical,
    Lasers,
    Channel,
    PdhMux,
    Tributary,
    E34
};
// Items with a handling of their own.
enum class EventSpecial : BYTE {
    None,
    Ec1Connector,
    Stm0eConnector,
    Stm1eConnector,
    E4Connector,
    TestCase,
    Activity,
    InterfaceSetup,
    Bits,
    UserProfile,
    RoundTripDelay,
    BitsCaption,
};

// One row says all that OnTargetEvent does for one item. An item without a row is ignored, so a
// new item needs a row here before the page reacts to it.
struct TargetEventRow {
    DWORD id;
    EventLabel label;
    // The label is refreshed when one of these slots is down (-1 ends; none: always).
    std::array<int, 3> down;
    // The record is read into this staged block first (-1 none); `blockWhenDown` reads it only
    // under the same condition as the label.
    int blockType;
    int blockVariant;
    bool blockWhenDown;
    // The open dialogs told to re-read (0 none).
    std::array<int, 2> refresh;
    // Runs before the block, label and dialog steps of the row, and may end the handling early.
    EventSpecial special;
};

// The negative first entry is what makes OnTargetEvent treat the condition as met without looking
// at a button.
constexpr std::array<int, 3> kAlways = {-1, -1, -1};
// Unused places become -1, which the slot loop skips: Down(3, 2) gives {3, 2, -1}.
constexpr std::array<int, 3> Down(int a, int b = -1, int c = -1) {
    return {a, b, c};
}

// Several items may share a dialog or a staged block type, but each id has one row. As an example,
// item 36 refreshes the multiplex label if slot 3, 1 or 2 is down, and tells dialog 121 to re-read
// in either case because blockWhenDown is false.
constexpr TargetEventRow kEvents[] = {
    {25, EventLabel::Ds1E1, Down(0), -1, 0, false, {109, 0}, EventSpecial::BitsCaption},
    {74, EventLabel::Ds1E1, Down(0), -1, 0, false, {298, 0}, EventSpecial::BitsCaption},
    {26, EventLabel::Ds3E3, Down(1), -1, 0, false, {118, 0}, EventSpecial::None},
    {70, EventLabel::Ds3E3, Down(1), -1, 0, false, {293, 0}, EventSpecial::None},
    {27, EventLabel::None, kAlways, -1, 0, false, {110, 0}, EventSpecial::Ec1Connector},
    {207, EventLabel::None, kAlways, -1, 0, false, {110, 0}, EventSpecial::Stm0eConnector},
    {194, EventLabel::None, kAlways, 2, 4, true, {409, 0}, EventSpecial::Stm1eConnector},
    {186, EventLabel::None, kAlways, 2, 5, true, {404, 0}, EventSpecial::E4Connector},
    {28, EventLabel::Lasers, Down(3), -1, 0, false, {112, 114}, EventSpecial::None},
    {29, EventLabel::Lasers, Down(3), -1, 0, false, {112, 244}, EventSpecial::None},
    {30, EventLabel::Lasers, Down(3), -1, 0, false, {112, 0}, EventSpecial::None},
    {31, EventLabel::Lasers, Down(3), -1, 0, false, {112, 0}, EventSpecial::None},
    {89, EventLabel::Lasers, Down(3), -1, 0, false, {326, 0}, EventSpecial::None},
    {90, EventLabel::Lasers, Down(3), -1, 0, false, {326, 0}, EventSpecial::None},
    {91, EventLabel::Lasers, Down(3), -1, 0, false, {326, 0}, EventSpecial::None},
    {118, EventLabel::Lasers, Down(3), -1, 0, false, {326, 0}, EventSpecial::None},
    {32, EventLabel::Channel, Down(3), -1, 0, false, {114, 0}, EventSpecial::None},
    {33, EventLabel::Channel, Down(3), -1, 0, false, {244, 0}, EventSpecial::None},
    {34, EventLabel::Channel, Down(3), -1, 0, false, {245, 0}, EventSpecial::None},
    {35, EventLabel::Channel, Down(3), -1, 0, false, {352, 0}, EventSpecial::None},
    {94, EventLabel::Channel, Down(7), -1, 0, false, {329, 0}, EventSpecial::None},
    {95, EventLabel::Channel, Down(7), -1, 0, false, {331, 0}, EventSpecial::None},
    {96, EventLabel::Channel, Down(7), -1, 0, false, {330, 0}, EventSpecial::None},
    {97, EventLabel::Channel, Down(7), -1, 0, false, {332, 0}, EventSpecial::None},
    {98, EventLabel::Channel, Down(7), -1, 0, false, {334, 0}, EventSpecial::None},
    {99, EventLabel::Channel, Down(7), -1, 0, false, {333, 0}, EventSpecial::None},
    {119, EventLabel::Channel, Down(7), -1, 0, false, {354, 0}, EventSpecial::None},
    {120, EventLabel::Channel, Down(7), -1, 0, false, {353, 0}, EventSpecial::None},
    {36, EventLabel::PdhMux, Down(3, 1, 2), -1, 0, false, {121, 0}, EventSpecial::None},
    {189, EventLabel::PdhMux, Down(3, 1, 2), -1, 0, false, {121, 0}, EventSpecial::None},
    {78, EventLabel::PdhMux, Down(3, 1, 2), -1, 0, false, {304, 0}, EventSpecial::None},
    {37, EventLabel::Tributary, Down(3, 2), 9, 0, false, {405, 0}, EventSpecial::None},
    {197, EventLabel::Tributary, Down(3, 2), 9, 0, false, {405, 0}, EventSpecial::None},
    {92, EventLabel::Tributary, Down(3, 2), 9, 1, false, {405, 0}, EventSpecial::None},
    {93, EventLabel::Tributary, Down(3, 2), 9, 2, false, {405, 0}, EventSpecial::None},
    {183, EventLabel::Tributary, kAlways, 9, 3, false, {405, 0}, EventSpecial::None},
    {190, EventLabel::E34, Down(10), 10, 0, true, {406, 0}, EventSpecial::None},
    {38, EventLabel::None, kAlways, -1, 0, false, {252, 0}, EventSpecial::TestCase},
    {39, EventLabel::None, kAlways, -1, 0, false, {0, 0}, EventSpecial::Activity},
    {40, EventLabel::None, kAlways, -1, 0, false, {252, 0}, EventSpecial::InterfaceSetup},
    {41, EventLabel::None, kAlways, -1, 0, false, {252, 0}, EventSpecial::None},
    {46, EventLabel::None, kAlways, -1, 0, false, {252, 0}, EventSpecial::None},
    {52, EventLabel::None, kAlways, -1, 0, false, {264, 0}, EventSpecial::Bits},
    {177, EventLabel::None, kAlways, -1, 0, false, {0, 0}, EventSpecial::UserProfile},
    {202, EventLabel::None, kAlways, -1, 0, false, {0, 0}, EventSpecial::RoundTripDelay},
};

// Returns a pointer into the constant table, or null for an item that has no row.
const TargetEventRow* RowOf(DWORD id) {
    for (const TargetEventRow& row : kEvents) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// The controls of the three alarm indicator groups (a double click shows the logger page when a
// light of the group is set).
struct AlarmGroup {
    std::array<int, 4> labels;
    std::array<int, 2> lights;
};
// The first light of each pair shows the current state and the second the history. OnCommand
// accepts a double click on a label or light of the group if either one is lit.
constexpr AlarmGroup kAlarmGroups[3] = {
    {{1114, 1218, 4258, 4257}, {2411, 2410}},
    {{1117, 1220, 4262, 4261}, {2415, 2414}},
    {{1115, 1219, 4260, 4259}, {2413, 2412}},
};

// Dialogs that stay enabled while the page is disabled.
constexpr int kStayEnabled[] = {396, 404, 406, 409, 411, 410};

// The diagram slot whose row or layer a label belongs to.
int LabelSlot(EventLabel label) {
    switch (label) {
    case EventLabel::Ds1E1:
        return diagram::kSlotDs1E1;
    case EventLabel::Ds3E3:
        return diagram::kSlotDs3E3;
    case EventLabel::Electrical:
        return diagram::kSlotElectrical;
    case EventLabel::Lasers:
        return diagram::kSlotOptical;
    case EventLabel::Channel:
        return diagram::kSlotStsAu;
    case EventLabel::PdhMux:
        return diagram::kSlotPdhMux;
    case EventLabel::Tributary:
        return diagram::kSlotTributary;
    case EventLabel::E34:
        return diagram::kSlotE34;
    case EventLabel::None:
        break;
    }
    // Only None gets here. OnTargetEvent checks for None before it asks for a slot.
    return diagram::kNoSlot;
}

} // namespace connect_dlg_events

void CConnectDlg::RefreshLabelsOfSlot(int slot) {
    // The labels belong to the test whose path holds the layer, Test 2's as much as Test 1's.
    const int test = FindSlotInPaths(slot);
    // A slot in neither path gives 2, which is no valid index into m_paths, so Test 1's path is
    // refreshed instead.
    RefreshPathLabels(m_paths[test < 2 ? static_cast<std::size_t>(test) : 0], 0);
}

// The record argument is not used: the cases fetch what they need through m_pUDS or
// ReadBlockRecord. The order is special handling, staged block, label, then open dialogs, so the
// label and the dialogs are refreshed after the new record has been staged.
void CConnectDlg::OnTargetEvent(DWORD itemId, void* record) {
    using namespace connect_dlg_events;
    (void)record;
    const TargetEventRow* row = RowOf(itemId);
    if (row == nullptr || !IsWindow()) {
        return;
    }
    // Starts true for a row without slots. Otherwise one pressed button is enough: for {3, 1, 2},
    // slot 1 alone sets it.
    bool down = row->down[0] < 0;
    for (int slot : row->down) {
        down = down || (slot >= 0 && SlotButton(slot).GetDown());
    }
    // The electrical row also counts as live when its button is up but the electrical choice is 0
    // or 1.
    const bool electricalLive = SlotButton(diagram::kSlotElectrical).GetDown() ||
                                m_choices.electrical == 0 || m_choices.electrical == 1;
    switch (row->special) {
    case EventSpecial::Ec1Connector: {
        if (m_pUDS == nullptr) {
            break;
        }
        EC1_CONNECTOR_CONFIG ec1{};
        m_pUDS->GetEC1ConnectorConfig(ec1);
        const BYTE use = reinterpret_cast<const BYTE*>(&ec1)[11];
        // Taken before SetInterfaceChoice, so that the old kind of use can be compared with the
        // new one below.
        const bool pdhUse = m_choices.electrical == 0 || m_choices.electrical == 1;
        // Use 0 selects the default electrical choice, use 1 gives choice 0 and use 2 gives choice
        // 1. A larger value is only traced and leaves the choice alone.
        if (use <= 2) {
            const int next = use == 0 ? m_choices.electricalDefault : use - 1;
            SetInterfaceChoice(next);
            const bool nowPdh = use != 0;
            // Acts only when the use changes between the two kinds. Going from choice 0 to use 2
            // stays within choices 0 and 1, so an open dialog 110 is kept. Going from choice 0 to
            // use 0 enables the page and closes it.
            if (nowPdh != pdhUse) {
                EnablePageAndSwitching(TRUE);
                CloseEC1ConfigDialog();
            }
        } else {
            TraceMsg("Connection page: EC-1 connector use %u out of range\n", use);
        }
        // Reads the choice afresh instead of using pdhUse, so a change made by SetInterfaceChoice
        // counts. A wizard standing on the electrical column is aborted when the choice is 0 or 1.
        if ((m_choices.electrical == 0 || m_choices.electrical == 1) &&
            m_nCurrentColumn == diagram::kColumnElectrical && m_nWizardRunning != 0) {
            AbortWizard(TRUE);
        }
        // The row shows the connector's mode whichever test, if any, holds the electrical row.
        if (SlotButton(diagram::kSlotElectrical).GetDown() || m_choices.electrical <= 1) {
            UpdateElectricalRxLabel();
        }
        break;
    }
    case EventSpecial::Stm0eConnector:
        if (m_pUDS != nullptr) {
            // The record is fetched into m_stm0e even when the electrical row is not live. Only
            // the label update depends on that.
            m_pUDS->GetSTM0ConnectorConfig(
                reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*m_stm0e.data()));
        }
        if (electricalLive) {
            UpdateElectricalRxLabel();
        }
        break;
    case EventSpecial::Stm1eConnector:
    case EventSpecial::E4Connector: {
        if (!electricalLive) {
            // Returns instead of breaking, so the staged block and the open dialog 409 or 404 are
            // left alone too.
            return;
        }
        std::vector<BYTE>& working = row->special == EventSpecial::E4Connector ? m_e4 : m_stm1e;
        std::vector<BYTE> record;
        // The working copy is replaced only by a record of exactly its own size, so its length
        // never changes here. After a failed read or another size the old bytes stay, and the
        // label is drawn from them.
        if (ReadBlockRecord(StagedBlocks::kElectrical, row->blockVariant, record) &&
            record.size() == working.size()) {
            working = record;
        }
        UpdateElectricalRxLabel();
        break;
    }
    case EventSpecial::TestCase: {
        // Redrawn paths are not written back.
        m_bReady1 = 0;
        UpdateTimers();
        // Set to 1 outright, not put back to an earlier value. While it is 0, RefreshPage and
        // UpdateActivityLights return at once.
        m_bReady1 = 1;
        break;
    }
    case EventSpecial::Activity:
        UpdateActivityLights();
        break;
    case EventSpecial::InterfaceSetup:
        if (m_pUDS != nullptr) {
            // A scratch buffer: m_interfaceSetup lends only its size and is not overwritten here.
            std::vector<BYTE> received(m_interfaceSetup.size(), 0);
            m_pUDS->GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*received.data()));
            for (int port = 0; port < 2; ++port) {
                const BYTE kindByte = received[diagram::kInterfaceSetupPortEntry[port]];
                // Only the value 2 selects kind 2. Everything else, 0 included, counts as kind 1.
                SetEthernetPortKind(kindByte == 2 ? 2 : 1, port);
            }
            // Runs once, after both ports have their kind.
            SyncEthernetPorts();
        }
        break;
    case EventSpecial::Bits: {
        if (m_pUDS == nullptr) {
            break;
        }
        BITS_CONNECTOR_CONFIG bits{};
        m_pUDS->GetBitsConnectorConfig(bits);
        const auto* b = reinterpret_cast<const BYTE*>(&bits);
        // The condition groups as (b[4] != 0 || b[13] == 2), so either one hides the marker.
        // RefreshPage applies the same test, and the two must be kept alike.
        GetDlgItem(IDC_BITS_MARKER)->ShowWindow(b[4] != 0 || b[13] == 2 ? SW_HIDE : SW_SHOW);
        break;
    }
    case EventSpecial::UserProfile: {
        if (m_pUDS == nullptr) {
            break;
        }
        USER_PROFILE_INFO profile{};
        if (m_pUDS->GetUserProfileInfo(profile) == 1) {
            const auto* p = reinterpret_cast<const BYTE*>(&profile);
            std::int32_t word19 = 0;
            std::int32_t word6 = 0;
            // The words start at offsets 19 and 6, which are not aligned for a 32-bit read, so
            // they are copied out instead of read through a cast pointer.
            std::memcpy(&word19, p + 19, 4);
            std::memcpy(&word6, p + 6, 4);
            // Both words must match before the column types are reset. Any other profile leaves
            // them as they are.
            if (word19 == -2 && word6 == 8) {
                m_columnTypes.SetDefaults();
            }
        }
        break;
    }
    case EventSpecial::RoundTripDelay:
        UpdateTestButtons(0);
        UpdateTestButtons(1);
        break;
    case EventSpecial::BitsCaption:
        UpdateBitsCaption();
        break;
    case EventSpecial::None:
        break;
    }
    std::vector<BYTE> buffer;
    // Without blockWhenDown the record is staged even if the slots are up: item 92 fills block 9,
    // variant 1, in any case. Item 190 fills block 10 only while slot 10 is down. If the read
    // fails, the staged block keeps its former contents.
    if (row->blockType >= 0 && (!row->blockWhenDown || down) &&
        ReadBlockRecord(row->blockType, row->blockVariant, buffer)) {
        m_staged.SetWizardConfigBlock(row->blockType, buffer.data(), buffer.size(),
                                      row->blockVariant);
    }
    // The tributary label has its own update function and does not go through the slot's path as
    // the other labels do.
    if (row->label == EventLabel::Tributary && down) {
        UpdateTributaryLabel();
    } else if (row->label != EventLabel::None && down) {
        RefreshLabelsOfSlot(LabelSlot(row->label));
    }
    // Of the rows in the table only item 190 can stop here, since the other two with blockWhenDown
    // have no slot condition.
    if (row->blockWhenDown && !down) {
        return;
    }
    for (int id : row->refresh) {
        if (id == 0) {
            continue;
        }
        // The cast gives null both when no such dialog is open and when it is not a SetupStep, so
        // one test covers the two. With duplicates, only the newest dialog is told.
        if (auto* step = dynamic_cast<SetupStep*>(ChildDialog(id))) {
            // The item id is passed on because one dialog can serve several items: 28 to 31 all
            // refresh dialog 112.
            step->RefreshFromItem(static_cast<int>(row->id));
        }
    }
}

// The ids in kStayEnabled are skipped in both directions, so this function neither disables nor
// enables those dialogs.
void CConnectDlg::EnablePage(BOOL enable) {
    EnableWindow(enable);
    for (const auto& [id, dialog] : m_children) {
        if (std::find(std::begin(connect_dlg_events::kStayEnabled),
                      std::end(connect_dlg_events::kStayEnabled),
                      id) == std::end(connect_dlg_events::kStayEnabled)) {
            dialog->EnableWindow(enable);
        }
    }
}

// The dialogs are closed only when the page is disabled, the state in which OpenStandAlone leaves
// it. EndPageMessage runs either way. Closers whose dialog is not open do nothing, so the whole
// list can be run without checking first.
void CConnectDlg::CloseChildDialogs() {
    if (!IsWindowEnabled()) {
        EnablePageAndSwitching(TRUE);
        AbortWizard(FALSE);
        // 10 means the optical rate now in m_choices. This closer and the next one pick their
        // dialog from the current choices, while the others have fixed ids.
        CloseOpticalConfigDialog(10);
        CloseStsMuxDialogOfRate();
        CloseDS1ConfigDialog();
        CloseDS3ConfigDialog();
        CloseE1ConfigDialog();
        CloseE3ConfigDialog();
        CloseM13MuxDialog();
        CloseE13MuxDialog();
        CloseBitsConfigDialog();
        CloseE4ConfigDialog();
        CloseVxMuxDialog();
        CloseE34MuxDialog();
        CloseSTM1eConfigDialog();
        CloseEthernetWizardSetupDialog();
        CloseEthernetRateDialog();
        CloseTestNameDialog();
        CloseEthernetSetupDialog();
        CloseRateConfigDialog();
        CloseEC1ConfigDialog();
    }
    EndPageMessage();
}

void CConnectDlg::RefreshPage() {
    // Also stops a nested call: m_bReady1 is 0 during UpdateTimers below, so a refresh triggered
    // from there returns here.
    if (m_nBusy != 0 || m_bReady1 == 0) {
        return;
    }
    SetFocus();
    m_bReady1 = 0;
    UpdateTimers();
    // Must be 1 again before UpdateActivityLights is called, which otherwise returns without
    // updating anything.
    m_bReady1 = 1;
    ApplyFixedTexts();
    // The mask has all its bits set, so no caption is left out by it.
    ApplyChoiceCaptions(~0u);
    UpdateActivityLights();
    // A plain refresh: the multiplex resets belong to a test being assigned, so a multiplex a
    // script or a setup step left as the unit allows it stays as it is.
    RefreshPathLabels(m_paths[0], 0);
    RefreshPathLabels(m_paths[1], 0);
    if (m_pUDS != nullptr) {
        BITS_CONNECTOR_CONFIG bits{};
        m_pUDS->GetBitsConnectorConfig(bits);
        const auto* b = reinterpret_cast<const BYTE*>(&bits);
        GetDlgItem(IDC_BITS_MARKER)->ShowWindow(b[4] != 0 || b[13] == 2 ? SW_HIDE : SW_SHOW);
    }
    UpdateBitsCaption();
    UpdateTestButtons(0);
    UpdateTestButtons(1);
}

// Returns 0 or 1 for the test, or 2 when neither path holds the slot, so callers must check for
// less than 2 before indexing with it. If both paths hold the slot, Test 1 is returned.
int CConnectDlg::FindSlotInPaths(int slot) const {
    for (int test = 0; test < 2; ++test) {
        const auto& path = m_paths[static_cast<std::size_t>(test)];
        if (std::find(path.begin(), path.end(), slot) != path.end()) {
            return test;
        }
    }
    return 2;
}

void CConnectDlg::UpdateActivityLights() {
    if (m_nBusy != 0 || m_bReady1 == 0 || m_pUDS == nullptr) {
        return;
    }
    // Zeroed first, so bytes that the call does not fill read as 0 and not as leftover memory.
    CONNECTOR_ACTIVITY activity{};
    m_pUDS->GetConnectorActivity(activity);
    const auto* bytes = reinterpret_cast<const BYTE*>(&activity);
    // Pairs of control id and byte offset. Bytes 4 to 15 go to the controls unchanged, unlike the
    // alarm bytes further down.
    for (const auto& [id, offset] : std::initializer_list<std::pair<int, int>>{{1066, 4},
                                                                               {1070, 5},
                                                                               {1073, 6},
                                                                               {1076, 7},
                                                                               {1082, 8},
                                                                               {1035, 9},
                                                                               {1037, 10},
                                                                               {1039, 11},
                                                                               {1042, 12},
                                                                               {1053, 13},
                                                                               {1050, 14},
                                                                               {1081, 15}}) {
        Button(id).SetValue(bytes[offset]);
    }
    // The alarm lights (0 off, 1 on, 2 unavailable: shown off).
    for (const auto& [id, offset] : connect_dlg_events::kAlarmLights) {
        // Since 2 becomes 0 here, an unavailable indicator also counts as unlit when OnCommand
        // decides whether to show the logger page.
        Button(id).SetValue(bytes[offset] == 1 ? 1 : 0);
    }
    // The record's time, in the zone of the target clock.
    DWORD seconds = 0;
    std::memcpy(&seconds, bytes + connect_dlg_events::kActivityTimeOffset, 4);
    // Without a target clock m_strClock keeps its previous text.
    if (TimeStampValue* clock = m_pUDS->GetTargetClock()) {
        char text[TimeStampValue::kTextSize] = {};
        clock->FormatZonedText(seconds, text);
        m_strClock = text;
    }
    // FALSE copies from the members to the controls, so this has to come after m_strClock is set.
    UpdateData(FALSE);
}

// Only double clicks get special handling here. The base class receives the command on every way
// out.
bool CConnectDlg::OnCommand(int id, int code) {
    if (code == BN_DBLCLK) {
        for (const auto& group : connect_dlg_events::kAlarmGroups) {
            const bool member =
                std::find(group.labels.begin(), group.labels.end(), id) != group.labels.end() ||
                std::find(group.lights.begin(), group.lights.end(), id) != group.lights.end();
            if (member && (Button(group.lights[0]).GetValue() != 0 ||
                           Button(group.lights[1]).GetValue() != 0)) {
                m_host.ShowLoggerPage();
                // Leaves at once, so the test name handling below is skipped. A group whose lights
                // are both off does not return here, and the search goes on.
                return CDialog::OnCommand(id, code);
            }
        }
        const int test = id == IDC_NAME1 ? 0 : id == IDC_NAME2 ? 1 : -1;
        // The name can be edited only for a test whose type is not 0 and that has no round trip
        // measurement running.
        if (test >= 0 && m_testTypes[static_cast<std::size_t>(test)] != 0 &&
            !RoundTripRunning(test)) {
            EnablePageAndSwitching(FALSE);
            const std::string name = diagram::ReadTestName(
                reinterpret_cast<const TEST_CASE_CONFIG&>(*m_testCase.data()), test);
            // Filled before the dialog is made and read again by SetNameLabel below. If nothing
            // changes it in between, the label shows the stored name.
            m_strPendingName = name;
            CDialog* dialog = OpenStep(kTestNameDialog, ArgsFor(0, {test, 24, 1}));
            if (dialog != nullptr) {
                dialog->ShowWindow(SW_SHOW);
            } else {
                // No dialog was made, so the page disabled above has to be enabled again here.
                EnablePageAndSwitching(TRUE);
            }
            SetNameLabel(test, m_strPendingName);
            m_host.BuildTestStatusText(0);
            UpdateData(FALSE);
        }
    }
    return CDialog::OnCommand(id, code);
}

bool CConnectDlg::PreTranslateKey(int virtualKey) {
    // Escape never closes the page.
    return virtualKey == VK_ESCAPE;
}

// The first matching row of the help table wins, so where controls overlap the order of the rows
// decides.
DWORD CConnectDlg::GetHelpContextAtCursor(POINT cursor) const {
    for (const ui::HelpRow& row : connect_layout::HelpTable()) {
        CWnd* control = GetDlgItem(row.controlId);
        // A row whose control does not exist is passed over.
        if (control == nullptr) {
            continue;
        }
        // Labels 1219 and 1220 are matched by their rectangle even while hidden. Other controls
        // must be visible.
        const bool alwaysMatches = row.controlId == 1219 || row.controlId == 1220;
        if (!alwaysMatches && !control->IsWindowVisible()) {
            continue;
        }
        RECT r{};
        control->GetWindowRect(&r);
        // All four edges count as inside: with left 10 and right 50, both x = 10 and x = 50 match.
        // A point on an edge shared by two controls goes to the earlier row.
        if (cursor.x >= r.left && cursor.x <= r.right && cursor.y >= r.top &&
            cursor.y <= r.bottom) {
            return row.helpId;
        }
    }
    // Used when the cursor is over none of the listed controls, so the caller always has a help id
    // to pass on.
    return kHelpDefault;
}

void CConnectDlg::OnHelp(POINT cursor) {
    m_host.ShowContextHelp(GetHelpContextAtCursor(cursor));
}
