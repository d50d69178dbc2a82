/*
 * Edits one DS1 connector record through five combo boxes. ReadRecord fills the record from the
 * connector data when Live() holds and from the staged block otherwise, and ShowRecord then puts
 * it into the combos. Each change handler writes one field back and calls Changed, which sends the
 * record out at once in the live case. StoreStaged writes the same record to the staged block. The
 * build-out list contains separators, so its handler also needs the last valid position kept in
 * m_lastLbo.
 */
#include "src/setup/Ds1InterfaceStep.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/Ds1Texts.h"

#include <cstring>
#include <vector>

namespace ds1_interface_step {

using setup::CzvtDS1Config;
using ui::ControlTemplate;
using ui::Ctl;

// Block type and variant select the staged block; ReadRecord and StoreStaged must use the same
// pair.
constexpr int kBlockType = 0;
constexpr int kVariant = 0;
constexpr int kSlot = 0;
constexpr int kChoiceStep = 265;
// Receiver input codes as held in the record and the combo's item data, not list positions.
constexpr int kBridge = 0;
constexpr int kTerm = 1;
constexpr int kBridgeRefusingType = 50;
constexpr int kSeparator = 255;

constexpr ControlTemplate kControls[] = {
    {CzvtDS1Config::IDC_TITLE,
     Ctl::TvkLabel,
     "DS1 Interface Configuration",
     0,
     false,
     {8, 6, 254, 14}},
    {CzvtDS1Config::IDC_INPUT_LABEL, Ctl::TvkLabel, "Rx Termination", 0, false, {8, 30, 90, 12}},
    {CzvtDS1Config::IDC_INPUT, Ctl::Combo, "", 0, false, {100, 28, 160, 14}},
    {CzvtDS1Config::IDC_LOOP_LABEL, Ctl::TvkLabel, "LoopThrough", 0, false, {8, 50, 90, 12}},
    {CzvtDS1Config::IDC_LOOP, Ctl::Combo, "", 0, false, {100, 48, 160, 14}},
    {CzvtDS1Config::IDC_LBO_LABEL, Ctl::TvkLabel, "LBO", 0, false, {8, 70, 90, 12}},
    {CzvtDS1Config::IDC_LBO, Ctl::Combo, "", 0, false, {100, 68, 160, 14}},
    {CzvtDS1Config::IDC_CLOCK_LABEL, Ctl::TvkLabel, "Clock Mode", 0, false, {8, 90, 90, 12}},
    {CzvtDS1Config::IDC_CLOCK, Ctl::Combo, "", 0, false, {100, 88, 160, 14}},
    {CzvtDS1Config::IDC_OUTPUT_LABEL, Ctl::TvkLabel, "Tx Output", 0, true, {8, 108, 90, 12}},
    {CzvtDS1Config::IDC_OUTPUT, Ctl::Combo, "", ui::style::kDisabled, true, {100, 106, 160, 14}},
    {1060, Ctl::TvkButton, "Default", 0, false, {8, 118, 46, 18}},
    {1330, Ctl::TvkButton, "Cancel", 0, false, {70, 118, 46, 18}},
    {1769, Ctl::TvkButton, "Back", 0, false, {122, 118, 46, 18}},
    {4240, Ctl::TvkButton, "Next", 0, false, {174, 118, 46, 18}},
    {1322, Ctl::TvkButton, "Finish", 0, false, {226, 118, 46, 18}},
};
constexpr ui::DialogTemplate kTemplate{CzvtDS1Config::IDD, 280, 142, kControls,
                                       ui::DlgKind::Popup, 0,   ""};

constexpr ui::HelpRow kHelp[] = {
    {1057, 0x22001}, {1051, 0x22002}, {1054, 0x22003},
    {2143, 0x22004}, {1060, 0x22005}, {1322, 0x22006},
};

// List order is not code order: code 5 is item 0 and code 0 is item 6. The separators, items 1 and
// 5, are neither adjacent nor at an end of the list, and Ds1LboLanding relies on this to land on a
// real item.
constexpr setup::LboItem kLbo[] = {
    {"Standard,TX:0.0dBdsx", 5},           {"------Cable-Simulation-----", kSeparator},
    {"2000ft, TX: -7.5 dBdsx", 6},         {"4000ft, TX: -15.0 dBdsx", 7},
    {"6000ft, TX: -22.5 dBdsx", 8},        {"-----Pre-Amplification-----", kSeparator},
    {"Reach:000-133ft, TX: +0.6dBdsx", 0}, {"Reach:133-266ft, TX: +1.2dBdsx", 1},
    {"Reach:266-399ft, TX: +1.8dBdsx", 2}, {"Reach:399-533ft, TX: +2.4dBdsx", 3},
    {"Reach:533-655ft, TX: +3.0dBdsx", 4},
};

// Each list ends with -1. The order here is the display order, so code 1 comes first and code 0
// last.
constexpr std::int32_t kInputs[] = {1, 2, 0, -1};
constexpr std::int32_t kInputsWithoutBridge[] = {1, 2, -1};
constexpr std::int32_t kClocks[] = {0, 1, 2, -1};
constexpr std::int32_t kOnOff[] = {0, 1, -1};

} // namespace ds1_interface_step

namespace setup {

std::span<const LboItem> Ds1LboItems() {
    return ds1_interface_step::kLbo;
}

// Going from item 0 to separator 1 lands on 2. Going from item 2 up to 1 would land on 2 again, so
// it steps back to 0. Without that case the arrow keys could not pass a separator upwards.
int Ds1LboLanding(int chosen, int previous) {
    const auto items = Ds1LboItems();
    // The range tests must precede the lookup; an empty selection (-1) is returned as it is, and
    // OnLbo rejects it.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= items.size() ||
        items[static_cast<std::size_t>(chosen)].code != ds1_interface_step::kSeparator) {
        return chosen;
    }
    const int next = chosen + 1;
    return next == previous ? chosen - 1 : next;
}

CzvtDS1Config::CzvtDS1Config(const StepArgs& args)
    : CSetupStepFrame(ds1_interface_step::kTemplate, args) {
    MapCommand(IDC_LBO, CBN_SELCHANGE, [this] { OnLbo(); });
    MapCommand(IDC_LOOP, CBN_SELCHANGE, [this] { OnLoop(); });
    MapCommand(IDC_INPUT, CBN_SELCHANGE, [this] { OnInput(); });
    MapCommand(IDC_OUTPUT, CBN_SELCHANGE, [this] { OnOutput(); });
    MapCommand(IDC_CLOCK, CBN_SELCHANGE, [this] { OnClock(); });
    // Called from this constructor's body, so any virtual call it makes reaches the overrides of
    // this class; during base construction it would not.
    CreateStep();
}

void CzvtDS1Config::InitStep() {
    using namespace ds1_interface_step;
    SetWindowContextHelpId(IDD);
    SetHelpTable(kHelp, 0x22000, 0, {});
    auto& lbo = Combo(IDC_LBO);
    for (const LboItem& item : kLbo) {
        const int index = lbo.AddString(item.text);
        // The record code travels as item data because the position cannot stand for it;
        // ShowRecord and OnLbo both read it back.
        lbo.SetItemData(index, static_cast<std::uintptr_t>(item.code));
    }
    for (int id : {IDC_LBO, IDC_LOOP, IDC_INPUT, IDC_OUTPUT, IDC_CLOCK}) {
        GivePageFont(id);
    }
    // Stand-alone, a test that takes the DS1 as a bridge-refusing type leaves "Bridge" out.
    const bool refuseBridge =
        Mode() == 0 && Host() != nullptr && Host()->FindTestWithType(kBridgeRefusingType) != 0;
    Combo(IDC_INPUT).FillFromTextIds(refuseBridge ? kInputsWithoutBridge : kInputs,
                                     g_strDs1RxTermination);
    Combo(IDC_CLOCK).FillFromTextIds(kClocks, g_strClockSources);
    Combo(IDC_LOOP).FillFromTextIds(kOnOff, g_strDs1LoopThrough);
    auto& output = Combo(IDC_OUTPUT);
    // Here the position is the record value: 0 is -7.5 dB, 1 is 0 dB and 2 is -15 dB. Reordering
    // the texts would change what OnOutput stores.
    for (const char* text : {"-7.5 dB", "0 dB (DSX)", "-15 dB"}) {
        output.AddString(text);
    }
}

void CzvtDS1Config::ApplyStepCaptions() {
    // Without data the title falls back to the non-SDH wording.
    const bool sdh = Data() != nullptr && Data()->GetNamingMode() == 1;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(sdh ? g_strInterfaceConfigTitlesSdh.Text(0)
                                                  : g_strInterfaceConfigCaptions.Text(0));
    Control<CTvkStatic>(IDC_INPUT_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(7));
    Control<CTvkStatic>(IDC_LOOP_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(9));
    Control<CTvkStatic>(IDC_LBO_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(8));
    Control<CTvkStatic>(IDC_OUTPUT_LABEL).SetCaption(g_strInterfaceConfigCaptions.Text(6));
}

// Chooses between connector and staged block. It is evaluated anew at each call, and without a
// host it is false.
bool CzvtDS1Config::Live() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(ds1_interface_step::kSlot) != 0;
}

void CzvtDS1Config::ReadRecord() {
    using namespace ds1_interface_step;
    if (Live()) {
        // In the live case without data the record keeps its present content; the staged block is
        // not consulted.
        if (Data() != nullptr) {
            Data()->GetDS1ConnectorConfig(m_record, 0);
        }
        return;
    }
    // The block is copied byte for byte over the record, so the record's layout is also the staged
    // format.
    ReadStaged(kBlockType, kVariant,
               std::span<BYTE>(reinterpret_cast<BYTE*>(&m_record), sizeof m_record));
}

void CzvtDS1Config::ShowRecord() {
    auto& lbo = Combo(IDC_LBO);
    // Stays -1 when no item carries the record's code, and the combo then shows no selection.
    m_lastLbo = -1;
    for (int i = 0; i < lbo.GetCount(); ++i) {
        if (static_cast<int>(lbo.GetItemData(i)) == m_record.lineBuildOut) {
            m_lastLbo = i;
            break;
        }
    }
    lbo.SetCurSel(m_lastLbo);
    // An out-of-range byte shows as no selection, while the record keeps the byte until the user
    // picks an item.
    Combo(IDC_LOOP).SetCurSel(m_record.loopback < 2 ? m_record.loopback : -1);
    Combo(IDC_OUTPUT).SetCurSel(m_record.transmitLevel < 3 ? m_record.transmitLevel : -1);
    bool correction = Combo(IDC_INPUT).SelectByItemData(m_record.receiveInput) != 1;
    // The non-short-circuit |= matters: the clock combo must be set even when the input already
    // needs correction.
    correction |= Combo(IDC_CLOCK).SelectByItemData(m_record.clockMode) != 1;
    EnableLboByInput();
    UpdateData(FALSE);
    // If either value was not matched, the record takes over what the combos now show, so that the
    // two agree. A negative item data leaves its field alone.
    if (correction) {
        const int input = Combo(IDC_INPUT).GetSelectedItemData();
        const int clock = Combo(IDC_CLOCK).GetSelectedItemData();
        if (input >= 0) {
            m_record.receiveInput = static_cast<BYTE>(input);
        }
        if (clock >= 0) {
            m_record.clockMode = static_cast<BYTE>(clock);
        }
        // 0x14 is 0x4 for the input plus 0x10 for the clock. In the live case this sends the
        // record merely by showing it.
        Changed(0x14);
    }
}

// Line build-out can be chosen only with input code 1; the other codes, or no selection, disable
// the list.
void CzvtDS1Config::EnableLboByInput() {
    const int input = Combo(IDC_INPUT).GetSelectedItemData();
    GetDlgItem(IDC_LBO)->EnableWindow(input == ds1_interface_step::kTerm);
}

// Every change re-arms the echo guard and goes out at once while the interface is in use.
void CzvtDS1Config::Changed(std::uint32_t word) {
    Disarm();
    // The mask is replaced, not merged, so it names the latest change alone: 0x1 build-out, 0x2
    // loop, 0x4 input, 0x8 output, 0x10 clock.
    m_record.changedMask = word;
    if (Live() && Data() != nullptr) {
        Data()->SetDS1ConnectorConfig(m_record);
    }
}

void CzvtDS1Config::OnLbo() {
    auto& lbo = Combo(IDC_LBO);
    const int landing = Ds1LboLanding(lbo.GetCurSel(), m_lastLbo);
    if (landing < 0 || landing >= lbo.GetCount()) {
        return;
    }
    lbo.SetCurSel(landing);
    // Stored after the move, so that the next choice is compared with the item really selected and
    // not with a separator.
    m_lastLbo = landing;
    m_record.lineBuildOut = static_cast<BYTE>(lbo.GetItemData(landing));
    Changed(0x1);
}

void CzvtDS1Config::OnLoop() {
    const int index = Combo(IDC_LOOP).GetCurSel();
    if (index < 0) {
        return;
    }
    // The list holds 0 and 1 in that order, so the index is also the record value.
    m_record.loopback = static_cast<BYTE>(index);
    Changed(0x2);
}

void CzvtDS1Config::OnInput() {
    using namespace ds1_interface_step;
    const int input = Combo(IDC_INPUT).GetSelectedItemData();
    if (input < 0) {
        return;
    }
    m_record.receiveInput = static_cast<BYTE>(input);
    Changed(0x4);
    if (!Live() && Host() != nullptr) {
        // On the staged path, Finish is disabled when the column's test type is 50 and the input
        // is Bridge, and enabled for other combinations.
        EnableFinish(!(Host()->GetColumnTestType(0, 0) == kBridgeRefusingType && input == kBridge));
    }
    EnableLboByInput();
}

void CzvtDS1Config::OnOutput() {
    const int index = Combo(IDC_OUTPUT).GetCurSel();
    if (index < 0) {
        return;
    }
    m_record.transmitLevel = static_cast<BYTE>(index);
    Changed(0x8);
}

void CzvtDS1Config::OnClock() {
    const int clock = Combo(IDC_CLOCK).GetSelectedItemData();
    if (clock < 0) {
        return;
    }
    // Takes the item data, as ShowRecord selects by it, rather than the list index.
    m_record.clockMode = static_cast<BYTE>(clock);
    Changed(0x10);
}

void CzvtDS1Config::StoreStaged() {
    WriteStaged(ds1_interface_step::kBlockType, ds1_interface_step::kVariant,
                std::span<const BYTE>(reinterpret_cast<const BYTE*>(&m_record), sizeof m_record));
}

// Back and Next open the same dialog, 265, and differ in the second argument: 0 here, 13 for Next.
// Both return true even without a host.
bool CzvtDS1Config::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(ds1_interface_step::kChoiceStep, 0, 1);
    }
    return true;
}

bool CzvtDS1Config::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(ds1_interface_step::kChoiceStep, 13, 1);
    }
    return true;
}

void CzvtDS1Config::RestoreDefault() {
    if (Data() != nullptr) {
        Data()->RestoreDefaultDS1ConnectorConfig();
    }
    UpdateData(FALSE);
}

// A disabled Finish takes no click: the window follows the look.
void CzvtDS1Config::EnableFinish(bool enable) {
    EnableButton(ButtonIds().finish, enable);
    if (CWnd* finish = GetDlgItem(ButtonIds().finish)) {
        finish->EnableWindow(enable);
    }
}

void CzvtDS1Config::UpdateFinishEnable() {
    // Without a host Finish is disabled. OnInput sets the same button by its own test, so the
    // later of the two calls decides.
    EnableFinish(Host() != nullptr && Host()->IsChoiceAllowed(0, 0, -1, -1) != 0);
}

} // namespace setup
