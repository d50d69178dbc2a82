#pragma once
// The AU-3 multiplex steps of the SDH rates: the AUG-1 and the AU-3 under test, the unused
// content and tandem connection monitoring. STM-1 (also the electrical STM-1e line), STM-4,
// STM-16 and STM-64, one class each on one base.

#include "src/setup/AuMuxStep.h"

namespace setup {

class CzvtAu3MuxStep : public CzvtAuMuxStep {
public:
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
    bool OpenNextTarget() override;
    void UpdateFinishEnable() override;
    bool StoresOnBack() const override { return !IsStm1(); }

private:
    const Layout& m_layout;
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
