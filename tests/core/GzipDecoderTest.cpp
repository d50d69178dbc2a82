#include "src/core/GzipDecoder.h"

#include "tests/core/GzipTestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <string>

namespace gzip_decoder_test {

using namespace gztest;

struct Source {
    const Bytes* data = nullptr;
    std::size_t pos = 0;
    std::size_t step = SIZE_MAX; // most bytes handed out per call
    std::size_t largestAsk = 0;
    std::uint16_t failWith = 0;
    bool overDeliver = false;
};

std::uint16_t ReadSource(void* user, std::uint8_t* destination, std::size_t maxBytes,
                         std::size_t* received) {
    auto* source = static_cast<Source*>(user);
    source->largestAsk = std::max(source->largestAsk, maxBytes);
    if (source->failWith != 0) {
        return source->failWith;
    }
    const std::size_t n = std::min({maxBytes, source->step, source->data->size() - source->pos});
    std::copy_n(source->data->begin() + static_cast<std::ptrdiff_t>(source->pos), n, destination);
    source->pos += n;
    *received = source->overDeliver ? maxBytes + 1 : n;
    return 0;
}

struct Sink {
    Bytes out;
    std::size_t calls = 0;
    std::size_t largestChunk = 0;
    std::uint16_t stopWith = 0;
};

std::uint16_t WriteSink(void* user, const std::uint8_t* bytes, std::size_t count) {
    auto* sink = static_cast<Sink*>(user);
    ++sink->calls;
    sink->largestChunk = std::max(sink->largestChunk, count);
    sink->out.insert(sink->out.end(), bytes, bytes + count);
    return sink->stopWith;
}

struct Options {
    const char* name = nullptr;
    bool inputFunction = false;
    std::size_t inputBufferSize = 4096;
    std::size_t inputStep = SIZE_MAX;
    bool outputFunction = true;
    std::size_t chunk = 0;
    std::size_t runCount = 0; // 0: one run to the end
};

struct Result {
    std::uint16_t open = 0xFFFF;
    std::uint16_t run = 0xFFFF;
    Bytes out;
    bool finished = false;
    std::uint64_t inCount = 0;
    std::uint64_t outCount = 0;
};

// Decodes a stream the way a caller would: Open, Run until finished, Free.
Result Decode(const Bytes& stream, const Options& options = {}) {
    Result result;
    Source source{&stream};
    source.step = options.inputStep;
    Sink sink;
    Bytes inputBuffer;
    Bytes outputBuffer;
    std::uint8_t* input = const_cast<std::uint8_t*>(stream.data());
    std::size_t inputSize = stream.size();
    if (options.inputFunction) {
        inputBuffer.resize(options.inputBufferSize);
        input = inputBuffer.data();
        inputSize = inputBuffer.size();
    }
    if (input == nullptr) {
        inputBuffer.resize(1);
        input = inputBuffer.data();
    }
    if (!options.outputFunction) {
        outputBuffer.resize(16u << 20);
    }
    GzipContext* gz = nullptr;
    result.open = GzipDecoder::Open(
        &gz, nullptr, options.inputFunction ? ReadSource : nullptr, input, inputSize, &source,
        options.outputFunction ? WriteSink : nullptr, outputBuffer.data(),
        options.outputFunction ? options.chunk : outputBuffer.size(), &sink, options.name);
    if (result.open == GzipDecoder::kOk) {
        do {
            result.run = GzipDecoder::Run(gz, options.runCount);
        } while (result.run == GzipDecoder::kOk && !GzipDecoder::IsFinished(gz));
    }
    result.finished = GzipDecoder::IsFinished(gz);
    GzipDecoder::GetCounts(gz, &result.inCount, &result.outCount);
    GzipDecoder::Free(gz);
    if (options.outputFunction) {
        result.out = std::move(sink.out);
    } else {
        outputBuffer.resize(result.outCount);
        result.out = std::move(outputBuffer);
    }
    return result;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// The type of the first deflate block of a member without optional header fields.
unsigned FirstBlockType(const Bytes& stream) {
    return (stream.at(10) >> 1) & 3u;
}

// --- Streams made by zlib ------------------------------------------------------------------

struct ZlibCase {
    DataKind kind;
    std::size_t size;
    int level;
    int strategy;
};

class GzipZlibStreams : public ::testing::TestWithParam<ZlibCase> {};

TEST_P(GzipZlibStreams, DecodeByteIdenticalToZlib) {
    const ZlibCase& param = GetParam();
    const Bytes data = MakeData(param.kind, param.size, static_cast<std::uint32_t>(param.size));
    MemberOptions member;
    member.level = param.level;
    member.strategy = param.strategy;
    const Bytes stream = GzipWithZlib(data, member);
    Bytes reference;
    ASSERT_TRUE(GunzipWithZlib(stream, reference));
    ASSERT_EQ(reference, data);

    // Whole stream in memory, output into a buffer.
    Options buffered;
    buffered.outputFunction = false;
    Result r = Decode(stream, buffered);
    EXPECT_EQ(r.open, 0);
    EXPECT_EQ(r.run, 0);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.out, reference);
    EXPECT_EQ(r.outCount, data.size());
    EXPECT_EQ(r.inCount, stream.size());

    // Small input reads and small output chunks, delivered in small runs.
    Options trickle;
    trickle.inputFunction = true;
    trickle.inputBufferSize = 37;
    trickle.inputStep = 11;
    trickle.chunk = 1000;
    trickle.runCount = 777;
    r = Decode(stream, trickle);
    EXPECT_EQ(r.open, 0);
    EXPECT_EQ(r.run, 0);
    EXPECT_EQ(r.out, reference);

    // Large input buffer through the input function.
    Options large;
    large.inputFunction = true;
    large.inputBufferSize = 65536;
    r = Decode(stream, large);
    EXPECT_EQ(r.run, 0);
    EXPECT_EQ(r.out, reference);
    EXPECT_EQ(r.inCount, stream.size());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GzipZlibStreams,
    ::testing::Values(ZlibCase{DataKind::Text, 0, 6, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Text, 1, 6, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Text, 100000, 1, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Text, 100000, 6, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Text, 100000, 9, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Binary, 200000, 1, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Binary, 200000, 9, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Random, 100000, 6, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Runs, 300000, 6, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Mixed, 700000, 1, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Mixed, 700000, 6, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Mixed, 700000, 9, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Mixed, 300000, 0, Z_DEFAULT_STRATEGY},
                      ZlibCase{DataKind::Mixed, 300000, 6, Z_FIXED},
                      ZlibCase{DataKind::Mixed, 300000, 6, Z_HUFFMAN_ONLY},
                      ZlibCase{DataKind::Mixed, 300000, 6, Z_RLE},
                      ZlibCase{DataKind::Mixed, 300000, 6, Z_FILTERED}));

TEST(GzipDecoder, TestStreamsCoverEveryBlockType) {
    const Bytes data = MakeData(DataKind::Text, 5000);
    MemberOptions stored;
    stored.level = 0;
    MemberOptions fixed;
    fixed.strategy = Z_FIXED;
    EXPECT_EQ(FirstBlockType(GzipWithZlib(data, stored)), 0u);
    EXPECT_EQ(FirstBlockType(GzipWithZlib(data, fixed)), 1u);
    EXPECT_EQ(FirstBlockType(GzipWithZlib(data, {})), 2u);
}

TEST(GzipDecoder, OptionalHeaderFieldsAreSkipped) {
    const Bytes data = MakeData(DataKind::Text, 20000);
    MemberOptions member;
    member.name = "firmware.out";
    member.comment = "a comment that is skipped";
    member.extra = Bytes(300, 0x42);
    const Bytes stream = GzipWithZlib(data, member);
    Result r = Decode(stream);
    EXPECT_EQ(r.open, 0);
    EXPECT_EQ(r.run, 0);
    EXPECT_EQ(r.out, data);
    Options named;
    named.name = "firmware.out";
    named.inputFunction = true;
    named.inputBufferSize = 9; // the header fields straddle many refills
    r = Decode(stream, named);
    EXPECT_EQ(r.run, 0);
    EXPECT_EQ(r.out, data);
}

// --- Members and names ---------------------------------------------------------------------

struct ThreeMembers {
    Bytes a = MakeData(DataKind::Text, 40000, 11);
    Bytes b = MakeData(DataKind::Binary, 90000, 12);
    Bytes c = MakeData(DataKind::Runs, 30000, 13);
    Bytes streamA = Member(a, "a.txt", 1);
    Bytes streamB = Member(b, "b.bin", 9);
    Bytes streamC = Member(c, "", 0);
    Bytes stream = Concat({streamA, streamB, streamC});

    static Bytes Member(const Bytes& data, const std::string& name, int level) {
        MemberOptions options;
        options.name = name;
        options.level = level;
        return GzipWithZlib(data, options);
    }
};

TEST(GzipDecoder, WantedNameSkipsEarlierMembers) {
    const ThreeMembers m;
    struct Case {
        const char* name;
        std::uint16_t open;
        const Bytes* expected;
    };
    const Case cases[] = {
        {nullptr, 0, &m.a}, {"", 0, &m.a},        {"a.txt", 0, &m.a}, {"b.bin", 0, &m.b},
        {"b.bi", 0, &m.c},  {"b.bin.x", 0, &m.c}, {"B.BIN", 0, &m.c}, // the member without a name
                                                                      // matches any wanted name
    };
    for (const Case& c : cases) {
        for (bool inputFunction : {false, true}) {
            SCOPED_TRACE(std::string(c.name ? c.name : "(none)") +
                         (inputFunction ? " via input function" : " in memory"));
            Options options;
            options.name = c.name;
            options.inputFunction = inputFunction;
            options.inputBufferSize = 1000;
            const Result r = Decode(m.stream, options);
            EXPECT_EQ(r.open, c.open);
            EXPECT_EQ(r.run, 0);
            // Skipped members deliver nothing.
            EXPECT_EQ(r.out, *c.expected);
            EXPECT_EQ(r.outCount, c.expected->size());
        }
    }
}

TEST(GzipDecoder, NoMemberWithTheWantedName) {
    const ThreeMembers m;
    const Bytes named = Concat({m.streamA, m.streamB});
    Options options;
    options.name = "missing";
    Result r = Decode(named, options);
    EXPECT_EQ(r.open, GzipDecoder::kNoMember);
    EXPECT_TRUE(r.out.empty());
    options.inputFunction = true;
    r = Decode(named, options);
    EXPECT_EQ(r.open, GzipDecoder::kNoMember);
}

TEST(GzipDecoder, InputCountRestartsAtTheSelectedMember) {
    const ThreeMembers m;
    Options options;
    options.name = "b.bin";
    const Result r = Decode(m.stream, options);
    ASSERT_EQ(r.run, 0);
    // In memory the count starts with the bytes that follow the skipped member.
    EXPECT_EQ(r.inCount, m.streamB.size() + m.streamC.size());
    EXPECT_EQ(r.outCount, m.b.size());
}

TEST(GzipDecoder, SkippedMemberIsChecked) {
    const ThreeMembers m;
    Bytes badA = m.streamA;
    badA[badA.size() - 8] ^= 0x01; // trailer CRC
    Options options;
    options.name = "b.bin";
    Result r = Decode(Concat({badA, m.streamB}), options);
    EXPECT_EQ(r.open, GzipDecoder::kCrcMismatch);
    EXPECT_TRUE(r.out.empty());

    Bytes badHeader = m.streamA;
    badHeader[3] |= 0x02; // header CRC flag
    r = Decode(Concat({badHeader, m.streamB}), options);
    EXPECT_EQ(r.open, GzipDecoder::kUnsupportedHeader);
}

// --- Header errors -------------------------------------------------------------------------

TEST(GzipDecoder, HeaderErrors) {
    const Bytes data = MakeData(DataKind::Text, 1000);
    const Bytes good = GzipWithZlib(data);
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
        std::uint16_t open;
    };
    const Case cases[] = {
        {"first magic byte", 0, 0x1E, GzipDecoder::kNoMember},
        {"second magic byte", 1, 0x8A, GzipDecoder::kNoMember},
        {"method", 2, 7, GzipDecoder::kUnsupportedHeader},
        {"header CRC flag", 3, 0x02, GzipDecoder::kUnsupportedHeader},
        {"reserved flag 0x20", 3, 0x20, GzipDecoder::kUnsupportedHeader},
        {"reserved flag 0x40", 3, 0x40, GzipDecoder::kUnsupportedHeader},
        {"reserved flag 0x80", 3, 0x80, GzipDecoder::kUnsupportedHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes stream = good;
        stream[c.offset] = c.value;
        EXPECT_EQ(Decode(stream).open, c.open);
    }
    EXPECT_EQ(Decode(Bytes{}).open, GzipDecoder::kNoMember);
    EXPECT_EQ(Decode(Bytes{31}).open, GzipDecoder::kNoMember);
    Options viaFunction;
    viaFunction.inputFunction = true;
    EXPECT_EQ(Decode(Bytes{}, viaFunction).open, GzipDecoder::kNoMember);

    // A header CRC made by zlib itself.
    MemberOptions withHeaderCrc;
    withHeaderCrc.headerCrc = true;
    EXPECT_EQ(Decode(GzipWithZlib(data, withHeaderCrc)).open, GzipDecoder::kUnsupportedHeader);
}

// --- Truncation and corruption -------------------------------------------------------------

TEST(GzipDecoder, EveryTruncationFails) {
    // Several blocks of each kind, so cuts land in headers, tables, data and the trailer.
    const Bytes data = MakeData(DataKind::Mixed, 60000, 5);
    MemberOptions named;
    named.name = "cut.bin";
    named.level = 9;
    const Bytes stream = GzipWithZlib(MakeData(DataKind::Text, 3000, 6), named);
    const Bytes stored = [&] {
        MemberOptions level0;
        level0.level = 0;
        return GzipWithZlib(data, level0);
    }();
    for (const Bytes* full : {&stream, &stored}) {
        for (std::size_t cut = 0; cut < full->size(); cut += (cut < 200 ? 1 : 97)) {
            const Bytes part(full->begin(), full->begin() + static_cast<std::ptrdiff_t>(cut));
            for (bool inputFunction : {false, true}) {
                Options options;
                options.inputFunction = inputFunction;
                options.inputBufferSize = 64;
                const Result r = Decode(part, options);
                const std::uint16_t code = r.open != 0 ? r.open : r.run;
                if (cut < 2) {
                    EXPECT_EQ(code, GzipDecoder::kNoMember) << "cut " << cut;
                } else {
                    EXPECT_EQ(code, GzipDecoder::kInputExhausted) << "cut " << cut;
                }
            }
        }
    }
}

TEST(GzipDecoder, AlteredTrailer) {
    const Bytes data = MakeData(DataKind::Mixed, 100000, 8);
    const Bytes good = GzipWithZlib(data);
    Bytes badCrc = good;
    badCrc[good.size() - 6] ^= 0x10;
    Result r = Decode(badCrc);
    EXPECT_EQ(r.open, 0);
    EXPECT_EQ(r.run, GzipDecoder::kCrcMismatch);
    EXPECT_EQ(r.out, data); // decoded fully before the check
    EXPECT_TRUE(r.finished);

    Bytes badSize = good;
    badSize[good.size() - 1] ^= 0x01;
    r = Decode(badSize);
    EXPECT_EQ(r.run, GzipDecoder::kSizeMismatch);
    EXPECT_EQ(r.out, data);
}

TEST(GzipDecoder, CorruptedDataNeverSucceeds) {
    const Bytes data = MakeData(DataKind::Mixed, 80000, 9);
    for (int level : {1, 6, 9}) {
        MemberOptions options;
        options.level = level;
        const Bytes good = GzipWithZlib(data, options);
        std::uint32_t state = 12345;
        for (int trial = 0; trial < 150; ++trial) {
            state = state * 1103515245u + 12345u;
            Bytes bad = good;
            const std::size_t pos = 10 + (state >> 8) % (good.size() - 18);
            bad[pos] ^= static_cast<std::uint8_t>(1u << ((state >> 4) % 8));
            const Result r = Decode(bad);
            ASSERT_EQ(r.open, 0);
            EXPECT_NE(r.run, 0) << "level " << level << " byte " << pos;
            const std::uint16_t allowed[] = {1, 2, 8, 12, 512};
            EXPECT_NE(std::find(std::begin(allowed), std::end(allowed), r.run), std::end(allowed))
                << "code " << r.run;
        }
    }
}

// --- Hand-made deflate data ----------------------------------------------------------------

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A fixed block with the given literals, then the end-of-block code.
void FixedLiterals(BitWriter& w, const std::string& literals) {
    for (unsigned char ch : literals) {
        w.FixedSymbol(ch);
    }
}

// A stored block at the writer's position.
void StoredBlock(BitWriter& w, bool last, const std::string& text) {
    w.Bits(last ? 1 : 0, 1);
    w.Bits(0, 2);
    w.Align();
    const auto len = static_cast<std::uint16_t>(text.size());
    w.Bits(len, 16);
    w.Bits(static_cast<std::uint16_t>(~len), 16);
    for (unsigned char ch : text) {
        w.Byte(ch);
    }
}

TEST(GzipDecoder, FixedAndStoredBlocks) {
    BitWriter w;
    w.Bits(0, 1);
    w.Bits(1, 2);
    FixedLiterals(w, "hello");
    w.FixedSymbol(256);
    StoredBlock(w, false, " world");
    StoredBlock(w, false, "");
    // Last block: a match of length 11 at distance 11 that reaches back across the earlier
    // blocks.
    w.Bits(1, 1);
    w.Bits(1, 2);
    w.FixedSymbol(265); // lengths 11-12, one extra bit
    w.Bits(0, 1);
    w.FixedDistance(6); // distances 9-12, two extra bits
    w.Bits(2, 2);
    w.FixedSymbol(256);

    const Bytes expected = Text("hello worldhello world");
    const Bytes stream = WrapDeflate(w.Finish(), expected);
    Bytes reference;
    ASSERT_TRUE(GunzipWithZlib(stream, reference));
    ASSERT_EQ(reference, expected);
    const Result r = Decode(stream);
    EXPECT_EQ(r.run, 0);
    EXPECT_EQ(r.out, expected);
}

// A dynamic block header whose code-length code gives symbols 0 to 15 four bits each, so code
// length n is written as the 4-bit code n; then the literal/length and distance lengths.
void DynamicBlock(const std::vector<std::uint8_t>& litLengths,
                  const std::vector<std::uint8_t>& distLengths, BitWriter& w) {
    w.Bits(1, 1);
    w.Bits(2, 2);
    w.Bits(static_cast<std::uint32_t>(litLengths.size() - 257), 5);
    w.Bits(static_cast<std::uint32_t>(distLengths.size() - 1), 5);
    w.Bits(15, 4); // all 19 code-length code lengths follow
    static const unsigned order[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
    for (unsigned symbol : order) {
        w.Bits(symbol < 16 ? 4 : 0, 3);
    }
    for (std::uint8_t len : litLengths) {
        w.Code(len, 4);
    }
    for (std::uint8_t len : distLengths) {
        w.Code(len, 4);
    }
}

// Literal/length lengths of 257 symbols (or more) with the given nonzero entries.
std::vector<std::uint8_t> Lengths(std::size_t count,
                                  std::initializer_list<std::pair<unsigned, std::uint8_t>> set) {
    std::vector<std::uint8_t> lengths(count, 0);
    for (const auto& [symbol, len] : set) {
        lengths[symbol] = len;
    }
    return lengths;
}

Result DecodeDeflate(const Bytes& deflate, const Bytes& expected) {
    return Decode(WrapDeflate(deflate, expected));
}

TEST(GzipDecoder, DynamicBlockWithSingleDistanceCode) {
    // 'a' 1 bit (0), end 2 bits (10), length 3 (symbol 257) 2 bits (11); one distance code.
    const auto lit = Lengths(258, {{'a', 1}, {256, 2}, {257, 2}});
    const auto dist = Lengths(1, {{0, 1}});
    BitWriter w;
    DynamicBlock(lit, dist, w);
    w.Code(0, 1); // 'a'
    w.Code(3, 2); // length 3
    w.Code(0, 1); // distance 1
    w.Code(2, 2); // end
    const Bytes expected = Text("aaaa");
    Result r = DecodeDeflate(w.Finish(), expected);
    EXPECT_EQ(r.run, 0);
    EXPECT_EQ(r.out, expected);

    // The unused second distance code is corrupt data.
    BitWriter bad;
    DynamicBlock(lit, dist, bad);
    bad.Code(0, 1);
    bad.Code(3, 2);
    bad.Code(1, 1);
    bad.Code(2, 2);
    r = DecodeDeflate(bad.Finish(), expected);
    EXPECT_EQ(r.run, GzipDecoder::kCorruptData);
}

TEST(GzipDecoder, DynamicBlockWithoutDistanceCodes) {
    const auto lit = Lengths(258, {{'x', 1}, {256, 2}, {257, 2}});
    const auto dist = Lengths(1, {});
    BitWriter w;
    DynamicBlock(lit, dist, w);
    w.Code(0, 1);
    w.Code(0, 1);
    w.Code(2, 2);
    const Bytes expected = Text("xx");
    Result r = DecodeDeflate(w.Finish(), expected);
    EXPECT_EQ(r.run, 0);
    EXPECT_EQ(r.out, expected);

    BitWriter bad;
    DynamicBlock(lit, dist, bad);
    bad.Code(0, 1);
    bad.Code(3, 2); // a length with no distance code to follow
    bad.Code(0, 1);
    bad.Code(2, 2);
    r = DecodeDeflate(bad.Finish(), expected);
    EXPECT_EQ(r.run, GzipDecoder::kCorruptData);
}

TEST(GzipDecoder, UnusableCodeSets) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> lit;
        std::vector<std::uint8_t> dist;
        std::uint16_t run;
    };
    const Case cases[] = {
        {"incomplete literal/length code", Lengths(257, {{0, 1}, {256, 2}}), Lengths(1, {{0, 1}}),
         GzipDecoder::kIncompleteCode},
        {"over-subscribed literal/length code", Lengths(257, {{0, 1}, {1, 1}, {256, 1}}),
         Lengths(1, {{0, 1}}), GzipDecoder::kOverSubscribedCode},
        {"incomplete distance code", Lengths(257, {{0, 1}, {256, 1}}), Lengths(3, {{0, 1}, {1, 2}}),
         GzipDecoder::kIncompleteCode},
        {"over-subscribed distance code", Lengths(257, {{0, 1}, {256, 1}}),
         Lengths(3, {{0, 1}, {1, 1}, {2, 1}}), GzipDecoder::kOverSubscribedCode},
        {"no end-of-block code", Lengths(257, {{0, 1}, {1, 1}}), Lengths(1, {{0, 1}}),
         GzipDecoder::kCorruptData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BitWriter w;
        DynamicBlock(c.lit, c.dist, w);
        w.Bits(0, 16);
        EXPECT_EQ(DecodeDeflate(w.Finish(), {}).run, c.run);
    }
}

TEST(GzipDecoder, CorruptDynamicHeaders) {
    struct Case {
        const char* what;
        void (*write)(BitWriter&);
        std::uint16_t run;
    };
    const Case cases[] = {
        {"287 literal/length codes",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(2, 2);
             w.Bits(30, 5);
             w.Bits(0, 5);
             w.Bits(0, 4);
         },
         GzipDecoder::kCorruptData},
        {"31 distance codes",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(2, 2);
             w.Bits(0, 5);
             w.Bits(30, 5);
             w.Bits(0, 4);
         },
         GzipDecoder::kCorruptData},
        {"incomplete code-length code",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(2, 2);
             w.Bits(0, 5);
             w.Bits(0, 5);
             w.Bits(0, 4);                       // lengths for 16, 17, 18, 0
             for (unsigned len : {0, 0, 0, 1}) { // only symbol 0, one bit
                 w.Bits(len, 3);
             }
         },
         GzipDecoder::kIncompleteCode},
        {"over-subscribed code-length code",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(2, 2);
             w.Bits(0, 5);
             w.Bits(0, 5);
             w.Bits(0, 4);
             for (unsigned len : {1, 1, 1, 1}) {
                 w.Bits(len, 3);
             }
         },
         GzipDecoder::kOverSubscribedCode},
        {"repeat without a previous length",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(2, 2);
             w.Bits(0, 5);
             w.Bits(0, 5);
             w.Bits(0, 4);
             for (unsigned len : {1, 0, 0, 1}) { // symbols 0 (code 0) and 16 (code 1)
                 w.Bits(len, 3);
             }
             w.Code(1, 1); // 16 first
             w.Bits(0, 2);
         },
         GzipDecoder::kCorruptData},
        {"zero run past the declared count",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(2, 2);
             w.Bits(0, 5);
             w.Bits(0, 5);
             w.Bits(0, 4);
             for (unsigned len : {0, 0, 1, 1}) { // symbols 0 (code 0) and 18 (code 1)
                 w.Bits(len, 3);
             }
             w.Code(1, 1);
             w.Bits(127, 7); // 138 zeros
             w.Code(1, 1);
             w.Bits(127, 7); // 138 more, past 258
         },
         GzipDecoder::kCorruptData},
        {"block type 3",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(3, 2);
         },
         GzipDecoder::kCorruptData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BitWriter w;
        c.write(w);
        w.Bits(0, 32);
        EXPECT_EQ(DecodeDeflate(w.Finish(), {}).run, c.run);
    }
}

TEST(GzipDecoder, CorruptFixedAndStoredData) {
    struct Case {
        const char* what;
        void (*write)(BitWriter&);
    };
    const Case cases[] = {
        {"literal/length symbol 286",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(1, 2);
             w.FixedSymbol('a');
             w.FixedSymbol(286);
         }},
        {"distance symbol 30",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(1, 2);
             w.FixedSymbol('a');
             w.FixedSymbol(257);
             w.FixedDistance(30);
         }},
        {"distance beyond the output",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(1, 2);
             w.FixedSymbol('a');
             w.FixedSymbol(257);
             w.FixedDistance(1); // distance 2, one byte written
         }},
        {"stored length check",
         [](BitWriter& w) {
             w.Bits(1, 1);
             w.Bits(0, 2);
             w.Bits(0, 5);
             w.Bits(5, 16);
             w.Bits(0xFFFB, 16); // complement of 4
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BitWriter w;
        c.write(w);
        w.Bits(0, 32);
        EXPECT_EQ(DecodeDeflate(w.Finish(), {}).run, GzipDecoder::kCorruptData);
    }
}

TEST(GzipDecoder, DistanceUpToTheWholeWindow) {
    // A stored block, then a match of length 4 at distance 32768: valid only once 32768 bytes
    // have been written.
    for (std::size_t size : {std::size_t{32768}, std::size_t{32767}}) {
        SCOPED_TRACE(size);
        const Bytes data = MakeData(DataKind::Random, size, 3);
        BitWriter w;
        StoredBlock(w, false, std::string(data.begin(), data.end()));
        w.Bits(1, 1);
        w.Bits(1, 2);
        w.FixedSymbol(258); // length 4
        w.FixedDistance(29);
        w.Bits(8191, 13); // 24577 + 8191
        w.FixedSymbol(256);
        Bytes expected = data;
        expected.insert(expected.end(), data.begin(), data.begin() + 4);
        const Result r = DecodeDeflate(w.Finish(), expected);
        if (size == 32768) {
            EXPECT_EQ(r.run, 0);
            EXPECT_EQ(r.out, expected);
        } else {
            EXPECT_EQ(r.run, GzipDecoder::kCorruptData);
        }
    }
}

// --- Runs, callbacks and the context -------------------------------------------------------

TEST(GzipDecoder, RunDeliversAtLeastTheRequestedCount) {
    const Bytes data = MakeData(DataKind::Mixed, 400000, 21);
    const Bytes stream = GzipWithZlib(data);
    Sink sink;
    GzipContext* gz = nullptr;
    ASSERT_EQ(GzipDecoder::Open(&gz, nullptr, nullptr, const_cast<std::uint8_t*>(stream.data()),
                                stream.size(), nullptr, WriteSink, nullptr, 0, &sink, nullptr),
              0);
    int runs = 0;
    while (!GzipDecoder::IsFinished(gz)) {
        const std::size_t before = sink.out.size();
        ASSERT_EQ(GzipDecoder::Run(gz, 1), 0);
        ++runs;
        EXPECT_TRUE(sink.out.size() > before || GzipDecoder::IsFinished(gz));
    }
    EXPECT_GT(runs, 10);
    EXPECT_EQ(sink.out, data);
    // A finished member has nothing more to do.
    EXPECT_EQ(GzipDecoder::Run(gz, 0), 0);
    EXPECT_EQ(sink.out, data);
    GzipDecoder::Free(gz);
}

TEST(GzipDecoder, OutputChunksAndStop) {
    const Bytes data = MakeData(DataKind::Text, 100000, 2);
    const Bytes stream = GzipWithZlib(data);
    Sink sink;
    GzipContext* gz = nullptr;
    ASSERT_EQ(GzipDecoder::Open(&gz, nullptr, nullptr, const_cast<std::uint8_t*>(stream.data()),
                                stream.size(), nullptr, WriteSink, nullptr, 1000, &sink, nullptr),
              0);
    ASSERT_EQ(GzipDecoder::Run(gz, 0), 0);
    EXPECT_EQ(sink.out, data);
    EXPECT_LE(sink.largestChunk, 1000u);
    GzipDecoder::Free(gz);

    Sink stopping;
    stopping.stopWith = 77;
    ASSERT_EQ(GzipDecoder::Open(&gz, nullptr, nullptr, const_cast<std::uint8_t*>(stream.data()),
                                stream.size(), nullptr, WriteSink, nullptr, 1000, &stopping,
                                nullptr),
              0);
    EXPECT_EQ(GzipDecoder::Run(gz, 0), 77);
    EXPECT_EQ(stopping.calls, 1u);
    EXPECT_TRUE(GzipDecoder::HasFailed(gz));
    EXPECT_EQ(GzipDecoder::Run(gz, 0), GzipDecoder::kAlreadyFailed);
    EXPECT_EQ(GzipDecoder::Reset(gz), GzipDecoder::kAlreadyFailed);
    // The context stays readable after the error.
    std::uint64_t in = 0;
    GzipDecoder::GetCounts(gz, &in, nullptr);
    EXPECT_EQ(in, stream.size());
    GzipDecoder::Free(gz);
}

TEST(GzipDecoder, OutputBufferBounds) {
    const Bytes data = MakeData(DataKind::Text, 50000, 4);
    const Bytes stream = GzipWithZlib(data);
    for (std::size_t capacity : {data.size(), data.size() - 1, std::size_t{0}}) {
        SCOPED_TRACE(capacity);
        Bytes out(capacity + 64, 0xEE);
        GzipContext* gz = nullptr;
        ASSERT_EQ(GzipDecoder::Open(&gz, nullptr, nullptr, const_cast<std::uint8_t*>(stream.data()),
                                    stream.size(), nullptr, nullptr, out.data(), capacity, nullptr,
                                    nullptr),
                  0);
        const std::uint16_t rc = GzipDecoder::Run(gz, 0);
        GzipDecoder::Free(gz);
        if (capacity == data.size()) {
            EXPECT_EQ(rc, 0);
            EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin()));
        } else {
            EXPECT_EQ(rc, GzipDecoder::kBadArguments);
        }
        // Nothing is written past the stated capacity.
        EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(capacity), out.end(),
                                [](std::uint8_t b) { return b == 0xEE; }));
    }
}

TEST(GzipDecoder, InputFunction) {
    const Bytes data = MakeData(DataKind::Binary, 60000, 7);
    const Bytes stream = GzipWithZlib(data);
    Bytes buffer(100);
    Sink sink;

    Source source{&stream};
    GzipContext* gz = nullptr;
    ASSERT_EQ(GzipDecoder::Open(&gz, nullptr, ReadSource, buffer.data(), buffer.size(), &source,
                                WriteSink, nullptr, 0, &sink, nullptr),
              0);
    EXPECT_EQ(GzipDecoder::Run(gz, 0), 0);
    EXPECT_EQ(sink.out, data);
    // The four bytes in front of the buffer's usable part are never asked for.
    EXPECT_EQ(source.largestAsk, buffer.size() - 4);
    GzipDecoder::Free(gz);

    Source failing{&stream};
    failing.failWith = 5;
    EXPECT_EQ(GzipDecoder::Open(&gz, nullptr, ReadSource, buffer.data(), buffer.size(), &failing,
                                WriteSink, nullptr, 0, &sink, nullptr),
              GzipDecoder::kNoMember);
    GzipDecoder::Free(gz);

    // A source that claims more than it was asked for is not believed.
    Source lying{&stream};
    lying.overDeliver = true;
    EXPECT_EQ(GzipDecoder::Open(&gz, nullptr, ReadSource, buffer.data(), buffer.size(), &lying,
                                WriteSink, nullptr, 0, &sink, nullptr),
              GzipDecoder::kNoMember);
    GzipDecoder::Free(gz);

    // Failing in the middle of the data.
    Source later{&stream};
    ASSERT_EQ(GzipDecoder::Open(&gz, nullptr, ReadSource, buffer.data(), buffer.size(), &later,
                                WriteSink, nullptr, 0, &sink, nullptr),
              0);
    later.failWith = 9;
    EXPECT_EQ(GzipDecoder::Run(gz, 0), GzipDecoder::kInputExhausted);
    GzipDecoder::Free(gz);
}

TEST(GzipDecoder, BadArguments) {
    const Bytes stream = GzipWithZlib(Text("abc"));
    auto* in = const_cast<std::uint8_t*>(stream.data());
    std::uint8_t out[16];
    std::uint8_t small[4];
    const std::string longName(256, 'n');
    const std::string longestName(255, 'n');
    Sink sink;
    Source source{&stream};
    GzipContext* gz = nullptr;
    EXPECT_EQ(GzipDecoder::Open(nullptr, nullptr, nullptr, in, stream.size(), nullptr, nullptr, out,
                                sizeof out, nullptr, nullptr),
              GzipDecoder::kBadArguments);
    struct Case {
        const char* what;
        GzipDecoder::InputFn input;
        std::uint8_t* inBuf;
        std::size_t inSize;
        GzipDecoder::OutputFn output;
        std::uint8_t* outBuf;
        const char* name;
        std::uint16_t open;
    };
    const Case cases[] = {
        {"no input buffer", nullptr, nullptr, 10, WriteSink, nullptr, nullptr,
         GzipDecoder::kBadArguments},
        {"no output", nullptr, in, stream.size(), nullptr, nullptr, nullptr,
         GzipDecoder::kBadArguments},
        {"input buffer too small for refills", ReadSource, small, sizeof small, WriteSink, nullptr,
         nullptr, GzipDecoder::kBadArguments},
        {"name too long", nullptr, in, stream.size(), WriteSink, nullptr, longName.c_str(),
         GzipDecoder::kBadArguments},
        {"longest name", nullptr, in, stream.size(), WriteSink, nullptr, longestName.c_str(),
         GzipDecoder::kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GzipDecoder::Open(&gz, nullptr, c.input, c.inBuf, c.inSize, &source, c.output,
                                    c.outBuf, sizeof out, &sink, c.name),
                  c.open);
        ASSERT_NE(gz, nullptr);
        EXPECT_EQ(GzipDecoder::HasFailed(gz), c.open != 0);
        if (c.open != 0) {
            EXPECT_EQ(GzipDecoder::Run(gz, 0), GzipDecoder::kAlreadyFailed);
        }
        GzipDecoder::Free(gz);
    }
}

TEST(GzipDecoder, NoContext) {
    EXPECT_EQ(GzipDecoder::Run(nullptr, 0), GzipDecoder::kNoContext);
    EXPECT_EQ(GzipDecoder::Reset(nullptr), GzipDecoder::kNoContext);
    EXPECT_TRUE(GzipDecoder::IsFinished(nullptr));
    EXPECT_TRUE(GzipDecoder::HasFailed(nullptr));
    std::uint64_t in = 5;
    std::uint64_t out = 6;
    GzipDecoder::GetCounts(nullptr, &in, &out);
    EXPECT_EQ(in, 5u);
    EXPECT_EQ(out, 6u);
    GzipDecoder::Free(nullptr);
}

TEST(GzipDecoder, SuppliedContextIsReusedAndNeverFreed) {
    auto block = std::make_unique<GzipContextBlock>();
    const ThreeMembers m;
    for (const char* name : {"b.bin", "a.txt"}) {
        Sink sink;
        GzipContext* gz = nullptr;
        ASSERT_EQ(GzipDecoder::Open(&gz, block.get(), nullptr,
                                    const_cast<std::uint8_t*>(m.stream.data()), m.stream.size(),
                                    nullptr, WriteSink, nullptr, 0, &sink, name),
                  0);
        EXPECT_EQ(static_cast<void*>(gz), static_cast<void*>(block.get()));
        EXPECT_EQ(GzipDecoder::Run(gz, 0), 0);
        EXPECT_EQ(sink.out, name[0] == 'b' ? m.b : m.a);
        GzipDecoder::Free(gz); // left alone: the block is freed by its owner
    }
}

TEST(GzipDecoder, ResetStartsANewMember) {
    // Two members without names; after the first, Reset and a fresh Open of the rest.
    const Bytes first = MakeData(DataKind::Text, 5000, 31);
    const Bytes stream = GzipWithZlib(first);
    Sink sink;
    GzipContext* gz = nullptr;
    ASSERT_EQ(GzipDecoder::Open(&gz, nullptr, nullptr, const_cast<std::uint8_t*>(stream.data()),
                                stream.size(), nullptr, WriteSink, nullptr, 0, &sink, nullptr),
              0);
    ASSERT_EQ(GzipDecoder::Run(gz, 0), 0);
    EXPECT_TRUE(GzipDecoder::IsFinished(gz));
    EXPECT_EQ(GzipDecoder::Reset(gz), 0);
    EXPECT_FALSE(GzipDecoder::IsFinished(gz));
    std::uint64_t in = 1;
    std::uint64_t out = 1;
    GzipDecoder::GetCounts(gz, &in, &out);
    EXPECT_EQ(in, 0u);
    EXPECT_EQ(out, 0u);
    // Nothing follows the member: decoding again runs out of input.
    EXPECT_EQ(GzipDecoder::Run(gz, 0), GzipDecoder::kInputExhausted);
    GzipDecoder::Free(gz);
}

} // namespace gzip_decoder_test
