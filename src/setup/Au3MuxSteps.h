#pragma once
// The AU-3 multiplex steps of the SDH rates: the AUG-1 and the AU-3 under test, the unused
// content and tandem connection monitoring. STM-1 (also the electrical STM-1e line), STM-4,
// STM-16 and STM-64, one class each on one base.

#include "src/setup/SetupStepFrame.h"

#include <array>

namespace setup {

class CzvtAu3MuxStep : public CSetupStepFrame {
public:
    static constexpr int IDC_TCM = 4910;
    static constexpr int kRecordSize = 167;

    struct Layout {
        int dialogId;
        int structId;
        int variant;   // staged block type 7
        int rateIndex; // for the page's choice rule
        int aug1Count;
        int title, aug1Label, aug1, au3Label, au3, unusedLabel, unused, loopLabel;
        int defaults, finish;
        int templateWidth, templateHeight;
    };

    const std::array<BYTE, kRecordSize>& WorkingRecord() const { return m_record; }
    const Layout& Ids() const { return m_layout; }

    void OnSelChangeAug1();
    void OnSelChangeAu3();
    void OnSelChangeUnusedContent();
    void OnClickActivateTcm();

protected:
    CzvtAu3MuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                   const Layout& layout);

    bool IsStm1() const { return m_layout.variant == 4; }

    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void ApplyFrameCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 4; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }
    bool StoresOnBack() const override { return !IsStm1(); }

private:
    bool IsLive() const;
    void Send();
    void ApplyChange(BYTE code);
    void SetCode(DWORD code);

    const Layout& m_layout;
    std::array<BYTE, kRecordSize> m_record{};
};

class CzvtSTM1AU3MuxConfig : public CzvtAu3MuxStep {
public:
    static constexpr int IDD = 331;
    explicit CzvtSTM1AU3MuxConfig(const StepArgs& args);
};

class CzvtSTM4AU3MuxConfig : public CzvtAu3MuxStep {
public:
    static constexpr int IDD = 332;
    explicit CzvtSTM4AU3MuxConfig(const StepArgs& args);
};

class CzvtSTM16AU3MuxConfig : public CzvtAu3MuxStep {
public:
    static constexpr int IDD = 333;
    explicit CzvtSTM16AU3MuxConfig(const StepArgs& args);
};

class CzvtSTM64AU3MuxConfig : public CzvtAu3MuxStep {
public:
    static constexpr int IDD = 353;
    explicit CzvtSTM64AU3MuxConfig(const StepArgs& args);
};

} // namespace setup
