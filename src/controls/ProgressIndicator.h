#pragma once
// CProgressIndicator: a progress bar filling from the bottom (style 0) or the left (style 1) in
// one of three colours chosen by thresholds, with a percentage or a caller's text across it.
// CMemDC: paints off-screen and copies the picture to its target in one block when it goes.

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <string>

class QPainter;

class CMemDC {
public:
    // `clip` is the area to cover, in the target's coordinates. A printer target (`direct`) is
    // drawn on straight away.
    CMemDC(QPainter& target, const QRect& clip, bool direct = false);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    // The painter to draw with, in the target's coordinates.
    QPainter& Painter() { return *m_painter; }

private:
    QPainter& m_target;
    QRect m_clip;
    bool m_offScreen;
    QImage m_bitmap;
    QPainter* m_painter;
    QPainter* m_own = nullptr;
};

class CProgressIndicator : public COwnerDrawCtrl {
public:
    explicit CProgressIndicator(QWidget* widget);
    ~CProgressIndicator() override;

    void SetRange(int lower, int upper);
    int SetPos(int position);
    int GetPos() const { return m_pos; }
    void SetThresholds(int band0, int band1, int band2);
    void SetStyle(int style);
    void ShowPercent(int show);
    // WM_SETTEXT and WM_GETTEXT: the caller's text.
    void SetWindowText(const std::string& text);
    int GetWindowText(char* buffer, int size) const;
    std::string GetWindowText() const { return m_text; }

    int Band() const { return m_band; }
    // The text drawn across the bar.
    std::string ShownText() const;
    // Repaints asked for by the control itself (tests).
    int RedrawRequests() const { return m_redraws; }

    // WM_SIZE: the next SetPos redraws.
    void OnSize() { m_lastWidth = -1; }
    void Paint(QPainter& painter, int width, int height) const;

    static constexpr COLORREF kBandColors[3] = {0x00C000, 0x00F0F0, 0x0000C0};

private:
    void RequestRedraw();
    double Fraction() const;

    int m_pos = 0;
    int m_step = 10;
    int m_upper = 100;
    int m_lower = 0;
    int m_thresholds[3] = {50, 25, 0};
    std::string m_text;
    int m_showText = 1;
    int m_lastWidth = -1;
    int m_style = 0;
    int m_band = 2;
    COLORREF m_background = ui::kPageColor;
    COLORREF m_textEmpty = 0x000000;
    COLORREF m_textFilled = 0x000000;
    int m_redraws = 0;
    QPointer<QObject> m_watcher; // child of the window: goes with it
};
