// The panel layout dialog of the telecom page.

#include "src/app/PageConfig.h"

#include "platform/ui/Controls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PopupKeyboard.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/PanelConfigTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SettingReportTexts.h"

#include <QFont>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace page_config {

using ui::ControlTemplate;
using ui::Ctl;
using P = CzvtPageConfig;

constexpr int kRowTop = 40;
constexpr int kRowStep = 26;

// The top is 40 + 26 * page - lift. Page 5 starts at 170 and its Go button at 168: being 17 high
// instead of 13, the button is lifted by 2 to stay centred on its row.
constexpr ControlTemplate Row(int id, Ctl kind, const char* text, int page, int left, int width,
                              int lift = 0, int height = 13) {
    return {id, kind, text, 0, false, {left, kRowTop + kRowStep * page - lift, width, height}};
}

// One index picks both the control ids and the row, so the controls of a page stay on the same
// line.
#define SUI_PAGE_CONFIG_ROW(p)                                                                     \
    Row(P::IDC_NAMES[p], Ctl::Edit, "", p, 10, 90),                                                \
        Row(P::IDC_UPPER[p], Ctl::Combo, "", p, 108, 140),                                         \
        Row(P::IDC_LOWER[p], Ctl::Combo, "", p, 254, 140),                                         \
        Row(P::IDC_GO[p], Ctl::TvkButton, "Go", p, 399, 26, 2, 17)

constexpr ControlTemplate kControls[] = {
    {P::IDC_TITLE, Ctl::TvkLabel, "Panel Configuration", 0, false, {114, 6, 200, 12}},
    {P::IDC_NAME_LABEL, Ctl::TvkLabel, "Page Name", 0, false, {10, 26, 90, 10}},
    {P::IDC_TOP_LABEL, Ctl::TvkLabel, "Top", 0, false, {108, 26, 140, 10}},
    {P::IDC_BOTTOM_LABEL, Ctl::TvkLabel, "Bottom", 0, false, {254, 26, 140, 10}},
    SUI_PAGE_CONFIG_ROW(0),
    SUI_PAGE_CONFIG_ROW(1),
    SUI_PAGE_CONFIG_ROW(2),
    SUI_PAGE_CONFIG_ROW(3),
    SUI_PAGE_CONFIG_ROW(4),
    SUI_PAGE_CONFIG_ROW(5),
    {P::IDC_FINISH, Ctl::TvkButton, "Finish", 0, true, {110, 204, 60, 22}},
    {P::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {184, 204, 60, 22}},
};
#undef SUI_PAGE_CONFIG_ROW

constexpr ui::DialogTemplate kTemplate{
    P::IDD, 428, 234, kControls, ui::DlgKind::Popup, 0, "Panel Configuration"};

constexpr ui::HelpRow kHelp[] = {
    {1436, 0x32001}, {1439, 0x32001}, {1440, 0x32001}, {1441, 0x32001}, {1442, 0x32001},
    {1443, 0x32001}, {1444, 0x32001}, {1445, 0x32001}, {1446, 0x32001}, {1447, 0x32001},
    {1448, 0x32001}, {1449, 0x32001}, {1437, 0x32002}, {1438, 0x32003},
};

// Resource-table entries the names read.
constexpr int kDs1Owner = 0;
constexpr int kE1Owner = 2;
constexpr int kSdhSignal = 9;
// Test 1's entry; test 2's follows at 14, the last index of the 15-entry table.
constexpr int kSignalOfTest1 = 13;

bool IsNameEdit(int controlId) {
    return std::find(std::begin(P::IDC_NAMES), std::end(P::IDC_NAMES), controlId) !=
           std::end(P::IDC_NAMES);
}

std::string PageName(int page) {
    char text[16];
    std::snprintf(text, sizeof text, "Page %d", page);
    return text;
}

// Turns each doubled ampersand into one and keeps a single one, so "R&&D" becomes "R&D". Skipping
// the second character of a pair stops it from starting another pair: "&&&&" gives "&&".
std::string Unescaped(const std::string& title) {
    std::string out;
    for (std::size_t i = 0; i < title.size(); ++i) {
        out += title[i];
        if (title[i] == '&' && i + 1 < title.size() && title[i + 1] == '&') {
            ++i;
        }
    }
    return out;
}

} // namespace page_config

// Ids with a special rule are handled in the switch; those that leave it by break get a plain
// title at the end. An empty string and no value differ: RefreshPanelChoices inserts a blank item
// for the first and nothing for the second.
std::optional<std::string> app::PanelChoiceName(int id, const ResourceTable& resources,
                                                bool sdhNaming) {
    using namespace page_config;
    const bool sdhSignal = resources[kSdhSignal] == 2;
    const auto item = static_cast<std::size_t>(id);
    switch (id) {
    case 6:
    case 25:
    case 26:
        if (sdhSignal) {
            // Id 6 reads text 0, id 25 text 1 and id 26 text 2. Without the SDH signal these ids
            // fall to the common titles below.
            return g_strPanelChoiceSdhNames.Text(static_cast<std::size_t>(id == 6 ? 0 : id - 24));
        }
        break;
    case 56:
    case 57:
    case 64:
    case 65:
    case 66:
    case 67: {
        // Even ids belong to test 1 and odd ids to test 2: 64 reads entry 13 and 65 reads entry
        // 14.
        const int code = resources[static_cast<std::size_t>(kSignalOfTest1 + (id % 2))];
        const TextTable& signalNames =
            sdhNaming ? g_strEpmsInterfaceSdhNames : g_strEpmsInterfaceNames;
        const std::string signal =
            code >= 1 && code <= 20 ? signalNames.Text(static_cast<std::size_t>(code)) : "";
        if (signal.empty()) {
            // With a code outside 1 to 20, or a code whose text is empty, panels 56 and 57 are
            // still listed, with a blank name, while 64 to 67 are left out.
            return id <= 57 ? std::optional<std::string>("") : std::nullopt;
        }
        return signal + " " + g_strPanelTitles.Text(item);
    }
    case 62:
    case 63: {
        const int test = id - 62;
        // Id 62 is test 0 and id 63 is test 1, and the entries hold the number of the owning test.
        // DS1 is asked first, so it wins if both entries name the same test; a test that owns
        // neither gets no item.
        if (test == resources[kDs1Owner]) {
            return std::string(sdhNaming ? "1.5M" : "DS1") + " " + g_strPanelTitles.Text(item);
        }
        if (test == resources[kE1Owner]) {
            return std::string(sdhNaming ? "2M" : "E1") + " " + g_strPanelTitles.Text(item);
        }
        return std::nullopt;
    }
    default:
        break;
    }
    // Panels 1 and 2 take their SDH title from the signal alone, even when SDH naming is off.
    if (sdhNaming || (sdhSignal && (id == 1 || id == 2))) {
        return std::string(g_strPanelTitlesSdh.Text(item));
    }
    return std::string(g_strPanelTitles.Text(item));
}

CzvtPageConfig::CzvtPageConfig(app::PageConfigHost& host, CWnd* parent, int page, int side)
    : CDialog(page_config::kTemplate, parent), m_host(host), m_focusPage(page), m_focusSide(side) {
    for (telecom::PanelEntry& entry : m_table) {
        entry = {0, 0, 0, 0};
    }
    // No panel has the id -1, so it marks a side with nothing applied yet. A list that reads -1
    // counts as unchanged in FollowPageLayout and takes the page's own panel.
    m_applied.fill(-1);
    for (int list = 0; list < kCombos; ++list) {
        MapCommand(ComboId(list), CBN_SELCHANGE, [this, list] { OnSelection(list); });
    }
    for (int p = 0; p < 6; ++p) {
        // OnGo counts pages from 1, unlike the focus page given to the constructor, which starts
        // at 0.
        MapClick(IDC_GO[p], [this, p] { OnGo(p + 1); });
    }
    MapClick(IDC_FINISH, [this] { OnFinish(); });
    MapClick(IDC_CANCEL, [this] { m_host.ClosePageConfigDialog(); });
}

BOOL CzvtPageConfig::OnInitDialog() {
    CDialog::OnInitDialog();
    if (const QFont* font = m_host.GetPageFont()) {
        for (int p = 0; p < 6; ++p) {
            for (int id : {IDC_NAMES[p], IDC_UPPER[p], IDC_LOWER[p]}) {
                GetDlgItem(id)->SetFont(*font);
            }
        }
    }
    // Must come before the refresh below: FollowPageLayout renews the words from 1 on, so word 0
    // is taken from the page only here.
    m_state = m_host.GetLayoutStateBlock();
    for (int list = 0; list < kCombos; ++list) {
        auto& combo = Control<CCustomComboBox>(ComboId(list));
        combo.SetItemPainter(&CCustomComboBox::DrawItem);
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
        combo.ResetContent();
    }
    SetCaptions();
    // The kept table is still all zero, so this first call sees each available panel as new and
    // fills the lists.
    RefreshPanelChoices();
    SetHelpTable(page_config::kHelp, 0x32000);
    return TRUE;
}

void CzvtPageConfig::SetCaptions() {
    SetDlgItemText(IDC_TITLE, g_strConfigDialogCaptions.Text(14));
    SetDlgItemText(IDC_NAME_LABEL, g_strPageConfigCaptions.Text(9));
    SetDlgItemText(IDC_TOP_LABEL, g_strPageConfigCaptions.Text(6));
    SetDlgItemText(IDC_BOTTOM_LABEL, g_strPageConfigCaptions.Text(7));
    for (int id : IDC_GO) {
        SetDlgItemText(id, g_strPageConfigCaptions.Text(8));
    }
    SetDlgItemText(IDC_CANCEL, g_strConfigDialogCaptions.Text(11));
    SetDlgItemText(IDC_FINISH, g_strConfigDialogCaptions.Text(13));
}

// Callers take a negative result as nothing selected and 0 as a side without a panel.
std::int32_t CzvtPageConfig::ShownId(int list) {
    return Control<CCustomComboBox>(ComboId(list)).GetSelectedItemData();
}

// Compares the page's panel table with the copy kept from the last call and edits the lists only
// where availability changed, so the user's other selections survive. The twelve lists hold the
// same items in the same order; an index found in the first one is therefore used for all of them,
// and an insertion or deletion must be made in each.
void CzvtPageConfig::RefreshPanelChoices(int unused) {
    (void)unused;
    auto& first = Control<CCustomComboBox>(ComboId(0));
    int count = first.GetCount();
    const app::ResourceTable resources = m_host.ResourceOwnership();
    const bool sdhNaming = m_host.SdhNaming();
    telecom::PanelTable table{};
    telecom::PagePairs pairs{};
    telecom::PageTitles titles;
    m_host.GetPageLayout(table, pairs, titles);
    for (int id = 0; id < telecom::kPanelTableSize; ++id) {
        const telecom::PanelEntry& now = table[static_cast<std::size_t>(id)];
        telecom::PanelEntry& kept = m_table[static_cast<std::size_t>(id)];
        // The entry is still copied, because its other fields may have changed and OnSelection
        // reads lowerAllowed from it.
        if ((now.available != 0) == (kept.available != 0)) {
            kept = now;
            continue;
        }
        if (now.available != 0) {
            // A panel without a name is not listed, yet its availability is recorded below, so its
            // name is asked for again only after it has gone and come back.
            if (const auto name = app::PanelChoiceName(id, resources, sdhNaming)) {
                // The position was taken before this loop, so each list gets the item at its end
                // although the first list has already grown by the second pass.
                for (int list = 0; list < kCombos; ++list) {
                    auto& combo = Control<CCustomComboBox>(ComboId(list));
                    combo.SetItemData(combo.InsertString(count, *name),
                                      static_cast<std::uintptr_t>(id));
                }
            }
        } else {
            // Stays -1 for a panel that was available but had no name, and then there is nothing
            // to delete.
            int index = -1;
            for (int i = 0; i < first.GetCount(); ++i) {
                if (static_cast<std::int32_t>(first.GetItemData(i)) == id) {
                    index = i;
                    break;
                }
            }
            if (index >= 0) {
                // A list showing the item is moved to the page's panel before the deletion, while
                // the index still means the same item in all lists. List 5, for example, is the
                // lower side of pairs[2].
                for (int list = 0; list < kCombos; ++list) {
                    auto& combo = Control<CCustomComboBox>(ComboId(list));
                    if (combo.GetCurSel() == index) {
                        const telecom::PanelPair& pair = pairs[static_cast<std::size_t>(list / 2)];
                        combo.SelectByItemData(list % 2 == 0 ? pair.upper : pair.lower);
                    }
                }
                for (int list = 0; list < kCombos; ++list) {
                    Control<CCustomComboBox>(ComboId(list)).DeleteString(index);
                }
            }
        }
        count = first.GetCount();
        kept = now;
    }
    FollowPageLayout(pairs, titles);
    ShowNames();
}

// Merges the page's current layout into the dialog without losing what the user has changed. A
// list still showing the panel last applied follows the page; one showing something else keeps the
// user's choice. The number of sides that followed, 0 to 2, then decides the page name. The caller
// must run ShowNames afterwards, as the names are changed only in m_names.
void CzvtPageConfig::FollowPageLayout(const telecom::PagePairs& pairs,
                                      const telecom::PageTitles& titles) {
    // The edits hold the latest typing, so they are read before the names are worked on; otherwise
    // ShowNames would put older text back.
    TakeNames();
    for (int p = 0; p < 6; ++p) {
        const telecom::PanelPair& pair = pairs[static_cast<std::size_t>(p)];
        int followed = 0;
        for (int side = 0; side < 2; ++side) {
            const int list = 2 * p + side;
            if (ShownId(list) == m_applied[static_cast<std::size_t>(list)]) {
                Control<CCustomComboBox>(ComboId(list))
                    .SelectByItemData(side == 0 ? pair.upper : pair.lower);
                ++followed;
            }
        }
        const bool panels = ShownId(2 * p) > 0 || ShownId(2 * p + 1) > 0;
        std::string& name = m_names[static_cast<std::size_t>(p)];
        // With both sides following, the page's title is taken too. With one, the pair is a
        // mixture that the title no longer describes, so it gets the default name, or none if both
        // sides are empty. With neither, the user's name stays unless there is no panel left to
        // name.
        if (followed == 2) {
            name = page_config::Unescaped(titles[static_cast<std::size_t>(p)]);
        } else if (followed == 1) {
            name = panels ? page_config::PageName(p + 1) : std::string();
        } else if (!panels) {
            name.clear();
        }
        // Becomes the new reference even for a side that did not follow, so the next comparison is
        // made against the page's present layout.
        m_appliedTitles[static_cast<std::size_t>(p)] = name;
        m_applied[static_cast<std::size_t>(2 * p)] = pair.upper;
        m_applied[static_cast<std::size_t>(2 * p + 1)] = pair.lower;
    }
    const telecom::LayoutStateBlock pageState = m_host.GetLayoutStateBlock();
    // Word 0 is left out, so a zero put there by OnSelection survives a refresh.
    for (std::size_t word = 1; word < pageState.size(); ++word) {
        m_state[word] = pageState[word];
    }
}

void CzvtPageConfig::TakeNames() {
    for (int p = 0; p < 6; ++p) {
        m_names[static_cast<std::size_t>(p)] = GetDlgItemText(IDC_NAMES[p]);
    }
}

void CzvtPageConfig::ShowNames() {
    for (int p = 0; p < 6; ++p) {
        SetDlgItemText(IDC_NAMES[p], m_names[static_cast<std::size_t>(p)]);
    }
}

// Keeps the page name and the opposite list in step with a new choice. Lists come in pairs, upper
// then lower, so flipping the lowest bit gives the partner: list 4 is the upper side of page 3 and
// its partner is list 5.
void CzvtPageConfig::OnSelection(int list) {
    TakeNames();
    const int page = list / 2 + 1;
    const int otherList = list ^ 1;
    const std::int32_t chosen = ShownId(list);
    std::int32_t other = ShownId(otherList);
    std::string& name = m_names[static_cast<std::size_t>(page - 1)];
    // True when a page still under its applied name gets a different panel. If page 3 is called
    // "Errors" and its upper panel is changed, it becomes "Page 3"; as that differs from the
    // applied name, the next change takes a branch below and leaves the partner list alone.
    if (name == m_appliedTitles[static_cast<std::size_t>(page - 1)] &&
        chosen != m_applied[static_cast<std::size_t>(list)]) {
        // Word 0 and the page's own word are cleared together; OnGo hands the block to the page.
        m_state[0] = 0;
        m_state[static_cast<std::size_t>(page)] = 0;
        // The range test comes first because the id indexes the table, and an empty list reads as
        // negative. A partner that cannot stay is set to 0, and the local copy with it, since the
        // name below depends on both sides.
        const bool keepsOther = other >= 0 && other < telecom::kPanelTableSize &&
                                m_table[static_cast<std::size_t>(other)].lowerAllowed != 0;
        if (!keepsOther) {
            Control<CCustomComboBox>(ComboId(otherList)).SelectByItemData(0);
            other = 0;
        }
        name = chosen > 0 || other > 0 ? page_config::PageName(page) : std::string();
    } else if (name.empty()) {
        // An unnamed page gets its default name as soon as either side has a panel.
        if (chosen > 0 || other > 0) {
            name = page_config::PageName(page);
        }
    } else if (chosen <= 0 && other <= 0) {
        // A page with no panel on either side carries no name, even one the user typed.
        name.clear();
    }
    ShowNames();
}

// Collects names and panel ids for the page. The test is for 0 or more, because 0 is a real choice
// that empties the side.
void CzvtPageConfig::TakeLayout(telecom::PagePairs& pairs, telecom::PageTitles& titles) {
    TakeNames();
    for (int p = 0; p < 6; ++p) {
        telecom::PanelPair& pair = pairs[static_cast<std::size_t>(p)];
        const std::int32_t upper = ShownId(2 * p);
        const std::int32_t lower = ShownId(2 * p + 1);
        // An empty list keeps what was applied.
        pair.upper =
            static_cast<BYTE>(upper >= 0 ? upper : m_applied[static_cast<std::size_t>(2 * p)]);
        pair.lower =
            static_cast<BYTE>(lower >= 0 ? lower : m_applied[static_cast<std::size_t>(2 * p + 1)]);
        titles[static_cast<std::size_t>(p)] = m_names[static_cast<std::size_t>(p)];
    }
}

// The page number counts from 1. The state block is handed over before the layout is applied.
void CzvtPageConfig::OnGo(int page) {
    ui::CWaitCursor wait;
    telecom::PagePairs pairs{};
    telecom::PageTitles titles;
    TakeLayout(pairs, titles);
    m_host.SetPagesEnabled(TRUE);
    m_host.SetLayoutStateBlock(m_state);
    // A copy, so a refresh of this dialog during the call cannot alter the table being applied.
    // The local host reference likewise spares the last call from reading a member.
    const telecom::PanelTable table = m_table;
    app::PageConfigHost& host = m_host;
    host.ApplyPageLayout(table, pairs, page, titles);
    // Ends this dialog: nothing of it is touched after.
    host.ClosePageConfigDialog();
}

void CzvtPageConfig::OnFinish() {
    telecom::PagePairs pairs{};
    telecom::PageTitles titles;
    TakeLayout(pairs, titles);
    m_host.SetPagesEnabled(TRUE);
}

void CzvtPageConfig::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
        // Values outside the ranges leave the focus where it is. Page 2 with side 1 gives list 5,
        // the lower combo of the third row.
        if (m_focusPage >= 0 && m_focusPage <= 5 && m_focusSide >= 0 && m_focusSide <= 1) {
            GetDlgItem(ComboId(2 * m_focusPage + m_focusSide))->SetFocus();
        }
    }
    SetCaptions();
}

void CzvtPageConfig::OnHelp(POINT cursor) {
    m_host.ShowContextHelp(FindHelpId(cursor));
}

bool CzvtPageConfig::PreTranslateKey(int virtualKey) {
    if (virtualKey == VK_RETURN) {
        SetFocus();
        return true;
    }
    return false;
}

void CzvtPageConfig::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    using page_config::IsNameEdit;
    // The keyboard opens with the first name edit entered and stays up while the focus moves from
    // one name edit to another. It closes when the focus goes elsewhere in this thread; a loss to
    // another thread's window leaves it open.
    if (IsNameEdit(controlId)) {
        if (gained) {
            if (!IsKeyboardShown(kNameKeyboard)) {
                RECT own{};
                GetWindowRect(&own);
                CreateAppKeyboard(kNameKeyboard, own.left + kNameKeyboardLeft,
                                  own.top + kNameKeyboardTop, 1);
            }
        } else if (other.sameThread && !(other.sameDialog && IsNameEdit(other.controlId))) {
            DestroyKeyboardKinds(kNameKeyboard);
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
