#pragma once
// The ATM records of the data layer: the configuration, the 32 transmit and 32 receive cell
// streams, the receive view and the alarm analysis. They are kept on the host only: storing one
// never sends anything; offline a store tells the pages through the update callback. Owns the
// records and their lock (a leaf: nothing else is taken under it).

#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <mutex>

struct ATM_ALARM_ANALYSIS;
struct ATM_CELL_STREAM_CONFIG;
struct ATM_CONFIG;
struct ATM_RX_CELL_STREAM_CONFIG;
struct ATM_RX_VIEW;

namespace uds {

class AtmService {
public:
    static constexpr DWORD kStreamCount = 32;
    struct Needs {
        std::function<bool()> connected;
        std::function<void(DWORD structId)> notify;
    };
    explicit AtmService(Needs needs);
    ~AtmService();
    AtmService(const AtmService&) = delete;
    AtmService& operator=(const AtmService&) = delete;

    // Every record to zero; entry i of both stream lists gets stream index i and a header with
    // VCI 32 + i, and the receive view the same headers.
    void Reset();

    BYTE GetConfig(void* record) const;
    BYTE SetConfig(const void* record);
    // The index names the entry (below 32; else 0 and nothing copied or stored).
    BYTE GetCellStream(DWORD index, void* record) const;
    BYTE SetCellStream(const void* record);
    BYTE GetRxCellStream(DWORD index, void* record) const;
    // Also writes the entry's header into that stream's header of the receive view.
    BYTE SetRxCellStream(const void* record);
    BYTE GetRxView(void* record) const;
    // The whole record, its channel field included.
    BYTE GetAlarmAnalysis(void* record) const;

private:
    struct State;
    BYTE Stored(DWORD structId) const;

    Needs m_needs;
    mutable std::mutex m_lock;
    std::unique_ptr<State> m_state; // under m_lock
};

} // namespace uds
