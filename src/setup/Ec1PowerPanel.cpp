#include "src/setup/Ec1PowerPanel.h"

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/BitsTexts.h"
#include "src/text/ElectricalInterfaceTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstdio>
#include <cstring>

namespace ec1_power_panel {

using C = CzvtEC1PowerScreen;
using ui::ControlTemplate;
using ui::Ctl;
namespace style = ui::style;

// Analyzer record bytes.
constexpr int kLevel = 4;
constexpr int kAmplitude = 20;
constexpr int kMode = 28;
constexpr int kLosNow = 29;
constexpr int kLevelNow = 30;
constexpr int kAmplitudeNow = 31;
constexpr int kLosSeen = 32;
constexpr int kLevelSeen = 33;
constexpr int kAmplitudeSeen = 34;
constexpr int kLevelOverRange = 35;
constexpr int kAmplitudeOverRange = 36;
// The digitizer's transmit test pattern (32-bit).
constexpr int kPattern = 16;
// Resource-ownership entry of the signal measurement.
constexpr std::size_t kOwnerEntry = 8;
// Levels outside this range are no reading.
constexpr double kLowestLevel = -999999999.9;
constexpr double kHighestLevel = 9999999999.9;

constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "STS-1 Power", 0, false, {6, 4, 200, 12}},
    {2127, Ctl::Frame, "", 0, false, {4, 18, 300, 130}},
    {2128, Ctl::Frame, "", 0, false, {310, 18, 196, 130}},
    {1185, Ctl::TvkLabel, "H", 0, false, {80, 24, 20, 10}},
    {1190, Ctl::TvkLabel, "C", 0, false, {104, 24, 20, 10}},
    {C::IDC_LOS_LABEL, Ctl::TvkLabel, "LOS", 0, false, {10, 40, 64, 12}},
    {C::IDC_LOS_HISTORY, Ctl::TvkButton, "", 0, false, {82, 38, 16, 14}},
    {C::IDC_LOS_CURRENT, Ctl::TvkButton, "", 0, false, {106, 38, 16, 14}},
    {2129, Ctl::TvkLabel, "Level", 0, false, {10, 62, 64, 12}},
    {C::IDC_LEVEL_HISTORY, Ctl::TvkButton, "", 0, false, {82, 60, 16, 14}},
    {C::IDC_LEVEL_CURRENT, Ctl::TvkButton, "", 0, false, {106, 60, 16, 14}},
    {C::IDC_LEVEL_VALUE,
     Ctl::Static,
     "",
     style::kAlignRight | style::kSunken,
     false,
     {130, 60, 70, 14}},
    {2132, Ctl::TvkLabel, "dBm", 0, false, {204, 62, 30, 12}},
    {2130, Ctl::TvkLabel, "Amplitude", 0, false, {10, 84, 64, 12}},
    {C::IDC_AMPLITUDE_HISTORY, Ctl::TvkButton, "", 0, false, {82, 82, 16, 14}},
    {C::IDC_AMPLITUDE_CURRENT, Ctl::TvkButton, "", 0, false, {106, 82, 16, 14}},
    {C::IDC_AMPLITUDE_VALUE,
     Ctl::Static,
     "",
     style::kAlignRight | style::kSunken,
     false,
     {130, 82, 70, 14}},
    {2136, Ctl::TvkLabel, "Vpp", 0, false, {204, 84, 30, 12}},
    {2133, Ctl::TvkLabel, "Result", 0, false, {240, 40, 58, 12}},
    {C::IDC_LEVEL_VERDICT,
     Ctl::Static,
     "",
     style::kAlignCenter | style::kSunken,
     false,
     {240, 60, 58, 14}},
    {C::IDC_AMPLITUDE_VERDICT,
     Ctl::Static,
     "",
     style::kAlignCenter | style::kSunken,
     false,
     {240, 82, 58, 14}},
    {2207, Ctl::TvkLabel, "TX Pattern", 0, false, {316, 32, 60, 12}},
    {C::IDC_PATTERN, Ctl::Combo, "", 0, false, {380, 30, 120, 14}},
    {2138, Ctl::TvkLabel, "Mode", 0, false, {316, 56, 60, 12}},
    {C::IDC_MODE, Ctl::Combo, "", 0, false, {380, 54, 120, 14}},
    {C::IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {316, 120, 84, 20}},
    {C::IDC_PANEL, Ctl::TvkButton, "Panel Config.", 0, false, {410, 120, 90, 20}},
};
constexpr ui::DialogTemplate kTemplate{282, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

// Help rows: (control, context for STS-1, for STM-0e).
constexpr ui::HelpRow kHelp[] = {
    {2126, 0x49000, 0x69010}, {2331, 0x49001, 0x69011}, {2327, 0x49002, 0x69012},
    {2330, 0x49003, 0x69013}, {2332, 0x49004, 0x69014}, {2328, 0x49005, 0x69015},
    {2329, 0x49006, 0x69016}, {2340, 0x49007, 0x69017}, {2131, 0x49008, 0x69018},
    {2134, 0x49009, 0x69019}, {2135, 0x4900A, 0x6901A}, {2137, 0x4900B, 0x6901B},
    {2139, 0x4900C, 0x6901C}, {2208, 0x4900E, 0x4900E}, {2140, 0x4900F, 0x4900F},
    {4135, 0x4900D, 0x6901D},
};

constexpr std::int32_t kTwo[] = {0, 1, -1};

DWORD ClientId() {
    const CTravik200App* app = AfxGetTravikApp();
    return app != nullptr ? app->m_dwClientId : 0;
}
DWORD ClientPeriod() {
    const CTravik200App* app = AfxGetTravikApp();
    return app != nullptr ? static_cast<DWORD>(app->m_nClientPeriod) : 1000;
}

double DoubleAt(const BYTE* bytes) {
    double value = 0;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

} // namespace ec1_power_panel

CzvtEC1PowerScreen::CzvtEC1PowerScreen(CWnd* telecomPage, CUpdateDataStruct* data, int variant)
    : CzvtHalfPageBase(ec1_power_panel::kTemplate, telecomPage, data), m_variant(variant) {
    MapCommand(IDC_MODE, CBN_SELCHANGE, [this] { OnModeSelected(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPatternSelected(); });
    MapClick(IDC_RESET, [this] { OnReset(); });
    MapClick(IDC_PANEL, [this] { OnPanelSelection(); });
    Create(telecomPage);
}

CzvtEC1PowerScreen::~CzvtEC1PowerScreen() {
    if (m_subscribed && m_pUDS != nullptr) {
        for (DWORD item : {59u, 208u}) {
            m_pUDS->UnsubscribePage(ec1_power_panel::ClientId(), item, this);
        }
    }
    DestroyWindow();
}

BOOL CzvtEC1PowerScreen::OnInitDialog() {
    using namespace ec1_power_panel;
    CDialog::OnInitDialog();
    m_receiveMode = 0;
    m_losLabelState = 1;
    if (g_nLanguage != m_nLastLanguage) {
        ApplyCaptions();
    }
    if (m_pUDS != nullptr) {
        uds::Args get;
        get.record = m_testCase.data();
        m_pUDS->RunAccessor(uds::Accessor::GetTestCaseConfig, get);
    }
    ReadOwner();
    if (OwnerKnown()) {
        ApplyLightEnables(RunByte(m_testCase) != 0);
    }
    SetWindowContextHelpId(282);
    ui::HelpLookup lookup;
    lookup.altWording = m_variant == 1;
    SetHelpTable(kHelp, kHelp[0].helpId, kHelp[0].altHelpId, lookup);
    m_analyzer.fill(0);
    m_lastModeShown = 255;
    Control<CCustomComboBox>(IDC_PATTERN).FillFromTextIds(kTwo, g_strPowerScreenPatterns);
    Control<CCustomComboBox>(IDC_MODE).FillFromTextIds(kTwo, m_variant == 1 ? g_strEc1PowerModes
                                                                            : g_strSts1PowerModes);
    if (m_pUDS != nullptr) {
        for (DWORD item : {59u, 208u}) {
            m_pUDS->Subscribe(ClientId(), item, this, CTravik200App::GetDataItemCallback(),
                              ClientPeriod(), 0, 0, 0);
        }
        m_subscribed = true;
    }
    return TRUE;
}

void CzvtEC1PowerScreen::ApplyCaptions() {
    m_nLastLanguage = static_cast<BYTE>(g_nLanguage);
    Control<CTvkBttn>(IDC_PANEL).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        g_strPanelTitles.Text(m_variant == 1 ? kPanelStm0e : kPanelSts1));
    UpdateData(FALSE);
}

void CzvtEC1PowerScreen::ReadOwner() {
    m_owner = -1;
    if (m_pUDS == nullptr) {
        return;
    }
    uds::ResourceOwnership table{};
    table.fill(-1);
    m_pUDS->GetResourceOwnership(table);
    m_owner = table[ec1_power_panel::kOwnerEntry];
}

BYTE CzvtEC1PowerScreen::RunByte(const std::array<BYTE, kTestCaseSize>& testCase) const {
    return testCase[m_owner == 1 ? 33 : 16];
}

void CzvtEC1PowerScreen::ApplyLightEnables(bool run) {
    Control<CTvkBttn>(IDC_LEVEL_CURRENT).Enable(run);
    Control<CTvkBttn>(IDC_AMPLITUDE_CURRENT).Enable(run);
    Control<CTvkBttn>(IDC_LOS_CURRENT).Enable(run && m_receiveMode == 0);
}

void CzvtEC1PowerScreen::ApplyLosEnables(bool run) {
    const bool history = m_receiveMode == 0;
    Control<CTvkBttn>(IDC_LOS_HISTORY).Enable(history);
    Control<CTvkBttn>(IDC_LOS_CURRENT).Enable(history && run);
    if ((history ? 1 : 0) != m_losLabelState) {
        m_losLabelState = history ? 1 : 0;
        Control<CTvkStatic>(IDC_LOS_LABEL).Enable(history);
    }
}

void CzvtEC1PowerScreen::OnShowWindow(BOOL show) {
    if (m_pUDS != nullptr && m_subscribed) {
        const BYTE on = show ? 1 : 0;
        m_pUDS->EnableSubscriptionCallback(ec1_power_panel::ClientId(), AnalyzerItem(), on, this);
        m_pUDS->EnableSubscriptionPolling(ec1_power_panel::ClientId(), AnalyzerItem(), on, this);
    }
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    RefreshMeasurement();
    if (g_nLanguage != m_nLastLanguage) {
        ApplyCaptions();
    }
    RefreshPattern();
    UpdateTestCase();
    UpdateData(FALSE);
}

void CzvtEC1PowerScreen::OnTargetEvent(DWORD itemId, void*) {
    switch (itemId) {
    case 38:
        UpdateTestCase();
        break;
    case 59:
    case 208:
        RefreshMeasurement();
        break;
    case 60:
        if (m_bShown) {
            RefreshPattern();
        }
        break;
    default:
        break;
    }
}

void CzvtEC1PowerScreen::UpdateTestCase() {
    if (m_pUDS == nullptr) {
        return;
    }
    std::array<BYTE, kTestCaseSize> fresh{};
    uds::Args get;
    get.record = fresh.data();
    m_pUDS->RunAccessor(uds::Accessor::GetTestCaseConfig, get);
    ReadOwner();
    if (!m_bShown || !OwnerKnown()) {
        return;
    }
    const bool changed = RunByte(fresh) != RunByte(m_testCase);
    m_testCase = fresh;
    if (changed) {
        ApplyLightEnables(RunByte(m_testCase) != 0);
    }
}

void CzvtEC1PowerScreen::RefreshMeasurement() {
    using namespace ec1_power_panel;
    ReadOwner();
    if (!m_bShown || !OwnerKnown() || m_pUDS == nullptr) {
        return;
    }
    uds::Args get;
    get.record = m_analyzer.data();
    m_pUDS->RunAccessor(m_variant == 1 ? uds::Accessor::GetSTM0SignalAnalyserConfig
                                       : uds::Accessor::GetSTS1SignalAnalyserConfig,
                        get);
    const BYTE* r = m_analyzer.data();
    if (r[kMode] != m_lastModeShown) {
        m_lastModeShown = r[kMode];
        CCustomComboBox& mode = Control<CCustomComboBox>(IDC_MODE);
        mode.SelectByItemData(r[kMode]);
        m_receiveMode = mode.GetSelectedItemData();
    }
    Control<CTvkBttn>(IDC_LEVEL_HISTORY).SetValue(r[kLevelSeen]);
    Control<CTvkBttn>(IDC_LEVEL_CURRENT).SetValue(r[kLevelNow]);
    Control<CTvkBttn>(IDC_AMPLITUDE_HISTORY).SetValue(r[kAmplitudeSeen]);
    Control<CTvkBttn>(IDC_AMPLITUDE_CURRENT).SetValue(r[kAmplitudeNow]);
    const bool run = RunByte(m_testCase) != 0;
    ApplyLosEnables(run);
    if (r[kMode] == 0) {
        Control<CTvkBttn>(IDC_LOS_HISTORY).SetValue(r[kLosSeen]);
        Control<CTvkBttn>(IDC_LOS_CURRENT).SetValue(r[kLosNow]);
    }
    const double level = DoubleAt(r + kLevel);
    const double amplitude = DoubleAt(r + kAmplitude);
    const bool levelOutside = level < kLowestLevel || level > kHighestLevel;
    const bool los = r[kLosNow] != 0;
    if (los) {
        SetDlgItemText(IDC_LEVEL_VALUE, "n/a");
        SetDlgItemText(IDC_AMPLITUDE_VALUE, "n/a");
    } else {
        SetDlgItemText(IDC_LEVEL_VALUE, r[kLevelOverRange] != 0 ? "o/r"
                                        : levelOutside          ? "n/a"
                                                                : Format("%.1f", level));
        SetDlgItemText(IDC_AMPLITUDE_VALUE,
                       r[kAmplitudeOverRange] != 0 ? "o/r" : Format("%.3f", amplitude));
    }
    if (!los && run) {
        SetDlgItemText(IDC_LEVEL_VERDICT, levelOutside        ? "n/a"
                                          : r[kLevelNow] != 0 ? "FAIL"
                                                              : "PASS");
        SetDlgItemText(IDC_AMPLITUDE_VERDICT, r[kAmplitudeNow] != 0 ? "FAIL" : "PASS");
    } else {
        SetDlgItemText(IDC_LEVEL_VERDICT, "n/a");
        SetDlgItemText(IDC_AMPLITUDE_VERDICT, "n/a");
    }
    UpdateData(FALSE);
}

void CzvtEC1PowerScreen::RefreshPattern() {
    using namespace ec1_power_panel;
    if (m_pUDS == nullptr) {
        return;
    }
    uds::Args get;
    get.record = m_digitizer.data();
    m_pUDS->RunAccessor(uds::Accessor::GetDigitizerConfig, get);
    DWORD pattern = 0;
    std::memcpy(&pattern, m_digitizer.data() + kPattern, 4);
    CCustomComboBox& box = Control<CCustomComboBox>(IDC_PATTERN);
    if (box.SelectByItemData(static_cast<std::int32_t>(pattern)) == 0) {
        const DWORD shown = static_cast<DWORD>(box.GetSelectedItemData());
        std::memcpy(m_digitizer.data() + kPattern, &shown, 4);
        SendDigitizer();
    }
}

void CzvtEC1PowerScreen::SendAnalyzer() {
    if (m_pUDS == nullptr) {
        return;
    }
    uds::Args set;
    set.source = m_analyzer.data();
    m_pUDS->RunAccessor(m_variant == 1 ? uds::Accessor::SetSTM0SignalAnalyserConfig
                                       : uds::Accessor::SetSTS1SignalAnalyserConfig,
                        set);
}

void CzvtEC1PowerScreen::SendDigitizer() {
    if (m_pUDS == nullptr) {
        return;
    }
    uds::Args set;
    set.source = m_digitizer.data();
    m_pUDS->RunAccessor(uds::Accessor::SetDigitizerConfig, set);
}

void CzvtEC1PowerScreen::OnModeSelected() {
    m_receiveMode = Control<CCustomComboBox>(IDC_MODE).GetSelectedItemData();
    m_analyzer[ec1_power_panel::kMode] = static_cast<BYTE>(m_receiveMode);
    SendAnalyzer();
    if (OwnerKnown()) {
        ApplyLosEnables(RunByte(m_testCase) != 0);
    }
}

void CzvtEC1PowerScreen::OnPatternSelected() {
    const DWORD code =
        static_cast<DWORD>(Control<CCustomComboBox>(IDC_PATTERN).GetSelectedItemData());
    std::memcpy(m_digitizer.data() + ec1_power_panel::kPattern, &code, 4);
    SendDigitizer();
}

void CzvtEC1PowerScreen::OnReset() {
    if (m_pUDS == nullptr) {
        return;
    }
    if (m_variant == 1) {
        m_pUDS->ResetSonetSignalAnalyserResults2();
    } else {
        m_pUDS->ResetSonetSignalAnalyserResults();
    }
}

void CzvtEC1PowerScreen::OnPanelSelection() {
    if (auto* host = dynamic_cast<HalfPageHost*>(m_pHost); host != nullptr) {
        host->OpenPageConfig(m_variant == 1 ? kPanelStm0e : kPanelSts1, m_nHalf);
    }
}
