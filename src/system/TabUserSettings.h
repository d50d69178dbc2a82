#pragma once
// The settings tab of the tools page: the module's user options ("Default" button behaviour,
// power-up configuration, STS-1 PRBS compatibility), loading and saving the user configuration
// with the host settings tied to it (the user file "User_0.set": language, telecom page layout,
// time and timeslot display options), and the time and timeslot display options themselves.

#include "src/system/ToolsPageHost.h"
#include "src/system/ToolsTabs.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CMessageBox;
class CPopupMessageErrorDlg;
class CTabTools;
class CUpdateDataStruct;

namespace system_pages {
// The host's time zone as the target clock takes it: zone offset and daylight-saving offset in
// minutes east of UTC (the offset is 0 outside daylight time); nothing when it cannot be read.
std::optional<std::pair<int, int>> HostTimeZone();
} // namespace system_pages

class CTabUserSettings : public system_pages::ToolsTab {
public:
    static constexpr int IDD = 183;
    static constexpr int IDC_USER_OPTION = 1002;
    static constexpr int IDC_DEFAULT_LABEL = 1000;
    static constexpr int IDC_DEFAULT = 4331;
    static constexpr int IDC_POWER_UP_TITLE = 1003;
    static constexpr int IDC_POWER_UP_LABEL = 1005;
    static constexpr int IDC_POWER_UP = 4332;
    static constexpr int IDC_UPDATE = 1742;
    static constexpr int IDC_LOAD_SAVE_TITLE = 1010;
    static constexpr int IDC_LOAD_LABEL = 1001;
    static constexpr int IDC_LOAD_CONFIG = 4333;
    static constexpr int IDC_LOAD = 1762;
    static constexpr int IDC_SAVE_LABEL = 1009;
    static constexpr int IDC_SAVE_CONFIG = 4334;
    static constexpr int IDC_SAVE = 1741;
    static constexpr int IDC_TIME_TITLE = 1943;
    static constexpr int IDC_LOGGER_LABEL = 1944;
    static constexpr int IDC_LOGGER_MODE = 4329;
    static constexpr int IDC_FORMAT_LABEL = 1945;
    static constexpr int IDC_TIME_FORMAT = 4330;
    static constexpr int IDC_ZONE_LABEL = 1947;
    static constexpr int IDC_TIME_ZONE = 4335;
    static constexpr int IDC_TIMESLOT_TITLE = 1946;
    static constexpr int IDC_TIMESLOT_LABEL = 1948;
    static constexpr int IDC_TIMESLOT = 4336;
    static constexpr int IDC_PRBS_FRAME = 4814;
    static constexpr int IDC_PRBS_TITLE = 1004;
    static constexpr int IDC_PRBS = 1012;
    static constexpr DWORD kHelpDefault = 0x8A000;
    // Configuration numbers.
    static constexpr std::int32_t kFactory = -2;
    static constexpr std::int32_t kUserConfig = 0;
    // Time zone choices, by item.
    static constexpr int kZoneUtc = 0;
    static constexpr int kZoneTestGear = 1;
    static constexpr int kZoneRemote = 2;

    CTabUserSettings(CTabTools& page, system_pages::ToolsPageHost& host, CUpdateDataStruct* data);
    ~CTabUserSettings() override;

    // Items 177 (user profile) and 176 (real time).
    void OnToolsItem(DWORD itemId) override;
    void RefreshUserProfile();
    void OnRealTimeChanged();
    void CloseChildDialogs() override;

    // The wall clock a save stamps (seconds since 1970); the system's by default.
    void SetClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }
    std::string UserFilePath() const;
    bool RefreshArmed() const { return m_bRefreshArmed; }
    CPopupMessageErrorDlg* MessageDialog() const { return m_pMessageDlg; }
    CMessageBox* QuestionDialog() const { return m_pQuestionDlg; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnShowWindow(BOOL show) override;

private:
    enum class RestoreMode { PowerUp, Load };

    void SetCaptions();
    bool TestSetUp();
    void ShowMessage(const std::string& text);
    bool Confirm(int message);
    void NotifyRecorder(int labelId);
    // The time stamp the target keeps with a configuration; nothing offline or on a failure.
    std::optional<std::int32_t> TargetTimestamp(std::int32_t configuration);
    // Puts in place a whole new user file a cut-short save left, when the unit holds its stamp;
    // removes the other leftovers of the file's saves.
    void TakeConfirmedPendingFile(const std::string& path, std::int32_t stamp);
    void RestoreUserFile(std::optional<std::int32_t> stamp, std::int32_t configuration,
                         RestoreMode mode);
    void RestoreTimeOptions(RestoreMode mode, std::int32_t configuration);
    void ApplyTimeZone();
    void ApplyTargetZone();

    void OnUpdate();
    void OnPrbs();
    void OnLoad();
    void OnSave();
    void OnLoggerMode();
    void OnTimeFormat();
    void OnTimeZone();
    void OnTimeslot();

    CTabTools& m_page;
    system_pages::ToolsPageHost& m_host;
    CUpdateDataStruct* m_pUDS;
    std::vector<BYTE> m_profile; // the working copy of USER_PROFILE_INFO
    BOOL m_bVisible = FALSE;
    bool m_bRefreshArmed = true;
    int m_captionLanguage = 255;
    CPopupMessageErrorDlg* m_pMessageDlg = nullptr;
    CMessageBox* m_pQuestionDlg = nullptr;
    std::function<std::time_t()> m_clock;
};
