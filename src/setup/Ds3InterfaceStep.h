#pragma once
// The DS3 interface step (dialog 118): receive termination, loop-through, line build-out and
// clock mode of the DS3 connector, live while the DS3/E3 interface is in use, else on the
// wizard's staged block.

#include "src/opcodes/records/Ds3Records.h"
#include "src/setup/SetupStepFrame.h"

namespace setup {

class CzvtDS3Config : public CSetupStepFrame {
public:
    static constexpr int IDD = 118;
    static constexpr int IDC_TITLE = 1586;
    static constexpr int IDC_TERM_LABEL = 1579;
    static constexpr int IDC_TERM = 1870;
    static constexpr int IDC_LOOP_LABEL = 1589;
    static constexpr int IDC_LOOP = 1054;
    static constexpr int IDC_LBO_LABEL = 1587;
    static constexpr int IDC_LBO = 1051;
    static constexpr int IDC_CLOCK_LABEL = 2145;
    static constexpr int IDC_CLOCK = 2146;

    explicit CzvtDS3Config(const StepArgs& args);

    const DS3_CONNECTOR_CONFIG& WorkingRecord() const { return m_record; }

    void OnSelected(int control);

protected:
    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 1; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }
    bool CaptionsOnEveryShow() const override { return false; }

private:
    bool Live() const;
    void EnableFinish(bool enable);

    DS3_CONNECTOR_CONFIG m_record{};
};

} // namespace setup
