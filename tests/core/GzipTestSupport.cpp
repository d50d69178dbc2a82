/*
 * Supplies gzip tests with input data, reference streams from zlib and hand-built streams.
 * MakeData generates bytes that GzipWithZlib can compress and GunzipWithZlib can expand, giving a
 * zlib result to compare against. For streams zlib would not emit itself, BitWriter packs raw
 * deflate bits, and WrapDeflate puts a gzip header and trailer around the finished bytes.
 * BitWriter carries a partly filled byte between calls, so Finish has to come last to flush it.
 */
#include "tests/core/GzipTestSupport.h"

#include <zlib.h>

#include <cstring>
#include <random>

namespace gztest {

Bytes MakeData(DataKind kind, std::size_t size, std::uint32_t seed) {
    static const char* const kWords[] = {
        "signal", "frame", "overhead", "pointer", "alarm", "error",   "path",  "section",
        "line",   "test",  "pattern",  "counter", "the",   "of",      "and",   "STM-16",
        "OC-48",  "DS3",   "E1",       "payload", "bit",   "seconds", "delay", "\n"};
    std::mt19937 rng(seed);
    Bytes out;
    out.reserve(size);
    switch (kind) {
    case DataKind::Text:
        while (out.size() < size) {
            const char* word = kWords[rng() % std::size(kWords)];
            out.insert(out.end(), word, word + std::strlen(word));
            out.push_back(rng() % 7 == 0 ? ',' : ' ');
        }
        break;
    case DataKind::Binary:
        // Structured records: counters, small values and repeated headers.
        for (std::uint32_t i = 0; out.size() < size; ++i) {
            // Bytes 2 and 3 hold the low 16 bits of i, high byte first: i = 258 gives 1, 2. They
            // wrap after 65536 records.
            const std::uint8_t record[16] = {0xAA,
                                             0x55,
                                             static_cast<std::uint8_t>(i >> 8),
                                             static_cast<std::uint8_t>(i),
                                             0,
                                             0,
                                             static_cast<std::uint8_t>(rng() % 4),
                                             static_cast<std::uint8_t>(rng() % 16),
                                             1,
                                             2,
                                             3,
                                             static_cast<std::uint8_t>(rng()),
                                             0,
                                             0,
                                             0,
                                             static_cast<std::uint8_t>(i % 3)};
            out.insert(out.end(), record, record + 16);
        }
        break;
    case DataKind::Random:
        while (out.size() < size) {
            out.push_back(static_cast<std::uint8_t>(rng()));
        }
        break;
    case DataKind::Runs:
        while (out.size() < size) {
            out.insert(out.end(), 1 + rng() % 600, static_cast<std::uint8_t>(rng() % 3));
        }
        break;
    case DataKind::Mixed: {
        std::uint32_t part = 0;
        while (out.size() < size) {
            const Bytes piece =
                MakeData(static_cast<DataKind>(part % 4), 5000 + rng() % 40000, rng());
            out.insert(out.end(), piece.begin(), piece.end());
            ++part;
        }
        break;
    }
    }
    // The loops append whole words, records or runs and may overshoot: a Binary request for 20
    // bytes builds 32, cut here to 20.
    out.resize(size);
    return out;
}

Bytes GzipWithZlib(const Bytes& data, const MemberOptions& options) {
    z_stream zs{};
    // 15 selects a 32 KB window; adding 16 makes zlib write a gzip wrapper instead of its own.
    deflateInit2(&zs, options.level, Z_DEFLATED, 15 + 16, 8, options.strategy);
    gz_header header{};
    // The header keeps raw pointers, so these mutable copies must outlive the deflate call. Empty
    // ones leave the pointer null, which omits the field.
    std::string name = options.name;
    std::string comment = options.comment;
    Bytes extra = options.extra;
    if (!name.empty()) {
        header.name = reinterpret_cast<Bytef*>(name.data());
    }
    if (!comment.empty()) {
        header.comment = reinterpret_cast<Bytef*>(comment.data());
    }
    if (!extra.empty()) {
        header.extra = extra.data();
        header.extra_len = static_cast<uInt>(extra.size());
    }
    header.hcrc = options.headerCrc ? 1 : 0;
    header.os = 3;
    deflateSetHeader(&zs, &header);
    // Sized after the header is set, so the bound can count its fields; the single Z_FINISH call
    // needs room for the whole stream.
    Bytes out(deflateBound(&zs, data.size()) + 1024);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Decodes one gzip member and ignores bytes after it. On false, out still holds whatever was
// decoded before the failure.
bool GunzipWithZlib(const Bytes& stream, Bytes& out) {
    z_stream zs{};
    inflateInit2(&zs, 15 + 16);
    zs.next_in = const_cast<Bytef*>(stream.data());
    zs.avail_in = static_cast<uInt>(stream.size());
    out.clear();
    std::uint8_t buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = buffer;
        zs.avail_out = sizeof buffer;
        // Z_OK means more may follow: 40000 bytes of output need at least three passes through the
        // buffer. Truncated input ends in Z_BUF_ERROR, hence false.
        rc = inflate(&zs, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - zs.avail_out));
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
            break;
        }
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

std::uint32_t ZlibCrc(const Bytes& data) {
    return static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
}

// Only the flags byte is written; optional fields it announces must already lead the deflate
// bytes.
Bytes WrapDeflate(const Bytes& deflate, const Bytes& original, std::uint8_t flags) {
    Bytes out = {31, 139, 8, flags, 0, 0, 0, 0, 0, 3};
    out.insert(out.end(), deflate.begin(), deflate.end());
    const std::uint32_t crc = ZlibCrc(original);
    const auto size = static_cast<std::uint32_t>(original.size());
    for (int i = 0; i < 4; ++i) {
        // The trailer is little-endian: 0x12345678 is stored as 78 56 34 12. The length after it
        // is taken modulo 2^32.
        out.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    }
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    }
    return out;
}

void BitWriter::Bits(std::uint32_t value, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        // Fills each byte from its lowest bit, so Bits(6, 3) appends 0, 1, 1. m_count stays below
        // 8 between calls.
        m_acc |= ((value >> i) & 1u) << m_count;
        if (++m_count == 8) {
            m_bytes.push_back(static_cast<std::uint8_t>(m_acc));
            m_acc = 0;
            m_count = 0;
        }
    }
}

// Huffman codes go most significant bit first, unlike other deflate fields: Code(6, 3) appends 1,
// 1, 0.
void BitWriter::Code(std::uint32_t code, unsigned length) {
    for (unsigned i = length; i-- > 0;) {
        Bits((code >> i) & 1u, 1);
    }
}

// Uses deflate's fixed literal/length table: 65 becomes 0x71 in 8 bits, and end-of-block 256
// becomes seven zero bits. Extra bits for lengths must follow through Bits.
void BitWriter::FixedSymbol(unsigned symbol) {
    if (symbol < 144) {
        Code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        Code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        Code(symbol - 256, 7);
    } else {
        Code(0xC0 + symbol - 280, 8);
    }
}

// Pads with zero bits up to the byte boundary, as a stored block needs before its length; already
// aligned output gains nothing.
void BitWriter::Align() {
    if (m_count != 0) {
        m_bytes.push_back(static_cast<std::uint8_t>(m_acc));
        m_acc = 0;
        m_count = 0;
    }
}

Bytes BitWriter::Finish() {
    Align();
    // Returns a copy and keeps m_bytes, so later writes would continue after the padding.
    return m_bytes;
}

} // namespace gztest
