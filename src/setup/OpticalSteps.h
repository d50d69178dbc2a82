#pragma once
// The optical interface steps: loopback, transmit clock mode and the two lasers of the SONET rates
// (CzvtOCNConfig, OC-3 to OC-192) and the SDH rates (CzvtSTMConfig, STM-1 to STM-64). Both are
// built alike on one base; where they differ is data of the class.

#include "src/setup/SetupStepFrame.h"

#include <array>
#include <string>

namespace setup {

// The laser controls of a wizard step are hidden on a module older than 1.4.0: only when the
// inventory answers 1 and "1.4.0" sorts after the version text, byte by byte.
bool IsModuleOlderThanLaserSetup(BYTE inventoryAnswer, const std::string& versionText);

// The rate index of an optical connector record id (28-31 OC-3 to OC-192, 89-91 and 118 STM-1 to
// STM-64); -1 for another id.
int OpticalRateOfRecord(int recordId);

class CzvtOpticalStep : public CSetupStepFrame {
public:
    // Control ids of one class.
    struct Ids {
        int title, loopLabel, loop, clockLabel, clock, laser1Label, laser1, laser2Label, laser2,
            laser1AtSetup, laser2AtSetup;
    };
    static constexpr int kRecordSize = 20;
    using Record = std::array<BYTE, kRecordSize>;

    int Kind() const { return m_kind; }
    int RateIndex() const { return m_rate; }
    const Record& WorkingRecord() const { return m_record; }

    // Control handlers.
    void OnLoopbackSelected();
    void OnClockModeSelected();
    void OnLaserClicked(int laser);
    void OnLaserAtSetupClicked(int laser);

protected:
    CzvtOpticalStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args, const Ids& ids,
                    FrameButtonIds frame);

    // Where the classes differ.
    virtual bool IsLive() const = 0;
    virtual bool LoopbackByIndex() const = 0;
    virtual bool CorrectsLoopback() const = 0;
    virtual DWORD HelpContextOfRate() const = 0;

    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    int FinishStepId() const override { return 4; }
    void RestoreDefault() override;
    void InitStep() override;
    void BeforeLayout() override;
    void UpdateFinishEnable() override;

    // Wait cursor, then the setter of the kind when the step is live.
    void Apply();
    void Send();

    const Ids& m_idsOf;
    int m_kind;
    int m_rate;
    Record m_record{};
};

class CzvtOCNConfig : public CzvtOpticalStep {
public:
    static constexpr int IDD = 112;
    // Arguments: (record id); the mode in the step arguments.
    explicit CzvtOCNConfig(const StepArgs& args);

protected:
    bool IsLive() const override { return Mode() == 0; }
    bool LoopbackByIndex() const override { return false; }
    bool CorrectsLoopback() const override { return true; }
    DWORD HelpContextOfRate() const override;
    bool OpenNextTarget() override;
};

class CzvtSTMConfig : public CzvtOpticalStep {
public:
    static constexpr int IDD = 326;
    explicit CzvtSTMConfig(const StepArgs& args);

protected:
    // Live whenever the optical diagram button is down, in either mode.
    bool IsLive() const override;
    bool LoopbackByIndex() const override { return true; }
    bool CorrectsLoopback() const override { return false; }
    DWORD HelpContextOfRate() const override;
    bool OpenNextTarget() override;
    void InitStep() override;
};

} // namespace setup
