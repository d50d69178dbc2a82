#pragma once
// The remote test-set detection: the module broadcasts a detection on one port, each set that
// answers arrives as item 44 and is listed once per address; Select hands the chosen set's MAC,
// address and mask to the link-performance panel.

#include "platform/ui/Dialog.h"
#include "src/opcodes/records/DatacomRecords.h"

#include <string>
#include <vector>

class CEthernetLinkPerformDlg;
class CUpdateDataStruct;

class CDetectRemote : public CDialog {
public:
    static constexpr int IDD = 210;
    static constexpr int IDC_BROADCAST = 1825;
    static constexpr int IDC_LIST = 1809;
    static constexpr int IDC_DETECT = 1592;
    static constexpr int IDC_SELECT = 1810;
    static constexpr int IDC_BACK = 1330;
    static constexpr COLORREF kTextBackground = 0x00DAC9BE;

    // `owner`: the window the dialog belongs to (the panel's pop-up owner).
    CDetectRemote(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data, CWnd* owner);
    ~CDetectRemote() override;

    void SetLocalAddress(DWORD address, DWORD mask);
    void SetPortIndex(int port) { m_port = port; }
    // Item 44 with the record it brought (null: the cached record).
    void OnTargetEvent(DWORD itemId, const void* delivered = nullptr);
    void AddRemote(const REMOTE_RUDIVUV_INFO& record);
    void OnDetect();
    void OnSelect();
    void OnBack();

    DWORD Broadcast() const { return m_broadcast; }
    int PortIndex() const { return m_port; }
    const std::vector<REMOTE_RUDIVUV_INFO>& Found() const { return m_found; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void SetCaptions();

    CEthernetLinkPerformDlg& m_panel;
    CUpdateDataStruct* m_data;
    DWORD m_broadcast = 0;
    int m_port = 0;
    std::vector<REMOTE_RUDIVUV_INFO> m_found;
};

namespace ethernet_link {
// A text field of a record: up to `size` bytes, ending at the first zero when there is one.
std::string FieldText(const char* field, std::size_t size);
} // namespace ethernet_link
