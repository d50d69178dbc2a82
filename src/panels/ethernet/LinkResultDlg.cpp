// The result dialogs' frame and the throughput dialog.

#include "src/panels/ethernet/LinkResultDlg.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/HelpTable.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkSetupDlg.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/EthernetLinkPerformTexts.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace link_result_dlg {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using R = ethernet_link::CLinkResultDlgBase;

constexpr int kRowTop = 104;
constexpr int kRowStep = 20;

std::vector<ControlTemplate> Controls(const ethernet_link::ResultKind& kind) {
    std::vector<ControlTemplate> c = {
        {1757, Ctl::TvkLabel, kind.title, 0, false, {8, 4, 200, 12}},
        {1137, Ctl::TvkLabel, "Test progress", 0, false, {8, 20, 100, 10}},
        {1925, Ctl::TvkLabel, "Port 10/100", 0, false, {8, 34, 80, 10}},
        {1926, Ctl::TvkLabel, "Speed (Mbps):", 0, false, {8, 46, 70, 10}},
        {4228, Ctl::Static, "", 0, false, {80, 46, 70, 10}},
        {1930, Ctl::TvkLabel, "Packets TX:", 0, false, {8, 58, 70, 10}},
        {4227, Ctl::Static, "", 0, false, {80, 58, 70, 10}},
        {1937, Ctl::TvkLabel, "Packets RX:", 0, false, {8, 70, 70, 10}},
        {4226, Ctl::Static, "", 0, false, {80, 70, 70, 10}},
        {1732, Ctl::TvkLabel, "Port 1000", 0, false, {160, 34, 80, 10}},
        {1927, Ctl::TvkLabel, "Speed (Mbps):", 0, false, {160, 46, 70, 10}},
        {4231, Ctl::Static, "", 0, false, {232, 46, 70, 10}},
        {1931, Ctl::TvkLabel, "Packets TX:", 0, false, {160, 58, 70, 10}},
        {4230, Ctl::Static, "", 0, false, {232, 58, 70, 10}},
        {1934, Ctl::TvkLabel, "Packets RX:", 0, false, {160, 70, 70, 10}},
        {4229, Ctl::Static, "", 0, false, {232, 70, 70, 10}},
        {1771, Ctl::TvkLabel, "Unit:", 0, false, {320, 36, 40, 10}},
        {R::IDC_UNIT, Ctl::Combo, "", 0, false, {362, 34, 110, 12}},
        {1772, Ctl::TvkLabel, "Layer", 0, false, {320, 54, 40, 10}},
        {R::IDC_LAYER, Ctl::Combo, "", 0, false, {362, 52, 110, 12}},
        {1715, Ctl::TvkLabel, "Packet size:", 0, false, {8, 90, 60, 10}},
        {1718, Ctl::TvkLabel, "Status:", 0, false, {72, 90, 150, 10}},
        {R::IDC_TITLE_A, Ctl::TvkLabel, "Results", 0, false, {230, 90, 120, 10}},
        {R::IDC_ABORT, Ctl::TvkButton, "Abort", 0, false, {8, 262, 60, 18}},
        {R::IDC_ACTIVE, Ctl::TvkLabel, "ACTIVE", 0, true, {72, 266, 40, 10}},
        {R::IDC_GRAPH, Ctl::TvkButton, "Graph", 0, !kind.graph, {300, 262, 60, 18}},
        {R::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {420, 262, 60, 18}},
    };
    if (kind.twoDirections) {
        c.push_back(
            {1939, Ctl::TvkLabel, "Slave-to-Master Direction", 0, false, {360, 90, 120, 10}});
    }
    for (std::size_t i = 0; i < 7; ++i) {
        const int y = kRowTop + static_cast<int>(i) * kRowStep;
        c.push_back({ethernet_link::kFrameSizeIds[i],
                     Ctl::Edit,
                     "",
                     st::kEditReadOnly | st::kAlignCenter,
                     false,
                     {8, y, 50, 12}});
        c.push_back(
            {ethernet_link::kStatusIds[i], Ctl::TvkLabel, "", 0, false, {72, y + 1, 150, 10}});
        c.push_back({1940 + static_cast<int>(i), Ctl::Frame, "", 0, false, {230, y - 2, 120, 16}});
        c.push_back(
            {R::IDC_VALUES_A[i], Ctl::TvkLabel, "100000000", 0, false, {236, y + 1, 108, 10}});
        if (kind.twoDirections) {
            c.push_back(
                {1947 + static_cast<int>(i), Ctl::Frame, "", 0, false, {360, y - 2, 120, 16}});
            c.push_back(
                {R::IDC_VALUES_B[i], Ctl::TvkLabel, "100000000", 0, false, {366, y + 1, 108, 10}});
        }
    }
    return c;
}

struct Built {
    std::vector<ControlTemplate> controls;
    ui::DialogTemplate dialog;
};

constexpr const char* kUnits[] = {"bps",      "Kbps",     "Mbps",    "Bytes/s",
                                  "KBytes/s", "MBytes/s", "% Util.", "PPS"};
constexpr const char* kLayers[] = {"1,2,3...", "2,3...", "3..."};

// Caption items of the throughput table by control.
constexpr std::pair<int, std::size_t> kCaptions[] = {
    {1757, 0},  {1137, 1},  {1926, 3},  {1930, 4},  {1937, 5},  {1927, 7},
    {1931, 8},  {1934, 9},  {1715, 10}, {1718, 11}, {1939, 20}, {1697, 21},
    {1840, 22}, {1760, 23}, {1769, 24}, {1771, 25}, {1772, 26},
};

// Rounds half up and holds the value within 32 bits.
DWORD Hold(long double value) {
    if (!std::isfinite(value) || value <= 0.0L) {
        return 0;
    }
    const long double rounded = std::floor(value + 0.5L);
    if (rounded >= 4294967295.0L) {
        return 0xFFFFFFFFu;
    }
    return static_cast<DWORD>(rounded);
}

} // namespace link_result_dlg

namespace ethernet_link {

DWORD ConvertThroughputRate(DWORD rate, DWORD frameRate, DWORD frameSize, DWORD lineRate,
                            DWORD unit, DWORD layer, DWORD vlan) {
    if (frameRate == 0 || frameSize <= 20) {
        return 0;
    }
    long double value = rate;
    const long double size = frameSize;
    if (layer == 1) {
        value = link_result_dlg::Hold(value * size / (size + 20.0L));
    } else if (layer == 2) {
        const long double header = vlan == 1 ? 22.0L : 18.0L;
        value = link_result_dlg::Hold(value * (size - header) / (size + 20.0L));
    }
    switch (unit) {
    case 0:
        return link_result_dlg::Hold(value);
    case 1:
        return link_result_dlg::Hold(value / 1000.0L);
    case 2:
        return link_result_dlg::Hold(value / 1000000.0L);
    case 3:
        return link_result_dlg::Hold(value * 0.125L);
    case 4:
        return link_result_dlg::Hold(value / 8000.0L);
    case 5:
        return link_result_dlg::Hold(value / 8000000.0L);
    case 6:
        return lineRate == 0
                   ? 0
                   : link_result_dlg::Hold(value / (static_cast<long double>(lineRate) * 10000.0L));
    case 7:
        return frameRate;
    default:
        return 0;
    }
}

const ui::DialogTemplate& CLinkResultDlgBase::TemplateOf(const ResultKind& kind) {
    static std::map<int, std::unique_ptr<link_result_dlg::Built>> built;
    auto& slot = built[kind.dialogId];
    if (!slot) {
        slot = std::make_unique<link_result_dlg::Built>();
        slot->controls = link_result_dlg::Controls(kind);
        slot->dialog = ui::DialogTemplate{kind.dialogId,      496, 300,       slot->controls,
                                          ui::DlgKind::Popup, 0,   kind.title};
    }
    return slot->dialog;
}

CLinkResultDlgBase::CLinkResultDlgBase(const ResultKind& kind, CLinkSetupDlgBase& setup)
    : CDialog(TemplateOf(kind), setup.Panel().PopupOwner()), m_kind(kind), m_setup(setup) {
    MapClick(IDC_ABORT, [this] { OnAbort(); });
    MapClick(IDC_BACK, [this] { OnBack(); });
    MapClick(IDC_GRAPH, [] {});
    MapCommand(IDC_UNIT, CBN_SELCHANGE, [this] { OnUnitOrLayerChanged(); });
    MapCommand(IDC_LAYER, CBN_SELCHANGE, [this] { OnUnitOrLayerChanged(); });
}

CLinkResultDlgBase::~CLinkResultDlgBase() = default;

CUpdateDataStruct* CLinkResultDlgBase::DataLayer() const {
    return m_setup.DataLayer();
}
LINK_PERFORM& CLinkResultDlgBase::Record() {
    return m_setup.Record();
}
CEthernetLinkPerformDlg& CLinkResultDlgBase::Panel() {
    return m_setup.Panel();
}

DWORD CLinkResultDlgBase::SelectedData(int listId) {
    auto& list = Control<CCustomComboBox>(listId);
    const int index = list.GetCurSel();
    return index < 0 ? 0 : static_cast<DWORD>(list.GetItemData(index));
}

BOOL CLinkResultDlgBase::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(static_cast<DWORD>(m_kind.dialogId));
    if (DataLayer() != nullptr) {
        DataLayer()->GetLinkPerform(Record());
    }
    m_linkTestIndex = -1;
    if (m_kind.ownerGuard && DataLayer() != nullptr) {
        TEST_CASE_CONFIG config{};
        DataLayer()->GetTestCaseConfig(config, 0);
        uds::ResourceOwnership ownership{};
        ownership.fill(-1);
        DataLayer()->GetResourceOwnership(ownership);
        for (int entry : {11, 12}) {
            const int owner = ownership[static_cast<std::size_t>(entry)];
            const DWORD type = owner == 0 ? config.test1Type : owner == 1 ? config.test2Type : 0;
            if (type >= 61 && type <= 63) {
                m_linkTestIndex = owner;
            }
        }
    } else if (!m_kind.ownerGuard) {
        m_linkTestIndex = 0;
    }
    if (DataLayer() != nullptr) {
        DataLayer()->GetInterfaceSetup(m_interface);
    }
    ShowDirectionColumns();
    UpdateCaptions();
    FillLists();
    if (m_linkTestIndex == 0 || m_linkTestIndex == 1) {
        RefreshResults();
    }
    return TRUE;
}

void CLinkResultDlgBase::OnShowWindow(BOOL show) {
    if (show) {
        UpdateCaptions();
    }
}

void CLinkResultDlgBase::ShowDirectionColumns() {
    const bool both = m_kind.twoDirections && m_interface.InterfaceMode == 0;
    if (!m_kind.twoDirections) {
        return;
    }
    for (std::size_t i = 0; i < 7; ++i) {
        GetDlgItem(IDC_VALUES_B[i])->ShowWindow(both ? SW_SHOW : SW_HIDE);
        GetDlgItem(1947 + static_cast<int>(i))->ShowWindow(both ? SW_SHOW : SW_HIDE);
    }
    GetDlgItem(1939)->ShowWindow(both ? SW_SHOW : SW_HIDE);
}

void CLinkResultDlgBase::UpdateCaptions() {
    for (const auto& [id, item] : link_result_dlg::kCaptions) {
        if (GetDlgItem(id) != nullptr) {
            SetDlgItemText(id, g_strThroughputResultCaptions.Text(item));
        }
    }
    SetDlgItemText(1757, m_kind.title);
    const bool both = m_kind.twoDirections && m_interface.InterfaceMode == 0;
    SetDlgItemText(IDC_TITLE_A, both ? g_strThroughputResultCaptions.Text(19)
                                     : (g_nLanguage == 1 ? "Résultats" : "Results"));
}

void CLinkResultDlgBase::UpdateAbortButton() {
    const bool own = Record().LinkTestRunning == m_kind.runCode;
    GetDlgItem(IDC_ABORT)->EnableWindow(own ? TRUE : FALSE);
    Control<CTvkBttn>(IDC_ABORT).Enable(own);
    GetDlgItem(IDC_ACTIVE)->ShowWindow(own ? SW_SHOW : SW_HIDE);
}

void CLinkResultDlgBase::ShowLinkSummary(const LINK_RESULT_ENTRY& status) {
    if (DataLayer() == nullptr) {
        return;
    }
    TEST_CASE_CONFIG config{};
    DataLayer()->GetTestCaseConfig(config, 0);
    const DWORD type = m_linkTestIndex == 1 ? config.test2Type : config.test1Type;
    const auto show = [this](const std::array<int, 3>& ids, DWORD speed, DWORD tx, DWORD rx) {
        const DWORD values[3] = {speed, tx, rx};
        for (std::size_t i = 0; i < 3; ++i) {
            SetDlgItemText(ids[i], std::to_string(values[i]));
        }
    };
    const auto na = [this](const std::array<int, 3>& ids) {
        for (int id : ids) {
            SetDlgItemText(id, "n/a");
        }
    };
    switch (type) {
    case 61:
        show(IDC_PORT1, status.PortSpeed1, status.PacketsTx1, status.PacketsRx1);
        na(IDC_PORT2);
        break;
    case 62:
        na(IDC_PORT1);
        show(IDC_PORT2, status.PortSpeed2, status.PacketsTx2, status.PacketsRx2);
        break;
    case 63:
        show(IDC_PORT1, status.PortSpeed1, status.PacketsTx1, status.PacketsRx1);
        show(IDC_PORT2, status.PortSpeed2, status.PacketsTx2, status.PacketsRx2);
        break;
    default:
        break;
    }
}

void CLinkResultDlgBase::RefreshResults() {
    if (m_linkTestIndex != 0 && m_linkTestIndex != 1) {
        return;
    }
    CUpdateDataStruct* data = DataLayer();
    for (std::size_t index = 0; index < 7; ++index) {
        ShowResultRow(index);
        if (data != nullptr) {
            LINK_MSG message{};
            data->GetLinkMsg(message, static_cast<DWORD>(m_kind.kind + index));
            message.ResultKey = static_cast<BYTE>(m_kind.kind + index);
            ShowStepStatus(*this, message);
        }
    }
    if (data != nullptr) {
        if (const BYTE* entry = data->GetLinkResultEntry(m_kind.kind)) {
            LINK_RESULT_ENTRY status{};
            std::memcpy(&status, entry, sizeof status);
            ShowLinkSummary(status);
        }
    }
    ShowFrameSizes(*this, Record());
    UpdateAbortButton();
}

void CLinkResultDlgBase::OnLinkEvent(DWORD itemId, void* record) {
    if (m_linkTestIndex != 0 && m_linkTestIndex != 1) {
        return;
    }
    CUpdateDataStruct* data = DataLayer();
    switch (itemId) {
    case 40:
        if (data != nullptr) {
            data->GetInterfaceSetup(m_interface);
        }
        ShowDirectionColumns();
        break;
    case 41:
        UpdateAbortButton();
        break;
    case 50: {
        if (record == nullptr) {
            break;
        }
        LINK_MSG delivered{};
        std::memcpy(&delivered, record, sizeof delivered);
        LINK_MSG cached = delivered;
        if (data != nullptr) {
            data->GetLinkMsg(cached, delivered.ResultKey);
            cached.ResultKey = delivered.ResultKey;
        }
        ShowStepStatus(*this, cached);
        if (delivered.LinkTestFinished != 0) {
            Panel().SetIdle(TRUE);
            Record().LinkTestRunning = 0;
            UpdateAbortButton();
            if (data != nullptr) {
                data->SetLinkPerform(Record());
            }
        }
        break;
    }
    case 53:
        if (record != nullptr) {
            LINK_RESULT_ENTRY status{};
            std::memcpy(&status, record, sizeof status);
            ShowLinkSummary(status);
        }
        break;
    default:
        if (itemId == m_kind.resultItem && record != nullptr) {
            const BYTE index = static_cast<const BYTE*>(record)[17] & 0x0F;
            // An index beyond the seven rows changes no row.
            if (index <= 6) {
                ShowResultRow(index);
            }
        }
        break;
    }
}

void CLinkResultDlgBase::EnableDialog(BOOL enable) {
    EnableWindow(enable);
}

void CLinkResultDlgBase::OnAbort() {
    Panel().SetIdle(TRUE);
    Record().LinkTestRunning = 0;
    UpdateAbortButton();
    if (DataLayer() != nullptr) {
        DataLayer()->SetLinkPerform(Record());
    }
}

void CLinkResultDlgBase::OnBack() {
    EndDialog(IDOK);
    Panel().Page().EnableWindow(TRUE);
    Panel().Host().SetPagesEnabled(TRUE);
    // The setup dialog deletes this dialog: nothing is touched after.
    m_setup.CloseResultDialog();
}

// --- throughput ---------------------------------------------------------------------------------

CEthernetLinkResultThruputDlg::CEthernetLinkResultThruputDlg(CLinkSetupDlgBase& setup)
    : CLinkResultDlgBase(kThroughputResult, setup) {
    Create(setup.Panel().PopupOwner());
}

CEthernetLinkResultThruputDlg::~CEthernetLinkResultThruputDlg() {
    DestroyWindow();
}

void CEthernetLinkResultThruputDlg::FillLists() {
    auto& unit = Control<CCustomComboBox>(IDC_UNIT);
    unit.ResetContent();
    for (std::size_t i = 0; i < std::size(link_result_dlg::kUnits); ++i) {
        unit.SetItemData(unit.AddString(link_result_dlg::kUnits[i]), i);
    }
    auto& layer = Control<CCustomComboBox>(IDC_LAYER);
    layer.ResetContent();
    for (std::size_t i = 0; i < std::size(link_result_dlg::kLayers); ++i) {
        layer.SetItemData(layer.AddString(link_result_dlg::kLayers[i]), i);
    }
    BYTE unitChoice = 2;
    BYTE layerChoice = 0;
    if (DataLayer() != nullptr) {
        if (SaveReportToFile* writer = GetSaveReportToFile(*DataLayer())) {
            unitChoice = writer->m_nThroughputUnit;
            layerChoice = writer->m_nThroughputLayer;
        }
    }
    unit.SetCurSel(unitChoice < unit.GetCount() ? unitChoice : 2);
    layer.SetCurSel(layerChoice < layer.GetCount() ? layerChoice : 0);
}

void CEthernetLinkResultThruputDlg::OnUnitOrLayerChanged() {
    for (std::size_t index = 0; index < 7; ++index) {
        ShowResultRow(index);
    }
    ShowFrameSizes(*this, Record());
    if (DataLayer() != nullptr) {
        if (SaveReportToFile* writer = GetSaveReportToFile(*DataLayer())) {
            writer->m_nThroughputUnit =
                static_cast<BYTE>(Control<CCustomComboBox>(IDC_UNIT).GetCurSel());
            writer->m_nThroughputLayer =
                static_cast<BYTE>(Control<CCustomComboBox>(IDC_LAYER).GetCurSel());
        }
    }
}

void CEthernetLinkResultThruputDlg::ShowResultRow(std::size_t index) {
    THRU_LINK_RESULT entry{};
    if (DataLayer() != nullptr) {
        DataLayer()->GetThruLinkResult(entry, static_cast<DWORD>(0x10 + index));
    }
    SetDlgItemText(kFrameSizeIds[index],
                   entry.FrameSize == 0 ? std::string("--") : std::to_string(entry.FrameSize));
    const DWORD unit = SelectedData(IDC_UNIT);
    const DWORD layer = SelectedData(IDC_LAYER);
    const INTERFACE_SETUP& setup = InterfaceCopy();
    const DWORD vlan = entry.PortIndex == 1 ? setup.VlanEnable2 : setup.VlanEnable1;
    const auto value = [&](BYTE valid, DWORD rate, DWORD frameRate) {
        if (valid == 0) {
            return std::string("--");
        }
        return std::to_string(static_cast<int>(ConvertThroughputRate(
            rate, frameRate, entry.FrameSize, entry.LineRate, unit, layer, vlan)));
    };
    SetDlgItemText(IDC_VALUES_A[index],
                   value(entry.DirectionValid, entry.DirectionRate, entry.DirectionFrameRate));
    SetDlgItemText(IDC_VALUES_B[index],
                   value(entry.DirectionValidB, entry.DirectionRateB, entry.DirectionFrameRateB));
}

// --- kinds whose rows show the status only ------------------------------------------------------

CEthernetLinkResultStatusDlg::CEthernetLinkResultStatusDlg(const ResultKind& kind,
                                                           CLinkSetupDlgBase& setup)
    : CLinkResultDlgBase(kind, setup) {
    Create(setup.Panel().PopupOwner());
}

CEthernetLinkResultStatusDlg::~CEthernetLinkResultStatusDlg() {
    DestroyWindow();
}

void CEthernetLinkResultStatusDlg::ShowResultRow(std::size_t index) {
    SetDlgItemText(IDC_VALUES_A[index], "--");
    if (Kind().twoDirections) {
        SetDlgItemText(IDC_VALUES_B[index], "--");
    }
}

std::unique_ptr<CLinkResultDlgBase> MakeResultDialog(CLinkSetupDlgBase& setup) {
    switch (setup.Family().runCode) {
    case 1:
        return std::make_unique<CEthernetLinkResultThruputDlg>(setup);
    case 2:
        return std::make_unique<CEthernetLinkResultStatusDlg>(kBurstResult, setup);
    case 3:
        return std::make_unique<CEthernetLinkResultStatusDlg>(kFrameLossResult, setup);
    case 4:
        return std::make_unique<CEthernetLinkResultStatusDlg>(kLatencyResult, setup);
    default:
        return std::make_unique<CEthernetLinkResultStatusDlg>(kBertResult, setup);
    }
}

} // namespace ethernet_link
