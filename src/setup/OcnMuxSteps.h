#pragma once
// The STS multiplex steps of OC-3 (CzvtOC3MuxConfig) and OC-12 (CzvtOC12MuxConfig): as the high
// rates' steps, plus the loop-through map of the current mode, a grid of numbered cells ("On"
// looped through, "Off" not) that may be edited only while the line is loop-timed.

#include "src/setup/SetupStepFrame.h"

#include <array>
#include <vector>

class CCustomFlexgrid;
class TextTable;

namespace setup {

class CzvtLowStsMuxStep : public CSetupStepFrame {
public:
    static constexpr int IDC_MODE = 1071;
    static constexpr int IDC_TIMESLOT = 1068;
    static constexpr int IDC_UNUSED = 1087;
    static constexpr int IDC_TCM = 4910;
    static constexpr int IDC_LOOP_LABEL = 1623;
    static constexpr int IDC_SET_ALL = 1112;
    static constexpr int IDC_ALL_ON = 1326;
    static constexpr int IDC_ALL_OFF = 1334;

    struct Layout {
        int dialogId;
        int variant; // staged block variant and rate index
        int recordSize;
        int modes;
        int timeslotWidth; // bytes
        int unusedAt;
        std::array<int, 3> maskAt;
        std::array<int, 3> maskWidth;
        int tcmBytes;
        int tcmActive;
        std::array<int, 3> channels;
        std::array<int, 3> rows;
        std::array<int, 3> columns;
        std::array<int, 3> placeholders;
        std::array<int, 3> frames;
        int gridId;
        int titleId, modeLabelId, timeslotLabelId, unusedLabelId;
        int testLow, testHigh; // Test 2 is the line's test when its code lies here
        int pathTestType;      // the code that may use every mode
    };

    const std::vector<BYTE>& WorkingRecord() const { return m_record; }
    CCustomFlexgrid& Grid();
    int CellCount() const { return m_cellCount; }
    // The connector record's clock mode enables the map (item 28 or 29 of the page).
    void RefreshConnectorState();
    // The page refreshes the step for its connector record's items as for its own record: both
    // are re-read.
    void RefreshFromTarget() override;
    // The loop-through mask of a mode.
    unsigned Mask(int mode) const;

    void OnSelChangeMode();
    void OnSelChangeTimeslot();
    void OnSelChangeUnusedContent();
    void OnClickActivateTcm();
    void OnGridClick();
    void OnClickAll(bool off);

protected:
    CzvtLowStsMuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                      const Layout& layout);

    virtual void ApplyLabels() = 0;
    virtual const TextTable& ModeNames() const = 0;
    // OC-3: the TCM button is usable only with capability 1 and, stand-alone, while the
    // tributary button is up; its Finish check also takes the TCM state.
    virtual bool IsOc3() const { return false; }

    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 4; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }
    bool FinishAfterRefresh() const override { return true; }

    const Layout& m_layout;

private:
    bool IsLive() const;
    int Timeslot() const;
    void SetTimeslot(int value);
    void SetMask(int mode, unsigned value);
    void FillUnusedContent();
    void FillTimeslotList(int mode);
    void UpdateTcmButton();
    void BuildLoopThroughGrid();
    void DrawMap(int mode);
    void Send();

    std::vector<BYTE> m_record;
    std::array<BYTE, 98> m_testCase{};
    int m_cellCount = 0;
    int m_shownMode = -1;
};

class CzvtOC3MuxConfig : public CzvtLowStsMuxStep {
public:
    static constexpr int IDD = 114;
    explicit CzvtOC3MuxConfig(const StepArgs& args);

protected:
    void ApplyLabels() override;
    const TextTable& ModeNames() const override;
    bool IsOc3() const override { return true; }
};

class CzvtOC12MuxConfig : public CzvtLowStsMuxStep {
public:
    static constexpr int IDD = 244;
    explicit CzvtOC12MuxConfig(const StepArgs& args);

protected:
    void ApplyLabels() override;
    const TextTable& ModeNames() const override;
};

} // namespace setup
