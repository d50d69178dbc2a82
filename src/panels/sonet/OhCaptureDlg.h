#pragma once
// "OH Capture" (panel 48): the capture half of the overhead engine. The target records the values
// one overhead byte (or byte group) takes and how many frames each lasted, optionally after a
// trigger; the panel starts and stops it, sets byte, rule, value and mask, and lists the entries
// with their durations.

#include "src/opcodes/records/SonetRecords.h"
#include "src/panel_base/PanelBase.h"

#include <cstdint>
#include <string>

class CBytesEdit;

namespace oh_capture {

// A number of frames as milliseconds, "%.1f" (a frame lasts 0.125 ms).
std::string MillisecondsText(std::uint32_t frames);

} // namespace oh_capture

class CzvtOHCapture : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 48;
    static constexpr int kMaxEntries = 16;

    CzvtOHCapture(CWnd* host, CUpdateDataStruct* data);
    ~CzvtOHCapture() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    void CloseChildDialog() override;

    const SONET_OH_ENGINE_CONFIG_STRUCT& Engine() const { return m_engine; }
    int SkipCount() const { return m_skip; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override {}
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    void ApplyCachedEngine();
    void RefreshList();
    void ShowStatus();
    void UpdateTestCase38();
    void Send(std::uint32_t mask);
    bool Started() const;

    void OnRun(BYTE running);
    void OnByteId();
    void OnRule();
    void OnTrigger(bool mask);
    void OnDefault();

    SONET_OH_ENGINE_CONFIG_STRUCT m_engine{};
    OH_ENGINE_STATS m_stats{};
    std::uint8_t m_started = 0;
    int m_skip = 0;
    bool m_bClearPending = false;
    CBytesEdit* m_pEditor = nullptr;
};
