#include "src/setup/ChoiceStep.h"

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/EthernetLinkPerformTexts.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/TestDiagramTexts.h"

#include <cstring>

namespace choice_step {

using setup::CzvtOCNRateConfig;
using ui::ControlTemplate;
using ui::Ctl;
using C = CzvtOCNRateConfig;

constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "", 0, false, {8, 6, 264, 14}},
    {C::IDC_LABEL, Ctl::TvkLabel, "Rate", 0, false, {8, 30, 90, 12}},
    {C::IDC_CHOICE, Ctl::Combo, "", 0, false, {104, 28, 168, 14}},
    {C::IDC_LABEL2, Ctl::TvkLabel, "Speed", 0, true, {8, 50, 90, 12}},
    {C::IDC_CHOICE2, Ctl::Combo, "", 0, true, {104, 48, 168, 14}},
    {C::IDC_CLOCK_SLIP,
     Ctl::TvkButton,
     "Enable Timing Slip",
     ui::style::kTvkToggle,
     true,
     {8, 72, 128, 16}},
    {C::IDC_FREQ_OFFSET,
     Ctl::TvkButton,
     "Enable Frequency Offset",
     ui::style::kTvkToggle,
     true,
     {144, 72, 128, 16}},
    {C::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {8, 100, 60, 18}},
    {C::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {78, 100, 60, 18}},
    {C::IDC_NEXT, Ctl::TvkButton, "Next", 0, false, {144, 100, 60, 18}},
    {C::IDC_FINISH, Ctl::TvkButton, "Finish", 0, false, {212, 100, 60, 18}},
};
constexpr ui::DialogTemplate kTemplate{265, 280, 124, kControls, ui::DlgKind::Popup, 0, ""};
constexpr setup::FrameButtonIds kButtons{C::IDC_BACK, C::IDC_NEXT, C::IDC_CANCEL, C::IDC_FINISH, 0};

constexpr int kTestName = 396;
// Diagram slots.
constexpr int kSlotDs1E1 = 0;
constexpr int kSlotDs3E3 = 1;
constexpr int kSlotElectrical = 2;
constexpr int kSlotPdhMux = 8;
constexpr int kSlotTributary = 9;
constexpr int kSlotE34 = 10;
constexpr int kSlotLowRate = 11;
constexpr int kSlotDs3E3Analyzer = 12;
constexpr int kSlotOverhead = 13;
constexpr int kSlotSignalMeasurement = 16;
constexpr int kSlotE4Analyzer = 19;

int Value(const setup::StepArgs& args, std::size_t index) {
    return index < args.values.size() ? args.values[index] : 0;
}

bool In(int value, std::initializer_list<int> set) {
    for (int v : set) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

class ConnectDlgState : public setup::ChoicePageState {
public:
    explicit ConnectDlgState(CConnectDlg& page) : m_page(page) {}
    bool IsSlotInUse(int slot) override {
        return slot >= 0 && slot < diagram::kSlotCount && m_page.SlotButton(slot).GetInUse();
    }
    int FrequencyOffsetFlag() override { return m_page.FrequencyOffsetFlag(); }
    void SetFrequencyOffsetFlag(int flag) override { m_page.SetFrequencyOffsetFlag(flag); }
    bool IsEthernetOnlyUnit() override {
        const CTravik200App* app = AfxGetTravikApp();
        return app != nullptr && app->IsBoardPresent(8) && !app->IsBoardPresent(1) &&
               !app->IsBoardPresent(9);
    }
    int CurrentStep() override { return m_page.CurrentCategory(); }
    int ElectricalInterface() override { return m_page.Choices().electrical; }
    int OpticalRate() override { return m_page.Choices().opticalRate; }
    int MappingChoice() override { return m_page.Choices().stsMux; }
    bool SdhNamingMode() override {
        return m_page.DataLayer() != nullptr && m_page.DataLayer()->IsSdhNaming();
    }

private:
    CConnectDlg& m_page;
};

// A page without state (no page given): nothing in use, SONET naming.
class NoPageState : public setup::ChoicePageState {
public:
    bool IsSlotInUse(int) override { return false; }
    int FrequencyOffsetFlag() override { return 0; }
    void SetFrequencyOffsetFlag(int) override {}
    bool IsEthernetOnlyUnit() override { return false; }
    int CurrentStep() override { return 0; }
    int ElectricalInterface() override { return 0; }
    int OpticalRate() override { return 0; }
    int MappingChoice() override { return 0; }
    bool SdhNamingMode() override { return false; }
};

} // namespace choice_step

namespace setup {

std::unique_ptr<ChoicePageState> MakeChoicePageState(CConnectDlg& page) {
    return std::make_unique<choice_step::ConnectDlgState>(page);
}

DWORD ChoiceStepHelpContext(int control, int column) {
    if (column < 1 || column > 22) {
        column = 1;
    }
    static constexpr int kLists[5] = {1978, 1979, 1980, 1982, 1983};
    for (int row = 0; row < 5; ++row) {
        if (kLists[row] == control) {
            return column <= 10 ? static_cast<DWORD>(0x40000 + 5 * (column - 1) + row)
                                : static_cast<DWORD>(0x40046 + column - 11);
        }
    }
    switch (control) {
    case 4595:
        return column <= 10 ? static_cast<DWORD>(0x40031 + column)
                            : static_cast<DWORD>(0x40046 + column - 11);
    case 4596:
        switch (column) {
        case 1:
            return 0x40052;
        case 5:
            return 0x40053;
        case 7:
            return 0x40054;
        case 9:
            return 0x40055;
        default:
            return 0x40045;
        }
    case 1981:
        return 0x87006;
    case 4242:
        return 0x87004;
    case 4238:
        return 0x87005;
    case 4235:
        return column <= 3 ? 0x87007 : 0x87006;
    default:
        return ChoiceStepHelpContext(1978, column);
    }
}

CzvtOCNRateConfig::CzvtOCNRateConfig(const StepArgs& args, std::unique_ptr<ChoicePageState> state)
    : CSetupStepFrame(choice_step::kTemplate, args, choice_step::kButtons),
      m_state(std::move(state)), m_kind(choice_step::Value(args, 0)),
      m_naming(choice_step::Value(args, 1)), m_current(choice_step::Value(args, 2)),
      m_finishAllowed(choice_step::Value(args, 3)), m_endsPath(choice_step::Value(args, 4)) {
    if (!m_state) {
        m_state = args.page != nullptr ? MakeChoicePageState(*args.page)
                                       : std::make_unique<choice_step::NoPageState>();
    }
    MapCommand(IDC_CHOICE, CBN_SELCHANGE, [this] { OnChoiceSelected(); });
    MapCommand(IDC_CHOICE2, CBN_SELCHANGE, [this] { OnTestTypeSelected(); });
    MapClick(IDC_FREQ_OFFSET, [this] { OnFrequencyOffsetClicked(); });
    CreateStep();
}

CzvtOCNRateConfig::~CzvtOCNRateConfig() = default;

// --- Page conditions
// ------------------------------------------------------------------------------

bool CzvtOCNRateConfig::InUse(int slot) {
    return m_state->IsSlotInUse(slot);
}
bool CzvtOCNRateConfig::Free(int slot) {
    return Host() != nullptr && Host()->GetSlotFlag(slot) != 0 && !InUse(slot);
}
bool CzvtOCNRateConfig::Down(int slot) {
    return Host() != nullptr && Host()->IsDiagramButtonDown(slot) != 0;
}

// --- List ----------------------------------------------------------------------------------------

void CzvtOCNRateConfig::Add(const char* text, int code) {
    CCustomComboBox& box = Combo(IDC_CHOICE);
    const int at = box.AddString(text);
    box.SetItemData(at, static_cast<std::uintptr_t>(code));
}

int CzvtOCNRateConfig::Selected() {
    return Combo(IDC_CHOICE).GetSelectedItemData();
}

bool CzvtOCNRateConfig::Select(int code) {
    CCustomComboBox& box = Combo(IDC_CHOICE);
    if (box.GetCount() == 0) {
        return false;
    }
    return box.SelectByItemData(code) != 0;
}

void CzvtOCNRateConfig::SetFinish(bool enable) {
    EnableButton(IDC_FINISH, enable);
}

void CzvtOCNRateConfig::InitStep() {
    SetWindowContextHelpId(265);
    ApplyStepCaptions();
    GivePageFont(IDC_CHOICE);
    GivePageFont(IDC_CHOICE2);
    if (Data() != nullptr) {
        uds::Args get;
        get.record = m_interfaceSetup.data();
        Data()->RunAccessor(uds::Accessor::GetInterfaceSetup, get);
    }
    Combo(IDC_CHOICE).ResetContent();
    m_helpColumn = 1;
    switch (m_kind) {
    case 0:
    case 13:
        SetWindowContextHelpId(123);
        break;
    case 1:
    case 14:
        SetWindowContextHelpId(128);
        break;
    case 20:
        SetWindowContextHelpId(297);
        break;
    case 21:
        SetWindowContextHelpId(294);
        break;
    default:
        break;
    }
    BuildList();
    ApplyInitialEffects();
    if (choice_step::In(m_kind, {0, 1, 3, 4, 25})) {
        ShowFrequencyOffset();
    }
    // The first screen of a column has no Back.
    if (choice_step::In(m_kind, {0, 1, 3, 4, 12, 25, 26})) {
        EnableButton(IDC_BACK, false);
    }
    std::vector<ui::HelpRow> rows;
    for (int control : {1978, 1979, 1980, 1982, 1983, 4595, 4596, 1981, 4242, 4238, 4235}) {
        rows.push_back({control, ChoiceStepHelpContext(control, m_helpColumn)});
    }
    ui::HelpLookup lookup;
    lookup.visibleOnly = true;
    m_helpRows = std::move(rows);
    SetHelpTable(m_helpRows, ChoiceStepHelpContext(1978, m_helpColumn), 0, lookup);
}

void CzvtOCNRateConfig::ApplyStepCaptions() {
    Control<CTvkStatic>(IDC_TITLE).SetCaption(Args().title);
    Control<CTvkStatic>(IDC_LABEL).SetCaption(
        g_strWizardChoiceLabels.Text(static_cast<std::size_t>(m_kind)));
    Control<CTvkBttn>(IDC_CLOCK_SLIP).SetCaption(g_strTimingSlipCaptions.Text(5));
    if (m_kind == 12) {
        Control<CTvkStatic>(IDC_LABEL2).SetCaption(g_strEthernetRateStepCaptions.Text(1));
    }
}

void CzvtOCNRateConfig::UpdateFinishEnable() {
    if (m_finishAllowed == 0) {
        SetFinish(false);
    }
}

void CzvtOCNRateConfig::ShowFrequencyOffset() {
    if (Data() == nullptr) {
        return;
    }
    std::array<BYTE, 18> result{};
    uds::Args get;
    get.record = result.data();
    get.force = 1;
    Data()->RunAccessor(uds::Accessor::GetFreqOffsetResult, get);
    DWORD a = 0;
    DWORD b = 0;
    std::memcpy(&a, result.data() + 6, 4);
    std::memcpy(&b, result.data() + 10, 4);
    if (a == 1 && b == 1) {
        ShowControl(IDC_FREQ_OFFSET, true);
        Control<CTvkBttn>(IDC_FREQ_OFFSET).SetValue(m_state->FrequencyOffsetFlag());
    }
}

void CzvtOCNRateConfig::BuildList() {
    using namespace choice_step;
    const bool sdh = Sdh();
    const bool muxSdh = m_state->SdhNamingMode();
    const int column = Host() != nullptr ? Host()->GetCurrentColumn() : 0;
    const int iface = m_state->ElectricalInterface();
    const TextTable& payloads =
        NamingTwin(g_strLowRatePayloadNames, g_strLowRatePayloadNamesSdh, sdh);
    const TextTable& analyzers =
        NamingTwin(g_strMidRateAnalyzerNames, g_strMidRateAnalyzerNamesSdh, sdh);
    switch (m_kind) {
    case 0:
    case 1: {
        m_helpColumn = m_kind == 0 ? 5 : 7;
        const TextTable& names = m_kind == 0 ? NamingTwin(g_strDs1E1Names, g_strDs1E1NamesSdh, sdh)
                                             : NamingTwin(g_strDs3E3Names, g_strDs3E3NamesSdh, sdh);
        Add(names.Text(0), 0);
        Add(names.Text(1), 1);
        Select(m_current);
        break;
    }
    case 3:
    case 4:
        if (m_kind == 4) {
            for (int rate = 0; rate <= 3; ++rate) {
                Add(g_strOpticalRateNames.Text(static_cast<std::size_t>(rate)), rate);
            }
        }
        for (int rate = 5; rate <= 8; ++rate) {
            Add(g_strOpticalRateNames.Text(static_cast<std::size_t>(rate)), rate);
        }
        Select(m_current);
        break;
    case 5:
        m_helpColumn = column == 2 ? 11 : column == 3 ? 14 : 1;
        Add(g_strStsAuMappingNames.Text(5), 5);
        Add(g_strStsAuMappingNames.Text(6), 6);
        Select(m_current);
        break;
    case 8: {
        const int step = m_state->CurrentStep();
        m_helpColumn = 6;
        if (column == 2 && iface == 3) {
            m_helpColumn = 21;
        } else if (column == 2 && step == 13) {
            m_helpColumn = iface == 4 ? 18 : iface == 5 ? 16 : 6;
        } else if (column == 3 && step == 13) {
            m_helpColumn = 20;
        }
        if (m_current == 0 || m_current == 1) {
            Add(payloads.Text(static_cast<std::size_t>(m_current)), m_current);
            Add(payloads.Text(static_cast<std::size_t>(m_current + 2)), m_current + 2);
        }
        Select(m_current);
        break;
    }
    case 12: {
        m_helpColumn = 4;
        const int other = m_current == 0 ? 5 : 4;
        Add(g_strDatacomAnalyzerNames.Text(2), 2);
        if (!Down(other)) {
            Add(g_strDatacomAnalyzerNames.Text(0), 0);
        }
        ShowControl(IDC_LABEL2, true);
        ShowControl(IDC_CHOICE2, true);
        static constexpr std::int32_t kTypes[] = {0, 1, 2, -1};
        Combo(IDC_CHOICE2).FillFromTextIds(kTypes, g_strEthernetTopologies);
        Select(m_naming);
        m_naming = Selected();
        break;
    }
    case 13:
    case 20: {
        m_helpColumn = 6;
        const int base = m_kind == 13 ? 0 : 1;
        if (Free(kSlotLowRate)) {
            Add(payloads.Text(static_cast<std::size_t>(base)), base);
            Add(payloads.Text(static_cast<std::size_t>(base + 2)), base + 2);
        }
        m_slipType = 0;
        m_slipVariant = base;
        m_slipOffset = 15;
        BYTE interfaceByte = 0;
        if (Host() != nullptr) {
            std::vector<BYTE> block(Host()->GetWizardConfigBlockSize(0, base));
            if (block.size() > 6 && Host()->GetWizardConfigBlock(0, block, base)) {
                interfaceByte = block[6];
            }
        }
        if (Free(kSlotSignalMeasurement) && m_state->FrequencyOffsetFlag() == 0 &&
            interfaceByte != 0) {
            Add(g_strSignalMeasurementName.Text(0), 5);
        }
        Select(m_current);
        break;
    }
    case 14:
    case 21: {
        m_helpColumn = 8;
        const TextTable& muxes = NamingTwin(g_strPdhMuxNames, g_strPdhMuxNamesSdh, muxSdh);
        const int base = m_kind == 14 ? 0 : 1;
        if (Free(kSlotDs3E3Analyzer)) {
            Add(analyzers.Text(static_cast<std::size_t>(base)), base);
            Add(analyzers.Text(static_cast<std::size_t>(base + 2)), base + 2);
        }
        if (Free(kSlotPdhMux)) {
            if (m_kind == 14) {
                Add(muxes.Text(0), 4);
                Add(muxes.Text(2), 6);
            } else {
                Add(muxes.Text(1), 5);
            }
        }
        if (Free(kSlotSignalMeasurement) && m_state->FrequencyOffsetFlag() == 0) {
            Add(g_strSignalMeasurementName.Text(0), 7);
        }
        m_slipType = 1;
        m_slipVariant = base;
        m_slipOffset = m_kind == 14 ? 20 : 14;
        Select(m_current);
        break;
    }
    case 15:
        m_helpColumn = iface == 3 ? 22 : 10;
        if (iface == 3) {
            BuildListB(true);
        } else {
            BuildListA();
        }
        Select(m_current);
        break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 29: {
        m_helpColumn = 2;
        if ((m_kind == 17 || m_kind == 29) && column == 2) {
            m_helpColumn = iface == 3 ? 21 : iface == 4 ? 12 : 2;
        }
        if (m_kind == 16) {
            BuildListA();
        } else if (m_kind == 17) {
            BuildListB(false);
        } else if (m_kind == 18) {
            if (Free(kSlotOverhead)) {
                const TextTable& t = g_strOpticalAnalyzerNames;
                Add(t.Text(0), 4);
                Add(t.Text(1), 5);
            }
        } else {
            BuildListD();
        }
        const bool fourOrFive = m_current == 4 || m_current == 5;
        const bool tryCurrent = m_kind == 16 || m_kind == 17 || fourOrFive || m_kind == 29;
        if (m_kind == 29 && fourOrFive) {
            Select(m_current);
        } else if (!(tryCurrent && Select(m_current))) {
            Select(4);
            if (Host() != nullptr) {
                Host()->SetCurrentStep(4);
            }
            m_endsPath = 1;
        }
        break;
    }
    case 25: {
        m_helpColumn = 9;
        const TextTable& names =
            NamingTwin(g_strHighRateInterfaceNames, g_strHighRateInterfaceNamesSdh, sdh);
        if (InUse(kSlotOverhead)) {
            Add(names.Text(5), 5);
        } else if (Host() != nullptr) {
            const std::span<const BYTE> bytes = Host()->GetElectricalInterfaceBytes();
            for (std::size_t i = 0; i < 6 && i < bytes.size(); ++i) {
                if (bytes[i] == 1) {
                    Add(names.Text(i), static_cast<int>(i));
                }
            }
        }
        Select(m_current);
        break;
    }
    case 26:
        m_helpColumn = 10;
        BuildListE();
        Select(m_current);
        break;
    case 27: {
        m_helpColumn = 13;
        if (Free(kSlotE4Analyzer)) {
            Add(g_strE4AnalyzerNames.Text(sdh ? 1 : 0), 15);
        }
        if (!Down(kSlotDs3E3) && !InUse(kSlotDs3E3Analyzer) && !InUse(kSlotPdhMux)) {
            Add(g_strE34Name.Text(0), 17);
        }
        if (!Select(m_current) && Combo(IDC_CHOICE).GetCount() > 0 && Host() != nullptr) {
            Host()->SetCurrentStep(Selected());
        }
        break;
    }
    case 28: {
        m_helpColumn = 15;
        if (column == 2) {
            m_helpColumn = iface == 3 ? 21 : iface == 4 ? 17 : 15;
        } else if (column == 3) {
            m_helpColumn = 19;
        }
        const bool ds3 = !InUse(kSlotDs3E3Analyzer) && !Down(kSlotDs3E3);
        const bool ds1 = !InUse(kSlotLowRate) && !Down(kSlotDs1E1);
        // Neither condition holding offers both entries.
        if (ds3 || !ds1) {
            Add(analyzers.Text(1), 14);
        }
        if (ds1 || !ds3) {
            Add(analyzers.Text(5), 13);
        }
        // The page passes its payload kind (13 or 14) as the current value.
        Select(m_current);
        break;
    }
    default:
        break;
    }
}

void CzvtOCNRateConfig::AddPdhMuxes(bool e13) {
    const TextTable& muxes =
        NamingTwin(g_strPdhMuxNames, g_strPdhMuxNamesSdh, m_state->SdhNamingMode());
    Add(muxes.Text(0), 2);
    Add(muxes.Text(2), 16);
    if (e13) {
        Add(muxes.Text(1), 12);
    }
}

void CzvtOCNRateConfig::BuildListA() {
    using namespace choice_step;
    const bool ethernetOnly = m_state->IsEthernetOnlyUnit();
    const TextTable& analyzers =
        NamingTwin(g_strMidRateAnalyzerNames, g_strMidRateAnalyzerNamesSdh, Sdh());
    if (Free(kSlotDs3E3Analyzer) && !ethernetOnly) {
        Add(analyzers.Text(0), 0);
        Add(analyzers.Text(2), 1);
    }
    if (Free(kSlotOverhead)) {
        Add(g_strOpticalAnalyzerNames.Text(0), 4);
        Add(g_strOpticalAnalyzerNames.Text(1), 5);
    }
    if (ethernetOnly) {
        return;
    }
    if (Free(kSlotPdhMux)) {
        AddPdhMuxes(false);
    }
    if (Free(kSlotTributary) && Host() != nullptr && Host()->IsOc3MuxFlagged() == 0) {
        Add(g_strTributaryNames.Text(0), 3);
        Add(g_strTributaryNames.Text(3), 9);
    }
    if (Free(kSlotSignalMeasurement) && Host() != nullptr && Host()->GetCurrentColumn() == 2 &&
        m_state->FrequencyOffsetFlag() == 0) {
        Add(g_strSignalMeasurementName.Text(0), 6);
    }
}

void CzvtOCNRateConfig::BuildListB(bool signalMeasurement) {
    using namespace choice_step;
    const bool ethernetOnly = m_state->IsEthernetOnlyUnit();
    const TextTable& analyzers =
        NamingTwin(g_strMidRateAnalyzerNames, g_strMidRateAnalyzerNamesSdh, Sdh());
    if (!ethernetOnly && Free(kSlotDs3E3Analyzer)) {
        Add(analyzers.Text(0), 0);
        Add(analyzers.Text(1), 10);
        Add(analyzers.Text(2), 1);
        Add(analyzers.Text(3), 11);
    }
    if (Free(kSlotOverhead)) {
        Add(g_strOpticalAnalyzerNamesSdh.Text(0), 4);
        Add(g_strOpticalAnalyzerNamesSdh.Text(1), 5);
    }
    if (!ethernetOnly && Free(kSlotPdhMux)) {
        AddPdhMuxes(true);
    }
    if (!ethernetOnly && Free(kSlotTributary) && Host() != nullptr &&
        Host()->IsE4MuxSelected() == 0) {
        Add(g_strTributaryNames.Text(1), 7);
        Add(g_strTributaryNames.Text(2), 8);
    }
    if (signalMeasurement && Free(kSlotSignalMeasurement) && m_state->FrequencyOffsetFlag() == 0) {
        Add(g_strSignalMeasurementName.Text(0), 6);
    }
}

void CzvtOCNRateConfig::BuildListD() {
    using namespace choice_step;
    if (Free(kSlotOverhead)) {
        Add(g_strOpticalAnalyzerNamesSdh.Text(0), 4);
        Add(g_strOpticalAnalyzerNamesSdh.Text(1), 5);
    }
    if (Host() == nullptr) {
        return;
    }
    const int column = Host()->GetCurrentColumn();
    const int iface = m_state->ElectricalInterface();
    int variant = -1;
    if (column == 2) {
        variant = 5;
    } else if (m_state->MappingChoice() == 6) {
        switch (m_state->OpticalRate()) {
        case 5:
            variant = 5;
            break;
        case 6:
            variant = 7;
            break;
        case 7:
            variant = 9;
            break;
        case 8:
            variant = 11;
            break;
        default:
            break;
        }
    }
    BYTE payload = 0;
    if (variant >= 0) {
        std::vector<BYTE> block(Host()->GetWizardConfigBlockSize(7, variant));
        if (block.size() > 8 && Host()->GetWizardConfigBlock(7, block, variant)) {
            payload = block[8];
        }
    }
    const bool electricalFree =
        (Host()->GetSlotFlag(kSlotElectrical) != 0 && !InUse(kSlotElectrical)) || iface == 0 ||
        iface == 1;
    if (payload == 2 && !InUse(kSlotE4Analyzer) && !InUse(kSlotE34) && electricalFree &&
        !m_state->IsEthernetOnlyUnit()) {
        Add(g_strE4AnalyzerNames.Text(Sdh() ? 1 : 0), 15);
        if (!InUse(kSlotDs3E3Analyzer) && !Down(kSlotDs3E3) && !Down(kSlotPdhMux)) {
            Add(g_strE34Name.Text(0), 17);
        }
    }
}

void CzvtOCNRateConfig::BuildListE() {
    using namespace choice_step;
    if (m_state->IsEthernetOnlyUnit()) {
        if (Free(kSlotOverhead)) {
            Add(g_strOpticalAnalyzerNames.Text(0), 4);
        }
        return;
    }
    if (Free(kSlotE4Analyzer)) {
        Add(g_strE4AnalyzerNames.Text(Sdh() ? 1 : 0), 15);
    }
    if (Free(kSlotOverhead)) {
        Add(g_strOpticalAnalyzerNames.Text(0), 4);
    }
    if (Free(kSlotPdhMux)) {
        AddPdhMuxes(false);
    }
    if (Free(kSlotTributary)) {
        Add(g_strTributaryNames.Text(1), 7);
        Add(g_strTributaryNames.Text(2), 8);
    }
    if (Free(kSlotSignalMeasurement) && m_state->FrequencyOffsetFlag() == 0) {
        Add(g_strSignalMeasurementName.Text(0), 6);
    }
}

// --- Effects -------------------------------------------------------------------------------------

void CzvtOCNRateConfig::ShowClockSlip(bool enabled, int type, int variant, int offset) {
    ShowControl(IDC_CLOCK_SLIP, true);
    EnableButton(IDC_CLOCK_SLIP, enabled);
    BYTE value = 0;
    if (Host() != nullptr) {
        std::vector<BYTE> block(Host()->GetWizardConfigBlockSize(type, variant));
        if (block.size() > static_cast<std::size_t>(offset) &&
            Host()->GetWizardConfigBlock(type, block, variant)) {
            value = block[static_cast<std::size_t>(offset)];
        }
    }
    Control<CTvkBttn>(IDC_CLOCK_SLIP).SetValue(value);
}

void CzvtOCNRateConfig::ApplyInitialEffects() {
    using namespace choice_step;
    SetupStepHost* host = Host();
    if (host == nullptr || Combo(IDC_CHOICE).GetCount() == 0) {
        if (m_kind == 12 && host != nullptr) {
            ApplyEthernet(Selected());
        }
        return;
    }
    const int c = Selected();
    switch (m_kind) {
    case 12:
        ApplyEthernet(c);
        break;
    case 13:
    case 20:
        m_current = c;
        if (c >= 0 && c <= 3) {
            host->SetLowRatePayloadChoice(c);
            host->SetCurrentStep(c);
        }
        ShowClockSlip(c <= 3, m_slipType, m_slipVariant, m_slipOffset);
        break;
    case 14:
    case 21:
        m_current = c;
        host->SetCurrentStep(c);
        ShowClockSlip(c <= 3 && !Down(kSlotElectrical), m_slipType, m_slipVariant, m_slipOffset);
        break;
    case 15:
    case 26:
        m_current = c;
        host->SetCurrentStep(c);
        break;
    case 27:
        ApplyE4Choice(c, true);
        break;
    case 28:
        Apply(c);
        break;
    case 29:
        ApplyE4Choice(c, true);
        break;
    default:
        break;
    }
}

void CzvtOCNRateConfig::ApplyEthernet(int code) {
    CCustomComboBox& types = Combo(IDC_CHOICE2);
    const bool packet = code == 0 || code == 1;
    GetDlgItem(IDC_CHOICE2)->EnableWindow(packet ? TRUE : FALSE);
    Control<CTvkStatic>(IDC_LABEL2).Enable(packet);
    if (packet) {
        if (types.SelectByItemData(m_interfaceSetup[4]) == 0) {
            m_interfaceSetup[4] = static_cast<BYTE>(types.GetSelectedItemData());
        }
    } else {
        m_interfaceSetup[4] = 1;
        types.SelectByItemData(1);
    }
    if (Host() != nullptr && code >= 0) {
        Host()->SetEthernetAnalyzer(m_current, code);
    }
}

void CzvtOCNRateConfig::ApplyE4Choice(int code, bool initial) {
    using namespace choice_step;
    SetupStepHost* host = Host();
    if (!initial) {
        host->SetCurrentStep(code);
    }
    if (!InUse(kSlotE34)) {
        host->SetE4MappingMarker(-1);
    }
    if (code == 17) {
        host->SetE4MappingMarker(0);
        m_endsPath = 0;
        if (m_kind == 27) {
            SetFinish(host->IsChoiceAllowed(2, 5, -1, 17) != 0);
        } else {
            const bool electrical = host->GetCurrentColumn() == 2;
            SetFinish(host->IsChoiceAllowed(electrical ? 2 : 3,
                                            electrical ? m_state->ElectricalInterface() : -1, 10,
                                            17) != 0);
        }
    } else {
        m_endsPath = 1;
        SetFinish(true);
    }
}

void CzvtOCNRateConfig::ApplyPathEnd(int c) {
    using namespace choice_step;
    SetupStepHost* host = Host();
    host->SetCurrentStep(c);
    if (!InUse(kSlotE34)) {
        host->SetE4MappingMarker(-1);
    }
    int ends = 1;
    switch (c) {
    case 0:
        host->SetDS3E3AnalyzerChoice(0);
        break;
    case 1:
        host->SetDS3E3AnalyzerChoice(2);
        break;
    case 10:
        host->SetDS3E3AnalyzerChoice(1);
        break;
    case 11:
        host->SetDS3E3AnalyzerChoice(3);
        break;
    case 2:
        host->SetPdhMuxChoice(0);
        host->SetLowRatePayloadChoice(0);
        ends = 0;
        break;
    case 12:
        host->SetPdhMuxChoice(1);
        host->SetLowRatePayloadChoice(1);
        ends = 0;
        break;
    case 16:
        host->SetPdhMuxChoice(2);
        host->SetLowRatePayloadChoice(1);
        ends = 0;
        break;
    case 3:
        host->SetTributaryChoice(0);
        host->SetLowRatePayloadChoice(0);
        ends = 0;
        break;
    case 7:
        host->SetTributaryChoice(1);
        host->SetLowRatePayloadChoice(1);
        ends = 0;
        break;
    case 8:
        host->SetTributaryChoice(2);
        host->SetLowRatePayloadChoice(0);
        ends = 0;
        break;
    case 9:
        host->SetTributaryChoice(3);
        host->SetLowRatePayloadChoice(1);
        ends = 0;
        break;
    case 4:
        host->SetHighRateAnalyzerChoice(0);
        break;
    case 5:
        host->SetHighRateAnalyzerChoice(1);
        break;
    case 17:
        host->SetE4MappingMarker(0);
        ends = 0;
        break;
    default:
        break;
    }
    m_endsPath = ends;
}

void CzvtOCNRateConfig::Apply(int c) {
    using namespace choice_step;
    SetupStepHost* host = Host();
    if (host == nullptr || c < 0) {
        return;
    }
    switch (m_kind) {
    case 0:
        host->SetDS1E1Choice(c);
        host->SetCurrentStep(host->GetTestTypeCategory(host->GetColumnTestType(0, c)));
        host->SetLowRatePayloadChoice(c);
        break;
    case 1:
        host->SetDS3E3Choice(c);
        host->SetCurrentStep(host->IsChoiceAllowed(1, c, -1, -1) != 0
                                 ? host->GetTestTypeCategory(host->GetColumnTestType(1, c))
                                 : 0);
        host->SetDS3E3AnalyzerChoice(c);
        break;
    case 3:
    case 4: {
        const bool allowed = host->IsChoiceAllowed(3, c, -1, -1) != 0;
        SetFinish(allowed);
        host->SetOpticalRate(c);
        const int t = host->GetColumnTestType(3, c);
        if (allowed) {
            host->SetCurrentStep(host->GetTestTypeCategory(t));
            host->SetStsMuxChoice(host->GetTestTypeMapping(t));
        } else {
            host->SetCurrentStep(4);
        }
        break;
    }
    case 5: {
        const int column = host->GetCurrentColumn();
        SetFinish(host->IsChoiceAllowed(column, column == 2 ? 4 : -1, c == 5 ? 11 : 10, -1) != 0);
        host->SetStsMuxChoice(c);
        break;
    }
    case 8:
        host->SetLowRatePayloadChoice(c);
        break;
    case 12:
        ApplyEthernet(c);
        break;
    case 13:
    case 20:
        if (c <= 3) {
            EnableButton(IDC_CLOCK_SLIP, true);
            host->SetLowRatePayloadChoice(c);
            host->SetCurrentStep(c);
        } else {
            EnableButton(IDC_CLOCK_SLIP, false);
            Control<CTvkBttn>(IDC_CLOCK_SLIP).SetValue(0);
            if (c == 5) {
                host->SetCurrentStep(5);
            }
        }
        break;
    case 14:
    case 21:
        if (c > 3 || Down(kSlotElectrical)) {
            EnableButton(IDC_CLOCK_SLIP, false);
            Control<CTvkBttn>(IDC_CLOCK_SLIP).SetValue(0);
        } else {
            EnableButton(IDC_CLOCK_SLIP, true);
        }
        if (c <= 3) {
            host->SetDS3E3AnalyzerChoice(c);
            host->SetCurrentStep(c);
            m_endsPath = 1;
        } else if (c <= 6) {
            static constexpr int kMux[3] = {0, 1, 2};
            static constexpr int kPayload[3] = {0, 1, 1};
            host->SetPdhMuxChoice(kMux[c - 4]);
            host->SetLowRatePayloadChoice(kPayload[c - 4]);
            host->SetCurrentStep(c);
            m_endsPath = 0;
        } else {
            host->SetCurrentStep(7);
            m_endsPath = 1;
        }
        break;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 26:
        ApplyPathEnd(c);
        break;
    case 25: {
        host->SetInterfaceChoice(c);
        const int t = host->GetColumnTestType(2, c);
        const bool allowed = host->IsChoiceAllowed(2, c, -1, -1) == 1;
        SetFinish(allowed);
        if (allowed) {
            host->SetCurrentStep(host->GetTestTypeCategory(t));
            if (c == 4) {
                host->SetStsMuxChoice(host->GetTestTypeMapping(t));
            }
        } else if (c == 4) {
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
        break;
    }
    case 27:
    case 29:
        ApplyE4Choice(c, false);
        break;
    case 28:
        host->SetCurrentStep(c);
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
        break;
    default:
        break;
    }
}

// --- User actions --------------------------------------------------------------------------------

void CzvtOCNRateConfig::OnChoiceSelected() {
    const int c = Selected();
    if (m_kind == 12) {
        m_naming = c;
    }
    Apply(c);
}

void CzvtOCNRateConfig::OnTestTypeSelected() {
    m_interfaceSetup[4] = static_cast<BYTE>(Combo(IDC_CHOICE2).GetSelectedItemData());
}

void CzvtOCNRateConfig::OnFrequencyOffsetClicked() {
    if (m_kind != 0 && m_kind != 1 && m_kind != 25) {
        return;
    }
    m_state->SetFrequencyOffsetFlag(Control<CTvkBttn>(IDC_FREQ_OFFSET).GetValue() != 0 ? 1 : 0);
    if (Host() != nullptr) {
        const int column = m_kind == 25 ? 2 : m_kind;
        SetFinish(Host()->IsChoiceAllowed(column, -1, -1, -1) != 0);
    }
}

void CzvtOCNRateConfig::StoreClockSlip() {
    if (m_slipType < 0 || Host() == nullptr) {
        return;
    }
    std::vector<BYTE> block(Host()->GetWizardConfigBlockSize(m_slipType, m_slipVariant));
    if (block.size() <= static_cast<std::size_t>(m_slipOffset) ||
        !Host()->GetWizardConfigBlock(m_slipType, block, m_slipVariant)) {
        return;
    }
    block[static_cast<std::size_t>(m_slipOffset)] =
        Control<CTvkBttn>(IDC_CLOCK_SLIP).GetValue() != 0 ? 1 : 0;
    Host()->SetWizardConfigBlock(m_slipType, block, m_slipVariant);
}

void CzvtOCNRateConfig::ClearClockSlip() {
    Control<CTvkBttn>(IDC_CLOCK_SLIP).SetValue(0);
    StoreClockSlip();
}

void CzvtOCNRateConfig::StoreOnFinish() {
    if (choice_step::In(m_kind, {0, 1, 3, 4, 25})) {
        m_state->SetFrequencyOffsetFlag(Control<CTvkBttn>(IDC_FREQ_OFFSET).GetValue() != 0 ? 1 : 0);
    }
    if (choice_step::In(m_kind, {13, 20, 14, 21})) {
        StoreClockSlip();
    }
}

bool CzvtOCNRateConfig::Open(int dialogId, int type) {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(dialogId, type, 1);
    }
    return true;
}

bool CzvtOCNRateConfig::OpenTestName() {
    return Open(choice_step::kTestName, m_kind);
}

bool CzvtOCNRateConfig::OpenNextTarget() {
    const int c = Selected();
    switch (m_kind) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 25: {
        m_state->SetFrequencyOffsetFlag(Control<CTvkBttn>(IDC_FREQ_OFFSET).GetValue() != 0 ? 1 : 0);
        static constexpr int kDialog[5] = {109, 118, 0, 112, 112};
        if (m_kind == 25) {
            return Open(110, 15);
        }
        return Open(kDialog[m_kind], m_kind);
    }
    case 5:
        if (Host() != nullptr) {
            Host()->OpenSonetSdhMuxDialog();
        }
        return true;
    case 8:
    case 28:
        if (m_kind == 28 && m_endsPath == 0) {
            return Open(121, 28);
        }
        return OpenTestName();
    case 12:
        if (Data() != nullptr) {
            uds::Args set;
            set.source = m_interfaceSetup.data();
            Data()->RunAccessor(uds::Accessor::SetInterfaceSetup, set);
        }
        return Open(410, m_current == 0 ? 1 : 2);
    case 13:
    case 20:
        StoreClockSlip();
        return OpenTestName();
    case 14:
    case 21:
        if (m_endsPath != 0) {
            StoreClockSlip();
            return OpenTestName();
        }
        ClearClockSlip();
        return Open(121, m_kind);
    case 15:
    case 16:
    case 17:
        return m_endsPath != 0 ? OpenTestName() : Open(122, m_kind);
    case 18:
    case 19:
    case 26:
        // A choice that does not end the path has no screen to lead to here: the step stays.
        return m_endsPath != 0 ? OpenTestName() : false;
    case 27:
    case 29:
        if (m_endsPath != 0) {
            return OpenTestName();
        }
        return c == 17 ? Open(406, m_kind) : false;
    default:
        return false;
    }
}

bool CzvtOCNRateConfig::OpenBackTarget() {
    switch (m_kind) {
    case 5:
        return Open(326, 5);
    case 8:
        return Open(121, m_state->CurrentStep() == 13 ? 28 : 8);
    case 13:
    case 20:
        return Open(109, m_kind);
    case 14:
    case 21:
        return Open(118, m_kind);
    case 15:
        return Open(110, 15);
    case 16:
    case 17:
    case 18:
    case 19:
    case 29:
        if (Host() != nullptr) {
            Host()->OpenSonetSdhMuxDialog();
        }
        return true;
    case 27:
        return Open(110, 27);
    case 28:
        return Open(406, 29);
    default:
        return false;
    }
}

} // namespace setup
