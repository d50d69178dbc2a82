#include "src/panel_base/TcmActivation.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/MuxRecords.h"

#include <cstring>
#include <span>

namespace tcm_activation {

struct CodeRange {
    int first;
    int last;
};

struct Row {
    std::span<const CodeRange> codes;
    panels::TcmActivationSource source;
};

constexpr CodeRange kOc3[] = {{7, 10}, {29, 29}, {35, 35}, {193, 193}, {205, 205}, {217, 217}};
constexpr CodeRange kOc12[] = {{12, 15}, {30, 30}, {36, 36}, {194, 194}, {206, 206}, {218, 218}};
constexpr CodeRange kOc48[] = {{16, 19}, {31, 31}, {37, 37}, {195, 195}, {207, 207}, {219, 219}};
constexpr CodeRange kOc192[] = {{20, 23}, {32, 32}, {38, 38}, {196, 196}, {208, 208}, {220, 220}};
constexpr CodeRange kStm1Au3[] = {{83, 91}, {173, 181}};
constexpr CodeRange kStm1Au4[] = {{92, 100},  {182, 190}, {192, 192}, {198, 198},
                                  {204, 204}, {210, 210}, {216, 216}, {222, 222}};
constexpr CodeRange kStm4Au3[] = {{101, 109}};
constexpr CodeRange kStm4Au4[] = {{110, 118}, {199, 199}, {211, 211}, {223, 223}};
constexpr CodeRange kStm16Au3[] = {{119, 127}};
constexpr CodeRange kStm16Au4[] = {{128, 136}, {200, 200}, {212, 212}, {224, 224}};
constexpr CodeRange kStm64Au3[] = {{137, 145}};
constexpr CodeRange kStm64Au4[] = {{146, 154}, {201, 201}, {213, 213}, {225, 225}};

constexpr Row kRows[] = {
    {kOc3, {32, 14}},       {kOc12, {33, 18}},       {kOc48, {34, 27}},
    {kOc192, {35, 165}},    {kStm1Au3, {95, 166}},   {kStm1Au4, {94, 166}},
    {kStm4Au3, {97, 166}},  {kStm4Au4, {96, 166}},   {kStm16Au3, {99, 166}},
    {kStm16Au4, {98, 166}}, {kStm64Au3, {120, 166}}, {kStm64Au4, {119, 166}},
};

template <class Record, class Getter>
BYTE Read(CUpdateDataStruct& data, Getter getter, panels::MuxRecordBytes& bytes, BYTE force) {
    static_assert(sizeof(Record) <= panels::kMuxRecordBytes);
    Record record{};
    const BYTE status = (data.*getter)(record, force);
    bytes.fill(0);
    std::memcpy(bytes.data(), &record, sizeof(Record));
    return status;
}

} // namespace tcm_activation

namespace panels {

std::optional<TcmActivationSource> TcmActivationSourceOf(int testTypeCode) {
    for (const tcm_activation::Row& row : tcm_activation::kRows) {
        for (const tcm_activation::CodeRange& range : row.codes) {
            if (testTypeCode >= range.first && testTypeCode <= range.last) {
                return row.source;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> TcmActivationOffsetOf(DWORD structId) {
    for (const tcm_activation::Row& row : tcm_activation::kRows) {
        if (row.source.structId == structId) {
            return row.source.offset;
        }
    }
    return std::nullopt;
}

BYTE ReadMuxRecord(CUpdateDataStruct& data, DWORD structId, MuxRecordBytes& bytes, BYTE force) {
    using tcm_activation::Read;
    using U = CUpdateDataStruct;
    switch (structId) {
    case 32:
        return Read<OC3_MUX_CONFIG>(data, &U::GetSTS3MuxConfig, bytes, force);
    case 33:
        return Read<OC12_MUX_CONFIG>(data, &U::GetSTS12MuxConfig, bytes, force);
    case 34:
        return Read<OC48_MUX_CONFIG>(data, &U::GetSTS48MuxConfig, bytes, force);
    case 35:
        return Read<OC192_MUX_CONFIG>(data, &U::GetSTS192MuxConfig, bytes, force);
    case 94:
        return Read<STM_MUX_CONFIG>(data, &U::GetSTM1AU4MuxConfig, bytes, force);
    case 95:
        return Read<STM_MUX_CONFIG>(data, &U::GetSTM1AU3MuxConfig, bytes, force);
    case 96:
        return Read<STM_MUX_CONFIG>(data, &U::GetSTM4AU4MuxConfig, bytes, force);
    case 97:
        return Read<STM_MUX_CONFIG>(data, &U::GetSTM4AU3MuxConfig, bytes, force);
    case 98:
        return Read<STM_MUX_CONFIG>(data, &U::GetSTM16AU4MuxConfig, bytes, force);
    case 99:
        return Read<STM_MUX_CONFIG>(data, &U::GetSTM16AU3MuxConfig, bytes, force);
    case 119:
        return Read<STM_MUX_CONFIG>(data, &U::GetSTM64AU4MuxConfig, bytes, force);
    case 120:
        return Read<STM_MUX_CONFIG>(data, &U::GetSTM64AU3MuxConfig, bytes, force);
    default:
        bytes.fill(0);
        return 0;
    }
}

std::optional<BYTE> ReadTcmActivation(CUpdateDataStruct& data, int testTypeCode, BYTE force) {
    const std::optional<TcmActivationSource> source = TcmActivationSourceOf(testTypeCode);
    if (!source) {
        return std::nullopt;
    }
    MuxRecordBytes bytes{};
    ReadMuxRecord(data, source->structId, bytes, force);
    return bytes[source->offset];
}

} // namespace panels
