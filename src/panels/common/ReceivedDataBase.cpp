#include "src/panels/common/ReceivedDataBase.h"

#include "src/data/CUpdateDataStruct.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace received_data_base {

constexpr const char* kNotAvailable = "n/a";

} // namespace received_data_base

namespace panels {

CzvtReceivedDataBase::CzvtReceivedDataBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                                           CUpdateDataStruct* data, const PanelParams& params,
                                           const ReceivedDataProfile& profile)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile),
      m_bytes(profile.hexIds.size(), 0) {
    MapClick(profile.panelConfigId, [this] { OpenPanelConfig(); });
}

BOOL CzvtReceivedDataBase::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_lastFraming = kNoFraming;
    m_bShown = 0;
    ReadTestAndWording();
    if (m_profile.readsTestCase) {
        ReadTestCaseCopy();
    }
    SubscribeChannels();
    return TRUE;
}

void CzvtReceivedDataBase::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == m_profile.generatorItem) {
        const CarrierFractionalState state = ReadGenerator();
        if (IsShown()) {
            ApplyFractionalRule(state);
        }
    } else if (itemId == m_profile.dataItem) {
        RefreshFromRecord();
    } else if (itemId == kRoundTripDelayItem) {
        ApplyDataLock();
    }
}

void CzvtReceivedDataBase::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    UpdateCaptions();
    ApplyFractionalRule(ReadGenerator());
    ApplyDataLock();
}

CarrierFractionalState CzvtReceivedDataBase::ReadGenerator() {
    if (m_pUDS == nullptr || m_profile.readGenerator == nullptr) {
        return {};
    }
    return m_profile.readGenerator(*m_pUDS);
}

void CzvtReceivedDataBase::ApplyFractionalRule(const CarrierFractionalState& state) {
    if (state.fractional == 0) {
        m_lastFraming = kNoFraming;
        SetChannelsActive(false);
    } else if (state.framing != m_lastFraming) {
        m_lastFraming = state.framing;
        SetChannelsActive(true);
    }
}

void CzvtReceivedDataBase::SetChannelsActive(bool on) {
    m_bActive = on;
    SetDataControlsEnabled(on);
    if (!on) {
        for (std::span<const int> ids : {m_profile.hexIds, m_profile.binaryIds}) {
            for (int id : ids) {
                SetDlgItemText(id, received_data_base::kNotAvailable);
            }
        }
        return;
    }
    RefreshFromRecord();
}

void CzvtReceivedDataBase::SetDataControlsEnabled(bool enable) {
    for (std::span<const int> ids : {m_profile.hexIds, m_profile.binaryIds}) {
        for (int id : ids) {
            EnableControl(id, enable);
        }
    }
}

void CzvtReceivedDataBase::RefreshFromRecord() {
    if (!IsShown() || !m_bActive || m_pUDS == nullptr || m_profile.readData == nullptr) {
        return;
    }
    m_profile.readData(*m_pUDS, m_bytes);
    for (std::size_t c = 0; c < m_bytes.size(); ++c) {
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "%02X", static_cast<unsigned>(m_bytes[c]));
        SetDlgItemText(m_profile.hexIds[c], hex.data());
        std::array<char, 16> binary{};
        FormatBinaryDigits(m_bytes[c], binary.data(), binary.size(), 8);
        SetDlgItemText(m_profile.binaryIds[c], binary.data());
    }
}

// Nothing without a test or while hidden. A measurement running on the page's test freezes the
// channels and stops the subscription; its end frees them.
void CzvtReceivedDataBase::ApplyDataLock() {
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
        SetSubscriptionsActive(true);
        return;
    }
    const bool free = decision == LockDecision::Released;
    SetDataControlsEnabled(free);
    if (!free) {
        SetSubscriptionsActive(false);
        return;
    }
    if (m_profile.release == DataLockRelease::FollowFractional) {
        SetSubscriptionsActive(ReadGenerator().fractional != 0);
        return;
    }
    SetSubscriptionsActive(true);
    m_lastFraming = kNoFraming;
    ApplyFractionalRule(ReadGenerator());
}

} // namespace panels
