#pragma once
// Records of the performance-monitoring standards family. Each begins with the size word, the
// version word right after it and a key word; a read sends the record with its key fields only.
// The 27-byte signal description that several records carry converts by its kind byte.

#include "src/opcodes/records/Record.h"

namespace records {
// Field by field, then the description's words as its kind byte (field "descKind") says: kind 1
// three u16, kind 2 five u16, any other kind ten bytes carried unchanged.
void SwapWithSignalDescription(const RecordDesc& desc, BYTE* data, std::size_t length,
                               Direction direction);
inline constexpr RecordForm kSignalDescriptionForm{0, false, &SwapWithSignalDescription};
} // namespace records

// The signal description group at OFF: two u64, the kind byte, ten bytes of detail.
#define SUI_SIGNAL_DESCRIPTION(F, A, OFF)                                                          \
    F(ULONGLONG, descValue1, OFF, 0)                                                               \
    F(ULONGLONG, descValue2, (OFF) + 8, 0)                                                         \
    F(BYTE, descKind, (OFF) + 16, 0)                                                               \
    A(BYTE, descDetail, (OFF) + 17, 10, 0)

#define SUI_EPMS_HEAD(F, A)                                                                        \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, key, 6, 0)

#define SUI_SIGNAL_TYPE_INFO(F, A)                                                                 \
    SUI_EPMS_HEAD(F, A)                                                                            \
    F(ULONGLONG, value, 10, 0)
SUI_RECORD(SIGNAL_TYPE_INFO, SUI_SIGNAL_TYPE_INFO, 18, 4, 1, 0)

#define SUI_SIGNAL_DESCR_INFO(F, A)                                                                \
    SUI_EPMS_HEAD(F, A)                                                                            \
    F(ULONGLONG, secondKey, 10, 0)                                                                 \
    SUI_SIGNAL_DESCRIPTION(F, A, 18)
SUI_RECORD_FORM(SIGNAL_DESCR_INFO, SUI_SIGNAL_DESCR_INFO, 45, 4, 1, 0,
                ::records::kSignalDescriptionForm)

#define SUI_PM_DATA_STANDARD_HEAD(F, A)                                                            \
    SUI_EPMS_HEAD(F, A)                                                                            \
    SUI_SIGNAL_DESCRIPTION(F, A, 10)                                                               \
    F(DWORD, standard, 37, 0)
SUI_RECORD_FORM(PM_DATA_STANDARD_INFO, SUI_PM_DATA_STANDARD_HEAD, 41, 4, 1, 0,
                ::records::kSignalDescriptionForm)

#define SUI_SES_THRESHOLD_INFO(F, A)                                                               \
    SUI_PM_DATA_STANDARD_HEAD(F, A)                                                                \
    F(DWORD, threshold, 41, 0)
SUI_RECORD_FORM(SES_THRESHOLD_INFO, SUI_SES_THRESHOLD_INFO, 45, 4, 1, 0,
                ::records::kSignalDescriptionForm, 180)

#define SUI_PM_DATA(F, A)                                                                          \
    SUI_PM_DATA_STANDARD_HEAD(F, A)                                                                \
    F(ULONGLONG, figure41, 41, 0)                                                                  \
    A(DWORD, figures49, 49, 8, 0)                                                                  \
    A(ULONGLONG, figures81, 81, 6, 0)                                                              \
    F(DWORD, figure129, 129, 0)                                                                    \
    A(ULONGLONG, figures133, 133, 3, 0)                                                            \
    A(DWORD, figures157, 157, 3, 0)
SUI_RECORD_FORM(PM_DATA, SUI_PM_DATA, 169, 4, 1, 0, ::records::kSignalDescriptionForm, 179)

namespace records {
inline constexpr const RecordDesc* kEpmsRecords[] = {
    &DescOf<SIGNAL_TYPE_INFO>(),   &DescOf<SIGNAL_DESCR_INFO>(), &DescOf<PM_DATA_STANDARD_INFO>(),
    &DescOf<SES_THRESHOLD_INFO>(), &DescOf<PM_DATA>(),
};
} // namespace records
