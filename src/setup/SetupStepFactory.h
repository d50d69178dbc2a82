#pragma once
// Every dialog the Connection page opens, by the id it is registered under: its class, what its
// constructor takes, and the maker that builds it. A class not built yet is made as a stand-in
// step; a step library replaces it by registering its class.

#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CConnectDlg;
class CDialog;
class CUpdateDataStruct;
class SetupStepHost;

namespace setup {

// What the page passes to a step: the page (its host and parent window), the data layer, the
// mode (1 wizard, 0 stand-alone) and the step's own arguments in the order of its row.
struct StepArgs {
    CConnectDlg* page = nullptr;
    SetupStepHost* host = nullptr;
    CUpdateDataStruct* data = nullptr;
    int mode = 0;
    std::vector<int> values;
    std::string title;
};

using StepMaker = std::function<std::unique_ptr<CDialog>(const StepArgs&)>;

struct StepClassRow {
    int registrationId; // the dialog id the page registers the window under
    const char* className;
    const char* arguments; // the constructor's own arguments, in the order of StepArgs::values
};

// Every dialog the page opens, by registration id.
std::span<const StepClassRow> StepClassTable();
const StepClassRow* StepClassOf(int registrationId);

// Installs (an empty maker removes) the class of a registration id; false for an id the page
// does not open.
bool RegisterStepClass(int registrationId, StepMaker maker);
bool IsStepClassBuilt(int registrationId);
// The registration ids that still open a stand-in.
std::vector<int> StandInStepIds();

// Makes the dialog of a registration id (a stand-in when its class is not built; null for an id
// that is not in the table). The dialog's window exists (hidden) when this returns.
std::unique_ptr<CDialog> MakeSetupStep(int registrationId, const StepArgs& args);

} // namespace setup
