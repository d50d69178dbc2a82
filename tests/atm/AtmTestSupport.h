#pragma once
// The ATM main tab on a real offline data layer under a stand-in main window that records what
// the tab and its pop-ups ask of it, with the data layer's items handed to the tab as the main
// window's dispatcher does.

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "src/atm/TabATMMain.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/text/TextTable.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace atm_test_support {

inline constexpr ui::DialogTemplate kMainTemplate{9300, 533, 366, {}, ui::DlgKind::Popup, 0, ""};

class FakeMainWindow : public CDialog, public atm::AtmHost {
public:
    FakeMainWindow() : CDialog(kMainTemplate) { Create(); }
    void SetPagesEnabled(BOOL enable) override { pagesEnabledCalls.push_back(enable ? 1 : 0); }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.emplace_back(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](const auto& c) { return c.second == window; });
        if (found == children.end()) {
            return false;
        }
        unregistered.push_back(found->first);
        children.erase(found);
        return true;
    }
    bool Holds(int dialogId) const {
        return std::any_of(children.begin(), children.end(),
                           [&](const auto& c) { return c.first == dialogId; });
    }

    std::vector<int> pagesEnabledCalls;
    std::vector<std::pair<int, CWnd*>> children;
    std::vector<int> unregistered;
};

// The ids the offline data layer reports.
struct Items {
    static int Callback(void* self, DWORD id, void*) {
        static_cast<Items*>(self)->ids.push_back(id);
        return 1;
    }
    std::vector<DWORD> ids;
};

class AtmPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        uds.InitRecordDefaults();
        uds.SetUpdateCallback(&Items::Callback, &items);
    }
    void TearDown() override {
        tab.reset();
        ui::test::ClearModalAnswers();
        g_nLanguage = 0;
    }
    void MakeTab() {
        tab = std::make_unique<CTabATMMain>(&window, window, &uds);
        window.ShowWindow(SW_SHOW);
        tab->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
    }
    // Test 1 (and Test 2) with their option words; item 38 then goes to the tab.
    void SetTests(DWORD type1, DWORD options1, DWORD type2 = 0, DWORD options2 = 0) {
        TEST_CASE_CONFIG config{};
        uds.GetTestCaseConfig(config, 0);
        config.size = 98;
        config.test1Type = type1;
        config.test1Options = options1;
        config.test2Type = type2;
        config.test2Options = options2;
        uds.SetTestCaseConfig(config);
        DeliverPending();
    }
    // Hands every item the data layer reported to the tab, as the main window would.
    void DeliverPending() {
        while (!items.ids.empty()) {
            const DWORD id = items.ids.front();
            items.ids.erase(items.ids.begin());
            if (tab) {
                tab->DispatchDataItem(id);
            }
        }
        ui::test::PumpEvents();
    }
    void Deliver(DWORD id) {
        tab->DispatchDataItem(id);
        ui::test::PumpEvents();
    }
    // A click as the user gives it, on the page's own window.
    static bool Click(CDialog& dialog, int id) { return test_support::ClickOnScreen(dialog, id); }

    void SetStream(WORD index, BYTE category, DWORD pcr, DWORD scr = 0, DWORD header = 0) {
        ATM_CELL_STREAM_CONFIG entry{};
        entry.streamIndex = index;
        uds.GetATMCellStreamConfig(entry);
        entry.serviceCategory = category;
        entry.pcr = pcr;
        entry.scr = scr;
        if (header != 0) {
            entry.cellHeader = header;
        }
        uds.SetATMCellStreamConfig(entry);
    }
    ATM_CONFIG Config() {
        ATM_CONFIG config{};
        uds.GetATMConfig(config);
        return config;
    }

    FakeMainWindow window;
    CUpdateDataStruct uds;
    Items items;
    std::unique_ptr<CTabATMMain> tab;
};

} // namespace atm_test_support
