#pragma once
// The AU-4 multiplex steps of the SDH rates: the AU mode (AU-4 with TUG-3s, bulk C-4 or a
// contiguous concatenation), the AU-4 or group under test, the TUG-3 under test, the unused
// content and tandem connection monitoring. STM-1 (also the electrical STM-1e line), STM-4,
// STM-16 and STM-64, one class each on one base.

#include "src/setup/AuMuxStep.h"

namespace setup {

class CzvtAu4MuxStep : public CzvtAuMuxStep {
public:
    struct Layout {
        int dialogId;
        int variant;       // staged block type 7
        int rateIndex;     // for the page's choice rule (STM-1: by column)
        int aug1Count;     // AU-4s of the line
        int maxMode;       // the highest AU mode of the rate
        int highOrderCode; // the rate's high-order path test (STM-1: by interface)
        bool prunesWithTcm;
        int title, modeLabel, mode, timeslotLabel, timeslot, tug3Label, tug3, unusedLabel, unused,
            loopLabel, defaults, finish;
        int templateWidth, templateHeight;
    };

    const Layout& Ids() const { return m_layout; }

    void OnSelChangeMode();
    void OnSelChangeTimeslot();
    void OnSelChangeTug3();
    void OnSelChangeUnusedContent();
    void OnClickActivateTcm();

protected:
    CzvtAu4MuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                   const Layout& layout);

    bool IsStm1() const { return m_layout.variant == 5; }

    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void ApplyFrameCaptions() override;
    bool OpenNextTarget() override;
    void UpdateFinishEnable() override;

private:
    int TimeslotsOf(int mode) const;
    void FillTimeslotList(int mode);
    void UpdateTug3AndUnused();
    void FinishCheck(int category);

    const Layout& m_layout;
};

class CzvtSTM1AU4MuxConfig : public CzvtAu4MuxStep {
public:
    static constexpr int IDD = 329;
    explicit CzvtSTM1AU4MuxConfig(const StepArgs& args);
};

class CzvtSTM4AU4MuxConfig : public CzvtAu4MuxStep {
public:
    static constexpr int IDD = 330;
    explicit CzvtSTM4AU4MuxConfig(const StepArgs& args);
};

class CzvtSTM16AU4MuxConfig : public CzvtAu4MuxStep {
public:
    static constexpr int IDD = 334;
    explicit CzvtSTM16AU4MuxConfig(const StepArgs& args);
};

class CzvtSTM64AU4MuxConfig : public CzvtAu4MuxStep {
public:
    static constexpr int IDD = 354;
    explicit CzvtSTM64AU4MuxConfig(const StepArgs& args);
};

} // namespace setup
