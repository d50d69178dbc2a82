#pragma once
// The received-data half pages of the 64 kbit/s channels (DS0 in a DS1, E0 in an E1): the byte
// the target last captured in each channel, in hexadecimal and in binary. The channels are shown
// only while the carrying generator's fractional mode is on; the subscription to the data record
// follows show, hide and the round-trip-delay lock. Each page is a profile.

#include "src/panels/common/PanelBase.h"

#include <cstdint>
#include <span>
#include <vector>

namespace panels {

// The carrying generator's framing code and fractional flag (1 on).
struct CarrierFractionalState {
    BYTE framing = 0;
    BYTE fractional = 0;
};

// What the page does when the round-trip-delay lock is lifted.
enum class DataLockRelease : std::uint8_t {
    // The subscription goes on only when the fractional mode is on.
    FollowFractional,
    // The subscription goes on; the fractional rule runs again from a forgotten framing, so an
    // active page reads the record at once.
    ReapplyFractional,
};

struct ReceivedDataProfile {
    std::span<const int> hexIds;    // channel 1 first
    std::span<const int> binaryIds; // channel 1 first
    int titleId = 0;
    int panelConfigId = 0;
    DWORD generatorItem = 0;
    DWORD dataItem = 0;
    // Reads the carrying generator's record (no forced read).
    CarrierFractionalState (*readGenerator)(CUpdateDataStruct& data) = nullptr;
    // Reads the data record (no forced read) into one byte per channel, channel 1 first.
    void (*readData)(CUpdateDataStruct& data, std::span<BYTE> bytes) = nullptr;
    DataLockRelease release = DataLockRelease::FollowFractional;
    // Initialisation also takes a copy of the test case.
    bool readsTestCase = false;
};

class CzvtReceivedDataBase : public CzvtPanelBase {
public:
    static constexpr BYTE kNoFraming = 255;

    CzvtReceivedDataBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                         CUpdateDataStruct* data, const PanelParams& params,
                         const ReceivedDataProfile& profile);

    void OnTargetEvent(DWORD itemId, void* data) override;

    bool IsActive() const { return m_bActive; }
    BYTE LastFraming() const { return m_lastFraming; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    // Shows the captured bytes: only while shown and active.
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    // Fractional off: inactive, "n/a"; on with a framing not seen before: active, read again.
    void ApplyFractionalRule(const CarrierFractionalState& state);
    void SetChannelsActive(bool on);
    void ApplyDataLock();
    CarrierFractionalState ReadGenerator();

    ReceivedDataProfile m_profile;
    std::vector<BYTE> m_bytes;
    BYTE m_lastFraming = kNoFraming;
    bool m_bActive = false;
};

} // namespace panels
