// The datacom page: children by port owner, the page table, tab switching and item delivery.

#include "src/panels/ethernet/DatacomPage.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "src/controls/PageStyle.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkSlaveDlg.h"
#include "src/text/PanelTitleTexts.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <mutex>

namespace datacom_page {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;

// A static control sends STN_CLICKED only with the notify style. The constructor maps that message
// for the five tab areas, so without the style no tab would react to a click.
constexpr UINT kClickArea = st::kStaticNotify;
constexpr ControlTemplate kControls[] = {
    {CTabDatacom::IDC_STRIP, Ctl::Picture, "", 0, false, {0, 2, 524, 16}, CTabDatacom::kStartStrip},
    {1000, Ctl::Static, "", kClickArea, false, {27, 5, 65, 12}},
    {1001, Ctl::Static, "", kClickArea, false, {108, 5, 65, 12}},
    {1002, Ctl::Static, "", kClickArea, false, {189, 5, 65, 12}},
    {1003, Ctl::Static, "", kClickArea, false, {270, 5, 65, 12}},
    {1017, Ctl::Static, "", kClickArea, false, {356, 5, 65, 12}},
    {CTabDatacom::IDC_LEFT_BORDER, Ctl::Picture, "", 0, false, {0, 18, 3, 310}, 218},
    {CTabDatacom::IDC_BOTTOM_BORDER, Ctl::Picture, "", 0, false, {3, 326, 515, 4}, 220},
    {CTabDatacom::IDC_RIGHT_BORDER, Ctl::Picture, "", 0, false, {518, 18, 3, 310}, 219},
};

constexpr ui::DialogTemplate kTemplate{CTabDatacom::IDD,   524, 332, kControls,
                                       ui::DlgKind::Child, 0,   ""};

// Caption label rectangles (left, top, right, bottom, pixels) of tabs 1 to 5.
constexpr int kLabelRects[5][4] = {
    {35, 7, 126, 24}, {165, 7, 256, 24}, {278, 7, 369, 24}, {410, 7, 501, 24}, {524, 7, 615, 24},
};
// Where the children lie in the page (pixels).
constexpr int kChildLeft = 6;
constexpr int kChildTop = 28;

constexpr int kStripWidth = 786;
constexpr int kStripHeight = 26;

// The strip with tab `front` (1 to 5, 0 none) in front of the others.
QPixmap Strip(int resourceId) {
    // Strip ids follow the tab number from 368: id 370 puts tab 2 in front. The start strip is
    // handled apart and gives 0, no tab in front.
    const int front = resourceId == CTabDatacom::kStartStrip ? 0 : resourceId - 368;
    return page_style::TabStrip(kLabelRects, 5, front, kStripWidth, kStripHeight);
}

void RegisterBitmaps() {
    page_style::RegisterFrameBorders();
    static std::once_flag once;
    std::call_once(once, [] {
        ui::RegisterBitmap(CTabDatacom::kStartStrip, &Strip);
        for (int id : CTabDatacom::kStripBitmaps) {
            ui::RegisterBitmap(id, &Strip);
        }
    });
}

// Types 61 to 63 are link tests, for which RebuildTabs creates all five children; for the BERT
// types 64 to 66 it creates tab 5 alone.
bool IsLinkType(DWORD type) {
    return type >= 61 && type <= 63;
}
bool IsBertType(DWORD type) {
    return type >= 64 && type <= 66;
}

// The page-table entries a test type makes available.
struct Availability {
    DWORD type;
    int first;
    int last;
};
// Both ends are included. Type 63 covers what 61 and 62 cover together (1 to 6), and 66 what 64
// and 65 do (7 to 10). Entry 0 is in no row, so SetPageAvailability never touches it.
constexpr Availability kAvailability[] = {
    {61, 1, 3}, {62, 4, 6}, {63, 1, 6}, {64, 7, 8}, {65, 9, 10}, {66, 7, 10},
};

} // namespace datacom_page

CTabDatacom::CTabDatacom(CWnd* mainWindow, ethernet::EthernetHost& host, CUpdateDataStruct* data)
    : CTravikPageBase(datacom_page::kTemplate, nullptr, data), m_host(host) {
    // The bitmaps are registered before Create because the template refers to the start strip and
    // borders by resource id.
    datacom_page::RegisterBitmaps();
    MapCommand(1000, STN_CLICKED, [this] { OnPerformanceTab(); });
    MapCommand(1001, STN_CLICKED, [this] { OnSlaveTab(); });
    MapCommand(1002, STN_CLICKED, [this] { OnToolsTab(); });
    MapCommand(1003, STN_CLICKED, [this] { OnTrafficTab(); });
    MapCommand(1017, STN_CLICKED, [this] { OnAnalysisTab(); });
    Create(mainWindow);
    MoveWindow(9, 29, 782, 533);
}

CTabDatacom::~CTabDatacom() {
    // Labels and children go before the page's own window, and CloseChild takes each child off the
    // host's list before it is deleted.
    for (auto& label : m_labels) {
        label.reset();
    }
    for (std::size_t slot = 0; slot < m_children.size(); ++slot) {
        CloseChild(slot);
    }
    DestroyWindow();
}

BOOL CTabDatacom::OnInitDialog() {
    CDialog::OnInitDialog();
    // With both owners at -1, a test that already holds a port counts as a new owner when
    // RebuildTabs compares, so its tabs are created.
    m_portOwner = {-1, -1};
    m_font = std::make_unique<QFont>(ui::MakeFont("Tahoma", -11, true));
    for (auto& child : m_children) {
        child.reset();
    }
    for (std::size_t entry = 0; entry < m_pageTable.size(); ++entry) {
        m_pageTable[entry][0] = entry == 0 ? 1 : 0;
        m_pageTable[entry][2] = 0;
        m_pageTable[entry][3] = 1;
    }
    m_nCurrentTab = 1;
    // The strip and the borders lie under the click areas and labels and take no clicks.
    for (int id : {IDC_STRIP, IDC_LEFT_BORDER, IDC_BOTTOM_BORDER, IDC_RIGHT_BORDER}) {
        if (QWidget* widget = GetDlgItem(id)->Widget()) {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget->lower();
        }
    }
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        auto label = std::make_unique<CTabOneDlg>(this);
        label->SetText(g_strDatacomTabNames.Text(i));
        const int* r = datacom_page::kLabelRects[i];
        label->MoveToRect(r[0], r[1], r[2], r[3]);
        // The click zone under the label takes the clicks.
        if (QWidget* widget = label->Widget()) {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_labels[i] = std::move(label);
    }
    TEST_CASE_CONFIG fresh{};
    if (DataLayer() != nullptr) {
        DataLayer()->GetTestCaseConfig(fresh, 0);
    }
    if (TypesDiffer(fresh)) {
        RebuildTabs();
    }
    return TRUE;
}

// A test number other than 0 or 1, such as the owner value -1, gives type 0, which matches no
// availability row and no type range.
DWORD CTabDatacom::TypeOf(const TEST_CASE_CONFIG& config, int test) const {
    if (test == 0) {
        return config.test1Type;
    }
    if (test == 1) {
        return config.test2Type;
    }
    return 0;
}

// Compares just the two test types, so a change to other settings causes no rebuild. m_testCase
// holds what the last rebuild took over, not the current state.
bool CTabDatacom::TypesDiffer(const TEST_CASE_CONFIG& fresh) const {
    return TypeOf(fresh, 0) != TypeOf(m_testCase, 0) || TypeOf(fresh, 1) != TypeOf(m_testCase, 1);
}

// Tabs count from 1 and slots from 0: tab 5 is slot 4. Null also means a tab without a child at
// present, so callers must check.
ethernet_page::CDatacomChild* CTabDatacom::Child(int tab) const {
    if (tab < 1 || tab > 5) {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(tab - 1)].get();
}

CTabOneDlg* CTabDatacom::TabLabel(int tab) const {
    if (tab < 1 || tab > 5) {
        return nullptr;
    }
    return m_labels[static_cast<std::size_t>(tab - 1)].get();
}

int CTabDatacom::StripBitmap() {
    return Control<CStatic>(IDC_STRIP).GetBitmapId();
}

// Does nothing when the slot is taken, so both ports can ask for the same children in one rebuild.
void CTabDatacom::CreateChild(std::size_t slot) {
    if (m_children[slot]) {
        return;
    }
    const int id = kChildIds[slot];
    std::unique_ptr<ethernet_page::CDatacomChild> child;
    if (slot == 0) {
        child = std::make_unique<CEthernetLinkPerformDlg>(*this, m_host, DataLayer());
    } else if (slot == 1) {
        child = std::make_unique<CEthernetLinkSlaveDlg>(*this, m_host, DataLayer());
    } else if (const ethernet_page::DatacomTabMaker* maker = ethernet_page::DatacomTabClassOf(id)) {
        child = (*maker)(*this, m_host, DataLayer());
    } else {
        child = std::make_unique<ethernet_page::CDatacomPlaceholderTab>(id, this);
    }
    // A maker may return null; the slot then stays empty and the tab shows no window.
    if (!child) {
        return;
    }
    child->MoveWindow(datacom_page::kChildLeft, datacom_page::kChildTop,
                      ui::DluToPixelsX(child->Template().cx),
                      ui::DluToPixelsY(child->Template().cy));
    // The children share one place in the page, so each starts hidden until ShowSelectedTab picks
    // one.
    child->ShowWindow(SW_HIDE);
    m_host.RegisterChildWindow(id, child.get());
    m_children[slot] = std::move(child);
}

void CTabDatacom::CloseChild(std::size_t slot) {
    if (!m_children[slot]) {
        return;
    }
    // The slot is emptied first, so Child() already returns null for this tab while the host and
    // the window are dealt with. The local pointer keeps the object alive until DestroyWindow is
    // done.
    std::unique_ptr<ethernet_page::CDatacomChild> child = std::move(m_children[slot]);
    m_host.UnregisterChildWindow(child.get());
    child->DestroyWindow();
}

// The type comes from m_testCase, so the order of calls matters: withdraw the entries of an old
// type before m_testCase is overwritten, and offer those of a new type after.
void CTabDatacom::SetPageAvailability(int test, int flag) {
    const DWORD type = TypeOf(m_testCase, test);
    for (const datacom_page::Availability& row : datacom_page::kAvailability) {
        if (row.type != type) {
            continue;
        }
        for (int entry = row.first; entry <= row.last; ++entry) {
            m_pageTable[static_cast<std::size_t>(entry)][0] = flag;
        }
    }
}

// Brings children, page table and current tab in line with the port owners. Each port is compared
// with the owner noted in m_portOwner and falls into one of three cases: it was released, it got
// another owner, or its owner stayed and the test type changed.
void CTabDatacom::RebuildTabs() {
    CUpdateDataStruct* data = DataLayer();
    uds::ResourceOwnership ownership{};
    ownership.fill(-1);
    if (data != nullptr) {
        data->GetResourceOwnership(ownership);
    }
    const std::array<int, 2> owners = {ownership[11], ownership[12]};
    for (std::size_t port = 0; port < 2; ++port) {
        const int now = owners[port];
        const int old = m_portOwner[port];
        TEST_CASE_CONFIG fresh{};
        if (data != nullptr) {
            data->GetTestCaseConfig(fresh, 0);
        }
        if (old != now && now == -1) {
            // This check needs the old test case, since the fresh one may no longer hold the
            // released test's type. Tab 5 also serves BERT tests, so it is handled separately
            // below.
            if (datacom_page::IsLinkType(TypeOf(m_testCase, old))) {
                for (std::size_t slot = 0; slot < 4; ++slot) {
                    CloseChild(slot);
                }
            }
            if (m_children[4]) {
                SetPageAvailability(old, 0);
                m_children[4]->SyncWithPageTable();
            }
            if (owners[0] == -1 && owners[1] == -1 && m_children[4]) {
                CloseChild(4);
                if (m_nCurrentTab == 5) {
                    m_nCurrentTab = 1;
                }
            }
            m_portOwner[port] = -1;
            m_testCase = fresh;
        } else if (old != now) {
            m_testCase = fresh;
            m_portOwner[port] = now;
            const DWORD type = TypeOf(m_testCase, now);
            if (datacom_page::IsLinkType(type)) {
                for (std::size_t slot = 0; slot < m_children.size(); ++slot) {
                    CreateChild(slot);
                }
            } else if (datacom_page::IsBertType(type)) {
                CreateChild(4);
                // A BERT test alone creates just tab 5, so that becomes current; if the link panel
                // exists, the current tab is left as it is.
                if (!m_children[0]) {
                    m_nCurrentTab = 5;
                }
            }
            if (m_children[4]) {
                SetPageAvailability(now, 1);
                m_children[4]->SyncWithPageTable();
            }
        } else if (old != -1 && TypeOf(fresh, old) != TypeOf(m_testCase, old)) {
            // Withdraw by the old type, then offer by the new: going from 61 to 62 clears entries
            // 1 to 3 and sets 4 to 6. With the assignment first, entries 1 to 3 would stay set.
            SetPageAvailability(old, 0);
            m_testCase = fresh;
            SetPageAvailability(old, 1);
            // The statistics tab is told as well, or it would keep offering the sub-pages of
            // the type the test no longer has.
            if (m_children[4]) {
                m_children[4]->SyncWithPageTable();
            }
        }
    }
    if (m_portOwner[0] == -1 && m_portOwner[1] == -1) {
        OnPerformanceTab();
    } else if (m_bShown != 0 && Child(m_nCurrentTab) == nullptr) {
        int first = 0;
        for (int tab = 1; tab <= 5 && first == 0; ++tab) {
            if (Child(tab) != nullptr) {
                first = tab;
            }
        }
        if (first == 0) {
            OnPerformanceTab();
        } else {
            m_nCurrentTab = static_cast<BYTE>(first);
        }
    }
    // A shown page shows the strip and the window of the tab it now has. Showing the current
    // tab's window alone would leave the strip with the picture of the tab that was current
    // before (a gigabit BERT test makes tab 5 current under tab 1's picture) and the window of
    // a tab no longer current on screen: the whole tab selection is drawn again instead.
    if (m_bShown != 0) {
        ShowSelectedTab();
    }
}

// A request for the current tab is dropped without redrawing, which is why RebuildTabs calls
// ShowSelectedTab itself. The host can hold the page on its tab by having PageSwitching return 0.
void CTabDatacom::SelectTab(int tab, bool condition) {
    // A refused tab is ignored silently.
    if (tab == m_nCurrentTab || m_host.PageSwitching() == 0 || !condition) {
        return;
    }
    m_nCurrentTab = static_cast<BYTE>(tab);
    ShowSelectedTab();
}

// Allowed when the test case as it is now has a link test, or when no port is owned. A BERT test
// alone, such as type 64, refuses it.
void CTabDatacom::OnPerformanceTab() {
    TEST_CASE_CONFIG fresh{};
    if (DataLayer() != nullptr) {
        DataLayer()->GetTestCaseConfig(fresh, 0);
    }
    const bool linkTest =
        datacom_page::IsLinkType(fresh.test1Type) || datacom_page::IsLinkType(fresh.test2Type);
    SelectTab(1, linkTest || (m_portOwner[0] == -1 && m_portOwner[1] == -1));
}

void CTabDatacom::OnSlaveTab() {
    // Read again at each click, so a changed interface mode counts at once. Without a data layer
    // the last values stand.
    if (DataLayer() != nullptr) {
        DataLayer()->GetInterfaceSetup(m_interfaceSetup);
    }
    SelectTab(2, m_interfaceSetup.InterfaceMode == 0);
}

// The ping tab is reached like the others, or a link test could never show it.
void CTabDatacom::OnToolsTab() {
    SelectTab(3, true);
}

void CTabDatacom::OnTrafficTab() {
    SelectTab(4, true);
}

void CTabDatacom::OnAnalysisTab() {
    SelectTab(5, true);
}

void CTabDatacom::ShowTabWindow(int tab, int command) {
    if (ethernet_page::CDatacomChild* child = Child(tab)) {
        child->ShowWindow(command);
    }
}

void CTabDatacom::ShowSelectedTab() {
    // Hiding all five first leaves at most one child visible, whichever tab was shown before.
    for (int tab = 1; tab <= 5; ++tab) {
        ShowTabWindow(tab, SW_HIDE);
    }
    // A tab whose test is not in the test case stays empty.
    ShowTabWindow(m_nCurrentTab, SW_SHOW);
    auto& strip = Control<CStatic>(IDC_STRIP);
    strip.SetBitmapId(368 + m_nCurrentTab);
    strip.ShowWindow(SW_SHOW);
    for (auto& label : m_labels) {
        if (label) {
            label->ShowWindow(SW_HIDE);
            label->ShowWindow(SW_SHOW);
        }
    }
}

void CTabDatacom::OnShowWindow(BOOL show) {
    // Set before RebuildTabs runs, because that reads it to decide whether to draw the tab
    // selection.
    m_bShown = show ? 1 : 0;
    if (!show) {
        ShowTabWindow(m_nCurrentTab, SW_HIDE);
        return;
    }
    SetFocus();
    TEST_CASE_CONFIG fresh{};
    if (DataLayer() != nullptr) {
        DataLayer()->GetTestCaseConfig(fresh, 0);
    }
    if (TypesDiffer(fresh)) {
        RebuildTabs();
    }
    ShowSelectedTab();
}

void CTabDatacom::OnTargetEvent(DWORD itemId, void* record) {
    // The tabs are rebuilt before the item is passed on, so children created by this change
    // receive it too and closed ones do not.
    if (itemId == 38) {
        TEST_CASE_CONFIG fresh{};
        if (DataLayer() != nullptr) {
            DataLayer()->GetTestCaseConfig(fresh, 0);
        }
        if (TypesDiffer(fresh)) {
            RebuildTabs();
        }
    }
    for (auto& child : m_children) {
        if (child) {
            child->OnTargetEvent(itemId, record);
        }
    }
}

// Either slot can be empty: a BERT test alone creates only slot 4.
void CTabDatacom::EnablePage(BOOL enable) {
    if (m_children[0]) {
        m_children[0]->EnableChild(enable);
    }
    if (m_children[4]) {
        m_children[4]->EnableChild(enable);
    }
}
