#pragma once
// Records of the target information family: board and FPGA lists, interface version, network
// settings, owner profile, the per-record flag table and the board records. Most begin with the
// u32 size and carry their version at a fixed offset; those marked "version first" begin with the
// u16 version and the u32 size behind it. The host only carries the board records' fields.

#include "src/opcodes/records/Record.h"
#include "src/opcodes/records/SystemRecordForms.h"

#define SUI_TARGET_BOARD_INFO(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    A(char, boardName, 4, 16, 0)                                                                   \
    A(BYTE, softwareVersion, 20, 5, 0)                                                             \
    A(char, versionText, 25, 8, 0)                                                                 \
    F(WORD, version, 33, 0)
SUI_RECORD_FORM(TARGET_BOARD_INFO, SUI_TARGET_BOARD_INFO, 35, 33, 1, 33, records::RecordForm{})

#define SUI_TARGET_FPGA_INFO(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    A(char, boardName, 4, 16, 0)                                                                   \
    A(char, fpgaName, 20, 16, 0)                                                                   \
    F(WORD, fpgaVersion, 36, 0)                                                                    \
    F(WORD, version, 38, 0)
SUI_RECORD_FORM(TARGET_FPGA_INFO, SUI_TARGET_FPGA_INFO, 40, 38, 1, 38, records::RecordForm{})

// Kind 1: the host reads only the size and the interface version.
#define SUI_TARGET_INTERFACE_VERSION(F, A)                                                         \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 16, 0)                                                                      \
    F(WORD, version, 20, 0)                                                                        \
    F(WORD, interfaceVersion, 22, 0)                                                               \
    A(BYTE, bytes24, 24, 32, 0)
SUI_RECORD_FORM(TARGET_INTERFACE_VERSION, SUI_TARGET_INTERFACE_VERSION, 56, 20, 1, 20,
                records::RecordForm{})

// Change mask: bit 0 address, bit 1 subnet mask, bit 2 gateway; 0x20 obtain the address by DHCP.
#define SUI_NETWORK_INFO(F, A)                                                                     \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, changeMask, 4, 0)                                                                     \
    F(DWORD, address, 8, 0)                                                                        \
    F(DWORD, subnetMask, 12, 0)                                                                    \
    F(DWORD, gateway, 16, 0)                                                                       \
    F(DWORD, word20, 20, 0)                                                                        \
    F(DWORD, word24, 24, 0)                                                                        \
    F(WORD, version, 28, 0)                                                                        \
    F(BYTE, byte30, 30, 0)
SUI_RECORD_FORM(NETWORK_INFO, SUI_NETWORK_INFO, 31, 28, 2, 28, records::RecordForm{}, 139)

// The owner profile: six texts of at most 70 characters; reports print the sixth.
#define SUI_PROFILE_INFO(F, A)                                                                     \
    F(DWORD, size, 0, 0)                                                                           \
    A(char, profileText1, 4, 80, 0)                                                                \
    A(char, profileText2, 84, 80, 0)                                                               \
    A(char, profileText3, 164, 80, 0)                                                              \
    A(char, profileText4, 244, 80, 0)                                                              \
    A(char, profileText5, 324, 80, 0)                                                              \
    A(char, profileText6, 404, 80, 0)                                                              \
    F(WORD, version, 484, 0)
SUI_RECORD_FORM(PROFILE_INFO, SUI_PROFILE_INFO, 486, 484, 1, 484, records::RecordForm{}, 112)

// One flag per struct id 0 to 222; 1: the record must be polled.
#define SUI_TARGET_STRUCT_FLAGS(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(BYTE, flags, 6, 223, 0)
SUI_RECORD_FORM(TARGET_STRUCT_FLAGS, SUI_TARGET_STRUCT_FLAGS, 229, 4, 1, 0, records::RecordForm{})

#define SUI_VELKORA_MANUFACTURING_INFO(F, A)                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, word4, 4, 0)                                                                           \
    A(BYTE, bytes6, 6, 8, 0)                                                                       \
    F(WORD, word14, 14, 0)                                                                         \
    A(BYTE, bytes16, 16, 28, 0)                                                                    \
    F(WORD, version, 44, 0)                                                                        \
    F(WORD, word46, 46, 0)
SUI_RECORD_FORM(VELKORA_MANUFACTURING_INFO, SUI_VELKORA_MANUFACTURING_INFO, 48, 44, 2, 0,
                records::kLaterFieldsFrom<46>)

#define SUI_ZUVEL_HARDWARE_INFO(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 24, 0)                                                                      \
    F(WORD, version, 28, 0)                                                                        \
    A(DWORD, values, 30, 3, 0)                                                                     \
    F(BYTE, byte42, 42, 0)
SUI_RECORD_FORM(ZUVEL_HARDWARE_INFO, SUI_ZUVEL_HARDWARE_INFO, 43, 28, 2, 0, records::RecordForm{})

#define SUI_ZUVEL_CALIBRATION_INFO(F, A)                                                           \
    F(DWORD, size, 0, 0)                                                                           \
    A(DWORD, values, 4, 20, 0)                                                                     \
    F(WORD, version, 84, 0)
SUI_RECORD_FORM(ZUVEL_CALIBRATION_INFO, SUI_ZUVEL_CALIBRATION_INFO, 86, 84, 1, 0,
                records::RecordForm{})

// Also the layout of kinds 13 / 23 and 28 / 30.
#define SUI_ZUVEL_MANUFACTURING_INFO(F, A)                                                         \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, word4, 4, 0)                                                                           \
    A(BYTE, bytes6, 6, 8, 0)                                                                       \
    F(WORD, word14, 14, 0)                                                                         \
    A(BYTE, bytes16, 16, 22, 0)                                                                    \
    F(WORD, version, 38, 0)                                                                        \
    F(WORD, word40, 40, 0)
SUI_RECORD_FORM(ZUVEL_MANUFACTURING_INFO, SUI_ZUVEL_MANUFACTURING_INFO, 42, 38, 2, 0,
                records::kLaterFieldsFrom<40>)

#define SUI_KASTU_MANUFACTURING_INFO(F, A)                                                         \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, word4, 4, 0)                                                                           \
    A(BYTE, bytes6, 6, 8, 0)                                                                       \
    F(WORD, word14, 14, 0)                                                                         \
    A(BYTE, bytes16, 16, 22, 0)                                                                    \
    F(WORD, version, 38, 0)                                                                        \
    A(BYTE, bytes40, 40, 12, 0)                                                                    \
    F(WORD, word52, 52, 0)
SUI_RECORD_FORM(KASTU_MANUFACTURING_INFO, SUI_KASTU_MANUFACTURING_INFO, 54, 38, 2, 0,
                records::kLaterFieldsFrom<52>)

// Version first, u16 at 6, 16 and 46: the ODRENX and FASKX records and kinds 63 / 65.
#define SUI_VERSION_FIRST_INFO_48(F, A)                                                            \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)                                                                           \
    F(WORD, word6, 6, 0)                                                                           \
    A(BYTE, bytes8, 8, 8, 0)                                                                       \
    F(WORD, word16, 16, 0)                                                                         \
    A(BYTE, bytes18, 18, 28, 0)                                                                    \
    F(WORD, word46, 46, 0)
SUI_RECORD_FORM(ODRENX_MANUFACTURING_INFO, SUI_VERSION_FIRST_INFO_48, 48, 0, 1, 0,
                records::kObjectHead)
SUI_RECORD_FORM(FASKX_MANUFACTURING_INFO, SUI_VERSION_FIRST_INFO_48, 48, 0, 1, 0,
                records::kObjectHead)
SUI_RECORD_FORM(TARGET_INFO_KIND63, SUI_VERSION_FIRST_INFO_48, 48, 0, 1, 0, records::kObjectHead)

// The kinds that only their flat functions reach, named after their get kind.
#define SUI_TARGET_INFO_KIND3(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, byte4, 4, 0)                                                                           \
    F(WORD, version, 5, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND3, SUI_TARGET_INFO_KIND3, 7, 5, 1, 0, records::RecordForm{})

#define SUI_TARGET_INFO_KIND12(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 3, 0)                                                                       \
    F(WORD, version, 7, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND12, SUI_TARGET_INFO_KIND12, 9, 7, 1, 0, records::RecordForm{})

#define SUI_TARGET_INFO_KIND14(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 7, 0)                                                                       \
    F(WORD, version, 11, 0)                                                                        \
    F(DWORD, word13, 13, 0)                                                                        \
    F(DWORD, word17, 17, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND14, SUI_TARGET_INFO_KIND14, 21, 11, 1, 0, records::RecordForm{})

#define SUI_TARGET_INFO_KIND29(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 8, 0)                                                                       \
    F(WORD, version, 12, 0)                                                                        \
    F(DWORD, word14, 14, 0)                                                                        \
    F(DWORD, word18, 18, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND29, SUI_TARGET_INFO_KIND29, 22, 12, 1, 0, records::RecordForm{})

// Version first; u16 at 6 and 16, and at 40 from version 2 (kind 34), always (kind 57).
#define SUI_VERSION_FIRST_INFO_42(F, A)                                                            \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)                                                                           \
    F(WORD, word6, 6, 0)                                                                           \
    A(BYTE, bytes8, 8, 8, 0)                                                                       \
    F(WORD, word16, 16, 0)                                                                         \
    A(BYTE, bytes18, 18, 22, 0)                                                                    \
    F(WORD, word40, 40, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND34, SUI_VERSION_FIRST_INFO_42, 42, 0, 2, 0,
                records::kObjectHeadLaterFrom<40>)
SUI_RECORD_FORM(TARGET_INFO_KIND57, SUI_VERSION_FIRST_INFO_42, 42, 0, 1, 0, records::kObjectHead)

#define SUI_TARGET_INFO_KIND35(F, A)                                                               \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)                                                                           \
    A(BYTE, bytes6, 6, 7, 0)                                                                       \
    F(DWORD, word13, 13, 0)                                                                        \
    F(DWORD, word17, 17, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND35, SUI_TARGET_INFO_KIND35, 21, 0, 1, 0, records::kObjectHead)

#define SUI_TARGET_INFO_KIND37(F, A)                                                               \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)                                                                           \
    A(BYTE, bytes6, 6, 3, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND37, SUI_TARGET_INFO_KIND37, 9, 0, 1, 0, records::kObjectHead)

#define SUI_TARGET_INFO_KIND43(F, A)                                                               \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)                                                                           \
    A(BYTE, bytes6, 6, 7, 0)                                                                       \
    F(DWORD, word13, 13, 0)                                                                        \
    F(DWORD, word17, 17, 0)                                                                        \
    F(BYTE, byte21, 21, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND43, SUI_TARGET_INFO_KIND43, 22, 0, 1, 0, records::kObjectHead)

#define SUI_TARGET_INFO_KIND49(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(DWORD, values, 4, 8, 0)                                                                      \
    F(WORD, version, 36, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND49, SUI_TARGET_INFO_KIND49, 38, 36, 1, 0, records::RecordForm{})

// Kinds 51 / 52, 53 / 54 and 55 / 56 share it.
#define SUI_TARGET_INFO_KIND51(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(DWORD, values, 4, 4, 0)                                                                      \
    F(WORD, version, 20, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND51, SUI_TARGET_INFO_KIND51, 22, 20, 1, 0, records::RecordForm{})

#define SUI_TARGET_INFO_KIND58(F, A)                                                               \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)                                                                           \
    A(DWORD, values, 6, 3, 0)                                                                      \
    F(BYTE, byte18, 18, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND58, SUI_TARGET_INFO_KIND58, 19, 0, 1, 0, records::kObjectHead)

#define SUI_TARGET_INFO_KIND61(F, A)                                                               \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)                                                                           \
    A(DWORD, values, 6, 60, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND61, SUI_TARGET_INFO_KIND61, 246, 0, 1, 0, records::kObjectHead)

// The record is its head.
#define SUI_TARGET_INFO_KIND64(F, A)                                                               \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)
SUI_RECORD_FORM(TARGET_INFO_KIND64, SUI_TARGET_INFO_KIND64, 6, 0, 1, 0, records::kObjectHead)

namespace records {
inline constexpr const RecordDesc* kTargetInfoRecords[] = {
    &DescOf<TARGET_BOARD_INFO>(),
    &DescOf<TARGET_FPGA_INFO>(),
    &DescOf<TARGET_INTERFACE_VERSION>(),
    &DescOf<NETWORK_INFO>(),
    &DescOf<PROFILE_INFO>(),
    &DescOf<TARGET_STRUCT_FLAGS>(),
    &DescOf<VELKORA_MANUFACTURING_INFO>(),
    &DescOf<ZUVEL_HARDWARE_INFO>(),
    &DescOf<ZUVEL_CALIBRATION_INFO>(),
    &DescOf<ZUVEL_MANUFACTURING_INFO>(),
    &DescOf<KASTU_MANUFACTURING_INFO>(),
    &DescOf<ODRENX_MANUFACTURING_INFO>(),
    &DescOf<FASKX_MANUFACTURING_INFO>(),
    &DescOf<TARGET_INFO_KIND3>(),
    &DescOf<TARGET_INFO_KIND12>(),
    &DescOf<TARGET_INFO_KIND14>(),
    &DescOf<TARGET_INFO_KIND29>(),
    &DescOf<TARGET_INFO_KIND34>(),
    &DescOf<TARGET_INFO_KIND35>(),
    &DescOf<TARGET_INFO_KIND37>(),
    &DescOf<TARGET_INFO_KIND43>(),
    &DescOf<TARGET_INFO_KIND49>(),
    &DescOf<TARGET_INFO_KIND51>(),
    &DescOf<TARGET_INFO_KIND57>(),
    &DescOf<TARGET_INFO_KIND58>(),
    &DescOf<TARGET_INFO_KIND61>(),
    &DescOf<TARGET_INFO_KIND63>(),
    &DescOf<TARGET_INFO_KIND64>(),
};
} // namespace records
