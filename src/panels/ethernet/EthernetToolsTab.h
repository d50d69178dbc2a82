#pragma once
// The datacom page's tools tab: a ping tool for an Ethernet link test. The user keeps up to ten
// ping destinations (the module stores them), edits each in a pop-up, starts and stops pinging
// with one button and sees per destination the response times, the replies and the loss.

#include "src/ethernet/EthernetHost.h"
#include "src/ethernet/PopupSlot.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/DatacomChild.h"

#include <array>
#include <memory>
#include <string>

class CCustomList;
class CTabDatacom;
class CTabEthernetTools;
class QFont;

namespace ethernet_tools {

// "% Loss" of a destination: "0" when nothing came back or was lost, "<1" at 1 % or below, else
// the whole percent.
std::string LossText(DWORD replies, DWORD lost);

} // namespace ethernet_tools

// The pop-up that edits one ping destination.
class CPopUpEthernetPingConfig : public CDialog {
public:
    static constexpr int IDD = 380;
    static constexpr int IDC_PORT = 4210;
    static constexpr int IDC_ADDRESS = 4044;
    static constexpr int IDC_PACKETS = 4045;
    static constexpr int IDC_SIZE = 4046;
    static constexpr int IDC_TIMEOUT = 4047;
    static constexpr int IDC_ACTIVATE = 4048;
    static constexpr int IDC_CONTINUOUS = 1928;
    static constexpr int IDC_DEFAULT = 3921;
    static constexpr int IDC_CLOSE = 3922;
    static constexpr int IDC_APPLY = 3923;
    // The refusal of an address group above 255.
    static constexpr const char* kAddressMessage = "\n IP parameters should be between (0,255).";

    // `owner`: the window the pop-up belongs to.
    CPopUpEthernetPingConfig(CTabEthernetTools& tab, ethernet::EthernetHost& host,
                             CUpdateDataStruct* data, int index, CWnd* owner);
    ~CPopUpEthernetPingConfig() override;

    int Index() const { return m_index; }
    bool IsNewEntry() const { return m_newEntry; }
    const PING_CONFIG_ENTRY& Entry() const { return m_entry; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void ShowEntry();
    void OnApply();
    void OnClose();

    CTabEthernetTools& m_tab;
    ethernet::EthernetHost& m_host;
    CUpdateDataStruct* m_data;
    int m_index;
    PING_CONFIG_ENTRY m_entry{};
    bool m_newEntry = false;
    bool m_portChoice = false;
    std::unique_ptr<QFont> m_font;
};

class CTabEthernetTools : public ethernet_page::CDatacomChild {
public:
    static constexpr int IDD = 267;
    static constexpr int IDC_DESTINATIONS = 4039;
    static constexpr int IDC_ADD = 1225;
    static constexpr int IDC_EDIT = 1226;
    static constexpr int IDC_DELETE = 1224;
    static constexpr int IDC_LOOP = 4051;
    static constexpr int IDC_RESULTS = 4049;
    static constexpr int IDC_START_STOP = 4037;
    static constexpr int IDC_TIMER = 1393;
    static constexpr int kEntries = 10;

    CTabEthernetTools(CTabDatacom& page, ethernet::EthernetHost& host, CUpdateDataStruct* data);
    ~CTabEthernetTools() override;

    void OnTargetEvent(DWORD itemId, void* record) override;
    void AddPingEntry(PING_CONFIG_ENTRY& entry, int index);
    void UpdatePingEntry(PING_CONFIG_ENTRY& entry);
    void ClosePingConfig();
    void ShowPingStats();

    int TestIndex() const { return m_testIndex; }
    WORD UsedEntries() const { return m_used; }
    CPopUpEthernetPingConfig* PingConfig() const { return m_popup.Get(); }
    CCustomList& Destinations() { return *m_list; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OpenPingConfig(int index);
    void OnStartStop();
    void OnAdd();
    void OnEdit();
    void OnDelete();

    CTabDatacom& m_page;
    ethernet::EthernetHost& m_host;
    CUpdateDataStruct* m_data;
    int m_testIndex = -1;
    TEST_CASE_CONFIG m_testCase{};
    WORD m_used = 0;
    int m_editedRow = -1;
    BYTE m_shown = 0;
    std::unique_ptr<CCustomList> m_list;
    ethernet::PopupSlot<CPopUpEthernetPingConfig> m_popup;
};
