#include "src/panels/sonet/PathOverheadStructure.h"

namespace path_overhead_structure {

using sonet::HighOrderRule;
using sonet::LowOrderKind;
using sonet::LowOrderLayout;
using sonet::LowOrderRule;
using sonet::RowLabels34;

constexpr HighOrderRule E = HighOrderRule::Editable;
constexpr HighOrderRule N = HighOrderRule::NotAvail;
constexpr HighOrderRule K = HighOrderRule::Keep;
constexpr HighOrderRule L = HighOrderRule::ByLevel;

// Layouts of the low-order column.
constexpr LowOrderLayout kTxNoLowOrder{
    false, RowLabels34::ByWording, {2, 2, 2, 2, 0, 0, 0, 0, 0}, 2, true, true};
constexpr LowOrderLayout kTxTributary{
    false, RowLabels34::ByWording, {2, 2, 2, 2, 0, 0, 0, 0, 0}, 2, false, false};
constexpr LowOrderLayout kVc3{true, RowLabels34::ByWording, {3, 1, 3, 3, 3, 3, 3, 3, 3}, 3, false,
                              false};
constexpr LowOrderLayout kVc3Off{true, RowLabels34::ByWording, {2, 2, 2, 2, 2, 2, 2, 2, 2}, 2, true,
                                 true};
constexpr LowOrderLayout kRxNoLowOrder{
    false, RowLabels34::ByWording, {2, 2, 2, 2, 0, 0, 0, 0, 0}, 2, true, false};
constexpr LowOrderLayout kRxNoLowOrderN2K4{
    false, RowLabels34::N2K4, {2, 2, 2, 2, 0, 0, 0, 0, 0}, 2, true, false};
constexpr LowOrderLayout kRxTributaryZ6Z7{
    false, RowLabels34::Z6Z7, {3, 3, 3, 3, 0, 0, 0, 0, 0}, 2, false, false};
constexpr LowOrderLayout kRxTributaryN2K4{
    false, RowLabels34::N2K4, {3, 3, 3, 3, 0, 0, 0, 0, 0}, 2, false, false};
constexpr LowOrderLayout kRxTributaryTraceGreyed{
    false, RowLabels34::N2K4, {3, 3, 3, 3, 0, 0, 0, 0, 0}, 2, false, true};

constexpr LowOrderRule Own(const LowOrderLayout& layout) {
    return {LowOrderKind::Layout, &layout};
}
constexpr LowOrderRule kByLevel{LowOrderKind::ByLevel, nullptr};

struct CodeRange {
    int first;
    int last;
};

struct Row {
    std::span<const CodeRange> codes;
    sonet::PohStructureRow rule;
};

// STS-1, OC-n, STM-0e or an AU-3 carrying DS3, E3, DS3-M13, E3-E13 or a bulk payload.
constexpr CodeRange kNoLowOrder[] = {
    {4, 5},     {7, 7},     {9, 12},    {14, 16},   {18, 20},   {22, 23},   {34, 39},   {74, 78},
    {82, 85},   {87, 87},   {91, 91},   {101, 103}, {105, 105}, {109, 109}, {119, 121}, {123, 123},
    {127, 127}, {137, 139}, {141, 141}, {145, 145}, {173, 175}, {177, 177}, {181, 181}};
// An AU-3 carrying DS3-M13 with E1.
constexpr CodeRange kAu3M13E1[] = {{86, 86}, {104, 104}, {122, 122}, {140, 140}, {176, 176}};
// VT1.5 or VT2 of STS-1, OC-12, OC-48, OC-192.
constexpr CodeRange kVt[] = {{6, 6}, {13, 13}, {17, 17}, {21, 21}, {28, 28}, {30, 33}};
// VT1.5 or VT2 of OC-3.
constexpr CodeRange kVtOc3[] = {{8, 8}, {29, 29}};
// DS1 in VC-12 of STM-0e or an AU-3.
constexpr CodeRange kDs1Vc12Au3[] = {{79, 79},   {88, 88},   {106, 106},
                                     {124, 124}, {142, 142}, {178, 178}};
// E1 in VC-12 or DS1 in VC-11 of STM-0e.
constexpr CodeRange kTu1Stm0[] = {{80, 81}};
// The same in an AU-3 of STM-4, STM-16, STM-64.
constexpr CodeRange kTu1Au3High[] = {{107, 108}, {125, 126}, {143, 144}};
// E1 in VC-12 or DS1 in VC-11 of an AU-3 of STM-1 or STM-1e.
constexpr CodeRange kTu1Au3Stm1[] = {{89, 90}, {179, 180}};
// DS1 in VC-12 of an AU-4.
constexpr CodeRange kDs1Vc12Au4[] = {{97, 97}, {115, 115}, {133, 133}, {151, 151}, {187, 187}};
// E1 in VC-12 or DS1 in VC-11 of an AU-4 of STM-1 or STM-1e.
constexpr CodeRange kTu1Au4Stm1[] = {{98, 99}, {188, 189}};
// The same on STM-4, STM-16, STM-64.
constexpr CodeRange kTu1Au4High[] = {{116, 117}, {134, 135}, {152, 153}};
// A VC-3 (TU-3) in an AU-4 carrying DS3, E3, DS3-M13 (DS1) or E3-E13.
constexpr CodeRange kVc3Codes[] = {{92, 94},   {96, 96},   {110, 112}, {114, 114}, {128, 130},
                                   {132, 132}, {146, 148}, {150, 150}, {182, 184}, {186, 186}};
// A VC-3 in an AU-4 carrying DS3-M13 with E1.
constexpr CodeRange kVc3M13E1[] = {{95, 95}, {113, 113}, {131, 131}, {149, 149}, {185, 185}};
// An AU-4 without a fixed tributary, per rate.
constexpr CodeRange kAu4Stm1[] = {{100, 100}, {190, 190}, {192, 192}, {198, 198},
                                  {204, 204}, {210, 210}, {216, 216}, {222, 222}};
constexpr CodeRange kAu4Stm4[] = {{118, 118}, {199, 199}, {211, 211}, {223, 223}};
constexpr CodeRange kAu4Stm16[] = {{136, 136}, {200, 200}, {212, 212}, {224, 224}};
constexpr CodeRange kAu4Stm64[] = {{154, 154}, {201, 201}, {213, 213}, {225, 225}};

//                      C2 G1 F2 H4 Z3 Z4
constexpr Row kRows[] = {
    {kNoLowOrder, {{E, E, E, E, E, E}, Own(kTxNoLowOrder), Own(kRxNoLowOrder), 0}},
    {kAu3M13E1, {{K, K, K, K, K, K}, Own(kTxNoLowOrder), Own(kRxNoLowOrderN2K4), 0}},
    {kVt, {{E, E, E, N, E, E}, Own(kTxTributary), Own(kRxTributaryZ6Z7), 0}},
    {kVtOc3, {{N, E, E, N, N, N}, Own(kTxTributary), Own(kRxTributaryZ6Z7), 0}},
    {kDs1Vc12Au3, {{K, K, K, K, K, K}, Own(kTxTributary), Own(kRxTributaryN2K4), 0}},
    {kTu1Stm0, {{E, E, E, N, E, E}, Own(kTxTributary), Own(kRxTributaryTraceGreyed), 0}},
    {kTu1Au3High, {{E, E, E, N, E, E}, Own(kTxTributary), Own(kRxTributaryN2K4), 0}},
    {kTu1Au3Stm1, {{N, N, E, N, N, N}, Own(kTxTributary), Own(kRxTributaryTraceGreyed), 0}},
    {kDs1Vc12Au4, {{K, K, K, K, K, K}, Own(kTxTributary), Own(kRxTributaryN2K4), 0}},
    {kTu1Au4Stm1, {{E, N, E, N, E, N}, Own(kTxTributary), Own(kRxTributaryN2K4), 0}},
    {kTu1Au4High, {{E, E, E, N, E, E}, Own(kTxTributary), Own(kRxTributaryN2K4), 0}},
    {kVc3Codes, {{E, E, E, N, E, E}, Own(kVc3), Own(kVc3), 0}},
    {kVc3M13E1, {{K, K, K, N, K, K}, Own(kVc3), Own(kVc3), 0}},
    {kAu4Stm1, {{E, E, E, L, E, E}, kByLevel, kByLevel, 94}},
    {kAu4Stm4, {{E, E, E, L, E, E}, kByLevel, kByLevel, 96}},
    {kAu4Stm16, {{E, E, E, L, E, E}, kByLevel, kByLevel, 98}},
    {kAu4Stm64, {{E, E, E, L, E, E}, kByLevel, kByLevel, 119}},
};

} // namespace path_overhead_structure

namespace sonet {

std::optional<PohStructureRow> PohStructureOf(int testTypeCode) {
    for (const path_overhead_structure::Row& row : path_overhead_structure::kRows) {
        for (const path_overhead_structure::CodeRange& range : row.codes) {
            if (testTypeCode >= range.first && testTypeCode <= range.last) {
                return row.rule;
            }
        }
    }
    return std::nullopt;
}

const LowOrderLayout& Vc3Layout() {
    return path_overhead_structure::kVc3;
}

const LowOrderLayout& Vc3OffLayout() {
    return path_overhead_structure::kVc3Off;
}

} // namespace sonet
