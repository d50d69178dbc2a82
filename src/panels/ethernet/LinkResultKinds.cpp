// The back-to-back, frame-loss, latency and BERT result dialogs: each one's rows, lists and
// summary on the frame of CLinkResultDlgBase.

#include "src/panels/ethernet/LinkResultDlg.h"

#include "platform/ui/Controls.h"
#include "src/app/HalfPageBase.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/ChartDlg.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkSetupDlg.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/EthernetLinkPerformTexts.h"
#include "src/text/MeasurementTexts.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace link_result_kinds {

// Each list's items of its text table, and their item data.
// No item carries 8 ("Nb of Packets").
constexpr int kBurstUnitData[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
constexpr int kLayerData[] = {0, 1, 2};
constexpr int kLossUnitItems[] = {0};
constexpr int kLossUnitData[] = {6};
constexpr int kLatencyUnitItems[] = {0, 1, 2, 3};
constexpr int kLatencyUnitData[] = {1, 1000, 1000000, 1000000000};
constexpr int kLatencyModeData[] = {0, 1};
constexpr int kErrorCountData[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kDisplayModeItems[] = {0, 1, 2};
constexpr int kDisplayModeData[] = {1, 2, 3};

std::string Dashes() {
    return "--";
}

std::string Signed(DWORD value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace link_result_kinds

namespace ethernet_link {

// --- back-to-back -------------------------------------------------------------------------------

CEthernetLinkResultBurstDlg::CEthernetLinkResultBurstDlg(CLinkSetupDlgBase& setup)
    : CLinkResultDlgBase(kBurstResult, setup) {
    Create(setup.Panel().PopupOwner());
}

CEthernetLinkResultBurstDlg::~CEthernetLinkResultBurstDlg() {
    DestroyWindow();
}

void CEthernetLinkResultBurstDlg::FillLists() {
    const SaveReportToFile* writer = Writer();
    FillList(IDC_UNIT, g_strEthernetRateUnits, link_result_kinds::kBurstUnitData,
             link_result_kinds::kBurstUnitData, writer != nullptr ? writer->m_nBackToBackUnit : 8,
             false);
    FillList(IDC_LAYER_LIST, g_strEthernetLayers, link_result_kinds::kLayerData,
             link_result_kinds::kLayerData, writer != nullptr ? writer->m_nBackToBackLayer : 0,
             false);
}

void CEthernetLinkResultBurstDlg::OnListChanged(int listId) {
    if (listId != IDC_UNIT && listId != IDC_LAYER_LIST) {
        return;
    }
    for (std::size_t index = 0; index < 7; ++index) {
        ShowResultRow(index);
    }
    ShowFrameSizes(*this, Record());
    if (SaveReportToFile* writer = Writer()) {
        writer->m_nBackToBackUnit = static_cast<BYTE>(SelectedIndex(IDC_UNIT));
        writer->m_nBackToBackLayer = static_cast<BYTE>(SelectedIndex(IDC_LAYER_LIST));
    }
    RedrawChartWith(static_cast<int>(SelectedData(IDC_UNIT)),
                    static_cast<int>(SelectedData(IDC_LAYER_LIST)));
}

void CEthernetLinkResultBurstDlg::ChartArguments(int& unit, int& layer, int& granularity) const {
    auto& self = const_cast<CEthernetLinkResultBurstDlg&>(*this);
    unit = static_cast<int>(self.SelectedData(IDC_UNIT));
    layer = static_cast<int>(self.SelectedData(IDC_LAYER_LIST));
    granularity = 10;
}

void CEthernetLinkResultBurstDlg::ShowResultRow(std::size_t index) {
    BURST_LINK_RESULT entry{};
    if (DataLayer() != nullptr) {
        DataLayer()->GetBurstLinkResult(entry, static_cast<DWORD>(0x20 + index));
    }
    SetDlgItemText(kFrameSizeIds[index], entry.FrameSize == 0 ? link_result_kinds::Dashes()
                                                              : std::to_string(entry.FrameSize));
    const DWORD unit = SelectedData(IDC_UNIT);
    const DWORD layer = SelectedData(IDC_LAYER_LIST);
    const INTERFACE_SETUP& setup = InterfaceCopy();
    const DWORD vlan = entry.PortIndex == 1 ? setup.VlanEnable2 : setup.VlanEnable1;
    const auto value = [&](BYTE valid, double bitRate, double frameRate, double length) {
        if (valid == 0) {
            return link_result_kinds::Dashes();
        }
        return link_result_kinds::Signed(ConvertBurstValue(
            bitRate, frameRate, length, entry.FrameSize, entry.LineRate, unit, layer, vlan));
    };
    SetDlgItemText(IDC_VALUES_A[index], value(entry.DirectionValid, entry.BurstBitRate,
                                              entry.BurstFrameRate, entry.BurstLength));
    SetDlgItemText(IDC_VALUES_B[index], value(entry.DirectionValidB, entry.BurstBitRateB,
                                              entry.BurstFrameRateB, entry.BurstLengthB));
}

// --- frame loss ---------------------------------------------------------------------------------

CEthernetLinkResultFrameLossDlg::CEthernetLinkResultFrameLossDlg(CLinkSetupDlgBase& setup)
    : CLinkResultDlgBase(kFrameLossResult, setup) {
    Create(setup.Panel().PopupOwner());
}

CEthernetLinkResultFrameLossDlg::~CEthernetLinkResultFrameLossDlg() {
    DestroyWindow();
}

void CEthernetLinkResultFrameLossDlg::TakeGranularity(BYTE value) {
    // 0 is "not given"; a step above 100 % leaves the load-step list empty.
    if (value != 0) {
        m_granularity = value;
    }
}

void CEthernetLinkResultFrameLossDlg::FillStepList() {
    auto& list = Control<CCustomComboBox>(IDC_STEP);
    const int position = list.GetCurSel();
    list.ResetContent();
    for (int i = 0; i < 100 / m_granularity; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%d %%", 100 - m_granularity * i);
        list.SetItemData(list.AddString(text), static_cast<std::uintptr_t>(i));
    }
    // The remembered position again; beyond the rebuilt list no step is selected.
    list.SetCurSel(position);
}

void CEthernetLinkResultFrameLossDlg::FillLists() {
    const SaveReportToFile* writer = Writer();
    FillList(IDC_UNIT, g_strFrameLossUnits, link_result_kinds::kLossUnitItems,
             link_result_kinds::kLossUnitData, writer != nullptr ? writer->m_nFrameLossUnit : 6,
             true);
    m_granularity = 10;
    if (DataLayer() != nullptr) {
        FRAME_LOSS_LINK_RESULT first{};
        DataLayer()->GetFrameLossLinkResult(first, 0x30);
        if (first.DirectionValid != 0) {
            TakeGranularity(first.LossGranularity);
        }
        if (first.DirectionValidB != 0) {
            TakeGranularity(first.LossGranularityB);
        }
    }
    FillStepList();
    Control<CCustomComboBox>(IDC_STEP).SelectByItemData(
        writer != nullptr ? writer->m_nFrameLossLayer : 0);
}

void CEthernetLinkResultFrameLossDlg::OnListChanged(int listId) {
    if (listId != IDC_UNIT && listId != IDC_STEP) {
        return;
    }
    for (std::size_t index = 0; index < 7; ++index) {
        ShowResultRow(index);
    }
    ShowFrameSizes(*this, Record());
    if (SaveReportToFile* writer = Writer()) {
        if (listId == IDC_UNIT) {
            writer->m_nFrameLossUnit = static_cast<BYTE>(SelectedData(IDC_UNIT));
        } else {
            writer->m_nFrameLossLayer = static_cast<BYTE>(SelectedData(IDC_STEP));
        }
    }
}

void CEthernetLinkResultFrameLossDlg::ChartArguments(int& unit, int& layer,
                                                     int& granularity) const {
    unit = 0;
    layer = 0;
    granularity = m_granularity;
}

void CEthernetLinkResultFrameLossDlg::ShowResultRow(std::size_t index) {
    FRAME_LOSS_LINK_RESULT entry{};
    if (DataLayer() != nullptr) {
        DataLayer()->GetFrameLossLinkResult(entry, static_cast<DWORD>(0x30 + index));
    }
    SetDlgItemText(kFrameSizeIds[index], entry.FrameSize == 0 ? link_result_kinds::Dashes()
                                                              : std::to_string(entry.FrameSize));
    auto& steps = Control<CCustomComboBox>(IDC_STEP);
    const int selected = steps.GetCurSel();
    const auto value = [&](BYTE valid, BYTE granularity, const BYTE* loss) {
        if (valid == 0) {
            return link_result_kinds::Dashes();
        }
        TakeGranularity(granularity);
        // No step selected (an empty list) shows no value.
        if (selected < 0) {
            return link_result_kinds::Dashes();
        }
        const auto step = static_cast<std::size_t>(steps.GetItemData(selected));
        return step < 100 ? std::to_string(loss[step]) : link_result_kinds::Dashes();
    };
    SetDlgItemText(IDC_VALUES_A[index],
                   value(entry.DirectionValid, entry.LossGranularity, entry.LossPercent));
    SetDlgItemText(IDC_VALUES_B[index],
                   value(entry.DirectionValidB, entry.LossGranularityB, entry.LossPercentB));
}

void CEthernetLinkResultFrameLossDlg::OnResultItem(const BYTE* record, std::size_t index) {
    (void)record;
    ShowResultRow(index);
    FillStepList();
    if (Chart() != nullptr) {
        Chart()->OnResultItem(Kind().resultItem);
    }
}

// --- latency ------------------------------------------------------------------------------------

CEthernetLinkResultLatencyDlg::CEthernetLinkResultLatencyDlg(CLinkSetupDlgBase& setup)
    : CLinkResultDlgBase(kLatencyResult, setup) {
    Create(setup.Panel().PopupOwner());
}

CEthernetLinkResultLatencyDlg::~CEthernetLinkResultLatencyDlg() {
    DestroyWindow();
}

// The iteration's label is the table's last item: "Attempt:", in French "Iteration:". The French
// column gives "Mode:" its own item, so the mode's label does not run into the iteration's.
void CEthernetLinkResultLatencyDlg::UpdateCaptions() {
    const std::pair<int, std::size_t> captions[] = {
        {1757, 0},  {1137, 1},  {1926, 3},  {1930, 4},  {1937, 5},  {1715, 6},
        {1718, 7},  {1734, 15}, {1729, 16}, {1724, 17}, {1726, 18}, {1697, 19},
        {1840, 20}, {1760, 21}, {1769, 22}, {1771, 23}, {1772, 24}, {2418, 25},
    };
    for (const auto& [id, item] : captions) {
        SetDlgItemText(id, g_strLatencyResultCaptions.Text(item));
    }
}

void CEthernetLinkResultLatencyDlg::ShowPortName() {
    std::string name;
    if (DataLayer() != nullptr) {
        TEST_CASE_CONFIG config{};
        DataLayer()->GetTestCaseConfig(config, 0);
        for (DWORD type : {config.test1Type, config.test2Type}) {
            if (type >= 61 && type <= 63) {
                name = type == 61 ? "Port # 1" : type == 62 ? "Port # 2" : "";
                break;
            }
        }
    }
    SetDlgItemText(IDC_PORT_NAME, name);
}

void CEthernetLinkResultLatencyDlg::FillLists() {
    const SaveReportToFile* writer = Writer();
    const int unit = writer != nullptr ? writer->m_nLatencyUnit : 2;
    const int mode = writer != nullptr ? writer->m_nLatencyLayer : 0;
    FillList(IDC_UNIT_LIST, g_strTimeUnits, link_result_kinds::kLatencyUnitItems,
             link_result_kinds::kLatencyUnitData, unit, false);
    FillList(IDC_MODE, g_strLatencyModes, link_result_kinds::kLatencyModeData,
             link_result_kinds::kLatencyModeData, mode, false);
    m_mode = static_cast<BYTE>(SelectedIndex(IDC_MODE));
    ShowPortName();
}

void CEthernetLinkResultLatencyDlg::OnListChanged(int listId) {
    if (listId != IDC_UNIT_LIST && listId != IDC_MODE) {
        return;
    }
    m_mode = static_cast<BYTE>(SelectedIndex(IDC_MODE));
    ShowAllRows();
    ShowFrameSizes(*this, Record());
    if (SaveReportToFile* writer = Writer()) {
        writer->m_nLatencyUnit = static_cast<BYTE>(SelectedIndex(IDC_UNIT_LIST));
        writer->m_nLatencyLayer = m_mode;
    }
    RedrawChartWith(static_cast<int>(SelectedData(IDC_UNIT_LIST)),
                    static_cast<int>(SelectedData(IDC_MODE)));
}

void CEthernetLinkResultLatencyDlg::ChartArguments(int& unit, int& layer, int& granularity) const {
    auto& self = const_cast<CEthernetLinkResultLatencyDlg&>(*this);
    unit = static_cast<int>(self.SelectedData(IDC_UNIT_LIST));
    layer = static_cast<int>(self.SelectedData(IDC_MODE));
    granularity = 10;
}

void CEthernetLinkResultLatencyDlg::ShowResultRow(std::size_t index) {
    LATENCY_LINK_RESULT entry{};
    if (DataLayer() != nullptr) {
        DataLayer()->GetLatencyLinkResult(entry, static_cast<DWORD>(0x40 + index));
    }
    if (entry.DirectionValid != 1) {
        for (int id : {kFrameSizeIds[index], IDC_UTILISATION[index], IDC_MINIMUM[index],
                       IDC_AVERAGE[index], IDC_MAXIMUM[index]}) {
            SetDlgItemText(id, link_result_kinds::Dashes());
        }
        return;
    }
    const DWORD factor = SelectedData(IDC_UNIT_LIST);
    const auto latency = [&](DWORD ticks) {
        return FormatLatency(LatencyValue(ticks, factor, entry.FrameSize, entry.LineRate, m_mode));
    };
    SetDlgItemText(kFrameSizeIds[index], link_result_kinds::Signed(entry.FrameSize));
    SetDlgItemText(IDC_UTILISATION[index], link_result_kinds::Signed(entry.MeasuredUtilization));
    SetDlgItemText(IDC_AVERAGE[index], latency(entry.LatencyAverage));
    SetDlgItemText(IDC_MINIMUM[index], latency(entry.LatencyMinimum));
    SetDlgItemText(IDC_MAXIMUM[index], latency(entry.LatencyMaximum));
}

// --- BERT ---------------------------------------------------------------------------------------

CEthernetLinkResultEtherbertDlg::CEthernetLinkResultEtherbertDlg(CLinkSetupDlgBase& setup)
    : CLinkResultDlgBase(kBertResult, setup) {
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    // Clear has no action.
    MapClick(IDC_CLEAR, [] {});
    Create(setup.Panel().PopupOwner());
}

CEthernetLinkResultEtherbertDlg::~CEthernetLinkResultEtherbertDlg() {
    DestroyWindow();
}

void CEthernetLinkResultEtherbertDlg::UpdateCaptions() {
    const std::pair<int, std::size_t> captions[] = {
        {1757, 0}, {1697, 1}, {1840, 2}, {1760, 3}, {1769, 4},
    };
    for (const auto& [id, item] : captions) {
        SetDlgItemText(id, g_strEtherbertResultCaptions.Text(item));
    }
    SetDlgItemText(1043, "Test progress");
}

void CEthernetLinkResultEtherbertDlg::FillLists() {
    FillList(IDC_ERROR_COUNT, g_strEtherbertErrorCounts, link_result_kinds::kErrorCountData,
             link_result_kinds::kErrorCountData, 0, true);
    FillList(IDC_DISPLAY, g_strEtherbertDisplayModes, link_result_kinds::kDisplayModeItems,
             link_result_kinds::kDisplayModeData, 3, true);
}

void CEthernetLinkResultEtherbertDlg::OnListChanged(int listId) {
    if (listId != IDC_DISPLAY) {
        return;
    }
    ShowAllRows();
    ShowFrameSizes(*this, Record());
}

void CEthernetLinkResultEtherbertDlg::OnSendError() {
    ETHERBERT_COMMAND command{};
    command.ErrorCount = static_cast<WORD>(SelectedData(IDC_ERROR_COUNT));
    command.BertCommand = 1;
    if (DataLayer() != nullptr) {
        DataLayer()->SendEtherbertCommand(command);
    }
}

void CEthernetLinkResultEtherbertDlg::ShowBertRow(const ETHERBERT_LINK_RESULT& entry,
                                                  std::size_t index) {
    if (index > 6) {
        return;
    }
    if (entry.DirectionValid == 0) {
        for (int id :
             {kFrameSizeIds[index], IDC_DATA[index], IDC_HEADER[index], IDC_PATTERN[index]}) {
            SetDlgItemText(id, link_result_kinds::Dashes());
        }
        return;
    }
    const DWORD mode = SelectedData(IDC_DISPLAY);
    const auto shown = [mode](DWORD seconds, DWORD count, double ratio) {
        switch (mode) {
        case 1:
            return link_result_kinds::Signed(seconds);
        case 2:
            return link_result_kinds::Signed(count);
        default: {
            std::string text;
            CzvtHalfPageBase::FormatRate(ratio, text);
            return text;
        }
        }
    };
    SetDlgItemText(IDC_PATTERN[index], link_result_kinds::Signed(entry.PatternLossSeconds));
    SetDlgItemText(IDC_DATA[index],
                   shown(entry.DataErrorSeconds, entry.DataErrorCount, entry.DataErrorRate));
    SetDlgItemText(IDC_HEADER[index],
                   shown(entry.HeaderErrorSeconds, entry.HeaderErrorCount, entry.HeaderErrorRate));
    SetDlgItemText(kFrameSizeIds[index], link_result_kinds::Signed(entry.FrameSize));
}

void CEthernetLinkResultEtherbertDlg::ShowResultRow(std::size_t index) {
    ETHERBERT_LINK_RESULT entry{};
    if (DataLayer() != nullptr) {
        DataLayer()->GetEtherbertLinkResult(entry, static_cast<DWORD>(0x60 + index));
    }
    ShowBertRow(entry, index);
}

void CEthernetLinkResultEtherbertDlg::OnResultItem(const BYTE* record, std::size_t index) {
    ETHERBERT_LINK_RESULT entry{};
    std::memcpy(&entry, record, sizeof entry);
    ShowBertRow(entry, index);
}

} // namespace ethernet_link
