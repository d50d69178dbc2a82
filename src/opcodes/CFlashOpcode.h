#pragma once
// The Flash family (opcode 2): flash geometry, erase, blank check, program and sector copy, and
// the firmware operations built on them (download, copy, erase of an application).

#include "platform/base/Types.h"
#include "src/link/CBaseOpcode.h"
#include "src/opcodes/firmware/FirmwareUi.h"
#include "src/opcodes/records/FlashRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class ElfImageReader;
struct ElfSection;

class CFlashOpcode : public CBaseOpcode {
public:
    static constexpr DWORD kOpcode = 2;
    static constexpr const char* kName = "FlashOpcode";

    enum : DWORD {
        kReadInformation = 0,
        kProgram = 1,
        kEraseAll = 2,
        kEraseSector = 3,
        kBlankCheck = 4,
        kCommand5 = 5,
        kCopySector = 6,
    };
    // Result words of the target.
    static constexpr DWORD kInformationFailed = 12;
    static constexpr DWORD kProgramFailed = 10;
    static constexpr DWORD kEraseAllFailed = 8;
    static constexpr DWORD kSectorErased = 3;
    static constexpr DWORD kNotBlank = 6;
    static constexpr DWORD kNewestInformationVersion = 16;
    static constexpr BYTE kIncompatible = 7;
    static constexpr DWORD kTimeoutMs = 30000;
    static constexpr DWORD kEraseAllTimeoutMs = 150000;
    // Program chunk sizes: no transport, the dial-up subnet 198.18.1.0/24, any other link.
    static constexpr DWORD kChunkNoTransport = 1900;
    static constexpr DWORD kChunkDialUp = 400;
    static constexpr DWORD kChunkDefault = 1200;
    static constexpr DWORD kReportPauseMs = 2000;

    CFlashOpcode();

    int HandleEvent(SessionHandle* session, OpcodeHeader* header, const CPermission* permission,
                    DWORD length) override;

    BYTE GetFlashInformation(SessionHandle* s, FLASH_INFORMATION* record);
    BYTE EraseFlash(SessionHandle* s);
    BYTE EraseFlashSector(SessionHandle* s, DWORD address);
    BYTE CheckFlashSector(SessionHandle* s, DWORD address, BYTE* blank);
    bool TargetFlashCmd5(SessionHandle* s);

    // The firmware operations; `parent` is the window the progress dialog disables.
    BYTE FirmwareDownload(SessionHandle* s, void* parent, const char* path, BYTE interactive,
                          const BYTE* appType, const DWORD* loadOffset,
                          const FirmwareProgress* progress);
    BYTE FirmwareCopy(SessionHandle* s, void* parent, BYTE interactive, DWORD destinationOffset,
                      BYTE sourceType, BYTE copyType, const FirmwareProgress* progress);
    bool EraseApplication(SessionHandle* s, DWORD ignored, BYTE appType, DWORD ignoredToo);

    BYTE EraseTargetMemory(SessionHandle* s, const ElfImageReader& image, FirmwareDialog* dialog,
                           const FirmwareProgress* progress,
                           const std::string& title = "Firmware Download ");
    // Without the user (`interactive` 0) a destination holding boot code (for any image but a
    // boot image), permanent storage, the logger or an unknown area is refused, and `refusal`
    // (when given) says what it holds.
    bool CheckFlashDestination(SessionHandle* s, const ElfImageReader& image, BYTE interactive,
                               std::string* refusal = nullptr);
    // Whether a firmware update step of application type `stepType` may write the image at
    // `path`: its header names that type and its range holds no boot code, permanent storage,
    // logger or unknown area. Only reads; 1 to go on, else `refusal` says why.
    BYTE CheckFirmwareImage(SessionHandle* s, const char* path, BYTE stepType,
                            std::string& refusal);
    static DWORD CountFlashBlocks(SessionHandle* s, const ElfImageReader& image);
    static DWORD GetFlashChunkSize(SessionHandle* s);
    // The image's first section named "appinfo", or null.
    static ElfSection* FindAppInfoSection(ElfImageReader& image);
    static const ElfSection* FindAppInfoSection(const ElfImageReader& image);
    static std::string ChooseFirmwareFile();

    // The sector addresses the erase walk and the destination check visit for the range from
    // `lowest` to `end` (exclusive) shifted by `offset`; computed in 64 bits.
    static std::vector<std::uint64_t> SectorWalk(std::uint64_t lowest, std::uint64_t end,
                                                 std::uint64_t offset, DWORD sectorSize);
    // The range the image's sections cover: the lowest address and the end of the highest.
    static void ImageRange(const ElfImageReader& image, std::uint64_t& lowest, std::uint64_t& end);
    // The warning's name of an application type.
    static const char* DestinationName(DWORD type);

private:
    // The application types met walking the image's range, a type kept once per run of
    // sectors; false when the image has no header or the flash geometry cannot be read.
    // `unread` (when given) tells whether a sector's type could not be read (counted as none).
    bool DestinationTypes(SessionHandle* s, const ElfImageReader& image, std::vector<DWORD>& found,
                          bool* unread = nullptr);

    BYTE Request(SessionHandle* s, DWORD command, DWORD address, DWORD timeoutMs,
                 FLASH_REQUEST_HEAD* answer);
};
