#pragma once
// The IP-layer setup of one Ethernet test port: the stand-alone port setup dialog the Connection
// page opens from its diagram (252, with the port's live status and an Apply button, following
// the target's records) and its twin step of the setup wizard (411). One base holds what both
// edit: MAC, IPv4 address, subnet mask, default gateway, VLAN tagging with identifier (at most
// 4095, shown in decimal or binary) and user priority, and the lock trigger by test type.

#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/SetupStepFrame.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace ethernet {
class EthernetHost;
}

namespace ethernet_setup {

// One port's entry of an interface setup record, as plain values (port 0 or 1).
struct PortEntry {
    std::array<BYTE, 6> mac{};
    DWORD ip = 0;
    DWORD mask = 0;
    DWORD gateway = 0;
    BYTE gatewayEnable = 0;
    BYTE vlanEnable = 0;
    WORD vlanId = 0;
    BYTE priority = 0;
    BYTE kind = 0;
    DWORD speed = 0;
    BYTE duplex = 0;
    BYTE autoNegotiation = 0;
};
PortEntry GetPort(const INTERFACE_SETUP& record, int port);
void PutPort(INTERFACE_SETUP& record, int port, const PortEntry& entry);

// The port status block's texts for a port (0 or 1) from the status record's bytes in host
// order, read at the 31-byte layout (module bytes at 25 + 3 x port); bytes not received read 0.
struct PortStatusView {
    std::string link, speed, duplex, moduleType, vendor;
    COLORREF linkColor = 0, speedColor = 0, duplexColor = 0, typeColor = 0, vendorColor = 0;
    bool moduleEnabled = false;
};
inline constexpr std::size_t kPortStatusLayoutSize = 31;
PortStatusView PortStatusTexts(std::span<const BYTE> record, int port);

// "%d (" + three binary digits + " - " + "Low Priority)" (0 to 3) or "High Priority)" (4 to 7).
std::string UserPriorityText(int priority);
// The VLAN ID as the edit shows it: 12 binary or 4 decimal digits, zero-padded.
std::string VlanText(unsigned value, bool binary);

// The port a test type locks: bit 0 port 1, bit 1 port 2.
int LockedPorts(DWORD testType);

// Where the dialogs find the main window's services (the on-screen keyboard); none: no keyboard.
// Start-up installs the main window's; tests install a recording host.
using ServicesFinder = ethernet::EthernetHost* (*)();
void SetServicesFinder(ServicesFinder finder);

} // namespace ethernet_setup

// What the port setup dialog and the interface step share.
class CEthernetPortSetupBase : public setup::CSetupStepFrame {
public:
    static constexpr int IDC_TITLE = 1871;
    static constexpr int IDC_MAC = 1031;
    static constexpr int IDC_IP = 1047;
    static constexpr int IDC_SUBNET = 1069;
    static constexpr int IDC_GATEWAY_ENABLE = 4603;
    static constexpr int IDC_VLAN_ENABLE = 4601;
    static constexpr int IDC_VLAN_ID = 1048;
    static constexpr int IDC_BINARY = 4602;
    static constexpr int IDC_PRIORITY = 1041;
    static constexpr int IDC_CLOSE = 1322;
    static constexpr int IDC_CANCEL = 1330;
    static constexpr int IDC_BACK = 1769;
    static constexpr int IDC_NEXT = 4240;

    int Port() const { return m_port; }
    const INTERFACE_SETUP& WorkingRecord() const { return m_record; }
    int GatewayId() const { return m_gatewayId; }

protected:
    void ApplyFrameCaptions() override;
    CEthernetPortSetupBase(const ui::DialogTemplate& dialogTemplate, const setup::StepArgs& args,
                           int gatewayId);

    void OnMacChange();
    void OnAddressChange(int id);
    void OnVlanIdChange();
    void OnPriorityChange();
    void OnVlanEnable();
    void OnGatewayEnable();
    void OnBinary();

    // The fonts, masks, priority list and the binary state from the page's flag.
    void SetUpFields();
    void FillUserPriorityList();
    void SetVlanMask(bool binary);
    // The port's values into the edits; `zeroAbove4095`: an identifier above 4095 shows "0".
    void ShowFields(bool zeroAbove4095);
    // The trigger of the lock by test: the free flag when a test of this port changed its run
    // flag since the last applied copy (which it then becomes), else nothing.
    std::optional<bool> TestCaseTrigger();
    void EnableControl(int id, bool enable);
    bool Pressed(int id);
    void Press(int id, bool pressed);
    // The target told the setup is open; the test-case copy cleared, the link copy 0xFF.
    void TellOpened();
    // The target told the setup is closed.
    void TellClosed();
    // The title with the port number and the labels from their table items.
    void ApplyLabels(std::span<const std::pair<int, std::size_t>> labels);

    using PortEntry = ethernet_setup::PortEntry;
    PortEntry Entry() const { return ethernet_setup::GetPort(m_record, m_port - 1); }
    void SetEntry(const PortEntry& entry) { ethernet_setup::PutPort(m_record, m_port - 1, entry); }

    // An edit by the user stored in the working copy (252 enables Apply).
    virtual void OnEdited() {}

    void ReadRecord() override {}
    void ShowRecord() override {}
    void RestoreDefault() override {}
    bool ShiftsWizardButtons() const override { return false; }
    // The on-screen keyboard over the address and VLAN ID edits.
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;
    // Enter gives the focus to the Connection page and goes no further.
    bool PreTranslateKey(int virtualKey) override;

    int m_port;
    int m_gatewayId;
    INTERFACE_SETUP m_record{};
    LINK_PERFORM m_link{};
    TEST_CASE_CONFIG m_lastCase{};
    std::string m_vlanText;
    bool m_filling = false;
};

// The stand-alone port setup dialog (252): arguments (port 1 or 2, ...); mode 0.
class CzvtEthernetInterfaceSetup : public CEthernetPortSetupBase {
public:
    static constexpr int IDD = 252;
    static constexpr int IDC_APPLY = 1323;
    static constexpr int IDC_LINK = 1872;
    static constexpr int IDC_SPEED = 1873;
    static constexpr int IDC_DUPLEX = 1874;
    static constexpr int IDC_MODULE_TYPE = 1900;
    static constexpr int IDC_VENDOR = 1876;
    static constexpr int IDC_TYPE_LABEL = 1899;
    static constexpr int IDC_MODULE_LABEL = 1889;
    static constexpr int IDC_GATEWAY = 1070;

    explicit CzvtEthernetInterfaceSetup(const setup::StepArgs& args);

    void RefreshInterfaceSetup();
    void RefreshPortStatus();
    void RefreshLinkPerform();
    void RefreshTestCase();
    void RefreshFromItem(int item) override;
    void RefreshFromTarget() override { RefreshInterfaceSetup(); }

    void OnApply();
    void OnCancelClicked();

protected:
    void InitStep() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override {}
    bool OpenBackTarget() override { return false; }
    bool OpenNextTarget() override { return false; }
    int FinishStepId() const override { return 0; }
    void StoreOnFinish() override;
    bool KeepsOwnButtons() const override { return true; }
    void OnShowWindow(BOOL show) override;
    void OnEdited() override;

private:
    void ApplyRunState(bool free);
    PORT_STATUS m_status{};
};

// The interface step of the setup wizard (411): arguments (port 1 or 2, flag); mode 1.
class CEthernetInterfaceWizardSetup : public CEthernetPortSetupBase {
public:
    static constexpr int IDD = 411;
    static constexpr int IDC_GATEWAY = 4613;

    explicit CEthernetInterfaceWizardSetup(const setup::StepArgs& args);

    void RefreshLinkPerform();
    void RefreshTestCase();
    void RefreshFromTarget() override {}

    void OnCancelClicked();
    void OnNextClicked();

protected:
    void InitStep() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return m_port == 1 ? 11 : 22; }
    void StoreOnFinish() override;
    bool EnablesPageBeforeFinish() const override { return true; }
    bool CaptionsOnEveryShow() const override { return true; }
    void OnShowWindow(BOOL show) override;
};
