#include "src/variables/getters/GetterDump.h"

#include "src/variables/getters/PmValueGetters.h"
#include "src/variables/getters/StatusFields.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace getter_dump {

const char* RecordName(status_fields::Record record) {
    using R = status_fields::Record;
    switch (record) {
    case R::Ds1Analyser:
        return "DS1_ANALYSER_CONFIG";
    case R::Ds3Analyser:
        return "DS3_ANALYSER_CONFIG";
    case R::SonetAnalyser:
        return "SONET_ANALYSER_CONFIG";
    case R::RxOverhead:
        return "SONET_OVERHEAD_STRUCT";
    case R::M13Analyser:
        return "M13_MUX_ANALYSER_CONFIG";
    case R::ConnectorActivity:
        return "CONNECTOR_ACTIVITY";
    case R::PrmInfo:
        return "PRM_INFO";
    case R::RxBom:
        return "DS1_BIT_ORIENTED_MESSAGE";
    case R::TcmStats:
        return "SONET_SDH_TCM_STATS";
    case R::PatternAnalyser:
        return "PATTERN_ANALYSER";
    case R::E1Analyser:
        return "E1_ANALYSER_CONFIG";
    case R::E3Analyser:
        return "E3_ANALYSER_CONFIG";
    case R::E4Analyser:
        return "E4_ANALYSER_CONFIG";
    case R::E123Analyser:
        return "E123_ANALYSER_CONFIG";
    case R::E13Generator:
        return "E3_E13_GENERATOR_CONFIG";
    case R::SdtStats:
        return "SDT_STATS_STRUCT";
    case R::RoundTripDelay:
        return "ROUND_TRIP_DELAY_ANALYZER";
    case R::StatusWords:
        return "status words";
    }
    return "";
}

const char* KindName(status_fields::Kind kind) {
    using K = status_fields::Kind;
    constexpr const char* kNames[] = {
        "u8",  "u32",    "i16",   "u64",      "double", "oneifone", "i16rep", "activitylevel",
        "bit", "nibble", "sdtms", "sdtcount", "rtdms",  "rtdu32",   "rtdu8",  "statusword"};
    const auto at = static_cast<std::size_t>(kind);
    return at < std::size(kNames) && kind <= K::StatusWord ? kNames[at] : "";
}

const char* ValueKindName(pm_values::ValueKind kind) {
    switch (kind) {
    case pm_values::ValueKind::Count:
        return "count";
    case pm_values::ValueKind::Real:
        return "real";
    case pm_values::ValueKind::TruncatedCount:
        return "truncated";
    }
    return "";
}

void Status(std::ostream& out, const char* side, std::span<const status_fields::StatusField> rows) {
    for (const auto& f : rows) {
        out << "status|" << side << '|' << f.id << '|' << RecordName(f.record) << '|' << f.offset
            << '|' << KindName(f.kind) << '|' << static_cast<int>(f.arg) << '\n';
    }
}

std::string Hex(std::uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

} // namespace getter_dump

void DumpGetters(std::ostream& out) {
    namespace gd = getter_dump;
    gd::Status(out, "sonet", status_fields::SonetFields());
    gd::Status(out, "sdh", status_fields::SdhFields());
    for (const bool sdh : {false, true}) {
        for (int block = 1; block <= 6; ++block) {
            const auto [low, high] =
                sdh ? pm_values::SdhRange(block) : pm_values::SonetRange(block);
            for (std::int32_t id = low; id <= high; ++id) {
                const auto read =
                    sdh ? pm_values::DecodeSdh(block, id) : pm_values::DecodeSonet(block, id);
                if (!read) {
                    continue;
                }
                out << "pm|" << (sdh ? "sdh" : "sonet") << '|' << block << '|' << id << '|'
                    << gd::Hex(read->signalLow) << '|' << gd::Hex(read->signalHigh) << '|'
                    << gd::Hex(read->standard) << '|' << read->metric << '|'
                    << gd::ValueKindName(read->kind) << '\n';
            }
        }
    }
}
