#pragma once
// A setup step whose class is not built yet: it shows its dialog id, its class and "not
// available yet", records the arguments it was made with, and leaves as the step it stands for
// would (its staged block, Back, Next, Finish, Cancel and the page's closer), so that the wizard
// can be walked through it.

#include "platform/ui/Dialog.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupStepHost.h"

#include <memory>
#include <string>
#include <vector>

namespace setup {

// Where a Back or Next of a step leads.
struct StepMove {
    enum class Kind : BYTE { None, Choice, Dialog, Mux };
    Kind kind = Kind::None;
    int dialogId = 0; // Dialog: the registration id to open; Choice: 265
    int argument = 0; // Choice: the step number; Dialog: its argument
    int mode = 1;     // the keep value of a choice step, else the mode
};

// The step's row of the wizard's navigation graph.
struct StepRoute {
    int blockType = -1; // -1: the step keeps no staged block
    int blockVariant = 0;
    StepMove back;
    StepMove next;
    int finishStep = -1; // -1: Finish stays disabled
};

// The row of a registration id with the arguments it was made with (the page's state decides
// the rows that depend on it).
StepRoute RouteOf(int registrationId, const StepArgs& args);

// The stand-in's template, made before the dialog that refers to it.
struct StandInTemplate {
    explicit StandInTemplate(int registrationId);
    ui::DialogTemplate m_standInTemplate;
};

class CStandInStep : private StandInTemplate, public CDialog, public SetupStep {
public:
    static constexpr int IDC_TITLE = 4901;
    static constexpr int IDC_CLASS = 4902;
    static constexpr int IDC_NOTICE = 4903;
    static constexpr int IDC_ARGUMENTS = 4904;
    static constexpr int IDC_BACK = 1769;
    static constexpr int IDC_NEXT = 4240;
    static constexpr int IDC_CANCEL = 1330;
    static constexpr int IDC_FINISH = 1322;
    static constexpr int IDC_DEFAULT = 1060;
    static constexpr int kChoiceCancel = 4242;

    CStandInStep(int registrationId, const StepArgs& args);
    ~CStandInStep() override;

    int RegistrationId() const { return m_registrationId; }
    const StepArgs& Arguments() const { return m_args; }
    const StepRoute& Route() const { return m_route; }
    std::string Notice() const;
    void RefreshFromTarget() override { ++m_refreshes; }
    int Refreshes() const { return m_refreshes; }

    // The step's buttons (the clicks call these).
    void OnBack();
    void OnNext();
    void OnFinish();
    void OnCancelButton();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override;

private:
    void StoreBlock();
    void Move(const StepMove& move);

    int m_registrationId;
    StepArgs m_args;
    StepRoute m_route;
    std::vector<BYTE> m_block;
    int m_refreshes = 0;
};

} // namespace setup
