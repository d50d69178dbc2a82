#include "src/system/SetTimeDlg.h"

#include "platform/base/Errors.h"
#include "platform/base/HostControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/core/TimeStampValue.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/system/TabTools.h"
#include "src/system/ToolsPageHost.h"
#include "src/text/ConfigDialogTexts.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace set_time_dlg {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using D = CzvtSetTimeDlg;

constexpr UINT kField = st::kEditReadOnly | st::kAlignCenter | st::kEditNumber;

const std::array<D::FieldRow, D::kFieldCount> kRows{{
    {D::kYear, 1931, "Year", 1647, 1671, 1657, 38, 1, 1970, 2038},
    {D::kMonth, 1932, "Month", 1648, 1672, 1660, 55, 1, 1, 12},
    {D::kDay, 1933, "Day", 1649, 1673, 1662, 72, 1, 1, 31},
    {D::kHour, 1934, "Hour", 1650, 1674, 1665, 89, 1, 0, 23},
    {D::kMinute, 1935, "Minute", 1651, 1675, 1667, 106, 1, 0, 59},
    {D::kSecond, 1936, "Second", 1652, 1676, 1670, 123, 1, 0, 59},
    {D::kZone, 1937, "Time Zone", 1656, 1678, 1668, 140, 15, -720, 780},
    {D::kDaylight, 1938, "Daylight Saving Time Offset", 1658, 1679, 1677, 158, 1, 0, 240},
}};

#define SUI_TIME_ROW(i)                                                                            \
    {kRows[i].label, Ctl::TvkLabel, kRows[i].caption, 0, false, {8, kRows[i].y, 114, 13}},         \
        {kRows[i].down, Ctl::Picture, "", 0, false, {125, kRows[i].y, 16, 12}, D::kDownBitmap},    \
        {kRows[i].edit, Ctl::Edit, "", kField, false, {142, kRows[i].y, 30, 13}}, {                \
        kRows[i].up, Ctl::Picture, "", 0, false, {173, kRows[i].y, 16, 12}, D::kUpBitmap           \
    }

const ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Time Setup", 0, false, {0, 6, 198, 13}},
    {-1, Ctl::Frame, "", st::kFrameHorizontal, false, {0, 24, 199, 1}},
    SUI_TIME_ROW(0),
    SUI_TIME_ROW(1),
    SUI_TIME_ROW(2),
    SUI_TIME_ROW(3),
    SUI_TIME_ROW(4),
    SUI_TIME_ROW(5),
    SUI_TIME_ROW(6),
    SUI_TIME_ROW(7),
    {-1, Ctl::Frame, "", st::kFrameHorizontal, false, {0, 179, 199, 1}},
    {D::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {14, 185, 42, 25}},
    {D::IDC_OK, Ctl::TvkButton, "Ok", 0, false, {76, 185, 42, 25}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {138, 186, 42, 24}},
};
#undef SUI_TIME_ROW

const ui::DialogTemplate kTemplate{D::IDD, 199, 214, kControls, ui::DlgKind::Popup, 0, ""};

// Captions by item of the time setup table: the title, the six labels, the three buttons.
constexpr std::pair<int, int> kCaptions[] = {
    {D::IDC_TITLE, 0}, {1931, 1}, {1932, 2},           {1933, 3},      {1934, 4},
    {1935, 5},         {1936, 6}, {D::IDC_DEFAULT, 7}, {D::IDC_OK, 8}, {D::IDC_CANCEL, 9},
};

QPixmap Arrow(int resourceId) {
    const bool up = resourceId == D::kUpBitmap || resourceId == D::kUpPressedBitmap;
    const bool pressed = resourceId == D::kUpPressedBitmap || resourceId == D::kDownPressedBitmap;
    QPixmap pixmap(24, 20);
    pixmap.fill(pressed ? QColor(0x9A, 0xA9, 0xBE) : QColor(0xBE, 0xC9, 0xDA));
    QPainter painter(&pixmap);
    painter.setPen(pressed ? Qt::darkGray : Qt::white);
    painter.drawRect(0, 0, 23, 19);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    const QPolygon triangle = up ? QPolygon({QPoint(12, 5), QPoint(18, 14), QPoint(6, 14)})
                                 : QPolygon({QPoint(12, 14), QPoint(18, 5), QPoint(6, 5)});
    painter.drawPolygon(triangle);
    return pixmap;
}

void RegisterArrows() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int id : {D::kUpBitmap, D::kUpPressedBitmap, D::kDownBitmap, D::kDownPressedBitmap}) {
            ui::RegisterBitmap(id, &Arrow);
        }
    });
}

bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

} // namespace set_time_dlg

const std::array<CzvtSetTimeDlg::FieldRow, CzvtSetTimeDlg::kFieldCount>& CzvtSetTimeDlg::Rows() {
    return set_time_dlg::kRows;
}

CzvtSetTimeDlg::CzvtSetTimeDlg(CUpdateDataStruct* data, CWnd* optionsTab, CTabTools& page,
                               system_pages::ToolsPageHost& host)
    : CDialog(set_time_dlg::kTemplate, optionsTab), m_pUDS(data), m_pParent(optionsTab),
      m_page(page), m_host(host) {
    set_time_dlg::RegisterArrows();
    MapClick(IDC_OK, [this] { OnOkButton(); });
    MapClick(IDC_CANCEL, [this] { DestroyWindow(); });
    MapClick(IDC_DEFAULT, [this] { LoadValues(); });
    Create(optionsTab);
}

CzvtSetTimeDlg::~CzvtSetTimeDlg() {
    DestroyWindow();
}

BOOL CzvtSetTimeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableOwners(FALSE);
    LoadCaptions();
    RECT own{};
    GetWindowRect(&own);
    for (std::size_t row = 0; row < kFieldCount; ++row) {
        for (int side = 0; side < 2; ++side) {
            const int id = side == 0 ? set_time_dlg::kRows[row].down : set_time_dlg::kRows[row].up;
            CWnd* arrow = GetDlgItem(id);
            RECT r{};
            arrow->GetWindowRect(&r);
            const RECT client{r.left - own.left, r.top - own.top, r.right - own.left,
                              r.bottom - own.top};
            m_arrowRects[static_cast<std::size_t>(side) * kFieldCount + row] = client;
            // The mouse on an arrow is a press or release at that point of the dialog.
            arrow->SetMouseHandler([this, client](const ui::MouseInput& input) {
                const POINT at{client.left + input.point.x, client.top + input.point.y};
                if (input.kind == ui::MouseKind::Down && input.button != ui::MouseButton::Middle) {
                    PressAt(at);
                    return true;
                }
                if (input.kind == ui::MouseKind::Up) {
                    ReleaseArrows();
                    return true;
                }
                return false;
            });
        }
    }
    // A press elsewhere in the dialog hits no arrow; a release anywhere lifts them all. The
    // controls under the mouse keep their own handling.
    SetMouseHandler([this](const ui::MouseInput& input) {
        if (input.kind == ui::MouseKind::Down && input.button != ui::MouseButton::Middle) {
            PressAt(input.point);
        } else if (input.kind == ui::MouseKind::Up) {
            ReleaseArrows();
        }
        return false;
    });
    LoadValues();
    return TRUE;
}

void CzvtSetTimeDlg::EnableOwners(BOOL enable) {
    if ((enable == FALSE) == m_ownersDisabled) {
        return;
    }
    m_ownersDisabled = enable == FALSE;
    m_host.SetPagesEnabled(enable);
    m_page.EnableWindow(enable);
    if (m_pParent != nullptr) {
        m_pParent->EnableWindow(enable);
    }
    // Disabling an owner disables its owned windows too on this platform; this one stays usable.
    if (QWidget* own = Widget()) {
        own->setEnabled(true);
    }
}

void CzvtSetTimeDlg::OnDestroy() {
    EnableOwners(TRUE);
}

void CzvtSetTimeDlg::LoadCaptions() {
    for (const auto& [id, item] : set_time_dlg::kCaptions) {
        if (id == IDC_TITLE || (id >= 1931 && id <= 1936)) {
            Control<CTvkStatic>(id).SetCaption(
                g_strTimeSetupCaptions.Text(static_cast<std::size_t>(item)));
        } else {
            Control<CTvkBttn>(id).SetCaption(
                g_strTimeSetupCaptions.Text(static_cast<std::size_t>(item)));
        }
    }
}

void CzvtSetTimeDlg::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
    }
    LoadCaptions();
}

std::string CzvtSetTimeDlg::FormatZone(int minutes) {
    char text[16];
    const int magnitude = std::abs(minutes);
    std::snprintf(text, sizeof text, "%s%02d:%02d", minutes < 0 ? "-" : " ", magnitude / 60,
                  magnitude % 60);
    return text;
}

void CzvtSetTimeDlg::LoadValues() {
    std::unique_ptr<platform::HostClock> clock;
    platform::OpenHostClock(clock);
    platform::HostTime now;
    clock->GetUtc(now);
    REAL_TIME realTime{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetRealTime(realTime, 0);
    }
    const auto* bytes = reinterpret_cast<const BYTE*>(&realTime);
    std::int16_t zone = 0;
    std::memcpy(&zone, bytes + 10, 2);
    m_values[kZone] = zone;
    m_values[kDaylight] = bytes[12];
    // The fields are the time in the zone shown: OK takes the offsets off them to send the unit
    // its UTC time. Both clocks count UTC, so the host's time is shown moved by the offsets;
    // shown as it is, an OK with nothing changed set the unit's clock off by the offsets, and
    // every start time and event it stamped after that showed hours off.
    const DWORD date = static_cast<DWORD>(now.day) << 24 | static_cast<DWORD>(now.month) << 16 |
                       static_cast<DWORD>(now.year);
    const DWORD time = static_cast<DWORD>(now.second) << 16 | static_cast<DWORD>(now.minute) << 8 |
                       static_cast<DWORD>(now.hour);
    const int offset = m_values[kZone] + m_values[kDaylight];
    std::int64_t utc = 0;
    if (offset != 0 && PackedDateTimeToSeconds(date, time, 0, utc) && utc > 0) {
        const std::int64_t local = utc + static_cast<std::int64_t>(offset) * 60;
        m_values[kYear] = TimeStampValue::GetYear(local);
        m_values[kMonth] = TimeStampValue::GetMonth(local);
        m_values[kDay] = TimeStampValue::GetDay(local);
        m_values[kHour] = TimeStampValue::GetHour(local);
        m_values[kMinute] = TimeStampValue::GetMinute(local);
        m_values[kSecond] = TimeStampValue::GetSecond(local);
    } else {
        m_values[kYear] = now.year;
        m_values[kMonth] = now.month;
        m_values[kDay] = now.day;
        m_values[kHour] = now.hour;
        m_values[kMinute] = now.minute;
        m_values[kSecond] = now.second;
    }
    ShowValues();
}

void CzvtSetTimeDlg::ShowValues() {
    m_strZone = FormatZone(m_values[kZone]);
    for (const FieldRow& row : set_time_dlg::kRows) {
        SetDlgItemText(row.edit,
                       row.field == kZone ? m_strZone : std::to_string(m_values[row.field]));
    }
}

void CzvtSetTimeDlg::ReadBack() {
    // The fields are read-only: they show what the members hold, which stay as they are.
    for (const FieldRow& row : set_time_dlg::kRows) {
        if (row.field == kZone) {
            continue;
        }
        const std::string text = GetDlgItemText(row.edit);
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
            text.size() < 6) {
            m_values[row.field] = std::stoi(text);
        }
    }
}

std::uint32_t CzvtSetTimeDlg::Limit() const {
    if (m_pUDS != nullptr && m_pUDS->GetTargetClock() != nullptr) {
        return m_pUDS->GetTargetClock()->GetSeconds();
    }
    return TimeStampValue::kLatestSeconds;
}

bool CzvtSetTimeDlg::CheckCandidate(const std::array<int, kFieldCount>& v,
                                    std::uint32_t limitSeconds, std::int64_t& utc) {
    const DWORD date = static_cast<DWORD>(v[kDay]) << 24 | static_cast<DWORD>(v[kMonth]) << 16 |
                       static_cast<DWORD>(v[kYear] & 0xFFFF);
    const DWORD time = static_cast<DWORD>(v[kSecond]) << 16 | static_cast<DWORD>(v[kMinute]) << 8 |
                       static_cast<DWORD>(v[kHour]);
    std::int64_t seconds = 0;
    if (!PackedDateTimeToSeconds(date, time, 0, seconds)) {
        utc = 0;
        return false;
    }
    utc = seconds - (static_cast<std::int64_t>(v[kDaylight]) + v[kZone]) * 60;
    return utc <= static_cast<std::int64_t>(limitSeconds);
}

void CzvtSetTimeDlg::Step(std::size_t rowIndex, bool up) {
    const FieldRow& row = set_time_dlg::kRows[rowIndex];
    Control<CStatic>(up ? row.up : row.down)
        .SetBitmapId(up ? kUpPressedBitmap : kDownPressedBitmap);
    if (!up) {
        m_values[row.field] = std::max(row.low, m_values[row.field] - row.step);
        ShowValues();
        return;
    }
    ReadBack();
    const int old = m_values[row.field];
    m_values[row.field] = std::min(row.high, old + row.step);
    std::int64_t utc = 0;
    if (!CheckCandidate(m_values, Limit(), utc)) {
        m_values[row.field] = old;
    }
    ShowValues();
}

void CzvtSetTimeDlg::PressAt(POINT point) {
    for (std::size_t i = 0; i < m_arrowRects.size(); ++i) {
        if (set_time_dlg::Contains(m_arrowRects[i], point)) {
            Step(i % kFieldCount, i >= kFieldCount);
            return;
        }
    }
}

void CzvtSetTimeDlg::ReleaseArrows() {
    for (const FieldRow& row : set_time_dlg::kRows) {
        Control<CStatic>(row.up).SetBitmapId(kUpBitmap);
        Control<CStatic>(row.down).SetBitmapId(kDownBitmap);
    }
}

void CzvtSetTimeDlg::OnOkButton() {
    ReadBack();
    platform::HostTime host;
    host.year = static_cast<WORD>(m_values[kYear]);
    host.month = static_cast<WORD>(m_values[kMonth]);
    host.day = static_cast<WORD>(m_values[kDay]);
    host.hour = static_cast<WORD>(m_values[kHour]);
    host.minute = static_cast<WORD>(m_values[kMinute]);
    host.second = static_cast<WORD>(m_values[kSecond]);
    host.milliseconds = 0;
    std::int64_t utc = 0;
    const DWORD date = static_cast<DWORD>(m_values[kDay]) << 24 |
                       static_cast<DWORD>(m_values[kMonth]) << 16 |
                       static_cast<DWORD>(m_values[kYear] & 0xFFFF);
    const DWORD time = static_cast<DWORD>(m_values[kSecond]) << 16 |
                       static_cast<DWORD>(m_values[kMinute]) << 8 |
                       static_cast<DWORD>(m_values[kHour]);
    std::int64_t seconds = 0;
    const bool converted = PackedDateTimeToSeconds(date, time, 0, seconds);
    const bool withinLimit = CheckCandidate(m_values, Limit(), utc);
    if (converted && withinLimit && utc > 0 && m_values[kZone] + m_values[kDaylight] != 0) {
        // The host's clock counts UTC: it takes the moment entered, not the zone's fields.
        host.year = static_cast<WORD>(TimeStampValue::GetYear(utc));
        host.month = static_cast<WORD>(TimeStampValue::GetMonth(utc));
        host.day = static_cast<WORD>(TimeStampValue::GetDay(utc));
        host.hour = static_cast<WORD>(TimeStampValue::GetHour(utc));
        host.minute = static_cast<WORD>(TimeStampValue::GetMinute(utc));
        host.second = static_cast<WORD>(TimeStampValue::GetSecond(utc));
        host.dayOfWeek = static_cast<WORD>(TimeStampValue::GetWeekday(utc));
    }
    if (converted && withinLimit) {
        std::unique_ptr<platform::HostClock> clock;
        platform::OpenHostClock(clock);
        const DWORD status = clock->SetUtc(host);
        if (status != platform::kErrorSuccess) {
            TraceMsg("time setup: the host clock was not set: %s", platform::ErrorText(status));
        }
    }
    if (converted && utc >= 0) {
        if (m_pUDS != nullptr) {
            m_pUDS->SetTargetTime(static_cast<DWORD>(utc), m_values[kZone],
                                  static_cast<BYTE>(m_values[kDaylight]));
        }
    }
    DestroyWindow();
}
