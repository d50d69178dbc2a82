#pragma once
// What the wizard's choice step reads of the Connection page beyond the step host.

#include <memory>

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
// The state of no page: nothing in use, SONET naming.
std::unique_ptr<ChoicePageState> MakeNoPageState();

} // namespace setup
