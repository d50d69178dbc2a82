#pragma once
// Test data for the gzip decoder: sample inputs, streams made by zlib, and a bit writer for
// hand-made deflate data.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gztest {

using Bytes = std::vector<std::uint8_t>;

enum class DataKind { Text, Binary, Random, Runs, Mixed };

// Deterministic sample data of the given kind.
Bytes MakeData(DataKind kind, std::size_t size, std::uint32_t seed = 1);

struct MemberOptions {
    int level = 6;
    int strategy = 0; // Z_DEFAULT_STRATEGY
    std::string name; // stored as FNAME when not empty
    std::string comment;
    Bytes extra;
    bool headerCrc = false;
};

// One gzip member made by zlib.
Bytes GzipWithZlib(const Bytes& data, const MemberOptions& options = {});
// zlib's own decoding of a single member; throws nothing, answers false on an error.
bool GunzipWithZlib(const Bytes& stream, Bytes& out);
std::uint32_t ZlibCrc(const Bytes& data);

// A gzip member around raw deflate data; the trailer describes `original`.
Bytes WrapDeflate(const Bytes& deflate, const Bytes& original, std::uint8_t flags = 0);

// LSB-first bit writer of deflate data.
class BitWriter {
public:
    void Bits(std::uint32_t value, unsigned count);
    // A Huffman code, most significant bit first.
    void Code(std::uint32_t code, unsigned length);
    // Fixed-code literal/length symbol and distance symbol.
    void FixedSymbol(unsigned symbol);
    void FixedDistance(unsigned symbol) { Code(symbol, 5); }
    // Pads to a byte boundary (stored blocks), then whole bytes.
    void Align();
    void Byte(std::uint8_t value) { Bits(value, 8); }
    Bytes Finish();

private:
    Bytes m_bytes;
    std::uint32_t m_acc = 0;
    unsigned m_count = 0;
};

} // namespace gztest
