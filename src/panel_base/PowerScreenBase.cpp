/*
 * Runs a power measurement page on two working records, the results and the digitizer
 * configuration. Target events and showing the page re-read the records and redraw lamps, values
 * and verdicts; a choice in a combo changes one byte of a record and sends the whole record back.
 * The owner slot tells which test the page belongs to, and that test's started flag decides
 * whether the current lamps and the verdicts are live. Most refreshes do nothing while the page is
 * hidden, so showing it repeats them.
 */
#include "src/panel_base/PowerScreenBase.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/TextTable.h"

#include <cstdio>
#include <cstring>

namespace power_screen_base {

// Results record bytes (the 39-byte signal analyser layout).
constexpr int kLevel = 4;
// The eight bytes of this double end at 27, right before the mode byte. Offset 20 is not a
// multiple of eight, which is why doubles are read through DoubleAt.
constexpr int kAmplitude = 20;
constexpr int kMode = 28;
// LOS, level and amplitude keep the same order in both groups, so a history byte lies three after
// its current byte: 29 and 32 for LOS.
constexpr int kLosNow = 29;
constexpr int kLevelNow = 30;
constexpr int kAmplitudeNow = 31;
constexpr int kLosSeen = 32;
constexpr int kLevelSeen = 33;
constexpr int kAmplitudeSeen = 34;
constexpr int kLevelOverRange = 35;
constexpr int kAmplitudeOverRange = 36;
// The lists' closed selection field, in pixels.
constexpr int kSelectionFieldHeight = 16;
// The digitizer's pattern sent during the measurement.
constexpr int kPattern = 16;
// Levels outside this range are no reading.
constexpr double kLowestLevel = -999999999.9;
constexpr double kHighestLevel = 9999999999.9;

// The codes offered by both the mode and the pattern list, closed by -1.
constexpr std::int32_t kTwo[] = {0, 1, -1};

double DoubleAt(const BYTE* bytes) {
    double value = 0;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

// The result is cut to 63 characters if the number is longer. With "%.1f", 2.34 becomes "2.3".
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

panels::PanelParams Params(const panels::PowerScreenProfile& profile) {
    panels::PanelParams params;
    params.pageId = profile.pageId;
    params.channels = profile.channels;
    params.windowHelpId = profile.windowHelpId;
    params.help = profile.help;
    params.helpDefault = profile.helpDefault;
    params.helpDefaultSdh = profile.helpDefaultAlt;
    params.helpShiftHalves = profile.helpShiftHalves;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

} // namespace power_screen_base

namespace panels {

// The base class is built before m_profile exists, so its parameters are taken from the
// constructor's argument.
CzvtPowerScreenBase::CzvtPowerScreenBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                                         CUpdateDataStruct* data, const PowerScreenProfile& profile)
    : CzvtPanelBase(dialogTemplate, host, data, power_screen_base::Params(profile)),
      m_profile(profile) {
    const PowerScreenControls& ids = m_profile.ids;
    MapCommand(ids.mode, CBN_SELCHANGE, [this] { OnModeSelected(); });
    MapCommand(ids.pattern, CBN_SELCHANGE, [this] { OnPatternSelected(); });
    MapClick(ids.reset, [this] { OnReset(); });
    MapClick(ids.panel, [this] { OnPanelSelection(); });
}

CzvtPowerScreenBase::~CzvtPowerScreenBase() = default;

BOOL CzvtPowerScreenBase::OnInitDialog() {
    using namespace power_screen_base;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_receiveMode = 0;
    // Starts as "enabled", so ApplyLosLooks touches the LOS label only once the mode leaves 0.
    m_losLabelState = 1;
    m_bEcho = true;
    UpdateCaptions();
    if (m_pUDS != nullptr) {
        // Running needs both this copy and the owner, so both are read before the lamps get their
        // first look.
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(m_runCase), 0);
    }
    ReadOwner();
    if (OwnerKnown()) {
        ApplyCurrentLooks(Running());
    }
    SetWindowContextHelpId(m_profile.windowHelpId);
    ApplyPageFont(m_profile.pageFontControls);
    for (int id : m_profile.stepHeightCombos) {
        if (GetDlgItem(id) != nullptr) {
            auto& combo = Control<CCustomComboBox>(id);
            combo.SetItemHeight(-1, kSelectionFieldHeight);
            combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
        }
    }
    // The working copies start from the cache, so that a change sends what the target holds.
    if (m_pUDS != nullptr) {
        uds::Args get;
        get.record = m_results.data();
        m_pUDS->RunAccessor(m_profile.getResults, get);
        uds::Args digitizer;
        digitizer.record = m_digitizer.data();
        m_pUDS->RunAccessor(uds::Accessor::GetDigitizerConfig, digitizer);
    }
    // No list entry has code 255, so the first refresh sees a changed mode and selects it in the
    // combo.
    m_lastModeShown = 255;
    if (m_profile.patterns != nullptr) {
        Control<CCustomComboBox>(m_profile.ids.pattern).FillFromTextIds(kTwo, *m_profile.patterns);
    }
    if (m_profile.modes != nullptr) {
        Control<CCustomComboBox>(m_profile.ids.mode).FillFromTextIds(kTwo, *m_profile.modes);
    }
    for (int id : m_profile.hiddenControls) {
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(SW_HIDE);
        }
    }
    // Subscribing comes last, when the records, the owner and the lists that the event handlers
    // use are ready.
    SubscribeChannels();
    return TRUE;
}

// Finds the test that owns the page's resource. A slot holding 1 gives test index 1; a slot
// holding -1, or one beyond the table, leaves the owner at -1.
void CzvtPowerScreenBase::ReadOwner() {
    m_owner = -1;
    m_nTestIndex = kNoTest;
    if (m_pUDS == nullptr) {
        return;
    }
    uds::ResourceOwnership table{};
    // Filled beforehand so that a slot the read does not write counts as having no owner, not as
    // test 0.
    table.fill(-1);
    m_pUDS->GetResourceOwnership(table);
    const auto slot = static_cast<std::size_t>(m_profile.ownershipSlot);
    m_owner = slot < table.size() ? table[slot] : -1;
    if (OwnerKnown()) {
        m_nTestIndex = static_cast<BYTE>(m_owner);
    }
}

bool CzvtPowerScreenBase::Running() const {
    return OwnerKnown() && StartedFlag(m_runCase, static_cast<std::uint8_t>(m_owner)) != 0;
}

// The LOS lamp needs receive mode 0 as well as a running test; the other two depend on the test
// alone.
void CzvtPowerScreenBase::ApplyCurrentLooks(bool run) {
    const PowerScreenControls& ids = m_profile.ids;
    Control<CTvkBttn>(ids.levelCurrent).Enable(run);
    Control<CTvkBttn>(ids.amplitudeCurrent).Enable(run);
    Control<CTvkBttn>(ids.losCurrent).Enable(run && m_receiveMode == 0);
}

// Adjusts the LOS row to the receive mode. The history lamp follows the mode even without an
// owner, while the current lamp and the label are left as they are until a test is known.
void CzvtPowerScreenBase::ApplyLosLooks(bool run) {
    const PowerScreenControls& ids = m_profile.ids;
    const bool direct = m_receiveMode == 0;
    Control<CTvkBttn>(ids.losHistory).Enable(direct);
    if (!OwnerKnown()) {
        return;
    }
    Control<CTvkBttn>(ids.losCurrent).Enable(direct && run);
    // The label is switched only when its state really changes, so repeated refreshes do not touch
    // it.
    if ((direct ? 1 : 0) != m_losLabelState) {
        m_losLabelState = direct ? 1 : 0;
        Control<CTvkStatic>(ids.losLabel).Enable(direct);
    }
}

// The channel is switched on or off with the page. The shown flag has to be set before the
// refreshes, because they return early on a hidden page.
void CzvtPowerScreenBase::OnShowWindow(BOOL show) {
    SetChannelActive(m_profile.switchedItem, show != 0);
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    RefreshResults();
    UpdateCaptions();
    RefreshPattern();
    UpdateRunState();
    UpdateData(FALSE);
}

void CzvtPowerScreenBase::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == kTestCaseItem) {
        UpdateRunState();
        return;
    }
    if (itemId == 60) {
        // An event missed while hidden is made up for by the RefreshPattern call in OnShowWindow.
        if (IsShown()) {
            RefreshPattern();
        }
        return;
    }
    for (DWORD item : m_profile.resultItems) {
        if (item == itemId) {
            RefreshResults();
            return;
        }
    }
}

// Detects a start or stop of the owning test and switches the current lamps to match.
void CzvtPowerScreenBase::UpdateRunState() {
    if (m_pUDS == nullptr) {
        return;
    }
    std::array<BYTE, kTestCaseSize> fresh{};
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    // The old copy is deliberately left in place while hidden. If the flag goes from 0 to 1
    // meanwhile, the comparison at the next show still finds a difference and updates the lamps.
    if (!IsShown() || !OwnerKnown()) {
        return;
    }
    const auto test = static_cast<std::uint8_t>(m_owner);
    // The comparison must come before the copy is replaced, and Running after it, since Running
    // reads the new copy.
    const bool changed = StartedFlag(fresh, test) != StartedFlag(m_runCase, test);
    m_runCase = fresh;
    if (changed) {
        ApplyCurrentLooks(Running());
    }
}

// Reads the results record and redraws the page from it. Loss of signal takes precedence over the
// over-range marks, and those over the level's range check.
void CzvtPowerScreenBase::RefreshResults() {
    using namespace power_screen_base;
    const bool owned = OwnerKnown() || m_profile.showWithoutTest;
    if (!IsShown() || !owned || m_pUDS == nullptr || !m_bEcho) {
        // A cleared echo flag suppresses one refresh only; any call that ends here sets it again.
        m_bEcho = true;
        return;
    }
    uds::Args get;
    get.record = m_results.data();
    m_pUDS->RunAccessor(m_profile.getResults, get);
    const BYTE* r = m_results.data();
    const PowerScreenControls& ids = m_profile.ids;
    // The combo is selected anew only when the record's mode differs from the last one shown, so
    // ordinary result updates leave it alone.
    if (r[kMode] != m_lastModeShown) {
        m_lastModeShown = r[kMode];
        CCustomComboBox& mode = Control<CCustomComboBox>(ids.mode);
        // A mode the list does not hold is none of the list's: its LOS row does not apply,
        // unless the page takes the entry shown in its place.
        const bool listed = mode.SelectByItemData(r[kMode]) == 1;
        // If the record holds mode 2 and the list only 0 and 1, the receive mode becomes -1, which
        // disables the LOS row, or the code of the entry shown instead if the profile asks for
        // that.
        m_receiveMode =
            listed || m_profile.unlistedModeTakesShownEntry ? mode.GetSelectedItemData() : -1;
    }
    Control<CTvkBttn>(ids.levelHistory).SetValue(r[kLevelSeen]);
    Control<CTvkBttn>(ids.levelCurrent).SetValue(r[kLevelNow]);
    Control<CTvkBttn>(ids.amplitudeHistory).SetValue(r[kAmplitudeSeen]);
    Control<CTvkBttn>(ids.amplitudeCurrent).SetValue(r[kAmplitudeNow]);
    const bool run = Running();
    ApplyLosLooks(run);
    // In other modes the LOS lamps keep their last values; ApplyLosLooks has already disabled them
    // where the receive mode is not 0.
    if (r[kMode] == 0) {
        Control<CTvkBttn>(ids.losHistory).SetValue(r[kLosSeen]);
        Control<CTvkBttn>(ids.losCurrent).SetValue(r[kLosNow]);
    }
    const double level = DoubleAt(r + kLevel);
    const double amplitude = DoubleAt(r + kAmplitude);
    // A level that is not a number lies inside no range.
    const bool levelOutside = !(level >= kLowestLevel && level <= kHighestLevel);
    const bool los = r[kLosNow] != 0;
    // Writes both level fields together; a negative dbmValue id means the page has no dBm field.
    const auto setLevel = [&](const std::string& relative, const std::string& dbm) {
        SetDlgItemText(ids.levelValue, relative);
        if (ids.dbmValue >= 0) {
            SetDlgItemText(ids.dbmValue, dbm);
        }
    };
    if (los) {
        setLevel("n/a", "n/a");
        SetDlgItemText(ids.amplitudeValue, "n/a");
    } else {
        if (r[kLevelOverRange] != 0) {
            setLevel("o/r", "o/r");
        } else if (levelOutside) {
            setLevel("n/a", "n/a");
        } else {
            // The dBm reading is the same level shifted by the profile's offset: level 2.0 with an
            // offset of 10 shows "2.0" and "12.0".
            setLevel(Format("%.1f", level), Format("%.1f", level + m_profile.dbmOffset));
        }
        SetDlgItemText(ids.amplitudeValue,
                       r[kAmplitudeOverRange] != 0 ? "o/r" : Format("%.3f", amplitude));
    }
    // A verdict needs a signal and a running test. Without either, both read "n/a", although the
    // last values may still be displayed.
    if (!los && run) {
        SetDlgItemText(ids.levelVerdict, levelOutside        ? "n/a"
                                         : r[kLevelNow] != 0 ? "FAIL"
                                                             : "PASS");
        SetDlgItemText(ids.amplitudeVerdict, r[kAmplitudeNow] != 0 ? "FAIL" : "PASS");
    } else {
        SetDlgItemText(ids.levelVerdict, "n/a");
        SetDlgItemText(ids.amplitudeVerdict, "n/a");
    }
    UpdateData(FALSE);
}

// Shows the digitizer's pattern and keeps the target in line with the list.
void CzvtPowerScreenBase::RefreshPattern() {
    using namespace power_screen_base;
    if (m_pUDS == nullptr || (m_profile.patternCheckNeedsTest && !OwnerKnown())) {
        return;
    }
    uds::Args get;
    get.record = m_digitizer.data();
    m_pUDS->RunAccessor(uds::Accessor::GetDigitizerConfig, get);
    CCustomComboBox& box = Control<CCustomComboBox>(m_profile.ids.pattern);
    // A result of 0 means the list lacks the record's pattern. The code of the entry now selected
    // is then written into the record and sent, so that the target uses what the page shows.
    if (box.SelectByItemData(m_digitizer[kPattern]) == 0) {
        m_digitizer[kPattern] = static_cast<BYTE>(box.GetSelectedItemData());
        SendDigitizer();
    }
}

// The whole record goes out, so fields other than the mode return to the target as they were last
// read.
void CzvtPowerScreenBase::SendResults() {
    if (m_pUDS == nullptr) {
        return;
    }
    uds::Args set;
    set.source = m_results.data();
    RunRequest([&] { m_pUDS->RunAccessor(m_profile.setResults, set); });
}

void CzvtPowerScreenBase::SendDigitizer() {
    if (m_pUDS == nullptr) {
        return;
    }
    uds::Args set;
    set.source = m_digitizer.data();
    RunRequest([&] { m_pUDS->RunAccessor(uds::Accessor::SetDigitizerConfig, set); });
}

void CzvtPowerScreenBase::OnModeSelected() {
    const int selected = Control<CCustomComboBox>(m_profile.ids.mode).GetSelectedItemData();
    if (selected < 0) {
        return;
    }
    if (m_profile.echoAfterModeChange) {
        // Cleared before the send, so that the refresh following the mode change is skipped rather
        // than redrawing at once.
        m_bEcho = false;
    }
    m_receiveMode = selected;
    // Recording the choice as already shown keeps the next refresh from selecting the same mode
    // again.
    m_lastModeShown = selected;
    m_results[power_screen_base::kMode] = static_cast<BYTE>(selected);
    SendResults();
    if (OwnerKnown()) {
        ApplyLosLooks(Running());
    }
}

void CzvtPowerScreenBase::OnPatternSelected() {
    const int code = Control<CCustomComboBox>(m_profile.ids.pattern).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_digitizer[power_screen_base::kPattern] = static_cast<BYTE>(code);
    // Sends the other digitizer bytes as last read by OnInitDialog or RefreshPattern, with only
    // the pattern byte changed.
    SendDigitizer();
}

// Only issues the profile's reset command. Lamps and values stay as they are until the results are
// read again.
void CzvtPowerScreenBase::OnReset() {
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->RunCommand(m_profile.reset); });
    }
}

void CzvtPowerScreenBase::OnPanelSelection() {
    OpenPanelConfig();
}

} // namespace panels
