// The telecom page.

#include "src/app/TelecomMainDlg.h"

#include "platform/ui/MessageBox.h"
#include "src/app/TestStatusLine.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/TextTable.h"

#include <algorithm>
#include <cstring>

namespace telecom_main_dlg {

using ui::ControlTemplate;
using ui::Ctl;

// Tab label rectangles in pixels (left, top, right, bottom).
constexpr int kTabRects[6][4] = {{35, 7, 125, 25},  {155, 7, 245, 25}, {278, 7, 368, 25},
                                 {405, 7, 495, 25}, {530, 7, 620, 25}, {654, 7, 744, 25}};

// Dialog units of a pixel rectangle (the page is 782 x 533 pixels).
constexpr ui::DlgRect Du(const int (&r)[4], int topShift = 0) {
    // Integer division truncates toward zero. The first label (35, 7, 125, 25) becomes left 23,
    // top 4, width 60, height 11. With topShift 19 the top becomes (7 + 19) * 8 / 13 = 16 while
    // the height stays 11, because the shift moves the rectangle without stretching it.
    return {r[0] * 4 / 6, (r[1] + topShift) * 8 / 13, (r[2] - r[0]) * 4 / 6,
            (r[3] - r[1]) * 8 / 13};
}

// A mark reuses its label's rectangle 19 pixels lower, so a change in kTabRects moves label and
// mark together. OnInitDialog places the tab windows from the same table, in pixels.
constexpr ControlTemplate kControls[] = {
    {1000, Ctl::Static, "", ui::style::kStaticNotify, false, Du(kTabRects[0])},
    {1001, Ctl::Static, "", ui::style::kStaticNotify, false, Du(kTabRects[1])},
    {1002, Ctl::Static, "", ui::style::kStaticNotify, false, Du(kTabRects[2])},
    {1003, Ctl::Static, "", ui::style::kStaticNotify, false, Du(kTabRects[3])},
    {1017, Ctl::Static, "", ui::style::kStaticNotify, false, Du(kTabRects[4])},
    {1022, Ctl::Static, "", ui::style::kStaticNotify, false, Du(kTabRects[5])},
    // The selected-tab marks under the labels.
    {1457, Ctl::Frame, "", ui::style::kFrameHorizontal, true, Du(kTabRects[0], 19)},
    {1464, Ctl::Frame, "", ui::style::kFrameHorizontal, true, Du(kTabRects[1], 19)},
    {2195, Ctl::Frame, "", ui::style::kFrameHorizontal, true, Du(kTabRects[2], 19)},
    {2196, Ctl::Frame, "", ui::style::kFrameHorizontal, true, Du(kTabRects[3], 19)},
    {2197, Ctl::Frame, "", ui::style::kFrameHorizontal, true, Du(kTabRects[4], 19)},
    {2198, Ctl::Frame, "", ui::style::kFrameHorizontal, true, Du(kTabRects[5], 19)},
};

// Sub-pages sit below the tabs.
constexpr int kSubPageLeft = 4;
// The labels end at pixel row 25, so sub-pages placed from row 28 leave them uncovered.
constexpr int kSubPageTop = 28;

// Copies a value out of a raw record in the host's byte order. memcpy is used because fields sit
// at unaligned offsets such as 5, 21 or 133. A record too short for the whole field gives zero: a
// DWORD at offset 180 needs at least 184 bytes. Callers therefore see an empty record as framing
// 0, no timing slip, or test type 0.
template <class T> T Field(const std::vector<BYTE>& record, std::size_t offset) {
    T value{};
    if (offset + sizeof(T) <= record.size()) {
        std::memcpy(&value, record.data() + offset, sizeof(T));
    }
    return value;
}

// Record ids the rules read beside those of the titles.
constexpr DWORD kDs1Analyser = 2;
constexpr DWORD kDs3Analyser = 4;
constexpr DWORD kM13Generator = 19;
constexpr DWORD kE3Analyser = 69;
constexpr DWORD kE1Analyser = 73;
constexpr DWORD kRoundTripDelayConfig = 202;
constexpr DWORD kPmData = 179;

} // namespace telecom_main_dlg

// Builds the layout state and its hooks before the window, because OnInitDialog reads m_layout for
// the tab titles and then runs test-type updates through the hooks. The state object decides what
// the pages hold; the hooks let it act on windows and the host without knowing either.
CTelecomMainDlg::CTelecomMainDlg(CWnd* mainWindow, telecom::TelecomPageHost& host,
                                 CUpdateDataStruct* data)
    : CTravikPageBase(*new ui::DialogTemplate{IDD, 521, 328, telecom_main_dlg::kControls,
                                              ui::DlgKind::Child, 0, ""},
                      nullptr, data),
      m_host(host) {
    // The dialog template was allocated in the base initialiser; m_template takes ownership of it
    // here.
    m_template.reset(const_cast<ui::DialogTemplate*>(&Template()));
    telecom::LayoutState::Hooks hooks;
    // The sub-pages do not exist until OnInitDialog creates them. SubPage gives null before that,
    // so a layout change made earlier alters the data and touches no window.
    hooks.rebuildPage = [this](int page) {
        if (CTelecomPageOneDlg* sub = SubPage(page)) {
            sub->ApplyPair();
        }
    };
    hooks.refreshSubPages = [this] {
        for (auto& sub : m_pages) {
            if (sub) {
                sub->RefreshHalves();
            }
        }
    };
    hooks.showTitle = [this](int page, const std::string& title) {
        if (CTabOneDlg* tab = TabLabel(page)) {
            tab->SetText(title);
        }
    };
    hooks.readTestCase = [this] { return ReadTestCase(); };
    // An owner of 0 or more is a test index and a negative one means the slot is free. Either of
    // slots 11 and 12 being held is enough.
    hooks.ethernetPortOwned = [this] {
        return m_host.ResourceOwner(11) >= 0 || m_host.ResourceOwner(12) >= 0;
    };
    // ApplyTestType writes to m_layout->table and may call ApplyDefaultLayout, so the layout state
    // is re-entered while it is still running this hook.
    hooks.applyTestType = [this](int test, TestTypeCode type, bool on) {
        ApplyTestType(test, type, on);
    };
    hooks.closeConfigDialog = [this] { ClosePageConfigDialog(); };
    hooks.sdhNaming = [this] { return m_host.SdhNaming(); };
    m_layout = std::make_unique<telecom::LayoutState>(std::move(hooks));
    for (int page = 1; page <= 6; ++page) {
        // The page number is captured by value, so each handler keeps its own number after the
        // loop moves on.
        MapCommand(kTabAreas[page - 1], STN_CLICKED, [this, page] { ShowSubPage(page); });
    }
    Create(mainWindow);
    MoveWindow(9, 29, 782, 533);
}

// Tears down in dependency order: the data subscription first, then the configuration dialog, then
// tabs and sub-pages, and the page's own window last, since it is the parent of the others.
CTelecomMainDlg::~CTelecomMainDlg() {
    // The PM data the panels select is polled for this page: it goes with the page.
    if (m_pmSubscribed && m_pUDS != nullptr) {
        m_pUDS->UnsubscribePage(CTravik200App::CurrentClientId(), telecom_main_dlg::kPmData, this);
    }
    // Must come before the sub-pages are reset: closing the dialog enables the current sub-page
    // again and unregisters the dialog at the host.
    ClosePageConfigDialog();
    for (auto& tab : m_tabs) {
        tab.reset();
    }
    for (auto& page : m_pages) {
        page.reset();
    }
    DestroyWindow();
}

// The order matters. Tabs and sub-pages come first because the layout code writes to them, then
// the types of both tests are applied, then a stored user layout goes on top so that it wins over
// the defaults. The remembered framings are reset last, since applying the test types fills them
// in.
BOOL CTelecomMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    m_currentPage = 1;
    // PM_DATA: the registered PM selections are polled while the page exists.
    if (m_pUDS != nullptr) {
        namespace tm = telecom_main_dlg;
        const DWORD client = CTravik200App::CurrentClientId();
        m_pUDS->Subscribe(client, tm::kPmData, this, CTravik200App::GetDataItemCallback(),
                          CTravik200App::CurrentClientPeriod(), 0, 0, 0);
        m_pUDS->EnableSubscriptionCallback(client, tm::kPmData, 1, this);
        m_pUDS->EnableSubscriptionPolling(client, tm::kPmData, 1, this);
        // Tells the destructor that there is a subscription to remove; without a data source none
        // is made.
        m_pmSubscribed = true;
    }
    for (int page = 1; page <= 6; ++page) {
        const auto& r = telecom_main_dlg::kTabRects[page - 1];
        m_tabs[page - 1] = std::make_unique<CTabOneDlg>(this);
        m_tabs[page - 1]->SetText(m_layout->titles[static_cast<std::size_t>(page - 1)]);
        m_tabs[page - 1]->MoveToRect(r[0], r[1], r[2], r[3]);
        m_tabs[page - 1]->ShowWindow(SW_SHOW);
    }
    for (int page = 1; page <= 6; ++page) {
        m_pages[page - 1] = std::make_unique<CTelecomPageOneDlg>(this, *this, page, m_pUDS);
        m_pages[page - 1]->MoveWindow(telecom_main_dlg::kSubPageLeft, telecom_main_dlg::kSubPageTop,
                                      774, 530);
        // Made hidden, as a child dialog is until it is shown: the page shows its current
        // sub-page alone. Left visible, all six would show with the page, each panel reading the
        // unit as it shows, and the window would be drawn meanwhile with the last one in front
        // and no tab marked.
        m_pages[page - 1]->ShowWindow(SW_HIDE);
        GetDlgItem(kTabBitmaps[page - 1])->ShowWindow(SW_HIDE);
    }
    // Both tests are updated from one reading, so their types come from the same state of the
    // record.
    const telecom::TestCaseTypes testCase = ReadTestCase();
    m_layout->UpdateTestFromTestCase(testCase, 0);
    m_layout->UpdateTestFromTestCase(testCase, 1);
    if (const std::optional<telecom::StoredLayout> stored = m_host.UserLayout()) {
        for (int page = 1; page <= 6; ++page) {
            const telecom::StoredPage& p = (*stored)[static_cast<std::size_t>(page - 1)];
            SetStoredPage(page, p.title, p.pairValid, p.pair);
        }
    }
    // The first update of each record counts as a change.
    m_ds1Framing = 255;
    m_ds3Framing = 255;
    m_m13Framing = 255;
    // 255 lies above both split values used in OnMuxChanged. A first kind at or below the split
    // therefore counts as a crossing, while a first kind above it is just remembered.
    m_muxKinds.fill(255);
    return TRUE;
}

// Pages count from 1 to 6 and the arrays from 0. The tab and the sub-page are used without a null
// check, so this may run only once OnInitDialog has created them. The title is set even when the
// pair is refused.
void CTelecomMainDlg::SetStoredPage(int page, const std::string& title, bool pairValid,
                                    telecom::PanelPair pair) {
    const std::size_t p = static_cast<std::size_t>(page - 1);
    m_layout->titles[p] = title;
    m_tabs[p]->SetText(title);
    // An unchanged pair is skipped, which spares the sub-page a rebuild of its panels.
    if (pairValid && !(m_layout->pairs[p] == pair)) {
        m_layout->pairs[p] = pair;
        m_pages[p]->ApplyPair();
    }
}

void CTelecomMainDlg::GetStoredLayout(telecom::PageTitles& titles,
                                      telecom::PagePairs& pairs) const {
    titles = m_layout->titles;
    pairs = m_layout->pairs;
}

// Puts a saved layout back for a known test case; with both types 0 nothing is changed. The test
// types are applied first because doing so can load a default layout, which would overwrite the
// saved titles and pairs if it ran after them.
void CTelecomMainDlg::ApplyStoredLayout(const telecom::PageTitles& titles,
                                        const telecom::PagePairs& pairs,
                                        const telecom::TestCaseTypes& testCase) {
    if (testCase.test1 == 0 && testCase.test2 == 0) {
        return;
    }
    UpdateTestFromTestCase(testCase, 0);
    UpdateTestFromTestCase(testCase, 1);
    const int current = m_currentPage;
    // ShowSubPage ignores a request for the page already in front, so the current one is shown
    // again by a detour: from page 1 over page 2, from page 4 over page 1. While page switching is
    // frozen neither step has an effect.
    ShowSubPage(current == 1 ? 2 : 1);
    ShowSubPage(current);
    for (int page = 1; page <= 6; ++page) {
        const telecom::PanelPair pair = pairs[static_cast<std::size_t>(page - 1)];
        // Ids 0 to 70 index the panel table. A pair with an id of 71 or more is dropped and the
        // page keeps the pair it has, though it still takes the title.
        SetStoredPage(
            page, titles[static_cast<std::size_t>(page - 1)],
            pair.upper < telecom::kPanelTableSize && pair.lower < telecom::kPanelTableSize, pair);
    }
}

// The record holds two 32-bit type codes, Test 1's at byte 4 and Test 2's at byte 21. A missing or
// short record yields type 0, which the callers treat as no test.
telecom::TestCaseTypes CTelecomMainDlg::ReadTestCase() {
    const std::vector<BYTE> record = m_host.ReadRecord(app::title_record::kTestCase);
    return {telecom_main_dlg::Field<std::int32_t>(record, 4),
            telecom_main_dlg::Field<std::int32_t>(record, 21)};
}

// Returns null both for a number outside 1 to 6 and for a page not created yet, so callers need
// one check for the two cases.
CTelecomPageOneDlg* CTelecomMainDlg::SubPage(int page) const {
    return page >= 1 && page <= 6 ? m_pages[static_cast<std::size_t>(page - 1)].get() : nullptr;
}

CTabOneDlg* CTelecomMainDlg::TabLabel(int page) const {
    return page >= 1 && page <= 6 ? m_tabs[static_cast<std::size_t>(page - 1)].get() : nullptr;
}

// Switches pages by hiding the old sub-page and its mark before showing the new ones. A number
// outside 1 to 6, the current page, or a host that has frozen switching leaves everything as it
// is.
void CTelecomMainDlg::ShowSubPage(int page) {
    CTelecomPageOneDlg* next = SubPage(page);
    if (next == nullptr || page == m_currentPage || m_host.PageSwitchingFrozen()) {
        return;
    }
    if (CTelecomPageOneDlg* current = SubPage(m_currentPage)) {
        current->ShowWindow(SW_HIDE);
    }
    GetDlgItem(kTabBitmaps[m_currentPage - 1])->ShowWindow(SW_HIDE);
    // Must change before MarkCurrentTab, which compares each tab with m_currentPage, and after the
    // old mark is hidden, which still needs the old number.
    m_currentPage = page;
    GetDlgItem(kTabBitmaps[page - 1])->ShowWindow(SW_SHOW);
    MarkCurrentTab();
    next->ShowWindow(SW_SHOW);
}

void CTelecomMainDlg::MarkCurrentTab() {
    for (int page = 1; page <= 6; ++page) {
        if (CTabOneDlg* label = TabLabel(page)) {
            label->SetSelected(page == m_currentPage);
        }
    }
}

// Hides all sub-pages and marks first, so that showing brings back exactly the current one
// whatever was visible before. Hiding the page also closes the configuration dialog, which gives
// the other pages their input back.
void CTelecomMainDlg::OnShowWindow(BOOL show) {
    for (int page = 1; page <= 6; ++page) {
        if (m_pages[page - 1]) {
            m_pages[page - 1]->ShowWindow(SW_HIDE);
        }
        GetDlgItem(kTabBitmaps[page - 1])->ShowWindow(SW_HIDE);
    }
    if (show) {
        // Tandem-connection monitoring may have been switched on in a multiplex step since the
        // test type was applied: the page offers its panels when it is shown.
        const telecom::PanelEntry& injection = m_layout->table[5];
        // ApplyGroup sets panel 5 along with the SONET/SDH group, and its owner is the type to
        // test for tandem panels. The rule forces a read from the unit, so it is skipped when 69
        // and 70 are both available already.
        if (injection.available != 0 &&
            (m_layout->table[69].available == 0 || m_layout->table[70].available == 0)) {
            ApplyTandemRule(injection.owner, true);
        }
        SetFocus();
        // The tab first: the sub-page's panels read the unit as they show, and the window is
        // drawn while they wait, with the sub-page's own tab marked.
        GetDlgItem(kTabBitmaps[m_currentPage - 1])->ShowWindow(SW_SHOW);
        MarkCurrentTab();
        if (CTelecomPageOneDlg* current = SubPage(m_currentPage)) {
            current->ShowWindow(SW_SHOW);
        }
    } else {
        ClosePageConfigDialog();
    }
}

// Layout work runs before the event reaches the panels, so they receive it with the new
// arrangement in place. The handlers compare the record with the value they remember, so a
// repeated event without a change does no layout work.
void CTelecomMainDlg::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == app::title_record::kTestCase) {
        const telecom::TestCaseTypes testCase = ReadTestCase();
        UpdateTestFromTestCase(testCase, 0);
        UpdateTestFromTestCase(testCase, 1);
    }
    switch (itemId) {
    case app::title_record::kDs1Generator:
        OnDs1FramingChanged();
        break;
    case telecom_main_dlg::kDs1Analyser:
        OnDs1TimingSlipChanged();
        break;
    case app::title_record::kDs3Generator:
        OnDs3FramingChanged();
        break;
    case telecom_main_dlg::kDs3Analyser:
        OnDs3TimingSlipChanged();
        break;
    case telecom_main_dlg::kM13Generator:
        OnM13FramingChanged();
        break;
    case telecom_main_dlg::kE3Analyser:
        OnE3TimingSlipChanged();
        break;
    case telecom_main_dlg::kE1Analyser:
        OnE1TimingSlipChanged();
        break;
    case telecom_main_dlg::kRoundTripDelayConfig:
        OnRoundTripDelayChanged();
        break;
    case app::title_record::kOc48Mux:
    case app::title_record::kOc192Mux:
    case app::title_record::kStm16Au4Mux:
    case app::title_record::kStm64Au4Mux: {
        // Multiplex changes matter on product line 0 only (byte 4 of the module block).
        const std::vector<BYTE> block = m_host.ModuleBlock();
        // A block of fewer than 5 bytes has no product line to check and is treated like another
        // line: the change is ignored here, though the event still goes on to the panels.
        if (block.size() > 4 && block[4] == 0) {
            // The number indexes both the table in OnMuxChanged and m_muxKinds: 0 and 1 are the
            // SONET records, 2 and 3 the SDH ones.
            const int kind = itemId == app::title_record::kOc48Mux       ? 0
                             : itemId == app::title_record::kOc192Mux    ? 1
                             : itemId == app::title_record::kStm16Au4Mux ? 2
                                                                         : 3;
            OnMuxChanged(kind);
        }
        break;
    }
    default:
        break;
    }
    // The test case's sibling item 39 is not for the panels.
    if (itemId == 39) {
        return;
    }
    for (auto& page : m_pages) {
        if (page) {
            page->ForwardEventToHalves(itemId, data);
        }
    }
}

void CTelecomMainDlg::UpdateTestFromTestCase(const telecom::TestCaseTypes& testCase, int test) {
    m_layout->UpdateTestFromTestCase(testCase, test);
}

// Switching a panel off clears its owner to 0 whatever type is passed, without comparing it with
// the present owner. The id must lie in 0 to 70. Other fields, such as lowerAllowed, keep their
// values.
void CTelecomMainDlg::SetPanel(int id, bool on, TestTypeCode type) {
    telecom::PanelEntry& entry = m_layout->table[static_cast<std::size_t>(id)];
    entry.available = on ? 1 : 0;
    entry.owner = on ? type : 0;
}

// Switches one group's panels on or off for a test. Some panels depend on a record: where the call
// sits inside a condition, the entry is left untouched if the condition fails, and where the
// condition is part of the argument, the entry is switched off. The framings, slip flags and
// multiplex kinds read on the way are remembered for the change handlers.
void CTelecomMainDlg::ApplyGroup(telecom::PanelGroup group, int test, TestTypeCode type, bool on) {
    using G = telecom::PanelGroup;
    using telecom_main_dlg::Field;
    namespace rec = app::title_record;
    auto setAll = [&](std::initializer_list<int> ids) {
        for (int id : ids) {
            SetPanel(id, on, type);
        }
    };
    // The entry is written in every case: no enable value, or a value of 0, switches the panel off
    // even while the group is being switched on. Panel 62 belongs to Test 1 (index 0) and 63 to
    // Test 2.
    auto roundTrip = [&] {
        const std::optional<BYTE> enable = m_host.RoundTripDelayEnable(test);
        SetPanel(test == 1 ? 63 : 62, on && enable.has_value() && *enable != 0, type);
    };
    // A test's analyser is read from the unit whatever the cache holds.
    auto slipBit = [&](DWORD analyser, std::size_t offset) {
        // The flag is the top bit of the 32-bit word. A record too short for the word reads as no
        // slip.
        return (Field<DWORD>(m_host.ReadRecordForced(analyser), offset) & 0x80000000u) != 0;
    };
    switch (group) {
    case G::Ds0:
    case G::E0: {
        // Each test has its own word, Test 1's at byte 38 and Test 2's at 42. The panels are
        // touched only when its two lowest bits are clear: a word of 4 passes, while 1, 2 or 3
        // leaves the entries unchanged in both directions.
        const DWORD word = Field<DWORD>(m_host.ReadRecord(rec::kTestCase), test == 1 ? 42 : 38);
        if ((word & 3u) == 0) {
            if (group == G::Ds0) {
                setAll({28, 27, 19, 20, 29});
            } else {
                setAll({36, 35, 21, 22, 37});
            }
        }
        break;
    }
    case G::Ds1:
        setAll({15, 16});
        // The framing read here is what the next framing re-evaluation compares with.
        m_ds1Framing = Field<BYTE>(m_host.ReadRecord(rec::kDs1Generator), 5);
        // Value 2 is ESF framing, the same comparison Choice makes for ds1Esf.
        if (m_ds1Framing == 2) {
            setAll({31, 32, 30});
        }
        // The flags are indexed 0 for DS1, 1 for DS3, 2 for E1 and 3 for E3, matching the kinds of
        // OnTimingSlipChanged.
        m_timingSlips[0] = slipBit(telecom_main_dlg::kDs1Analyser, 160);
        if (m_timingSlips[0]) {
            setAll({52});
        }
        roundTrip();
        break;
    case G::E1:
        setAll({17, 18});
        m_timingSlips[2] = slipBit(telecom_main_dlg::kE1Analyser, 203);
        if (m_timingSlips[2]) {
            setAll({54});
        }
        roundTrip();
        break;
    case G::Ds3:
        setAll({7, 8});
        m_timingSlips[1] = slipBit(telecom_main_dlg::kDs3Analyser, 180);
        if (m_timingSlips[1]) {
            setAll({53});
        }
        break;
    case G::E3:
        setAll({9, 10});
        m_timingSlips[3] = slipBit(telecom_main_dlg::kE3Analyser, 133);
        if (m_timingSlips[3]) {
            setAll({55});
        }
        break;
    case G::M13:
        setAll({11, 12});
        break;
    case G::E13:
        setAll({13, 14});
        break;
    case G::E4:
        setAll({58, 59});
        break;
    case G::E34:
        setAll({60, 61});
        break;
    case G::Feac: {
        // The two possible records code C-bit parity differently: 2 in the DS3 generator's, 1 in
        // the M13 generator's. A type with neither source leaves cbit false.
        const telecom::FeacSource source = telecom::FeacSourceOf(type);
        bool cbit = false;
        if (source == telecom::FeacSource::Ds3Generator) {
            m_ds3Framing = Field<DWORD>(m_host.ReadRecord(rec::kDs3Generator), 4);
            cbit = m_ds3Framing == 2;
        } else if (source == telecom::FeacSource::M13Generator) {
            m_m13Framing = Field<DWORD>(m_host.ReadRecord(telecom_main_dlg::kM13Generator), 4);
            cbit = m_m13Framing == 1;
        }
        // Written even when cbit is false, so a move away from C-bit parity withdraws panel 38.
        SetPanel(38, on && cbit, type);
        break;
    }
    case G::SpareBits:
        // Panel 39 is shared. It is withdrawn only when slots 2, 3 and 6 are all free, so ending
        // one test does not take it from another that still holds one of them.
        if (on) {
            setAll({39});
        } else if (m_host.ResourceOwner(2) < 0 && m_host.ResourceOwner(3) < 0 &&
                   m_host.ResourceOwner(6) < 0) {
            SetPanel(39, false, type);
        }
        break;
    case G::Power: {
        constexpr int panels[] = {40, 41, 42, 43, 44, 68};
        // The type picks its panel by position: 50 gives panel 40, 54 gives 44 and 55 gives 68.
        // The range check keeps the index inside the six entries.
        if (type >= 50 && type <= 55) {
            setAll({panels[type - 50], 46});
            // SetPanel does not touch this field, so the 0 stays after the panel is switched off.
            m_layout->table[46].lowerAllowed = 0;
        }
        break;
    }
    case G::SonetSdh: {
        telecom::MuxKinds kinds;
        // The SONET records keep the kind at byte 5, the SDH ones at byte 8. OnMuxChanged reads
        // the same offsets, and the two places must agree.
        kinds.oc48Kind = Field<BYTE>(m_host.ReadRecord(rec::kOc48Mux), 5);
        kinds.oc192Kind = Field<BYTE>(m_host.ReadRecord(rec::kOc192Mux), 5);
        kinds.stm16Au4Kind = Field<BYTE>(m_host.ReadRecord(rec::kStm16Au4Mux), 8);
        kinds.stm64Au4Kind = Field<BYTE>(m_host.ReadRecord(rec::kStm64Au4Mux), 8);
        const telecom::BoardLimits boards = m_host.Boards();
        if (boards.Limited()) {
            // The multiplex record the POH and pattern rules read for this type is what the next
            // multiplex comparison uses.
            switch (type) {
            case 19:
                m_muxKinds[0] = kinds.oc48Kind;
                break;
            case 23:
                m_muxKinds[1] = kinds.oc192Kind;
                break;
            case 136:
                m_muxKinds[2] = kinds.stm16Au4Kind;
                break;
            case 154:
                m_muxKinds[3] = kinds.stm64Au4Kind;
                break;
            default:
                break;
            }
        }
        // The permission is part of the value written, so a call with on true can still switch
        // panels 3 and 4 off. OnMuxChanged relies on this when a new multiplex kind no longer
        // allows them.
        const bool poh = on && telecom::PohAllowed(type, boards, kinds);
        SetPanel(3, poh, type);
        SetPanel(4, poh, type);
        setAll({1, 2, 23, 24, 6, 5});
        const std::vector<BYTE> block = m_host.ModuleBlock();
        if (telecom::OpticalPowerPanelSet(type, block.data(), block.size())) {
            setAll({45});
        }
        if (telecom::IsPatternPanelType(type)) {
            SetPanel(26, on && telecom::PatternAllowed(type, boards, kinds), type);
        }
        // For the types named by this rule, panel 47 is neither switched on nor off.
        if (!telecom::LeavesOhGenerator(type)) {
            setAll({47});
        }
        setAll({48});
        ApplyTandemRule(type, on);
        break;
    }
    }
}

// Sets both tandem panels together from one reading. Switching off needs no reading, and a type
// without a multiplex record (structId 0) is judged on an empty one.
void CTelecomMainDlg::ApplyTandemRule(TestTypeCode type, bool on) {
    // The multiplex record of the type's rate is read from the unit whatever the cache holds.
    const telecom::TandemSource tandem = telecom::TandemSourceOf(type);
    const bool found =
        on &&
        telecom::TandemFound(tandem, tandem.structId != 0 ? m_host.ReadRecordForced(tandem.structId)
                                                          : std::vector<BYTE>());
    SetPanel(69, found, type);
    SetPanel(70, found, type);
}

// Mixes fresh and remembered inputs: framings come from the records, but the slip flags and panel
// 45 are what ApplyGroup last left behind. It must therefore run after the groups of the type
// concerned.
telecom::LayoutChoice CTelecomMainDlg::Choice() {
    using telecom_main_dlg::Field;
    namespace rec = app::title_record;
    telecom::LayoutChoice choice;
    choice.ds1Esf = Field<BYTE>(m_host.ReadRecord(rec::kDs1Generator), 5) == 2;
    choice.ds1TimingSlip = m_timingSlips[0];
    choice.ds3CbitParity = Field<DWORD>(m_host.ReadRecord(rec::kDs3Generator), 4) == 2;
    choice.ds3TimingSlip = m_timingSlips[1];
    choice.m13CbitParity = Field<DWORD>(m_host.ReadRecord(telecom_main_dlg::kM13Generator), 4) == 1;
    choice.e3TimingSlip = m_timingSlips[3];
    choice.opticalPowerPanel = m_layout->table[45].available != 0;
    return choice;
}

// Updates the panel table first and the page layout last. The PM, frequency and disruption panels
// have one id per test, so their ids follow the test index (0 or 1) rather than the type; the
// type's groups then add the rest.
void CTelecomMainDlg::ApplyTestType(int test, TestTypeCode type, bool on) {
    // The PM panel of the test, where the target lists signal types for it; a failed read or
    // no signal type leaves the entry as it was.
    const int pmPanel = test == 1 ? 57 : 56;
    if (!on) {
        SetPanel(pmPanel, false, type);
    } else if (m_host.HasPmSignalTypes(test)) {
        SetPanel(pmPanel, true, type);
    }
    // The frequency panel belongs to the test the frequency offset serves.
    const bool frequencyHere = m_host.FrequencyOffsetTest() == static_cast<DWORD>(test);
    SetPanel(test == 1 ? 65 : 64, on && frequencyHere, type);
    // The disruption-time panel only where the target measures disruptions.
    SetPanel(test == 1 ? 67 : 66, on && m_host.DisruptionSetUp(test), type);
    for (telecom::PanelGroup group : telecom::GroupsOfType(type)) {
        ApplyGroup(group, test, type, on);
    }
    // Outside automatic mode the pages keep their pairs and titles; just the availability table
    // has changed.
    if (m_layout->automatic != 1) {
        return;
    }
    // Evaluated after the groups because they refresh the slip flags and panel 45 that Choice
    // passes on.
    const int layout = telecom::LayoutOfType(type, Choice());
    if (layout < 0) {
        return;
    }
    const telecom::DefaultLayout& chosen =
        telecom::DefaultLayouts()[static_cast<std::size_t>(layout)];
    // Layouts name Test 1's ids, so the first page's upper panel is translated for the test: 56,
    // 64 and 66 become 57, 65 and 67 for test index 1.
    m_layout->ApplyDefaultLayout(layout, on, telecom::PanelForTest(chosen.pairs[0].upper, test),
                                 test);
}

void CTelecomMainDlg::GetPanelTableAndPairs(telecom::PanelTable& table, telecom::PagePairs& pairs) {
    table = m_layout->table;
    pairs = m_layout->pairs;
}

// Changes the data alone and rebuilds no window. A pair with an id above 70 is skipped, so that
// page keeps its previous pair, while the table is replaced as a whole.
void CTelecomMainDlg::SetPanelTableAndPairs(const telecom::PanelTable& table,
                                            const telecom::PagePairs& pairs) {
    m_layout->table = table;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        if (pairs[p].upper < telecom::kPanelTableSize &&
            pairs[p].lower < telecom::kPanelTableSize) {
            m_layout->pairs[p] = pairs[p];
        }
    }
}

void CTelecomMainDlg::GetPageLayout(telecom::PanelTable& table, telecom::PagePairs& pairs,
                                    telecom::PageTitles& titles) {
    table = m_layout->table;
    pairs = m_layout->pairs;
    titles = m_layout->titles;
}

// The new layout is in place before the page is switched, so the page coming forward shows the new
// panels. A pageToShow outside 1 to 6 keeps the current page.
void CTelecomMainDlg::ApplyPageLayout(const telecom::PanelTable& table,
                                      const telecom::PagePairs& pairs, int pageToShow,
                                      const telecom::PageTitles& titles) {
    m_layout->ApplyPageLayout(table, pairs, titles);
    if (pageToShow >= 1 && pageToShow <= 6 && pageToShow != m_currentPage) {
        ShowSubPage(pageToShow);
    }
}

// Opens the panel choice for one half of the current sub-page. The dialog is not modal by itself;
// disabling this page and the host's pages gives that effect, and ClosePageConfigDialog must undo
// each of these steps. A second request while it is open is ignored.
void CTelecomMainDlg::OpenPageConfigDialog(BYTE half) {
    if (m_pageConfig) {
        return;
    }
    EnableWindow(FALSE);
    if (CTelecomPageOneDlg* page = SubPage(m_currentPage)) {
        page->EnableWindow(FALSE);
    }
    m_host.SetPagesEnabled(FALSE);
    // The panels' buttons give their half as 1 (upper) or 2 (lower); the dialog takes the list
    // side as 0 or 1.
    m_pageConfig =
        std::make_unique<CzvtPageConfig>(*this, this, m_currentPage - 1, half == 2 ? 1 : 0);
    m_pageConfig->Create(this);
    m_host.RegisterChildWindow(CzvtPageConfig::IDD, m_pageConfig.get());
    m_pageConfig->ShowWindow(SW_SHOW);
}

// Undoes OpenPageConfigDialog and does nothing when no dialog is open. Moving the pointer out
// first makes a nested call return at the check above, and keeps the object alive until this
// function ends.
void CTelecomMainDlg::ClosePageConfigDialog() {
    if (!m_pageConfig) {
        return;
    }
    // May run from a handler of the dialog itself: the dialog goes last.
    std::unique_ptr<CzvtPageConfig> dialog = std::move(m_pageConfig);
    // The page is enabled before the dialog's window is destroyed, so there is an enabled window
    // for the focus to return to.
    EnableWindow(TRUE);
    if (CTelecomPageOneDlg* page = SubPage(m_currentPage)) {
        page->EnableWindow(TRUE);
    }
    m_host.SetPagesEnabled(TRUE);
    m_host.UnregisterChildWindow(dialog.get());
    dialog->DestroyWindow();
}

const QFont* CTelecomMainDlg::GetPageFont() {
    CTelecomPageOneDlg* page = SubPage(1);
    return page != nullptr ? page->GetPageFont() : nullptr;
}

// An entry of -1 means no owner. Both tables start filled with -1, so without a data source, or
// where the source leaves a slot unset, the slot reads as free.
app::ResourceTable CTelecomMainDlg::ResourceOwnership() {
    app::ResourceTable table{};
    table.fill(-1);
    if (m_pUDS != nullptr) {
        uds::ResourceOwnership owned{};
        owned.fill(-1);
        m_pUDS->GetResourceOwnership(owned);
        // The two tables may differ in length; the shorter one bounds the copy and any slots
        // beyond it stay -1.
        for (std::size_t i = 0; i < table.size() && i < owned.size(); ++i) {
            table[i] = owned[i];
        }
    }
    return table;
}

void CTelecomMainDlg::RegisterChildWindow(int dialogId, CWnd* window) {
    m_host.RegisterChildWindow(dialogId, window);
}

bool CTelecomMainDlg::UnregisterChildWindow(CWnd* window) {
    return m_host.UnregisterChildWindow(window);
}

// Acts on the two halves of the current sub-page; the hidden sub-pages are not changed.
void CTelecomMainDlg::EnablePage(BOOL enable) {
    if (CTelecomPageOneDlg* page = SubPage(m_currentPage)) {
        page->EnableHalves(enable);
    }
}

void CTelecomMainDlg::CloseChildDialogs() {
    for (auto& page : m_pages) {
        if (page) {
            page->CloseChildDialogs();
        }
    }
}

// The test types go first because they can change which panels are available. The open
// configuration dialog then rebuilds its choices from that result, and the current halves are
// shown again last.
void CTelecomMainDlg::RefreshPage() {
    const telecom::TestCaseTypes testCase = ReadTestCase();
    UpdateTestFromTestCase(testCase, 0);
    UpdateTestFromTestCase(testCase, 1);
    if (m_pageConfig) {
        m_pageConfig->RefreshPanelChoices();
    }
    if (CTelecomPageOneDlg* page = SubPage(m_currentPage)) {
        page->ReshowHalves();
    }
}

// Gives the test owning a slot, but only while the type applied to the layout still equals the one
// in the test-case record. If type 1 is applied and the record already says 3, the answer is -1,
// and the change handlers leave the work to the coming test-type update. Type 0 also gives -1.
int CTelecomMainDlg::StableOwner(int slot) {
    const int owner = m_host.ResourceOwner(slot);
    if (owner != 0 && owner != 1) {
        return -1;
    }
    const TestTypeCode type = m_layout->stored.Of(owner);
    return type != 0 && ReadTestCase().Of(owner) == type ? owner : -1;
}

// Brings the pages in line after a framing change. In automatic mode just the listed types get
// their default layout again, since their choice depends on that framing; others are left alone.
// Otherwise the pairs stay and the halves are refreshed. A listed type must have a default layout,
// because the index is used without a check for -1.
void CTelecomMainDlg::ReapplyLayoutOf(TestTypeCode type, int test,
                                      std::initializer_list<TestTypeCode> types) {
    if (m_layout->automatic == 1) {
        if (std::find(types.begin(), types.end(), type) == types.end()) {
            return;
        }
        const int layout = telecom::LayoutOfType(type, Choice());
        const telecom::DefaultLayout& chosen =
            telecom::DefaultLayouts()[static_cast<std::size_t>(layout)];
        m_layout->ApplyDefaultLayout(layout, true,
                                     telecom::PanelForTest(chosen.pairs[0].upper, test), test);
        return;
    }
    for (auto& page : m_pages) {
        if (page) {
            page->RefreshHalves();
        }
    }
}

// Reacts to a framing that differs from the one last seen, by the ApplyGroup call or by this
// handler. Leaving before the value is stored when no stable owner exists means that the change is
// still noticed at a later call.
void CTelecomMainDlg::OnDs1FramingChanged() {
    const int owner = StableOwner(0);
    if (owner < 0) {
        return;
    }
    const DWORD framing =
        telecom_main_dlg::Field<BYTE>(m_host.ReadRecord(app::title_record::kDs1Generator), 5);
    if (framing == m_ds1Framing) {
        return;
    }
    m_ds1Framing = framing;
    const TestTypeCode type = m_layout->stored.Of(owner);
    // The generator panel's owner is the type that switched the DS1 group on, so the ESF panels
    // are recorded under the same type.
    const int generatorOwner = m_layout->table[15].owner;
    for (int id : {31, 32, 30}) {
        SetPanel(id, framing == 2, generatorOwner);
    }
    ReapplyLayoutOf(type, owner, {1, 3});
    AfterReevaluation(true);
}

// The DS3 counterpart for panel 38. Framing 2 offers the panel and any other value withdraws it;
// the layout is chosen again afterwards, because Choice reads the same framing as ds3CbitParity.
void CTelecomMainDlg::OnDs3FramingChanged() {
    const int owner = StableOwner(1);
    if (owner < 0) {
        return;
    }
    const DWORD framing =
        telecom_main_dlg::Field<DWORD>(m_host.ReadRecord(app::title_record::kDs3Generator), 4);
    if (framing == m_ds3Framing) {
        return;
    }
    m_ds3Framing = framing;
    const TestTypeCode type = m_layout->stored.Of(owner);
    if (framing == 2) {
        ApplyGroup(telecom::PanelGroup::Feac, owner, type, true);
    } else {
        ApplyGroup(telecom::PanelGroup::Feac, owner, m_layout->table[38].owner, false);
    }
    ReapplyLayoutOf(type, owner, {2, 4});
    AfterReevaluation(true);
}

// Works like the DS3 handler on the same panel 38, but here C-bit parity is value 1, not 2.
void CTelecomMainDlg::OnM13FramingChanged() {
    const int owner = StableOwner(5);
    if (owner < 0) {
        return;
    }
    const DWORD framing =
        telecom_main_dlg::Field<DWORD>(m_host.ReadRecord(telecom_main_dlg::kM13Generator), 4);
    if (framing == m_m13Framing) {
        return;
    }
    m_m13Framing = framing;
    const TestTypeCode type = m_layout->stored.Of(owner);
    if (framing == 1) {
        ApplyGroup(telecom::PanelGroup::Feac, owner, type, true);
    } else {
        ApplyGroup(telecom::PanelGroup::Feac, owner, m_layout->table[38].owner, false);
    }
    ReapplyLayoutOf(type, owner, {3, 73});
    AfterReevaluation(true);
}

// Serves the four slip kinds from one table. The record, offset and panel of a row must match the
// group in ApplyGroup that reads the same flag, or the two would disagree about whether it
// changed.
void CTelecomMainDlg::OnTimingSlipChanged(int kind) {
    struct Slip {
        int slot;
        DWORD record;
        std::size_t offset;
        int panel;
    };
    static constexpr Slip slips[4] = {{0, telecom_main_dlg::kDs1Analyser, 160, 52},
                                      {1, telecom_main_dlg::kDs3Analyser, 180, 53},
                                      {2, telecom_main_dlg::kE1Analyser, 203, 54},
                                      {3, telecom_main_dlg::kE3Analyser, 133, 55}};
    const Slip& slip = slips[kind];
    const int owner = StableOwner(slip.slot);
    if (owner < 0) {
        return;
    }
    const bool on = (telecom_main_dlg::Field<DWORD>(m_host.ReadRecord(slip.record), slip.offset) &
                     0x80000000u) != 0;
    if (on == m_timingSlips[static_cast<std::size_t>(kind)]) {
        return;
    }
    m_timingSlips[static_cast<std::size_t>(kind)] = on;
    const TestTypeCode type = m_layout->stored.Of(owner);
    SetPanel(slip.panel, on, type);
    // If no page holds the slip panel, just its table entry changes. If one does, the whole test
    // type is applied again so that the layout follows the new flag. PagePairs is a fixed array,
    // so rewriting pairs during the loop keeps the references valid; later passes see the new
    // pairs.
    for (const telecom::PanelPair& pair : m_layout->pairs) {
        if (pair.upper == slip.panel || pair.lower == slip.panel) {
            ApplyTestType(owner, type, true);
        }
    }
    AfterReevaluation(false);
}

// Multiplex kinds matter by the side of the split they fall on. For OC-48 with split 2, going from
// 2 to 3 crosses and applies the group again, while going from 3 to 5 is remembered without
// further effect.
void CTelecomMainDlg::OnMuxChanged(int kind) {
    namespace rec = app::title_record;
    struct Mux {
        DWORD record;
        std::size_t offset;
        BYTE split; // values up to split lie on one side, the others on the other
        bool sdh;
    };
    static constexpr Mux muxes[4] = {{rec::kOc48Mux, 5, 2, false},
                                     {rec::kOc192Mux, 5, 2, false},
                                     {rec::kStm16Au4Mux, 8, 3, true},
                                     {rec::kStm64Au4Mux, 8, 3, true}};
    const Mux& mux = muxes[kind];
    const int owner = StableOwner(8);
    if (owner < 0) {
        return;
    }
    const BYTE value = telecom_main_dlg::Field<BYTE>(m_host.ReadRecord(mux.record), mux.offset);
    BYTE& seen = m_muxKinds[static_cast<std::size_t>(kind)];
    const bool crossed = (value <= mux.split) != (seen <= mux.split);
    // Stored before the early return, so the next comparison starts from the latest kind even when
    // nothing else happens.
    seen = value;
    if (!crossed) {
        return;
    }
    const TestTypeCode type = m_layout->stored.Of(owner);
    // Switches the group on again in full; the board rules inside it withdraw the POH or pattern
    // panels that the new kind does not allow.
    ApplyGroup(telecom::PanelGroup::SonetSdh, owner, type, true);
    if (m_layout->automatic == 1) {
        const int layout = mux.sdh ? telecom::SdhBulkLayout() : telecom::SonetBulkLayout();
        const telecom::DefaultLayout& chosen =
            telecom::DefaultLayouts()[static_cast<std::size_t>(layout)];
        m_layout->ApplyDefaultLayout(layout, true,
                                     telecom::PanelForTest(chosen.pairs[0].upper, owner), owner);
    } else {
        for (auto& page : m_pages) {
            if (page) {
                page->RefreshHalves();
            }
        }
    }
    // The SONET multiplex changes bring the current sub-page back to the front.
    AfterReevaluation(kind < 2);
}

// Common end of the change handlers. An open configuration dialog gets the new panel list in any
// case; the sub-page is brought forward only on request and when this page is visible, so a change
// in the background does not take the focus.
void CTelecomMainDlg::AfterReevaluation(bool reshow) {
    // The panels offered have changed.
    if (m_pageConfig) {
        m_pageConfig->RefreshPanelChoices();
    }
    if (reshow && IsWindowVisible()) {
        SetFocus();
        // The tab first: the sub-page's panels read the unit as they show, and the window is
        // drawn while they wait, with the sub-page's own tab marked.
        GetDlgItem(kTabBitmaps[m_currentPage - 1])->ShowWindow(SW_SHOW);
        MarkCurrentTab();
        if (CTelecomPageOneDlg* current = SubPage(m_currentPage)) {
            current->ShowWindow(SW_SHOW);
        }
    }
}

// Looks for a round-trip measurement that has ended, meaning an enable value going from 1 to 0 in
// either test. Then the framing and slip handlers run once, and each still returns early if its
// record matches what was last seen. A start, or no change, does nothing.
void CTelecomMainDlg::OnRoundTripDelayChanged() {
    bool ended = false;
    for (int test = 0; test < 2; ++test) {
        const std::optional<BYTE> enable = m_host.RoundTripDelayEnable(test);
        if (!enable) {
            continue;
        }
        BYTE& seen = m_roundTrip[static_cast<std::size_t>(test)];
        // The new value is stored in a separate statement, so the second test is remembered even
        // when the first one has already set ended. A test without a value was skipped above and
        // keeps its old one.
        ended = ended || (seen == 1 && *enable == 0);
        seen = *enable;
    }
    if (!ended) {
        return;
    }
    OnDs1FramingChanged();
    OnDs3FramingChanged();
    OnM13FramingChanged();
    OnDs1TimingSlipChanged();
    OnDs3TimingSlipChanged();
    OnE1TimingSlipChanged();
    OnE3TimingSlipChanged();
}
