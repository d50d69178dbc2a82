/*
 * Runs the Smart Mode page: the user picks an interface and a mode, switches scans on and off, and
 * the page shows what the unit reports. Clicks become a scan configuration handed to the data
 * store m_pUDS; answers come back through OnTargetEvent, which passes them on by item number. The
 * page holds its records as raw byte arrays, read first in OnInitDialog and addressed by byte
 * offset afterwards. A refused request puts the scan buttons back to the last known status, so a
 * toggle does not stay as the click left it. The legend and the print report disable the pages
 * while they are open.
 */
#include "src/panels/measure/TabSmartMode.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/MainWindow.h"
#include "src/app/PrintReportSmasDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PageStyle.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/SmartMode.h"
#include "src/panels/measure/SmartModeLegend.h"
#include "src/panels/measure/SmartModeResource.h"
#include "src/text/SmartModeTexts.h"
#include "src/text/TextTable.h"

#include <QPainter>

#include <cstdio>
#include <cstring>
#include <string>

namespace smart_mode {

// The number is 1 on the SONET rows, 2 on the SDH rows, 4 on DS1 and DS3, and 8 on E1 and E3. The
// first two names differ only on those last four rows.
const Rate kRates[kRateCount] = {
    {"STS-1", "STS-1", 1, "STS-1"},
    {"STM-0e", "STM-0e", 2, "STM-0e"},
    {"STM-1e", "STM-1e", 2, "STM-1e"},
    {"OC-3", "OC-3", 1, "OC-3"},
    {"STM-1", "STM-1", 2, "STM-1"},
    {"OC-12", "OC-12", 1, "OC-12"},
    {"STM-4", "STM-4", 2, "STM-4"},
    {"OC-48", "OC-48", 1, "OC-48"},
    {"STM-16", "STM-16", 2, "STM-16"},
    {"OC-192", "OC-192", 1, "OC-192"},
    {"STM-64", "STM-64", 2, "STM-64"},
    {"DS1", "1.5M", 4, "DS1"},
    {"E1", "2M", 8, "E1"},
    {"DS3", "45M", 4, "DS3"},
    {"E3", "34M", 8, "E3"},
};

// The row number is the interface code that goes into byte 7 of the scan configuration, so the
// order must not change. FillModeCombo also relies on rows 1 and 2 being the DSn/PDH interfaces.
// Row 0 stands for all interfaces and takes its name from the text table.
const ScanInterface kInterfaces[kInterfaceCount] = {
    {"", ""},
    {"DS1", "E1"},
    {"DS3", "E3"},
    {"STS-1", "STM-0/1e"},
    {"OC-3", "STM-1"},
    {"OC-12", "STM-4"},
    {"OC-3/12", "STM-1/4"},
    {"OC-48", "STM-16"},
    {"OC-192", "STM-64"},
};

// The last column is a bit mask: 12 for the scan button, 16 for the tributary scan, 32 for the
// alarm scan, and no bits for start and print.
const ScanButton kScanButtons[kScanButtonCount] = {
    {IDC_SCAN, 1, (1u << 2) | (1u << 3)},
    {IDC_TRIBUTARY, 2, 1u << 4},
    {IDC_ALARM, 3, 1u << 5},
    {IDC_START, 4, 0},
    {IDC_PRINT, 5, 0},
};

// Index 0 is handled before the table because its empty names would give just "/". Index 4 gives
// "OC-3/STM-1", and an index outside the table gives "n/a".
std::string InterfaceName(int index) {
    if (index == 0) {
        return g_strAllInterfaces.Text(0);
    }
    if (index < 0 || index >= kInterfaceCount) {
        return "n/a";
    }
    // The longest result, "OC-3/12/STM-1/4", has 15 characters, so 64 leaves ample room; snprintf
    // would cut a longer one.
    char text[64];
    std::snprintf(text, sizeof text, "%s/%s", kInterfaces[index].sonet, kInterfaces[index].sdh);
    return text;
}

} // namespace smart_mode

namespace tab_smart_mode {

using namespace smart_mode;
using ui::ControlTemplate;
using ui::Ctl;

constexpr UINT kSunken = ui::style::kSunken;
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr UINT kCentre = ui::style::kAlignCenter;

constexpr ControlTemplate Text(int id, const char* text, int x, int y, int cx, int cy = 9) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, cx, cy}};
}
// One-line value field of the channel column, showing "n/a" until a value is set.
constexpr ControlTemplate Field(int id, int y) {
    return {id, Ctl::Static, "n/a", kSunken, false, {290, y, 140, 10}};
}
// A trace takes up to 64 characters: room for them on more than one line.
constexpr ControlTemplate Trace(int id, int y) {
    return {id, Ctl::Static, "n/a", kSunken, false, {290, y, 140, 20}};
}

// Alarm row i of the LED table: label, history LED, current LED.
constexpr int kLedTop = 55;
constexpr int kLedPitch = 13;
// The three id blocks lie 20 apart and kAlarmCount is 20, so they are exactly full: label 19 is
// 4319 and history LED 0 is 4320. A further alarm would need new bases. Its row would also matter:
// row 19 already starts at 55 + 19 * 13 = 302 in a page 328 high.
constexpr ControlTemplate AlarmLabel(int i) {
    return {
        IDC_ALARM_LABEL0 + i, Ctl::TvkLabel, "", 0, false, {436, kLedTop + i * kLedPitch, 46, 10}};
}
constexpr ControlTemplate HistoryLed(int i) {
    return {
        IDC_HISTORY_LED0 + i, Ctl::TvkButton, "", 0, false, {484, kLedTop + i * kLedPitch, 14, 10}};
}
constexpr ControlTemplate CurrentLed(int i) {
    return {
        IDC_CURRENT_LED0 + i, Ctl::TvkButton, "", 0, false, {502, kLedTop + i * kLedPitch, 14, 10}};
}

// In dialog units: the page is 782 x 533 pixels.
constexpr ControlTemplate kControls[] = {
    Text(IDC_INTERFACE_LABEL, "Interface", 4, 4, 110),
    {IDC_INTERFACE, Ctl::Combo, "", 0, false, {4, 16, 110, 12}},
    Text(IDC_MODE_LABEL, "Mode", 120, 4, 80),
    {IDC_MODE, Ctl::Combo, "", 0, false, {120, 16, 80, 12}},
    Text(IDC_SCAN_LABEL, "Scan", 206, 4, 44),
    {IDC_SCAN, Ctl::TvkButton, "On/Off", kToggle, false, {206, 14, 44, 16}},
    Text(IDC_TRIBUTARY_LABEL, "Tributary Scan", 254, 4, 62),
    {IDC_TRIBUTARY, Ctl::TvkButton, "On/Off", kToggle, false, {260, 14, 50, 16}},
    Text(IDC_ALARM_LABEL, "Alarm Scan", 320, 4, 50),
    {IDC_ALARM, Ctl::TvkButton, "On/Off", kToggle, false, {320, 14, 50, 16}},
    Text(IDC_TEST_LABEL, "Test", 374, 4, 40),
    {IDC_START, Ctl::TvkButton, "Start", 0, false, {374, 14, 40, 16}},
    Text(IDC_PRINT_LABEL, "Print", 418, 4, 40),
    {IDC_PRINT, Ctl::TvkButton, "Print", 0, false, {418, 14, 40, 16}},
    Text(IDC_STATUS_LABEL, "Status", 462, 2, 55),
    {IDC_STATUS, Ctl::Static, "", kSunken, false, {462, 12, 55, 28}},
    {IDC_INTERFACE_INDICATOR, Ctl::OwnerDraw, "", 0, false, {4, 44, 18, 150}},
    {IDC_LEGEND, Ctl::TvkButton, "", 0, false, {4, 198, 18, 126}},
    {IDC_UPPER_AREA, Ctl::Static, "Not Scanned", kSunken | kCentre, false, {26, 44, 258, 150}},
    {IDC_LOWER_FRAME, Ctl::Frame, "", 0, true, {26, 198, 258, 126}},
    {IDC_LOWER_AREA, Ctl::Static, "Not Scanned", kCentre, true, {30, 202, 250, 118}},
    Text(IDC_CHANNEL_HEADING, "Analyzed Channel", 290, 44, 140),
    Text(IDC_SEQUENTIAL_LABEL, "Sequential", 290, 56, 60, 10),
    {IDC_SEQUENTIAL, Ctl::TvkButton, "", kToggle, false, {354, 56, 20, 10}},
    Text(IDC_HO_NUMBER_CAPTION, "High Order number", 290, 69, 140),
    Field(IDC_HO_NUMBER, 79),
    Text(IDC_LO_NUMBER_CAPTION, "VT-n number", 290, 92, 140),
    Field(IDC_LO_NUMBER, 102),
    Text(IDC_J0_CAPTION, "Section Trace (J0)", 290, 115, 140),
    Trace(IDC_J0, 125),
    Text(IDC_J1_CAPTION, "Path Trace (J1)", 290, 148, 140),
    Trace(IDC_J1, 158),
    // The low-order trace is hidden: no view of the page shows it.
    {IDC_J2_CAPTION, Ctl::TvkLabel, "VT Path Trace (J2)", 0, true, {290, 181, 140, 9}},
    {IDC_J2, Ctl::Static, "n/a", kSunken, true, {290, 191, 140, 20}},
    Text(IDC_S1_CAPTION, "Sync. Messaging (S1)", 290, 214, 140),
    Field(IDC_S1, 224),
    Text(IDC_C2_CAPTION, "Path Signal Label (C2)", 290, 237, 140),
    Field(IDC_C2, 247),
    Text(IDC_V5_CAPTION, "VT Signal Label (V5-b5-b7)", 290, 260, 140),
    Field(IDC_V5, 270),
    {IDC_FREQUENCY, Ctl::Static, "n/a", kSunken, false, {290, 286, 112, 10}},
    Text(IDC_BPS, "bps", 406, 287, 24),
    Text(IDC_HISTORY_HEAD, "H", 484, 44, 14),
    Text(IDC_CURRENT_HEAD, "C", 502, 44, 14),
    AlarmLabel(0),
    HistoryLed(0),
    CurrentLed(0),
    AlarmLabel(1),
    HistoryLed(1),
    CurrentLed(1),
    AlarmLabel(2),
    HistoryLed(2),
    CurrentLed(2),
    AlarmLabel(3),
    HistoryLed(3),
    CurrentLed(3),
    AlarmLabel(4),
    HistoryLed(4),
    CurrentLed(4),
    AlarmLabel(5),
    HistoryLed(5),
    CurrentLed(5),
    AlarmLabel(6),
    HistoryLed(6),
    CurrentLed(6),
    AlarmLabel(7),
    HistoryLed(7),
    CurrentLed(7),
    AlarmLabel(8),
    HistoryLed(8),
    CurrentLed(8),
    AlarmLabel(9),
    HistoryLed(9),
    CurrentLed(9),
    AlarmLabel(10),
    HistoryLed(10),
    CurrentLed(10),
    AlarmLabel(11),
    HistoryLed(11),
    CurrentLed(11),
    AlarmLabel(12),
    HistoryLed(12),
    CurrentLed(12),
    AlarmLabel(13),
    HistoryLed(13),
    CurrentLed(13),
    AlarmLabel(14),
    HistoryLed(14),
    CurrentLed(14),
    AlarmLabel(15),
    HistoryLed(15),
    CurrentLed(15),
    AlarmLabel(16),
    HistoryLed(16),
    CurrentLed(16),
    AlarmLabel(17),
    HistoryLed(17),
    CurrentLed(17),
    AlarmLabel(18),
    HistoryLed(18),
    CurrentLed(18),
    AlarmLabel(19),
    HistoryLed(19),
    CurrentLed(19),
};

// The size here is in dialog units; the constructor afterwards places the window at (9, 29) with
// its size in pixels.
constexpr ui::DialogTemplate kTemplate{CTabSmartMode::IDD, 521, 328, kControls, ui::DlgKind::Child};

// The help table: control, in table order; the SONET id is 0x31001 + row, the SDH id 0x31029 +
// row.
constexpr int kHelpControls[kHelpRowCount] = {
    IDC_INTERFACE_LABEL,
    IDC_INTERFACE,
    IDC_MODE_LABEL,
    IDC_MODE,
    IDC_SCAN_LABEL,
    IDC_SCAN,
    IDC_TRIBUTARY_LABEL,
    IDC_TRIBUTARY,
    IDC_ALARM_LABEL,
    IDC_ALARM,
    IDC_TEST_LABEL,
    IDC_START,
    IDC_PRINT_LABEL,
    IDC_PRINT,
    IDC_STATUS_LABEL,
    IDC_STATUS,
    IDC_INTERFACE_INDICATOR,
    IDC_LEGEND,
    IDC_UPPER_AREA,
    IDC_LOWER_AREA,
    IDC_HIGH_ORDER_GRID,
    IDC_LOW_ORDER_GRID,
    IDC_CHANNEL_HEADING,
    IDC_SEQUENTIAL_LABEL,
    IDC_SEQUENTIAL,
    IDC_HO_NUMBER_CAPTION,
    IDC_HO_NUMBER,
    IDC_LO_NUMBER_CAPTION,
    IDC_LO_NUMBER,
    IDC_J0_CAPTION,
    IDC_J0,
    IDC_J1_CAPTION,
    IDC_J1,
    IDC_J2_CAPTION,
    IDC_J2,
    IDC_S1_CAPTION,
    IDC_S1,
    IDC_C2_CAPTION,
    IDC_C2,
    IDC_V5_CAPTION,
    IDC_V5,
    IDC_FREQUENCY,
    IDC_BPS,
    IDC_HISTORY_HEAD,
    IDC_ALARM_LABEL0 + 0,
    IDC_ALARM_LABEL0 + 1,
    IDC_ALARM_LABEL0 + 2,
    IDC_ALARM_LABEL0 + 3,
    IDC_ALARM_LABEL0 + 4,
    IDC_ALARM_LABEL0 + 5,
    IDC_ALARM_LABEL0 + 6,
    IDC_ALARM_LABEL0 + 7,
    IDC_ALARM_LABEL0 + 8,
    IDC_ALARM_LABEL0 + 9,
    IDC_ALARM_LABEL0 + 10,
    IDC_ALARM_LABEL0 + 11,
    IDC_ALARM_LABEL0 + 12,
    IDC_ALARM_LABEL0 + 13,
    IDC_ALARM_LABEL0 + 14,
    IDC_ALARM_LABEL0 + 15,
    IDC_ALARM_LABEL0 + 16,
    IDC_ALARM_LABEL0 + 17,
    IDC_ALARM_LABEL0 + 18,
    IDC_ALARM_LABEL0 + 19,
};

// The style hint lets Qt choose another sans-serif face where Tahoma is not installed.
QFont PageFont() {
    QFont font = ui::MakeFont("Tahoma", 11, true);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The mode fills bytes 8 and 9, the end of the ten-byte scan configuration. Byte 6, the scan kind,
// and byte 7, the interface, are written directly by the callers.
void SetMode(BYTE* config, WORD mode) {
    uds::PutWord16(config, 8, mode);
}

} // namespace tab_smart_mode

// `data` is dereferenced for the path list, so it must not be null. The host is kept as a
// reference and must outlive the page, since the destructor may still call it.
CTabSmartMode::CTabSmartMode(CTravik200Dlg* mainWindow, smart_mode::PageHost& host,
                             CUpdateDataStruct* data, int pageNumber)
    : CTravikPageBase(tab_smart_mode::kTemplate, mainWindow, data), m_host(host),
      m_pageNumber(pageNumber), m_pathList(*data) {
    // Both arrays get their start values before Create, so that they are ready when OnInitDialog
    // runs.
    m_groupStates.fill(true);
    m_detailStates.fill(-1);
    Create(mainWindow);
    MoveWindow(9, 29, 782, 533);
}

// The host forgets the legend before its window goes, so that it is not left with a pointer to a
// destroyed object. Unlike CloseLegend, this path does not enable any page again.
CTabSmartMode::~CTabSmartMode() {
    if (m_legend) {
        m_host.UnregisterChildWindow(m_legend.get());
        m_legend->DestroyWindow();
        m_legend.reset();
    }
    DestroyHighOrderGrid();
    DestroyLowOrderGrid();
    if (m_report) {
        m_report->DestroyWindow();
        m_report.reset();
    }
}

// Sets the start values and reads the records first, then fills the controls from them, and maps
// the commands near the end, so that no handler of this page meets a half-prepared state.
BOOL CTabSmartMode::OnInitDialog() {
    using namespace smart_mode;
    const QFont font = tab_smart_mode::PageFont();
    CTravikPageBase::OnInitDialog();
    m_labelWording = 1;
    m_rateIndex = 255;
    m_sequential = false;
    m_currentHighOrder = -1;
    m_scanPhase = 0;
    m_selectedLowOrder = {0xFFFF, 0xFFFF, 0xFFFF};
    InitHighOrderPathInfo(m_highOrder.data());
    InitLowOrderPathInfo(m_lowOrder.data());
    SetWindowContextHelpId(IDD);
    for (int id : {IDC_INTERFACE, IDC_MODE}) {
        auto& combo = Control<CCustomComboBox>(id);
        combo.SetFont(font);
        // Index -1 sets the height of the closed selection field, index 0 that of the rows in the
        // drop-down list.
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, 21);
    }
    for (const ScanButton& button : kScanButtons) {
        Button(button.controlId);
    }
    for (int i = 0; i < kAlarmCount; ++i) {
        Button(IDC_HISTORY_LED0 + i).SetLitColor(0x0CCCCC);
        Button(IDC_CURRENT_LED0 + i).SetLitColor(0x0C0CCC);
    }
    // The byte arrays are passed as the record types, so their sizes and layouts must match those
    // records; later code picks single bytes out of them, such as m_scanStatus[6].
    m_pUDS->GetScanConfig(reinterpret_cast<SCAN_CONFIG&>(m_scanConfig), 0);
    m_pUDS->GetScanStatusInfo(reinterpret_cast<SCAN_STATUS_INFO&>(m_scanStatus), 0);
    m_pUDS->GetPathSelectionConfig(reinterpret_cast<PATH_SELECTION_CONFIG&>(m_pathSelection), 0);
    m_pUDS->GetInterfacePortInfo(reinterpret_cast<INTERFACE_PORT_INFO&>(m_interfacePort), 0);
    FillInterfaceCombo();
    // Item 0 is the entry for all interfaces. The change handler is mapped further down, so this
    // first choice sends no configuration.
    InterfaceCombo().SetCurSel(0);
    // The alarm labels start with their SONET names; the detail captions keep the template's
    // until the label wording changes.
    for (int i = 0; i < 8; ++i) {
        Label(IDC_ALARM_LABEL0 + i)
            .SetCaption(g_strSectionAlarmNames.Text(static_cast<std::size_t>(i)));
    }
    // The twenty alarm rows are split 8, 6 and 6: section alarms in rows 0 to 7, path alarms in 8
    // to 13, VT alarms in 14 to 19.
    for (int i = 0; i < 6; ++i) {
        Label(IDC_ALARM_LABEL0 + 8 + i)
            .SetCaption(g_strPathAlarmNames.Text(static_cast<std::size_t>(i)));
        Label(IDC_ALARM_LABEL0 + 14 + i)
            .SetCaption(g_strVtAlarmNames.Text(static_cast<std::size_t>(i)));
    }
    // The nine detail fields on the light field colour, the rest on the page colour.
    for (int id : {IDC_HO_NUMBER, IDC_LO_NUMBER, IDC_J0, IDC_J1, IDC_J2, IDC_S1, IDC_C2, IDC_V5,
                   IDC_FREQUENCY}) {
        page_style::PaintBackground(GetDlgItem(id)->Widget(), ui::kFieldColor, true, false);
    }
    ApplyLabelWording();
    FollowGroup(kSectionGroup, false, nullptr, nullptr);
    UpdateHighOrderGroups();
    UpdateLowOrderGroups();
    if (auto* indicator = dynamic_cast<COwnerDrawCtrl*>(GetDlgItem(IDC_INTERFACE_INDICATOR))) {
        // Colour and caption are read from the members at each paint, so after changing them a
        // repaint of the control is enough.
        indicator->SetPainter([this](QPainter& painter, int width, int height) {
            painter.fillRect(0, 0, width, height, ui::ToQColor(m_interfaceColour));
            painter.setPen(QColor(0, 0, 0));
            painter.drawRect(0, 0, width - 1, height - 1);
            // Disabled, the name is drawn grey, as a disabled label's text.
            const CWnd* self = GetDlgItem(IDC_INTERFACE_INDICATOR);
            // The pen turns grey after the border is drawn, so the border stays black and just the
            // name looks disabled.
            if (self != nullptr && !self->IsWindowEnabled()) {
                painter.setPen(QColor(128, 128, 128));
            }
            // The painter's shift and turn are undone by the restore below. In the turned axes the
            // text rectangle has the control's height as its width, as for the bar of the legend.
            painter.save();
            painter.translate(width / 2.0, height / 2.0);
            painter.rotate(-90);
            painter.setFont(tab_smart_mode::PageFont());
            painter.drawText(QRectF(-height / 2.0, -width / 2.0, height, width), Qt::AlignCenter,
                             QString::fromStdString(m_interfaceCaption));
            painter.restore();
        });
    }
    // The indicator and the upper placeholder start with the disabled look; nothing enables them.
    for (int id : {IDC_INTERFACE_INDICATOR, IDC_UPPER_AREA}) {
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    Label(IDC_INTERFACE_LABEL);
    MapCommand(IDC_INTERFACE, CBN_SELCHANGE, [this] { OnInterfaceChanged(); });
    MapCommand(IDC_MODE, CBN_SELCHANGE, [this] { OnModeChanged(); });
    MapClick(IDC_SCAN, [this] { OnScanButton(); });
    MapClick(IDC_TRIBUTARY, [this] { OnTributaryScanButton(); });
    MapClick(IDC_ALARM, [this] { OnAlarmScanButton(); });
    MapClick(IDC_START, [this] { OnTestStart(); });
    MapClick(IDC_PRINT, [this] { OnPrint(); });
    MapClick(IDC_LEGEND, [this] { OpenLegend(); });
    MapClick(IDC_SEQUENTIAL, [this] { OnSequential(); });
    RebuildLegendCaption();
    // The report dialog is made once and kept hidden until OnPrint shows it. Through the callback
    // it can switch the host's pages on and off itself.
    m_report = std::make_unique<CPrintReportSmasDlg>(
        this, m_pUDS, [this](BOOL enable) { m_host.SetPagesEnabled(enable); });
    return TRUE;
}

CCustomComboBox& CTabSmartMode::InterfaceCombo() {
    return Control<CCustomComboBox>(smart_mode::IDC_INTERFACE);
}

CCustomComboBox& CTabSmartMode::ModeCombo() {
    return Control<CCustomComboBox>(smart_mode::IDC_MODE);
}

CTvkBttn& CTabSmartMode::Button(int id) {
    return Control<CTvkBttn>(id);
}

CTvkStatic& CTabSmartMode::Label(int id) {
    return Control<CTvkStatic>(id);
}

// --- Page slots ---------------------------------------------------------------------------------

void CTabSmartMode::EnablePage(BOOL enable) {
    // The two pop-ups are switched together with the page, so a caller that wants one of them
    // usable must enable it again afterwards, as OnPrint does.
    EnableWindow(enable);
    if (m_legend) {
        m_legend->EnableWindow(enable);
    }
    if (m_report) {
        m_report->EnableWindow(enable);
    }
}

void CTabSmartMode::CloseChildDialogs() {
    // The report dialog is not closed here; the destructor takes it down.
    if (m_legend) {
        CloseLegend();
    }
}

void CTabSmartMode::OnTargetEvent(DWORD itemId, void* record) {
    // Items 166 and 171 serve as mere notices: their handlers get no record. Items 167, 168 and
    // 170 hand the pointer on unchecked, so a null record has to be dealt with in those handlers.
    // Other items are ignored.
    switch (itemId) {
    case 165: {
        if (record == nullptr) {
            return;
        }
        DWORD words[4];
        // Copies 16 bytes, so the record must hold at least four DWORDs; copying makes no demand
        // on the alignment of the pointer.
        std::memcpy(words, record, sizeof words);
        OnScanStatus(words[0], words[1], words[2], words[3]);
        return;
    }
    case 166:
        OnInterfacePortInfo();
        return;
    case 167:
        OnHighOrderPathInfo(record);
        return;
    case 168:
        OnLowOrderPathInfo(record);
        return;
    case 170:
        OnPathEvent(170, record);
        return;
    case 171:
        OnScanConfig();
        return;
    default:
        return;
    }
}

void CTabSmartMode::OnScanConfig() {
    // The stored configuration is read again before the combos are set, so they show what the data
    // store holds and not the last click.
    m_pUDS->GetScanConfig(reinterpret_cast<SCAN_CONFIG&>(m_scanConfig), 0);
    UpdateSelectionCombos();
}

// --- Scan controls ------------------------------------------------------------------------------

void CTabSmartMode::FillInterfaceCombo() {
    using namespace smart_mode;
    CCustomComboBox& combo = InterfaceCombo();
    combo.ResetContent();
    for (int i = 0; i < kInterfaceCount; ++i) {
        const int index = combo.AddString(InterfaceName(i));
        // The interface code travels as item data, so the handler does not depend on the position
        // in the list.
        combo.SetItemData(index, static_cast<std::uintptr_t>(i));
    }
}

void CTabSmartMode::FillModeCombo(int interfaceIndex) {
    // Item n of the families table is mode code kModes[n].
    static constexpr WORD kModes[] = {1, 2, 3, 4, 8, 12};
    // Both lists index kModes and start with the code that is the sum of the other two: 3, 1, 2
    // here and 12, 4, 8 below.
    static constexpr int kSonetSdh[] = {2, 0, 1};
    static constexpr int kDsnPdh[] = {5, 3, 4};
    CCustomComboBox& combo = ModeCombo();
    combo.ResetContent();
    const auto add = [&](const int* items) {
        for (int i = 0; i < 3; ++i) {
            const int index = combo.AddString(g_strScanFamilies.Text(items[i]));
            combo.SetItemData(index, kModes[items[i]]);
        }
    };
    // Interface 0 passes both tests and gets six modes, 3, 1, 2, 12, 4, 8. Interfaces 1 and 2 get
    // just 12, 4, 8, and those from 3 on just 3, 1, 2.
    if (interfaceIndex != 1 && interfaceIndex != 2) {
        add(kSonetSdh);
    }
    if (interfaceIndex <= 2) {
        add(kDsnPdh);
    }
    combo.SetCurSel(0);
}

void CTabSmartMode::OnInterfaceChanged() {
    CCustomComboBox& interfaces = InterfaceCombo();
    CCustomComboBox& modes = ModeCombo();
    const int interfaceIndex = static_cast<int>(interfaces.GetItemData(interfaces.GetCurSel()));
    // The mode is read before the list is refilled, which clears it. With nothing selected, -1 is
    // used, which matches no mode code.
    const int mode = modes.GetCurSel() >= 0 ? modes.GetSelectedItemData() : -1;
    FillModeCombo(interfaceIndex);
    // The old mode survives if the new list has it: mode 4 stays when going from all interfaces to
    // interface 1, but at interface 4 the choice falls back to the first item, mode 3.
    if (modes.SelectByItemData(mode) < 0) {
        modes.SetCurSel(0);
    }
    // Kind 0 is none of the kinds 1 to 5 that the buttons send, so this passes on the selection
    // without naming a scan action.
    m_scanConfig[6] = 0;
    m_scanConfig[7] = static_cast<BYTE>(interfaceIndex);
    tab_smart_mode::SetMode(m_scanConfig.data(), static_cast<WORD>(modes.GetSelectedItemData()));
    m_pUDS->SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(m_scanConfig));
}

void CTabSmartMode::OnModeChanged() {
    // The interface in byte 7 stays as it was; kind and mode are the fields rewritten.
    m_scanConfig[6] = 0;
    tab_smart_mode::SetMode(m_scanConfig.data(),
                            static_cast<WORD>(ModeCombo().GetSelectedItemData()));
    m_pUDS->SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(m_scanConfig));
}

void CTabSmartMode::SendScan(BYTE kind, bool checkResult) {
    // The kind goes into a copy, so the page's own configuration does not keep a scan action that
    // a later request could repeat. Kinds are 1 scan, 2 tributary scan, 3 stop, 4 alarm scan and 5
    // test start. For the toggles, an answer other than 1 sets the buttons back to the last
    // status.
    std::array<BYTE, 10> config = m_scanConfig;
    config[6] = kind;
    const BYTE result = m_pUDS->SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config));
    if (checkResult && result != 1) {
        UpdateScanButtons();
    }
}

bool CTabSmartMode::ScanButtonAllowed(int controlId) {
    // The button's greyed look is drawn by the control alone and does not stop its clicks: a
    // scan the allowed-actions mask does not offer is not asked for, and the button the click
    // flipped shows the last status again (an offline unit would answer 1 and start nothing,
    // leaving the button pressed with no scan).
    if (Button(controlId).IsEnabledLook()) {
        return true;
    }
    UpdateScanButtons();
    return false;
}

void CTabSmartMode::OnScanButton() {
    if (ScanButtonAllowed(smart_mode::IDC_SCAN)) {
        // The toggle has already flipped when the click arrives, so a pressed button means start
        // and a released one means stop.
        SendScan(Button(smart_mode::IDC_SCAN).GetValue() != 0 ? 1 : 3, true);
    }
}

void CTabSmartMode::OnTributaryScanButton() {
    if (ScanButtonAllowed(smart_mode::IDC_TRIBUTARY)) {
        // Stopping uses the same kind 3 as the other two toggles; just the starting kind differs.
        SendScan(Button(smart_mode::IDC_TRIBUTARY).GetValue() != 0 ? 2 : 3, true);
    }
}

void CTabSmartMode::OnAlarmScanButton() {
    if (ScanButtonAllowed(smart_mode::IDC_ALARM)) {
        SendScan(Button(smart_mode::IDC_ALARM).GetValue() != 0 ? 4 : 3, true);
    }
}

void CTabSmartMode::OnTestStart() {
    // Start is a plain push button without a pressed state to take back, so the answer is not
    // checked.
    SendScan(5, false);
}

void CTabSmartMode::OnPrint() {
    IReportWriter* writer = m_pUDS->GetReportWriter();
    // Without a writer or a report dialog the click does nothing; the test stands before the pages
    // are disabled, so they cannot be left locked.
    if (writer == nullptr || !m_report) {
        return;
    }
    // Wording and numbering are handed over at each print, so the report follows the page's
    // present settings.
    writer->SetSmartModeWording(static_cast<WORD>(m_labelWording));
    writer->SetSmartModePathNumbering(m_sequential);
    EnablePage(FALSE);
    // EnablePage has just disabled the report along with the page, so this must come after it.
    m_report->EnableWindow(TRUE);
    m_host.SetPagesEnabled(FALSE);
    m_report->ShowWindow(SW_SHOW);
}

// --- Legend -------------------------------------------------------------------------------------

void CTabSmartMode::OpenLegend() {
    // While a legend exists a further click is ignored, so there is at most one, and the pages are
    // not disabled twice.
    if (m_legend) {
        return;
    }
    ui::CWaitCursor wait;
    EnableWindow(FALSE);
    m_host.SetPagesEnabled(FALSE);
    m_legend = std::make_unique<CPopUpSmartModeLegend>(this);
    // The constructor has already created the window, so it can be registered before it is shown.
    m_host.RegisterChildWindow(CPopUpSmartModeLegend::IDD, m_legend.get());
    m_legend->ShowWindow(SW_SHOW);
}

void CTabSmartMode::CloseLegend() {
    if (!m_legend) {
        return;
    }
    // Takes back the steps of OpenLegend. The legend's own Close button also ends here, which is
    // why the pages are enabled in this method and not in the pop-up.
    EnableWindow(TRUE);
    m_host.SetPagesEnabled(TRUE);
    // Unregistering needs the pointer and must therefore precede the reset.
    m_host.UnregisterChildWindow(m_legend.get());
    m_legend->DestroyWindow();
    m_legend.reset();
}

void CTabSmartMode::RebuildLegendCaption() {
    // The button is narrow and tall, so the caption is stacked one character to a line: "Key"
    // becomes a blank line followed by lines with K, e and y. A part takes five characters and the
    // terminator, which fits the eight bytes.
    std::string caption = " \n\r";
    for (const char* c = g_strLegendCaption.Text(0); *c != '\0'; ++c) {
        char part[8];
        std::snprintf(part, sizeof part, " %c \n\r", *c);
        caption += part;
    }
    Button(smart_mode::IDC_LEGEND).SetCaption(caption);
}

// --- Window messages ----------------------------------------------------------------------------

void CTabSmartMode::OnShowWindow(BOOL show) {
    if (!show) {
        return;
    }
    SetFocus();
    RebuildLegendCaption();
    DWORD words[4];
    // The stored status is run through the same handler as event 165, so a page that is shown
    // again catches up without waiting for the next event.
    std::memcpy(words, m_scanStatus.data(), sizeof words);
    OnScanStatus(words[0], words[1], words[2], words[3]);
    const int state = m_scanStatus[6];
    // In states 1 to 5 without a high-order grid the view is reset first and the path tasks are
    // started after that, so that their results meet a cleared view.
    if (state >= 1 && state <= 5 && m_highGrid == nullptr) {
        ResetScanView();
        m_pUDS->StartPathInfoTasks();
    }
    RestoreSelection();
    UpdateSelectionCombos();
    UpdateScanButtons();
    ShowInterfaceDetails(true);
    ShowHighOrderDetails(true);
    ShowLowOrderDetails(true);
}

DWORD CTabSmartMode::HelpIdAt(POINT cursor) const {
    using namespace smart_mode;
    // The column is the path-list model's wording, which keeps SONET or SDH while the labels
    // take a PDH mode.
    const bool sdh = m_pathList.Wording() == 2;
    for (int row = 0; row < kHelpRowCount; ++row) {
        const CWnd* control = GetDlgItem(tab_smart_mode::kHelpControls[row]);
        // The grids have no entry in the dialog template, so their lookup can fail; hidden
        // controls are passed over so that they do not answer for what is visible in their place.
        if (control == nullptr || !control->IsWindowVisible()) {
            continue;
        }
        RECT rect{};
        control->GetWindowRect(&rect);
        // The rectangle is in screen coordinates, so the cursor must be too. The first hit in
        // table order wins: the scan button, row 5, gives 0x31006 with the SONET wording and
        // 0x3102E with the SDH one.
        if (PtInRect(rect, cursor)) {
            return (sdh ? 0x31029u : 0x31001u) + static_cast<DWORD>(row);
        }
    }
    // Outside the listed controls the page's general topic for the wording is used.
    return sdh ? kHelpSdh : kHelpSonet;
}

void CTabSmartMode::OnHelp(POINT cursor) {
    m_host.ShowContextHelp(HelpIdAt(cursor));
}

bool CTabSmartMode::OnCommand(int id, int code) {
    // The grids are not among the controls mapped in OnInitDialog, so their clicks are caught here
    // by id. The notification carries no position; the grid's last click point supplies it. The
    // click counts as handled even if the lookup fails, while other commands go to the base class.
    if (code == BN_CLICKED &&
        (id == smart_mode::IDC_HIGH_ORDER_GRID || id == smart_mode::IDC_LOW_ORDER_GRID)) {
        if (auto* grid = dynamic_cast<COwnerDrawCtrl*>(GetDlgItem(id))) {
            OnGridClick(id, grid->GetLastClickPoint());
        }
        return true;
    }
    return CTravikPageBase::OnCommand(id, code);
}
