/*
 * Decodes deflate data into a circular window and hands the result out. Inflate is a state machine
 * over block header, stored or coded data, block end and trailer; Refill and NextByte bring in
 * input, and Flush updates CRC and counts and passes the window's new bytes on. Input bytes
 * already moved into the bit buffer are used before those still in the input buffer. Output is
 * counted as delivered only in Flush, so a run pauses after one, and the context keeps what the
 * next call needs to resume inside a block or even a match.
 */
#include "src/core/GzipContext.h"

#include "platform/base/ByteOrder.h"
#include "src/core/Crc32.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace gzipimpl {

namespace gzip_inflate {

// Order in which a dynamic block lists the lengths of the code-length code.
constexpr std::uint8_t kLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

// Called when the input buffer is used up. With an input function inEnd is never below kInputKeep,
// so the bytes moved to the front come from inside the buffer.
std::uint16_t Refill(GzipContext* c) {
    if (c->input == nullptr) {
        return GzipDecoder::kInputExhausted;
    }
    std::memmove(c->inBuf, c->inBuf + c->inEnd - kInputKeep, kInputKeep);
    const std::size_t room = c->inSize - kInputKeep;
    std::size_t received = 0;
    // An error, no byte at all and a count above the room offered all end the input; accepting the
    // last would put inEnd past the buffer.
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

// Loads whole bytes until enough bits are there, so up to 7 more than asked for can be left: with
// 3 bits held, a request for 14 loads two bytes and leaves 19.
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

// bitCount must be at least `bits`, or the unsigned count wraps around; callers use NeedBits or
// test the count first.
std::uint32_t TakeBits(GzipContext* c, unsigned bits) {
    const auto value = static_cast<std::uint32_t>(c->bitBuf & Mask(bits));
    c->bitBuf >>= bits;
    c->bitCount -= bits;
    return value;
}

// Drops the rest of a partly used byte: of 19 bits, 3 go and two whole bytes stay. The mask clears
// stream bits that DecodeFast may have left above bitCount; they would be stale once bytes are
// read directly from the input buffer.
void ByteAlign(GzipContext* c) {
    TakeBits(c, c->bitCount % 8);
    c->bitBuf &= Mask(c->bitCount);
}

// Decodes one symbol, pulling input a byte at a time as the code needs it.
std::uint16_t DecodeSlow(GzipContext* c, const std::uint32_t* table, unsigned root,
                         std::uint32_t& entry) {
    for (;;) {
        // The index may include bits above bitCount. An entry is therefore accepted only if its
        // own bits have all been received: with 3 bits held, a 2-bit code is taken, while an entry
        // of 5 bits waits for another byte.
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

// A target of 0 never pauses.
bool Paused(const GzipContext* c) {
    return c->target != 0 && c->delivered >= c->target;
}

// Hands out the window's new bytes; a full window starts again at position 0.
std::uint16_t Flush(GzipContext* c) {
    const std::uint32_t n = c->windowPos - c->flushPos;
    if (n != 0) {
        const std::uint8_t* p = c->window + c->flushPos;
        // CRC and outCount include discarded output, since the trailer of a skipped member is
        // checked as well.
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
                // outPos never exceeds outCapacity, so the subtraction cannot wrap. A portion that
                // does not fit is not written even in part.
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
    // Once wrapped is set, the bytes from windowPos to the window's end count as history of the
    // previous pass, so they may be the source of a match until they are overwritten.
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
    // The source starts in the tail of the previous pass. With pos 10, dist 30 and len 50, back is
    // 20: 20 bytes come from offset 32748 and the other 30 from offset 0 on, as dst is then at 30.
    if (dist > pos) {
        const std::uint32_t back = dist - pos;
        const std::uint32_t n = std::min(len, back);
        // The source lies at or after the destination and must be read before it is overwritten.
        std::memmove(dst, window + kWindowSize - back, n);
        dst += n;
        len -= n;
    }
    const std::uint8_t* src = dst - dist;
    // From a distance of 8 on, an 8-byte piece cannot overlap its own source. Smaller distances
    // repeat bytes that this same copy writes, so they go through memset or byte by byte.
    if (dist >= 8 && len >= 4) {
        if (len < 8) {
            // Two 4-byte copies that overlap in the middle.
            std::memcpy(dst, src, 4);
            std::memcpy(dst + len - 4, src + len - 4, 4);
            return;
        }
        // Whole 8-byte pieces (each reads only bytes already final), then the last 8 bytes
        // again, ending exactly at the match's end.
        for (std::uint32_t i = 0; i + 8 <= len; i += 8) {
            std::memcpy(dst + i, src + i, 8);
        }
        // For a length of 13, the loop has written bytes 0 to 7 and this copy writes bytes 5 to
        // 12.
        std::memcpy(dst + len - 8, src + len - 8, 8);
        return;
    }
    if (dist == 1) {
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
        // The match is cut at the window's end, because Flush must hand out the old bytes before
        // position 0 is written again. At position 32760 a match of 20 writes 8 bytes there and 12
        // from position 0; copyLen holds those 12 if the run pauses in between.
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
    // The loop works on local copies that are written back after it, so errors leave it by break
    // and not by return.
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
        // The load puts 8 bytes above the bits held, but inPos moves only past those that fit
        // whole. With 20 bits held, 5 bytes are added, and 20 | 56 is the new count, 60. The 4
        // stream bits above the count stay in the buffer, and the next load sets them again to the
        // same values.
        bitBuf |= platform::LoadLe64(in + inPos) << bitCount;
        inPos += (63 - bitCount) >> 3;
        bitCount |= 56;

        // At least 56 bits are held here, and a match needs at most 15 + 5 + 15 + 13 = 48 for its
        // two codes and their extra bits.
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
            // A second literal whose code fits the root table needs no refill: at least 41
            // bits remain.
            const std::uint32_t next = lit[bitBuf & litMask];
            if ((EntryOp(next) & kOpLiteral) != 0) {
                bitBuf >>= EntryBits(next);
                bitCount -= EntryBits(next);
                window[pos++] = static_cast<std::uint8_t>(EntryValue(next));
            }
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
        // Before the first wrap only pos bytes belong to this member; a larger distance would pick
        // up bytes that it never produced.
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
        // DecodeFast can stop with the window exactly full, and a paused run can return with a
        // match half copied. Both are settled before the next symbol is decoded.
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
        // When input or window space is short, symbols are decoded one at a time below, until a
        // refill or a wrap allows the fast loop again.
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
        // Computed before the next lookup, which overwrites e with the distance entry.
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
        // The copy happens at the top of the loop, on the same path that resumes an interrupted
        // match.
        c->copyLen = len;
        c->copyDist = d;
    }
}

std::uint16_t LoadFixedCodes(GzipContext* c) {
    std::uint8_t* lengths = c->lengths;
    // All 288 symbols get a length, although 286 and 287 have no meaning, because the code is
    // complete only with them.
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
    // This block's tables replace the fixed ones, so a later fixed block has to build them again.
    c->fixedLoaded = false;
    if (const std::uint16_t rc = NeedBits(c, 14)) {
        return rc;
    }
    const unsigned litCount = TakeBits(c, 5) + 257;
    const unsigned distCount = TakeBits(c, 5) + 1;
    const unsigned lenCount = TakeBits(c, 4) + 4;
    // The fields can express up to 288 and 32 codes. With these limits at most 316 lengths follow,
    // which fit the array of 320.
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
    // Literal and distance lengths form one sequence, so a repeat may run from the first set into
    // the second; they are separated only when the tables are built.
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
        // Symbol 16 repeats the previous length 3 to 6 times; 17 and 18 write 3 to 10 and 11 to
        // 138 zeros. Symbol 17 with the extra value 5 gives 8 zeros.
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
        // Tested before the fill, since a long repeat near the end could run past the array.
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
        // The second number is the complement of the first: length 5 comes with 65530. A length of
        // 0 is valid and leads straight to the block's end.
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
        // Whole bytes loaded ahead into the bit buffer precede those in the input buffer, so they
        // are written first. After the alignment bitCount is a multiple of 8 and thus reaches 0
        // before the direct copy starts.
        if (c->bitCount >= 8) {
            c->window[c->windowPos++] = static_cast<std::uint8_t>(TakeBits(c, 8));
            --c->storedLeft;
        } else {
            if (c->inPos == c->inEnd) {
                if (const std::uint16_t rc = Refill(c)) {
                    return rc;
                }
            }
            // n is at least 1: data is still due, the window has room and the input is not empty,
            // so the loop always advances.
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
    // The window was flushed at the end of the last block, so crc and outCount cover the whole
    // member by now.
    if (Crc32Final(c->crc) != crc) {
        return GzipDecoder::kCrcMismatch;
    }
    // The trailer stores the size modulo 2^32, so a member of 4294967301 bytes is compared as 5.
    if (static_cast<std::uint32_t>(c->outCount) != size) {
        return GzipDecoder::kSizeMismatch;
    }
    return GzipDecoder::kOk;
}

} // namespace gzip_inflate

std::uint16_t ReadByte(GzipContext* c, std::uint8_t& byte) {
    // At a byte boundary bitCount is a multiple of 8; below 8 it is 0, and no bits are skipped by
    // reading from the input directly.
    if (c->bitCount >= 8) {
        byte = static_cast<std::uint8_t>(gzip_inflate::TakeBits(c, 8));
        return GzipDecoder::kOk;
    }
    return gzip_inflate::NextByte(c, byte);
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

std::uint16_t Inflate(GzipContext* c) {
    for (;;) {
        std::uint16_t rc = GzipDecoder::kOk;
        switch (c->state) {
        case BlockState::Header:
            rc = gzip_inflate::ReadBlockHeader(c);
            break;
        case BlockState::Stored:
            rc = gzip_inflate::CopyStored(c);
            // Success with an unchanged state means that the run has paused inside the block; the
            // next call enters the same case again.
            if (rc == GzipDecoder::kOk && c->state == BlockState::Stored) {
                return rc;
            }
            break;
        case BlockState::Codes:
            rc = gzip_inflate::DecodeCodes(c);
            if (rc == GzipDecoder::kOk && c->state == BlockState::Codes) {
                return rc;
            }
            break;
        case BlockState::BlockEnd:
            rc = gzip_inflate::Flush(c);
            if (rc != GzipDecoder::kOk) {
                break;
            }
            // After the last block there is no pause even if the target is reached, so the trailer
            // is checked in the same call.
            if (c->lastBlock) {
                c->endOfMember = true;
                c->state = BlockState::Trailer;
            } else {
                c->state = BlockState::Header;
                if (gzip_inflate::Paused(c)) {
                    return rc;
                }
            }
            break;
        case BlockState::Trailer:
            return gzip_inflate::ReadTrailer(c);
        case BlockState::Done:
            return GzipDecoder::kOk;
        }
        if (rc != GzipDecoder::kOk) {
            return rc;
        }
    }
}

// Leaves the input and output positions, the target and the failed flag alone. The tables stay
// too, together with fixedLoaded, so fixed codes need not be rebuilt for the next member. Old
// window bytes remain but are out of reach, because windowPos is 0 and wrapped is false.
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

} // namespace gzipimpl
