#pragma once
// Status codes of the platform layer. They keep the values of the original system's error codes,
// so that callers which record or compare them (the registry wrapper, the data layer's traces)
// see the numbers they expect.

#include "platform/base/Types.h"

namespace platform {

inline constexpr DWORD kErrorSuccess = 0;
inline constexpr DWORD kErrorFileNotFound = 2;
inline constexpr DWORD kErrorPathNotFound = 3;
inline constexpr DWORD kErrorAccessDenied = 5;
inline constexpr DWORD kErrorInvalidHandle = 6;
inline constexpr DWORD kErrorNotEnoughMemory = 8;
inline constexpr DWORD kErrorWriteFault = 29;
inline constexpr DWORD kErrorReadFault = 30;
// A device, driver or library that this host does not have.
inline constexpr DWORD kErrorNotAvailable = 50;
inline constexpr DWORD kErrorInvalidParameter = 87;
inline constexpr DWORD kErrorAlreadyExists = 183;
inline constexpr DWORD kErrorMoreData = 234;
inline constexpr DWORD kErrorWaitTimeout = 258;
inline constexpr DWORD kErrorNoMoreItems = 259;
inline constexpr DWORD kErrorBadDatabase = 1009;
inline constexpr DWORD kErrorKeyDeleted = 1018;
inline constexpr DWORD kErrorChildMustBeVolatile = 1021;

// A short English text for a code, for traces ("not available on this host" for
// kErrorNotAvailable); "unknown error" for codes not listed above.
const char* ErrorText(DWORD code);

} // namespace platform
