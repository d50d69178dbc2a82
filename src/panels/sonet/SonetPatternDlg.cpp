/*
 * Sets up the test pattern generator and shows the pattern analyzer's results on one panel. A
 * handler changes the generator copy m_generator and passes it to Send with a mask naming the
 * changed setting; events from the data store come in through OnTargetEvent, which reads the
 * record again and redraws. The receive-live flag in m_generator also governs the analyzer half,
 * so the generator has to be refreshed before the analyzer. The patterns on offer depend on the
 * test type and, for multiplexed types, on the mode of their multiplex record; a stored pattern
 * outside that list is replaced and sent.
 */
#include "src/panels/sonet/SonetPatternDlg.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/MainWindow.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/panels/sonet/SonetPatternResource.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetPatternTexts.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace sonet_pattern_dlg {

using namespace sonet_pattern;
using ui::ControlTemplate;
using ui::Ctl;

// The label starts one unit lower and is 9 high, which centres it roughly on the 12-unit controls
// of its row: given y 14 it covers 15 to 24, beside a combo box from 14 to 26.
constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y + 1, cx, 9}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int y, int cx, UINT style = 0) {
    return {id, Ctl::TvkButton, text, style, false, {x, y, cx, 12}};
}
constexpr ControlTemplate Combo(int id, int x, int y, int cx) {
    return {id, Ctl::Combo, "", 0, false, {x, y, cx, 12}};
}
constexpr ControlTemplate Result(int id, int x, int y, int cx) {
    return {id, Ctl::Edit, "", ui::style::kEditReadOnly, false, {x, y, cx, 10}};
}
constexpr ControlTemplate Indicator(int id, int x, int y) {
    return {id, Ctl::TvkButton, "", 0, false, {x, y, 10, 10}};
}

// Generator on the left, analyzer on the right, in dialog units; the panel fits the upper half.
constexpr int kA = 300; // analyzer column
constexpr UINT kToggle = ui::style::kTvkToggle;
// Most empty captions are filled in by ApplyCaptions; literal ones such as "Bit Error" stay the
// same in SONET and SDH. The right edge is kA + 174 + 38 = 512, inside the template's width of
// 516, so moving kA has to keep that sum in range.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "", 440, 0, 72),
    Label(IDC_PATTERN_LABEL, "", 2, 14, 60),
    Combo(IDC_PATTERN, 64, 14, 90),
    Button(IDC_INVERT_TX, "", 160, 14, 56, kToggle),
    Button(IDC_DEFAULT, "", 222, 14, 56),
    Label(IDC_USER_PATTERN_HEAD, "", 2, 30, 150),
    Label(IDC_INDEX_LABEL, "", 2, 42, 40),
    Combo(IDC_INDEX, 44, 42, 34),
    Label(IDC_HEX_LABEL, "", 84, 42, 70),
    {IDC_HEX, Ctl::Edit, "", 0, false, {156, 42, 50, 12}},
    Label(IDC_BINARY_LABEL, "", 2, 56, 100),
    {IDC_BINARY, Ctl::Edit, "", 0, false, {104, 56, 150, 12}},
    Label(IDC_MANUAL_HEAD, "", 2, 72, 200),
    Label(IDC_ERRORS_LABEL, "", 2, 84, 90),
    Combo(IDC_ERRORS, 94, 84, 34),
    Button(IDC_SEND_ERROR, "Send Error", 134, 84, 56),
    Label(IDC_RATE_HEAD, "", 2, 100, 200),
    Button(IDC_RATE_ON, "On/Off", 2, 112, 40, kToggle),
    {IDC_RATE,
     Ctl::Static,
     "",
     ui::style::kStaticNotify | ui::style::kAlignCenter | ui::style::kSunken,
     false,
     {46, 112, 70, 12}},
    {IDC_ANALYZER_TITLE, Ctl::TvkLabel, "", 0, false, {kA, 14, 212, 10}},
    Label(IDC_H_HEAD, "H", kA + 70, 26, 10),
    Label(IDC_C_HEAD, "C", kA + 82, 26, 10),
    Label(IDC_SECONDS_HEAD, "", kA + 94, 26, 38),
    Label(IDC_COUNT_HEAD, "", kA + 134, 26, 38),
    Label(IDC_RATE_HEAD_RESULT, "", kA + 174, 26, 38),
    Label(IDC_BIT_ERROR_LABEL, "Bit Error", kA, 39, 68),
    Indicator(IDC_BIT_ERROR_H, kA + 70, 40),
    Indicator(IDC_BIT_ERROR_C, kA + 82, 40),
    Result(IDC_BIT_ERROR_SECONDS, kA + 94, 40, 38),
    Result(IDC_BIT_ERROR_COUNT, kA + 134, 40, 38),
    Result(IDC_BIT_ERROR_RATE, kA + 174, 40, 38),
    Label(IDC_PATTERN_LOSS_LABEL, "Pattern Loss", kA, 52, 68),
    Indicator(IDC_PATTERN_LOSS_H, kA + 70, 53),
    Indicator(IDC_PATTERN_LOSS_C, kA + 82, 53),
    Result(IDC_PATTERN_LOSS_SECONDS, kA + 94, 53, 38),
    Button(IDC_HISTORY_RESET, "Hist R", kA, 72, 40),
    Button(IDC_RESET, "Reset", kA + 44, 72, 40),
    Button(IDC_RECEIVE_LIVE, "Receive Live", kA + 88, 72, 60, kToggle),
    Button(IDC_INVERT_RX, "", kA + 152, 72, 56, kToggle),
    {IDC_UPDATE, Ctl::TvkButton, "Update", 0, true, {kA, 90, 40, 12}},
    {IDC_RATE_RECORD, Ctl::Edit, "", 0, true, {kA + 44, 90, 60, 12}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpSonet = 0x4D000;
constexpr DWORD kHelpSdh = 0x62000;
// One offset serves both help ranges: Help(IDC_RATE, 4) gives 0x4D004 for SONET and 0x62004 for
// SDH. Offset 0 is left to the panel defaults set in Params.
constexpr ui::HelpRow Help(int id, DWORD k) {
    return {id, kHelpSonet + k, kHelpSdh + k};
}
constexpr ui::HelpRow kHelp[] = {
    Help(IDC_MANUAL_HEAD, 1),
    Help(IDC_ERRORS, 2),
    Help(IDC_SEND_ERROR, 3),
    Help(IDC_RATE, 4),
    Help(IDC_RATE_ON, 5),
    Help(IDC_BIT_ERROR_H, 6),
    Help(IDC_PATTERN_LOSS_H, 7),
    Help(IDC_BIT_ERROR_C, 8),
    Help(IDC_PATTERN_LOSS_C, 9),
    Help(IDC_BIT_ERROR_LABEL, 10),
    Help(IDC_PATTERN_LOSS_LABEL, 11),
    Help(IDC_BIT_ERROR_SECONDS, 12),
    Help(IDC_PATTERN_LOSS_SECONDS, 13),
    Help(IDC_BIT_ERROR_COUNT, 14),
    Help(IDC_PATTERN, 15),
    Help(IDC_INVERT_TX, 16),
    Help(IDC_INDEX, 17),
    Help(IDC_HEX, 18),
    Help(IDC_BINARY, 19),
    Help(IDC_RECEIVE_LIVE, 20),
    Help(IDC_HISTORY_RESET, 21),
    Help(IDC_RESET, 22),
    Help(IDC_DEFAULT, 23),
    Help(IDC_UPDATE, 24),
    Help(IDC_PANEL_CONFIG, 25),
    Help(IDC_INVERT_RX, 26),
    // The bit-error rate carries the analyzer panel's ids.
    {IDC_BIT_ERROR_RATE, 0x28077, 0x5A077},
};

constexpr DWORD kChannel[] = {24};
constexpr DWORD kGeneratorItem = 11;
constexpr DWORD kAnalyserItem = 24;

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtSonetPatternDlg::kPanelId;
    params.channels = kChannel;
    params.windowHelpId = 284;
    params.windowHelpIdSdh = 99992;
    params.help = kHelp;
    params.helpDefault = kHelpSonet;
    params.helpDefaultSdh = kHelpSdh;
    params.helpShiftHalves = true;
    params.byteFieldKeys = true;
    return params;
}

// The order matters as well as the content: the first code is the one SelectPatternOrCorrect falls
// back to, so kTwo falls back to 0 and kThree and kFour to 12. Only kFour offers the user pattern,
// code 11.
constexpr int kTwo[] = {0, 2};
constexpr int kOne[] = {0};
constexpr int kThree[] = {12, 0, 2};
constexpr int kFour[] = {12, 0, 2, 11};
constexpr int kUserPatternCode = 11;
constexpr panels::RateLimits kRateLimits{CzvtSonetPatternDlg::kHighestRate,
                                         CzvtSonetPatternDlg::kLowestRate};

// These types have the same two patterns whatever the multiplex mode, so their list can be built
// once at initialisation.
bool IsFixedListType(std::uint32_t type) {
    for (std::uint32_t fixed :
         {10u, 11u, 15u, 82u, 91u, 100u, 109u, 118u, 127u, 145u, 181u, 190u}) {
        if (type == fixed) {
            return true;
        }
    }
    return false;
}

// The result can be null, so callers test it before use.
CTravik200App* App() {
    return AfxGetTravikApp();
}

} // namespace sonet_pattern_dlg

namespace sonet_pattern {

// The result doubles as the item id under which OnTargetEvent hears of changes to that record; 0
// means that the type has no multiplex record to follow.
int MultiplexRecordOf(std::uint32_t type) {
    switch (type) {
    case 19:
        return 34;
    case 23:
        return 35;
    case 136:
        return 98;
    case 154:
        return 119;
    default:
        return 0;
    }
}

// Gives the codes to offer and whether the error rate controls are to be hidden. Only a
// concatenated type 19 or 136 with board type 3 present hides them.
PatternList PatternListOf(std::uint32_t type, int mode, bool boardType3) {
    using namespace sonet_pattern_dlg;
    if (IsFixedListType(type)) {
        return {true, kTwo, false};
    }
    switch (MultiplexRecordOf(type)) {
    case 34:
    case 98: {
        // Type 19 in mode 3 gets codes 12, 0 and 2, or just code 0 with the rate hidden if board
        // type 3 is present; type 19 in any other mode gets 0 and 2.
        const bool concatenated = (type == 19 && mode == 3) || (type == 136 && mode == 4);
        if (!concatenated) {
            return {true, kTwo, false};
        }
        return boardType3 ? PatternList{true, kOne, true} : PatternList{true, kThree, false};
    }
    case 35:
        // The two arrays differ in length and so in type; the explicit span gives both branches of
        // the conditional a common type.
        return {true, mode == 3 || mode == 4 ? std::span<const int>(kFour) : kTwo, false};
    case 119:
        return {true, mode == 4 || mode == 5 ? std::span<const int>(kFour) : kTwo, false};
    default:
        return {};
    }
}

std::string BinaryPatternText(std::uint32_t value) {
    return panels::BinaryPatternText(value);
}

} // namespace sonet_pattern

CzvtSonetPatternDlg::CzvtSonetPatternDlg(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_pattern_dlg::kTemplate, host, data, sonet_pattern_dlg::Params()),
      m_pattern(*this, sonet_pattern::IDC_HEX, sonet_pattern::IDC_BINARY),
      m_rate(*this, sonet_pattern::IDC_RATE) {
    using namespace sonet_pattern;
    // The handlers are mapped before Create, so that they are in place by the time the controls
    // exist.
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPatternChange(); });
    MapCommand(IDC_INDEX, CBN_SELCHANGE, [this] { OnIndexChange(); });
    MapCommand(IDC_ERRORS, CBN_SELCHANGE, [this] { OnErrorsChange(); });
    MapCommand(IDC_HEX, EN_CHANGE, [this] { OnFieldChange(IDC_HEX); });
    MapCommand(IDC_BINARY, EN_CHANGE, [this] { OnFieldChange(IDC_BINARY); });
    MapCommand(IDC_RATE, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(IDC_INVERT_TX, [this] { OnInvertTx(); });
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapClick(IDC_RATE_ON, [this] { OnRateOn(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_RECEIVE_LIVE, [this] { OnReceiveLive(); });
    MapClick(IDC_INVERT_RX, [this] { OnInvertRx(); });
    MapClick(IDC_HISTORY_RESET, [this] { OnHistoryReset(); });
    MapClick(IDC_RESET, [this] { OnReset(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Called from this constructor, with the members already built, so that the virtual
    // OnInitDialog reaches this class and can use m_pattern and m_rate.
    Create(host);
}

CzvtSonetPatternDlg::~CzvtSonetPatternDlg() {
    // The window goes while the object is still a CzvtSonetPatternDlg; once the base destructor
    // runs, the OnDestroy override here could no longer be reached.
    DestroyWindow();
}

BOOL CzvtSonetPatternDlg::OnInitDialog() {
    using namespace sonet_pattern;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_rate.Close();
    // HasTest, the test type and the started flag used below rest on this copy, so it is read
    // first.
    ReadTestCaseCopy();
    ReadTestAndWording();
    // Read before the lists are built, because the selection below looks for
    // m_generator.testPattern.
    if (m_pUDS != nullptr) {
        m_pUDS->GetPatternConfig(m_generator, 0);
    }
    if (!HasTest()) {
        // No refresh ever takes the rate from the record here: "On/Off" would otherwise send a
        // zero rate over the one the generator holds.
        m_rate.Hold(m_generator.errorRate);
    }
    UpdateCaptions();
    const int fontControls[] = {IDC_PATTERN, IDC_INDEX, IDC_ERRORS, IDC_RATE};
    ApplyPageFont(fontControls);
    for (int id : {IDC_PATTERN, IDC_INDEX, IDC_ERRORS}) {
        auto& combo = Control<CCustomComboBox>(id);
        // Index -1 sets the height of the closed selection field, index 0 that of the list rows.
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    m_pattern.Setup();
    // The template's list: the names of codes 0 to 11, every item data 0.
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    for (std::size_t code = 0; code <= 11; ++code) {
        pattern.AddString(g_strSonetPatterns.Text(code));
    }
    auto& index = Control<CCustomComboBox>(IDC_INDEX);
    for (int n = 1; n <= 10; ++n) {
        index.AddString(std::to_string(n));
    }
    // Makes the first ApplyMultiplexRule see a changed mode, so that the list is built even when
    // the record's mode is 0.
    m_modeSeen = 255;
    if (HasTest()) {
        const std::uint32_t type = panels::TestTypeCodeOf(TestCaseCopy(), TestIndex());
        // Mode 0 and no board are enough here: the list is used only for types without a multiplex
        // record, and for those neither argument has an effect.
        const PatternList list = PatternListOf(type, 0, false);
        if (list.hasList && MultiplexRecordOf(type) == 0) {
            pattern.ResetContent();
            for (int code : list.codes) {
                const int item = pattern.AddString(g_strSonetPatterns.Text(code));
                pattern.SetItemData(item, static_cast<std::uintptr_t>(code));
            }
            // A miss is left alone at this point; RefreshGenerator looks again and then picks and
            // sends a replacement.
            pattern.SelectByItemData(m_generator.testPattern);
        }
        ApplyMultiplexRule(0);
    }
    auto& errors = Control<CCustomComboBox>(IDC_ERRORS);
    // Item 0 stands for one error, so an amount n sits at index n - 1; OnErrorsChange and
    // RefreshGenerator convert between the two.
    for (int n = 1; n <= 50; ++n) {
        errors.AddString(std::to_string(n));
    }
    if (HasTest()) {
        m_started = panels::StartedFlag(TestCaseCopy(), TestIndex());
        Control<CTvkBttn>(IDC_BIT_ERROR_C).Enable(m_started != 0);
        Control<CTvkBttn>(IDC_PATTERN_LOSS_C).Enable(m_started != 0);
    }
    SubscribeChannels();
    return TRUE;
}

bool CzvtSonetPatternDlg::Started() const {
    // Both 0 and 255 count as not started.
    return m_started != 0 && m_started != 255;
}

// The list of the multiplexed path types follows the mode of their multiplex record; `itemId`
// 0 at initialisation.
void CzvtSonetPatternDlg::ApplyMultiplexRule(DWORD itemId) {
    using namespace sonet_pattern;
    // Leaves before m_modeSeen is touched, so a mode change that arrives while the panel is
    // disabled is still noticed by a later call.
    if (!HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    const std::uint32_t type = panels::TestTypeCodeOf(TestCaseCopy(), TestIndex());
    const int record = MultiplexRecordOf(type);
    // An event counts only if it is for the record of the current type: with type 19, which
    // follows record 34, an event for 35 is dropped. An itemId of 0 skips that comparison.
    if (record == 0 || (itemId != 0 && static_cast<int>(itemId) != record)) {
        return;
    }
    int mode = 0;
    switch (record) {
    case 34: {
        OC48_MUX_CONFIG mux{};
        m_pUDS->GetSTS48MuxConfig(mux, 0);
        mode = mux.mode;
        break;
    }
    case 35: {
        OC192_MUX_CONFIG mux{};
        m_pUDS->GetSTS192MuxConfig(mux, 0);
        mode = mux.mode;
        break;
    }
    default: {
        STM_MUX_CONFIG mux{};
        if (record == 98) {
            m_pUDS->GetSTM16AU4MuxConfig(mux, 0);
        } else {
            m_pUDS->GetSTM64AU4MuxConfig(mux, 0);
        }
        mode = mux.mode;
        break;
    }
    }
    // With the same mode the list would be the same, so the combo box and its selection are left
    // as they are and nothing is sent.
    if (mode == m_modeSeen) {
        return;
    }
    m_modeSeen = mode;
    CTravik200App* app = sonet_pattern_dlg::App();
    const bool board3 = app != nullptr && app->IsBoardPresent(3);
    const PatternList list = PatternListOf(type, mode, board3);
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    pattern.ResetContent();
    for (int code : list.codes) {
        const int item = pattern.AddString(g_strSonetPatterns.Text(static_cast<std::size_t>(code)));
        pattern.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    // PatternListOf asks for a hidden rate only with this board, so without it the rate controls
    // are never hidden and need no restoring. With it, leaving the concatenated mode shows them
    // again.
    if (board3) {
        const int show = list.rateHidden ? SW_HIDE : SW_SHOW;
        for (int id : {IDC_RATE_HEAD, IDC_RATE_ON, IDC_RATE}) {
            GetDlgItem(id)->ShowWindow(show);
        }
        if (!list.rateHidden) {
            m_rate.ShowText();
        }
    }
    // The new list may lack the current pattern. For type 23 going from mode 3 to mode 0 with
    // pattern 11 set, the list shrinks from 12, 0, 2, 11 to 0, 2; code 11 is not found, so code 0
    // is selected and sent.
    SelectPatternOrCorrect(pattern.SelectByItemData(m_generator.testPattern) == 1);
}

// A pattern code the list does not offer is replaced by the list's first one, and sent.
void CzvtSonetPatternDlg::SelectPatternOrCorrect(bool found) {
    if (found) {
        return;
    }
    auto& pattern = Control<CCustomComboBox>(sonet_pattern::IDC_PATTERN);
    // An empty list has no first code to fall back to, so the stored pattern stays.
    if (pattern.GetCount() == 0) {
        return;
    }
    // From here on this does what OnPatternChange does for a user's choice: copy the code, set the
    // user pattern fields, send with mask 1.
    pattern.SetCurSel(0);
    m_generator.testPattern = static_cast<BYTE>(pattern.GetItemData(0));
    EnableUserPattern(m_generator.testPattern == sonet_pattern_dlg::kUserPatternCode);
    Send(1);
}

void CzvtSonetPatternDlg::EnableUserPattern(bool enable) {
    // The panel state is part of the condition so that a refresh or a pattern change cannot open
    // these fields on a disabled panel.
    for (int id : {sonet_pattern::IDC_INDEX, sonet_pattern::IDC_HEX, sonet_pattern::IDC_BINARY}) {
        EnableControl(id, enable && IsPanelEnabled());
    }
}

void CzvtSonetPatternDlg::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    // The event's data is not used: the handlers fetch the records they need from the data store
    // themselves.
    switch (itemId) {
    case sonet_pattern_dlg::kGeneratorItem:
        RefreshGenerator();
        break;
    case sonet_pattern_dlg::kAnalyserItem:
        RefreshAnalyzer();
        break;
    // The same numbers as MultiplexRecordOf returns; a new multiplexed type needs its record added
    // in both places, and its read in ApplyMultiplexRule.
    case 34:
    case 35:
    case 98:
    case 119:
        ApplyMultiplexRule(itemId);
        break;
    case kTestCaseItem:
        UpdateTestCase38();
        break;
    case kRoundTripDelayItem:
        ApplyRoundTripDelayLock();
        break;
    default:
        break;
    }
}

// Rule (a), shown or hidden: only the "C" indicators follow a new started flag.
void CzvtSonetPatternDlg::UpdateTestCase38() {
    if (!HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    // Read into a local buffer, so the test case copy that the rest of the panel works from stays
    // unchanged; only the started flag is taken over.
    std::array<std::uint8_t, panels::kTestCaseSize> fresh{};
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    const std::uint8_t started = panels::StartedFlag(fresh, TestIndex());
    if (started == m_started) {
        return;
    }
    m_started = started;
    // Receive live keeps the indicators off even in a running test: a flag going from 0 to 1
    // enables them with receiveLive 0 and leaves them disabled with receiveLive 1.
    const bool on = Started() && m_generator.receiveLive == 0;
    EnableControl(sonet_pattern::IDC_BIT_ERROR_C, on);
    EnableControl(sonet_pattern::IDC_PATTERN_LOSS_C, on);
}

void CzvtSonetPatternDlg::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        if (CTravik200App* app = sonet_pattern_dlg::App(); app != nullptr) {
            const int displayed = app->GetDisplayedKeyboard();
            if (displayed != 0) {
                // The focus moves to the host first, so that it does not stay on a field of the
                // hidden panel when its keyboard is destroyed.
                if (m_pHost != nullptr) {
                    m_pHost->SetFocus();
                }
                app->DestroyKeyboard(displayed);
            }
        }
        return;
    }
    SetFocus();
    // Catches up with what changed while the panel was hidden. The generator comes first because
    // RefreshAnalyzer decides by m_generator.receiveLive whether to draw.
    RefreshGenerator();
    RefreshAnalyzer();
    ApplyRoundTripDelayLock();
}

void CzvtSonetPatternDlg::CloseChildDialog() {
    m_rate.Close();
}

void CzvtSonetPatternDlg::OnDestroy() {
    // The keyboard and the rate entry are closed before the base class handles the destruction; a
    // displayed value of 0 means that no keyboard is open.
    if (CTravik200App* app = sonet_pattern_dlg::App(); app != nullptr) {
        const int displayed = app->GetDisplayedKeyboard();
        if (displayed != 0) {
            app->DestroyKeyboard(displayed);
        }
    }
    CloseChildDialog();
    CzvtPanelBase::OnDestroy();
}

// Set once, at initialisation.
void CzvtSonetPatternDlg::ApplyCaptions() {
    using namespace sonet_pattern;
    const auto label = [this](int id, const char* text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const auto button = [this](int id, const char* text) {
        Control<CTvkBttn>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    // Only the two titles differ between SONET and SDH; the captions below are shared.
    label(IDC_TITLE, IsSdh() ? g_strSdhAnalyzerTitles.Text(2) : g_strPanelTitles.Text(kPanelId));
    label(IDC_ANALYZER_TITLE, IsSdh() ? g_strSdhPatternAnalyzerTitle.Text(0) : analyzer.Text(28));
    label(IDC_PATTERN_LABEL, analyzer.Text(7));
    label(IDC_USER_PATTERN_HEAD, generator.Text(12));
    label(IDC_INDEX_LABEL, generator.Text(11));
    label(IDC_HEX_LABEL, generator.Text(9));
    label(IDC_BINARY_LABEL, generator.Text(5));
    label(IDC_MANUAL_HEAD, generator.Text(10));
    label(IDC_ERRORS_LABEL, g_strPatternBitErrorCaption.Text(0));
    label(IDC_RATE_HEAD, generator.Text(6));
    label(IDC_SECONDS_HEAD, analyzer.Text(16));
    label(IDC_COUNT_HEAD, analyzer.Text(17));
    label(IDC_RATE_HEAD_RESULT, analyzer.Text(18));
    button(IDC_INVERT_TX, generator.Text(13));
    button(IDC_INVERT_RX, generator.Text(16));
    button(IDC_DEFAULT, generator.Text(2));
    button(IDC_PANEL_CONFIG, analyzer.Text(20));
}

void CzvtSonetPatternDlg::RefreshFromRecord() {
    // Keep this order: the analyzer half is drawn according to the receive-live flag that the
    // generator refresh reads.
    RefreshGenerator();
    RefreshAnalyzer();
}

void CzvtSonetPatternDlg::RefreshGenerator() {
    using namespace sonet_pattern;
    if (!CanRefresh()) {
        return;
    }
    // The read replaces the whole working copy, so a value changed only there, such as an error
    // amount that was picked but not sent, gives way to the stored one.
    if (m_pUDS != nullptr) {
        m_pUDS->GetPatternConfig(m_generator, 0);
    }
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    // The result is kept for the end of the method, where a replacement can set the user pattern
    // fields after the stored pattern has done so.
    const bool found = pattern.SelectByItemData(m_generator.testPattern) == 1;
    const std::uint32_t index = m_generator.userPatternIndex;
    // An index above 9 clears the selection and leaves the pattern fields as they were, since it
    // names none of the ten user patterns.
    Control<CCustomComboBox>(IDC_INDEX).SetCurSel(index <= 9 ? static_cast<int>(index) : -1);
    if (index <= 9) {
        m_pattern.Show(m_generator.userPatterns[index]);
    }
    EnableUserPattern(m_generator.testPattern == sonet_pattern_dlg::kUserPatternCode);
    Control<CTvkBttn>(IDC_INVERT_TX).SetValue(m_generator.invertGenerator != 0 ? 1 : 0);
    const int errors = m_generator.manualErrorAmount;
    // An amount of 5 selects index 4, which reads "5"; 0 has no item of its own and is shown as
    // the first one.
    Control<CCustomComboBox>(IDC_ERRORS).SetCurSel(errors == 0 ? 0 : errors - 1);
    Control<CTvkBttn>(IDC_RATE_ON).SetValue(m_generator.rateGeneration != 0 ? 1 : 0);
    m_rate.Set(m_generator.errorRate);
    Control<CTvkBttn>(IDC_RECEIVE_LIVE).SetValue(m_generator.receiveLive != 0 ? 1 : 0);
    ApplyReceiveLiveLook();
    Control<CTvkBttn>(IDC_INVERT_RX).SetValue(m_generator.invertAnalyser != 0 ? 1 : 0);
    if (!found) {
        SelectPatternOrCorrect(false);
    }
}

void CzvtSonetPatternDlg::RefreshAnalyzer() {
    if (!CanRefresh()) {
        return;
    }
    // The copy is renewed even under receive live, where nothing is drawn from it, so that
    // ApplyReceiveLiveLook has recent figures when the mode is switched off.
    if (m_pUDS != nullptr) {
        m_pUDS->GetPatternAnalyser(m_analyser, 0);
    }
    // Returning here keeps the "n/a" texts in place.
    if (m_generator.receiveLive != 0) {
        return;
    }
    using namespace sonet_pattern;
    Control<CTvkBttn>(IDC_BIT_ERROR_H).SetValue(m_analyser.bitErrorHistory != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_PATTERN_LOSS_H).SetValue(m_analyser.patternLossHistory != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_BIT_ERROR_C).SetValue(m_analyser.bitErrorCurrent != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_PATTERN_LOSS_C).SetValue(m_analyser.patternLossCurrent != 0 ? 1 : 0);
    ShowResults();
}

// Formats what m_analyser already holds and reads nothing from the data store, so callers renew
// the copy first if they need current figures.
void CzvtSonetPatternDlg::ShowResults() {
    using namespace sonet_pattern;
    std::string text;
    FormatCount(static_cast<std::int32_t>(m_analyser.bitErrorSeconds), text);
    SetDlgItemText(IDC_BIT_ERROR_SECONDS, text);
    FormatCount(static_cast<std::int32_t>(m_analyser.patternLossSeconds), text);
    SetDlgItemText(IDC_PATTERN_LOSS_SECONDS, text);
    FormatCount(static_cast<std::int32_t>(m_analyser.bitErrorCount), text);
    SetDlgItemText(IDC_BIT_ERROR_COUNT, text);
    FormatRate(m_analyser.bitErrorRate, text);
    SetDlgItemText(IDC_BIT_ERROR_RATE, text);
}

void CzvtSonetPatternDlg::ApplyReceiveLiveLook() {
    using namespace sonet_pattern;
    if (!HasTest()) {
        return;
    }
    const bool live = m_generator.receiveLive != 0;
    // Receive live and a disabled panel both switch the result controls off, whereas the two row
    // labels below follow receive live alone.
    const bool enabled = !live && IsPanelEnabled();
    for (int id :
         {IDC_BIT_ERROR_H, IDC_PATTERN_LOSS_H, IDC_BIT_ERROR_SECONDS, IDC_PATTERN_LOSS_SECONDS,
          IDC_BIT_ERROR_COUNT, IDC_BIT_ERROR_RATE, IDC_INVERT_RX}) {
        EnableControl(id, enabled);
    }
    Control<CTvkStatic>(IDC_BIT_ERROR_LABEL).Enable(!live);
    Control<CTvkStatic>(IDC_PATTERN_LOSS_LABEL).Enable(!live);
    // The "C" indicators need a started test as well, the same rule that UpdateTestCase38 applies
    // when the flag changes.
    EnableControl(IDC_BIT_ERROR_C, !live && Started());
    EnableControl(IDC_PATTERN_LOSS_C, !live && Started());
    // Figures appear only with receive live off and a test started; in the other cases the four
    // result fields read "n/a".
    if (!live && Started()) {
        ShowResults();
        return;
    }
    for (int id : {IDC_BIT_ERROR_SECONDS, IDC_PATTERN_LOSS_SECONDS, IDC_BIT_ERROR_COUNT,
                   IDC_BIT_ERROR_RATE}) {
        SetDlgItemText(id, "n/a");
    }
}

void CzvtSonetPatternDlg::SetDataControlsEnabled(bool enable) {
    using namespace sonet_pattern;
    // The panel configuration button is not in this list and keeps its state. Enabling here is
    // coarse: EnableUserPattern and ApplyReceiveLiveLook narrow the user pattern fields and the
    // results again when they run.
    for (int id : {IDC_RATE, IDC_BIT_ERROR_SECONDS, IDC_PATTERN_LOSS_SECONDS, IDC_BIT_ERROR_COUNT,
                   IDC_BIT_ERROR_RATE, IDC_PATTERN, IDC_INDEX, IDC_ERRORS, IDC_HEX, IDC_BINARY,
                   IDC_RATE_ON, IDC_INVERT_TX, IDC_SEND_ERROR, IDC_RECEIVE_LIVE, IDC_DEFAULT,
                   IDC_INVERT_RX, IDC_HISTORY_RESET, IDC_RESET}) {
        EnableControl(id, enable);
    }
}

void CzvtSonetPatternDlg::Send(std::uint32_t mask) {
    if (m_pUDS == nullptr) {
        return;
    }
    // The whole record is handed over, and the bits tell what changed: 1 pattern, 2 user pattern
    // value, 4 user pattern index, 8 generator inversion, 16 manual error, 64 rate on/off, 128
    // rate, 256 receive live, 512 analyzer inversion. A new handler needs the bit of its own
    // setting.
    m_generator.changeWord = mask;
    // Only "Send Error" waits under the wait cursor; the other settings go out at once.
    m_pUDS->SetPatternConfig(m_generator);
}

void CzvtSonetPatternDlg::OnPatternChange() {
    const int code = Control<CCustomComboBox>(sonet_pattern::IDC_PATTERN).GetSelectedItemData();
    // A negative value means that there is no usable selection, and the stored pattern stays.
    if (code < 0) {
        return;
    }
    m_generator.testPattern = static_cast<BYTE>(code);
    EnableUserPattern(code == sonet_pattern_dlg::kUserPatternCode);
    Send(1);
}

void CzvtSonetPatternDlg::OnIndexChange() {
    const int index = Control<CCustomComboBox>(sonet_pattern::IDC_INDEX).GetCurSel();
    if (index < 0 || index > 9) {
        return;
    }
    m_generator.userPatternIndex = static_cast<DWORD>(index);
    // The fields change to the chosen entry's stored value before the new index is sent; the
    // values themselves are unchanged, hence mask 4 alone.
    m_pattern.Show(m_generator.userPatterns[static_cast<std::size_t>(index)]);
    Send(4);
}

// Typing changes the copy only; the value goes out when the field loses the focus.
void CzvtSonetPatternDlg::OnFieldChange(int id) {
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(id);
    if (!typed) {
        return;
    }
    // The typed value belongs to the entry selected in the combo box; with no selection it is
    // dropped.
    const int index = Control<CCustomComboBox>(sonet_pattern::IDC_INDEX).GetCurSel();
    if (index >= 0 && index <= 9) {
        m_generator.userPatterns[static_cast<std::size_t>(index)] = *typed;
        // Kept for CommitUserPattern, which sends with whatever change word the copy holds at that
        // time.
        m_generator.changeWord = 2;
    }
}

void CzvtSonetPatternDlg::CommitUserPattern() {
    if (m_pUDS == nullptr) {
        return;
    }
    SONET_PATTERN_GENERATOR_CONFIG cached{};
    // The stored record is fetched into a separate variable, because m_generator holds the typed
    // value that it is compared with.
    m_pUDS->GetPatternConfig(cached, 0);
    const std::uint32_t cachedIndex = cached.userPatternIndex;
    const std::uint32_t index = m_generator.userPatternIndex;
    // An index outside 0 to 9 on either side would read past the user patterns, so the panel goes
    // back to the stored record instead.
    if (cachedIndex > 9 || index > 9) {
        RefreshGenerator();
        return;
    }
    // Leaving the field without a change sends nothing. If the stored entry is 0xFF and 0x0F was
    // typed, the two differ and the record goes out with mask 2 from OnFieldChange.
    if (cached.userPatterns[cachedIndex] != m_generator.userPatterns[index]) {
        Send(m_generator.changeWord);
    }
}

void CzvtSonetPatternDlg::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    // A true result is the signal to commit; the base class is told of the focus change in either
    // case, after the commit.
    if (m_pattern.OnFocusChange(controlId, gained, other, Half())) {
        CommitUserPattern();
    }
    CzvtPanelBase::OnFocusChange(controlId, gained, other);
}

void CzvtSonetPatternDlg::OnInvertTx() {
    m_generator.invertGenerator =
        Control<CTvkBttn>(sonet_pattern::IDC_INVERT_TX).GetValue() != 0 ? 1 : 0;
    Send(8);
}

void CzvtSonetPatternDlg::OnErrorsChange() {
    const int index = Control<CCustomComboBox>(sonet_pattern::IDC_ERRORS).GetCurSel();
    if (index >= 0) {
        // Index 4 gives an amount of 5. Nothing is sent yet: the amount travels with the next
        // Send, normally that of OnSendError.
        m_generator.manualErrorAmount = static_cast<BYTE>(index + 1);
    }
}

void CzvtSonetPatternDlg::OnSendError() {
    m_generator.manualError = 1;
    // The cursor object lives to the end of the method and so covers the Send below.
    ui::CWaitCursor wait;
    Send(16);
}

void CzvtSonetPatternDlg::OnRateOn() {
    m_generator.rateGeneration =
        Control<CTvkBttn>(sonet_pattern::IDC_RATE_ON).GetValue() != 0 ? 1 : 0;
    // The rate is taken from the field, since OnRateClick does not copy an edited rate into the
    // record while generation is off. Both settings may therefore be new, and the mask is 64 + 128
    // = 192.
    m_generator.errorRate = m_rate.Code();
    Send(192);
}

void CzvtSonetPatternDlg::OnRateClick() {
    // A false result means that no new rate was entered, so nothing is sent or reported.
    if (!m_rate.Edit(&sonet_pattern_dlg::kRateLimits)) {
        return;
    }
    // With generation off the new rate stays in the field until "On/Off" picks it up; it is still
    // reported below.
    if (m_generator.rateGeneration != 0) {
        m_generator.errorRate = m_rate.Code();
        Send(128);
    }
    if (sonet_pattern_dlg::App() != nullptr) {
        ReportValue(sonet_pattern::IDC_RATE_RECORD, m_rate.RecordedText());
    }
}

void CzvtSonetPatternDlg::OnDefault() {
    // The copy and the controls are not touched here; they follow when the generator record is
    // next read.
    if (m_pUDS != nullptr) {
        m_pUDS->RestoreDefaultPatternConfig();
    }
}

void CzvtSonetPatternDlg::OnReceiveLive() {
    m_generator.receiveLive =
        Control<CTvkBttn>(sonet_pattern::IDC_RECEIVE_LIVE).GetValue() != 0 ? 1 : 0;
    // The look is updated before sending, so the results switch to "n/a", or back to the last
    // figures in m_analyser, without waiting for an event.
    ApplyReceiveLiveLook();
    Send(256);
}

void CzvtSonetPatternDlg::OnInvertRx() {
    m_generator.invertAnalyser =
        Control<CTvkBttn>(sonet_pattern::IDC_INVERT_RX).GetValue() != 0 ? 1 : 0;
    Send(512);
}

void CzvtSonetPatternDlg::OnHistoryReset() {
    // Neither this command nor the one in OnReset clears m_analyser; the display changes with the
    // next analyzer refresh.
    if (m_pUDS != nullptr) {
        m_pUDS->SendSonetCommand2189();
    }
}

void CzvtSonetPatternDlg::OnReset() {
    if (m_pUDS != nullptr) {
        m_pUDS->SendSonetCommand2190();
    }
}
