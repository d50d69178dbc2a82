#pragma once
// What the setup steps ask of the Connection page: the page font, the availability and
// classification answers, the staged blocks, the wizard's moves, the diagram choices the choice
// step sets, and the closers. The Connection page implements it; a step knows only this.

#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class CDialog;
class QFont;

class SetupStepHost {
public:
    virtual ~SetupStepHost() = default;

    // --- Page services -------------------------------------------------------------------------
    // The page font, or null.
    virtual const QFont* GetPageFont() = 0;
    // The availability flag of a diagram slot (0 outside 0 to 19).
    virtual int GetSlotFlag(int slot) = 0;
    virtual BOOL IsDiagramButtonDown(int slot) = 0;
    virtual int GetCurrentColumn() = 0;
    // Enables or disables the page itself and the main window's page switching.
    virtual void EnablePageAndSwitching(BOOL enable) = 0;
    // The six electrical interface bytes (DS3, E3, STS-1, STM-0e, STM-1e, E4).
    virtual std::span<const BYTE> GetElectricalInterfaceBytes() = 0;
    // The analyzer kind of an Ethernet port (0 port 1, 1 port 2).
    virtual int GetEthernetAnalyzerKind(int port) = 0;

    // --- Ethernet ports (index 0 port 1, 1 port 2) ---------------------------------------------
    // The port's rate-interface value (0 or 2 in use), 255 for another index.
    virtual int GetRateInterfaceInt(int port) {
        return port == 0 || port == 1 ? GetEthernetAnalyzerKind(port) : 255;
    }
    // Whether the port's VLAN ID is shown in binary (1) or decimal (0).
    virtual int GetVlanBinaryFlag(int port) {
        (void)port;
        return 0;
    }
    virtual void SetVlanBinaryFlag(int port, int flag) {
        (void)port;
        (void)flag;
    }
    // The ports' capability words (what each port can run: 0x1, 0x2, 0x4 10, 100, 1000 Mbit/s
    // in the first group, 0x100, 0x200, 0x400 in the second) and speed-availability words.
    virtual std::array<std::uint32_t, 2> GetEthernetCapabilityWords() { return {}; }
    virtual std::array<std::uint32_t, 2> GetSpeedAvailabilityWords() { return {}; }
    virtual void SetSpeedAvailabilityWords(const std::array<std::uint32_t, 2>& words) {
        (void)words;
    }
    // Records the port's interface family (0, 1, 2) in the diagram and applies it.
    virtual void SetChannel(int kind, int port) {
        (void)kind;
        (void)port;
    }

    // --- Test types ----------------------------------------------------------------------------
    virtual BOOL IsChoiceAllowed(int column, int index, int level, int category) = 0;
    virtual int GetColumnTestType(int column, int index) = 0;
    // 1 when Test 1 has the test type, 2 when Test 2 has it, otherwise 0.
    virtual int FindTestWithType(int testType) = 0;
    // The E4 tributary kind (0 none, 13 E1 through E13 behind the E3-in-E4 multiplex, 14 E3),
    // derived from the current column's test type and kept until the wizard ends.
    virtual int GetPayloadKind() = 0;
    // Forgets the stored E4 tributary kind: the next GetPayloadKind derives it afresh.
    virtual void ClearPayloadKind() {}
    virtual int GetTestTypeCategory(int code) = 0;
    virtual int GetTestTypeMapping(int code) = 0;

    // --- Staged blocks: a buffer of another size than the block's copies nothing (false) ------
    // The size of a block, 0 for a type or variant that is not a block.
    virtual std::size_t GetWizardConfigBlockSize(int type, int variant) = 0;
    virtual bool GetWizardConfigBlock(int type, std::span<BYTE> out, int variant) = 0;
    virtual bool SetWizardConfigBlock(int type, std::span<const BYTE> in, int variant) = 0;
    virtual BOOL IsOc3MuxFlagged() = 0;
    virtual BOOL IsE4MuxSelected() = 0;

    // --- Wizard --------------------------------------------------------------------------------
    // Opens the step registered under a dialog id; false when nothing opened (the wizard then
    // ends as a Cancel ends it).
    virtual bool OpenConfigDialog(int dialogId, int argument, int mode) = 0;
    virtual bool OpenSonetSdhMuxDialog() = 0;
    virtual int WizardNext(int step) = 0;
    virtual void SetWizardMode(int running) = 0;
    virtual void SetCurrentStep(int category) = 0;
    virtual void ResetDiagramHighlight() = 0;
    virtual std::string GetPendingTestName() = 0;
    virtual void SetPendingTestName(const std::string& name) = 0;

    // --- Diagram choices the choice step sets (each with its caption) -------------------------
    virtual void SetDS1E1Choice(int choice) = 0;
    virtual void SetDS3E3Choice(int choice) = 0;
    virtual void SetDS3E3AnalyzerChoice(int choice) = 0;
    virtual void SetLowRatePayloadChoice(int choice) = 0;
    virtual void SetPdhMuxChoice(int choice) = 0;
    virtual void SetTributaryChoice(int choice) = 0;
    virtual void SetStsMuxChoice(int choice) = 0;
    virtual void SetOpticalRate(int rate) = 0;
    virtual void SetInterfaceChoice(int choice) = 0;
    virtual void SetHighRateAnalyzerChoice(int choice) = 0;
    virtual void UpdateHighRateAnalyzerCaption() = 0;
    virtual void SetE4MappingMarker(int marker) = 0;
    virtual void SetEthernetAnalyzer(int port, int kind) = 0;

    // --- Leaving: the step's last call; it unregisters, destroys and deletes the step ----------
    virtual void CloseStep(CDialog* step) = 0;
};

// What the page calls on an open step: a data item of its record arrived.
class SetupStep {
public:
    virtual ~SetupStep() = default;
    virtual void RefreshFromTarget() = 0;
    // The same with the data item that arrived (steps that follow several records tell them
    // apart).
    virtual void RefreshFromItem(int item) {
        (void)item;
        RefreshFromTarget();
    }
    // The title the step draws in its own label (a frameless pop-up has no title bar); steps
    // without such a label ignore it.
    virtual void SetTitleText(const std::string& text) { (void)text; }
};
