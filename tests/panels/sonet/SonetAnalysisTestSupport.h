#pragma once
// What the analyzer panel tests share: an analyser record written byte by byte at the offsets
// the record travels with, and pushed as the target would push it.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SonetRecords.h"

#include <cstdint>
#include <cstring>

namespace sonet_analysis_test_support {

// A SONET_ANALYSER_CONFIG filled at byte offsets.
class AnalyserRecord {
public:
    AnalyserRecord() {
        const DWORD size = sizeof record;
        std::memcpy(Bytes(), &size, sizeof size);
    }
    void Byte(std::size_t offset, BYTE value) { Bytes()[offset] = value; }
    void Word(std::size_t offset, std::uint32_t value) { Put(offset, value); }
    void Long(std::size_t offset, std::int64_t value) { Put(offset, value); }
    void Real(std::size_t offset, double value) { Put(offset, value); }
    // Arrives as a data item of channel 10.
    void Push(CUpdateDataStruct& uds) {
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 10, &record, sizeof record);
    }

    SONET_ANALYSER_CONFIG record{};

private:
    BYTE* Bytes() { return reinterpret_cast<BYTE*>(&record); }
    template <class T> void Put(std::size_t offset, T value) {
        std::memcpy(Bytes() + offset, &value, sizeof value);
    }
};

} // namespace sonet_analysis_test_support
