#pragma once
// The power screens of the electrical interfaces: the received level and pulse amplitude with
// their verdicts, the loss-of-signal and limit LEDs, the receive mode and the pattern sent during
// the measurement. What differs between interfaces is a profile row: records and items, the
// owner slot, a dBm field beside the level, the lists, help and control ids.

#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstdint>
#include <span>

class TextTable;

namespace panels {

struct PowerScreenControls {
    int title = -1;
    int losLabel = -1;
    int losHistory = -1;
    int losCurrent = -1;
    int levelHistory = -1;
    int levelCurrent = -1;
    int levelValue = -1; // the level as the record holds it
    int dbmValue = -1;   // the level + the profile's dBm offset; -1: none
    int amplitudeHistory = -1;
    int amplitudeCurrent = -1;
    int amplitudeValue = -1;
    int levelVerdict = -1;
    int amplitudeVerdict = -1;
    int pattern = -1;
    int mode = -1;
    int reset = -1;
    int panel = -1;
};

struct PowerScreenProfile {
    int pageId = 0;
    int ownershipSlot = 0;
    std::span<const DWORD> channels;    // subscribed (callback and polling off until shown)
    std::span<const DWORD> resultItems; // items that refresh the results
    DWORD switchedItem = 0;             // the subscription that follows the page's visibility
    uds::Accessor getResults{};
    uds::Accessor setResults{};
    uds::Command reset{};
    DWORD windowHelpId = 0;
    std::span<const ui::HelpRow> help;
    DWORD helpDefault = 0;
    DWORD helpDefaultAlt = 0;
    bool helpShiftHalves = false;
    PowerScreenControls ids;
    double dbmOffset = 0.0;
    const TextTable* patterns = nullptr;
    const TextTable* modes = nullptr;
    std::span<const int> pageFontControls;
    // Lists whose selection field is 16 pixels and whose items are 21 pixels high.
    std::span<const int> stepHeightCombos;
    bool echoAfterModeChange = false;   // the first results after the user's mode change skipped
    bool patternCheckNeedsTest = false; // the pattern check only for a page with a test
    // Values shown also when no test uses the interface (verdicts "n/a", the LOS label and
    // current LED left as they are).
    bool showWithoutTest = false;
    std::span<const int> hiddenControls; // filled like the others, never shown
    // A receive mode the list does not hold takes the code of the entry shown in its place
    // (otherwise it is no mode, -1, and the LOS row does not apply).
    bool unlistedModeTakesShownEntry = false;
};

class CzvtPowerScreenBase : public CzvtPanelBase {
public:
    static constexpr int kResultsSize = 39;
    static constexpr int kDigitizerSize = 21;

    CzvtPowerScreenBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                        CUpdateDataStruct* data, const PowerScreenProfile& profile);
    ~CzvtPowerScreenBase() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    int ReceiveMode() const { return m_receiveMode; }
    int OwningTest() const { return m_owner; }
    const std::array<BYTE, kResultsSize>& Results() const { return m_results; }

    void OnModeSelected();
    void OnPatternSelected();
    void OnReset();
    void OnPanelSelection();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void RefreshFromRecord() override { RefreshResults(); }
    void SetDataControlsEnabled(bool enable) override { (void)enable; }
    const PowerScreenProfile& Profile() const { return m_profile; }

    void RefreshResults();
    void RefreshPattern();

private:
    void ReadOwner();
    bool OwnerKnown() const { return m_owner == 0 || m_owner == 1; }
    bool Running() const;
    void ApplyCurrentLooks(bool run);
    void ApplyLosLooks(bool run);
    void UpdateRunState();
    void SendResults();
    void SendDigitizer();

    PowerScreenProfile m_profile;
    int m_receiveMode = 0;
    int m_lastModeShown = 255;
    BYTE m_losLabelState = 1;
    bool m_bEcho = true;
    int m_owner = -1;
    std::array<BYTE, kTestCaseSize> m_runCase{};
    std::array<BYTE, kResultsSize> m_results{};
    std::array<BYTE, kDigitizerSize> m_digitizer{};
};

} // namespace panels
