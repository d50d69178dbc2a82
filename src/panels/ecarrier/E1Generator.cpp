/*
 * Runs the page that edits the E1 generator's settings and injects errors and alarms. The
 * constructor maps each control to a handler; a handler changes the working copy m_config and, for
 * most settings, passes it to the data store through Send with a mask naming the changed fields.
 * Changes come back through OnTargetEvent, and RefreshFromRecord redraws the controls, replacing
 * codes that the lists on show cannot hold. The error and alarm lists depend on line test,
 * fractional E1 and framing, so they must be refilled before a selection is made in them.
 */
#include "src/panels/ecarrier/E1Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/E1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <optional>
#include <string>

namespace e1_generator_dlg {

using namespace e1_generator;
using ui::ControlTemplate;
using ui::Ctl;

// Labels are 10 units high and start one unit lower, which centres them on the 12-unit controls of
// the same row: y 16 gives 17 to 27 beside a combo at 16 to 28.
constexpr ControlTemplate Label(int id, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, "", 0, false, {x, y + 1, cx, 10}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int y, int cx, UINT style = 0) {
    return {id, Ctl::TvkButton, text, style, false, {x, y, cx, 12}};
}
constexpr ControlTemplate Combo(int id, int x, int y, int cx) {
    return {id, Ctl::Combo, "", 0, false, {x, y, cx, 12}};
}

// Signal settings on the left, errors and alarms on the right, in dialog units.
constexpr int kR = 290;
// Buttons with this style hold their state between clicks, and Latched reads that state into the
// record.
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "", 436, 0, 76),
    Label(IDC_FRAMING_LABEL, 2, 16, 62),
    Combo(IDC_FRAMING, 66, 16, 76),
    Label(IDC_LINE_CODING_LABEL, 148, 16, 76),
    Combo(IDC_LINE_CODING, 226, 16, 50),
    Label(IDC_PATTERN_LABEL, 2, 32, 62),
    Combo(IDC_PATTERN, 66, 32, 76),
    Button(IDC_INVERT_TX, "", 148, 32, 60, kToggle),
    Button(IDC_FRACTIONAL, "", 212, 32, 64, kToggle),
    Label(IDC_USER_PATTERN_LABEL, 2, 50, 70),
    Label(IDC_WORD_LABEL, 148, 50, 40),
    Combo(IDC_WORD, 190, 50, 34),
    Label(IDC_HEX_LABEL, 2, 66, 96),
    {IDC_HEX, Ctl::Edit, "", 0, false, {100, 66, 50, 12}},
    Label(IDC_BINARY_LABEL, 2, 82, 96),
    {IDC_BINARY, Ctl::Edit, "", 0, false, {100, 82, 150, 12}},
    Button(IDC_DEFAULT, "", 2, 104, 60),
    Label(IDC_MANUAL_HEAD, kR, 16, 180),
    Label(IDC_ERROR_TYPE_LABEL, kR, 30, 76),
    Combo(IDC_ERROR_TYPE, kR + 78, 30, 76),
    Label(IDC_AMOUNT_LABEL, kR, 44, 76),
    Combo(IDC_AMOUNT, kR + 78, 44, 34),
    Button(IDC_SEND_ERROR, "Send Error", kR + 118, 44, 58),
    Label(IDC_RATE_HEAD, kR, 62, 180),
    Combo(IDC_RATE_TYPE, kR, 76, 66),
    Label(IDC_RATE_LABEL, kR + 70, 76, 28),
    {IDC_RATE,
     Ctl::Static,
     "",
     ui::style::kStaticNotify | ui::style::kAlignCenter | ui::style::kSunken,
     false,
     {kR + 100, 76, 70, 12}},
    Button(IDC_RATE_ON, "On/Off", kR + 174, 76, 40, kToggle),
    Label(IDC_ALARM_HEAD, kR, 94, 180),
    Combo(IDC_ALARM, kR, 108, 66),
    Button(IDC_ALARM_ON, "On/Off", kR + 70, 108, 40, kToggle),
    {IDC_RATE_RECORD, Ctl::Edit, "", 0, true, {2, 130, 60, 12}},
};
// The size must enclose every row above: the rightmost control ends at 436 + 76 = 512 of 516
// units, the lowest at 130 + 12 = 142 of 153.
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x63000;
// Both help columns get the same id, so the wording in use makes no difference to it; k = 20 gives
// 0x63014.
constexpr ui::HelpRow Help(int id, DWORD k) {
    return {id, kHelpBase + k, kHelpBase + k};
}
// 2550 is in the table without a control on the page; it is skipped like any missing control.
constexpr ui::HelpRow kHelp[] = {
    Help(IDC_FRAMING, 1),     Help(IDC_PATTERN, 2),       Help(IDC_LINE_CODING, 3),
    Help(IDC_INVERT_TX, 4),   Help(IDC_FRACTIONAL, 5),    Help(IDC_WORD, 6),
    Help(IDC_HEX, 7),         Help(IDC_BINARY, 8),        Help(IDC_MANUAL_HEAD, 9),
    Help(IDC_ERROR_TYPE, 10), Help(IDC_AMOUNT, 11),       Help(IDC_SEND_ERROR, 12),
    Help(IDC_RATE_TYPE, 13),  Help(IDC_RATE, 14),         Help(IDC_RATE_ON, 15),
    Help(IDC_ALARM, 16),      Help(IDC_ALARM_ON, 17),     Help(IDC_DEFAULT, 18),
    Help(2550, 19),           Help(IDC_PANEL_CONFIG, 20),
};

// The help rows are a static table, so a view of them stays valid after this function returns.
panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtE1Generator::kPanelId;
    params.ownershipSlot = panels::kSlotE1Owner;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.helpShiftHalves = true;
    params.byteFieldKeys = true;
    return params;
}

// Rows by (line test, fractional, framing class: 0 Unframed, 1 PCM, 2 CRC-4).
constexpr int kM0[] = {0};
// The digits in a name are the codes it holds, in list order: kM0145 lists 0, 1, 4 and 5. Each
// code is also the index of its text in the table given to Fill.
constexpr int kM01[] = {0, 1};
constexpr int kM0145[] = {0, 1, 4, 5};
constexpr int kM02[] = {0, 2};
constexpr int kM0123[] = {0, 1, 2, 3};
constexpr int kM012345[] = {0, 1, 2, 3, 4, 5};
constexpr int kM1[] = {1};
constexpr int kM145[] = {1, 4, 5};
constexpr int kM2[] = {2};
constexpr int kM12[] = {1, 2};
constexpr int kM1245[] = {1, 2, 4, 5};
// The rate codes are numbered apart from the manual ones: a line test adds code 2 to the manual
// lists but code 1 to the rate lists. A code read from one combo must not be used for the other.
constexpr int kR0[] = {0};
constexpr int kR02[] = {0, 2};
constexpr int kR0234[] = {0, 2, 3, 4};
constexpr int kR01[] = {0, 1};
constexpr int kR012[] = {0, 1, 2};
constexpr int kR01234[] = {0, 1, 2, 3, 4};
constexpr int kR2[] = {2};
constexpr int kR234[] = {2, 3, 4};
constexpr int kR1[] = {1};
constexpr int kR12[] = {1, 2};
constexpr int kR1234[] = {1, 2, 3, 4};
// [fractional][line test][framing class]
const ErrorLists kLists[2][2][3] = {
    {{{kM0, kR0}, {kM01, kR02}, {kM0145, kR0234}},
     {{kM02, kR01}, {kM0123, kR012}, {kM012345, kR01234}}},
    {{{{}, {}}, {kM1, kR2}, {kM145, kR234}}, {{kM2, kR1}, {kM12, kR12}, {kM1245, kR1234}}},
};

// Unframed offers a single alarm, code 1, so alarm 0 or 2 loses its place when the framing changes
// to Unframed.
constexpr int kAlarmUnframed[] = {1};
constexpr int kAlarmFramed[] = {0, 1, 2};

constexpr panels::RateLimits kFasLimits{0x01050002, 0x00010009};
constexpr panels::RateLimits kOtherLimits{0x09090002, 0x00010009};

// The user pattern is the last of the 16 patterns, codes 0 to 15. UpdateControlStates compares
// with it to open the word fields, so it must move if the pattern table is reordered.
constexpr int kUserPattern = 15;
constexpr int kPatternCount = 16;
constexpr int kFramingCount = 5;

// Refilling drops the selection, so callers select again by code afterwards. The code is kept as
// item data because position and code differ: in the list 1, 4, 5 the item at position 1 has code
// 4.
void Fill(CCustomComboBox& combo, std::span<const int> codes, const TextTable& table) {
    combo.ResetContent();
    for (int code : codes) {
        const int item = combo.AddString(table.Text(static_cast<std::size_t>(code)));
        combo.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
}

// Reduces the button's value to exactly 0 or 1, the form in which the record's byte flags are
// stored.
BYTE Latched(CzvtE1Generator& page, int id) {
    return page.Control<CTvkBttn>(id).GetValue() != 0 ? 1 : 0;
}

} // namespace e1_generator_dlg

namespace e1_generator {

// Framing 0 or below counts as Unframed, 1 and 2 as PCM, and anything higher as CRC-4, so no
// framing value can index outside the table. Framing 3 without line test or fractional E1 gives
// manual codes 0, 1, 4, 5 and rate codes 0, 2, 3, 4. Fractional E1 removes code 0 from both, and
// an unframed fractional signal without a line test has two empty lists.
ErrorLists ErrorListsOf(bool lineTest, bool fractional, int framing) {
    const int kind = framing <= 0 ? 0 : (framing <= 2 ? 1 : 2);
    return e1_generator_dlg::kLists[fractional ? 1 : 0][lineTest ? 1 : 0][kind];
}

std::span<const int> AlarmListOf(int framing) {
    if (framing == 0) {
        return e1_generator_dlg::kAlarmUnframed;
    }
    return e1_generator_dlg::kAlarmFramed;
}

// Type 2 has limits of its own, while 0, 1, 3 and 4 share a pair. Any other value, such as -1 for
// no selection, gives null, which RateLimitsFor turns into an empty optional.
const panels::RateLimits* RateLimitsOfType(int rateType) {
    if (rateType == 2) {
        return &e1_generator_dlg::kFasLimits;
    }
    if (rateType >= 0 && rateType < 5) {
        return &e1_generator_dlg::kOtherLimits;
    }
    return nullptr;
}

} // namespace e1_generator

CzvtE1Generator::CzvtE1Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtPatternGeneratorBase(e1_generator_dlg::kTemplate, host, data, e1_generator_dlg::Params(),
                               e1_generator::IDC_HEX, e1_generator::IDC_BINARY,
                               e1_generator::IDC_RATE) {
    using namespace e1_generator;
    // The binding takes m_config itself, so it is made in the constructor body, where the member
    // already exists; it could not be an argument of the base constructor.
    BindRateAlarm({IDC_RATE_TYPE, IDC_RATE_ON, IDC_ALARM, IDC_ALARM_ON, IDC_RATE_RECORD,
                   kRateTypeBit, kRatesBit, kRateOnBit | kRatesBit | kRateTypeBit, kAlarmTypeBit,
                   kAlarmOnBit | kAlarmTypeBit, false, false},
                  m_config);
    MapCommand(IDC_LINE_CODING, CBN_SELCHANGE, [this] { OnLineCoding(); });
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapCommand(IDC_WORD, CBN_SELCHANGE, [this] { OnWordNumber(); });
    MapCommand(IDC_ERROR_TYPE, CBN_SELCHANGE, [this] { OnErrorType(); });
    MapCommand(IDC_AMOUNT, CBN_SELCHANGE, [this] { OnAmount(); });
    MapCommand(IDC_RATE_TYPE, CBN_SELCHANGE, [this] { OnRateType(); });
    MapCommand(IDC_ALARM, CBN_SELCHANGE, [this] { OnAlarm(); });
    MapCommand(IDC_HEX, EN_CHANGE, [this] { OnFieldChange(IDC_HEX); });
    MapCommand(IDC_BINARY, EN_CHANGE, [this] { OnFieldChange(IDC_BINARY); });
    // The rate is a static control, which reports clicks only because its template entry carries
    // the notify style.
    MapCommand(IDC_RATE, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(IDC_INVERT_TX, [this] { OnInvertTx(); });
    MapClick(IDC_FRACTIONAL, [this] { OnFractional(); });
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapClick(IDC_RATE_ON, [this] { OnRateOn(); });
    MapClick(IDC_ALARM_ON, [this] { OnAlarmOn(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Creation comes last, so that the binding and all mappings are in place before the new
    // window's first messages arrive.
    Create(host);
}

CzvtE1Generator::~CzvtE1Generator() {
    // The window is destroyed while this class's members and overrides still exist; left to a base
    // destructor, a late message could no longer reach them.
    DestroyWindow();
}

BOOL CzvtE1Generator::OnInitDialog() {
    using namespace e1_generator;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_rate.Close();
    ReadTestCaseCopy();
    // While the page counts as not shown, RefreshFromRecord returns without drawing. The first
    // selections are therefore made from OnShown, after the lists below have been filled.
    m_bShown = 0;
    m_bLineTest = false;
    ReadTestAndWording();
    UpdateCaptions();
    // The line-test flag must be settled before the line coding label and the error lists, which
    // both depend on it. Without a test it stays false.
    if (HasTest()) {
        m_bLineTest = panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()) == kLineTestType;
    }
    const int fontControls[] = {IDC_FRAMING,   IDC_PATTERN,    IDC_LINE_CODING,
                                IDC_WORD,      IDC_ERROR_TYPE, IDC_AMOUNT,
                                IDC_RATE_TYPE, IDC_ALARM,      IDC_RATE};
    ApplyPageFont(fontControls);
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_LINE_CODING, IDC_WORD, IDC_ERROR_TYPE, IDC_AMOUNT,
                   IDC_RATE_TYPE, IDC_ALARM}) {
        auto& combo = Control<CCustomComboBox>(id);
        // Index -1 sets the height of the closed selection field, index 0 that of the items in the
        // list.
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    m_pattern.Setup();
    Control<CTvkStatic>(IDC_LINE_CODING_LABEL).Enable(m_bLineTest);
    if (m_pUDS != nullptr) {
        // The record is read before any list is filled, because the alarm list depends on its
        // framing and the error lists on its framing and fractional flag.
        m_pUDS->GetE1GeneratorConfig(m_config, 0);
    }
    auto& lineCoding = Control<CCustomComboBox>(IDC_LINE_CODING);
    // Line coding and word number carry no item data: their handlers use the list position itself
    // as the value, so the order of these texts must match the record's codes.
    for (std::size_t code = 0; code < 2; ++code) {
        lineCoding.AddString(g_strE1LineCoding.Text(code));
    }
    auto& word = Control<CCustomComboBox>(IDC_WORD);
    for (std::size_t n = 0; n < 10; ++n) {
        word.AddString(g_strE1UserPatternNumbers.Text(n));
    }
    auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
    for (int code = 0; code < e1_generator_dlg::kFramingCount; ++code) {
        const int item = framing.AddString(g_strE1Framing.Text(static_cast<std::size_t>(code)));
        // Framing and pattern are looked up by item data, both when a record is drawn and when the
        // user picks an item.
        framing.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    for (int code = 0; code < e1_generator_dlg::kPatternCount; ++code) {
        const int item =
            pattern.AddString(g_strE1TestPatterns.Text(static_cast<std::size_t>(code)));
        pattern.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    FillAlarmList();
    FillErrorLists();
    auto& amount = Control<CCustomComboBox>(IDC_AMOUNT);
    // Item n - 1 stands for amount n, so OnAmount adds one to the index and the refresh subtracts
    // one: index 0 is 1, index 49 is 50.
    for (int n = 1; n <= 50; ++n) {
        amount.AddString(std::to_string(n));
    }
    return TRUE;
}

// Reads the working copy, so a new framing or fractional flag must be stored in m_config before
// this call.
void CzvtE1Generator::FillErrorLists() {
    using namespace e1_generator;
    const ErrorLists lists =
        ErrorListsOf(m_bLineTest, m_config.fractional2M != 0, m_config.framing);
    e1_generator_dlg::Fill(Control<CCustomComboBox>(IDC_ERROR_TYPE), lists.manual,
                           g_strE1ErrorTypes);
    e1_generator_dlg::Fill(Control<CCustomComboBox>(IDC_RATE_TYPE), lists.rate,
                           g_strE1RateErrorTypes);
}

void CzvtE1Generator::FillAlarmList() {
    e1_generator_dlg::Fill(Control<CCustomComboBox>(e1_generator::IDC_ALARM),
                           e1_generator::AlarmListOf(m_config.framing), g_strE1Alarms);
}

void CzvtE1Generator::ApplyCaptions() {
    using namespace e1_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const auto button = [this](int id, const std::string& text) {
        Control<CTvkBttn>(id).SetCaption(text);
    };
    // Items 3, 12 and 15 of this table are not used here; line coding, inversion and fractional E1
    // take their texts from other tables. The two On/Off buttons keep the text of the template.
    const TextTable& captions = g_strE1GeneratorCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_FRAMING_LABEL, captions.Text(1));
    label(IDC_PATTERN_LABEL, captions.Text(2));
    label(IDC_LINE_CODING_LABEL, g_strAnalyzerPanelCaptions.Text(6));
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
    // Item 0 is the SDH wording, item 1 the SONET one; the table is mono-lingual in effect.
    button(IDC_FRACTIONAL, g_strFractionalE1Names.Text(IsSdh() ? 0 : 1));
}

// Two items matter here: a changed record redraws the whole page, while a round-trip-delay event
// only reapplies the lock.
void CzvtE1Generator::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == kRecordItem) {
        RefreshFromRecord();
    } else if (itemId == kRoundTripDelayItem) {
        ApplyRoundTripDelayLock();
    }
}

// Without a data store the zeroed record is drawn, which means Unframed, pattern 0 and everything
// switched off.
void CzvtE1Generator::RefreshFromRecord() {
    E1_GENERATOR_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetE1GeneratorConfig(record, 0);
    }
    RefreshFromRecord(record);
}

void CzvtE1Generator::RefreshFromRecord(const E1_GENERATOR_CONFIG& record) {
    using namespace e1_generator;
    ReadTestAndWording();
    // A record is drawn on a shown page with a test, locked or not: a change made elsewhere
    // during a round-trip-delay measurement is shown at once. The lock keeps the controls
    // disabled (the enables below are ANDed with it).
    if (!IsShown() || !HasTest()) {
        return;
    }
    // The old values are kept because the lists are refilled only when framing or fractional E1
    // differs from what they were built for.
    const BYTE oldFraming = m_config.framing;
    const BYTE oldFractional = m_config.fractional2M;
    m_config = record;
    // Unframed carries no fractional E1: the flag is corrected before the lists are chosen, so
    // the correction below reads lists of the signal that is really sent.
    const bool fractionalCorrection = m_config.framing == 0 && m_config.fractional2M != 0;
    if (fractionalCorrection) {
        m_config.fractional2M = 0;
    }
    // The comparison uses the corrected flag: if an unframed page receives framing 0 with
    // fractional 1, the flag is already back to 0 and the lists stay as they are.
    if ((m_config.framing != oldFraming && m_config.framing < e1_generator_dlg::kFramingCount) ||
        m_config.fractional2M != oldFractional) {
        FillAlarmList();
        FillErrorLists();
    }
    // Set when a stored code has no item in its list. A result other than 1 from SelectByItemData
    // is taken as not found.
    bool correction = false;
    if (m_config.framing < e1_generator_dlg::kFramingCount) {
        correction |= Control<CCustomComboBox>(IDC_FRAMING).SelectByItemData(m_config.framing) != 1;
    } else {
        // A framing the list does not hold keeps the one shown, which the correction sends; a
        // list with nothing shown yet (the first refresh) takes Unframed rather than send a
        // framing of no choice.
        correction = true;
        auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
        if (framing.GetCurSel() < 0) {
            framing.SetCurSel(0);
        }
    }
    correction |= Control<CCustomComboBox>(IDC_PATTERN).SelectByItemData(m_config.testPattern) != 1;
    correction |=
        Control<CCustomComboBox>(IDC_RATE_TYPE).SelectByItemData(m_config.rateErrorKind) != 1;
    // The rate type is also the index into the stored rates, so a type of 5 or more leaves the
    // displayed rate alone instead of reading past them.
    if (m_config.rateErrorKind < 5) {
        m_rate.Set(m_config.errorRates[m_config.rateErrorKind]);
    }
    Control<CTvkBttn>(IDC_RATE_ON).SetValue(m_config.rateGeneration != 0 ? 1 : 0);
    const DWORD word = m_config.userPatternInUse;
    // A word number of 10 or more clears the selection and leaves the pattern fields unchanged,
    // since no stored word belongs to it.
    Control<CCustomComboBox>(IDC_WORD).SetCurSel(word < 10 ? static_cast<int>(word) : -1);
    if (word < 10) {
        m_pattern.Show(m_config.userPatterns[word]);
    }
    Control<CTvkBttn>(IDC_INVERT_TX).SetValue(m_config.invertPattern != 0 ? 1 : 0);
    correction |=
        Control<CCustomComboBox>(IDC_ERROR_TYPE).SelectByItemData(m_config.manualErrorType) != 1;
    const int amount = m_config.manualErrorAmount;
    Control<CCustomComboBox>(IDC_AMOUNT).SetCurSel(amount >= 1 && amount <= 50 ? amount - 1 : -1);
    auto& lineCoding = Control<CCustomComboBox>(IDC_LINE_CODING);
    // Line coding applies to a line test only; otherwise the combo is emptied and disabled,
    // whatever the record holds.
    if (m_bLineTest) {
        lineCoding.SetCurSel(m_config.lineCoding < 2 ? m_config.lineCoding : -1);
    } else {
        lineCoding.SetCurSel(-1);
        EnableControl(IDC_LINE_CODING, false);
    }
    auto& fractional = Control<CTvkBttn>(IDC_FRACTIONAL);
    fractional.SetValue(m_config.fractional2M != 0 ? 1 : 0);
    EnableControl(IDC_FRACTIONAL, m_config.framing != 0 && IsPanelEnabled());
    correction |= Control<CCustomComboBox>(IDC_ALARM).SelectByItemData(m_config.alarm) != 1;
    Control<CTvkBttn>(IDC_ALARM_ON).SetValue(m_config.alarmOn != 0 ? 1 : 0);
    UpdateControlStates();
    // This goes out by itself first, because each Send replaces the change word; the correction
    // below then sends its own mask.
    if (fractionalCorrection) {
        Send(kFractionalBit);
    }
    if (correction) {
        // Takes over what the combos now show, so that record and page agree again. All five codes
        // are rewritten together; those that were found keep their value.
        m_config.framing = static_cast<BYTE>(SelectedCode(IDC_FRAMING));
        m_config.testPattern = static_cast<BYTE>(SelectedCode(IDC_PATTERN));
        m_config.rateErrorKind = static_cast<BYTE>(SelectedCode(IDC_RATE_TYPE));
        m_config.manualErrorType = static_cast<BYTE>(SelectedCode(IDC_ERROR_TYPE));
        m_config.alarm = static_cast<BYTE>(SelectedCode(IDC_ALARM));
        Send(kFramingBit | kPatternBit | kManualTypeBit | kRateTypeBit | kAlarmTypeBit);
    }
}

// Fractional E1 rules out the test pattern and its inversion, and with them the user word. The
// word fields open only for pattern 15 without fractional E1. Labels follow the setting alone,
// whereas the controls also need the panel to be enabled.
void CzvtE1Generator::UpdateControlStates() {
    using namespace e1_generator;
    const bool fractional = m_config.fractional2M != 0;
    const bool user = !fractional && m_config.testPattern == e1_generator_dlg::kUserPattern;
    const bool enabled = IsPanelEnabled();
    for (int id : {IDC_WORD, IDC_HEX, IDC_BINARY}) {
        EnableControl(id, user && enabled);
    }
    for (int id : {IDC_HEX_LABEL, IDC_BINARY_LABEL, IDC_WORD_LABEL}) {
        Control<CTvkStatic>(id).Enable(user);
    }
    EnableControl(IDC_PATTERN, !fractional && enabled);
    EnableControl(IDC_INVERT_TX, !fractional && enabled);
    Control<CTvkStatic>(IDC_PATTERN_LABEL).Enable(!fractional);
}

// Applies one state to every editable control. The panel configuration button is left out and
// keeps its own state; the conditions that depend on settings are applied in RefreshFromRecord and
// UpdateControlStates.
void CzvtE1Generator::SetDataControlsEnabled(bool enable) {
    using namespace e1_generator;
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_LINE_CODING, IDC_WORD, IDC_ERROR_TYPE, IDC_AMOUNT,
                   IDC_RATE_TYPE, IDC_ALARM, IDC_HEX, IDC_BINARY, IDC_RATE, IDC_ALARM_ON,
                   IDC_INVERT_TX, IDC_SEND_ERROR, IDC_FRACTIONAL, IDC_RATE_ON, IDC_DEFAULT}) {
        EnableControl(id, enable);
    }
}

// Byte 54 fires a burst whenever its field group is named: it is 1 only in "Send Error"'s send.
void CzvtE1Generator::Send(std::uint32_t mask, bool sendError) {
    if (m_pUDS == nullptr) {
        return;
    }
    // The working copy outlives the call, so the burst flag is written on every send; a 1 left
    // from an earlier burst would otherwise go out with the next setting. The mask replaces the
    // previous change word and does not add to it.
    m_config.manualError = sendError ? 1 : 0;
    m_config.changeWord = mask;
    // Only "Send Error" waits under the wait cursor; every other setting goes out at once.
    if (sendError) {
        RunRequest([this] { m_pUDS->SetE1GeneratorConfig(m_config); });
    } else {
        m_pUDS->SetE1GeneratorConfig(m_config);
    }
}

// The lock follows the refresh, because drawing the record sets the enabled state of several
// controls.
void CzvtE1Generator::OnShown() {
    RefreshFromRecord();
    ApplyRoundTripDelayLock();
}

// Hands Commit the stored record and the edited copy, with one action that sends the words and one
// that redraws from the stored record. The second holds a reference to the local record, so it
// must not be kept beyond this call.
void CzvtE1Generator::CommitUserPattern() {
    if (m_pUDS == nullptr) {
        return;
    }
    E1_GENERATOR_CONFIG cached{};
    m_pUDS->GetE1GeneratorConfig(cached, 0);
    Commit(
        cached, m_config, [this] { Send(e1_generator::kUserWordsBit); },
        [this, &cached] { RefreshFromRecord(cached); });
}

void CzvtE1Generator::OnLineCoding() {
    const int index = Control<CCustomComboBox>(e1_generator::IDC_LINE_CODING).GetCurSel();
    if (index < 0) {
        return;
    }
    m_config.lineCoding = static_cast<BYTE>(index);
    Send(e1_generator::kLineCodingBit);
}

void CzvtE1Generator::OnFraming() {
    using namespace e1_generator;
    const int code = Control<CCustomComboBox>(IDC_FRAMING).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    // Stored before OnFractional and the list fills, which choose their entries by the framing in
    // the working copy.
    m_config.framing = static_cast<BYTE>(code);
    EnableControl(IDC_FRACTIONAL, code != 0);
    std::uint32_t mask = kFramingBit;
    if (code == 0) {
        // Changing to Unframed releases the fractional button first, because OnFractional reads
        // its new value from the button. That call sends on its own, so this change causes two
        // sends.
        Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(0);
        OnFractional();
        // The fractional send's own bits stay in the word the framing's send adds to.
        mask |= m_config.changeWord;
    }
    // Refilled only after the fractional flag is settled, then the previous codes are selected
    // again where the new lists still hold them.
    FillAlarmList();
    const bool alarmFound =
        Control<CCustomComboBox>(IDC_ALARM).SelectByItemData(m_config.alarm) == 1;
    FillErrorLists();
    Control<CCustomComboBox>(IDC_ERROR_TYPE).SelectByItemData(m_config.manualErrorType);
    const bool rateFound =
        Control<CCustomComboBox>(IDC_RATE_TYPE).SelectByItemData(m_config.rateErrorKind) == 1;
    // A lost code matters only while its alarm or rate is being generated. Going from framing 1 to
    // 0 with alarm 2 on finds only alarm 1 in the list, so the record takes the code the combo
    // shows; with the alarm off, the copy keeps 2.
    const bool correction =
        (!alarmFound && m_config.alarmOn != 0) || (!rateFound && m_config.rateGeneration != 0);
    ShowRateOf(SelectedCode(IDC_RATE_TYPE));
    if (correction) {
        if (m_config.alarmOn != 0) {
            m_config.alarm = static_cast<BYTE>(SelectedCode(IDC_ALARM));
        }
        if (m_config.rateGeneration != 0) {
            m_config.rateErrorKind = static_cast<BYTE>(SelectedCode(IDC_RATE_TYPE));
        }
        mask |= kRateTypeBit | kAlarmTypeBit;
    }
    Send(mask);
}

void CzvtE1Generator::OnPattern() {
    const int code = Control<CCustomComboBox>(e1_generator::IDC_PATTERN).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_config.testPattern = static_cast<BYTE>(code);
    // Choosing or leaving pattern 15 opens or closes the user word fields.
    UpdateControlStates();
    Send(e1_generator::kPatternBit);
}

void CzvtE1Generator::OnInvertTx() {
    m_config.invertPattern = e1_generator_dlg::Latched(*this, e1_generator::IDC_INVERT_TX);
    Send(e1_generator::kInvertBit);
}

void CzvtE1Generator::OnFractional() {
    using namespace e1_generator;
    m_config.fractional2M = e1_generator_dlg::Latched(*this, IDC_FRACTIONAL);
    std::uint32_t mask = kFractionalBit;
    UpdateControlStates();
    FillErrorLists();
    auto& manual = Control<CCustomComboBox>(IDC_ERROR_TYPE);
    // The count check keeps a code from being taken out of an empty list. Switching fractional E1
    // on removes code 0, so a manual type of 0 is replaced by the one shown and its bit joins the
    // mask.
    if (manual.SelectByItemData(m_config.manualErrorType) != 1 && manual.GetCount() > 0) {
        m_config.manualErrorType = static_cast<BYTE>(SelectedCode(IDC_ERROR_TYPE));
        mask |= kManualTypeBit;
    }
    auto& rate = Control<CCustomComboBox>(IDC_RATE_TYPE);
    // Unlike the manual type, the rate type is replaced only while rate errors are being
    // generated; otherwise the record keeps the old type.
    if (rate.SelectByItemData(m_config.rateErrorKind) != 1 && rate.GetCount() > 0 &&
        m_config.rateGeneration != 0) {
        m_config.rateErrorKind = static_cast<BYTE>(SelectedCode(IDC_RATE_TYPE));
        mask |= kRateTypeBit;
    }
    ShowRateOf(SelectedCode(IDC_RATE_TYPE));
    Send(mask);
}

void CzvtE1Generator::OnWordNumber() {
    const int index = Control<CCustomComboBox>(e1_generator::IDC_WORD).GetCurSel();
    if (index < 0) {
        return;
    }
    m_config.userPatternInUse = static_cast<DWORD>(index);
    m_config.changeWord = e1_generator::kWordNumberBit;
    if (index < 10) {
        // Shows the stored word of the new number before the number is sent, so the fields and the
        // selected word belong together.
        m_pattern.Show(m_config.userPatterns[static_cast<std::size_t>(index)]);
        Send(e1_generator::kWordNumberBit);
    }
}

// Typing changes the copy only; the word goes out when the focus leaves both fields.
void CzvtE1Generator::OnFieldChange(int id) {
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(id);
    if (!typed) {
        return;
    }
    // The typed value goes into the word currently selected; with no selection there is nowhere to
    // store it and it is dropped.
    const int index = Control<CCustomComboBox>(e1_generator::IDC_WORD).GetCurSel();
    if (index >= 0 && index < 10) {
        m_config.userPatterns[static_cast<std::size_t>(index)] = *typed;
        m_config.changeWord = e1_generator::kUserWordsBit;
    }
}

// Only the copy changes here, as in OnAmount; both values are announced with their bits when
// OnSendError sends.
void CzvtE1Generator::OnErrorType() {
    const int code = Control<CCustomComboBox>(e1_generator::IDC_ERROR_TYPE).GetSelectedItemData();
    if (code >= 0) {
        m_config.manualErrorType = static_cast<BYTE>(code);
    }
}

void CzvtE1Generator::OnAmount() {
    const int index = Control<CCustomComboBox>(e1_generator::IDC_AMOUNT).GetCurSel();
    if (index >= 0) {
        m_config.manualErrorAmount = static_cast<BYTE>(index + 1);
    }
}

void CzvtE1Generator::OnSendError() {
    // Read again from the combo, because OnFraming can refill the list without updating the type
    // in the copy.
    m_config.manualErrorType = static_cast<BYTE>(SelectedCode(e1_generator::IDC_ERROR_TYPE));
    Send(e1_generator::kManualTypeBit | e1_generator::kAmountBit, true);
}

void CzvtE1Generator::OnDefault() {
    if (m_pUDS != nullptr) {
        // The working copy is not touched here; it takes the defaults when the record is next
        // drawn by RefreshFromRecord.
        m_pUDS->RestoreDefaultE1GeneratorConfig();
    }
}

void CzvtE1Generator::SendRateAlarm(std::uint32_t mask) {
    Send(mask);
}

std::optional<panels::RateLimits> CzvtE1Generator::RateLimitsFor(int rateType) const {
    const panels::RateLimits* limits = e1_generator::RateLimitsOfType(rateType);
    return limits != nullptr ? std::optional<panels::RateLimits>(*limits) : std::nullopt;
}
