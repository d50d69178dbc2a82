#pragma once
// Feeds an offline data layer as the target would: the test case record and event-log entries
// of a logger.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/Logger.h"

#include <memory>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace test_support {

// The test case with Test 1 (and Test 2) of the given types, names and running flags.
inline void SendTestCase(CUpdateDataStruct& data, DWORD type1, const char* name1, BYTE running1,
                         DWORD type2 = 0, const char* name2 = "", BYTE running2 = 0) {
    std::vector<BYTE> record(98, 0);
    const DWORD size = 98;
    std::memcpy(record.data(), &size, 4);
    std::memcpy(record.data() + 4, &type1, 4);
    record[16] = running1;
    std::memcpy(record.data() + 21, &type2, 4);
    record[33] = running2;
    std::strncpy(reinterpret_cast<char*>(record.data() + 56), name1, 20);
    std::strncpy(reinterpret_cast<char*>(record.data() + 77), name2, 20);
    CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, record.data(), 98);
}

// Entries first..last of the logger (made by a test case with a logger), each with the layer
// and event codes given, in records of at most 25 entries as the target sends them; the logger's
// count becomes last + 1.
inline void DeliverLoggerEntries(CUpdateDataStruct& data, DWORD logger, DWORD first, DWORD last,
                                 BYTE layer = 1, BYTE event = 0) {
    if (const std::shared_ptr<Logger> own = data.GetLogger(logger)) {
        own->Status(last + 1);
    }
    constexpr DWORD kPerRecord = 25;
    for (DWORD from = first; from <= last; from += kPerRecord) {
        const DWORD to = std::min(last, from + kPerRecord - 1);
        const DWORD count = to - from + 1;
        std::vector<BYTE> record(22 + 40 * count, 0);
        const DWORD size = static_cast<DWORD>(record.size());
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &logger, 4);
        std::memcpy(record.data() + 8, &from, 4);
        std::memcpy(record.data() + 12, &to, 4);
        for (DWORD i = 0; i < count; ++i) {
            BYTE* entry = record.data() + 22 + 40 * i;
            const WORD number = static_cast<WORD>(from + i);
            const DWORD value = 3;
            const DWORD stamp = 1000 + from + i;
            std::memcpy(entry, &number, 2);
            entry[2] = layer;
            entry[3] = event;
            std::memcpy(entry + 4, &stamp, 4);
            std::memcpy(entry + 8, &stamp, 4);
            std::memcpy(entry + 12, &value, 4);
            std::memcpy(entry + 16, &value, 4);
        }
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 218, record.data(), size);
    }
}

} // namespace test_support
