/*
 * Turns the code lengths of a canonical Huffman code into a lookup table indexed by the next input
 * bits. BuildTable first checks that the lengths form a usable code, then numbers the codes and
 * writes each symbol's entry to every slot whose low bits equal the code; codes longer than the
 * root are reached through a link to a subtable. SymbolEntry supplies the operation and value of
 * an entry, and BuildTable adds the number of bits to drop.
 */
#include "src/core/GzipContext.h"

#include <algorithm>
#include <iterator>

namespace gzipimpl {

namespace gzip_huffman {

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

// Deflate sends a Huffman code from its highest bit, but the bit buffer holds the first bit
// lowest, so a code is mirrored to become an index: 110 becomes 011, slot 3.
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
        // Symbol 265 gets base 11 and one extra bit, so it covers the lengths 11 and 12. Symbols
        // 286 and 287 have codes in the fixed set but no meaning, hence the invalid entry below.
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

} // namespace gzip_huffman

// As RFC 1951 and common encoders have it, a code with a single one-bit code is accepted, and a
// distance code without any code (a block of literals only); their unused entries are marked
// invalid.
std::uint16_t BuildTable(const std::uint8_t* lengths, unsigned count, CodeKind kind,
                         unsigned wantedRoot, std::uint32_t* table, std::size_t capacity,
                         unsigned& root) {
    unsigned perLength[16] = {};
    for (unsigned i = 0; i < count; ++i) {
        ++perLength[lengths[i]];
    }
    // Unused symbols must not count: the first codes are summed up from perLength[0] and would all
    // be shifted.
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
    // left is the number of codes still free at the current length. Lengths 1, 2, 2 give 1 and
    // then 0, a complete code; three codes of length 1 give -1, one too many.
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

    // A code of at most 6 bits gets 64 slots even if a root of 10 is wanted. wantedRoot must not
    // exceed kLitRoot, which sizes `longest`.
    root = std::min(wantedRoot, maxLength);
    const std::size_t rootSize = std::size_t{1} << root;
    std::fill(table, table + rootSize, MakeEntry(kOpInvalid, 0, root));
    std::size_t used = rootSize;

    // First code of each length (RFC 1951, 3.2.2).
    std::uint32_t firstCode[16] = {};
    std::uint32_t code = 0;
    for (unsigned len = 1; len <= 15; ++len) {
        // Lengths 2, 1, 3, 3 give the first codes 0, 10 and 110 (binary) for one, two and three
        // bits.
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
        const std::uint32_t entry = gzip_huffman::SymbolEntry(kind, symbol);
        if (len <= root) {
            // The index bits above the code belong to whatever follows, so each combination of
            // them gets the entry: with root 3, code 10 mirrors to 01 and fills slots 1 and 5.
            for (std::size_t i = gzip_huffman::Reverse(c, len); i < rootSize;
                 i += std::size_t{1} << len) {
                table[i] = entry | len;
            }
            continue;
        }
        const std::uint32_t prefix = c >> (len - root);
        std::uint32_t& rootEntry = table[gzip_huffman::Reverse(prefix, root)];
        // The first long code with this prefix creates the subtable; later ones find its link
        // here.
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
        for (std::size_t i =
                 gzip_huffman::Reverse(c & static_cast<std::uint32_t>(Mask(rest)), rest);
             i < (std::size_t{1} << subBits); i += std::size_t{1} << rest) {
            // Only the bits after the root are counted, because the decoder accounts for the root
            // bits separately.
            sub[i] = entry | rest;
        }
    }
    return GzipDecoder::kOk;
}

} // namespace gzipimpl
