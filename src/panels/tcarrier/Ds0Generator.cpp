#include "src/panels/tcarrier/Ds0Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/common/ChannelGrid.h"
#include "src/panels/common/PdhControls.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/text/Ds0Texts.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace ds0_generator_page {

using namespace ds0_generator;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kR = 280;
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS0 Generator", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    Label(IDC_PAYLOAD_LABEL, "Payload Content", 2, 14, 120),
    {IDC_GRID_PLACE, Ctl::Static, "", 0, true, {2, 26, 264, 64}},
    {IDC_GRID, Ctl::OwnerDraw, "", 0, false, {2, 26, 264, 64}},
    FieldLabel(IDC_SET_ALL_LABEL, "Set ALL", 2, 94, 40),
    Button(IDC_ALL_PATTERN, "Pattern", 44, 94, 54),
    Button(IDC_ALL_IDLE, "Idle", 100, 94, 54),
    Button(IDC_ALL_TONE, "Tone", 156, 94, 54),
    Button(IDC_ALL_LOOP, "Loop", 212, 94, 54),
    FieldLabel(IDC_MODE_LABEL, "DS0 Mode", 2, 110, 50),
    Combo(IDC_MODE, 54, 110, 46),
    FieldLabel(IDC_IDLE_LABEL, "Idle", 106, 110, 20),
    {IDC_IDLE, Ctl::Edit, "", 0, false, {128, 110, 22, 12}},
    FieldLabel(IDC_TONE_LABEL, "Tone", 156, 110, 24),
    Combo(IDC_TONE, 182, 110, 62),
    FieldLabel(IDC_SUPPRESSION_LABEL, "Zero Code Suppression ", 2, 127, 92),
    FieldLabel(IDC_CHANNEL_LABEL, "Ch. #", 96, 127, 28),
    Combo(IDC_CHANNEL, 126, 126, 34),
    FieldLabel(IDC_METHOD_LABEL, "Method", 164, 127, 30),
    Combo(IDC_METHOD, 196, 126, 70),
    FieldLabel(IDC_PATTERN_LABEL, "Test Pattern", kR, 16, 60),
    Combo(IDC_PATTERN, kR + 62, 16, 90),
    Button(IDC_INVERT, "Invert TX", kR + 158, 16, 60, kToggle),
    FieldLabel(IDC_NUMBER_LABEL, "User Pattern", kR, 34, 60),
    Combo(IDC_NUMBER, kR + 62, 34, 34),
    FieldLabel(IDC_HEX_LABEL, "Hex Display", kR, 50, 60),
    {IDC_HEX, Ctl::Edit, "", 0, false, {kR + 62, 50, 50, 12}},
    FieldLabel(IDC_BINARY_LABEL, "Binary Display", kR, 66, 60),
    {IDC_BINARY, Ctl::Edit, "", 0, false, {kR + 62, 66, 150, 12}},
    FieldLabel(IDC_AMOUNT_LABEL, "Amount of Errors", kR, 88, 80),
    Combo(IDC_AMOUNT, kR + 82, 88, 34),
    Button(IDC_SEND_ERROR, "Send Error", kR + 120, 88, 56),
    Button(IDC_DEFAULT, "Default", kR, 110, 56),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x4E000;
constexpr int kHelpControls[] = {2350, 2343, 2344, 1335, 1336, 1192, 1147, 1120, 1181, 1132,
                                 1191, 1186, 1146, 1152, 1121, 1125, 1126, 1060, 2347};
constexpr auto kHelp = panels::NumberedHelp(kHelpControls, kHelpBase);

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS0Generator::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.byteFieldKeys = true;
    return params;
}

constexpr panels::GridState kStates[] = {
    {0xE7B899, 0}, {0xE08B46, 0}, {0xFF0000, 0}, {0xF5EDE7, 0}, {0x97440D, 1},
};
constexpr std::int32_t kModes[] = {0, 1, kTextIdListEnd};
constexpr std::int32_t kTones[] = {1, kTextIdListEnd};
constexpr int kCombos[] = {IDC_MODE,   IDC_CHANNEL, IDC_METHOD, IDC_TONE,
                           IDC_AMOUNT, IDC_PATTERN, IDC_NUMBER};
// What the fractional gate enables (windows), and shows enabled (looks).
constexpr int kGatedWindows[] = {IDC_METHOD, IDC_MODE, IDC_CHANNEL, IDC_AMOUNT,
                                 IDC_GRID,   IDC_TONE, IDC_IDLE};
constexpr int kGatedButtons[] = {IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                 IDC_ALL_IDLE, IDC_ALL_TONE,   IDC_ALL_LOOP};
constexpr int kGatedLabels[] = {IDC_AMOUNT_LABEL, IDC_MODE_LABEL,        IDC_CHANNEL_LABEL,
                                IDC_METHOD_LABEL, IDC_SUPPRESSION_LABEL, IDC_IDLE_LABEL,
                                IDC_TONE_LABEL};
constexpr int kUserWindows[] = {IDC_NUMBER, IDC_HEX, IDC_BINARY};
constexpr int kUserLabels[] = {IDC_HEX_LABEL, IDC_BINARY_LABEL, IDC_NUMBER_LABEL};
// What the round-trip-delay lock disables.
constexpr int kLockedWindows[] = {IDC_METHOD,  IDC_MODE,   IDC_CHANNEL, IDC_AMOUNT,
                                  IDC_PATTERN, IDC_NUMBER, IDC_TONE,    IDC_HEX,
                                  IDC_BINARY,  IDC_IDLE,   IDC_GRID};
constexpr int kLockedButtons[] = {IDC_INVERT,   IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                  IDC_ALL_IDLE, IDC_ALL_TONE, IDC_ALL_LOOP};

} // namespace ds0_generator_page

namespace ds0_generator {

std::span<const panels::GridState> ContentStates() {
    return ds0_generator_page::kStates;
}

} // namespace ds0_generator

CzvtDS0Generator::CzvtDS0Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds0_generator_page::kTemplate, host, data, ds0_generator_page::Params()),
      m_pattern(*this, ds0_generator::IDC_HEX, ds0_generator::IDC_BINARY) {
    using namespace ds0_generator;
    MapClick(IDC_ALL_PATTERN, [this] { OnSetAll(kPattern); });
    MapClick(IDC_ALL_IDLE, [this] { OnSetAll(kIdle); });
    MapClick(IDC_ALL_TONE, [this] { OnSetAll(kTone); });
    MapClick(IDC_ALL_LOOP, [this] { OnSetAll(kLoop); });
    MapCommand(IDC_GRID, BN_CLICKED, [this] { OnGridClick(); });
    MapCommand(IDC_MODE, CBN_SELCHANGE, [this] { OnMode(); });
    MapCommand(IDC_CHANNEL, CBN_SELCHANGE, [this] { OnChannel(); });
    MapCommand(IDC_METHOD, CBN_SELCHANGE, [this] { OnMethod(); });
    MapCommand(IDC_TONE, CBN_SELCHANGE, [this] { OnTone(); });
    MapCommand(IDC_IDLE, EN_CHANGE, [this] { OnIdleTyped(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(IDC_INVERT, [this] { OnInvert(); });
    MapCommand(IDC_AMOUNT, CBN_SELCHANGE, [this] { OnAmount(); });
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapCommand(IDC_NUMBER, CBN_SELCHANGE, [this] { OnNumber(); });
    MapCommand(IDC_HEX, EN_CHANGE, [this] { OnTyped(IDC_HEX); });
    MapCommand(IDC_BINARY, EN_CHANGE, [this] { OnTyped(IDC_BINARY); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS0Generator::~CzvtDS0Generator() {
    DestroyWindow();
}

CCustomFlexgrid& CzvtDS0Generator::Grid() {
    using namespace ds0_generator;
    return Control<CCustomFlexgrid>(IDC_GRID);
}

BOOL CzvtDS0Generator::OnInitDialog() {
    using namespace ds0_generator;
    using namespace ds0_generator_page;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_ds0Refresh = true;
    m_ds1Refresh = true;
    m_patternState = 0;
    m_channel = 0;
    ReadTestCaseCopy();
    ReadTestAndWording();
    ApplyPageFont(kCombos);
    pdh_controls::StyleCombos(*this, kCombos);
    Control<CCustomComboBox>(IDC_TONE).FillFromTextIds(kTones, g_strDs0Tones);
    panels::CreateChannelGrid(*this, IDC_GRID_PLACE, IDC_GRID, 4, 6, 0, 1, kStates,
                              g_strDs0ChannelContents);
    m_pattern.Setup();
    m_pattern.AddHexField(IDC_IDLE, 2);
    auto& channel = Control<CCustomComboBox>(IDC_CHANNEL);
    for (int c = 1; c <= kChannels; ++c) {
        channel.AddString(std::to_string(c));
    }
    channel.AddString("All");
    channel.SetCurSel(m_channel);
    Control<CCustomComboBox>(IDC_MODE).FillFromTextIds(kModes, g_strDs0Rates);
    Control<CCustomComboBox>(IDC_PATTERN)
        .FillFromTextIds(pdh_controls::Terminated(ds1_generator::PatternCodes()).data(),
                         g_strDs1TestPatterns);
    auto& amount = Control<CCustomComboBox>(IDC_AMOUNT);
    for (int n = 1; n <= kMaxAmount; ++n) {
        amount.SetItemData(amount.AddString(std::to_string(n)), static_cast<std::uintptr_t>(n));
    }
    auto& number = Control<CCustomComboBox>(IDC_NUMBER);
    for (int n = 1; n <= 10; ++n) {
        number.SetItemData(number.AddString(std::to_string(n)), static_cast<std::uintptr_t>(n - 1));
    }
    // The working copies start from the cache, so an action before the first refresh sends the
    // target's records.
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS0GeneratorConfig(m_ds0, 0);
        m_pUDS->GetDS1GeneratorConfig(m_ds1, 0);
    }
    m_ds1.manualInjection = 0;
    return TRUE;
}

void CzvtDS0Generator::ApplyCaptions() {
    using namespace ds0_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_MODE_LABEL, g_strDs0ModeCaptions.Text(IsSdh() ? 1 : 0));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    label(IDC_HEX_LABEL, generator.Text(9));
    label(IDC_BINARY_LABEL, generator.Text(5));
    label(IDC_SUPPRESSION_LABEL, "Zero Code Suppression ");
    Control<CTvkBttn>(IDC_INVERT).SetCaption(generator.Text(13));
}

void CzvtDS0Generator::OnShowWindow(BOOL show) {
    using namespace ds0_generator;
    m_bShown = show ? 1 : 0;
    if (!show) {
        panels::UserPatternFields::CloseKeyboard(m_pHost);
        return;
    }
    SetFocus();
    DS1_GENERATOR_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(record, 0);
    }
    RefreshPatternSettings(record);
    RefreshFromRecord();
    UpdateCaptions();
    ApplyRoundTripDelayLock();
}

void CzvtDS0Generator::OnDestroy() {
    using namespace ds0_generator;
    panels::UserPatternFields::CloseKeyboard(nullptr);
    CzvtPanelBase::OnDestroy();
}

void CzvtDS0Generator::OnTargetEvent(DWORD itemId, void* data) {
    using namespace ds0_generator;
    switch (itemId) {
    case 1: {
        DS1_GENERATOR_CONFIG record{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetDS1GeneratorConfig(record, 0);
        }
        RefreshPatternSettings(record);
        break;
    }
    case 12:
        RefreshFromRecord();
        break;
    case kRoundTripDelayItem:
        CzvtPanelBase::OnTargetEvent(itemId, data);
        break;
    default:
        break;
    }
}

bool CzvtDS0Generator::AnyPattern() const {
    using namespace ds0_generator;
    for (BYTE content : m_ds0.timeslotContent) {
        if (content == kPattern) {
            return true;
        }
    }
    return false;
}

// The test pattern controls follow whether a channel carries the pattern; the user pattern
// controls also whether the pattern is the user pattern.
void CzvtDS0Generator::ApplyPatternRule(bool pattern) {
    using namespace ds0_generator;
    const bool on = Fractional() && pattern;
    EnableControl(IDC_PATTERN, on);
    EnableControl(IDC_INVERT, on);
    EnableControl(IDC_PATTERN_LABEL, on, true);
    const bool user = on && m_ds1.testPattern == kUserPatternCode;
    for (int id : ds0_generator_page::kUserWindows) {
        EnableControl(id, user);
    }
    for (int id : ds0_generator_page::kUserLabels) {
        EnableControl(id, user, true);
    }
}

void CzvtDS0Generator::ApplyFractionalMode() {
    using namespace ds0_generator;
    const bool gate = Fractional();
    for (int id : ds0_generator_page::kGatedWindows) {
        EnableControl(id, gate);
    }
    for (int id : ds0_generator_page::kGatedButtons) {
        EnableControl(id, gate);
    }
    for (int id : ds0_generator_page::kGatedLabels) {
        EnableControl(id, gate, true);
    }
    const bool pattern = gate && AnyPattern();
    m_patternState = pattern ? 1 : 0;
    ApplyPatternRule(pattern);
}

void CzvtDS0Generator::UpdatePatternControls() {
    using namespace ds0_generator;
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

void CzvtDS0Generator::SetDataControlsEnabled(bool enable) {
    using namespace ds0_generator;
    if (enable) {
        ApplyFractionalMode();
        return;
    }
    for (int id : ds0_generator_page::kLockedWindows) {
        EnableControl(id, false);
    }
    for (int id : ds0_generator_page::kLockedButtons) {
        EnableControl(id, false);
    }
    EnableControl(IDC_AMOUNT_LABEL, false, true);
}

void CzvtDS0Generator::RefreshPatternSettings(const DS1_GENERATOR_CONFIG& record) {
    using namespace ds0_generator;
    if (!IsShown() || !m_ds1Refresh || !HasTest()) {
        m_ds1Refresh = true;
        return;
    }
    m_ds1 = record;
    m_ds1.manualInjection = 0;
    Control<CCustomComboBox>(IDC_PATTERN).SelectByItemData(m_ds1.testPattern);
    Control<CCustomComboBox>(IDC_NUMBER)
        .SelectByItemData(static_cast<std::int32_t>(m_ds1.userPatternInUse));
    if (m_ds1.userPatternInUse < 10) {
        m_pattern.Show(m_ds1.userPatterns[m_ds1.userPatternInUse]);
    }
    Control<CTvkBttn>(IDC_INVERT).SetValue(m_ds1.invertPattern != 0 ? 1 : 0);
    if (m_ds1.manualErrorAmount > kMaxAmount) {
        m_ds1.manualErrorAmount = kMaxAmount;
    }
    Control<CCustomComboBox>(IDC_AMOUNT).SelectByItemData(m_ds1.manualErrorAmount);
    ApplyFractionalMode();
}

void CzvtDS0Generator::FillMethods(int mode) {
    using namespace ds0_generator;
    Control<CCustomComboBox>(IDC_METHOD)
        .FillFromTextIds(Ds0ZeroSuppressionIds(mode), g_strDs0ZeroSuppression);
}

// 64K offers no Jammed Bit 8: every channel that had it goes to None. True when one did.
bool CzvtDS0Generator::ClearJammedBit8() {
    using namespace ds0_generator;
    bool changed = false;
    for (BYTE& method : m_ds0.timeslotCode) {
        if (method == kJammedBit8) {
            method = 0;
            changed = true;
        }
    }
    return changed;
}

void CzvtDS0Generator::SelectMethod() {
    using namespace ds0_generator;
    const int channel = m_channel < kChannels ? m_channel : 0;
    Control<CCustomComboBox>(IDC_METHOD)
        .SelectByItemData(m_ds0.timeslotCode[static_cast<std::size_t>(channel)]);
}

void CzvtDS0Generator::ShowGrid() {
    using namespace ds0_generator;
    CCustomFlexgrid& grid = Grid();
    // The one-at-a-time content goes last, once the cell that held it took its new content.
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 0; c < kChannels; ++c) {
            const int content = m_ds0.timeslotContent[static_cast<std::size_t>(c)];
            if ((content == kLineIn) == (pass == 1)) {
                grid.SetCellState(c, content);
            }
        }
    }
    grid.Redraw();
}

void CzvtDS0Generator::ShowIdle() {
    using namespace ds0_generator;
    char text[4];
    std::snprintf(text, sizeof text, "%02X", m_ds0.idleCode);
    m_writingIdle = true;
    Control<CMaskEdit>(IDC_IDLE).SetDisplayText(text);
    SetDlgItemText(IDC_IDLE, text);
    m_writingIdle = false;
}

void CzvtDS0Generator::RefreshFromRecord() {
    using namespace ds0_generator;
    if (!IsShown() || !m_ds0Refresh || !HasTest() || m_pUDS == nullptr) {
        m_ds0Refresh = true;
        return;
    }
    m_pUDS->GetDS0GeneratorConfig(m_ds0, 0);
    bool correction = false;
    auto& mode = Control<CCustomComboBox>(IDC_MODE);
    if (mode.GetSelectedItemData() != m_ds0.mode && m_ds0.mode <= 1) {
        mode.SelectByItemData(m_ds0.mode);
        FillMethods(m_ds0.mode);
        if (m_ds0.mode == 0) {
            correction = ClearJammedBit8();
        }
    }
    SelectMethod();
    ShowGrid();
    UpdatePatternControls();
    ShowIdle();
    auto& tone = Control<CCustomComboBox>(IDC_TONE);
    if (tone.SelectByItemData(m_ds0.tone) != 1) {
        m_ds0.tone = static_cast<BYTE>(tone.GetSelectedItemData());
        SendChannels(kToneBit);
    }
    if (correction) {
        SendChannels(kModeBit | kMethodBit);
    }
}

void CzvtDS0Generator::SendChannels(std::uint32_t bits, bool clearFlag) {
    using namespace ds0_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    if (clearFlag) {
        m_ds0Refresh = false;
    }
    m_ds0.changedMask = bits;
    RunRequest([this] { m_pUDS->SetDS0GeneratorConfig(m_ds0); });
}

// The error trigger is set only in Send Error's own send.
void CzvtDS0Generator::SendPattern(std::uint32_t bits, bool clearFlag, bool sendError) {
    using namespace ds0_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    if (clearFlag) {
        m_ds1Refresh = false;
    }
    m_ds1.manualInjection = sendError ? 1 : 0;
    m_ds1.changedMask = bits;
    RunRequest([this] { m_pUDS->SetDS1GeneratorConfig(m_ds1); });
    m_ds1.manualInjection = 0;
}

void CzvtDS0Generator::OnSetAll(int content) {
    using namespace ds0_generator;
    for (BYTE& c : m_ds0.timeslotContent) {
        c = static_cast<BYTE>(content);
    }
    Grid().SetAllCellsState(content);
    UpdatePatternControls();
    SendChannels(kContentBit);
}

void CzvtDS0Generator::OnGridClick() {
    using namespace ds0_generator;
    const POINT p = Grid().GetLastClickPoint();
    int number = -1;
    int state = 0;
    Grid().CycleCellAt(p.x, p.y, number, state);
    if (number >= 0 && number < kChannels) {
        m_ds0.timeslotContent[static_cast<std::size_t>(number)] = static_cast<BYTE>(state);
        UpdatePatternControls();
        SendChannels(kContentBit);
    }
    SetFocus();
}

void CzvtDS0Generator::OnMode() {
    using namespace ds0_generator;
    const int mode = Control<CCustomComboBox>(IDC_MODE).GetSelectedItemData();
    if (mode < 0) {
        return;
    }
    m_ds0Refresh = false;
    m_ds0.mode = static_cast<BYTE>(mode);
    if (mode > 1) {
        return;
    }
    FillMethods(mode);
    if (mode == 0) {
        ClearJammedBit8();
    }
    SelectMethod();
    SendChannels(mode == 0 ? kModeBit | kMethodBit : kModeBit);
}

void CzvtDS0Generator::OnChannel() {
    using namespace ds0_generator;
    const int position = Control<CCustomComboBox>(IDC_CHANNEL).GetCurSel();
    if (position < 0) {
        return;
    }
    m_channel = position;
    if (position == kAllChannels) {
        const int method = Control<CCustomComboBox>(IDC_METHOD).GetSelectedItemData();
        if (method >= 0) {
            for (BYTE& m : m_ds0.timeslotCode) {
                m = static_cast<BYTE>(method);
            }
        }
        SendChannels(kMethodBit, false);
        return;
    }
    SelectMethod();
}

void CzvtDS0Generator::OnMethod() {
    using namespace ds0_generator;
    const int method = Control<CCustomComboBox>(IDC_METHOD).GetSelectedItemData();
    if (method < 0) {
        return;
    }
    if (m_channel == kAllChannels) {
        for (BYTE& m : m_ds0.timeslotCode) {
            m = static_cast<BYTE>(method);
        }
    } else {
        m_ds0.timeslotCode[static_cast<std::size_t>(m_channel)] = static_cast<BYTE>(method);
    }
    SendChannels(kMethodBit);
}

void CzvtDS0Generator::OnTone() {
    using namespace ds0_generator;
    const int tone = Control<CCustomComboBox>(IDC_TONE).GetSelectedItemData();
    if (tone < 0) {
        return;
    }
    m_ds0.tone = static_cast<BYTE>(tone);
    SendChannels(kToneBit);
}

void CzvtDS0Generator::OnIdleTyped() {
    using namespace ds0_generator;
    if (m_writingIdle) {
        return;
    }
    const std::string text = GetDlgItemText(IDC_IDLE);
    m_ds0.idleCode = static_cast<BYTE>(std::strtoul(text.c_str(), nullptr, 16));
}

void CzvtDS0Generator::OnPattern() {
    using namespace ds0_generator;
    const int pattern = Control<CCustomComboBox>(IDC_PATTERN).GetSelectedItemData();
    if (pattern < 0) {
        return;
    }
    m_ds1.testPattern = static_cast<BYTE>(pattern);
    ApplyPatternRule(true);
    SendPattern(kPatternBit);
}

void CzvtDS0Generator::OnInvert() {
    using namespace ds0_generator;
    m_ds1.invertPattern = pdh_controls::LatchedOf(*this, IDC_INVERT);
    SendPattern(kInvertBit);
}

void CzvtDS0Generator::OnAmount() {
    using namespace ds0_generator;
    const int amount = Control<CCustomComboBox>(IDC_AMOUNT).GetSelectedItemData();
    if (amount > 0) {
        m_ds1.manualErrorAmount = static_cast<BYTE>(amount);
    }
}

void CzvtDS0Generator::OnSendError() {
    using namespace ds0_generator;
    m_ds1.manualErrorType = 0;
    SendPattern(kSendErrorBits, true, true);
}

void CzvtDS0Generator::OnNumber() {
    using namespace ds0_generator;
    const int position = Control<CCustomComboBox>(IDC_NUMBER).GetCurSel();
    if (position < 0 || position > 9) {
        return;
    }
    m_ds1.userPatternInUse = static_cast<DWORD>(position);
    m_pattern.Show(m_ds1.userPatterns[static_cast<std::size_t>(position)]);
    SendPattern(kWordNumberBit);
}

void CzvtDS0Generator::OnTyped(int id) {
    using namespace ds0_generator;
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(id);
    if (typed && m_ds1.userPatternInUse < 10) {
        m_ds1.userPatterns[m_ds1.userPatternInUse] = *typed;
        m_ds1.changedMask = kWordBit;
    }
}

void CzvtDS0Generator::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    using namespace ds0_generator;
    if (m_pattern.OnFocusChange(controlId, gained, other, Half())) {
        if (controlId == IDC_IDLE) {
            CommitIdle();
        } else {
            CommitUserPattern();
        }
    }
    CzvtPanelBase::OnFocusChange(controlId, gained, other);
}

void CzvtDS0Generator::CommitIdle() {
    using namespace ds0_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    DS0_GENERATOR_CONFIG cached{};
    m_pUDS->GetDS0GeneratorConfig(cached, 0);
    if (cached.idleCode != m_ds0.idleCode) {
        SendChannels(kIdleBit, false);
    }
}

void CzvtDS0Generator::CommitUserPattern() {
    using namespace ds0_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    DS1_GENERATOR_CONFIG cached{};
    m_pUDS->GetDS1GeneratorConfig(cached, 0);
    switch (panels::PatternCommitOf(cached, m_ds1)) {
    case panels::PatternCommit::Send:
        SendPattern(m_ds1.changedMask, false);
        break;
    case panels::PatternCommit::Refresh:
        RefreshPatternSettings(cached);
        break;
    case panels::PatternCommit::Nothing:
        break;
    }
}

void CzvtDS0Generator::OnDefault() {
    using namespace ds0_generator;
    m_channel = 0;
    Control<CCustomComboBox>(IDC_CHANNEL).SetCurSel(0);
    SelectMethod();
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->RestoreDefaultDS0GeneratorConfig(); });
    }
}
