#pragma once
// The datacom page's statistics tab: two sub-pages, one a half, chosen from an empty panel and,
// for each Ethernet port, a statistics analyzer, a frame-size view, a bandwidth graph and the
// gigabit BERT generator and analyzer. The datacom page's page table says which may be shown;
// the tab fills empty halves when it changes, routes data items to the sub-pages of their kind
// and opens the panel choice for a half.

#include "src/app/HalfPageBase.h"
#include "src/panels/ethernet/DatacomChild.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CTabDatacom;
class CzvtOnePageConfig;

namespace ethernet_stat {

// One sub-page kind: its id, the caption item of the panel-title table, its dialog and port.
struct SubPageRow {
    int id;
    int dialogId;
    int port; // 0: none
};
inline constexpr std::array<SubPageRow, 11> kSubPages = {{
    {0, 389, 0},
    {1, 359, 1},
    {2, 378, 1},
    {3, 379, 1},
    {4, 359, 2},
    {5, 378, 2},
    {6, 379, 2},
    {7, 383, 1},
    {8, 384, 1},
    {9, 383, 2},
    {10, 384, 2},
}};

// Which sub-pages a data item reaches, in order, and what they are handed.
enum class Hand { TestCase, Cache, Generator };
struct ItemRoute {
    DWORD item;
    std::array<int, 6> ids; // -1 ends the list
    Hand hand;
    BYTE port; // the generator's port index
};
inline constexpr std::array<ItemRoute, 9> kItemRoutes = {{
    {38, {1, 4, 7, 9, 8, 10}, Hand::TestCase, 0},
    {121, {1, -1, -1, -1, -1, -1}, Hand::Cache, 0},
    {122, {4, -1, -1, -1, -1, -1}, Hand::Cache, 0},
    {123, {3, 2, -1, -1, -1, -1}, Hand::Cache, 0},
    {124, {6, 5, -1, -1, -1, -1}, Hand::Cache, 0},
    {129, {7, -1, -1, -1, -1, -1}, Hand::Generator, 0},
    {130, {9, -1, -1, -1, -1, -1}, Hand::Generator, 1},
    {131, {8, -1, -1, -1, -1, -1}, Hand::Cache, 0},
    {132, {10, -1, -1, -1, -1, -1}, Hand::Cache, 0},
}};

// Makes the sub-page of a dialog id (359, 378, 379, 383, 384) for a port; a kind without a
// class gets a panel that says so.
using SubPageMaker =
    std::function<std::unique_ptr<CzvtHalfPageBase>(CWnd& tab, CUpdateDataStruct* data, int port)>;
void RegisterSubPageClass(int dialogId, SubPageMaker maker);
// True when the dialog id's class is installed (it shows no placeholder).
bool SubPageClassRegistered(int dialogId);

// A sub-page whose class is not in the program yet: it says so, keeps what it was handed and
// offers the panel choice.
class CEthernetSubPagePlaceholder : public CzvtHalfPageBase {
public:
    static constexpr int IDC_TEXT = 4239;
    static constexpr int IDC_BUTTON = 4240;
    // `pageId` names the panel (its item of the panel-title table).
    CEthernetSubPagePlaceholder(int pageId, int dialogId, CWnd& tab, CUpdateDataStruct* data,
                                int port);
    ~CEthernetSubPagePlaceholder() override;
    void OnTargetEvent(DWORD itemId, void* data) override;
    const std::vector<DWORD>& Items() const { return m_items; }
    int Port() const { return m_port; }

protected:
    void OnOK() override {}
    void OnCancel() override {}

private:
    ui::DialogTemplate m_template;
    HalfPageHost* m_tab;
    int m_port;
    std::vector<DWORD> m_items;
};

} // namespace ethernet_stat

class CTabEthernetStat : public ethernet_page::CDatacomChild, public HalfPageHost {
public:
    static constexpr int IDD = 357;
    static constexpr int IDC_PICTURE = 2199;
    static constexpr int kPictureBitmap = 194;

    CTabEthernetStat(CTabDatacom& page, ethernet::EthernetHost& host, CUpdateDataStruct* data);
    ~CTabEthernetStat() override;

    // --- the datacom page -----------------------------------------------------------------------
    void OnTargetEvent(DWORD itemId, void* record) override;
    void SyncWithPageTable() override;
    void EnableChild(BOOL enable) override { EnableTab(enable); }
    void EnableTab(BOOL enable);

    // --- the panel choice -----------------------------------------------------------------------
    void OpenPageConfig(int panelId, BYTE half) override;
    const QFont* GetPageFont() override;
    CzvtOnePageConfig* OpenChoice() const { return m_openChoice; }
    void ApplyPageSelection(BYTE upper, BYTE lower);
    void CopyPageTable(ethernet_page::EthernetPageTable& out) const;
    // The shown pair, upper first.
    const std::array<BYTE, 2>& CurrentPair() const { return m_pair; }

    int OwningTest() const { return m_owningTest; }
    // Clears every bandwidth graph the tab holds, both ports, both halves.
    void ResetGraphs();
    // The sub-page of an id in a half (1 upper, 2 lower), or null.
    CzvtHalfPageBase* SubPage(int id, int half) const;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    // The sub-pages go before the tab's window, which holds theirs.
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void DestroyAllHalves();
    void CreateHalf(int id, int half);
    void DestroyHalf(int id, int half);
    // Replaces the sub-page of a half and takes the new id.
    void Replace(int half, int id);
    std::unique_ptr<CzvtHalfPageBase>& Slot(int id, int half);

    CTabDatacom& m_page;
    ethernet::EthernetHost& m_host;
    CUpdateDataStruct* m_data;
    std::unique_ptr<QFont> m_font;
    // The choice dialog while it runs, null otherwise.
    CzvtOnePageConfig* m_openChoice = nullptr;
    std::array<BYTE, 2> m_pair{};
    BYTE m_shown = 0;
    int m_owningTest = -1;
    int m_language = -1;
    ethernet_page::EthernetPageTable m_table{};
    std::array<std::unique_ptr<CzvtHalfPageBase>, 22> m_slots;
};
