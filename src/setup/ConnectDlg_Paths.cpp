// The Connection page's test paths: the choice setters with their captions, the button rules, the
// choosers' outcomes applied to the diagram, assigning a code to a test, drawing a held test again,
// removing a path, the staged blocks' commit and the labels of a path.

#include "src/setup/ConnectDlg.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/ChannelLabels.h"
#include "src/setup/DiagramCaptions.h"
#include "src/setup/DiagramRules.h"
#include "src/setup/TestPaths.h"
#include "src/text/TextTable.h"

#include <algorithm>
#include <cstring>

namespace connect_dlg_paths {

using diagram::ChoiceBit;
using diagram::DiagramChoice;

// Reads of the test case after a write whose reply never came, until one answers.
constexpr int kReadBackTries = 3;

// Which button shows which choice.
struct CaptionRow {
    // Tested against the caller's mask of changed choices; the row is skipped when its bit is not
    // in the mask.
    ChoiceBit bit;
    // Selects both the value, through ValueOf, and the family of captions it is looked up in.
    DiagramChoice choice;
    // Slot index of the button that carries the caption, as SlotButton takes it.
    int slot;
};
// A mask of ~0u redraws exactly these ten buttons. The Ethernet analyzers are not among them:
// SetEthernetAnalyzer writes their captions itself. A choice added here also needs a case in
// ValueOf, or its button is captioned as if the value were 0.
constexpr CaptionRow kCaptions[] = {
    {diagram::kChangedOpticalRate, diagram::DiagramChoice::OpticalRate, diagram::kSlotOptical},
    {diagram::kChangedDs1E1, diagram::DiagramChoice::Ds1E1, diagram::kSlotDs1E1},
    {diagram::kChangedDs3E3, diagram::DiagramChoice::Ds3E3, diagram::kSlotDs3E3},
    {diagram::kChangedElectrical, diagram::DiagramChoice::Electrical, diagram::kSlotElectrical},
    {diagram::kChangedStsMux, diagram::DiagramChoice::StsAu, diagram::kSlotStsAu},
    {diagram::kChangedPdhMux, diagram::DiagramChoice::PdhMux, diagram::kSlotPdhMux},
    {diagram::kChangedTributary, diagram::DiagramChoice::Tributary, diagram::kSlotTributary},
    {diagram::kChangedLowRatePayload, diagram::DiagramChoice::LowRatePayload,
     diagram::kSlotLowRate},
    {diagram::kChangedDs3E3Analyzer, diagram::DiagramChoice::Ds3E3Analyzer,
     diagram::kSlotDs3E3Analyzer},
    {diagram::kChangedHighRateAnalyzer, diagram::DiagramChoice::HighRateAnalyzer,
     diagram::kSlotOverhead},
};

// Links a caption row to the field of m_choices behind it, so that one loop can serve all the
// choices of the table.
int ValueOf(DiagramChoice choice, const diagram::DiagramChoices& c) {
    switch (choice) {
    case diagram::DiagramChoice::OpticalRate:
        return c.opticalRate;
    case diagram::DiagramChoice::Ds1E1:
        return c.ds1e1;
    case diagram::DiagramChoice::Ds3E3:
        return c.ds3e3;
    case diagram::DiagramChoice::Electrical:
        return c.electrical;
    case diagram::DiagramChoice::StsAu:
        return c.stsMux;
    case diagram::DiagramChoice::PdhMux:
        return c.pdhMux;
    case diagram::DiagramChoice::Tributary:
        return c.tributary;
    case diagram::DiagramChoice::LowRatePayload:
        return c.lowRatePayload;
    case diagram::DiagramChoice::Ds3E3Analyzer:
        return c.ds3e3Analyzer;
    case diagram::DiagramChoice::HighRateAnalyzer:
        return c.highRateAnalyzer;
    default:
        return 0;
    }
}

// The codes that use the electrical interface.
bool UsesElectrical(TestTypeCode c) {
    // False for 0, the code of an empty test, so SetInterfaceChoice can ask about both tests
    // without checking first whether they exist. A code that uses the connector but is absent here
    // would have its button released and its name cleared when the interface choice changes. Both
    // ends of the ranges count: 74 and 82 are in, 83 is not.
    return c == 4 || c == 5 || c == 6 || c == 11 || c == 28 || c == 34 || c == 52 || c == 55 ||
           c == 56 || (c >= 74 && c <= 82) || (c >= 173 && c <= 192) || c == 203 || c == 204 ||
           c == 215 || c == 216;
}

} // namespace connect_dlg_paths

// --- Views of the diagram

diagram::DiagramView CConnectDlg::View() const {
    // Takes the state the rules and choosers decide on. Slots, tests and column are copies of this
    // moment, so a view taken before a button changes is out of date afterwards; the choosers
    // therefore take a new one for each click.
    diagram::DiagramView view;
    // SlotButton is not available on a const object. The cast is used for the two getters alone,
    // so the page stays unchanged.
    auto* self = const_cast<CConnectDlg*>(this);
    for (int slot = 0; slot < diagram::kSlotCount; ++slot) {
        view.slots.inUse[static_cast<std::size_t>(slot)] = self->SlotButton(slot).GetInUse();
        view.slots.down[static_cast<std::size_t>(slot)] = self->SlotButton(slot).GetDown();
    }
    view.tests = m_testTypes;
    view.testsInUse = m_nTestsInUse;
    view.column = m_nCurrentColumn;
    // A pointer, not a copy: the view must not outlive the page, and it sees blocks staged after
    // it was taken.
    view.staged = &m_staged;
    return view;
}

diagram::ChoiceContext CConnectDlg::ChoiceContextNow() const {
    diagram::ChoiceContext context;
    context.view = View();
    context.choices = m_choices;
    context.frequencyOffsetFlag = m_bFreqOffset;
    // Bytes 20 (DS3) and 14 (E3) are the ones that RefreshPathLabels and RebuildPath compare with
    // 1 to see whether the test sits on the electrical connector. The two records place it
    // differently, so the offsets can't be shared.
    context.ds3ElectricalConnector = m_staged.Byte(StagedBlocks::kDs3E3Connector, 0, 20);
    context.e3ElectricalConnector = m_staged.Byte(StagedBlocks::kDs3E3Connector, 1, 14);
    context.stagedDs1Byte6 = m_staged.Byte(StagedBlocks::kDs1E1Connector, 0, 6);
    context.stagedE1Byte6 = m_staged.Byte(StagedBlocks::kDs1E1Connector, 1, 6);
    // Falls back to 0 while the interface setup is too short to hold byte 4.
    context.ethernetMode = m_interfaceSetup.size() > 4 ? m_interfaceSetup[4] : 0;
    for (std::size_t port = 0; port < 2; ++port) {
        DWORD speed = 0;
        // Copied byte by byte because the speed word lies at an offset inside a byte buffer, where
        // a DWORD need not be aligned.
        std::memcpy(&speed,
                    m_interfaceSetup.data() + diagram::kInterfaceSetupPortEntry[port] +
                        diagram::kPortSpeedOffset,
                    4);
        context.portSpeedSupported[port] =
            diagram::IsPortSpeedSupported(speed, m_ethernetAllowed[port]);
    }
    return context;
}

// --- Captions and setters

void CConnectDlg::ApplyChoiceCaptions(unsigned changed) {
    // Captions are built from m_choices, so a caller stores its new value first and passes the bit
    // afterwards; the other way round the button would show the old choice.
    const bool sdh = m_nRateFamilyMode == diagram::kSdhWording;
    for (const auto& row : connect_dlg_paths::kCaptions) {
        if ((changed & row.bit) == 0) {
            continue;
        }
        bool wording = sdh;
        // This button's wording follows the current column with its electrical or optical choice,
        // not the page's rate family. Unchanged leaves the present text, and the continue keeps
        // the general wording from overwriting it.
        if (row.choice == diagram::DiagramChoice::HighRateAnalyzer) {
            const auto which = diagram::HighRateAnalyzerWording(
                m_nCurrentColumn, m_choices.electrical, m_choices.opticalRate);
            if (which == diagram::HighRateWording::Unchanged) {
                continue;
            }
            wording = which == diagram::HighRateWording::Sdh;
        }
        CTvkBttn& button = SlotButton(row.slot);
        // The caption also depends on whether the button is down. That is why assigning and
        // removing a path end with a refresh of the whole table, even where no choice has changed.
        button.SetCaption(diagram::DiagramCaption(row.choice,
                                                  connect_dlg_paths::ValueOf(row.choice, m_choices),
                                                  wording, button.GetDown(), g_nLanguage));
    }
}

// This and the similar setters below store the value and redraw one button. They neither write to
// the unit nor check the range, so the caller passes a valid choice.
void CConnectDlg::SetDS1E1Choice(int choice) {
    m_choices.ds1e1 = choice;
    ApplyChoiceCaptions(diagram::kChangedDs1E1);
}
void CConnectDlg::SetDS3E3Choice(int choice) {
    m_choices.ds3e3 = choice;
    ApplyChoiceCaptions(diagram::kChangedDs3E3);
}
void CConnectDlg::SetDS3E3AnalyzerChoice(int choice) {
    m_choices.ds3e3Analyzer = choice;
    ApplyChoiceCaptions(diagram::kChangedDs3E3Analyzer);
}
void CConnectDlg::SetLowRatePayloadChoice(int choice) {
    m_choices.lowRatePayload = choice;
    ApplyChoiceCaptions(diagram::kChangedLowRatePayload);
}
void CConnectDlg::SetPdhMuxChoice(int choice) {
    m_choices.pdhMux = choice;
    ApplyChoiceCaptions(diagram::kChangedPdhMux);
}
void CConnectDlg::SetTributaryChoice(int choice) {
    m_choices.tributary = choice;
    ApplyChoiceCaptions(diagram::kChangedTributary);
}
void CConnectDlg::SetStsMuxChoice(int choice) {
    m_choices.stsMux = choice;
    ApplyChoiceCaptions(diagram::kChangedStsMux);
    // While m_nBusy is set the rules are not run here, so whoever holds it has to call
    // UpdateButtonStates at the end.
    if (m_nBusy == 0) {
        UpdateButtonStates();
    }
}
void CConnectDlg::SetHighRateAnalyzerChoice(int choice) {
    m_choices.highRateAnalyzer = choice;
    ApplyChoiceCaptions(diagram::kChangedHighRateAnalyzer);
}
// For callers that changed what the wording depends on, such as the column or the optical rate,
// while the analyzer choice itself stayed the same.
void CConnectDlg::UpdateHighRateAnalyzerCaption() {
    ApplyChoiceCaptions(diagram::kChangedHighRateAnalyzer);
}
// No button shows the marker, so there is no caption to redraw. RefreshPathLabels reads it: the
// E34 channel label is filled only while it is 0.
void CConnectDlg::SetE4MappingMarker(int marker) {
    m_choices.e4Marker = marker;
}
void CConnectDlg::SetEthernetAnalyzer(int port, int kind) {
    // A port outside 0 and 1 is ignored, since it would index past the two entries of
    // portAnalyzer.
    if (port < 0 || port > 1) {
        return;
    }
    m_choices.portAnalyzer[static_cast<std::size_t>(port)] = kind;
    // The buttons run against the port order: port 0 has 1207 and port 1 has 1206. The fixed true
    // stands where the other captions pass the button's down state.
    Button(port == 0 ? 1207 : 1206)
        .SetCaption(diagram::DiagramCaption(diagram::DiagramChoice::EthernetAnalyzer, kind,
                                            m_nRateFamilyMode == diagram::kSdhWording, true,
                                            g_nLanguage));
}

void CConnectDlg::SetOpticalRate(int rate) {
    using namespace diagram;
    // Two passes follow, and their order matters because the second overrides the first. Take rate
    // 1 in SDH wording with free boxes and multiplex, tributary and STS choices all 0: the first
    // pass makes them 1, 1 and 6, the second turns them into 0, 0 and 1. Rate 4 is in neither
    // range, so only SDH wording changes anything for it.
    m_choices.opticalRate = rate;
    // A test being drawn takes the multiplex and tributary of its rate's hierarchy although the
    // boxes are not yet available then (the first set-up clears every flag, and the replay sets the
    // rate before its column click): else an SDH path is drawn beside "M13" and "VT1.5".
    const auto freeAndAvailable = [this](int slot) {
        // A box in use belongs to a path already drawn, and its choice must stay what that test
        // uses.
        return !SlotButton(slot).GetInUse() &&
               (m_slotFlags[static_cast<std::size_t>(slot)] != 0 || m_nDrawingTest != 0);
    };
    if (m_nRateFamilyMode == kSdhWording || (rate >= 5 && rate <= 8)) {
        if (freeAndAvailable(kSlotPdhMux)) {
            m_choices.pdhMux = 1;
        }
        if (freeAndAvailable(kSlotTributary) && m_choices.tributary != 1 &&
            m_choices.tributary != 2) {
            m_choices.tributary = 1;
        }
        // 5 and 6 are the AU-3 and AU-4 choices. Either one is kept, so picking another SDH rate
        // does not undo a chosen AU-3; anything else becomes 6.
        if (m_choices.stsMux != 5 && m_choices.stsMux != 6) {
            m_choices.stsMux = 6;
        }
    }
    // An OC-n rate then takes back its own hierarchy, in SDH wording too: an OC-3 path is drawn
    // through "STS-3", "M13" and "VT1.5", never through "AU-4".
    if (rate >= 0 && rate <= 3) {
        if (freeAndAvailable(kSlotPdhMux) && m_choices.pdhMux != 0 && m_choices.pdhMux != 2) {
            m_choices.pdhMux = 0;
        }
        if (freeAndAvailable(kSlotTributary) && m_choices.tributary != 0 &&
            m_choices.tributary != 3) {
            m_choices.tributary = 0;
        }
        // With the button down, a drawn path still depends on the multiplex, so the new rate does
        // not replace it.
        if (!SlotButton(kSlotStsAu).GetDown()) {
            m_choices.stsMux = rate;
        }
    }
    ApplyChoiceCaptions(kChangedOpticalRate | kChangedPdhMux | kChangedTributary | kChangedStsMux);
    if (m_nBusy == 0) {
        UpdateButtonStates();
    }
    // Comes after the rules because they may switch the electrical choice to E4, and this
    // caption's wording depends on that choice as well as on the rate.
    UpdateHighRateAnalyzerCaption();
    if (m_nBusy == 0) {
        UpdateButtonStates();
    }
}

void CConnectDlg::SetInterfaceChoice(int choice) {
    using namespace diagram;
    // Remembers the last choice that was not DS3 (0) or E3 (1), so that the connector can be given
    // back. From 4, a call with 0 keeps 4 as the default; when the DS3 test is removed,
    // RebuildPath passes that 4 in again. At that moment the choice is 0, so the default is not
    // overwritten.
    if (m_choices.electrical != 0 && m_choices.electrical != 1) {
        m_choices.electricalDefault = m_choices.electrical;
    }
    m_choices.electrical = choice;
    m_choices.sharedConnector = choice == 0 || choice == 1 ? 1 : 0;
    CTvkBttn& button = SlotButton(kSlotElectrical);
    // A shared connector is carried by a DS3 or E3 path, so the button is enabled without asking
    // the optical row or the number of tests.
    if (m_choices.sharedConnector != 0) {
        button.Enable(true);
        m_slotFlags[kSlotElectrical] = 1;
    } else {
        // Both tests are asked, because the button, the E34 label and the name in the electrical
        // row may belong to either one. They are cleared only when neither uses the interface.
        if (!connect_dlg_paths::UsesElectrical(m_testTypes[0]) &&
            !connect_dlg_paths::UsesElectrical(m_testTypes[1])) {
            GetDlgItem(1128)->ShowWindow(SW_HIDE);
            m_rowTexts[2].clear();
            button.ReleaseFromPath();
        }
        // Blocked by a pressed optical button, or by two tests in use when neither holds this
        // button. With two tests and the button down it stays enabled, so that its own test can
        // still be reached.
        const bool blocked =
            SlotButton(kSlotOptical).GetDown() || (m_nTestsInUse > 1 && !button.GetDown());
        button.Enable(!blocked);
        m_slotFlags[kSlotElectrical] = blocked ? 0 : 1;
    }
    // Has to follow the release above, since the caption is chosen by the button's down state.
    ApplyChoiceCaptions(kChangedElectrical);
    if (m_nBusy == 0) {
        UpdateButtonStates();
    }
}

void CConnectDlg::ResetDiagramHighlight() {
    // Enables buttons only up to the optical slot, while the assignment after the loop restores
    // the flags of all slots. Buttons beyond that slot keep the state they have.
    for (int slot = 0; slot <= diagram::kSlotOptical; ++slot) {
        SlotButton(slot).Enable(m_savedSlotFlags[static_cast<std::size_t>(slot)] != 0);
    }
    m_slotFlags = m_savedSlotFlags;
    m_nCurrentColumn = diagram::kNoColumn;
}

// --- Rules

void CConnectDlg::ApplyRules(const diagram::RuleOutputs& out) {
    for (int slot = 0; slot < diagram::kSlotCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        // Tests whether the rules gave an answer, not what it was: an entry holding false disables
        // the button, an empty one leaves it alone. Flags are handled separately, so a button and
        // its flag may differ.
        if (out.enabled[index]) {
            SlotButton(slot).Enable(*out.enabled[index]);
        }
        if (out.flags[index]) {
            m_slotFlags[index] = *out.flags[index];
        }
    }
    // Sets the choice directly. SetInterfaceChoice would run UpdateButtonStates again, which leads
    // back here, and could also change electricalDefault.
    if (out.switchedToE4) {
        m_choices.electrical = 5;
        ApplyChoiceCaptions(diagram::kChangedElectrical);
    }
}

void CConnectDlg::UpdateButtonStates() {
    // Collects the inputs, lets the free function of the same name decide, and applies the result.
    // The decision sees nothing but this structure, so a new condition needs a field here first.
    diagram::RuleInputs in;
    const diagram::DiagramView view = View();
    in.slots = view.slots;
    in.tests = m_testTypes;
    in.testsInUse = m_nTestsInUse;
    in.column = m_nCurrentColumn;
    in.electrical = m_choices.electrical;
    in.sharedConnector = m_choices.sharedConnector;
    in.opticalRate = m_choices.opticalRate;
    in.e4Available = m_electricalBytes[5] == 1;
    const std::array<std::uint32_t, 2> capability = m_host.EthernetCapability();
    in.port1Capable = capability[0] != 0;
    in.port2Capable = capability[1] != 0;
    // Without a data layer the owner keeps the default value of RuleInputs, and the remaining
    // rules still run.
    if (m_pUDS != nullptr) {
        uds::ResourceOwnership owners{};
        m_pUDS->GetResourceOwnership(owners);
        in.ds3e3Owner = owners[1];
    }
    ApplyRules(diagram::UpdateButtonStates(in));
}

// --- Choosers

void CConnectDlg::ApplyOutcome(const diagram::ChooserOutcome& outcome) {
    // Carries out what a chooser decided. The selection has to come last: it checks the path
    // against the buttons as they stand and reads the choices, so shapes, captions and the
    // multiplex button must be settled before it.
    for (const diagram::LinkShape& link : outcome.linkShapes) {
        SlotButton(link.slot).SetLinkShape(static_cast<short>(link.shape));
    }
    ApplyChoiceCaptions(outcome.changed);
    // A negative rate means there is nothing to write; 0 would count as a rate.
    if (outcome.writeAu4BulkRate >= 0) {
        SetAu4PayloadE4(outcome.writeAu4BulkRate);
    }
    if (outcome.enablePdhMux) {
        SlotButton(diagram::kSlotPdhMux).Enable(true);
    }
    // Code 0 means that the click has not yet led to a test. The column then stays, and the next
    // click continues from it.
    if (outcome.code != 0) {
        SelectTestType(outcome.code, outcome.nextColumn);
    }
}

// The pattern of all the choosers below: a free function decides from the choices and a new view,
// and ApplyOutcome acts on it. The wait cursor lasts until the function returns, so it also covers
// an exchange with the unit.
void CConnectDlg::ChooseLowRateGenerator() {
    ui::CWaitCursor wait;
    ApplyOutcome(diagram::ChooseLowRateGenerator(m_choices, View()));
}
void CConnectDlg::ChooseDS3E3Analyzer() {
    ui::CWaitCursor wait;
    ApplyOutcome(diagram::ChooseDS3E3Analyzer(m_choices, View()));
}
void CConnectDlg::ChooseOverheadProcessor() {
    ui::CWaitCursor wait;
    ApplyOutcome(diagram::ChooseOverheadProcessor(m_choices, View()));
}
void CConnectDlg::ChooseTributary() {
    ui::CWaitCursor wait;
    ApplyOutcome(diagram::ChooseTributary(m_choices, View()));
}
void CConnectDlg::ContinueAfterPdhMux() {
    ui::CWaitCursor wait;
    ApplyOutcome(diagram::ContinueAfterPdhMux(m_choices, View()));
}
void CConnectDlg::ChooseSignalMeasurement() {
    ui::CWaitCursor wait;
    ApplyOutcome(diagram::ChooseSignalMeasurement(m_choices, View()));
}
void CConnectDlg::ChooseE4Analyzer() {
    ui::CWaitCursor wait;
    const int rate = m_choices.opticalRate;
    // The payload mode is looked up only for the SDH rates 5 to 8; with any other rate the chooser
    // gets 0.
    const int au4Mode = rate >= 5 && rate <= 8 ? diagram::StagedAu4Payload(View(), rate) : 0;
    ApplyOutcome(diagram::ChooseE4Analyzer(m_choices, View(), au4Mode));
}

// --- Assignment

void CConnectDlg::SelectTestType(TestTypeCode code, int nextColumn) {
    const diagram::PayloadKindResult payload = diagram::ComputePayloadKind(code, m_choices);
    // Must precede the Set call below, which derives the column's index from the choices.
    if (payload.clearHighRateAtm) {
        SetHighRateAnalyzerChoice(0);
    }
    // Stored under the column the user is leaving, so it has to run before m_nCurrentColumn
    // changes.
    m_columnTypes.Set(m_nCurrentColumn, diagram::ColumnChoiceIndex(m_nCurrentColumn, m_choices),
                      code, payload.kind);
    // The result is not looked at: the column advances even when the code is already assigned, its
    // path is blocked or the unit refuses it.
    RebuildAfterSelection(code);
    m_nCurrentColumn = nextColumn;
    UpdateButtonStates();
    Invalidate();
}

int CConnectDlg::RebuildAfterSelection(TestTypeCode code) {
    using namespace diagram;
    // Stops a code that either test already has. It also stops 0 while a test is empty, since an
    // empty test holds 0.
    if (code == m_testTypes[0] || code == m_testTypes[1]) {
        return 0;
    }
    const PathRow* row = FindTestPath(code);
    // Up to here nothing has been changed, so these returns need no undoing. Past this point the
    // function returns 1 even if the unit refuses the test: 1 means tried, not assigned.
    if (row == nullptr || IsPathBlocked(*row, View().slots)) {
        return 0;
    }
    const AtmKindResult atm = ComputeAtmKind(code, m_choices);
    if (atm.clearHighRateAtm) {
        SetHighRateAnalyzerChoice(0);
    }
    // Held in the member during the attempt and copied into m_paths only on success. The reset
    // near the end runs in both cases.
    m_staging = row->slots;
    const int test = ChooseTestForAssignment(m_testTypes, m_nDrawingTest);
    bool assigned = false;
    bool written = false;
    const bool ethernet = code >= 61 && code <= 65;
    if (test >= 0 && m_nDrawingTest != 0) {
        // A test being drawn is one the unit already holds, so nothing is sent. written stays
        // false, which also keeps the staged blocks from being committed below.
        assigned = true;
    } else if (test >= 0 && m_bReady1 != 0 && m_pUDS != nullptr) {
        auto& record = reinterpret_cast<TEST_CASE_CONFIG&>(*m_testCase.data());
        // Reads the whole record first, because it holds both tests and is written back whole: the
        // other test's part must be current. The record is m_testCase itself, so later reads of
        // that buffer see the result.
        m_pUDS->GetTestCaseConfig(record);
        // Every test, an Ethernet one too, takes the wizard's pending name: the name the test had
        // when the wizard started, or the one given in the test name step.
        WriteAssignment(record, test, code, atm.kind, m_strPendingName);
        m_bReady2 = 0;
        // The offset mode is sent for the chosen test ahead of its assignment, and the flag is
        // then cleared so that the next assignment does not send it again.
        if (m_bFreqOffset != 0) {
            m_pUDS->SetFreqOffsetMode(static_cast<DWORD>(test));
            m_bFreqOffset = 0;
        }
        const BYTE status = m_pUDS->SetTestCaseConfig(record);
        m_bReady2 = 1;
        // The assignment holds only when the target keeps the code (a write answered 8 or 9
        // may not have): the test case is read back from the target, and a read that fails
        // proves nothing.
        const bool connected = m_pUDS->IsConnected();
        BYTE readBack = m_pUDS->GetTestCaseConfig(record, connected ? 1 : 0);
        // A write whose reply never came may still have been applied, and only the read-back can
        // tell. One read lost as well on a lossy link is no answer: without another read the unit
        // would hold a test the page refuses and never draws (nothing is pushed while no test
        // runs), so the read is asked again.
        for (int tries = 1; connected && status == opstatus::kNoResponse && readBack != 1 &&
                            tries < connect_dlg_paths::kReadBackTries && m_pUDS->IsConnected();
             ++tries) {
            readBack = m_pUDS->GetTestCaseConfig(record, 1);
        }
        // A write whose reply was lost may have been applied: when the read answers, the page
        // shows what the unit holds rather than a refusal.
        const bool heldByUnit =
            status == opstatus::kNoResponse && readBack == 1 && TestTypeIn(record, test) == code;
        // A write answered 1 is the unit's own confirmation: a read-back that fails then leaves
        // the cache with the record written, which holds the code.
        assigned = (!connected || readBack == 1 || status == 1) &&
                   IsAssignmentAccepted(heldByUnit ? BYTE{1} : status, record, test, code);
        // Separates a test just written from one merely drawn. Example of a lost reply: the write
        // gets no response, the second read answers 1 and the record holds the code, so the status
        // counts as 1 and the test is accepted. Had that read shown another code, heldByUnit would
        // be false and the raw status would be judged.
        written = assigned;
        if (!assigned) {
            TraceMsg("Connection page: test %d not set up with type %d (status %u)\n", test + 1,
                     code, status);
        }
    }
    if (assigned) {
        const auto index = static_cast<std::size_t>(test);
        m_paths[index] = m_staging;
        // Set before the labels are refreshed, because RefreshPathLabels writes names only for
        // tests whose code is not 0.
        m_testTypes[index] = code;
        SetTestButtons(test, code);
        Button(test == 0 ? IDC_START1 : IDC_START2).SetValue(CachedRun(test));
        SetNameLabel(
            test,
            ReadTestName(reinterpret_cast<const TEST_CASE_CONFIG&>(*m_testCase.data()), test));
        m_host.BuildTestStatusText(0);
        // The path tag runs from the end button back to the interface.
        for (DiagramSlot slot : PathSlotList(*row)) {
            // Tags are 1 or 2, leaving 0 for no path, which is what RebuildPath sets. The list
            // comes from the path row, so both functions visit the same slots.
            SlotButton(slot).SetPathTag(test + 1);
        }
        // RebuildPath takes this one off again. The rules and SetInterfaceChoice block buttons by
        // this count, so each path drawn must be counted once.
        ++m_nTestsInUse;
        for (DiagramSlot slot : row->disableOnSuccess) {
            if (slot != kNoSlot) {
                SlotButton(slot).Enable(false);
            }
        }
        if (row->clearFlagOnSuccess != kNoSlot) {
            m_slotFlags[row->clearFlagOnSuccess] = 0;
        }
        if (row->assignShapeSlot != kNoSlot) {
            SlotButton(row->assignShapeSlot).SetLinkShape(static_cast<short>(row->assignShape));
        }
        // Blanks both port rows before RefreshPathLabels fills in the names. Done after it, this
        // would wipe the name just written.
        if (ethernet) {
            Label(1210).SetCaption(" ");
            Label(1214).SetCaption(" ");
        }
        // Staged blocks go out only after a confirmed write while the wizard runs. Drawing a test
        // the unit already holds must not push staged settings over its own.
        if (written && m_nWizardRunning != 0) {
            CommitStagedBlocks(m_paths[index], code);
        }
        // A test drawn from the unit's test case counts as assigned: the multiplex records its
        // code does not fit are reset as for a code written now.
        RefreshPathLabels(m_paths[index], code);
        ApplyChoiceCaptions(~0u);
    }
    // Reached on refusal too, so a failed attempt leaves no half-built path behind.
    m_staging = kNoPath;
    return 1;
}

void CConnectDlg::RunContinuation(int continuation) {
    using diagram::ReplayContinuation;
    switch (static_cast<ReplayContinuation>(continuation)) {
    case ReplayContinuation::LowRateGenerator:
        ChooseLowRateGenerator();
        break;
    case ReplayContinuation::Ds3E3Analyzer:
        ChooseDS3E3Analyzer();
        break;
    case ReplayContinuation::OverheadProcessor:
        ChooseOverheadProcessor();
        break;
    case ReplayContinuation::Tributary:
        ChooseTributary();
        break;
    case ReplayContinuation::PdhMux:
        ContinueAfterPdhMux();
        break;
    case ReplayContinuation::SignalMeasurement:
        ChooseSignalMeasurement();
        break;
    case ReplayContinuation::E4Analyzer:
        ChooseE4Analyzer();
        break;
    // BuildDiagram handles the first two itself, because they need the test's code and the plan's
    // port mask, neither of which is passed here.
    case ReplayContinuation::EthernetSelect:
    case ReplayContinuation::SelectDirect:
    case ReplayContinuation::None:
        break;
    }
}

void CConnectDlg::BuildDiagram(int test, TestTypeCode code) {
    using namespace diagram;
    // Tests are numbered from 1 here, unlike the index from 0 that RebuildAfterSelection works
    // with.
    if (code == 0 || (test != 1 && test != 2)) {
        return;
    }
    // Non-zero for the whole replay. It makes RebuildAfterSelection draw without writing and
    // SetOpticalRate treat unavailable boxes as available. It is cleared only on the last line, so
    // a return added in between would leave later assignments unsent.
    m_nDrawingTest = test;
    DWORD flags = 0;
    // Each test has its own flag word, at byte 38 or 42 of the record. Neither offset is a
    // multiple of 4, hence the copy. Only the two lowest bits count: 2 passes true to the plan, 4
    // passes false.
    std::memcpy(&flags, m_testCase.data() + (test == 1 ? 38 : 42), 4);
    const ReplayPlan plan = BuildReplayPlan(code, (flags & 3u) != 0);
    // A negative value in the plan means the choice is not part of this test and stays as it is. A
    // button that is already down belongs to the other test's path, whose interface must not
    // change.
    if (plan.electrical >= 0 && !SlotButton(kSlotElectrical).GetDown()) {
        m_choices.electricalDefault = plan.electrical;
        SetInterfaceChoice(plan.electrical);
    }
    if (plan.au4PayloadE4Rate >= 0) {
        SetAu4PayloadE4(plan.au4PayloadE4Rate);
    }
    // Comes before the multiplex and tributary setters, because SetOpticalRate picks those layers
    // by itself. Rate 5 may set the STS choice to 6, and a plan that wants AU-3 then puts 5 in its
    // place; in the reverse order the 5 would depend on what the rate leaves.
    if (plan.setRate) {
        SetOpticalRate(GetTestTypeRate(code));
    }
    if (plan.stsMux >= 0) {
        SetStsMuxChoice(plan.stsMux);
    }
    if (plan.ds1e1 >= 0) {
        SetDS1E1Choice(plan.ds1e1);
    }
    if (plan.ds3e3 >= 0) {
        SetDS3E3Choice(plan.ds3e3);
    }
    if (plan.lowRatePayload >= 0) {
        SetLowRatePayloadChoice(plan.lowRatePayload);
    }
    if (plan.ds3e3Analyzer >= 0) {
        SetDS3E3AnalyzerChoice(plan.ds3e3Analyzer);
    }
    if (plan.pdhMux >= 0) {
        SetPdhMuxChoice(plan.pdhMux);
    }
    if (plan.tributary >= 0) {
        SetTributaryChoice(plan.tributary);
    }
    if (plan.highRateAnalyzer >= 0) {
        SetHighRateAnalyzerChoice(plan.highRateAnalyzer);
    }
    if (plan.setE4Marker) {
        SetE4MappingMarker(plan.e4Marker);
    }
    // An Ethernet test's port 1 takes its kind again from the interface setup.
    if (code >= 61 && code <= 63 && m_pUDS != nullptr) {
        m_pUDS->GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*m_interfaceSetup.data()));
        // A port that has no kind yet (the program just started) takes the one its interface setup
        // gives, as a change of that record gives it: the same test is drawn with the same name.
        for (int port = 0; port < 2; ++port) {
            const auto at = static_cast<std::size_t>(port);
            // Code 61 uses port 0, 62 uses port 1 and 63 uses both.
            const bool used = code == 63 || code == (port == 0 ? 61 : 62);
            if (used && m_choices.portKind[at] != 1 && m_choices.portKind[at] != 2) {
                // Byte 2 gives kind 2 and any other value gives kind 1, so a used port always ends
                // up with a kind.
                const BYTE kindByte = m_interfaceSetup[diagram::kInterfaceSetupPortEntry[at]];
                SetEthernetPortKind(kindByte == 2 ? 2 : 1, port);
            }
        }
        const int kind = m_choices.portKind[0];
        if (kind == 1 || kind == 2) {
            SetChannel(kind, 0);
        }
    }
    // Replays the column click only now, when the choices are in place, since what follows is
    // decided from them.
    switch (plan.click) {
    case ReplayClick::Ds1E1:
        OnClickDS1E1();
        break;
    case ReplayClick::Ds3E3:
        OnClickDS3E3();
        break;
    case ReplayClick::Electrical:
        OnClickElectrical();
        break;
    case ReplayClick::Optical:
        OnClickOptical();
        break;
    case ReplayClick::Port1:
        OnClickEthernetPort1();
        break;
    case ReplayClick::Port2:
        OnClickEthernetPort2();
        break;
    case ReplayClick::None:
        break;
    }
    if (plan.continuation == ReplayContinuation::EthernetSelect ||
        plan.continuation == ReplayContinuation::SelectDirect) {
        for (int port = 0; port < 2; ++port) {
            // Bit 0 stands for port 0 and bit 1 for port 1, so a mask of 3 sets both analyzers.
            if ((plan.ethernetPorts & (1 << port)) != 0) {
                SetEthernetAnalyzer(port, plan.ethernetAnalyzerKind);
            }
        }
        SelectTestType(code, plan.continuation == ReplayContinuation::EthernetSelect
                                 ? kSlotPacketAnalyzer
                                 : plan.selectNextColumn);
    } else {
        RunContinuation(static_cast<int>(plan.continuation));
    }
    // A DS3 or E3 test drawn on the electrical connector shows it there.
    if (plan.ec1BindValue != 0) {
        std::vector<BYTE> ec1;
        // Byte 11 names the user of the connector: 1 for DS3, 2 for E3. One less is the electrical
        // choice, so 2 gives choice 1. If the record disagrees with the plan, the electrical row
        // is left alone.
        if (ReadBlockRecord(StagedBlocks::kElectrical, 2, ec1) && ec1[11] == plan.ec1BindValue) {
            SetInterfaceChoice(plan.ec1BindValue - 1);
            // A path of one slot redraws just the electrical row and the test names. Code 0 marks
            // a plain refresh, not an assignment.
            RefreshPathLabels(
                {kSlotElectrical, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot}, 0);
        }
    }
    m_nDrawingTest = 0;
}

void CConnectDlg::RebuildPath(TestTypeCode oldCode) {
    using namespace diagram;
    // Done before the checks, so the pages and this window are usable again even when there is no
    // path to remove.
    m_host.SetPagesEnabled(TRUE);
    EnableWindow(TRUE);
    const PathRow* row = FindTestPath(oldCode);
    if (row == nullptr) {
        return;
    }
    const int interfaceSlot = row->slots[0];
    // A path whose interface button is not down is not on the diagram. Returning here keeps a
    // second call for the same code from lowering the test count twice.
    if (interfaceSlot == kNoSlot || !SlotButton(interfaceSlot).GetDown()) {
        return;
    }
    for (DiagramSlot slot : PathSlotList(*row)) {
        SlotButton(slot).ReleaseFromPath();
        SlotButton(slot).SetPathTag(0);
    }
    const auto has = [&](int slot) {
        return std::find(row->slots.begin(), row->slots.end(), slot) != row->slots.end();
    };
    // The dialogs of the path's layers.
    if (has(kSlotDs1E1)) {
        // The dialogs of both variants are closed without asking which one the path used; the
        // layers below do the same.
        CloseDS1ConfigDialog();
        CloseE1ConfigDialog();
    }
    if (has(kSlotDs3E3)) {
        CloseDS3ConfigDialog();
        CloseE3ConfigDialog();
    }
    if (has(kSlotPdhMux)) {
        CloseM13MuxDialog();
        CloseE13MuxDialog();
    }
    if (has(kSlotTributary)) {
        CloseVxMuxDialog();
    }
    if (has(kSlotElectrical)) {
        CloseEC1ConfigDialog();
        CloseSTM1eConfigDialog();
        CloseE4ConfigDialog();
    }
    if (has(kSlotOptical)) {
        CloseOpticalConfigDialog(10);
        CloseStsMuxDialogOfRate();
    }
    if (oldCode >= 61 && oldCode <= 65) {
        CloseEthernetSetupDialog();
    }
    // The labels of the removed layers.
    static constexpr std::pair<int, int> kRowLabels[4] = {
        {1147, 1136}, {1200, 1138}, {1143, 1141}, {0, 1160}};
    // Relies on the first four slots being numbered in the order of the rows, as the same number
    // indexes m_rowTexts and kRowLabels. Port slots lie above them and skip the block. The optical
    // row has no receive label, hence the 0 in its entry and the test for it.
    if (interfaceSlot <= kSlotOptical) {
        m_rowTexts[static_cast<std::size_t>(interfaceSlot)].clear();
        const auto& [rx, marker] = kRowLabels[interfaceSlot];
        if (rx != 0) {
            Label(rx).SetCaption("");
        }
        // The electrical row's receive mode is a bound text: the data exchange below would put
        // the old one back.
        if (interfaceSlot == kSlotElectrical) {
            m_rowTexts[6].clear();
        }
        GetDlgItem(marker)->ShowWindow(SW_HIDE);
    }
    if (has(kSlotPdhMux)) {
        GetDlgItem(1129)->ShowWindow(SW_HIDE);
    }
    if (has(kSlotTributary)) {
        GetDlgItem(1127)->ShowWindow(SW_HIDE);
    }
    if (has(kSlotStsAu)) {
        GetDlgItem(1124)->ShowWindow(SW_HIDE);
    }
    if (has(kSlotE34)) {
        GetDlgItem(1128)->ShowWindow(SW_HIDE);
    }
    if (interfaceSlot == kSlotOptical) {
        GetDlgItem(IDC_LASER1)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_LASER2)->ShowWindow(SW_HIDE);
    }
    if (oldCode >= 61 && oldCode <= 65) {
        Label(1210).SetCaption(" ");
        Label(1214).SetCaption(" ");
        SlotButton(kSlotPort1).Enable(true);
        SlotButton(kSlotPort2).Enable(true);
    }
    // Counterpart of the increment on assignment, held at 0 so that the count can't go negative.
    m_nTestsInUse = std::max(0, m_nTestsInUse - 1);
    // With an SDH rate chosen, the multiplex freed by these codes returns to 1, the value
    // SetOpticalRate gives a free box at rates 5 to 8. The caption refresh below then shows it.
    if ((oldCode == 5 || oldCode == 34) && m_choices.opticalRate > 4) {
        m_choices.pdhMux = 1;
    }
    if ((oldCode == 6 || oldCode == 28) && m_choices.opticalRate > 4) {
        m_choices.tributary = 1;
    }
    ApplyChoiceCaptions(~0u);
    // Offline, a DS3 or E3 test that used the electrical connector gives it back.
    if ((oldCode == 2 || oldCode == 71) && m_pUDS != nullptr && !m_pUDS->IsConnected()) {
        std::vector<BYTE> pdh;
        const bool e3 = oldCode == 71;
        std::vector<BYTE> ec1;
        // For code 71 this reads the E3 variant and byte 14, for code 2 the DS3 variant and byte
        // 20. Unless both records can be read and the byte is 1, the connector was not shared and
        // nothing is given back.
        if (ReadBlockRecord(StagedBlocks::kDs3E3Connector, e3 ? 1 : 0, pdh) &&
            pdh[e3 ? 14 : 20] == 1 && ReadBlockRecord(StagedBlocks::kElectrical, 2, ec1)) {
            SetInterfaceChoice(m_choices.electricalDefault);
            // 0 is neither the DS3 mark nor the E3 mark, so BuildDiagram no longer finds a user in
            // this record.
            ec1[11] = 0;
            WriteBlockRecord(StagedBlocks::kElectrical, 2, ec1);
        }
    }
    // Moves the cleared row texts to their controls. Until this call the old name and electrical
    // receive mode can still be seen.
    UpdateData(FALSE);
    Invalidate();
}
