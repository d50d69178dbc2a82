#pragma once
// Gzip decoder (RFC 1952 members, RFC 1951 deflate data), used to uncompress downloaded
// packages and firmware images. The input is untrusted: every length and distance is checked,
// and a corrupt or truncated stream ends with an error code, never with an access outside the
// caller's buffers or the decoder's context.
//
// A decoder decodes one member: the first one, or the first whose stored file name equals the
// wanted name (earlier members are decoded without delivering their output, and checked).
//
//     GzipContext* gz = nullptr;
//     std::uint16_t rc = GzipDecoder::Open(&gz, nullptr, nullptr, data, size, nullptr,
//                                          WriteChunk, nullptr, 4096, &file, "app.bin");
//     if (rc == 0) rc = GzipDecoder::Run(gz, 0);   // to the end of the member, trailer checked
//     GzipDecoder::Free(gz);

#include <cstddef>
#include <cstdint>

// Memory for a decoder's context that a caller may supply instead of letting the decoder
// allocate it.
struct alignas(16) GzipContextBlock {
    unsigned char bytes[65536];
};

// The state of one decoder; opaque to callers.
struct GzipContext;

class GzipDecoder {
public:
    // Result codes; 0 is success. Codes 1 and 2 also come from an unusable Huffman code set
    // (1 incomplete, 2 over-subscribed), and any nonzero answer of the output function is passed
    // on as the result.
    static constexpr std::uint16_t kOk = 0;
    static constexpr std::uint16_t kIncompleteCode = 1;
    static constexpr std::uint16_t kOverSubscribedCode = 2;
    static constexpr std::uint16_t kInputExhausted = 2;
    static constexpr std::uint16_t kCrcMismatch = 8;
    static constexpr std::uint16_t kSizeMismatch = 12;
    static constexpr std::uint16_t kNoMemory = 16;
    static constexpr std::uint16_t kBadArguments = 32;
    static constexpr std::uint16_t kUnsupportedHeader = 192;
    static constexpr std::uint16_t kCorruptData = 512;
    static constexpr std::uint16_t kAlreadyFailed = 1024;
    static constexpr std::uint16_t kNoContext = 2048;
    static constexpr std::uint16_t kNoMember = 4096;

    // Fills `destination` with at most `maxBytes` bytes and stores their number in `received`;
    // answers 0 on success. Receiving no byte means the input has ended.
    using InputFn = std::uint16_t (*)(void* user, std::uint8_t* destination, std::size_t maxBytes,
                                      std::size_t* received);
    // Takes `count` decoded bytes; answers 0 to go on, any other value to stop decoding with that
    // value as the result.
    using OutputFn = std::uint16_t (*)(void* user, const std::uint8_t* bytes, std::size_t count);

    // Prepares a decoder in `*handle` and reads the header of the first matching member.
    // - context: a caller's block (never freed by the decoder), or null to allocate one.
    // - input: null when the whole stream is in inputBuffer[0, inputSize); otherwise the buffer
    //   (more than 4 bytes) is where the input function delivers, at most inputSize - 4 bytes
    //   per call. Without an input function the buffer is only read.
    // - output: with an output function, outputSize is the largest chunk handed to it (0: no
    //   limit) and outputBuffer is unused; without one, the output goes to outputBuffer, which
    //   holds outputSize bytes (a member that does not fit fails with kBadArguments).
    // - wantedName: null or empty for any member, else at most 255 characters.
    // Whenever *handle is set the caller must Free it, also after an error.
    static std::uint16_t Open(GzipContext** handle, GzipContextBlock* context, InputFn input,
                              std::uint8_t* inputBuffer, std::size_t inputSize, void* inputUser,
                              OutputFn output, std::uint8_t* outputBuffer, std::size_t outputSize,
                              void* outputUser, const char* wantedName);

    // Inflates until at least `count` more bytes have been delivered (0: to the end of the
    // member) or the member ends; at the end the trailer's CRC-32 and size are checked.
    static std::uint16_t Run(GzipContext* context, std::size_t count);

    // Starts a new member: window, CRC, counts, end-of-member flag and bit buffer.
    static std::uint16_t Reset(GzipContext* context);

    // The last deflate block of the member has been decoded (true without context).
    static bool IsFinished(const GzipContext* context);
    // An error has stopped the decoder (true without context).
    static bool HasFailed(const GzipContext* context);
    // Input bytes received and output bytes decoded for the current member; without context the
    // outputs are left alone.
    static void GetCounts(const GzipContext* context, std::uint64_t* inputCount,
                          std::uint64_t* outputCount);
    // Frees a context that the decoder allocated; a supplied one is left alone.
    static void Free(GzipContext* context);
};
