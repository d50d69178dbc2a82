#pragma once
// The telecom page: six sub-pages chosen by tabs, the page layout (panel table, pairs, titles),
// the availability of the panels for the test case, and every data item passed to the panels.

#include "src/app/HalfPageBase.h"
#include "src/app/PageConfig.h"
#include "src/app/TelecomAvailability.h"
#include "src/app/TelecomLayoutState.h"
#include "src/app/TelecomPageOne.h"
#include "src/app/TelecomUserLayout.h"

#include <array>
#include <memory>
#include <vector>

namespace telecom {

// What the telecom page asks of the main window and of the data layer.
class TelecomPageHost {
public:
    virtual ~TelecomPageHost() = default;
    virtual void RegisterChildWindow(int dialogId, CWnd* window) = 0;
    virtual bool UnregisterChildWindow(CWnd* window) = 0;
    virtual bool PageSwitchingFrozen() = 0;
    // A record by struct id through the data layer's accessor, which asks the target when nothing
    // keeps its cache fresh (empty when there is none).
    virtual std::vector<BYTE> ReadRecord(DWORD structId) = 0;
    // The same, asked of the target whatever the cache holds.
    virtual std::vector<BYTE> ReadRecordForced(DWORD structId) { return ReadRecord(structId); }
    virtual bool SdhNaming() = 0;
    // The test owning a resource slot (0 to 12), or -1.
    virtual int ResourceOwner(int slot) = 0;
    virtual std::vector<BYTE> ModuleBlock() = 0;
    virtual BoardLimits Boards() = 0;
    // The user's stored page layout, read at start-up on the module types that keep one (user 0
    // only, with the target's time stamp); empty when there is none to take.
    virtual std::optional<StoredLayout> UserLayout() = 0;
    // The enable byte of a test's ROUND_TRIP_DELAY_CONFIG; empty when the read fails.
    virtual std::optional<BYTE> RoundTripDelayEnable(int test) = 0;
    // The test index (the word at byte 14) of FREQ_OFFSET_RESULT read from the target: the test
    // whose generator the frequency offset serves.
    virtual DWORD FrequencyOffsetTest() = 0;
    // Whether the target set up a service disruption measurement for a test: any of the control
    // words of its SDT_CONFIG_STRUCT or the statistics word of its SDT_STATS_STRUCT not 0.
    virtual bool DisruptionSetUp(int test) = 0;
    // Whether the target lists PM signal types for a test: SIGNAL_TYPE_INFO (size word 18, the
    // test) read with success and either of its two masks not 0.
    virtual bool HasPmSignalTypes(int test) = 0;
    // The main window's page switching.
    virtual void SetPagesEnabled(BOOL enable) = 0;
    virtual void ShowContextHelp(DWORD contextId) = 0;
};

} // namespace telecom

class CTelecomMainDlg : public CTravikPageBase,
                        public telecom::TelecomLayoutOwner,
                        public app::PageConfigHost {
public:
    static constexpr int IDD = 104;
    static constexpr int kTabAreas[6] = {1000, 1001, 1002, 1003, 1017, 1022};
    static constexpr int kTabBitmaps[6] = {1457, 1464, 2195, 2196, 2197, 2198};

    CTelecomMainDlg(CWnd* mainWindow, telecom::TelecomPageHost& host, CUpdateDataStruct* data);
    ~CTelecomMainDlg() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    void ShowSubPage(int page);
    int CurrentPage() const { return m_currentPage; }
    CTelecomPageOneDlg* SubPage(int page) const;
    CTabOneDlg* TabLabel(int page) const;
    telecom::LayoutState& Layout() { return *m_layout; }

    void UpdateTestFromTestCase(const telecom::TestCaseTypes& testCase, int test);
    // The layout a settings file keeps, and its restoring with the file's test case.
    void GetStoredLayout(telecom::PageTitles& titles, telecom::PagePairs& pairs) const;
    void ApplyStoredLayout(const telecom::PageTitles& titles, const telecom::PagePairs& pairs,
                           const telecom::TestCaseTypes& testCase);
    void ApplyTestType(int test, TestTypeCode type, bool on);

    // TelecomLayoutOwner.
    void GetPanelTableAndPairs(telecom::PanelTable& table, telecom::PagePairs& pairs) override;
    void SetPanelTableAndPairs(const telecom::PanelTable& table,
                               const telecom::PagePairs& pairs) override;
    void GetPageLayout(telecom::PanelTable& table, telecom::PagePairs& pairs,
                       telecom::PageTitles& titles) override;
    void ApplyPageLayout(const telecom::PanelTable& table, const telecom::PagePairs& pairs,
                         int pageToShow, const telecom::PageTitles& titles) override;
    void OpenPageConfigDialog(BYTE half) override;
    void RegisterChildWindow(int dialogId, CWnd* window) override;
    bool UnregisterChildWindow(CWnd* window) override;
    void ClosePageConfigDialog() override;
    // The open panel layout dialog, or null.
    CzvtPageConfig* PageConfigDialog() const { return m_pageConfig.get(); }

    // app::PageConfigHost (with GetPageLayout and ApplyPageLayout above).
    telecom::LayoutStateBlock GetLayoutStateBlock() override { return m_layout->StateBlock(); }
    void SetLayoutStateBlock(const telecom::LayoutStateBlock& block) override {
        m_layout->SetStateBlock(block);
    }
    const QFont* GetPageFont() override;
    void SetPagesEnabled(BOOL enable) override { m_host.SetPagesEnabled(enable); }
    app::ResourceTable ResourceOwnership() override;
    bool SdhNaming() override { return m_host.SdhNaming(); }
    void ShowContextHelp(DWORD contextId) override { m_host.ShowContextHelp(contextId); }

    // Re-evaluations when a record that decides availability changes.
    void OnDs1FramingChanged();
    void OnDs3FramingChanged();
    void OnM13FramingChanged();
    void OnDs1TimingSlipChanged() { OnTimingSlipChanged(0); }
    void OnDs3TimingSlipChanged() { OnTimingSlipChanged(1); }
    void OnE1TimingSlipChanged() { OnTimingSlipChanged(2); }
    void OnE3TimingSlipChanged() { OnTimingSlipChanged(3); }
    void OnRoundTripDelayChanged();
    void OnOc48MuxChanged() { OnMuxChanged(0); }
    void OnOc192MuxChanged() { OnMuxChanged(1); }
    void OnStm16MuxChanged() { OnMuxChanged(2); }
    void OnStm64MuxChanged() { OnMuxChanged(3); }

    void EnablePage(BOOL enable) override;
    void CloseChildDialogs() override;
    void RefreshPage() override;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void MarkCurrentTab();
    telecom::TestCaseTypes ReadTestCase();
    void SetPanel(int id, bool on, TestTypeCode type);
    void ApplyGroup(telecom::PanelGroup group, int test, TestTypeCode type, bool on);
    // The tandem-connection panels (69, 70) for a test type.
    void ApplyTandemRule(TestTypeCode type, bool on);
    telecom::LayoutChoice Choice();
    // The test owning a resource slot while it keeps the type the page holds for it; -1 else.
    int StableOwner(int slot);
    void SetStoredPage(int page, const std::string& title, bool pairValid, telecom::PanelPair pair);
    void OnTimingSlipChanged(int kind);
    void OnMuxChanged(int kind);
    // After a re-evaluation that changed the panels offered: the open layout dialog's choices
    // are refilled and, when `reshow` and the page is shown, the current sub-page comes back with
    // its tab mark and the focus.
    void AfterReevaluation(bool reshow);
    void ReapplyLayoutOf(TestTypeCode type, int test, std::initializer_list<TestTypeCode> types);

    telecom::TelecomPageHost& m_host;
    std::unique_ptr<ui::DialogTemplate> m_template;
    std::unique_ptr<telecom::LayoutState> m_layout;
    std::array<std::unique_ptr<CTelecomPageOneDlg>, 6> m_pages;
    std::array<std::unique_ptr<CTabOneDlg>, 6> m_tabs;
    int m_currentPage = 1;
    std::array<bool, 4> m_timingSlips{}; // DS1, DS3, E1, E3
    // Framing last seen; 255 so that the first record counts as a change.
    DWORD m_ds1Framing = 255;
    DWORD m_ds3Framing = 255;
    DWORD m_m13Framing = 255;
    // The watched byte of the OC-48, OC-192, STM-16 AU-4 and STM-64 AU-4 records.
    std::array<BYTE, 4> m_muxKinds{255, 255, 255, 255};
    std::array<BYTE, 2> m_roundTrip{};
    bool m_pmSubscribed = false;
    std::unique_ptr<CzvtPageConfig> m_pageConfig;
};
