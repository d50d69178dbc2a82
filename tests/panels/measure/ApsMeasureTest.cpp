// The service disruption panel: durations and their mark, the criteria on offer in both
// wordings, the control states of the two masks, the port's own items, the lock, what the switch
// and the criterion send, the title and help.

#include "src/panels/measure/ApsMeasure.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/measure/ApsMeasureResource.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"

#include <QFont>
#include <QWidget>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace aps_measure_test {

namespace ids = aps_measure;

// Checks the service disruption panel without a target: a test puts a record into the data store,
// hands the panel the matching item number and reads the controls back. The item carries no data
// of its own, since OnTargetEvent gets a null pointer, so the push has to come first. Items 209
// and 210 bring the first port's configuration and statistics, 211 and 212 those of the second.
// Combo texts are compared without their trailing spaces.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

class ApsMeasureTest : public measure_test_support::MeasureOfflineFixture {
protected:
    // Port 1 on an OC-192 line (type 20) unless told otherwise.
    std::unique_ptr<CzvtAPSMeasure> Shown(int port = 0, DWORD type = 20) {
        // The port counts from zero, so 0 is Port 1. The test case is stored before the panel is
        // built, because title, help and items depend on port and type.
        SetTestCase(port, type, 1);
        auto panel = std::make_unique<CzvtAPSMeasure>(&host, &uds, port);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    void PushConfig(DWORD structId, const std::function<void(SDT_CONFIG_STRUCT&)>& fill) {
        // Zeroed first, so a field that the test's fill leaves out reads as 0. The fill runs after
        // size and version are set and could override them.
        SDT_CONFIG_STRUCT record{};
        record.size = sizeof record;
        record.version = 1;
        fill(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, structId, &record, sizeof record);
        // Whatever the push itself recorded is dropped; the tests deliver the item to the panel
        // themselves.
        notifications.Clear();
    }
    void PushStats(DWORD structId, const std::function<void(SDT_STATS_STRUCT&)>& fill) {
        SDT_STATS_STRUCT record{};
        record.size = sizeof record;
        record.version = 1;
        fill(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, structId, &record, sizeof record);
        notifications.Clear();
    }
    // Gives the offered texts in list order. An empty combo gives an empty vector, which is what
    // the case without criteria compares with.
    static std::vector<std::string> Criteria(CzvtAPSMeasure& panel) {
        CCustomComboBox& combo = panel.Control<CCustomComboBox>(ids::IDC_CRITERIA);
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            items.push_back(Trimmed(combo.GetLBText(i)));
        }
        return items;
    }
};

TEST_F(ApsMeasureTest, DurationsInMillisecondsWithTheMarkAndInvalidResults) {
    struct Case {
        DWORD last;
        BYTE valid;
        const char* lastText;
        const char* countText;
    };
    // Microseconds are shown as milliseconds with three decimals: 50375 becomes 50.375. 8191875 is
    // where the ">" mark starts, and one microsecond less is shown plainly. Without the valid flag
    // even the count reads "n/a".
    const Case cases[] = {
        {50375, 1, "50.375", "4"},
        {8191875, 1, ">8191.875", "4"},
        {8191874, 1, "8191.874", "4"},
        {50375, 0, "n/a", "n/a"},
    };
    // One panel takes all the cases in turn, so the invalid one at the end must also replace the
    // texts left by the case before it.
    auto panel = Shown();
    for (const Case& c : cases) {
        PushStats(210, [&](SDT_STATS_STRUCT& r) {
            r.lastUs = c.last;
            r.shortestUs = 0;
            r.longestUs = 8191875;
            r.count = 4;
            r.valid = c.valid;
        });
        panel->OnTargetEvent(210, nullptr);
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LAST), c.lastText) << c.last;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_COUNT), c.countText) << c.last;
        // A shortest time of 0 is a real result and prints as "0.000"; only the valid flag turns
        // it into "n/a".
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_SHORTEST), c.valid ? "0.000" : "n/a");
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LONGEST), c.valid ? ">8191.875" : "n/a");
    }
}

TEST_F(ApsMeasureTest, TheCriteriaOnOfferInBothWordings) {
    struct Case {
        DWORD offered;
        bool sdh;
        std::vector<std::string> criteria;
    };
    // Bit n offers the criterion with code n + 1: 0x10400 has bits 10 and 16 set and so offers
    // codes 11 and 17, while 0x3 offers codes 1 and 2. The list keeps an order of its own, not
    // that of the bits.
    const Case cases[] = {
        {0x10400, false, {"AIS-L", "SONET Pattern Loss"}},
        {0, false, {}},
        {0x3, false, {"DS1 AIS", "DS1 Pattern Loss"}},
        {0x3, true, {"1.5M AIS", "1.5M Pattern Loss"}},
        // List order: AU-AIS (14) before AIS-P (13) before MS-AIS (12).
        {(1u << 11) | (1u << 12) | (1u << 13), false, {"AU-AIS", "AIS-P", "MS-AIS"}},
    };
    for (const Case& c : cases) {
        // The wording is chosen before the panel is made, and each case gets a new panel.
        uds.SetNamingMode(c.sdh ? 1 : 0);
        auto panel = Shown();
        PushConfig(209, [&](SDT_CONFIG_STRUCT& r) {
            // Both masks allow everything here, so a disabled combo can only come from an empty
            // offer.
            r.criteriaOffered = c.offered;
            r.capabilityMask = 3;
            r.capabilityMask2 = 3;
        });
        panel->OnTargetEvent(209, nullptr);
        EXPECT_EQ(Criteria(*panel), c.criteria) << c.offered;
        EXPECT_EQ(panel->GetDlgItem(ids::IDC_CRITERIA)->IsWindowEnabled() != FALSE,
                  !c.criteria.empty())
            << c.offered;
    }
    uds.SetNamingMode(0);
}

TEST_F(ApsMeasureTest, TheTwoMasksGiveTheSwitchAndTheCriterionTheirStates) {
    struct Case {
        DWORD first;  // word at 19
        DWORD second; // word at 15
        bool switchShown;
        bool switchUsable;
        bool comboShown;
        bool comboUsable;
        bool selection;
    };
    // Bit 0 belongs to the switch and bit 1 to the criterion. For the criterion, a bit in either
    // mask shows the combo, and both are needed to make it usable: 01/11 and 10/00 each show it
    // greyed, 11/11 lets the operator choose.
    const Case cases[] = {
        {0b01, 0b11, true, true, true, false, true},
        {0b10, 0b00, false, false, true, false, false},
        {0b11, 0b11, true, true, true, true, true},
        {0b00, 0b00, false, false, false, false, true},
    };
    // The cases share one panel and their order counts: the last one hides the combo and still
    // finds criterion 17 selected, right after a case that had selected it.
    auto panel = Shown();
    for (const Case& c : cases) {
        PushConfig(209, [&](SDT_CONFIG_STRUCT& r) {
            // The first number of a case goes into capabilityMask2 and the second into
            // capabilityMask. Exchanging them would show in the selection, which is empty when
            // only the first has bit 1 set.
            r.capabilityMask2 = c.first;
            r.capabilityMask = c.second;
            r.criteriaOffered = 0x10400;
            r.criterion = 17;
            r.on = 1;
        });
        panel->OnTargetEvent(209, nullptr);
        const std::string what = std::to_string(c.first) + "/" + std::to_string(c.second);
        EXPECT_EQ(panel->GetDlgItem(ids::IDC_ON_OFF)->HasVisibleStyle() != FALSE, c.switchShown)
            << what;
        EXPECT_EQ(panel->GetDlgItem(ids::IDC_ON_OFF)->IsWindowEnabled() != FALSE, c.switchUsable)
            << what;
        EXPECT_EQ(panel->GetDlgItem(ids::IDC_CRITERIA)->HasVisibleStyle() != FALSE, c.comboShown)
            << what;
        EXPECT_EQ(panel->GetDlgItem(ids::IDC_CRITERIA_LABEL)->HasVisibleStyle() != FALSE,
                  c.comboShown)
            << what;
        EXPECT_EQ(panel->GetDlgItem(ids::IDC_CRITERIA)->IsWindowEnabled() != FALSE, c.comboUsable)
            << what;
        // Shown but not usable, the label is greyed with its combo.
        EXPECT_EQ(panel->GetDlgItem(ids::IDC_CRITERIA_LABEL)->IsWindowEnabled() != FALSE,
                  c.comboUsable)
            << what;
        CCustomComboBox& combo = panel->Control<CCustomComboBox>(ids::IDC_CRITERIA);
        EXPECT_EQ(combo.GetCurSel() >= 0, c.selection) << what;
        if (c.selection) {
            // The item data holds the criterion's code, not its place in the list, which has only
            // two entries here.
            EXPECT_EQ(combo.GetSelectedItemData(), 17) << what;
        }
    }
}

TEST_F(ApsMeasureTest, TheCriteriaComboTakesTheSubPagesFont) {
    // A font no control has by default, so that only the page can have given it.
    host.pageFont = ui::MakeFont("Courier New", -13, false);
    auto panel = Shown();
    EXPECT_EQ(panel->GetDlgItem(ids::IDC_CRITERIA)->Widget()->font(), *host.pageFont);
}

// Two panels share one data store, so this shows that each reads only its own record. The
// statistics item is 210 for port index 0 and 212 for index 1.
TEST_F(ApsMeasureTest, EachPortTakesOnlyItsOwnItems) {
    SetTestCase(0, 20, 1);
    CzvtAPSMeasure port1(&host, &uds, 0);
    CzvtAPSMeasure port2(&host, &uds, 1);
    port1.ShowWindow(SW_SHOW);
    port2.ShowWindow(SW_SHOW);
    EXPECT_EQ(port1.Channel(), 210u);
    EXPECT_EQ(port2.Channel(), 212u);
    const auto stats = [&](DWORD id, DWORD last) {
        PushStats(id, [&](SDT_STATS_STRUCT& r) {
            r.lastUs = last;
            r.valid = 1;
        });
    };
    stats(210, 1000);
    stats(212, 2000);
    // Every item goes to both panels; one that took the other's statistics would end with the
    // wrong time.
    for (DWORD item : {209u, 210u, 211u, 212u}) {
        port1.OnTargetEvent(item, nullptr);
        port2.OnTargetEvent(item, nullptr);
    }
    EXPECT_EQ(port1.GetDlgItemText(ids::IDC_LAST), "1.000");
    EXPECT_EQ(port2.GetDlgItemText(ids::IDC_LAST), "2.000");
    // Port 1's record now differs from what either panel shows, so port 2 staying at 2.000 proves
    // that item 210 did not reach its fields.
    stats(210, 3000);
    port2.OnTargetEvent(210, nullptr);
    EXPECT_EQ(port2.GetDlgItemText(ids::IDC_LAST), "2.000");
    EXPECT_EQ(Subscription(210, &port1), 1);
    EXPECT_EQ(Subscription(212, &port2), 1);
    // Hiding the panel gives its subscription up.
    port2.ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(212, &port2), 0);
}

TEST_F(ApsMeasureTest, WhileTheRoundTripDelayRunsItemsChangeNothing) {
    auto panel = Shown();
    PushStats(210, [](SDT_STATS_STRUCT& r) {
        r.lastUs = 1000;
        r.valid = 1;
    });
    panel->OnTargetEvent(210, nullptr);
    // Storing the delay is not enough; item 202 makes the panel look at it and lock or unlock.
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(panel->IsPanelEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_LAST)->IsWindowEnabled());
    EXPECT_FALSE(panel->Control<CTvkBttn>(ids::IDC_ON_OFF).IsEnabledLook());
    // The subscription follows the shown flag only.
    EXPECT_EQ(Subscription(210, panel.get()), 1);
    // The store takes the new record while the panel is locked; only the display has to stay at
    // 1.000.
    PushStats(210, [](SDT_STATS_STRUCT& r) {
        r.lastUs = 9000;
        r.valid = 1;
    });
    for (DWORD item : {209u, 210u, 211u, 212u}) {
        panel->OnTargetEvent(item, nullptr);
    }
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LAST), "1.000");
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    // No item 210 came after the unlocking: the panel reads the stored record again by itself, so
    // results that arrived during the lock are not lost.
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LAST), "9.000");
    EXPECT_TRUE(panel->GetDlgItem(ids::IDC_LAST)->IsWindowEnabled());
}

// What arrives at the target is checked against the simulator; here: one send per action, for
// the page's port.
TEST_F(ApsMeasureTest, EachActionSendsThePortsConfiguration) {
    auto panel = Shown(1);
    // Port index 1 takes its configuration from item 211. Both mask bits are set, so that switch
    // and combo are usable, and the two criteria offered make index 1 a valid choice.
    PushConfig(211, [](SDT_CONFIG_STRUCT& r) {
        r.capabilityMask = 3;
        r.capabilityMask2 = 3;
        r.criteriaOffered = 0x10400;
        r.criterion = 11;
    });
    panel->OnTargetEvent(211, nullptr);
    // The link goes online and the earlier requests are dropped only now, so the count below holds
    // just the two actions.
    link.online = true;
    requests.Clear();
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_CRITERIA, 1));
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_ON_OFF));
    EXPECT_EQ(requests.Count(uds::Request::SendToTargetSDTConfigStructAPI), 2u);
    for (const auto& call : requests.Calls()) {
        if (call.id == uds::Request::SendToTargetSDTConfigStructAPI) {
            // The request carries the port index from zero, so 1 is the second port.
            EXPECT_EQ(call.index, 1u);
        }
    }
}

TEST_F(ApsMeasureTest, TitleWindowHelpAndHelpIds) {
    struct Case {
        DWORD type;
        bool sdh;
        const char* title;
        DWORD window;
    };
    // The line type sets both the title's first word and the help id of the window, and the naming
    // mode changes only the wording.
    const Case cases[] = {
        {20, false, "OC-192 Disruption Time", 97020},
        {2, true, "45M Disruption Time", 97015},
        {8, false, "OC-3 Disruption Time", 97017},
    };
    for (const Case& c : cases) {
        uds.SetNamingMode(c.sdh ? 1 : 0);
        auto panel = Shown(0, c.type);
        EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(panel->GetWindowContextHelpId(), c.window) << c.title;
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_CRITERIA)), 0x82001u);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_LONGEST_UNIT)), 0x82006u);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_PANEL_CONFIG)), 0x8700Cu);
        const POINT count = ui::test::CenterOf(*panel, ids::IDC_COUNT);
        // Help is looked up by point: this one lies 253 above the centre of the count field and
        // has an id of its own.
        EXPECT_EQ(panel->FindHelpId({count.x, count.y - 253}), 0x82007u);
        EXPECT_FALSE(panel->GetDlgItem(ids::IDC_RESET)->HasVisibleStyle());
    }
    uds.SetNamingMode(0);
}

} // namespace aps_measure_test
