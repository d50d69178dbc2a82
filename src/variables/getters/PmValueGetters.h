#pragma once
// The performance value getters: each serves the PM variables of one interface family, decoding a
// variable's id by the id plan (group, standard block, metric) into the signal, the standard and
// the metric it reads. The SONET side's six and the SDH side's six are asked sixth to first.

#include <cstdint>
#include <optional>
#include <span>

class CFunctionCaller;
class CMacroValue;
class IScriptDataLayer;

namespace pm_values {

enum class ValueKind : std::uint8_t { Count, Real, TruncatedCount };

// What one id reads.
struct PmRead {
    std::uint32_t signalLow;
    std::uint32_t signalHigh;
    std::uint32_t standard; // one bit per standard
    std::uint32_t validity; // the metric's validity bit
    std::uint16_t field;    // the metric's offset in the PM data record
    ValueKind kind;
    const char* metric;
};

// The decoding of an id by getter n (1 to 6) of a side; nothing when the getter does not serve it.
std::optional<PmRead> DecodeSonet(int block, std::int32_t id);
std::optional<PmRead> DecodeSdh(int block, std::int32_t id);
// The first and last id of getter n's range.
std::pair<std::int32_t, std::int32_t> SonetRange(int block);
std::pair<std::int32_t, std::int32_t> SdhRange(int block);

} // namespace pm_values

#define SUI_PM_GETTER(name)                                                                        \
    bool name(CFunctionCaller& context, std::int32_t id, IScriptDataLayer* dataLayer,              \
              CMacroValue& value);
SUI_PM_GETTER(GetSonetPmValueBlock1)
SUI_PM_GETTER(GetSonetPmValueBlock2)
SUI_PM_GETTER(GetSonetPmValueBlock3)
SUI_PM_GETTER(GetSonetPmValueBlock4)
SUI_PM_GETTER(GetSonetPmValueBlock5)
SUI_PM_GETTER(GetSonetPmValueBlock6)
SUI_PM_GETTER(GetSdhPmValueBlock1)
SUI_PM_GETTER(GetSdhPmValueBlock2)
SUI_PM_GETTER(GetSdhPmValueBlock3)
SUI_PM_GETTER(GetSdhPmValueBlock4)
SUI_PM_GETTER(GetSdhPmValueBlock5)
SUI_PM_GETTER(GetSdhPmValueBlock6)
#undef SUI_PM_GETTER
