#pragma once
// Where each status id takes its value: the record, the byte offset, the field's kind and a small
// argument (a bit number, a test, a replacement). One sorted table per side: the SONET and North
// American PDH side and the SDH and E-carrier side.

#include <cstddef>
#include <cstdint>
#include <span>

namespace status_fields {

enum class Record : std::uint8_t {
    Ds1Analyser,
    Ds3Analyser,
    SonetAnalyser,
    RxOverhead,
    M13Analyser,
    ConnectorActivity,
    PrmInfo,
    RxBom,
    TcmStats,
    PatternAnalyser,
    E1Analyser,
    E3Analyser,
    E4Analyser,
    E123Analyser,
    E13Generator,   // the context's copy of the E1-in-E3 generator, read again for each field
    SdtStats,       // the disruption statistics of the test the variable names
    RoundTripDelay, // the analyzer of the test in `arg`
    StatusWords,    // the handler context's ten words; `arg` is the word
};

enum class Kind : std::uint8_t {
    U8,
    U32,
    I16,
    U64,
    Double,
    OneIfOne,      // u8: 1 when it holds 1, else 0
    I16Replace,    // i16 with one fixed replacement (`arg` picks it)
    ActivityLevel, // u8: 0 and 1 give 0, 2 gives 1, anything else no value
    Bit,           // bit `arg` of a u8
    Nibble,        // the low four bits of a u8
    SdtMs,         // u32 milliseconds as seconds; -1.0 while the statistics hold no result
    SdtCount,      // u32 as a double; -1.0 while the statistics hold no result
    RtdMs,         // u32 microseconds as milliseconds (a double)
    RtdU32,
    RtdU8,
    StatusWord, // an i32 word of the context
};

struct StatusField {
    std::int32_t id;
    Record record;
    std::uint16_t offset;
    Kind kind;
    std::uint8_t arg;
};

// Ascending by id, each id once.
std::span<const StatusField> SonetFields();
std::span<const StatusField> SdhFields();
// The field of an id, null when the side does not map it.
const StatusField* FindSonetField(std::int32_t id);
const StatusField* FindSdhField(std::int32_t id);

// The bytes a kind reads at its offset.
std::size_t Width(Kind kind);
// The i16 value that replacement `arg` changes, and what it becomes.
struct Replacement {
    std::int16_t from;
    std::int16_t to;
};
Replacement ReplacementOf(std::uint8_t arg);
// The offset of the byte that tells whether the disruption statistics hold a result.
inline constexpr std::uint16_t kSdtValidAt = 22;

} // namespace status_fields
