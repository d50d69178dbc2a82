#include "src/panel_base/MuxGeneratorBase.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/panel_base/PdhControls.h"

#include <string>

namespace panels {

template <class R>
CzvtMuxGeneratorBase<R>::CzvtMuxGeneratorBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                                              CUpdateDataStruct* data, const PanelParams& params,
                                              const MuxGeneratorProfile& profile,
                                              const Access& access)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile), m_access(access),
      m_rate(*this, profile.ids.rate) {
    const MuxGeneratorIds& ids = m_profile.ids;
    if (HasFraming()) {
        MapCommand(ids.framing, CBN_SELCHANGE, [this] { OnFraming(); });
    }
    MapCommand(ids.errorType, CBN_SELCHANGE, [this] { OnErrorType(); });
    MapCommand(ids.amount, CBN_SELCHANGE, [this] { OnAmount(); });
    MapCommand(ids.alarm, CBN_SELCHANGE, [this] { OnAlarm(); });
    MapCommand(ids.rateKind, CBN_SELCHANGE, [this] { OnRateKind(); });
    MapCommand(ids.rate, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(ids.sendError, [this] { OnSendError(); });
    MapClick(ids.alarmOn, [this] { OnAlarmOn(); });
    MapClick(ids.rateOn, [this] { OnRateOn(); });
    MapClick(ids.defaults, [this] { OnDefault(); });
    MapClick(ids.panelConfig, [this] { OpenPanelConfig(); });
}

template <class R> CzvtMuxGeneratorBase<R>::~CzvtMuxGeneratorBase() = default;

template <class R> BOOL CzvtMuxGeneratorBase<R>::OnInitDialog() {
    const MuxGeneratorIds& ids = m_profile.ids;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_acceptRefresh = true;
    ReadTestAndWording();
    ReadTestCaseCopy();
    ApplyPageFont(m_profile.combos);
    const int rate[] = {ids.rate};
    ApplyPageFont(rate);
    pdh_controls::StyleCombos(*this, m_profile.combos);
    using pdh_controls::Terminated;
    if (HasFraming()) {
        const int framings[] = {0, 1};
        Control<CCustomComboBox>(ids.framing)
            .FillFromTextIds(Terminated(framings).data(), *m_profile.framingTexts);
    }
    m_line = HasTest() && m_profile.lineType(TestTypeCodeOf(TestCaseCopy(), TestIndex()));
    Control<CCustomComboBox>(ids.alarm).FillFromTextIds(Terminated(m_profile.alarms(m_line)).data(),
                                                        m_profile.alarmTexts(IsSdh()));
    auto& amount = Control<CCustomComboBox>(ids.amount);
    for (int n = 1; n <= 50; ++n) {
        amount.AddString(std::to_string(n));
    }
    // The working copy starts from the cache, so an action before the first refresh sends the
    // target's record; the first refresh still fills the lists that follow the framing.
    if (m_pUDS != nullptr) {
        m_access.read(*m_pUDS, m_record);
    }
    m_record.manualError = 0;
    m_shownFraming = 255;
    if (m_profile.lists == MuxListFill::AtInitialisation) {
        FillErrorLists(0);
        EnableControl(ids.errorType, Control<CCustomComboBox>(ids.errorType).GetCount() > 0);
    }
    UpdateCaptions();
    return TRUE;
}

template <class R> void CzvtMuxGeneratorBase<R>::OnDestroy() {
    CloseChildDialog();
    CzvtPanelBase::OnDestroy();
}

template <class R> void CzvtMuxGeneratorBase<R>::CloseChildDialog() {
    m_rate.Close();
}

// Fills both error lists; the rate controls follow whether the rate list has items.
template <class R> void CzvtMuxGeneratorBase<R>::FillErrorLists(int framing) {
    const MuxGeneratorIds& ids = m_profile.ids;
    using pdh_controls::Terminated;
    Control<CCustomComboBox>(ids.errorType)
        .FillFromTextIds(Terminated(m_profile.errorTypes(framing, m_line)).data(),
                         m_profile.errorTexts(IsSdh()));
    Control<CCustomComboBox>(ids.rateKind)
        .FillFromTextIds(Terminated(m_profile.rateTypes(m_line)).data(),
                         m_profile.rateTexts(IsSdh()));
    EnableRateControls();
    m_shownFraming = framing;
}

template <class R> void CzvtMuxGeneratorBase<R>::EnableRateControls() {
    const MuxGeneratorIds& ids = m_profile.ids;
    const bool rates = RateListFilled();
    for (int id : {ids.rateKind, ids.rate, ids.rateOn}) {
        EnableControl(id, rates);
    }
    for (int id : {ids.rateKindLabel, ids.rateLabel}) {
        EnableControl(id, rates, true);
    }
}

template <class R> bool CzvtMuxGeneratorBase<R>::RateListFilled() {
    return Control<CCustomComboBox>(m_profile.ids.rateKind).GetCount() > 0;
}

template <class R> void CzvtMuxGeneratorBase<R>::ShowKindRate(int kind) {
    if (kind >= 0 && kind < m_profile.rateKinds) {
        m_rate.Set(m_record.errorRates[static_cast<std::size_t>(kind)]);
    }
}

// Selects the record's rate error type, takes the selection back, shows its rate and the rate
// button; false when the list lacked the type.
template <class R> bool CzvtMuxGeneratorBase<R>::SelectRateKind() {
    const MuxGeneratorIds& ids = m_profile.ids;
    auto& kinds = Control<CCustomComboBox>(ids.rateKind);
    const bool found = kinds.SelectByItemData(m_record.rateErrorKind) == 1;
    const int kind = kinds.GetSelectedItemData();
    if (kind >= 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
    }
    ShowKindRate(kind);
    Control<CTvkBttn>(ids.rateOn).SetValue(m_record.rateGeneration != 0 ? 1 : 0);
    return found;
}

// A repair reads the rate error type back from its list; the empty list of a test without rate
// generation gives the undefined type 255, still named in the code.
template <class R> void CzvtMuxGeneratorBase<R>::TakeRateKind() {
    const int kind = Control<CCustomComboBox>(m_profile.ids.rateKind).GetSelectedItemData();
    m_record.rateErrorKind = kind >= 0 ? static_cast<BYTE>(kind) : BYTE{255};
}

template <class R> void CzvtMuxGeneratorBase<R>::Send(std::uint32_t code, bool sendError) {
    if (m_pUDS == nullptr) {
        return;
    }
    if (m_profile.sendSkipsEcho) {
        m_acceptRefresh = false;
    }
    m_record.manualError = sendError ? 1 : 0;
    m_record.changeWord = code;
    // Only "Send Error" waits under the wait cursor; every other setting goes out at once.
    if (sendError) {
        RunRequest([this] { m_access.send(*m_pUDS, m_record); });
    } else {
        m_access.send(*m_pUDS, m_record);
    }
    m_record.manualError = 0;
}

template <class R> void CzvtMuxGeneratorBase<R>::RefreshFromRecord() {
    const MuxGeneratorIds& ids = m_profile.ids;
    if (!m_acceptRefresh || !IsShown() || !HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        m_acceptRefresh = true;
        return;
    }
    R record{};
    m_access.read(*m_pUDS, record);
    bool miss = false;
    if constexpr (requires { record.framing; }) {
        const int framing = static_cast<int>(record.framing);
        if (HasFraming() && framing != m_shownFraming && (framing == 0 || framing == 1)) {
            FillErrorLists(framing);
        }
    }
    m_record = record;
    m_record.manualError = 0;
    if constexpr (requires { record.framing; }) {
        if (HasFraming()) {
            miss |= Control<CCustomComboBox>(ids.framing)
                        .SelectByItemData(static_cast<std::int32_t>(m_record.framing)) != 1;
        }
    }
    auto& types = Control<CCustomComboBox>(ids.errorType);
    auto& alarms = Control<CCustomComboBox>(ids.alarm);
    miss |= types.SelectByItemData(static_cast<std::int32_t>(m_record.manualErrorType)) != 1;
    miss |= alarms.SelectByItemData(static_cast<std::int32_t>(m_record.alarm)) != 1;
    if (RateListFilled()) {
        miss |= !SelectRateKind();
    }
    const DWORD amount = m_record.manualErrorAmount;
    Control<CCustomComboBox>(ids.amount).SetCurSel(amount == 0 ? 0 : static_cast<int>(amount) - 1);
    Control<CTvkBttn>(ids.alarmOn).SetValue(m_record.alarmOn != 0 ? 1 : 0);
    m_rate.ShowText();
    if (!miss) {
        return;
    }
    std::uint32_t code = m_profile.codes.repair;
    if constexpr (requires { record.framing; }) {
        const int framing =
            HasFraming() ? Control<CCustomComboBox>(ids.framing).GetSelectedItemData() : -1;
        if (framing >= 0) {
            m_record.framing = static_cast<DWORD>(framing);
        }
    }
    const int type = types.GetSelectedItemData();
    if (type >= 0) {
        m_record.manualErrorType = static_cast<decltype(m_record.manualErrorType)>(type);
    }
    const int alarm = alarms.GetSelectedItemData();
    if (alarm >= 0) {
        m_record.alarm = static_cast<decltype(m_record.alarm)>(alarm);
    }
    TakeRateKind();
    Send(code);
}

// The end of the lock gives the rate controls back only when the rate list has items: the
// refresh that follows may be skipped as the echo of an own change.
template <class R> void CzvtMuxGeneratorBase<R>::SetDataControlsEnabled(bool enable) {
    const MuxGeneratorIds& ids = m_profile.ids;
    const bool rates = enable && RateListFilled();
    for (int id : m_profile.combos) {
        EnableControl(id, id == ids.rateKind ? rates : enable);
    }
    EnableControl(ids.rate, rates);
    for (int id : m_profile.lockedButtons) {
        EnableControl(id, id == ids.rateOn ? rates : enable);
    }
}

// A page whose lists follow the framing fills them again at the refresh that follows.
template <class R> void CzvtMuxGeneratorBase<R>::OnLockReleased() {
    if (m_profile.lists == MuxListFill::ByFraming) {
        m_shownFraming = 255;
    }
}

template <class R> void CzvtMuxGeneratorBase<R>::OnFraming() {
    if constexpr (requires { m_record.framing; }) {
        const MuxGeneratorIds& ids = m_profile.ids;
        const int framing = Control<CCustomComboBox>(ids.framing).GetSelectedItemData();
        if (framing < 0 || framing >= 2) {
            return;
        }
        m_record.framing = static_cast<DWORD>(framing);
        std::uint32_t code = m_profile.codes.framing;
        FillErrorLists(framing);
        auto& types = Control<CCustomComboBox>(ids.errorType);
        bool miss =
            types.SelectByItemData(static_cast<std::int32_t>(m_record.manualErrorType)) != 1;
        if (RateListFilled()) {
            miss |= !SelectRateKind();
        }
        if (miss) {
            code = m_profile.codes.framingRepair;
            const int type = types.GetSelectedItemData();
            if (type >= 0) {
                m_record.manualErrorType = static_cast<DWORD>(type);
            }
            TakeRateKind();
        }
        Send(code);
    }
}

template <class R> void CzvtMuxGeneratorBase<R>::OnErrorType() {
    const int type = Control<CCustomComboBox>(m_profile.ids.errorType).GetSelectedItemData();
    if (type >= 0) {
        m_record.manualErrorType = static_cast<decltype(m_record.manualErrorType)>(type);
    }
}

template <class R> void CzvtMuxGeneratorBase<R>::OnAmount() {
    const int index = Control<CCustomComboBox>(m_profile.ids.amount).GetCurSel();
    if (index >= 0) {
        m_record.manualErrorAmount = static_cast<DWORD>(index + 1);
    }
}

template <class R> void CzvtMuxGeneratorBase<R>::OnSendError() {
    if (m_profile.sendErrorReadsCombo) {
        const int type = Control<CCustomComboBox>(m_profile.ids.errorType).GetSelectedItemData();
        if (type >= 0) {
            m_record.manualErrorType = static_cast<decltype(m_record.manualErrorType)>(type & 0xFF);
        }
    }
    Send(m_profile.codes.sendError, true);
}

template <class R> void CzvtMuxGeneratorBase<R>::OnAlarm() {
    const int alarm = Control<CCustomComboBox>(m_profile.ids.alarm).GetSelectedItemData();
    if (alarm < 0) {
        return;
    }
    m_record.alarm = static_cast<decltype(m_record.alarm)>(alarm);
    if (m_record.alarmOn != 0) {
        Send(m_profile.codes.alarmType);
    }
}

template <class R> void CzvtMuxGeneratorBase<R>::OnAlarmOn() {
    m_record.alarmOn = pdh_controls::LatchedOf(*this, m_profile.ids.alarmOn);
    Send(m_profile.codes.alarmOn);
}

template <class R> void CzvtMuxGeneratorBase<R>::OnRateKind() {
    const int kind = Control<CCustomComboBox>(m_profile.ids.rateKind).GetSelectedItemData();
    if (kind < 0 || kind >= m_profile.rateKinds) {
        return;
    }
    ShowKindRate(kind);
    if (m_record.rateGeneration != 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
        Send(m_profile.codes.rateKind);
    }
}

template <class R> void CzvtMuxGeneratorBase<R>::OnRateOn() {
    m_record.rateGeneration = pdh_controls::LatchedOf(*this, m_profile.ids.rateOn);
    const int kind = Control<CCustomComboBox>(m_profile.ids.rateKind).GetSelectedItemData();
    if (kind < 0) {
        return;
    }
    m_record.rateErrorKind = static_cast<BYTE>(kind);
    if (kind >= m_profile.rateKinds) {
        return;
    }
    m_record.errorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
    Send(m_profile.codes.rateOn);
}

template <class R> void CzvtMuxGeneratorBase<R>::OnRateClick() {
    const int selected = Control<CCustomComboBox>(m_profile.ids.rateKind).GetSelectedItemData();
    if (!m_rate.Edit(RateLimitsOf(m_profile.limits, selected))) {
        return;
    }
    const int kind = m_record.rateErrorKind;
    if (m_record.rateGeneration != 0 && kind < m_profile.rateKinds) {
        m_record.errorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
        Send(m_profile.codes.rateValue);
    }
    ReportValue(m_profile.ids.rateRecord, m_rate.RecordedText());
}

template <class R> void CzvtMuxGeneratorBase<R>::OnDefault() {
    if (m_pUDS != nullptr) {
        m_access.restoreDefault(*m_pUDS);
    }
}

template class CzvtMuxGeneratorBase<DS3_M13_GENERATOR_CONFIG>;
template class CzvtMuxGeneratorBase<E3_E13_GENERATOR_CONFIG>;

} // namespace panels
