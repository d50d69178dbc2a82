// The datacom page's statistics tab and its sub-page slots.

#include "src/panels/ethernet/EthernetStatTab.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/OnePageConfig.h"
#include "src/controls/PageStyle.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/DatacomPage.h"
#include "src/panels/ethernet/EthernetPacketPages.h"
#include "src/text/PanelTitleTexts.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <map>
#include <mutex>
#include <string>

namespace ethernet_stat_tab {

using ui::ControlTemplate;
using ui::Ctl;

// The bar between the halves; the tab's window clips the 3 units it reaches past the tab.
constexpr ControlTemplate kControls[] = {
    {CTabEthernetStat::IDC_PICTURE,
     Ctl::Picture,
     "",
     0,
     false,
     {0, 152, 515, 7},
     CTabEthernetStat::kPictureBitmap},
};
constexpr ui::DialogTemplate kTemplate{CTabEthernetStat::IDD, 512, 307, kControls,
                                       ui::DlgKind::Child,    0,   ""};

// The bar between the halves: a raised band in the dialog colours.
QPixmap Separator(int) {
    return page_style::SeparatorBand(774, 10);
}

// The template names its picture by number, so the constructor calls this before Create. call_once
// keeps the registration single however many tabs are made.
void RegisterPicture() {
    static std::once_flag once;
    std::call_once(once, [] { ui::RegisterBitmap(CTabEthernetStat::kPictureBitmap, &Separator); });
}

// The map is built on first use, so a registration made during static initialisation elsewhere
// finds it ready whatever the order of the source files.
std::map<int, ethernet_stat::SubPageMaker>& Makers() {
    static std::map<int, ethernet_stat::SubPageMaker> makers;
    return makers;
}

const ControlTemplate kPlaceholderControls[] = {
    {ethernet_stat::CEthernetSubPagePlaceholder::IDC_TEXT,
     Ctl::Static,
     "This panel is not available yet.",
     ui::style::kAlignCenter,
     false,
     {150, 60, 212, 12}},
    {ethernet_stat::CEthernetSubPagePlaceholder::IDC_BUTTON,
     Ctl::TvkButton,
     "Panel Config.",
     0,
     false,
     {440, 2, 72, 12}},
};

// Guards the slot arithmetic: ids 0 to 10 in halves 1 and 2 are exactly the 22 slots of the tab.
bool Valid(int id, int half) {
    return id >= 0 && id <= 10 && (half == 1 || half == 2);
}

} // namespace ethernet_stat_tab

namespace ethernet_stat {

// A later maker for the same dialog id replaces the earlier one, and an empty one removes it.
// CreateHalf looks the maker up when it builds a page, so pages already on show stay as they are.
// Both ports of a kind share the entry, as the port is an argument of the maker.
void RegisterSubPageClass(int dialogId, SubPageMaker maker) {
    if (maker) {
        ethernet_stat_tab::Makers()[dialogId] = std::move(maker);
    } else {
        ethernet_stat_tab::Makers().erase(dialogId);
    }
}

bool SubPageClassRegistered(int dialogId) {
    return ethernet_stat_tab::Makers().count(dialogId) != 0;
}

// The template is a member because this one class stands in for several dialog ids. The cast from
// the window to HalfPageHost gives null when the tab is no such host, and the button then does
// nothing. The text is set after Create, as the control must exist by then.
CEthernetSubPagePlaceholder::CEthernetSubPagePlaceholder(int pageId, int dialogId, CWnd& tab,
                                                         CUpdateDataStruct* data, int port)
    : CzvtHalfPageBase(m_template, &tab, data),
      m_template{dialogId,           516, 166, ethernet_stat_tab::kPlaceholderControls,
                 ui::DlgKind::Child, 0,   ""},
      m_tab(dynamic_cast<HalfPageHost*>(&tab)), m_port(port) {
    MapClick(IDC_BUTTON, [this] {
        if (m_tab != nullptr) {
            m_tab->OpenPageConfig(Template().id, m_nHalf);
        }
    });
    Create(&tab);
    SetDlgItemText(IDC_TEXT,
                   std::string(g_strEthernetPanelTitles.Text(static_cast<std::size_t>(pageId))) +
                       ": this panel is not available yet.");
}

CEthernetSubPagePlaceholder::~CEthernetSubPagePlaceholder() {
    DestroyWindow();
}

// Keeps the ids in order of arrival, repeats included. The record is not kept: the tab hands over
// a pointer to a local that ends with the call.
void CEthernetSubPagePlaceholder::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    m_items.push_back(itemId);
}

} // namespace ethernet_stat

// The tab is a router between the datacom page and up to two visible sub-pages. OnInitDialog puts
// an empty panel in each half, SyncWithPageTable or ApplyPageSelection exchanges them, and
// OnTargetEvent passes data items on to those that exist.
CTabEthernetStat::CTabEthernetStat(CTabDatacom& page, ethernet::EthernetHost& host,
                                   CUpdateDataStruct* data)
    : CDatacomChild(ethernet_stat_tab::kTemplate, &page), m_page(page), m_host(host), m_data(data) {
    ethernet_stat_tab::RegisterPicture();
    Create(&page);
}

CTabEthernetStat::~CTabEthernetStat() {
    DestroyWindow();
}

void CTabEthernetStat::DestroyAllHalves() {
    for (int half : {1, 2}) {
        for (int id = 0; id <= 10; ++id) {
            DestroyHalf(id, half);
        }
    }
}

void CTabEthernetStat::OnDestroy() {
    DestroyAllHalves();
    CDatacomChild::OnDestroy();
}

// The index is id * 2 + (half - 1): id 4 in the lower half is 4 * 2 + 1 = 9. There is no range
// check, so callers test Valid() first; SubPage is the checked way to look.
std::unique_ptr<CzvtHalfPageBase>& CTabEthernetStat::Slot(int id, int half) {
    return m_slots[static_cast<std::size_t>(id * 2 + (half - 1))];
}

CzvtHalfPageBase* CTabEthernetStat::SubPage(int id, int half) const {
    if (!ethernet_stat_tab::Valid(id, half)) {
        return nullptr;
    }
    return m_slots[static_cast<std::size_t>(id * 2 + (half - 1))].get();
}

BOOL CTabEthernetStat::OnInitDialog() {
    m_font = std::make_unique<QFont>(ui::MakeFont("Tahoma", 11, true));
    CDialog::OnInitDialog();
    // The bar only separates the halves: it takes no clicks.
    if (QWidget* bar = GetDlgItem(IDC_PICTURE)->Widget()) {
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Without a test of type 61 to 66 the tab stays without sub-pages at this point, and SubPage
    // returns null for them.
    m_owningTest = ethernet_page::EthernetTestOwner(m_data, 61, 66);
    if (m_owningTest == -1) {
        return TRUE;
    }
    SetWindowContextHelpId(IDD);
    m_language = -1;
    m_shown = 0;
    // Set to the empty panel before the two CreateHalf calls, so that m_pair and the slots agree
    // from the start.
    m_pair = {0, 0};
    CreateHalf(0, 1);
    CreateHalf(0, 2);
    if (m_language != g_nLanguage) {
        m_language = g_nLanguage;
    }
    return TRUE;
}

void CTabEthernetStat::CreateHalf(int id, int half) {
    if (!ethernet_stat_tab::Valid(id, half)) {
        return;
    }
    // The empty panel may be asked for again where one already stands, so the old one is
    // unregistered and destroyed first. For the other ids Replace has removed the current page
    // before it comes here.
    if (id == 0) {
        DestroyHalf(0, half);
    }
    const ethernet_stat::SubPageRow& row = ethernet_stat::kSubPages[static_cast<std::size_t>(id)];
    std::unique_ptr<CzvtHalfPageBase> page;
    if (id == 0) {
        // Three sources in turn: the empty panel for id 0, the registered maker for the row's
        // dialog id, else the placeholder. Ids 1 and 4 both use dialog 359 and differ in the port
        // handed over.
        page = std::make_unique<CzvtHalfEmptyPage>(this, 1);
    } else if (const auto found = ethernet_stat_tab::Makers().find(row.dialogId);
               found != ethernet_stat_tab::Makers().end()) {
        page = found->second(*this, m_data, row.port);
    } else {
        page = std::make_unique<ethernet_stat::CEthernetSubPagePlaceholder>(id, row.dialogId, *this,
                                                                            m_data, row.port);
    }
    // A registered maker may return null; the slot then stays empty.
    if (!page) {
        return;
    }
    // Registered with the host, told its half and given the tab's visibility before the slot takes
    // it over. DestroyHalf undoes the registration, so a page must not leave its slot by another
    // way.
    m_host.RegisterChildWindow(row.dialogId, page.get());
    page->SetHalf(static_cast<BYTE>(half));
    page->ShowWindow(m_shown != 0 ? SW_SHOW : SW_HIDE);
    Slot(id, half) = std::move(page);
}

void CTabEthernetStat::DestroyHalf(int id, int half) {
    if (!ethernet_stat_tab::Valid(id, half) || !Slot(id, half)) {
        return;
    }
    // Taken out of the slot first, so SubPage already returns null while the window is torn down.
    // The host forgets the pointer before the page goes; the object itself is deleted at the end
    // of this function.
    std::unique_ptr<CzvtHalfPageBase> page = std::move(Slot(id, half));
    m_host.UnregisterChildWindow(page.get());
    page->DestroyWindow();
}

// `half` must be 1 or 2, since it indexes m_pair unchecked. The old id is needed to find the page
// to destroy, so m_pair changes last.
void CTabEthernetStat::Replace(int half, int id) {
    BYTE& current = m_pair[static_cast<std::size_t>(half - 1)];
    DestroyHalf(current, half);
    CreateHalf(id, half);
    current = static_cast<BYTE>(id);
}

void CTabEthernetStat::ApplyPageSelection(BYTE upper, BYTE lower) {
    const std::array<BYTE, 2> chosen = {upper, lower};
    for (int half : {1, 2}) {
        const BYTE id = chosen[static_cast<std::size_t>(half - 1)];
        // An id above 10 leaves that half as it is, while 0 is a real choice and brings the empty
        // panel. An unchanged id is passed over, which keeps the page and what it shows.
        if (id > 10) {
            continue;
        }
        if (id != m_pair[static_cast<std::size_t>(half - 1)]) {
            Replace(half, id);
        }
    }
}

void CTabEthernetStat::CopyPageTable(ethernet_page::EthernetPageTable& out) const {
    m_page.CopyPageTable(out);
}

void CTabEthernetStat::SyncWithPageTable() {
    m_page.CopyPageTable(m_table);
    m_table[0][0] = 1;
    const auto available = [this](int id) { return m_table[static_cast<std::size_t>(id)][0] == 1; };
    int changes = 0;
    // One pass both fills empty halves and empties those whose page is no longer available, with
    // at most two changes. From the pair {0, 0} with pages 1 and 4 available it ends at {1, 4}.
    for (int id = 1; id <= 10 && changes < 2; ++id) {
        if (available(id)) {
            if (m_pair[0] == 0) {
                Replace(1, id);
                ++changes;
            } else if (m_pair[1] == 0) {
                Replace(2, id);
                ++changes;
            }
        } else if (m_pair[0] == id) {
            Replace(1, 0);
            ++changes;
        } else if (m_pair[1] == id) {
            Replace(2, 0);
            ++changes;
        }
    }
    // The first pass may use up its two changes on emptying. From {1, 2} with just 3 and 4
    // available it stops at {0, 0}, and the pass below makes {3, 4}. A single available page is
    // put in both halves.
    if (m_pair[0] != 0 && m_pair[1] != 0) {
        return;
    }
    changes = 0;
    for (int id = 1; id <= 10 && changes < 2; ++id) {
        if (!available(id)) {
            continue;
        }
        if (m_pair[0] == 0) {
            Replace(1, id);
            ++changes;
        } else if (m_pair[1] == 0) {
            Replace(2, id);
            ++changes;
        }
    }
}

void CTabEthernetStat::OnShowWindow(BOOL show) {
    // Kept for CreateHalf, which shows or hides a new page by it.
    m_shown = show ? 1 : 0;
    if (show) {
        SetFocus();
    }
    for (int id = 1; id <= 10; ++id) {
        for (int half : {1, 2}) {
            if (CzvtHalfPageBase* page = SubPage(id, half)) {
                page->ShowWindow(m_shown != 0 ? SW_SHOW : SW_HIDE);
            }
        }
    }
}

void CTabEthernetStat::EnableTab(BOOL enable) {
    EnableWindow(enable);
}

void CTabEthernetStat::OnTargetEvent(DWORD itemId, void* record) {
    (void)record;
    // Takes the first route for the item and returns after it; an item without a route is dropped.
    // Item 38, for example, reaches pages 1, 4, 7, 9, 8 and 10 in that order, in whichever halves
    // they stand.
    for (const ethernet_stat::ItemRoute& route : ethernet_stat::kItemRoutes) {
        if (route.item != itemId) {
            continue;
        }
        TEST_CASE_CONFIG testCase{};
        GIGA_BERT_GENERATOR_CONFIG generator{};
        // Stays null for a Cache route, whose pages fetch their own data, and also when there is
        // no data object. Otherwise it points at a local above, so a page must copy what it wants
        // to keep.
        void* handed = nullptr;
        if (m_data != nullptr && route.hand == ethernet_stat::Hand::TestCase) {
            m_data->GetTestCaseConfig(testCase, 0);
            handed = &testCase;
        } else if (m_data != nullptr && route.hand == ethernet_stat::Hand::Generator) {
            m_data->GetGigaBertGeneratorConfig(generator, route.port);
            handed = &generator;
        }
        for (int id : route.ids) {
            if (id < 0) {
                break;
            }
            for (int half : {1, 2}) {
                if (CzvtHalfPageBase* page = SubPage(id, half)) {
                    page->OnTargetEvent(itemId, handed);
                }
            }
        }
        return;
    }
}

namespace ethernet_stat_tab {

// The tab as the single-panel choice dialog sees it.
class PageChoiceHost : public app::OnePageConfigHost {
public:
    PageChoiceHost(CTabEthernetStat& tab, ethernet::EthernetHost& host)
        : m_tab(tab), m_host(host) {}
    std::array<BYTE, 2> CurrentChoice() override { return m_tab.CurrentPair(); }
    // Copies four words a row into the dialog's own table type. The loop runs over the dialog's
    // table, so the tab's table must have at least as many rows.
    void CopyPageTable(app::OnePageTable& table) override {
        ethernet_page::EthernetPageTable own{};
        m_tab.CopyPageTable(own);
        for (std::size_t i = 0; i < table.size(); ++i) {
            for (std::size_t w = 0; w < 4; ++w) {
                table[i].words[w] = static_cast<std::uint32_t>(own[i][w]);
            }
        }
    }
    void ApplyPageSelection(const std::array<BYTE, 2>& choice) override {
        m_tab.ApplyPageSelection(choice[0], choice[1]);
    }
    QFont GetPageFont() override {
        const QFont* font = m_tab.GetPageFont();
        return font != nullptr ? *font : QFont();
    }
    void ShowContextHelp(DWORD contextId) override { m_host.ShowContextHelp(contextId); }

private:
    CTabEthernetStat& m_tab;
    ethernet::EthernetHost& m_host;
};

} // namespace ethernet_stat_tab

// The dialog chooses for both halves at once, so neither the panel nor the half that asked
// matters. The host adapter is declared before the dialog and so outlives it.
void CTabEthernetStat::OpenPageConfig(int panelId, BYTE half) {
    (void)panelId;
    (void)half;
    ui::CWaitCursor wait;
    ethernet_stat_tab::PageChoiceHost host(*this, m_host);
    CzvtOnePageConfig dialog(host, this, m_data);
    // Points at a local, so it is valid just while DoModal runs and is cleared right after.
    m_openChoice = &dialog;
    dialog.DoModal();
    m_openChoice = nullptr;
}

void CTabEthernetStat::ResetGraphs() {
    // Ids 3 and 6 are the graph rows of kSubPages, one for each port. The cast gives null for an
    // empty slot and for a placeholder, so both are passed over.
    for (int id : {3, 6}) {
        for (int half : {1, 2}) {
            if (auto* graph = dynamic_cast<CzvtEthernetPacketGraph*>(SubPage(id, half))) {
                graph->ResetGraph();
            }
        }
    }
}

// The tab keeps ownership of the font; the pointer is null until OnInitDialog has made it.
const QFont* CTabEthernetStat::GetPageFont() {
    return m_font.get();
}
