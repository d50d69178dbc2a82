#pragma once
// What the PDH generator pages share around their user pattern and their error rate: the
// hexadecimal and binary user pattern fields with their keypads, committed when the focus leaves
// the pair, and the rate field with its pop-up, ended with the page.

#include "src/panel_base/PanelBase.h"
#include "src/panel_base/RateField.h"
#include "src/panel_base/UserPatternFields.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace panels {

// The rate and alarm controls of a generator page and the changed-field bits each send names.
struct RateAlarmControls {
    int rateTypeId = 0;
    int rateOnId = 0;
    int alarmId = 0;
    int alarmOnId = 0;
    // The control the macro recorder is told a chosen rate under.
    int rateRecordId = 0;
    std::uint32_t rateTypeBit = 0;
    std::uint32_t ratesBit = 0;
    std::uint32_t rateOnBits = 0;
    std::uint32_t alarmTypeBit = 0;
    std::uint32_t alarmOnBits = 0;
    // A rate type outside the five blanks the rate field (else the field keeps its text).
    bool blankUnknownRate = false;
    // "On"/"Off" of the alarm also takes the selected alarm type into the copy.
    bool alarmOnTakesType = false;
};

// The rate and alarm fields of a page's working copy (a packed record: read and written by value).
class RateAlarmFields {
public:
    virtual ~RateAlarmFields() = default;
    virtual bool RateOn() const = 0;
    virtual void SetRateOn(BYTE on) = 0;
    virtual int RateKind() const = 0;
    virtual void SetRateKind(BYTE kind) = 0;
    // `kind` 0 to 4.
    virtual DWORD Rate(int kind) const = 0;
    virtual void SetRate(int kind, DWORD rate) = 0;
    virtual bool AlarmOn() const = 0;
    virtual void SetAlarmOn(BYTE on) = 0;
    virtual void SetAlarm(BYTE alarm) = 0;
};

// The fields under their common names in a generator record.
template <class Record> class RecordRateAlarmFields final : public RateAlarmFields {
public:
    explicit RecordRateAlarmFields(Record& record) : m_record(record) {}
    bool RateOn() const override { return m_record.rateGeneration != 0; }
    void SetRateOn(BYTE on) override { m_record.rateGeneration = on; }
    int RateKind() const override { return m_record.rateErrorKind; }
    void SetRateKind(BYTE kind) override { m_record.rateErrorKind = kind; }
    DWORD Rate(int kind) const override { return m_record.errorRates[kind]; }
    void SetRate(int kind, DWORD rate) override { m_record.errorRates[kind] = rate; }
    bool AlarmOn() const override { return m_record.alarmOn != 0; }
    void SetAlarmOn(BYTE on) override { m_record.alarmOn = on; }
    void SetAlarm(BYTE alarm) override { m_record.alarm = alarm; }

private:
    Record& m_record;
};

class CzvtPatternGeneratorBase : public CzvtPanelBase {
public:
    CzvtPatternGeneratorBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                             CUpdateDataStruct* data, const PanelParams& params, int hexId,
                             int binaryId, int rateId);

    // Ends an open rate pop-up with IDCANCEL.
    void CloseChildDialog() override;
    bool IsRatePopupOpen() const { return m_rate.IsOpen(); }

protected:
    // Hiding closes a displayed keypad (the focus goes to the sub-page); showing takes the focus
    // and runs the page's own show steps.
    void OnShowWindow(BOOL show) override;
    virtual void OnShown() = 0;
    void OnDestroy() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;
    // The focus left the pattern fields: the page compares its word with the cached record's.
    virtual void CommitUserPattern() = 0;
    // The shared commit rule on the page's record type: `send` when the selected word differs
    // from the cached one, `refresh` (from the cached record) for a word number beyond ten.
    template <class Record, class Send, class Refresh>
    static void Commit(const Record& cached, const Record& working, Send&& send,
                       Refresh&& refresh) {
        switch (PatternCommitOf(cached, working)) {
        case PatternCommit::Send:
            send();
            break;
        case PatternCommit::Refresh:
            refresh();
            break;
        case PatternCommit::Nothing:
            break;
        }
    }

    // The rate and alarm handlers, on the controls and fields a page binds once in its
    // constructor. The sends go through `SendRateAlarm`.
    template <class Record> void BindRateAlarm(const RateAlarmControls& controls, Record& record) {
        m_rateAlarm = controls;
        m_rateAlarmFields = std::make_unique<RecordRateAlarmFields<Record>>(record);
    }
    virtual void SendRateAlarm(std::uint32_t mask) = 0;
    // The limits the rate pop-up offers for a rate type; none for an unknown type.
    virtual std::optional<RateLimits> RateLimitsFor(int rateType) const = 0;
    // The selected item's code; 255 (no selection) when the combo has none.
    int SelectedCode(int comboId);
    // Shows the working copy's rate of a type.
    void ShowRateOf(int rateType);
    void OnRateType();
    void OnRateClick();
    void OnRateOn();
    void OnAlarm();
    void OnAlarmOn();

    UserPatternFields m_pattern;
    RateField m_rate;

private:
    int m_rateId;
    RateAlarmControls m_rateAlarm;
    std::unique_ptr<RateAlarmFields> m_rateAlarmFields;
};

} // namespace panels
