#pragma once
// "FDL Generator" (panel 31): what the DS1 generator sends on the ESF facility data link: the
// performance report composed from its status bits or made by the target, sent once or
// continuously, its settings (circuit, reports per second, ANSI T1.403), and the bit-oriented
// messages.

#include "src/opcodes/records/Ds1Records.h"
#include "src/panel_base/PanelBase.h"

#include <cstdint>
#include <span>

namespace ds1_fdl_tx {

inline constexpr int IDD = 335;
inline constexpr int IDC_TITLE = 3169;
inline constexpr int IDC_PRM_HEAD = 3197;
inline constexpr int IDC_SETTING_HEAD = 3196;
inline constexpr int IDC_CIRCUIT_LABEL = 3190;
inline constexpr int IDC_CIRCUIT = 1116;
inline constexpr int IDC_FREQUENCY_LABEL = 3191;
inline constexpr int IDC_FREQUENCY = 3189;
inline constexpr int IDC_ANSI = 3185;
inline constexpr int IDC_AUTOMATIC = 3188;
inline constexpr int IDC_CONTINUOUS_LABEL = 3198;
inline constexpr int IDC_CONTINUOUS = 3186;
inline constexpr int IDC_SEND = 3176;
inline constexpr int IDC_DEFAULT = 3187;
inline constexpr int IDC_BOM_LABEL = 3193;
inline constexpr int IDC_BOM = 3192;
inline constexpr int IDC_BOM_SEND = 3195;
inline constexpr int IDC_PANEL_CONFIG = 3194;

// DS1_PRM_CONFIG change codes.
inline constexpr std::uint16_t kAutomaticCode = 1;
inline constexpr std::uint16_t kFrequencyCode = 4;
inline constexpr std::uint16_t kCircuitCode = 8;
inline constexpr std::uint16_t kAnsiCode = 16;

// The bit-oriented message codes in combo order.
std::span<const int> BomOrder();

} // namespace ds1_fdl_tx

class CzvtDS1FDLTxControl : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 31;

    CzvtDS1FDLTxControl(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS1FDLTxControl() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    int SendEchoCount() const { return m_sendEcho; }
    bool AnsiMode() const { return m_ansi; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

private:
    void RefreshPrmSetting();
    void RefreshSendPrmInfo();
    void RefreshLastBomSent();
    void UpdateAutomaticPrmControls();
    void ApplyAnsiMode(bool ansi);
    void UpdateContinuousPrmControls();
    void EnablePrmBits(bool enable);
    bool Latched(int id);
    void SetLatched(int id, bool latched);
    void SendSetting(std::uint16_t code);
    void SelectByData(int comboId, int data);

    void OnBit(std::size_t bit);
    void OnAutomatic();
    void OnAnsi();
    void OnFrequency();
    void OnCircuit();
    void OnSend();
    void OnContinuous();
    void OnBomSend();
    void OnDefault();

    DS1_PRM_CONFIG m_prm{};
    DS1_SEND_PRM_INFO m_send{};
    DS1_BIT_ORIENTED_MESSAGE m_bom{};
    bool m_settingEcho = true;
    bool m_bomEcho = true;
    int m_sendEcho = 0;
    bool m_ansi = false;
    // The automatic-PRM state last shown (255: none yet, or the lock froze the page).
    int m_shownAutomatic = 255;
};
