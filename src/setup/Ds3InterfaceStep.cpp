/*
 * Moves four DS3 connector settings between combo boxes and one working record, m_record.
 * ReadRecord fills the record from the data object or the staged block, and ShowRecord then copies
 * it to the combos. A user's selection goes the other way through OnSelected, which stores the
 * code, marks the changed field and sends the record while Live() holds. Otherwise the change
 * waits in m_record until StoreStaged writes it out.
 */
#include "src/setup/Ds3InterfaceStep.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/Ds1Texts.h"
#include "src/text/Ds3Texts.h"

namespace ds3_interface_step {

using setup::CzvtDS3Config;
using ui::ControlTemplate;
using ui::Ctl;

// Block type and variant together address the staged copy. ReadRecord and StoreStaged must use the
// same pair, or the step would not read back what it stored.
constexpr int kBlockType = 1;
constexpr int kVariant = 0;
constexpr int kSlot = 1;
constexpr int kChoiceStep = 265;

constexpr ControlTemplate kControls[] = {
    {CzvtDS3Config::IDC_TITLE,
     Ctl::TvkLabel,
     "DS3 Interface Configuration",
     0,
     false,
     {8, 6, 254, 14}},
    {CzvtDS3Config::IDC_TERM_LABEL, Ctl::TvkLabel, "Rx Termination:", 0, false, {8, 30, 110, 12}},
    {CzvtDS3Config::IDC_TERM, Ctl::Combo, "", 0, false, {130, 28, 110, 14}},
    {CzvtDS3Config::IDC_LOOP_LABEL, Ctl::TvkLabel, "LoopThrough", 0, false, {8, 50, 110, 12}},
    {CzvtDS3Config::IDC_LOOP, Ctl::Combo, "", 0, false, {130, 48, 110, 14}},
    {CzvtDS3Config::IDC_LBO_LABEL, Ctl::TvkLabel, "LBO", 0, false, {8, 70, 110, 12}},
    {CzvtDS3Config::IDC_LBO, Ctl::Combo, "", 0, false, {130, 68, 110, 14}},
    {CzvtDS3Config::IDC_CLOCK_LABEL, Ctl::TvkLabel, "Clock Mode", 0, false, {8, 90, 110, 12}},
    {CzvtDS3Config::IDC_CLOCK, Ctl::Combo, "", 0, false, {130, 88, 110, 14}},
    {1060, Ctl::TvkButton, "Default", 0, false, {8, 118, 46, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {70, 118, 46, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {122, 118, 46, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {174, 118, 46, 18}},
    {1322, Ctl::TvkButton, "Finish", 0, false, {226, 118, 46, 18}},
};
constexpr ui::DialogTemplate kTemplate{CzvtDS3Config::IDD, 280, 142, kControls,
                                       ui::DlgKind::Popup, 0,   ""};

// The rows hold plain control ids: 1870, 1051, 1054 and 2146 are the termination, LBO,
// loop-through and clock combos. Renumbering an IDC_ constant means changing its row here too.
constexpr ui::HelpRow kHelp[] = {
    {1870, 0x23001}, {1051, 0x23002}, {1054, 0x23003},
    {2146, 0x23004}, {1060, 0x23005}, {1322, 0x23006},
};

// The closing -1 ends the list and is no choice, so these give two and three items, the counts
// ShowRecord checks against.
constexpr std::int32_t kTwo[] = {0, 1, -1};
constexpr std::int32_t kThree[] = {0, 1, 2, -1};

} // namespace ds3_interface_step

namespace setup {

CzvtDS3Config::CzvtDS3Config(const StepArgs& args)
    : CSetupStepFrame(ds3_interface_step::kTemplate, args) {
    for (int id : {IDC_TERM, IDC_LOOP, IDC_LBO, IDC_CLOCK}) {
        // The id is captured by value because the loop variable is gone by the time a command
        // arrives.
        MapCommand(id, CBN_SELCHANGE, [this, id] { OnSelected(id); });
    }
    CreateStep();
}

void CzvtDS3Config::InitStep() {
    using namespace ds3_interface_step;
    SetWindowContextHelpId(IDD);
    SetHelpTable(kHelp, 0x23000, 0, {});
    for (int id : {IDC_TERM, IDC_LOOP, IDC_LBO, IDC_CLOCK}) {
        GivePageFont(id);
    }
    // For termination, LBO and loop-through the item's position is the code kept in the record, so
    // reordering these lists would change what a selection means. The clock combo goes by item
    // data instead.
    Combo(IDC_TERM).FillFromTextIds(kTwo, g_strDs3RxTermination);
    Combo(IDC_LBO).FillFromTextIds(kThree, g_strDs3Lbo);
    Combo(IDC_LOOP).FillFromTextIds(kTwo, g_strOnOff);
    Combo(IDC_CLOCK).FillFromTextIds(kThree, g_strClockSources);
}

void CzvtDS3Config::ApplyStepCaptions() {
    const bool sdh = Data() != nullptr && Data()->GetNamingMode() == 1;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(sdh ? g_strInterfaceConfigTitlesSdh.Text(1)
                                                  : g_strInterfaceConfigCaptions.Text(1));
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(9));
    Control<CTvkStatic>(IDC_LBO_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(8));
}

bool CzvtDS3Config::Live() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(ds3_interface_step::kSlot) != 0;
}

void CzvtDS3Config::ReadRecord() {
    using namespace ds3_interface_step;
    if (Live()) {
        // Live without a data object leaves m_record as it was; the staged block is not used as a
        // substitute.
        if (Data() != nullptr) {
            Data()->GetDS3ConnectorConfig(m_record, 0);
        }
        return;
    }
    ReadStaged(kBlockType, kVariant,
               std::span<BYTE>(reinterpret_cast<BYTE*>(&m_record), sizeof m_record));
}

void CzvtDS3Config::ShowRecord() {
    // The comparison is made unsigned, before the cast, so a large code cannot turn into a valid
    // index. With three items, code 2 selects the last one, while code 3 gives -1 and leaves the
    // combo without a selection.
    const auto index = [](DWORD code, int count) {
        return code < static_cast<DWORD>(count) ? static_cast<int>(code) : -1;
    };
    Combo(IDC_LBO).SetCurSel(index(m_record.lineBuildOut, 3));
    Combo(IDC_LOOP).SetCurSel(index(m_record.loopback, 2));
    Combo(IDC_TERM).SetCurSel(index(m_record.receiveTermination, 2));
    GetDlgItem(IDC_LBO)->EnableWindow(TRUE);
    const bool offered = Combo(IDC_CLOCK).SelectByItemData(m_record.clockMode) == 1;
    UpdateData(FALSE);
    // The stored clock mode is not in the list, so the record takes over the item the combo shows
    // instead. Live, that correction is sent at once; otherwise it stays in m_record until
    // StoreStaged.
    if (!offered) {
        Disarm();
        m_record.clockMode = static_cast<BYTE>(Combo(IDC_CLOCK).GetSelectedItemData());
        m_record.changedMask = 8;
        if (Live() && Data() != nullptr) {
            Data()->SetDS3ConnectorConfig(m_record);
        }
    }
}

void CzvtDS3Config::OnSelected(int control) {
    auto& combo = Combo(control);
    const int index = combo.GetCurSel();
    if (index < 0) {
        return;
    }
    Disarm();
    // The mask is assigned, not or-ed, so the record names just the latest change: 1 line
    // build-out, 2 loop-through, 4 termination, 8 clock mode.
    switch (control) {
    case IDC_LBO:
        m_record.lineBuildOut = static_cast<DWORD>(index);
        m_record.changedMask = 1;
        break;
    case IDC_LOOP:
        m_record.loopback = static_cast<DWORD>(index);
        m_record.changedMask = 2;
        break;
    case IDC_TERM:
        m_record.receiveTermination = static_cast<BYTE>(index);
        m_record.changedMask = 4;
        GetDlgItem(IDC_LBO)->EnableWindow(TRUE);
        break;
    // Of the four mapped combos the clock is the one left. A further combo mapped to OnSelected
    // needs its own case, or its value would be stored as the clock mode.
    default:
        m_record.clockMode = static_cast<BYTE>(combo.GetSelectedItemData());
        m_record.changedMask = 8;
        break;
    }
    if (Live() && Data() != nullptr) {
        Data()->SetDS3ConnectorConfig(m_record);
    }
}

void CzvtDS3Config::StoreStaged() {
    WriteStaged(ds3_interface_step::kBlockType, ds3_interface_step::kVariant,
                std::span<const BYTE>(reinterpret_cast<const BYTE*>(&m_record), sizeof m_record));
}

bool CzvtDS3Config::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(ds3_interface_step::kChoiceStep, 1, 1);
    }
    return true;
}

bool CzvtDS3Config::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(ds3_interface_step::kChoiceStep, 14, 1);
    }
    return true;
}

void CzvtDS3Config::RestoreDefault() {
    // m_record is not touched here, so the defaults reach the combos through a later ReadRecord
    // and ShowRecord.
    if (Data() != nullptr) {
        Data()->RestoreDefaultDS3ConnectorConfig();
    }
}

// A disabled Finish takes no click: the window follows the look.
void CzvtDS3Config::EnableFinish(bool enable) {
    EnableButton(ButtonIds().finish, enable);
    if (CWnd* finish = GetDlgItem(ButtonIds().finish)) {
        finish->EnableWindow(enable);
    }
}

void CzvtDS3Config::UpdateFinishEnable() {
    // Without a host Finish is disabled.
    EnableFinish(Host() != nullptr && Host()->IsChoiceAllowed(1, 0, -1, -1) != 0);
}

} // namespace setup
