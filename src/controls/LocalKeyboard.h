#pragma once
// CLocalKeyboard: a modal keypad for one whole number within limits, returned through a pointer.
// CKeyboardEdit: its value field, which keeps a signed whole number as text and takes keys one
// at a time (typed, or simulated by the keypad).

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class CKeyboardEdit : public CEdit {
public:
    explicit CKeyboardEdit(QWidget* widget);
    ~CKeyboardEdit() override;

    void SetMaxDigits(int digits) { m_maxDigits = digits; }
    int MaxDigits() const { return m_maxDigits; }
    const std::string& ValueText() const { return m_value; }
    // One simulated key: a character, or VK_BACK / VK_DELETE.
    void TypeKey(int key);

    // The field's message handling (also reached from the window's key and change events).
    void OnChange();
    void SetPendingKey(int key) { m_pending = key; }

private:
    void Show();

    std::string m_value;
    int m_maxDigits = 0;
    int m_pending = 0;
    bool m_inChange = false;
    QPointer<QObject> m_filter; // child of the window: goes with it
};

class CLocalKeyboard : public CDialog {
public:
    enum : int {
        IDD = 349,
        IDC_TITLE = 3928,
        IDC_VALUE = 3941,
        IDC_MAX_LABEL = 4845,
        IDC_MAX = 3945,
        IDC_MIN_LABEL = 4846,
        IDC_MIN = 3946,
        IDC_DIGIT1 = 3929, // ... 3937: digit 9
        IDC_DIGIT0 = 3938,
        IDC_POINT = 3939,
        IDC_STAR = 3942,
        IDC_SIGN = 3947,
        IDC_BACK = 3943,
        IDC_ENTER = 3940,
        IDC_CANCEL = 3944,
    };
    static constexpr COLORREF kBackground = 0x9F581F;

    CLocalKeyboard(CWnd* parent, int maxDigits);

    void SetParameters(double* result, double minimum, double maximum, const std::string& title);
    CKeyboardEdit& ValueField() { return Control<CKeyboardEdit>(IDC_VALUE); }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override { OnEnter(); }
    void OnEraseBkgnd(QPainter& painter) override;

private:
    void Type(int key);
    void OnSign();
    void OnEnter();

    int m_maxDigits;
    double* m_result = nullptr;
    double m_minimum = 0;
    double m_maximum = 0;
    std::string m_title;
};
