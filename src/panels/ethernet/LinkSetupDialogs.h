/*
 * Declares the range tables and plain-number estimate functions for the link tests, and the five
 * dialog classes that sit on a common base. Every dialog is built from the owning panel, an update
 * pointer, and references to the link record and interface setup, and overrides the base hooks for
 * start-up, captions, run-rule controls and refreshing from the record. The estimates take only
 * numbers, so they can be computed without a window. The four timed dialogs also declare a method
 * for updating their estimate; the BERT dialog has none.
 */
#pragma once
// The five setup dialogs of the link-performance panel: throughput, back-to-back, frame loss,
// latency and BERT. Each keeps its lists, sliders, refresh, edits and estimate.

#include "src/panels/ethernet/LinkSetupDlg.h"

#include <array>

namespace ethernet_link {

// A slider's range for a unit code.
struct Range {
    // The tables fill this aggregate by position, so the field order matters: {2, 5, 60} means
    // unit 2, from 5 to 60. Swapping fields would still compile but change every range.
    DWORD unit;
    int minimum;
    int maximum;
};
inline constexpr Range kThruTimeRanges[] = {{0, 1, 96}, {1, 1, 30}, {2, 5, 60}};
// Unit codes have gaps here (3 and 5 are absent), so a row must be found by its unit and not by
// index: unit 4 gives 1 to 650, although it is the fourth row. Unit 0 is listed as 0 to 0, the
// same result an unlisted unit gives.
inline constexpr Range kThruAccuracyRanges[] = {
    {0, 0, 0}, {1, 1, 5000}, {2, 1, 5}, {4, 1, 650}, {6, 1, 10}};
// Unit 8 is the single entry, so any other code yields 0 to 0.
inline constexpr Range kBurstAccuracyRanges[] = {{8, 1, 50}};
// The range of a unit; 0 to 0 for a unit the table does not list.
Range RangeOf(std::span<const Range> table, DWORD unit);

// Estimates in seconds (truncated).
DWORD ThroughputEstimate(DWORD time, DWORD unit, DWORD sizes, DWORD verifications);
// Takes no unit code, unlike the throughput and frame loss estimates, so the caller must pass a
// time already in the unit this function expects.
DWORD BurstEstimate(DWORD maxTime, DWORD sizes, DWORD trials);
DWORD FrameLossEstimate(DWORD time, DWORD unit, DWORD sizes, DWORD verifications);
DWORD LatencyEstimate(DWORD sizes, DWORD trials, DWORD burstTime);

class CEthernetThruputDlg : public CLinkSetupDlgBase {
public:
    static constexpr int IDD = 238;
    static constexpr int IDC_TIME = 1661;
    static constexpr int IDC_TIME_SLIDER = 1666;
    static constexpr int IDC_TIME_UNIT = 1552;
    static constexpr int IDC_ACCURACY = 1663;
    static constexpr int IDC_ACCURACY_SLIDER = 1668;
    static constexpr int IDC_ACCURACY_UNIT = 1546;
    static constexpr int IDC_ERRORS = 1569;
    static constexpr int IDC_VERIFICATIONS = 1561;
    static constexpr int IDC_ESTIMATE = 1566;

    // The link record and setup are taken by reference and so must already exist, while the update
    // data is a pointer.
    CEthernetThruputDlg(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data, LINK_PERFORM& link,
                        INTERFACE_SETUP& setup);
    ~CEthernetThruputDlg() override;
    void RefreshFromRecord() override;
    void ApplyTestTime(bool moveSlider);
    void ApplyAccuracy(bool moveSlider);
    void UpdateTestTimeEstimate();

protected:
    BOOL OnInitDialog() override;
    void SetCaptions() override;
    // A span doesn't own its elements, so the ids returned must outlive the call, as a static
    // array does; a local array would leave the caller with dangling memory.
    std::span<const int> RunRuleControls() const override;
    std::span<const int> HelpIds() const override;

private:
    // Held per dialog object and false at construction, so its value carries over from one call to
    // the next.
    bool m_moving = false;
};

class CEthernetBurstDlg : public CLinkSetupDlgBase {
public:
    static constexpr int IDD = 240;
    static constexpr int IDC_ACCURACY = 1683;
    static constexpr int IDC_ACCURACY_SLIDER = 1688;
    // Control ids are scoped to their dialog class. This number is also used by the throughput
    // dialog, but the accuracy edit and slider have different numbers there, so take ids from the
    // class at hand.
    static constexpr int IDC_ACCURACY_UNIT = 1546;
    static constexpr int IDC_MAX_TIME = 1551;
    static constexpr int IDC_ERRORS = 1569;
    static constexpr int IDC_TRIALS = 1956;
    static constexpr int IDC_ESTIMATE = 1566;

    CEthernetBurstDlg(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data, LINK_PERFORM& link,
                      INTERFACE_SETUP& setup);
    ~CEthernetBurstDlg() override;
    void RefreshFromRecord() override;
    void ApplyAccuracy(bool moveSlider);
    void UpdateTestTimeEstimate();

protected:
    BOOL OnInitDialog() override;
    void SetCaptions() override;
    std::span<const int> RunRuleControls() const override;
    std::span<const int> HelpIds() const override;

private:
    bool m_moving = false;
};

class CEthernetFrameLossDlg : public CLinkSetupDlgBase {
public:
    static constexpr int IDD = 242;
    static constexpr int IDC_TIME = 2732;
    static constexpr int IDC_TIME_UNIT = 1552;
    static constexpr int IDC_GRANULARITY = 1570;
    static constexpr int IDC_ERRORS = 1569;
    static constexpr int IDC_VERIFICATIONS = 1561;
    // Differs from the 1566 used by the throughput and back-to-back dialogs.
    static constexpr int IDC_ESTIMATE = 1567;

    CEthernetFrameLossDlg(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data,
                          LINK_PERFORM& link, INTERFACE_SETUP& setup);
    ~CEthernetFrameLossDlg() override;
    void RefreshFromRecord() override;
    void UpdateTestTimeEstimate();

protected:
    BOOL OnInitDialog() override;
    void SetCaptions() override;
    std::span<const int> RunRuleControls() const override;
    std::span<const int> HelpIds() const override;

private:
    void FillTimes();
};

class CEthernetLatencyDlg : public CLinkSetupDlgBase {
public:
    static constexpr int IDD = 239;
    static constexpr int IDC_BURST_TIME = 1954;
    static constexpr int IDC_TRIALS = 1955;
    static constexpr std::array<int, 7> IDC_SIZES = {1827, 1828, 1829, 1830, 1831, 1832, 1833};
    // The ids skip 1837 and 1840, so a slot can't be computed by subtracting the first id: slot 3
    // is 1838, not 1837. Look the id up in this array instead.
    static constexpr std::array<int, 7> IDC_LOADS = {1834, 1835, 1836, 1838, 1839, 1841, 1842};
    // The ids of these four buttons don't follow the order of their loads (50 is 1959, 25 is 1960,
    // 75 is 1961), so map each one explicitly.
    static constexpr int IDC_ALL_100 = 1958;
    static constexpr int IDC_ALL_75 = 1961;
    static constexpr int IDC_ALL_50 = 1959;
    static constexpr int IDC_ALL_25 = 1960;
    static constexpr int IDC_COPY = 1957;
    static constexpr int IDC_ESTIMATE = 2737;

    CEthernetLatencyDlg(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data, LINK_PERFORM& link,
                        INTERFACE_SETUP& setup);
    ~CEthernetLatencyDlg() override;
    void RefreshFromRecord() override;
    void SetAllUtilization(DWORD load);
    void CopyThroughputResults();
    // Expects an index from 0 to 6, not a control id; id 1842, for instance, is slot 6.
    void OnUtilizationChanged(std::size_t slot);
    void UpdateTestTimeEstimate();

protected:
    BOOL OnInitDialog() override;
    void SetCaptions() override;
    std::span<const int> RunRuleControls() const override;
    std::span<const int> RunRuleButtons() const override;
    std::span<const int> HelpIds() const override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    // Has the same length as the size and load id arrays; changing the number of slots means
    // changing all three.
    std::array<std::string, 7> m_loadTexts;
    bool m_filling = false;
};

// Unlike the other four dialogs, this one keeps the inherited help ids and declares no estimate,
// but like the latency dialog it supplies run-rule buttons.
class CEthernetEtherbertDlg : public CLinkSetupDlgBase {
public:
    static constexpr int IDD = 258;
    static constexpr int IDC_PATTERN = 2453;
    static constexpr int IDC_TEST_TIME = 1765;
    static constexpr int IDC_CONTINUOUS = 2451;
    static constexpr int IDC_ERROR_RATE = 2414;
    static constexpr int IDC_INJECTION = 2415;

    CEthernetEtherbertDlg(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data,
                          LINK_PERFORM& link, INTERFACE_SETUP& setup);
    ~CEthernetEtherbertDlg() override;
    void RefreshFromRecord() override;
    // Gives outside code read access to the flag, which is 0 until the dialog changes it.
    int InjectionFlag() const { return m_injection; }

protected:
    BOOL OnInitDialog() override;
    void SetCaptions() override;
    std::span<const int> RunRuleControls() const override;
    std::span<const int> RunRuleButtons() const override;

private:
    int m_injection = 0;
};

} // namespace ethernet_link
