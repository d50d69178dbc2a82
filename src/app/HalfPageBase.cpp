// Page and half-page bases, the empty panel, the one-label tab and the panels' display helpers.

#include "src/app/HalfPageBase.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/TvkControls.h"
#include "src/app/MainWindow.h"
#include "src/core/RkString.h"
#include "src/text/PanelTitleTexts.h"

#include <QWidget>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

namespace half_page_base {

using ui::ControlTemplate;
using ui::Ctl;

// A half page is 774 x 249 pixels in the upper half: 516 x 153 dialog units.
constexpr ControlTemplate kEmptyPageControls[] = {
    {CzvtHalfEmptyPage::IDC_FRAME, Ctl::Frame, "", 0, false, {4, 4, 508, 144}},
    {CzvtHalfEmptyPage::IDC_LABEL, Ctl::TvkLabel, "Empty Panel", 0, false, {12, 10, 200, 14}},
    {CzvtHalfEmptyPage::IDC_BUTTON, Ctl::TvkButton, "Panel Config.", 0, false, {420, 124, 84, 18}},
};
constexpr ui::DialogTemplate kEmptyPageTemplate{
    CzvtHalfEmptyPage::IDD, 516, 153, kEmptyPageControls, ui::DlgKind::Child, 0, ""};

// A tab label: 90 x 18 pixels.
constexpr ControlTemplate kTabOneControls[] = {
    {CTabOneDlg::IDC_LABEL, Ctl::TvkLabel, "", ui::style::kAlignCenter, false, {0, 0, 60, 11}},
};
constexpr ui::DialogTemplate kTabOneTemplate{CTabOneDlg::IDD,    60, 11, kTabOneControls,
                                             ui::DlgKind::Child, 0,  ""};

constexpr ui::HelpRow kEmptyPageHelp[] = {
    {CzvtHalfEmptyPage::IDC_BUTTON, CzvtHalfEmptyPage::kButtonHelpId},
};

constexpr int kCaptionDispid = -518;

// Two bits of an item's state: the high mask's bit times 2 plus the low mask's bit.
BYTE StateOf(DWORD high, DWORD low, unsigned bit) {
    if (bit >= 32) {
        return 0;
    }
    return static_cast<BYTE>(((high >> bit) & 1u) * 2u + ((low >> bit) & 1u));
}

void Show(CWnd* control, bool show) {
    control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void ShowLed(CTvkBttn* led, BYTE state) {
    if (!led) {
        return;
    }
    Show(led, state != 0);
    led->Enable(state == 3);
}

void ShowSummary(CTvkStatic* summary, bool anySet, bool anyAlarm) {
    if (!summary) {
        return;
    }
    Show(summary, anySet);
    if (anySet) {
        summary->Enable(anyAlarm);
    }
}

// Reads back a "%.nE" text as leading digit, fraction, exponent sign and exponent magnitude.
bool SplitExponent(const char* text, int& lead, int& fraction, char& sign, int& exponent) {
    return std::sscanf(text, "%d.%dE%c%d", &lead, &fraction, &sign, &exponent) == 4;
}

// The rate rules; `digits` is 1 (rate rule) or 3 (long rate rule).
std::string RateText(double rate, int digits) {
    if (std::isnan(rate)) {
        return "Nan";
    }
    char text[64];
    std::snprintf(text, sizeof text, digits == 1 ? "%01.1E" : "%01.3E", rate);
    int lead = 0;
    int fraction = 0;
    char sign = '+';
    int exponent = 0;
    if (!SplitExponent(text, lead, fraction, sign, exponent)) {
        // Infinities print no exponent: there is no number to show.
        return "Nan";
    }
    // The exponent's own sign decides, so a negative value keeps its exponent right.
    const char* format = exponent == 0 ? (digits == 1 ? "%1d.%1d E%1d" : "%1d.%03d E%1d")
                         : sign == '-' ? (digits == 1 ? "%1d.%1d E-%1d" : "%1d.%03d E-%1d")
                                       : (digits == 1 ? "%1d.%1d E%1d" : "%1d.%03d E%1d");
    std::snprintf(text, sizeof text, format, lead, fraction, exponent);
    return text;
}

std::string CountText(std::int32_t count) {
    char text[64];
    if (count >= 10000000) {
        std::snprintf(text, sizeof text, "%.3E \n\r", static_cast<double>(count));
        int lead = 0;
        int fraction = 0;
        char sign = '+';
        int exponent = 0;
        SplitExponent(text, lead, fraction, sign, exponent);
        std::snprintf(text, sizeof text, "%1d.%03d E%d", lead, fraction, exponent);
        return text;
    }
    if (count < 0) {
        return "Overflow";
    }
    std::snprintf(text, sizeof text, "%d", count);
    return text;
}

} // namespace half_page_base

// --- CTravikPageBase -----------------------------------------------------------------------------

CTravikPageBase::CTravikPageBase(const ui::DialogTemplate& dialogTemplate, CTravik200Dlg* parent,
                                 CUpdateDataStruct* data)
    : CDialog(dialogTemplate, parent), m_pParent(parent), m_pUDS(data) {}

// --- CzvtHalfPageBase ----------------------------------------------------------------------------

CzvtHalfPageBase::CzvtHalfPageBase(const ui::DialogTemplate& dialogTemplate, CWnd* parent,
                                   CUpdateDataStruct* data)
    : CDialog(dialogTemplate, parent), m_pHost(parent), m_pUDS(data) {}

void CzvtHalfPageBase::SetHalf(BYTE position) {
    m_nHalf = position;
    if (position == 1) {
        MoveWindow(0, 0, kWidth, kUpperHeight);
    } else if (position == 2) {
        MoveWindow(0, kLowerTop, kWidth, kLowerHeight);
    } else {
        return;
    }
    Invalidate();
}

int CzvtHalfPageBase::FormatHexBytes(std::string& out, int count, const BYTE* bytes,
                                     const std::string& separator) {
    out.clear();
    for (int i = 0; i < count && bytes; ++i) {
        char item[8];
        std::snprintf(item, sizeof item, "%02Xh", bytes[i]);
        if (i > 0) {
            out += separator;
        }
        out += item;
    }
    return 1;
}

void CzvtHalfPageBase::FormatCountToRkString(std::int32_t count, RkString& out) {
    out = half_page_base::CountText(count);
}

void CzvtHalfPageBase::FormatCount(std::int32_t count, std::string& out) {
    out = half_page_base::CountText(count);
}

void CzvtHalfPageBase::FormatRateToRkString(double rate, RkString& out) {
    out = half_page_base::RateText(rate, 1);
}

void CzvtHalfPageBase::FormatRate(double rate, std::string& out) {
    out = half_page_base::RateText(rate, 1);
}

void CzvtHalfPageBase::FormatRateWithThreshold(double value, double threshold, std::string& out) {
    if (std::isnan(value)) {
        out = "Nan";
    } else if (value > threshold) {
        out = half_page_base::RateText(value, 3);
    } else if (value < static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        // Below any count: no integer can hold it.
        out = "Overflow";
    } else {
        out = half_page_base::CountText(static_cast<std::int32_t>(value));
    }
}

void CzvtHalfPageBase::ShowLedGroup3(LedGroup3& group, DWORD highMask, DWORD lowMask) {
    using half_page_base::StateOf;
    group.state1 = StateOf(highMask, lowMask, 0);
    group.state2 = StateOf(highMask, lowMask, 1);
    group.state3 = StateOf(highMask, lowMask, 2);
    half_page_base::ShowLed(group.led1, group.state1);
    half_page_base::ShowLed(group.led2, group.state2);
    if (group.field3) {
        half_page_base::Show(group.field3, group.state3 != 0);
        group.field3->EnableWindow(group.state3 == 3);
        if (group.state3 == 2) {
            group.field3->SetCaption("n/a");
        }
    }
    const BYTE states[] = {group.state1, group.state2, group.state3};
    bool anySet = false;
    bool anyAlarm = false;
    for (BYTE s : states) {
        anySet = anySet || s != 0;
        anyAlarm = anyAlarm || s == 3;
    }
    half_page_base::ShowSummary(group.summary, anySet, anyAlarm);
}

void CzvtHalfPageBase::ShowLedGroup5(LedGroup5& group, DWORD highMask, DWORD lowMask) {
    using half_page_base::StateOf;
    group.state1 = group.led1 ? StateOf(highMask, lowMask, 0) : 0;
    group.state2 = group.led2 ? StateOf(highMask, lowMask, 1) : 0;
    half_page_base::ShowLed(group.led1, group.state1);
    half_page_base::ShowLed(group.led2, group.state2);
    bool anySet = group.state1 != 0 || group.state2 != 0;
    bool anyAlarm = group.state1 == 3 || group.state2 == 3;
    for (std::size_t i = 0; i < group.fields.size(); ++i) {
        CTvkStatic* field = group.fields[i];
        BYTE& state = group.fieldStates[i];
        state = field ? StateOf(highMask, lowMask, static_cast<unsigned>(i + 2)) : 0;
        if (field) {
            half_page_base::Show(field, state != 0);
            field->EnableWindow(state == 3);
        }
        anySet = anySet || state != 0;
        anyAlarm = anyAlarm || state == 3;
    }
    half_page_base::ShowSummary(group.summary, anySet, anyAlarm);
}

void CzvtHalfPageBase::ShowLedGroupMixed(LedGroupMixed& group, DWORD highMask, DWORD lowMask) {
    for (std::size_t i = 0; i < group.items.size(); ++i) {
        LedGroupMixedItem& item = group.items[i];
        item.state = half_page_base::StateOf(highMask, lowMask, item.bit);
        if (!item.control) {
            continue;
        }
        half_page_base::Show(item.control, item.state != 0);
        if (i < 2) {
            if (auto* led = dynamic_cast<CTvkBttn*>(item.control)) {
                led->Enable(item.state >= 2);
            }
            continue;
        }
        item.control->EnableWindow(item.state >= 2);
        if (item.state == 1) {
            item.control->SetWindowText("---");
        } else if (item.state == 2) {
            item.control->SetWindowText("n/a");
        }
    }
}

char* CzvtHalfPageBase::FormatBinaryDigits(std::uint64_t value, char* out, std::size_t size,
                                           int digits) {
    int width = digits;
    if (width <= 0) {
        // log2 of 0 has no value: a zero is one digit.
        width =
            value <= 1 ? 1 : static_cast<int>(std::ceil(std::log2(static_cast<double>(value)))) + 1;
    }
    width = std::min(width, 64);
    std::size_t position = 0;
    for (int bit = width - 1; bit >= 0 && out; --bit) {
        if (position >= size) {
            break;
        }
        out[position++] = ((value >> bit) & 1u) != 0 ? '1' : '0';
        if (bit == 24 || bit == 16 || bit == 8) {
            ++position;
        }
    }
    return out;
}

int CzvtHalfPageBase::LowestSetBit(std::uint64_t value) {
    return std::countr_zero(value);
}

// --- CzvtHalfEmptyPage ---------------------------------------------------------------------------

CzvtHalfEmptyPage::CzvtHalfEmptyPage(CWnd* host, int ownerKind)
    : CzvtHalfPageBase(half_page_base::kEmptyPageTemplate, host, nullptr),
      m_pOwner(dynamic_cast<HalfPageHost*>(host)), m_nOwnerKind(ownerKind) {
    MapClick(IDC_BUTTON, [this] { OnConfigButton(); });
    ui::HelpLookup lookup;
    lookup.halfShift = kLowerTop;
    SetHelpTable(half_page_base::kEmptyPageHelp, kPanelHelpId, 0, lookup);
    Create(host);
}

CzvtHalfEmptyPage::~CzvtHalfEmptyPage() {
    DestroyWindow();
}

BOOL CzvtHalfEmptyPage::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nLastLanguage = 255;
    return TRUE;
}

void CzvtHalfEmptyPage::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    if (m_nLastLanguage != g_nLanguage) {
        ApplyTexts();
    }
}

void CzvtHalfEmptyPage::ApplyTexts() {
    m_nLastLanguage = static_cast<BYTE>(g_nLanguage);
    Control<CTvkBttn>(IDC_BUTTON).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    Control<CTvkStatic>(IDC_LABEL).SetCaption(g_strPanelTitles.Text(0));
}

void CzvtHalfEmptyPage::OnConfigButton() {
    if (m_pOwner) {
        m_pOwner->OpenPageConfig(0, m_nHalf);
    }
}

void CzvtHalfEmptyPage::OnTargetEvent(DWORD itemId, void* data) {
    (void)itemId;
    (void)data;
}

// --- CTabOneDlg ----------------------------------------------------------------------------------

CTabOneDlg::CTabOneDlg(CWnd* parent) : CDialog(half_page_base::kTabOneTemplate, parent) {
    Create(parent);
    // A tab label lies over its owner's click area, which takes the clicks.
    if (QWidget* widget = Widget()) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

CTabOneDlg::~CTabOneDlg() {
    DestroyWindow();
}

BOOL CTabOneDlg::OnInitDialog() {
    m_strCaption = "Test";
    return CDialog::OnInitDialog();
}

void CTabOneDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_OCText(pDX, IDC_LABEL, half_page_base::kCaptionDispid, m_strCaption);
}

void CTabOneDlg::SetText(const std::string& text) {
    m_strCaption = text;
    UpdateData(FALSE);
}

std::string CTabOneDlg::GetText() {
    UpdateData(TRUE);
    return m_strCaption;
}

void CTabOneDlg::MoveToRect(int left, int top, int right, int bottom) {
    MoveWindow(left, top, right - left, bottom - top);
    Invalidate();
}

void CTabOneDlg::SetSelected(bool selected) {
    constexpr COLORREF kSelectedColour = 0x800000;
    Control<CTvkStatic>(IDC_LABEL).SetTextColor(selected ? kSelectedColour : 0x000000);
}
