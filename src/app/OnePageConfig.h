#pragma once
// "Panel Configuration" of a page with one upper and one lower half (the Ethernet statistics
// tab): the user chooses the sub-page of each half among those the page offers; Go applies the
// choice through the page, Cancel leaves it.

#include "platform/ui/Dialog.h"

#include <array>
#include <cstdint>

class QFont;
class CUpdateDataStruct;

namespace app {

inline constexpr int kOnePageKinds = 11;
// One entry of the page's table of sub-pages: the first word is non-zero when that sub-page is
// available; the others are the page's own.
struct OnePageEntry {
    std::array<std::uint32_t, 4> words{};
};
using OnePageTable = std::array<OnePageEntry, kOnePageKinds>;

// What the dialog asks of the page it configures.
class OnePageConfigHost {
public:
    virtual ~OnePageConfigHost() = default;
    // The current choice: upper sub-page id, then lower.
    virtual std::array<BYTE, 2> CurrentChoice() = 0;
    virtual void CopyPageTable(OnePageTable& table) = 0;
    // Destroys and recreates each half whose choice changed.
    virtual void ApplyPageSelection(const std::array<BYTE, 2>& choice) = 0;
    virtual QFont GetPageFont() = 0;
    virtual void ShowContextHelp(DWORD contextId) = 0;
};

} // namespace app

class CzvtOnePageConfig : public CDialog {
public:
    static constexpr int IDD = 358;
    static constexpr int IDC_TITLE = 1434;
    static constexpr int IDC_TOP_LABEL = 2969;
    static constexpr int IDC_BOTTOM_LABEL = 2962;
    static constexpr int IDC_UPPER = 1436;
    static constexpr int IDC_LOWER = 1439;
    static constexpr int IDC_GO = 2956;
    static constexpr int IDC_CANCEL = 1438;
    static constexpr int IDC_NAME_LABEL = 2970;
    static constexpr int IDC_NAME = 3264;

    CzvtOnePageConfig(app::OnePageConfigHost& host, CWnd* parent, CUpdateDataStruct* data);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;

private:
    void SetCaptions();
    void OnGo();

    app::OnePageConfigHost& m_host;
    CUpdateDataStruct* m_data;
    std::array<BYTE, 2> m_choice{};
    app::OnePageTable m_table{};
};
