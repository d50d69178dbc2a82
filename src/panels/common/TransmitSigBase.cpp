#include "src/panels/common/TransmitSigBase.h"

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/common/PanelConventions.h"

#include <algorithm>
#include <array>
#include <cstring>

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
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile) {
    MapClick(profile.updateId, [this] { OnUpdateTx(); });
    MapClick(profile.enableAllId, [this] { LatchAll(true); });
    MapClick(profile.disableAllId, [this] { LatchAll(false); });
    MapClick(profile.panelConfigId, [this] { OpenPanelConfig(); });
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
    ApplyEditFont(m_profile.abcdIds);
    for (int id : m_profile.abcdIds) {
        Control<CMaskEdit>(id).SetMask("####", '0', CMaskEdit::kBinary, "");
        ShowAbcd(id, transmit_sig_base::kNoBits);
    }
    for (int id : m_profile.enableIds) {
        Control<CTvkBttn>(id).SetToggle(true);
    }
    return TRUE;
}

void CzvtTransmitSigBase::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == m_profile.generatorItem) {
        const CarrierFractionalState state = ReadGenerator();
        if (IsShown() && HasTest() && m_bLockFree) {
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
        CloseKeyboard();
        return;
    }
    SetFocus();
    UpdateCaptions();
    const CarrierFractionalState state = ReadGenerator();
    if (HasTest() && m_bLockFree) {
        ApplyFramingRule(state);
    }
    if (state.framing != 0) {
        RefreshFromRecord();
    }
    ApplyLock();
}

void CzvtTransmitSigBase::OnDestroy() {
    CloseKeyboard();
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
        Activate();
    }
}

void CzvtTransmitSigBase::Activate() {
    for (int id : {m_profile.updateId, m_profile.enableAllId, m_profile.disableAllId}) {
        EnableControl(id, true);
    }
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        const bool fixed = static_cast<int>(c) + 1 == m_profile.fixedChannel;
        EnableControl(m_profile.abcdIds[c], !fixed);
        EnableControl(m_profile.enableIds[c], !fixed);
        ShowAbcd(m_profile.abcdIds[c],
                 fixed ? transmit_sig_base::kNotAvailable : transmit_sig_base::kNoBits);
    }
    m_bActive = true;
    RefreshFromRecord();
}

void CzvtTransmitSigBase::Clear() {
    for (int id : {m_profile.updateId, m_profile.enableAllId, m_profile.disableAllId}) {
        EnableControl(id, false);
    }
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        EnableControl(m_profile.abcdIds[c], false);
        ShowAbcd(m_profile.abcdIds[c], transmit_sig_base::kNotAvailable);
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
}

void CzvtTransmitSigBase::RefreshFromRecord() {
    if (!IsShown() || !m_bRefreshAllowed || !m_bActive || !HasTest() || !m_bLockFree ||
        m_pUDS == nullptr) {
        m_bRefreshAllowed = true;
        return;
    }
    LoadRecord();
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        const int channel = static_cast<int>(c) + 1;
        if (channel == m_profile.fixedChannel) {
            continue;
        }
        std::array<char, 8> bits{};
        FormatBinaryDigits(SignalingByte(channel) & 0x0Fu, bits.data(), bits.size(), 4);
        ShowAbcd(m_profile.abcdIds[c], bits.data());
        Control<CTvkBttn>(m_profile.enableIds[c]).SetValue(EnableByte(channel) != 0 ? 1 : 0);
    }
}

// Nothing without a test or while hidden; a failed read or a status word of 0 changes nothing.
// A running measurement freezes every control; its end forgets the framing and applies the
// framing rule again, so the fixed channel ends disabled again.
void CzvtTransmitSigBase::ApplyLock() {
    if (!HasTest() || !IsShown() || m_pUDS == nullptr) {
        return;
    }
    std::array<std::uint8_t, kRoundTripDelaySize> record{};
    const std::uint32_t test = TestIndex();
    std::memcpy(record.data() + kRoundTripDelayTestOffset, &test, sizeof test);
    const BYTE status =
        m_pUDS->GetRoundTripDelayConfig(reinterpret_cast<ROUND_TRIP_DELAY_CONFIG&>(record), 0);
    const LockDecision decision = RoundTripDelayLock(status, record);
    if (decision == LockDecision::Undecided) {
        return;
    }
    const bool free = decision == LockDecision::Released;
    SetDataControlsEnabled(free);
    m_bLockFree = free;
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
// byte from its text ("n/a": 0). The parsed value is the whole byte.
void CzvtTransmitSigBase::OnUpdateTx() {
    if (!Usable()) {
        return;
    }
    m_bRefreshAllowed = false;
    for (std::size_t c = 0; c < m_profile.abcdIds.size(); ++c) {
        const BYTE signaling = ParseAbcdBits(GetDlgItemText(m_profile.abcdIds[c]));
        const BYTE enable = Control<CTvkBttn>(m_profile.enableIds[c]).GetValue() != 0 ? 1 : 0;
        StoreChannel(static_cast<int>(c) + 1, signaling, enable);
    }
    RunRequest([this] { SendRecord(); });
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
    if (app != nullptr && IsAbcdEdit(controlId)) {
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
