/*
 * Lays out and paints the legend pop-up of the Smart Mode page. A compile-time control table gives
 * the window its shape, the constructor creates it at once, and OnInitDialog attaches the painters
 * of the colour samples and of the upright interface bar. Those painters read the caption members
 * at paint time, so SetCaptions, which runs on showing, stores the texts first and then
 * invalidates the controls. Closing and help both go through the page, which owns the pop-up and
 * has disabled the other pages while it is open.
 */
#include "src/panels/measure/SmartModeLegend.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "src/controls/CustomButtonSM.h"
#include "src/panels/measure/SmartModeResource.h"
#include "src/panels/measure/TabSmartMode.h"
#include "src/text/SmartModeTexts.h"
#include "src/text/TextTable.h"

#include <QPainter>

namespace smart_mode {

// The four event indicators, then the colour codes in the grid's priority order.
const LegendSample kLegendSamples[kLegendSampleCount] = {
    {smgrid::kUnidentifiedRule, true, 0, false, 11, -1},
    {smgrid::kNoAlarmRule, false, 1, false, 10, 25},
    {smgrid::kNoAlarmRule, false, 2, false, 8, 24},
    {smgrid::kNoAlarmRule, false, 0, true, 9, 26},
    {smgrid::kCurrentAlarmRule, false, 0, false, 14, 22},
    {smgrid::kHistoryAlarmRule, false, 0, false, 15, -1},
    {smgrid::kPointerAdjustmentRule, false, 0, false, 16, -1},
    {smgrid::kChildCurrentRule, false, 0, false, 17, -1},
    {smgrid::kChildHistoryRule, false, 0, false, 18, -1},
    {smgrid::kChildPointerRule, false, 0, false, 19, -1},
    {smgrid::kUnequippedRule, false, 0, false, 20, -1},
    {smgrid::kNoAlarmRule, false, 0, false, 21, 23},
};

} // namespace smart_mode

namespace smart_mode_legend {

using namespace smart_mode;
using ui::ControlTemplate;
using ui::Ctl;

constexpr UINT kSunken = ui::style::kSunken;
constexpr UINT kCentre = ui::style::kAlignCenter;

// Visible text control with the common row height of 10; the fifth template field, false here, is
// the hidden flag.
constexpr ControlTemplate Static(int id, const char* text, int x, int y, int cx, int cy = 10,
                                 UINT style = 0) {
    return {id, Ctl::Static, text, style, false, {x, y, cx, cy}};
}

// Samples: four event rows from y 30, then the colour rows from y 96.
constexpr int SampleY(int i) {
    // Sample 3 lands on 30 + 42 = 72, sample 4 starts the second block at 96, and sample 11 ends
    // the column at 187, above the Close button at 206.
    return i < 4 ? 30 + 14 * i : 96 + 13 * (i - 4);
}
// The text stays empty because the painter set in OnInitDialog draws the caption.
constexpr ControlTemplate Sample(int i) {
    return {IDC_LEGEND_SAMPLE0 + i, Ctl::OwnerDraw, "", 0, false, {102, SampleY(i), 24, 10}};
}
constexpr ControlTemplate SampleText(int i) {
    return Static(IDC_LEGEND_TEXT0 + i, "", 130, SampleY(i), 92);
}
// The note stands beside the text, not below it: the text spans x 130 to 222, the note 224 to 308,
// and the type table starts at 312.
constexpr ControlTemplate SampleNote(int i) {
    return Static(IDC_LEGEND_NOTE0 + i, "", 224, SampleY(i), 84);
}

// Row 10, column 3 gets id 4480 + 43 = 4523 at x 444, y 174. These texts are fixed at compile
// time; SetCaptions leaves them alone.
constexpr ControlTemplate TypeCell(int row, int column) {
    return Static(IDC_LEGEND_TYPE_CELL0 + 4 * row + column, kSmartModeLegendTypeCells[row][column],
                  312 + 44 * column, 54 + 12 * row, 42, 10, kCentre);
}

// An initializer list cannot loop, so the macros expand a table row to its four cells and a sample
// to its three controls. They are undefined again right after the table.
#define SUI_LEGEND_TYPE_ROW(r) TypeCell(r, 0), TypeCell(r, 1), TypeCell(r, 2), TypeCell(r, 3)
#define SUI_LEGEND_SAMPLE(i) Sample(i), SampleText(i), SampleNote(i)

// The sample entries must keep in step with kLegendSampleCount, because the loops below reach the
// controls by id from 0 up to that count.
constexpr ControlTemplate kControls[] = {
    Static(IDC_LEGEND_TITLE, "Smart Mode Legend", 4, 2, 484, 12, kCentre),
    Static(IDC_LEGEND_LAYOUT, "Smart Mode page layout", 4, 18, 96),
    {IDC_LEGEND_INTERFACE_BAR, Ctl::OwnerDraw, "", 0, false, {4, 30, 14, 130}},
    Static(IDC_LEGEND_MAPPING, "SONET/SDH Mapping", 20, 30, 76, 80, kSunken | kCentre),
    Static(IDC_LEGEND_TRIBUTARY, "Tributary Mapping", 20, 114, 76, 46, kSunken | kCentre),
    Static(IDC_LEGEND_EVENTS, "Event Indicators", 102, 18, 206),
    Static(IDC_LEGEND_COLOR_CODES, "Color codes", 102, 84, 206),
    Static(IDC_LEGEND_TYPE, "Type", 312, 18, 176, 10, kCentre),
    Static(IDC_LEGEND_PATH, "Path", 312, 30, 86, 10, kCentre),
    Static(IDC_LEGEND_INTERFACE, "Interface", 400, 30, 86, 10, kCentre),
    Static(IDC_LEGEND_PATH_SONET, "SONET", 312, 42, 42, 10, kCentre),
    Static(IDC_LEGEND_PATH_SDH, "SDH", 356, 42, 42, 10, kCentre),
    Static(IDC_LEGEND_PORT_SONET, "SONET", 400, 42, 42, 10, kCentre),
    Static(IDC_LEGEND_PORT_SDH, "SDH", 444, 42, 42, 10, kCentre),
    SUI_LEGEND_TYPE_ROW(0),
    SUI_LEGEND_TYPE_ROW(1),
    SUI_LEGEND_TYPE_ROW(2),
    SUI_LEGEND_TYPE_ROW(3),
    SUI_LEGEND_TYPE_ROW(4),
    SUI_LEGEND_TYPE_ROW(5),
    SUI_LEGEND_TYPE_ROW(6),
    SUI_LEGEND_TYPE_ROW(7),
    SUI_LEGEND_TYPE_ROW(8),
    SUI_LEGEND_TYPE_ROW(9),
    SUI_LEGEND_TYPE_ROW(10),
    SUI_LEGEND_SAMPLE(0),
    SUI_LEGEND_SAMPLE(1),
    SUI_LEGEND_SAMPLE(2),
    SUI_LEGEND_SAMPLE(3),
    SUI_LEGEND_SAMPLE(4),
    SUI_LEGEND_SAMPLE(5),
    SUI_LEGEND_SAMPLE(6),
    SUI_LEGEND_SAMPLE(7),
    SUI_LEGEND_SAMPLE(8),
    SUI_LEGEND_SAMPLE(9),
    SUI_LEGEND_SAMPLE(10),
    SUI_LEGEND_SAMPLE(11),
    {IDC_LEGEND_CLOSE, Ctl::Button, "Close", 0, false, {226, 206, 40, 14}},
};

#undef SUI_LEGEND_TYPE_ROW
#undef SUI_LEGEND_SAMPLE

constexpr ui::DialogTemplate kTemplate{CPopUpSmartModeLegend::IDD, 492, 224, kControls};

} // namespace smart_mode_legend

// The window exists as soon as the object does, so the page has only to show it. The page pointer
// is borrowed, not owned.
CPopUpSmartModeLegend::CPopUpSmartModeLegend(CTabSmartMode* page)
    : CDialog(smart_mode_legend::kTemplate, page), m_page(page) {
    Create(page);
}

BOOL CPopUpSmartModeLegend::OnInitDialog() {
    using namespace smart_mode;
    CDialog::OnInitDialog();
    for (int i = 0; i < 3; ++i) {
        m_fonts[i] = ui::MakeFont("Tahoma", 11, true);
        // The index is the `font` value of LegendSample: 0 stays upright without a line, 1 and 2
        // are underlined, and 2 is also italic.
        m_fonts[i].setUnderline(i > 0);
        m_fonts[i].setItalic(i == 2);
    }
    for (int i = 0; i < kLegendSampleCount; ++i) {
        // A missing control or one of another class gives a null pointer here and is passed over.
        if (auto* sample = dynamic_cast<COwnerDrawCtrl*>(GetDlgItem(IDC_LEGEND_SAMPLE0 + i))) {
            // The sample number is captured by value because painting happens long after the loop
            // has ended; colour, font and caption are looked up anew at each paint.
            sample->SetPainter([this, i](QPainter& painter, int width, int height) {
                painter.fillRect(0, 0, width, height, ui::ToQColor(SampleColour(i)));
                painter.setFont(SampleFont(i));
                painter.setPen(kLegendSamples[i].white ? QColor(255, 255, 255) : QColor(0, 0, 0));
                painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter,
                                 QString::fromStdString(SampleCaption(i)));
            });
        }
    }
    if (auto* bar = dynamic_cast<COwnerDrawCtrl*>(GetDlgItem(IDC_LEGEND_INTERFACE_BAR))) {
        // The page's interface indicator stands at the left of the grids, its name upwards.
        bar->SetPainter([this](QPainter& painter, int width, int height) {
            painter.fillRect(0, 0, width, height, ui::ToQColor(ui::kPageColor));
            painter.setPen(QColor(0, 0, 0));
            // A one-pixel outline reaches one pixel past the given width and height, so both are
            // reduced to keep the right and lower edges inside the control.
            painter.drawRect(0, 0, width - 1, height - 1);
            // With the origin in the centre and the axes turned a quarter to the left, the text
            // runs upwards and the rectangle swaps its sides: a bar 20 wide and 200 high is drawn
            // into (-100, -10, 200, 20).
            painter.translate(width / 2.0, height / 2.0);
            painter.rotate(-90);
            painter.setFont(m_fonts[0]);
            painter.drawText(QRectF(-height / 2.0, -width / 2.0, height, width), Qt::AlignCenter,
                             QString::fromStdString(m_interfaceBarCaption));
        });
    }
    MapCommand(IDC_LEGEND_CLOSE, BN_CLICKED, [this] {
        if (m_page != nullptr) {
            // The page enables itself and the other pages again and then destroys this object, so
            // nothing of the pop-up may be used after the call.
            m_page->CloseLegend();
        }
    });
    return TRUE;
}

// Takes the colour from the grid's own rule table, so a change there shows in the legend too. The
// index is not checked here or in the two methods below: it must be 0 to 11.
COLORREF CPopUpSmartModeLegend::SampleColour(int sample) const {
    return smgrid::kRuleColours[smart_mode::kLegendSamples[sample].colourRule];
}

// Sample 0 alone carries the unidentified flag; the other eleven show the type caption.
std::string CPopUpSmartModeLegend::SampleCaption(int sample) const {
    return smart_mode::kLegendSamples[sample].unidentified ? m_unidentifiedCaption : m_typeCaption;
}

const QFont& CPopUpSmartModeLegend::SampleFont(int sample) const {
    return m_fonts[smart_mode::kLegendSamples[sample].font];
}

void CPopUpSmartModeLegend::OnShowWindow(BOOL show) {
    if (!show) {
        return;
    }
    // Centring comes first at each showing, so the shift of 2 left and 7 up does not add up: a
    // window centred at (300, 200) goes to (298, 193) every time.
    CenterWindow();
    RECT rect{};
    GetWindowRect(&rect);
    // A pop-up moves in screen coordinates.
    MoveWindow(rect.left - 2, rect.top - 7, rect.right - rect.left, rect.bottom - rect.top);
    SetCaptions();
}

// Items 0 to 7, 12, 13 and 27 are named here, with item 5 also serving as the sample caption;
// items 8 to 11 and 14 to 26 are reached through the text and note columns of kLegendSamples.
void CPopUpSmartModeLegend::SetCaptions() {
    using namespace smart_mode;
    const TextTable& texts = g_strSmartModeLegendCaptions;
    SetDlgItemText(IDC_LEGEND_TITLE, texts.Text(0));
    SetDlgItemText(IDC_LEGEND_LAYOUT, texts.Text(1));
    // The bar is owner-drawn, so its caption goes into a member that the painter reads, followed
    // by a repaint.
    m_interfaceBarCaption = texts.Text(2);
    if (CWnd* bar = GetDlgItem(IDC_LEGEND_INTERFACE_BAR)) {
        bar->Invalidate();
    }
    SetDlgItemText(IDC_LEGEND_INTERFACE, texts.Text(2));
    SetDlgItemText(IDC_LEGEND_MAPPING, texts.Text(3));
    SetDlgItemText(IDC_LEGEND_TRIBUTARY, texts.Text(4));
    SetDlgItemText(IDC_LEGEND_TYPE, texts.Text(5));
    SetDlgItemText(IDC_LEGEND_PATH, texts.Text(6));
    SetDlgItemText(IDC_LEGEND_EVENTS, texts.Text(7));
    SetDlgItemText(IDC_LEGEND_COLOR_CODES, texts.Text(13));
    SetDlgItemText(IDC_LEGEND_CLOSE, texts.Text(27));
    for (int i = 0; i < kLegendSampleCount; ++i) {
        const LegendSample& sample = kLegendSamples[i];
        SetDlgItemText(IDC_LEGEND_TEXT0 + i, texts.Text(static_cast<std::size_t>(sample.textItem)));
        // The sign is tested before the cast, since -1 as std::size_t would be a huge index; a
        // sample without a note gets an empty text.
        SetDlgItemText(IDC_LEGEND_NOTE0 + i,
                       sample.noteItem >= 0 ? texts.Text(static_cast<std::size_t>(sample.noteItem))
                                            : "");
    }
    m_unidentifiedCaption = texts.Text(12);
    m_typeCaption = texts.Text(5);
    for (int i = 0; i < kLegendSampleCount; ++i) {
        if (CWnd* sample = GetDlgItem(IDC_LEGEND_SAMPLE0 + i)) {
            sample->Invalidate();
        }
    }
}

// The whole pop-up has one help topic, so the cursor position does not matter.
void CPopUpSmartModeLegend::OnHelp(POINT cursor) {
    (void)cursor;
    if (m_page != nullptr) {
        m_page->ShowHelp(kHelpId);
    }
}
