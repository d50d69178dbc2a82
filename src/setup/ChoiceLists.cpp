// What each kind of choice step offers: the list's entries (text and code) by the diagram
// buttons still free, the unit's boards and the page's choices, and the entry it shows first.

#include "src/controls/CustomComboBox.h"
#include "src/setup/ChoiceKinds.h"
#include "src/setup/DiagramModel.h"
#include "src/text/EthernetLinkPerformTexts.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/TestDiagramTexts.h"

namespace choice_lists {

// The variant of the staged AU-4 multiplex block of an STM-N rate (-1: no such block).
int Au4Variant(int opticalRate) {
    // The answer is 2 * rate - 5, so rate 5 gives 5 and rate 8 gives 11. AddE4Ends takes the -1 of
    // other rates to mean that it has no block to read.
    switch (opticalRate) {
    case 5:
        return 5;
    case 6:
        return 7;
    case 7:
        return 9;
    case 8:
        return 11;
    default:
        return -1;
    }
}

} // namespace choice_lists

namespace setup {

// --- Entries and the page's buttons --------------------------------------------------------------

void CzvtOCNRateConfig::Add(const char* text, int code) {
    // The code is attached at the position AddString returns, so it stays with its text wherever
    // the box places the entry.
    CCustomComboBox& box = Combo(IDC_CHOICE);
    const int at = box.AddString(text);
    box.SetItemData(at, static_cast<std::uintptr_t>(code));
}

// Each pair is a text index and the code stored with it. They differ where one list draws on
// several text tables: {1, 5} shows text 1 but stores 5, and 5 is what Selected answers and Select
// looks for.
void CzvtOCNRateConfig::AddItems(const TextTable& names,
                                 std::initializer_list<std::array<int, 2>> indexAndCode) {
    for (const auto& [index, code] : indexAndCode) {
        Add(names.Text(static_cast<std::size_t>(index)), code);
    }
}

int CzvtOCNRateConfig::Selected() {
    return Combo(IDC_CHOICE).GetSelectedItemData();
}

// Answers false for an empty list, and the selection methods at the end of this file take that as
// "not offered" and fall back.
bool CzvtOCNRateConfig::Select(int code) {
    CCustomComboBox& box = Combo(IDC_CHOICE);
    if (box.GetCount() == 0) {
        return false;
    }
    return box.SelectByItemData(code) != 0;
}

bool CzvtOCNRateConfig::InUse(int slot) {
    return m_state->IsSlotInUse(slot);
}
// Without a host no slot is free, so entries guarded by this test are left out. The host's flag
// alone is not enough: a slot already on a test's path is refused too.
bool CzvtOCNRateConfig::Free(int slot) {
    return Host() != nullptr && Host()->GetSlotFlag(slot) != 0 && !InUse(slot);
}
// Without a host this answers false, the opposite effect of Free: a condition written as !Down
// still passes.
bool CzvtOCNRateConfig::Down(int slot) {
    return Host() != nullptr && Host()->IsDiagramButtonDown(slot) != 0;
}

// --- The list of each kind -----------------------------------------------------------------------

void CzvtOCNRateConfig::ListDs1E1() {
    // InitStep resets the help column to 1 before it runs the list method and builds the help
    // table afterwards. A list method that leaves it alone, such as ListSdhRates, gets column 1.
    m_helpColumn = 5;
    // Both naming tables are used with the same codes, so a change of naming alters the wording
    // but not the stored choice.
    AddItems(NamingTwin(g_strDs1E1Names, g_strDs1E1NamesSdh, Sdh()), {{0, 0}, {1, 1}});
}

void CzvtOCNRateConfig::ListDs3E3() {
    m_helpColumn = 7;
    AddItems(NamingTwin(g_strDs3E3Names, g_strDs3E3NamesSdh, Sdh()), {{0, 0}, {1, 1}});
}

void CzvtOCNRateConfig::ListSdhRates() {
    // The rate number is both text index and code. Together with the 0 to 3 of ListOpticalRates
    // this leaves 4 out of the list.
    for (int rate = 5; rate <= 8; ++rate) {
        Add(g_strOpticalRateNames.Text(static_cast<std::size_t>(rate)), rate);
    }
}

void CzvtOCNRateConfig::ListOpticalRates() {
    for (int rate = 0; rate <= 3; ++rate) {
        Add(g_strOpticalRateNames.Text(static_cast<std::size_t>(rate)), rate);
    }
    ListSdhRates();
}

void CzvtOCNRateConfig::ListAuMappings() {
    const int column = Host() != nullptr ? Host()->GetCurrentColumn() : 0;
    // Column 2 of the diagram gives 11, column 3 gives 14, and anything else, a missing host
    // included, gives 1.
    m_helpColumn = column == 2 ? 11 : column == 3 ? 14 : 1;
    AddItems(g_strStsAuMappingNames, {{5, 5}, {6, 6}});
}

void CzvtOCNRateConfig::ListPayloads() {
    const int column = Host() != nullptr ? Host()->GetCurrentColumn() : 0;
    const int iface = m_state->ElectricalInterface();
    const int step = m_state->CurrentStep();
    m_helpColumn = 6;
    // Interface 3 is tested before the step, so in column 2 it gives 21 even on step 13. With
    // interface 4 or 5 the step decides: on step 13 they give 18 and 16, on other steps the 6 set
    // above stays.
    if (column == 2 && iface == 3) {
        m_helpColumn = 21;
    } else if (column == 2 && step == 13) {
        m_helpColumn = iface == 4 ? 18 : iface == 5 ? 16 : 6;
    } else if (column == 3 && step == 13) {
        m_helpColumn = 20;
    }
    // A current choice of 0 offers codes 0 and 2, and 1 offers 1 and 3. Any other value would
    // index the table by an unrelated code, so the list stays empty.
    if (m_current == 0 || m_current == 1) {
        const TextTable& payloads =
            NamingTwin(g_strLowRatePayloadNames, g_strLowRatePayloadNamesSdh, Sdh());
        AddItems(payloads, {{m_current, m_current}, {m_current + 2, m_current + 2}});
    }
}

void CzvtOCNRateConfig::ListEthernetAnalyzers() {
    m_helpColumn = 4;
    // m_current is the port (0 or 1): packet analysis is offered while the other port is free.
    const int other = m_current == 0 ? diagram::kSlotPort2 : diagram::kSlotPort1;
    // Entry 2 does not depend on the other port and goes in first, so the list is not empty when
    // both ports are taken.
    AddItems(g_strDatacomAnalyzerNames, {{2, 2}});
    if (!Down(other)) {
        AddItems(g_strDatacomAnalyzerNames, {{0, 0}});
    }
    // The pick in this second box goes to byte 4 of the interface setup through
    // OnTestTypeSelected, and OpenNextTarget writes that record back.
    ShowControl(IDC_LABEL2, true);
    ShowControl(IDC_CHOICE2, true);
    static constexpr std::int32_t kTypes[] = {0, 1, 2, -1};
    Combo(IDC_CHOICE2).FillFromTextIds(kTypes, g_strEthernetTopologies);
}

void CzvtOCNRateConfig::ListLowRateEnds() {
    m_helpColumn = 6;
    // The row's family is the first index of a pair: base 0 offers 0 and 2, base 1 offers 1 and 3.
    const int base = RowOf(m_kind).family;
    if (Free(diagram::kSlotLowRate)) {
        const TextTable& payloads =
            NamingTwin(g_strLowRatePayloadNames, g_strLowRatePayloadNamesSdh, Sdh());
        AddItems(payloads, {{base, base}, {base + 2, base + 2}});
    }
    // Stays 0 when there is no host, the block is too short or the read fails, and 0 keeps the
    // signal measurement out of the list below.
    BYTE interfaceByte = 0;
    if (Host() != nullptr) {
        std::vector<BYTE> block(Host()->GetWizardConfigBlockSize(0, base));
        // The size is checked before the read because byte 6 exists only in a block of at least 7
        // bytes.
        if (block.size() > 6 && Host()->GetWizardConfigBlock(0, block, base)) {
            interfaceByte = block[6];
        }
    }
    if (Free(diagram::kSlotSignalMeasurement) && m_state->FrequencyOffsetFlag() == 0 &&
        interfaceByte != 0) {
        // The same text carries code 5 here, 7 in ListMidRateEnds and 6 in the higher-rate lists,
        // so a code can be understood only together with the kind of step.
        AddItems(g_strSignalMeasurementName, {{0, 5}});
    }
}

void CzvtOCNRateConfig::ListMidRateEnds() {
    m_helpColumn = 8;
    const int base = RowOf(m_kind).family;
    if (Free(diagram::kSlotDs3E3Analyzer)) {
        const TextTable& analyzers =
            NamingTwin(g_strMidRateAnalyzerNames, g_strMidRateAnalyzerNamesSdh, Sdh());
        AddItems(analyzers, {{base, base}, {base + 2, base + 2}});
    }
    if (Free(diagram::kSlotPdhMux)) {
        // The multiplexer texts follow the page's naming mode while the analyzers above follow
        // Sdh(), so the two calls are not interchangeable.
        const TextTable& muxes =
            NamingTwin(g_strPdhMuxNames, g_strPdhMuxNamesSdh, m_state->SdhNamingMode());
        // The codes continue after the 0 to 3 of the analyzers: base 0 adds 4 and 6, any other
        // base adds 5, and no two entries share a code.
        if (base == 0) {
            AddItems(muxes, {{0, 4}, {2, 6}});
        } else {
            AddItems(muxes, {{1, 5}});
        }
    }
    if (Free(diagram::kSlotSignalMeasurement) && m_state->FrequencyOffsetFlag() == 0) {
        AddItems(g_strSignalMeasurementName, {{0, 7}});
    }
}

void CzvtOCNRateConfig::ListElectricalEnds() {
    const bool stm0e = m_state->ElectricalInterface() == 3;
    m_helpColumn = stm0e ? 22 : 10;
    // Interface 3 gets the SDH ends with the signal measurement allowed. Every other interface
    // gets the SONET ends, where AddSonetEnds decides on that entry by the column.
    if (stm0e) {
        AddSdhEnds(true);
    } else {
        AddSonetEnds();
    }
}

int CzvtOCNRateConfig::HighOrderHelpColumn() {
    if (Host() == nullptr || Host()->GetCurrentColumn() != 2) {
        // Outside column 2 the interface has no influence on the help column.
        return 2;
    }
    const int iface = m_state->ElectricalInterface();
    return iface == 3 ? 21 : iface == 4 ? 12 : 2;
}

void CzvtOCNRateConfig::ListOcnEnds() {
    m_helpColumn = 2;
    AddSonetEnds();
}

void CzvtOCNRateConfig::ListStsAuEnds() {
    m_helpColumn = HighOrderHelpColumn();
    // The signal measurement is ruled out here whatever the state of its slot, unlike in
    // ListElectricalEnds.
    AddSdhEnds(false);
}

void CzvtOCNRateConfig::ListOverheadEnds() {
    m_helpColumn = 2;
    if (Free(diagram::kSlotOverhead)) {
        // Codes 4 and 5 mean these two entries in the other high-rate lists too, which lets
        // SelectOverheadEnd and FallBackToOverhead work on any of them.
        AddItems(g_strOpticalAnalyzerNames, {{0, 4}, {1, 5}});
    }
}

void CzvtOCNRateConfig::ListAu4Ends() {
    m_helpColumn = 2;
    AddE4Ends();
}

// Offers the same entries as ListAu4Ends; the difference is the help column, which here follows
// the diagram column and the interface.
void CzvtOCNRateConfig::ListAu4E4Ends() {
    m_helpColumn = HighOrderHelpColumn();
    AddE4Ends();
}

void CzvtOCNRateConfig::ListElectricalInterfaces() {
    m_helpColumn = 9;
    const TextTable& names =
        NamingTwin(g_strHighRateInterfaceNames, g_strHighRateInterfaceNamesSdh, Sdh());
    // Once the overhead slot is in use, interface 5 is the sole entry and the host's bytes are not
    // consulted.
    if (InUse(diagram::kSlotOverhead)) {
        AddItems(names, {{5, 5}});
    } else if (Host() != nullptr) {
        const std::span<const BYTE> bytes = Host()->GetElectricalInterfaceBytes();
        // The loop is bounded by the span as well as by 6, so a shorter answer from the host is
        // not read past its end. Bytes 0, 1, 0, 0, 1, 0 would list entries 1 and 4, each index
        // serving as text and code.
        for (std::size_t i = 0; i < 6 && i < bytes.size(); ++i) {
            if (bytes[i] == 1) {
                Add(names.Text(i), static_cast<int>(i));
            }
        }
    }
}

void CzvtOCNRateConfig::ListE4Ends() {
    m_helpColumn = 10;
    // An Ethernet-only unit can get entry 4 at most, and the return keeps it from reaching the
    // entries below.
    if (m_state->IsEthernetOnlyUnit()) {
        if (Free(diagram::kSlotOverhead)) {
            AddItems(g_strOpticalAnalyzerNames, {{0, 4}});
        }
        return;
    }
    if (Free(diagram::kSlotHighRate)) {
        // The wording picks text 0 or 1, but the code is 15 either way.
        AddItems(g_strE4AnalyzerNames, {{Sdh() ? 1 : 0, 15}});
    }
    if (Free(diagram::kSlotOverhead)) {
        AddItems(g_strOpticalAnalyzerNames, {{0, 4}});
    }
    if (Free(diagram::kSlotPdhMux)) {
        AddPdhMuxes(false);
    }
    if (Free(diagram::kSlotTributary)) {
        AddItems(g_strTributaryNames, {{1, 7}, {2, 8}});
    }
    if (Free(diagram::kSlotSignalMeasurement) && m_state->FrequencyOffsetFlag() == 0) {
        AddItems(g_strSignalMeasurementName, {{0, 6}});
    }
}

void CzvtOCNRateConfig::ListE4Choices() {
    m_helpColumn = 13;
    if (Free(diagram::kSlotHighRate)) {
        AddItems(g_strE4AnalyzerNames, {{Sdh() ? 1 : 0, 15}});
    }
    // Written with Down and InUse rather than Free, so the host's slot flags play no part. Code 17
    // is the one OpenNextTarget checks before it opens a further screen for Next::EndOrE3InE4.
    if (!Down(diagram::kSlotDs3E3) && !InUse(diagram::kSlotDs3E3Analyzer) &&
        !InUse(diagram::kSlotPdhMux)) {
        AddItems(g_strE34Name, {{0, 17}});
    }
}

void CzvtOCNRateConfig::ListE3InE4Payloads() {
    const int column = Host() != nullptr ? Host()->GetCurrentColumn() : 0;
    const int iface = m_state->ElectricalInterface();
    m_helpColumn = 15;
    if (column == 2) {
        m_helpColumn = iface == 3 ? 21 : iface == 4 ? 17 : 15;
    } else if (column == 3) {
        m_helpColumn = 19;
    }
    const TextTable& analyzers =
        NamingTwin(g_strMidRateAnalyzerNames, g_strMidRateAnalyzerNamesSdh, Sdh());
    // If just one of the two conditions holds, just its own entry is listed: ds3 alone gives code
    // 14, ds1 alone gives 13. Both holding lists both, so this list is never empty.
    const bool ds3 = !InUse(diagram::kSlotDs3E3Analyzer) && !Down(diagram::kSlotDs3E3);
    const bool ds1 = !InUse(diagram::kSlotLowRate) && !Down(diagram::kSlotDs1E1);
    // Neither condition holding offers both entries.
    if (ds3 || !ds1) {
        AddItems(analyzers, {{1, 14}});
    }
    if (ds1 || !ds3) {
        AddItems(analyzers, {{5, 13}});
    }
}

// --- Ends shared by several kinds ----------------------------------------------------------------

void CzvtOCNRateConfig::AddPdhMuxes(bool e13) {
    // Callers check that the multiplexer slot is free before they call. The codes 2, 16 and 12
    // must stay distinct from the others in the lists that AddSonetEnds, AddSdhEnds and ListE4Ends
    // build.
    const TextTable& muxes =
        NamingTwin(g_strPdhMuxNames, g_strPdhMuxNamesSdh, m_state->SdhNamingMode());
    AddItems(muxes, {{0, 2}, {2, 16}});
    if (e13) {
        AddItems(muxes, {{1, 12}});
    }
}

void CzvtOCNRateConfig::AddSonetEnds() {
    const bool ethernetOnly = m_state->IsEthernetOnlyUnit();
    if (Free(diagram::kSlotDs3E3Analyzer) && !ethernetOnly) {
        const TextTable& analyzers =
            NamingTwin(g_strMidRateAnalyzerNames, g_strMidRateAnalyzerNamesSdh, Sdh());
        AddItems(analyzers, {{0, 0}, {2, 1}});
    }
    if (Free(diagram::kSlotOverhead)) {
        AddItems(g_strOpticalAnalyzerNames, {{0, 4}, {1, 5}});
    }
    // What follows is not offered on an Ethernet-only unit; the overhead entries above are the
    // ones it shares with other units.
    if (ethernetOnly) {
        return;
    }
    if (Free(diagram::kSlotPdhMux)) {
        AddPdhMuxes(false);
    }
    if (Free(diagram::kSlotTributary) && Host() != nullptr && Host()->IsOc3MuxFlagged() == 0) {
        AddItems(g_strTributaryNames, {{0, 3}, {3, 9}});
    }
    // The signal measurement belongs to column 2 here, and an active frequency offset excludes it.
    if (Free(diagram::kSlotSignalMeasurement) && Host() != nullptr &&
        Host()->GetCurrentColumn() == 2 && m_state->FrequencyOffsetFlag() == 0) {
        AddItems(g_strSignalMeasurementName, {{0, 6}});
    }
}

void CzvtOCNRateConfig::AddSdhEnds(bool signalMeasurement) {
    const bool ethernetOnly = m_state->IsEthernetOnlyUnit();
    if (!ethernetOnly && Free(diagram::kSlotDs3E3Analyzer)) {
        const TextTable& analyzers =
            NamingTwin(g_strMidRateAnalyzerNames, g_strMidRateAnalyzerNamesSdh, Sdh());
        // Texts 0 and 2 keep the codes 0 and 1 they have in AddSonetEnds, and the two entries
        // between and after them take 10 and 11. The same choice therefore has the same code in
        // both lists.
        AddItems(analyzers, {{0, 0}, {1, 10}, {2, 1}, {3, 11}});
    }
    if (Free(diagram::kSlotOverhead)) {
        AddItems(g_strOpticalAnalyzerNamesSdh, {{0, 4}, {1, 5}});
    }
    if (!ethernetOnly && Free(diagram::kSlotPdhMux)) {
        AddPdhMuxes(true);
    }
    if (!ethernetOnly && Free(diagram::kSlotTributary) && Host() != nullptr &&
        Host()->IsE4MuxSelected() == 0) {
        AddItems(g_strTributaryNames, {{1, 7}, {2, 8}});
    }
    if (signalMeasurement && Free(diagram::kSlotSignalMeasurement) &&
        m_state->FrequencyOffsetFlag() == 0) {
        AddItems(g_strSignalMeasurementName, {{0, 6}});
    }
}

void CzvtOCNRateConfig::AddE4Ends() {
    if (Free(diagram::kSlotOverhead)) {
        AddItems(g_strOpticalAnalyzerNamesSdh, {{0, 4}, {1, 5}});
    }
    if (Host() == nullptr) {
        return;
    }
    const int column = Host()->GetCurrentColumn();
    const int iface = m_state->ElectricalInterface();
    // Column 2 reads variant 5. Elsewhere a variant is found only with mapping 6 and a rate from 5
    // to 8: rate 7 gives variant 9. With -1 the payload stays 0 and the list ends with the
    // overhead entries.
    int variant = -1;
    if (column == 2) {
        variant = 5;
    } else if (m_state->MappingChoice() == 6) {
        variant = choice_lists::Au4Variant(m_state->OpticalRate());
    }
    BYTE payload = 0;
    if (variant >= 0) {
        std::vector<BYTE> block(Host()->GetWizardConfigBlockSize(7, variant));
        // Byte 8 needs a block of at least 9 bytes; a shorter block or a failed read counts as
        // payload 0.
        if (block.size() > 8 && Host()->GetWizardConfigBlock(7, block, variant)) {
            payload = block[8];
        }
    }
    // With interface 0 or 1 the electrical slot is not asked about at all, so it may be in use or
    // unflagged. For other interfaces it must be flagged and unused.
    const bool electricalFree =
        (Host()->GetSlotFlag(diagram::kSlotElectrical) != 0 && !InUse(diagram::kSlotElectrical)) ||
        iface == 0 || iface == 1;
    if (payload == 2 && !InUse(diagram::kSlotHighRate) && !InUse(diagram::kSlotE34) &&
        electricalFree && !m_state->IsEthernetOnlyUnit()) {
        AddItems(g_strE4AnalyzerNames, {{Sdh() ? 1 : 0, 15}});
        // Nested on purpose of order: code 17 appears here only after code 15 was offered.
        if (!InUse(diagram::kSlotDs3E3Analyzer) && !Down(diagram::kSlotDs3E3) &&
            !Down(diagram::kSlotPdhMux)) {
            AddItems(g_strE34Name, {{0, 17}});
        }
    }
}

// --- The entry shown first -----------------------------------------------------------------------

void CzvtOCNRateConfig::SelectTopology() {
    Select(m_naming);
    // Read back so that m_naming matches the entry on screen even when the wanted code was not in
    // the list.
    m_naming = Selected();
}

// Moves three things together: the entry shown, the host's step and the path flag. With m_endsPath
// set, OpenNextTarget goes on to the test name instead of another dialog.
void CzvtOCNRateConfig::FallBackToOverhead() {
    Select(4);
    if (Host() != nullptr) {
        Host()->SetCurrentStep(4);
    }
    m_endsPath = 1;
}

void CzvtOCNRateConfig::SelectOrOverhead() {
    if (!Select(m_current)) {
        FallBackToOverhead();
    }
}

void CzvtOCNRateConfig::SelectOverheadEnd() {
    // Codes other than 4 and 5 are not even tried, so a current choice of 15 falls back although
    // the list may contain it.
    if (!((m_current == 4 || m_current == 5) && Select(m_current))) {
        FallBackToOverhead();
    }
}

void CzvtOCNRateConfig::SelectE4End() {
    // For 4 or 5 the host's step and m_endsPath are left as they are. Any other code is tried
    // first and falls back when it is not listed.
    if (m_current == 4 || m_current == 5) {
        Select(m_current);
    } else if (!Select(m_current)) {
        FallBackToOverhead();
    }
}

void CzvtOCNRateConfig::SelectE4Choice() {
    // No fixed fallback is used: if the current choice is not listed, the host's step follows the
    // entry the box shows. An empty list leaves the step alone.
    if (!Select(m_current) && Combo(IDC_CHOICE).GetCount() > 0 && Host() != nullptr) {
        Host()->SetCurrentStep(Selected());
    }
}

} // namespace setup
