#include "src/panels/common/ReceivedChannelsBase.h"

#include "src/data/CUpdateDataStruct.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace received_channels_base {

constexpr const char* kNotAvailable = "n/a";
constexpr const char* kNoBits = "0000";

} // namespace received_channels_base

namespace panels {

CzvtReceivedChannelsBase::CzvtReceivedChannelsBase(const ui::DialogTemplate& dialogTemplate,
                                                   CWnd* host, CUpdateDataStruct* data,
                                                   const PanelParams& params,
                                                   const ReceivedChannelsProfile& profile)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile),
      m_bytes(profile.primaryIds.size(), 0) {
    MapClick(profile.panelConfigId, [this] { OpenPanelConfig(); });
}

BOOL CzvtReceivedChannelsBase::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_lastFraming = kNoFraming;
    m_bLockFree = true;
    m_bShown = 0;
    ReadTestAndWording();
    if (m_profile.readsTestCase) {
        ReadTestCaseCopy();
    }
    if (m_profile.format == ChannelFormat::AbcdBits) {
        m_bActive = true;
        SetAll(received_channels_base::kNoBits);
    }
    SubscribeChannels();
    return TRUE;
}

void CzvtReceivedChannelsBase::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == m_profile.generatorItem) {
        const CarrierFractionalState state = ReadGenerator();
        if (IsShown() && (!Gated() || (HasTest() && m_bLockFree))) {
            ApplyFramingRule(state);
        }
    } else if (itemId == m_profile.dataItem) {
        RefreshFromRecord();
    } else if (itemId == kRoundTripDelayItem) {
        ApplyDataLock();
    }
}

void CzvtReceivedChannelsBase::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    const bool follows = m_profile.showOrder == ShowOrder::SubscriptionFollowsShow;
    if (follows || !show) {
        SetSubscriptionsActive(show != 0);
    }
    if (!show) {
        return;
    }
    SetFocus();
    UpdateCaptions();
    const CarrierFractionalState state = ReadGenerator();
    if (!follows) {
        ApplyFramingRule(state);
    } else {
        if (HasTest() && m_bLockFree) {
            ApplyFramingRule(state);
        }
        if (state.framing != 0) {
            RefreshFromRecord();
        }
    }
    ApplyDataLock();
}

CarrierFractionalState CzvtReceivedChannelsBase::ReadGenerator() {
    if (m_pUDS == nullptr || m_profile.readGenerator == nullptr) {
        return {};
    }
    return m_profile.readGenerator(*m_pUDS);
}

void CzvtReceivedChannelsBase::ApplyFramingRule(const CarrierFractionalState& state) {
    const bool usable =
        m_profile.usable != nullptr ? m_profile.usable(state) : state.fractional != 0;
    if (!usable) {
        m_lastFraming = kNoFraming;
        SetChannelsActive(false);
    } else if (state.framing != m_lastFraming) {
        m_lastFraming = state.framing;
        SetChannelsActive(true);
    }
}

void CzvtReceivedChannelsBase::SetAll(const char* text) {
    for (std::span<const int> ids : {m_profile.primaryIds, m_profile.secondaryIds}) {
        for (int id : ids) {
            SetDlgItemText(id, text);
        }
    }
}

void CzvtReceivedChannelsBase::SetChannelsActive(bool on) {
    m_bActive = on;
    SetDataControlsEnabled(on);
    if (!on) {
        SetAll(received_channels_base::kNotAvailable);
        return;
    }
    if (m_profile.format == ChannelFormat::AbcdBits) {
        SetAll(received_channels_base::kNoBits);
    }
    RefreshFromRecord();
}

void CzvtReceivedChannelsBase::SetDataControlsEnabled(bool enable) {
    for (std::span<const int> ids : {m_profile.primaryIds, m_profile.secondaryIds}) {
        for (int id : ids) {
            EnableControl(id, enable);
        }
    }
}

void CzvtReceivedChannelsBase::RefreshFromRecord() {
    if (!IsShown() || !m_bActive || m_pUDS == nullptr || m_profile.readData == nullptr) {
        return;
    }
    if (Gated() && (!HasTest() || !m_bLockFree)) {
        return;
    }
    m_profile.readData(*m_pUDS, m_bytes);
    for (std::size_t c = 0; c < m_bytes.size(); ++c) {
        if (static_cast<int>(c) + 1 == m_profile.fixedChannel) {
            continue;
        }
        std::array<char, 16> binary{};
        if (m_profile.format == ChannelFormat::AbcdBits) {
            FormatBinaryDigits(m_bytes[c] & 0x0Fu, binary.data(), binary.size(), 4);
            SetDlgItemText(m_profile.primaryIds[c], binary.data());
            continue;
        }
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "%02X", static_cast<unsigned>(m_bytes[c]));
        SetDlgItemText(m_profile.primaryIds[c], hex.data());
        FormatBinaryDigits(m_bytes[c], binary.data(), binary.size(), 8);
        SetDlgItemText(m_profile.secondaryIds[c], binary.data());
    }
}

// Nothing without a test or while hidden. A measurement running on the page's test freezes the
// channels and stops the subscription; its end frees them.
void CzvtReceivedChannelsBase::ApplyDataLock() {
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
    m_bLockFree = free;
    switch (m_profile.release) {
    case DataLockRelease::FollowFractional:
        SetSubscriptionsActive(free && ReadGenerator().fractional != 0);
        break;
    case DataLockRelease::ReapplyFractional:
        SetSubscriptionsActive(free);
        if (free) {
            m_lastFraming = kNoFraming;
            ApplyFramingRule(ReadGenerator());
        }
        break;
    case DataLockRelease::ForgetFramingWhileLocked:
        if (free) {
            ApplyFramingRule(ReadGenerator());
        } else {
            m_lastFraming = kNoFraming;
        }
        SetSubscriptionsActive(free);
        break;
    }
}

} // namespace panels
