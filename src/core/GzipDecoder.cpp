#include "src/core/GzipDecoder.h"

#include "src/core/Crc32.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <new>

namespace {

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

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                           15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                           67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistBase[30] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// Order in which a dynamic block lists the lengths of the code-length code.
constexpr std::uint8_t kLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

enum class CodeKind { CodeLengths, LitLen, Dist };

enum class BlockState : std::uint8_t { Header, Stored, Codes, BlockEnd, Trailer, Done };

constexpr std::uint64_t Mask(unsigned bits) {
    return (std::uint64_t{1} << bits) - 1;
}

std::uint64_t LoadLE64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) {
        v = __builtin_bswap64(v);
    }
    return v;
}

std::uint32_t Reverse(std::uint32_t code, unsigned bits) {
    std::uint32_t r = 0;
    for (unsigned i = 0; i < bits; ++i) {
        r = (r << 1) | ((code >> i) & 1u);
    }
    return r;
}

std::uint32_t SymbolEntry(CodeKind kind, unsigned symbol) {
    switch (kind) {
    case CodeKind::CodeLengths:
        return MakeEntry(0, symbol, 0);
    case CodeKind::LitLen:
        if (symbol < 256) {
            return MakeEntry(kOpLiteral, symbol, 0);
        }
        if (symbol == 256) {
            return MakeEntry(kOpEnd, 0, 0);
        }
        if (symbol < 286) {
            return MakeEntry(kLengthExtra[symbol - 257], kLengthBase[symbol - 257], 0);
        }
        return MakeEntry(kOpInvalid, 0, 0);
    case CodeKind::Dist:
        if (symbol < 30) {
            return MakeEntry(kDistExtra[symbol], kDistBase[symbol], 0);
        }
        return MakeEntry(kOpInvalid, 0, 0);
    }
    return MakeEntry(kOpInvalid, 0, 0);
}

// Builds the lookup table of a canonical Huffman code from its code lengths (0: unused, at most
// 15). Answers 1 for an incomplete code set and 2 for an over-subscribed one. As RFC 1951 and
// common encoders have it, a code with a single one-bit code is accepted, and a distance code
// without any code (a block of literals only); their unused entries are marked invalid.
std::uint16_t BuildTable(const std::uint8_t* lengths, unsigned count, CodeKind kind,
                         unsigned wantedRoot, std::uint32_t* table, std::size_t capacity,
                         unsigned& root) {
    unsigned perLength[16] = {};
    for (unsigned i = 0; i < count; ++i) {
        ++perLength[lengths[i]];
    }
    perLength[0] = 0;
    unsigned maxLength = 15;
    while (maxLength > 0 && perLength[maxLength] == 0) {
        --maxLength;
    }
    if (maxLength == 0) {
        if (kind != CodeKind::Dist) {
            return GzipDecoder::kIncompleteCode;
        }
        root = 1;
        table[0] = table[1] = MakeEntry(kOpInvalid, 0, 1);
        return GzipDecoder::kOk;
    }
    int left = 1;
    for (unsigned len = 1; len <= 15; ++len) {
        left = left * 2 - static_cast<int>(perLength[len]);
        if (left < 0) {
            return GzipDecoder::kOverSubscribedCode;
        }
    }
    if (left > 0 && (kind == CodeKind::CodeLengths || maxLength != 1)) {
        return GzipDecoder::kIncompleteCode;
    }

    root = std::min(wantedRoot, maxLength);
    const std::size_t rootSize = std::size_t{1} << root;
    std::fill(table, table + rootSize, MakeEntry(kOpInvalid, 0, root));
    std::size_t used = rootSize;

    // First code of each length (RFC 1951, 3.2.2).
    std::uint32_t firstCode[16] = {};
    std::uint32_t code = 0;
    for (unsigned len = 1; len <= 15; ++len) {
        code = (code + perLength[len - 1]) << 1;
        firstCode[len] = code;
    }

    // Codes longer than the root share a subtable per root prefix, sized for the longest of
    // them.
    std::uint8_t longest[std::size_t{1} << kLitRoot] = {};
    std::uint32_t next[16];
    std::copy(std::begin(firstCode), std::end(firstCode), std::begin(next));
    for (unsigned symbol = 0; symbol < count; ++symbol) {
        const unsigned len = lengths[symbol];
        if (len > root) {
            const std::uint32_t prefix = next[len] >> (len - root);
            longest[prefix] = static_cast<std::uint8_t>(std::max<unsigned>(longest[prefix], len));
        }
        if (len != 0) {
            ++next[len];
        }
    }

    std::copy(std::begin(firstCode), std::end(firstCode), std::begin(next));
    for (unsigned symbol = 0; symbol < count; ++symbol) {
        const unsigned len = lengths[symbol];
        if (len == 0) {
            continue;
        }
        const std::uint32_t c = next[len]++;
        const std::uint32_t entry = SymbolEntry(kind, symbol);
        if (len <= root) {
            for (std::size_t i = Reverse(c, len); i < rootSize; i += std::size_t{1} << len) {
                table[i] = entry | len;
            }
            continue;
        }
        const std::uint32_t prefix = c >> (len - root);
        std::uint32_t& rootEntry = table[Reverse(prefix, root)];
        if ((EntryOp(rootEntry) & kOpSub) == 0) {
            const unsigned subBits = longest[prefix] - root;
            const std::size_t subSize = std::size_t{1} << subBits;
            if (used + subSize > capacity) {
                return GzipDecoder::kOverSubscribedCode;
            }
            std::fill(table + used, table + used + subSize, MakeEntry(kOpInvalid, 0, subBits));
            rootEntry = MakeEntry(kOpSub | subBits, static_cast<std::uint32_t>(used), root);
            used += subSize;
        }
        const unsigned subBits = EntryOp(rootEntry) & 0x0Fu;
        std::uint32_t* sub = table + EntryValue(rootEntry);
        const unsigned rest = len - root;
        for (std::size_t i = Reverse(c & static_cast<std::uint32_t>(Mask(rest)), rest);
             i < (std::size_t{1} << subBits); i += std::size_t{1} << rest) {
            sub[i] = entry | rest;
        }
    }
    return GzipDecoder::kOk;
}

} // namespace

struct GzipContext {
    char wantedName[kNameMax + 1];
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

    BlockState state;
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

    std::uint8_t window[kWindowSize];
    std::uint32_t litTable[kLitCapacity];
    std::uint32_t distTable[kDistCapacity];
    std::uint32_t lenTable[kLenCapacity];
    std::uint8_t lengths[288 + 32];
};

static_assert(sizeof(GzipContext) <= sizeof(GzipContextBlock));
static_assert(alignof(GzipContext) <= alignof(GzipContextBlock));

namespace {

std::uint16_t Refill(GzipContext* c) {
    if (c->input == nullptr) {
        return GzipDecoder::kInputExhausted;
    }
    std::memmove(c->inBuf, c->inBuf + c->inEnd - kInputKeep, kInputKeep);
    const std::size_t room = c->inSize - kInputKeep;
    std::size_t received = 0;
    if (c->input(c->inputUser, c->inBuf + kInputKeep, room, &received) != 0 || received == 0 ||
        received > room) {
        return GzipDecoder::kInputExhausted;
    }
    c->inCount += received;
    c->inPos = kInputKeep;
    c->inEnd = kInputKeep + received;
    return GzipDecoder::kOk;
}

std::uint16_t NextByte(GzipContext* c, std::uint8_t& byte) {
    if (c->inPos == c->inEnd) {
        if (const std::uint16_t rc = Refill(c)) {
            return rc;
        }
    }
    byte = c->inBuf[c->inPos++];
    return GzipDecoder::kOk;
}

std::uint16_t NeedBits(GzipContext* c, unsigned bits) {
    while (c->bitCount < bits) {
        std::uint8_t byte;
        if (const std::uint16_t rc = NextByte(c, byte)) {
            return rc;
        }
        c->bitBuf = (c->bitBuf & Mask(c->bitCount)) | (std::uint64_t{byte} << c->bitCount);
        c->bitCount += 8;
    }
    return GzipDecoder::kOk;
}

std::uint32_t TakeBits(GzipContext* c, unsigned bits) {
    const auto value = static_cast<std::uint32_t>(c->bitBuf & Mask(bits));
    c->bitBuf >>= bits;
    c->bitCount -= bits;
    return value;
}

void ByteAlign(GzipContext* c) {
    TakeBits(c, c->bitCount % 8);
    c->bitBuf &= Mask(c->bitCount);
}

// A byte at a byte boundary: whole bytes still in the bit buffer come first.
std::uint16_t ReadByte(GzipContext* c, std::uint8_t& byte) {
    if (c->bitCount >= 8) {
        byte = static_cast<std::uint8_t>(TakeBits(c, 8));
        return GzipDecoder::kOk;
    }
    return NextByte(c, byte);
}

std::uint16_t ReadLE(GzipContext* c, unsigned bytes, std::uint32_t& value) {
    value = 0;
    for (unsigned i = 0; i < bytes; ++i) {
        std::uint8_t byte;
        if (const std::uint16_t rc = ReadByte(c, byte)) {
            return rc;
        }
        value |= std::uint32_t{byte} << (8 * i);
    }
    return GzipDecoder::kOk;
}

// Decodes one symbol, pulling input a byte at a time as the code needs it.
std::uint16_t DecodeSlow(GzipContext* c, const std::uint32_t* table, unsigned root,
                         std::uint32_t& entry) {
    for (;;) {
        const std::uint32_t e = table[c->bitBuf & Mask(root)];
        if ((EntryOp(e) & kOpSub) == 0) {
            if (EntryBits(e) <= c->bitCount) {
                TakeBits(c, EntryBits(e));
                entry = e;
                return GzipDecoder::kOk;
            }
        } else if (root <= c->bitCount) {
            const std::uint32_t s =
                table[EntryValue(e) + ((c->bitBuf >> root) & Mask(EntryOp(e) & 0x0Fu))];
            if (root + EntryBits(s) <= c->bitCount) {
                TakeBits(c, root + EntryBits(s));
                entry = s;
                return GzipDecoder::kOk;
            }
        }
        if (c->bitCount > 48) {
            return GzipDecoder::kCorruptData; // no code is that long
        }
        if (const std::uint16_t rc = NeedBits(c, c->bitCount + 8)) {
            return rc;
        }
    }
}

bool Paused(const GzipContext* c) {
    return c->target != 0 && c->delivered >= c->target;
}

// Hands out the window's new bytes; a full window starts again at position 0.
std::uint16_t Flush(GzipContext* c) {
    const std::uint32_t n = c->windowPos - c->flushPos;
    if (n != 0) {
        const std::uint8_t* p = c->window + c->flushPos;
        c->crc = Crc32Update(c->crc, p, n);
        if (!c->discard) {
            if (c->output != nullptr) {
                std::size_t left = n;
                while (left != 0) {
                    const std::size_t part = c->chunk == 0 ? left : std::min(left, c->chunk);
                    if (const std::uint16_t rc = c->output(c->outputUser, p, part)) {
                        return rc;
                    }
                    p += part;
                    left -= part;
                }
            } else {
                if (c->outCapacity - c->outPos < n) {
                    return GzipDecoder::kBadArguments;
                }
                std::memcpy(c->outBuf + c->outPos, p, n);
                c->outPos += n;
            }
            c->delivered += n;
        }
        c->outCount += n;
    }
    if (c->windowPos == kWindowSize) {
        c->windowPos = 0;
        c->wrapped = true;
    }
    c->flushPos = c->windowPos;
    return GzipDecoder::kOk;
}

// Copies a match that ends inside the window; its source may start in the window's previous
// pass. Writes exactly `len` bytes: the bytes after them are still history.
void CopyMatch(std::uint8_t* window, std::uint32_t pos, std::uint32_t dist, std::uint32_t len) {
    std::uint8_t* dst = window + pos;
    if (dist > pos) {
        const std::uint32_t back = dist - pos;
        const std::uint32_t n = std::min(len, back);
        // The source lies at or after the destination and must be read before it is overwritten.
        std::memmove(dst, window + kWindowSize - back, n);
        dst += n;
        len -= n;
    }
    const std::uint8_t* src = dst - dist;
    if (dist >= 8) {
        while (len >= 8) {
            std::memcpy(dst, src, 8);
            dst += 8;
            src += 8;
            len -= 8;
        }
    } else if (dist == 1) {
        std::memset(dst, *src, len);
        return;
    }
    while (len != 0) {
        *dst++ = *src++;
        --len;
    }
}

std::uint16_t CopySlow(GzipContext* c) {
    while (c->copyLen != 0) {
        const std::uint32_t n = std::min(c->copyLen, kWindowSize - c->windowPos);
        CopyMatch(c->window, c->windowPos, c->copyDist, n);
        c->windowPos += n;
        c->copyLen -= n;
        if (c->windowPos == kWindowSize) {
            if (const std::uint16_t rc = Flush(c)) {
                return rc;
            }
            if (Paused(c)) {
                return GzipDecoder::kOk;
            }
        }
    }
    return GzipDecoder::kOk;
}

// The hot loop: runs while at least 8 input bytes and room for a longest match remain, so each
// symbol needs one refill and no bounds checks beyond the distance check.
std::uint16_t DecodeFast(GzipContext* c) {
    std::uint64_t bitBuf = c->bitBuf;
    unsigned bitCount = c->bitCount;
    const std::uint8_t* const in = c->inBuf;
    std::size_t inPos = c->inPos;
    const std::size_t inEnd = c->inEnd;
    std::uint8_t* const window = c->window;
    std::uint32_t pos = c->windowPos;
    const std::uint32_t* const lit = c->litTable;
    const std::uint32_t* const dist = c->distTable;
    const unsigned litRoot = c->litRoot;
    const unsigned distRoot = c->distRoot;
    const std::uint64_t litMask = Mask(litRoot);
    const std::uint64_t distMask = Mask(distRoot);
    const bool wrapped = c->wrapped;
    std::uint16_t rc = GzipDecoder::kOk;

    while (inEnd - inPos >= 8 && pos <= kWindowSize - kMaxMatch) {
        bitBuf |= LoadLE64(in + inPos) << bitCount;
        inPos += (63 - bitCount) >> 3;
        bitCount |= 56;

        std::uint32_t e = lit[bitBuf & litMask];
        if ((EntryOp(e) & kOpSub) != 0) {
            bitBuf >>= litRoot;
            bitCount -= litRoot;
            e = lit[EntryValue(e) + (bitBuf & Mask(EntryOp(e) & 0x0Fu))];
        }
        bitBuf >>= EntryBits(e);
        bitCount -= EntryBits(e);
        std::uint32_t op = EntryOp(e);
        if ((op & kOpLiteral) != 0) {
            window[pos++] = static_cast<std::uint8_t>(EntryValue(e));
            continue;
        }
        if ((op & (kOpEnd | kOpInvalid)) != 0) {
            if ((op & kOpEnd) != 0) {
                c->state = BlockState::BlockEnd;
            } else {
                rc = GzipDecoder::kCorruptData;
            }
            break;
        }
        const std::uint32_t len = EntryValue(e) + static_cast<std::uint32_t>(bitBuf & Mask(op));
        bitBuf >>= op;
        bitCount -= op;

        e = dist[bitBuf & distMask];
        if ((EntryOp(e) & kOpSub) != 0) {
            bitBuf >>= distRoot;
            bitCount -= distRoot;
            e = dist[EntryValue(e) + (bitBuf & Mask(EntryOp(e) & 0x0Fu))];
        }
        bitBuf >>= EntryBits(e);
        bitCount -= EntryBits(e);
        op = EntryOp(e);
        if ((op & kOpInvalid) != 0) {
            rc = GzipDecoder::kCorruptData;
            break;
        }
        const std::uint32_t d = EntryValue(e) + static_cast<std::uint32_t>(bitBuf & Mask(op));
        bitBuf >>= op;
        bitCount -= op;
        if (d > (wrapped ? kWindowSize : pos)) {
            rc = GzipDecoder::kCorruptData;
            break;
        }
        CopyMatch(window, pos, d, len);
        pos += len;
    }

    c->bitBuf = bitBuf;
    c->bitCount = bitCount;
    c->inPos = inPos;
    c->windowPos = pos;
    return rc;
}

// Decodes the symbols of a Huffman block until its end, or until the run has delivered enough.
std::uint16_t DecodeCodes(GzipContext* c) {
    for (;;) {
        if (c->windowPos == kWindowSize) {
            if (const std::uint16_t rc = Flush(c)) {
                return rc;
            }
            if (Paused(c)) {
                return GzipDecoder::kOk;
            }
        }
        if (c->copyLen != 0) {
            if (const std::uint16_t rc = CopySlow(c)) {
                return rc;
            }
            if (c->copyLen != 0 || Paused(c)) {
                return GzipDecoder::kOk;
            }
        }
        if (c->inEnd - c->inPos >= 8 && c->windowPos <= kWindowSize - kMaxMatch) {
            if (const std::uint16_t rc = DecodeFast(c)) {
                return rc;
            }
            if (c->state != BlockState::Codes) {
                return GzipDecoder::kOk;
            }
            continue;
        }

        std::uint32_t e;
        if (const std::uint16_t rc = DecodeSlow(c, c->litTable, c->litRoot, e)) {
            return rc;
        }
        const std::uint32_t op = EntryOp(e);
        if ((op & kOpLiteral) != 0) {
            c->window[c->windowPos++] = static_cast<std::uint8_t>(EntryValue(e));
            if (c->windowPos == kWindowSize) {
                if (const std::uint16_t rc = Flush(c)) {
                    return rc;
                }
                if (Paused(c)) {
                    return GzipDecoder::kOk;
                }
            }
            continue;
        }
        if ((op & kOpEnd) != 0) {
            c->state = BlockState::BlockEnd;
            return GzipDecoder::kOk;
        }
        if ((op & kOpInvalid) != 0) {
            return GzipDecoder::kCorruptData;
        }
        if (const std::uint16_t rc = NeedBits(c, op)) {
            return rc;
        }
        const std::uint32_t len = EntryValue(e) + TakeBits(c, op);
        if (const std::uint16_t rc = DecodeSlow(c, c->distTable, c->distRoot, e)) {
            return rc;
        }
        const std::uint32_t dop = EntryOp(e);
        if ((dop & kOpInvalid) != 0) {
            return GzipDecoder::kCorruptData;
        }
        if (const std::uint16_t rc = NeedBits(c, dop)) {
            return rc;
        }
        const std::uint32_t d = EntryValue(e) + TakeBits(c, dop);
        if (d > (c->wrapped ? kWindowSize : c->windowPos)) {
            return GzipDecoder::kCorruptData;
        }
        c->copyLen = len;
        c->copyDist = d;
    }
}

std::uint16_t LoadFixedCodes(GzipContext* c) {
    std::uint8_t* lengths = c->lengths;
    std::fill(lengths, lengths + 144, 8);
    std::fill(lengths + 144, lengths + 256, 9);
    std::fill(lengths + 256, lengths + 280, 7);
    std::fill(lengths + 280, lengths + 288, 8);
    // All 32 distance codes get five bits; 30 and 31 decode as invalid.
    std::fill(lengths + 288, lengths + 320, 5);
    std::uint16_t rc =
        BuildTable(lengths, 288, CodeKind::LitLen, kLitRoot, c->litTable, kLitCapacity, c->litRoot);
    if (rc == GzipDecoder::kOk) {
        rc = BuildTable(lengths + 288, 32, CodeKind::Dist, kDistRoot, c->distTable, kDistCapacity,
                        c->distRoot);
    }
    c->fixedLoaded = rc == GzipDecoder::kOk;
    return rc;
}

std::uint16_t LoadDynamicCodes(GzipContext* c) {
    c->fixedLoaded = false;
    if (const std::uint16_t rc = NeedBits(c, 14)) {
        return rc;
    }
    const unsigned litCount = TakeBits(c, 5) + 257;
    const unsigned distCount = TakeBits(c, 5) + 1;
    const unsigned lenCount = TakeBits(c, 4) + 4;
    if (litCount > 286 || distCount > 30) {
        return GzipDecoder::kCorruptData;
    }
    std::uint8_t codeLengths[19] = {};
    for (unsigned i = 0; i < lenCount; ++i) {
        if (const std::uint16_t rc = NeedBits(c, 3)) {
            return rc;
        }
        codeLengths[kLengthOrder[i]] = static_cast<std::uint8_t>(TakeBits(c, 3));
    }
    unsigned lenRoot = 0;
    if (const std::uint16_t rc = BuildTable(codeLengths, 19, CodeKind::CodeLengths, kLenRoot,
                                            c->lenTable, kLenCapacity, lenRoot)) {
        return rc;
    }

    std::uint8_t* lengths = c->lengths;
    const unsigned total = litCount + distCount;
    unsigned n = 0;
    while (n < total) {
        std::uint32_t e;
        if (const std::uint16_t rc = DecodeSlow(c, c->lenTable, lenRoot, e)) {
            return rc;
        }
        if ((EntryOp(e) & kOpInvalid) != 0) {
            return GzipDecoder::kCorruptData;
        }
        const std::uint32_t symbol = EntryValue(e);
        if (symbol < 16) {
            lengths[n++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t value = 0;
        unsigned extra = 0;
        unsigned repeat = 0;
        if (symbol == 16) {
            if (n == 0) {
                return GzipDecoder::kCorruptData;
            }
            value = lengths[n - 1];
            extra = 2;
            repeat = 3;
        } else if (symbol == 17) {
            extra = 3;
            repeat = 3;
        } else {
            extra = 7;
            repeat = 11;
        }
        if (const std::uint16_t rc = NeedBits(c, extra)) {
            return rc;
        }
        repeat += TakeBits(c, extra);
        if (repeat > total - n) {
            return GzipDecoder::kCorruptData;
        }
        std::fill(lengths + n, lengths + n + repeat, value);
        n += repeat;
    }
    if (lengths[256] == 0) {
        // Without an end-of-block code the block could never end.
        return GzipDecoder::kCorruptData;
    }
    if (const std::uint16_t rc = BuildTable(lengths, litCount, CodeKind::LitLen, kLitRoot,
                                            c->litTable, kLitCapacity, c->litRoot)) {
        return rc;
    }
    return BuildTable(lengths + litCount, distCount, CodeKind::Dist, kDistRoot, c->distTable,
                      kDistCapacity, c->distRoot);
}

std::uint16_t ReadBlockHeader(GzipContext* c) {
    if (const std::uint16_t rc = NeedBits(c, 3)) {
        return rc;
    }
    c->lastBlock = TakeBits(c, 1) != 0;
    switch (TakeBits(c, 2)) {
    case 0: {
        ByteAlign(c);
        std::uint32_t len = 0;
        std::uint32_t check = 0;
        if (const std::uint16_t rc = ReadLE(c, 2, len)) {
            return rc;
        }
        if (const std::uint16_t rc = ReadLE(c, 2, check)) {
            return rc;
        }
        if (len != (~check & 0xFFFFu)) {
            return GzipDecoder::kCorruptData;
        }
        c->storedLeft = len;
        c->state = BlockState::Stored;
        return GzipDecoder::kOk;
    }
    case 1:
        if (!c->fixedLoaded) {
            if (const std::uint16_t rc = LoadFixedCodes(c)) {
                return rc;
            }
        }
        c->state = BlockState::Codes;
        return GzipDecoder::kOk;
    case 2:
        if (const std::uint16_t rc = LoadDynamicCodes(c)) {
            return rc;
        }
        c->state = BlockState::Codes;
        return GzipDecoder::kOk;
    default:
        return GzipDecoder::kCorruptData;
    }
}

std::uint16_t CopyStored(GzipContext* c) {
    while (c->storedLeft != 0) {
        if (c->windowPos == kWindowSize) {
            if (const std::uint16_t rc = Flush(c)) {
                return rc;
            }
            if (Paused(c)) {
                return GzipDecoder::kOk;
            }
        }
        if (c->bitCount >= 8) {
            c->window[c->windowPos++] = static_cast<std::uint8_t>(TakeBits(c, 8));
            --c->storedLeft;
        } else {
            if (c->inPos == c->inEnd) {
                if (const std::uint16_t rc = Refill(c)) {
                    return rc;
                }
            }
            const std::uint32_t n = static_cast<std::uint32_t>(std::min<std::size_t>(
                {c->storedLeft, kWindowSize - c->windowPos, c->inEnd - c->inPos}));
            std::memcpy(c->window + c->windowPos, c->inBuf + c->inPos, n);
            c->windowPos += n;
            c->inPos += n;
            c->storedLeft -= n;
        }
    }
    c->state = BlockState::BlockEnd;
    return GzipDecoder::kOk;
}

std::uint16_t ReadTrailer(GzipContext* c) {
    ByteAlign(c);
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    if (const std::uint16_t rc = ReadLE(c, 4, crc)) {
        return rc;
    }
    if (const std::uint16_t rc = ReadLE(c, 4, size)) {
        return rc;
    }
    c->state = BlockState::Done;
    if (Crc32Final(c->crc) != crc) {
        return GzipDecoder::kCrcMismatch;
    }
    if (static_cast<std::uint32_t>(c->outCount) != size) {
        return GzipDecoder::kSizeMismatch;
    }
    return GzipDecoder::kOk;
}

// Inflates until the member's trailer has been checked or the run has delivered its target.
std::uint16_t Inflate(GzipContext* c) {
    for (;;) {
        std::uint16_t rc = GzipDecoder::kOk;
        switch (c->state) {
        case BlockState::Header:
            rc = ReadBlockHeader(c);
            break;
        case BlockState::Stored:
            rc = CopyStored(c);
            if (rc == GzipDecoder::kOk && c->state == BlockState::Stored) {
                return rc;
            }
            break;
        case BlockState::Codes:
            rc = DecodeCodes(c);
            if (rc == GzipDecoder::kOk && c->state == BlockState::Codes) {
                return rc;
            }
            break;
        case BlockState::BlockEnd:
            rc = Flush(c);
            if (rc != GzipDecoder::kOk) {
                break;
            }
            if (c->lastBlock) {
                c->endOfMember = true;
                c->state = BlockState::Trailer;
            } else {
                c->state = BlockState::Header;
                if (Paused(c)) {
                    return rc;
                }
            }
            break;
        case BlockState::Trailer:
            return ReadTrailer(c);
        case BlockState::Done:
            return GzipDecoder::kOk;
        }
        if (rc != GzipDecoder::kOk) {
            return rc;
        }
    }
}

std::uint16_t SkipBytes(GzipContext* c, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t byte;
        if (const std::uint16_t rc = ReadByte(c, byte)) {
            return rc;
        }
    }
    return GzipDecoder::kOk;
}

// Reads a zero-terminated field; `matches` tells whether it equals the wanted name.
std::uint16_t ReadName(GzipContext* c, bool& matches) {
    std::size_t i = 0;
    bool same = true;
    for (;;) {
        std::uint8_t byte;
        if (const std::uint16_t rc = ReadByte(c, byte)) {
            return rc;
        }
        if (byte == 0) {
            matches = same && c->wantedName[i] == '\0';
            return GzipDecoder::kOk;
        }
        if (same && i < kNameMax && static_cast<std::uint8_t>(c->wantedName[i]) == byte) {
            ++i;
        } else {
            same = false;
        }
    }
}

// Reads a member header (RFC 1952) up to its first deflate block.
std::uint16_t ReadMemberHeader(GzipContext* c, bool& matches) {
    std::uint8_t id1 = 0;
    std::uint8_t id2 = 0;
    if (ReadByte(c, id1) != GzipDecoder::kOk || ReadByte(c, id2) != GzipDecoder::kOk || id1 != 31 ||
        id2 != 139) {
        return GzipDecoder::kNoMember;
    }
    std::uint8_t method = 0;
    std::uint8_t flags = 0;
    if (const std::uint16_t rc = ReadByte(c, method)) {
        return rc;
    }
    if (const std::uint16_t rc = ReadByte(c, flags)) {
        return rc;
    }
    constexpr std::uint8_t kHeaderCrc = 0x02;
    constexpr std::uint8_t kExtra = 0x04;
    constexpr std::uint8_t kName = 0x08;
    constexpr std::uint8_t kComment = 0x10;
    constexpr std::uint8_t kReserved = 0xE0;
    if (method != 8 || (flags & (kHeaderCrc | kReserved)) != 0) {
        return GzipDecoder::kUnsupportedHeader;
    }
    // Modification time, extra flags and operating system.
    if (const std::uint16_t rc = SkipBytes(c, 6)) {
        return rc;
    }
    if ((flags & kExtra) != 0) {
        std::uint32_t extraLength = 0;
        if (const std::uint16_t rc = ReadLE(c, 2, extraLength)) {
            return rc;
        }
        if (const std::uint16_t rc = SkipBytes(c, extraLength)) {
            return rc;
        }
    }
    matches = true;
    if ((flags & kName) != 0) {
        bool sameName = false;
        if (const std::uint16_t rc = ReadName(c, sameName)) {
            return rc;
        }
        matches = c->wantedName[0] == '\0' || sameName;
    }
    if ((flags & kComment) != 0) {
        bool ignored = false;
        if (const std::uint16_t rc = ReadName(c, ignored)) {
            return rc;
        }
    }
    return GzipDecoder::kOk;
}

void ResetMember(GzipContext* c) {
    c->windowPos = 0;
    c->flushPos = 0;
    c->wrapped = false;
    c->crc = Crc32Init();
    c->outCount = 0;
    c->inCount = 0;
    c->endOfMember = false;
    c->bitBuf = 0;
    c->bitCount = 0;
    c->state = BlockState::Header;
    c->lastBlock = false;
    c->storedLeft = 0;
    c->copyLen = 0;
    c->copyDist = 0;
}

std::uint16_t Fail(GzipContext* c, std::uint16_t rc) {
    c->failed = true;
    return rc;
}

} // namespace

std::uint16_t GzipDecoder::Open(GzipContext** handle, GzipContextBlock* context, InputFn input,
                                std::uint8_t* inputBuffer, std::size_t inputSize, void* inputUser,
                                OutputFn output, std::uint8_t* outputBuffer, std::size_t outputSize,
                                void* outputUser, const char* wantedName) {
    if (handle == nullptr) {
        return kBadArguments;
    }
    *handle = nullptr;
    GzipContext* c =
        context != nullptr ? new (context->bytes) GzipContext{} : new (std::nothrow) GzipContext{};
    if (c == nullptr) {
        return kNoMemory;
    }
    *handle = c;
    c->supplied = context != nullptr;

    if (inputBuffer == nullptr || (input != nullptr && inputSize <= kInputKeep) ||
        (output == nullptr && outputBuffer == nullptr)) {
        return Fail(c, kBadArguments);
    }
    if (wantedName != nullptr) {
        const std::size_t nameLength = strnlen(wantedName, kNameMax + 1);
        if (nameLength > kNameMax) {
            return Fail(c, kBadArguments);
        }
        std::memcpy(c->wantedName, wantedName, nameLength);
    }
    c->input = input;
    c->inputUser = inputUser;
    c->inBuf = inputBuffer;
    c->inSize = inputSize;
    c->output = output;
    c->outputUser = outputUser;
    c->outBuf = output != nullptr ? nullptr : outputBuffer;
    c->outCapacity = output != nullptr ? 0 : outputSize;
    c->chunk = output != nullptr ? outputSize : 0;
    ResetMember(c);
    if (input != nullptr) {
        c->inPos = c->inEnd = kInputKeep;
    } else {
        c->inPos = 0;
        c->inEnd = inputSize;
        c->inCount = inputSize;
    }

    for (;;) {
        bool matches = false;
        if (const std::uint16_t rc = ReadMemberHeader(c, matches)) {
            return Fail(c, rc);
        }
        if (matches) {
            return kOk;
        }
        c->discard = true;
        c->target = 0;
        if (const std::uint16_t rc = Inflate(c)) {
            return Fail(c, rc);
        }
        c->discard = false;
        ResetMember(c);
        c->inCount = c->inEnd - c->inPos;
    }
}

std::uint16_t GzipDecoder::Run(GzipContext* context, std::size_t count) {
    if (context == nullptr) {
        return kNoContext;
    }
    if (context->failed) {
        return kAlreadyFailed;
    }
    context->target = count;
    context->delivered = 0;
    if (const std::uint16_t rc = Inflate(context)) {
        return Fail(context, rc);
    }
    return kOk;
}

std::uint16_t GzipDecoder::Reset(GzipContext* context) {
    if (context == nullptr) {
        return kNoContext;
    }
    if (context->failed) {
        return kAlreadyFailed;
    }
    ResetMember(context);
    return kOk;
}

bool GzipDecoder::IsFinished(const GzipContext* context) {
    return context == nullptr || context->endOfMember;
}

bool GzipDecoder::HasFailed(const GzipContext* context) {
    return context == nullptr || context->failed;
}

void GzipDecoder::GetCounts(const GzipContext* context, std::uint64_t* inputCount,
                            std::uint64_t* outputCount) {
    if (context == nullptr) {
        return;
    }
    if (inputCount != nullptr) {
        *inputCount = context->inCount;
    }
    if (outputCount != nullptr) {
        *outputCount = context->outCount;
    }
}

void GzipDecoder::Free(GzipContext* context) {
    if (context != nullptr && !context->supplied) {
        delete context;
    }
}
