/*
 * Runs the channel analyser page for DS0 or E0, with the record types as template parameters and
 * the ids, bits and tables taken from a profile. Target events and showing the page refresh two
 * working copies, m_carrier and m_channels, and the result bytes in m_results, from which the
 * controls are painted. Channel and pattern actions change a working copy and send the whole
 * record with a mask of what changed. Such a send also clears a refresh flag, so the next refresh
 * of that record is skipped once. The fractional mode and receive live in m_carrier decide which
 * controls are enabled.
 */
#include "src/panel_base/ChannelAnalyzerBase.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/CarrierGeneratorFields.h"
#include "src/panel_base/PdhControls.h"

#include <string>

namespace panels {

namespace cab = carrier_fields;

// m_results gets its full size here because the result offsets index straight into it. resultsSize
// must therefore cover the last offset plus the width of its value: a 32-bit count at offset 12
// needs at least 16 bytes.
template <class C, class K, class G>
CzvtChannelAnalyzerBase<C, K, G>::CzvtChannelAnalyzerBase(const ui::DialogTemplate& dialogTemplate,
                                                          CWnd* host, CUpdateDataStruct* data,
                                                          const PanelParams& params,
                                                          const ChannelAnalyzerProfile& profile,
                                                          const Access& access)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile), m_access(access),
      m_results(profile.resultsSize, 0) {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    MapCommand(ids.pattern, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(ids.invertRx, [this] { OnInvertRx(); });
    MapClick(ids.receiveLive, [this] { OnReceiveLive(); });
    MapCommand(ids.drop, CBN_SELCHANGE, [this] { OnDrop(); });
    MapCommand(ids.volume, SLN_POSCHANGE, [this] { OnVolume(); });
    MapClick(ids.audioOn, [this] { OnAudioOn(); });
    MapClick(ids.allOn, [this] { OnAll(1); });
    MapClick(ids.allOff, [this] { OnAll(0); });
    MapClick(ids.sync, [this] { OnSync(); });
    MapCommand(ids.grid, BN_CLICKED, [this] { OnGridClick(); });
    MapClick(ids.historyReset, [this] { OnHistoryReset(); });
    MapClick(ids.reset, [this] { OnReset(); });
    MapClick(ids.panelConfig, [this] { OpenPanelConfig(); });
}

template <class C, class K, class G>
CzvtChannelAnalyzerBase<C, K, G>::~CzvtChannelAnalyzerBase() = default;

template <class C, class K, class G> CCustomFlexgrid& CzvtChannelAnalyzerBase<C, K, G>::Grid() {
    return Control<CCustomFlexgrid>(m_profile.ids.grid);
}

// A profile without a reserved predicate reserves nothing. The answer depends on
// m_carrier.framing, so a grid or drop list built from it goes stale as soon as the framing
// changes.
template <class C, class K, class G>
bool CzvtChannelAnalyzerBase<C, K, G>::IsReserved(int slot) const {
    return m_profile.reserved != nullptr && m_profile.reserved(slot, m_carrier.framing);
}

template <class C, class K, class G> bool CzvtChannelAnalyzerBase<C, K, G>::Fractional() const {
    return cab::FractionalOf(m_carrier) != 0;
}

template <class C, class K, class G> bool CzvtChannelAnalyzerBase<C, K, G>::Live() const {
    return cab::LiveOf(m_carrier) != 0;
}

template <class C, class K, class G> bool CzvtChannelAnalyzerBase<C, K, G>::Running() const {
    return StartedFlag(TestCaseCopy(), TestIndex()) != 0;
}

template <class C, class K, class G> BOOL CzvtChannelAnalyzerBase<C, K, G>::OnInitDialog() {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestCaseCopy();
    m_channelRefresh = true;
    m_carrierRefresh = true;
    ReadTestAndWording();
    // The working copies start from the cache, so an action before the first refresh sends the
    // target's records.
    if (m_pUDS != nullptr) {
        m_access.readCarrier(*m_pUDS, m_carrier);
        m_access.readChannels(*m_pUDS, m_channels);
        m_profile.readResults(*m_pUDS, m_results.data());
    }
    // A trigger byte left over from the cached record would go out with the next send and ask for
    // an error, so the working copy never keeps it after a read.
    cab::TriggerOf(m_carrier) = 0;
    ApplyPageFont(m_profile.combos);
    pdh_controls::StyleCombos(*this, m_profile.combos);
    Control<CCustomComboBox>(ids.pattern)
        .FillFromTextIds(pdh_controls::Terminated(m_profile.patternCodes).data(),
                         *m_profile.patternNames);
    if (m_profile.listFollowsFraming) {
        // No framing seen yet: the first pattern refresh builds the drop list and the grid.
        m_carrier.framing = 255;
    } else {
        // A fixed list is built once here, and FillDropList leaves it without a selection;
        // RefreshFromRecord selects the dropped channel later.
        FillDropList();
    }
    Control<CSliderCtrl>(ids.volume).SetRange(0, m_profile.volumeMax);
    // Grid() looks the control up by ids.grid, so the grid is created before the subscription
    // below, whose events can end in ShowGrid.
    CreateChannelGrid(*this, ids.gridPlace, ids.grid, m_profile.gridRows, m_profile.gridColumns, 0,
                      m_profile.gridFirst, m_profile.states, *m_profile.stateNames);
    SubscribeChannels();
    const CTravik200App* app = AfxGetTravikApp();
    if (app != nullptr && app->IsBoardPresent(m_profile.audioBoardType)) {
        GetDlgItem(ids.volume)->ShowWindow(SW_HIDE);
        GetDlgItem(ids.volumeLabel)->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// The listed channels (reserved ones left out), then the dropped channel selected. A dropped
// channel no longer listed gives way to the first, sent while the fractional mode is on.
template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::FillDropList() {
    auto& drop = Control<CCustomComboBox>(m_profile.ids.drop);
    drop.ResetContent();
    for (int slot = m_profile.firstChannel; slot < m_profile.channels; ++slot) {
        if (!IsReserved(slot)) {
            // The item data is the channel number, not the slot: with a numberOffset of 1, slot 0
            // is listed as 1. droppedChannel holds this number, while timeslots is indexed by
            // slot.
            const int number = slot + m_profile.numberOffset;
            drop.SetItemData(drop.AddString(std::to_string(number)),
                             static_cast<std::uintptr_t>(number));
        }
    }
    if (!m_profile.listFollowsFraming) {
        return;
    }
    // If number 16 is dropped and the new framing reserves its slot, it is missing from the list
    // and the first entry is selected instead. With the fractional mode off the record keeps 16
    // and nothing is sent.
    if (drop.SelectByItemData(m_channels.droppedChannel) != 1) {
        drop.SetCurSel(0);
        if (Fractional()) {
            m_channels.droppedChannel = static_cast<BYTE>(drop.GetSelectedItemData());
            SendChannels(kAnalysedDropBit);
        }
    }
}

template <class C, class K, class G>
void CzvtChannelAnalyzerBase<C, K, G>::OnShowWindow(BOOL show) {
    // Hiding the page always turns the subscriptions off, but showing it turns them on here only
    // if the profile says so.
    if (m_profile.subscriptionFollowsShow || !show) {
        SetSubscriptionsActive(show != 0);
    }
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    UpdateCaptions();
    UpdateTestCase();
    K record{};
    if (m_pUDS != nullptr) {
        m_access.readCarrier(*m_pUDS, record);
    }
    // The carrier goes first: RefreshFromRecord needs its framing for the reserved cells, and
    // RefreshResults needs its fractional and live bytes to decide whether values are shown.
    // Without a data object the zeroed record reads as fractional mode off.
    RefreshPatternSettings(record);
    RefreshFromRecord();
    RefreshResults();
    ApplyRoundTripDelayLock();
}

template <class C, class K, class G>
void CzvtChannelAnalyzerBase<C, K, G>::OnTargetEvent(DWORD itemId, void* data) {
    // The carrier record is read here and handed over, whereas the other two refreshes read the
    // cache themselves. Test case and round trip delay events go to the base class, and other
    // items are ignored.
    if (itemId == m_profile.carrierItem) {
        K record{};
        if (m_pUDS != nullptr) {
            m_access.readCarrier(*m_pUDS, record);
        }
        RefreshPatternSettings(record);
    } else if (itemId == m_profile.resultsItem) {
        RefreshResults();
    } else if (itemId == m_profile.channelItem) {
        RefreshFromRecord();
    } else if (itemId == kTestCaseItem || itemId == kRoundTripDelayItem) {
        CzvtPanelBase::OnTargetEvent(itemId, data);
    }
}

// The current LEDs follow a change of the test's run byte.
template <class C, class K, class G>
void CzvtChannelAnalyzerBase<C, K, G>::OnStartedFlagChanged(std::uint8_t started) {
    // This is the condition ApplyFractionalMode uses, with the new flag in place of Running(). The
    // history LEDs do not depend on the run state, so they are left alone.
    const bool on = Fractional() && !Live() && started != 0;
    EnableControl(m_profile.ids.bitErrorC, on);
    EnableControl(m_profile.ids.lossC, on);
}

// Formats m_results as last read, without reading again, so ApplyReceiveLive can bring the figures
// back at once when receive live is switched off.
template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::ShowValues() {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    const ChannelResultOffsets& at = m_profile.results;
    const BYTE* r = m_results.data();
    std::string text;
    CzvtHalfPageBase::FormatCount(pdh_controls::Int32At(r, at.bitErrorCount), text);
    SetDlgItemText(ids.bitErrorCount, text);
    CzvtHalfPageBase::FormatRate(pdh_controls::DoubleAt(r, at.bitErrorRate), text);
    SetDlgItemText(ids.bitErrorRate, text);
    CzvtHalfPageBase::FormatCount(pdh_controls::Int32At(r, at.bitErrorSeconds), text);
    SetDlgItemText(ids.bitErrorSeconds, text);
    CzvtHalfPageBase::FormatCount(pdh_controls::Int32At(r, at.lossSeconds), text);
    SetDlgItemText(ids.lossSeconds, text);
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::ShowNotApplicable() {
    for (int id : m_profile.values) {
        SetDlgItemText(id, kNotApplicable);
    }
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::RefreshResults() {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    const ChannelResultOffsets& at = m_profile.results;
    if (!IsShown() || !MayRefresh() || !IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    // The bytes are read even when nothing will be shown, so that m_results is current when the
    // fractional mode comes on or receive live goes off.
    m_profile.readResults(*m_pUDS, m_results.data());
    if (!Fractional() || Live()) {
        return;
    }
    const BYTE* r = m_results.data();
    const auto latch = [this](int id, BYTE value) {
        Control<CTvkBttn>(id).SetValue(value != 0 ? 1 : 0);
    };
    latch(ids.lossC, r[at.lossCurrent]);
    latch(ids.bitErrorC, r[at.bitErrorCurrent]);
    latch(ids.lossH, r[at.lossHistory]);
    latch(ids.bitErrorH, r[at.bitErrorHistory]);
    ShowValues();
}

template <class C, class K, class G>
void CzvtChannelAnalyzerBase<C, K, G>::RefreshPatternSettings(const K& record) {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    // SendPattern clears m_carrierRefresh, so the first refresh after a send stops here and sets
    // it again. This keeps a record that may predate the user's change from overwriting the
    // working copy. A refresh refused for another reason also sets the flag.
    if (!IsShown() || !m_carrierRefresh || !MayRefresh() || !IsPanelEnabled()) {
        m_carrierRefresh = true;
        return;
    }
    // A new framing reserves other channels: the grid and the drop list follow it.
    const bool framingChanged = record.framing != m_carrier.framing;
    // The framings are compared before this assignment overwrites the old one, and ShowGrid and
    // FillDropList then find the new one through IsReserved. Against the starting value 255, a
    // record with framing 1 counts as a change and builds the list.
    m_carrier = record;
    cab::TriggerOf(m_carrier) = 0;
    if (m_profile.listFollowsFraming && framingChanged) {
        if (m_pUDS != nullptr) {
            // FillDropList may send the whole channel record, so the copy is brought up to date
            // first.
            m_access.readChannels(*m_pUDS, m_channels);
        }
        ShowGrid();
        FillDropList();
    }
    Control<CCustomComboBox>(ids.pattern).SelectByItemData(m_carrier.testPattern);
    EnableControl(ids.pattern, Fractional());
    ApplyFractionalMode();
    Control<CTvkBttn>(ids.receiveLive).SetValue(Live() ? 1 : 0);
    Control<CTvkBttn>(ids.invertRx).SetValue(cab::InvertRxOf(m_carrier) != 0 ? 1 : 0);
    // Runs last because it writes the figures. ApplyFractionalMode enables or disables the value
    // fields and marks them not applicable when the mode is off, but never fills them in.
    ApplyReceiveLive();
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::ApplyFractionalMode() {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    if (!HasTest()) {
        return;
    }
    if (m_pUDS != nullptr) {
        K cached{};
        m_access.readCarrier(*m_pUDS, cached);
        // Either the whole cached record replaces the copy, or just its fractional and live bytes
        // do. In the second case a pattern or inversion that is not yet in the cache survives.
        if (m_profile.fractionalReadsWholeCarrier) {
            m_carrier = cached;
        } else {
            cab::FractionalOf(m_carrier) = cab::FractionalOf(cached);
            cab::LiveOf(m_carrier) = cab::LiveOf(cached);
        }
        cab::TriggerOf(m_carrier) = 0;
    }
    const bool gate = Fractional();
    for (int id : m_profile.gatedWindows) {
        EnableControl(id, gate);
    }
    for (int id : m_profile.gatedButtons) {
        EnableControl(id, gate);
    }
    for (int id : m_profile.gatedLabels) {
        EnableControl(id, gate, true);
    }
    // Set after the gated lists, so these states win if a list names the same control. With the
    // mode on, live off and the test stopped, the history LEDs, the inversion and the values are
    // enabled but the current LEDs are not; with live on, all of them are disabled.
    const bool b = gate && !Live();
    EnableControl(ids.bitErrorC, b && Running());
    EnableControl(ids.lossC, b && Running());
    EnableControl(ids.bitErrorH, b);
    EnableControl(ids.lossH, b);
    EnableControl(ids.invertRx, b);
    for (int id : m_profile.values) {
        EnableControl(id, b);
    }
    if (!gate) {
        ShowNotApplicable();
    }
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::ApplyReceiveLive() {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    // With the fractional mode off the page stays as ApplyFractionalMode left it, with the values
    // not applicable, whatever the live byte holds.
    if (!Fractional() || !HasTest()) {
        return;
    }
    const bool a = !Live();
    EnableControl(ids.bitErrorH, a);
    EnableControl(ids.lossH, a);
    EnableControl(ids.invertRx, a);
    for (int id : m_profile.values) {
        EnableControl(id, a);
    }
    EnableControl(ids.bitErrorC, a && Running());
    EnableControl(ids.lossC, a && Running());
    if (a) {
        ShowValues();
    } else {
        ShowNotApplicable();
    }
}

// Every cell from its channel's byte, reserved cells in the reserved state. A byte the grid does
// not know stops the refresh there (no redraw): false.
template <class C, class K, class G> bool CzvtChannelAnalyzerBase<C, K, G>::ShowGrid() {
    CCustomFlexgrid& grid = Grid();
    for (int c = 0; c < m_profile.channels; ++c) {
        // A negative reservedState means the grid has no such state, and the bytes go to the cells
        // unchecked. Otherwise slots below firstChannel also count as reserved, and a byte above 1
        // on a listed channel ends the refresh: a 2 at slot 5 leaves slots 0 to 4 set but not
        // redrawn.
        const bool reserved =
            m_profile.reservedState >= 0 && (c < m_profile.firstChannel || IsReserved(c));
        const int value = m_channels.timeslots[static_cast<std::size_t>(c)];
        if (!reserved && m_profile.reservedState >= 0 && value > 1) {
            return false;
        }
        grid.SetCellState(c, reserved ? m_profile.reservedState : value);
    }
    grid.Redraw();
    return true;
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::RefreshFromRecord() {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    if (!IsShown() || !m_channelRefresh || !MayRefresh() || !IsPanelEnabled() ||
        m_pUDS == nullptr) {
        m_channelRefresh = true;
        return;
    }
    // This overwrites m_channels whole. The single skip after SendChannels, made through
    // m_channelRefresh above, keeps a change that has not reached the cache from being lost here.
    m_access.readChannels(*m_pUDS, m_channels);
    Control<CCustomComboBox>(ids.drop).SelectByItemData(m_channels.droppedChannel);
    Control<CTvkBttn>(ids.audioOn).SetValue(m_channels.audioOn != 0 ? 1 : 0);
    Control<CSliderCtrl>(ids.volume).SetPos(m_channels.audioVolume);
    ShowGrid();
}

template <class C, class K, class G>
void CzvtChannelAnalyzerBase<C, K, G>::SetDataControlsEnabled(bool enable) {
    const ChannelAnalyzerIds& ids = m_profile.ids;
    // Unlocking does not enable everything: the two mode methods work out the states again, and
    // the pattern list follows the fractional byte they may just have read. The two reset buttons
    // follow the lock alone.
    if (enable) {
        ApplyFractionalMode();
        ApplyReceiveLive();
        EnableControl(ids.pattern, Fractional());
    } else {
        for (int id : m_profile.lockedWindows) {
            EnableControl(id, false);
        }
        for (int id : m_profile.values) {
            EnableControl(id, false);
        }
        for (int id : m_profile.lockedButtons) {
            EnableControl(id, false);
        }
    }
    EnableControl(ids.historyReset, enable);
    EnableControl(ids.reset, enable);
}

// The end of the lock reads the carrier's record and the results again, where the profile asks.
template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnLockReleased() {
    if (!m_profile.lockReleaseReadsCarrier || m_pUDS == nullptr) {
        return;
    }
    K record{};
    m_access.readCarrier(*m_pUDS, record);
    // RefreshResults depends on the modes this call takes over, so it comes second. If a send has
    // left the refresh flag cleared, this call just sets it again.
    RefreshPatternSettings(record);
    RefreshResults();
}

template <class C, class K, class G>
void CzvtChannelAnalyzerBase<C, K, G>::SendChannels(std::uint32_t bits) {
    if (m_pUDS == nullptr) {
        return;
    }
    m_channelRefresh = false;
    // The mask is replaced, not added to, so bits from an earlier action do not go out again
    // although the whole record is sent.
    m_channels.changedMask = bits;
    m_access.sendChannels(*m_pUDS, m_channels);
}

template <class C, class K, class G>
void CzvtChannelAnalyzerBase<C, K, G>::SendPattern(std::uint32_t bits) {
    if (m_pUDS == nullptr) {
        return;
    }
    m_carrierRefresh = false;
    // Cleared again right before the send, so that a change of pattern, inversion or receive live
    // cannot also trigger an error.
    cab::TriggerOf(m_carrier) = 0;
    cab::SetChange(m_carrier, bits);
    m_access.sendCarrier(*m_pUDS, m_carrier);
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnPattern() {
    const int pattern = Control<CCustomComboBox>(m_profile.ids.pattern).GetSelectedItemData();
    // A negative value is no pattern code: cast to BYTE, -1 would become 255 and be sent.
    if (pattern < 0) {
        return;
    }
    m_carrier.testPattern = static_cast<BYTE>(pattern);
    SendPattern(m_profile.patternBit);
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnInvertRx() {
    cab::InvertRxOf(m_carrier) = pdh_controls::LatchedOf(*this, m_profile.ids.invertRx);
    SendPattern(m_profile.invertRxBit);
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnReceiveLive() {
    cab::LiveOf(m_carrier) = pdh_controls::LatchedOf(*this, m_profile.ids.receiveLive);
    // The page updates itself here, because the next carrier refresh after the send is skipped.
    ApplyReceiveLive();
    SendPattern(m_profile.receiveLiveBit);
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnDrop() {
    const int drop = Control<CCustomComboBox>(m_profile.ids.drop).GetSelectedItemData();
    if (drop < 0) {
        return;
    }
    m_channels.droppedChannel = static_cast<BYTE>(drop);
    SendChannels(kAnalysedDropBit);
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnVolume() {
    // The slider range set in OnInitDialog ends at volumeMax, which must not exceed 255 for this
    // cast to keep the value.
    m_channels.audioVolume = static_cast<BYTE>(Control<CSliderCtrl>(m_profile.ids.volume).GetPos());
    SendChannels(kAnalysedVolumeBit);
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnAudioOn() {
    m_channels.audioOn = pdh_controls::LatchedOf(*this, m_profile.ids.audioOn);
    SendChannels(kAnalysedAudioOnBit);
}

// Every listed channel (reserved ones keep their byte) on or off.
template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnAll(BYTE on) {
    // Without a reserved state the whole array is written, including slots outside the listed
    // range, and the grid sets its cells in one call. With one, the cells are painted from the
    // bytes by ShowGrid.
    if (m_profile.reservedState < 0) {
        for (BYTE& channel : m_channels.timeslots) {
            channel = on;
        }
        Grid().SetAllCellsState(on);
    } else {
        for (int slot = m_profile.firstChannel; slot < m_profile.channels; ++slot) {
            if (!IsReserved(slot)) {
                m_channels.timeslots[static_cast<std::size_t>(slot)] = on;
            }
        }
        ShowGrid();
    }
    SendChannels(kAnalysedChannelsBit);
}

// The channels the generator fills with the pattern are analysed, the others not.
template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnSync() {
    // The page keeps no copy of the generator's record, so it is read for each synchronisation.
    // Generator contents of 0, 3, 0 give analysed bytes of 1, 0, 1.
    G generator{};
    if (m_pUDS != nullptr) {
        m_access.readGenerator(*m_pUDS, generator);
    }
    for (int slot = m_profile.firstChannel; slot < m_profile.channels; ++slot) {
        if (!IsReserved(slot)) {
            const auto s = static_cast<std::size_t>(slot);
            m_channels.timeslots[s] = generator.timeslotContent[s] == 0 ? 1 : 0;
        }
    }
    ShowGrid();
    SendChannels(kAnalysedChannelsBit);
}

// The grid click is the page's one action that runs under the wait cursor.
template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnGridClick() {
    const ui::CWaitCursor wait;
    const POINT p = Grid().GetLastClickPoint();
    int number = -1;
    int state = 0;
    Grid().CycleCellAt(p.x, p.y, number, state);
    // Slots outside the listed range and reserved ones are neither stored nor sent. The check of
    // state keeps the reserved marker out of the record, where it would pass for a channel's
    // value.
    const bool listed = number >= m_profile.firstChannel && number < m_profile.channels &&
                        !IsReserved(number) && state != m_profile.reservedState;
    if (listed) {
        m_channels.timeslots[static_cast<std::size_t>(number)] = static_cast<BYTE>(state);
        SendChannels(kAnalysedChannelsBit);
    }
    SetFocus();
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnHistoryReset() {
    if (m_pUDS != nullptr) {
        // The history LEDs are not touched here; they change when RefreshResults next reads the
        // result bytes.
        m_profile.resetHistory(*m_pUDS);
    }
}

template <class C, class K, class G> void CzvtChannelAnalyzerBase<C, K, G>::OnReset() {
    if (m_pUDS != nullptr) {
        m_profile.resetResults(*m_pUDS);
    }
}

// The method bodies are in this source file, so other sources can link only against the
// combinations instantiated here. A further carrier needs its own line and its own overloads in
// carrier_fields, since the methods reach the carrier's differing fields through those.
template class CzvtChannelAnalyzerBase<DS0_ANALYSER_CONFIG, DS1_GENERATOR_CONFIG,
                                       DS0_GENERATOR_CONFIG>;
template class CzvtChannelAnalyzerBase<E0_ANALYSER_CONFIG, E1_GENERATOR_CONFIG,
                                       E0_GENERATOR_CONFIG>;

} // namespace panels
