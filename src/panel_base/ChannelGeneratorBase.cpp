#include "src/panel_base/ChannelGeneratorBase.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/CarrierGeneratorFields.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/TextTable.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace channel_generator_base {

constexpr int kPattern = 0;
constexpr int kIdle = 1;
constexpr int kTone = 2;
constexpr int kLoop = 3;
constexpr int kLineIn = 4;
constexpr int kContents = 5;
constexpr int kJammedBit8 = 1;

} // namespace channel_generator_base

namespace panels {

template <class C, class K>
CzvtChannelGeneratorBase<C, K>::CzvtChannelGeneratorBase(const ui::DialogTemplate& dialogTemplate,
                                                         CWnd* host, CUpdateDataStruct* data,
                                                         const PanelParams& params,
                                                         const ChannelGeneratorProfile& profile,
                                                         const Access& access)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile), m_access(access),
      m_pattern(*this, profile.ids.hex, profile.ids.binary) {
    const ChannelGeneratorIds& ids = m_profile.ids;
    MapClick(ids.allPattern, [this] { OnSetAll(channel_generator_base::kPattern); });
    MapClick(ids.allIdle, [this] { OnSetAll(channel_generator_base::kIdle); });
    MapClick(ids.allTone, [this] { OnSetAll(channel_generator_base::kTone); });
    MapClick(ids.allLoop, [this] { OnSetAll(channel_generator_base::kLoop); });
    MapCommand(ids.grid, BN_CLICKED, [this] { OnGridClick(); });
    MapCommand(ids.mode, CBN_SELCHANGE, [this] { OnMode(); });
    MapCommand(ids.channel, CBN_SELCHANGE, [this] { OnChannel(); });
    MapCommand(ids.method, CBN_SELCHANGE, [this] { OnMethod(); });
    MapCommand(ids.tone, CBN_SELCHANGE, [this] { OnTone(); });
    MapCommand(ids.idle, EN_CHANGE, [this] { OnIdleTyped(); });
    MapCommand(ids.pattern, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(ids.invert, [this] { OnInvert(); });
    MapCommand(ids.amount, CBN_SELCHANGE, [this] { OnAmount(); });
    MapClick(ids.sendError, [this] { OnSendError(); });
    MapCommand(ids.number, CBN_SELCHANGE, [this] { OnNumber(); });
    MapCommand(ids.hex, EN_CHANGE, [this] { OnTyped(m_profile.ids.hex); });
    MapCommand(ids.binary, EN_CHANGE, [this] { OnTyped(m_profile.ids.binary); });
    MapClick(ids.defaults, [this] { OnDefault(); });
    MapClick(ids.panelConfig, [this] { OpenPanelConfig(); });
}

template <class C, class K> CzvtChannelGeneratorBase<C, K>::~CzvtChannelGeneratorBase() = default;

template <class C, class K> CCustomFlexgrid& CzvtChannelGeneratorBase<C, K>::Grid() {
    return Control<CCustomFlexgrid>(m_profile.ids.grid);
}

template <class C, class K> bool CzvtChannelGeneratorBase<C, K>::IsReserved(int slot) const {
    return m_profile.reserved != nullptr && m_profile.reserved(slot, m_carrier.framing);
}

template <class C, class K> bool CzvtChannelGeneratorBase<C, K>::Fractional() const {
    return carrier_fields::FractionalOf(m_carrier) != 0;
}

template <class C, class K> BOOL CzvtChannelGeneratorBase<C, K>::OnInitDialog() {
    const ChannelGeneratorIds& ids = m_profile.ids;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_channelRefresh = true;
    m_carrierRefresh = true;
    m_patternState = 0;
    m_channel = 0;
    ReadTestCaseCopy();
    ReadTestAndWording();
    ApplyPageFont(m_profile.combos);
    pdh_controls::StyleCombos(*this, m_profile.combos);
    const std::int32_t tones[] = {1, kTextIdListEnd};
    Control<CCustomComboBox>(ids.tone).FillFromTextIds(tones, *m_profile.toneNames);
    CreateChannelGrid(*this, ids.gridPlace, ids.grid, m_profile.gridRows, m_profile.gridColumns,
                      m_profile.gridOrder, m_profile.gridFirst, m_profile.states,
                      *m_profile.stateNames);
    m_pattern.Setup();
    m_pattern.AddHexField(ids.idle, 2);
    const std::int32_t modes[] = {0, 1, kTextIdListEnd};
    Control<CCustomComboBox>(ids.mode).FillFromTextIds(modes, *m_profile.modeNames);
    Control<CCustomComboBox>(ids.pattern)
        .FillFromTextIds(pdh_controls::Terminated(m_profile.patternCodes).data(),
                         *m_profile.patternNames);
    auto& amount = Control<CCustomComboBox>(ids.amount);
    for (int n = 1; n <= m_profile.maxAmount; ++n) {
        amount.SetItemData(amount.AddString(std::to_string(n)), static_cast<std::uintptr_t>(n));
    }
    auto& number = Control<CCustomComboBox>(ids.number);
    for (int n = 1; n <= 10; ++n) {
        number.SetItemData(number.AddString(std::to_string(n)), static_cast<std::uintptr_t>(n - 1));
    }
    // The working copies start from the cache, so an action before the first refresh sends the
    // target's records.
    if (m_pUDS != nullptr) {
        m_access.readCarrier(*m_pUDS, m_carrier);
        m_access.readChannels(*m_pUDS, m_channels);
    }
    carrier_fields::TriggerOf(m_carrier) = 0;
    FillChannelList();
    if (MethodsIn56KOnly()) {
        FillMethods(0);
    }
    if (m_profile.listFollowsFraming) {
        ShowGrid();
    }
    return TRUE;
}

// The listed channels (reserved ones left out), then "All"; the kept channel stays selected, a
// channel no longer listed gives way to the first, and a kept "All" stays in force unselected.
template <class C, class K> void CzvtChannelGeneratorBase<C, K>::FillChannelList() {
    auto& combo = Control<CCustomComboBox>(m_profile.ids.channel);
    combo.ResetContent();
    for (int slot = m_profile.firstChannel; slot < m_profile.channels; ++slot) {
        if (!IsReserved(slot)) {
            const int item = combo.AddString(std::to_string(slot + m_profile.numberOffset));
            combo.SetItemData(item, static_cast<std::uintptr_t>(slot));
        }
    }
    combo.SetItemData(combo.AddString("All"), static_cast<std::uintptr_t>(AllItem()));
    if (m_channel == AllItem() && !m_profile.allSendsMethod) {
        combo.SetCurSel(-1);
        return;
    }
    if (combo.SelectByItemData(m_channel) != 1) {
        combo.SetCurSel(0);
        m_channel = combo.GetSelectedItemData();
    }
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        UserPatternFields::CloseKeyboard(m_pHost);
        return;
    }
    SetFocus();
    K record{};
    if (m_pUDS != nullptr) {
        m_access.readCarrier(*m_pUDS, record);
    }
    RefreshPatternSettings(record);
    RefreshFromRecord();
    UpdateCaptions();
    ApplyRoundTripDelayLock();
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnDestroy() {
    UserPatternFields::CloseKeyboard(nullptr);
    CzvtPanelBase::OnDestroy();
}

template <class C, class K>
void CzvtChannelGeneratorBase<C, K>::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == m_profile.carrierItem) {
        K record{};
        if (m_pUDS != nullptr) {
            m_access.readCarrier(*m_pUDS, record);
        }
        RefreshPatternSettings(record);
    } else if (itemId == m_profile.channelItem) {
        RefreshFromRecord();
    } else if (itemId == kRoundTripDelayItem) {
        CzvtPanelBase::OnTargetEvent(itemId, data);
    }
}

template <class C, class K> bool CzvtChannelGeneratorBase<C, K>::AnyPattern() const {
    for (int slot = m_profile.firstChannel; slot < m_profile.channels; ++slot) {
        if (m_channels.timeslotContent[static_cast<std::size_t>(slot)] ==
            channel_generator_base::kPattern) {
            return true;
        }
    }
    return false;
}

// The test pattern controls follow whether a channel carries the pattern; the user pattern
// controls also whether the pattern is the user pattern.
template <class C, class K> void CzvtChannelGeneratorBase<C, K>::ApplyPatternRule(bool pattern) {
    const ChannelGeneratorIds& ids = m_profile.ids;
    const bool on = Fractional() && pattern;
    EnableControl(ids.pattern, on);
    EnableControl(ids.invert, on);
    EnableControl(ids.patternLabel, on, true);
    const bool user = on && m_carrier.testPattern == m_profile.userPatternCode;
    for (int id : m_profile.userWindows) {
        EnableControl(id, user);
    }
    for (int id : m_profile.userLabels) {
        EnableControl(id, user, true);
    }
}

template <class C, class K>
void CzvtChannelGeneratorBase<C, K>::EnableMethodAndChannel(bool enable) {
    EnableControl(m_profile.ids.method, enable);
    EnableControl(m_profile.ids.channel, enable);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::ApplyFractionalMode() {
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
    // Where the methods work in 56K only, the gate enables their combos in 56K and leaves them
    // alone in 64K.
    if (MethodsIn56KOnly() && (!gate || m_channels.mode == 1)) {
        EnableMethodAndChannel(gate);
    }
    const bool pattern = gate && AnyPattern();
    m_patternState = pattern ? 1 : 0;
    ApplyPatternRule(pattern);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::UpdatePatternControls() {
    if (!Fractional()) {
        m_patternState = 0;
        ApplyPatternRule(false);
        return;
    }
    const int pattern = AnyPattern() ? 1 : 0;
    if (pattern == m_patternState) {
        return;
    }
    m_patternState = pattern;
    ApplyPatternRule(pattern != 0);
}

template <class C, class K>
void CzvtChannelGeneratorBase<C, K>::SetDataControlsEnabled(bool enable) {
    if (enable) {
        ApplyFractionalMode();
        return;
    }
    for (int id : m_profile.lockedWindows) {
        EnableControl(id, false);
    }
    for (int id : m_profile.lockedButtons) {
        EnableControl(id, false);
    }
    EnableControl(m_profile.ids.amountLabel, false, true);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnLockReleased() {
    if (!m_profile.lockReleaseReadsCarrier || m_pUDS == nullptr) {
        return;
    }
    K record{};
    m_access.readCarrier(*m_pUDS, record);
    RefreshPatternSettings(record);
}

template <class C, class K>
void CzvtChannelGeneratorBase<C, K>::RefreshPatternSettings(const K& record) {
    const ChannelGeneratorIds& ids = m_profile.ids;
    if (!IsShown() || !m_carrierRefresh || !HasTest()) {
        m_carrierRefresh = true;
        return;
    }
    // A new framing reserves other channels: the list and the grid follow it.
    const bool framingChanged = record.framing != m_carrier.framing;
    m_carrier = record;
    carrier_fields::TriggerOf(m_carrier) = 0;
    if (m_profile.listFollowsFraming && framingChanged) {
        if (m_pUDS != nullptr) {
            m_access.readChannels(*m_pUDS, m_channels);
        }
        FillChannelList();
        ShowGrid();
    }
    Control<CCustomComboBox>(ids.pattern).SelectByItemData(m_carrier.testPattern);
    Control<CCustomComboBox>(ids.number)
        .SelectByItemData(static_cast<std::int32_t>(m_carrier.userPatternInUse));
    if (m_carrier.userPatternInUse < 10) {
        m_pattern.Show(m_carrier.userPatterns[m_carrier.userPatternInUse]);
    }
    Control<CTvkBttn>(ids.invert).SetValue(m_carrier.invertPattern != 0 ? 1 : 0);
    if (m_carrier.manualErrorAmount > m_profile.maxAmount) {
        m_carrier.manualErrorAmount = static_cast<BYTE>(m_profile.maxAmount);
    }
    Control<CCustomComboBox>(ids.amount).SelectByItemData(m_carrier.manualErrorAmount);
    ApplyFractionalMode();
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::FillMethods(int mode) {
    Control<CCustomComboBox>(m_profile.ids.method)
        .FillFromTextIds(m_profile.methodIds(mode), *m_profile.methodNames);
}

// 64K offers no Jammed Bit 8: every channel that had it goes to None. True when one did.
template <class C, class K> bool CzvtChannelGeneratorBase<C, K>::ClearJammedBit8() {
    bool changed = false;
    for (BYTE& method : m_channels.timeslotCode) {
        if (method == channel_generator_base::kJammedBit8) {
            method = 0;
            changed = true;
        }
    }
    return changed;
}

// The method of the selected channel (the first listed one's with "All").
template <class C, class K> void CzvtChannelGeneratorBase<C, K>::SelectMethod() {
    const int channel = m_channel >= m_profile.firstChannel && m_channel < m_profile.channels
                            ? m_channel
                            : m_profile.firstChannel;
    Control<CCustomComboBox>(m_profile.ids.method)
        .SelectByItemData(m_channels.timeslotCode[static_cast<std::size_t>(channel)]);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::SetEveryMethod(int method) {
    for (int slot = m_profile.firstChannel; slot < m_profile.channels; ++slot) {
        if (!IsReserved(slot)) {
            m_channels.timeslotCode[static_cast<std::size_t>(slot)] = static_cast<BYTE>(method);
        }
    }
}

// Every cell from its channel's content, reserved cells in the reserved state. A content the
// grid does not know stops the refresh there (no redraw): false.
template <class C, class K> bool CzvtChannelGeneratorBase<C, K>::ShowGrid() {
    CCustomFlexgrid& grid = Grid();
    // The one-at-a-time content goes last, once the cell that held it took its new content.
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 0; c < m_profile.channels; ++c) {
            const bool reserved =
                m_profile.reservedState >= 0 && (c < m_profile.firstChannel || IsReserved(c));
            const int content = reserved ? m_profile.reservedState
                                         : m_channels.timeslotContent[static_cast<std::size_t>(c)];
            if (!reserved && m_profile.reservedState >= 0 &&
                content >= channel_generator_base::kContents) {
                return false;
            }
            if ((content == channel_generator_base::kLineIn) == (pass == 1)) {
                grid.SetCellState(c, content);
            }
        }
    }
    grid.Redraw();
    return true;
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::ShowIdle() {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", m_channels.idleCode);
    m_writingIdle = true;
    Control<CMaskEdit>(m_profile.ids.idle).SetDisplayText(text);
    SetDlgItemText(m_profile.ids.idle, text);
    m_writingIdle = false;
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::RefreshFromRecord() {
    const ChannelGeneratorIds& ids = m_profile.ids;
    const bool shown = IsShown() || m_profile.refreshWhileHidden;
    if (!shown || !m_channelRefresh || !HasTest() || m_pUDS == nullptr) {
        m_channelRefresh = true;
        return;
    }
    m_access.readChannels(*m_pUDS, m_channels);
    bool correction = false;
    auto& mode = Control<CCustomComboBox>(ids.mode);
    if (MethodsIn56KOnly()) {
        mode.SelectByItemData(m_channels.mode);
    } else if (mode.GetSelectedItemData() != m_channels.mode && m_channels.mode <= 1) {
        mode.SelectByItemData(m_channels.mode);
        FillMethods(m_channels.mode);
        if (m_channels.mode == 0) {
            correction = ClearJammedBit8();
        }
    }
    if (!MethodsIn56KOnly()) {
        SelectMethod();
    }
    if (ShowGrid()) {
        UpdatePatternControls();
    }
    ShowIdle();
    auto& tone = Control<CCustomComboBox>(ids.tone);
    if (tone.SelectByItemData(m_channels.tone) != 1) {
        m_channels.tone = static_cast<BYTE>(tone.GetSelectedItemData());
        SendChannels(kChannelToneBit);
    }
    if (correction) {
        SendChannels(kChannelModeBit | kChannelMethodBit);
    }
    if (MethodsIn56KOnly() && Fractional() && m_channels.mode <= 1) {
        const bool m56 = m_channels.mode == 1;
        EnableMethodAndChannel(m56);
        if (!m56) {
            Control<CCustomComboBox>(ids.method).SelectByItemData(0);
        } else if (m_channel != AllItem()) {
            SelectMethod();
        }
    }
}

template <class C, class K>
void CzvtChannelGeneratorBase<C, K>::SendChannels(std::uint32_t bits, bool clearFlag) {
    if (m_pUDS == nullptr) {
        return;
    }
    if (clearFlag) {
        m_channelRefresh = false;
    }
    m_channels.changedMask = bits;
    m_access.sendChannels(*m_pUDS, m_channels);
}

// The error trigger is set only in Send Error's own send.
template <class C, class K>
void CzvtChannelGeneratorBase<C, K>::SendPattern(std::uint32_t bits, bool clearFlag,
                                                 bool sendError) {
    if (m_pUDS == nullptr) {
        return;
    }
    if (clearFlag) {
        m_carrierRefresh = false;
    }
    carrier_fields::TriggerOf(m_carrier) = sendError ? 1 : 0;
    carrier_fields::SetChange(m_carrier, bits);
    m_access.sendCarrier(*m_pUDS, m_carrier);
    carrier_fields::TriggerOf(m_carrier) = 0;
}

// Every listed channel (reserved ones keep their byte) takes the content.
template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnSetAll(int content) {
    CCustomFlexgrid& grid = Grid();
    if (m_profile.reservedState < 0) {
        for (BYTE& c : m_channels.timeslotContent) {
            c = static_cast<BYTE>(content);
        }
        grid.SetAllCellsState(content);
    } else {
        for (int slot = m_profile.firstChannel; slot < m_profile.channels; ++slot) {
            if (!IsReserved(slot)) {
                m_channels.timeslotContent[static_cast<std::size_t>(slot)] =
                    static_cast<BYTE>(content);
                grid.SetCellState(slot, content);
            }
        }
        grid.Redraw();
    }
    UpdatePatternControls();
    SendChannels(kChannelContentBit);
}

// The grid click and "Send Error" are the page's actions that run under the wait cursor.
template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnGridClick() {
    const ui::CWaitCursor wait;
    const POINT p = Grid().GetLastClickPoint();
    int number = -1;
    int state = 0;
    Grid().CycleCellAt(p.x, p.y, number, state);
    const bool listed = number >= m_profile.firstChannel && number < m_profile.channels &&
                        !IsReserved(number) && state != m_profile.reservedState;
    if (listed) {
        m_channels.timeslotContent[static_cast<std::size_t>(number)] = static_cast<BYTE>(state);
        UpdatePatternControls();
        SendChannels(kChannelContentBit);
    }
    SetFocus();
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnMode() {
    const int mode = Control<CCustomComboBox>(m_profile.ids.mode).GetSelectedItemData();
    if (mode < 0) {
        return;
    }
    m_channelRefresh = false;
    m_channels.mode = static_cast<BYTE>(mode);
    if (MethodsIn56KOnly()) {
        EnableMethodAndChannel(mode == 1);
        if (mode != 1) {
            for (int slot = m_profile.firstChannel; slot < m_profile.channels; ++slot) {
                m_channels.timeslotCode[static_cast<std::size_t>(slot)] = 0;
            }
        }
        SelectMethod();
        SendChannels(kChannelModeBit | kChannelMethodBit);
        return;
    }
    if (mode > 1) {
        return;
    }
    FillMethods(mode);
    if (mode == 0) {
        ClearJammedBit8();
    }
    SelectMethod();
    SendChannels(mode == 0 ? kChannelModeBit | kChannelMethodBit : kChannelModeBit);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnChannel() {
    const int channel = Control<CCustomComboBox>(m_profile.ids.channel).GetSelectedItemData();
    if (channel < 0) {
        return;
    }
    m_channel = channel;
    if (channel == AllItem()) {
        if (!m_profile.allSendsMethod) {
            return;
        }
        const int method = Control<CCustomComboBox>(m_profile.ids.method).GetSelectedItemData();
        if (method >= 0) {
            SetEveryMethod(method);
        }
        SendChannels(kChannelMethodBit, false);
        return;
    }
    SelectMethod();
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnMethod() {
    const int method = Control<CCustomComboBox>(m_profile.ids.method).GetSelectedItemData();
    if (method < 0) {
        return;
    }
    if (m_channel == AllItem()) {
        SetEveryMethod(method);
    } else {
        m_channels.timeslotCode[static_cast<std::size_t>(m_channel)] = static_cast<BYTE>(method);
    }
    SendChannels(kChannelMethodBit);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnTone() {
    const int tone = Control<CCustomComboBox>(m_profile.ids.tone).GetSelectedItemData();
    if (tone < 0) {
        return;
    }
    m_channels.tone = static_cast<BYTE>(tone);
    SendChannels(kChannelToneBit);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnIdleTyped() {
    if (m_writingIdle) {
        return;
    }
    const std::string text = GetDlgItemText(m_profile.ids.idle);
    m_channels.idleCode = static_cast<BYTE>(std::strtoul(text.c_str(), nullptr, 16));
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnPattern() {
    const int pattern = Control<CCustomComboBox>(m_profile.ids.pattern).GetSelectedItemData();
    if (pattern < 0) {
        return;
    }
    m_carrier.testPattern = static_cast<BYTE>(pattern);
    // Only the user pattern controls follow the choice; the combo just used keeps its state.
    const bool user = m_carrier.testPattern == m_profile.userPatternCode;
    for (int id : m_profile.userWindows) {
        EnableControl(id, user);
    }
    for (int id : m_profile.userLabels) {
        EnableControl(id, user, true);
    }
    SendPattern(kCarrierPatternBit);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnInvert() {
    m_carrier.invertPattern = pdh_controls::LatchedOf(*this, m_profile.ids.invert);
    SendPattern(kCarrierInvertBit);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnAmount() {
    const int amount = Control<CCustomComboBox>(m_profile.ids.amount).GetSelectedItemData();
    if (amount > 0) {
        m_carrier.manualErrorAmount = static_cast<BYTE>(amount);
    }
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnSendError() {
    m_carrier.manualErrorType = 0;
    const ui::CWaitCursor wait;
    SendPattern(kCarrierSendErrorBits, true, true);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnNumber() {
    const int position = Control<CCustomComboBox>(m_profile.ids.number).GetCurSel();
    if (position < 0 || position > 9) {
        return;
    }
    m_carrier.userPatternInUse = static_cast<DWORD>(position);
    m_pattern.Show(m_carrier.userPatterns[static_cast<std::size_t>(position)]);
    SendPattern(kCarrierWordNumberBit);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnTyped(int id) {
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(id);
    if (typed && m_carrier.userPatternInUse < 10) {
        m_carrier.userPatterns[m_carrier.userPatternInUse] = *typed;
        carrier_fields::SetChange(m_carrier, kCarrierWordBit);
    }
}

template <class C, class K>
void CzvtChannelGeneratorBase<C, K>::OnFocusChange(int controlId, bool gained,
                                                   const ui::FocusPeer& other) {
    if (m_pattern.OnFocusChange(controlId, gained, other, Half())) {
        if (controlId == m_profile.ids.idle) {
            CommitIdle();
        } else {
            CommitUserPattern();
        }
    }
    CzvtPanelBase::OnFocusChange(controlId, gained, other);
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::CommitIdle() {
    if (m_pUDS == nullptr) {
        return;
    }
    C cached{};
    m_access.readChannels(*m_pUDS, cached);
    if (cached.idleCode != m_channels.idleCode) {
        SendChannels(kChannelIdleBit, false);
    }
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::CommitUserPattern() {
    if (m_pUDS == nullptr) {
        return;
    }
    K cached{};
    m_access.readCarrier(*m_pUDS, cached);
    switch (PatternCommitOf(cached, m_carrier)) {
    case PatternCommit::Send:
        SendPattern(carrier_fields::ChangeOf(m_carrier), false);
        break;
    case PatternCommit::Refresh:
        RefreshPatternSettings(cached);
        break;
    case PatternCommit::Nothing:
        break;
    }
}

template <class C, class K> void CzvtChannelGeneratorBase<C, K>::OnDefault() {
    if (m_profile.defaultSelectsFirst) {
        auto& combo = Control<CCustomComboBox>(m_profile.ids.channel);
        combo.SetCurSel(0);
        m_channel = combo.GetSelectedItemData();
        SelectMethod();
    }
    if (m_pUDS != nullptr) {
        m_access.restoreChannels(*m_pUDS);
    }
}

template class CzvtChannelGeneratorBase<DS0_GENERATOR_CONFIG, DS1_GENERATOR_CONFIG>;
template class CzvtChannelGeneratorBase<E0_GENERATOR_CONFIG, E1_GENERATOR_CONFIG>;

} // namespace panels
