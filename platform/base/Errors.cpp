#include "platform/base/Errors.h"

namespace platform {

const char* ErrorText(DWORD code) {
    switch (code) {
    case kErrorSuccess:
        return "success";
    case kErrorFileNotFound:
        return "not found";
    case kErrorPathNotFound:
        return "path not found";
    case kErrorAccessDenied:
        return "access denied";
    case kErrorInvalidHandle:
        return "invalid handle";
    case kErrorNotEnoughMemory:
        return "not enough memory";
    case kErrorWriteFault:
        return "write fault";
    case kErrorReadFault:
        return "read fault";
    case kErrorNotAvailable:
        return "not available on this host";
    case kErrorInvalidParameter:
        return "invalid parameter";
    case kErrorAlreadyExists:
        return "already exists";
    case kErrorMoreData:
        return "more data is available";
    case kErrorWaitTimeout:
        return "time-out";
    case kErrorNoMoreItems:
        return "no more items";
    case kErrorBadDatabase:
        return "registry file is damaged";
    case kErrorKeyDeleted:
        return "key was deleted";
    case kErrorChildMustBeVolatile:
        return "a volatile key can only hold volatile keys";
    default:
        return "unknown error";
    }
}

} // namespace platform
