/*
 * Drives a CTabDatacom over a CUpdateDataStruct with no module behind it, while a fake main window
 * logs each request in vectors that tests inspect afterwards. The fixture's setters read a stored
 * record, change a few fields, store it, then hand the item number to the page through Deliver.
 * What the data layer reports by callback is only collected; nothing forwards it to the page. The
 * tests choose when to call MakePage, so records and tab classes can be put in place first. The
 * second fixture adds factories to registries that outlive a test, and so empties them in
 * TearDown.
 */
#pragma once
// The datacom page on a real offline data layer under a stand-in main window that records what
// the page and its children ask of it.

#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/EthernetHost.h"
#include "src/panels/ethernet/DatacomPage.h"
#include "src/panels/ethernet/EthernetPacketPages.h"
#include "src/panels/ethernet/EthernetStatAnalyzer.h"
#include "src/panels/ethernet/EthernetStatTab.h"
#include "src/panels/ethernet/GigaBertPages.h"
#include "src/text/TextTable.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ethernet_test_support {

inline constexpr ui::DialogTemplate kMainTemplate{9200, 533, 366, {}, ui::DlgKind::Popup, 0, ""};

// Parent window and host in one object, which is why MakePage passes it twice. It acts on requests
// only as far as its own bookkeeping, except for keypads when realKeyboards is set.
class FakeMainWindow : public CDialog, public ethernet::EthernetHost {
public:
    FakeMainWindow() : CDialog(kMainTemplate) { Create(); }
    // Requests are counted, not just stored: from 1, two disables give -1, and one enable gives 0,
    // which PageSwitching still reports as off. It takes the second enable to turn switching on
    // again.
    void SetPagesEnabled(BOOL enable) override {
        pageSwitching += enable ? 1 : -1;
        pagesEnabledCalls.push_back(enable ? 1 : 0);
    }
    int PageSwitching() override { return pageSwitching > 0 ? 1 : 0; }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.emplace_back(dialogId, window);
        registered.push_back(dialogId);
    }
    // Looks up by window pointer, not by dialog id, and removes one entry per call. An unknown
    // window returns false and leaves no trace in the log.
    bool UnregisterChildWindow(CWnd* window) override {
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](const auto& c) { return c.second == window; });
        if (found == children.end()) {
            return false;
        }
        // The id has to be read before erase, which invalidates the iterator.
        unregistered.push_back(found->first);
        children.erase(found);
        return true;
    }
    // Returns 1 at once without opening a box, so a test never blocks here and checks the text and
    // style in messages.
    int ShowMessage(const std::string& text, UINT style) override {
        messages.emplace_back(text, style);
        return 1;
    }
    void ShowContextHelp(DWORD id) override { helpIds.push_back(id); }
    int DisplayedKeyboard() override {
        return realKeyboards ? KB_GetDisplayedKeyboard() : keyboard;
    }
    void CreateKeyboard(int kind, int x, int y) override {
        // The new kind replaces the old value, whereas DestroyKeyboard clears bits: creating 2 and
        // then 4 leaves 4, not 6.
        keyboard = kind;
        keyboards.push_back({kind, x, y});
        if (realKeyboards) {
            KB_CreateKeyboard(kind, x, y, 1, 0, 1);
        }
    }
    // Takes a mask of kinds. A call with 5 is logged as the single entry 5, but with real keypads
    // it becomes two calls, for kind 1 and kind 4.
    void DestroyKeyboard(int kinds) override {
        keyboard &= ~kinds;
        destroyed.push_back(kinds);
        for (int kind : {1, 2, 4, 8}) {
            if (realKeyboards && (kinds & kind) != 0) {
                KB_DestroyKeyboard(kind);
            }
        }
    }
    // With an origin that is not zero and differs in x and y, a position that leaves it out or
    // swaps the axes gives other numbers.
    POINT MainWindowOrigin() override { return {1000, 2000}; }
    bool Holds(int dialogId) const {
        return std::any_of(children.begin(), children.end(),
                           [&](const auto& c) { return c.first == dialogId; });
    }

    int pageSwitching = 1;
    std::vector<int> pagesEnabledCalls;
    // Holds the windows registered at this moment, without owning them; registered and
    // unregistered keep the ids of the whole test in call order.
    std::vector<std::pair<int, CWnd*>> children;
    std::vector<int> registered;
    std::vector<int> unregistered;
    std::vector<std::pair<std::string, UINT>> messages;
    std::vector<DWORD> helpIds;
    struct Keyboard {
        int kind, x, y;
    };
    int keyboard = 0;
    bool realKeyboards = false; // the program's keypads rather than only the record of calls
    std::vector<Keyboard> keyboards;
    std::vector<int> destroyed;
};

// The ids the offline data layer reports, which the main window would hand to the page.
struct Items {
    // The self pointer is the one given to SetUpdateCallback, so that call must pass an Items
    // object.
    static int Callback(void* self, DWORD id, void*) {
        static_cast<Items*>(self)->ids.push_back(id);
        return 1;
    }
    std::vector<DWORD> ids;
};

// The page under the stand-in main window, shown, on an offline data layer.
class EthernetPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        uds.InitRecordDefaults();
        uds.SetUpdateCallback(&Items::Callback, &items);
    }
    void TearDown() override {
        // The page goes first, while the window and data layer it was given still exist. The modal
        // answers and the language are global and would otherwise carry over into the next test.
        page.reset();
        ui::test::ClearModalAnswers();
        g_nLanguage = 0;
    }
    void MakePage() {
        // To make a second page in one test, reset the first beforehand: the assignment builds the
        // new page before it destroys the old one.
        page = std::make_unique<CTabDatacom>(&window, window, &uds);
        window.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
    }
    // Sets the test types (and the run state of test 1) and hands item 38 to the page.
    void SetTypes(DWORD test1, DWORD test2 = 0, DWORD runState = 0) {
        TEST_CASE_CONFIG config{};
        // Starts from the stored record so that fields not set below keep their values. Arguments
        // left out are still written as 0: SetTypes(61) also clears an earlier run state of 7.
        uds.GetTestCaseConfig(config, 0);
        config.size = 98;
        config.test1Type = test1;
        config.test2Type = test2;
        config.test1Options = runState;
        uds.SetTestCaseConfig(config);
        Deliver(38);
    }
    void SetInterface(BYTE mode, BYTE remoteAllowed = 0) {
        INTERFACE_SETUP setup{};
        uds.GetInterfaceSetup(setup);
        setup.size = 70;
        setup.InterfaceMode = mode;
        setup.RemoteTestAllowed = remoteAllowed;
        setup.IpAddress1 = 0xC0A80114;
        setup.SubnetMask1 = 0xFFFFFF00;
        setup.Speed1 = 100;
        setup.Speed2 = 1000;
        uds.SetInterfaceSetup(setup);
        Deliver(40);
    }
    void Deliver(DWORD item, void* record = nullptr) {
        // Without a page only the stored record changes, which lets the setters prepare the data
        // before MakePage.
        if (page) {
            page->OnTargetEvent(item, record);
        }
        ui::test::PumpEvents();
    }

    // Members are destroyed in reverse order, so the page, declared last, goes before the objects
    // it points to.
    FakeMainWindow window;
    CUpdateDataStruct uds;
    Items items;
    std::unique_ptr<CTabDatacom> page;
};

// The page with the statistics tab and its built sub-pages installed.
class StatTabPageTest : public EthernetPageTest {
protected:
    void SetUp() override {
        EthernetPageTest::SetUp();
        // Only the statistics tab: the other tabs' classes are the tests' own choice.
        for (int id : {267, 355}) {
            // An empty factory stands for no class under that id.
            ethernet_page::RegisterDatacomTabClass(id, {});
        }
        ethernet_page::RegisterDatacomTabClass(
            CTabEthernetStat::IDD,
            [](CTabDatacom& owner, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
                return std::make_unique<CTabEthernetStat>(owner, host, data);
            });
        ethernet_stat::RegisterSubPageClass(
            CzvtEthernetStatAnalyzer::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
                return std::make_unique<CzvtEthernetStatAnalyzer>(tab, data, port);
            });
        ethernet_stat::RegisterSubPageClass(
            CzvtEthernetPacketSize::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
                return std::make_unique<CzvtEthernetPacketSize>(tab, data, port);
            });
        ethernet_stat::RegisterSubPageClass(
            CzvtEthernetPacketGraph::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
                return std::make_unique<CzvtEthernetPacketGraph>(tab, data, port);
            });
        ethernet_stat::RegisterSubPageClass(
            CzvtEthernetGIGGenerator::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
                return std::make_unique<CzvtEthernetGIGGenerator>(tab, data, port);
            });
        ethernet_stat::RegisterSubPageClass(
            CzvtEthernetGIGAnalyzer::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
                return std::make_unique<CzvtEthernetGIGAnalyzer>(tab, data, port);
            });
    }
    void TearDown() override {
        // The base destroys the page, and with it the tabs, before the factories are emptied.
        EthernetPageTest::TearDown();
        ethernet_page::RegisterDatacomTabClass(CTabEthernetStat::IDD, {});
        for (int id : {CzvtEthernetStatAnalyzer::IDD, CzvtEthernetPacketSize::IDD,
                       CzvtEthernetPacketGraph::IDD, CzvtEthernetGIGGenerator::IDD,
                       CzvtEthernetGIGAnalyzer::IDD}) {
            ethernet_stat::RegisterSubPageClass(id, {});
        }
    }
    // Requires a page whose child 5 is the statistics tab, since the cast result is dereferenced
    // directly.
    CTabEthernetStat& Tab() { return *dynamic_cast<CTabEthernetStat*>(page->Child(5)); }
    void ShowAnalysis() {
        // Click areas count from 0 and tabs from 1, so area 4 opens tab 5.
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[4]));
        ASSERT_EQ(page->CurrentTab(), 5);
    }
};

} // namespace ethernet_test_support
