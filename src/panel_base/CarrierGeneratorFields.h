#pragma once
// The fields the 64 kbit/s channel pages use in their carrier's generator record (DS1 for DS0,
// E1 for E0): each record names the send-error trigger, the changed-field word, the fractional
// mode, receive live and the receive inversion in its own way.

#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"

#include <cstdint>

namespace panels::carrier_fields {

inline BYTE& TriggerOf(DS1_GENERATOR_CONFIG& r) {
    return r.manualInjection;
}
inline BYTE& TriggerOf(E1_GENERATOR_CONFIG& r) {
    return r.manualError;
}
inline void SetChange(DS1_GENERATOR_CONFIG& r, std::uint32_t bits) {
    r.changedMask = bits;
}
inline void SetChange(E1_GENERATOR_CONFIG& r, std::uint32_t bits) {
    r.changeWord = bits;
}
inline std::uint32_t ChangeOf(const DS1_GENERATOR_CONFIG& r) {
    return r.changedMask;
}
inline std::uint32_t ChangeOf(const E1_GENERATOR_CONFIG& r) {
    return r.changeWord;
}
inline BYTE& FractionalOf(DS1_GENERATOR_CONFIG& r) {
    return r.fractionalT1;
}
inline BYTE& FractionalOf(E1_GENERATOR_CONFIG& r) {
    return r.fractional2M;
}
inline BYTE FractionalOf(const DS1_GENERATOR_CONFIG& r) {
    return r.fractionalT1;
}
inline BYTE FractionalOf(const E1_GENERATOR_CONFIG& r) {
    return r.fractional2M;
}
inline BYTE& LiveOf(DS1_GENERATOR_CONFIG& r) {
    return r.setting8;
}
inline BYTE& LiveOf(E1_GENERATOR_CONFIG& r) {
    return r.receiveLive;
}
inline BYTE LiveOf(const DS1_GENERATOR_CONFIG& r) {
    return r.setting8;
}
inline BYTE LiveOf(const E1_GENERATOR_CONFIG& r) {
    return r.receiveLive;
}
inline BYTE& InvertRxOf(DS1_GENERATOR_CONFIG& r) {
    return r.setting75;
}
inline BYTE& InvertRxOf(E1_GENERATOR_CONFIG& r) {
    return r.invertReceive;
}

} // namespace panels::carrier_fields
