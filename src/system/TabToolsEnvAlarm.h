#pragma once
// The environment alarms tab of the tools page: the module's four dry-contact alarm inputs
// (description, probable cause, severity, polarity, interval) sent by "Update", its four output
// relays (mode and switch sent at once, severity filter through a pop-up), and the live lamps of
// the contacts, relays and batteries A and B.

#include "src/controls/DialogHosts.h"
#include "src/system/ToolsPageHost.h"
#include "src/system/ToolsTabs.h"

#include <array>
#include <memory>

class CPopupOutputRelaySeverityDlg;
class CTabTools;
class CUpdateDataStruct;

class CTabToolsEnvAlarm : public system_pages::ToolsTab, public RelaySeverityHost {
public:
    static constexpr int IDD = 385;
    static constexpr int kContacts = 4;
    static constexpr int kRelays = 4;
    static constexpr int kSeverityPopupId = 393;
    static constexpr int IDC_UPDATE = 4207;
    static constexpr std::array<int, 4> IDC_CONTACT_LAMPS{2412, 2413, 2414, 2415};
    static constexpr std::array<int, 4> IDC_DESCRIPTIONS{4205, 4206, 1467, 1468};
    static constexpr std::array<int, 4> IDC_CAUSES{4330, 4331, 4332, 4333};
    static constexpr std::array<int, 4> IDC_SEVERITIES{4334, 4335, 4336, 4337};
    static constexpr std::array<int, 4> IDC_POLARITIES{4338, 4339, 4340, 4341};
    static constexpr std::array<int, 4> IDC_INTERVALS{4342, 4343, 4344, 4345};
    static constexpr std::array<int, 4> IDC_RELAY_LAMPS{2418, 2419, 2420, 2421};
    static constexpr std::array<int, 4> IDC_MODES{4354, 4355, 4356, 4357};
    static constexpr std::array<int, 4> IDC_SWITCHES{4208, 4209, 4210, 4211};
    static constexpr std::array<int, 4> IDC_RELAY_SEVERITIES{4358, 4359, 4360, 4361};
    static constexpr int IDC_BATTERY_A = 2416;
    static constexpr int IDC_BATTERY_B = 2417;
    static constexpr DWORD kHelpDefault = 0x7F000;
    static constexpr std::size_t kContactSize = 33;
    static constexpr std::size_t kRelaySize = 10;

    CTabToolsEnvAlarm(CTabTools& page, system_pages::ToolsPageHost& host, CUpdateDataStruct* data);
    ~CTabToolsEnvAlarm() override;

    // Items 141 (dry contacts), 142 (relays), 143 (batteries) and 151 (contact status).
    void OnToolsItem(DWORD itemId) override;
    void RefreshDryContacts();
    void RefreshOutputRelays();
    void RefreshBatteryStatus();
    void RefreshDryContactStatus();
    void EnableTab(BOOL enable) override;
    void CloseChildDialogs() override { CloseSeverityPopup(); }

    // The severity pop-up's calls.
    void SetRelaySeverity(int relay, BYTE mask) override;
    void CloseSeverityPopup() override;

    CPopupOutputRelaySeverityDlg* SeverityPopup() const { return m_pSeverityDlg.get(); }
    const BYTE* ContactEntry(int contact) const { return m_contacts[contact].data(); }
    const BYTE* RelayEntry(int relay) const { return m_relays[relay].data(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;

private:
    void SetCaptions();
    void ShowRelaySeverity(int relay);
    void ReadRowInto(int contact);
    void OnUpdate();
    void OnMode(int relay);
    void OnSwitch(int relay);
    void OnSeverityText(int relay);

    CTabTools& m_page;
    system_pages::ToolsPageHost& m_host;
    CUpdateDataStruct* m_pUDS;
    std::array<std::array<BYTE, kContactSize>, kContacts> m_contacts{};
    std::array<std::array<BYTE, kRelaySize>, kRelays> m_relays{};
    BOOL m_bVisible = FALSE;
    std::unique_ptr<CPopupOutputRelaySeverityDlg> m_pSeverityDlg;
    // A pop-up closed from its own button lives on until the next close or the tab's end.
    std::unique_ptr<CPopupOutputRelaySeverityDlg> m_pClosedDlg;
};
