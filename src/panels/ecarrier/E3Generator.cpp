/*
 * Runs a dialog page that edits a working copy of the E3 generator record and sends changes to the
 * target field by field. The constructor maps controls to handlers and creates the window;
 * OnInitDialog settles which kind of test is served and fills the lists. After that, a target
 * event or showing the page loads the cached record into m_config and the controls, while most
 * handlers change one field of m_config and call Send with its bits. Framing and kind of test
 * together choose the error and alarm codes on offer, so a framing change refills those lists and
 * replaces selections that no longer fit.
 */
#include "src/panels/ecarrier/E3Generator.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/E3Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstring>
#include <optional>
#include <string>

namespace e3_generator_dlg {

using namespace e3_generator;
using namespace pdh_controls;
// The ids go in by position, so their order has to match the members of GeneratorIds. The numbers
// in the header don't follow that order: here IDC_HEX_LABEL (2454) is followed by IDC_HEX (2456)
// and then IDC_BINARY_LABEL (2455).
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

constexpr DWORD kHelpBase = 0x6B000;
// Both help values of a row are the base plus k: Help(IDC_WORD, 4) gives 0x6B004 twice.
constexpr ui::HelpRow Help(int id, DWORD k) {
    return {id, kHelpBase + k, kHelpBase + k};
}
// 2473 is in the table without a control on the page; it is skipped like any missing control.
constexpr ui::HelpRow kHelp[] = {
    Help(IDC_FRAMING, 1),     Help(IDC_PATTERN, 2),    Help(IDC_INVERT_TX, 3),
    Help(IDC_WORD, 4),        Help(IDC_HEX, 5),        Help(IDC_BINARY, 6),
    Help(IDC_MANUAL_HEAD, 7), Help(IDC_ERROR_TYPE, 8), Help(IDC_AMOUNT, 9),
    Help(IDC_SEND_ERROR, 10), Help(IDC_RATE_TYPE, 11), Help(IDC_RATE, 12),
    Help(IDC_RATE_ON, 13),    Help(IDC_ALARM, 14),     Help(IDC_ALARM_ON, 15),
    Help(IDC_DEFAULT, 16),    Help(2473, 17),          Help(IDC_PANEL_CONFIG, 18),
};

// Called among the base class's constructor arguments, before the panel's own members exist, so it
// has to get by with constants and static tables.
panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtE3Generator::kPanelId;
    params.ownershipSlot = panels::kSlotE3Owner;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.byteFieldKeys = true;
    return params;
}

// [variant]: plain E3 test unframed, framed; another test unframed, framed.
constexpr int kM012[] = {0, 1, 2};
// The digits in these names are the codes in the list: kM0123 offers manual types 0 to 3, kR02
// rate types 0 and 2, kA012 alarms 0 to 2.
constexpr int kM0123[] = {0, 1, 2, 3};
constexpr int kM0[] = {0};
constexpr int kM03[] = {0, 3};
constexpr int kR01[] = {0, 1};
constexpr int kR012[] = {0, 1, 2};
constexpr int kR0[] = {0};
constexpr int kR02[] = {0, 2};
constexpr int kA03[] = {0, 3};
constexpr int kA0123[] = {0, 1, 2, 3};
constexpr int kA0[] = {0};
constexpr int kA012[] = {0, 1, 2};
// The row number is the test part plus the framing code. A framed plain E3 test is 0 + 1, row 1;
// another framed test is 2 + 1, row 3. The spans refer to the static arrays above, so a copied row
// stays valid.
const InjectionLists kLists[4] = {
    {kM012, kR01, kA03},
    {kM0123, kR012, kA0123},
    {kM0, kR0, kA0},
    {kM03, kR02, kA012},
};

// One row for each of the codes 0 to 2 that the rate lists offer; a new code in a kR list needs a
// row here as well.
constexpr panels::RateLimits kLimits[] = {
    {0x09090002, 0x00010009}, // Bit Error
    {0x01000002, 0x00010009}, // CV
    {0x09090002, 0x00010009}, // FAS
};

// Valid framing codes are 0 and 1. A 2 added to a plain test's part 0 would give variant 2, the
// lists of the other kind of test, which is why the lists are filled only after a comparison with
// this count.
constexpr int kFramingCount = 2;
constexpr int kPatternCount = 11;
// The last of the eleven codes 0 to 10. It is the one that opens the word, hex and binary fields.
constexpr int kUserPattern = 10;
constexpr int kCombos[] = {IDC_FRAMING, IDC_PATTERN,   IDC_WORD, IDC_ERROR_TYPE,
                           IDC_AMOUNT,  IDC_RATE_TYPE, IDC_ALARM};

// FillFromTextIds receives a bare pointer without a length, so the codes pass through Terminated
// first. Its result lives until the end of this statement, long enough for the call.
void Fill(CCustomComboBox& combo, std::span<const int> codes, const TextTable& table) {
    combo.FillFromTextIds(Terminated(codes).data(), table);
}

} // namespace e3_generator_dlg

namespace e3_generator {

// A variant outside 0 to 3 yields three empty spans, so the caller ends up with empty lists
// instead of reading past the table.
InjectionLists InjectionListsOf(int variant) {
    if (variant < 0 || variant > 3) {
        return {};
    }
    return e3_generator_dlg::kLists[variant];
}

const panels::RateLimits* RateLimitsOfType(int rateType) {
    return panels::RateLimitsOf(e3_generator_dlg::kLimits, rateType);
}

} // namespace e3_generator

// The base constructor runs before m_config exists, so the record is bound and filled in the body.
CzvtE3Generator::CzvtE3Generator(CWnd* host, const BYTE* buffer, CUpdateDataStruct* data)
    : CzvtPatternGeneratorBase(e3_generator_dlg::kTemplate, host, data, e3_generator_dlg::Params(),
                               e3_generator::IDC_HEX, e3_generator::IDC_BINARY,
                               e3_generator::IDC_RATE) {
    using namespace e3_generator;
    BindRateAlarm({IDC_RATE_TYPE, IDC_RATE_ON, IDC_ALARM, IDC_ALARM_ON, IDC_RATE_RECORD,
                   kRateTypeBit, kRatesBit, kRateOnBits, kAlarmTypeBit, kAlarmOnBits, false, false},
                  m_config);
    // The buffer has to hold at least a whole E3_GENERATOR_CONFIG. With a null pointer the copy
    // keeps the zeros of its member initialiser.
    if (buffer != nullptr) {
        std::memcpy(&m_config, buffer, sizeof m_config);
    }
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
    // Creation comes last: the handlers are mapped and the working copy is filled before the
    // window can deliver anything.
    Create(host);
}

CzvtE3Generator::~CzvtE3Generator() {
    // The window goes while this object is still a CzvtE3Generator; once the body has ended,
    // virtual calls would reach the base class versions and m_config would be gone.
    DestroyWindow();
}

BOOL CzvtE3Generator::OnInitDialog() {
    using namespace e3_generator;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    // Starts from "other test" and drops to 0 only when a test is present and its type is the
    // plain one. This must be settled before FillInjectionLists, which adds the framing to it.
    m_testPart = 2;
    ReadTestCaseCopy();
    ReadTestAndWording();
    UpdateCaptions();
    if (HasTest() && panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()) == kPlainE3Type) {
        m_testPart = 0;
    }
    ApplyPageFont(e3_generator_dlg::kCombos);
    const int rate[] = {IDC_RATE};
    ApplyPageFont(rate);
    pdh_controls::StyleCombos(*this, e3_generator_dlg::kCombos);
    m_pattern.Setup();
    // From here on the cached record replaces whatever the constructor copied from its buffer.
    if (m_pUDS != nullptr) {
        m_pUDS->GetE3GeneratorConfig(m_config, 0);
    }
    // Each item carries its code as item data, because the refresh selects by code and the
    // handlers read the code back, not the position.
    auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
    for (int code = 0; code < e3_generator_dlg::kFramingCount; ++code) {
        const int item = framing.AddString(g_strE3Framing.Text(static_cast<std::size_t>(code)));
        framing.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    for (int code = 0; code < e3_generator_dlg::kPatternCount; ++code) {
        const int item =
            pattern.AddString(g_strE3TestPatterns.Text(static_cast<std::size_t>(code)));
        pattern.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    // These items carry no data: the position itself is the word number, 0 to 9.
    auto& word = Control<CCustomComboBox>(IDC_WORD);
    for (std::size_t n = 0; n < 10; ++n) {
        word.AddString(g_strE3UserPatternNumbers.Text(n));
    }
    // A record with an unknown framing leaves the three injection lists empty for now;
    // RefreshFromRecord fills them once a framing is selected.
    if (m_config.framing < e3_generator_dlg::kFramingCount) {
        FillInjectionLists();
    }
    // The amount n sits at position n - 1, so 1 is item 0 and 50 is item 49. OnAmount and the
    // refresh convert with the same offset.
    auto& amount = Control<CCustomComboBox>(IDC_AMOUNT);
    for (int n = 1; n <= 50; ++n) {
        amount.AddString(std::to_string(n));
    }
    return TRUE;
}

// Depends on m_config.framing, so a caller sets that field first. Refilling also means the
// selections have to be made again afterwards.
void CzvtE3Generator::FillInjectionLists() {
    using namespace e3_generator;
    const InjectionLists lists = InjectionListsOf(m_testPart + m_config.framing);
    e3_generator_dlg::Fill(Control<CCustomComboBox>(IDC_ERROR_TYPE), lists.manual,
                           g_strE3ErrorTypes);
    e3_generator_dlg::Fill(Control<CCustomComboBox>(IDC_RATE_TYPE), lists.rate,
                           g_strE3RateErrorTypes);
    e3_generator_dlg::Fill(Control<CCustomComboBox>(IDC_ALARM), lists.alarms, g_strE3Alarms);
}

// The numbers are positions in the caption table and have gaps. The title and the invert button
// take their text from other tables.
void CzvtE3Generator::ApplyCaptions() {
    using namespace e3_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const auto button = [this](int id, const std::string& text) {
        Control<CTvkBttn>(id).SetCaption(text);
    };
    const TextTable& captions = g_strE3GeneratorCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_FRAMING_LABEL, captions.Text(1));
    label(IDC_PATTERN_LABEL, captions.Text(2));
    label(IDC_USER_PATTERN_LABEL, captions.Text(4));
    label(IDC_WORD_LABEL, captions.Text(5));
    label(IDC_HEX_LABEL, captions.Text(6));
    label(IDC_BINARY_LABEL, captions.Text(7));
    label(IDC_MANUAL_HEAD, captions.Text(8));
    label(IDC_ERROR_TYPE_LABEL, captions.Text(9));
    label(IDC_AMOUNT_LABEL, captions.Text(10));
    label(IDC_RATE_HEAD, captions.Text(11));
    label(IDC_ALARM_HEAD, captions.Text(13));
    label(IDC_RATE_LABEL, captions.Text(18));
    button(IDC_DEFAULT, captions.Text(14));
    button(IDC_SEND_ERROR, captions.Text(16));
    button(IDC_PANEL_CONFIG, captions.Text(17));
    button(IDC_INVERT_TX, g_strGeneratorPanelCaptions.Text(13));
}

void CzvtE3Generator::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    // The event's data is not used; the record is read again from the cache.
    if (itemId == kRecordItem) {
        RefreshFromRecord();
    }
}

void CzvtE3Generator::RefreshFromRecord() {
    E3_GENERATOR_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetE3GeneratorConfig(record, 0);
    }
    RefreshFromRecord(record);
}

// Loads a record into the working copy and the controls. Framing is selected first, since it
// decides which codes the rate, error and alarm lists hold before their own values are looked up.
void CzvtE3Generator::RefreshFromRecord(const E3_GENERATOR_CONFIG& record) {
    using namespace e3_generator;
    ReadTestAndWording();
    if (!CanRefresh()) {
        return;
    }
    m_config = record;
    // A result other than 1 means the list doesn't offer the record's code. The mismatches are
    // gathered in one flag so that at most one correction is sent, at the end.
    bool correction = Control<CCustomComboBox>(IDC_FRAMING).SelectByItemData(m_config.framing) != 1;
    correction |= Control<CCustomComboBox>(IDC_PATTERN).SelectByItemData(m_config.testPattern) != 1;
    // Keeps an unexpected kind from indexing past the rates; the rate shown then stays as it was.
    if (m_config.rateErrorKind < 5) {
        m_rate.Set(m_config.errorRates[m_config.rateErrorKind]);
    }
    Control<CTvkBttn>(IDC_RATE_ON).SetValue(m_config.rateGeneration != 0 ? 1 : 0);
    const BYTE word = m_config.userPatternInUse;
    Control<CCustomComboBox>(IDC_WORD).SetCurSel(word < 10 ? word : -1);
    if (word < 10) {
        m_pattern.Show(m_config.userPatterns[word]);
    }
    ApplyUserPatternRule();
    Control<CTvkBttn>(IDC_INVERT_TX).SetValue(m_config.invertPattern != 0 ? 1 : 0);
    // The lists of the framing shown (the first item when the record's framing is not offered).
    const int framing = SelectedCode(IDC_FRAMING);
    // FillInjectionLists reads m_config.framing, so the shown code is put there for the call and
    // the record's value is restored after it. With a record framing of 7 and item 0 shown, the
    // lists are those of framing 0.
    if (framing < e3_generator_dlg::kFramingCount) {
        const BYTE stored = m_config.framing;
        m_config.framing = static_cast<BYTE>(framing);
        FillInjectionLists();
        m_config.framing = stored;
    }
    correction |=
        Control<CCustomComboBox>(IDC_RATE_TYPE).SelectByItemData(m_config.rateErrorKind) != 1;
    correction |=
        Control<CCustomComboBox>(IDC_ERROR_TYPE).SelectByItemData(m_config.manualErrorType) != 1;
    correction |= Control<CCustomComboBox>(IDC_ALARM).SelectByItemData(m_config.alarm) != 1;
    // An amount of 12 selects position 11; 0 or anything above 50 selects position 0, which reads
    // "1".
    const DWORD amount = m_config.manualErrorAmount;
    Control<CCustomComboBox>(IDC_AMOUNT)
        .SetCurSel(amount >= 1 && amount <= 50 ? static_cast<int>(amount) - 1 : 0);
    Control<CTvkBttn>(IDC_ALARM_ON).SetValue(m_config.alarmOn != 0 ? 1 : 0);
    // The controls now show codes that differ from the record, so the shown framing, alarm and
    // manual type are taken over and sent back.
    if (correction) {
        m_config.framing = static_cast<BYTE>(SelectedCode(IDC_FRAMING));
        m_config.alarm = static_cast<BYTE>(SelectedCode(IDC_ALARM));
        m_config.manualErrorType = static_cast<BYTE>(SelectedCode(IDC_ERROR_TYPE));
        Send(kCorrectionBits);
    }
}

void CzvtE3Generator::ApplyUserPatternRule() {
    using namespace e3_generator;
    const bool user = m_config.testPattern == e3_generator_dlg::kUserPattern;
    const bool enabled = IsPanelEnabled();
    for (int id : {IDC_WORD, IDC_HEX, IDC_BINARY}) {
        EnableControl(id, user && enabled);
    }
    // The labels follow the pattern alone, whereas the fields also need the panel to be enabled.
    for (int id : {IDC_WORD_LABEL, IDC_HEX_LABEL, IDC_BINARY_LABEL}) {
        Control<CTvkStatic>(id).Enable(user);
    }
}

void CzvtE3Generator::SetDataControlsEnabled(bool enable) {
    using namespace e3_generator;
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_WORD, IDC_ERROR_TYPE, IDC_AMOUNT, IDC_RATE_TYPE,
                   IDC_ALARM, IDC_HEX, IDC_BINARY, IDC_RATE, IDC_ALARM_ON, IDC_INVERT_TX,
                   IDC_SEND_ERROR, IDC_RATE_ON, IDC_DEFAULT}) {
        EnableControl(id, enable);
    }
    // The loop has just opened the word fields too; the rule closes them again unless the user
    // pattern is selected.
    if (enable) {
        ApplyUserPatternRule();
    }
}

// The whole record is handed over each time, and changeWord tells which fields of it count as
// changed. A handler must therefore name every field it altered.
void CzvtE3Generator::Send(std::uint32_t mask) {
    if (m_pUDS == nullptr) {
        return;
    }
    m_config.changeWord = mask;
    m_pUDS->SetE3GeneratorConfig(m_config);
}

void CzvtE3Generator::OnShown() {
    RefreshFromRecord();
}

void CzvtE3Generator::CommitUserPattern() {
    if (m_pUDS == nullptr) {
        return;
    }
    E3_GENERATOR_CONFIG cached{};
    m_pUDS->GetE3GeneratorConfig(cached, 0);
    // The second callback holds a reference to the local cached record, so it is valid only while
    // this function runs.
    Commit(
        cached, m_config, [this] { Send(e3_generator::kUserWordsBit); },
        [this, &cached] { RefreshFromRecord(cached); });
}

// Takes the new framing and repairs selections it no longer allows, all in one send. Example for a
// plain test going from framed to unframed: manual type 3 and alarm 2 are not in the new lists, so
// the mask becomes 0x1 + 0x40 + 0x1000 = 0x1041.
void CzvtE3Generator::OnFraming() {
    using namespace e3_generator;
    const int code = Control<CCustomComboBox>(IDC_FRAMING).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_config.framing = static_cast<BYTE>(code);
    FillInjectionLists();
    std::uint32_t mask = kFramingBit;
    if (Control<CCustomComboBox>(IDC_ERROR_TYPE).SelectByItemData(m_config.manualErrorType) != 1) {
        m_config.manualErrorType = static_cast<BYTE>(SelectedCode(IDC_ERROR_TYPE));
        mask |= kManualTypeBit;
    }
    if (Control<CCustomComboBox>(IDC_ALARM).SelectByItemData(m_config.alarm) != 1) {
        m_config.alarm = static_cast<BYTE>(SelectedCode(IDC_ALARM));
        mask |= kAlarmTypeBit;
    }
    if (Control<CCustomComboBox>(IDC_RATE_TYPE).SelectByItemData(m_config.rateErrorKind) != 1) {
        m_config.rateErrorKind = static_cast<BYTE>(SelectedCode(IDC_RATE_TYPE));
        mask |= kRateTypeBit;
        // The rate kind has changed with the list, so the displayed rate must change to the one
        // belonging to the new kind.
        ShowRateOf(m_config.rateErrorKind);
    }
    Send(mask);
}

void CzvtE3Generator::OnPattern() {
    const int code = Control<CCustomComboBox>(e3_generator::IDC_PATTERN).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_config.testPattern = static_cast<BYTE>(code);
    // Reads m_config.testPattern, hence after the assignment.
    ApplyUserPatternRule();
    Send(e3_generator::kPatternBit);
}

void CzvtE3Generator::OnInvertTx() {
    m_config.invertPattern = pdh_controls::LatchedOf(*this, e3_generator::IDC_INVERT_TX);
    Send(e3_generator::kInvertBit);
}

void CzvtE3Generator::OnWordNumber() {
    const int index = Control<CCustomComboBox>(e3_generator::IDC_WORD).GetCurSel();
    if (index < 0 || index > 9) {
        return;
    }
    m_config.userPatternInUse = static_cast<BYTE>(index);
    // The hex and binary fields switch to the stored value of the newly chosen word; nothing is
    // typed, so only the number is sent.
    m_pattern.Show(m_config.userPatterns[static_cast<std::size_t>(index)]);
    Send(e3_generator::kWordNumberBit);
}

// Typing changes the copy only; the word goes out when the focus leaves both fields.
void CzvtE3Generator::OnFieldChange(int id) {
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(id);
    const int index = Control<CCustomComboBox>(e3_generator::IDC_WORD).GetCurSel();
    // Text that yields no value, or a missing word selection, leaves the stored word as it is.
    if (typed && index >= 0 && index < 10) {
        m_config.userPatterns[static_cast<std::size_t>(index)] = *typed;
    }
}

// Nothing is sent here: the type waits in the working copy and goes out with the "Send Error"
// click. OnAmount works the same way.
void CzvtE3Generator::OnErrorType() {
    const int code = Control<CCustomComboBox>(e3_generator::IDC_ERROR_TYPE).GetSelectedItemData();
    if (code >= 0) {
        m_config.manualErrorType = static_cast<BYTE>(code);
    }
}

void CzvtE3Generator::OnAmount() {
    const int index = Control<CCustomComboBox>(e3_generator::IDC_AMOUNT).GetCurSel();
    if (index >= 0) {
        m_config.manualErrorAmount = static_cast<DWORD>(index + 1);
    }
}

// The trigger stays 1 in the working copy; no other send names its bit.
void CzvtE3Generator::OnSendError() {
    m_config.manualError = 1;
    // The one setting that waits under the wait cursor.
    const ui::CWaitCursor wait;
    // The bits 0xE0 include the trigger 0x20 and the manual type 0x40, so the type picked earlier
    // travels with the trigger.
    Send(e3_generator::kSendErrorBits);
}

// Leaves m_config and the controls alone; they take the defaults over at the next refresh from the
// cache.
void CzvtE3Generator::OnDefault() {
    if (m_pUDS != nullptr) {
        m_pUDS->RestoreDefaultE3GeneratorConfig();
    }
}

void CzvtE3Generator::SendRateAlarm(std::uint32_t mask) {
    Send(mask);
}

// Turns the table pointer into a value: a rate type without limits becomes an empty optional.
std::optional<panels::RateLimits> CzvtE3Generator::RateLimitsFor(int rateType) const {
    const panels::RateLimits* limits = e3_generator::RateLimitsOfType(rateType);
    return limits != nullptr ? std::optional<panels::RateLimits>(*limits) : std::nullopt;
}
