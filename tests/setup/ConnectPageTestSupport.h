#pragma once
// The Connection page on a real offline data layer (demo operation) under a stand-in main window
// that records what the page asks of it.

#include "platform/base/Clock.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/StandInStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace connect_page_test_support {

inline constexpr ui::DialogTemplate kMainTemplate{9136, 533, 366, {}, ui::DlgKind::Popup, 0, ""};

class FakeMainWindow : public CDialog, public ConnectPageHost {
public:
    FakeMainWindow() : CDialog(kMainTemplate) { Create(); }
    void SetPagesEnabled(BOOL enable) override {
        pagesEnabled = enable;
        ++switchCalls;
    }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.emplace_back(dialogId, window);
        registered.push_back(dialogId);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](const auto& c) { return c.second == window; });
        if (found == children.end()) {
            return false;
        }
        children.erase(found);
        ++unregistered;
        return true;
    }
    void BuildTestStatusText(int) override { ++statusRebuilds; }
    void ShowLoggerPage() override { ++loggerShown; }
    void ShowContextHelp(DWORD id) override { helpIds.push_back(id); }
    WORD GetLinkStatus() override {
        ++linkQueries;
        return linkStatus;
    }
    WORD KnownLinkStatus() override { return linkStatus; }
    bool IsOnlineOrRemote() override { return true; }
    std::array<std::uint32_t, 2> EthernetCapability() override {
        return {diagram::kDemoEthernetCapability, diagram::kDemoEthernetCapability};
    }

    BOOL pagesEnabled = TRUE;
    int switchCalls = 0;
    std::vector<std::pair<int, CWnd*>> children;
    std::vector<int> registered;
    int unregistered = 0;
    int statusRebuilds = 0;
    int loggerShown = 0;
    std::vector<DWORD> helpIds;
    WORD linkStatus = 0;
    // Status queries to the unit (GetLinkStatus calls).
    int linkQueries = 0;
};

// Records the ids the offline data layer reports (the main window would hand them to the page).
struct Items {
    static int Callback(void* self, DWORD id, void*) {
        static_cast<Items*>(self)->ids.push_back(id);
        return 1;
    }
    std::size_t CountOf(DWORD id) const {
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::vector<DWORD> ids;
};

using TestCase = std::array<BYTE, 98>;

inline TestCase MakeTestCase(TestTypeCode t1, TestTypeCode t2) {
    TestCase r{};
    const DWORD size = 98;
    std::memcpy(r.data(), &size, 4);
    std::memcpy(r.data() + 4, &t1, 4);
    std::memcpy(r.data() + 21, &t2, 4);
    return r;
}

class ConnectPageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        uds.InitRecordDefaults();
        uds.SetUpdateCallback(&Items::Callback, &items);
    }
    void TearDown() override {
        page.reset();
        // The data layer outlives `items`: what its loggers tell on their way out goes nowhere.
        uds.SetUpdateCallback(nullptr, nullptr);
        ui::test::ClearModalAnswers();
    }

    CConnectDlg& MakePage() {
        page = std::make_unique<CConnectDlg>(&main, main, &uds);
        page->SetMessageRunner([this](const std::string& text, UINT style) {
            messages.emplace_back(text, style);
            return IDOK;
        });
        return *page;
    }

    // Writes a test case offline and hands item 38 to the page, as the main window would.
    void PutTestCase(const TestCase& record) {
        uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*record.data()));
        if (page) {
            page->OnTargetEvent(38, nullptr);
        }
    }
    // A test case as the target reports it (the times a host cannot write, too), then item 38.
    void ReceiveTestCase(TestCase record) {
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, record.data(),
                                          static_cast<DWORD>(record.size()));
        if (page) {
            page->OnTargetEvent(38, nullptr);
        }
    }
    TestCase ReadTestCase() {
        TestCase r{};
        uds.GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*r.data()));
        return r;
    }
    static TestTypeCode TypeIn(const TestCase& r, int test) {
        TestTypeCode code = 0;
        std::memcpy(&code, r.data() + (test == 0 ? 4 : 21), 4);
        return code;
    }

    setup::CStandInStep* StandIn(int id) {
        return dynamic_cast<setup::CStandInStep*>(page->ChildDialog(id));
    }
    // The slots whose buttons are down, in slot order.
    std::vector<int> DownSlots() {
        std::vector<int> slots;
        for (int slot = 0; slot < diagram::kSlotCount; ++slot) {
            if (page->SlotButton(slot).GetDown()) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    FakeMainWindow main;
    CUpdateDataStruct uds;
    Items items;
    std::unique_ptr<CConnectDlg> page;
    std::vector<std::pair<std::string, UINT>> messages;
};

} // namespace connect_page_test_support
