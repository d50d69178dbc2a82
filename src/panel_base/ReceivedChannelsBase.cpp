/*
 * Shows what was last received on each channel and decides when it may be read and displayed. Item
 * events and showing the page read the generator's state and pass it to the framing rule, which
 * blanks the channels or activates them and refreshes them from the data record. The
 * round-trip-delay lock, checked last when the page is shown, sets the controls and the
 * subscription. These steps share the last framing applied, the active flag and the lock flag.
 */
#include "src/panel_base/ReceivedChannelsBase.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"

#include <array>
#include <cstdio>
#include <string>

namespace received_channels_base {

constexpr const char* kNotAvailable = "n/a";
constexpr const char* kNoBits = "0000";

} // namespace received_channels_base

namespace panels {

PanelParams ChannelPageParams(int ownershipSlot, int panelId, DWORD windowHelpId,
                              std::span<const DWORD> channels, std::span<const ui::HelpRow> help,
                              DWORD helpBase, ColourScheme colours) {
    PanelParams params;
    params.pageId = panelId;
    params.ownershipSlot = ownershipSlot;
    params.channels = channels;
    params.rule = TestCaseRule::Once;
    params.windowHelpId = windowHelpId;
    params.help = help;
    params.helpDefault = helpBase;
    params.helpDefaultSdh = helpBase;
    params.colours = colours;
    return params;
}

// The buffers hold one entry for each primary id. Where the format uses secondaryIds and flagIds,
// they are indexed by the same channel, so they must be as long as primaryIds.
CzvtReceivedChannelsBase::CzvtReceivedChannelsBase(const ui::DialogTemplate& dialogTemplate,
                                                   CWnd* host, CUpdateDataStruct* data,
                                                   const PanelParams& params,
                                                   const ReceivedChannelsProfile& profile)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile),
      m_names(profile.circuit), m_bytes(profile.primaryIds.size(), 0),
      m_flags(profile.primaryIds.size(), 0), m_values(profile.primaryIds.size(), 0) {
    MapClick(profile.panelConfigId, [this] { OpenPanelConfig(); });
    if (profile.format == ChannelFormat::NamedStates) {
        MapCommand(profile.circuit.typeId, CBN_SELCHANGE, [this] { OnCircuitChanged(); });
        MapCommand(profile.circuit.circuitId, CBN_SELCHANGE, [this] { OnCircuitChanged(); });
    }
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
        // An ABCD page starts active, so a data item can fill it once shown even if the framing
        // rule has not run; a hexadecimal page waits for the rule.
        m_bActive = true;
        SetAll(received_channels_base::kNoBits);
    }
    if (Named()) {
        m_bActive = true;
        const int combos[] = {m_profile.circuit.typeId, m_profile.circuit.circuitId};
        pdh_controls::StyleCombos(*this, combos);
    }
    SubscribeChannels();
    return TRUE;
}

void CzvtReceivedChannelsBase::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == m_profile.generatorItem) {
        // The generator is read even if the rule then does not run. A framing change skipped
        // during the lock is not lost, because ApplyDataLock reads the generator again at release.
        const CarrierFractionalState state = ReadGenerator();
        if (IsShown() && FramingRuleRuns() && (!Gated() || (HasTest() && m_bLockFree))) {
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
    // Hiding stops the subscription in both orders. Showing under LockDecides leaves it alone
    // here, since ApplyDataLock sets it at the end for a page with a test.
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
        if (FramingRuleRuns()) {
            ApplyFramingRule(state);
        }
    } else {
        if (HasTest() && m_bLockFree) {
            ApplyFramingRule(state);
        }
        // The framing rule does nothing for an unchanged framing, so this read catches values that
        // changed while the page was hidden.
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

// A usable framing acts only when it differs from the last one: framing 2 first moves
// m_lastFraming from 255 to 2 and activates the channels, and a second call does nothing. An
// unusable state resets it to 255, so when framing 2 returns the channels are activated and read
// again.
void CzvtReceivedChannelsBase::ApplyFramingRule(const CarrierFractionalState& state) {
    const bool usable =
        m_profile.usable != nullptr ? m_profile.usable(state) : state.fractional != 0;
    if (!usable) {
        m_lastFraming = kNoFraming;
        SetChannelsActive(false);
    } else if (state.framing != m_lastFraming) {
        // Stored first, because SetNamedChannelsActive picks the display form from it.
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
    if (Named()) {
        SetNamedChannelsActive(on);
        return;
    }
    m_bActive = on;
    SetDataControlsEnabled(on);
    if (!on) {
        SetAll(received_channels_base::kNotAvailable);
        return;
    }
    if (m_profile.format == ChannelFormat::AbcdBits) {
        // Replaces the "n/a" of a deactivation, which would otherwise stay on the fixed channel,
        // as the refresh skips it.
        SetAll(received_channels_base::kNoBits);
    }
    RefreshFromRecord();
}

// Cleared: no framing, the choice emptied and disabled, "n/a" as every name, the flags down; the
// bits keep their text. Active: the choice refilled at its first items, every channel read under
// the framing's form.
void CzvtReceivedChannelsBase::SetNamedChannelsActive(bool on) {
    m_bActive = on;
    if (!on) {
        m_names.Clear(*this);
        EnableControl(m_profile.circuit.typeId, false);
        EnableControl(m_profile.circuit.circuitId, false);
        for (std::size_t c = 0; c < m_profile.secondaryIds.size(); ++c) {
            SetDlgItemText(m_profile.secondaryIds[c], received_channels_base::kNotAvailable);
            Control<CTvkBttn>(m_profile.flagIds[c]).SetValue(0);
        }
        return;
    }
    m_names.Fill(*this);
    EnableControl(m_profile.circuit.typeId, true);
    EnableControl(m_profile.circuit.circuitId, true);
    // A framing with no form of its states holds the whole page; a framing that has one makes
    // it usable again.
    const bool formed = m_names.SetFraming(m_lastFraming);
    EnableWindow(formed ? TRUE : FALSE);
    if (!formed) {
        return;
    }
    for (int id : m_profile.primaryIds) {
        // Form() is dereferenced only after the check above. The masks are set before the refresh
        // writes digits into the edits.
        Control<CMaskEdit>(id).SetMask(m_names.Form()->mask, '0', CMaskEdit::kMaskOnly, " ");
    }
    RefreshFromRecord();
}

void CzvtReceivedChannelsBase::ShowStateText(std::size_t channel) {
    if (!HasTest()) {
        return;
    }
    if (const char* text = m_names.StateText(m_values[channel])) {
        SetDlgItemText(m_profile.secondaryIds[channel], text);
    }
}

void CzvtReceivedChannelsBase::OnCircuitChanged() {
    if (!Named()) {
        return;
    }
    m_names.ReadChoice(*this);
    if (!m_names.Form()) {
        return;
    }
    // m_values holds the states of the last refresh, or 0 before the first one; only the names are
    // rewritten, the bits stay.
    for (std::size_t c = 0; c < m_values.size(); ++c) {
        ShowStateText(c);
    }
}

void CzvtReceivedChannelsBase::SetDataControlsEnabled(bool enable) {
    for (std::span<const int> ids :
         {m_profile.primaryIds, m_profile.secondaryIds, m_profile.flagIds}) {
        for (int id : ids) {
            EnableControl(id, enable);
        }
    }
    if (Named()) {
        EnableControl(m_profile.circuit.typeId, enable);
        EnableControl(m_profile.circuit.circuitId, enable);
    }
}

void CzvtReceivedChannelsBase::RefreshFromRecord() {
    if (!IsShown() || !m_bActive || m_pUDS == nullptr || m_profile.readData == nullptr) {
        return;
    }
    if (Gated() && (!HasTest() || !m_bLockFree)) {
        return;
    }
    if (Named() && (!HasTest() || !m_names.Form())) {
        return;
    }
    m_profile.readData(*m_pUDS, m_bytes);
    if (Named() && m_profile.readFlags != nullptr) {
        m_profile.readFlags(*m_pUDS, m_flags);
    }
    for (std::size_t c = 0; c < m_bytes.size(); ++c) {
        // The index counts from 0 and fixedChannel from 1: a value of 16 skips index 15, and 0
        // matches no channel.
        if (static_cast<int>(c) + 1 == m_profile.fixedChannel) {
            continue;
        }
        if (Named()) {
            // Kept in m_values because ShowStateText reads it there, now and after a later change
            // of the circuit choice.
            m_values[c] = m_names.ValueOf(m_bytes[c]);
            const std::string bits = m_names.Digits(m_values[c]);
            SetDlgItemText(m_profile.primaryIds[c], bits);
            Control<CMaskEdit>(m_profile.primaryIds[c]).SetDisplayText(bits);
            ShowStateText(c);
            Control<CTvkBttn>(m_profile.flagIds[c]).SetValue(m_flags[c] != 0 ? 1 : 0);
            continue;
        }
        std::array<char, 16> binary{};
        if (m_profile.format == ChannelFormat::AbcdBits) {
            // Only the low four bits count: 0xA5 is shown as "0101".
            FormatBinaryDigits(m_bytes[c] & 0x0Fu, binary.data(), binary.size(), 4);
            SetDlgItemText(m_profile.primaryIds[c], binary.data());
            continue;
        }
        std::array<char, 8> hex{};
        // 0xA5 is shown as "A5" here and as "10100101" in the second edit.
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
    const LockDecision decision = ReadRoundTripDelayLock();
    // Neither the controls nor m_bLockFree change here, so an earlier decision stays in force.
    if (decision == LockDecision::Undecided) {
        SetSubscriptionsActive(true);
        return;
    }
    const bool free = decision == LockDecision::Released;
    // Stored before the framing rule runs below: under ForgetFramingWhileLocked the refresh it
    // triggers returns while this is false.
    m_bLockFree = free;
    if (m_profile.release == DataLockRelease::ControlsFollowFractional) {
        const bool on = free && ReadGenerator().fractional != 0;
        SetDataControlsEnabled(on);
        SetSubscriptionsActive(on);
        return;
    }
    // Comes before the framing rule, which can disable the controls again when the framing is not
    // usable.
    SetDataControlsEnabled(free);
    switch (m_profile.release) {
    case DataLockRelease::FollowFractional:
        SetSubscriptionsActive(free && ReadGenerator().fractional != 0);
        break;
    case DataLockRelease::ReapplyFractional:
        SetSubscriptionsActive(free);
        if (free) {
            // Even an unchanged framing now counts as new, so a usable one activates and reads the
            // channels on each free decision, not only when a lock ends.
            m_lastFraming = kNoFraming;
            ApplyFramingRule(ReadGenerator());
        }
        break;
    case DataLockRelease::ForgetFramingWhileLocked:
        if (free) {
            ApplyFramingRule(ReadGenerator());
        } else {
            // At release the framing then counts as new, which activates and reads the channels.
            // Further free decisions under the same framing leave them alone.
            m_lastFraming = kNoFraming;
        }
        SetSubscriptionsActive(free);
        break;
    case DataLockRelease::ControlsFollowFractional:
        break;
    }
}

} // namespace panels
