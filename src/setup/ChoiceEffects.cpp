// What a choice of the choice step sets on the page: the diagram choices, the current category,
// Finish, and the timing slip byte of the staged interface block.

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/setup/ChoiceKinds.h"
#include "src/setup/DiagramModel.h"

namespace choice_effects {

// What picking an end of a path sets on the page (-1: left as it is).
struct PathEnd {
    // Compared with the choice in ApplyPathEnd, which also passes that choice to the host as the
    // current category.
    int code;
    int ds3e3Analyzer;
    int pdhMux;
    int tributary;
    int lowRatePayload;
    int highRateAnalyzer;
    bool e4Marker; // the E3-in-E4 multiplex: the E4-mapping marker becomes 0
    // Copied to m_endsPath. For kinds whose Next is EndOrDialog, true leads to the test name step
    // and false to the row's dialog.
    bool endsPath;
};

// clang-format off
constexpr PathEnd kPathEnds[] = {
    // code  DS3/E3 an.  PDH mux  tributary  low-rate  high-rate  E4 marker  ends
    {0,      0,          -1,      -1,        -1,       -1,        false,     true},  // DS3
    {1,      2,          -1,      -1,        -1,       -1,        false,     true},  // DS3 ATM
    {10,     1,          -1,      -1,        -1,       -1,        false,     true},  // E3
    {11,     3,          -1,      -1,        -1,       -1,        false,     true},  // E3 ATM
    {2,      -1,         0,       -1,        0,        -1,        false,     false}, // M13
    {12,     -1,         1,       -1,        1,        -1,        false,     false}, // E13
    {16,     -1,         2,       -1,        1,        -1,        false,     false}, // M13 of E1
    {3,      -1,         -1,      0,         0,        -1,        false,     false}, // VT1.5
    {7,      -1,         -1,      1,         1,        -1,        false,     false}, // VC-12
    {8,      -1,         -1,      2,         0,        -1,        false,     false}, // VC-11
    {9,      -1,         -1,      3,         1,        -1,        false,     false}, // VT2
    {4,      -1,         -1,      -1,        -1,       0,         false,     true},  // overhead
    {5,      -1,         -1,      -1,        -1,       1,         false,     true},  // ATM
    {17,     -1,         -1,      -1,        -1,       -1,        true,      false}, // E3 in E4
};
// clang-format on

// The multiplex and payload of the DS3/E3 ends 4 (M13), 5 (E13) and 6 (M13 of E1).
constexpr int kMidRateMux[3] = {0, 1, 2};
// Indexed by the choice less 4, together with the multiplex table: choice 6 gives index 2, so
// multiplex 2 and payload 1.
constexpr int kMidRatePayload[3] = {0, 1, 1};

} // namespace choice_effects

namespace setup {

// --- The entry shown first -----------------------------------------------------------------------

void CzvtOCNRateConfig::ApplyInitialEffects() {
    // A kind without a table row gets the default row, whose null rules make both this method and
    // Apply do nothing.
    const KindRow& row = RowOf(m_kind);
    if (Host() == nullptr || row.shown == nullptr) {
        return;
    }
    // An empty list normally has no entry whose effects could be shown. The Ethernet kind runs all
    // the same, because its rule also sets up the second list.
    if (Combo(IDC_CHOICE).GetCount() == 0 && !row.shownOnEmptyList) {
        return;
    }
    (this->*row.shown)(Selected());
}

// Shows the opening entry without clearing anything: above choice 3 the slip button is disabled
// but still displays the staged value, whereas ApplyLowRateEnd sets it to 0.
void CzvtOCNRateConfig::ShowLowRateEnd(int c) {
    m_current = c;
    if (c >= 0 && c <= 3) {
        Host()->SetLowRatePayloadChoice(c);
        Host()->SetCurrentStep(c);
    }
    ShowClockSlip(c <= 3);
}

void CzvtOCNRateConfig::ShowMidRateEnd(int c) {
    m_current = c;
    Host()->SetCurrentStep(c);
    // Timing slip is offered only when the path ends at this interface, choices 0-3, and the
    // electrical button is not down. ApplyMidRateEnd uses the same condition.
    ShowClockSlip(c <= 3 && !Down(diagram::kSlotElectrical));
}

// For these kinds the choice code is itself the category, so it is passed on without a lookup.
void CzvtOCNRateConfig::ShowCategory(int c) {
    m_current = c;
    Host()->SetCurrentStep(c);
}

// --- A choice ------------------------------------------------------------------------------------

void CzvtOCNRateConfig::Apply(int c) {
    // The rule is a member function pointer from the kind's row. Most rules use Host() unchecked
    // and take the choice as valid, so the null and negative tests here must come first.
    const ChoiceRule apply = RowOf(m_kind).apply;
    if (Host() == nullptr || c < 0 || apply == nullptr) {
        return;
    }
    (this->*apply)(c);
}

void CzvtOCNRateConfig::ApplyDs1E1(int c) {
    SetupStepHost* host = Host();
    host->SetDS1E1Choice(c);
    // The category is found in two steps, from column 0 and the choice to a test type, then from
    // that to its category.
    host->SetCurrentStep(host->GetTestTypeCategory(host->GetColumnTestType(0, c)));
    host->SetLowRatePayloadChoice(c);
}

void CzvtOCNRateConfig::ApplyDs3E3(int c) {
    SetupStepHost* host = Host();
    host->SetDS3E3Choice(c);
    // The test type is looked up only for an allowed choice; otherwise the category falls back to
    // 0. The analyzer choice is set in both cases.
    host->SetCurrentStep(host->IsChoiceAllowed(1, c, -1, -1) != 0
                             ? host->GetTestTypeCategory(host->GetColumnTestType(1, c))
                             : 0);
    host->SetDS3E3AnalyzerChoice(c);
}

void CzvtOCNRateConfig::ApplyOpticalRate(int c) {
    SetupStepHost* host = Host();
    // The -1 arguments leave the interface's mapping and payload out of the question; only column
    // 3 and the rate are asked about.
    const bool allowed = host->IsChoiceAllowed(3, c, -1, -1) != 0;
    SetFinish(allowed);
    host->SetOpticalRate(c);
    const int t = host->GetColumnTestType(3, c);
    if (allowed) {
        host->SetCurrentStep(host->GetTestTypeCategory(t));
        host->SetStsMuxChoice(host->GetTestTypeMapping(t));
    } else {
        // A refused rate shows category 4 and leaves the multiplex choice as it was, since no
        // mapping is taken from the test type.
        host->SetCurrentStep(4);
    }
}

void CzvtOCNRateConfig::ApplyAuMapping(int c) {
    SetupStepHost* host = Host();
    const int column = host->GetCurrentColumn();
    // Column 2, the electrical one, is asked about with interface 4 and other columns with -1.
    // Mapping 5 is checked as 11, every other mapping as 10.
    SetFinish(host->IsChoiceAllowed(column, column == 2 ? 4 : -1, c == 5 ? 11 : 10, -1) != 0);
    host->SetStsMuxChoice(c);
}

void CzvtOCNRateConfig::ApplyPayload(int c) {
    Host()->SetLowRatePayloadChoice(c);
}

void CzvtOCNRateConfig::ApplyEthernet(int code) {
    CCustomComboBox& types = Combo(IDC_CHOICE2);
    // Only codes 0 and 1 let the operator pick from the second list.
    const bool packet = code == 0 || code == 1;
    GetDlgItem(IDC_CHOICE2)->EnableWindow(packet ? TRUE : FALSE);
    Control<CTvkStatic>(IDC_LABEL2).Enable(packet);
    if (packet) {
        // When the staged byte has no entry in the list, the byte takes over the list's current
        // selection, so that what is shown and what is staged agree.
        if (types.SelectByItemData(m_interfaceSetup[4]) == 0) {
            m_interfaceSetup[4] = static_cast<BYTE>(types.GetSelectedItemData());
        }
    } else {
        // For other codes the byte is forced to 1 and the disabled list shows that value.
        m_interfaceSetup[4] = 1;
        types.SelectByItemData(1);
    }
    // A negative code can arrive from ApplyInitialEffects, which does not test the sign. The
    // controls are still set up, but the host is not told.
    if (Host() != nullptr && code >= 0) {
        Host()->SetEthernetAnalyzer(m_current, code);
    }
}

void CzvtOCNRateConfig::ApplyLowRateEnd(int c) {
    SetupStepHost* host = Host();
    if (c <= 3) {
        EnableButton(IDC_CLOCK_SLIP, true);
        host->SetLowRatePayloadChoice(c);
        host->SetCurrentStep(c);
    } else {
        EnableButton(IDC_CLOCK_SLIP, false);
        // Clearing the button as well as disabling it means a later StoreClockSlip writes 0, not a
        // value the operator can no longer change.
        Control<CTvkBttn>(IDC_CLOCK_SLIP).SetValue(0);
        // Choice 5 moves the category; the other choices above 3 leave it as it is.
        if (c == 5) {
            host->SetCurrentStep(5);
        }
    }
}

void CzvtOCNRateConfig::ApplyMidRateEnd(int c) {
    SetupStepHost* host = Host();
    if (c > 3 || Down(diagram::kSlotElectrical)) {
        EnableButton(IDC_CLOCK_SLIP, false);
        Control<CTvkBttn>(IDC_CLOCK_SLIP).SetValue(0);
    } else {
        EnableButton(IDC_CLOCK_SLIP, true);
    }
    // Choices 0-3 are analyzers and end the path, 4-6 are multiplexes and need a further step, and
    // anything higher is shown as category 7 and ends it. Choice 5, for example, sets multiplex 1
    // and payload 1 and clears m_endsPath.
    if (c <= 3) {
        host->SetDS3E3AnalyzerChoice(c);
        host->SetCurrentStep(c);
        m_endsPath = 1;
    } else if (c <= 6) {
        host->SetPdhMuxChoice(choice_effects::kMidRateMux[c - 4]);
        host->SetLowRatePayloadChoice(choice_effects::kMidRatePayload[c - 4]);
        host->SetCurrentStep(c);
        m_endsPath = 0;
    } else {
        host->SetCurrentStep(7);
        m_endsPath = 1;
    }
}

void CzvtOCNRateConfig::ApplyPathEnd(int c) {
    SetupStepHost* host = Host();
    host->SetCurrentStep(c);
    // The marker is dropped before the table is searched, because the row for code 17 sets it to 0
    // again.
    if (!InUse(diagram::kSlotE34)) {
        host->SetE4MappingMarker(-1);
    }
    // The default for a code that has no row; a matching row replaces it below.
    m_endsPath = 1;
    for (const choice_effects::PathEnd& end : choice_effects::kPathEnds) {
        if (end.code != c) {
            continue;
        }
        // 0 is a real choice in these columns, so the test is for -1 and not for zero. Code 12
        // sets PDH multiplex 1 and low-rate payload 1 and touches nothing else.
        if (end.ds3e3Analyzer >= 0) {
            host->SetDS3E3AnalyzerChoice(end.ds3e3Analyzer);
        }
        if (end.pdhMux >= 0) {
            host->SetPdhMuxChoice(end.pdhMux);
        }
        if (end.tributary >= 0) {
            host->SetTributaryChoice(end.tributary);
        }
        if (end.lowRatePayload >= 0) {
            host->SetLowRatePayloadChoice(end.lowRatePayload);
        }
        if (end.highRateAnalyzer >= 0) {
            host->SetHighRateAnalyzerChoice(end.highRateAnalyzer);
        }
        if (end.e4Marker) {
            host->SetE4MappingMarker(0);
        }
        m_endsPath = end.endsPath ? 1 : 0;
        break;
    }
}

void CzvtOCNRateConfig::ApplyElectricalInterface(int c) {
    SetupStepHost* host = Host();
    host->SetInterfaceChoice(c);
    const int t = host->GetColumnTestType(2, c);
    // Only a result of exactly 1 counts as allowed here, while the other rules accept any nonzero
    // value.
    const bool allowed = host->IsChoiceAllowed(2, c, -1, -1) == 1;
    SetFinish(allowed);
    if (allowed) {
        host->SetCurrentStep(host->GetTestTypeCategory(t));
        // Interface 4 is the one choice whose multiplex follows from the test type; the others
        // keep the multiplex already set.
        if (c == 4) {
            host->SetStsMuxChoice(host->GetTestTypeMapping(t));
        }
    } else if (c == 4) {
        // Refused, interfaces 4 and 5 both get multiplex 6 but differ in category, 4 against 15.
        // Interfaces 2 and 3 get category 4 and keep their multiplex.
        host->SetCurrentStep(4);
        host->SetStsMuxChoice(6);
    } else if (c == 5) {
        host->SetCurrentStep(15);
        host->SetStsMuxChoice(6);
    } else if (c == 2 || c == 3) {
        host->SetCurrentStep(4);
    }
    host->SetInterfaceChoice(c);
    if (c >= 2 && c <= 4) {
        host->UpdateHighRateAnalyzerCaption();
    }
}

void CzvtOCNRateConfig::ApplyE4Choice(int code, bool initial) {
    SetupStepHost* host = Host();
    // On the initial call the category stays as it was; the marker, m_endsPath and Finish are
    // still brought into line with the code.
    if (!initial) {
        host->SetCurrentStep(code);
    }
    if (!InUse(diagram::kSlotE34)) {
        host->SetE4MappingMarker(-1);
    }
    if (code == 17) {
        // Must follow the reset to -1 above, which would otherwise wipe out the marker.
        host->SetE4MappingMarker(0);
        m_endsPath = 0;
        // Kind 27 follows the E4 interface itself, so it asks about column 2 with interface 5 and
        // no mapping.
        if (m_kind == 27) {
            SetFinish(host->IsChoiceAllowed(2, 5, -1, 17) != 0);
        } else {
            // Other kinds arrive here from a multiplex step, on an electrical or an optical line.
            // Column 2 needs its interface named, column 3 gets -1, and both ask about mapping 10
            // with end 17.
            const bool electrical = host->GetCurrentColumn() == 2;
            SetFinish(host->IsChoiceAllowed(electrical ? 2 : 3,
                                            electrical ? m_state->ElectricalInterface() : -1, 10,
                                            17) != 0);
        }
    } else {
        // Any other code ends the path, and Finish is enabled without asking the host.
        m_endsPath = 1;
        SetFinish(true);
    }
}

void CzvtOCNRateConfig::ApplyE3InE4Payload(int c) {
    SetupStepHost* host = Host();
    host->SetCurrentStep(c);
    // Choice 13 carries the E3 on into the E13 multiplex with an E1 payload, so a step must
    // follow. Any other choice selects analyzer 1, E3, and ends the path.
    if (c == 13) {
        host->SetLowRatePayloadChoice(1);
        host->SetPdhMuxChoice(1);
        m_endsPath = 0;
    } else {
        host->SetDS3E3AnalyzerChoice(1);
        m_endsPath = 1;
    }
    SetFinish(true);
    m_current = c;
}

// --- Timing slip ---------------------------------------------------------------------------------

void CzvtOCNRateConfig::ShowClockSlip(bool enabled) {
    const choice_kinds::SlipByte& slip = RowOf(m_kind).slip;
    ShowControl(IDC_CLOCK_SLIP, true);
    EnableButton(IDC_CLOCK_SLIP, enabled);
    // Stays 0 when there is no host, the block is too short for the offset or the read fails, so
    // the button then shows as off.
    BYTE value = 0;
    if (Host() != nullptr) {
        std::vector<BYTE> block(Host()->GetWizardConfigBlockSize(slip.type, slip.variant));
        if (block.size() > static_cast<std::size_t>(slip.offset) &&
            Host()->GetWizardConfigBlock(slip.type, block, slip.variant)) {
            value = block[static_cast<std::size_t>(slip.offset)];
        }
    }
    Control<CTvkBttn>(IDC_CLOCK_SLIP).SetValue(value);
}

// Reads the whole block, changes one byte and writes it back, so the other staged settings
// survive. Kind 21, for example, changes byte 14 of block type 1, variant 1.
void CzvtOCNRateConfig::StoreClockSlip() {
    const choice_kinds::SlipByte& slip = RowOf(m_kind).slip;
    if (slip.type < 0 || Host() == nullptr) {
        return;
    }
    std::vector<BYTE> block(Host()->GetWizardConfigBlockSize(slip.type, slip.variant));
    // Nothing is written unless the block is long enough and was read; writing after a failed read
    // would replace the staged settings with zeros.
    if (block.size() <= static_cast<std::size_t>(slip.offset) ||
        !Host()->GetWizardConfigBlock(slip.type, block, slip.variant)) {
        return;
    }
    block[static_cast<std::size_t>(slip.offset)] =
        Control<CTvkBttn>(IDC_CLOCK_SLIP).GetValue() != 0 ? 1 : 0;
    Host()->SetWizardConfigBlock(slip.type, block, slip.variant);
}

void CzvtOCNRateConfig::ClearClockSlip() {
    if (RowOf(m_kind).slip.type < 0) {
        return;
    }
    // The button has to be cleared first, because StoreClockSlip takes the value from it.
    Control<CTvkBttn>(IDC_CLOCK_SLIP).SetValue(0);
    StoreClockSlip();
}

} // namespace setup
