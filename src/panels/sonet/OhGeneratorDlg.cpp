#include "src/panels/sonet/OhGeneratorDlg.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/Views.h"
#include "src/controls/BytesEdit.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/sonet/OhGeneratorResource.h"
#include "src/text/OverheadCommandTexts.h"
#include "src/text/OverheadEngineTexts.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace oh_generator_dlg {

using namespace oh_generator;
using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y + 1, cx, 9}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int y, int cx, UINT style = 0) {
    return {id, Ctl::TvkButton, text, style, false, {x, y, cx, 12}};
}
constexpr ControlTemplate ValueText(int id, int x, int y) {
    return {id,    Ctl::Static,   "", ui::style::kStaticNotify | ui::style::kSunken,
            false, {x, y, 90, 12}};
}

// The sequence on the left, the generator and editing buttons in the middle, the byte and its
// trigger on the right (dialog units; the panel fits the upper half).
constexpr int kMid = 190;
constexpr int kRight = 334;
constexpr int kField = 396;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "OH Generator", 0, false, {2, 1, 120, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config", 440, 0, 72),
    {IDC_LIST, Ctl::ListView, "", 0, false, {2, 14, 182, 132}},
    Label(IDC_GENERATOR_GROUP, "Generator", kMid, 14, 136),
    Button(IDC_PLAY, "Play", kMid, 26, 42),
    Button(IDC_STOP, "Stop", kMid + 46, 26, 42),
    Button(IDC_REPEAT, "Repeat", kMid + 92, 26, 42, ui::style::kTvkToggle),
    Label(IDC_FILE_GROUP, "File", kMid, 44, 136),
    Button(IDC_LOAD, "Load", kMid, 56, 42),
    Button(IDC_SAVE, "Save", kMid + 46, 56, 42),
    Button(IDC_NEW, "New", kMid + 92, 56, 42),
    Label(IDC_EDITING_GROUP, "Line Editing", kMid, 74, 136),
    Button(IDC_ADD, "Add", kMid, 86, 64),
    Button(IDC_INSERT, "Insert", kMid + 70, 86, 64),
    Button(IDC_EDIT, "Edit", kMid, 102, 64),
    Button(IDC_DELETE, "Delete", kMid + 70, 102, 64),
    Label(IDC_BYTE_ID_LABEL, "Byte(s) ID:", kRight, 14, 60),
    {IDC_BYTE_ID, Ctl::Combo, "", 0, false, {kField, 14, 90, 12}},
    Label(IDC_TRIGGER_GROUP, "Trigger option", kRight, 30, 150),
    Label(IDC_RULE_LABEL, "Rule:", kRight, 42, 60),
    {IDC_RULE, Ctl::Combo, "", 0, false, {kField, 42, 90, 12}},
    Label(IDC_VALUE_LABEL, "Byte(s) value:", kRight, 56, 60),
    ValueText(IDC_VALUE, kField, 56),
    Label(IDC_MASK_LABEL, "Byte(s) mask:", kRight, 70, 60),
    ValueText(IDC_MASK, kField, 70),
    Label(IDC_STATUS_LABEL, "Trigger status:", kRight, 86, 60),
    Label(IDC_STATUS, "click play", kField, 86, 72),
    {IDC_STATUS_INDICATOR, Ctl::TvkButton, "", 0, false, {kField + 76, 87, 10, 10}},
    Button(IDC_DEFAULT, "Default", kRight, 104, 60),
    {IDC_UPDATE, Ctl::TvkButton, "Update", 0, true, {kRight, 120, 40, 12}},
    {IDC_ECHO, Ctl::Edit, "", 0, true, {kRight + 44, 120, 60, 12}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr ui::HelpRow kHelp[] = {
    {IDC_TITLE, 0x80000, 0x80017},         {IDC_LIST, 0x80001, 0x80018},
    {IDC_STATUS_LABEL, 0x80002, 0x80019},  {IDC_STATUS_INDICATOR, 0x80003, 0x8001A},
    {IDC_STATUS, 0x80004, 0x8001B},        {IDC_TRIGGER_GROUP, 0x80005, 0x8001C},
    {IDC_RULE_LABEL, 0x80006, 0x8001D},    {IDC_RULE, 0x80007, 0x8001E},
    {IDC_VALUE_LABEL, 0x80008, 0x8001F},   {IDC_VALUE, 0x80008, 0x8001F},
    {IDC_MASK_LABEL, 0x80009, 0x80020},    {IDC_MASK, 0x80009, 0x80020},
    {IDC_PLAY, 0x8000A, 0x80021},          {IDC_STOP, 0x8000B, 0x80022},
    {IDC_REPEAT, 0x8000C, 0x80023},        {IDC_LOAD, 0x8000D, 0x80024},
    {IDC_SAVE, 0x8000E, 0x80025},          {IDC_NEW, 0x8000F, 0x80026},
    {IDC_ADD, 0x80010, 0x80027},           {IDC_INSERT, 0x80011, 0x80028},
    {IDC_EDIT, 0x80012, 0x80029},          {IDC_DELETE, 0x80013, 0x8002A},
    {IDC_BYTE_ID_LABEL, 0x80014, 0x8002B}, {IDC_BYTE_ID, 0x80015, 0x8002C},
    {IDC_PANEL_CONFIG, 0x80016, 0x8002D},  {IDC_DEFAULT, 0x2B023, 0x2B023},
};

constexpr DWORD kChannel[] = {153};
constexpr DWORD kEngineItem = 152;
constexpr DWORD kStatsItem = 153;

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtOHGenerator::kPanelId;
    params.channels = kChannel;
    params.windowHelpId = 387;
    params.help = kHelp;
    params.helpDefault = 0x80000;
    params.helpDefaultSdh = 0x80017;
    params.helpShiftHalves = true;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

constexpr int kBytesOfId[] = {2, 1, 1, 1, 1, 3, 3, 1, 2, 9, 1, 1, 1, 1,
                              1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1};
constexpr std::int32_t kByteIdData[] = {8};
constexpr BYTE kDontUse = 1;
constexpr BYTE kTriggered = 2;
constexpr std::size_t kLineBytes = 10;
constexpr std::size_t kGeneratorStatus = 206 - 205; // in the statistics' bytes at 205

const char* LineWord() {
    return g_strScriptSequencerKeywords.Text(4);
}

} // namespace oh_generator_dlg

namespace oh_generator {

int BytesOfId(int byteId) {
    if (byteId < 0 || byteId >= static_cast<int>(std::size(oh_generator_dlg::kBytesOfId))) {
        return 0;
    }
    return oh_generator_dlg::kBytesOfId[byteId];
}

std::string ValueText(const BYTE* bytes, int count) {
    std::string text;
    CzvtHalfPageBase::FormatHexBytes(text, count, bytes, " - ");
    return text;
}

} // namespace oh_generator

CzvtOHGenerator::CzvtOHGenerator(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(oh_generator_dlg::kTemplate, host, data, oh_generator_dlg::Params()) {
    using namespace oh_generator;
    MapClick(IDC_PLAY, [this] { OnPlay(1); });
    MapClick(IDC_STOP, [this] { OnPlay(0); });
    MapClick(IDC_REPEAT, [this] { OnRepeat(); });
    MapClick(IDC_NEW, [this] { OnNew(); });
    MapClick(IDC_ADD, [this] { OnAdd(); });
    MapClick(IDC_INSERT, [this] { OnInsert(); });
    MapClick(IDC_EDIT, [this] { OnEdit(); });
    MapClick(IDC_DELETE, [this] { OnDelete(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    MapCommand(IDC_LIST, LVN_DBLCLK, [this] { OnListDoubleClick(); });
    MapCommand(IDC_BYTE_ID, CBN_SELCHANGE, [this] { OnByteId(); });
    MapCommand(IDC_RULE, CBN_SELCHANGE, [this] { OnRule(); });
    MapCommand(IDC_VALUE, STN_CLICKED, [this] { OnTrigger(false); });
    MapCommand(IDC_MASK, STN_CLICKED, [this] { OnTrigger(true); });
    Create(host);
}

CzvtOHGenerator::~CzvtOHGenerator() {
    CloseChildDialog();
    DestroyWindow();
}

BOOL CzvtOHGenerator::OnInitDialog() {
    using namespace oh_generator;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestCaseCopy();
    ReadTestAndWording();
    auto& byteId = Control<CCustomComboBox>(IDC_BYTE_ID);
    auto& rule = Control<CCustomComboBox>(IDC_RULE);
    if (!HasTest()) {
        // The template's items and states; without a test the panel never subscribes, and its
        // window has no help of its own.
        for (CCustomComboBox* combo : {&byteId, &rule}) {
            combo->AddString("msec");
            combo->AddString("usec");
        }
        SetWindowContextHelpId(0);
        return TRUE;
    }
    const int fontControls[] = {IDC_BYTE_ID, IDC_RULE, IDC_VALUE, IDC_MASK, IDC_LIST};
    ApplyPageFont(fontControls);
    for (CCustomComboBox* combo : {&byteId, &rule}) {
        combo->SetItemHeight(-1, 16);
        combo->SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    auto& list = Control<CListCtrl>(IDC_LIST);
    ApplyListColours(IDC_LIST);
    list.SetGridLines(true);
    RECT client{};
    list.GetClientRect(&client);
    const int width = client.right - client.left;
    list.InsertColumn(0, "Byte(s) value", width * 54 / 100, CListCtrl::kColumnCentre);
    list.InsertColumn(1, "Frame count", width * 35 / 100, CListCtrl::kColumnCentre);
    byteId.FillFromMonoTextIdsWithData(kOhByteComboIds, g_strOhByteNames,
                                       oh_generator_dlg::kByteIdData);
    rule.FillFromTextIdsWithData(kOhTriggerRuleIds, g_strOhTriggerRules, kOhTriggerRuleCodes);
    for (int id : {IDC_LOAD, IDC_SAVE, IDC_DEFAULT}) {
        EnableButton(id, false);
    }
    UpdateCaptions();
    SubscribeChannels();
    return TRUE;
}

void CzvtOHGenerator::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    switch (itemId) {
    case oh_generator_dlg::kEngineItem: {
        SONET_OH_ENGINE_CONFIG_STRUCT cached{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetOHEngineConfig(cached, 0);
        }
        ApplyEngine(cached);
        break;
    }
    case oh_generator_dlg::kStatsItem:
        if (HasTest() && IsPanelEnabled() && m_pUDS != nullptr) {
            m_pUDS->GetOHEngineStats(m_stats, 0);
        }
        ShowStatus();
        break;
    default:
        CzvtPanelBase::OnTargetEvent(itemId, data);
        break;
    }
}

void CzvtOHGenerator::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    UpdateCaptions();
    ApplyCachedWithEveryField();
    ApplyRoundTripDelayLock();
}

void CzvtOHGenerator::CloseChildDialog() {
    if (m_pEditor != nullptr) {
        m_pEditor->CloseChildDialog();
        m_pEditor->EndDialog(IDCANCEL);
        m_pEditor = nullptr;
    }
}

// Show and a lifted lock rebuild the whole page from the cached record.
void CzvtOHGenerator::ApplyCachedWithEveryField() {
    SONET_OH_ENGINE_CONFIG_STRUCT cached{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetOHEngineConfig(cached, 0);
    }
    cached.changeWord = kEveryField;
    ApplyEngine(cached);
}

void CzvtOHGenerator::RefreshFromRecord() {
    ApplyCachedWithEveryField();
}

int CzvtOHGenerator::Lines() const {
    return std::min<int>(m_engine.entryCount, kMaxLines);
}

std::string CzvtOHGenerator::LineText(int line) const {
    const int n = oh_generator::BytesOfId(m_engine.generatorByteId);
    return oh_generator::ValueText(
        &m_engine.entryValues[static_cast<std::size_t>(line) * oh_generator_dlg::kLineBytes], n);
}

void CzvtOHGenerator::ApplyEngine(const SONET_OH_ENGINE_CONFIG_STRUCT& record) {
    using namespace oh_generator;
    if (!CanRefresh()) {
        return;
    }
    m_engine = record;
    const int n = BytesOfId(m_engine.generatorByteId);
    if (n == 0) {
        return;
    }
    auto& list = Control<CListCtrl>(IDC_LIST);
    list.SetColumnHeading(0, g_strOhByteNames.Text(m_engine.generatorByteId));
    Control<CCustomComboBox>(IDC_BYTE_ID).SelectByItemData(m_engine.generatorByteId);
    Control<CCustomComboBox>(IDC_RULE).SelectByItemData(m_engine.generatorRule);
    SetDlgItemText(IDC_VALUE, ValueText(m_engine.generatorValue, n));
    SetDlgItemText(IDC_MASK, ValueText(m_engine.generatorMask, n));
    Control<CTvkBttn>(IDC_REPEAT).SetValue(m_engine.repeat != 0 ? 1 : 0);
    if ((m_engine.changeWord & kSequenceMask) != 0) {
        list.DeleteAllItems();
        for (int line = 0; line < Lines(); ++line) {
            const int row = list.InsertItem(line, LineText(line));
            list.SetItemText(
                row, 1, std::to_string(m_engine.entryDurations[static_cast<std::size_t>(line)]));
        }
    }
    ShowStatus();
}

int CzvtOHGenerator::SelectedRow() {
    return Control<CListCtrl>(oh_generator::IDC_LIST).GetSelectionMark();
}

void CzvtOHGenerator::ShowStatus() {
    using namespace oh_generator;
    const bool running = m_engine.generatorPlaying != 0;
    if (HasTest() && IsPanelEnabled()) {
        EnableButton(IDC_DEFAULT, !running);
        const bool dontUse = m_engine.generatorRule == oh_generator_dlg::kDontUse;
        auto& status = Control<CTvkStatic>(IDC_STATUS);
        auto& indicator = Control<CTvkBttn>(IDC_STATUS_INDICATOR);
        if (running) {
            for (int id : {IDC_PLAY, IDC_REPEAT, IDC_LOAD, IDC_SAVE, IDC_NEW, IDC_ADD, IDC_INSERT,
                           IDC_EDIT, IDC_DELETE}) {
                EnableButton(id, false);
            }
            EnableButton(IDC_STOP, true);
            for (int id : {IDC_BYTE_ID, IDC_RULE, IDC_VALUE, IDC_MASK}) {
                EnableControl(id, false);
            }
            if (dontUse) {
                status.SetCaption("not used");
                status.Enable(false);
                indicator.Enable(false);
            } else {
                const bool triggered = m_stats.states205[oh_generator_dlg::kGeneratorStatus] ==
                                       oh_generator_dlg::kTriggered;
                status.SetCaption(triggered ? "triggered" : "not triggered");
                status.Enable(true);
                indicator.Enable(true);
                indicator.SetValue(triggered ? 0 : 1);
            }
        } else {
            const int rows = Control<CListCtrl>(IDC_LIST).GetItemCount();
            const bool room = m_engine.entryCount < m_engine.entryCapacity;
            const bool selected = SelectedRow() >= 0;
            for (int id : {IDC_STOP, IDC_LOAD, IDC_SAVE}) {
                EnableButton(id, false);
            }
            EnableButton(IDC_NEW, true);
            EnableButton(IDC_ADD, room);
            EnableButton(IDC_INSERT, room && selected);
            EnableButton(IDC_EDIT, selected);
            EnableButton(IDC_DELETE, selected);
            EnableButton(IDC_PLAY, rows > 0);
            EnableButton(IDC_REPEAT, rows > 0);
            EnableControl(IDC_BYTE_ID, true);
            EnableControl(IDC_RULE, true);
            EnableControl(IDC_VALUE, !dontUse);
            EnableControl(IDC_MASK, !dontUse);
            status.SetCaption("click play");
            status.Enable(false);
            indicator.Enable(false);
        }
    }
    if (running) {
        for (int id : {IDC_ADD, IDC_INSERT, IDC_EDIT, IDC_DELETE}) {
            EnableButton(id, false);
        }
    }
}

void CzvtOHGenerator::SetDataControlsEnabled(bool enable) {
    using namespace oh_generator;
    for (int id : {IDC_PLAY, IDC_STOP, IDC_REPEAT, IDC_LOAD, IDC_SAVE, IDC_NEW, IDC_ADD, IDC_INSERT,
                   IDC_EDIT, IDC_DELETE, IDC_DEFAULT}) {
        EnableButton(id, enable);
    }
    for (int id : {IDC_VALUE, IDC_MASK, IDC_BYTE_ID, IDC_RULE, IDC_LIST}) {
        EnableControl(id, enable);
    }
    if (enable) {
        // What the lock lifted is decided again by the record and the status.
        EnableButton(IDC_LOAD, false);
        EnableButton(IDC_SAVE, false);
    }
}

// A greyed button takes no click either: nothing reaches the record while it is greyed.
void CzvtOHGenerator::EnableButton(int id, bool enable) {
    EnableControl(id, enable);
}

void CzvtOHGenerator::Send(std::uint32_t mask) {
    if (m_pUDS == nullptr) {
        return;
    }
    m_engine.changeWord = mask;
    // The engine record goes out at once, without the wait cursor.
    m_pUDS->SetOHEngineConfig(m_engine);
}

// Records the action with its text: the text goes into the echo edit, the recorder hears of a
// click on the named control.
void CzvtOHGenerator::Echo(int controlId, const std::string& text) {
    CWnd* echo = GetDlgItem(oh_generator::IDC_ECHO);
    CWnd* control = GetDlgItem(controlId);
    if (echo == nullptr || control == nullptr) {
        return;
    }
    echo->SetWindowText(text);
    ui::ControlNotice notice;
    notice.dialogId = TemplateId();
    notice.page = this;
    notice.controlId = controlId;
    notice.action = ui::ControlAction::Click;
    notice.text = text;
    notice.className = control->GetRuntimeClassName();
    ui::NotifyControlObserver(notice);
}

bool CzvtOHGenerator::EditBytes(const std::string& title, BYTE* bytes, int count, int* frames) {
    CBytesEdit editor(this, 0, 0, title, 1, 32);
    editor.SetBytes(bytes, static_cast<unsigned>(count), count, 1, 0);
    if (frames != nullptr) {
        editor.SetCountRange(*frames, 1, 65535);
    }
    m_pEditor = &editor;
    const bool ok = editor.DoModal() == IDOK;
    m_pEditor = nullptr;
    editor.GetBytes(bytes, static_cast<unsigned>(count));
    if (frames != nullptr && ok) {
        *frames = editor.GetCount();
    }
    return ok;
}

void CzvtOHGenerator::OnPlay(BYTE running) {
    m_engine.generatorPlaying = running;
    Send(16);
}

void CzvtOHGenerator::OnRepeat() {
    m_engine.repeat = Control<CTvkBttn>(oh_generator::IDC_REPEAT).GetValue() != 0 ? 1 : 0;
    Send(256);
}

void CzvtOHGenerator::OnNew() {
    m_engine.entryCount = 0;
    Send(kSequenceMask);
}

void CzvtOHGenerator::OnAdd() {
    const int n = oh_generator::BytesOfId(m_engine.generatorByteId);
    const int count = m_engine.entryCount;
    if (n == 0 || count >= m_engine.entryCapacity || count >= kMaxLines) {
        return;
    }
    BYTE bytes[oh_generator_dlg::kLineBytes] = {};
    int frames = 1;
    if (!EditBytes(g_strOhByteNames.Text(m_engine.generatorByteId), bytes, n, &frames)) {
        return;
    }
    const auto line = static_cast<std::size_t>(count);
    std::copy_n(bytes, n, &m_engine.entryValues[line * oh_generator_dlg::kLineBytes]);
    m_engine.entryDurations[line] = static_cast<WORD>(frames);
    Echo(oh_generator::IDC_ADD, LineText(count));
    m_engine.entryCount = static_cast<BYTE>(count + 1);
    Send(kSequenceMask);
}

void CzvtOHGenerator::OnInsert() {
    const int n = oh_generator::BytesOfId(m_engine.generatorByteId);
    const int count = m_engine.entryCount;
    const int rows = Control<CListCtrl>(oh_generator::IDC_LIST).GetItemCount();
    const int s = SelectedRow();
    if (n == 0 || rows >= m_engine.entryCapacity || s < 0 || count >= kMaxLines) {
        return;
    }
    BYTE bytes[oh_generator_dlg::kLineBytes] = {};
    int frames = 1;
    if (!EditBytes(g_strOhByteNames.Text(m_engine.generatorByteId), bytes, n, &frames)) {
        return;
    }
    constexpr std::size_t kLine = oh_generator_dlg::kLineBytes;
    for (int i = count - 1; i >= s; --i) {
        const auto from = static_cast<std::size_t>(i);
        std::copy_n(&m_engine.entryValues[from * kLine], n,
                    &m_engine.entryValues[(from + 1) * kLine]);
        m_engine.entryDurations[from + 1] = m_engine.entryDurations[from];
    }
    m_engine.entryCount = static_cast<BYTE>(count + 1);
    if (s < kMaxLines) {
        const auto line = static_cast<std::size_t>(s);
        std::copy_n(bytes, n, &m_engine.entryValues[line * kLine]);
        m_engine.entryDurations[line] = static_cast<WORD>(frames);
        Send(kSequenceMask);
    }
    Echo(oh_generator::IDC_INSERT,
         LineText(s) + "*" + oh_generator_dlg::LineWord() + std::to_string(s + 1));
}

void CzvtOHGenerator::OnEdit() {
    const int n = oh_generator::BytesOfId(m_engine.generatorByteId);
    const int s = SelectedRow();
    if (n == 0 || s < 0 || s >= kMaxLines) {
        return;
    }
    const auto line = static_cast<std::size_t>(s);
    BYTE* bytes = &m_engine.entryValues[line * oh_generator_dlg::kLineBytes];
    int frames = m_engine.entryDurations[line];
    const bool ok = EditBytes(g_strOhByteNames.Text(m_engine.generatorByteId), bytes, n, &frames);
    m_engine.entryDurations[line] = static_cast<WORD>(frames);
    Send(kSequenceMask);
    if (ok) {
        Echo(oh_generator::IDC_EDIT,
             LineText(s) + "*" + oh_generator_dlg::LineWord() + std::to_string(s + 1));
    }
}

void CzvtOHGenerator::OnDelete() {
    const int s = SelectedRow();
    if (s < 0 || s >= kMaxLines) {
        return;
    }
    constexpr std::size_t kLine = oh_generator_dlg::kLineBytes;
    const int count = Lines();
    for (int i = s + 1; i < count; ++i) {
        const auto from = static_cast<std::size_t>(i);
        std::copy_n(&m_engine.entryValues[from * kLine], kLine,
                    &m_engine.entryValues[(from - 1) * kLine]);
        m_engine.entryDurations[from - 1] = m_engine.entryDurations[from];
    }
    if (m_engine.entryCount > 0) {
        --m_engine.entryCount;
    }
    Send(kSequenceMask);
    Echo(oh_generator::IDC_DELETE, oh_generator_dlg::LineWord() + std::to_string(s + 1));
}

// A double click on a row edits it; one on the empty space below the rows (which leaves no row
// selected) adds a line.
void CzvtOHGenerator::OnListDoubleClick() {
    if (m_engine.generatorPlaying != 0 || !IsPanelEnabled()) {
        return;
    }
    if (SelectedRow() >= 0) {
        OnEdit();
    } else {
        OnAdd();
    }
}

void CzvtOHGenerator::OnByteId() {
    // Without a test the combos hold the template's "msec" and "usec", which name no byte and no
    // rule: sent, their item data would set the unit to A1/A2 or to a rule it does not know.
    if (!HasTest()) {
        return;
    }
    const int id = Control<CCustomComboBox>(oh_generator::IDC_BYTE_ID).GetSelectedItemData();
    if (id < 0) {
        return;
    }
    m_engine.generatorByteId = static_cast<BYTE>(id);
    Send(32);
}

void CzvtOHGenerator::OnRule() {
    if (!HasTest()) {
        return; // the template's items, as above
    }
    const int rule = Control<CCustomComboBox>(oh_generator::IDC_RULE).GetSelectedItemData();
    if (rule < 0) {
        return;
    }
    m_engine.generatorRule = static_cast<BYTE>(rule);
    Send(128);
}

void CzvtOHGenerator::OnTrigger(bool mask) {
    const int n = oh_generator::BytesOfId(m_engine.generatorByteId);
    if (n == 0) {
        return;
    }
    BYTE* bytes = mask ? m_engine.generatorMask : m_engine.generatorValue;
    if (EditBytes(g_strOhByteNames.Text(m_engine.generatorByteId), bytes, n, nullptr)) {
        std::string text = oh_generator::ValueText(bytes, n);
        if (mask) {
            text += g_strScriptMaskValueKeywords.Text(0);
        }
        Echo(oh_generator::IDC_ECHO, text);
    }
    Send(64);
}

void CzvtOHGenerator::OnDefault() {
    if (m_pUDS != nullptr) {
        m_pUDS->ClearOHCapture();
    }
}
