#include "src/panels/tcarrier/Ds0ReceiveSig.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/common/ChannelGrid.h"
#include "src/panels/common/PdhControls.h"
#include "src/text/Ds0Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <string>

namespace ds0_receive_sig_page {

using namespace ds0_receive_sig;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kColumnWidth = 170;
constexpr int kTop = 42;
constexpr int kPitch = 12;
constexpr int kFixed = 15;
constexpr std::size_t kCount = kFixed + 4 * kChannels;
constexpr int kHeadAbcd[] = {2236, 2238, 2240};
constexpr int kHeadStates[] = {2237, 2239, 2241};
constexpr int kHeadEnable[] = {2301, 2303, 2304};

constexpr std::array<ControlTemplate, kCount> MakeControls() {
    std::array<ControlTemplate, kCount> t{};
    std::size_t i = 0;
    t[i++] = {IDC_TITLE, Ctl::TvkLabel, "DS0 Receive Signaling", 0, false, {2, 1, 150, 10}};
    t[i++] = Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70);
    t[i++] = FieldLabel(IDC_TYPE_LABEL, "Circuit Signaling:", 2, 12, 78);
    t[i++] = Combo(IDC_TYPE, 82, 12, 130);
    t[i++] = FieldLabel(IDC_CIRCUIT_LABEL, "Circuit:", 218, 12, 32);
    t[i++] = Combo(IDC_CIRCUIT, 252, 12, 90);
    for (int col = 0; col < 3; ++col) {
        const int x = 2 + kColumnWidth * col;
        t[i++] = Label(kHeadAbcd[col], "ABCD", x + 16, 31, 24);
        t[i++] = Label(kHeadStates[col], "States", x + 44, 31, 40);
        t[i++] = Label(kHeadEnable[col], "Enable Transmit", x + 100, 31, 54, true);
    }
    for (int c = 1; c <= kChannels; ++c) {
        const int x = 2 + kColumnWidth * panels::ChannelColumn(c);
        const int y = kTop + kPitch * panels::ChannelRow(c);
        t[i++] = FieldLabel(2400 + c, "", x, y, 14);
        t[i++] = Value(AbcdId(c), x + 16, y, 24);
        t[i++] = Value(StateId(c), x + 44, y, 118);
        t[i++] = Led(FlagId(c), x + 156, y, true);
    }
    return t;
}
constexpr std::array<ControlTemplate, kCount> kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr std::size_t kHelpCount = 1 + 3 * kChannels + 3;
constexpr std::array<int, kHelpCount> HelpControls() {
    std::array<int, kHelpCount> ids{};
    std::size_t i = 0;
    ids[i++] = IDC_TYPE;
    i = panels::PutColumnIds(ids, i, kChannels, {AbcdId, StateId, FlagId});
    ids[i++] = IDC_CIRCUIT;
    ids[i++] = 2295;
    ids[i++] = IDC_PANEL_CONFIG;
    return ids;
}
constexpr std::array<int, kHelpCount> kHelpControls = HelpControls();
constexpr DWORD kHelpBase = 0x51000;
constexpr std::array<ui::HelpRow, kHelpCount> kHelp =
    panels::NumberedHelp(kHelpControls, kHelpBase);
constexpr DWORD kChannels14[] = {14};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS0ReceiveSig::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.channels = kChannels14;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

constexpr std::int32_t kTypes[] = {0, 1, 2, 3, 4, 5, 6, kTextIdListEnd};
constexpr std::int32_t kDirections[] = {0, 1, kTextIdListEnd};

} // namespace ds0_receive_sig_page

CzvtDS0ReceiveSig::CzvtDS0ReceiveSig(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds0_receive_sig_page::kTemplate, host, data, ds0_receive_sig_page::Params()) {
    using namespace ds0_receive_sig;
    MapCommand(IDC_TYPE, CBN_SELCHANGE, [this] { OnCircuitChanged(); });
    MapCommand(IDC_CIRCUIT, CBN_SELCHANGE, [this] { OnCircuitChanged(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS0ReceiveSig::~CzvtDS0ReceiveSig() {
    DestroyWindow();
}

BOOL CzvtDS0ReceiveSig::OnInitDialog() {
    using namespace ds0_receive_sig;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_framingMode = panels::kNoFramingMode;
    m_active = true;
    ReadTestCaseCopy();
    ReadTestAndWording();
    for (int c = 1; c <= kChannels; ++c) {
        Control<CTvkStatic>(2400 + c).SetCaption(panels::ChannelNumberText(c));
    }
    const int combos[] = {IDC_TYPE, IDC_CIRCUIT};
    pdh_controls::StyleCombos(*this, combos);
    SubscribeChannels();
    return TRUE;
}

void CzvtDS0ReceiveSig::ApplyCaptions() {
    using namespace ds0_receive_sig;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

void CzvtDS0ReceiveSig::OnShowWindow(BOOL show) {
    using namespace ds0_receive_sig;
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    UpdateCaptions();
    DS1_GENERATOR_CONFIG generator{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(generator, 0);
    }
    ApplyFraming(generator);
    ApplySignalingLock();
}

void CzvtDS0ReceiveSig::OnTargetEvent(DWORD itemId, void* data) {
    using namespace ds0_receive_sig;
    (void)data;
    switch (itemId) {
    case 1: {
        DS1_GENERATOR_CONFIG generator{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetDS1GeneratorConfig(generator, 0);
        }
        ApplyFraming(generator);
        break;
    }
    case 14:
        RefreshFromRecord();
        break;
    case kRoundTripDelayItem:
        ApplySignalingLock();
        break;
    default:
        break;
    }
}

// A framing other than SF or ESF, or fractional T1 off, clears the page until the next valid
// framing loads it again.
void CzvtDS0ReceiveSig::ApplyFraming(const DS1_GENERATOR_CONFIG& generator) {
    using namespace ds0_receive_sig;
    if (!IsShown() || !HasTest()) {
        return;
    }
    const int framing = generator.framing;
    if (generator.fractionalT1 == 0 || !panels::SignalingFormOf(framing)) {
        m_framingMode = panels::kNoFramingMode;
        m_form.reset();
        for (int id : {IDC_TYPE, IDC_CIRCUIT}) {
            Control<CCustomComboBox>(id).ResetContent();
            EnableControl(id, false);
        }
        for (int c = 1; c <= kChannels; ++c) {
            SetDlgItemText(StateId(c), panels::kNotApplicable);
            Control<CTvkBttn>(FlagId(c)).SetValue(0);
        }
        m_active = false;
        return;
    }
    if (framing == m_framingMode) {
        return;
    }
    m_framingMode = framing;
    m_active = true;
    auto& types = Control<CCustomComboBox>(IDC_TYPE);
    auto& directions = Control<CCustomComboBox>(IDC_CIRCUIT);
    types.FillFromTextIds(ds0_receive_sig_page::kTypes, g_strDs0SignalingTypes);
    directions.FillFromTextIds(ds0_receive_sig_page::kDirections, g_strDs0SignalingDirections);
    types.SetCurSel(0);
    directions.SetCurSel(0);
    m_type = types.GetSelectedItemData();
    m_direction = directions.GetSelectedItemData();
    EnableControl(IDC_TYPE, true);
    EnableControl(IDC_CIRCUIT, true);
    LoadChannels(framing);
}

void CzvtDS0ReceiveSig::ShowChannel(int channel) {
    using namespace ds0_receive_sig;
    const auto index = static_cast<std::size_t>(channel - 1);
    const int value = panels::SignalingValue(m_record.abcd[index], *m_form);
    m_values[index] = value;
    const std::string bits = panels::BinaryDigits(value, m_form->digits);
    SetDlgItemText(AbcdId(channel), bits);
    Control<CMaskEdit>(AbcdId(channel)).SetDisplayText(bits);
    ShowStateText(channel);
    Control<CTvkBttn>(FlagId(channel)).SetValue(m_record.transmitEnable[index] != 0 ? 1 : 0);
}

void CzvtDS0ReceiveSig::LoadChannels(int framing) {
    using namespace ds0_receive_sig;
    m_form = panels::SignalingFormOf(framing);
    if (!m_form) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS0RxSignaling(m_record, 0);
    }
    for (int c = 1; c <= kChannels; ++c) {
        Control<CMaskEdit>(AbcdId(c)).SetMask(m_form->mask, '0', CMaskEdit::kMaskOnly, " ");
        ShowChannel(c);
    }
}

// The state's name in the chosen table; "n/a" for a value the table lacks; unchanged without a
// table.
void CzvtDS0ReceiveSig::ShowStateText(int channel) {
    using namespace ds0_receive_sig;
    if (!HasTest() || channel < 1 || channel > kChannels) {
        return;
    }
    const char* text = Ds0ReceivedStateText(m_type, m_direction, m_framingMode,
                                            m_values[static_cast<std::size_t>(channel - 1)]);
    if (text != nullptr) {
        SetDlgItemText(StateId(channel), text);
    }
}

void CzvtDS0ReceiveSig::OnCircuitChanged() {
    using namespace ds0_receive_sig;
    m_type = Control<CCustomComboBox>(IDC_TYPE).GetSelectedItemData();
    m_direction = Control<CCustomComboBox>(IDC_CIRCUIT).GetSelectedItemData();
    if (!m_form) {
        return;
    }
    for (int c = 1; c <= kChannels; ++c) {
        ShowStateText(c);
    }
}

void CzvtDS0ReceiveSig::RefreshFromRecord() {
    using namespace ds0_receive_sig;
    if (!IsShown() || !m_active || !HasTest() || !m_form || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetDS0RxSignaling(m_record, 0);
    for (int c = 1; c <= kChannels; ++c) {
        ShowChannel(c);
    }
}

// Readable: the channel controls and the subscription follow the lock and fractional T1;
// unreadable: the subscription is on while the page is shown.
void CzvtDS0ReceiveSig::ApplySignalingLock() {
    using namespace ds0_receive_sig;
    if (!HasTest() || !IsShown()) {
        return;
    }
    bool on = true;
    const panels::LockDecision decision = ReadRoundTripDelayLock();
    if (decision != panels::LockDecision::Undecided) {
        DS1_GENERATOR_CONFIG generator{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetDS1GeneratorConfig(generator, 0);
        }
        on = decision == panels::LockDecision::Released && generator.fractionalT1 != 0;
        for (int c = 1; c <= kChannels; ++c) {
            EnableControl(AbcdId(c), on);
            EnableControl(StateId(c), on);
            EnableControl(FlagId(c), on);
        }
        EnableControl(IDC_TYPE, on);
        EnableControl(IDC_CIRCUIT, on);
    }
    SetSubscriptionsActive(on);
}
