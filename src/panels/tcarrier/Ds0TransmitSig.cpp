#include "src/panels/tcarrier/Ds0TransmitSig.h"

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

namespace ds0_transmit_sig_page {

using namespace ds0_transmit_sig;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kColumnWidth = 170;
constexpr int kTop = 42;
constexpr int kPitch = 12;
constexpr int kFixed = 19;
constexpr std::size_t kCount = kFixed + 4 * kChannels;
constexpr int kHeadEnable[] = {2292, 2293, 2294};
constexpr int kHeadAbcd[] = {2290, 2286, 2288};
constexpr int kHeadStates[] = {2291, 2287, 2289};

constexpr std::array<ControlTemplate, kCount> MakeControls() {
    std::array<ControlTemplate, kCount> t{};
    std::size_t i = 0;
    t[i++] = {IDC_TITLE, Ctl::TvkLabel, "DS0 Transmit Signaling", 0, false, {2, 1, 150, 10}};
    t[i++] = Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70);
    t[i++] = FieldLabel(IDC_TYPE_LABEL, "Circuit Signaling:", 2, 12, 78);
    t[i++] = Combo(IDC_TYPE, 82, 12, 130);
    t[i++] = FieldLabel(IDC_CIRCUIT_LABEL, "Circuit:", 218, 12, 32);
    t[i++] = Combo(IDC_CIRCUIT, 252, 12, 90);
    for (int col = 0; col < 3; ++col) {
        const int x = 2 + kColumnWidth * col;
        t[i++] = Label(kHeadEnable[col], "Enable Transmit", x + 6, 25, 46, false, 17);
        t[i++] = Label(kHeadAbcd[col], "ABCD", x + 56, 31, 24);
        t[i++] = Label(kHeadStates[col], "States", x + 82, 31, 40);
    }
    for (int c = 1; c <= kChannels; ++c) {
        const int x = 2 + kColumnWidth * panels::ChannelColumn(c);
        const int y = kTop + kPitch * panels::ChannelRow(c);
        t[i++] = FieldLabel(2400 + c, "", x, y, 14);
        t[i++] = {EnableId(c),           Ctl::TvkButton, "",
                  ui::style::kTvkToggle, false,          {x + 20, y + 1, 10, 10}};
        t[i++] = {AbcdId(c), Ctl::Edit, "", ui::style::kEditReadOnly, false, {x + 56, y, 24, 12}};
        t[i++] = Combo(StateId(c), x + 82, y, 84);
    }
    t[i++] = FieldLabel(IDC_SET_ALL_LABEL, "Set All Transmit ", 2, 140, 70);
    t[i++] = Button(IDC_ENABLE_ALL, "Enable", 74, 140, 44);
    t[i++] = Button(IDC_DISABLE_ALL, "Disable", 120, 140, 44);
    t[i++] = Button(IDC_UPDATE_TX, "Update Tx", 178, 140, 56);
    return t;
}
constexpr std::array<ControlTemplate, kCount> kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

// Help in the page's order: the type combo, each column's enables, ABCD edits and state combos,
// the circuit combo, the three buttons, a control the page lacks and "Panel Config.".
constexpr std::size_t kHelpCount = 1 + 3 * kChannels + 6;
constexpr std::array<int, kHelpCount> HelpControls() {
    std::array<int, kHelpCount> ids{};
    std::size_t i = 0;
    ids[i++] = IDC_TYPE;
    i = panels::PutColumnIds(ids, i, kChannels, {EnableId, AbcdId, StateId});
    for (int id :
         {IDC_CIRCUIT, IDC_ENABLE_ALL, IDC_DISABLE_ALL, IDC_UPDATE_TX, 2304, IDC_PANEL_CONFIG}) {
        ids[i++] = id;
    }
    return ids;
}
constexpr std::array<int, kHelpCount> kHelpControls = HelpControls();
constexpr DWORD kHelpBase = 0x50000;
constexpr std::array<ui::HelpRow, kHelpCount> kHelp =
    panels::NumberedHelp(kHelpControls, kHelpBase);

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS0TransmitSig::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    return params;
}

constexpr std::int32_t kTypes[] = {0, 1, 2, 3, 4, 5, 6, kTextIdListEnd};
constexpr std::int32_t kDirections[] = {0, 1, kTextIdListEnd};
constexpr int kButtons[] = {IDC_UPDATE_TX, IDC_ENABLE_ALL, IDC_DISABLE_ALL};

} // namespace ds0_transmit_sig_page

CzvtDS0TransmitSig::CzvtDS0TransmitSig(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds0_transmit_sig_page::kTemplate, host, data, ds0_transmit_sig_page::Params()) {
    using namespace ds0_transmit_sig;
    MapCommand(IDC_TYPE, CBN_SELCHANGE, [this] { OnSignalingTypeChanged(); });
    MapCommand(IDC_CIRCUIT, CBN_SELCHANGE, [this] { OnCircuitChanged(); });
    for (int c = 1; c <= kChannels; ++c) {
        MapCommand(StateId(c), CBN_SELCHANGE, [this, c] { OnStateSelected(c); });
    }
    MapClick(IDC_UPDATE_TX, [this] { OnUpdateTx(); });
    MapClick(IDC_ENABLE_ALL, [this] { OnSetAll(true); });
    MapClick(IDC_DISABLE_ALL, [this] { OnSetAll(false); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS0TransmitSig::~CzvtDS0TransmitSig() {
    DestroyWindow();
}

BOOL CzvtDS0TransmitSig::OnInitDialog() {
    using namespace ds0_transmit_sig;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_framingMode = panels::kNoFramingMode;
    m_refresh = true;
    m_active = false;
    ReadTestCaseCopy();
    ReadTestAndWording();
    for (int c = 1; c <= kChannels; ++c) {
        Control<CTvkStatic>(2400 + c).SetCaption(panels::ChannelNumberText(c));
    }
    std::array<int, 2 + kChannels> combos{IDC_TYPE, IDC_CIRCUIT};
    for (int c = 1; c <= kChannels; ++c) {
        combos[static_cast<std::size_t>(c + 1)] = StateId(c);
    }
    pdh_controls::StyleCombos(*this, combos);
    FillCircuitCombos();
    // Nothing is active before the first framing: the acting buttons show disabled.
    for (int id : ds0_transmit_sig_page::kButtons) {
        EnableControl(id, false);
    }
    return TRUE;
}

void CzvtDS0TransmitSig::FillCircuitCombos() {
    using namespace ds0_transmit_sig;
    auto& types = Control<CCustomComboBox>(IDC_TYPE);
    auto& directions = Control<CCustomComboBox>(IDC_CIRCUIT);
    types.FillFromTextIds(ds0_transmit_sig_page::kTypes, g_strDs0SignalingTypes);
    directions.FillFromTextIds(ds0_transmit_sig_page::kDirections, g_strDs0SignalingDirections);
    types.SetCurSel(0);
    directions.SetCurSel(0);
    m_type = types.GetSelectedItemData();
    m_direction = directions.GetSelectedItemData();
}

void CzvtDS0TransmitSig::ApplyCaptions() {
    using namespace ds0_transmit_sig;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

void CzvtDS0TransmitSig::OnShowWindow(BOOL show) {
    using namespace ds0_transmit_sig;
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    UpdateCaptions();
    DS1_GENERATOR_CONFIG generator{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(generator, 0);
    }
    ApplyFraming(generator);
    RefreshFromRecord();
    ApplySignalingLock();
}

void CzvtDS0TransmitSig::OnTargetEvent(DWORD itemId, void* data) {
    using namespace ds0_transmit_sig;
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
    case 15:
        RefreshFromRecord();
        break;
    case kRoundTripDelayItem:
        ApplySignalingLock();
        break;
    default:
        break;
    }
}

// A framing other than SF or ESF, or fractional T1 off, leaves the page cleared.
void CzvtDS0TransmitSig::ApplyFraming(const DS1_GENERATOR_CONFIG& generator) {
    using namespace ds0_transmit_sig;
    if (!IsShown() || !HasTest()) {
        return;
    }
    const int framing = generator.framing;
    if (generator.fractionalT1 == 0 || !panels::SignalingFormOf(framing)) {
        for (int id : ds0_transmit_sig_page::kButtons) {
            EnableControl(id, false);
        }
        ClearChannels();
        m_active = false;
        return;
    }
    if (framing == m_framingMode) {
        return;
    }
    m_framingMode = framing;
    m_active = true;
    for (int id : ds0_transmit_sig_page::kButtons) {
        EnableControl(id, !m_locked);
    }
    FillCircuitCombos();
    EnableControl(IDC_TYPE, !m_locked);
    EnableControl(IDC_CIRCUIT, !m_locked);
    LoadChannels(framing);
}

void CzvtDS0TransmitSig::ClearChannels() {
    using namespace ds0_transmit_sig;
    m_framingMode = panels::kNoFramingMode;
    m_form.reset();
    for (int id : {IDC_TYPE, IDC_CIRCUIT}) {
        Control<CCustomComboBox>(id).ResetContent();
        EnableControl(id, false);
    }
    for (int c = 1; c <= kChannels; ++c) {
        Control<CCustomComboBox>(StateId(c)).ResetContent();
        EnableControl(StateId(c), false);
        Control<CTvkBttn>(EnableId(c)).SetValue(0);
        EnableControl(EnableId(c), false);
    }
}

// The channel's value from the working copy, in its edit and its state list.
void CzvtDS0TransmitSig::ShowChannel(int channel) {
    using namespace ds0_transmit_sig;
    const auto index = static_cast<std::size_t>(channel - 1);
    const int value = panels::SignalingValue(m_record.abcd[index], *m_form);
    m_values[index] = value;
    auto& edit = Control<CMaskEdit>(AbcdId(channel));
    const std::string bits = panels::BinaryDigits(value, m_form->digits);
    SetDlgItemText(AbcdId(channel), bits);
    edit.SetDisplayText(bits);
    FillStateList(channel);
    auto& combo = Control<CCustomComboBox>(StateId(channel));
    if (combo.GetCount() > 0) {
        combo.SelectByItemDataOr(
            value, static_cast<std::int32_t>(combo.GetItemData(combo.GetCount() - 1)));
    }
    Control<CTvkBttn>(EnableId(channel)).SetValue(m_record.transmitEnable[index] != 0 ? 1 : 0);
}

void CzvtDS0TransmitSig::LoadChannels(int framing) {
    using namespace ds0_transmit_sig;
    if (!HasTest()) {
        return;
    }
    m_form = panels::SignalingFormOf(framing);
    if (!m_form) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS0TxSignaling(m_record, 0);
    }
    for (int c = 1; c <= kChannels; ++c) {
        Control<CMaskEdit>(AbcdId(c)).SetMask(m_form->mask, '0', CMaskEdit::kBinary, " ");
        ShowChannel(c);
        EnableControl(StateId(c), !m_locked);
        EnableControl(EnableId(c), !m_locked);
    }
}

void CzvtDS0TransmitSig::FillStateList(int channel) {
    using namespace ds0_transmit_sig;
    auto& combo = Control<CCustomComboBox>(StateId(channel));
    combo.ResetContent();
    if (!HasTest() || m_direction < 0 || m_direction > 1 ||
        (m_framingMode != panels::kFramingSf && m_framingMode != panels::kFramingEsf)) {
        return;
    }
    const Ds0SignalingStates states = Ds0SignalingStateTable(m_type, m_direction, m_framingMode);
    if (states.table != nullptr) {
        combo.FillFromTextIds(states.offered, *states.table);
    }
}

void CzvtDS0TransmitSig::OnStateSelected(int channel) {
    using namespace ds0_transmit_sig;
    const int state = Control<CCustomComboBox>(StateId(channel)).GetSelectedItemData();
    if (state < 0 || !m_form || channel < 1 || channel > kChannels) {
        return;
    }
    const auto index = static_cast<std::size_t>(channel - 1);
    m_values[index] = state;
    m_record.abcd[index] = panels::SignalingByte(m_record.abcd[index], state, m_framingMode);
    const int shown = m_framingMode == panels::kFramingSf ? state & 3 : state;
    const std::string bits = panels::BinaryDigits(shown, m_form->digits);
    SetDlgItemText(AbcdId(channel), bits);
    Control<CMaskEdit>(AbcdId(channel)).SetDisplayText(bits);
}

void CzvtDS0TransmitSig::OnSignalingTypeChanged() {
    using namespace ds0_transmit_sig;
    m_type = Control<CCustomComboBox>(IDC_TYPE).GetSelectedItemData();
    OnCircuitChanged();
}

// A new type or direction renames the lists; each channel keeps its state, else takes the last
// entry. The edits and the working copy stay.
void CzvtDS0TransmitSig::OnCircuitChanged() {
    using namespace ds0_transmit_sig;
    m_direction = Control<CCustomComboBox>(IDC_CIRCUIT).GetSelectedItemData();
    for (int c = 1; c <= kChannels; ++c) {
        FillStateList(c);
        auto& combo = Control<CCustomComboBox>(StateId(c));
        if (combo.GetCount() > 0) {
            combo.SelectByItemDataOr(
                m_values[static_cast<std::size_t>(c - 1)],
                static_cast<std::int32_t>(combo.GetItemData(combo.GetCount() - 1)));
        }
    }
}

void CzvtDS0TransmitSig::OnUpdateTx() {
    using namespace ds0_transmit_sig;
    if (!CanAct() || m_pUDS == nullptr) {
        return;
    }
    m_refresh = false;
    for (int c = 1; c <= kChannels; ++c) {
        m_record.transmitEnable[static_cast<std::size_t>(c - 1)] =
            pdh_controls::LatchedOf(*this, EnableId(c));
    }
    RunRequest([this] { m_pUDS->SetDS0TxSignaling(m_record); });
}

void CzvtDS0TransmitSig::OnSetAll(bool on) {
    using namespace ds0_transmit_sig;
    if (!CanAct()) {
        return;
    }
    for (int c = 1; c <= kChannels; ++c) {
        Control<CTvkBttn>(EnableId(c)).SetValue(on ? 1 : 0);
    }
}

void CzvtDS0TransmitSig::RefreshFromRecord() {
    using namespace ds0_transmit_sig;
    if (!IsShown() || !m_refresh || !m_active || !HasTest() || !m_form || m_pUDS == nullptr) {
        m_refresh = true;
        return;
    }
    m_pUDS->GetDS0TxSignaling(m_record, 0);
    for (int c = 1; c <= kChannels; ++c) {
        ShowChannel(c);
    }
}

// A running round-trip delay measurement, or fractional T1 off, greys every channel control;
// the framing mode and the working copy stay.
void CzvtDS0TransmitSig::ApplySignalingLock() {
    using namespace ds0_transmit_sig;
    if (!HasTest() || !IsShown()) {
        return;
    }
    const panels::LockDecision decision = ReadRoundTripDelayLock();
    if (decision == panels::LockDecision::Undecided) {
        return;
    }
    m_locked = decision == panels::LockDecision::Locked;
    DS1_GENERATOR_CONFIG generator{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(generator, 0);
    }
    const bool enable = !m_locked && generator.fractionalT1 != 0;
    for (int c = 1; c <= kChannels; ++c) {
        EnableControl(StateId(c), enable);
        EnableControl(AbcdId(c), enable);
        EnableControl(EnableId(c), enable);
    }
    for (int id : {IDC_TYPE, IDC_CIRCUIT, IDC_UPDATE_TX, IDC_ENABLE_ALL, IDC_DISABLE_ALL}) {
        EnableControl(id, enable);
    }
}
