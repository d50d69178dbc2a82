#pragma once
// Asks who locks the unit: contact name, company, phone and a message, with the host's name and
// IP address. "Ok" fills the lock-source block that the options tab completes with the user name
// and sends to the target, and remembers the four entered texts in the data layer.

#include "platform/ui/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

class LockSourceData;
class OptionsTabHost;

// The LOCK_SOURCE_INFO record in host order; texts are Windows-1252, zero-terminated unless a
// text fills its whole field.
#pragma pack(push, 1)
struct LockSourceBlock {
    static constexpr int kTextSize = 60;
    enum Text { Contact, Company, Phone, HostName, IpAddress, Message, UserName, kTexts };
    std::uint32_t size = 0;
    std::uint16_t version = 0;
    char texts[kTexts][kTextSize] = {};
    std::uint8_t last = 0;
};
#pragma pack(pop)
static_assert(sizeof(LockSourceBlock) == 427);
static_assert(offsetof(LockSourceBlock, texts) == 6);
static_assert(offsetof(LockSourceBlock, last) == 426);

class CLockSourceInfoDlg : public CDialog {
public:
    static constexpr int IDD = 391;
    static constexpr int IDC_TITLE = 4260;
    static constexpr int IDC_CONTACT = 4259;
    static constexpr int IDC_COMPANY = 4264;
    static constexpr int IDC_PHONE = 4265;
    static constexpr int IDC_HOST_NAME = 4266;
    static constexpr int IDC_IP_ADDRESS = 4267;
    static constexpr int IDC_MESSAGE = 4268;
    static constexpr int IDC_OK = 4269;
    static constexpr int IDC_CANCEL = 4270;
    static constexpr int IDC_LOCK_SCREEN = 4601;
    static constexpr int kTextLimit = 60;

    CLockSourceInfoDlg(LockSourceData* data, CWnd* parent, OptionsTabHost* optionsTab);

    // Filled by "Ok"; the user name is left for the owner.
    const LockSourceBlock& Block() const { return m_block; }

    std::string m_strContactName;
    std::string m_strCompany;
    std::string m_strPhone;
    std::string m_strHostName;
    std::string m_strIpAddress;
    std::string m_strMessage;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override {}
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void OnOkButton();
    static bool IsTextField(int controlId);

    LockSourceData* m_pData;
    OptionsTabHost* m_pOptionsTab;
    LockSourceBlock m_block;
};
