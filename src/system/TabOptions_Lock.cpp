// The unit and screen lock of the options tab.

#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/LockSourceInfoDlg.h"
#include "src/controls/UserIdentification.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/system/TabOptions.h"
#include "src/system/TabTools.h"

#include <algorithm>
#include <cstring>

namespace tab_options_lock {

constexpr std::size_t kTextSize = 60;
constexpr std::size_t kHolderAt = 366;
constexpr std::size_t kHolderMax = 24;
constexpr std::size_t kPassedThroughAt = 424;
constexpr std::size_t kLockedAt = 426;
constexpr int kLockEdits[6] = {CTabOptions::IDC_LOCK_CONTACT, CTabOptions::IDC_LOCK_COMPANY,
                               CTabOptions::IDC_LOCK_PHONE,   CTabOptions::IDC_LOCK_HOST,
                               CTabOptions::IDC_LOCK_ADDRESS, CTabOptions::IDC_LOCK_MESSAGE};
constexpr int kLockGroup[] = {
    CTabOptions::IDC_LOCK_FRAME, CTabOptions::IDC_LOCK_TITLE, 1918, 1919, 1920, 1921, 1941, 1922};
constexpr int kTargetSide[] = {CTabOptions::IDC_MGMT_UPDATE, CTabOptions::IDC_INFO_UPDATE,
                               CTabOptions::IDC_MGMT_DHCP};
constexpr int kDhcpToggles[2] = {CTabOptions::IDC_LAN_DHCP, CTabOptions::IDC_MGMT_DHCP};
constexpr COLORREF kBannerColour = 0xFF0000;

// The data layer as the lock source dialog sees it.
class LockData final : public LockSourceData {
public:
    explicit LockData(CUpdateDataStruct* data) : m_data(data) {}
    void GetComputerName(std::string& name) override {
        name.clear();
        if (m_data != nullptr) {
            m_data->GetComputerName(name);
        }
    }
    void GetUserName(std::string& address) override {
        address.clear();
        if (m_data != nullptr) {
            m_data->GetUserName(address);
        }
    }
    void GetCachedTargetInfo(CachedTargetInfo& block) override {
        block.fill(0);
        if (m_data != nullptr) {
            m_data->GetCachedTargetInfo(reinterpret_cast<BYTE*>(block.data()));
        }
    }
    void SetCachedTargetInfo(const CachedTargetInfo& block) override {
        if (m_data != nullptr) {
            m_data->SetCachedTargetInfo(reinterpret_cast<const BYTE*>(block.data()));
        }
    }

private:
    CUpdateDataStruct* m_data;
};

void Wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

} // namespace tab_options_lock

void CTabOptions::OnLockClicked() {
    UpdateData(TRUE);
    m_bProfileRefresh = 0;
    if (m_pUDS != nullptr) {
        m_pUDS->GetLockSourceInfo(reinterpret_cast<LOCK_SOURCE_INFO&>(m_lock));
    }
    if (m_pUDS != nullptr && m_pUDS->IsLockSourceValid() != 0) {
        Unlock();
    } else {
        Lock();
    }
}

void CTabOptions::Lock() {
    using namespace tab_options_lock;
    m_bScreenLock = 0;
    LockData data(m_pUDS);
    INT_PTR result = IDCANCEL;
    LockSourceBlock block;
    {
        CLockSourceInfoDlg dialog(&data, this, this);
        m_pModal = &dialog;
        result = dialog.DoModal();
        m_pModal = nullptr;
        block = dialog.Block();
    }
    ui::CWaitCursor wait;
    if (result != IDOK) {
        return;
    }
    std::memcpy(m_lock.data(), &block, m_lock.size());
    m_host.UseCredentials([this](const char* user, const char* password) {
        char* holder = reinterpret_cast<char*>(m_lock.data()) + kHolderAt;
        std::memset(holder, 0, kPassedThroughAt - kHolderAt);
        platform::Utf8ToCp1252Field(user != nullptr ? user : "", holder, kHolderMax + 1);
        if (m_pUDS != nullptr) {
            // What the target holds decides what is shown: the answer is not reported.
            m_pUDS->SetLockSourceInfo(reinterpret_cast<const LOCK_SOURCE_INFO&>(m_lock), user,
                                      password);
        }
    });
    ApplyLockState();
    if (m_bScreenLock != 0) {
        Control<CTvkBttn>(IDC_LOCK).Enable(true);
        m_page.EnableTabSwitching(FALSE);
        m_host.SetPagesEnabled(FALSE);
        RecordAndDisableTable();
    }
}

void CTabOptions::RecordAndDisableTable() {
    using namespace tab_options_lock;
    for (LockEntry& entry : s_lockTable) {
        if (CWnd* control = GetDlgItem(entry.id)) {
            entry.wasEnabled = control->IsWindowEnabled() ? 1 : 0;
            control->EnableWindow(FALSE);
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        auto& toggle = Control<CTvkBttn>(kDhcpToggles[i]);
        s_dhcpLook[i] = toggle.IsEnabledLook() ? 1 : 0;
        toggle.Enable(false);
    }
    m_tableLocked = true;
}

void CTabOptions::RestoreTable() {
    using namespace tab_options_lock;
    if (!m_tableLocked) {
        return;
    }
    m_tableLocked = false;
    m_page.EnableTabSwitching(TRUE);
    m_host.SetPagesEnabled(TRUE);
    for (const LockEntry& entry : s_lockTable) {
        if (CWnd* control = GetDlgItem(entry.id)) {
            control->EnableWindow(entry.wasEnabled != 0 ? TRUE : FALSE);
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        Control<CTvkBttn>(kDhcpToggles[i]).Enable(s_dhcpLook[i] != 0);
    }
}

void CTabOptions::Unlock() {
    using namespace tab_options_lock;
    // The wait after the lockout does not hold the window for five minutes: Unlock offers
    // nothing until five minutes after the lockout message, then opens the identification of
    // the try the lockout held back, with the count started again at 0.
    bool afterLockout = false;
    if (m_lockoutRunning) {
        if (platform::CurrentClock().NowMs() < m_lockoutEndMs) {
            return;
        }
        m_lockoutRunning = false;
        m_nFailedUnlocks = 0;
        afterLockout = true;
    }
    for (;;) {
        if (!afterLockout) {
            ++m_nFailedUnlocks;
        }
        afterLockout = false;
        if (m_nFailedUnlocks > kMaxFailedUnlocks) {
            if (Message("\n\n Max Login Attemped", 48) == IDCANCEL) {
                return;
            }
            m_lockoutRunning = true;
            m_lockoutEndMs = platform::CurrentClock().NowMs() + kLockoutMs;
            return;
        }
        INT_PTR result = IDCANCEL;
        std::string user;
        std::string password;
        LoginProfile accepted;
        {
            CUserIdentification dialog(m_pUDS, this, 1, m_host.Login());
            m_pModal = &dialog;
            result = dialog.DoModal();
            m_pModal = nullptr;
            user = dialog.m_strUserName;
            password = dialog.m_strPassword;
            if (result == IDOK) {
                accepted = dialog.Accepted();
            }
            Wipe(dialog.m_strPassword);
            Wipe(dialog.m_strEncryptionKey);
        }
        ui::CWaitCursor wait;
        if (result == IDCANCEL) {
            Wipe(password);
            m_nFailedUnlocks = 0;
            return;
        }
        if (result != IDOK) {
            Wipe(password);
            continue;
        }
        BYTE status = 1;
        if (m_pUDS != nullptr) {
            status = m_pUDS->SetLockSourceInfoFromUser(
                reinterpret_cast<const LOCK_SOURCE_INFO&>(m_lock), user.c_str(), password.c_str());
        }
        Wipe(password);
        if (status != 14) {
            // The unit took the identity: "Remember Settings" keeps or forgets it.
            m_host.Login().WriteLoginProfile(accepted);
        }
        Wipe(accepted.password);
        Wipe(accepted.encryptionKey);
        if (status == 14) {
            if (Message("\n\n Invalid UserName or Password", 16) == IDCANCEL) {
                return;
            }
            continue;
        }
        if (status != 1) {
            // The unit's answer did not come: the screen stays as it is until item 157 says more.
            TraceMsg("options: unlock answered %u; the screen stays locked", status);
            return;
        }
        RestoreTable();
        m_nFailedUnlocks = 0;
        // A unit that takes the unlock does not always say so with item 157: the record the
        // unlock left decides the banner, holder and caption now, as after a lock.
        ApplyLockState();
        return;
    }
}

void CTabOptions::ApplyLockState() {
    using namespace tab_options_lock;
    if (m_pUDS != nullptr) {
        m_pUDS->GetLockSourceInfo(reinterpret_cast<LOCK_SOURCE_INFO&>(m_lock));
    }
    const bool locked = m_lock[kLockedAt] != 0;
    if (!locked) {
        // A unit freed elsewhere (another host's unlock, the unit's own reset) while this tab
        // held the screen lock would leave every table control greyed with page and tab
        // switching back on, and "Unlock" no longer offered: nothing could give them back. The
        // free record ends the screen lock here as an unlock would, before the target-side
        // buttons below take their free state.
        RestoreTable();
    }
    for (int id : kLockGroup) {
        GetDlgItem(id)->ShowWindow(locked ? SW_SHOW : SW_HIDE);
    }
    for (int id : kLockEdits) {
        GetDlgItem(id)->ShowWindow(locked ? SW_SHOW : SW_HIDE);
    }
    for (int id : kTargetSide) {
        Control<CTvkBttn>(id).Enable(!locked);
    }
    auto& title = Control<CTvkStatic>(IDC_LOCK_TITLE);
    if (!locked) {
        Control<CTvkBttn>(IDC_LOCK).SetCaption("Lock");
        m_host.SetPagesEnabled(TRUE);
        m_page.EnableTabSwitching(TRUE);
        return;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        SetDlgItemText(kLockEdits[i],
                       platform::Cp1252FieldToUtf8(reinterpret_cast<const char*>(m_lock.data()) +
                                                       6 + i * kTextSize,
                                                   kTextSize));
    }
    Control<CTvkBttn>(IDC_LOCK).SetCaption("Unlock");
    title.SetTextColor(kBannerColour);
    bool otherUser = false;
    m_host.UseCredentials([this, &otherUser](const char* user, const char*) {
        otherUser = m_pUDS != nullptr && m_pUDS->MatchLockSource(user) != 0;
    });
    if (otherUser) {
        title.SetCaption("*** USER LOCKED ***");
        m_host.CloseAllChildDialogs();
        m_host.ShowToolsPage();
    } else {
        title.SetCaption(m_bScreenLock != 0 ? "* UNIT AND SCREEN LOCKED *" : "*** UNIT LOCKED ***");
    }
}
