#pragma once
// The result chart of a link test: throughput, back-to-back burst or latency against the frame
// size, or frame loss against the offered load with one line per frame size. The result dialog
// that opens it redraws it when results arrive and when its unit or layer changes.

#include "platform/ui/Dialog.h"
#include "src/opcodes/records/DatacomRecords.h"

#include <memory>
#include <string>
#include <vector>

class CLineChartCtrl;
class CUpdateDataStruct;

namespace ethernet_link {

class CLinkResultDlgBase;

class CChartDlg : public CDialog {
public:
    static constexpr int IDD = 248;
    static constexpr int IDC_CHART = 1849;
    static constexpr int IDC_LEGEND = 1850;
    static constexpr int IDC_FOOTNOTE = 1852;
    static constexpr int IDC_TITLE = 1853;
    static constexpr int IDC_MARKERS = 1851;
    static constexpr int IDC_3D = 1854;
    static constexpr int IDC_MORE = 1855;
    static constexpr int IDC_DIRECTION_LABEL = 3155;
    static constexpr int IDC_DIRECTION = 3154;
    static constexpr int IDC_BACK = 1330;
    static constexpr int IDC_ROTATION = 1856;
    static constexpr int IDC_ELEVATION = 1669;
    static constexpr int IDC_DEPTH_RATIO = 1857;
    static constexpr int IDC_WIDTH_RATIO = 1858;
    enum Kind { Throughput = 0, Burst = 1, FrameLoss = 2, Latency = 3 };

    CChartDlg(CLinkResultDlgBase& owner, CUpdateDataStruct* data, int kind, int unit, int layer,
              int granularity);
    ~CChartDlg() override;

    void RedrawChart();
    void Redraw() { RedrawChart(); }
    void ReloadRecords();
    void OnResultItem(DWORD itemId);
    void SetUnitAndLayer(int unit, int layer) {
        m_unit = unit;
        m_layer = layer;
    }
    void OnBack();
    void OnDirectionChanged();
    // Applies the four hidden sliders to the view.
    void ApplySliders();

    int ChartKind() const { return m_kind; }
    int Unit() const { return m_unit; }
    int Layer() const { return m_layer; }
    int Granularity() const { return m_granularity; }
    int Direction() const { return m_direction; }
    const std::vector<int>& FrameSizes() const { return m_frameSizes; }
    CLineChartCtrl& Chart() { return *m_chart; }
    const CLineChartCtrl& Chart() const { return *m_chart; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnHelp(POINT cursor) override;

private:
    void SetCaptions();
    void FillDirectionList();
    void BuildFrameSizeList();
    void SetupDirectionSeries();
    void SetChartPoint(int column, int row, int slot, int step);
    void SetAxisTitles();
    void ApplyToggles();
    std::string LayerText() const;

    CLinkResultDlgBase& m_owner;
    CUpdateDataStruct* m_data;
    int m_kind;
    int m_unit;
    int m_layer;
    int m_granularity;
    int m_direction = 0;
    std::vector<int> m_frameSizes;
    INTERFACE_SETUP m_interface{};
    LINK_PERFORM m_link{};
    std::string m_title;
    std::string m_footnote;
    std::unique_ptr<CLineChartCtrl> m_chart;
};

} // namespace ethernet_link
