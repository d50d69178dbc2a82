// The tools page: its tabs, the tab strip, switching and routing.

#include "src/system/TabTools.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/system/TabOptions.h"
#include "src/text/PanelTitleTexts.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <map>
#include <mutex>

namespace tab_tools {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;

// A static with this style reports clicks, which the constructor maps to SelectTab through
// STN_CLICKED.
constexpr UINT kClickArea = st::kStaticNotify;
// Rectangles are left, top, width and height in template units, not pixels: the page is 523 wide
// here but 782 pixels once the constructor has moved it. The last number of a picture row is its
// bitmap id, which must be one that RegisterBitmaps covers.
constexpr ControlTemplate kControls[] = {
    {CTabTools::IDC_STRIP, Ctl::Picture, "", 0, false, {0, 2, 523, 16}, 313},
    {1000, Ctl::Static, "", kClickArea, true, {21, 5, 65, 12}},
    {1001, Ctl::Static, "", kClickArea, true, {103, 5, 65, 12}},
    {1002, Ctl::Static, "", kClickArea, true, {184, 5, 65, 12}},
    {1003, Ctl::Static, "", kClickArea, true, {268, 5, 65, 12}},
    {1017, Ctl::Static, "", kClickArea, true, {352, 5, 65, 12}},
    {1022, Ctl::Static, "", kClickArea, true, {435, 5, 65, 12}},
    {CTabTools::IDC_LEFT_BORDER, Ctl::Picture, "", 0, false, {0, 17, 3, 312}, 218},
    {CTabTools::IDC_BOTTOM_BORDER, Ctl::Picture, "", 0, false, {3, 324, 515, 4}, 220},
    {CTabTools::IDC_RIGHT_BORDER, Ctl::Picture, "", 0, false, {518, 17, 3, 312}, 219},
};
constexpr ui::DialogTemplate kTemplate{CTabTools::IDD,     523, 332, kControls,
                                       ui::DlgKind::Child, 0,   ""};

// Caption label rectangles (left, top, right, bottom) of tabs 1 to 6.
constexpr int kLabelRects[system_pages::kTabCount][4] = {
    {35, 7, 126, 24},  {155, 7, 246, 24}, {278, 7, 369, 24},
    {405, 7, 496, 24}, {530, 7, 621, 24}, {654, 7, 745, 24},
};
// Where the tabs lie in the page (pixels).
constexpr int kTabLeft = 5;
// These values are pixels. The left offset and the width agree with the 5 pixel side borders and
// the 773 pixel bottom border that Border draws, so a change here has to be made there too.
constexpr int kTabTop = 26;
constexpr int kTabWidth = 773;
constexpr int kTabHeight = 500;

// The items the page routes, and the tabs each goes to, in order.
struct Route {
    DWORD item;
    // Places left out of a row are filled with 0, so item 112 holds the options tab, 0, 0. Item 38
    // fills all three places and has no closing 0; there the array's end stops the loop.
    std::array<int, 3> tabs; // dialog ids, 0 ends the list
};
// Give an item one row only: OnTargetEvent returns after the first match, so a second row for the
// same item would have no effect.
constexpr Route kRoutes[] = {
    {38, {system_pages::kOptionsTab, system_pages::kVersionsTab, system_pages::kDiagnosticTab}},
    {112, {system_pages::kOptionsTab}},
    {139, {system_pages::kOptionsTab}},
    {141, {system_pages::kEnvAlarmsTab}},
    {142, {system_pages::kEnvAlarmsTab}},
    {143, {system_pages::kEnvAlarmsTab}},
    {151, {system_pages::kEnvAlarmsTab}},
    {157, {system_pages::kOptionsTab}},
    {173, {system_pages::kDiagnosticTab}},
    {174, {system_pages::kDiagnosticTab}},
    {176, {system_pages::kSettingsTab}},
    {177, {system_pages::kSettingsTab}},
};

constexpr COLORREF kFace = ui::kPageColor;

// A COLORREF keeps red in its low byte and blue in its third, the reverse of the usual RRGGBB
// notation. 0xC0B0A4 therefore gives red 0xA4, green 0xB0 and blue 0xC0.
QColor Colour(COLORREF c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The strip with tab `front` (1 to 6) in front of the others.
QPixmap Strip(int resourceId) {
    // Bitmap ids run in step with the tabs: 315 - 313 + 1 puts tab 3 in front.
    const int front = resourceId - CTabTools::kFirstStripBitmap + 1;
    QPixmap pixmap(CTabTools::kStripWidth, CTabTools::kStripHeight);
    pixmap.fill(Colour(kFace));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    // The base line goes on row 25 before any tab is painted, so that the fill of the front tab
    // can cover it.
    painter.drawLine(0, CTabTools::kStripHeight - 1, CTabTools::kStripWidth,
                     CTabTools::kStripHeight - 1);
    for (int tab = 1; tab <= system_pages::kTabCount; ++tab) {
        const int* r = kLabelRects[tab - 1];
        // The tab reaches 12 pixels past its label on both sides. Label 1 spans 35 to 126, so its
        // tab starts at 23 and is 115 wide, ending at pixel 137; tab 2 starts at 143. Rows run
        // from 2 to 25, the last row of the strip.
        const QRect area(r[0] - 12, 2, r[2] - r[0] + 24, CTabTools::kStripHeight - 2);
        const bool inFront = tab == front;
        painter.fillRect(area, inFront ? Colour(kFace) : Colour(0xC0B0A4));
        painter.setPen(Qt::white);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        // White on the top and left with dark grey on the right makes the tab look raised.
        painter.setPen(Qt::darkGray);
        painter.drawLine(area.topRight(), area.bottomRight());
        if (inFront) {
            // The front tab opens into the page below it.
            painter.setPen(Colour(kFace));
            painter.drawLine(area.left() + 1, area.bottom(), area.right() - 1, area.bottom());
        }
    }
    return pixmap;
}

// Draws all three borders, told apart by id: 220 is the horizontal one, 218 the left and 219 the
// right.
QPixmap Border(int resourceId) {
    const bool bottom = resourceId == 220;
    QPixmap pixmap(bottom ? 773 : 5, bottom ? 7 : 507);
    pixmap.fill(Colour(kFace));
    QPainter painter(&pixmap);
    // Light on the left and dark on the right and bottom continue the raised look of the tabs down
    // around the page.
    painter.setPen(resourceId == 218 ? Qt::white : Qt::darkGray);
    if (bottom) {
        painter.drawLine(0, 3, pixmap.width(), 3);
    } else {
        // Column 2 is the middle of the 5 pixel width, as row 3 is of the bottom border's 7 pixel
        // height.
        painter.drawLine(2, 0, 2, pixmap.height());
    }
    return pixmap;
}

// What gets registered are drawing functions, not pictures; Strip and Border work out from the id
// they are handed what to draw. The constructor calls this before Create, so the ids named in the
// template are known by the time its controls are made.
void RegisterBitmaps() {
    static std::once_flag once;
    // Each page constructed comes through here, but the registration is shared by the whole
    // process and is done once.
    std::call_once(once, [] {
        for (int id = CTabTools::kFirstStripBitmap;
             id < CTabTools::kFirstStripBitmap + system_pages::kTabCount; ++id) {
            ui::RegisterBitmap(id, &Strip);
        }
        for (int id : {218, 219, 220}) {
            ui::RegisterBitmap(id, &Border);
        }
    });
}

} // namespace tab_tools

CTabTools::CTabTools(CWnd* mainWindow, system_pages::ToolsPageHost& host, CUpdateDataStruct* data,
                     CMacro* macro)
    : CTravikPageBase(tab_tools::kTemplate, nullptr, data), m_host(host), m_hMacro(macro) {
    tab_tools::RegisterBitmaps();
    for (int i = 0; i < system_pages::kTabCount; ++i) {
        const int index = i + 1;
        // The handler captures its own copy of the 1-based index, as the loop variable is gone
        // when a click arrives. Control 1017 stands at position 4 and so selects tab 5.
        MapCommand(IDC_CLICK_AREAS[i], STN_CLICKED, [this, index] { SelectTab(index); });
    }
    Create(mainWindow);
    MoveWindow(9, 29, 782, 533);
}

// Works on m_tabs directly rather than through TabById, which would build a tab still waiting just
// to destroy it.
CTabTools::~CTabTools() {
    for (int id : system_pages::kDestructionOrder) {
        // Every id in kDestructionOrder has to be in kToolsTabs, because SlotOf answers an unknown
        // id with kTabCount, one past the last slot.
        const std::size_t slot = SlotOf(id);
        if (m_tabs[slot]) {
            // The host holds a plain pointer, so it has to let go of the tab before the tab is
            // deleted.
            m_host.UnregisterChildWindow(m_tabs[slot].get());
            m_tabs[slot].reset();
        }
    }
    // The labels were made with this page as parent and are released while its window still
    // exists.
    for (auto& label : m_labels) {
        label.reset();
    }
    DestroyWindow();
}

std::size_t CTabTools::SlotOf(int dialogId) const {
    for (std::size_t i = 0; i < system_pages::kToolsTabs.size(); ++i) {
        if (system_pages::kToolsTabs[i].dialogId == dialogId) {
            return i;
        }
    }
    // One past the last slot serves as "not found"; callers that take ids from outside compare
    // with it before indexing.
    return system_pages::kTabCount;
}

BOOL CTabTools::OnInitDialog() {
    CDialog::OnInitDialog();
    // 1
    m_bShown = 0;
    // 0 means that no tab is current. It lets the SelectTab(1) at the end get past the test for
    // the tab already in front; that call still needs the host to allow page switching.
    m_nCurrentTab = 0;
    m_nTabCount = system_pages::kTabCount;
    m_bTabSwitching = 1;
    // The strip and the borders lie under the click areas and labels and take no clicks.
    for (int id : {IDC_STRIP, IDC_LEFT_BORDER, IDC_BOTTOM_BORDER, IDC_RIGHT_BORDER}) {
        if (QWidget* widget = GetDlgItem(id)->Widget()) {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget->lower();
        }
    }
    // 2
    CreateTabs();
    // 3
    const int language = g_nLanguage == 1 ? 1 : 0;
    for (int i = 0; i < system_pages::kTabCount; ++i) {
        auto label = std::make_unique<CTabOneDlg>(this);
        // The caption is found by the row's captionItem, not by its position, so the order of tabs
        // and the order of texts may differ.
        label->SetText(g_strToolsTabNames.TextIn(
            static_cast<std::size_t>(system_pages::kToolsTabs[i].captionItem), language));
        const int* r = tab_tools::kLabelRects[i];
        label->MoveToRect(r[0], r[1], r[2], r[3]);
        // The click area under the label takes the clicks.
        if (QWidget* widget = label->Widget()) {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_labels[static_cast<std::size_t>(i)] = std::move(label);
    }
    // 4
    SelectTab(1);
    return TRUE;
}

void CTabTools::CreateTabs() {
    // The flags must be set before the first BuildTab, which ignores any slot that is not waiting.
    m_tabWaiting.fill(true);
    // The options tab applies the unit's lock as the window starts.
    BuildTab(system_pages::kOptionsTab);
}

// Makes a tab at most once. It is called at start for the options tab, by BuildWaitingTabs for the
// rest, and by TabById whenever a tab is asked for, so a tab may come into being in the middle of
// another operation.
void CTabTools::BuildTab(int dialogId) {
    const std::size_t slot = SlotOf(dialogId);
    if (slot == system_pages::kTabCount || !m_tabWaiting[slot]) {
        return;
    }
    // Cleared before the tab is made, not after: if the making leads back here for the same id,
    // the second call returns instead of building another. It also means that a failed attempt is
    // not repeated.
    m_tabWaiting[slot] = false;
    const system_pages::ToolsTabRow& row = system_pages::kToolsTabs[slot];
    std::unique_ptr<system_pages::ToolsTab> tab;
    // A tab without a class of its own gets a placeholder. That differs from a maker that returns
    // null, which leaves the slot empty for good.
    if (const system_pages::ToolsTabMaker* maker = system_pages::ToolsTabClassOf(dialogId)) {
        tab = (*maker)(*this, DataLayer(), m_hMacro);
    } else {
        tab = std::make_unique<system_pages::CPlaceholderTab>(row, this, DataLayer(), m_hMacro);
    }
    if (!tab) {
        return; // a tab that could not be made stays out of every operation
    }
    tab->MoveWindow(tab_tools::kTabLeft, tab_tools::kTabTop, tab_tools::kTabWidth,
                    tab_tools::kTabHeight);
    // The current tab is shown with the page.
    tab->ShowWindow(static_cast<int>(slot) + 1 == m_nCurrentTab ? SW_SHOW : SW_HIDE);
    // The tabs lie over the strip and the click areas and under the caption labels, made after
    // the tabs the page builds at once.
    QWidget* widget = tab->Widget();
    // Null while OnInitDialog runs CreateTabs, since the labels come later and land on top by
    // themselves. A tab built afterwards would cover them and is therefore moved below the first
    // label, the lowest of the six.
    const CTabOneDlg* firstLabel = m_labels[0].get();
    if (widget != nullptr && firstLabel != nullptr && firstLabel->Widget() != nullptr) {
        widget->stackUnder(firstLabel->Widget());
    }
    m_host.RegisterChildWindow(dialogId, tab.get());
    // Ownership stays with the page; the host was given only the raw pointer. From here on TabById
    // and BuiltTab return the tab.
    m_tabs[slot] = std::move(tab);
}

// Tabs already built, or already tried, are skipped by BuildTab, so repeated calls do nothing
// more.
void CTabTools::BuildWaitingTabs() {
    for (int id : system_pages::kCreationOrder) {
        BuildTab(id);
    }
}

// An index outside 1 to 6 gives null, which covers m_nCurrentTab while it is still 0. Null also
// comes back for a tab whose maker failed.
system_pages::ToolsTab* CTabTools::Tab(int index) const {
    if (index < 1 || index > system_pages::kTabCount) {
        return nullptr;
    }
    return TabById(system_pages::kToolsTabs[static_cast<std::size_t>(index - 1)].dialogId);
}

// Lets a caller look at a tab without setting off its build, as ShowTabsOver does while the page
// is hidden.
system_pages::ToolsTab* CTabTools::BuiltTab(int index) const {
    if (index < 1 || index > system_pages::kTabCount) {
        return nullptr;
    }
    return m_tabs[static_cast<std::size_t>(index - 1)].get();
}

// A slot is waiting, built or failed. A failed one is neither waiting nor filled, so the answer is
// false and SelectTab leaves the current tab in place.
bool CTabTools::TabExists(int index) const {
    return BuiltTab(index) != nullptr || (index >= 1 && index <= system_pages::kTabCount &&
                                          m_tabWaiting[static_cast<std::size_t>(index - 1)]);
}

system_pages::ToolsTab* CTabTools::TabById(int dialogId) const {
    // A tab's build changes no state a reader of the page sees but the tab itself.
    const std::size_t slot = SlotOf(dialogId);
    if (slot == system_pages::kTabCount) {
        return nullptr;
    }
    // The readers are const yet build on demand, hence the cast. The slot can still be null
    // afterwards.
    const_cast<CTabTools*>(this)->BuildTab(dialogId);
    return m_tabs[slot].get();
}

CTabOptions* CTabTools::OptionsTab() const {
    // The cast gives null when the slot is empty or holds a tab of another class, such as the
    // placeholder, so callers have to test the result.
    return dynamic_cast<CTabOptions*>(TabById(system_pages::kOptionsTab));
}

CTabOneDlg* CTabTools::CaptionLabel(int index) const {
    if (index < 1 || index > system_pages::kTabCount) {
        return nullptr;
    }
    return m_labels[static_cast<std::size_t>(index - 1)].get();
}

void CTabTools::SetStrip(int index) {
    auto& strip = Control<CStatic>(IDC_STRIP);
    // Expects an index of 1 to 6, which both callers have checked: tab 4 loads bitmap 316.
    strip.SetBitmapId(kFirstStripBitmap + index - 1);
    ++m_stripLoads;
    strip.ShowWindow(SW_SHOW);
}

// Hides everything, shows the chosen tab, then brings back labels and click areas. The labels come
// after the tab so that they end up drawn over it.
void CTabTools::ShowTabsOver(int index) {
    // 3-5
    for (int i = 0; i < system_pages::kTabCount; ++i) {
        // An empty slot is a tab still waiting or one that failed; neither has a window to hide.
        if (m_tabs[static_cast<std::size_t>(i)]) {
            m_tabs[static_cast<std::size_t>(i)]->ShowWindow(SW_HIDE);
        }
        GetDlgItem(IDC_CLICK_AREAS[i])->ShowWindow(SW_HIDE);
    }
    // While the page is hidden a tab still waiting is left to be shown as it is built.
    if (system_pages::ToolsTab* tab = m_bShown != 0 ? Tab(index) : BuiltTab(index)) {
        tab->ShowWindow(SW_SHOW);
    }
    for (int i = 0; i < system_pages::kTabCount; ++i) {
        if (CTabOneDlg* label = m_labels[static_cast<std::size_t>(i)].get()) {
            label->ShowWindow(SW_HIDE);
            label->ShowWindow(SW_SHOW);
        }
        // The click area of the current tab returns as well; a click on it is dropped by
        // SelectTab.
        GetDlgItem(IDC_CLICK_AREAS[i])->ShowWindow(SW_SHOW);
    }
}

// A refused request is dropped without notice: the tab must exist, both the host and this page
// must allow switching, and the tab must not be in front already. TabExists is used so that a
// refusal builds nothing.
void CTabTools::SelectTab(int index) {
    if (!TabExists(index) || m_host.PageSwitching() == 0 || index == m_nCurrentTab ||
        m_bTabSwitching == 0) {
        return;
    }
    // Set before ShowTabsOver, because that may build the tab, and BuildTab compares its slot with
    // m_nCurrentTab to decide whether to show it.
    m_nCurrentTab = static_cast<BYTE>(index);
    SetStrip(index);
    ShowTabsOver(index);
}

void CTabTools::ShowOptionsTab() {
    for (int index = 1; index <= system_pages::kTabCount; ++index) {
        // The null test is needed: if the options tab failed, another failed tab would compare
        // equal to it. Tab also builds each waiting tab that comes before the options tab.
        if (Tab(index) != nullptr && Tab(index) == TabById(system_pages::kOptionsTab)) {
            // SelectTab may refuse, or the tab may be in front already; the redraw below happens
            // either way.
            SelectTab(index);
            // Erased and drawn at once, not at the next pass of the event loop.
            Tab(index)->Invalidate();
            if (QWidget* widget = Tab(index)->Widget(); widget != nullptr && widget->isVisible()) {
                widget->repaint();
            }
            return;
        }
    }
}

// Unlike SelectTab, this does not ask the host or m_bTabSwitching, so it brings the tab forward
// even while switching is locked.
void CTabTools::ShowDiagnosticTab() {
    system_pages::ToolsTab* diagnostic = TabById(system_pages::kDiagnosticTab);
    if (diagnostic == nullptr) {
        return;
    }
    int index = 0;
    for (int i = 1; i <= system_pages::kTabCount; ++i) {
        // Asking for each index builds any tab still waiting.
        if (Tab(i) == diagnostic) {
            index = i;
        }
    }
    if (index == 0) {
        return;
    }
    // The strip is loaded again only when the front tab changes, so repeated calls do not raise
    // the count in m_stripLoads.
    if (index != m_nCurrentTab) {
        m_nCurrentTab = static_cast<BYTE>(index);
        SetStrip(index);
    }
    // OnShowWindow hides the strip along with the page, and SetStrip was skipped if the tab was
    // already current, so it is shown here in both cases.
    GetDlgItem(IDC_STRIP)->ShowWindow(SW_SHOW);
    ShowTabsOver(index);
}

void CTabTools::RefreshLockState() {
    // The options tab applies the lock; a tab that could not be made is skipped.
    if (system_pages::ToolsTab* options = TabById(system_pages::kOptionsTab)) {
        // The same item that kRoutes sends to the options tab, so both ways lead to the same
        // handling.
        options->OnToolsItem(157);
    }
}

void CTabTools::RelabelTabs() {
    for (int i = 0; i < system_pages::kTabCount; ++i) {
        if (CTabOneDlg* label = m_labels[static_cast<std::size_t>(i)].get()) {
            label->SetText(g_strToolsTabNames.Text(
                static_cast<std::size_t>(system_pages::kToolsTabs[i].captionItem)));
        }
    }
    // The host's page buttons carry captions of their own and are updated in the same step.
    m_host.UpdatePageButtonCaptions();
}

// This and the setter below pass straight through to the host; the page keeps no copy of the
// layout.
void CTabTools::GetTelecomPageLayout(std::array<std::string, telecom::kPageCount>& titles,
                                     telecom::PagePairs& pairs) {
    m_host.GetTelecomPageLayout(titles, pairs);
}

void CTabTools::SetTelecomPageLayout(const std::array<std::string, telecom::kPageCount>& titles,
                                     const telecom::PagePairs& pairs,
                                     const telecom::TestCaseTypes& testCase) {
    m_host.SetTelecomPageLayout(titles, pairs, testCase);
}

// Tabs receive only the item id, not the record, and fetch what they need themselves. An item
// without a row in kRoutes is ignored.
void CTabTools::OnTargetEvent(DWORD itemId, void* record) {
    (void)record;
    for (const tab_tools::Route& route : tab_tools::kRoutes) {
        if (route.item != itemId) {
            continue;
        }
        for (int id : route.tabs) {
            if (id == 0) {
                break;
            }
            // A tab still waiting is built by the first item routed to it.
            if (system_pages::ToolsTab* tab = TabById(id)) {
                tab->OnToolsItem(itemId);
            }
        }
        return;
    }
}

void CTabTools::EnablePage(BOOL enable) {
    for (int id : system_pages::kCreationOrder) {
        // The versions tab keeps its own state.
        if (id == system_pages::kVersionsTab) {
            continue;
        }
        // Goes through TabById, so waiting tabs are built here and none misses the state being
        // set.
        if (system_pages::ToolsTab* tab = TabById(id)) {
            tab->EnableTab(enable);
        }
    }
}

void CTabTools::CloseChildDialogs() {
    for (int id : system_pages::kCloseOrder) {
        if (system_pages::ToolsTab* tab = TabById(id)) {
            tab->CloseChildDialogs();
        }
    }
}

bool CTabTools::DiagnosticActive() {
    // Starts zeroed, so without a data layer both bytes read as 0 and the answer is false.
    SDS_STATUS status{};
    if (CUpdateDataStruct* data = DataLayer()) {
        data->GetSDSStatus(status, 0);
    }
    const auto* bytes = reinterpret_cast<const BYTE*>(&status);
    return bytes[6] != 0 && bytes[7] != 0;
}

void CTabTools::RefreshPage() {
    if (m_bShown == 0) {
        return;
    }
    SetFocus();
    if (DiagnosticActive()) {
        ShowDiagnosticTab();
        return;
    }
    if (system_pages::ToolsTab* tab = Tab(m_nCurrentTab)) {
        // Showing a visible window brings no show notification, so it is hidden first. The tab
        // then runs its own show handling; the environment alarms tab reads all its data again
        // there.
        tab->ShowWindow(SW_HIDE);
        tab->ShowWindow(SW_SHOW);
    }
}

void CTabTools::OnShowWindow(BOOL show) {
    // Set first, since ShowTabsOver, reached below through ShowDiagnosticTab, builds a waiting tab
    // only while the page counts as shown.
    m_bShown = show ? 1 : 0;
    system_pages::ToolsTab* current = Tab(m_nCurrentTab);
    if (!show) {
        if (current != nullptr) {
            current->ShowWindow(SW_HIDE);
        }
        GetDlgItem(IDC_STRIP)->ShowWindow(SW_HIDE);
        return;
    }
    SetFocus();
    // A running self-diagnostic takes over the page on every show, whichever tab was current
    // before.
    if (DiagnosticActive()) {
        ShowDiagnosticTab();
        return;
    }
    if (current != nullptr) {
        current->ShowWindow(SW_SHOW);
    }
    GetDlgItem(IDC_STRIP)->ShowWindow(SW_SHOW);
}
