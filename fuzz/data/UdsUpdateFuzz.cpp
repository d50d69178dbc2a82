// Feeds (struct id, record bytes) to the data layer's update callback, with a page subscribed to
// the id and a global callback set: every storage rule, the special records and the notification
// tail, bounded by the bytes actually given.

#include "src/data/CUpdateDataStruct.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace uds_update_fuzz {

int Touch(void*, DWORD, void* record) {
    // A notified record must be readable for its first byte.
    volatile BYTE sink = record != nullptr ? *static_cast<BYTE*>(record) : 0;
    (void)sink;
    return 1;
}

struct Setup {
    Setup() {
        uds.SetUpdateCallback(&Touch, &page);
        uds.SetSmartModeCallback(&Touch, &page);
        uds.SetNetworkLogPath("/dev/null");
        uds.SetTargetPolled(1);
        const DWORD client = uds.GetClientID();
        for (DWORD id = 0; id < 223; ++id) {
            uds.Subscribe(client, id, &page, &Touch, 1000, 1, id % 2, 0);
        }
        uds.SelectPMData(0, 1, 0, 1);
    }
    int page = 0;
    CUpdateDataStruct uds;
};

} // namespace uds_update_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static uds_update_fuzz::Setup setup;
    if (size < 1) {
        return 0;
    }
    // The record lives in a buffer of exactly the bytes given, so any read past them is caught.
    std::vector<BYTE> record(data + 1, data + size);
    CUpdateDataStruct::UpdateCallback(nullptr, &setup.uds, data[0], record.data(),
                                      static_cast<DWORD>(record.size()));
    return 0;
}
