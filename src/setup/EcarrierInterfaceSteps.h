#pragma once
// The E1 (dialog 298), E3 (293) and E4 (404) interface steps: line build-out, loop-through,
// receive termination and clock mode of the interface's connector, as profiles of the interface
// field step.

#include "src/setup/InterfaceFieldStep.h"

namespace setup {

// Field indexes of the three steps.
inline constexpr std::size_t kLboField = 0;
inline constexpr std::size_t kLoopField = 1;
inline constexpr std::size_t kTermField = 2;
inline constexpr std::size_t kClockField = 3;

class CzvtE1Config : public CInterfaceFieldStep {
public:
    static constexpr int IDD = 298;
    static constexpr int IDC_TITLE = 2552;
    static constexpr int IDC_TERM_LABEL = 2553;
    static constexpr int IDC_LOOP_LABEL = 2554;
    static constexpr int IDC_LBO_LABEL = 2555;
    static constexpr int IDC_CLOCK_LABEL = 2556;
    static constexpr int IDC_TERM = 2557;
    static constexpr int IDC_LOOP = 2558;
    static constexpr int IDC_LBO = 2559;
    static constexpr int IDC_CLOCK = 2560;
    static constexpr int IDC_DEFAULT = 2549;
    static constexpr int IDC_FINISH = 2561;
    // The E1 signal measurement, which has no "Bridge" termination.
    static constexpr int kSignalMeasurementType = 53;

    explicit CzvtE1Config(const StepArgs& args);

protected:
    void InitStep() override;
    void ApplyStepCaptions() override;
    void ApplyFrameCaptions() override;
    void FillField(std::size_t index) override;
    void AfterChange(std::size_t index, bool byUser) override;
};

class CzvtE3Config : public CInterfaceFieldStep {
public:
    static constexpr int IDD = 293;
    static constexpr int IDC_TITLE = 2434;
    static constexpr int IDC_TERM_LABEL = 2435;
    static constexpr int IDC_TERM = 2436;
    static constexpr int IDC_LOOP_LABEL = 2437;
    static constexpr int IDC_LOOP = 2438;
    static constexpr int IDC_LBO = 2439;
    static constexpr int IDC_LBO_LABEL = 2440;
    static constexpr int IDC_CLOCK_LABEL = 2441;
    static constexpr int IDC_CLOCK = 2442;
    static constexpr int IDC_DEFAULT = 2443;
    static constexpr int IDC_FINISH = 2444;

    explicit CzvtE3Config(const StepArgs& args);

protected:
    void InitStep() override;
    void ApplyStepCaptions() override;
    void ApplyFrameCaptions() override;
    // Its Cancel leaves the connection page's wizard running.
    bool CancelEndsWizard() const override { return false; }
};

class CzvtE4Config : public CInterfaceFieldStep {
public:
    static constexpr int IDD = 404;
    static constexpr int IDC_TITLE = 4605;
    static constexpr int IDC_TERM_LABEL = 4606;
    static constexpr int IDC_LOOP_LABEL = 4607;
    static constexpr int IDC_LBO_LABEL = 4608;
    static constexpr int IDC_CLOCK_LABEL = 4609;
    static constexpr int IDC_TERM = 4610;
    static constexpr int IDC_LOOP = 4611;
    static constexpr int IDC_LBO = 4612;
    static constexpr int IDC_CLOCK = 4613;
    static constexpr int IDC_DEFAULT = 4614;
    static constexpr int IDC_FINISH = 4615;

    explicit CzvtE4Config(const StepArgs& args);

protected:
    void InitStep() override;
    void ApplyStepCaptions() override;
    void ApplyFrameCaptions() override;
    // Its Cancel leaves the connection page's wizard running, as the E3 step's does.
    bool CancelEndsWizard() const override { return false; }
};

} // namespace setup
