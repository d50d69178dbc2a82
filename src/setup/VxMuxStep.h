#pragma once
// The VT/TU multiplex step (CzvtVxMuxConfig): the low-order multiplex of a SONET or SDH path, the
// VT1.5, VC-12, VC-11 or VT2 tributaries in seven groups. The tributary under test by its
// sequential timeslot or by group and tributary, the unused content and the loop-through map.

#include "src/setup/SetupStepFrame.h"

#include <array>

class CCustomFlexgrid;

namespace setup {

class CzvtVxMuxConfig : public CSetupStepFrame {
public:
    static constexpr int IDD = 405;
    static constexpr int IDC_TITLE = 4616;
    static constexpr int IDC_NUMBERING = 4628;
    static constexpr int IDC_TIMESLOT = 4627;
    static constexpr int IDC_GROUP_LABEL = 4617;
    static constexpr int IDC_GROUP = 4626;
    static constexpr int IDC_TRIBUTARY_LABEL = 4618;
    static constexpr int IDC_TRIBUTARY = 4630;
    static constexpr int IDC_NUMBER = 4629;
    static constexpr int IDC_UNUSED_LABEL = 4619;
    static constexpr int IDC_UNUSED = 4632;
    static constexpr int IDC_LOOP_LABEL = 4620;
    static constexpr int IDC_COLUMN_HEADING = 4635;
    static constexpr int IDC_ROW_HEADING = 4636;
    static constexpr int IDC_ROW_FOUR = 4640;
    static constexpr int IDC_PLACEHOLDER = 4648;
    static constexpr int IDC_GRID_FRAME = 4634;
    static constexpr int IDC_GRID = 3061;
    static constexpr int IDC_SET_ALL = 4633;
    static constexpr int IDC_ALL_ON = 4631;
    static constexpr int IDC_ALL_OFF = 4623;
    static constexpr int IDC_DEFAULT = 4624;
    static constexpr int IDC_FINISH = 4625;
    static constexpr int kRecordSize = 25;

    // Arguments: (tributary kind, back choice); the mode in the step arguments.
    explicit CzvtVxMuxConfig(const StepArgs& args);

    int Kind() const { return m_kind; }
    int Tributaries() const { return m_tributaries; }
    const std::array<BYTE, kRecordSize>& WorkingRecord() const { return m_record; }
    CCustomFlexgrid& Grid();
    DWORD LoopMask() const;

    void OnSelChangeTimeslot();
    void OnSelChangeGroup();
    void OnSelChangeTributary();
    void OnSelChangeUnusedContent();
    void OnGridClick();
    void OnClickAll(bool off);

protected:
    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void ApplyFrameCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 7; }
    void RestoreDefault() override;
    bool EnablesPageBeforeFinish() const override { return true; }

private:
    bool KindKnown() const { return m_kind >= 0 && m_kind <= 3; }
    void SetLoopMask(DWORD mask);
    void SetTimeslot(DWORD value);
    void SyncTimeslotFromGroup();
    void BuildLoopThroughGrid();
    void DrawMap();
    void Apply();

    int m_kind;
    int m_backChoice;
    int m_groups = 0;
    int m_tributaries = 0;
    std::array<BYTE, kRecordSize> m_record{};
};

} // namespace setup
