// The telecom page's record reads, through the data layer's accessors.

#include "src/app/TelecomRecordReads.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsAccessors.h"
#include "src/data/UdsCatalogue.h"
#include "src/opcodes/records/SignalFunctionRecords.h"

#include <cstring>

namespace telecom_record_reads {

DWORD WordAt(const std::vector<BYTE>& record, std::size_t at) {
    DWORD value = 0;
    if (at + sizeof value <= record.size()) {
        std::memcpy(&value, record.data() + at, sizeof value);
    }
    return value;
}

template <typename Record> std::vector<BYTE> Bytes(const Record& record) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    return {bytes, bytes + sizeof record};
}

} // namespace telecom_record_reads

namespace app {

std::optional<std::vector<BYTE>> ReadTelecomRecord(CUpdateDataStruct* uds, DWORD structId,
                                                   bool force) {
    if (uds == nullptr || structId >= uds::kChannelCount) {
        return std::nullopt;
    }
    const uds::Place place = uds::ChannelOf(static_cast<WORD>(structId)).place;
    if (place == uds::Place::None || uds::PlaceOf(place).SlotSize() == 0) {
        return std::nullopt;
    }
    // The record's own getter: it asks the unit when neither the unit's pushes nor a poll keep
    // the cache fresh, when the cache was never filled, or when forced, and then hands out the
    // cache (also after a failed read).
    for (std::size_t i = 0; i < uds::kAccessorCount; ++i) {
        const auto accessor = static_cast<uds::Accessor>(i);
        const uds::AccessorRow& row = uds::RowOf(accessor);
        if (row.rule == uds::Rule::C && row.shape == uds::Shape::GetF &&
            row.id0 == static_cast<int>(structId)) {
            std::vector<BYTE> record(uds::PlaceOf(place).SlotSize());
            uds::Args args;
            args.record = record.data();
            args.force = force ? 1 : 0;
            uds->RunAccessor(accessor, args);
            return record;
        }
    }
    return std::nullopt;
}

DWORD ReadFrequencyOffsetTest(CUpdateDataStruct* uds) {
    if (uds == nullptr) {
        return 0;
    }
    FREQ_OFFSET_RESULT result{};
    uds->GetFreqOffsetResult(result, 1);
    return telecom_record_reads::WordAt(telecom_record_reads::Bytes(result), 14);
}

bool ReadDisruptionSetUp(CUpdateDataStruct* uds, int test) {
    if (uds == nullptr || (test != 0 && test != 1)) {
        return false;
    }
    SDT_CONFIG_STRUCT config{};
    SDT_STATS_STRUCT stats{};
    uds->GetSDTConfigStruct(static_cast<DWORD>(test), config);
    uds->GetSDTStatsStruct(static_cast<DWORD>(test), stats);
    // The configuration has 27 bytes: its control words are those at 15 and 19; nothing is read
    // past a record.
    using telecom_record_reads::WordAt;
    const std::vector<BYTE> c = telecom_record_reads::Bytes(config);
    return WordAt(telecom_record_reads::Bytes(stats), 23) != 0 || WordAt(c, 15) != 0 ||
           WordAt(c, 19) != 0;
}

} // namespace app
