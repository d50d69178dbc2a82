/*
 * Runs the transmit-side page of the 140 Mbit/s interface for panels 58 and 60, which share one
 * dialog and differ by profile. A record read from the data object goes through RefreshFromRecord,
 * which fills the lists, sets the control states and keeps the record in m_config. User actions
 * take the other way: a handler edits m_config, and Send passes the whole copy on with a mask of
 * the changed fields. An m_config of size 0 means that nothing has been drawn yet, so the next
 * drawn record builds the lists from scratch. The echo of most sends is not drawn, so those
 * handlers must bring the page up to date themselves.
 */
#include "src/panels/ecarrier/E4_E34Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PanelConventions.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/E4E0Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e4_generator_dlg {

using namespace e4_generator;
using namespace pdh_controls;

// Filled by position, so the order here must follow the members of GeneratorIds. Two swapped ids
// of the same type would still compile and would put a control in the wrong place.
constexpr GeneratorIds kIds{IDC_TITLE,
                            IDC_PANEL_CONFIG,
                            IDC_FRAMING_LABEL,
                            IDC_FRAMING,
                            IDC_PATTERN_LABEL,
                            IDC_PATTERN,
                            IDC_INVERT_TX,
                            IDC_USER_PATTERN_LABEL,
                            IDC_WORD_LABEL,
                            IDC_WORD,
                            IDC_HEX_LABEL,
                            IDC_HEX,
                            IDC_BINARY_LABEL,
                            IDC_BINARY,
                            IDC_DEFAULT,
                            IDC_MANUAL_HEAD,
                            IDC_ERROR_TYPE_LABEL,
                            IDC_ERROR_TYPE,
                            IDC_AMOUNT_LABEL,
                            IDC_AMOUNT,
                            IDC_SEND_ERROR,
                            IDC_RATE_HEAD,
                            IDC_RATE_TYPE,
                            IDC_RATE_LABEL,
                            IDC_RATE,
                            IDC_RATE_ON,
                            IDC_ALARM_HEAD,
                            IDC_ALARM,
                            IDC_ALARM_ON,
                            IDC_RATE_RECORD};
constexpr auto kControls = GeneratorControls(kIds);
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// ProfileOf picks these rows by index: 0 is panel 58, 1 is panel 60. The last value is the help
// column, used as index into both kHelp and HelpEntry::ids, so it must be 0 or 1.
constexpr PanelProfile kProfiles[] = {
    {58, panels::kSlotE4Owner, false, 97009, 0},
    {60, panels::kSlotE3InE4Owner, true, 407, 1},
};

// (control, help id of panel 58, of panel 60).
struct HelpEntry {
    int id;
    DWORD ids[2];
};
// The title must stay the first row, because Params takes entry 0 as the page's default help id.
// For panel 60 that gives 0x6B020.
constexpr HelpEntry kHelpEntries[] = {
    {IDC_TITLE, {0x6B013, 0x6B020}},
    {IDC_FRAMING_LABEL, {0x6B014, 0x6B020}},
    {IDC_FRAMING, {0x6B014, 0x6B020}},
    {IDC_INVERT_TX, {0x6B015, 0x6B020}},
    {IDC_PATTERN_LABEL, {0x6B016, 0x6B020}},
    {IDC_PATTERN, {0x6B016, 0x6B020}},
    {IDC_WORD_LABEL, {0x6B017, 0x6B020}},
    {IDC_USER_PATTERN_LABEL, {0x6B017, 0x6B020}},
    {IDC_WORD, {0x6B017, 0x6B020}},
    {IDC_HEX_LABEL, {0x6B018, 0x6B020}},
    {IDC_HEX, {0x6B018, 0x6B020}},
    {IDC_BINARY_LABEL, {0x6B018, 0x6B020}},
    {IDC_BINARY, {0x6B018, 0x6B020}},
    {IDC_MANUAL_HEAD, {0x6B019, 0x6B026}},
    {IDC_ERROR_TYPE_LABEL, {0x6B01A, 0x6B027}},
    {IDC_ERROR_TYPE, {0x6B01A, 0x6B027}},
    {IDC_AMOUNT_LABEL, {0x6B01B, 0x6B028}},
    {IDC_AMOUNT, {0x6B01B, 0x6B028}},
    {IDC_SEND_ERROR, {0x6B01C, 0x6B029}},
    {IDC_RATE_LABEL, {0x6B01D, 0x6B02A}},
    {IDC_RATE_TYPE, {0x6B01D, 0x6B02A}},
    {IDC_RATE_HEAD, {0x6B01D, 0x6B02A}},
    {IDC_RATE_ON, {0x6B01D, 0x6B02A}},
    {IDC_RATE, {0x6B01F, 0x6B02C}},
    {IDC_ALARM_HEAD, {0x6B01E, 0x6B02B}},
    {IDC_ALARM, {0x6B01E, 0x6B02B}},
    {IDC_ALARM_ON, {0x6B01E, 0x6B02B}},
    {IDC_DEFAULT, {0x8700D, 0x8700D}},
    {IDC_PANEL_CONFIG, {0x8700C, 0x8700C}},
};
constexpr std::size_t kHelpCount = std::size(kHelpEntries);
// Makes one panel's help table out of the shared two-column list, at compile time, so a column
// outside 0 and 1 fails the build. The single id goes into both help slots of a row: for column 1,
// IDC_RATE yields {IDC_RATE, 0x6B02C, 0x6B02C}.
constexpr std::array<ui::HelpRow, kHelpCount> HelpColumn(int column) {
    std::array<ui::HelpRow, kHelpCount> rows{};
    for (std::size_t i = 0; i < kHelpCount; ++i) {
        const DWORD id = kHelpEntries[i].ids[column];
        rows[i] = {kHelpEntries[i].id, id, id};
    }
    return rows;
}
constexpr std::array<ui::HelpRow, kHelpCount> kHelp[] = {HelpColumn(0), HelpColumn(1)};

// Turns a profile into the base class's settings. It takes the profile as an argument because the
// constructor calls it while initialising the base, before m_profile exists.
panels::PanelParams Params(const PanelProfile& profile) {
    panels::PanelParams params;
    params.pageId = profile.panelId;
    params.ownershipSlot = profile.ownershipSlot;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = profile.windowHelpId;
    params.help = kHelp[profile.helpColumn];
    params.helpDefault = kHelpEntries[0].ids[profile.helpColumn];
    params.helpDefaultSdh = params.helpDefault;
    params.helpShiftHalves = true;
    params.byteFieldKeys = true;
    return params;
}

constexpr int kPatternCodes = 14;
constexpr int kErrorTypeCodes = 4;
constexpr int kRateTypeCodes = 3;
constexpr int kAlarmCodes = 5;
// The testPattern code at which UpdateUserPatternControls opens the word number and the hex and
// binary fields for editing.
constexpr int kUserPattern = 12;
constexpr int kCombos[] = {IDC_FRAMING, IDC_PATTERN,   IDC_WORD, IDC_ERROR_TYPE,
                           IDC_AMOUNT,  IDC_RATE_TYPE, IDC_ALARM};
// Controls a control state enables (state index, control).
constexpr std::pair<int, int> kStateControls[] = {
    {kStateFraming, IDC_FRAMING},      {kStatePattern, IDC_PATTERN},
    {kStateInvert, IDC_INVERT_TX},     {kStateSendError, IDC_SEND_ERROR},
    {kStateErrorType, IDC_ERROR_TYPE}, {kStateAmount, IDC_AMOUNT},
    {kStateRateOn, IDC_RATE_ON},       {kStateRate, IDC_RATE},
    {kStateRateType, IDC_RATE_TYPE},   {kStateAlarm, IDC_ALARM},
};

// Bilingual captions (English, French) the page sets.
struct Caption {
    int id;
    const char* text[2];
    bool button;
};
// The button flag must agree with the control's real class, because ApplyCaptions uses it to
// choose between CTvkBttn and CTvkStatic.
constexpr Caption kCaptions[] = {
    {IDC_FRAMING_LABEL, {"Framing", "Trames"}, false},
    {IDC_PATTERN_LABEL, {"Test Pattern", "Test Pattern"}, false},
    {IDC_USER_PATTERN_LABEL, {"User Pattern", "Configuration d'Utilisateur"}, false},
    {IDC_WORD_LABEL, {"Pattern", "Pattern"}, false},
    {IDC_HEX_LABEL, {"Hex Display", "Affichage en Hex"}, false},
    {IDC_BINARY_LABEL, {"Binary Display", "Affichage en Binaire"}, false},
    {IDC_MANUAL_HEAD, {"Manual Error Generation", "Génération Manuelle Des Erreurs"}, false},
    {IDC_ERROR_TYPE_LABEL, {"Error Type ", "Type d'Erreur"}, false},
    {IDC_AMOUNT_LABEL, {"Amount of Errors", "Nombre d'Erreurs"}, false},
    {IDC_RATE_HEAD, {"Error Generation", "Génération de Taux d'erreurs"}, false},
    {IDC_RATE_LABEL, {"Rate", "Taux"}, false},
    {IDC_ALARM_HEAD, {"Alarm Generation", "Génération d'alarme"}, false},
    {IDC_DEFAULT, {"Default", "Défaut"}, true},
    {IDC_PANEL_CONFIG, {"Panel Config.", "Configuration"}, true},
    {IDC_SEND_ERROR, {"Send Error", "Envoyer"}, true},
    {IDC_INVERT_TX, {"Invert TX", "Inverser TX"}, true},
};

} // namespace e4_generator_dlg

namespace e4_generator {

// Any id other than 60 gets the profile of panel 58. The reference points to a constant table, so
// it stays valid for the life of the program.
const PanelProfile& ProfileOf(int panelId) {
    return panelId == 60 ? e4_generator_dlg::kProfiles[1] : e4_generator_dlg::kProfiles[0];
}

// Lists the set bits of the mask in ascending order, looking at the first `count` bits only. Mask
// 0b1011 with count 4 gives 0, 1, 3; with count 3 it gives 0, 1. A zero mask gives an empty list.
// The bound of 32 keeps the shift within the width of the mask, since a longer shift is undefined.
std::vector<int> OfferedCodes(std::uint32_t mask, int count) {
    std::vector<int> codes;
    for (int code = 0; code < count && code < 32; ++code) {
        if ((mask & (1u << code)) != 0) {
            codes.push_back(code);
        }
    }
    return codes;
}

// Types 0 and 2 share one pair of limits, and type 1 differs from them in the first value. Any
// other type, a negative one included, gets the same value twice.
panels::RateLimits RateLimitsOfType(int rateType) {
    switch (rateType) {
    case 0:
    case 2:
        return {0x09090002, 0x00010009};
    case 1:
        return {0x01000002, 0x00010009};
    default:
        return {0x01000002, 0x01000002};
    }
}

} // namespace e4_generator

CzvtE4_E34Generator::CzvtE4_E34Generator(CWnd* host, CUpdateDataStruct* data, int panelId)
    : CzvtPatternGeneratorBase(e4_generator_dlg::kTemplate, host, data,
                               e4_generator_dlg::Params(e4_generator::ProfileOf(panelId)),
                               e4_generator::IDC_HEX, e4_generator::IDC_BINARY,
                               e4_generator::IDC_RATE),
      m_profile(e4_generator::ProfileOf(panelId)) {
    using namespace e4_generator;
    // Hands the shared rate and alarm handling this page's control ids, its changed-field bits and
    // m_config, so that both work on the same settings copy. Their sends come back through
    // SendRateAlarm.
    BindRateAlarm({IDC_RATE_TYPE, IDC_RATE_ON, IDC_ALARM, IDC_ALARM_ON, IDC_RATE_RECORD,
                   kRateTypeBit, kRatesBit, kRateOnBits, kAlarmTypeBit, kAlarmOnBits, true, true},
                  m_config);
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapCommand(IDC_WORD, CBN_SELCHANGE, [this] { OnWordNumber(); });
    MapCommand(IDC_ERROR_TYPE, CBN_SELCHANGE, [this] { OnErrorType(); });
    MapCommand(IDC_AMOUNT, CBN_SELCHANGE, [this] { OnAmount(); });
    MapCommand(IDC_RATE_TYPE, CBN_SELCHANGE, [this] { OnRateType(); });
    MapCommand(IDC_ALARM, CBN_SELCHANGE, [this] { OnAlarm(); });
    MapCommand(IDC_HEX, EN_CHANGE, [this] { OnFieldChange(IDC_HEX); });
    MapCommand(IDC_BINARY, EN_CHANGE, [this] { OnFieldChange(IDC_BINARY); });
    MapCommand(IDC_RATE, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(IDC_INVERT_TX, [this] { OnInvertTx(); });
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapClick(IDC_RATE_ON, [this] { OnRateOn(); });
    MapClick(IDC_ALARM_ON, [this] { OnAlarmOn(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Creation comes last, so that the bindings and handlers above are in place before the window
    // exists and can send its first message.
    Create(host);
}

// The window is destroyed here, while this class's members and overrides still exist. Once a base
// destructor runs, virtual calls no longer reach this class.
CzvtE4_E34Generator::~CzvtE4_E34Generator() {
    DestroyWindow();
}

BOOL CzvtE4_E34Generator::OnInitDialog() {
    using namespace e4_generator;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    // Start value until ApplyControlMasks works out the states from a record's two mask words.
    m_states.fill(3);
    m_bRunning = true;
    ReadTestCaseCopy();
    ReadTestAndWording();
    if (HasTest()) {
        SetCopyStartedFlag(255);
    }
    ApplyPageFont(e4_generator_dlg::kCombos);
    const int rate[] = {IDC_RATE};
    ApplyPageFont(rate);
    pdh_controls::StyleCombos(*this, e4_generator_dlg::kCombos);
    m_pattern.Setup();
    auto& amount = Control<CCustomComboBox>(IDC_AMOUNT);
    // The item at index n - 1 shows n and carries n as its data. OnAmount relies on this order
    // when it takes index + 1 as the amount, so index 4 means 5 errors.
    for (int n = 1; n <= 50; ++n) {
        const int item = amount.AddString(std::to_string(n));
        amount.SetItemData(item, static_cast<std::uintptr_t>(n));
    }
    auto& word = Control<CCustomComboBox>(IDC_WORD);
    // Words are shown as 1 to 10 but carry 0 to 9, the index into userPatterns: the item "3"
    // stands for userPatterns[2].
    for (int n = 0; n < 10; ++n) {
        const int item = word.AddString(std::to_string(n + 1));
        word.SetItemData(item, static_cast<std::uintptr_t>(n));
    }
    // Size 0 makes the first drawn record fill all lists, whatever its masks say.
    m_config = E4_GENERATOR_CONFIG{};
    UpdateCaptions();
    return TRUE;
}

void CzvtE4_E34Generator::ApplyCaptions() {
    using namespace e4_generator;
    const TextTable& titles = IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(titles.Text(static_cast<std::size_t>(PanelId())));
    // Only language 1 selects the French column; any other value falls back to English.
    const int language = g_nLanguage == 1 ? 1 : 0;
    for (const auto& caption : e4_generator_dlg::kCaptions) {
        if (caption.button) {
            Control<CTvkBttn>(caption.id).SetCaption(caption.text[language]);
        } else {
            Control<CTvkStatic>(caption.id).SetCaption(caption.text[language]);
        }
    }
}

// The event's own data is not used. A record event reads the settings again through m_pUDS, so the
// page draws what the data object holds at that moment.
void CzvtE4_E34Generator::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    switch (itemId) {
    case kTestCaseItem:
        UpdateTestCase();
        break;
    case kRecordItem:
        RefreshFromRecord();
        break;
    case kRoundTripDelayItem:
        ApplyRoundTripDelayLock();
        break;
    default:
        break;
    }
}

void CzvtE4_E34Generator::RefreshFromRecord() {
    // Without a data object the zeroed record is passed on as it is.
    E4_GENERATOR_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetE4GeneratorConfig(record, 0);
    }
    RefreshFromRecord(record);
}

// A code not in the list selects the first item; it needs correcting when the control is usable
// and its list offers something.
bool CzvtE4_E34Generator::SelectChecked(int comboId, std::int32_t code, int state) {
    auto& combo = Control<CCustomComboBox>(comboId);
    // The selection stands first in the condition, so it is made even when the control is not
    // usable or its list is empty. With codes 0, 1 and 2 offered, code 9 returns true on a usable
    // control and asks for a correction; on an unusable one it returns false.
    return combo.SelectByItemData(code) != 1 && Usable(state) && combo.GetCount() > 0;
}

void CzvtE4_E34Generator::RefreshFromRecord(const E4_GENERATOR_CONFIG& record) {
    using namespace e4_generator;
    using pdh_controls::FillOfferedCodes;
    // The record is drawn whoever owns the generator: only the echo skip, the shown state and the
    // lock hold it back.
    const bool armed = EchoSkipArmed();
    // `armed` is read before this call, so the decision below rests on the earlier state. The call
    // also runs for a hidden or locked page. Despite what the name suggests, a true `armed` lets
    // the record be drawn and a false one skips it.
    PassEchoSkip();
    if (!armed || !IsShown() || !IsPanelEnabled()) {
        return;
    }
    // True after OnInitDialog or OnLockReleased has emptied the copy. The framing list is filled
    // only then, because it depends on the profile and not on the record.
    const bool first = m_config.size == 0;
    if (first) {
        Control<CCustomComboBox>(IDC_FRAMING)
            .FillFromTextIds(E4FramingIds(m_profile.e3InE4), g_strE4Framing);
    }
    // Lists are refilled only when their mask differs from the one drawn last. These comparisons
    // need the old m_config, so they must all come before the record is copied into it.
    if (first || record.allowedPatterns != m_config.allowedPatterns) {
        FillOfferedCodes(Control<CCustomComboBox>(IDC_PATTERN), record.allowedPatterns,
                         e4_generator_dlg::kPatternCodes, g_strE4Patterns);
    }
    if (first || record.allowedManualErrorTypes != m_config.allowedManualErrorTypes) {
        FillOfferedCodes(Control<CCustomComboBox>(IDC_ERROR_TYPE), record.allowedManualErrorTypes,
                         e4_generator_dlg::kErrorTypeCodes, g_strE4GeneratorErrorTypes);
    }
    if (first || record.allowedRateErrorTypes != m_config.allowedRateErrorTypes) {
        FillOfferedCodes(Control<CCustomComboBox>(IDC_RATE_TYPE), record.allowedRateErrorTypes,
                         e4_generator_dlg::kRateTypeCodes, g_strE4GeneratorRateErrorTypes);
    }
    if (first || record.allowedAlarms != m_config.allowedAlarms) {
        FillOfferedCodes(Control<CCustomComboBox>(IDC_ALARM), record.allowedAlarms,
                         e4_generator_dlg::kAlarmCodes, g_strE4GeneratorAlarms);
    }
    if (record.controlMaskHigh != m_config.controlMaskHigh ||
        record.controlMaskLow != m_config.controlMaskLow) {
        ApplyControlMasks(record.controlMaskHigh, record.controlMaskLow);
    }
    m_config = record;
    // Must follow ApplyControlMasks: for the amount, send, rate and rate-on controls the content
    // of the lists has the last word over the control states.
    ApplyListStates();
    // `|=` evaluates each call, whereas `||` would stop at the first correction and leave the
    // later combos without a selection.
    bool correction = SelectChecked(IDC_FRAMING, m_config.framing, kStateFraming);
    correction |= SelectChecked(IDC_PATTERN, m_config.testPattern, kStatePattern);
    correction |= SelectChecked(IDC_WORD, m_config.userPatternInUse, kStateWord);
    UpdateUserPatternControls();
    Control<CTvkBttn>(IDC_INVERT_TX).SetValue(m_config.invertPattern != 0 ? 1 : 0);
    correction |= SelectChecked(IDC_ERROR_TYPE, m_config.manualErrorType, kStateErrorType);
    correction |= SelectChecked(IDC_AMOUNT, static_cast<std::int32_t>(m_config.manualErrorAmount),
                                kStateAmount);
    correction |= SelectChecked(IDC_RATE_TYPE, m_config.rateErrorKind, kStateRateType);
    // Takes the type from the combo and not from the record, because SelectChecked may just have
    // fallen back to the first item.
    ShowRateOf(Control<CCustomComboBox>(IDC_RATE_TYPE).GetSelectedItemData());
    correction |= SelectChecked(IDC_ALARM, m_config.alarm, kStateAlarm);
    Control<CTvkBttn>(IDC_ALARM_ON).SetValue(m_config.alarmOn != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_RATE_ON).SetValue(m_config.rateGeneration != 0 ? 1 : 0);
    // One rejected code is enough to take all seven fields from the combos and send them together.
    // Codes that were accepted read back unchanged, so only the fallbacks alter the settings. The
    // echo of this send is drawn.
    if (correction) {
        const auto take = [this](int id) -> std::optional<int> {
            auto& combo = Control<CCustomComboBox>(id);
            // An empty list has no code to offer, so the field keeps the record's value.
            if (combo.GetCount() == 0) {
                return std::nullopt;
            }
            return combo.GetSelectedItemData();
        };
        if (auto v = take(IDC_FRAMING)) {
            m_config.framing = static_cast<BYTE>(*v);
        }
        if (auto v = take(IDC_PATTERN)) {
            m_config.testPattern = static_cast<BYTE>(*v);
        }
        if (auto v = take(IDC_WORD)) {
            m_config.userPatternInUse = static_cast<BYTE>(*v);
        }
        if (auto v = take(IDC_ERROR_TYPE)) {
            m_config.manualErrorType = static_cast<BYTE>(*v);
        }
        if (auto v = take(IDC_AMOUNT)) {
            m_config.manualErrorAmount = static_cast<DWORD>(*v);
        }
        if (auto v = take(IDC_RATE_TYPE)) {
            m_config.rateErrorKind = static_cast<BYTE>(*v);
        }
        if (auto v = take(IDC_ALARM)) {
            m_config.alarm = static_cast<BYTE>(*v);
        }
        Send(kCorrectionBits, true);
    }
}

// Stores a state for each index, then enables only the controls paired in kStateControls. The word
// number has a state but no pair there, because UpdateUserPatternControls decides about its
// fields.
void CzvtE4_E34Generator::ApplyControlMasks(std::uint32_t high, std::uint32_t low) {
    for (unsigned i = 0; i < m_states.size(); ++i) {
        m_states[i] = static_cast<int>(panels::ControlStateOf(high, low, i));
    }
    for (const auto& [state, id] : e4_generator_dlg::kStateControls) {
        EnableControl(id, Usable(state));
    }
}

// After each refresh the injection controls are usable by what their lists offer.
void CzvtE4_E34Generator::ApplyListStates() {
    using namespace e4_generator;
    const bool manual = Control<CCustomComboBox>(IDC_ERROR_TYPE).GetCount() > 0;
    const bool rates = Control<CCustomComboBox>(IDC_RATE_TYPE).GetCount() > 0;
    const bool alarms = Control<CCustomComboBox>(IDC_ALARM).GetCount() > 0;
    EnableControl(IDC_AMOUNT, manual);
    EnableControl(IDC_SEND_ERROR, manual);
    EnableControl(IDC_RATE_ON, rates);
    EnableControl(IDC_RATE, rates);
    // The alarm button has no entry in kStateControls, so ApplyControlMasks never touches it and
    // its list decides here.
    EnableControl(IDC_ALARM_ON, alarms);
}

// A start or stop of the test: the three injection buttons follow the run and their lists.
void CzvtE4_E34Generator::ApplyRunningState() {
    using namespace e4_generator;
    // A running test does not enable a button whose list is empty; a stopped one disables all
    // three. The combos and the amount keep their state.
    EnableControl(IDC_SEND_ERROR,
                  m_bRunning && Control<CCustomComboBox>(IDC_ERROR_TYPE).GetCount() > 0);
    EnableControl(IDC_RATE_ON,
                  m_bRunning && Control<CCustomComboBox>(IDC_RATE_TYPE).GetCount() > 0);
    EnableControl(IDC_ALARM_ON, m_bRunning && Control<CCustomComboBox>(IDC_ALARM).GetCount() > 0);
}

// The fields can be edited only when pattern 12 is selected, bit 1 of the high control mask is set
// and the page is not locked. The labels ignore the lock, so they still show that a user pattern
// is in use.
void CzvtE4_E34Generator::UpdateUserPatternControls() {
    using namespace e4_generator;
    const bool user = m_config.testPattern == e4_generator_dlg::kUserPattern &&
                      (m_config.controlMaskHigh & 0x2u) != 0;
    const bool unlocked = IsPanelEnabled();
    for (int id : {IDC_WORD, IDC_HEX, IDC_BINARY}) {
        EnableControl(id, user && unlocked);
    }
    for (int id : {IDC_WORD_LABEL, IDC_HEX_LABEL, IDC_BINARY_LABEL}) {
        Control<CTvkStatic>(id).Enable(user);
    }
    // The word is shown even when another pattern is selected. A number of 10 or more would read
    // past the words, so the fields then keep what they show.
    if (m_config.userPatternInUse < 10) {
        m_pattern.Show(m_config.userPatterns[m_config.userPatternInUse]);
    }
}

// IDC_PANEL_CONFIG is not in the list, so a lock leaves it as it is. Enabling looks at neither
// states nor lists; the next drawn record narrows that down again.
void CzvtE4_E34Generator::SetDataControlsEnabled(bool enable) {
    using namespace e4_generator;
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_WORD, IDC_ERROR_TYPE, IDC_AMOUNT, IDC_RATE_TYPE,
                   IDC_ALARM, IDC_HEX, IDC_BINARY, IDC_RATE, IDC_ALARM_ON, IDC_DEFAULT, IDC_RATE_ON,
                   IDC_SEND_ERROR, IDC_INVERT_TX}) {
        EnableControl(id, enable);
    }
}

void CzvtE4_E34Generator::OnStartedFlagChanged(std::uint8_t started) {
    m_bRunning = started != 0;
    ApplyRunningState();
}

// The lock's end draws the page again from an empty copy.
void CzvtE4_E34Generator::OnLockReleased() {
    m_config = E4_GENERATOR_CONFIG{};
    m_bRunning = true;
}

// `armEcho`: the echo of this send is drawn (framing, corrections and typed words); any other
// send skips it once.
int CzvtE4_E34Generator::SelectedItemData(int comboId) {
    // The handlers take a negative result as "nothing selected" and leave m_config alone.
    return Control<CCustomComboBox>(comboId).GetSelectedItemData();
}

// A locked page or a missing data object drops the send without notice, but the caller's edit
// stays in m_config until a drawn record replaces it.
void CzvtE4_E34Generator::Send(std::uint32_t mask, bool armEcho) {
    if (!IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    // The whole record travels each time; this mask tells which of its fields were changed.
    m_config.changeWord = mask;
    // Done before the request, so that the skip is already in force when the echo arrives.
    if (!armEcho) {
        ClearEchoSkip();
    }
    RunRequest([this] { m_pUDS->SetE4GeneratorConfig(m_config); });
}

// Records that arrive while the page is hidden are not drawn, so the current one is read again
// here. The delay lock comes after the refresh, which sets enabled states of its own.
void CzvtE4_E34Generator::OnShown() {
    UpdateTestCase();
    RefreshFromRecord();
    UpdateCaptions();
    ApplyRoundTripDelayLock();
}

// Compares the typed words in m_config with a freshly read record through Commit, which gets one
// callback to send the words and one to redraw the record just read. The second holds `cached` by
// reference, so it must not be called after this method returns.
void CzvtE4_E34Generator::CommitUserPattern() {
    if (m_pUDS == nullptr) {
        return;
    }
    E4_GENERATOR_CONFIG cached{};
    m_pUDS->GetE4GeneratorConfig(cached, 0);
    Commit(
        cached, m_config, [this] { Send(e4_generator::kUserWordsBit, true); },
        [this, &cached] { RefreshFromRecord(cached); });
}

void CzvtE4_E34Generator::OnFraming() {
    const int code = SelectedItemData(e4_generator::IDC_FRAMING);
    if (code < 0) {
        return;
    }
    m_config.framing = static_cast<BYTE>(code);
    // The echo is drawn here, so lists and control masks that change with the framing reach the
    // page.
    Send(e4_generator::kFramingBit, true);
}

void CzvtE4_E34Generator::OnPattern() {
    const int code = SelectedItemData(e4_generator::IDC_PATTERN);
    if (code < 0) {
        return;
    }
    m_config.testPattern = static_cast<BYTE>(code);
    // The echo of this send is skipped, so the word fields must be switched here. Going from 12 to
    // another code disables them at once.
    UpdateUserPatternControls();
    Send(e4_generator::kPatternBit);
}

void CzvtE4_E34Generator::OnInvertTx() {
    m_config.invertPattern = pdh_controls::LatchedOf(*this, e4_generator::IDC_INVERT_TX);
    Send(e4_generator::kInvertBit);
}

void CzvtE4_E34Generator::OnWordNumber() {
    const int code = SelectedItemData(e4_generator::IDC_WORD);
    if (code < 0) {
        return;
    }
    m_config.userPatternInUse = static_cast<BYTE>(code);
    UpdateUserPatternControls();
    Send(e4_generator::kWordNumberBit);
}

// Typing changes the copy only; the word goes out when the focus leaves both fields.
void CzvtE4_E34Generator::OnFieldChange(int id) {
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(id);
    const int number = SelectedItemData(e4_generator::IDC_WORD);
    // Text that yields no word leaves the copy unchanged. The bounds keep the index within the ten
    // words, also when no word number is selected.
    if (typed && number >= 0 && number < 10) {
        m_config.userPatterns[static_cast<std::size_t>(number)] = *typed;
    }
}

// Changes the copy only; the type goes out with the next OnSendError.
void CzvtE4_E34Generator::OnErrorType() {
    const int code = SelectedItemData(e4_generator::IDC_ERROR_TYPE);
    if (code >= 0) {
        m_config.manualErrorType = static_cast<BYTE>(code);
    }
}

void CzvtE4_E34Generator::OnAmount() {
    const int index = Control<CCustomComboBox>(e4_generator::IDC_AMOUNT).GetCurSel();
    if (index >= 0) {
        m_config.manualErrorAmount = static_cast<DWORD>(index + 1);
    }
}

void CzvtE4_E34Generator::OnSendError() {
    using namespace e4_generator;
    // Stays 1 in the copy until a drawn record or an emptied copy replaces it.
    m_config.manualError = 1;
    // Both combos are read again, so the errors sent match what the page shows. A combo without a
    // selection leaves the copy's value in place.
    if (const int type = SelectedItemData(IDC_ERROR_TYPE); type >= 0) {
        m_config.manualErrorType = static_cast<BYTE>(type);
    }
    if (const int amount = SelectedItemData(IDC_AMOUNT); amount >= 0) {
        m_config.manualErrorAmount = static_cast<DWORD>(amount);
    }
    Send(kSendErrorBits);
}

// m_config is not touched; restored values show once a record with them is drawn.
void CzvtE4_E34Generator::OnDefault() {
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->RestoreDefaultE4GeneratorConfig(); });
    }
}

void CzvtE4_E34Generator::SendRateAlarm(std::uint32_t mask) {
    Send(mask);
}

// Each type has limits here, so the result is never empty.
std::optional<panels::RateLimits> CzvtE4_E34Generator::RateLimitsFor(int rateType) const {
    return e4_generator::RateLimitsOfType(rateType);
}
