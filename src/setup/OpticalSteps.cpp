/*
 * Drives the interface page of one optical line: loopback, clock mode and up to two laser
 * switches, for the OC-N and STM rates. Both page classes share one base that edits a single byte
 * record, m_record. The record id passed in picks a rate index, and that index selects the
 * accessors, the staged slot, the title and the help context. While the step is live the record is
 * read from and written to Data(); otherwise it comes from a staged block and goes back there
 * through StoreStaged. A handler changes its byte first, then sets the changed-field code, then
 * calls Apply, so the code sent matches the edit.
 */
#include "src/setup/OpticalSteps.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/Sts192MuxTexts.h"

#include <cstring>

namespace optical_steps {

using setup::CzvtOpticalStep;
using ui::ControlTemplate;
using ui::Ctl;
namespace style = ui::style;

// Record bytes.
constexpr int kCode = 4;
constexpr int kLaser1 = 5;
constexpr int kLoop = 6;
constexpr int kClock = 7;
constexpr int kLaser2 = 10;
// Bit 0 stands for laser 1 and bit 1 for laser 2, so a value of 2 makes BeforeLayout show only the
// second laser's controls.
constexpr int kFitted = 19;
// Changed-field codes.
constexpr BYTE kCodeLaser1 = 1;
// The changed-field codes are separate bits, so one write can name several fields: ShowRecord
// joins loopback and clock as 2 | 4 = 6.
constexpr BYTE kCodeLoop = 2;
constexpr BYTE kCodeClock = 4;
constexpr BYTE kCodeLaser2 = 8;

// The next three constants share the value 3 but index different things: the staged block, the
// column asked of IsChoiceAllowed, and the diagram button that makes an STM step live. Change them
// separately.
constexpr int kOpticalBlock = 3;
constexpr int kOpticalColumn = 3;
constexpr int kOpticalSlot = 3;
constexpr int kChoiceStep = 265;

constexpr std::int32_t kLoopIds[] = {0, 1, -1};
constexpr std::int32_t kClockIds[] = {0, 1, 2, -1};

// The initialisers are positional, so their order must follow the declaration of Ids. The two sets
// share some numbers, such as 4809 and 4271, which is why code has to go through m_idsOf and not
// assume a number belongs to one page.
constexpr CzvtOpticalStep::Ids kOcnIds{1610, 1611, 4806, 2149, 2150, 4808,
                                       4807, 4810, 4809, 4271, 4272};
constexpr CzvtOpticalStep::Ids kStmIds{3030, 3031, 3034, 3032, 3035, 3033,
                                       3036, 4811, 4809, 4271, 4812};
constexpr setup::FrameButtonIds kOcnFrame{};
constexpr setup::FrameButtonIds kStmFrame{1769, 4240, 1330, 3038, 3037};

// One layout for both classes, by role (dialog units).
#define SUI_OPTICAL_CONTROLS(I, F)                                                                 \
    {I.title, Ctl::TvkLabel, "Interface Configuration", 0, false, {8, 6, 314, 14}},                \
        {I.loopLabel, Ctl::TvkLabel, "Physical Loopback:", 0, false, {8, 30, 130, 12}},            \
        {I.loop, Ctl::Combo, "", 0, false, {150, 28, 110, 14}},                                    \
        {I.clockLabel, Ctl::TvkLabel, "Clock Mode", 0, false, {8, 50, 130, 12}},                   \
        {I.clock, Ctl::Combo, "", 0, false, {150, 48, 110, 14}},                                   \
        {I.laser1Label, Ctl::TvkLabel, "Laser", 0, false, {8, 72, 130, 12}},                       \
        {I.laser1, Ctl::TvkButton, "On/Off", style::kTvkToggle, false, {200, 70, 60, 16}},         \
        {I.laser1AtSetup, Ctl::TvkButton, "", style::kTvkToggle, false, {150, 70, 170, 16}},       \
        {I.laser2Label, Ctl::TvkLabel, "Laser", 0, false, {8, 94, 130, 12}},                       \
        {I.laser2, Ctl::TvkButton, "On/Off", style::kTvkToggle, false, {200, 92, 60, 16}},         \
        {I.laser2AtSetup, Ctl::TvkButton, "", style::kTvkToggle, false, {150, 92, 170, 16}},       \
        {F.defaults, Ctl::TvkButton, "Default", 0, false, {10, 122, 52, 18}},                      \
        {F.cancel, Ctl::TvkButton, "Cancel", 0, false, {100, 122, 52, 18}},                        \
        {F.back, Ctl::TvkButton, "Back", 0, false, {158, 122, 52, 18}},                            \
        {F.next, Ctl::TvkButton, "Next", 0, false, {216, 122, 52, 18}},                            \
        {F.finish, Ctl::TvkButton, "Finish", 0, false, {274, 122, 52, 18}},

// Each laser's On/Off button overlaps its at-setup button (x 200 to 260 inside 150 to 320, same
// row). BeforeLayout hides at least one of the pair, so the two are not shown together.
constexpr ControlTemplate kOcnControls[] = {SUI_OPTICAL_CONTROLS(kOcnIds, kOcnFrame)};
constexpr ControlTemplate kStmControls[] = {SUI_OPTICAL_CONTROLS(kStmIds, kStmFrame)};
#undef SUI_OPTICAL_CONTROLS

constexpr ui::DialogTemplate kOcnTemplate{112, 330, 146, kOcnControls, ui::DlgKind::Popup, 0, ""};
constexpr ui::DialogTemplate kStmTemplate{326, 330, 146, kStmControls, ui::DlgKind::Popup, 0, ""};

// Both steps walk one table; controls a step lacks never match.
constexpr ui::HelpRow kHelp[] = {
    {1054, 0x2D001}, {3035, 0x2D002}, {1805, 0x2D003}, {1060, 0x2D004}, {1322, 0x2D005},
};
constexpr DWORD kHelpDefault = 0x2D000;

// What differs between rates: the accessors that read, write and reset the connector record, and
// the index of the page title in g_strInterfaceConfigCaptions.
struct RateAccess {
    uds::Accessor get, set, restore;
    int titleItem;
};

// By rate index 0-3 and 5-8 (4, OC-768, has no step).
const RateAccess* AccessOf(int rate) {
    using A = uds::Accessor;
    // Indexed directly by rate, so the order matters. The Count entry at 4 only keeps the STM
    // rates at 5 to 8.
    static constexpr RateAccess kRates[9] = {
        {A::GetOC3ConnectorConfig, A::SetOC3ConnectorConfig, A::RestoreDefaultOC3ConnectorConfig,
         3},
        {A::GetOC12ConnectorConfig, A::SetOC12ConnectorConfig, A::RestoreDefaultOC12ConnectorConfig,
         4},
        {A::GetOC48ConnectorConfig, A::SetOC48ConnectorConfig, A::RestoreDefaultOC48ConnectorConfig,
         5},
        {A::GetOC192ConnectorConfig, A::SetOC192ConnectorConfig,
         A::RestoreDefaultOC192ConnectorConfig, 17},
        {A::Count, A::Count, A::Count, 0},
        {A::GetSTM1ConnectorConfig, A::SetSTM1ConnectorConfig, A::RestoreDefaultSTM1ConnectorConfig,
         14},
        {A::GetSTM4ConnectorConfig, A::SetSTM4ConnectorConfig, A::RestoreDefaultSTM4ConnectorConfig,
         15},
        {A::GetSTM16ConnectorConfig, A::SetSTM16ConnectorConfig,
         A::RestoreDefaultSTM16ConnectorConfig, 16},
        {A::GetSTM64ConnectorConfig, A::SetSTM64ConnectorConfig,
         A::RestoreDefaultSTM64ConnectorConfig, 18},
    };
    // A null result covers 4 and also the -1 that OpticalRateOfRecord gives for an unknown record,
    // so callers must test the pointer before use.
    return rate >= 0 && rate <= 8 && rate != 4 ? &kRates[rate] : nullptr;
}

// A missing argument reads as 0. As the record kind, 0 matches no rate and leaves m_rate at -1.
int Value(const setup::StepArgs& args, std::size_t index) {
    return index < args.values.size() ? args.values[index] : 0;
}

} // namespace optical_steps

namespace setup {

// True only when the answer is 1 and the text sorts before "1.4.0". The comparison is on
// characters: "1.3.9" differs at '3' against '4' and gives true, while "1.4.0" itself gives false.
// Any other answer gives false whatever the text holds.
bool IsModuleOlderThanLaserSetup(BYTE inventoryAnswer, const std::string& versionText) {
    return inventoryAnswer == 1 && std::strcmp("1.4.0", versionText.c_str()) > 0;
}

// Turns a connector record id into the rate index used by AccessOf and the staged block; 28 gives
// 0 and 118 gives 8. No id yields 4.
int OpticalRateOfRecord(int recordId) {
    switch (recordId) {
    case 28:
        return 0;
    case 29:
        return 1;
    case 30:
        return 2;
    case 31:
        return 3;
    case 89:
        return 5;
    case 90:
        return 6;
    case 91:
        return 7;
    case 118:
        return 8;
    default:
        return -1;
    }
}

// m_rate is computed from m_kind, so m_kind has to be declared ahead of it in the class. Handlers
// are mapped for both button sets because which set is visible is settled later, in BeforeLayout.
CzvtOpticalStep::CzvtOpticalStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                                 const Ids& ids, FrameButtonIds frame)
    : CSetupStepFrame(dialogTemplate, args, frame), m_idsOf(ids),
      m_kind(optical_steps::Value(args, 0)), m_rate(OpticalRateOfRecord(m_kind)) {
    MapCommand(ids.loop, CBN_SELCHANGE, [this] { OnLoopbackSelected(); });
    MapCommand(ids.clock, CBN_SELCHANGE, [this] { OnClockModeSelected(); });
    MapClick(ids.laser1, [this] { OnLaserClicked(1); });
    MapClick(ids.laser2, [this] { OnLaserClicked(2); });
    MapClick(ids.laser1AtSetup, [this] { OnLaserAtSetupClicked(1); });
    MapClick(ids.laser2AtSetup, [this] { OnLaserAtSetupClicked(2); });
}

void CzvtOpticalStep::InitStep() {
    using namespace optical_steps;
    SetWindowContextHelpId(HelpContextOfRate());
    SetHelpTable(kHelp, kHelpDefault);
    // OC-192 and STM-64 have no loopback setting; the hidden list is still filled.
    if (m_rate == 3 || m_rate == 8) {
        ShowControl(m_idsOf.loop, false);
        ShowControl(m_idsOf.loopLabel, false);
    }
    GivePageFont(m_idsOf.loop);
    GivePageFont(m_idsOf.clock);
    // The lists must be filled before ShowRecord runs, since it selects entries by the values held
    // in the record.
    Combo(m_idsOf.loop).FillFromTextIds(kLoopIds, g_strOnOff);
    Combo(m_idsOf.clock).FillFromTextIds(kClockIds, g_strOc192ClockModes);
}

// Finish is enabled only if a host exists and allows this rate; without a host it stays disabled.
void CzvtOpticalStep::UpdateFinishEnable() {
    SetupStepHost* host = Host();
    EnableButton(ButtonIds().finish,
                 host != nullptr &&
                     host->IsChoiceAllowed(optical_steps::kOpticalColumn, m_rate, -1, -1) != 0);
}

// Reads the record first because the fitted bits decide which laser controls appear. Mode 1 uses
// the at-setup buttons, other modes the On/Off buttons, and a laser that is not fitted loses its
// label as well.
void CzvtOpticalStep::BeforeLayout() {
    using namespace optical_steps;
    ReadRecord();
    const bool fitted[2] = {(m_record[kFitted] & 1) != 0, (m_record[kFitted] & 2) != 0};
    const int labels[2] = {m_idsOf.laser1Label, m_idsOf.laser2Label};
    const int onOff[2] = {m_idsOf.laser1, m_idsOf.laser2};
    const int atSetup[2] = {m_idsOf.laser1AtSetup, m_idsOf.laser2AtSetup};
    if (Mode() == 1) {
        bool older = false;
        if (Data() != nullptr) {
            // The module's version texts: "%d.%d.%d" first, the four-number form from byte 24.
            char version[48] = {};
            const BYTE answer = Data()->GetVersionCount(version);
            // Ends the first text inside its 24 bytes, so the comparison cannot run on into the
            // second form that starts at byte 24.
            version[23] = '\0';
            older = IsModuleOlderThanLaserSetup(answer, version);
        }
        for (int i = 0; i < 2; ++i) {
            ShowControl(onOff[i], false);
            // An older module hides both lasers here even when fitted. Without a data object the
            // module counts as not older, so the fitted bits alone decide.
            const bool show = fitted[i] && !older;
            ShowControl(labels[i], show);
            ShowControl(atSetup[i], show);
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            ShowControl(atSetup[i], false);
            ShowControl(labels[i], fitted[i]);
            ShowControl(onOff[i], fitted[i]);
        }
    }
}

void CzvtOpticalStep::ApplyStepCaptions() {
    using namespace optical_steps;
    // With no accessor entry for the rate, the title keeps the caption from the dialog template.
    if (const RateAccess* access = AccessOf(m_rate); access != nullptr) {
        Control<CTvkStatic>(m_idsOf.title)
            .SetCaption(
                g_strInterfaceConfigCaptions.Text(static_cast<std::size_t>(access->titleItem)));
    }
    Control<CTvkStatic>(m_idsOf.loopLabel).SetCaption(g_strInterfaceConfigCaptions.Text(9));
    Control<CTvkStatic>(m_idsOf.laser1Label).SetCaption(g_strInterfaceConfigCaptions.Text(23));
    Control<CTvkStatic>(m_idsOf.laser2Label).SetCaption(g_strInterfaceConfigCaptions.Text(24));
    Control<CTvkBttn>(m_idsOf.laser1AtSetup).SetCaption(g_strInterfaceConfigCaptions.Text(25));
    Control<CTvkBttn>(m_idsOf.laser2AtSetup).SetCaption(g_strInterfaceConfigCaptions.Text(26));
}

void CzvtOpticalStep::ReadRecord() {
    using namespace optical_steps;
    ui::CWaitCursor wait;
    // If the step is live but has no accessor or data object, m_record keeps its earlier contents
    // and the staged block is not used instead.
    if (IsLive()) {
        const RateAccess* access = AccessOf(m_rate);
        if (access != nullptr && Data() != nullptr) {
            uds::Args get;
            get.record = m_record.data();
            Data()->RunAccessor(access->get, get);
        }
    } else {
        ReadStaged(kOpticalBlock, m_rate, m_record);
    }
}

// Puts the record into the controls, then repairs values the lists do not offer. Both buttons of
// each laser are set, so whichever is visible is right.
void CzvtOpticalStep::ShowRecord() {
    using namespace optical_steps;
    CCustomComboBox& loop = Combo(m_idsOf.loop);
    CCustomComboBox& clock = Combo(m_idsOf.clock);
    bool loopOffered = true;
    if (LoopbackByIndex()) {
        // Here the byte is a list position, not item data. loopOffered stays true, so in this form
        // only an unknown clock mode can start the correction below.
        loop.SetCurSel(m_record[kLoop]);
    } else {
        loopOffered = loop.SelectByItemData(m_record[kLoop]) != 0;
    }
    const bool clockOffered = clock.SelectByItemData(m_record[kClock]) != 0;
    Control<CTvkBttn>(m_idsOf.laser1).SetValue(m_record[kLaser1]);
    Control<CTvkBttn>(m_idsOf.laser1AtSetup).SetValue(m_record[kLaser1]);
    Control<CTvkBttn>(m_idsOf.laser2).SetValue(m_record[kLaser2]);
    Control<CTvkBttn>(m_idsOf.laser2AtSetup).SetValue(m_record[kLaser2]);
    UpdateData(FALSE);
    if (CorrectsLoopback()) {
        // One unknown value is enough to take both bytes from the current selections, and the code
        // then names both fields. Otherwise only the clock byte is replaced.
        if (!loopOffered || !clockOffered) {
            m_record[kLoop] = static_cast<BYTE>(loop.GetSelectedItemData());
            m_record[kClock] = static_cast<BYTE>(clock.GetSelectedItemData());
            m_record[kCode] = kCodeLoop | kCodeClock;
            Apply();
        }
    } else if (!clockOffered) {
        m_record[kClock] = static_cast<BYTE>(clock.GetSelectedItemData());
        m_record[kCode] = kCodeClock;
        Apply();
    }
}

// When the step is not live nothing is sent; the change stays in m_record until StoreStaged writes
// it.
void CzvtOpticalStep::Apply() {
    ui::CWaitCursor wait;
    if (IsLive()) {
        Send();
    }
}

void CzvtOpticalStep::Send() {
    const optical_steps::RateAccess* access = optical_steps::AccessOf(m_rate);
    if (access == nullptr || Data() == nullptr) {
        return;
    }
    // Disarming comes before the write, and the whole record goes out, not just the changed byte.
    // kCode must therefore be set before this point.
    Disarm();
    uds::Args set;
    set.source = m_record.data();
    Data()->RunAccessor(access->set, set);
}

void CzvtOpticalStep::OnLoopbackSelected() {
    using namespace optical_steps;
    CCustomComboBox& loop = Combo(m_idsOf.loop);
    // Must read the list the same way ShowRecord sets it, by position or by item data, or the
    // stored byte would select another entry next time.
    const int value = LoopbackByIndex() ? loop.GetCurSel() : loop.GetSelectedItemData();
    m_record[kLoop] = static_cast<BYTE>(value);
    m_record[kCode] = kCodeLoop;
    Apply();
}

void CzvtOpticalStep::OnClockModeSelected() {
    using namespace optical_steps;
    m_record[kClock] = static_cast<BYTE>(Combo(m_idsOf.clock).GetSelectedItemData());
    m_record[kCode] = kCodeClock;
    Apply();
}

void CzvtOpticalStep::OnLaserClicked(int laser) {
    using namespace optical_steps;
    const int id = laser == 1 ? m_idsOf.laser1 : m_idsOf.laser2;
    // Stored before the armed test, so m_record already holds the new state even when the click
    // returns early and sends nothing.
    m_record[laser == 1 ? kLaser1 : kLaser2] =
        static_cast<BYTE>(Control<CTvkBttn>(id).GetValue() != 0 ? 1 : 0);
    // A click made before the echo of the last write re-arms only: nothing is sent.
    if (!IsRefreshArmed()) {
        Arm();
        return;
    }
    Disarm();
    m_record[kCode] = laser == 1 ? kCodeLaser1 : kCodeLaser2;
    Apply();
}

// Only updates the record: no changed-field code and no Apply. The choice leaves the step through
// StoreStaged.
void CzvtOpticalStep::OnLaserAtSetupClicked(int laser) {
    using namespace optical_steps;
    const int id = laser == 1 ? m_idsOf.laser1AtSetup : m_idsOf.laser2AtSetup;
    m_record[laser == 1 ? kLaser1 : kLaser2] =
        static_cast<BYTE>(Control<CTvkBttn>(id).GetValue() != 0 ? 1 : 0);
}

// Uses the same block and rate index as ReadRecord, so a staged edit is found again when the step
// is next read.
void CzvtOpticalStep::StoreStaged() {
    WriteStaged(optical_steps::kOpticalBlock, m_rate, m_record);
}

bool CzvtOpticalStep::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(optical_steps::kChoiceStep, 2, 1);
    }
    return true;
}

// The reset passes no record and does not touch m_record, so the step must read again before it
// can show the defaults.
void CzvtOpticalStep::RestoreDefault() {
    const optical_steps::RateAccess* access = optical_steps::AccessOf(m_rate);
    if (access != nullptr && Data() != nullptr) {
        uds::Args none;
        Data()->RunAccessor(access->restore, none);
    }
}

// --- CzvtOCNConfig
// --------------------------------------------------------------------------------

CzvtOCNConfig::CzvtOCNConfig(const StepArgs& args)
    : CzvtOpticalStep(optical_steps::kOcnTemplate, args, optical_steps::kOcnIds,
                      optical_steps::kOcnFrame) {
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides.
    CreateStep();
}

DWORD CzvtOCNConfig::HelpContextOfRate() const {
    static constexpr DWORD kContexts[4] = {112, 243, 246, 340};
    // Rate 2 gives 246; a rate outside 0 to 3, including -1, falls back to 112.
    return m_rate >= 0 && m_rate <= 3 ? kContexts[m_rate] : 112;
}

bool CzvtOCNConfig::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenSonetSdhMuxDialog();
    }
    return true;
}

// --- CzvtSTMConfig
// --------------------------------------------------------------------------------

CzvtSTMConfig::CzvtSTMConfig(const StepArgs& args)
    : CzvtOpticalStep(optical_steps::kStmTemplate, args, optical_steps::kStmIds,
                      optical_steps::kStmFrame) {
    CreateStep();
}

// An STM step is live only while its diagram button is down. Without a host it works on the staged
// block, so edits are kept but not sent.
bool CzvtSTMConfig::IsLive() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(optical_steps::kOpticalSlot) != 0;
}

DWORD CzvtSTMConfig::HelpContextOfRate() const {
    static constexpr DWORD kContexts[4] = {326, 99995, 99996, 99997};
    // STM rates start at 5, so 5 is subtracted: rate 6 reads entry 1, 99995. Other rates fall back
    // to 326.
    return m_rate >= 5 && m_rate <= 8 ? kContexts[m_rate - 5] : 326;
}

void CzvtSTMConfig::InitStep() {
    CzvtOpticalStep::InitStep();
    ApplyStepCaptions();
}

bool CzvtSTMConfig::OpenNextTarget() {
    if (Host() != nullptr) {
        // Goes to the same choice step as Back, but with 5 in place of 2 as the second argument;
        // the OC-N page opens the multiplex dialog instead.
        Host()->OpenConfigDialog(optical_steps::kChoiceStep, 5, 1);
    }
    return true;
}

} // namespace setup
