#pragma once
// The gzip decoder's context and the parts shared by its source files; not for other callers.

#include "src/core/GzipDecoder.h"

#include <cstddef>
#include <cstdint>

namespace gzipimpl {

constexpr std::uint32_t kWindowSize = 32768;
constexpr std::uint32_t kMaxMatch = 258;
constexpr std::size_t kNameMax = 255;
// Input bytes kept in front of the usable part of a caller's buffer when it is refilled.
constexpr std::size_t kInputKeep = 4;

// Root sizes of the lookup tables; longer codes go through one subtable level. The capacities
// exceed the largest table that a complete code can need with these roots (1332 and 402
// entries), and table construction checks them all the same.
constexpr unsigned kLitRoot = 10;
constexpr unsigned kDistRoot = 8;
constexpr unsigned kLenRoot = 7;
constexpr std::size_t kLitCapacity = 2048;
constexpr std::size_t kDistCapacity = 1024;
constexpr std::size_t kLenCapacity = 128;

// A table entry: bits 0-7 the bits to drop, bits 8-15 the operation, bits 16-31 the value
// (literal byte, length or distance base, code-length symbol, or subtable offset). An operation
// without flags is a length or distance whose number of extra bits is the operation itself.
constexpr std::uint32_t kOpLiteral = 0x80;
constexpr std::uint32_t kOpEnd = 0x40;
constexpr std::uint32_t kOpSub = 0x20; // low four bits: the subtable's index bits
constexpr std::uint32_t kOpInvalid = 0x10;

constexpr std::uint32_t MakeEntry(std::uint32_t op, std::uint32_t value, unsigned bits) {
    return (value << 16) | (op << 8) | bits;
}
constexpr unsigned EntryBits(std::uint32_t e) {
    return e & 0xFFu;
}
constexpr std::uint32_t EntryOp(std::uint32_t e) {
    return (e >> 8) & 0xFFu;
}
constexpr std::uint32_t EntryValue(std::uint32_t e) {
    return e >> 16;
}

constexpr std::uint64_t Mask(unsigned bits) {
    return (std::uint64_t{1} << bits) - 1;
}

enum class CodeKind { CodeLengths, LitLen, Dist };

enum class BlockState : std::uint8_t { Header, Stored, Codes, BlockEnd, Trailer, Done };

// Builds the lookup table of a canonical Huffman code from its code lengths (0: unused, at most
// 15) into `table` (`capacity` entries) and stores its root size. Answers 0, 1 for an incomplete
// code set or 2 for an over-subscribed one.
std::uint16_t BuildTable(const std::uint8_t* lengths, unsigned count, CodeKind kind,
                         unsigned wantedRoot, std::uint32_t* table, std::size_t capacity,
                         unsigned& root);

} // namespace gzipimpl

struct GzipContext {
    char wantedName[gzipimpl::kNameMax + 1];
    bool failed;
    bool discard;
    bool supplied;
    bool endOfMember;

    GzipDecoder::InputFn input;
    void* inputUser;
    std::uint8_t* inBuf;
    std::size_t inSize;

    GzipDecoder::OutputFn output;
    void* outputUser;
    std::uint8_t* outBuf;
    std::size_t outCapacity;
    std::size_t outPos;
    std::size_t chunk;

    std::uint32_t crc;
    std::uint64_t outCount;
    std::uint64_t inCount;
    std::size_t inPos;
    std::size_t inEnd;
    std::uint64_t bitBuf; // bits above bitCount are either zero or the stream's next bits
    unsigned bitCount;

    gzipimpl::BlockState state;
    bool lastBlock;
    bool fixedLoaded; // the tables hold the fixed codes
    bool wrapped;     // the window has been filled once: every distance up to its size is valid
    std::uint32_t storedLeft;
    std::uint32_t copyLen; // a match cut short by a full window
    std::uint32_t copyDist;
    std::uint32_t windowPos;
    std::uint32_t flushPos; // start of the window's bytes not yet handed out
    std::uint64_t target;   // bytes to deliver in this run (0: to the end of the member)
    std::uint64_t delivered;
    unsigned litRoot;
    unsigned distRoot;

    std::uint8_t window[gzipimpl::kWindowSize];
    std::uint32_t litTable[gzipimpl::kLitCapacity];
    std::uint32_t distTable[gzipimpl::kDistCapacity];
    std::uint32_t lenTable[gzipimpl::kLenCapacity];
    std::uint8_t lengths[288 + 32];
};

static_assert(sizeof(GzipContext) <= sizeof(GzipContextBlock));
static_assert(alignof(GzipContext) <= alignof(GzipContextBlock));

namespace gzipimpl {

// A byte at a byte boundary of the input (whole bytes still in the bit buffer come first).
std::uint16_t ReadByte(GzipContext* c, std::uint8_t& byte);
// A little-endian number of `bytes` bytes at a byte boundary.
std::uint16_t ReadLE(GzipContext* c, unsigned bytes, std::uint32_t& value);
// Inflates until the member's trailer has been checked or the run has delivered its target.
std::uint16_t Inflate(GzipContext* c);
// Window, CRC, counts, end-of-member flag, bit buffer and block state of a new member.
void ResetMember(GzipContext* c);

} // namespace gzipimpl
