#include "src/data/UdsAtmService.h"

#include "src/opcodes/records/AtmRecords.h"

#include <array>
#include <cstring>

namespace uds {

struct AtmService::State {
    ATM_CONFIG config{};
    std::array<ATM_CELL_STREAM_CONFIG, kStreamCount> tx{};
    std::array<ATM_RX_CELL_STREAM_CONFIG, kStreamCount> rx{};
    ATM_RX_VIEW view{};
    ATM_ALARM_ANALYSIS alarms{};
};

namespace atm_service {

constexpr DWORD kConfigId = 113;
constexpr DWORD kCellStreamId = 114;
constexpr DWORD kRxCellStreamId = 116;

// The stream a caller's entry names (its 16-bit index at byte 6).
WORD StreamOf(const void* record) {
    WORD index = 0;
    std::memcpy(&index, static_cast<const BYTE*>(record) + 6, sizeof index);
    return index;
}

} // namespace atm_service

AtmService::AtmService(Needs needs)
    : m_needs(std::move(needs)), m_state(std::make_unique<State>()) {
    Reset();
}

AtmService::~AtmService() = default;

void AtmService::Reset() {
    std::lock_guard<std::mutex> guard(m_lock);
    *m_state = State{};
    for (DWORD i = 0; i < kStreamCount; ++i) {
        const DWORD header = (32 + i) << 4;
        m_state->tx[i].streamIndex = static_cast<WORD>(i);
        m_state->tx[i].cellHeader = header;
        m_state->rx[i].streamIndex = static_cast<WORD>(i);
        m_state->rx[i].cellHeader = header;
        m_state->view.cellHeader[i] = header;
    }
}

BYTE AtmService::Stored(DWORD structId) const {
    if (m_needs.connected && !m_needs.connected() && m_needs.notify) {
        m_needs.notify(structId);
    }
    return 1;
}

BYTE AtmService::GetConfig(void* record) const {
    if (record == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    std::memcpy(record, &m_state->config, sizeof(ATM_CONFIG));
    return 1;
}

BYTE AtmService::SetConfig(const void* record) {
    if (record == nullptr) {
        return 0;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::memcpy(&m_state->config, record, sizeof(ATM_CONFIG));
    }
    return Stored(atm_service::kConfigId);
}

BYTE AtmService::GetCellStream(DWORD index, void* record) const {
    if (record == nullptr || index >= kStreamCount) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    std::memcpy(record, &m_state->tx[index], sizeof(ATM_CELL_STREAM_CONFIG));
    return 1;
}

BYTE AtmService::SetCellStream(const void* record) {
    if (record == nullptr) {
        return 0;
    }
    const WORD index = atm_service::StreamOf(record);
    if (index >= kStreamCount) {
        return 0;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::memcpy(&m_state->tx[index], record, sizeof(ATM_CELL_STREAM_CONFIG));
    }
    return Stored(atm_service::kCellStreamId);
}

BYTE AtmService::GetRxCellStream(DWORD index, void* record) const {
    if (record == nullptr || index >= kStreamCount) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    std::memcpy(record, &m_state->rx[index], sizeof(ATM_RX_CELL_STREAM_CONFIG));
    return 1;
}

BYTE AtmService::SetRxCellStream(const void* record) {
    if (record == nullptr) {
        return 0;
    }
    const WORD index = atm_service::StreamOf(record);
    if (index >= kStreamCount) {
        return 0;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ATM_RX_CELL_STREAM_CONFIG& entry = m_state->rx[index];
        std::memcpy(&entry, record, sizeof(ATM_RX_CELL_STREAM_CONFIG));
        m_state->view.cellHeader[index] = entry.cellHeader;
    }
    return Stored(atm_service::kRxCellStreamId);
}

BYTE AtmService::GetRxView(void* record) const {
    if (record == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    std::memcpy(record, &m_state->view, sizeof(ATM_RX_VIEW));
    return 1;
}

BYTE AtmService::GetAlarmAnalysis(void* record) const {
    if (record == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    std::memcpy(record, &m_state->alarms, sizeof(ATM_ALARM_ANALYSIS));
    return 1;
}

} // namespace uds
