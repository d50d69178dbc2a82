#pragma once
// The M13 multiplex step (CzvtM13MuxConfig): a DS3 carrying 28 DS1 (seven DS2 groups of four) or
// 21 E1 tributaries (seven groups of three). The tributary under test by its sequential timeslot
// or by group and tributary, the unused content and the loop-through map.

#include "src/setup/SetupStepFrame.h"

#include <array>

class CCustomFlexgrid;

namespace setup {

class CzvtM13MuxConfig : public CSetupStepFrame {
public:
    static constexpr int IDD = 121;
    static constexpr int IDC_TITLE = 1614;
    static constexpr int IDC_NUMBERING = 4628;
    static constexpr int IDC_TIMESLOT = 4627;
    static constexpr int IDC_GROUP_LABEL = 4617;
    static constexpr int IDC_GROUP = 4626;
    static constexpr int IDC_TRIBUTARY_LABEL = 4655;
    static constexpr int IDC_TRIBUTARY = 4654;
    static constexpr int IDC_NUMBER = 4629;
    static constexpr int IDC_UNUSED_LABEL = 1617;
    static constexpr int IDC_UNUSED = 1074;
    static constexpr int IDC_LOOP_LABEL = 1618;
    static constexpr int IDC_COLUMN_HEADING = 4635;
    static constexpr int IDC_ROW_HEADING = 4649;
    static constexpr int IDC_ROW_FOUR = 4650;
    static constexpr int IDC_PLACEHOLDER = 4648;
    static constexpr int IDC_GRID_FRAME = 4634;
    static constexpr int IDC_GRID = 1013;
    static constexpr int IDC_SET_ALL = 1112;
    static constexpr int IDC_ALL_ON = 1326;
    static constexpr int IDC_ALL_OFF = 1334;
    static constexpr int IDC_DEFAULT = 1060;
    static constexpr int IDC_FINISH = 1322;
    static constexpr int kRecordSize = 36;

    // Arguments: (multiplex kind: 0 DS1, 2 E1 tributaries; back choice); the mode in the step
    // arguments.
    explicit CzvtM13MuxConfig(const StepArgs& args);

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
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 6; }
    void RestoreDefault() override;
    bool EnablesPageBeforeFinish() const override { return true; }
    bool HandlesClose() const override { return false; }

private:
    bool KindKnown() const { return m_kind == 0 || m_kind == 2; }
    void SetLoopMask(DWORD mask);
    void SetTimeslot(DWORD value);
    void SetSelectionChange(DWORD value);
    void SyncTimeslotFromGroup();
    void BuildLoopThroughGrid();
    void DrawMap();
    void Apply();

    int m_kind;
    int m_backChoice;
    int m_groups = 0;
    int m_tributaries = 0;
    bool m_sdhNaming = false;
    std::array<BYTE, kRecordSize> m_record{};
};

} // namespace setup
