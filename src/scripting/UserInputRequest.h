#pragma once
// The user input request: a small dialog in which the user builds the value a script line needs
// (a binary or hexadecimal number of 8 or 32 bits, a decimal number, a duration, an address, a
// free text or a define line). Modeless over the script tab it completes the tab's edited row on
// Close; modal it takes a number for the units selector, which reads BinaryText() afterwards.

#include "platform/ui/Dialog.h"

#include <cstdint>
#include <string>

class CStringToStringDictionary;

// The row a modeless request completes: the script tab's edited row and its variable store.
class IInputRequestOwner {
public:
    virtual std::string EditRowText() const = 0;
    virtual void SetEditRowText(const std::string& text) = 0;
    virtual void DeleteEditRow() = 0;
    // Null when the tab has no store.
    virtual CStringToStringDictionary* ScriptVariables() = 0;

protected:
    ~IInputRequestOwner() = default;
};

class CUserInputRequest : public CDialog {
public:
    static constexpr int IDD = 278;
    static constexpr int IDC_TITLE = 1450;
    static constexpr int IDC_BINARY_LABEL = 2014;
    static constexpr int IDC_DAY_LABEL = 2015;
    static constexpr int IDC_HEXA_LABEL = 2016;
    static constexpr int IDC_CLOSE = 2017;
    static constexpr int IDC_BINARY = 2018;
    static constexpr int IDC_HEXA = 2019;
    static constexpr int IDC_DAY = 2020;
    static constexpr int IDC_HOUR = 2021;
    static constexpr int IDC_HOUR_LABEL = 2022;
    static constexpr int IDC_MINUTE_LABEL = 2023;
    static constexpr int IDC_MINUTE = 2024;
    static constexpr int IDC_SECOND_LABEL = 2025;
    static constexpr int IDC_SECOND = 2026;
    static constexpr int IDC_MILLISEC_LABEL = 2027;
    static constexpr int IDC_MILLISEC = 2028;
    static constexpr int IDC_TEXT = 2195;

    // Modes: 1 8-bit binary/hex, 3 32-bit binary/hex, 4 text, 5 decimal, 6 duration, 8 define
    // line, 9 MAC address, 10 IP address, 11 a number within a range (modal, for the units
    // selector). With `modal` 0 the window is built at once over `owner`, which must then be an
    // IInputRequestOwner; a modal caller runs DoModal itself.
    CUserInputRequest(CWnd* owner, int mode, int textLimit, int modal);
    ~CUserInputRequest() override;

    // The label text of mode 11; set before DoModal.
    void SetCaption(const std::string& text) { m_strCaption = text; }
    // Writes the `bits` low bits of `value`, most significant first, over the digits of `text`,
    // skipping the blank after every eighth bit; `text` already holds the groups and blanks.
    static void FormatBinaryText(std::uint32_t value, std::string& text, int bits);

    int Mode() const { return m_nMode; }
    bool IsDone() const { return m_bDone; }
    // The binary field's text: the result of a modal use.
    const std::string& BinaryText() const { return m_strBinary; }

protected:
    BOOL OnInitDialog() override;
    // Neither Enter nor Escape ends the dialog: only Close does.
    void OnOK() override {}
    void OnCancel() override {}
    void OnDestroy() override;
    void OnShowWindow(BOOL show) override;
    bool PreTranslateKey(int virtualKey) override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void SetUpFields();
    void OnBinaryChange();
    void OnHexaChange();
    void OnCloseButton();
    void CloseModeless();
    // The binary, hexadecimal or decimal entry appended to a completed line.
    std::string NumberText();
    bool IsField(int controlId) const;
    void ShowKeyboardFor(int controlId);
    void DestroyKeyboard();

    CWnd* m_pOwner;
    IInputRequestOwner* m_pLines = nullptr;
    std::string m_strHexa;
    std::string m_strBinary;
    std::string m_strText;
    std::string m_strCaption;
    std::uint32_t m_nValue = 0;
    int m_nMode;
    int m_nTextLimit;
    int m_nLanguage = 0;
    bool m_bModal;
    bool m_bDone = false;
};
