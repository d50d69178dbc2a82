#pragma once
// One of the six sub-pages of the telecom page: an upper and a lower panel (or one panel over the
// whole sub-page), made from their panel ids, rebuilt when the page's layout changes, and fed
// with every data item.

#include "platform/ui/Focus.h"
#include "src/app/HalfPageBase.h"
#include "src/app/TelecomLayouts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace telecom {

// One entry of the telecom page's panel table.
struct PanelEntry {
    int available = 0;
    int owner = 0;               // the test type that made the panel available
    std::uint32_t placement = 0; // bit 2(p-1): upper half of page p; the next bit: its lower half
    int lowerAllowed = 1;        // 0: the panel takes a whole sub-page
};
using PanelTable = std::array<PanelEntry, kPanelTableSize>;
using PageTitles = std::array<std::string, kPageCount>;

// What a sub-page asks of the telecom page and of the main window.
class TelecomLayoutOwner {
public:
    virtual ~TelecomLayoutOwner() = default;
    virtual void GetPanelTableAndPairs(PanelTable& table, PagePairs& pairs) = 0;
    virtual void SetPanelTableAndPairs(const PanelTable& table, const PagePairs& pairs) = 0;
    virtual void GetPageLayout(PanelTable& table, PagePairs& pairs, PageTitles& titles) = 0;
    virtual void ApplyPageLayout(const PanelTable& table, const PagePairs& pairs, int pageToShow,
                                 const PageTitles& titles) = 0;
    virtual void OpenPageConfigDialog(BYTE half) = 0;
    // The main window's child-window list.
    virtual void RegisterChildWindow(int dialogId, CWnd* window) = 0;
    virtual bool UnregisterChildWindow(CWnd* window) = 0;
};

} // namespace telecom

class CTelecomPageOneDlg : public CDialog, public HalfPageHost {
public:
    static constexpr int IDD = 151;
    static constexpr int IDC_SEPARATOR = 2199;
    static constexpr int kPulseMask = 46;
    static constexpr std::size_t kBufferSize = 4096;

    CTelecomPageOneDlg(CWnd* parent, telecom::TelecomLayoutOwner& owner, int pageNumber,
                       CUpdateDataStruct* data);
    ~CTelecomPageOneDlg() override;

    void CreateHalfPage(int id, BYTE position);
    void ApplyPair();
    void RefreshHalves();
    void PlaceFullPagePanel(int id);
    void ForwardEventToHalves(DWORD itemId, void* data);
    void EnableHalves(BOOL enable);
    void ReshowHalves();
    void CloseChildDialogs();
    void OpenPageConfig(int reserved, BYTE half) override;
    // Bold Tahoma, 11 pixels, made when the dialog initialises (none before).
    const QFont* GetPageFont() override { return m_pageFont.get(); }

    int PageNumber() const { return m_pageNumber; }
    int UpperId() const { return m_upperId; }
    int LowerId() const { return m_lowerId; }
    CzvtHalfPageBase* UpperPanel() const { return m_upper.get(); }
    CzvtHalfPageBase* LowerPanel() const { return m_lower.get(); }
    BYTE* Buffer(int panelId);

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    std::unique_ptr<CzvtHalfPageBase>& Half(int h) { return h == 1 ? m_upper : m_lower; }
    int& CurrentId(int h) { return h == 1 ? m_upperId : m_lowerId; }
    std::uint32_t Bit(int h) const { return 1u << (m_bitBase + h - 1); }
    void DropPanel(std::unique_ptr<CzvtHalfPageBase>& panel);
    // ApplyPair's step for both halves; answers whether a half was emptied or filled.
    bool RebuildHalves();
    // While shown, the window that has the focus is remembered before the halves are rebuilt and
    // given the focus back once they show again.
    void RememberFocus();
    void ShowHalves();

    telecom::TelecomLayoutOwner& m_owner;
    CUpdateDataStruct* m_pUDS;
    int m_pageNumber;
    BYTE m_bitBase;
    int m_bShown = 0;
    int m_upperId = 0;
    int m_lowerId = 0;
    std::unique_ptr<CzvtHalfPageBase> m_upper;
    std::unique_ptr<CzvtHalfPageBase> m_lower;
    ui::FocusMemo m_focus;
    std::vector<BYTE> m_txOverhead, m_rxOverhead;
    std::array<std::vector<BYTE>, telecom::kPanelTableSize> m_ownBuffers;
    telecom::PanelTable m_table{};
    telecom::PagePairs m_pairs{};
    telecom::PageTitles m_titles;
    int m_language = -1;
    std::unique_ptr<QFont> m_pageFont;
};
