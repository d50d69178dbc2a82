#pragma once
// The "Comm." tab of the tools page: the target's user information and management port, the
// host's LAN port (shown, not changed, on this host), the unit and screen lock, the connection's
// communication settings, and the buttons of the time setup, the pointer settings program and the
// settings files.

#include "src/controls/DialogHosts.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/system/ToolsPageHost.h"
#include "src/system/ToolsTabs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CLanguageDlg;
class CPopupFileDialog;
class CTabTools;
class CUpdateDataStruct;
class CzvtSetTimeDlg;
class IPresetFile;

class CTabOptions : public system_pages::ToolsTab, public OptionsTabHost {
public:
    static constexpr int IDD = 182;
    // User information.
    static constexpr int IDC_INFO_TITLE = 1929;
    static constexpr int IDC_CONTACT = 1915;
    static constexpr int IDC_COMPANY = 1457;
    static constexpr int IDC_PHONE = 1458;
    static constexpr int IDC_LOCATION = 1459;
    static constexpr int IDC_UNIT_NAME = 1462;
    static constexpr int IDC_USER_FIELD = 1460;
    static constexpr int IDC_INFO_UPDATE = 1430;
    // Management port.
    static constexpr int IDC_MANAGEMENT_FRAME = 4264;
    static constexpr int IDC_MANAGEMENT_TITLE = 1928;
    static constexpr int IDC_MGMT_ADDRESS = 1581;
    static constexpr int IDC_MGMT_MASK = 1311;
    static constexpr int IDC_MGMT_GATEWAY = 1582;
    static constexpr int IDC_MGMT_MAC = 1583;
    static constexpr int IDC_MGMT_DHCP = 1932;
    static constexpr int IDC_MGMT_UPDATE = 1434;
    // LAN port.
    static constexpr int IDC_LAN_TITLE = 1916;
    static constexpr int IDC_HOST_NAME = 1461;
    static constexpr int IDC_LAN_ADDRESS = 1580;
    static constexpr int IDC_LAN_MASK = 1310;
    static constexpr int IDC_LAN_MAC = 1584;
    static constexpr int IDC_LAN_DHCP = 1927;
    static constexpr int IDC_LAN_UPDATE = 1431;
    static constexpr int IDC_LAN_HIDDEN_ADDRESS = 1926;
    // Lock source.
    static constexpr int IDC_LOCK_FRAME = 4272;
    static constexpr int IDC_LOCK_TITLE = 1942;
    static constexpr int IDC_LOCK_CONTACT = 1917;
    static constexpr int IDC_LOCK_COMPANY = 1463;
    static constexpr int IDC_LOCK_PHONE = 1464;
    static constexpr int IDC_LOCK_HOST = 1465;
    static constexpr int IDC_LOCK_ADDRESS = 1466;
    static constexpr int IDC_LOCK_MESSAGE = 1467;
    // Communication.
    static constexpr int IDC_COMM_FRAME = 4218;
    static constexpr int IDC_COMM_TITLE = 1937;
    static constexpr int IDC_ENCRYPTION = 1587;
    static constexpr int IDC_RETRY_COUNT = 1585;
    static constexpr int IDC_RETRY_TIMEOUT = 1586;
    static constexpr int IDC_ENCRYPTION_LABEL = 1940;
    static constexpr int IDC_RETRY_COUNT_LABEL = 1938;
    static constexpr int IDC_RETRY_TIMEOUT_LABEL = 1939;
    // Buttons.
    static constexpr int IDC_LANGUAGE = 1433;
    static constexpr int IDC_LOCK = 1435;
    static constexpr int IDC_CONFIGURATION = 1432;
    static constexpr int IDC_SET_TIME = 1645;
    static constexpr int IDC_SAVE = 1741;
    static constexpr int IDC_LOAD = 1762;

    static constexpr DWORD kHelpDefault = 0x33000;
    static constexpr int kProfileTextMax = 69;
    static constexpr std::uint64_t kLockoutMs = 300000;
    static constexpr int kMaxFailedUnlocks = 5;
    static constexpr std::size_t kLockTableSize = 33;

    CTabOptions(CTabTools& page, system_pages::ToolsPageHost& host, CUpdateDataStruct* data);
    ~CTabOptions() override;

    // --- ToolsTab --------------------------------------------------------------------------------
    void OnToolsItem(DWORD itemId) override;
    void EnableTab(BOOL enable) override;
    void CloseChildDialogs() override;

    // --- OptionsTabHost --------------------------------------------------------------------------
    void OnLanguageChanged() override;
    void SetScreenLockFlag(int flag) override { m_bScreenLock = flag; }

    void OnProfileInfo();
    void OnNetworkInfo();
    void OnTestCaseChanged() {}
    void ApplyLockState();
    void SetCaptions();
    void OnLockClicked();

    // The settings files are made through this (tests record them); default: PresetFile.
    using PresetFileMaker = std::function<std::unique_ptr<IPresetFile>(CUpdateDataStruct*)>;
    void SetPresetFileMaker(PresetFileMaker maker) { m_presetFileMaker = std::move(maker); }

    // State the tests read.
    int ScreenLockFlag() const { return m_bScreenLock; }
    int FailedUnlocks() const { return m_nFailedUnlocks; }
    CzvtSetTimeDlg* TimeDialog() const { return m_pTimeDlg.get(); }
    BYTE ProfileRefresh() const { return m_bProfileRefresh; }
    const std::array<BYTE, 31>& NetworkCopy() const { return m_network; }
    // Parses "ddd . ddd . ddd . ddd" (placeholders read as 0); false when a group is above 255.
    static bool ParseAddressText(const std::string& text, std::uint32_t& value);
    static std::string FormatAddress(std::uint32_t value);

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnOK() override;
    void OnCancel() override {}
    void OnHelp(POINT cursor) override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void MapHandlers();
    void OnInfoUpdate();
    void OnManagementDhcp();
    void OnManagementUpdate();
    void EnableManagementFields(bool enable);
    void ShowManagement();
    void ShowLanPort();
    void OnConfiguration();
    void OnSetTime();
    void OnLanguage();
    void OnSave();
    void OnLoad();
    // `made`, when given, takes the empty file the chooser made for the name (else empty).
    bool ChooseFile(const std::string& title, int mode, std::string& path,
                    std::string* made = nullptr);
    std::unique_ptr<IPresetFile> MakePresetFile();
    // The lock.
    void Lock();
    void Unlock();
    void RecordAndDisableTable();
    void RestoreTable();
    INT_PTR Message(const std::string& text, UINT style);

    CTabTools& m_page;
    system_pages::ToolsPageHost& m_host;
    CUpdateDataStruct* m_pUDS;
    std::array<BYTE, 486> m_profile{};
    std::array<BYTE, 31> m_network{};
    std::array<BYTE, 427> m_lock{};
    std::unique_ptr<CzvtSetTimeDlg> m_pTimeDlg;
    std::unique_ptr<CLanguageDlg> m_pLanguageDlg;
    CPopupFileDialog* m_pFileDlg = nullptr;
    PopupMessageOwner m_message;
    CDialog* m_pModal = nullptr; // the identification or lock-source dialog while it runs
    BYTE m_bShown = 0;
    BYTE m_bProfileRefresh = 1;
    int m_bScreenLock = 0;
    int m_nFailedUnlocks = 0;
    std::uint64_t m_lockoutEndMs = 0;
    bool m_lockoutRunning = false;
    bool m_tableLocked = false; // the screen lock holds the table's controls disabled
    // The management address texts shown, kept across "Update".
    std::array<std::uint8_t, 6> m_managementMac{};
    PresetFileMaker m_presetFileMaker;

    // The controls the screen lock disables, with the enabled state each had (one options tab).
    struct LockEntry {
        int id;
        BYTE wasEnabled;
    };
    static std::array<LockEntry, kLockTableSize> s_lockTable;
    static std::array<BYTE, 2> s_dhcpLook; // the DHCP toggles' own look (1927, 1932)
};
