#pragma once
// The dialog in which the user gives a user name and password and, at start-up, the encryption
// key and the target's IP address. Mode 0: the main window at start-up; mode 1: the options tab
// unlocking the unit. The owner reads the members after IDOK; the IP address has then already
// been written to the connection settings.

#include "platform/ui/Dialog.h"

#include <string>

class LoginHost;
struct ConnectionSettings;
struct LoginProfile;

class CUserIdentification : public CDialog {
public:
    static constexpr int IDD = 390;
    static constexpr int IDC_USER_LABEL = 4251;
    static constexpr int IDC_USER = 4255;
    static constexpr int IDC_PASSWORD_LABEL = 4252;
    static constexpr int IDC_PASSWORD = 1458;
    static constexpr int IDC_KEY_LABEL = 4253;
    static constexpr int IDC_KEY = 1457;
    static constexpr int IDC_REMEMBER = 4259;
    static constexpr int IDC_IP_LABEL = 4742;
    static constexpr int IDC_IP = 4743;
    static constexpr int IDC_SLOT_LABEL = 4744;
    static constexpr int IDC_SLOT = 4745;
    static constexpr int IDC_OK = 4257;
    static constexpr int IDC_CANCEL = 4258;
    static constexpr int kLoginShrink = 75; // pixels the dialog loses without the login section
    static constexpr int kIpRaise = 100;    // pixels the IP and slot fields move up then
    static constexpr int kSlotBase = 50000; // slot id of slot 0
    static constexpr int kDefaultSlotId = 1024;

    // `data` is kept for the owner and not used; `app` gives the connection settings and the
    // login profile.
    CUserIdentification(void* data, CWnd* parent, int mode, LoginHost& app);

    void* Data() const { return m_pData; }
    // What the operator accepted, as the login profile keeps it (after IDOK).
    LoginProfile Accepted() const;

    std::string m_strUserName;
    std::string m_strPassword;
    std::string m_strEncryptionKey;
    std::string m_strIpAddress;
    int m_nRemember = 0;
    BYTE m_bShowIpAddress = 0;
    BYTE m_bShowSlot = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override {}
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void OnOkButton();
    void Layout(bool loginSection);
    void CentreHorizontally(int id);
    void MoveBy(int id, int dx, int dy);
    static bool IsLoginField(int controlId);

    void* m_pData;
    int m_nMode;
    LoginHost& m_app;
    ConnectionSettings* m_pSettings = nullptr;
};
