#pragma once
// The gigabit BERT sub-pages of the statistics tab, one port each: the generator (383), which
// edits the port's generator record and sends each change at once with the bits of the fields it
// changed, and the analyzer (384), which shows the port's BERT results and sets the expected
// pattern.

#include "src/opcodes/records/DatacomRecords.h"
#include "src/panel_base/RateField.h"
#include "src/panel_base/UserPatternFields.h"
#include "src/panels/ethernet/EthernetPacketPages.h"

#include <array>
#include <cstdint>
#include <span>

namespace giga_bert {

// What each generator action sends in ChangedFields; `onFocusLoss`: the bits are set by the
// action and go out when the focus leaves the pattern fields.
enum class GeneratorAction : std::uint8_t {
    Framing,
    FramingCorrected,
    RecordCorrected,
    TestPattern,
    Invert,
    PatternSlot,
    PatternTyped,
    SendError,
    RateKind,
    RateValue,
    RateOnOff,
    AlarmOnOff,
    AlarmType,
};
struct ChangedFieldsRow {
    GeneratorAction action;
    DWORD bits;
    bool onFocusLoss;
};
inline constexpr std::array<ChangedFieldsRow, 13> kChangedFields = {{
    {GeneratorAction::Framing, 0x0001, false},
    {GeneratorAction::FramingCorrected, 0x1401, false},
    {GeneratorAction::RecordCorrected, 0x1021, false},
    {GeneratorAction::TestPattern, 0x0002, false},
    {GeneratorAction::Invert, 0x0010, false},
    {GeneratorAction::PatternSlot, 0x0008, false},
    {GeneratorAction::PatternTyped, 0x0004, true},
    {GeneratorAction::SendError, 0x00E0, false},
    {GeneratorAction::RateKind, 0x0400, false},
    {GeneratorAction::RateValue, 0x0200, false},
    {GeneratorAction::RateOnOff, 0x0700, false},
    {GeneratorAction::AlarmOnOff, 0x1800, false},
    {GeneratorAction::AlarmType, 0x1000, false},
}};
DWORD ChangedFieldsOf(GeneratorAction action);

// The generator's lists by the port's interface: framing and alarm types by whether the port is
// gigabit; manual error types and rate error kinds by speed (10 Mbit/s: bit and idle errors, else
// bit and symbol errors) and framing (a framing above 2 takes framing 2's lists).
std::span<const int> FramingsOf(bool gigabit);
std::span<const int> AlarmTypesOf(bool gigabit);
std::span<const int> ErrorTypesOf(DWORD speed, int framing);
std::span<const int> RateKindsOf(DWORD speed, int framing);

// "2.5 E-5": an error ratio with one decimal and the magnitude of its exponent.
std::string RatioText(double ratio);

} // namespace giga_bert

class CzvtEthernetGIGGenerator : public ethernet_stat::CEthernetSubPageBase {
public:
    static constexpr int IDD = 383;
    static constexpr int IDC_TITLE_GEN = 2518;
    static constexpr int IDC_FRAMING_LABEL = 2519;
    static constexpr int IDC_FRAMING = 4132;
    static constexpr int IDC_PATTERN_LABEL = 2520;
    static constexpr int IDC_PATTERN = 4133;
    static constexpr int IDC_INVERT = 4134;
    static constexpr int IDC_USER_HEAD = 2527;
    static constexpr int IDC_SLOT_LABEL = 2528;
    static constexpr int IDC_SLOT = 4135;
    static constexpr int IDC_HEX_LABEL = 2530;
    static constexpr int IDC_HEX = 4136;
    static constexpr int IDC_BINARY_LABEL = 2531;
    static constexpr int IDC_BINARY = 4137;
    static constexpr int IDC_RATE_HEAD = 2540;
    static constexpr int IDC_RATE_ON = 4144;
    static constexpr int IDC_RATE_KIND = 4141;
    static constexpr int IDC_RATE_LABEL = 3030;
    static constexpr int IDC_RATE = 4142;
    static constexpr int IDC_MANUAL_HEAD = 4149;
    static constexpr int IDC_ERROR_TYPE_LABEL = 2535;
    static constexpr int IDC_ERROR_TYPE = 4138;
    static constexpr int IDC_AMOUNT_LABEL = 2536;
    static constexpr int IDC_AMOUNT = 4140;
    static constexpr int IDC_SEND_ERROR = 4139;
    static constexpr int IDC_ALARM_HEAD = 2542;
    static constexpr int IDC_ALARM_ON = 4145;
    static constexpr int IDC_ALARM = 4143;
    static constexpr int IDC_DEFAULT = 4147;
    static constexpr int IDC_START_STOP = 4148;
    static constexpr int IDC_PANEL = 4146;
    // The rate picker's limits: 1.0x10E-2 to 1.0x10E-9.
    static constexpr ErrorRateCode kHighestRate = 0x01000002;
    static constexpr ErrorRateCode kLowestRate = 0x01000009;

    CzvtEthernetGIGGenerator(CWnd& tab, CUpdateDataStruct* data, int port);
    ~CzvtEthernetGIGGenerator() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    // Items 129 and 130 with the record the tab read.
    void RefreshFromRecord(const GIGA_BERT_GENERATOR_CONFIG& record);
    void OnTestCaseChanged(const TEST_CASE_CONFIG& testCase);
    int OwningTest() const { return m_owningTest; }
    bool AcceptsUpdates() const { return m_accept; }
    const GIGA_BERT_GENERATOR_CONFIG& WorkingCopy() const { return m_record; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void SetCaptions() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;
    bool PreTranslateKey(int virtualKey) override;

private:
    void Send(giga_bert::GeneratorAction action);
    void ReadInterface();
    bool Gigabit() const;
    DWORD Speed() const;
    void FillErrorLists(int framing);
    void ShowRateOfKind(int kind);
    void EnableUserPattern(bool enable);
    void ShowSlot(int slot);

    void OnFraming();
    void OnTestPattern();
    void OnInvert();
    void OnSlot();
    void OnTyped(int controlId);
    void OnErrorType();
    void OnAmount();
    void OnSendError();
    void OnRateKind();
    void OnRateClick();
    void OnRateOn();
    void OnAlarmOn();
    void OnAlarmType();
    void OnDefault();
    void OnStartStop();

    GIGA_BERT_GENERATOR_CONFIG m_record{};
    INTERFACE_SETUP m_interface{};
    bool m_accept = true;
    panels::UserPatternFields m_pattern;
    panels::RateField m_rate;
};

class CzvtEthernetGIGAnalyzer : public ethernet_stat::CEthernetSubPageBase {
public:
    static constexpr int IDD = 384;
    static constexpr int IDC_TITLE_AN = 4151;
    static constexpr int IDC_PATTERN = 1120;
    static constexpr int IDC_FRAMING = 1115;
    static constexpr int IDC_INVERT = 4150;
    static constexpr int IDC_TIMER = 1393;
    static constexpr int IDC_START_STOP = 1730;
    static constexpr int IDC_RESET = 1373;
    static constexpr int IDC_HISTORY_RESET = 1381;
    static constexpr int IDC_PANEL = 4122;
    static constexpr int IDC_LOS_LABEL = 1095;
    static constexpr int IDC_LOS_HISTORY = 4158;
    static constexpr int IDC_LOS_CURRENT = 4164;
    static constexpr int IDC_LOS_SECONDS = 4175;
    static constexpr int IDC_FREQUENCY = 4192;
    static constexpr int IDC_OFFSET_MIN = 4196;
    static constexpr int IDC_OFFSET_MAX = 4197;
    // The current lamps that follow the run (LOS's apart).
    static constexpr std::array<int, 6> IDC_CURRENT_LAMPS = {4167, 4190, 4169, 4165, 4166, 4168};

    // One condition's row: the record offset of its current byte (history next, then seconds,
    // count and ratio), its lamps and value fields (-1 none).
    struct Row {
        int offset;
        int history;
        int current;
        int label;
        int seconds;
        int count;
        int ratio;
    };
    static constexpr std::array<Row, 6> kRows = {{
        {6, 4158, 4164, 1095, 4175, -1, -1},
        {12, 4159, 4165, 4170, 4176, -1, -1},
        {18, 4160, 4166, 4171, 4177, -1, -1},
        {24, 4161, 4167, 4172, 4178, 4181, 4184},
        {42, 4162, 4168, 4173, 4179, 4182, 4185},
        {60, 4163, 4169, 4174, 4180, 4183, 4186},
    }};

    CzvtEthernetGIGAnalyzer(CWnd& tab, CUpdateDataStruct* data, int port);
    ~CzvtEthernetGIGAnalyzer() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    void RefreshFromCache();
    void OnTestCaseChanged(const TEST_CASE_CONFIG& testCase);
    int OwningTest() const { return m_owningTest; }
    bool IsGigabit() const { return m_gigabit; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void SetCaptions() override;

private:
    void EnableCurrentLamps(bool enable);
    void FollowRunFlag();
    void Send(DWORD changed);
    void OnPattern();
    void OnFraming();
    void OnInvert();
    void OnStartStop();
    void OnReset();
    void OnHistoryReset();

    GIGA_BERT_ANALYZER m_record{};
    bool m_gigabit = false;
};
