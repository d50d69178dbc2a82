#pragma once
// "Panel Configuration" of the telecom page: for each of the six sub-pages the user chooses the
// upper and lower panel among those the page offers for the test case, and the page name; Go
// applies the layout and shows a page, Cancel leaves the page as it was. The lists follow the
// page's panel availability while the dialog is open.

#include "platform/ui/Dialog.h"
#include "src/app/TelecomLayoutState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QFont;

namespace app {

inline constexpr int kResourceEntries = 15;
using ResourceTable = std::array<int, kResourceEntries>;

// What the dialog asks of the telecom page (and, through it, of the main window).
class PageConfigHost {
public:
    virtual ~PageConfigHost() = default;
    virtual void GetPageLayout(telecom::PanelTable& table, telecom::PagePairs& pairs,
                               telecom::PageTitles& titles) = 0;
    virtual void ApplyPageLayout(const telecom::PanelTable& table, const telecom::PagePairs& pairs,
                                 int pageToShow, const telecom::PageTitles& titles) = 0;
    virtual void ClosePageConfigDialog() = 0;
    virtual telecom::LayoutStateBlock GetLayoutStateBlock() = 0;
    virtual void SetLayoutStateBlock(const telecom::LayoutStateBlock& block) = 0;
    // The font of the page's combos and edits (null: the dialog's own).
    virtual const QFont* GetPageFont() = 0;
    // The main window's page switching.
    virtual void SetPagesEnabled(BOOL enable) = 0;
    // The data layer's resource-ownership table of the current test case.
    virtual ResourceTable ResourceOwnership() = 0;
    virtual bool SdhNaming() = 0;
    virtual void ShowContextHelp(DWORD contextId) = 0;
};

// The item a newly available panel gets in the lists; nothing when the panel is not listed.
std::optional<std::string> PanelChoiceName(int panelId, const ResourceTable& resources,
                                           bool sdhNaming);

} // namespace app

class CzvtPageConfig : public CDialog {
public:
    static constexpr int IDD = 146;
    static constexpr int IDC_TITLE = 1434;
    static constexpr int IDC_NAME_LABEL = 2970;
    static constexpr int IDC_TOP_LABEL = 2969;
    static constexpr int IDC_BOTTOM_LABEL = 2962;
    static constexpr int IDC_NAMES[6] = {3264, 3265, 3266, 3267, 3268, 3269};
    static constexpr int IDC_UPPER[6] = {1436, 1440, 1442, 1444, 1446, 1448};
    static constexpr int IDC_LOWER[6] = {1439, 1441, 1443, 1445, 1447, 1449};
    static constexpr int IDC_GO[6] = {2956, 2957, 2958, 2959, 2960, 2961};
    static constexpr int IDC_CANCEL = 1438;
    static constexpr int IDC_FINISH = 1437;
    static constexpr int kCombos = 12;
    // The on-screen keyboard of the page names: its kind and place from the dialog's corner.
    static constexpr int kNameKeyboard = 4;
    static constexpr int kNameKeyboardLeft = 151;
    static constexpr int kNameKeyboardTop = 276;

    // `page` 0-5 and `side` 0 upper, 1 lower: the combo that gets the focus when shown.
    CzvtPageConfig(app::PageConfigHost& host, CWnd* parent, int page, int side);

    // The page's panel availability may have changed (the argument is not used).
    void RefreshPanelChoices(int unused = 0);

    // The combo of a list (0 page 1 upper, 1 page 1 lower, ... 11 page 6 lower).
    static int ComboId(int list) {
        return list % 2 == 0 ? IDC_UPPER[list / 2] : IDC_LOWER[list / 2];
    }
    const telecom::LayoutStateBlock& StateBlock() const { return m_state; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;
    // Enter gives the focus to the dialog and goes no further.
    bool PreTranslateKey(int virtualKey) override;
    // The text keyboard serves the six page-name edits.
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void SetCaptions();
    std::int32_t ShownId(int list);
    void FollowPageLayout(const telecom::PagePairs& pairs, const telecom::PageTitles& titles);
    void TakeNames();
    void ShowNames();
    void OnSelection(int list);
    void TakeLayout(telecom::PagePairs& pairs, telecom::PageTitles& titles);
    void OnGo(int page);
    void OnFinish();

    app::PageConfigHost& m_host;
    int m_focusPage;
    int m_focusSide;
    telecom::PanelTable m_table{};
    std::array<std::int32_t, kCombos> m_applied{};
    std::array<std::string, 6> m_appliedTitles;
    telecom::LayoutStateBlock m_state{};
    std::array<std::string, 6> m_names;
};
