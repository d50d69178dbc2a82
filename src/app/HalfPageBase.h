#pragma once
// The base classes of the main window's pages and of the telecom test panels (half pages), the
// empty panel, a one-label tab dialog, and the display helpers every panel uses to show counts,
// rates, byte strings and alarm masks.

#include "platform/base/Types.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <cstdint>
#include <string>

class CTravik200Dlg;
class CUpdateDataStruct;
class CTvkBttn;
class CTvkStatic;
class QFont;
class RkString;

// Every page of the main window; the main window talks to its pages through these.
class CTravikPageBase : public CDialog {
public:
    CTravikPageBase(const ui::DialogTemplate& dialogTemplate, CTravik200Dlg* parent,
                    CUpdateDataStruct* data);
    virtual void EnablePage(BOOL enable) { (void)enable; }
    virtual void CloseChildDialogs() {}
    virtual void RefreshPage() = 0;
    // A data item the main window forwards (record null for the pages that take the id only).
    virtual void OnTargetEvent(DWORD itemId, void* record) = 0;
    // The page's dialog id, also its id in the main window's child-window list.
    int DialogId() const { return Template().id; }

    CTravik200Dlg* MainWindow() const { return m_pParent; }
    CUpdateDataStruct* DataLayer() const { return m_pUDS; }

protected:
    CTravik200Dlg* m_pParent;
    CUpdateDataStruct* m_pUDS;
};

// Display-helper group records: the panels fill the control pointers (any may be null).
struct LedGroupItem {
    CWnd* control = nullptr;
    BYTE state = 0;
};
struct LedGroup3 {
    CTvkBttn* led1 = nullptr;
    BYTE state1 = 0;
    CTvkBttn* led2 = nullptr;
    BYTE state2 = 0;
    CTvkStatic* field3 = nullptr;
    BYTE state3 = 0;
    CTvkStatic* summary = nullptr;
};
struct LedGroup5 {
    CTvkBttn* led1 = nullptr;
    BYTE state1 = 0;
    CTvkBttn* led2 = nullptr;
    BYTE state2 = 0;
    std::array<CTvkStatic*, 3> fields{}; // fields 3 to 5
    std::array<BYTE, 3> fieldStates{};
    CTvkStatic* summary = nullptr;
};
struct LedGroupMixedItem {
    CWnd* control = nullptr; // items 0 and 1: CTvkBttn; items 2 to 4: CTvkStatic
    BYTE state = 0;
    BYTE bit = 0;
};
struct LedGroupMixed {
    std::array<LedGroupMixedItem, 5> items{};
};

// A test panel filling the upper or the lower half of a telecom sub-page (or of the Ethernet
// statistics tab).
class CzvtHalfPageBase : public CDialog {
public:
    static constexpr std::size_t kModuleBlockSize = 76;
    static constexpr int kUpperHeight = 249;
    static constexpr int kLowerTop = 253;
    static constexpr int kLowerHeight = 277;
    static constexpr int kWidth = 774;

    CzvtHalfPageBase(const ui::DialogTemplate& dialogTemplate, CWnd* parent,
                     CUpdateDataStruct* data);

    virtual void OnTargetEvent(DWORD itemId, void* data) = 0;
    virtual void CloseChildDialog() {}

    // 1 upper half, 2 lower half; any other value is only recorded.
    void SetHalf(BYTE position);
    BYTE Half() const { return m_nHalf; }
    BYTE TestIndex() const { return m_nTestIndex; }

    // Shared display helpers (they use no state of the panel).
    static int FormatHexBytes(std::string& out, int count, const BYTE* bytes,
                              const std::string& separator);
    static void FormatCountToRkString(std::int32_t count, RkString& out);
    static void FormatCount(std::int32_t count, std::string& out);
    static void FormatRateToRkString(double rate, RkString& out);
    static void FormatRate(double rate, std::string& out);
    static void FormatRateWithThreshold(double value, double threshold, std::string& out);
    static void ShowLedGroup3(LedGroup3& group, DWORD highMask, DWORD lowMask);
    static void ShowLedGroup5(LedGroup5& group, DWORD highMask, DWORD lowMask);
    static void ShowLedGroupMixed(LedGroupMixed& group, DWORD highMask, DWORD lowMask);
    // Writes the binary digits of `value` into `out` (`size` bytes, sized by the caller: the
    // digits plus one gap after every full group of 8 above bit 0); writes nothing past `size`.
    // `digits` 0: as many digits as the value needs (at least one).
    static char* FormatBinaryDigits(std::uint64_t value, char* out, std::size_t size, int digits);
    static int LowestSetBit(std::uint64_t value);

protected:
    CWnd* m_pHost;
    CUpdateDataStruct* m_pUDS;
    std::array<BYTE, kModuleBlockSize> m_moduleBlock{};
    BYTE m_nHalf = 1;
    BYTE m_bShown = 0;
    BYTE m_nLastLanguage = 255;
    BYTE m_nTestIndex = 255;
    BYTE m_nPanelFlag = 0;
};

// The window that hosts panels and opens the panel configuration for one of its halves: a
// telecom sub-page or the Ethernet statistics tab.
class HalfPageHost {
public:
    virtual ~HalfPageHost() = default;
    virtual void OpenPageConfig(int panelId, BYTE half) = 0;
    // The font the panels give to their combo boxes and edits; none means the panels set none.
    virtual const QFont* GetPageFont() { return nullptr; }
};

// Panel 0: an empty half page with a "Panel Config." button.
class CzvtHalfEmptyPage : public CzvtHalfPageBase {
public:
    static constexpr int IDD = 389;
    static constexpr int IDC_LABEL = 4239;
    static constexpr int IDC_BUTTON = 4240;
    static constexpr int IDC_FRAME = 4241;
    static constexpr DWORD kButtonHelpId = 147528;
    static constexpr DWORD kPanelHelpId = 213007;

    // ownerKind 0: `host` is a telecom sub-page; 1: the Ethernet statistics tab. The host is
    // expected to be a HalfPageHost; one that is not leaves the button without effect.
    CzvtHalfEmptyPage(CWnd* host, int ownerKind);
    int OwnerKind() const { return m_nOwnerKind; }
    ~CzvtHalfEmptyPage() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void ApplyTexts();
    void OnConfigButton();

    HalfPageHost* m_pOwner = nullptr;
    int m_nOwnerKind = 0;
};

// A child dialog with one label: a page or sub-page tab caption. It lets clicks through to the
// click area it is placed over.
class CTabOneDlg : public CDialog {
public:
    static constexpr int IDD = 165;
    static constexpr int IDC_LABEL = 1450;

    explicit CTabOneDlg(CWnd* parent);
    ~CTabOneDlg() override;
    void SetText(const std::string& text);
    std::string GetText();
    void MoveToRect(int left, int top, int right, int bottom);
    // The tab of the page shown stands out in the selected colour; the others are black.
    void SetSelected(bool selected);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    std::string m_strCaption;
};
