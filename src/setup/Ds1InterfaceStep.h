#pragma once
// The DS1 interface step (dialog 109): line build-out with its cable-simulation and
// pre-amplification groups, loop-through, receiver input, transmit output and clock mode of the
// DS1 connector, live while the DS1 interface is in use, else on the wizard's staged block.

#include "src/opcodes/records/Ds1Records.h"
#include "src/setup/SetupStepFrame.h"

#include <span>

namespace setup {

// The line build-out list: item text and record code (255: a separator that cannot stay chosen).
struct LboItem {
    const char* text;
    int code;
};
std::span<const LboItem> Ds1LboItems();
// Where a choice of item `chosen` lands: a separator moves on to the next item, or back to the
// previous one when the next is where the selection came from.
int Ds1LboLanding(int chosen, int previous);

class CzvtDS1Config : public CSetupStepFrame {
public:
    static constexpr int IDD = 109;
    static constexpr int IDC_TITLE = 1577;
    static constexpr int IDC_INPUT_LABEL = 1579;
    static constexpr int IDC_INPUT = 1057;
    static constexpr int IDC_LOOP_LABEL = 1581;
    static constexpr int IDC_LOOP = 1054;
    static constexpr int IDC_LBO_LABEL = 1627;
    static constexpr int IDC_LBO = 1051;
    static constexpr int IDC_CLOCK_LABEL = 2144;
    static constexpr int IDC_CLOCK = 2143;
    static constexpr int IDC_OUTPUT_LABEL = 1121;
    static constexpr int IDC_OUTPUT = 1067;

    explicit CzvtDS1Config(const StepArgs& args);

    const DS1_CONNECTOR_CONFIG& WorkingRecord() const { return m_record; }

    void OnLbo();
    void OnLoop();
    void OnInput();
    void OnOutput();
    void OnClock();

protected:
    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 0; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }

private:
    bool Live() const;
    void EnableFinish(bool enable);
    void Changed(std::uint32_t word);
    void EnableLboByInput();

    DS1_CONNECTOR_CONFIG m_record{};
    int m_lastLbo = -1;
};

} // namespace setup
