#pragma once
// The STS multiplex steps of the high SONET rates, OC-48 (CzvtOC48MuxConfig) and OC-192
// (CzvtOC192MuxConfig): the mode of the line's STS multiplex (STS-1 or a contiguous
// concatenation), the STS timeslot under test, the unused content and tandem connection
// monitoring. Their loop-through maps are carried unchanged.

#include "src/setup/SetupStepFrame.h"

#include <vector>

class TextTable;

namespace setup {

class CzvtHighStsMuxStep : public CSetupStepFrame {
public:
    static constexpr int IDC_MODE_LABEL = 1790;
    static constexpr int IDC_MODE = 1071;
    static constexpr int IDC_TIMESLOT_LABEL = 1759;
    static constexpr int IDC_TIMESLOT = 1068;
    static constexpr int IDC_UNUSED_LABEL = 1761;
    static constexpr int IDC_UNUSED = 1087;
    static constexpr int IDC_TCM = 4910;

    // Record layout of one class.
    struct Layout {
        int dialogId;
        int titleId;
        int recordSize;
        int variant;      // staged block type 7 variant, also the rate index
        int modes;        // STS-1 up to the highest concatenation
        int tcmBytes;     // the TCM capable bytes, one per mode
        int tcmActive;    // the TCM active byte
        int pathTestType; // the rate's STS path test, which may use every mode
    };

    const std::vector<BYTE>& WorkingRecord() const { return m_record; }

    void OnSelChangeMode();
    void OnSelChangeTimeslot();
    void OnSelChangeUnusedContent();
    void OnClickActivateTcm();

protected:
    CzvtHighStsMuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                       const Layout& layout);

    // OC-192 deletes the modes without TCM only in mode 0.
    virtual bool DeletesModesWithoutTcm() const = 0;
    virtual const TextTable& Captions() const = 0;
    virtual const TextTable& ModeNames() const = 0;

    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 4; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }
    bool FinishAfterRefresh() const override { return true; }

private:
    bool IsLive() const;
    int Timeslot() const;
    void SetTimeslot(int value);
    void FillTimeslotList(int mode);
    void FillUnusedContent();
    void UpdateTcmButton();
    void Send();

    const Layout& m_layout;
    std::vector<BYTE> m_record;
};

class CzvtOC48MuxConfig : public CzvtHighStsMuxStep {
public:
    static constexpr int IDD = 245;
    explicit CzvtOC48MuxConfig(const StepArgs& args);

protected:
    bool DeletesModesWithoutTcm() const override { return true; }
    const TextTable& Captions() const override;
    const TextTable& ModeNames() const override;
};

class CzvtOC192MuxConfig : public CzvtHighStsMuxStep {
public:
    static constexpr int IDD = 352;
    explicit CzvtOC192MuxConfig(const StepArgs& args);

protected:
    bool DeletesModesWithoutTcm() const override { return Mode() == 0; }
    const TextTable& Captions() const override;
    const TextTable& ModeNames() const override;
};

} // namespace setup
