#pragma once
// One open key of the program's registry (platform::CurrentRegistry()): opens or creates a key,
// reads and writes its values, and remembers the outcome of the last operation. Every operation
// answers a success flag; none throws. An object is used by one thread at a time.

#include "platform/base/RegistryStore.h"
#include "platform/base/Types.h"

#include <string>

class RkString;

class CRegistry {
public:
    // Text values are read through a buffer of this size, terminator included.
    static constexpr DWORD kMaxTextBytes = 200;
    // FindValue reads value names and data through buffers of this size.
    static constexpr DWORD kFindBufferBytes = 256;

    // The root key is the key until another is opened.
    explicit CRegistry(platform::RegKey root);
    ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // Each of these first closes a key this object opened. On failure no key is held, so that
    // later writes fail instead of landing in another key.
    // Opens root\subKey with full access; a failure is recorded, a success records nothing.
    BOOL Open(platform::RegKey root, const char* subKey);
    // Remembers subKey as the path, then opens as Open does, recording the result either way.
    BOOL OpenPath(platform::RegKey root, const char* subKey);
    // Creates or opens root\subKey with full access: kept across restarts when `persistent` is 1,
    // volatile otherwise. Records the result.
    BOOL Create(platform::RegKey root, const char* subKey, int persistent);
    // Closes the key when this object opened one, and forgets it.
    void Close();

    // Record the result, the value type and the byte count.
    BOOL WriteDword(const char* name, DWORD value);
    // Stores the text with its terminating zero.
    BOOL WriteString(const char* name, const char* text);
    // Reads a text value of at most kMaxTextBytes bytes (terminator included). A longer value
    // fails with kErrorMoreData, another type with kErrorInvalidParameter; the text is unchanged
    // on failure.
    BOOL ReadString(const char* name, RkString& text);
    BOOL ReadString(const char* name, std::string& text);

    // Looks through the subkeys of root\path (`path` must end with a backslash) for the first
    // text value that contains `search`, and gives its name and data (when asked for). Values
    // whose name or data exceed kFindBufferBytes are passed over. Records nothing.
    BOOL FindValue(const char* search, const char* path, platform::RegKey root, RkString* name,
                   RkString* data);

    DWORD GetLastResult() const { return m_lastResult; }
    DWORD GetLastType() const { return m_lastType; }
    DWORD GetLastSize() const { return m_lastSize; }
    platform::RegKey GetKey() const { return m_key; }
    const std::string& GetPath() const { return m_path; }

private:
    DWORD OpenKey(platform::RegKey root, const char* subKey);
    void Record(DWORD result, DWORD type, DWORD size);
    // Reads the text value into `text`; the status.
    DWORD ReadText(const char* name, std::string& text);

    DWORD m_lastResult = 0;
    DWORD m_lastType = 0;
    DWORD m_lastSize = 0;
    platform::RegKey m_key;
    bool m_ownsKey = false;
    std::string m_path;
};
