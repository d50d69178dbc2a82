#include "src/controls/ChangeRateDlg.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"

#include <QFrame>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include <cmath>
#include <cstdio>

namespace rate {

double ValueOf(unsigned digit, unsigned tenths, unsigned exponent) {
    return (digit + tenths * 0.1) / std::pow(10.0, static_cast<double>(exponent));
}

std::string TextOf(unsigned digit, unsigned tenths, unsigned exponent) {
    char text[48];
    std::snprintf(text, sizeof text, "%d.%dx10E-%d", static_cast<int>(digit),
                  static_cast<int>(tenths), static_cast<int>(exponent));
    return text;
}

} // namespace rate

namespace change_rate_dlg {

using ui::Ctl;
using ui::DlgRect;
namespace st = ui::style;

// Arrow bitmaps: an arrow on the button face, darker when pressed.
QPixmap Arrow(bool up, bool pressed) {
    QPixmap pixmap(32, 24);
    pixmap.fill(ui::ToQColor(pressed ? 0xB0A090 : ui::kPageColor));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ui::ToQColor(pressed ? 0x553322 : 0x000000));
    const QPolygon triangle = up ? QPolygon({QPoint(16, 4), QPoint(28, 20), QPoint(4, 20)})
                                 : QPolygon({QPoint(4, 4), QPoint(28, 4), QPoint(16, 20)});
    p.drawPolygon(triangle);
    p.setPen(ui::ToQColor(0x6E6E6E));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 31, 23);
    return pixmap;
}

void RegisterArrowBitmaps() {
    static const bool registered = [] {
        ui::RegisterBitmap(289, [](int) { return Arrow(true, false); });
        ui::RegisterBitmap(290, [](int) { return Arrow(true, true); });
        ui::RegisterBitmap(291, [](int) { return Arrow(false, false); });
        ui::RegisterBitmap(292, [](int) { return Arrow(false, true); });
        return true;
    }();
    (void)registered;
}

constexpr UINT kField = st::kAlignCenter | st::kSunken;

constexpr ui::ControlTemplate kControls[] = {
    {CChangeRateDlg::IDC_TITLE, Ctl::TvkLabel, "Rate", 0, false, DlgRect{10, 4, 343, 14}},
    {CChangeRateDlg::IDC_DIGIT_UP, Ctl::OwnerDraw, "", 0, false, DlgRect{20, 24, 40, 20}},
    {CChangeRateDlg::IDC_DIGIT, Ctl::Static, "", kField, false, DlgRect{20, 46, 40, 50}},
    {CChangeRateDlg::IDC_DIGIT_DOWN, Ctl::OwnerDraw, "", 0, false, DlgRect{20, 98, 40, 20}},
    {CChangeRateDlg::IDC_POINT, Ctl::Static, ".", st::kAlignCenter, false, DlgRect{62, 62, 10, 30}},
    {CChangeRateDlg::IDC_TENTHS_UP, Ctl::OwnerDraw, "", 0, false, DlgRect{75, 24, 40, 20}},
    {CChangeRateDlg::IDC_TENTHS, Ctl::Static, "", kField, false, DlgRect{75, 46, 40, 50}},
    {CChangeRateDlg::IDC_TENTHS_DOWN, Ctl::OwnerDraw, "", 0, false, DlgRect{75, 98, 40, 20}},
    {CChangeRateDlg::IDC_TIMES, Ctl::Static, "x10E -", st::kAlignCenter, false,
     DlgRect{117, 62, 50, 20}},
    {CChangeRateDlg::IDC_EXP_UP, Ctl::OwnerDraw, "", 0, false, DlgRect{170, 24, 40, 20}},
    {CChangeRateDlg::IDC_EXPONENT, Ctl::Static, "", kField, false, DlgRect{170, 46, 40, 50}},
    {CChangeRateDlg::IDC_EXP_DOWN, Ctl::OwnerDraw, "", 0, false, DlgRect{170, 98, 40, 20}},
    {CChangeRateDlg::IDC_MAX_LABEL, Ctl::Static, "Max. :", 0, false, DlgRect{225, 30, 35, 12}},
    {CChangeRateDlg::IDC_MAX_VALUE, Ctl::Static, "0", 0, false, DlgRect{262, 30, 95, 12}},
    {CChangeRateDlg::IDC_MIN_LABEL, Ctl::Static, "Min. :", 0, false, DlgRect{225, 48, 35, 12}},
    {CChangeRateDlg::IDC_MIN_VALUE, Ctl::Static, "0", 0, false, DlgRect{262, 48, 95, 12}},
    {CChangeRateDlg::IDC_CONTINUOUS, Ctl::TvkButton, "Continuous", st::kTvkToggle, true,
     DlgRect{225, 76, 125, 22}},
    {-1, Ctl::Frame, "", st::kFrameHorizontal, false, DlgRect{5, 124, 353, 2}},
    {2507, Ctl::TvkButton, "1x10E-2", 0, false, DlgRect{8, 130, 82, 18}},
    {2508, Ctl::TvkButton, "1x10E-3", 0, false, DlgRect{96, 130, 82, 18}},
    {2509, Ctl::TvkButton, "1x10E-4", 0, false, DlgRect{184, 130, 82, 18}},
    {2510, Ctl::TvkButton, "1x10E-5", 0, false, DlgRect{272, 130, 82, 18}},
    {2511, Ctl::TvkButton, "1x10E-6", 0, false, DlgRect{8, 152, 82, 18}},
    {2512, Ctl::TvkButton, "1x10E-7", 0, false, DlgRect{96, 152, 82, 18}},
    {2513, Ctl::TvkButton, "1x10E-8", 0, false, DlgRect{184, 152, 82, 18}},
    {2514, Ctl::TvkButton, "1x10E-9", 0, false, DlgRect{272, 152, 82, 18}},
    {-1, Ctl::Frame, "", st::kFrameHorizontal, false, DlgRect{5, 174, 353, 2}},
    {CChangeRateDlg::IDC_OK, Ctl::TvkButton, "Ok", 0, false, DlgRect{184, 178, 82, 18}},
    {CChangeRateDlg::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, DlgRect{272, 178, 82, 18}},
};
constexpr ui::DialogTemplate kTemplate{CChangeRateDlg::IDD, 363, 199, kControls};

constexpr int kArrows[] = {CChangeRateDlg::IDC_DIGIT_UP,  CChangeRateDlg::IDC_DIGIT_DOWN,
                           CChangeRateDlg::IDC_TENTHS_UP, CChangeRateDlg::IDC_TENTHS_DOWN,
                           CChangeRateDlg::IDC_EXP_UP,    CChangeRateDlg::IDC_EXP_DOWN};
constexpr int kValueFields[] = {CChangeRateDlg::IDC_DIGIT, CChangeRateDlg::IDC_TENTHS,
                                CChangeRateDlg::IDC_EXPONENT};

} // namespace change_rate_dlg

CArrowButton::CArrowButton(QWidget* widget) : COwnerDrawCtrl(widget) {
    if (m_hWnd) {
        SetPainter([this](QPainter& p, int w, int h) {
            const QPixmap& bitmap = IsPressed() ? m_pressed : m_normal;
            if (!bitmap.isNull()) {
                p.drawPixmap(QRect(0, 0, w, h), bitmap);
            }
        });
    }
}

int CArrowButton::LoadBitmaps(CWnd*, int, int normalId, int pressedId) {
    change_rate_dlg::RegisterArrowBitmaps();
    if (m_normal.isNull()) {
        ui::LoadBitmap(normalId, m_normal);
    }
    if (m_pressed.isNull()) {
        ui::LoadBitmap(pressedId, m_pressed);
    }
    m_width = m_normal.width();
    m_height = m_normal.height();
    Invalidate();
    return 1;
}

CChangeRateDlg::CChangeRateDlg(CWnd* parent, unsigned* digit, unsigned* tenths, unsigned* exponent,
                               BOOL* continuous)
    : CDialog(change_rate_dlg::kTemplate, parent), m_pDigit(digit), m_pTenths(tenths),
      m_pExponent(exponent), m_pContinuous(continuous), m_continuousOffered(continuous != nullptr) {
    m_digit = digit ? *digit : 0;
    m_tenths = tenths ? *tenths : 0;
    m_exponent = exponent ? *exponent : 0;
    MapCommand(IDC_DIGIT_UP, BN_CLICKED, [this] { OnDigitUp(); });
    MapCommand(IDC_DIGIT_DOWN, BN_CLICKED, [this] { OnDigitDown(); });
    MapCommand(IDC_TENTHS_UP, BN_CLICKED, [this] { OnTenthsUp(); });
    MapCommand(IDC_TENTHS_DOWN, BN_CLICKED, [this] { OnTenthsDown(); });
    MapCommand(IDC_EXP_UP, BN_CLICKED, [this] { OnExponentUp(); });
    MapCommand(IDC_EXP_DOWN, BN_CLICKED, [this] { OnExponentDown(); });
    for (unsigned k = 2; k <= 9; ++k) {
        MapClick(IDC_PRESET_FIRST + static_cast<int>(k) - 2, [this, k] { OnPreset(k); });
    }
    MapClick(IDC_CONTINUOUS, [this] { ApplyContinuous(); });
    MapClick(IDC_OK, [this] { OnOk(); });
    MapClick(IDC_CANCEL, [this] { EndDialog(IDCANCEL); });
}

void CChangeRateDlg::SetMaxRate(ErrorRateCode code) {
    m_maxDigit = code >> 24 & 0xFF;
    m_maxTenths = code >> 16 & 0xFF;
    m_maxExponent = code & 0xFFFF;
    m_maxValue = rate::ValueOf(m_maxDigit, m_maxTenths, m_maxExponent);
}

void CChangeRateDlg::SetMinRate(ErrorRateCode code) {
    m_minDigit = code >> 24 & 0xFF;
    m_minTenths = code >> 16 & 0xFF;
    m_minExponent = code & 0xFFFF;
    m_minValue = rate::ValueOf(m_minDigit, m_minTenths, m_minExponent);
}

void CChangeRateDlg::SetMode(int hideArrows) {
    m_arrowsHidden = hideArrows != 0;
}

BOOL CChangeRateDlg::OnInitDialog() {
    for (int id : change_rate_dlg::kArrows) {
        const bool up = id == IDC_DIGIT_UP || id == IDC_TENTHS_UP || id == IDC_EXP_UP;
        Control<CArrowButton>(id).LoadBitmaps(this, 0, up ? kUpBitmap : kDownBitmap,
                                              up ? kUpPressedBitmap : kDownPressedBitmap);
    }
    const QFont big = ui::MakeFont("Tahoma", 50, true);
    for (int id : change_rate_dlg::kValueFields) {
        QWidget* field = GetDlgItem(id)->Widget();
        field->setFont(big);
        field->setAutoFillBackground(true);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Window, ui::ToQColor(ui::kFieldColor));
        field->setPalette(palette);
    }
    GetDlgItem(IDC_POINT)->SetFont(big);
    // The two etched lines lie on the field brush, as the value fields do.
    for (QFrame* line : Widget()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        if (line->frameShape() == QFrame::HLine) {
            line->setAutoFillBackground(true);
            QPalette palette = line->palette();
            palette.setColor(QPalette::Window, ui::ToQColor(ui::kFieldColor));
            line->setPalette(palette);
        }
    }

    m_minValue = rate::ValueOf(m_minDigit, m_minTenths, m_minExponent);
    m_maxValue = rate::ValueOf(m_maxDigit, m_maxTenths, m_maxExponent);
    SetDlgItemText(IDC_MIN_VALUE, rate::TextOf(m_minDigit, m_minTenths, m_minExponent));
    SetDlgItemText(IDC_MAX_VALUE, rate::TextOf(m_maxDigit, m_maxTenths, m_maxExponent));
    EnablePresetsByRange();

    if (Value() > m_maxValue) {
        SetToMax();
    } else if (Value() < m_minValue) {
        SetToMin();
    }
    if (m_continuousOffered) {
        Control<CTvkBttn>(IDC_CONTINUOUS).SetValue(*m_pContinuous ? 1 : 0);
        ApplyContinuous();
    }
    WriteBack();
    if (m_arrowsHidden) {
        for (int id : change_rate_dlg::kArrows) {
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        }
    }
    GetDlgItem(IDC_CONTINUOUS)->ShowWindow(m_continuousOffered ? SW_SHOW : SW_HIDE);
    ShowValues();
    return TRUE;
}

void CChangeRateDlg::WriteBack() {
    if (m_pDigit) {
        *m_pDigit = m_digit;
    }
    if (m_pTenths) {
        *m_pTenths = m_tenths;
    }
    if (m_pExponent) {
        *m_pExponent = m_exponent;
    }
}

void CChangeRateDlg::ShowValues() {
    if (!IsWindow()) {
        return;
    }
    SetDlgItemText(IDC_DIGIT, std::to_string(m_digit));
    SetDlgItemText(IDC_TENTHS, std::to_string(m_tenths));
    SetDlgItemText(IDC_EXPONENT, std::to_string(m_exponent));
}

void CChangeRateDlg::SetTo(unsigned digit, unsigned tenths, unsigned exponent) {
    m_digit = digit;
    m_tenths = tenths;
    m_exponent = exponent;
}

void CChangeRateDlg::EnablePresetsByRange() {
    for (int k = 2; k <= 9; ++k) {
        const double preset = std::pow(10.0, -k);
        const bool inRange = m_maxValue >= preset && m_minValue <= preset;
        auto& button = Control<CTvkBttn>(IDC_PRESET_FIRST + k - 2);
        button.Enable(inRange);
        button.EnableWindow(inRange);
    }
}

void CChangeRateDlg::ApplyContinuous() {
    const bool pressed = Control<CTvkBttn>(IDC_CONTINUOUS).GetValue() != 0;
    if (pressed) {
        for (int k = 0; k < 8; ++k) {
            auto& button = Control<CTvkBttn>(IDC_PRESET_FIRST + k);
            button.Enable(false);
            button.EnableWindow(FALSE);
        }
    } else {
        EnablePresetsByRange();
    }
    for (int id : change_rate_dlg::kArrows) {
        GetDlgItem(id)->EnableWindow(!pressed);
    }
    for (int id : change_rate_dlg::kValueFields) {
        GetDlgItem(id)->EnableWindow(!pressed);
    }
}

void CChangeRateDlg::OnDigitUp() {
    if (m_digit < 9) {
        ++m_digit;
    }
    if (Value() >= m_maxValue) {
        SetToMax();
    }
    ShowValues();
}

void CChangeRateDlg::OnDigitDown() {
    if (m_digit > 0) {
        --m_digit;
    }
    if (Value() <= m_minValue) {
        SetToMin();
    }
    ShowValues();
}

void CChangeRateDlg::OnTenthsUp() {
    if (m_tenths < 9) {
        ++m_tenths;
    }
    if (Value() >= m_maxValue) {
        SetToMax();
    }
    ShowValues();
}

void CChangeRateDlg::OnTenthsDown() {
    if (m_tenths > 0) {
        --m_tenths;
    }
    if (Value() <= m_minValue) {
        SetToMin();
    }
    ShowValues();
}

void CChangeRateDlg::OnExponentUp() {
    ++m_exponent;
    if (m_exponent < m_maxExponent) {
        m_exponent = m_maxExponent;
    }
    if (Value() >= m_maxValue) {
        SetToMax();
    } else if (Value() <= m_minValue) {
        SetToMin();
    }
    ShowValues();
}

void CChangeRateDlg::OnExponentDown() {
    --m_exponent; // unsigned: 0 - 1 wraps and lands on the minimum's exponent below
    if (m_exponent > m_minExponent) {
        m_exponent = m_minExponent;
    }
    if (Value() >= m_maxValue) {
        SetToMax();
    } else if (Value() <= m_minValue) {
        SetToMin();
    }
    ShowValues();
}

void CChangeRateDlg::OnPreset(unsigned exponent) {
    SetTo(1, 0, exponent);
    ShowValues();
}

void CChangeRateDlg::OnOk() {
    WriteBack();
    if (m_pContinuous) {
        *m_pContinuous = Control<CTvkBttn>(IDC_CONTINUOUS).GetValue() != 0 ? TRUE : FALSE;
    }
    EndDialog(IDOK);
}
