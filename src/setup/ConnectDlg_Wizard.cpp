// The page side of the test-setup wizard: loading and committing the staged blocks, opening the
// steps, the choice step's rows, the finish, the abort and the page's messages.

#include "src/setup/ConnectDlg.h"

#include "platform/ui/UiServices.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/setup/ChannelLabels.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/StandInStep.h"
#include "src/setup/TestPaths.h"

#include <algorithm>
#include <cstring>

namespace connect_dlg_wizard {

using A = uds::Accessor;

// One staged block: the record's getter and setter, and the changed-field code "all fields" the
// commit writes (offset, width, value).
struct BlockRow {
    int type;
    int variant;
    A get;
    A set;
    std::size_t codeOffset;
    std::size_t codeWidth;
    DWORD allFields;
    const char* layer; // named in the message of refused layers
};

constexpr BlockRow kBlocks[] = {
    {0, 0, A::GetDS1ConnectorConfig, A::SetDS1ConnectorConfig, 9, 4, 63, "DS1 interface"},
    {0, 1, A::GetE1ConnectorConfig, A::SetE1ConnectorConfig, 9, 4, 63, "E1 interface"},
    {1, 0, A::GetDS3ConnectorConfig, A::SetDS3ConnectorConfig, 14, 4, 31, "DS3 interface"},
    {1, 1, A::GetE3ConnectorConfig, A::SetE3ConnectorConfig, 8, 4, 31, "E3 interface"},
    {2, 2, A::GetEC1ConnectorConfig, A::SetEC1ConnectorConfig, 8, 1, 31, "EC-1 interface"},
    {2, 3, A::GetSTM0ConnectorConfig, A::SetSTM0ConnectorConfig, 8, 1, 31, "STM-0e interface"},
    {2, 4, A::GetSTM1eConnectorConfig, A::SetSTM1eConnectorConfig, 8, 1, 15, "STM-1e interface"},
    {2, 5, A::GetE4ConnectorConfig, A::SetE4ConnectorConfig, 6, 4, 31, "E4 interface"},
    {3, 0, A::GetOC3ConnectorConfig, A::SetOC3ConnectorConfig, 4, 1, 15, "OC-3 interface"},
    {3, 1, A::GetOC12ConnectorConfig, A::SetOC12ConnectorConfig, 4, 1, 15, "OC-12 interface"},
    {3, 2, A::GetOC48ConnectorConfig, A::SetOC48ConnectorConfig, 4, 1, 15, "OC-48 interface"},
    {3, 3, A::GetOC192ConnectorConfig, A::SetOC192ConnectorConfig, 4, 1, 15, "OC-192 interface"},
    {3, 5, A::GetSTM1ConnectorConfig, A::SetSTM1ConnectorConfig, 4, 1, 15, "STM-1 interface"},
    {3, 6, A::GetSTM4ConnectorConfig, A::SetSTM4ConnectorConfig, 4, 1, 15, "STM-4 interface"},
    {3, 7, A::GetSTM16ConnectorConfig, A::SetSTM16ConnectorConfig, 4, 1, 15, "STM-16 interface"},
    {3, 8, A::GetSTM64ConnectorConfig, A::SetSTM64ConnectorConfig, 4, 1, 15, "STM-64 interface"},
    {7, 0, A::GetSTS3MuxConfig, A::SetSTS3MuxConfig, 4, 1, 31, "OC-3 multiplex"},
    {7, 1, A::GetSTS12MuxConfig, A::SetSTS12MuxConfig, 4, 1, 31, "OC-12 multiplex"},
    {7, 2, A::GetSTS48MuxConfig, A::SetSTS48MuxConfig, 4, 1, 31, "OC-48 multiplex"},
    {7, 3, A::GetSTS192MuxConfig, A::SetSTS192MuxConfig, 4, 1, 31, "OC-192 multiplex"},
    {7, 4, A::GetSTM1AU3MuxConfig, A::SetSTM1AU3MuxConfig, 4, 4, 255, "STM-1 AU-3 multiplex"},
    {7, 5, A::GetSTM1AU4MuxConfig, A::SetSTM1AU4MuxConfig, 4, 4, 255, "STM-1 AU-4 multiplex"},
    {7, 6, A::GetSTM4AU3MuxConfig, A::SetSTM4AU3MuxConfig, 4, 4, 255, "STM-4 AU-3 multiplex"},
    {7, 7, A::GetSTM4AU4MuxConfig, A::SetSTM4AU4MuxConfig, 4, 4, 255, "STM-4 AU-4 multiplex"},
    {7, 8, A::GetSTM16AU3MuxConfig, A::SetSTM16AU3MuxConfig, 4, 4, 255, "STM-16 AU-3 multiplex"},
    {7, 9, A::GetSTM16AU4MuxConfig, A::SetSTM16AU4MuxConfig, 4, 4, 255, "STM-16 AU-4 multiplex"},
    {7, 10, A::GetSTM64AU3MuxConfig, A::SetSTM64AU3MuxConfig, 4, 4, 255, "STM-64 AU-3 multiplex"},
    {7, 11, A::GetSTM64AU4MuxConfig, A::SetSTM64AU4MuxConfig, 4, 4, 255, "STM-64 AU-4 multiplex"},
    {8, 0, A::GetM13MuxConfig, A::SetM13MuxConfig, 4, 1, 31, "M13 multiplex"},
    {8, 1, A::GetE123MuxConfig, A::SetE123MuxConfig, 4, 4, 135, "E13 multiplex"},
    {8, 2, A::GetM13E1MuxConfig, A::SetM13E1MuxConfig, 4, 1, 31, "M13 multiplex"},
    {9, 0, A::GetVT15MuxConfig, A::SetVT15MuxConfig, 4, 1, 127, "VT1.5 multiplex"},
    {9, 1, A::GetVC12MuxConfig, A::SetVC12MuxConfig, 4, 1, 127, "VC-12 multiplex"},
    {9, 2, A::GetVC11MuxConfig, A::SetVC11MuxConfig, 4, 1, 127, "VC-11 multiplex"},
    {9, 3, A::GetVT2MuxConfig, A::SetVT2MuxConfig, 4, 1, 127, "VT2 multiplex"},
    {10, 0, A::GetE34MuxConfig, A::SetE34MuxConfig, 4, 4, 7, "E3-in-E4 multiplex"},
};

const BlockRow* BlockOf(int type, int variant) {
    for (const BlockRow& row : kBlocks) {
        if (row.type == type && row.variant == variant) {
            return &row;
        }
    }
    return nullptr;
}

// The blocks each column's start Click loads (type, first variant, last variant).
struct LoadRange {
    int type;
    int first;
    int last;
};
constexpr LoadRange kDs1E1Loads[] = {{0, 0, 1}};
constexpr LoadRange kDs3E3Loads[] = {{1, 0, 1}, {8, 0, 2}, {10, 0, 0}};
constexpr LoadRange kElectricalLoads[] = {{8, 0, 2}, {9, 0, 0}, {2, 2, 5},
                                          {7, 4, 5}, {9, 1, 3}, {10, 0, 0}};
constexpr LoadRange kOpticalLoads[] = {{3, 0, 8}, {7, 0, 11}, {8, 0, 2}, {9, 0, 3}, {10, 0, 0}};

// The steps whose Cancel button is 4242 (by the step's help id); every other step's is 1330.
constexpr DWORD kCancel4242[] = {265, 123, 128, 297, 294};

bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

} // namespace connect_dlg_wizard

// --- Staged blocks

std::size_t CConnectDlg::GetWizardConfigBlockSize(int type, int variant) {
    return StagedBlocks::BlockSize(type, variant);
}

bool CConnectDlg::GetWizardConfigBlock(int type, std::span<BYTE> out, int variant) {
    return m_staged.GetWizardConfigBlock(type, out.data(), out.size(), variant);
}

bool CConnectDlg::SetWizardConfigBlock(int type, std::span<const BYTE> in, int variant) {
    return m_staged.SetWizardConfigBlock(type, in.data(), in.size(), variant);
}

bool CConnectDlg::ReadBlockRecord(int type, int variant, std::vector<BYTE>& out) {
    const connect_dlg_wizard::BlockRow* row = connect_dlg_wizard::BlockOf(type, variant);
    const std::size_t size = StagedBlocks::BlockSize(type, variant);
    if (m_pUDS == nullptr || row == nullptr || size == 0) {
        return false;
    }
    out.assign(size, 0);
    uds::Args args;
    args.record = out.data();
    m_pUDS->RunAccessor(row->get, args);
    return true;
}

BYTE CConnectDlg::WriteBlockRecord(int type, int variant, const std::vector<BYTE>& record) {
    const connect_dlg_wizard::BlockRow* row = connect_dlg_wizard::BlockOf(type, variant);
    if (m_pUDS == nullptr || row == nullptr ||
        record.size() != StagedBlocks::BlockSize(type, variant)) {
        return 0;
    }
    uds::Args args;
    args.source = record.data();
    return m_pUDS->RunAccessor(row->set, args);
}

bool CConnectDlg::SendStagedBlockFirst(int type, int variant, bool send) {
    const connect_dlg_wizard::BlockRow* row = connect_dlg_wizard::BlockOf(type, variant);
    std::vector<BYTE> held;
    if (row == nullptr || !ReadBlockRecord(type, variant, held)) {
        return false;
    }
    const std::size_t codeEnd = row->codeOffset + row->codeWidth;
    if (send && held.size() > codeEnd) {
        std::vector<BYTE> staged(held.size(), 0);
        // Size word and changed-field code aside, a block the unit already holds is not sent.
        const auto same = [&] {
            return std::equal(staged.begin() + 4, staged.begin() + row->codeOffset,
                              held.begin() + 4) &&
                   std::equal(staged.begin() + static_cast<long>(codeEnd), staged.end(),
                              held.begin() + static_cast<long>(codeEnd));
        };
        if (m_staged.GetWizardConfigBlock(type, staged.data(), staged.size(), variant) && !same()) {
            const DWORD all = row->allFields;
            std::memcpy(staged.data() + row->codeOffset, &all, row->codeWidth);
            WriteBlockRecord(type, variant, staged);
            ReadBlockRecord(type, variant, held);
        }
    }
    // A block the wizard stages for another column keeps what its steps chose.
    if (send || m_nWizardRunning == 0) {
        m_staged.SetWizardConfigBlock(type, held.data(), held.size(), variant);
    }
    return true;
}

void CConnectDlg::LoadColumnBlocks(int column) {
    using namespace connect_dlg_wizard;
    if (m_pUDS == nullptr) {
        return;
    }
    std::span<const LoadRange> ranges;
    switch (column) {
    case diagram::kColumnDs1E1:
        ranges = kDs1E1Loads;
        break;
    case diagram::kColumnDs3E3:
        ranges = kDs3E3Loads;
        break;
    case diagram::kColumnElectrical:
        ranges = kElectricalLoads;
        break;
    case diagram::kColumnOptical:
        ranges = kOpticalLoads;
        break;
    default:
        return;
    }
    for (const LoadRange& range : ranges) {
        for (int variant = range.first; variant <= range.last; ++variant) {
            const BlockRow* row = BlockOf(range.type, variant);
            const std::size_t size = StagedBlocks::BlockSize(range.type, variant);
            if (row == nullptr || size == 0) {
                continue;
            }
            std::vector<BYTE> buffer(size, 0);
            uds::Args args;
            args.record = buffer.data();
            m_pUDS->RunAccessor(row->get, args);
            m_staged.SetWizardConfigBlock(range.type, buffer.data(), size, variant);
        }
    }
}

void CConnectDlg::CommitStagedBlocks(const diagram::TestPathSlots& path, TestTypeCode code) {
    using namespace connect_dlg_wizard;
    using namespace diagram;
    (void)code;
    if (m_pUDS == nullptr) {
        return;
    }
    OwnershipTable owners{};
    m_pUDS->GetResourceOwnership(owners);
    // The block of each layer of the path, in the path's order.
    std::vector<std::pair<int, int>> blocks;
    const int rate = m_choices.opticalRate;
    for (DiagramSlot slot : path) {
        switch (slot) {
        case kSlotDs1E1:
            blocks.emplace_back(0, m_choices.ds1e1);
            break;
        case kSlotDs3E3:
            blocks.emplace_back(1, m_choices.ds3e3);
            break;
        case kSlotElectrical:
            if (m_choices.electrical >= 2) {
                blocks.emplace_back(2, m_choices.electrical);
            }
            break;
        case kSlotOptical:
            blocks.emplace_back(3, rate);
            break;
        case kSlotStsAu:
            if (m_nCurrentColumn == kColumnElectrical || path[0] == kSlotElectrical) {
                blocks.emplace_back(7, m_choices.stsMux == 5 ? 4 : 5);
            } else if (rate >= 0 && rate <= 3) {
                blocks.emplace_back(7, rate);
            } else if (rate >= 5 && rate <= 8) {
                blocks.emplace_back(7, 4 + (rate - 5) * 2 + (m_choices.stsMux == 6 ? 1 : 0));
            }
            break;
        case kSlotPdhMux:
            // A multiplex held by a test of another column keeps that test's set-up.
            if (IsPdhMuxOwnedByCurrentColumn(owners, m_nCurrentColumn)) {
                blocks.emplace_back(8, m_choices.pdhMux);
            }
            break;
        case kSlotTributary:
            if (IsTributaryOwnedByCurrentColumn(owners, m_nCurrentColumn)) {
                blocks.emplace_back(9, m_choices.tributary);
            }
            break;
        case kSlotE34:
            blocks.emplace_back(10, 0);
            break;
        default:
            break;
        }
    }
    std::string refused;
    for (const auto& [type, variant] : blocks) {
        const BlockRow* row = BlockOf(type, variant);
        const std::size_t size = StagedBlocks::BlockSize(type, variant);
        if (row == nullptr || size == 0) {
            continue;
        }
        std::vector<BYTE> buffer(size, 0);
        m_staged.GetWizardConfigBlock(type, buffer.data(), size, variant);
        const DWORD all = row->allFields;
        std::memcpy(buffer.data() + row->codeOffset, &all, row->codeWidth);
        uds::Args args;
        args.source = buffer.data();
        const BYTE status = m_pUDS->RunAccessor(row->set, args);
        if (status != 1) {
            TraceMsg("Connection page: the target refused the %s (status %u)\n", row->layer,
                     status);
            refused += refused.empty() ? row->layer : std::string(", ") + row->layer;
        }
    }
    m_refusedLayers = refused;
}

// --- Test types for the steps

BOOL CConnectDlg::IsChoiceAllowed(int column, int index, int level, int category) {
    const diagram::ChoiceAnswer answer =
        diagram::IsChoiceAllowed(m_columnTypes, ChoiceContextNow(), column, index, level, category);
    if (answer.allowed && answer.newCategory >= 0) {
        m_nCurrentCategory = answer.newCategory;
    }
    return answer.allowed ? TRUE : FALSE;
}

int CConnectDlg::GetColumnTestType(int column, int index) {
    return m_columnTypes.GetColumnTestType(column, index);
}

int CConnectDlg::FindTestWithType(int testType) {
    // The page's own copies: the test case the page compares on its timer is not read here.
    for (int test : {0, 1}) {
        if (static_cast<int>(m_testTypes[static_cast<std::size_t>(test)]) == testType) {
            return test + 1;
        }
    }
    return 0;
}

int CConnectDlg::GetPayloadKind() {
    return diagram::GetE4TributaryKind(m_nE4TributaryKind, m_nCurrentColumn, m_columnTypes,
                                       m_choices);
}

int CConnectDlg::GetTestTypeCategory(int code) {
    return diagram::GetTestTypeCategory(code);
}

int CConnectDlg::GetTestTypeMapping(int code) {
    return diagram::GetTestTypeMapping(code);
}

BOOL CConnectDlg::IsOc3MuxFlagged() {
    return m_choices.opticalRate == 0 && m_staged.Byte(StagedBlocks::kSonetSdhMux, 0, 14) == 1;
}

BOOL CConnectDlg::IsE4MuxSelected() {
    const bool stm1 = (m_nCurrentColumn == diagram::kColumnOptical && m_choices.opticalRate == 5) ||
                      (m_nCurrentColumn == diagram::kColumnElectrical && m_choices.electrical == 4);
    if (!stm1 || (m_choices.stsMux != 5 && m_choices.stsMux != 6)) {
        return FALSE;
    }
    return m_staged.Byte(StagedBlocks::kSonetSdhMux, m_choices.stsMux == 5 ? 4 : 5, 166) == 1;
}

int CConnectDlg::ApplyTestType(TestTypeCode code, int payloadKind) {
    const auto plan = diagram::ApplyTestTypePlan(code, payloadKind);
    if (!plan) {
        return ShowPageMessage("\n\n Invalid Testcase.", 16);
    }
    if (plan->ds1e1 >= 0) {
        SetDS1E1Choice(plan->ds1e1);
    }
    if (plan->ds3e3 >= 0) {
        SetDS3E3Choice(plan->ds3e3);
    }
    if (plan->lowRatePayload >= 0) {
        SetLowRatePayloadChoice(plan->lowRatePayload);
    }
    if (plan->ds3e3Analyzer >= 0) {
        SetDS3E3AnalyzerChoice(plan->ds3e3Analyzer);
    }
    if (plan->opticalRate >= 0) {
        SetOpticalRate(plan->opticalRate);
    }
    if (plan->stsMux >= 0) {
        SetStsMuxChoice(plan->stsMux);
    }
    if (plan->pdhMux >= 0) {
        SetPdhMuxChoice(plan->pdhMux);
    }
    if (plan->tributary >= 0) {
        SetTributaryChoice(plan->tributary);
    }
    if (plan->highRateAnalyzer >= 0) {
        SetHighRateAnalyzerChoice(plan->highRateAnalyzer);
    }
    if (plan->e4Marker) {
        SetE4MappingMarker(*plan->e4Marker);
    }
    using diagram::Continuation;
    switch (plan->continuation) {
    case Continuation::LowRateGenerator:
        ChooseLowRateGenerator();
        break;
    case Continuation::Ds3E3Analyzer:
        ChooseDS3E3Analyzer();
        break;
    case Continuation::OverheadProcessor:
        ChooseOverheadProcessor();
        break;
    case Continuation::Tributary:
        ChooseTributary();
        break;
    case Continuation::PdhMux:
        ContinueAfterPdhMux();
        break;
    case Continuation::SignalMeasurement:
        ChooseSignalMeasurement();
        break;
    case Continuation::E4Analyzer:
        ChooseE4Analyzer();
        break;
    case Continuation::Ethernet:
        for (int port = 0; port < 2; ++port) {
            if ((plan->ethernetPorts & (1 << port)) != 0) {
                SetEthernetAnalyzer(port, plan->ethernetAnalyzerKind);
            }
        }
        SelectTestType(code, plan->ethernetEndSlot);
        break;
    }
    return 0;
}

// --- The finish

int CConnectDlg::WizardNext(int step) {
    using namespace diagram;
    using connect_dlg_wizard::In;
    ui::CWaitCursor wait;
    const std::array<TestTypeCode, 2> before = m_testTypes;
    const std::size_t messagesBefore = m_messages.size();
    m_refusedLayers.clear();
    const int category = m_nCurrentCategory;
    const auto apply = [this](int column) {
        const int index = ColumnChoiceIndex(column, m_choices);
        return ApplyTestType(m_columnTypes.GetColumnTestType(column, index),
                             m_columnTypes.GetColumnPayloadKind(column, index));
    };
    int result = 0;
    switch (step) {
    case 0:
        result = apply(0);
        break;
    case 1:
        result = apply(1);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        result = apply(m_nCurrentColumn == kColumnElectrical ? 2 : 3);
        break;
    case 10:
    case 25:
        result = apply(2);
        break;
    case 6:
        ContinueAfterPdhMux();
        break;
    case 7:
        if (category == 3 || category == 8) {
            SetLowRatePayloadChoice(0);
        } else if (category == 7 || category == 9) {
            SetLowRatePayloadChoice(1);
        }
        ChooseTributary();
        break;
    case 8:
        if (In(category, {2, 4, 5, 6, 12, 13, 16})) {
            ContinueAfterPdhMux();
        } else if (In(category, {3, 7, 8, 9})) {
            ChooseTributary();
        }
        break;
    case 13:
    case 20:
        if (category == 5) {
            ChooseSignalMeasurement();
        } else {
            ChooseLowRateGenerator();
        }
        break;
    case 14:
    case 21:
        if (In(category, {4, 5, 6})) {
            ContinueAfterPdhMux();
        } else if (category == 7) {
            ChooseSignalMeasurement();
        } else {
            ChooseDS3E3Analyzer();
        }
        break;
    case 15:
    case 16:
    case 17:
    case 26:
        if (In(category, {0, 1})) {
            SetDS3E3AnalyzerChoice(0);
            ChooseDS3E3Analyzer();
        } else if (In(category, {10, 11})) {
            SetDS3E3AnalyzerChoice(1);
            ChooseDS3E3Analyzer();
        } else if (In(category, {2, 12, 16})) {
            SetPdhMuxChoice(category == 2 ? 0 : category == 12 ? 1 : 2);
            ContinueAfterPdhMux();
        } else if (In(category, {3, 8})) {
            SetTributaryChoice(category == 3 ? 0 : 2);
            SetLowRatePayloadChoice(0);
            ChooseTributary();
        } else if (In(category, {7, 9})) {
            SetTributaryChoice(category == 7 ? 1 : 3);
            SetLowRatePayloadChoice(1);
            ChooseTributary();
        } else if (In(category, {4, 5})) {
            UpdateHighRateAnalyzerCaption();
            ChooseOverheadProcessor();
        } else if (category == 6) {
            ChooseSignalMeasurement();
        } else {
            ChooseOverheadProcessor();
        }
        break;
    case 18:
    case 19:
        if (In(category, {4, 5})) {
            ChooseOverheadProcessor();
        }
        break;
    case 27:
        if (category == 6) {
            ChooseSignalMeasurement();
        } else if (category == 15) {
            ChooseE4Analyzer();
        } else if (category == 17) {
            ApplyOutcome(ReselectE4TestType(
                m_choices, View(),
                m_columnTypes.GetColumnTestType(2, ColumnChoiceIndex(2, m_choices))));
        }
        break;
    case 28:
        if (category == 13) {
            SetLowRatePayloadChoice(1);
            SetE4MappingMarker(0);
            SetPdhMuxChoice(1);
            SetStsMuxChoice(6);
            ContinueAfterPdhMux();
        } else if (category == 14) {
            SetDS3E3AnalyzerChoice(1);
            SetE4MappingMarker(0);
            SetStsMuxChoice(6);
            ChooseDS3E3Analyzer();
        }
        break;
    case 29: {
        if (In(category, {4, 5})) {
            ChooseOverheadProcessor();
        } else if (category == 15) {
            ChooseE4Analyzer();
        } else if (category == 17) {
            const int column = m_nCurrentColumn;
            const TestTypeCode entry =
                m_columnTypes.GetColumnTestType(column, ColumnChoiceIndex(column, m_choices));
            const bool e1 = entry == 216 || (entry >= 217 && entry <= 226);
            if (e1) {
                SetLowRatePayloadChoice(1);
                SetPdhMuxChoice(1);
            } else {
                SetDS3E3AnalyzerChoice(1);
            }
            SetE4MappingMarker(0);
            if (column == kColumnElectrical) {
                SetStsMuxChoice(6);
            }
            SelectTestType(entry, column == kColumnElectrical ? 2 : 3);
        }
        break;
    }
    case 11:
    case 12:
    case 22:
    case 23: {
        if (m_pUDS != nullptr) {
            m_pUDS->GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*m_interfaceSetup.data()));
        }
        const int modeByte = m_interfaceSetup[kInterfaceSetupModeOffset];
        const bool port1 = step == 11 || step == 12;
        if (!port1 && modeByte == 1 && m_pUDS != nullptr) {
            m_pUDS->SetInterfaceSetup(
                reinterpret_cast<const INTERFACE_SETUP&>(*m_interfaceSetup.data()));
        }
        if (modeByte == 2) {
            SetEthernetAnalyzer(0, 0);
            SetEthernetAnalyzer(1, 0);
        }
        EthernetChooserInput input;
        input.mode = modeByte;
        ApplyOutcome(port1 ? ChooseEthernetPort1Analyzer(m_choices, View(), input)
                           : ChooseEthernetPort2Analyzer(m_choices, View(), input));
        break;
    }
    default:
        result = ShowPageMessage("\n\n Invalid Testcase.", 16);
        break;
    }
    const bool invalidShown = m_messages.size() != messagesBefore;
    if (m_testTypes == before && !invalidShown) {
        result = ShowPageMessage("\n\n The test could not be set up.", 16);
    } else if (!m_refusedLayers.empty()) {
        result =
            ShowPageMessage("\n\n The target refused the setup of: " + m_refusedLayers + ".", 16);
    }
    m_nWizardRunning = 0;
    m_nE4TributaryKind = 0;
    m_nCurrentColumn = kNoColumn;
    return result;
}

void CConnectDlg::SetWizardMode(int running) {
    m_nWizardRunning = running;
    if (running == 0) {
        m_nE4TributaryKind = 0;
        m_nCurrentColumn = diagram::kNoColumn;
    }
}

// --- Abort and messages

void CConnectDlg::AbortWizard(BOOL showMessage) {
    // One abort at a time: the message's modal loop can deliver the item that asks again.
    static bool s_aborting = false;
    if (m_nWizardRunning == 0 || s_aborting) {
        return;
    }
    s_aborting = true;
    const auto alive = [this](CDialog* step) {
        return step != nullptr &&
               std::any_of(m_children.begin(), m_children.end(),
                           [&](const auto& child) { return child.second.get() == step; });
    };
    CDialog* step = m_pCurrentStep;
    if (alive(step)) {
        const DWORD help = step->GetWindowContextHelpId();
        const bool alt = std::find(std::begin(connect_dlg_wizard::kCancel4242),
                                   std::end(connect_dlg_wizard::kCancel4242),
                                   help) != std::end(connect_dlg_wizard::kCancel4242);
        // The step's own Cancel runs at once; it may delete the step.
        step->SendEvent(alt ? 4242 : 1330, DISPID_CLICK);
    }
    // Only a step that still exists is closed.
    if (alive(step)) {
        CloseStep(step);
    }
    m_nWizardRunning = 0;
    m_nCurrentColumn = diagram::kNoColumn;
    if (showMessage) {
        ShowPageMessage("\n A testcase is being changed from outside. \n The wizard will abort.",
                        48);
    }
    s_aborting = false;
}

int CConnectDlg::ShowPageMessage(const std::string& text, UINT style) {
    m_messages.emplace_back(text, style);
    if (m_messageRunner) {
        return m_messageRunner(text, style);
    }
    return static_cast<int>(m_popup.ShowMessage(this, text, style));
}

void CConnectDlg::EndPageMessage() {
    m_popup.CloseChildDialog();
}
