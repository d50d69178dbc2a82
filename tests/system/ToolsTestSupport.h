/*
 * Supplies the fakes and the fixture with which the tools page is tested without the real main
 * window. The page calls its host interface on FakeMainWindow, which returns values a test has set
 * beforehand and stores each request in public fields for checking afterwards. FakeClock does the
 * same for the host's clock through a shared ClockLog, and Items collects the ids the data layer
 * reports. ToolsPageTest ties window, data layer and page together; a test calls MakePage itself
 * after SetUp.
 */
#pragma once
// The tools page on a real offline data layer under a stand-in main window that records what the
// page and its tabs ask of it.

#include "platform/base/Errors.h"
#include "platform/base/HostControl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/system/TabTools.h"
#include "src/system/ToolsPageHost.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tools_test_support {

inline constexpr ui::DialogTemplate kMainTemplate{9268, 533, 366, {}, ui::DlgKind::Popup, 0, ""};

// Answers come from plain fields, and requests go to counters, lists or separate "applied" fields.
// Apart from the child list, the switching flag and ShowToolsPage, a request has no effect on
// later answers.
class FakeMainWindow : public CDialog, public system_pages::ToolsPageHost {
public:
    FakeMainWindow() : CDialog(kMainTemplate) { Create(); }
    // Keeps both the latest state and the whole sequence of calls, so a test can tell a repeated
    // call from a single one. A BOOL may be any nonzero number and is stored as 1.
    void SetPagesEnabled(BOOL enable) override {
        pageSwitching = enable ? 1 : 0;
        pagesEnabledCalls.push_back(enable ? 1 : 0);
    }
    int PageSwitching() override { return pageSwitching; }
    // children is the live list and shrinks on unregistering; registered is a history and only
    // grows.
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.emplace_back(dialogId, window);
        registered.push_back(dialogId);
    }
    // Searches by window, not by dialog id, and removes the first match. An unknown window gives
    // false and leaves no trace in unregistered. The id is copied before the erase, which
    // invalidates the iterator.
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
    void UpdatePageButtonCaptions() override { ++captionUpdates; }
    void CloseAllChildDialogs() override { ++closeAll; }
    // The one request that acts back on the page: it selects the options tab and then stops tab
    // switching. With page still null the call is counted and page switching is turned off all the
    // same.
    void ShowToolsPage() override {
        ++toolsShown;
        if (page != nullptr) {
            page->ShowOptionsTab();
            page->EnableTabSwitching(FALSE);
        }
        SetPagesEnabled(FALSE);
    }
    void GetTelecomPageLayout(std::array<std::string, telecom::kPageCount>& t,
                              telecom::PagePairs& p) override {
        t = titles;
        p = pairs;
    }
    // Stored apart from titles and pairs, so GetTelecomPageLayout still returns what the test put
    // in, and the two can be compared.
    void SetTelecomPageLayout(const std::array<std::string, telecom::kPageCount>& t,
                              const telecom::PagePairs& p,
                              const telecom::TestCaseTypes& testCase) override {
        appliedTitles = t;
        appliedPairs = p;
        appliedTestCase = testCase;
        ++layoutsApplied;
    }
    system_pages::ConnectionKinds Kinds() override { return kinds; }
    // Calls use once, before returning. The pointers refer to this object's strings, so a callback
    // that needs the texts later has to copy them.
    void UseCredentials(const std::function<void(const char*, const char*)>& use) override {
        ++credentialUses;
        use(user.c_str(), password.c_str());
    }
    void ShowContextHelp(DWORD id) override { helpIds.push_back(id); }
    std::string ConfigurationFolder() override { return configurationFolder; }
    // Replaces whatever the caller's list held, and returns an empty program name unless the test
    // has set one.
    std::string PointerProgram(std::vector<std::string>& arguments) override {
        arguments = pointerArguments;
        return pointerProgram;
    }
    LoginHost& Login() override { return login; }
    bool VersionSwitch() override { return versionSwitch; }
    std::string ProgramVersion(bool fileVersion) override {
        return fileVersion ? fileVersionText : productVersionText;
    }
    void SetBoardPresent(int boardType) override { boardsPresent.push_back(boardType); }
    std::string InstallerProgram(std::string& argument) override {
        argument = installerArgument;
        return installerProgram;
    }
    void BuildTestStatusText() override { ++statusRebuilds; }
    std::string DataFolder() override { return dataFolder; }

    // The identification dialog's settings: nothing remembered, no account filled in.
    class Login : public LoginHost {
    public:
        ConnectionSettings& GetConnectionSettings() override { return settings; }
        int GetLoginFormFlag() override { return 0; }
        std::string GetEncryptionKey() override { return {}; }
        void ReadLoginProfile(LoginProfile& profile) override { profile = {}; }
        // Saved profiles are only collected. ReadLoginProfile goes on returning a blank one, so a
        // save does not change what the next dialog starts with.
        void WriteLoginProfile(const LoginProfile& profile) override { written.push_back(profile); }
        ConnectionSettings settings;
        std::vector<LoginProfile> written;
    } login;
    // Not owned. It is set by the test after the page is built, since the page needs this window
    // in its constructor.
    CTabTools* page = nullptr;
    int pageSwitching = 1;
    std::vector<int> pagesEnabledCalls;
    std::vector<std::pair<int, CWnd*>> children;
    std::vector<int> registered;
    std::vector<int> unregistered;
    int captionUpdates = 0;
    int closeAll = 0;
    int toolsShown = 0;
    std::array<std::string, telecom::kPageCount> titles{};
    telecom::PagePairs pairs{};
    std::array<std::string, telecom::kPageCount> appliedTitles{};
    telecom::PagePairs appliedPairs{};
    telecom::TestCaseTypes appliedTestCase{};
    int layoutsApplied = 0;
    system_pages::ConnectionKinds kinds{};
    std::string user = "alice";
    std::string password = "secret";
    int credentialUses = 0;
    std::vector<DWORD> helpIds;
    std::string configurationFolder;
    std::string pointerProgram;
    std::vector<std::string> pointerArguments;
    bool versionSwitch = false;
    std::string fileVersionText = "0.1.0.0";
    std::string productVersionText = "0.1.0";
    std::vector<int> boardsPresent;
    std::string installerProgram;
    std::string installerArgument;
    int statusRebuilds = 0;
    std::string dataFolder;
};

// The host clock as a test wants it: it reads `now` and records what it is asked to set,
// refusing a day its month does not have, as the system does.
struct ClockLog {
    platform::HostTime now{};
    std::vector<platform::HostTime> sets;
};

// Holds a reference to the log and no state of its own, so several clocks can share one log and
// the log must outlive them.
class FakeClock : public platform::HostClock {
public:
    explicit FakeClock(ClockLog& log) : m_log(log) {}
    DWORD GetUtc(platform::HostTime& time) override {
        time = m_log.now;
        return platform::kErrorSuccess;
    }
    // The time is noted before it is judged, so sets also contains refused times. The month must
    // be 1 to 12, as it indexes the table after subtracting 1. For 31 June the entry is kDays[5] =
    // 30, and 31 > 30 gives kErrorInvalidParameter. February counts 29 days whatever the year.
    DWORD SetUtc(const platform::HostTime& time) override {
        m_log.sets.push_back(time);
        static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return time.day > kDays[time.month - 1] ? platform::kErrorInvalidParameter
                                                : platform::kErrorSuccess;
    }

private:
    ClockLog& m_log;
};

// Records the ids the offline data layer reports (the main window would hand them to the page).
struct Items {
    // A plain function pointer is registered, so the object comes back through self and must live
    // as long as the registration. The order and repeats of the ids are kept.
    static int Callback(void* self, DWORD id, void*) {
        static_cast<Items*>(self)->ids.push_back(id);
        return 1;
    }
    std::size_t CountOf(DWORD id) const {
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::vector<DWORD> ids;
};

// The tools page under the stand-in main window, shown, on an offline data layer.
class ToolsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        uds.InitRecordDefaults();
        // Registered after the defaults are loaded, so items starts with what is reported from
        // then on.
        uds.SetUpdateCallback(&Items::Callback, &items);
    }
    void TearDown() override {
        // The page holds pointers to the window and the data layer, so it is destroyed while both
        // still exist.
        page.reset();
        ui::test::ClearModalAnswers();
    }
    // Kept out of SetUp so that a test can first change the window's answers or the records the
    // page will read.
    void MakePage() {
        page = std::make_unique<CTabTools>(&window, window, &uds, nullptr);
        window.page = page.get();
        window.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
    }

    FakeMainWindow window;
    CUpdateDataStruct uds;
    Items items;
    std::unique_ptr<CTabTools> page;
};

} // namespace tools_test_support
