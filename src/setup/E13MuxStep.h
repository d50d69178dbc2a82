#pragma once
// The E1-in-E3 multiplex step (CzvtE13MuxConfig): an E3 carrying 16 E1 tributaries (four E2
// groups of four). The tributary under test by its sequential timeslot or by E2 and E1 number,
// what the unused tributaries carry, and the loop-through map.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/setup/SetupStepFrame.h"

class CCustomFlexgrid;

namespace setup {

class CzvtE13MuxConfig : public CSetupStepFrame {
public:
    static constexpr int IDD = 304;
    static constexpr int IDC_TITLE = 2681;
    static constexpr int IDC_USED_LABEL = 4621;
    static constexpr int IDC_NUMBERING = 2686;
    static constexpr int IDC_TIMESLOT = 2687;
    static constexpr int IDC_E2_LABEL = 2684;
    static constexpr int IDC_E2 = 2685;
    static constexpr int IDC_E1_LABEL = 4655;
    static constexpr int IDC_E1 = 4729;
    static constexpr int IDC_UNUSED_LABEL = 2688;
    static constexpr int IDC_UNUSED = 2689;
    static constexpr int IDC_LOOP_LABEL = 2690;
    static constexpr int IDC_COLUMN_HEADING = 4635;
    static constexpr int IDC_ROW_HEADING = 4649;
    static constexpr int IDC_PLACEHOLDER = 4648;
    static constexpr int IDC_GRID = 2691;
    static constexpr int IDC_SET_ALL = 2692;
    static constexpr int IDC_ALL_ON = 2693;
    static constexpr int IDC_ALL_OFF = 2694;
    static constexpr int IDC_DEFAULT = 2626;
    static constexpr int IDC_FINISH = 2695;
    // The staged block of the multiplex steps and this step's variant; the diagram slot whose
    // button down makes each change live.
    static constexpr int kBlock = 8;
    static constexpr int kVariant = 1;
    static constexpr int kLiveSlot = 8;
    // Changed-field codes.
    static constexpr DWORD kTributaryCode = 0x1;
    static constexpr DWORD kContentCode = 0x2;
    static constexpr DWORD kLoopCode = 0x4;

    // Arguments: (the choice step's kind for Back); the mode in the step arguments.
    explicit CzvtE13MuxConfig(const StepArgs& args);

    const E13MUX_CONNECTOR_CONFIG& WorkingRecord() const { return m_record; }
    CCustomFlexgrid& Grid();
    // The kind Back opens the choice step with, from the page's diagram choices.
    int BackKind() const;

    void OnSelChangeTimeslot();
    void OnSelChangeNumber();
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
    int FinishStepId() const override { return 6; }
    void RestoreDefault() override;
    bool EnablesPageBeforeFinish() const override { return true; }

private:
    bool Live() const;
    void Read(bool live);
    void DrawMap();
    // A user's change: the code, the refresh skipped once, the send when live.
    void Change(DWORD code);

    int m_backKind;
    bool m_sdhNaming = false;
    E13MUX_CONNECTOR_CONFIG m_record{};
};

} // namespace setup
