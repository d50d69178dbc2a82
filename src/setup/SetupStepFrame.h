#pragma once
// What every setup step shares: the two modes (1 wizard step over the page's staged block, 0
// stand-alone over the data layer), the frame buttons and their layout, captions by language, the
// refresh guard against the echo of the step's own write, and leaving through the page's closer.
// A step class gives its record, its profile and its controls; the frame runs the protocol.

#include "platform/ui/Dialog.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupStepHost.h"

#include <span>

class CCustomComboBox;
class CUpdateDataStruct;

namespace setup {

// The frame buttons' control ids (a step may give its own).
struct FrameButtonIds {
    int back = 1769;
    int next = 4240;
    int cancel = 1330;
    int finish = 1322; // Finish in mode 1, Close in mode 0
    int defaults = 1060;
};

class CSetupStepFrame : public CDialog, public SetupStep {
public:
    CSetupStepFrame(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                    FrameButtonIds ids = {});
    ~CSetupStepFrame() override;

    // The frame's refresh: a hidden step or the echo of the step's own write only re-arms.
    void RefreshFromTarget() override;

    int Mode() const { return m_mode; }
    bool IsRefreshArmed() const { return m_refreshArmed != 0; }
    bool IsShown() const { return m_visible != 0; }
    int CaptionLanguage() const { return m_captionLanguage; }
    const FrameButtonIds& ButtonIds() const { return m_ids; }

    // The frame's buttons (their clicks call these); each ends with the page's closer.
    void OnBack();
    void OnNext();
    void OnFinish();
    void OnCancelButton();
    void OnDefault();

protected:
    // Creates the window (dialog initialisation runs) and places the buttons and the dialog.
    // A step class calls it last in its constructor, once its own members exist.
    void CreateStep();

    // --- The step's profile ---------------------------------------------------------------------
    // Reads the working copy from the staged block or the data layer, as the live condition says.
    virtual void ReadRecord() = 0;
    // Shows the working copy and corrects values the lists do not offer.
    virtual void ShowRecord() = 0;
    // Title, labels and lists' captions in the current language.
    virtual void ApplyStepCaptions() = 0;
    // Stores the working copy in the staged block (Back, Next, Finish).
    virtual void StoreStaged() = 0;
    // Asks the page to open the step before or after this one. False when the step has no such
    // target: it then stays open. (A target the page cannot open ends the wizard on the page's
    // side; the step still leaves.)
    virtual bool OpenBackTarget() = 0;
    virtual bool OpenNextTarget() = 0;
    virtual int FinishStepId() const = 0;
    // The data layer's restore-default operation of the step's record.
    virtual void RestoreDefault() = 0;
    // Steps that handle the close box run Cancel from it; the others ignore it.
    virtual bool HandlesClose() const { return true; }
    // Captions applied on every show, not only after a change of language.
    virtual bool CaptionsOnEveryShow() const { return false; }
    // Runs in dialog initialisation, after the frame's first steps (help id, lists, ...).
    virtual void InitStep() {}
    // Runs before the frame places its buttons (steps whose controls follow the record).
    virtual void BeforeLayout() {}
    // The Finish enable rule of mode 1, run at initialisation (or on every show when
    // FinishOnEveryShow answers true).
    virtual void UpdateFinishEnable() {}
    virtual bool FinishOnEveryShow() const { return false; }
    // True: that rule runs after the show's read, so it judges the record just read, and on
    // every hide too (steps whose Finish depends on a mode of their record).
    virtual bool FinishAfterRefresh() const { return false; }
    // What Finish and Close keep of the working copy: by default the staged block, in mode 1.
    virtual void StoreOnFinish() {
        if (m_mode == 1) {
            StoreStaged();
        }
    }
    // Steps that enable the page and page switching before they hand over to the wizard.
    virtual bool EnablesPageBeforeFinish() const { return false; }
    // Back keeps the working copy in the staged block (one step drops it instead).
    virtual bool StoresOnBack() const { return true; }
    // The wizard's navigation buttons move left as the step is laid out.
    virtual bool ShiftsWizardButtons() const { return true; }
    // Cancel (and the close command) also ends the connection page's wizard.
    virtual bool CancelEndsWizard() const { return true; }
    // A dialog that shows, hides and places its buttons itself: the frame only centres it and
    // gives the buttons their captions.
    virtual bool KeepsOwnButtons() const { return false; }

    // --- Services for the step classes ---------------------------------------------------------
    SetupStepHost* Host() const { return m_args.host; }
    CUpdateDataStruct* Data() const { return m_args.data; }
    const StepArgs& Args() const { return m_args; }
    // Cleared right before the step writes to the data layer.
    void Disarm() { m_refreshArmed = 0; }
    void Arm() { m_refreshArmed = 1; }
    void EnableButton(int id, bool enable);
    void ShowControl(int id, bool show);
    // A combo box's item heights, and the page font (none when the page has none).
    void GivePageFont(int id);
    // A multiplex step's help table: the hidden frame behind the button row (4600) counts in the
    // wizard only.
    void SetMuxHelpTable(std::span<const ui::HelpRow> rows, DWORD defaultId);
    // The combo box of a control id.
    CCustomComboBox& Combo(int id);
    // Reads or writes the step's staged block (false when the page has none of that size).
    bool ReadStaged(int type, int variant, std::span<BYTE> out);
    bool WriteStaged(int type, int variant, std::span<const BYTE> in);

    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override;

    // The frame buttons' captions by mode (steps with their own caption table replace it).
    virtual void ApplyFrameCaptions();

private:
    void LayoutWizardButtons();

    StepArgs m_args;
    int m_mode;
    FrameButtonIds m_ids;
    BYTE m_visible = 0;
    BYTE m_refreshArmed = 0;
    int m_captionLanguage = 255;
};

} // namespace setup
