#pragma once
// The program's registry: hierarchical keys holding typed values, kept in one file under the
// user's configuration folder. Key names are compared without regard to (ASCII) case, as the
// original registry does; subkeys enumerate in name order, values in the order they were first
// written. Volatile keys live in memory only and are never written to the file.
//
// Every operation answers a status code (kErrorSuccess, kErrorFileNotFound, kErrorMoreData, ...
// from Errors.h) and never throws. One lock guards the whole store. Each change of a persistent
// key rewrites the file; when that fails the change stays in memory and the write error is
// answered.

#include "platform/base/Types.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// An open key. The two roots are always open; other handles come from CreateKey and OpenKey.
using RegKey = std::uint32_t;
inline constexpr RegKey kRegNoKey = 0;
inline constexpr RegKey kRegCurrentUser = 0x80000001u;
inline constexpr RegKey kRegLocalMachine = 0x80000002u;

// Value types, with the original registry's codes.
inline constexpr DWORD kRegNone = 0;
inline constexpr DWORD kRegString = 1;
inline constexpr DWORD kRegExpandString = 2;
inline constexpr DWORD kRegBinary = 3;
inline constexpr DWORD kRegDword = 4;
inline constexpr DWORD kRegMultiString = 7;

// Access asked for when opening a key; writing through a read-only handle is access denied.
inline constexpr DWORD kRegRead = 1;
inline constexpr DWORD kRegWrite = 2;
inline constexpr DWORD kRegAllAccess = kRegRead | kRegWrite;

enum class RegKeyKind { Persistent, Volatile };

// What CreateKey did.
inline constexpr DWORD kRegCreatedNewKey = 1;
inline constexpr DWORD kRegOpenedExistingKey = 2;

// Limits (bytes): longer names or data are an invalid parameter.
inline constexpr std::size_t kRegMaxKeyNameLength = 255;
inline constexpr std::size_t kRegMaxValueNameLength = 16383;
inline constexpr std::size_t kRegMaxValueSize = 1024 * 1024;

// How a store takes its file: to keep it (read now, a damaged file moved aside and told, every
// change saved), or only to look at it (read now; nothing moved aside, told or ever written).
enum class RegistryUse { Keep, LookOnly };

class RegistryStore {
public:
    // A store kept in `filePath`, which is read now; an empty path keeps everything in memory.
    explicit RegistryStore(std::string filePath, RegistryUse use = RegistryUse::Keep);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // How reading the file went: success (also when there was no file yet), kErrorBadDatabase
    // for a damaged file, kErrorAccessDenied or kErrorReadFault for one that cannot be read.
    // The store then starts empty, and the old file is moved aside at once to the first free
    // name of "<file>.damaged" (or ".unreadable"), "<file>.damaged.2", ...: a copy kept before
    // is never replaced. When it cannot be moved now, the first write tries again and leaves
    // the old file alone when that fails too. The problem is told once, to the problem sink.
    DWORD LoadStatus() const;
    // A line describing a failed load, for the trace; empty after a good load.
    std::string LoadMessage() const;
    // The system's reason the last save of the file failed ("No space left on device"); empty
    // when it succeeded or no reason is known.
    std::string LastSaveFailure() const;
    // Where the unusable file was kept; empty when there was none or it is not kept yet.
    std::string KeptFilePath() const;
    const std::string& FilePath() const { return m_filePath; }

    // Creates the key `subKey` below `parent` (with every missing key on the way) or opens it
    // when it exists. `subKey` is a backslash-separated path; a single trailing backslash is
    // allowed, an empty part is not. A new key below a volatile one must be volatile. On failure
    // `*result` is kRegNoKey.
    DWORD CreateKey(RegKey parent, std::string_view subKey, RegKeyKind kind, DWORD access,
                    RegKey* result, DWORD* disposition = nullptr);
    // Opens an existing key; an empty `subKey` opens `parent` again.
    DWORD OpenKey(RegKey parent, std::string_view subKey, DWORD access, RegKey* result);
    DWORD CloseKey(RegKey key);
    // Deletes a key without subkeys (one with subkeys is access denied), with its values.
    // Handles still open on it then answer kErrorKeyDeleted.
    DWORD DeleteKey(RegKey parent, std::string_view subKey);

    // Writes a value; `data` may be null when `size` is 0.
    DWORD SetValue(RegKey key, std::string_view name, DWORD type, const void* data, DWORD size);
    // Reads a value. `type`, `data` and `size` may each be null; with `data` null the size is
    // answered. A buffer too small answers kErrorMoreData with the size needed in `*size` and
    // the type in `*type`, and leaves the buffer untouched.
    DWORD QueryValue(RegKey key, std::string_view name, DWORD* type, void* data, DWORD* size);
    DWORD DeleteValue(RegKey key, std::string_view name);

    // The subkey at `index`: its name with a terminating zero into `name`, whose size in bytes
    // `*nameSize` gives; on success `*nameSize` becomes the name's length without the zero.
    // Past the end: kErrorNoMoreItems. A name buffer too small: kErrorMoreData, with the size
    // needed (zero included) in `*nameSize`.
    DWORD EnumKey(RegKey key, DWORD index, char* name, DWORD* nameSize);
    // The value at `index`: name as EnumKey, then type and data as QueryValue.
    DWORD EnumValue(RegKey key, DWORD index, char* name, DWORD* nameSize, DWORD* type, void* data,
                    DWORD* dataSize);
    DWORD QueryInfoKey(RegKey key, DWORD* subKeyCount, DWORD* valueCount);

    // Conveniences over the calls above.
    // A text value, stored with its terminating zero.
    DWORD SetString(RegKey key, std::string_view name, std::string_view text);
    DWORD SetDword(RegKey key, std::string_view name, DWORD value);
    // A text value without its terminating zero; another type is an invalid parameter.
    DWORD GetString(RegKey key, std::string_view name, std::string& text);
    // A 32-bit number; another type or size is an invalid parameter.
    DWORD GetDword(RegKey key, std::string_view name, DWORD& value);
    DWORD SubKeyNames(RegKey key, std::vector<std::string>& names);
    DWORD ValueNames(RegKey key, std::vector<std::string>& names);

private:
    struct Value {
        std::string name;
        DWORD type = kRegNone;
        std::vector<BYTE> data;
    };
    struct Node {
        std::string name;
        bool isVolatile = false;
        bool deleted = false;
        // Keyed by the folded name, so subkeys enumerate in name order.
        std::map<std::string, std::shared_ptr<Node>> children;
        std::vector<Value> values;
    };
    struct Handle {
        std::shared_ptr<Node> node;
        DWORD access = 0;
    };

    DWORD ResolveLocked(RegKey key, DWORD neededAccess, std::shared_ptr<Node>& node);
    RegKey AddHandleLocked(std::shared_ptr<Node> node, DWORD access);
    // Writes the file; a save that fails after one that did not is told to the problem sink.
    DWORD SaveLocked();
    // `error`: the errno of the step that failed (0 when none is known).
    DWORD WriteFileLocked(int& error);
    DWORD SaveIfPersistentLocked(const Node& changed);
    void Load();
    std::string SerializeLocked() const;
    DWORD ParseLocked(const std::string& text, std::string& message);

    mutable std::mutex m_lock;
    std::string m_filePath;
    std::shared_ptr<Node> m_currentUser;
    std::shared_ptr<Node> m_localMachine;
    std::unordered_map<RegKey, Handle> m_handles;
    RegKey m_nextHandle = 1;
    DWORD m_loadStatus = 0;
    std::string m_loadMessage;
    // Set when the file could not be used and not yet moved aside: the first write moves it to
    // a free name with this suffix.
    std::string m_keepOldFileAs;
    std::string m_keptFilePath;
    bool m_saveFailing = false;
    int m_lastSaveError = 0;
    bool m_lookOnly = false;
};

// Where a store tells the user of a problem with its file: one that could not be used (kept
// aside, the settings start from their defaults; told once, when it is read) and a save that
// failed (told when saves start to fail, not again for each change until one succeeds). The
// default writes the text as one line on standard error, for the headless tools; the program
// installs one that shows a message box. It may be called with a store's lock held: a sink never
// uses the registry itself.
using RegistryProblemSink = std::function<void(const std::string& text)>;
// Installs `sink` (null: the default) and answers the previous one (null: it was the default).
RegistryProblemSink SetRegistryProblemSink(RegistryProblemSink sink);

// The store the program uses: the file "registry" in the configuration folder (see Paths.h),
// unless a test installed another.
RegistryStore& CurrentRegistry();

// The settings as they stand, for a look before the program may write anything: the current
// store when one is in use, else a look-only store of the file CurrentRegistry() would keep (a
// damaged file reads as empty and stays where it is).
std::shared_ptr<RegistryStore> LookAtRegistry();

// Installs `store` as the current registry for the lifetime of the guard.
class ScopedRegistry {
public:
    explicit ScopedRegistry(std::shared_ptr<RegistryStore> store);
    ~ScopedRegistry();
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

private:
    std::shared_ptr<RegistryStore> m_previous;
};

} // namespace platform
