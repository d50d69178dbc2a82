/*
 * Opens a gzip member for decoding and steers the inflater through it. Open prepares the context,
 * reads member headers and, until a name matches, inflates the unwanted members with delivery
 * switched off; Run then inflates the chosen member in one or more portions. The context carries
 * the state from call to call, so Open comes first and Free last. An error from a header or from
 * Inflate marks the context as failed, and Run and Reset refuse to work on it from then on.
 */
#include "src/core/GzipDecoder.h"

#include "src/core/GzipContext.h"

#include <cstring>
#include <new>

using namespace gzipimpl;

namespace gzip_decoder {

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
    // i counts the matched characters, so a stored name that is only a prefix of the wanted one
    // fails at the terminator: for wanted "app.bin" and stored "app", wantedName[3] is '.', not
    // zero. The field is read to its end even after a mismatch, because the next part of the
    // member starts right behind it.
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
    // A read error becomes kNoMember too, so a search that runs past the last member reports that
    // none was found.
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

std::uint16_t Fail(GzipContext* c, std::uint16_t rc) {
    c->failed = true;
    return rc;
}

} // namespace gzip_decoder

std::uint16_t GzipDecoder::Open(GzipContext** handle, GzipContextBlock* context, InputFn input,
                                std::uint8_t* inputBuffer, std::size_t inputSize, void* inputUser,
                                OutputFn output, std::uint8_t* outputBuffer, std::size_t outputSize,
                                void* outputUser, const char* wantedName) {
    if (handle == nullptr) {
        return kBadArguments;
    }
    *handle = nullptr;
    // The braces zero the whole context; the name copied below gets its terminator from this.
    GzipContext* c =
        context != nullptr ? new (context->bytes) GzipContext{} : new (std::nothrow) GzipContext{};
    if (c == nullptr) {
        return kNoMemory;
    }
    *handle = c;
    // Set before the first check that can fail, because Free would otherwise delete a block that
    // belongs to the caller.
    c->supplied = context != nullptr;

    if (inputBuffer == nullptr || (input != nullptr && inputSize <= kInputKeep) ||
        (output == nullptr && outputBuffer == nullptr)) {
        return gzip_decoder::Fail(c, kBadArguments);
    }
    if (wantedName != nullptr) {
        const std::size_t nameLength = strnlen(wantedName, kNameMax + 1);
        if (nameLength > kNameMax) {
            return gzip_decoder::Fail(c, kBadArguments);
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
        // The empty range makes the first read call Refill.
        c->inPos = c->inEnd = kInputKeep;
    } else {
        c->inPos = 0;
        c->inEnd = inputSize;
        c->inCount = inputSize;
    }

    for (;;) {
        bool matches = false;
        if (const std::uint16_t rc = gzip_decoder::ReadMemberHeader(c, matches)) {
            return gzip_decoder::Fail(c, rc);
        }
        if (matches) {
            return kOk;
        }
        c->discard = true;
        c->target = 0;
        if (const std::uint16_t rc = Inflate(c)) {
            return gzip_decoder::Fail(c, rc);
        }
        c->discard = false;
        // No input is lost with the bit buffer: it holds at most 63 bits, so 7 whole bytes, and
        // the 8-byte trailer has used them up. The bytes between inPos and inEnd belong to the
        // next member and start its input count.
        ResetMember(c);
        c->inCount = c->inEnd - c->inPos;
    }
}

// Output is delivered when the window is full or a block ends, so a run can exceed `count`: asking
// for 1 byte may deliver 32768. Once the member is done, a further run answers kOk without output.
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
        return gzip_decoder::Fail(context, rc);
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

// Also true when the trailer check has failed, so only the result of Run tells whether CRC and
// size matched.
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
