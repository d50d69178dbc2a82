/*
 * Builds the page from a static control table, picks signal, standard and template from the test
 * case, and judges digitizer captures against that template. Target events arrive in
 * OnTargetEvent, which fetches the matching record and passes it to the level field, the settings
 * or the plot. The plotted waveform is kept in m_capture, because it is drawn by exclusive-or and
 * has to be drawn again, under the same template, to take it away. The digitizer settings are held
 * as one byte record that the handlers change in place and send back whole.
 */
#include "src/panels/measure/PulseMask.h"

#include "platform/ui/Color.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/DeviceRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panel_base/PanelRules.h"
#include "src/panels/measure/PulseMaskLib.h"
#include "src/panels/measure/PulseMaskResource.h"
#include "src/text/BitsTexts.h"

#include <QRect>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace pulse_mask_page {

using namespace pulse_mask_ids;
using ui::ControlTemplate;
using ui::Ctl;

// Packs the channels in COLORREF order, red in the lowest byte: Rgb(7, 52, 143) gives 0x8F3407.
// Arguments must stay within 0 to 255, since a larger one spills into the next channel.
constexpr COLORREF Rgb(int r, int g, int b) {
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

// The page covers the whole sub-page (774 x 530 pixels); the plot takes the left part, the
// settings and results sit in a column on the right.
constexpr int kLabelX = 372;
constexpr int kValueX = 446;
constexpr int kColumnWidth = 140;

// Moves the text one unit down and makes it 10 high, which centres it on a 12-high field given the
// same y: at y 104 the label covers 105 to 115 and the field 104 to 116.
constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx,
                                bool hidden = false) {
    return {id, Ctl::TvkLabel, text, 0, hidden, {x, y + 1, cx, 10}};
}
constexpr ControlTemplate Field(int id, int y, int cx, bool hidden = false) {
    return {id, Ctl::Edit, "", ui::style::kEditReadOnly, hidden, {kValueX, y, cx, 12}};
}

// Positions are in dialog units, not pixels. IDC_PLOT_FRAME matters beyond its looks: OnInitDialog
// takes the plot's rectangle from it, so moving the frame moves the plot.
constexpr ControlTemplate kControls[] = {
    Label(IDC_TITLE, "Pulse Mask", 4, 2, 200),
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {440, 2, 72, 12}},
    {IDC_PLOT_FRAME, Ctl::Frame, "", 0, false, {4, 18, 362, 304}},
    Label(IDC_STANDARD_LABEL, "Standard", kLabelX, 20, kColumnWidth),
    {IDC_STANDARD, Ctl::Combo, "", 0, false, {kLabelX, 32, kColumnWidth, 12}},
    Label(IDC_PATTERN_LABEL, "TX Pattern", kLabelX, 50, kColumnWidth),
    {IDC_PATTERN, Ctl::Combo, "", 0, false, {kLabelX, 62, kColumnWidth, 12}},
    {IDC_ACTIVATE,
     Ctl::TvkButton,
     "Activate Pulse Mask",
     ui::style::kTvkToggle,
     false,
     {kLabelX, 82, kColumnWidth, 14}},
    Label(IDC_RESULT_LABEL, "Test Result", kLabelX, 104, 72),
    Field(IDC_RESULT, 104, 66),
    Label(IDC_LEVEL_LABEL, "Pulse Level", kLabelX, 120, 72),
    Field(IDC_LEVEL, 120, 48),
    Label(IDC_LEVEL_UNIT, "V", 498, 120, 14),
    Label(IDC_TOTAL_LABEL, "Total Waveform", kLabelX, 136, 72),
    Field(IDC_TOTAL, 136, 66),
    Label(IDC_FAILED_LABEL, "Failed Waveform", kLabelX, 152, 72),
    Field(IDC_FAILED, 152, 66),
    // Never filled: created hidden.
    Label(IDC_OVERSHOOT_LABEL, "Overshoot", kLabelX, 168, 72, true),
    Field(IDC_OVERSHOOT, 168, 48, true),
    Label(IDC_OVERSHOOT_UNIT, "%", 498, 168, 14, true),
    Label(IDC_UNDERSHOOT_LABEL, "Undershoot", kLabelX, 184, 72, true),
    Field(IDC_UNDERSHOOT, 184, 48, true),
    Label(IDC_UNDERSHOOT_UNIT, "%", 498, 184, 14, true),
};
// 516 by 326 units correspond to the 774 by 530 pixels of the sub-page, about 1.5 pixels per unit
// across and 1.63 down.
constexpr ui::DialogTemplate kTemplate{IDD, 516, 326, kControls, ui::DlgKind::Child, 0, ""};

// Both help columns of a row get the same id, just as Params() gives the two defaults one value.
constexpr ui::HelpRow Help(int id, DWORD helpId) {
    return {id, helpId, helpId};
}
constexpr DWORD kHelpDefault = 0x58000;
constexpr ui::HelpRow kHelp[] = {
    Help(IDC_TITLE, 0x58001),   Help(IDC_STANDARD, 0x58002), Help(IDC_ACTIVATE, 0x58003),
    Help(IDC_PATTERN, 0x58004), Help(IDC_RESULT, 0x58005),   Help(IDC_LEVEL, 0x58006),
    Help(IDC_TOTAL, 0x58007),   Help(IDC_FAILED, 0x58008),   Help(IDC_PANEL_CONFIG, 0x58009),
};

// A free function, because the constructor passes its result to the base class before any member
// of the page exists. The help table it refers to is static and so outlives the page.
panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CPulseMask::kPanelId;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpDefault;
    params.helpDefaultSdh = kHelpDefault;
    return params;
}

// The signal of a test type: its kind and the struct id of its signal analyzer record.
struct Signal {
    // 0, 1, 2, 4 or 5, or kNoSignal. It selects the time factor, the template rows and the list of
    // standards, so the three must agree on the numbering.
    std::uint8_t kind;
    int analyzerId;
};
// Types 55 to 57 have an analyzer record but no kind: the page subscribes to the record, yet
// offers no standards and loads no template. Any other type outside 50 to 54 gets record 0, which
// stands for no subscription.
Signal SignalOf(std::uint32_t testType) {
    switch (testType) {
    case 50:
        return {0, 57};
    case 51:
        return {1, 58};
    case 52:
        return {2, 59};
    case 53:
        return {4, 75};
    case 54:
        return {5, 71};
    case 55:
        return {CPulseMask::kNoSignal, 208};
    case 56:
        return {CPulseMask::kNoSignal, 187};
    case 57:
        return {CPulseMask::kNoSignal, 196};
    default:
        return {CPulseMask::kNoSignal, 0};
    }
}

// Captures of a signal are in seconds; these turn them into unit intervals of the template.
double TimeFactorOf(std::uint8_t kind) {
    switch (kind) {
    case 0:
        // The doubled rate makes one bit period count as 2: 1/1544000 s times this factor is 2.0.
        // Kind 4 is scaled in the same way, while kind 1 and kind 5 use the plain bit rate, so
        // there a bit period counts as 1.
        return 2 * 1544000.0;
    case 1:
        return 44736000.0;
    case 2:
        return 55810000.0;
    case 4:
        return 2 * 2048000.0;
    case 5:
        return 34368000.0;
    default:
        return 0;
    }
}

// One row for each pair of kind and standard. The two outline numbers are handed to
// PulseMaskCreateOutline for drawing, whereas maskCode goes to the functions that normalize,
// align, crop and judge a capture.
struct Template {
    std::uint8_t kind;
    std::uint8_t standard;
    const char* sonetTitle;
    const char* sdhTitle;
    int lowerOutline;
    int upperOutline;
    int maskCode;
};
// The codes follow a pattern of three to a row: mask code n, lower outline n + 1, upper outline n
// + 2. Row 0 has 0, 1 and 2, and the last row has 33, 34 and 35. A new row has to keep its three
// numbers matched to the pulse-mask library.
constexpr Template kTemplates[] = {
    {0, 1, "DS1 Pulse Mask ANSI", "1.5M Pulse Mask ANSI", 1, 2, 0},
    {0, 0, "DS1 Pulse Mask Telcordia", "1.5M Pulse Mask Telcordia", 4, 5, 3},
    {0, 2, "DS1 Pulse Mask ITU-T", "1.5M Pulse Mask ITU-T", 7, 8, 6},
    {1, 1, "DS3 Pulse mask ANSI", "45M Pulse Mask ANSI", 10, 11, 9},
    {1, 0, "DS3 Pulse mask Telcordia", "45M Pulse Mask Telcordia", 13, 14, 12},
    {1, 2, "DS3 Pulse Mask ITU-T", "45M Pulse Mask ITU-T", 16, 17, 15},
    {2, 1, "STS-1 Pulse Mask ANSI", "STS-1 Pulse Mask ANSI", 19, 20, 18},
    {2, 3, "STS-1 Pulse Mask Telcordia", "STS-1 Pulse Mask Telcordia", 22, 23, 21},
    {4, 4, "E1 Pulse Mask ITU", "2M Pulse Mask ITU", 25, 26, 24},
    {4, 6, "E1 Pulse Mask Telcordia", "2M Pulse Mask Telcordia", 28, 29, 27},
    {4, 7, "E1 Pulse Mask ANSI", "2M Pulse Mask ANSI", 31, 32, 30},
    {5, 8, "E3 Pulse Mask ITU", "34M Pulse Mask ITU", 34, 35, 33},
};

// Returns the first matching row, or null if the pair has none, which LoadTemplate treats as "no
// template". Kind 4 with standard 6 finds mask code 27; kind 4 with standard 0 finds nothing.
const Template* TemplateOf(std::uint8_t kind, std::uint8_t standard) {
    for (const Template& t : kTemplates) {
        if (t.kind == kind && t.standard == standard) {
            return &t;
        }
    }
    return nullptr;
}

// The pulse-mask view's list of standards is indexed by signal kind 0 to 5.
constexpr std::int32_t kPatternIds[] = {0, 1, -1};

// Fields of the capture record.
constexpr std::size_t kSampleCountAt = 5;
// The 8-byte values start at odd offsets, so they are not aligned for a double and have to be
// copied out with Read.
constexpr std::size_t kTimeStepAt = 13;
constexpr std::size_t kGainAt = 21;
constexpr std::size_t kOriginAt = 29;
constexpr std::size_t kOffsetAt = 37;
constexpr std::size_t kSamplesAt = 45;
// Upper limit of a usable sample count. With 16-bit samples the block ends at 45 + 256 * 2 = 557,
// inside the 559 bytes of the record.
constexpr std::uint32_t kMaxSamples = 256;
// Fields of the digitizer configuration.
constexpr std::size_t kActiveAt = 4;
constexpr std::size_t kPatternAt = 16;
// The level of a signal analyzer record.
constexpr std::size_t kLevelAt = 20;

// Copies the bytes instead of casting the pointer, which keeps unaligned fields legal to read.
// There is no bounds check: at + sizeof(T) must not exceed the record's size.
template <class T> T Read(const std::uint8_t* bytes, std::size_t at) {
    T value{};
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

constexpr COLORREF kPassedColour = Rgb(0, 248, 0);
constexpr COLORREF kFailedColour = Rgb(248, 0, 0);
constexpr COLORREF kOutsideColour = Rgb(0, 0, 248);

// The colour is part of the exclusive-or drawing. A line vanishes on the second pass only if it
// has the same ends and the same colour as on the first.
COLORREF StateColour(std::uint8_t state) {
    switch (state) {
    case kPulsePassed:
        return kPassedColour;
    case kPulseFailed:
        return kFailedColour;
    default:
        return kOutsideColour;
    }
}

DWORD ClientId() {
    return CTravik200App::CurrentClientId();
}

DWORD ClientPeriod() {
    return CTravik200App::CurrentClientPeriod();
}

} // namespace pulse_mask_page

// Handlers are mapped before Create, so they are in place once the controls exist. The members
// already have their initial values here, and virtual calls made from within Create reach this
// class's overrides.
CPulseMask::CPulseMask(CWnd* parent, CUpdateDataStruct* data)
    : CzvtPanelBase(pulse_mask_page::kTemplate, parent, data, pulse_mask_page::Params()) {
    using namespace pulse_mask_ids;
    MapCommand(IDC_STANDARD, CBN_SELCHANGE, [this] { OnStandardChange(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPatternChange(); });
    MapClick(IDC_ACTIVATE, [this] { OnActivate(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OnPanelConfig(); });
    Create(parent);
}

// Mirrors the subscriptions of OnInitDialog, with the analyzer's item only if there was one. It
// runs before the window is destroyed, because the subscriptions hold this object's pointer.
CPulseMask::~CPulseMask() {
    if (m_subscribed && m_pUDS != nullptr) {
        if (m_analyzerId != 0) {
            m_pUDS->UnsubscribePage(pulse_mask_page::ClientId(), static_cast<DWORD>(m_analyzerId),
                                    this);
        }
        m_pUDS->UnsubscribePage(pulse_mask_page::ClientId(), kDigitizerResultItem, this);
    }
    DestroyWindow();
}

// Prefers the second test if its type is 50 to 54, otherwise takes the first. Types 50 and 53 give
// test index 1, kind 4 and record 75; types 50 and 55 give index 0, kind 0 and record 57.
// OnInitDialog is the one caller, so m_analyzerId stays the same from subscribing to
// unsubscribing.
void CPulseMask::ChooseTestAndSignal() {
    ReadTestCaseCopy();
    const std::uint32_t second = panels::TestTypeCodeOf(TestCaseCopy(), 1);
    m_nTestIndex = second >= 50 && second <= 54 ? 1 : 0;
    const pulse_mask_page::Signal signal =
        pulse_mask_page::SignalOf(panels::TestTypeCodeOf(TestCaseCopy(), m_nTestIndex));
    m_signalKind = signal.kind;
    m_analyzerId = signal.analyzerId;
}

// The order matters: the signal decides which standards are listed, the selected standard decides
// the template, and LoadTemplate draws on the plot, so the plot has to be created before it is
// called. Subscriptions come last, when the page is ready for events.
BOOL CPulseMask::OnInitDialog() {
    using namespace pulse_mask_ids;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_bShown = 0;
    m_failedCount = 0;
    m_totalCount = 0;
    m_nLastLanguage = 255;
    m_sdhNaming = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    ChooseTestAndSignal();
    SetWindowContextHelpId(IDD);

    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    auto& standard = Control<CCustomComboBox>(IDC_STANDARD);
    const int fontControls[] = {IDC_PATTERN, IDC_STANDARD};
    ApplyPageFont(fontControls);
    for (CCustomComboBox* combo : {&pattern, &standard}) {
        // Index -1 sets the height of the closed selection field, and index 0 that of the rows in
        // the drop-down list.
        combo->SetItemHeight(-1, 16);
        combo->SetItemHeight(0, 21);
    }
    // The same ids serve as text ids and as item data, so the selected item's data can be stored
    // in the digitizer record without translation.
    pattern.FillFromTextIdsWithData(pulse_mask_page::kPatternIds, g_strPowerScreenPatterns,
                                    pulse_mask_page::kPatternIds);
    // kNoSignal is 255, far outside the list's index range of 0 to 5, so it must not reach
    // PulseMaskStandardIds. The combo box then stays empty.
    if (m_signalKind != kNoSignal) {
        const std::int32_t* ids = PulseMaskStandardIds(m_signalKind);
        standard.FillFromTextIdsWithData(ids, g_strPulseMaskStandards, ids);
        standard.SetCurSel(0);
    }
    const std::int32_t selected = standard.GetSelectedItemData();
    // A negative result means there is no selection. It becomes 0 here, because the plain cast
    // would turn -1 into 255.
    m_standard = selected < 0 ? 0 : static_cast<std::uint8_t>(selected);

    CWnd* frame = GetDlgItem(IDC_PLOT_FRAME);
    const QRect area = frame != nullptr ? frame->Widget()->geometry() : QRect();
    // Right and bottom are computed from the size, because QRect::right() is one less than left
    // plus width while a RECT excludes its right edge: left 6 and width 543 give 549, not 548.
    const RECT rect{area.left(), area.top(), area.left() + area.width(),
                    area.top() + area.height()};
    m_plot.Create(0, rect, this, IDC_PLOT);
    // Provisional axes. LoadTemplate replaces the ranges if it finds a template; otherwise the
    // plot keeps -1 to 1.
    m_plot.SetXRange(-1.0, 1.0, 2);
    m_plot.SetYRange(-1.0, 1.0, 2);
    m_plot.SetXUnits("Time");
    m_plot.SetYUnits("Amplitude");
    m_plot.SetBackgroundColor(pulse_mask_page::Rgb(7, 52, 143));
    m_plot.SetGridColor(pulse_mask_page::Rgb(250, 250, 250));
    m_plot.SetPlotColor(pulse_mask_page::Rgb(248, 248, 248));
    m_plot.Reset();
    LoadTemplate();
    // An all-zero record has a sample count of 0, which makes DrawCapture return at once until a
    // first capture has been stored.
    m_capture.fill(0);
    m_analysisEnabled = true;

    if (m_pUDS != nullptr) {
        const auto callback = CTravik200App::GetDataItemCallback();
        if (m_analyzerId != 0) {
            m_pUDS->Subscribe(pulse_mask_page::ClientId(), static_cast<DWORD>(m_analyzerId), this,
                              callback, pulse_mask_page::ClientPeriod(), 0, 0, 0);
        }
        m_pUDS->Subscribe(pulse_mask_page::ClientId(), kDigitizerResultItem, this, callback,
                          pulse_mask_page::ClientPeriod(), 0, 0, 0);
        // Set only where m_pUDS is not null, so the channel switches below test this flag alone
        // before they use the pointer.
        m_subscribed = true;
    }
    ShowCounts();
    return TRUE;
}

// Switches notices and polling together for the level record. It does nothing before the
// subscription or for a signal without an analyzer.
void CPulseMask::SetAnalyzerChannel(bool on) {
    if (!m_subscribed || m_analyzerId == 0) {
        return;
    }
    const DWORD id = static_cast<DWORD>(m_analyzerId);
    m_pUDS->EnableSubscriptionCallback(pulse_mask_page::ClientId(), id, on ? 1 : 0, this);
    m_pUDS->EnableSubscriptionPolling(pulse_mask_page::ClientId(), id, on ? 1 : 0, this);
}

// The counterpart for captures, which also depends on the activate button, while the level channel
// follows the page's visibility alone.
void CPulseMask::SetCaptureChannel(bool on) {
    if (!m_subscribed) {
        return;
    }
    const DWORD id = kDigitizerResultItem;
    m_pUDS->EnableSubscriptionCallback(pulse_mask_page::ClientId(), id, on ? 1 : 0, this);
    m_pUDS->EnableSubscriptionPolling(pulse_mask_page::ClientId(), id, on ? 1 : 0, this);
}

void CPulseMask::OnShowWindow(BOOL show) {
    SetAnalyzerChannel(show != 0);
    m_bShown = show ? 1 : 0;
    if (show) {
        SetFocus();
        RefreshFromRecord();
    }
    // Read after the refresh, since RefreshFromRecord may have changed the button to match the
    // target. Hiding the page stops the capture notices but leaves the digitizer's own setting as
    // it is.
    if (ActivatePressed()) {
        SetCaptureChannel(show != 0);
    }
}

// The toggle button itself holds the on or off state; there is no separate flag that would have to
// be kept in step.
bool CPulseMask::ActivatePressed() {
    return Control<CTvkBttn>(pulse_mask_ids::IDC_ACTIVATE).GetValue() != 0;
}

void CPulseMask::SetDataControlsEnabled(bool enable) {
    using namespace pulse_mask_ids;
    // The panel configuration button is not in this list, so it keeps its state while the settings
    // are locked.
    for (int id : {IDC_STANDARD, IDC_PATTERN, IDC_ACTIVATE}) {
        if (CWnd* control = GetDlgItem(id)) {
            control->EnableWindow(enable);
        }
    }
}

// The event's data is not used. An event only says which record changed, and the record is then
// read from the shared data structure.
void CPulseMask::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    switch (itemId) {
    case 57:
    case 58:
    case 59:
    case 71:
    case 75:
    case 208:
        ShowLevel(itemId);
        break;
    case kDigitizerConfigItem:
        RefreshFromRecord();
        break;
    case kDigitizerResultItem:
        // Captures are dropped while the page is hidden or while OnStandardChange is replacing the
        // template, so they are not counted either.
        if (m_analysisEnabled && IsShown()) {
            UpdateCapture();
        }
        break;
    default:
        break;
    }
}

void CPulseMask::ShowLevel(DWORD itemId) {
    if (m_pUDS == nullptr) {
        return;
    }
    // Every signal analyzer record has the same 39-byte layout.
    std::array<std::uint8_t, sizeof(DS1_SIGNAL_ANALYZER_CONFIG)> record{};
    // Chooses the getter that matches the item and lets it fill the common byte buffer. Of the
    // items OnTargetEvent passes on, only 208 falls to the default branch.
    switch (itemId) {
    case 57:
        m_pUDS->GetDS1SignalAnalyserConfig(reinterpret_cast<DS1_SIGNAL_ANALYZER_CONFIG&>(record),
                                           0);
        break;
    case 58:
        m_pUDS->GetDS3SignalAnalyserConfig(reinterpret_cast<DS3_SIGNAL_ANALYZER_CONFIG&>(record),
                                           0);
        break;
    case 59:
        m_pUDS->GetSTS1SignalAnalyserConfig(reinterpret_cast<EC1_SIGNAL_ANALYZER_CONFIG&>(record),
                                            0);
        break;
    case 71:
        m_pUDS->GetE3SignalAnalyserConfig(reinterpret_cast<E3_SIGNAL_ANALYZER_CONFIG&>(record), 0);
        break;
    case 75:
        m_pUDS->GetE1SignalAnalyserConfig(reinterpret_cast<E1_SIGNAL_ANALYZER_CONFIG&>(record), 0);
        break;
    default:
        m_pUDS->GetSTM0SignalAnalyserConfig(reinterpret_cast<EC1_SIGNAL_ANALYZER_CONFIG&>(record),
                                            0);
        break;
    }
    if (!IsShown()) {
        return;
    }
    char text[64];
    // The field shows half of the stored value: a record holding 6.0 appears as 3.000.
    std::snprintf(text, sizeof text, "%.3f",
                  pulse_mask_page::Read<double>(record.data(), pulse_mask_page::kLevelAt) / 2);
    SetDlgItemText(pulse_mask_ids::IDC_LEVEL, text);
}

// Rebuilds title, axes and outlines for the current kind and standard. It starts the plot anew, so
// a caller that wants the current capture kept in view must call DrawCapture(false) afterwards.
// Without a matching row the title stays empty and m_templateLoaded stays false, which keeps
// DrawCapture from using the mask code of an earlier template.
void CPulseMask::LoadTemplate() {
    using pulse_mask_page::Rgb;
    const pulse_mask_page::Template* row = nullptr;
    m_templateLoaded = false;
    m_title.clear();
    if (m_signalKind != kNoSignal) {
        m_timeFactor = pulse_mask_page::TimeFactorOf(m_signalKind);
        row = pulse_mask_page::TemplateOf(m_signalKind, m_standard);
    }
    PulseWaveform* lower = nullptr;
    PulseWaveform* upper = nullptr;
    if (row != nullptr) {
        m_title = m_sdhNaming ? row->sdhTitle : row->sonetTitle;
        lower = PulseMaskCreateOutline(row->lowerOutline);
        upper = PulseMaskCreateOutline(row->upperOutline);
        m_maskCode = row->maskCode;
        m_templateLoaded = true;
    }
    m_plot.SetYUnits(m_title);
    m_plot.SetXUnits("Time");
    m_plot.SetBackgroundColor(Rgb(22, 74, 180));
    m_plot.SetGridColor(Rgb(250, 250, 250));
    m_plot.SetPlotColor(Rgb(255, 255, 255));
    m_plot.Reset();
    if (lower != nullptr && upper != nullptr) {
        // The axes span both outlines: the minima come from the lower one and the maxima from the
        // upper one. The second Reset follows the new ranges, before any point is plotted.
        m_plot.SetXRange(lower->minTime, upper->maxTime, 2);
        m_plot.SetYRange(lower->minAmplitude, upper->maxAmplitude, 2);
        m_plot.Reset();
        for (const PulseWaveform* outline : {lower, upper}) {
            m_plot.SetPlotPenStyle(0);
            m_plot.SetPlotColor(Rgb(250, 250, 250));
            m_plot.SetFillColor(Rgb(24, 32, 24));
            const std::size_t last = outline->points.size() - 1;
            for (std::size_t i = 0; i <= last; ++i) {
                const PulsePoint& p = outline->points[i];
                // The two flags mark the first and last point of an outline, which keeps the upper
                // outline from being joined to the end of the lower one.
                m_plot.PlotPoint(p.time, p.amplitude, i == 0, i == last);
            }
        }
    }
    // The outlines are needed just for drawing and are released here on each path. Both pointers
    // are still null if no row was found.
    PulseMaskFreeWaveform(lower);
    PulseMaskFreeWaveform(upper);
}

// Draws m_capture by exclusive-or, so a first call shows it and a second call with the same
// capture and template removes it. With counting set, the call also updates the counts and the
// verdict; erasing and redrawing pass false so that a capture is counted once.
void CPulseMask::DrawCapture(bool counting) {
    namespace page = pulse_mask_page;
    const auto count = page::Read<std::uint32_t>(m_capture.data(), page::kSampleCountAt);
    // Without a template there is nothing to judge the capture against.
    if (count < 1 || count > page::kMaxSamples || !m_templateLoaded) {
        return;
    }
    std::array<std::uint16_t, page::kMaxSamples> samples{};
    // Copies the full block of 512 bytes whatever the count is; the count passed below limits how
    // many samples are used.
    std::memcpy(samples.data(), m_capture.data() + page::kSamplesAt, sizeof samples);
    PulseWaveform* wave =
        PulseMaskCreateWaveform(samples.data(), static_cast<int>(count),
                                page::Read<double>(m_capture.data(), page::kTimeStepAt),
                                page::Read<double>(m_capture.data(), page::kOriginAt),
                                page::Read<double>(m_capture.data(), page::kGainAt),
                                page::Read<double>(m_capture.data(), page::kOffsetAt));
    // The steps build on each other: time is scaled to the template's units, the pulse is aligned
    // with the mask and cut to its extent, and only then are its points judged. Crop's result
    // replaces the pointer, so the earlier one must not be used again. Null leaves nothing to draw
    // or count.
    PulseMaskNormalize(wave, m_maskCode, m_timeFactor);
    PulseMaskAlign(wave, m_maskCode);
    wave = PulseMaskCrop(wave, m_maskCode);
    if (wave == nullptr) {
        return;
    }
    const bool passed = PulseMaskEvaluate(wave, m_maskCode);
    // A single point makes no line and no verdict, so such a waveform is left out of both counts.
    if (wave->count > 1) {
        if (counting) {
            ++m_totalCount;
            if (!passed) {
                ++m_failedCount;
            }
            ShowCounts();
            SetDlgItemText(pulse_mask_ids::IDC_RESULT, passed ? "PASS" : "FAIL");
        }
        // Joins neighbouring points, so n points give n - 1 lines. A line takes the colour of its
        // end point: if point 3 failed and point 2 passed, the line from 2 to 3 is red.
        for (std::size_t i = 1; i < wave->points.size(); ++i) {
            const PulsePoint& a = wave->points[i - 1];
            const PulsePoint& b = wave->points[i];
            m_plot.DrawXorLine(a.time, a.amplitude, b.time, b.amplitude,
                               page::StateColour(b.state));
        }
    }
    PulseMaskFreeWaveform(wave);
}

// Reads into a local record first, because m_capture still has to hold the old waveform for
// erasing it. A count of 0 or 300, for example, is rejected before anything is touched.
void CPulseMask::UpdateCapture() {
    if (m_pUDS == nullptr) {
        return;
    }
    std::array<std::uint8_t, kCaptureSize> fresh{};
    m_pUDS->GetDigitizerResult(reinterpret_cast<DIGITIZER_RESULT&>(fresh));
    const auto count =
        pulse_mask_page::Read<std::uint32_t>(fresh.data(), pulse_mask_page::kSampleCountAt);
    // A capture without usable samples leaves the last waveform on the plot.
    if (count < 1 || count > pulse_mask_page::kMaxSamples) {
        return;
    }
    DrawCapture(false); // the exclusive-or drawing takes the previous capture away
    m_capture = fresh;
    // Must come after the copy: this draws the new waveform, counts it and shows its verdict.
    DrawCapture(true);
    m_plot.Redraw();
}

void CPulseMask::ShowCounts() {
    using namespace pulse_mask_ids;
    char text[32];
    std::snprintf(text, sizeof text, "%u", m_failedCount);
    SetDlgItemText(IDC_FAILED, text);
    std::snprintf(text, sizeof text, "%u", m_totalCount);
    SetDlgItemText(IDC_TOTAL, text);
}

// Brings the page in line with the target's digitizer settings. PassEchoSkip can turn a refresh
// away, in which case button, list and stored record stay as they are.
void CPulseMask::RefreshFromRecord() {
    if (!PassEchoSkip() || m_pUDS == nullptr) {
        return;
    }
    // Fetches the whole 21-byte record. The handlers later change one byte of it and send the rest
    // back as it was read here.
    m_pUDS->GetDigitizerConfig(reinterpret_cast<SIGNAL_DIGITIZER_CONFIG&>(m_digitizer), 0);
    auto& activate = Control<CTvkBttn>(pulse_mask_ids::IDC_ACTIVATE);
    const std::uint8_t active = m_digitizer[pulse_mask_page::kActiveAt];
    const bool pressed = activate.GetValue() != 0;
    // The target started a capture while the button was still up, so the counts begin again. After
    // a local press the button is already down, and OnActivate has cleared them itself.
    if (active == 1 && !pressed) {
        m_failedCount = 0;
        m_totalCount = 0;
    }
    activate.SetValue(active != 0 ? 1 : 0);
    // A capture switched on or off by the target starts or stops the captures' notices too.
    SetCaptureChannel(active != 0 && IsShown());
    auto& pattern = Control<CCustomComboBox>(pulse_mask_ids::IDC_PATTERN);
    // If the list has no entry for the record's pattern, the pattern selected in the list is
    // written into the record and sent to the target, so that both sides agree.
    if (pattern.SelectByItemData(m_digitizer[pulse_mask_page::kPatternAt]) == 0) {
        ClearEchoSkip();
        m_digitizer[pulse_mask_page::kPatternAt] =
            static_cast<std::uint8_t>(pattern.GetSelectedItemData());
        m_pUDS->SetDigitizerConfig(reinterpret_cast<SIGNAL_DIGITIZER_CONFIG&>(m_digitizer));
    }
    ShowCounts();
}

void CPulseMask::OnStandardChange() {
    // Holds off UpdateCapture until template and plot match again. A capture drawn halfway through
    // would be judged by one mask and erased by another.
    m_analysisEnabled = false;
    const std::int32_t selected =
        Control<CCustomComboBox>(pulse_mask_ids::IDC_STANDARD).GetSelectedItemData();
    m_standard = selected < 0 ? 0 : static_cast<std::uint8_t>(selected);
    LoadTemplate();
    // The counts restart; their fields show the figures of the last counted capture until the
    // next one is counted.
    m_failedCount = 0;
    m_totalCount = 0;
    // The plot was just started anew, so this puts the last capture back, judged by the new
    // standard but not counted. Without it, the erasing pass of the next UpdateCapture would draw
    // the old waveform instead of removing it.
    DrawCapture(false);
    m_plot.Redraw();
    m_analysisEnabled = true;
}

void CPulseMask::OnPatternChange() {
    if (m_pUDS == nullptr) {
        return;
    }
    // Changes just the pattern byte; the activation byte and the others go out as last read or
    // set.
    m_digitizer[pulse_mask_page::kPatternAt] = static_cast<std::uint8_t>(
        Control<CCustomComboBox>(pulse_mask_ids::IDC_PATTERN).GetSelectedItemData());
    RunRequest([this] {
        m_pUDS->SetDigitizerConfig(reinterpret_cast<SIGNAL_DIGITIZER_CONFIG&>(m_digitizer));
    });
}

// The button has already toggled when this runs, so its value is the wanted state. Switching on
// reloads the template and clears the counts; switching off leaves waveform and counts in view.
void CPulseMask::OnActivate() {
    ClearEchoSkip();
    const bool pressed = ActivatePressed();
    m_digitizer[pulse_mask_page::kActiveAt] = pressed ? 1 : 0;
    if (pressed) {
        LoadTemplate();
        m_failedCount = 0;
        m_totalCount = 0;
        // Puts the stored capture back on the renewed plot, as OnStandardChange does, so that the
        // next erasing pass finds it there.
        DrawCapture(false);
        m_plot.Redraw();
    }
    if (m_pUDS != nullptr) {
        RunRequest([this] {
            m_pUDS->SetDigitizerConfig(reinterpret_cast<SIGNAL_DIGITIZER_CONFIG&>(m_digitizer));
        });
    }
    SetCaptureChannel(pressed);
}

void CPulseMask::OnPanelConfig() {
    // The page covers both halves; the configuration is always that of the lower one.
    if (auto* owner = dynamic_cast<HalfPageHost*>(m_pHost)) {
        owner->OpenPageConfig(kPanelId, 2);
    }
}

// Has to run before the factory is asked for panel 46. The factory function returns the page as a
// unique_ptr to the base class, so the caller owns it.
void RegisterPulseMaskPanel() {
    telecom::RegisterHalfPageClass(
        CPulseMask::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CPulseMask>(args.host, args.data);
        });
}
