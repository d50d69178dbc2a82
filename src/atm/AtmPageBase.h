#pragma once
// What the ATM tabs and pop-ups have in common: their owner (the ATM main tab) and the data
// layer, the test-case copy and the test they serve, the shared look, and Enter and Escape that
// close nothing.

#include "platform/base/Types.h"
#include "platform/ui/Dialog.h"

#include <array>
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

// A child tab under the ATM main tab.
class AtmTabBase : public CDialog {
public:
    AtmTabBase(const ui::DialogTemplate& dialogTemplate, CTabATMMain& owner,
               CUpdateDataStruct* data);
    ~AtmTabBase() override;

    int BoundTest() const { return m_bound; }
    bool IsShown() const { return m_shown; }
    const TEST_CASE_CONFIG& TestCaseCopy() const { return *m_testCase; }

protected:
    void OnOK() override {}
    void OnCancel() override {}
    bool PreTranslateKey(int virtualKey) override;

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
    bool m_shown = false;
    int m_bound = -1;
};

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
