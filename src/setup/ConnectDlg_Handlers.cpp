// The Connection page's click and double-click handlers: the column selections that start the
// wizard, the stand-alone openers, START/STOP, Clear, the lasers, BITS, E3-in-E4, the Ethernet
// ports and the Smart Mode start.

#include "src/setup/ConnectDlg.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/DiagramCaptions.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/TestPaths.h"
#include "src/text/TextTable.h"

#include <cstring>

namespace connect_dlg_handlers {

// The event-sink map: control, event, handler.
struct SinkRow {
    // The same control can hold two rows, one per event: 1056 starts the DS1/E1 column on a click
    // and opens its settings on a double-click.
    int control;
    int dispid;
    // Null marks an event that is mapped but does nothing; MapHandlers tests for it before the
    // call.
    void (CConnectDlg::*handler)();
};

constexpr int kClick = DISPID_CLICK;
constexpr int kDbl = DISPID_DBLCLICK;

// 27 entries in map order; 1153 and the Click of 1092 do nothing.
constexpr SinkRow kSinks[] = {
    {1056, kClick, &CConnectDlg::OnClickDS1E1},
    {1059, kClick, &CConnectDlg::OnClickDS3E3},
    {1859, kClick, &CConnectDlg::OnClickElectrical},
    {1064, kClick, &CConnectDlg::OnClickOptical},
    {1096, kClick, &CConnectDlg::ClearTest1},
    {1102, kClick, &CConnectDlg::ClearTest2},
    {1153, kClick, nullptr},
    {1056, kDbl, &CConnectDlg::OnDblClickDS1E1},
    {1059, kDbl, &CConnectDlg::OnDblClickDS3E3},
    {1859, kDbl, &CConnectDlg::OnDblClickElectrical},
    {1064, kDbl, &CConnectDlg::OnDblClickOptical},
    {1089, kDbl, &CConnectDlg::OnDblClickPdhMux},
    {1090, kDbl, &CConnectDlg::OnDblClickTributary},
    {1094, kDbl, &CConnectDlg::OnDblClickStsMux},
    {1680, kClick, &CConnectDlg::OnClickStartTest1},
    {1685, kClick, &CConnectDlg::OnClickStartTest2},
    {1197, kClick, &CConnectDlg::OnClickEthernetPort1},
    {1203, kClick, &CConnectDlg::OnClickEthernetPort2},
    {1197, kDbl, &CConnectDlg::OnDblClickEthernetPort1},
    {1203, kDbl, &CConnectDlg::OnDblClickEthernetPort2},
    {1939, kDbl, &CConnectDlg::OnDblClickBits},
    {4234, kDbl, &CConnectDlg::ToggleLaser1},
    {1103, kClick, &CConnectDlg::OnClickSmartModeStart},
    {1092, kDbl, &CConnectDlg::OnDblClickE34},
    {1086, kClick, &CConnectDlg::ChooseE4Analyzer},
    {1092, kClick, nullptr},
    {4235, kDbl, &CConnectDlg::ToggleLaser2},
};
// Pins the row count, so adding or dropping a row has to be matched here or the build stops.
static_assert(std::size(kSinks) == 27);

// The optical connector records by rate index (4, OC-768, has none).
constexpr uds::Accessor kOpticalGet[9] = {uds::Accessor::GetOC3ConnectorConfig,
                                          uds::Accessor::GetOC12ConnectorConfig,
                                          uds::Accessor::GetOC48ConnectorConfig,
                                          uds::Accessor::GetOC192ConnectorConfig,
                                          uds::Accessor::Count,
                                          uds::Accessor::GetSTM1ConnectorConfig,
                                          uds::Accessor::GetSTM4ConnectorConfig,
                                          uds::Accessor::GetSTM16ConnectorConfig,
                                          uds::Accessor::GetSTM64ConnectorConfig};
// Must stay in step with kOpticalGet, because ToggleLaser reads with one table and writes with the
// other at the same rate index. Index 4 holds Count merely to keep the places, and ToggleLaser
// turns rate 4 away before it looks anything up.
constexpr uds::Accessor kOpticalSet[9] = {uds::Accessor::SetOC3ConnectorConfig,
                                          uds::Accessor::SetOC12ConnectorConfig,
                                          uds::Accessor::SetOC48ConnectorConfig,
                                          uds::Accessor::SetOC192ConnectorConfig,
                                          uds::Accessor::Count,
                                          uds::Accessor::SetSTM1ConnectorConfig,
                                          uds::Accessor::SetSTM4ConnectorConfig,
                                          uds::Accessor::SetSTM16ConnectorConfig,
                                          uds::Accessor::SetSTM64ConnectorConfig};

} // namespace connect_dlg_handlers

// Binds each row of kSinks to this dialog. The lambdas capture this, so they must not be run after
// the dialog is gone.
void CConnectDlg::MapHandlers() {
    for (const auto& row : connect_dlg_handlers::kSinks) {
        // A copy of the member pointer, so the lambda carries its own value and not the loop
        // variable.
        auto handler = row.handler;
        MapEvent(row.control, row.dispid, [this, handler] {
            // Calling through a null member pointer is undefined, so the rows without a handler
            // end here.
            if (handler != nullptr) {
                (this->*handler)();
            }
        });
    }
}

// --- Column selection

void CConnectDlg::OnClickDS1E1() {
    StartColumn(diagram::kColumnDs1E1);
}
void CConnectDlg::OnClickDS3E3() {
    StartColumn(diagram::kColumnDs3E3);
}
void CConnectDlg::OnClickElectrical() {
    StartColumn(diagram::kColumnElectrical);
}
void CConnectDlg::OnClickOptical() {
    StartColumn(diagram::kColumnOptical);
}

// Starts the set-up wizard from an interface column, or, while m_nBusy is set, just marks the
// column as current. The early returns come before any member changes, so a rejected click leaves
// the page's state as it was.
void CConnectDlg::StartColumn(int column) {
    using namespace diagram;
    // The three tables are indexed by column, so the column constants have to run from 0 to 3 in
    // this order. Electrical, for example, takes kSlotElectrical, opens step 25 and falls back to
    // category 4.
    static constexpr int kSlots[4] = {kSlotDs1E1, kSlotDs3E3, kSlotElectrical, kSlotOptical};
    static constexpr int kSteps[4] = {0, 1, 25, 2};
    static constexpr int kFallback[4] = {0, 0, 4, 4};
    ui::CWaitCursor wait;
    // A button that is already down belongs to the double-click handlers, which in turn do nothing
    // unless it is down.
    if (SlotButton(kSlots[column]).GetDown()) {
        return;
    }
    // The button rules' enabled state is what the operator can click: a click on a disabled
    // interface starts no set-up. A path being drawn again (busy) sets its column whatever the
    // state.
    if (m_nBusy == 0 && !SlotButton(kSlots[column]).IsEnabledLook()) {
        return;
    }
    // Electrical choices 0 and 1 start nothing, and unlike the enabled check this one also holds
    // during a redraw.
    if (column == kColumnElectrical && (m_choices.electrical == 0 || m_choices.electrical == 1)) {
        return;
    }
    // Taken before the current column changes and the button rules run, so the copy holds the
    // flags as they stood before this selection.
    m_savedSlotFlags = m_slotFlags;
    m_nCurrentColumn = column;
    if (column == kColumnDs1E1 || column == kColumnDs3E3) {
        UpdateButtonStates();
    } else if (column == kColumnOptical) {
        UpdateHighRateAnalyzerCaption();
        UpdateButtonStates();
    } else {
        // The electrical column puts off its button update: it runs in the busy branch below, or
        // near the end once the analyzer choice and the category are set.
        UpdateHighRateAnalyzerCaption();
    }
    // A redraw needs no more than the column and its buttons; the wizard flag, the pending name,
    // the column blocks and the step dialog are left alone.
    if (m_nBusy != 0) {
        if (column == kColumnElectrical) {
            UpdateButtonStates();
        }
        return;
    }
    m_nWizardRunning = 1;
    TakeNameOfTestToFill();
    LoadColumnBlocks(column);
    if (column == kColumnElectrical || column == kColumnOptical) {
        SetHighRateAnalyzerChoice(0);
    }
    if (column == kColumnOptical) {
        SetOpticalRate(m_choices.opticalRate);
    }
    // The column's present choice decides the test type the wizard starts from, and that type
    // gives the category.
    const int index = ColumnChoiceIndex(column, m_choices);
    if (IsChoiceAllowed(column, index, -1, -1)) {
        const TestTypeCode entry = m_columnTypes.GetColumnTestType(column, index);
        // The STS/AU multiplexer choice follows the entry type for the optical column and for
        // electrical choice 4; other electrical choices leave it unchanged.
        if (column == kColumnOptical ||
            (column == kColumnElectrical && m_choices.electrical == 4)) {
            SetStsMuxChoice(diagram::GetTestTypeMapping(entry));
        }
        m_nCurrentCategory = diagram::GetTestTypeCategory(entry);
    } else {
        // With no allowed choice there is no test type to derive a category from, so the column's
        // fixed one is used: 0 for DS1/E1 and DS3/E3, 4 for the other two.
        m_nCurrentCategory = kFallback[column];
    }
    if (column == kColumnDs3E3) {
        SetDS3E3Choice(m_choices.ds3e3);
    }
    if (column == kColumnElectrical) {
        UpdateButtonStates();
    }
    OpenConfigDialog(kChoiceStep, kSteps[column], 1);
}

// Gives the zero-based test that a new set-up fills. It is 1 when exactly one test is in use and
// that is the first; with no test, two tests, or just the second in use it is 0.
int CConnectDlg::TestToFill() const {
    return m_nTestsInUse == 1 && m_testTypes[0] != 0 ? 1 : 0;
}

// Reads the name from the page's own copy of the test case, so it is as fresh as m_testCase.
void CConnectDlg::TakeNameOfTestToFill() {
    m_strPendingName = diagram::ReadTestName(
        reinterpret_cast<const TEST_CASE_CONFIG&>(*m_testCase.data()), TestToFill());
}

void CConnectDlg::OnClickEthernetPort1() {
    StartEthernet(0);
}
void CConnectDlg::OnClickEthernetPort2() {
    StartEthernet(1);
}

// Starts the wizard from an Ethernet port in two stages: this method prepares the ports and arms a
// timer, and the timer's handler opens the step. Without a data layer the preparation is skipped
// but the timer still runs.
void CConnectDlg::StartEthernet(int port) {
    using namespace diagram;
    const int slot = port == 0 ? kSlotPort1 : kSlotPort2;
    // An absent port (no capability) starts no wizard, whatever sent the click; nor does a
    // click while an earlier start waits for its ports.
    if (SlotButton(slot).GetDown() || m_nEthernetWaitStep != 0 ||
        m_host.EthernetCapability()[static_cast<std::size_t>(port)] == 0) {
        return;
    }
    // As an interface column: a disabled port starts no set-up.
    if (m_nBusy == 0 && !SlotButton(slot).IsEnabledLook()) {
        return;
    }
    m_savedSlotFlags = m_slotFlags;
    m_nCurrentColumn = port == 0 ? kColumnPort1 : kColumnPort2;
    UpdateButtonStates();
    if (m_nBusy != 0) {
        return;
    }
    // Not the scoped CWaitCursor used elsewhere, since the cursor has to outlast this method.
    ui::BeginWaitCursor();
    m_nWizardRunning = 1;
    TakeNameOfTestToFill();
    if (m_pUDS != nullptr) {
        m_pUDS->GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*m_interfaceSetup.data()));
        const int other = 1 - port;
        const bool otherDown = SlotButton(other == 0 ? kSlotPort1 : kSlotPort2).GetDown();
        // Mode 1 goes with a second port that is already down, mode 2 with preparing both.
        // Clicking port 1 while port 2 is up gives mode 2, and both ports then get their speed and
        // analyzer set below.
        m_interfaceSetup[kInterfaceSetupModeOffset] = otherDown ? 1 : 2;
        // The ports prepared for analysis start at 100 Mb/s where the port offers it.
        const std::array<std::uint32_t, 2> capability = m_host.EthernetCapability();
        for (int prepared : {port, other}) {
            // A port that is already down keeps the speed it has.
            if (prepared == other && otherDown) {
                continue;
            }
            if ((capability[static_cast<std::size_t>(prepared)] & 0x2u) != 0) {
                const DWORD speed = 100;
                std::memcpy(m_interfaceSetup.data() + kInterfaceSetupPortEntry[prepared] +
                                kPortSpeedOffset,
                            &speed, 4);
            }
        }
        // Written at once, not staged, before and after the ports' labels are re-applied: the
        // choice step reads the ports from the target.
        m_pUDS->SetInterfaceSetup(
            reinterpret_cast<const INTERFACE_SETUP&>(*m_interfaceSetup.data()));
        SetEthernetAnalyzer(port, 0);
        if (!otherDown) {
            SetEthernetAnalyzer(other, 0);
        }
        m_pUDS->SetInterfaceSetup(
            reinterpret_cast<const INTERFACE_SETUP&>(*m_interfaceSetup.data()));
    }
    // The ports take 100 ms to settle before the analyzer choice opens: a timer, not a wait on
    // the GUI thread; its handler ends the wait cursor and opens the step.
    m_nEthernetWaitStep = port == 0 ? 12 : 23;
    // The step number is stored before the timer starts. While it is non-zero, further port clicks
    // are turned away at the top of this method.
    SetTimer(kEthernetWaitTimer, 100);
}

// --- Stand-alone openers ------------------------------------------------------------------------

void CConnectDlg::OnDblClickDS1E1() {
    if (!SlotButton(diagram::kSlotDs1E1).GetDown()) {
        return;
    }
    // DS1/E1 choice 0 opens dialog 109, any other value 298.
    OpenStandAlone(diagram::kSlotDs1E1, m_choices.ds1e1 == 0 ? 109 : 298, {});
}

void CConnectDlg::OnDblClickDS3E3() {
    if (!SlotButton(diagram::kSlotDs3E3).GetDown()) {
        return;
    }
    OpenStandAlone(diagram::kSlotDs3E3, m_choices.ds3e3 == 0 ? 118 : 293, {});
}

void CConnectDlg::OnDblClickElectrical() {
    if (!SlotButton(diagram::kSlotElectrical).GetDown()) {
        return;
    }
    // Choices 0 to 3 share dialog 110 and are told apart by the argument; 4 and 5 have dialogs of
    // their own, and any other value opens nothing.
    const int e = m_choices.electrical;
    if (e == 4) {
        OpenStandAlone(diagram::kSlotElectrical, 409, {});
    } else if (e == 5) {
        OpenStandAlone(diagram::kSlotElectrical, 404, {});
    } else if (e >= 0 && e <= 3) {
        OpenStandAlone(diagram::kSlotElectrical, 110, {e});
    }
}

void CConnectDlg::OnDblClickOptical() {
    if (!SlotButton(diagram::kSlotOptical).GetDown()) {
        return;
    }
    // The dialog's argument by rate index. Rate 2 opens 112 with 30, rate 6 opens 326 with 90; the
    // 0 at index 4 is never passed, as that rate returns first.
    static constexpr int kRecords[9] = {28, 29, 30, 31, 0, 89, 90, 91, 118};
    const int rate = m_choices.opticalRate;
    if (rate < 0 || rate > 8 || rate == 4) {
        return;
    }
    OpenStandAlone(diagram::kSlotOptical, rate <= 3 ? 112 : 326, {kRecords[rate]});
}

void CConnectDlg::OnDblClickPdhMux() {
    if (!SlotButton(diagram::kSlotPdhMux).GetDown()) {
        return;
    }
    // Multiplexer choice 1 has its own dialog; the others share 121 and pass the choice as the
    // first argument.
    const int mux = m_choices.pdhMux;
    if (mux == 1) {
        OpenStandAlone(diagram::kSlotPdhMux, 304, {0});
    } else {
        OpenStandAlone(diagram::kSlotPdhMux, 121, {mux, 0});
    }
}

void CConnectDlg::OnDblClickTributary() {
    if (!SlotButton(diagram::kSlotTributary).GetDown()) {
        return;
    }
    OpenStandAlone(diagram::kSlotTributary, 405, {m_choices.tributary, 0});
}

void CConnectDlg::OnDblClickStsMux() {
    using namespace diagram;
    // The argument is true when the STS/AU and electrical buttons are both down and the electrical
    // choice is 4. An id of 0 means there is no dialog to open.
    const int id =
        SonetSdhMuxDialogId(SlotButton(kSlotStsAu).GetDown() && m_choices.electrical == 4 &&
                            SlotButton(kSlotElectrical).GetDown());
    if (id == 0) {
        return;
    }
    OpenStandAlone(kSlotStsAu, id, {});
    // The mask keeps the index at 0 or 1: a result of 2, which OnDblClickE34 allows for, would
    // select path 0.
    RefreshPathLabels(m_paths[static_cast<std::size_t>(FindSlotInPaths(kSlotStsAu) & 1)], 0);
}

void CConnectDlg::OnDblClickEthernetPort1() {
    OnDblClickEthernetPort(0);
}
void CConnectDlg::OnDblClickEthernetPort2() {
    OnDblClickEthernetPort(1);
}

// Opens a port's settings on their own, provided the port is down and neither test uses it. On
// success the page is still disabled when this returns; on failure it is enabled again.
void CConnectDlg::OnDblClickEthernetPort(int port) {
    ui::CWaitCursor wait;
    if (!SlotButton(port == 0 ? diagram::kSlotPort1 : diagram::kSlotPort2).GetDown()) {
        return;
    }
    // Comes before the loop because CachedType works from the page's copy of the test case.
    ReadTestCase();
    for (int test = 0; test < 2; ++test) {
        const TestTypeCode code = CachedType(test);
        // 66 holds both ports.
        if (code == (port == 0 ? 64 : 65) || code == 66) {
            return;
        }
    }
    EnablePageAndSwitching(FALSE);
    // The dialog takes the port counted from 1, while this method counts from 0.
    CDialog* dialog = OpenStep(252, ArgsFor(0, {port + 1, 1, 0}));
    if (dialog == nullptr) {
        EnablePageAndSwitching(TRUE);
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    Label(port == 0 ? 1211 : 1217).SetCaption(" ");
}

void CConnectDlg::OnDblClickBits() {
    ui::CWaitCursor wait;
    // BITS is not tied to one test, so a round trip running on either keeps the dialog closed.
    if (RoundTripRunning(0) || RoundTripRunning(1)) {
        return;
    }
    EnablePageAndSwitching(FALSE);
    CDialog* dialog = OpenStep(264, ArgsFor(0, {}));
    if (dialog == nullptr) {
        EnablePageAndSwitching(TRUE);
        return;
    }
    UpdateBitsCaption();
    dialog->ShowWindow(SW_SHOW);
}

void CConnectDlg::OnDblClickE34() {
    if (!SlotButton(diagram::kSlotE34).GetDown()) {
        return;
    }
    const int test = FindSlotInPaths(diagram::kSlotE34);
    // The round-trip check applies when the slot lies in one of the two paths; an index of 2 or
    // more names no test to ask.
    if (test < 2 && RoundTripRunning(test)) {
        return;
    }
    CDialog* dialog = OpenStep(406, ArgsFor(0, {0}));
    if (dialog == nullptr) {
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    // The page is disabled after the dialog has opened, so the failure return above has nothing to
    // undo.
    EnablePageAndSwitching(FALSE);
}

// --- START/STOP and Clear

void CConnectDlg::OnClickStartTest1() {
    StartStop(0);
}
void CConnectDlg::OnClickStartTest2() {
    StartStop(1);
}

// Reads the whole test case, changes one run byte and writes it back, so the other test's fields
// go back as they were read. The button's value is the wanted state, because the click has already
// changed it.
void CConnectDlg::StartStop(int test) {
    ui::CWaitCursor wait;
    CTvkBttn& button = Button(test == 0 ? IDC_START1 : IDC_START2);
    if (m_pUDS == nullptr) {
        // With nothing to write to, the button returns to the run state the page last knew.
        button.SetValue(CachedRun(test));
        return;
    }
    // The data layer's test case, not the page's copy: the other test may have changed since.
    std::vector<BYTE> record(kTestCaseConfigSize, 0);
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*record.data()));
    // The run byte is at 16 for the first test and at 33 for the second, the same offsets as in
    // ClearTest.
    record[test == 0 ? 16 : 33] = static_cast<BYTE>(button.GetValue() != 0 ? 1 : 0);
    // Held at 0 for the length of the write and set back to 1 whether or not the write is
    // accepted.
    m_bReady2 = 0;
    const BYTE status =
        m_pUDS->SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*record.data()));
    // Status 1 means accepted, and the page's copy then becomes the record sent; any other status
    // puts the button back.
    if (status == 1) {
        m_testCase = record;
    } else {
        button.SetValue(CachedRun(test));
    }
    m_bReady2 = 1;
}

void CConnectDlg::ClearTest1() {
    ClearTest(0);
    ui::EndAppWaitCursor();
}
void CConnectDlg::ClearTest2() {
    ClearTest(1);
}

// Clears one test in the data layer first and on the page after that, so a refused clear leaves
// the path, type and buttons as drawn.
void CConnectDlg::ClearTest(int test) {
    ui::CWaitCursor wait;
    if (m_pUDS == nullptr) {
        return;
    }
    std::vector<BYTE> record(kTestCaseConfigSize, 0);
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*record.data()));
    // The type and run fields of the second test lie 17 bytes after the first's (4 and 21, 16 and
    // 33), but the flags are 4 bytes apart (38 and 42).
    const std::size_t typeAt = test == 0 ? 4 : 21;
    const std::size_t runAt = test == 0 ? 16 : 33;
    const std::size_t flagsAt = test == 0 ? 38 : 42;
    // Kept before the field is zeroed, as RebuildPath needs the type that was removed.
    TestTypeCode old = 0;
    std::memcpy(&old, record.data() + typeAt, 4);
    const TestTypeCode none = 0;
    std::memcpy(record.data() + typeAt, &none, 4);
    record[runAt] = 0;
    // Drops the two lowest flag bits and keeps the rest: 0x07 becomes 0x04.
    record[flagsAt] &= static_cast<BYTE>(~3u);
    // At this point just the local record has changed, so leaving here sends nothing and alters
    // nothing on the page.
    if (m_bReady1 == 0) {
        return;
    }
    BYTE status = m_pUDS->ClearTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*record.data()));
    if (status == 1 && m_pUDS->IsConnected()) {
        // The unit answers with the test case in force: one that still holds the test did not
        // take the clear, and the page keeps drawing it as for a refused clear.
        std::vector<BYTE> inForce(kTestCaseConfigSize, 0);
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*inForce.data()));
        TestTypeCode kept = 0;
        std::memcpy(&kept, inForce.data() + typeAt, 4);
        if (kept != 0) {
            status = 0;
        }
    }
    if (status != 1) {
        return;
    }
    // Copies this test's fields one by one instead of the whole record, which leaves the other
    // test's type and run byte in the page's copy alone.
    std::memcpy(m_testCase.data() + typeAt, record.data() + typeAt, 4);
    m_testCase[runAt] = record[runAt];
    std::memcpy(m_testCase.data() + flagsAt, record.data() + flagsAt, 4);
    // The page's own type is preferred for the rebuild; the one read from the data layer stands in
    // when the page held 0. Type and path are emptied before RebuildPath runs.
    const TestTypeCode copy = m_testTypes[static_cast<std::size_t>(test)];
    m_testTypes[static_cast<std::size_t>(test)] = 0;
    m_paths[static_cast<std::size_t>(test)] = diagram::kNoPath;
    RebuildPath(copy != 0 ? copy : old);
    SetTestButtons(test, 0);
    UpdateButtonStates();
}

// --- Lasers, Smart Mode

void CConnectDlg::ToggleLaser1() {
    ToggleLaser(1);
}
void CConnectDlg::ToggleLaser2() {
    ToggleLaser(2);
}

// Flips one laser byte in the connector record of the current optical rate: byte 5 for laser 1,
// byte 10 for laser 2. The record is read first so that its other fields are written back
// unchanged, apart from byte 4.
void CConnectDlg::ToggleLaser(int laser) {
    const int rate = m_choices.opticalRate;
    if (m_pUDS == nullptr || rate < 0 || rate > 8 || rate == 4) {
        return;
    }
    std::array<BYTE, 20> record{};
    uds::Args get;
    get.record = record.data();
    m_pUDS->RunAccessor(connect_dlg_handlers::kOpticalGet[rate], get);
    if (laser == 1) {
        // Byte 4 goes with the laser being changed: 1 with byte 5, 8 with byte 10.
        record[4] = 1;
        // At OC-3 and OC-12 laser 1 cannot be switched on while byte 10 is 1. With bytes 5 and 10
        // at 0 and 1 nothing is written; with both at 1, byte 5 still goes to 0.
        if (rate <= 1) {
            if (record[5] == 1) {
                record[5] = 0;
            } else if (record[10] == 1) {
                return;
            } else {
                record[5] = 1;
            }
        } else {
            // Any value other than 1 counts as off and becomes 1.
            record[5] = record[5] == 1 ? 0 : 1;
        }
    } else {
        record[4] = 8;
        record[10] = record[10] == 1 ? 0 : 1;
    }
    uds::Args set;
    set.source = record.data();
    m_pUDS->RunAccessor(connect_dlg_handlers::kOpticalSet[rate], set);
}

void CConnectDlg::OnClickSmartModeStart() {
    if (m_pUDS == nullptr) {
        return;
    }
    // Built from zeros, not read back first: the size in bytes 0 to 3, a 1 in byte 6 and the
    // options word in bytes 8 and 9.
    std::array<BYTE, 10> record{};
    const DWORD size = 10;
    std::memcpy(record.data(), &size, 4);
    record[6] = 1;
    const WORD options = diagram::kScanOptionsWord;
    std::memcpy(record.data() + 8, &options, 2);
    m_pUDS->SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(*record.data()));
}

// --- Ethernet ports

void CConnectDlg::SetEthernetPortKind(int kind, int port) {
    if (port < 0 || port > 1) {
        return;
    }
    // Changes the page's choice and caption together and writes nothing to the data layer;
    // SetChannel adds that part.
    m_choices.portKind[static_cast<std::size_t>(port)] = kind;
    SlotButton(port == 0 ? diagram::kSlotPort1 : diagram::kSlotPort2)
        .SetCaption(diagram::EthernetPortCaption(kind, port, g_nLanguage));
}

// Applies a port kind to the page, then brings the interface record and the allowed speeds into
// line with it.
void CConnectDlg::SetChannel(int kind, int port) {
    if (port < 0 || port > 1 || m_pUDS == nullptr) {
        return;
    }
    SetEthernetPortKind(kind, port);
    m_pUDS->GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*m_interfaceSetup.data()));
    BYTE& flag =
        m_interfaceSetup[diagram::kInterfaceSetupPortEntry[static_cast<std::size_t>(port)] +
                         diagram::kPortFlagOffset];
    // Kind 2 requires the port's flag to be 0. The record is written just when the flag has to
    // change, and read back so the page's copy matches what the data layer now holds.
    if (kind == 2 && flag != 0) {
        flag = 0;
        m_pUDS->SetInterfaceSetup(
            reinterpret_cast<const INTERFACE_SETUP&>(*m_interfaceSetup.data()));
        m_pUDS->GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*m_interfaceSetup.data()));
    }
    m_ethernetAllowed = diagram::UpdateEthernetSpeedFlags(EthernetState());
}

// Gathers what the speed rules need from the host, the choices, the buttons and m_interfaceSetup.
// The speeds come from that cached record, so callers refresh it first when they need current
// values.
diagram::EthernetPortsState CConnectDlg::EthernetState() {
    diagram::EthernetPortsState state;
    state.capability = m_host.EthernetCapability();
    state.kind = m_choices.portKind;
    state.tests = m_testTypes;
    for (std::size_t port = 0; port < 2; ++port) {
        state.down[port] =
            SlotButton(port == 0 ? diagram::kSlotPort1 : diagram::kSlotPort2).GetDown();
        std::memcpy(&state.speed[port],
                    m_interfaceSetup.data() + diagram::kInterfaceSetupPortEntry[port] +
                        diagram::kPortSpeedOffset,
                    4);
    }
    return state;
}

// Takes in the interface record from the data layer, corrects it where the plan asks for that, and
// re-applies the port kinds the plan names.
void CConnectDlg::SyncEthernetPorts() {
    if (m_pUDS == nullptr) {
        return;
    }
    // Read into a separate buffer because the plan compares it with the mode and speeds still in
    // m_interfaceSetup; reading straight into the member would lose the old values.
    std::vector<BYTE> received(m_interfaceSetup.size(), 0);
    m_pUDS->GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*received.data()));
    const diagram::EthernetSyncPlan plan = diagram::PlanEthernetSync(
        received.data(), received.size(), m_interfaceSetup[diagram::kInterfaceSetupModeOffset],
        EthernetState(), m_ethernetAllowed);
    m_ethernetAllowed = plan.allowed;
    m_interfaceSetup = received;
    // A target that keeps its speed would echo the same record for ever: one correction of an
    // unchanged record is enough.
    if (plan.writeCorrection &&
        m_speedCorrection.ShouldWrite(received.data(), received.size(), plan.corrected.data(),
                                      plan.corrected.size())) {
        m_pUDS->SetInterfaceSetup(reinterpret_cast<const INTERFACE_SETUP&>(*plan.corrected.data()));
        m_pUDS->GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*m_interfaceSetup.data()));
    }
    for (int port = 0; port < 2; ++port) {
        const int kind = plan.reapplyKind[static_cast<std::size_t>(port)];
        // A negative kind means the port needs no re-applying.
        if (kind >= 0) {
            SetChannel(kind, port);
        }
    }
    // Worked out again because the correction and SetChannel can both have changed the record
    // since the plan was made.
    m_ethernetAllowed = diagram::UpdateEthernetSpeedFlags(EthernetState());
}

void CConnectDlg::SetAu4PayloadE4(int rate) {
    // Rates 5 to 8, STM-1 to STM-64 in the accessor tables, use the odd variants 5 to 11: rate 6
    // gives variant 7.
    static constexpr int kVariants[4] = {5, 7, 9, 11};
    if (rate < 5 || rate > 8) {
        return;
    }
    const int variant = kVariants[rate - 5];
    std::vector<BYTE> record;
    // The read has to come first in this test, since it fills the record that byte 8 is taken
    // from. A byte already at 2 ends here, so an unchanged block is not staged again.
    if (!ReadBlockRecord(StagedBlocks::kSonetSdhMux, variant, record) || record[8] == 2) {
        return;
    }
    record[8] = 2;
    const DWORD modeOnly = 1;
    std::memcpy(record.data() + 4, &modeOnly, 4);
    WriteBlockRecord(StagedBlocks::kSonetSdhMux, variant, record);
}
