#include "src/variables/getters/PmValueGetters.h"

#include "src/opcodes/records/EpmsRecords.h"
#include "src/script_values/MacroValue.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/getters/StatusValueGetter.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace pm_values {

namespace pm_plan {

// The twenty metrics: validity bit, field of the PM data record, kind.
enum Metric : std::uint8_t {
    EC,
    ES,
    SES,
    EFS,
    UAS,
    FE_ES,
    FE_SES,
    FE_EFS,
    FE_UAS,
    ESR,
    SESR,
    FE_ESR,
    FE_SESR,
    DegMin,
    BBE,
    BBER,
    FE_BBE,
    FE_BBER,
    SEP,
    SEPI,
    kMetricCount
};

struct MetricRow {
    const char* name;
    std::uint32_t validity;
    std::uint16_t field;
    ValueKind kind;
};

constexpr ValueKind C = ValueKind::Count;
constexpr ValueKind R = ValueKind::Real;

constexpr MetricRow kMetrics[kMetricCount] = {
    {"EC", 0x1, 41, R},          {"ES", 0x2, 49, C},          {"SES", 0x4, 53, C},
    {"EFS", 0x8, 57, C},         {"UAS", 0x10, 61, C},        {"FE_ES", 0x20, 65, C},
    {"FE_SES", 0x40, 69, C},     {"FE_EFS", 0x80, 73, C},     {"FE_UAS", 0x100, 77, C},
    {"ESR", 0x200, 81, R},       {"SESR", 0x400, 89, R},      {"FE_ESR", 0x800, 141, R},
    {"FE_SESR", 0x1000, 149, R}, {"DegMin", 0x2000, 157, C},  {"BBE", 0x4000, 97, R},
    {"BBER", 0x8000, 105, R},    {"FE_BBE", 0x10000, 113, R}, {"FE_BBER", 0x20000, 121, R},
    {"SEP", 0x40000, 129, C},    {"SEPI", 0x80000, 133, R},
};

// The metric orders of the standard blocks.
constexpr Metric kG821[] = {EFS,  EC,     ES,     SES,   DegMin, UAS,    ESR,
                            SESR, FE_EFS, FE_UAS, FE_ES, FE_SES, FE_ESR, FE_SESR};
constexpr Metric kG826[] = {EFS,    EC,     ES,    SES,    BBE,    UAS,    ESR,     SESR,   BBER,
                            FE_EFS, FE_UAS, FE_ES, FE_SES, FE_BBE, FE_ESR, FE_SESR, FE_BBER};
constexpr Metric kG828[] = {EFS,    EC,     ES,     SES,     BBE,    SEP,    UAS,
                            ESR,    SESR,   BBER,   SEPI,    FE_EFS, FE_UAS, FE_ES,
                            FE_SES, FE_BBE, FE_ESR, FE_SESR, FE_BBER};
constexpr Metric kM2100[] = {ES, SES, UAS, ESR, SESR, FE_ES, FE_SES, FE_UAS, FE_ESR, FE_SESR};
constexpr Metric kM2101[] = {ES,    SES,    BBE,    UAS,    ESR,    SESR,    BBER,
                             FE_ES, FE_SES, FE_BBE, FE_UAS, FE_ESR, FE_SESR, FE_BBER};

struct Block {
    std::span<const Metric> metrics;
    std::uint32_t standard;
    bool line;     // section groups: the line (multiplex section) signal
    bool reserved; // no variable bears it
};

constexpr std::uint32_t kG821Code = 0x1, kG826Ism = 0x2, kG826Oosm = 0x4, kG828Ism = 0x8,
                        kG828Oosm = 0x10, kG829Ism = 0x20, kG829Oosm = 0x40, kM2100Ism = 0x80,
                        kM2100Oosm = 0x100, kM2101Ism = 0x200, kM2101Oosm = 0x400;

constexpr Block kPathBlocks[] = {{kG821, kG821Code, false, false},
                                 {kG828, kG828Ism, false, false},
                                 {kG828, kG828Oosm, false, false},
                                 {kM2101, kM2101Ism, false, false},
                                 {kM2101, kM2101Oosm, false, false}};
constexpr Block kTributaryBlocks[] = {{kG821, kG821Code, false, false},
                                      {kG826, kG826Ism, false, false},
                                      {kG826, kG826Oosm, false, false},
                                      {kM2100, kM2100Ism, false, false},
                                      {kM2100, kM2100Oosm, false, false}};
constexpr Block kSectionBlocks[] = {
    {kG826, kG829Ism, false, false},  {kG826, kG829Oosm, false, true},
    {kG826, kG829Ism, true, false},   {kG826, kG829Oosm, true, true},
    {kM2101, kM2101Ism, true, false}, {kM2101, kM2101Oosm, true, true}};

enum class Kind : std::uint8_t { Path, Tributary, Section };

// One group of the plan: where it starts, which of its kind's blocks it holds (a group split over
// two places of the plan holds part of them at each), the signal it reads, and for a section group
// the line's signal; a concatenated SONET path reads the STS-1 path in its M.2101 blocks.
struct Group {
    std::int32_t first;
    Kind kind;
    std::uint32_t low;
    std::uint32_t high;
    std::uint32_t lineLow = 0;
    std::uint32_t lineHigh = 0;
    std::uint8_t firstBlock = 0;
    std::uint8_t blockCount = 5;
    bool concatenated = false;
    // The E3 path's own blocks read three metrics under other bits: G.821 ESR 0x800 and SESR
    // 0x1000, G.826 in-service FE_EFS 0x800. The E1 blocks and the E3s inside an STM do not.
    bool e3PathBits = false;
};

constexpr std::uint32_t kDs1 = 0x1, kE1 = 0x2, kDs3 = 0x4, kE3 = 0x8, kSts1Path = 0x100000,
                        kVt15Path = 0x4000000;
constexpr std::uint32_t kAu4Path = 0x80000;

std::span<const Block> BlocksOf(Kind kind) {
    switch (kind) {
    case Kind::Path:
        return kPathBlocks;
    case Kind::Tributary:
        return kTributaryBlocks;
    case Kind::Section:
        return kSectionBlocks;
    }
    return {};
}

// The groups of one OC-n range: section and line, STS-1 path, its DS3 and DS1, its VT1.5 DS1 (the
// VT1.5 path group itself is reserved), then one path group per concatenated rate.
std::vector<Group> OcGroups(std::int32_t first, std::uint32_t section, std::uint32_t line,
                            std::span<const std::uint32_t> concatenated) {
    std::vector<Group> groups = {
        {first, Kind::Section, section, 0, line, 0}, {first + 96, Kind::Path, kSts1Path, 0},
        {first + 176, Kind::Tributary, kDs3, 0},     {first + 244, Kind::Tributary, kDs1, 0},
        {first + 392, Kind::Tributary, kDs1, 0},
    };
    std::int32_t at = first + 460;
    for (const std::uint32_t path : concatenated) {
        Group g{at, Kind::Path, path, 0};
        g.concatenated = true;
        groups.push_back(g);
        at += 80;
    }
    return groups;
}

// An STM-n: section group, the AU-4 family, the concatenated AU-4 paths. The AU-3 groups between
// them (s + 488 to s + 703: the AU-3 path, its VC-11 DS1 and VC-12 E1) are read by no getter, so
// a script that reads one of them is told the line failed.
std::vector<Group> StmGroups(std::int32_t section, std::uint32_t regen, std::uint32_t mux,
                             std::int32_t s, std::span<const std::uint32_t> concatenated) {
    std::vector<Group> groups = {
        {section, Kind::Section, 0, regen, 0, mux}, {s, Kind::Path, 0, kAu4Path},
        {s + 80, Kind::Tributary, kDs3, 0},         {s + 148, Kind::Tributary, kDs1, 0},
        {s + 216, Kind::Tributary, kE3, 0},         {s + 284, Kind::Tributary, kE1, 0},
        {s + 352, Kind::Tributary, kDs1, 0},        {s + 420, Kind::Tributary, kE1, 0},
    };
    std::int32_t at = s + 704;
    for (const std::uint32_t path : concatenated) {
        groups.push_back({at, Kind::Path, 0, path});
        at += 80;
    }
    return groups;
}

struct Getter {
    std::int32_t low;
    std::int32_t high;
    std::vector<Group> groups;
};

std::vector<Getter> SonetGetters() {
    constexpr std::uint32_t kSts3c = 0x200000, kSts12c = 0x400000, kSts48c = 0x800000,
                            kSts192c = 0x1000000;
    const std::uint32_t oc3[] = {kSts3c};
    const std::uint32_t oc12[] = {kSts3c, kSts12c};
    const std::uint32_t oc48[] = {kSts3c, kSts12c, kSts48c};
    const std::uint32_t oc192[] = {kSts3c, kSts12c, kSts48c, kSts192c};
    Group ds1a{543, Kind::Tributary, kDs1, 0};
    ds1a.blockCount = 3;
    Group ds1b{593 - 48, Kind::Tributary, kDs1, 0};
    ds1b.firstBlock = 3;
    ds1b.blockCount = 2;
    Group ds3a{656, Kind::Tributary, kDs3, 0};
    ds3a.blockCount = 3;
    Group ds3b{850 - 48, Kind::Tributary, kDs3, 0};
    ds3b.firstBlock = 3;
    ds3b.blockCount = 2;
    Group ds31a{704, Kind::Tributary, kDs1, 0};
    ds31a.blockCount = 3;
    Group ds31b{870 - 48, Kind::Tributary, kDs1, 0};
    ds31b.firstBlock = 3;
    ds31b.blockCount = 2;
    return {
        {543, 889, {ds1a, ds1b, ds3a, ds31a, ds3b, ds31b}},
        {918,
         1281,
         {{918, Kind::Path, kSts1Path, 0},
          {998, Kind::Tributary, kDs3, 0},
          {1066, Kind::Tributary, kDs1, 0},
          {1214, Kind::Tributary, kDs1, 0}}},
        {1316, 1855, OcGroups(1316, 0x200, 0x8000, oc3)},
        {1916, 2535, OcGroups(1916, 0x400, 0x10000, oc12)},
        {2656, 3355, OcGroups(2656, 0x800, 0x20000, oc48)},
        {3694, 4473, OcGroups(3694, 0x1000, 0x40000, oc192)},
    };
}

std::vector<Getter> SdhGetters() {
    Group e3Path{5858, Kind::Tributary, kE3, 0};
    e3Path.e3PathBits = true;
    const std::uint32_t stm4[] = {0x100000};
    const std::uint32_t stm16[] = {0x100000, 0x200000};
    const std::uint32_t stm64[] = {0x100000, 0x200000, 0x400000};
    return {
        {5678, 5993, {{5678, Kind::Tributary, kE1, 0}, e3Path, {5926, Kind::Tributary, kE1, 0}}},
        {6627, 7426, StmGroups(6627, 0x2, 0x80, 6723, {})},
        {6188,
         6551,
         {{6188, Kind::Path, kSts1Path, 0},
          {6268, Kind::Tributary, kDs3, 0},
          {6336, Kind::Tributary, kDs1, 0},
          {6404, Kind::Path, kVt15Path, 0},
          {6484, Kind::Tributary, kDs1, 0}}},
        {7524, 8403, StmGroups(7524, 0x4, 0x100, 7620, stm4)},
        {8496, 9455, StmGroups(8496, 0x8, 0x200, 8592, stm16)},
        {9554, 10593, StmGroups(9554, 0x10, 0x400, 9650, stm64)},
    };
}

const std::vector<Getter>& Sonet() {
    static const std::vector<Getter> getters = SonetGetters();
    return getters;
}

const std::vector<Getter>& Sdh() {
    static const std::vector<Getter> getters = SdhGetters();
    return getters;
}

std::uint32_t E3PathValidity(std::uint32_t standard, const MetricRow& metric) {
    if (standard == kG821Code && &metric == &kMetrics[ESR]) {
        return 0x800;
    }
    if (standard == kG821Code && &metric == &kMetrics[SESR]) {
        return 0x1000;
    }
    if (standard == kG826Ism && &metric == &kMetrics[FE_EFS]) {
        return 0x800;
    }
    return metric.validity;
}

std::optional<PmRead> Decode(const std::vector<Getter>& getters, int block, std::int32_t id) {
    if (block < 1 || block > static_cast<int>(getters.size())) {
        return std::nullopt;
    }
    const Getter& getter = getters[static_cast<std::size_t>(block - 1)];
    if (id < getter.low || id > getter.high) {
        return std::nullopt;
    }
    for (const Group& group : getter.groups) {
        const auto blocks = BlocksOf(group.kind);
        std::int32_t at = group.first;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const auto size = static_cast<std::int32_t>(blocks[b].metrics.size());
            const bool held = b >= group.firstBlock && b < group.firstBlock + group.blockCount;
            if (held && id >= at && id < at + size) {
                const Block& found = blocks[b];
                if (found.reserved) {
                    return std::nullopt;
                }
                const MetricRow& metric =
                    kMetrics[found.metrics[static_cast<std::size_t>(id - at)]];
                const bool m2101 = found.standard == kM2101Ism || found.standard == kM2101Oosm;
                PmRead read{found.line ? group.lineLow : group.low,
                            found.line ? group.lineHigh : group.high,
                            found.standard,
                            metric.validity,
                            metric.field,
                            metric.kind,
                            metric.name};
                if (group.e3PathBits) {
                    read.validity = E3PathValidity(found.standard, metric);
                }
                if (m2101 && group.concatenated) {
                    read.signalLow = kSts1Path;
                    read.signalHigh = 0;
                }
                if (m2101 && (metric.validity == kMetrics[BBE].validity ||
                              metric.validity == kMetrics[FE_BBE].validity)) {
                    read.kind = ValueKind::TruncatedCount;
                }
                return read;
            }
            at += size;
        }
    }
    return std::nullopt;
}

// The one id whose failed read leaves -1.0.
constexpr std::int32_t kMinusOneOnFailure = 573;

bool Serve(std::optional<PmRead> read, CFunctionCaller& context, std::int32_t id,
           IScriptDataLayer* dataLayer, CMacroValue& value) {
    if (dataLayer != nullptr) {
        context.m_pUpdateStructData = dataLayer;
    }
    if (!read) {
        return false;
    }
    if (!ReadPmScanResult(context, read->signalLow, read->signalHigh, read->validity,
                          read->standard)) {
        if (id == kMinusOneOnFailure) {
            value.SetLongDouble(-1.0);
        }
        return true;
    }
    const auto* bytes = reinterpret_cast<const BYTE*>(&context.WorkingCopy<PM_DATA>());
    switch (read->kind) {
    case ValueKind::Count: {
        std::uint32_t count = 0;
        std::memcpy(&count, bytes + read->field, 4);
        value.SetInt64(count);
        break;
    }
    case ValueKind::Real: {
        double real = 0;
        std::memcpy(&real, bytes + read->field, 8);
        if (real != -2.0) {
            value.SetLongDouble(real);
        }
        break;
    }
    case ValueKind::TruncatedCount: {
        double real = 0;
        std::memcpy(&real, bytes + read->field, 8);
        const auto count = std::isfinite(real) ? static_cast<std::int64_t>(std::trunc(real)) : -2;
        if (count != -2) {
            value.SetInt64(count);
        }
        break;
    }
    }
    return true;
}

} // namespace pm_plan

std::optional<PmRead> DecodeSonet(int block, std::int32_t id) {
    return pm_plan::Decode(pm_plan::Sonet(), block, id);
}

std::optional<PmRead> DecodeSdh(int block, std::int32_t id) {
    return pm_plan::Decode(pm_plan::Sdh(), block, id);
}

std::pair<std::int32_t, std::int32_t> SonetRange(int block) {
    const auto& g = pm_plan::Sonet()[static_cast<std::size_t>(block - 1)];
    return {g.low, g.high};
}

std::pair<std::int32_t, std::int32_t> SdhRange(int block) {
    const auto& g = pm_plan::Sdh()[static_cast<std::size_t>(block - 1)];
    return {g.low, g.high};
}

} // namespace pm_values

#define SUI_PM_GETTER_DEFINE(name, side, block)                                                    \
    bool name(CFunctionCaller& context, std::int32_t id, IScriptDataLayer* dataLayer,              \
              CMacroValue& value) {                                                                \
        return pm_values::pm_plan::Serve(pm_values::Decode##side(block, id), context, id,          \
                                         dataLayer, value);                                        \
    }
SUI_PM_GETTER_DEFINE(GetSonetPmValueBlock1, Sonet, 1)
SUI_PM_GETTER_DEFINE(GetSonetPmValueBlock2, Sonet, 2)
SUI_PM_GETTER_DEFINE(GetSonetPmValueBlock3, Sonet, 3)
SUI_PM_GETTER_DEFINE(GetSonetPmValueBlock4, Sonet, 4)
SUI_PM_GETTER_DEFINE(GetSonetPmValueBlock5, Sonet, 5)
SUI_PM_GETTER_DEFINE(GetSonetPmValueBlock6, Sonet, 6)
SUI_PM_GETTER_DEFINE(GetSdhPmValueBlock1, Sdh, 1)
SUI_PM_GETTER_DEFINE(GetSdhPmValueBlock2, Sdh, 2)
SUI_PM_GETTER_DEFINE(GetSdhPmValueBlock3, Sdh, 3)
SUI_PM_GETTER_DEFINE(GetSdhPmValueBlock4, Sdh, 4)
SUI_PM_GETTER_DEFINE(GetSdhPmValueBlock5, Sdh, 5)
SUI_PM_GETTER_DEFINE(GetSdhPmValueBlock6, Sdh, 6)
#undef SUI_PM_GETTER_DEFINE
