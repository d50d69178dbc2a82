#pragma once
// The base of the SONET/SDH test panels: a panel states its parameters as data and calls the
// shared steps (test and wording, captions, show and hide with its subscriptions, data items,
// test-case update, round-trip-delay lock, help, keys, requests) in its own order. Subscriptions
// are made, switched and removed here only.

#include "src/app/HalfPageBase.h"
#include "src/panel_base/ByteFields.h"
#include "src/panel_base/LedRows.h"
#include "src/panel_base/PanelRules.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace panels {

// Step 9: the full scheme colours edits and static controls with the light field colour and
// buttons and the dialog with the page colour; the reduced one leaves edits to the default.
enum class ColourScheme : std::uint8_t { Full, Reduced };

struct PanelParams {
    int pageId = 0; // what "Panel Config." passes
    // The resource-ownership slot whose owner is the panel's test (panels::kSlotDs1Owner, ...);
    // its wording then follows the naming mode. -1: the SONET/SDH line's owner and standard.
    int ownershipSlot = -1;
    std::span<const DWORD> channels;    // struct ids the panel subscribes to
    std::span<const DWORD> recordItems; // items that refresh the panel from its record
    TestCaseRule rule = TestCaseRule::StartedFlagChange;
    DWORD windowHelpId = 0;    // SONET wording
    DWORD windowHelpIdSdh = 0; // SDH wording, with a test or without; 0: the same
    // The SDH id waits for a test (a page that sets its help id only once it has one).
    bool sdhHelpIdNeedsTest = false;
    std::span<const ui::HelpRow> help; // (control, SONET id, SDH id)
    DWORD helpDefault = 0;
    DWORD helpDefaultSdh = 0;
    bool helpVisibleOnly = false;
    bool helpPointInRect = false; // right and bottom edges outside
    bool helpShiftHalves = false; // rectangles move 253 px for a cursor in the other half
    bool byteFieldKeys = false;   // Enter ends the field: the focus goes to the sub-page
    // The lock's end redraws the panel from its record; a panel whose lock only re-applies its
    // enable rules leaves its record (and what the operator is typing) alone.
    bool lockReleaseRefreshes = true;
    ColourScheme colours = ColourScheme::Full;
};

class CzvtPanelBase : public CzvtHalfPageBase {
public:
    static constexpr DWORD kTestCaseItem = 38;
    static constexpr DWORD kRoundTripDelayItem = 202;

    CzvtPanelBase(const ui::DialogTemplate& dialogTemplate, CWnd* host, CUpdateDataStruct* data,
                  const PanelParams& params);
    // Removes the panel's subscriptions; the derived panel destroys its window first.
    ~CzvtPanelBase() override;

    // Step 5: own records refresh, 38 updates the test case, 202 applies the lock.
    void OnTargetEvent(DWORD itemId, void* data) override;

    // Step 17: reports a value chosen in a pop-up to the macro recorder: the text goes into the
    // page's hidden edit, and the control observer hears of a click on that edit with its text.
    void ReportValue(int hiddenEditId, const std::string& text);

    // The resource-ownership table of the data layer (every slot -1 without one).
    static uds::ResourceOwnership OwnershipOf(CUpdateDataStruct* data);

    bool HasTest() const { return m_nTestIndex < 2; }
    bool IsSdh() const { return m_bSdh; }
    bool IsPanelEnabled() const { return m_bEnabled; }
    bool IsShown() const { return m_bShown != 0; }
    // A refresh from the record draws only on a shown, unlocked panel that has a test.
    bool CanRefresh() const { return IsShown() && HasTest() && IsPanelEnabled(); }
    int InterfaceKind() const { return m_interfaceKind; }
    const std::array<std::uint8_t, kTestCaseSize>& TestCaseCopy() const { return m_testCase; }

protected:
    // What each panel adds.
    virtual void ApplyCaptions() = 0;
    virtual void RefreshFromRecord() = 0;
    virtual void SetDataControlsEnabled(bool enable) = 0;
    // The started flag of the panel's test changed (rule (a): before the copy is taken).
    virtual void OnStartedFlagChanged(std::uint8_t started) { (void)started; }
    // The lock was lifted: redo what the lock froze (enable rules, labels).
    virtual void OnLockReleased() {}
    // The panel takes test-case changes while the round-trip-delay lock holds it.
    virtual bool TakesTestCaseWhileLocked() const { return false; }

    // Step 2: test and wording from the resource-ownership table (the panel's slot and the
    // naming mode, or the SONET/SDH owner and standard); the window help id follows.
    void ReadTestAndWording();
    // Help and captions in the other wording without a test of that wording (a page that keys
    // its alternative help column on something else than the naming).
    void SetAltWording(bool alt);
    // Reads the test case into the panel's copy (no forced read).
    void ReadTestCaseCopy();
    // Sets the copy's started flag of the panel's test (1 at initialisation: a stopped test is
    // then taken by the first update after showing).
    void SetCopyStartedFlag(std::uint8_t value) { SetStartedFlag(m_testCase, m_nTestIndex, value); }
    // Step 3: captions only when the language changed since they were last set.
    void UpdateCaptions();
    // Step 6 under the panel's rule.
    void UpdateTestCase();
    // Step 7.
    void ApplyRoundTripDelayLock();
    // What the round-trip-delay record of the panel's test decides, read without applying it.
    LockDecision ReadRoundTripDelayLock();
    // Step 1: the edit font ("Ms Sans Serif", 11 pixels) on these edits.
    void ApplyEditFont(std::span<const int> editIds);
    // Step 9: colours every control of the template by the panel's scheme.
    void ApplyColourScheme();
    // Step 1 and step 10: a combo box with the bold "Tahoma" 11-pixel font, its selection field
    // 16 and its items 21 pixels high.
    void ApplyComboStyle(int comboId);
    // Step 1: the sub-page's font on these controls; nothing when the sub-page has none.
    void ApplyPageFont(std::span<const int> controlIds);
    // A report list drawn in the page colour (its background and the text's), black text.
    void ApplyListColours(int listId);

    // Step 13: the on-screen keyboard follows the focus among these byte fields and the trace
    // edits (-1: none). The fields stay the panel's.
    void UseByteFieldKeyboard(const ByteFieldSet* fields, int traceEditId,
                              int secondTraceEditId = -1);
    // Destroys a displayed keyboard.
    static void DestroyDisplayedKeyboard();

    // Step 1, last: the subscriptions, inactive until the panel is shown.
    void SubscribeChannels();
    // Callback and polling of the panel's subscriptions; a panel that keeps only some of its
    // channels on overrides it.
    virtual void SetSubscriptionsActive(bool active);
    // Callback and polling of one of the panel's channels.
    void SetChannelActive(DWORD channel, bool active);
    // Reads AUTOMATIC_DETECTION_RESULT (no forced read): a running detection of the page's
    // interface pauses `channel`, a stopped or ended one resumes it (DetectionPauseOf). The page
    // shows its results once when paused.
    DetectionPause ApplyDetectionPause(DWORD pageWord, DWORD channel);
    // Step 15: a set or restore request under the wait cursor; its result is not shown.
    template <class Request> void RunRequest(Request&& request) {
        BeginRequest();
        request();
        EndRequest();
    }
    // "Panel Config.".
    void OpenPanelConfig();
    // An analyzer's "Reset", "Hist R" and "Auto Detection": each asks the data layer under the
    // wait cursor, and only for a page with a test (without one there is nothing to reset or
    // detect on).
    struct ResultButtons {
        int resetId;
        int historyId;
        int detectionId;
        BYTE (CUpdateDataStruct::*reset)();
        BYTE (CUpdateDataStruct::*history)();
        DWORD detectionWord;
    };
    void MapResultButtons(const ResultButtons& buttons);
    // Enables or disables a control of the template; a TVK button (and, where asked, a TVK label)
    // also takes its own disabled look.
    void EnableControl(int id, bool enable, bool labelLook = false);

    // Step 16: a page that applies its whole record clears the echo skip just before the setter,
    // so the notice its own set brings back does not overwrite what the user applied.
    void ClearEchoSkip() { m_bEchoSkip = false; }
    // Answers whether a refresh from the record may draw: shown, with a test, unlocked, and not
    // the echo of the page's own set. Every refresh sets the echo skip again.
    bool PassEchoSkip();
    bool EchoSkipArmed() const { return m_bEchoSkip; }

    // Step 4 and step 11.
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    bool PreTranslateKey(int virtualKey) override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;
    void OnDestroy() override;

private:
    void InstallHelp();
    bool IsByteField(int controlId) const;
    bool IsTraceEdit(int controlId) const;
    void OpenKeyboard(int kind) const;
    static void BeginRequest();
    static void EndRequest();

    PanelParams m_params;
    std::array<std::uint8_t, kTestCaseSize> m_testCase{};
    bool m_bSdh = false;
    bool m_bEnabled = true;
    bool m_bSubscribed = false;
    bool m_bEchoSkip = true;
    int m_interfaceKind = -1;
    const ByteFieldSet* m_keyboardFields = nullptr;
    std::array<int, 2> m_traceEditIds{-1, -1};
};

} // namespace panels
