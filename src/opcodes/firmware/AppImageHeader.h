#pragma once
// The application header of a firmware image (section "appinfo") or of an application stored in
// the target's flash. Keeps a host-order working copy for reading, validates the header, and
// changes single fields in both the working copy and the stored bytes, recomputing the CRC each
// time so that an image can be retargeted before it is written.

#include "platform/base/Types.h"

#include <array>
#include <cstddef>

class AppImageHeader {
public:
    static constexpr std::size_t kSize = 256;
    static constexpr std::size_t kExtendedSize = 324;
    static constexpr DWORD kMagic1 = 0xF0A1F0A1u;
    static constexpr DWORD kMagic2 = 0xF0A1F051u;
    static constexpr DWORD kCoveredLength = 240;
    static constexpr DWORD kTypeCount = 10;
    static constexpr DWORD kLoadOffsetMask = 0x7FFFFF;
    static constexpr BYTE kFlagFullOffsets = 1;
    static constexpr BYTE kFlagExtension = 2;
    // Field offsets.
    static constexpr std::size_t kTypeAt = 12;
    static constexpr std::size_t kLoadOffsetAt = 16;
    static constexpr std::size_t kAppSizeAt = 20;
    static constexpr std::size_t kFlagsAt = 248;
    static constexpr std::size_t kCrcAt = 252;
    // Stored bytes already in host order (a table from the target); any other mode: big-endian.
    static constexpr int kHostOrder = 2;

    enum Result : int { kNoError = 0, kBadMagic1, kBadMagic2, kBadLength, kBadCrc, kBadAppType };

    // Whether `size` stored bytes hold a whole header (324 bytes with the extension flag).
    static bool Fits(const BYTE* stored, std::size_t size);

    // `stored` must hold a whole header (see Fits).
    AppImageHeader(BYTE* stored, int mode);

    bool Validate();
    int LastResult() const { return m_result; }
    const char* GetErrorText() const;
    const char* GetAppTypeName() const;
    static const char* AppTypeName(DWORD type);

    DWORD GetAppType() const { return Word(kTypeAt); }
    DWORD GetLoadOffset() const { return Word(kLoadOffsetAt) & kLoadOffsetMask; }
    DWORD GetAppSize() const { return Word(kAppSizeAt); }
    BYTE GetFlags() const { return m_work[kFlagsAt]; }
    DWORD GetCrc() const { return Word(kCrcAt); }
    // The host-order working copy (324 bytes; the extension zeroed without its flag).
    const BYTE* Working() const { return m_work.data(); }

    bool SetAppType(DWORD type);
    bool SetLoadOffset(DWORD offset);
    bool SetAppSize(DWORD size);
    bool SetUserValue(DWORD value);          // 32
    bool SetUserWord(int index, WORD value); // 36, 38, 40, 42 for index 0 to 3
    bool SetText1(const char* text);         // 44, 100 bytes
    bool SetText2(const char* text);         // 144, 100 bytes
    bool SetExtensionText(const char* text); // 264, 60 bytes
    bool SetExtensionValue2(DWORD value);    // 260

    // In place between big-endian and host order, as for the target's table.
    static void Convert(BYTE* header);

private:
    DWORD Word(std::size_t at) const;
    void PutWord(std::size_t at, DWORD value);
    void PutHalf(std::size_t at, WORD value);
    bool PutText(std::size_t at, std::size_t width, const char* text);
    void RecomputeCrc();

    BYTE* const m_stored;
    std::array<BYTE, kExtendedSize> m_work{};
    const bool m_bigEndian;
    int m_result = kNoError;
};
