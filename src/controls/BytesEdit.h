#pragma once
// A modal pop-up that edits a string of at most 256 bytes as hexadecimal pairs and characters,
// optionally with a count of bytes to enter. Callers give the bytes with SetBytes before DoModal
// and take them back with GetBytes.

#include "platform/ui/Dialog.h"
#include "src/controls/PopupMessageErrorDlg.h"

#include <cstdint>
#include <memory>
#include <string>

class CHexEdit;

class CBytesEdit : public CDialog {
public:
    static constexpr int IDD = 388;
    static constexpr int IDC_TITLE = 1003;
    static constexpr int IDC_COUNT_LABEL = 1004;
    static constexpr int IDC_COUNT = 4468;
    static constexpr int IDC_SIZE_BASE = 1063;
    static constexpr int IDC_OK = 1057;
    static constexpr int IDC_INSERT = 1227;
    static constexpr int IDC_CANCEL = 1023;
    static constexpr int IDC_SPACE_SYMBOL = 1171;
    static constexpr int IDC_FRAME = 4224;
    static constexpr int IDC_HEX = 4225;
    static constexpr int kMaxBytes = 256;
    static constexpr int kHexKeyboard = 2;
    static constexpr int kCountKeyboard = 8;
    static constexpr const char* kInvalidCount =
        "\n\nInvalid Count. Please enter a valid count between (%d, %d).\n";

    CBytesEdit(CWnd* parent, int reserved1, char reserved2, std::string title, int fontSize,
               char spaceChar);
    ~CBytesEdit() override;

    void SetBytes(const std::uint8_t* bytes, unsigned length, int bytesPerRow, int hexShown,
                  int textShown);
    void SetCountRange(int count, int lower, int upper);
    void GetBytes(std::uint8_t* destination, unsigned length);
    int GetCount() const { return m_nCount; }

    INT_PTR ShowMessage(const std::string& text, UINT style);
    void CloseChildDialog();

    // The editor control while the dialog is open, for owners and tests.
    CHexEdit* HexEditor() const { return m_pHexEdit.get(); }
    CWnd* Frame() const { return m_pFrame.get(); }
    static int FontPixels(int fontSize);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override {}
    void OnDestroy() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void OnOkButton();
    void OnCancelButton();
    void ShowKeyboard(int kind, int xOffset);

    std::uint8_t m_bytes[kMaxBytes] = {};
    unsigned m_nBytes = 0;
    int m_nBytesPerRow = 16;
    int m_nHexShown = 1;
    int m_nTextShown = 1;
    std::string m_strTitle;
    int m_nFontSize;
    char m_cSpace;
    int m_bEdited = 0;
    int m_nCountMode = 0;
    int m_nCount = 0;
    int m_nCountLow = 0;
    int m_nCountHigh = 0;
    // Given by the callers and kept, but nothing reads them.
    [[maybe_unused]] int m_nReserved1;
    [[maybe_unused]] char m_cReserved2;
    std::unique_ptr<CHexEdit> m_pHexEdit;
    std::unique_ptr<CWnd> m_pFrame;
    PopupMessageOwner m_message;
};
