/*
 * Drives the error and alarm injection panel: it draws the inject record and turns clicks into
 * changed records that are sent back. The record is the shared state: handlers edit it and then
 * call Send, which stamps a change code, while RefreshFromRecord fetches it again and redraws. A
 * rate exists in two forms, packed per error code in the record and unpacked in members, with
 * LoadRate and PackRate converting between them. OnInitDialog has to settle the test type and the
 * generation row before availability and lists are worked out, since these depend on them. One
 * alarm at most is shown pressed, and m_states decides which buttons take part in that rule.
 */
#include "src/panels/sonet/SonetInjectDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/sonet/SonetInjectResource.h"
#include "src/panels/sonet/SonetSdhLabels.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace sonet_inject_dlg {

using namespace sonet_inject;
using ui::ControlTemplate;
using ui::Ctl;

static_assert(kAlarmButtonIds.size() == kAlarmCount, "one button id per alarm member");

// Alarm groups in three bands: Section and Line side by side, then Path, then VT; the manual
// and generation controls on the right. Dialog units; the panel fits the upper half.
struct GroupPlace {
    // Top left corner and width of a group; its alarms are laid out in slots from that corner.
    int x, y, cx;
};
// Indexed by AlarmSpec::group. The widths match whole slots: a label is 42 wide on a pitch of 44,
// so three slots need 2 * 44 + 42 = 130 and seven need 6 * 44 + 42 = 306.
constexpr GroupPlace kGroups[] = {{2, 14, 130}, {140, 14, 130}, {2, 50, 306}, {2, 86, 306}};
constexpr int kSlotWidth = 44;
constexpr int kRight = 316;
constexpr int kRightField = 358;

std::vector<ControlTemplate> BuildControls() {
    std::vector<ControlTemplate> controls = {
        {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {2, 1, 200, 10}},
        {IDC_PANEL_CONFIG, Ctl::TvkButton, "", 0, false, {440, 0, 72, 11}},
    };
    for (int group = 0; group < 4; ++group) {
        const GroupPlace& at = kGroups[group];
        controls.push_back(
            {IDC_GROUP_0 + group, Ctl::TvkLabel, "", 0, false, {at.x, at.y, at.cx, 9}});
    }
    for (const AlarmSpec& alarm : Alarms()) {
        // Slot 2 of the Path group starts at x = 2 + 2 * 44 = 90, with its label at y = 60 and its
        // button at (92, 70). The button ends at y = 82, just above the VT head at 86.
        const GroupPlace& at = kGroups[alarm.group];
        const int x = at.x + kSlotWidth * alarm.slot;
        controls.push_back({AlarmLabelId(alarm.alarm),
                            Ctl::TvkLabel,
                            alarm.sonetLabel,
                            0,
                            alarm.hidden,
                            {x, at.y + 10, kSlotWidth - 2, 9}});
        controls.push_back({AlarmButtonId(alarm.alarm),
                            Ctl::TvkButton,
                            "On/Off",
                            ui::style::kTvkToggle,
                            alarm.hidden,
                            {x + 2, at.y + 20, 38, 12}});
    }
    // The rate field is a static with notification, because a click on it opens the rate picker.
    // The hidden edit at the end is never shown; it is the control under whose id a picked rate is
    // reported.
    const ControlTemplate right[] = {
        {IDC_MANUAL_HEAD, Ctl::TvkLabel, "", 0, false, {kRight, 14, 196, 9}},
        {IDC_MANUAL_ERROR_LABEL, Ctl::TvkLabel, "", 0, false, {kRight, 27, 40, 9}},
        {IDC_MANUAL_ERROR, Ctl::Combo, "", 0, false, {kRightField, 26, 110, 12}},
        {IDC_AMOUNT_LABEL, Ctl::TvkLabel, "", 0, false, {kRight, 41, 40, 9}},
        {IDC_AMOUNT, Ctl::Combo, "", 0, false, {kRightField, 40, 40, 12}},
        {IDC_SEND_ERROR, Ctl::TvkButton, "", 0, false, {kRightField + 46, 40, 64, 12}},
        {IDC_GENERATION_HEAD, Ctl::TvkLabel, "", 0, false, {kRight, 60, 196, 9}},
        {IDC_GENERATION_ERROR_LABEL, Ctl::TvkLabel, "", 0, false, {kRight, 73, 40, 9}},
        {IDC_GENERATION_ERROR, Ctl::Combo, "", 0, false, {kRightField, 72, 110, 12}},
        {IDC_RATE_LABEL, Ctl::TvkLabel, "Rate", 0, false, {kRight, 87, 40, 9}},
        {IDC_RATE,
         Ctl::Static,
         "",
         ui::style::kStaticNotify | ui::style::kSunken,
         false,
         {kRightField, 86, 70, 12}},
        {IDC_GENERATION_ON,
         Ctl::TvkButton,
         "On/Off",
         ui::style::kTvkToggle,
         false,
         {kRightField + 74, 86, 40, 12}},
        {IDC_RATE_RECORD, Ctl::Edit, "", 0, true, {kRight, 104, 60, 12}},
    };
    controls.insert(controls.end(), std::begin(right), std::end(right));
    return controls;
}

// Built on the first call and shared by every instance of the panel, so nothing that depends on
// the test or the wording belongs here; such captions are set in ApplyCaptions.
const std::vector<ControlTemplate>& Controls() {
    static const std::vector<ControlTemplate> controls = BuildControls();
    return controls;
}

const ui::DialogTemplate& InjectTemplate() {
    static const ui::DialogTemplate dialog{IDD, 516, 153, Controls(), ui::DlgKind::Child, 0, ""};
    return dialog;
}

// Help: 23 rows, row k with ids 0x29000 + k and 0x5B000 + k.
constexpr DWORD kHelpSonet = 0x29000;
constexpr DWORD kHelpSdh = 0x5B000;
// Gives the SONET and SDH help ids of row k: k = 17 yields 0x29011 and 0x5B011.
constexpr ui::HelpRow Help(int id, DWORD k) {
    return {id, kHelpSonet + k, kHelpSdh + k};
}
// The row numbers are written out because they belong to the help ids; moving a line is harmless,
// but changing its number points the control at another help text.
constexpr ui::HelpRow kHelp[] = {
    Help(AlarmButtonId(kLos), 1),
    Help(AlarmButtonId(kLof), 2),
    Help(AlarmButtonId(kSef), 3),
    Help(AlarmButtonId(kAisP), 4),
    Help(AlarmButtonId(kLopP), 5),
    Help(AlarmButtonId(kLom), 6),
    Help(AlarmButtonId(kRdiP), 7),
    Help(AlarmButtonId(kErdiPsd), 8),
    Help(AlarmButtonId(kErdiPcd), 9),
    Help(AlarmButtonId(kErdiPpd), 10),
    Help(AlarmButtonId(kAisL), 11),
    Help(AlarmButtonId(kRdiL), 12),
    Help(AlarmButtonId(kAisV), 13),
    Help(AlarmButtonId(kLopV), 14),
    Help(AlarmButtonId(kRfiV), 15),
    Help(AlarmButtonId(kRdiV), 16),
    Help(IDC_MANUAL_ERROR, 17),
    Help(IDC_AMOUNT, 18),
    Help(IDC_SEND_ERROR, 19),
    Help(IDC_GENERATION_ERROR, 20),
    Help(IDC_GENERATION_ON, 21),
    Help(IDC_PANEL_CONFIG, 22),
    Help(IDC_RATE, 23),
};

// OnTargetEvent answers these same two items with a refresh, so a change here needs the matching
// case there.
constexpr DWORD kRecordItems[] = {9, 214};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtSonetInjectDlg::kPanelId;
    params.recordItems = kRecordItems;
    params.windowHelpId = 184;
    params.windowHelpIdSdh = 99991;
    params.help = kHelp;
    params.helpDefault = kHelpSonet;
    params.helpDefaultSdh = kHelpSdh;
    return params;
}

// Record byte 38 is element 1 of the array that starts at byte 37.
constexpr std::size_t kContinuousOffset = 38 - 37; // in the record's bytes at 37
// Bounds the error codes that have a rate word; the code is checked against it before errorRates
// is read or written.
constexpr std::size_t kRateWords = 16;

// Each item carries its error code as item data, so selections are made and read by code and do
// not depend on the position in a list that varies with the test.
void FillErrorList(CCustomComboBox& combo, std::span<const int> codes, bool sdh) {
    combo.ResetContent();
    for (int code : codes) {
        const int index = combo.AddString(ErrorCodeText(code, sdh));
        combo.SetItemData(index, static_cast<std::uintptr_t>(code));
    }
}

} // namespace sonet_inject_dlg

// All handlers are mapped before Create brings up the window. The alarm lambdas capture the id by
// value, since the loop variable is gone by the time a click arrives.
CzvtSonetInjectDlg::CzvtSonetInjectDlg(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_inject_dlg::InjectTemplate(), host, data, sonet_inject_dlg::Params()) {
    using namespace sonet_inject;
    for (const AlarmSpec& alarm : Alarms()) {
        const int id = alarm.alarm;
        MapClick(AlarmButtonId(id), [this, id] { OnAlarmClick(id); });
    }
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapClick(IDC_GENERATION_ON, [this] { OnGenerationChange(); });
    // The text update comes first because it can force m_continuous on or off for the new error
    // kind, and OnGenerationChange then packs that flag into the record.
    MapCommand(IDC_GENERATION_ERROR, CBN_SELCHANGE, [this] {
        UpdateRateText();
        OnGenerationChange();
    });
    MapCommand(IDC_RATE, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

// The window is destroyed here, while this object is still whole, so that the OnDestroy override
// of this class is the one that runs.
CzvtSonetInjectDlg::~CzvtSonetInjectDlg() {
    DestroyWindow();
}

std::uint32_t CzvtSonetInjectDlg::TestType() const {
    return m_type;
}

BOOL CzvtSonetInjectDlg::OnInitDialog() {
    using namespace sonet_inject;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_pRatePicker = nullptr;
    m_bLowRate = false;
    // State 3 marks a usable alarm, 2 one the test type rules out, and 0 one that the availability
    // and selection rules both leave alone.
    m_states.fill(3);
    m_states[kAps] = 0;
    ReadTestCaseCopy();
    ReadTestAndWording();
    if (HasTest()) {
        m_type = panels::TestTypeCodeOf(TestCaseCopy(), TestIndex());
        m_bLowRate = sonet_inject::IsLowRate(m_type);
    }
    const int fontControls[] = {IDC_MANUAL_ERROR, IDC_AMOUNT, IDC_GENERATION_ERROR, IDC_RATE};
    ApplyPageFont(fontControls);
    for (int id : {IDC_MANUAL_ERROR, IDC_AMOUNT, IDC_GENERATION_ERROR}) {
        auto& combo = Control<CCustomComboBox>(id);
        // Index -1 sets the height of the closed selection field, index 0 that of the items in the
        // drop-down list.
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    UpdateCaptions();
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetOverheadInject(m_record, 0);
    }
    // The first continuous flag comes from this byte; from the next refresh on it is taken from
    // bit 15 of the selected error's rate word.
    m_continuous = m_record.bytes37[sonet_inject_dlg::kContinuousOffset] != 0 ? TRUE : FALSE;
    m_generationRow = sonet_inject::GenerationRow(m_type, HasTest());
    ApplyAvailability();
    FillLists();
    // The lists have just been filled without a selection. The first kind is chosen before
    // UpdateRateText, which does nothing when no code is selected.
    Control<CCustomComboBox>(IDC_GENERATION_ERROR).SetCurSel(0);
    UpdateRateText();
    return TRUE;
}

void CzvtSonetInjectDlg::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    switch (itemId) {
    case 9:
    case 214:
        RefreshFromRecord();
        break;
    // These two items only rebuild the manual list and its enabling; the record is not fetched
    // again.
    case 35:
    case 119:
        FillManualList();
        break;
    case kRoundTripDelayItem:
        ApplyRoundTripDelayLock();
        break;
    default:
        break;
    }
}

void CzvtSonetInjectDlg::OnShowWindow(BOOL show) {
    // The flag is set before the refresh below, because RefreshFromRecord returns at once for a
    // panel that is not shown. The round trip delay lock is applied last, after the refresh has
    // set the enabled state of the controls.
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    RefreshFromRecord();
    UpdateCaptions();
    ApplyRoundTripDelayLock();
}

void CzvtSonetInjectDlg::CloseChildDialog() {
    // The pointer is non-null only while OnRateClick is inside DoModal. Ending the picker with
    // IDCANCEL makes that handler leave without sending anything.
    if (m_pRatePicker != nullptr) {
        m_pRatePicker->EndDialog(IDCANCEL);
    }
}

void CzvtSonetInjectDlg::OnDestroy() {
    // The picker has this dialog as its parent, so it is ended before the base class tears the
    // panel down.
    CloseChildDialog();
    CzvtPanelBase::OnDestroy();
}

void CzvtSonetInjectDlg::ApplyCaptions() {
    using namespace sonet_inject;
    const auto label = [this](int id, const char* text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    label(IDC_TITLE, g_strPanelTitles.Text(kPanelId));
    for (int group = 0; group < 4; ++group) {
        label(IDC_GROUP_0 + group, InjectLayerCaption(group, IsSdh()));
    }
    label(IDC_MANUAL_HEAD, g_strInjectCaptions.Text(9));
    label(IDC_MANUAL_ERROR_LABEL, g_strInjectCaptions.Text(5));
    label(IDC_AMOUNT_LABEL, g_strInjectCaptions.Text(6));
    label(IDC_GENERATION_HEAD, g_strInjectCaptions.Text(8));
    label(IDC_GENERATION_ERROR_LABEL, g_strInjectCaptions.Text(5));
    Control<CTvkBttn>(IDC_SEND_ERROR).SetCaption(g_strAnalyzerPanelCaptions.Text(26));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    // The template already carries the SONET labels, so only the SDH wording writes over them. A
    // negative sdhItem means the alarm keeps its template label.
    if (IsSdh()) {
        for (const AlarmSpec& alarm : Alarms()) {
            if (alarm.sdhItem >= 0) {
                label(AlarmLabelId(alarm.alarm), SdhLayerLabel(alarm.group, alarm.sdhItem));
            }
        }
    }
}

void CzvtSonetInjectDlg::ApplyAvailability() {
    using namespace sonet_inject;
    if (!HasTest()) {
        return;
    }
    // Bit n of the mask stands for alarm n, so a mask of 0x8 rules out alarm 3 alone.
    const std::uint32_t unavailable = UnavailableAlarms(m_type);
    for (const AlarmSpec& alarm : Alarms()) {
        const auto index = static_cast<std::size_t>(alarm.alarm);
        if (m_states[index] == 0 || (unavailable & (1u << alarm.alarm)) == 0) {
            continue;
        }
        // State 2 keeps ShowAlarmSelection from enabling the button again. Nothing here goes back
        // to 3; only OnInitDialog does that.
        m_states[index] = 2;
        EnableControl(AlarmButtonId(alarm.alarm), false);
        // Labels are greyed for the Path and VT groups only; Section and Line labels keep their
        // look.
        if (alarm.group >= 2) {
            Control<CTvkStatic>(AlarmLabelId(alarm.alarm)).Enable(false);
        }
    }
}

// Amount n sits at index n - 1, so the list can be used by position: RefreshFromRecord subtracts 1
// and OnSendError adds it back.
void CzvtSonetInjectDlg::FillAmountList() {
    auto& amount = Control<CCustomComboBox>(sonet_inject::IDC_AMOUNT);
    amount.ResetContent();
    for (int n = 1; n <= 20; ++n) {
        amount.AddString(std::to_string(n));
    }
}

void CzvtSonetInjectDlg::FillManualList() {
    using namespace sonet_inject;
    const std::span<const int> codes = ManualList(m_type, HasTest());
    sonet_inject_dlg::FillErrorList(Control<CCustomComboBox>(IDC_MANUAL_ERROR), codes, IsSdh());
    // The controls need both a non-empty list and an enabled panel, while the labels below follow
    // the list alone.
    const bool any = !codes.empty() && IsPanelEnabled();
    for (int id : {IDC_MANUAL_ERROR, IDC_AMOUNT, IDC_SEND_ERROR}) {
        EnableControl(id, any);
    }
    Control<CTvkStatic>(IDC_MANUAL_ERROR_LABEL).Enable(!codes.empty());
    Control<CTvkStatic>(IDC_AMOUNT_LABEL).Enable(!codes.empty());
}

// Relies on m_generationRow, which OnInitDialog sets before the first fill.
void CzvtSonetInjectDlg::FillGenerationList() {
    using namespace sonet_inject;
    const std::span<const int> codes = GenerationList(m_generationRow);
    sonet_inject_dlg::FillErrorList(Control<CCustomComboBox>(IDC_GENERATION_ERROR), codes, IsSdh());
    SetGenerationEnabled(!codes.empty() && IsPanelEnabled());
    Control<CTvkStatic>(IDC_GENERATION_ERROR_LABEL).Enable(!codes.empty());
    Control<CTvkStatic>(IDC_RATE_LABEL).Enable(!codes.empty());
}

void CzvtSonetInjectDlg::FillLists() {
    FillAmountList();
    FillManualList();
    FillGenerationList();
}

void CzvtSonetInjectDlg::SetGenerationEnabled(bool enable) {
    for (int id : {sonet_inject::IDC_GENERATION_ERROR, sonet_inject::IDC_RATE,
                   sonet_inject::IDC_GENERATION_ON}) {
        EnableControl(id, enable);
    }
}

int CzvtSonetInjectDlg::SelectedGenerationCode() {
    // Callers take a negative result to mean that nothing is selected.
    return Control<CCustomComboBox>(sonet_inject::IDC_GENERATION_ERROR).GetSelectedItemData();
}

void CzvtSonetInjectDlg::LoadRate(int code) {
    // A code without a rate word leaves the unpacked rate and the continuous flag as they were.
    if (code < 0 || static_cast<std::size_t>(code) >= sonet_inject_dlg::kRateWords) {
        return;
    }
    const std::uint32_t word = m_record.errorRates[static_cast<std::size_t>(code)];
    // Layout of the word: digit in bits 31 to 24, tenths in 23 to 16, the continuous flag in bit
    // 15, exponent in 14 to 0. For example 0x01058003 gives digit 1, tenths 5, continuous,
    // exponent 3.
    m_digit = (word >> 24) & 0xFF;
    m_tenths = (word >> 16) & 0xFF;
    m_exponent = word & 0x7FFF;
    m_continuous = (word >> 15) & 1 ? TRUE : FALSE;
}

std::uint32_t CzvtSonetInjectDlg::PackRate() const {
    // Inverse of LoadRate: 1, 5, 3 without the flag gives 0x01050003. The masks keep an oversized
    // value from spilling into the neighbouring field.
    return (m_digit & 0xFF) << 24 | (m_tenths & 0xFF) << 16 | (m_continuous ? 1u : 0u) << 15 |
           (m_exponent & 0x7FFF);
}

// The rate text of the selected error kind; it also decides the continuous flag for the kinds
// that are generated continuously only.
void CzvtSonetInjectDlg::UpdateRateText() {
    using namespace sonet_inject;
    const int code = SelectedGenerationCode();
    if (code < 0) {
        return;
    }
    const auto rateOfWord = [this, code] {
        // LoadRate also overwrites m_continuous from the word, so the flag is saved and put back:
        // the current choice holds, and only the digits come from the record.
        const BOOL continuous = m_continuous;
        LoadRate(code);
        m_continuous = continuous;
        m_rateText = rate::TextOf(m_digit, m_tenths, m_exponent);
    };
    // B1 and B2 offer a choice between continuous and a rate only when the test is not low rate;
    // otherwise they fall into the next branch, which forces continuous.
    if ((code == kB1 || code == kB2) && !m_bLowRate) {
        if (m_continuous) {
            m_rateText = "Continuous";
        } else {
            rateOfWord();
        }
    } else if (code == kB1 || code == kB2 || code == kBpv || code == kReiL || code == kReiP ||
               code == kBip2 || code == kReiV) {
        m_rateText = "Continuous";
        m_continuous = TRUE;
    } else if (code == kB3 && HasTest()) {
        // B3 depends on the test: some types allow continuous only, generation row 2 allows a
        // numeric rate only, and in the remaining cases the current flag stands.
        if (IsB3ContinuousOnly(m_type)) {
            m_continuous = TRUE;
        } else if (m_generationRow == 2) {
            m_continuous = FALSE;
        }
        if (m_continuous) {
            m_rateText = "Continuous";
        } else {
            rateOfWord();
        }
    }
    // A code that no branch above handles shows the text left from before.
    SetDlgItemText(IDC_RATE, m_rateText);
}

void CzvtSonetInjectDlg::RefreshFromRecord() {
    using namespace sonet_inject;
    // A page without a test still draws the record, with the lists of its no-test rows.
    if (!IsShown() || !IsPanelEnabled()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetOverheadInject(m_record, 0);
    }
    auto& manual = Control<CCustomComboBox>(IDC_MANUAL_ERROR);
    manual.SelectByItemData(m_record.manualErrorType);
    // Loaded ahead of UpdateRateText so that m_continuous reflects the record. The error kind is
    // selected ahead of it too, since the text is made for the selected code.
    LoadRate(m_record.rateErrorType);
    Control<CTvkBttn>(IDC_GENERATION_ON).SetValue(m_record.rateGeneration != 0 ? 1 : 0);
    Control<CCustomComboBox>(IDC_GENERATION_ERROR).SelectByItemData(m_record.rateErrorType);
    UpdateRateText();
    if (manual.GetCount() > 0) {
        const int amount = m_record.manualErrorAmount;
        // An amount of 5 selects index 4; 0 has no entry of its own and shows as the first one.
        Control<CCustomComboBox>(IDC_AMOUNT).SetCurSel(amount == 0 ? 0 : amount - 1);
    }
    // Zeroed first, so that without a data source neither of the two blocks below takes effect.
    SONET_SDH_TCM_INJECT tcm{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetSdhTCMInject(0, tcm, 1);
    }
    // Its alarm byte (13) and continuous-generation byte (48).
    if (tcm.alarmOn == 1) {
        // While the TCM alarm is on, every alarm button here is disabled, whatever its state in
        // m_states.
        for (const AlarmSpec& alarm : Alarms()) {
            EnableControl(AlarmButtonId(alarm.alarm), false);
        }
    } else {
        ApplyOneAlarmRule();
    }
    const bool generation = Control<CCustomComboBox>(IDC_GENERATION_ERROR).GetCount() > 0;
    // Generation stays off as well while the TCM record generates continuously or when the list
    // has no error kinds.
    SetGenerationEnabled(tcm.setting48 != 1 && generation);
}

// Shows `pressed` (an alarm, or -1 for none) pressed and enabled; with one pressed, every other
// usable button is released and disabled, with none every usable button is enabled and released.
void CzvtSonetInjectDlg::ShowAlarmSelection(int pressed) {
    using namespace sonet_inject;
    for (const AlarmSpec& alarm : Alarms()) {
        // Unavailable alarms are skipped, so releasing the pressed button cannot enable one that
        // the test rules out.
        if (m_states[static_cast<std::size_t>(alarm.alarm)] != 3) {
            continue;
        }
        const bool on = alarm.alarm == pressed;
        Control<CTvkBttn>(AlarmButtonId(alarm.alarm)).SetValue(on ? 1 : 0);
        EnableControl(AlarmButtonId(alarm.alarm), pressed < 0 || on);
    }
}

void CzvtSonetInjectDlg::ApplyOneAlarmRule() {
    for (int alarm : sonet_inject::OneAlarmOrder()) {
        const sonet_inject::AlarmSpec& entry = sonet_inject::AlarmOf(alarm);
        // The record may flag several alarms; the first one in OneAlarmOrder wins and the rest are
        // not shown. Offsets count from the start of the record and the alarm bytes begin at 8, so
        // offset 11 is element 3.
        if (m_record.alarms[static_cast<std::size_t>(entry.offset - 8)] == 1) {
            ShowAlarmSelection(alarm);
            return;
        }
    }
    ShowAlarmSelection(-1);
}

// Switches everything alike, without looking at m_states or at empty lists; OnLockReleased
// therefore applies those rules again.
void CzvtSonetInjectDlg::SetDataControlsEnabled(bool enable) {
    using namespace sonet_inject;
    for (const AlarmSpec& alarm : Alarms()) {
        EnableControl(AlarmButtonId(alarm.alarm), enable);
    }
    for (int id : {IDC_RATE, IDC_MANUAL_ERROR, IDC_AMOUNT, IDC_GENERATION_ERROR, IDC_GENERATION_ON,
                   IDC_SEND_ERROR}) {
        EnableControl(id, enable);
    }
}

void CzvtSonetInjectDlg::OnLockReleased() {
    // Availability is restored first, then the lists. Refilling empties the combo boxes, so the
    // generation kind has to be selected again from the record at the end.
    ApplyAvailability();
    FillLists();
    Control<CCustomComboBox>(sonet_inject::IDC_GENERATION_ERROR)
        .SelectByItemData(m_record.rateErrorType);
}

void CzvtSonetInjectDlg::Send(std::uint32_t changeCode) {
    if (m_pUDS == nullptr) {
        return;
    }
    // The whole record goes out with every request, and the change word tells which part was
    // changed. Callers must therefore have written their fields before calling.
    m_record.changeWord = changeCode;
    RunRequest([this] { m_pUDS->SetSonetOverheadInject(m_record); });
}

void CzvtSonetInjectDlg::OnAlarmClick(int alarm) {
    using namespace sonet_inject;
    const AlarmSpec& entry = AlarmOf(alarm);
    // The toggle's value is read as the state the click has produced, then copied to this alarm's
    // byte; the other alarm bytes are left untouched.
    const bool pressed = Control<CTvkBttn>(AlarmButtonId(alarm)).GetValue() != 0;
    m_record.alarms[static_cast<std::size_t>(entry.offset - 8)] = pressed ? 1 : 0;
    ShowAlarmSelection(pressed ? alarm : -1);
    Send(AlarmBit(entry));
}

void CzvtSonetInjectDlg::OnSendError() {
    using namespace sonet_inject;
    const int code = Control<CCustomComboBox>(IDC_MANUAL_ERROR).GetSelectedItemData();
    const int amount = Control<CCustomComboBox>(IDC_AMOUNT).GetCurSel();
    // With no error kind or no amount selected nothing is sent, and the record stays unchanged.
    if (code < 0 || amount < 0) {
        return;
    }
    m_record.manualErrorType = static_cast<BYTE>(code);
    // The list starts at 1, so index 4 is stored as an amount of 5.
    m_record.manualErrorAmount = static_cast<BYTE>(amount + 1);
    Send(kManualCode);
}

void CzvtSonetInjectDlg::OnGenerationChange() {
    const int code = SelectedGenerationCode();
    if (code < 0) {
        return;
    }
    // This runs for the On/Off button and for a newly chosen error kind, so a change of kind is
    // sent even while generation is off, with the flag at 0.
    m_record.rateGeneration =
        Control<CTvkBttn>(sonet_inject::IDC_GENERATION_ON).GetValue() != 0 ? 1 : 0;
    m_record.rateErrorType = static_cast<BYTE>(code);
    if (static_cast<std::size_t>(code) < sonet_inject_dlg::kRateWords) {
        // The rate is packed from the members, which must already belong to the selected code.
        m_record.errorRates[static_cast<std::size_t>(code)] = PackRate();
    }
    Send(kGenerationCode);
    SetDlgItemText(sonet_inject::IDC_RATE, m_rateText);
}

void CzvtSonetInjectDlg::OnRateClick() {
    using namespace sonet_inject;
    const int code = SelectedGenerationCode();
    bool offerContinuous = false;
    // Decides whether a click opens the picker at all: kinds that are generated continuously only
    // return without it, and B3 in generation row 2 gets it without the continuous choice.
    if ((code == kB1 || code == kB2) && !m_bLowRate) {
        offerContinuous = true;
    } else if (code == kB3 && HasTest() && !IsB3ContinuousOnly(m_type)) {
        if (m_generationRow == 2) {
            m_continuous = FALSE;
        } else {
            offerContinuous = true;
        }
    } else {
        return;
    }
    // The picker works on copies, so cancelling leaves the current digits in place.
    unsigned digit = m_digit;
    unsigned tenths = m_tenths;
    unsigned exponent = m_exponent;
    // A null last argument stands for a kind that has no continuous choice to offer.
    CChangeRateDlg picker(this, &digit, &tenths, &exponent,
                          offerContinuous ? &m_continuous : nullptr);
    // The upper limit is looked up per error code in the record, while the lower limit is the same
    // for all kinds.
    picker.SetMaxRate(m_record.table105[static_cast<std::size_t>(code)]);
    picker.SetMinRate(kLowestRate);
    // Published only for the duration of DoModal so that CloseChildDialog can end it; it points to
    // a local and is cleared before any return.
    m_pRatePicker = &picker;
    const int result = picker.DoModal();
    m_pRatePicker = nullptr;
    if (result != IDOK) {
        return;
    }
    m_digit = digit;
    m_tenths = tenths;
    m_exponent = exponent;
    m_rateText = m_continuous ? "Continuous" : rate::TextOf(m_digit, m_tenths, m_exponent);
    // With generation off nothing is sent: only the members and the text change, and
    // OnGenerationChange packs from those same members.
    if (Control<CTvkBttn>(IDC_GENERATION_ON).GetValue() != 0) {
        m_record.rateErrorType = static_cast<BYTE>(code);
        if (static_cast<std::size_t>(code) < sonet_inject_dlg::kRateWords) {
            m_record.errorRates[static_cast<std::size_t>(code)] = PackRate();
        }
        m_record.rateGeneration = 1;
        Send(kPickedRateCode);
    }
    SetDlgItemText(IDC_RATE, m_rateText);
    // The rate is recorded in lower case, so "Continuous" is reported as "continuous" while the
    // panel keeps its capital.
    std::string recorded = m_rateText;
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(recorded.begin(), recorded.end(), recorded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ReportValue(IDC_RATE_RECORD, recorded);
}
