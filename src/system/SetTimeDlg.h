#pragma once
// "Time Setup": the date, time, time-zone offset and daylight-saving offset, each changed by
// arrow buttons one step at a time. OK sets the host clock (where this host allows it) and sends
// the target the moment as UTC seconds with the two offsets. A step up that would pass the
// target clock's limit (2038-01-01 00:00:00 UTC) is undone.

#include "platform/ui/Dialog.h"

#include <array>
#include <cstdint>
#include <string>

class CTabTools;
class CUpdateDataStruct;
namespace system_pages {
class ToolsPageHost;
}

class CzvtSetTimeDlg : public CDialog {
public:
    static constexpr int IDD = 186;
    static constexpr int IDC_TITLE = 1930;
    static constexpr int IDC_DEFAULT = 1655;
    static constexpr int IDC_OK = 1653;
    static constexpr int IDC_CANCEL = 1654;
    static constexpr int kUpBitmap = 189;
    static constexpr int kUpPressedBitmap = 188;
    static constexpr int kDownBitmap = 191;
    static constexpr int kDownPressedBitmap = 190;

    // The fields, in the order of their rows.
    enum Field { kYear, kMonth, kDay, kHour, kMinute, kSecond, kZone, kDaylight, kFieldCount };
    struct FieldRow {
        Field field;
        int label;
        const char* caption;
        int edit;
        int down;
        int up;
        int y;
        int step;
        int low;
        int high;
    };
    static const std::array<FieldRow, kFieldCount>& Rows();

    // Creates the window (hidden) with the options tab as parent; the tab shows it.
    CzvtSetTimeDlg(CUpdateDataStruct* data, CWnd* optionsTab, CTabTools& page,
                   system_pages::ToolsPageHost& host);
    ~CzvtSetTimeDlg() override;

    int Value(Field field) const { return m_values[field]; }
    const std::string& ZoneText() const { return m_strZone; }
    // "-05:30", " 01:00".
    static std::string FormatZone(int minutes);
    // Whether the entered moment (fields read as UTC, less both offsets) is a moment the
    // conversion takes and not later than `limitSeconds`; the moment in `utc`.
    static bool CheckCandidate(const std::array<int, kFieldCount>& values,
                               std::uint32_t limitSeconds, std::int64_t& utc);
    // A press on an arrow at a point of the dialog's client area (as the mouse gives it).
    void PressAt(POINT point);
    void ReleaseArrows();
    void LoadValues();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override {}

private:
    void LoadCaptions();
    void ShowValues();
    void ReadBack();
    void Step(std::size_t row, bool up);
    void OnOkButton();
    std::uint32_t Limit() const;
    void EnableOwners(BOOL enable);

    CUpdateDataStruct* m_pUDS;
    CWnd* m_pParent;
    CTabTools& m_page;
    system_pages::ToolsPageHost& m_host;
    std::array<int, kFieldCount> m_values{};
    std::string m_strZone;
    std::array<RECT, 2 * kFieldCount> m_arrowRects{}; // down arrows by row, then up arrows
    bool m_ownersDisabled = false;
};
