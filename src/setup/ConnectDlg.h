#pragma once
// The Connection page: the test diagram of Test 1 and Test 2, their timers, names, START/STOP and
// Clear, the parent of every setup step and the page side of the test-setup wizard.

#include "src/app/HalfPageBase.h"
#include "src/app/TestTypeCode.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/setup/DiagramModel.h"
#include "src/setup/DiagramRules.h"
#include "src/setup/EthernetPorts.h"
#include "src/setup/SetupStepHost.h"
#include "src/setup/StagedBlocks.h"
#include "src/setup/TestPaths.h"
#include "src/setup/TestTypes.h"

#include <QFont>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CTestName;
class CTvkBttn;
class CTvkStatic;
class CUpdateDataStruct;

namespace setup {
struct StepArgs;
}

// A test timer's text: "%dd:%02d:%02d:%02d" of the elapsed seconds, the days unpadded.
std::string FormatTestTimer(std::uint64_t elapsedMs);

// What the page asks of the main window.
class ConnectPageHost : public PageSwitchHost {
public:
    virtual void RegisterChildWindow(int dialogId, CWnd* window) = 0;
    virtual bool UnregisterChildWindow(CWnd* window) = 0;
    virtual void BuildTestStatusText(int full) = 0;
    virtual void ShowLoggerPage() = 0;
    virtual void ShowContextHelp(DWORD contextId) = 0;
    // The connection's link status word (5106: the unit runs one test only).
    virtual WORD GetLinkStatus() = 0;
    // The link status word the connection already knows (its last query's answer), asking the
    // unit nothing.
    virtual WORD KnownLinkStatus() = 0;
    // A live unit, demo operation or a remote connection: the global alarm lights are shown.
    virtual bool IsOnlineOrRemote() = 0;
    // The Ethernet ports' capability words from the inventory (0: none known).
    virtual std::array<std::uint32_t, 2> EthernetCapability() = 0;
};

class CConnectDlg : public CTravikPageBase, public SetupStepHost {
public:
    static constexpr int IDD = 136;
    // Controls the page's code names.
    static constexpr int IDC_START1 = 1680;
    static constexpr int IDC_START2 = 1685;
    static constexpr int IDC_CLEAR1 = 1096;
    static constexpr int IDC_CLEAR2 = 1102;
    static constexpr int IDC_TIMER1 = 1690;
    static constexpr int IDC_TIMER2 = 1692;
    static constexpr int IDC_NAME1 = 1682;
    static constexpr int IDC_NAME2 = 1687;
    static constexpr int IDC_START_TIME1 = 4378;
    static constexpr int IDC_START_TIME2 = 4380;
    static constexpr int IDC_SMART_START = 1103;
    static constexpr int IDC_TITLE = 1394;
    static constexpr int IDC_DIAGRAM = 1091;
    static constexpr int IDC_LASER1 = 4234;
    static constexpr int IDC_LASER2 = 4235;
    static constexpr int IDC_BITS_MARKER = 1188;
    static constexpr DWORD kHelpDefault = 0x21000;
    static constexpr WORD kSingleTestLinkStatus = 5106;
    static constexpr int kChoiceStep = 265;
    static constexpr int kTestNameDialog = 396;
    static constexpr COLORREF kStartTimeColour = 0xFF0000;

    CConnectDlg(CWnd* mainWindow, ConnectPageHost& host, CUpdateDataStruct* data);
    ~CConnectDlg() override;

    // --- CTravikPageBase -------------------------------------------------------------------------
    void EnablePage(BOOL enable) override;
    void CloseChildDialogs() override;
    void RefreshPage() override;
    void OnTargetEvent(DWORD itemId, void* record) override;

    // --- Test case
    // --------------------------------------------------------------------------------
    void UpdateTimers();
    void ResyncTestPath(int test, TestTypeCode oldCode);
    void UpdateTestButtons(int test);
    int FindSlotInPaths(int slot) const;
    void UpdateActivityLights();
    void UpdateButtonStates();

    // --- Handlers (event-sink map)
    // ----------------------------------------------------------------
    void OnClickDS1E1();
    void OnClickDS3E3();
    void OnClickElectrical();
    void OnClickOptical();
    void OnClickEthernetPort1();
    void OnClickEthernetPort2();
    void ClearTest1();
    void ClearTest2();
    void OnClickStartTest1();
    void OnClickStartTest2();
    void OnDblClickDS1E1();
    void OnDblClickDS3E3();
    void OnDblClickElectrical();
    void OnDblClickOptical();
    void OnDblClickPdhMux();
    void OnDblClickTributary();
    void OnDblClickStsMux();
    void OnDblClickEthernetPort1();
    void OnDblClickEthernetPort2();
    void OnDblClickBits();
    void OnDblClickE34();
    void ToggleLaser1();
    void ToggleLaser2();
    void OnClickSmartModeStart();
    void SetEthernetPortKind(int kind, int port);
    // A port's kind applied again: the kind, the interface setup read again (kind 2 clears the
    // port's flag byte when set, and writes the record) and the allowed speeds derived again.
    void SetChannel(int kind, int port) override;
    void SyncEthernetPorts();

    // --- Paths
    // -------------------------------------------------------------------------------------
    void SelectTestType(TestTypeCode code, int nextColumn);
    int RebuildAfterSelection(TestTypeCode code);
    void BuildDiagram(int test, TestTypeCode code);
    void RebuildPath(TestTypeCode oldCode);
    void ChooseLowRateGenerator();
    void ChooseDS3E3Analyzer();
    void ChooseOverheadProcessor();
    void ChooseTributary();
    void ContinueAfterPdhMux();
    void ChooseSignalMeasurement();
    void ChooseE4Analyzer();
    int ApplyTestType(TestTypeCode code, int payloadKind);

    // --- Wizard
    // ------------------------------------------------------------------------------------
    void AbortWizard(BOOL showMessage);
    int ShowPageMessage(const std::string& text, UINT style);
    void EndPageMessage();
    CDialog* CurrentStep() const { return m_pCurrentStep; }
    int WizardRunning() const { return m_nWizardRunning; }
    int CurrentCategory() const { return m_nCurrentCategory; }

    // --- Closers (each does nothing when its slot is empty) -----------------------------------
    void CloseTestNameDialog();
    void CloseDS1ConfigDialog();
    void CloseDS3ConfigDialog();
    void CloseEC1ConfigDialog();
    void CloseOpticalConfigDialog(int rate);
    void CloseSonetSdhMuxDialog(int kind);
    void CloseStsMuxDialogOfRate();
    void CloseM13MuxDialog();
    void CloseBitsConfigDialog();
    void CloseEthernetSetupDialog();
    void CloseRateConfigDialog();
    void CloseE13MuxDialog();
    void CloseE3ConfigDialog();
    void CloseE1ConfigDialog();
    void CloseE4ConfigDialog();
    void CloseVxMuxDialog();
    void CloseE34MuxDialog();
    void CloseSTM1eConfigDialog();
    void CloseEthernetWizardSetupDialog();
    void CloseEthernetRateDialog();

    // The dialog open in a child slot, by its registration id (null when none).
    CDialog* ChildDialog(int registrationId) const;
    // The help id of a cursor position (screen coordinates).
    DWORD GetHelpContextAtCursor(POINT cursor) const;

    // --- SetupStepHost ---------------------------------------------------------------------------
    const QFont* GetPageFont() override { return &m_font; }
    int GetSlotFlag(int slot) override;
    BOOL IsDiagramButtonDown(int slot) override;
    int GetCurrentColumn() override { return m_nCurrentColumn; }
    void EnablePageAndSwitching(BOOL enable) override;
    std::span<const BYTE> GetElectricalInterfaceBytes() override { return m_electricalBytes; }
    int GetEthernetAnalyzerKind(int port) override;
    int GetVlanBinaryFlag(int port) override {
        return port == 0 || port == 1 ? m_vlanBinary[static_cast<std::size_t>(port)] : 0;
    }
    void SetVlanBinaryFlag(int port, int flag) override {
        if (port == 0 || port == 1) {
            m_vlanBinary[static_cast<std::size_t>(port)] = flag;
        }
    }
    std::array<std::uint32_t, 2> GetEthernetCapabilityWords() override {
        return m_host.EthernetCapability();
    }
    std::array<std::uint32_t, 2> GetSpeedAvailabilityWords() override { return m_ethernetAllowed; }
    void SetSpeedAvailabilityWords(const std::array<std::uint32_t, 2>& words) override {
        m_ethernetAllowed = words;
    }
    BOOL IsChoiceAllowed(int column, int index, int level, int category) override;
    int GetColumnTestType(int column, int index) override;
    int FindTestWithType(int testType) override;
    int GetPayloadKind() override;
    void ClearPayloadKind() override { m_nE4TributaryKind = 0; }
    int GetTestTypeCategory(int code) override;
    int GetTestTypeMapping(int code) override;
    std::size_t GetWizardConfigBlockSize(int type, int variant) override;
    bool GetWizardConfigBlock(int type, std::span<BYTE> out, int variant) override;
    bool SetWizardConfigBlock(int type, std::span<const BYTE> in, int variant) override;
    BOOL IsOc3MuxFlagged() override;
    BOOL IsE4MuxSelected() override;
    bool OpenConfigDialog(int dialogId, int argument, int mode) override;
    bool OpenSonetSdhMuxDialog() override;
    int WizardNext(int step) override;
    void SetWizardMode(int running) override;
    void SetCurrentStep(int category) override { m_nCurrentCategory = category; }
    void ResetDiagramHighlight() override;
    std::string GetPendingTestName() override { return m_strPendingName; }
    void SetPendingTestName(const std::string& name) override { m_strPendingName = name; }
    void SetDS1E1Choice(int choice) override;
    void SetDS3E3Choice(int choice) override;
    void SetDS3E3AnalyzerChoice(int choice) override;
    void SetLowRatePayloadChoice(int choice) override;
    void SetPdhMuxChoice(int choice) override;
    void SetTributaryChoice(int choice) override;
    void SetStsMuxChoice(int choice) override;
    void SetOpticalRate(int rate) override;
    void SetInterfaceChoice(int choice) override;
    void SetHighRateAnalyzerChoice(int choice) override;
    void UpdateHighRateAnalyzerCaption() override;
    void SetE4MappingMarker(int marker) override;
    void SetEthernetAnalyzer(int port, int kind) override;
    void CloseStep(CDialog* step) override;

    // The test name dialog's view of the page, of the test case and of page switching.
    TestNameHost& NameHost() { return *m_nameHost; }
    TestCaseData& TestCaseAccess() { return *m_testCaseData; }
    ConnectPageHost& Host() { return m_host; }
    // Every open child dialog's registration id, oldest first.
    std::vector<int> OpenChildIds() const;

    // --- State the tests read ------------------------------------------------------------------
    const diagram::DiagramChoices& Choices() const { return m_choices; }
    diagram::DiagramChoices& MutableChoices() { return m_choices; }
    TestTypeCode TestType(int test) const { return m_testTypes[test & 1]; }
    const diagram::TestPathSlots& TestPath(int test) const { return m_paths[test & 1]; }
    int TestsInUse() const { return m_nTestsInUse; }
    int Busy() const { return m_nBusy; }
    diagram::RateFamilyMode RateFamily() const { return m_nRateFamilyMode; }
    const std::string& TimerText(int test) const { return m_strTimer[test & 1]; }
    // The connector activity's time in the target clock's zone ("" before the first record).
    const std::string& ClockText() const { return m_strClock; }
    CTvkBttn& SlotButton(int slot);
    CTvkBttn& Button(int id);
    CTvkStatic& Label(int id);
    StagedBlocks& Staged() { return m_staged; }
    int FrequencyOffsetFlag() const { return m_bFreqOffset; }
    void SetFrequencyOffsetFlag(int flag) { m_bFreqOffset = flag; }
    // The messages the page showed (text, style), newest last.
    const std::vector<std::pair<std::string, UINT>>& Messages() const { return m_messages; }
    // Replaces the modal run of the page's message pop-up (tests); null restores it.
    void SetMessageRunner(std::function<int(const std::string&, UINT)> runner) {
        m_messageRunner = std::move(runner);
    }
    // The Ethernet start's wait: the timer id the page sets and its handler.
    static constexpr UINT kEthernetWaitTimer = 700;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnTimer(UINT id) override;
    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(int id, int code) override;
    bool PreTranslateKey(int virtualKey) override;
    void OnHelp(POINT cursor) override;
    void OnEraseBkgnd(QPainter& painter) override;

private:
    friend struct ConnectDlgAccess;
    void MapHandlers();
    void ApplyInitialCaptions();
    void ApplyFixedTexts();
    void ApplyChoiceCaptions(unsigned changed);
    void SetTestButtons(int test, TestTypeCode code);
    void ReadTestCase();
    TestTypeCode CachedType(int test) const;
    BYTE CachedRun(int test) const;
    bool RoundTripRunning(int test);
    void DropTestPath(int test, TestTypeCode oldCode);
    void ApplyRules(const diagram::RuleOutputs& out);
    diagram::DiagramView View() const;
    diagram::ChoiceContext ChoiceContextNow() const;
    void ApplyOutcome(const diagram::ChooserOutcome& outcome);
    void RunContinuation(int continuation);
    void StartColumn(int column);
    void StartEthernet(int port);
    // The test a wizard started now fills: Test 2 when exactly one test is in use and it is
    // Test 1, else Test 1.
    int TestToFill() const;
    // The wizard's pending name at its start: the current name of the test it fills.
    void TakeNameOfTestToFill();
    void OnDblClickEthernetPort(int port);
    void LoadColumnBlocks(int column);
    // Reads the data layer's record of a staged block (force 0); false when it is no block.
    bool ReadBlockRecord(int type, int variant, std::vector<BYTE>& out);
    BYTE WriteBlockRecord(int type, int variant, const std::vector<BYTE>& record);
    // A label's refresh in the wizard: the staged block goes to the unit first, with its
    // layer's all-fields code, when it differs from what the unit holds (the unit's answer
    // refreshes the label again and must not send it twice); then the unit's record becomes the
    // staged block, unless the wizard runs and the block was not to be sent. False when the
    // block could not be read.
    bool SendStagedBlockFirst(int type, int variant, bool send);
    diagram::EthernetPortsState EthernetState();
    // Sets an STM rate's AU-4 record to carry E4 (AU mode 2) and writes it when it does not.
    void SetAu4PayloadE4(int rate);
    // The AU-4 record of an STM rate set to carry E4 when the line's test needs it (once per
    // unchanged record).
    void CorrectAu4Mode(int rate, int variant, const std::vector<BYTE>& received,
                        TestTypeCode assigned);
    void CommitStagedBlocks(const diagram::TestPathSlots& path, TestTypeCode code);
    bool OpenChoiceStep(int step, int keep);
    // The multiplex step of the STS/AU button: STM-1e's AU-4 or AU-3 step, else by optical rate
    // and mapping; 0 when there is none.
    int SonetSdhMuxDialogId(bool stm1e) const;
    CDialog* OpenStep(int registrationId, const setup::StepArgs& args);
    void EndWizardOnNothing(int dialogId);
    void CloseKind(int registrationId);
    void SetNameLabel(int test, const std::string& name);
    // The row label(s) of the test's path show its name (by the test's type).
    void SetTestName(int test, const std::string& name);
    void RefreshPathLabels(const diagram::TestPathSlots& path, TestTypeCode code);
    void UpdateTributaryLabel();
    // The labels of the path that holds the slot (Test 1's when none does).
    void RefreshLabelsOfSlot(int slot);
    // The electrical row's receive-mode label (and marker), whichever path holds the row.
    void UpdateElectricalRxLabel();
    void SetElectricalRxLabel();
    void UpdateBitsCaption();
    void ClearTest(int test);
    void StartStop(int test);
    void ToggleLaser(int laser);
    // Opens a stand-alone (mode 0) dialog for the layer of a diagram slot, unless the test of that
    // slot runs a round-trip delay measurement.
    void OpenStandAlone(int slot, int registrationId, std::vector<int> values);
    setup::StepArgs ArgsFor(int mode, std::vector<int> values, std::string title = {});

    ConnectPageHost& m_host;
    QFont m_font;
    std::unique_ptr<TestNameHost> m_nameHost;
    std::unique_ptr<TestCaseData> m_testCaseData;

    // Diagram state.
    diagram::DiagramChoices m_choices;
    diagram::ColumnTestTypes m_columnTypes;
    std::array<int, diagram::kSlotCount> m_slotFlags{};
    std::array<int, diagram::kSlotCount> m_savedSlotFlags{};
    int m_nCurrentColumn = diagram::kNoColumn;
    diagram::RateFamilyMode m_nRateFamilyMode = diagram::kSonetWording;
    std::array<BYTE, 6> m_electricalBytes{};
    std::array<TestTypeCode, 2> m_testTypes{};
    std::array<diagram::TestPathSlots, 2> m_paths{diagram::kNoPath, diagram::kNoPath};
    diagram::TestPathSlots m_staging = diagram::kNoPath;
    int m_nTestsInUse = 0;
    std::vector<BYTE> m_testCase;
    std::vector<BYTE> m_interfaceSetup;

    // State flags.
    int m_nBusy = 1;
    int m_nWizardRunning = 0;
    // The choice step the Ethernet start opens once the ports settled (0: none pending).
    int m_nEthernetWaitStep = 0;
    BYTE m_bReady1 = 0; // the Clear handlers and the assignment may write
    BYTE m_bReady2 = 0; // UpdateTimers compares with the cache
    BYTE m_bShown = 0;
    int m_nDrawingTest = 0;
    int m_nCurrentCategory = 0;
    int m_nE4TributaryKind = 0;
    int m_bFreqOffset = 0;
    std::string m_strPendingName;
    std::array<std::string, 2> m_strTimer{"00:00:00", "00:00:00"};
    std::array<std::string, 7> m_rowTexts{}; // DDX texts of labels 1109 .. 1143
    std::string m_strTitle;
    std::string m_strClock;

    // Children.
    // Open child dialogs with the registration id of their slot, oldest first.
    std::vector<std::pair<int, std::unique_ptr<CDialog>>> m_children;
    CDialog* m_pCurrentStep = nullptr;
    std::shared_ptr<bool> m_currentStepAlive;
    PopupMessageOwner m_popup;
    std::function<int(const std::string&, UINT)> m_messageRunner;
    std::vector<std::pair<std::string, UINT>> m_messages;

    StagedBlocks m_staged;
    diagram::CorrectionOnce m_speedCorrection;
    diagram::CorrectionOnce m_au4Correction;
    std::array<std::uint32_t, 2> m_ethernetAllowed{};
    std::array<int, 2> m_vlanBinary{};        // per port: the VLAN ID shown in binary
    std::vector<BYTE> m_stm1e, m_e4, m_stm0e; // working connector records
    std::string m_refusedLayers;
};
