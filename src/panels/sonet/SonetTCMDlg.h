#pragma once
// "TCM Generator" (panel 69): the tandem connection monitoring generator of the high-order path.
// One alarm at a time on or off, bursts of manual errors, continuous error generation at a
// chosen rate, and the transmitted access point identifier (APId) of the transmit overhead.

#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CChangeRateDlg;

class CZVTSonetTCMDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 69;
    static constexpr std::size_t kRecordSize = 139;
    using Record = std::array<BYTE, kRecordSize>;

    CZVTSonetTCMDlg(CWnd* host, CUpdateDataStruct* data);
    ~CZVTSonetTCMDlg() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    // Ends an open rate picker with Cancel.
    void CloseChildDialog() override;

    int TcmActivated() const { return m_tcmActivated; }
    const Record& GeneratorCopy() const { return m_record; }
    std::string RateText() const;
    bool IsRateDialogOpen() const { return m_pRateDlg != nullptr; }

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override {}
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;
    void OnShowWindow(BOOL show) override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void ResetCopy();
    void ApplyActivation();
    void RefreshApId();
    void OnMuxItem(DWORD structId);
    void RefreshAlarms(const Record& previous);
    void RefreshManual(const Record& previous);
    void RefreshGeneration(const Record& previous);
    void TakeRateOf(int type);
    void Send(DWORD changeCode);
    void OnAlarm(int code);
    void OnManualType();
    void OnAmount();
    void OnSendError();
    void OnGenerationType();
    void OnRateClick();
    void OnGenerationOnOff();
    void OnUpdate();
    void OnDefault();
    // The selected error type of a list, or -1 when the list has no usable selection.
    int SelectedType(int comboId) const;

    Record m_record{};
    int m_tcmActivated = 0;
    unsigned m_rateDigit = 0;
    unsigned m_rateTenths = 0;
    unsigned m_rateExponent = 0;
    bool m_rateContinuous = false;
    CChangeRateDlg* m_pRateDlg = nullptr;
};
