#pragma once
// CChangeRateDlg: the modal picker of an error or alarm injection rate d.t x 10E-e, with arrow
// buttons per digit, eight presets and an optional Continuous toggle. CArrowButton: the
// owner-drawn push button that shows one of two bitmaps.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QPixmap>

#include <cstdint>
#include <string>

// An error rate: bits 24-31 the leading digit, 16-23 the tenths digit, 0-15 the exponent.
using ErrorRateCode = std::uint32_t;

namespace rate {
constexpr ErrorRateCode Pack(unsigned digit, unsigned tenths, unsigned exponent) {
    return digit << 24 | tenths << 16 | exponent;
}
double ValueOf(unsigned digit, unsigned tenths, unsigned exponent);
// "%d.%dx10E-%d"
std::string TextOf(unsigned digit, unsigned tenths, unsigned exponent);
} // namespace rate

class CArrowButton : public COwnerDrawCtrl {
public:
    explicit CArrowButton(QWidget* widget);
    int LoadBitmaps(CWnd* parent, int unused, int normalId, int pressedId);
    int BitmapWidth() const { return m_width; }
    int BitmapHeight() const { return m_height; }
    bool HasBitmaps() const { return !m_normal.isNull(); }

private:
    QPixmap m_normal;
    QPixmap m_pressed;
    int m_width = 0;
    int m_height = 0;
};

class CChangeRateDlg : public CDialog {
public:
    enum : int {
        IDD = 296,
        IDC_TITLE = 2506,
        IDC_DIGIT = 2502,
        IDC_POINT = 2516,
        IDC_TENTHS = 2503,
        IDC_TIMES = 2523,
        IDC_EXPONENT = 2515,
        IDC_DIGIT_UP = 2517,
        IDC_DIGIT_DOWN = 2518,
        IDC_TENTHS_UP = 2519,
        IDC_TENTHS_DOWN = 2520,
        IDC_EXP_UP = 2521,
        IDC_EXP_DOWN = 2522,
        IDC_PRESET_FIRST = 2507, // 1x10E-2 ... 2514: 1x10E-9
        IDC_OK = 2505,
        IDC_CANCEL = 2504,
        IDC_CONTINUOUS = 4261,
        IDC_MAX_LABEL = 4248,
        IDC_MAX_VALUE = 4250,
        IDC_MIN_LABEL = 4249,
        IDC_MIN_VALUE = 4251,
    };
    static constexpr int kUpBitmap = 289, kUpPressedBitmap = 290;
    static constexpr int kDownBitmap = 291, kDownPressedBitmap = 292;

    CChangeRateDlg(CWnd* parent, unsigned* digit, unsigned* tenths, unsigned* exponent,
                   BOOL* continuous = nullptr);

    void SetMaxRate(ErrorRateCode code);
    void SetMinRate(ErrorRateCode code);
    void SetMode(int hideArrows);

    unsigned Digit() const { return m_digit; }
    unsigned Tenths() const { return m_tenths; }
    unsigned Exponent() const { return m_exponent; }

protected:
    BOOL OnInitDialog() override;
    // Enter and Escape never close the picker: only its Ok and Cancel buttons do, or its owner.
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override { EndDialog(IDCANCEL); }

private:
    void ShowValues();
    void SetTo(unsigned digit, unsigned tenths, unsigned exponent);
    void SetToMax() { SetTo(m_maxDigit, m_maxTenths, m_maxExponent); }
    void SetToMin() { SetTo(m_minDigit, m_minTenths, m_minExponent); }
    double Value() const { return rate::ValueOf(m_digit, m_tenths, m_exponent); }
    void EnablePresetsByRange();
    void ApplyContinuous();
    void WriteBack();

    void OnDigitUp();
    void OnDigitDown();
    void OnTenthsUp();
    void OnTenthsDown();
    void OnExponentUp();
    void OnExponentDown();
    void OnPreset(unsigned exponent);
    void OnOk();

    unsigned m_digit = 0;
    unsigned m_tenths = 0;
    unsigned m_exponent = 0;
    unsigned* m_pDigit;
    unsigned* m_pTenths;
    unsigned* m_pExponent;
    BOOL* m_pContinuous;
    unsigned m_maxDigit = 9, m_maxTenths = 9, m_maxExponent = 2;
    unsigned m_minDigit = 0, m_minTenths = 1, m_minExponent = 9;
    bool m_continuousOffered = false;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_arrowsHidden = false;
};
