// The rate step of the setup wizard.

#include "src/panels/ethernet/EthernetRateStep.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/EthernetInterfaceTexts.h"
#include "src/text/TextTable.h"

#include <array>
#include <utility>

namespace ethernet_rate_step {

using R = CEthernetRateConfig;
using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate kControls[] = {
    {R::IDC_TITLE,
     Ctl::TvkLabel,
     "Ethernet Interface Configuration Port",
     0,
     false,
     {6, 6, 170, 12}},
    {R::IDC_STEP, Ctl::TvkLabel, "Interface", 0, false, {10, 28, 60, 12}},
    {R::IDC_FAMILY, Ctl::Combo, "", 0, false, {74, 26, 100, 14}},
    {R::IDC_SPEED_LABEL, Ctl::TvkLabel, "Speed", 0, false, {10, 50, 60, 12}},
    {R::IDC_SPEED, Ctl::Combo, "", 0, false, {74, 48, 100, 14}},
    {R::IDC_DUPLEX_LABEL, Ctl::TvkLabel, "Duplex", 0, false, {10, 72, 60, 12}},
    {R::IDC_DUPLEX, Ctl::Combo, "", 0, false, {74, 70, 100, 14}},
    {R::IDC_AUTO,
     Ctl::TvkButton,
     "Auto-Negotiation",
     ui::style::kTvkToggle,
     false,
     {74, 94, 100, 16}},
    {R::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {6, 142, 40, 16}},
    {R::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {50, 142, 40, 16}},
    {R::IDC_NEXT, Ctl::TvkButton, "Next", 0, false, {94, 142, 40, 16}},
    {R::IDC_FINISH, Ctl::TvkButton, "Finish", 0, false, {138, 142, 40, 16}},
};
constexpr ui::DialogTemplate kTemplate{R::IDD, 182, 164, kControls, ui::DlgKind::Popup, 0, ""};

constexpr ui::HelpRow kHelp[] = {
    {1979, 0x4000B}, {1980, 0x4000C}, {1982, 0x4000D}, {1983, 0x4000E},
    {1981, 0x87006}, {4242, 0x87004}, {4238, 0x87005}, {4235, 0x87007},
};

int Value(const setup::StepArgs& args, std::size_t index) {
    return index < args.values.size() ? args.values[index] : 0;
}

void Add(CCustomComboBox& list, const char* text, int data) {
    list.SetItemData(list.AddString(text), static_cast<std::uintptr_t>(data));
}

// Selects the entry of `data`; false (nothing changed) when none has it.
bool SelectData(CCustomComboBox& list, DWORD data) {
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetItemData(i) == data) {
            list.SetCurSel(i);
            return true;
        }
    }
    return false;
}

} // namespace ethernet_rate_step

CEthernetRateConfig::CEthernetRateConfig(const setup::StepArgs& args)
    : CSetupStepFrame(ethernet_rate_step::kTemplate, args,
                      setup::FrameButtonIds{IDC_BACK, IDC_NEXT, IDC_CANCEL, IDC_FINISH, 1060}),
      m_stepCode(ethernet_rate_step::Value(args, 0)),
      m_interface(ethernet_rate_step::Value(args, 1)),
      m_portIndex(ethernet_rate_step::Value(args, 2) == 1 ? 1 : 0),
      m_finishFlag(ethernet_rate_step::Value(args, 3) != 0),
      m_nextFlag(ethernet_rate_step::Value(args, 4) != 0) {
    MapCommand(IDC_FAMILY, CBN_SELCHANGE, [this] { OnFamilyChange(); });
    MapCommand(IDC_SPEED, CBN_SELCHANGE, [this] { OnSpeedChange(); });
    MapCommand(IDC_DUPLEX, CBN_SELCHANGE, [this] { OnDuplexChange(); });
    MapClick(IDC_AUTO, [this] { OnAutoNegotiation(); });
    CreateStep();
}

DWORD CEthernetRateConfig::Speed(int index) const {
    return index == 0 ? m_record.Speed1 : m_record.Speed2;
}

void CEthernetRateConfig::SetSpeed(int index, DWORD speed) {
    if (index == 0) {
        m_record.Speed1 = speed;
    } else {
        m_record.Speed2 = speed;
    }
}

bool CEthernetRateConfig::Chained() const {
    const int column = Host() != nullptr ? Host()->GetCurrentColumn() : -1;
    return m_record.InterfaceMode == 2 &&
           ((column == 4 && m_portIndex == 1 && m_record.Duplex1 == 1) ||
            (column == 5 && m_portIndex == 0 && m_record.Duplex2 == 1));
}

void CEthernetRateConfig::InitStep() {
    SetWindowContextHelpId(IDD);
    SetHelpTable(ethernet_rate_step::kHelp, 0x4000A);
    ApplyStepCaptions();
    for (int id : {IDC_FAMILY, IDC_SPEED, IDC_DUPLEX}) {
        GivePageFont(id);
    }
    if (Data() != nullptr) {
        Data()->GetInterfaceSetup(m_record);
    }
    FillInterfaceList();
    CCustomComboBox& duplex = Combo(IDC_DUPLEX);
    duplex.ResetContent();
    ethernet_rate_step::Add(duplex, "Full Duplex", 0);
    ethernet_rate_step::Add(duplex, "Half Duplex", 1);
    UpdateDuplex();
    Control<CTvkBttn>(IDC_AUTO).SetValue(
        (m_portIndex == 0 ? m_record.AutoNegotiation1 : m_record.AutoNegotiation2) != 0 ? 1 : 0);
}

void CEthernetRateConfig::ApplyStepCaptions() {
    Control<CTvkStatic>(IDC_TITLE).SetCaption(Args().title);
    Control<CTvkStatic>(IDC_STEP).SetCaption(
        g_strWizardChoiceLabels.Text(static_cast<std::size_t>(m_stepCode)));
    Control<CTvkStatic>(IDC_SPEED_LABEL).SetCaption(g_strEthernetInterfaceSetupCaptions.Text(2));
}

void CEthernetRateConfig::UpdateFinishEnable() {
    bool finish = m_finishFlag;
    bool back = true;
    const int column = Host() != nullptr ? Host()->GetCurrentColumn() : -1;
    if ((column == 4 && m_portIndex == 1) || (column == 5 && m_portIndex == 0)) {
        finish = true;
        back = true;
    }
    for (const auto& [id, enable] : {std::pair{IDC_FINISH, finish}, std::pair{IDC_BACK, back}}) {
        if (CWnd* w = GetDlgItem(id)) {
            w->EnableWindow(enable ? TRUE : FALSE);
            Control<CTvkBttn>(id).Enable(enable);
        }
    }
}

void CEthernetRateConfig::FillInterfaceList() {
    using ethernet_rate_step::Add;
    ShowControl(IDC_SPEED, true);
    ShowControl(IDC_SPEED_LABEL, true);
    const int r = Host() != nullptr ? Host()->GetRateInterfaceInt(m_portIndex) : 255;
    const std::uint32_t avail =
        Host() != nullptr
            ? Host()->GetSpeedAvailabilityWords()[static_cast<std::size_t>(m_portIndex)]
            : 0;
    CCustomComboBox& family = Combo(IDC_FAMILY);
    family.ResetContent();
    int v = m_interface;
    switch (v) {
    case 0:
        Add(family, "10/100 BT", 0);
        break;
    case 1:
        Add(family, "10/100/1K", 1);
        if ((r == 0 && (avail & 0x4) != 0 && !Chained()) || (r == 2 && (avail & 0x400) != 0)) {
            Add(family, "Gig-E", 2);
        }
        break;
    case 2:
        Add(family, "10/100/1K", 1);
        Add(family, "Gig-E", 2);
        break;
    default:
        break;
    }
    FillSpeedList(v);
    SelectSpeed();
    if (!ethernet_rate_step::SelectData(family, static_cast<DWORD>(v)) && family.GetCount() > 0) {
        family.SetCurSel(0);
    }
    if (family.GetCurSel() >= 0) {
        v = static_cast<int>(family.GetItemData(family.GetCurSel()));
    }
    const BYTE kind = v == 2 ? 2 : 0;
    if (m_portIndex == 0) {
        m_record.InterfaceKind1 = kind;
    } else {
        m_record.InterfaceKind2 = kind;
    }
    StoreStaged();
    SetChannel(v);
}

void CEthernetRateConfig::FillSpeedList(int choice) {
    using ethernet_rate_step::Add;
    const int r = Host() != nullptr ? Host()->GetRateInterfaceInt(m_portIndex) : 255;
    const std::uint32_t avail =
        Host() != nullptr
            ? Host()->GetSpeedAvailabilityWords()[static_cast<std::size_t>(m_portIndex)]
            : 0;
    const bool chained = Chained();
    CCustomComboBox& speed = Combo(IDC_SPEED);
    speed.ResetContent();
    if (choice == 0 || choice == 1) {
        const std::uint32_t shift = r == 2 ? 8 : 0;
        if (r == 0 || r == 2) {
            if ((avail & (0x1u << shift)) != 0) {
                Add(speed, "10Base-T", 10);
            }
            if ((avail & (0x2u << shift)) != 0) {
                Add(speed, "100Base-T", 100);
            }
            if (choice == 1 && (avail & (0x4u << shift)) != 0 && (r == 2 || !chained)) {
                Add(speed, "1000Base-T", 1000);
            }
        }
    } else if (choice == 2 && !chained) {
        Add(speed, "1000Base-X Optical", 1000);
    }
}

void CEthernetRateConfig::SelectSpeed() {
    CCustomComboBox& speed = Combo(IDC_SPEED);
    if (ethernet_rate_step::SelectData(speed, Speed(m_portIndex))) {
        return;
    }
    // An empty list leaves the speed as it was.
    if (speed.GetCount() > 0) {
        speed.SetCurSel(0);
        SetSpeed(m_portIndex, static_cast<DWORD>(speed.GetItemData(0)));
    }
}

void CEthernetRateConfig::UpdateDuplex() {
    const DWORD speed = Speed(m_portIndex);
    const int column = Host() != nullptr ? Host()->GetCurrentColumn() : -1;
    bool enabled = (speed == 10 || speed == 100) && m_record.InterfaceMode != 1;
    if (m_record.InterfaceMode == 2 &&
        ((m_portIndex == 0 && column == 5 && m_record.Speed2 == 1000) ||
         (m_portIndex == 1 && column == 4 && m_record.Speed1 == 1000))) {
        enabled = false;
    }
    CCustomComboBox& duplex = Combo(IDC_DUPLEX);
    duplex.EnableWindow(enabled ? TRUE : FALSE);
    const BYTE value = m_portIndex == 0 ? m_record.Duplex1 : m_record.Duplex2;
    if (!enabled || !ethernet_rate_step::SelectData(duplex, value)) {
        duplex.SetCurSel(0);
    }
}

void CEthernetRateConfig::SetChannel(int choice) {
    if (Host() != nullptr) {
        Host()->SetChannel(choice, m_portIndex);
    }
}

int CEthernetRateConfig::SelectedFamily() {
    CCustomComboBox& family = Combo(IDC_FAMILY);
    const int selected = family.GetCurSel();
    return selected < 0 ? -1 : static_cast<int>(family.GetItemData(selected));
}

void CEthernetRateConfig::OnFamilyChange() {
    const int choice = SelectedFamily();
    if (choice < 0) {
        return;
    }
    const BYTE kind = choice == 2 ? 2 : 0;
    if (m_portIndex == 0) {
        m_record.InterfaceKind1 = kind;
    } else {
        m_record.InterfaceKind2 = kind;
    }
    if (choice == 1) {
        SetSpeed(m_portIndex, 100);
    }
    StoreStaged();
    SetChannel(choice);
    FillSpeedList(choice);
    SelectSpeed();
    UpdateDuplex();
}

void CEthernetRateConfig::OnSpeedChange() {
    CCustomComboBox& list = Combo(IDC_SPEED);
    const int selected = list.GetCurSel();
    if (selected < 0 || Host() == nullptr) {
        return;
    }
    const DWORD s = static_cast<DWORD>(list.GetItemData(selected));
    const BYTE kind = SelectedFamily() == 2 ? 2 : 0;
    if (m_portIndex == 0) {
        m_record.InterfaceKind1 = kind;
    } else {
        m_record.InterfaceKind2 = kind;
    }
    const auto port = static_cast<std::size_t>(m_portIndex);
    const std::array<std::uint32_t, 2> capability = Host()->GetEthernetCapabilityWords();
    std::array<std::uint32_t, 2> avail = Host()->GetSpeedAvailabilityWords();
    const int column = Host()->GetCurrentColumn();
    const bool secondOfChain =
        (column == 4 && m_portIndex == 1) || (column == 5 && m_portIndex == 0);
    const int r = Host()->GetRateInterfaceInt(m_portIndex);
    const DWORD current = Speed(m_portIndex);
    if (s == 1000 && current != 1000) {
        avail[port] = (capability[port] & 0x4) != 0 ? 0x4 : 0;
        if ((capability[port] & 0x400) != 0) {
            avail[port] |= 0x400;
            if (!secondOfChain && r == 2) {
                m_record.InterfaceMode = 1;
            }
        }
        Host()->SetSpeedAvailabilityWords(avail);
    } else if ((s == 10 || s == 100) && current != 10 && current != 100) {
        avail[port] = (capability[port] & 0x300) != 0 ? 0x300 : 0;
        if ((capability[port] & 0x3) != 0) {
            avail[port] |= 0x3;
            if (!secondOfChain && r == 0) {
                m_record.InterfaceMode = 2;
            }
        }
        Host()->SetSpeedAvailabilityWords(avail);
    }
    if (m_record.InterfaceMode == 2) {
        const int other = 1 - m_portIndex;
        const std::uint32_t cap = capability[static_cast<std::size_t>(other)];
        const DWORD otherSpeed = Speed(other);
        if (((otherSpeed == 10 || otherSpeed == 100) && (cap & 0x3) != 0x3) ||
            (otherSpeed == 1000 && (cap & 0x4) == 0)) {
            SetSpeed(other, s);
            if (other == 0) {
                m_record.InterfaceKind1 = kind;
            } else {
                m_record.InterfaceKind2 = kind;
            }
        }
    }
    SetSpeed(m_portIndex, s);
    StoreStaged();
    UpdateDuplex();
}

void CEthernetRateConfig::OnDuplexChange() {
    CCustomComboBox& list = Combo(IDC_DUPLEX);
    const int selected = list.GetCurSel();
    if (selected < 0) {
        return;
    }
    const auto value = static_cast<BYTE>(list.GetItemData(selected));
    if (m_portIndex == 0) {
        m_record.Duplex1 = value;
    } else {
        m_record.Duplex2 = value;
    }
}

void CEthernetRateConfig::OnAutoNegotiation() {
    const BYTE value = Control<CTvkBttn>(IDC_AUTO).GetValue() != 0 ? 1 : 0;
    if (m_portIndex == 0) {
        m_record.AutoNegotiation1 = value;
    } else {
        m_record.AutoNegotiation2 = value;
    }
}

void CEthernetRateConfig::StoreStaged() {
    if (Data() != nullptr) {
        Data()->SetInterfaceSetup(m_record);
    }
}

bool CEthernetRateConfig::OpenNextTarget() {
    if (Host() == nullptr) {
        return false;
    }
    if (m_nextFlag) {
        Host()->OpenConfigDialog(396, m_portIndex == 0 ? 12 : 23, 1);
    } else {
        Host()->OpenConfigDialog(411, m_portIndex == 0 ? 1 : 2, 1);
    }
    return true;
}

bool CEthernetRateConfig::OpenBackTarget() {
    if (Host() == nullptr) {
        return false;
    }
    const int column = Host()->GetCurrentColumn();
    if (column == 4 && m_portIndex == 1) {
        Host()->OpenConfigDialog(411, 1, 0);
    } else if (column == 5 && m_portIndex == 0) {
        Host()->OpenConfigDialog(411, 2, 0);
    } else {
        Host()->OpenConfigDialog(265, m_portIndex == 0 ? 12 : 23, 0);
    }
    return true;
}
