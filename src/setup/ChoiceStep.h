#pragma once
// The wizard's generic choice step (dialog 265): one list of a kind (a line rate, the SDH
// mapping, the analyzer or multiplexer that ends a path, the electrical interface, an Ethernet
// port's analyzer). Each choice goes straight into the page's diagram choices; Next opens the
// screen the choice leads to; Finish hands the kind to the page's finish.

#include "src/setup/ChoicePageState.h"
#include "src/setup/SetupStepFrame.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class TextTable;

namespace setup {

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
    // A row of the table of kinds (ChoiceStep.cpp): what the kind offers, what a choice sets and
    // where Next and Back lead.
    struct KindRow;
    using ListRule = void (CzvtOCNRateConfig::*)();
    using ChoiceRule = void (CzvtOCNRateConfig::*)(int code);
    static const KindRow& RowOf(int kind);

    // --- The list (ChoiceLists.cpp)
    void Add(const char* text, int code);
    // Adds item `index` of `names` with each code.
    void AddItems(const TextTable& names, std::initializer_list<std::array<int, 2>> indexAndCode);
    bool Free(int slot);
    bool InUse(int slot);
    bool Down(int slot);
    bool Sdh() const { return m_naming == 2; }
    int Selected();
    // Selects a code; false (the first entry shown) when the list does not offer it.
    bool Select(int code);
    void ListDs1E1();
    void ListDs3E3();
    void ListSdhRates();
    void ListOpticalRates();
    void ListAuMappings();
    void ListPayloads();
    void ListEthernetAnalyzers();
    void ListLowRateEnds();
    void ListMidRateEnds();
    void ListElectricalEnds();
    void ListOcnEnds();
    void ListStsAuEnds();
    void ListOverheadEnds();
    void ListAu4Ends();
    void ListAu4E4Ends();
    void ListElectricalInterfaces();
    void ListE4Ends();
    void ListE4Choices();
    void ListE3InE4Payloads();
    // The help column of the high-order ends that follow the electrical interface.
    int HighOrderHelpColumn();
    // Which entry the list shows first.
    void SelectCurrent() { Select(m_current); }
    void SelectTopology();
    void SelectOrOverhead();
    void SelectOverheadEnd();
    void SelectE4End();
    void SelectE4Choice();
    void FallBackToOverhead();
    // The ends shared by several kinds: after a SONET line, after an SDH line (with the signal
    // measurement after STM-0e), and the E4 ends of an AU-4 carrying E4.
    void AddSonetEnds();
    void AddSdhEnds(bool signalMeasurement);
    void AddE4Ends();
    void AddPdhMuxes(bool e13);

    // --- What a choice sets on the page (ChoiceEffects.cpp)
    void ApplyInitialEffects();
    void Apply(int code);
    void ApplyDs1E1(int code);
    void ApplyDs3E3(int code);
    void ApplyOpticalRate(int code);
    void ApplyAuMapping(int code);
    void ApplyPayload(int code);
    void ApplyEthernet(int code);
    void ApplyLowRateEnd(int code);
    void ApplyMidRateEnd(int code);
    void ApplyPathEnd(int code);
    void ApplyElectricalInterface(int code);
    void ApplyE4Choice(int code, bool initial);
    void ApplyE4(int code) { ApplyE4Choice(code, false); }
    void ApplyE3InE4Payload(int code);
    // The effects of the choice the list shows first.
    void ShowLowRateEnd(int code);
    void ShowMidRateEnd(int code);
    void ShowCategory(int code);
    void ShowE4Choice(int code) { ApplyE4Choice(code, true); }
    void ShowE3InE4Payload(int code) { Apply(code); }
    void ShowClockSlip(bool enabled);
    void StoreClockSlip();
    void ClearClockSlip();

    // --- Screens
    void ShowFrequencyOffset();
    void KeepFrequencyOffset();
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
    std::array<BYTE, kInterfaceSetupSize> m_interfaceSetup{};
    std::vector<ui::HelpRow> m_helpRows;
};

} // namespace setup
