// The main window's telecom page: what the page asks of the window and of the data layer.

#include "src/app/MainWindow.h"
#include "src/app/ShellLink.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TelecomRecordReads.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace main_window_telecom {

// The naming mode, resource owners, round-trip-delay settings and PM signal types come from the
// window's data layer; the stored user layout from the data folder and the unit's time stamp.
class MainWindowTelecomHost final : public telecom::TelecomPageHost {
public:
    MainWindowTelecomHost(CTravik200Dlg& window, app::MainWindowDataLayer& data,
                          const std::array<BYTE, 76>& moduleBlock)
        : m_window(window), m_data(data), m_moduleBlock(moduleBlock) {}

    void RegisterChildWindow(int dialogId, CWnd* window) override {
        m_window.RegisterChildWindow(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        return m_window.UnregisterChildWindow(window);
    }
    bool PageSwitchingFrozen() override { return m_window.PageSwitching() == 0; }
    std::vector<BYTE> ReadRecord(DWORD structId) override { return Read(structId, false); }
    std::vector<BYTE> ReadRecordForced(DWORD structId) override { return Read(structId, true); }
    std::vector<BYTE> Read(DWORD structId, bool force) {
        if (std::optional<std::vector<BYTE>> read =
                app::ReadTelecomRecord(m_window.DataLayer(), structId, force)) {
            return *read;
        }
        std::vector<BYTE> record(m_data.RecordSize(structId));
        if (!record.empty() && m_data.ReadRecord(structId, record.data(),
                                                 static_cast<DWORD>(record.size()), false) != 1) {
            record.clear();
        }
        return record;
    }
    bool SdhNaming() override { return m_data.IsSdhNaming(); }
    int ResourceOwner(int slot) override {
        return app::ResourceOwnerOf(m_window.DataLayer(), slot);
    }
    std::vector<BYTE> ModuleBlock() override {
        return {m_moduleBlock.begin(), m_moduleBlock.end()};
    }
    telecom::BoardLimits Boards() override {
        telecom::BoardLimits boards;
        if (const CTravik200App* app = AfxGetTravikApp()) {
            boards.board8 = app->IsBoardPresent(8);
            boards.board1 = app->IsBoardPresent(1);
        }
        return boards;
    }
    // The layout saved with the user configuration, on a unit behind a session only: the file
    // of user 0, taken when its time stamp is the one the unit keeps with that configuration.
    std::optional<telecom::StoredLayout> UserLayout() override {
        const CTravik200App* app = AfxGetTravikApp();
        CUpdateDataStruct* uds = m_window.DataLayer();
        if (app == nullptr || uds == nullptr ||
            (app->ModuleType() != 1 && app->ModuleType() != 2)) {
            return std::nullopt;
        }
        USER_PROFILE_INFO profile{};
        uds->GetUserProfileInfo(profile, 0);
        if (profile.profileSelection2 != 0) {
            return std::nullopt;
        }
        USER_SETTING_TIMESTAMP stamp{};
        if (!uds->IsConnected() || uds->GetUserSettingTimestamp(0, &stamp) != 1) {
            return std::nullopt;
        }
        // The unit keeps a signed 32-bit count of seconds in its 64-bit field.
        return telecom::ReadStoredLayout(
            telecom::UserSettingsPath(app::GetDataFolder().path, 0),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(stamp.timeStamp)));
    }
    std::optional<BYTE> RoundTripDelayEnable(int test) override {
        std::vector<BYTE> record;
        if (app::ReadRoundTripDelayConfig(m_window.DataLayer(), test, record) != 1 ||
            record.size() <= kRoundTripDelayEnableAt) {
            return std::nullopt;
        }
        return record[kRoundTripDelayEnableAt];
    }
    bool HasPmSignalTypes(int test) override {
        return app::HasPmSignalTypes(m_window.DataLayer(), test);
    }
    bool DisruptionSetUp(int test) override {
        return app::ReadDisruptionSetUp(m_window.DataLayer(), test);
    }
    DWORD FrequencyOffsetTest() override {
        return app::ReadFrequencyOffsetTest(m_window.DataLayer());
    }

    void SetPagesEnabled(BOOL enable) override { m_window.SetPagesEnabled(enable); }
    void ShowContextHelp(DWORD contextId) override { CTravik200App::ShowContextHelp(contextId); }

private:
    static constexpr std::size_t kRoundTripDelayEnableAt = 22;
    CTravik200Dlg& m_window;
    app::MainWindowDataLayer& m_data;
    const std::array<BYTE, 76>& m_moduleBlock;
};

} // namespace main_window_telecom

std::unique_ptr<CTravikPageBase> CTravik200Dlg::CreateTelecomPage() {
    if (!m_telecomHost) {
        m_telecomHost = std::make_unique<main_window_telecom::MainWindowTelecomHost>(*this, *m_data,
                                                                                     m_moduleBlock);
    }
    return std::make_unique<CTelecomMainDlg>(this, *m_telecomHost, m_uds.get());
}

CTelecomMainDlg* CTravik200Dlg::TelecomPage() const {
    return dynamic_cast<CTelecomMainDlg*>(Page(kTelecom));
}

void CTravik200Dlg::GetTelecomPageLayout(std::array<std::string, telecom::kPageCount>& titles,
                                         telecom::PagePairs& pairs) const {
    titles = {};
    pairs = {};
    if (const CTelecomMainDlg* page = TelecomPage()) {
        page->GetStoredLayout(titles, pairs);
    }
}

void CTravik200Dlg::SetTelecomPageLayout(const std::array<std::string, telecom::kPageCount>& titles,
                                         const telecom::PagePairs& pairs,
                                         const telecom::TestCaseTypes& testCase) {
    if (CTelecomMainDlg* page = TelecomPage()) {
        page->ApplyStoredLayout(titles, pairs, testCase);
    }
}
