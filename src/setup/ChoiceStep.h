#pragma once
// The wizard's generic choice step (dialog 265): one list of a kind (a line rate, the SDH
// mapping, the analyzer or multiplexer that ends a path, the electrical interface, an Ethernet
// port's analyzer). Each choice goes straight into the page's diagram choices; Next opens the
// screen the choice leads to; Finish hands the kind to the page's finish.

#include "src/setup/SetupStepFrame.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CConnectDlg;

namespace setup {

// The page state the choice step reads beyond the step host: which diagram buttons belong to a
// test's path, the frequency-offset flag, the unit's boards and the page's present choices.
class ChoicePageState {
public:
    virtual ~ChoicePageState() = default;
    virtual bool IsSlotInUse(int slot) = 0;
    virtual int FrequencyOffsetFlag() = 0;
    virtual void SetFrequencyOffsetFlag(int flag) = 0;
    // Board type 8 without board types 1 and 9.
    virtual bool IsEthernetOnlyUnit() = 0;
    // The page's current step (the category it follows).
    virtual int CurrentStep() = 0;
    virtual int ElectricalInterface() = 0;
    virtual int OpticalRate() = 0;
    virtual int MappingChoice() = 0;
    // The unit's naming mode is SDH (the multiplexer texts follow it).
    virtual bool SdhNamingMode() = 0;
};

// The state of a Connection page.
std::unique_ptr<ChoicePageState> MakeChoicePageState(CConnectDlg& page);

// The help context of a control of the choice step in a help column (1 to 22).
DWORD ChoiceStepHelpContext(int control, int column);

class CzvtOCNRateConfig : public CSetupStepFrame {
public:
    static constexpr int IDD = 265;
    static constexpr int IDC_TITLE = 1978;
    static constexpr int IDC_LABEL = 1979;
    static constexpr int IDC_CHOICE = 1980;
    static constexpr int IDC_LABEL2 = 1982;
    static constexpr int IDC_CHOICE2 = 1983;
    static constexpr int IDC_CLOCK_SLIP = 4595;
    static constexpr int IDC_FREQ_OFFSET = 4596;
    static constexpr int IDC_FINISH = 1981;
    static constexpr int IDC_NEXT = 4235;
    static constexpr int IDC_BACK = 4238;
    static constexpr int IDC_CANCEL = 4242;
    static constexpr int kInterfaceSetupSize = 70;

    // The page's arguments: (kind, naming value, current value, Finish allowed, ends-path) and
    // the title. `state` null: the page of the arguments.
    CzvtOCNRateConfig(const StepArgs& args, std::unique_ptr<ChoicePageState> state = nullptr);
    ~CzvtOCNRateConfig() override;

    int Kind() const { return m_kind; }
    int NamingValue() const { return m_naming; }
    int CurrentValue() const { return m_current; }
    int EndsPath() const { return m_endsPath; }
    int HelpColumn() const { return m_helpColumn; }

    void OnChoiceSelected();
    void OnTestTypeSelected();
    void OnFrequencyOffsetClicked();

protected:
    void InitStep() override;
    void ReadRecord() override {}
    void ShowRecord() override {}
    void ApplyStepCaptions() override;
    void StoreStaged() override {}
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return m_kind; }
    void RestoreDefault() override {}
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }
    bool CaptionsOnEveryShow() const override { return true; }
    bool EnablesPageBeforeFinish() const override { return true; }
    bool ShiftsWizardButtons() const override { return false; }
    void StoreOnFinish() override;

private:
    void Add(const char* text, int code);
    bool Free(int slot);
    bool InUse(int slot);
    bool Down(int slot);
    bool Sdh() const { return m_naming == 2; }
    int Selected();
    // Selects a code; false (the first entry shown) when the list does not offer it.
    bool Select(int code);
    void BuildList();
    void ApplyInitialEffects();
    void Apply(int code);
    void ApplyPathEnd(int code);
    void ApplyE4Choice(int code, bool initial);
    void ApplyEthernet(int code);
    void BuildListA();
    void BuildListB(bool signalMeasurement);
    void BuildListD();
    void BuildListE();
    void AddPdhMuxes(bool e13);
    void ShowFrequencyOffset();
    void ShowClockSlip(bool enabled, int type, int variant, int offset);
    void StoreClockSlip();
    void ClearClockSlip();
    bool OpenTestName();
    bool Open(int dialogId, int type);
    void SetFinish(bool enable);

    std::unique_ptr<ChoicePageState> m_state;
    int m_kind;
    int m_naming;
    int m_current;
    int m_finishAllowed;
    int m_endsPath;
    int m_helpColumn = 1;
    // The staged block byte that the clock slip button edits (type, variant, offset; -1 none).
    int m_slipType = -1;
    int m_slipVariant = 0;
    int m_slipOffset = 0;
    std::array<BYTE, kInterfaceSetupSize> m_interfaceSetup{};
    std::vector<ui::HelpRow> m_helpRows;
};

} // namespace setup
