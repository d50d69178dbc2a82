#include "src/variables/getters/StatusValueGetter.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/script_values/MacroValue.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/InterfaceSelection.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/getters/PmValueGetters.h"
#include "src/variables/getters/StatusFields.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace status_value_getter {

using status_fields::Kind;
using status_fields::Record;
using status_fields::StatusField;

struct Bytes {
    BYTE* data = nullptr;
    std::size_t size = 0;
};

template <typename R> Bytes BytesOf(R& record) {
    return {reinterpret_cast<BYTE*>(&record), sizeof record};
}

CUpdateDataStruct* DataOf(CFunctionCaller& context) {
    return context.m_pUpdateStructData != nullptr ? context.m_pUpdateStructData->UpdateData()
                                                  : nullptr;
}

// What a field gave: nothing, an integer or a double.
struct Reading {
    enum class Is { Nothing, Integer, Real } is = Is::Nothing;
    std::int64_t integer = 0;
    double real = 0.0;
};

Reading Integer(std::int64_t v) {
    return {Reading::Is::Integer, v, 0.0};
}

Reading Real(double v) {
    return {Reading::Is::Real, 0, v};
}

template <typename T> T At(const Bytes& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data + offset, sizeof value);
    return value;
}

// The record the side's refresh left in the context, or the one the field's own read gives.
struct Records {
    CFunctionCaller& context;
    SONET_SDH_TCM_STATS* tcm = nullptr; // the call's own
    int sdtTest = 0;

    Bytes Of(Record record) {
        switch (record) {
        case Record::Ds1Analyser:
            return BytesOf(context.WorkingCopy<DS1_ANALYSER_CONFIG>());
        case Record::Ds3Analyser:
            return BytesOf(context.WorkingCopy<DS3_ANALYSER_CONFIG>());
        case Record::SonetAnalyser:
            return BytesOf(context.WorkingCopy<SONET_ANALYSER_CONFIG>());
        case Record::RxOverhead:
            return BytesOf(context.WorkingCopy<SONET_OVERHEAD_STRUCT>());
        case Record::M13Analyser:
            return BytesOf(context.WorkingCopy<M13_MUX_ANALYSER_CONFIG>());
        case Record::ConnectorActivity:
            return BytesOf(context.WorkingCopy<CONNECTOR_ACTIVITY>());
        case Record::PrmInfo:
            return BytesOf(context.WorkingCopy<PRM_INFO>());
        case Record::RxBom:
            return BytesOf(context.WorkingCopy<DS1_BIT_ORIENTED_MESSAGE>());
        case Record::TcmStats:
            return tcm != nullptr ? BytesOf(*tcm) : Bytes{};
        case Record::PatternAnalyser:
            return BytesOf(context.WorkingCopy<PATTERN_ANALYSER>());
        case Record::E1Analyser:
            return BytesOf(context.WorkingCopy<E1_ANALYSER_CONFIG>());
        case Record::E3Analyser:
            return BytesOf(context.WorkingCopy<E3_ANALYSER_CONFIG>());
        case Record::E4Analyser:
            return BytesOf(context.WorkingCopy<E4_ANALYSER_CONFIG>());
        case Record::E123Analyser:
            return BytesOf(context.WorkingCopy<E123_ANALYSER_CONFIG>());
        case Record::E13Generator:
            return BytesOf(context.WorkingCopy<E3_E13_GENERATOR_CONFIG>());
        case Record::SdtStats:
            return BytesOf(context.WorkingCopy<SDT_STATS_STRUCT>());
        case Record::RoundTripDelay:
            return BytesOf(context.WorkingCopy<ROUND_TRIP_DELAY_ANALYZER>());
        case Record::StatusWords:
            return {reinterpret_cast<BYTE*>(context.m_anStatusWords),
                    sizeof context.m_anStatusWords};
        }
        return {};
    }
};

// Reads the round-trip delay analyzer of a test again, from the target.
void ReadRoundTripDelay(CFunctionCaller& context, std::uint32_t analyzer) {
    auto& record = context.WorkingCopy<ROUND_TRIP_DELAY_ANALYZER>();
    const Bytes bytes = BytesOf(record);
    std::memcpy(bytes.data + 14, &analyzer, 4);
    if (CUpdateDataStruct* data = DataOf(context)) {
        data->GetRoundTripDelayAnalyzer(record, 1);
    }
}

// Reads the E1-in-E3 generator record again, from the target. The context's copy is only
// refreshed by a spare-bit line of the same play; without this read a script would be given zeros
// at its start, and the old bits after a restore of the defaults or a change in the window.
void ReadE13Generator(CFunctionCaller& context) {
    if (CUpdateDataStruct* data = DataOf(context)) {
        data->GetE123GeneratorConfig(context.WorkingCopy<E3_E13_GENERATOR_CONFIG>(), 1);
    }
}

// The field's reading; nothing when the field lies outside its record.
Reading ReadField(Records& records, const StatusField& field) {
    if (field.record == Record::RoundTripDelay) {
        ReadRoundTripDelay(records.context, field.arg);
    }
    if (field.record == Record::E13Generator) {
        ReadE13Generator(records.context);
    }
    const Bytes bytes = records.Of(field.record);
    if (bytes.data == nullptr || field.offset + status_fields::Width(field.kind) > bytes.size) {
        return {};
    }
    const std::size_t at = field.offset;
    switch (field.kind) {
    case Kind::U8:
    case Kind::RtdU8:
        return Integer(bytes.data[at]);
    case Kind::U32:
    case Kind::RtdU32:
        return Integer(At<std::uint32_t>(bytes, at));
    case Kind::I16:
        return Integer(At<std::int16_t>(bytes, at));
    case Kind::U64:
        return Integer(static_cast<std::int64_t>(At<std::uint64_t>(bytes, at)));
    case Kind::Double:
        return Real(At<double>(bytes, at));
    case Kind::OneIfOne:
        return Integer(bytes.data[at] == 1 ? 1 : 0);
    case Kind::I16Replace: {
        const std::int16_t v = At<std::int16_t>(bytes, at);
        const status_fields::Replacement r = status_fields::ReplacementOf(field.arg);
        return Integer(v == r.from ? r.to : v);
    }
    case Kind::ActivityLevel:
        if (bytes.data[at] <= 1) {
            return Integer(0);
        }
        return bytes.data[at] == 2 ? Integer(1) : Reading{};
    case Kind::Bit:
        return Integer((bytes.data[at] >> field.arg) & 1);
    case Kind::Nibble:
        return Integer(bytes.data[at] & 0x0F);
    case Kind::SdtMs:
    case Kind::SdtCount: {
        if (bytes.size <= status_fields::kSdtValidAt ||
            bytes.data[status_fields::kSdtValidAt] == 0) {
            return Real(-1.0);
        }
        const double v = At<std::uint32_t>(bytes, at);
        return Real(field.kind == Kind::SdtMs ? v / 1000.0 : v);
    }
    case Kind::RtdMs:
        return Real(At<std::uint32_t>(bytes, at) / 1000.0);
    case Kind::StatusWord:
        return Integer(At<std::int32_t>(bytes, at));
    }
    return {};
}

// Stores a reading unless it is one of the side's no-value marks.
void Store(const Reading& reading, bool sdhMarks, CMacroValue& value) {
    if (reading.is == Reading::Is::Integer) {
        if (reading.integer == -2 || (sdhMarks && reading.integer == -1)) {
            return;
        }
        value.SetInt64(reading.integer);
    } else if (reading.is == Reading::Is::Real) {
        if (reading.real == -2.0 || (sdhMarks && reading.real == -1.0)) {
            return;
        }
        value.SetLongDouble(reading.real);
    }
}

void RefreshSonet(CFunctionCaller& context, SONET_SDH_TCM_STATS& tcm) {
    CUpdateDataStruct* data = DataOf(context);
    if (data == nullptr) {
        return;
    }
    data->GetM13MuxAnalyserConfig(context.WorkingCopy<M13_MUX_ANALYSER_CONFIG>(), 1);
    data->GetSonetAnalyserConfig(context.WorkingCopy<SONET_ANALYSER_CONFIG>(), 1);
    data->GetSonetRxOverheadConfig(context.WorkingCopy<SONET_OVERHEAD_STRUCT>(), 1);
    data->GetDS1AnalyserConfig(context.WorkingCopy<DS1_ANALYSER_CONFIG>(), 1);
    data->GetDS3AnalyserConfig(context.WorkingCopy<DS3_ANALYSER_CONFIG>(), 1);
    data->GetConnectorActivity(context.WorkingCopy<CONNECTOR_ACTIVITY>(), 1);
    data->GetLastBOMReceived(context.WorkingCopy<DS1_BIT_ORIENTED_MESSAGE>(), 1);
    data->GetPRMInfo(context.WorkingCopy<PRM_INFO>(), 1);
    data->GetPatternAnalyser(context.WorkingCopy<PATTERN_ANALYSER>(), 1);
    const int test = FindTestOfVariable(context, context.m_strName);
    data->GetSDTStatsStruct(static_cast<DWORD>(test), context.WorkingCopy<SDT_STATS_STRUCT>(), 0);
    data->GetSonetSdhTCMStats(0, tcm, 0);
}

void RefreshSdh(CFunctionCaller& context) {
    CUpdateDataStruct* data = DataOf(context);
    if (data == nullptr) {
        return;
    }
    data->GetE123AnalyserConfig(context.WorkingCopy<E123_ANALYSER_CONFIG>(), 1);
    data->GetSonetAnalyserConfig(context.WorkingCopy<SONET_ANALYSER_CONFIG>(), 1);
    data->GetSonetRxOverheadConfig(context.WorkingCopy<SONET_OVERHEAD_STRUCT>(), 1);
    // No SDH status reads the E0 analyser record (the E0 figures stand in the E1 one), but the
    // unit is asked for it with the others, as it expects.
    data->GetE0AnalyzerConfig(context.WorkingCopy<E0_ANALYSER_CONFIG>(), 1);
    data->GetE1AnalyserConfig(context.WorkingCopy<E1_ANALYSER_CONFIG>(), 1);
    data->GetE3AnalyserConfig(context.WorkingCopy<E3_ANALYSER_CONFIG>(), 1);
    data->GetE4AnalyserConfig(context.WorkingCopy<E4_ANALYSER_CONFIG>(), 1);
    data->GetConnectorActivity(context.WorkingCopy<CONNECTOR_ACTIVITY>(), 1);
}

bool AskPmGetters(std::span<const PmValueGetter> getters, CFunctionCaller& context, std::int32_t id,
                  IScriptDataLayer* dataLayer, CMacroValue& value) {
    for (const PmValueGetter getter : getters) {
        if (getter(context, id, dataLayer, value)) {
            return true;
        }
    }
    return false;
}

std::string WithoutDashes(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != '-') {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

} // namespace status_value_getter

std::span<const PmValueGetter> SonetPmGetters() {
    static constexpr PmValueGetter kGetters[] = {GetSonetPmValueBlock6, GetSonetPmValueBlock5,
                                                 GetSonetPmValueBlock4, GetSonetPmValueBlock3,
                                                 GetSonetPmValueBlock2, GetSonetPmValueBlock1};
    return kGetters;
}

std::span<const PmValueGetter> SdhPmGetters() {
    static constexpr PmValueGetter kGetters[] = {GetSdhPmValueBlock6, GetSdhPmValueBlock5,
                                                 GetSdhPmValueBlock4, GetSdhPmValueBlock3,
                                                 GetSdhPmValueBlock2, GetSdhPmValueBlock1};
    return kGetters;
}

bool GetSonetStatusValue(CFunctionCaller& context, std::int32_t id, IScriptDataLayer* dataLayer,
                         CMacroValue& value) {
    namespace svg = status_value_getter;
    if (dataLayer != nullptr) {
        context.m_pUpdateStructData = dataLayer;
    }
    SONET_SDH_TCM_STATS tcm{};
    svg::RefreshSonet(context, tcm);
    if (const status_fields::StatusField* field = status_fields::FindSonetField(id)) {
        svg::Records records{context, &tcm};
        svg::Store(svg::ReadField(records, *field), false, value);
        return true;
    }
    if (svg::AskPmGetters(SonetPmGetters(), context, id, context.m_pUpdateStructData, value)) {
        return true;
    }
    value.SetInt64(-1);
    return false;
}

bool GetSdhStatusValue(CFunctionCaller& context, std::int32_t id, IScriptDataLayer* dataLayer,
                       CMacroValue& value) {
    namespace svg = status_value_getter;
    if (dataLayer == nullptr) {
        return false;
    }
    context.m_pUpdateStructData = dataLayer;
    svg::RefreshSdh(context);
    const status_fields::StatusField* field = status_fields::FindSdhField(id);
    if (field == nullptr) {
        return svg::AskPmGetters(SdhPmGetters(), context, id, dataLayer, value);
    }
    if (field->record == status_fields::Record::SdtStats) {
        // The disruption statistics follow the SONET side's rule, its marks included.
        CUpdateDataStruct* data = svg::DataOf(context);
        if (data != nullptr) {
            data->GetSDTStatsStruct(
                static_cast<DWORD>(FindTestOfVariable(context, context.m_strName)),
                context.WorkingCopy<SDT_STATS_STRUCT>(), 0);
        }
        svg::Records records{context};
        svg::Store(svg::ReadField(records, *field), false, value);
        return true;
    }
    svg::Records records{context};
    svg::Store(svg::ReadField(records, *field), true, value);
    return true;
}

int FindTestOfVariable(CFunctionCaller& context, const std::string& name) {
    namespace svg = status_value_getter;
    const std::string lowered = svg::WithoutDashes(name);
    TEST_CASE_CONFIG testCase{};
    if (CUpdateDataStruct* data = svg::DataOf(context)) {
        data->GetCachedTestCaseConfig(testCase);
    }
    const svg::Bytes bytes = svg::BytesOf(testCase);
    int chosen = 0;
    for (int test = 0; test < 2; ++test) {
        const auto type = svg::At<std::int32_t>(bytes, test == 0 ? 4 : 21);
        const std::string_view label = InterfaceOfTestType(type);
        if (label.empty()) {
            continue;
        }
        if (lowered.find("." + svg::WithoutDashes(label) + ".") != std::string::npos) {
            chosen = test;
        }
    }
    return chosen;
}

bool ReadPmScanResult(CFunctionCaller& context, std::uint32_t first, std::uint32_t second,
                      std::uint32_t requiredBits, std::uint32_t pmIndex) {
    namespace svg = status_value_getter;
    CUpdateDataStruct* data = svg::DataOf(context);
    if (data == nullptr) {
        return false;
    }
    auto& description = context.WorkingCopy<SIGNAL_DESCR_INFO>();
    const svg::Bytes d = svg::BytesOf(description);
    std::uint32_t mode = 0;
    std::memcpy(d.data + 6, &mode, 4);
    std::memcpy(d.data + 10, &first, 4);
    std::memcpy(d.data + 14, &second, 4);
    if (data->GetSignalDescrInfo(0, description) != 1) {
        mode = 1;
        std::memcpy(d.data + 6, &mode, 4);
        if (data->GetSignalDescrInfo(0, description) != 1) {
            return false;
        }
    }
    auto& pm = context.WorkingCopy<PM_DATA>();
    const svg::Bytes p = svg::BytesOf(pm);
    std::memcpy(p.data + 10, d.data + 18, 27);
    std::memcpy(p.data + 6, &mode, 4);
    std::memcpy(p.data + 37, &pmIndex, 4);
    data->RequestPMData(pm, 1);
    const auto valid0 = svg::At<std::uint32_t>(p, 161);
    const auto valid1 = svg::At<std::uint32_t>(p, 165);
    return (valid0 & requiredBits) == requiredBits && (valid1 & requiredBits) == requiredBits;
}
