#include "src/core/CRegistry.h"

#include "src/core/RkString.h"

#include "platform/base/Errors.h"

#include <cstring>

using platform::CurrentRegistry;
using platform::RegKey;

namespace c_registry {

const char* NameOf(const char* name) {
    return name != nullptr ? name : "";
}

// A zero-terminated text from registry data of `size` bytes, which need not end with a zero.
std::string TextOfData(const char* data, DWORD size) {
    return std::string(data, strnlen(data, size));
}

class KeyGuard {
public:
    explicit KeyGuard(RegKey key) : m_key(key) {}
    ~KeyGuard() { CurrentRegistry().CloseKey(m_key); }
    KeyGuard(const KeyGuard&) = delete;
    KeyGuard& operator=(const KeyGuard&) = delete;

private:
    RegKey m_key;
};

} // namespace c_registry

CRegistry::CRegistry(RegKey root) : m_key(root) {}

CRegistry::~CRegistry() {
    Close();
}

void CRegistry::Close() {
    if (m_ownsKey) {
        CurrentRegistry().CloseKey(m_key);
    }
    m_ownsKey = false;
    m_key = platform::kRegNoKey;
}

void CRegistry::Record(DWORD result, DWORD type, DWORD size) {
    m_lastResult = result;
    m_lastType = type;
    m_lastSize = size;
}

DWORD CRegistry::OpenKey(RegKey root, const char* subKey) {
    RegKey key = platform::kRegNoKey;
    DWORD status = platform::kErrorInvalidParameter;
    if (subKey != nullptr) {
        // Opened before the old key is closed, so that `root` may be this object's own key.
        status = CurrentRegistry().OpenKey(root, subKey, platform::kRegAllAccess, &key);
    }
    Close();
    if (status == platform::kErrorSuccess) {
        m_key = key;
        m_ownsKey = true;
    }
    return status;
}

BOOL CRegistry::Open(RegKey root, const char* subKey) {
    const DWORD status = OpenKey(root, subKey);
    if (status != platform::kErrorSuccess) {
        Record(status, 0, 0);
        return FALSE;
    }
    return TRUE;
}

BOOL CRegistry::OpenPath(RegKey root, const char* subKey) {
    m_path = c_registry::NameOf(subKey);
    const DWORD status = OpenKey(root, subKey);
    Record(status, 0, 0);
    return status == platform::kErrorSuccess ? TRUE : FALSE;
}

BOOL CRegistry::Create(RegKey root, const char* subKey, int persistent) {
    RegKey key = platform::kRegNoKey;
    DWORD status = platform::kErrorInvalidParameter;
    if (subKey != nullptr) {
        const auto kind =
            persistent == 1 ? platform::RegKeyKind::Persistent : platform::RegKeyKind::Volatile;
        // Created before the old key is closed, so that `root` may be this object's own key.
        status = CurrentRegistry().CreateKey(root, subKey, kind, platform::kRegAllAccess, &key);
    }
    Close();
    if (status == platform::kErrorSuccess) {
        m_key = key;
        m_ownsKey = true;
    }
    Record(status, 0, 0);
    return status == platform::kErrorSuccess ? TRUE : FALSE;
}

BOOL CRegistry::WriteDword(const char* name, DWORD value) {
    const DWORD status = CurrentRegistry().SetDword(m_key, c_registry::NameOf(name), value);
    Record(status, platform::kRegDword, sizeof(DWORD));
    return status == platform::kErrorSuccess ? TRUE : FALSE;
}

BOOL CRegistry::WriteString(const char* name, const char* text) {
    if (text == nullptr) {
        Record(platform::kErrorInvalidParameter, platform::kRegString, 0);
        return FALSE;
    }
    const DWORD size = static_cast<DWORD>(std::strlen(text) + 1);
    const DWORD status = CurrentRegistry().SetValue(m_key, c_registry::NameOf(name),
                                                    platform::kRegString, text, size);
    Record(status, platform::kRegString, size);
    return status == platform::kErrorSuccess ? TRUE : FALSE;
}

DWORD CRegistry::ReadText(const char* name, std::string& text) {
    char buffer[kMaxTextBytes];
    DWORD type = platform::kRegNone;
    DWORD size = sizeof buffer;
    DWORD status =
        CurrentRegistry().QueryValue(m_key, c_registry::NameOf(name), &type, buffer, &size);
    if (status == platform::kErrorSuccess && type != platform::kRegString &&
        type != platform::kRegExpandString) {
        // A number or binary data read as a text would be garbage.
        status = platform::kErrorInvalidParameter;
    }
    Record(status, status == platform::kErrorFileNotFound ? 0 : type,
           status == platform::kErrorFileNotFound ? 0 : size);
    if (status == platform::kErrorSuccess) {
        text = c_registry::TextOfData(buffer, size);
    }
    return status;
}

BOOL CRegistry::ReadString(const char* name, std::string& text) {
    return ReadText(name, text) == platform::kErrorSuccess ? TRUE : FALSE;
}

BOOL CRegistry::ReadString(const char* name, RkString& text) {
    std::string read;
    if (ReadText(name, read) != platform::kErrorSuccess) {
        return FALSE;
    }
    text = read.c_str();
    return TRUE;
}

BOOL CRegistry::FindValue(const char* search, const char* path, RegKey root, RkString* name,
                          RkString* data) {
    if (search == nullptr || path == nullptr) {
        return FALSE;
    }
    platform::RegistryStore& registry = CurrentRegistry();
    RegKey top = platform::kRegNoKey;
    if (registry.OpenKey(root, path, platform::kRegRead, &top) != platform::kErrorSuccess) {
        return FALSE;
    }
    c_registry::KeyGuard closeTop(top);
    for (DWORD keyIndex = 0;; ++keyIndex) {
        char subName[platform::kRegMaxKeyNameLength + 1];
        DWORD subNameSize = sizeof subName;
        const DWORD keyStatus = registry.EnumKey(top, keyIndex, subName, &subNameSize);
        if (keyStatus == platform::kErrorMoreData) {
            continue;
        }
        if (keyStatus != platform::kErrorSuccess) {
            return FALSE; // no more subkeys, or the key went away
        }
        // The path is joined to the subkey name as given: it must end with its backslash.
        const std::string subPath = std::string(path) + subName;
        RegKey sub = platform::kRegNoKey;
        if (registry.OpenKey(root, subPath, platform::kRegRead, &sub) != platform::kErrorSuccess) {
            continue;
        }
        c_registry::KeyGuard closeSub(sub);
        for (DWORD valueIndex = 0;; ++valueIndex) {
            char valueName[kFindBufferBytes];
            char valueData[kFindBufferBytes];
            DWORD valueNameSize = sizeof valueName;
            DWORD valueDataSize = sizeof valueData;
            DWORD type = platform::kRegNone;
            const DWORD status = registry.EnumValue(sub, valueIndex, valueName, &valueNameSize,
                                                    &type, valueData, &valueDataSize);
            if (status == platform::kErrorMoreData) {
                continue;
            }
            if (status != platform::kErrorSuccess) {
                break;
            }
            if (type != platform::kRegString) {
                continue;
            }
            const std::string text = c_registry::TextOfData(valueData, valueDataSize);
            if (text.find(search) == std::string::npos) {
                continue;
            }
            if (name != nullptr) {
                *name = valueName;
            }
            if (data != nullptr) {
                *data = text.c_str();
            }
            return TRUE;
        }
    }
}
