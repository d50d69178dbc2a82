// Arbitrary bytes into the gzip decoder: in memory and through small input reads, with and
// without a wanted member name, with output to a bounded buffer and to a callback that checks
// its chunks. The first byte chooses the mode; the decoder must answer a code, never touch
// memory outside its buffers, and keep its output within the stated capacity.

#include "src/core/Crc32.h"
#include "src/core/GzipDecoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
    std::size_t step;
};

std::uint16_t Read(void* user, std::uint8_t* destination, std::size_t maxBytes,
                   std::size_t* received) {
    auto* source = static_cast<Source*>(user);
    const std::size_t n = std::min({maxBytes, source->step, source->size - source->pos});
    std::copy_n(source->data + source->pos, n, destination);
    source->pos += n;
    *received = n;
    return 0;
}

struct Sink {
    std::size_t total = 0;
    std::size_t chunk = 0;
};

std::uint16_t Write(void* user, const std::uint8_t* bytes, std::size_t count) {
    auto* sink = static_cast<Sink*>(user);
    if (count == 0 || (sink->chunk != 0 && count > sink->chunk)) {
        std::abort();
    }
    // Touch every byte so the sanitizer sees any read outside the decoder's window.
    sink->total += Crc32Update(0, bytes, count) & 1u;
    // Bound the work per input: a small stream may expand a lot.
    return sink->total > (64u << 20) ? 99 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::uint8_t mode = data[0];
    ++data;
    --size;

    const char* names[] = {nullptr, "a", "firmware.out", ""};
    const char* name = names[mode & 3];
    const bool viaInput = (mode & 4) != 0;
    const bool toBuffer = (mode & 8) != 0;
    const std::size_t runCount = (mode & 16) != 0 ? 1 + (mode >> 5) * 1000 : 0;

    std::vector<std::uint8_t> copy(data, data + size); // exact-size heap copy for the sanitizer
    std::vector<std::uint8_t> inputBuffer(5 + (mode >> 5) * 9);
    Source source{copy.data(), copy.size(), 0, static_cast<std::size_t>(1 + (mode >> 4))};
    std::vector<std::uint8_t> output(toBuffer ? 70000 : 0);
    Sink sink;
    sink.chunk = (mode & 0x20) != 0 ? 333 : 0;

    std::uint8_t* input = viaInput ? inputBuffer.data() : copy.data();
    std::size_t inputSize = viaInput ? inputBuffer.size() : copy.size();
    std::uint8_t empty = 0;
    if (input == nullptr) {
        input = &empty;
    }
    GzipContext* gz = nullptr;
    std::uint16_t rc = GzipDecoder::Open(&gz, nullptr, viaInput ? Read : nullptr, input, inputSize,
                                         &source, toBuffer ? nullptr : Write, output.data(),
                                         toBuffer ? output.size() : sink.chunk, &sink, name);
    int runs = 0;
    while (rc == 0 && !GzipDecoder::IsFinished(gz) && runs < 100000) {
        rc = GzipDecoder::Run(gz, runCount);
        ++runs;
    }
    if (rc != 0 && !GzipDecoder::HasFailed(gz)) {
        std::abort();
    }
    std::uint64_t in = 0;
    std::uint64_t out = 0;
    GzipDecoder::GetCounts(gz, &in, &out);
    if (rc == 0 && GzipDecoder::IsFinished(gz) && toBuffer && out > output.size()) {
        std::abort();
    }
    GzipDecoder::Free(gz);
    return 0;
}
