/*
 * Answers the choice step's questions about the Connection page through a small interface. One
 * implementation forwards to a live CConnectDlg and reads it anew on every call, so answers follow
 * the page as it changes. The other gives fixed answers, which spares the step a null check
 * wherever it uses its state. The two factory functions at the end choose between them.
 */
#include "src/setup/ChoicePageState.h"

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ConnectDlg.h"

namespace choice_page_state {

class ConnectDlgState : public setup::ChoicePageState {
public:
    explicit ConnectDlgState(CConnectDlg& page) : m_page(page) {}
    bool IsSlotInUse(int slot) override {
        // The range is checked before the button is fetched, so an unknown slot number counts as
        // not in use.
        return slot >= 0 && slot < diagram::kSlotCount && m_page.SlotButton(slot).GetInUse();
    }
    int FrequencyOffsetFlag() override { return m_page.FrequencyOffsetFlag(); }
    void SetFrequencyOffsetFlag(int flag) override { m_page.SetFrequencyOffsetFlag(flag); }
    bool IsEthernetOnlyUnit() override {
        const CTravik200App* app = AfxGetTravikApp();
        // Without an application object the unit is treated as an ordinary one.
        return app != nullptr && app->IsBoardPresent(8) && !app->IsBoardPresent(1) &&
               !app->IsBoardPresent(9);
    }
    int CurrentStep() override { return m_page.CurrentCategory(); }
    int ElectricalInterface() override { return m_page.Choices().electrical; }
    int OpticalRate() override { return m_page.Choices().opticalRate; }
    int MappingChoice() override { return m_page.Choices().stsMux; }
    bool SdhNamingMode() override {
        return m_page.DataLayer() != nullptr && m_page.DataLayer()->IsSdhNaming();
    }

private:
    // Borrowed, not owned: the page must outlive this object.
    CConnectDlg& m_page;
};

// A page without state (no page given): nothing in use, SONET naming.
class NoPageState : public setup::ChoicePageState {
public:
    bool IsSlotInUse(int) override { return false; }
    int FrequencyOffsetFlag() override { return 0; }
    // The flag is dropped, and FrequencyOffsetFlag goes on answering 0.
    void SetFrequencyOffsetFlag(int) override {}
    bool IsEthernetOnlyUnit() override { return false; }
    int CurrentStep() override { return 0; }
    int ElectricalInterface() override { return 0; }
    int OpticalRate() override { return 0; }
    int MappingChoice() override { return 0; }
    bool SdhNamingMode() override { return false; }
};

} // namespace choice_page_state

namespace setup {

std::unique_ptr<ChoicePageState> MakeChoicePageState(CConnectDlg& page) {
    return std::make_unique<choice_page_state::ConnectDlgState>(page);
}

std::unique_ptr<ChoicePageState> MakeNoPageState() {
    return std::make_unique<choice_page_state::NoPageState>();
}

} // namespace setup
