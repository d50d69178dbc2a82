#pragma once
// The E3-in-E4 multiplex step (dialog 406): the E3 tributary under test, what the unused
// tributaries carry and the four tributaries' individual loop-through, live while the E3-in-E4
// diagram button is down, else on the wizard's staged block.

#include "src/setup/SetupStepFrame.h"

#include <array>
#include <cstdint>

class CCustomFlexgrid;

namespace setup {

class CzvtE34MuxConfig : public CSetupStepFrame {
public:
    static constexpr int IDD = 406;
    static constexpr int IDC_GRID = 5;
    static constexpr int IDC_FRAME = 4600;
    static constexpr int IDC_PLACEHOLDER = 4648;
    static constexpr int IDC_TITLE = 4656;
    static constexpr int IDC_TRIBUTARY_LABEL = 4657;
    static constexpr int IDC_TRIBUTARY = 4658;
    static constexpr int IDC_UNUSED_LABEL = 4659;
    static constexpr int IDC_UNUSED = 4660;
    static constexpr int IDC_LOOP_LABEL = 4661;
    static constexpr int IDC_ALL_ON = 4662;
    static constexpr int IDC_ALL_OFF = 4663;
    static constexpr int IDC_SET_ALL = 4664;
    static constexpr int IDC_DEFAULT = 4665;
    static constexpr int IDC_FINISH = 4666;
    static constexpr int IDC_GROUP = 4847;
    static constexpr std::size_t kRecordSize = 29;

    // Arguments: (the choice step's kind that Back returns to); the mode in the step arguments.
    explicit CzvtE34MuxConfig(const StepArgs& args);

    const std::array<BYTE, kRecordSize>& WorkingRecord() const { return m_record; }
    std::uint32_t LoopMask() const;
    CCustomFlexgrid& Grid();

    void OnTributary();
    void OnUnused();
    void OnGridClick();
    void OnAll(bool off);

protected:
    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void ApplyFrameCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 28; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    void StoreOnFinish() override;
    bool EnablesPageBeforeFinish() const override { return false; }

private:
    bool Live() const;
    void Send(std::uint32_t word);
    void SetLoopMask(std::uint32_t mask);

    std::array<BYTE, kRecordSize> m_record{};
    int m_backKind = 0;
};

} // namespace setup
