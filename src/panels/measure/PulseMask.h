#pragma once
// The pulse-mask page (panel 46, shown over the whole sub-page): draws the template of the chosen
// standard, runs every captured pulse of the target's digitizer through the pulse-mask analysis,
// draws it judged over the template, shows PASS or FAIL and counts captures and failures. It also
// shows the pulse level, starts and stops the capture and chooses the transmitted pattern.

#include "src/controls/PlotCtrl.h"
#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstdint>
#include <string>

class CPulseMask : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 46;
    static constexpr DWORD kDigitizerConfigItem = 60;
    static constexpr DWORD kDigitizerResultItem = 61;
    static constexpr std::size_t kCaptureSize = 559;
    static constexpr std::size_t kDigitizerSize = 21;
    static constexpr std::uint8_t kNoSignal = 255;

    CPulseMask(CWnd* parent, CUpdateDataStruct* data);
    ~CPulseMask() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    std::uint8_t SignalKind() const { return m_signalKind; }
    int AnalyzerRecordId() const { return m_analyzerId; }
    std::uint8_t Standard() const { return m_standard; }
    // -1 while no template is loaded.
    int MaskCode() const { return m_templateLoaded ? m_maskCode : -1; }
    double TimeFactor() const { return m_timeFactor; }
    std::uint32_t FailedCount() const { return m_failedCount; }
    std::uint32_t TotalCount() const { return m_totalCount; }
    const std::string& PlotTitle() const { return m_title; }
    const COScopeCtrl& Plot() const { return m_plot; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override {}
    // The digitizer refresh.
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    void ChooseTestAndSignal();
    void LoadTemplate();
    void DrawCapture(bool counting);
    void UpdateCapture();
    void ShowLevel(DWORD itemId);
    void ShowCounts();
    bool ActivatePressed();
    void SetCaptureChannel(bool on);
    void SetAnalyzerChannel(bool on);
    void OnStandardChange();
    void OnPatternChange();
    void OnActivate();
    void OnPanelConfig();

    COScopeCtrl m_plot;
    std::uint8_t m_signalKind = kNoSignal;
    int m_analyzerId = 0;
    std::uint8_t m_standard = 0;
    int m_maskCode = 0;
    bool m_templateLoaded = false;
    double m_timeFactor = 0;
    bool m_sdhNaming = false;
    std::string m_title;
    std::array<std::uint8_t, kCaptureSize> m_capture{};
    std::array<std::uint8_t, kDigitizerSize> m_digitizer{};
    std::uint32_t m_failedCount = 0;
    std::uint32_t m_totalCount = 0;
    bool m_analysisEnabled = false;
    bool m_subscribed = false;
};

// Installs the page's class in the sub-page factory.
void RegisterPulseMaskPanel();
