#include "src/panel_base/TransmitSigBase.h"

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PanelConventions.h"
#include "src/panel_base/PdhControls.h"

#include <algorithm>
#include <array>

namespace transmit_sig_base {

constexpr const char* kNotAvailable = "n/a";
constexpr const char* kNoBits = "0000";
constexpr std::size_t kMaxTyped = 19;

} // namespace transmit_sig_base

namespace panels {

BYTE ParseAbcdBits(const std::string& text) {
    unsigned value = 0;
    const std::size_t length = std::min(text.size(), transmit_sig_base::kMaxTyped);
    for (std::size_t i = 0; i < length && (text[i] == '0' || text[i] == '1'); ++i) {
        value = (value << 1) | static_cast<unsigned>(text[i] - '0');
    }
    return static_cast<BYTE>(value);
}

CzvtTransmitSigBase::CzvtTransmitSigBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                                         CUpdateDataStruct* data, const PanelParams& params,
                                         const TransmitSigProfile& profile)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile),
      m_names(profile.circuit), m_values(profile.abcdIds.size(), 0) {
    MapClick(profile.updateId, [this] { OnUpdateTx(); });
    MapClick(profile.enableAllId, [this] { LatchAll(true); });
    MapClick(profile.disableAllId, [this] { LatchAll(false); });
    MapClick(profile.panelConfigId, [this] { OpenPanelConfig(); });
    if (profile.entry == SignalingEntry::NamedStates) {
        MapCommand(profile.circuit.typeId, CBN_SELCHANGE, [this] { OnCircuitChanged(); });
        MapCommand(profile.circuit.circuitId, CBN_SELCHANGE, [this] { OnCircuitChanged(); });
        for (std::size_t c = 0; c < profile.stateIds.size(); ++c) {
            const int channel = static_cast<int>(c) + 1;
            MapCommand(profile.stateIds[c], CBN_SELCHANGE,
                       [this, channel] { OnStateSelected(channel); });
        }
    }
}

BOOL CzvtTransmitSigBase::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_bShown = 0;
    m_bLockFree = true;
    ReadTestCaseCopy();
    ReadTestAndWording();
    m_lastFraming = kNoFraming;
    m_bRefreshAllowed = true;
    m_bActive = false;
    for (int id : m_profile.enableIds) {
        Control<CTvkBttn>(id).SetToggle(true);
    }
    if (Named()) {
        std::vector<int> combos{m_profile.circuit.typeId, m_profile.circuit.circuitId};
        combos.insert(combos.end(), m_profile.stateIds.begin(), m_profile.stateIds.end());
        pdh_controls::StyleCombos(*this, combos);
        m_names.Fill(*this);
        // Nothing is active before the first framing: the acting buttons show disabled.
        for (int id : {m_profile.updateId, m_profile.enableAllId, m_profile.disableAllId}) {
            EnableControl(id, false);
        }
        return TRUE;
    }
    ApplyEditFont(m_profile.abcdIds);
    for (int id : m_profile.abcdIds) {
        Control<CMaskEdit>(id).SetMask("####", '0', CMaskEdit::kBinary, "");
        ShowAbcd(id, transmit_sig_base::kNoBits);
    }
    return TRUE;
}

void CzvtTransmitSigBase::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == m_profile.generatorItem) {
        const CarrierFractionalState state = ReadGenerator();
        if (IsShown() && HasTest() && (m_bLockFree || !Gates())) {
            ApplyFramingRule(state);
        }
    } else if (itemId == m_profile.dataItem) {
        RefreshFromRecord();
    } else if (itemId == kRoundTripDelayItem) {
        ApplyLock();
    }
}

void CzvtTransmitSigBase::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        if (!Named()) {
            CloseKeyboard();
        }
        return;
    }
    SetFocus();
    UpdateCaptions();
    const CarrierFractionalState state = ReadGenerator();
    if (HasTest() && (m_bLockFree || !Gates())) {
        ApplyFramingRule(state);
    }
    if (state.framing != 0 || !Gates()) {
        RefreshFromRecord();
    }
    ApplyLock();
}

void CzvtTransmitSigBase::OnDestroy() {
    if (!Named()) {
        CloseKeyboard();
    }
    CzvtPanelBase::OnDestroy();
}

CarrierFractionalState CzvtTransmitSigBase::ReadGenerator() {
    if (m_pUDS == nullptr || m_profile.readGenerator == nullptr) {
        return {};
    }
    return m_profile.readGenerator(*m_pUDS);
}

void CzvtTransmitSigBase::ApplyFramingRule(const CarrierFractionalState& state) {
    if (m_profile.usable == nullptr || !m_profile.usable(state)) {
        m_lastFraming = kNoFraming;
        Clear();
    } else if (state.framing != m_lastFraming) {
        m_lastFraming = state.framing;
        Activate(state.framing);
    }
}

// The buttons and channels take the lock's state (free, where the lock gates the framing rule).
void CzvtTransmitSigBase::Activate(BYTE framing) {
    for (int id : {m_profile.updateId, m_profile.enableAllId, m_profile.disableAllId}) {
        EnableControl(id, m_bLockFree);
    }
    m_bActive = true;
    if (Named()) {
        m_names.Fill(*this);
        EnableControl(m_profile.circuit.typeId, m_bLockFree);
        EnableControl(m_profile.circuit.circuitId, m_bLockFree);
        if (!HasTest() || !m_names.SetFraming(framing)) {
            return;
        }
        LoadRecord();
        for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
            Control<CMaskEdit>(m_profile.abcdIds[c])
                .SetMask(m_names.Form()->mask, '0', CMaskEdit::kBinary, " ");
            ShowChannel(static_cast<int>(c) + 1);
            EnableControl(m_profile.stateIds[c], m_bLockFree);
            EnableControl(m_profile.enableIds[c], m_bLockFree);
        }
        return;
    }
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        const bool fixed = static_cast<int>(c) + 1 == m_profile.fixedChannel;
        EnableControl(m_profile.abcdIds[c], !fixed);
        EnableControl(m_profile.enableIds[c], !fixed);
        ShowAbcd(m_profile.abcdIds[c],
                 fixed ? transmit_sig_base::kNotAvailable : transmit_sig_base::kNoBits);
    }
    RefreshFromRecord();
}

void CzvtTransmitSigBase::Clear() {
    for (int id : {m_profile.updateId, m_profile.enableAllId, m_profile.disableAllId}) {
        EnableControl(id, false);
    }
    if (Named()) {
        m_names.Clear(*this);
        EnableControl(m_profile.circuit.typeId, false);
        EnableControl(m_profile.circuit.circuitId, false);
    }
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        if (Named()) {
            Control<CCustomComboBox>(m_profile.stateIds[c]).ResetContent();
            EnableControl(m_profile.stateIds[c], false);
        } else {
            EnableControl(m_profile.abcdIds[c], false);
            ShowAbcd(m_profile.abcdIds[c], transmit_sig_base::kNotAvailable);
        }
        Control<CTvkBttn>(m_profile.enableIds[c]).SetValue(0);
        EnableControl(m_profile.enableIds[c], false);
    }
    m_bActive = false;
}

void CzvtTransmitSigBase::SetDataControlsEnabled(bool enable) {
    for (int id : {m_profile.updateId, m_profile.enableAllId, m_profile.disableAllId}) {
        EnableControl(id, enable);
    }
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        EnableControl(m_profile.abcdIds[c], enable);
        EnableControl(m_profile.enableIds[c], enable);
    }
    if (Named()) {
        for (int id : m_profile.stateIds) {
            EnableControl(id, enable);
        }
        EnableControl(m_profile.circuit.typeId, enable);
        EnableControl(m_profile.circuit.circuitId, enable);
    }
}

void CzvtTransmitSigBase::RefreshFromRecord() {
    if (!IsShown() || !m_bRefreshAllowed || !m_bActive || !HasTest() || (Gates() && !m_bLockFree) ||
        (Named() && !m_names.Form()) || m_pUDS == nullptr) {
        m_bRefreshAllowed = true;
        return;
    }
    LoadRecord();
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        const int channel = static_cast<int>(c) + 1;
        if (channel == m_profile.fixedChannel) {
            continue;
        }
        if (Named()) {
            ShowChannel(channel);
            continue;
        }
        std::array<char, 8> bits{};
        FormatBinaryDigits(SignalingByte(channel) & 0x0Fu, bits.data(), bits.size(), 4);
        ShowAbcd(m_profile.abcdIds[c], bits.data());
        Control<CTvkBttn>(m_profile.enableIds[c]).SetValue(EnableByte(channel) != 0 ? 1 : 0);
    }
}

void CzvtTransmitSigBase::ShowChannel(int channel) {
    const auto c = static_cast<std::size_t>(channel - 1);
    const int value = m_names.ValueOf(SignalingByte(channel));
    m_values[c] = value;
    ShowAbcd(m_profile.abcdIds[c], m_names.Digits(value).c_str());
    m_names.FillStateList(*this, HasTest(), m_profile.stateIds[c], value);
    Control<CTvkBttn>(m_profile.enableIds[c]).SetValue(EnableByte(channel) != 0 ? 1 : 0);
}

void CzvtTransmitSigBase::OnStateSelected(int channel) {
    if (!Named() || channel < 1 || static_cast<std::size_t>(channel) > m_values.size()) {
        return;
    }
    const auto c = static_cast<std::size_t>(channel - 1);
    const int state = Control<CCustomComboBox>(m_profile.stateIds[c]).GetSelectedItemData();
    if (state < 0 || !m_names.Form()) {
        return;
    }
    m_values[c] = state;
    StoreChannel(channel, m_names.ByteFor(SignalingByte(channel), state), EnableByte(channel));
    ShowAbcd(m_profile.abcdIds[c], m_names.Digits(m_names.ShownOf(state)).c_str());
}

void CzvtTransmitSigBase::OnCircuitChanged() {
    if (!Named()) {
        return;
    }
    m_names.ReadChoice(*this);
    for (std::size_t c = 0; c < m_profile.stateIds.size(); ++c) {
        m_names.FillStateList(*this, HasTest(), m_profile.stateIds[c], m_values[c]);
    }
}

// Nothing without a test or while hidden; a failed read or a status word of 0 changes nothing.
// A running measurement freezes every control. Where the lock gates the framing rule, its end
// forgets the framing and applies the rule again, so the fixed channel ends disabled again;
// otherwise the controls follow the fractional flag and the framing stays.
void CzvtTransmitSigBase::ApplyLock() {
    if (!HasTest() || !IsShown() || m_pUDS == nullptr) {
        return;
    }
    const LockDecision decision = ReadRoundTripDelayLock();
    if (decision == LockDecision::Undecided) {
        return;
    }
    const bool free = decision == LockDecision::Released;
    m_bLockFree = free;
    if (!Gates()) {
        SetDataControlsEnabled(free && ReadGenerator().fractional != 0);
        return;
    }
    SetDataControlsEnabled(free);
    if (free) {
        m_lastFraming = kNoFraming;
        ApplyFramingRule(ReadGenerator());
    }
}

// The display text first: the mask then takes the text as it is ("n/a" too).
void CzvtTransmitSigBase::ShowAbcd(int id, const char* text) {
    auto& edit = Control<CMaskEdit>(id);
    edit.SetDisplayText(text);
    edit.SetWindowText(text);
}

bool CzvtTransmitSigBase::Usable() const {
    return IsShown() && m_bActive && HasTest() && m_bLockFree && m_pUDS != nullptr;
}

// Every channel goes out, the fixed one too: its enable byte from its button, its signalling
// byte from its text ("n/a": 0; the parsed value is the whole byte) or, for named states, as the
// working copy holds it.
void CzvtTransmitSigBase::OnUpdateTx() {
    if (!Usable()) {
        return;
    }
    m_bRefreshAllowed = false;
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        const int channel = static_cast<int>(c) + 1;
        const BYTE signaling =
            Named() ? SignalingByte(channel) : ParseAbcdBits(GetDlgItemText(m_profile.abcdIds[c]));
        const BYTE enable = Control<CTvkBttn>(m_profile.enableIds[c]).GetValue() != 0 ? 1 : 0;
        StoreChannel(channel, signaling, enable);
    }
    SendRecord();
}

// Nothing is sent until "Update Tx".
void CzvtTransmitSigBase::LatchAll(bool latched) {
    if (!Usable()) {
        return;
    }
    for (std::size_t c = 0; c < m_profile.enableIds.size(); ++c) {
        if (static_cast<int>(c) + 1 != m_profile.fixedChannel) {
            Control<CTvkBttn>(m_profile.enableIds[c]).SetValue(latched ? 1 : 0);
        }
    }
}

bool CzvtTransmitSigBase::IsAbcdEdit(int controlId) const {
    return std::find(m_profile.abcdIds.begin(), m_profile.abcdIds.end(), controlId) !=
           m_profile.abcdIds.end();
}

void CzvtTransmitSigBase::CloseKeyboard() {
    CTravik200App* app = AfxGetTravikApp();
    const int displayed = app != nullptr ? app->GetDisplayedKeyboard() : 0;
    if (displayed != 0) {
        app->DestroyKeyboard(displayed);
    }
}

// The binary keypad opens five pixels right of the focused edit, level with its top, and closes
// when the focus goes to a window of the program that is none of the edits.
void CzvtTransmitSigBase::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    CTravik200App* app = AfxGetTravikApp();
    if (app != nullptr && !Named() && IsAbcdEdit(controlId)) {
        const int displayed = app->GetDisplayedKeyboard();
        if (gained && (displayed & kKeyboardBinary) == 0) {
            if (displayed != 0) {
                app->DestroyKeyboard(displayed);
            }
            RECT at{};
            GetDlgItem(controlId)->GetWindowRect(&at);
            app->CreateKeyboard(kKeyboardBinary, at.right + 5, at.top, 1);
        } else if (!gained && other.sameThread &&
                   !(other.sameDialog && IsAbcdEdit(other.controlId)) && displayed != 0) {
            app->DestroyKeyboard(displayed);
        }
    }
    CzvtPanelBase::OnFocusChange(controlId, gained, other);
}

} // namespace panels
