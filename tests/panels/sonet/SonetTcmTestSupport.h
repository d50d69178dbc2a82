#pragma once
// What the tandem connection monitoring panel tests share beside the overhead command panels'
// offline fixture: the generator and result records as bytes with their field offsets, the
// multiplex records' activation byte, and the subscription state of a page.

#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>

namespace sonet_tcm_test_support {

using Inject = std::array<BYTE, 139>;
using Stats = std::array<BYTE, 175>;

inline DWORD Word(const BYTE* bytes, std::size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}
inline void SetWord(BYTE* bytes, std::size_t offset, DWORD value) {
    std::memcpy(bytes + offset, &value, sizeof value);
}

// A generator record that offers everything: all functions, all four alarms, the five error
// types in both lists.
inline Inject FullOffer() {
    Inject record{};
    SetWord(record.data(), 14, 0x1E);
    SetWord(record.data(), 43, 0x3E);
    SetWord(record.data(), 127, 0x3E);
    SetWord(record.data(), 131, 0xFFFFFFFFu);
    SetWord(record.data(), 135, 0xFFFFFFFFu);
    for (std::size_t t = 0; t < 6; ++t) {
        SetWord(record.data(), 19 + 4 * t, 1);
        SetWord(record.data(), 79 + 4 * t, 0x00010009);  // 0.1x10E-9
        SetWord(record.data(), 103 + 4 * t, 0x09090002); // 9.9x10E-2
    }
    return record;
}

// The activation byte of the OC-3 (32) or STM-1 AU-4 (94) multiplex record stored in `uds`.
inline void StoreMuxActivation(CUpdateDataStruct& uds, DWORD structId, BYTE value) {
    if (structId == 32) {
        std::array<BYTE, 15> record{};
        uds.GetSTS3MuxConfig(reinterpret_cast<OC3_MUX_CONFIG&>(record), 0);
        record[14] = value;
        ASSERT_EQ(uds.SetSTS3MuxConfig(reinterpret_cast<const OC3_MUX_CONFIG&>(record)), 1);
    } else {
        std::array<BYTE, 167> record{};
        uds.GetSTM1AU4MuxConfig(reinterpret_cast<STM_MUX_CONFIG&>(record), 0);
        record[166] = value;
        ASSERT_EQ(uds.SetSTM1AU4MuxConfig(reinterpret_cast<const STM_MUX_CONFIG&>(record)), 1);
    }
}

// Alarm entry k and error entry k of a result record.
inline BYTE* AlarmEntry(Stats& record, int k) {
    return record.data() + 7 + 8 * k;
}
inline BYTE* ErrorEntry(Stats& record, int k) {
    return record.data() + 55 + 20 * k;
}

class TcmPanelFixture : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    Inject CachedInject() {
        Inject record{};
        uds.GetSonetSdhTCMInject(0, reinterpret_cast<SONET_SDH_TCM_INJECT&>(record), 0);
        return record;
    }
    void StoreInject(const Inject& record) {
        ASSERT_EQ(
            uds.SetSonetSdhTCMInject(0, reinterpret_cast<const SONET_SDH_TCM_INJECT&>(record)), 1);
        notifications.Clear();
    }
    // A result record as the target pushes it on channel 213 (its size word set).
    void PushStats(Stats record) {
        SetWord(record.data(), 0, 175);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 213, record.data(), record.size());
        notifications.Clear();
    }
    // The activation byte of the OC-3 (32) or STM-1 AU-4 (94) multiplex record.
    void SetActivation(DWORD structId, BYTE value) {
        ASSERT_NO_FATAL_FAILURE(StoreMuxActivation(uds, structId, value));
        notifications.Clear();
    }
    // The callback state of a page's entry on a channel; -1 when it has none.
    int Subscription(WORD channelId, const void* page) {
        const UDSChannel& channel = uds.Channel(channelId);
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                if (entry->page == page) {
                    return entry->callbackEnabled;
                }
            }
        }
        return -1;
    }
};

} // namespace sonet_tcm_test_support
