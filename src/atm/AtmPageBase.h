#pragma once
// What the ATM tabs and pop-ups have in common: their owner (the ATM main tab) and the data
// layer, the test-case copy and the test they serve, the shared look, and Enter and Escape that
// close nothing.

#include "platform/base/Types.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CTabATMMain;
class CTvkBttn;
class CUpdateDataStruct;
struct TEST_CASE_CONFIG;

namespace atm {

// A dialog template built once from controls listed at run time (rows of streams and counters).
struct BuiltTemplate {
    std::vector<ui::ControlTemplate> controls;
    ui::DialogTemplate dialog;
};

// Control rectangle helpers in dialog units.
ui::ControlTemplate Label(int id, const char* text, int x, int y, int cx, int cy = 10);
ui::ControlTemplate Field(int id, int x, int y, int cx, int cy = 12); // read-only centred edit
ui::ControlTemplate Input(int id, int x, int y, int cx, int cy = 12); // an edit the user types in
ui::ControlTemplate Text(int id, int x, int y, int cx, int cy = 10);  // centred static text
ui::ControlTemplate Button(int id, const char* text, int x, int y, int cx, int cy = 14);
ui::ControlTemplate Latch(int id, const char* text, int x, int y, int cx, int cy = 14);
ui::ControlTemplate Combo(int id, int x, int y, int cx, int cy = 12);

// Tells the pages that a host-only ATM record was stored. Offline the data layer does so itself;
// connected it stays silent, as nothing goes to the unit, so the pages are told here the same
// way: without it an Apply shows only after a page switch, and an echo a page waits for to skip
// would skip the next real change instead.
void TellStored(CUpdateDataStruct* data, DWORD structId);

// A child tab under the ATM main tab.
class AtmTabBase : public CDialog {
public:
    // `startStopId`: the tab's Start/Stop button. Made as a hidden child of the owner under its
    // strip.
    AtmTabBase(const ui::DialogTemplate& dialogTemplate, CTabATMMain& owner,
               CUpdateDataStruct* data, int startStopId);
    ~AtmTabBase() override;

    int BoundTest() const { return m_bound; }
    bool IsShown() const { return m_shown; }
    bool IsUnbound() const { return m_unbound; }
    const TEST_CASE_CONFIG& TestCaseCopy() const { return *m_testCase; }

    // Data item 38: keeps the record; binds by the rule while unbound; unbinds and clears the
    // tab when the bound test's type becomes 0; while shown, the test timer and Start/Stop follow
    // the bound test.
    void OnTestCaseChanged(const TEST_CASE_CONFIG& record);

protected:
    void OnOK() override {}
    void OnCancel() override {}
    bool PreTranslateKey(int virtualKey) override;

    // What each tab does when a test binds it, when the bound test goes (after the timer shows
    // 0d:00:00:00 and Start/Stop is greyed), and once shown after binding.
    virtual void OnBound() = 0;
    virtual void OnTestGone() = 0;
    virtual void OnNewlyBound() = 0;
    // Records the shown state; when shown takes the focus and follows the test case. Answers
    // whether the tab is shown.
    bool ShowAndFollow(BOOL show);
    // Moves the tab under the owner's strip.
    void PlaceUnderStrip();

    // Colours, and the combo style on these combos.
    void ApplyStyle(std::span<const int> comboIds);
    // Reads the test case into the copy (no forced read).
    void ReadTestCase();
    // The binding rule on the copy; the test or -1.
    int ApplyBindingRule() const;
    // Start/Stop follows the bound test's running flag.
    void FollowRunningFlag(int startStopId);
    // Writes the latched state of Start/Stop as the bound test's running flag and stores the
    // test case.
    void StoreRunningFlag(int startStopId);
    CTvkBttn& Tvk(int id);
    void SetLatched(int id, bool on);
    bool Latched(int id);
    void SetButtonEnabled(int id, bool enabled);
    void SetLabelEnabled(int id, bool enabled);

    CTabATMMain& m_owner;
    CUpdateDataStruct* m_pUDS;
    std::unique_ptr<TEST_CASE_CONFIG> m_testCase;
    int m_startStopId;
    bool m_shown = false;
    bool m_unbound = false;
    int m_bound = -1;
    std::string m_timerText;
};

// Adds the items to a combo in order (an item's index is its record value).
void AddItems(CDialog& dialog, int comboId, std::initializer_list<const char*> items);

// A modeless ATM pop-up: Close re-enables the owner tab and page switching, then asks the owner
// to close it.
class AtmPopUpBase : public CDialog {
public:
    AtmPopUpBase(const ui::DialogTemplate& dialogTemplate, CTabATMMain& owner,
                 CUpdateDataStruct* data);

protected:
    void OnOK() override {}
    void OnCancel() override {}
    bool PreTranslateKey(int virtualKey) override;
    void OnShowWindow(BOOL show) override;
    // Re-enables the owner tab and page switching; the caller then asks the owner to close.
    void ReleaseOwner();
    void ApplyStyle(std::span<const int> comboIds);

    CTabATMMain& m_owner;
    CUpdateDataStruct* m_pUDS;
};

} // namespace atm
