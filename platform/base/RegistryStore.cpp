/*
 * Keeps a tree of registry keys and values in memory and its persistent part in one file. The
 * constructor loads the file through ParseLocked; after that a call takes m_lock, turns its handle
 * into a node with ResolveLocked, and reads or changes that node. A change to a persistent key
 * rewrites the whole file through SaveLocked, and a failed write does not undo the change in
 * memory. Methods ending in Locked expect the caller to hold m_lock. A shared slot holds the store
 * CurrentRegistry answers, ScopedRegistry swaps it for a while, and problems go to one shared
 * sink.
 */
#include "platform/base/RegistryStore.h"

#include "platform/base/Errors.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

// File format: a header line, then records, then an end line carrying the record count and a
// checksum of everything before it. Names and data are length-prefixed raw bytes, so no text
// needs escaping and a reader never has to guess where a field ends.
//
//   SUIREG 1\n
//   K <path length>\n<path>\n                          a persistent key
//   V <type> <name length> <data length>\n<name><data>\n  a value of the key above
//   END <record count> <checksum, 8 hex digits>\n
namespace registry_store {

// The line feed is part of the header, so SerializeLocked can start its text with it, while
// ParseLocked must add one to the line it has read before comparing.
constexpr std::string_view kHeader = "SUIREG 1\n";
constexpr std::string_view kCurrentUserName = "HKEY_CURRENT_USER";
constexpr std::string_view kLocalMachineName = "HKEY_LOCAL_MACHINE";
constexpr std::size_t kMaxFileSize = 64u * 1024 * 1024;
constexpr std::size_t kMaxPathLength = 64u * 1024;

// Lowers only the ASCII letters A to Z and leaves other bytes alone, so the result does not depend
// on the locale, and names that differ in the case of an accented letter stay different. The
// children of a node are keyed by this form, while Node::name keeps the spelling the key was
// created with.
std::string Fold(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Fold(a) == Fold(b);
}

// The value of that name in a key's value list (names compare without regard to case), or end.
template <class Values> auto FindValue(Values& values, std::string_view name) {
    return std::find_if(values.begin(), values.end(),
                        [&](const auto& v) { return SameName(v.name, name); });
}

// FNV-1a, enough to notice a damaged file.
std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Splits a key path into its parts. A single trailing backslash is allowed; an empty part,
// a leading backslash, a zero byte or a part longer than the limit is not.
bool SplitPath(std::string_view path, std::vector<std::string_view>& parts) {
    parts.clear();
    if (path.empty()) {
        return true;
    }
    if (path.size() > kMaxPathLength || path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Only one backslash is taken off: "A\\" becomes "A\", whose last part is empty, and the loop
    // refuses it.
    if (path.back() == '\\') {
        path.remove_suffix(1);
        if (path.empty()) {
            return false;
        }
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        const std::string_view part = path.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part.size() > kRegMaxKeyNameLength) {
            return false;
        }
        parts.push_back(part);
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

bool ValidValueName(std::string_view name) {
    return name.size() <= kRegMaxValueNameLength && name.find('\0') == std::string_view::npos;
}

// Copies a name with its terminating zero into a caller's buffer, as the enumerations answer.
DWORD CopyName(const std::string& source, char* name, DWORD* nameSize) {
    if (name == nullptr || nameSize == nullptr) {
        return kErrorInvalidParameter;
    }
    const std::size_t needed = source.size() + 1;
    if (*nameSize < needed) {
        *nameSize = static_cast<DWORD>(needed);
        return kErrorMoreData;
    }
    std::memcpy(name, source.data(), source.size());
    name[source.size()] = '\0';
    *nameSize = static_cast<DWORD>(source.size());
    return kErrorSuccess;
}

// With no data buffer this is a question for the size (and type) alone and succeeds. With a buffer
// that is too small, the size needed is answered and no byte is copied. The size is that of the
// stored bytes, so a text written by SetString counts its zero.
DWORD CopyData(DWORD valueType, const std::vector<BYTE>& source, DWORD* type, void* data,
               DWORD* size) {
    if (data != nullptr && size == nullptr) {
        return kErrorInvalidParameter;
    }
    // The type is answered even when the buffer is too small, so that a caller can record it.
    if (type != nullptr) {
        *type = valueType;
    }
    if (data != nullptr && *size < source.size()) {
        *size = static_cast<DWORD>(source.size());
        return kErrorMoreData;
    }
    if (data != nullptr && !source.empty()) {
        std::memcpy(data, source.data(), source.size());
    }
    if (size != nullptr) {
        *size = static_cast<DWORD>(source.size());
    }
    return kErrorSuccess;
}

std::mutex& ProblemSinkLock() {
    static std::mutex lock;
    return lock;
}

RegistryProblemSink& ProblemSinkSlot() {
    static RegistryProblemSink sink;
    return sink;
}

// The sink is copied under the lock and called after it is released, so a sink may itself call
// SetRegistryProblemSink without blocking on that lock.
void TellProblem(const std::string& text) {
    RegistryProblemSink sink;
    {
        std::lock_guard guard(ProblemSinkLock());
        sink = ProblemSinkSlot();
    }
    if (sink) {
        sink(text);
    } else {
        std::cerr << text << std::endl;
    }
}

// Moves `file` to the first free name of `file + suffix`, then `.2`, `.3`, ...; a kept copy is
// never replaced. Answers the name used, or empty with `error` set when it could not be moved.
std::string KeepAside(const std::string& file, const std::string& suffix, int& error) {
    constexpr int kMaxCopies = 10000;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::string name = file + suffix + (n == 1 ? "" : "." + std::to_string(n));
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            return name;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: look before moving.
            struct stat existing {};
            // lstat, not stat, so that a symbolic link leading nowhere counts as a taken name too.
            if (::lstat(name.c_str(), &existing) == 0) {
                continue;
            }
            if (::rename(file.c_str(), name.c_str()) == 0) {
                return name;
            }
        }
        error = errno;
        return {};
    }
    error = EEXIST;
    return {};
}

DWORD ErrnoToCode(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return kErrorAccessDenied;
    case ENOENT:
        return kErrorFileNotFound;
    default:
        return kErrorWriteFault;
    }
}

// Reads a whole file; false with errno set on failure. A pipe or a device under the name is
// refused (`notRegular`), never waited on: the program would not start until someone wrote to it.
bool ReadFile(const std::string& path, std::string& text, bool& tooLarge, bool& notRegular) {
    tooLarge = false;
    const int fd = platform::OpenRegularFile(path, notRegular);
    if (fd < 0) {
        return false;
    }
    text.clear();
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // close may change errno, and Load reads it to tell a file that is not there from one
            // that cannot be read.
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        if (got == 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
        // Checked after each chunk, so a huge file is given up after at most one chunk (16384
        // bytes) beyond the limit instead of being read into memory whole. This is still a
        // successful read: the caller has to look at `tooLarge`.
        if (text.size() > kMaxFileSize) {
            tooLarge = true;
            break;
        }
    }
    ::close(fd);
    return true;
}

// A cursor over the file's bytes; every read is checked against what is left.
class Reader {
public:
    // Holds a view, not a copy: the text must outlive the reader and the lines and bytes it hands
    // out. A read that fails leaves the position where it was.
    explicit Reader(std::string_view text) : m_text(text) {}

    std::size_t Offset() const { return m_pos; }
    bool AtEnd() const { return m_pos == m_text.size(); }

    // The next line without its line feed.
    bool Line(std::string_view& line) {
        const std::size_t end = m_text.find('\n', m_pos);
        if (end == std::string_view::npos) {
            return false;
        }
        line = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        return true;
    }

    bool Bytes(std::size_t count, std::string_view& bytes) {
        // Compares with what is left instead of adding the count to the position, since a huge
        // count from a damaged file could wrap the sum round and pass.
        if (count > m_text.size() - m_pos) {
            return false;
        }
        bytes = m_text.substr(m_pos, count);
        m_pos += count;
        return true;
    }

    bool Expect(char c) {
        if (m_pos >= m_text.size() || m_text[m_pos] != c) {
            return false;
        }
        ++m_pos;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Splits "A b c" into its blank-separated words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t end = line.find(' ', start);
        words.push_back(
            line.substr(start, end == std::string_view::npos ? line.size() - start : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return words;
}

// Takes a whole word as an unsigned number: a sign, a blank or a trailing letter fails, and so
// does a value too large for 64 bits. The largest such value, 18446744073709551615, has 20 digits,
// hence the length limit.
bool Number(std::string_view word, std::uint64_t& value, int base = 10) {
    if (word.empty() || word.size() > 20) {
        return false;
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    return error == std::errc() && end == word.data() + word.size();
}

std::shared_ptr<RegistryStore>& StoreSlot() {
    static std::shared_ptr<RegistryStore> store;
    return store;
}

std::mutex& StoreSlotLock() {
    static std::mutex lock;
    return lock;
}

} // namespace registry_store

// The two roots are made before Load, which hangs the file's keys below them. A file that cannot
// be used does not make the constructor fail: the store starts empty, and the reason stays in
// LoadStatus and LoadMessage.
RegistryStore::RegistryStore(std::string filePath, RegistryUse use)
    : m_filePath(std::move(filePath)), m_currentUser(std::make_shared<Node>()),
      m_localMachine(std::make_shared<Node>()), m_lookOnly(use == RegistryUse::LookOnly) {
    m_currentUser->name = registry_store::kCurrentUserName;
    m_localMachine->name = registry_store::kLocalMachineName;
    Load();
    // A store that only looks neither moves the bad file nor tells the user; what went wrong can
    // still be asked for through LoadStatus and LoadMessage.
    if (m_lookOnly) {
        m_keepOldFileAs.clear();
        return;
    }
    if (m_keepOldFileAs.empty()) {
        return;
    }
    // Kept at once where possible, so the user learns where the file went.
    int error = 0;
    m_keptFilePath = registry_store::KeepAside(m_filePath, m_keepOldFileAs, error);
    // The suffix is cleared only once the file has been moved. While it is set, WriteFileLocked
    // tries the move again and writes nothing until that works, so the user's old file is not
    // lost.
    if (!m_keptFilePath.empty()) {
        m_keepOldFileAs.clear();
    }
    const std::string what = m_loadStatus == kErrorBadDatabase
                                 ? "The settings registry " + m_filePath + " is damaged"
                                 : "The settings registry " + m_filePath + " cannot be read";
    const std::string kept = m_keptFilePath.empty() ? "it could not be kept aside (" +
                                                          std::string(std::strerror(error)) +
                                                          ") and is not overwritten"
                                                    : "it was kept as " + m_keptFilePath;
    registry_store::TellProblem(what + "; " + kept + ". The settings start from their defaults.");
}

RegistryStore::~RegistryStore() = default;

DWORD RegistryStore::LoadStatus() const {
    std::lock_guard guard(m_lock);
    return m_loadStatus;
}

std::string RegistryStore::LoadMessage() const {
    std::lock_guard guard(m_lock);
    return m_loadMessage;
}

std::string RegistryStore::KeptFilePath() const {
    std::lock_guard guard(m_lock);
    return m_keptFilePath;
}

// Turns a handle into its node and checks that it was opened with all the access bits in
// `neededAccess`; 0 asks for none. The two roots are fixed values without an entry in m_handles,
// so they pass without an access check. `node` is set only on success.
DWORD RegistryStore::ResolveLocked(RegKey key, DWORD neededAccess, std::shared_ptr<Node>& node) {
    if (key == kRegCurrentUser) {
        node = m_currentUser;
        return kErrorSuccess;
    }
    if (key == kRegLocalMachine) {
        node = m_localMachine;
        return kErrorSuccess;
    }
    const auto found = m_handles.find(key);
    if (found == m_handles.end()) {
        return kErrorInvalidHandle;
    }
    // A handle shares ownership of its node, so the node outlives the deletion of its key. The
    // flag set by DeleteKey is what makes calls through such a handle fail instead of changing a
    // node that is no longer in the tree.
    if (found->second.node->deleted) {
        return kErrorKeyDeleted;
    }
    if ((found->second.access & neededAccess) != neededAccess) {
        return kErrorAccessDenied;
    }
    node = found->second.node;
    return kErrorSuccess;
}

RegKey RegistryStore::AddHandleLocked(std::shared_ptr<Node> node, DWORD access) {
    // Handle numbers stay below the roots' and skip any still in use.
    for (;;) {
        RegKey candidate = m_nextHandle++;
        if (m_nextHandle >= kRegCurrentUser) {
            m_nextHandle = 1;
        }
        // After the counter has wrapped round, a low number may belong to a handle that has been
        // open for long, so a number in use is passed over.
        if (candidate != kRegNoKey && m_handles.find(candidate) == m_handles.end()) {
            m_handles.emplace(candidate, Handle{std::move(node), access});
            return candidate;
        }
    }
}

// Opens the key at the path, making each missing part on the way. With a path, the parent handle
// needs write access even when the key already exists; with an empty path it opens the parent
// itself again and needs none. The new handle gets the access asked for here.
DWORD RegistryStore::CreateKey(RegKey parent, std::string_view subKey, RegKeyKind kind,
                               DWORD access, RegKey* result, DWORD* disposition) {
    if (result == nullptr) {
        return kErrorInvalidParameter;
    }
    *result = kRegNoKey;
    if ((access & ~kRegAllAccess) != 0 || access == 0) {
        return kErrorInvalidParameter;
    }
    std::vector<std::string_view> parts;
    if (!registry_store::SplitPath(subKey, parts)) {
        return kErrorInvalidParameter;
    }
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    DWORD status = ResolveLocked(parent, parts.empty() ? 0 : kRegWrite, node);
    if (status != kErrorSuccess) {
        return status;
    }
    // Check the path before changing anything, so a refusal creates nothing.
    {
        std::shared_ptr<Node> walk = node;
        for (const std::string_view part : parts) {
            const auto found = walk->children.find(registry_store::Fold(part));
            if (found == walk->children.end()) {
                // Only the last existing key on the path matters: the keys made below it are all
                // of one kind. Keeping persistent keys out from under volatile ones is what lets
                // SerializeLocked leave out a volatile key with everything below it.
                if (walk->isVolatile && kind != RegKeyKind::Volatile) {
                    return kErrorChildMustBeVolatile;
                }
                break;
            }
            walk = found->second;
        }
    }
    bool created = false;
    bool createdPersistent = false;
    for (const std::string_view part : parts) {
        // operator[] adds an empty slot for a missing part, filled at once below. The reference
        // writes into the tree itself, so no separate insert is needed.
        std::shared_ptr<Node>& child = node->children[registry_store::Fold(part)];
        if (!child) {
            child = std::make_shared<Node>();
            child->name = std::string(part);
            child->isVolatile = kind == RegKeyKind::Volatile;
            created = true;
            createdPersistent = createdPersistent || !child->isVolatile;
        }
        node = child;
    }
    if (disposition != nullptr) {
        *disposition = created ? kRegCreatedNewKey : kRegOpenedExistingKey;
    }
    // Opening a key that is already there, or making volatile ones, changes nothing in the file,
    // so no write is made.
    if (createdPersistent) {
        status = SaveLocked();
    }
    // A failure hands out no handle: the caller would never close it. The new key stays in
    // memory, like any change whose write failed.
    *result = status == kErrorSuccess ? AddHandleLocked(node, access) : kRegNoKey;
    return status;
}

// Unlike CreateKey this adds nothing to the tree and needs no access bit on the parent handle. A
// missing part anywhere on the path gives kErrorFileNotFound.
DWORD RegistryStore::OpenKey(RegKey parent, std::string_view subKey, DWORD access, RegKey* result) {
    if (result == nullptr || (access & ~kRegAllAccess) != 0 || access == 0) {
        return kErrorInvalidParameter;
    }
    std::vector<std::string_view> parts;
    if (!registry_store::SplitPath(subKey, parts)) {
        return kErrorInvalidParameter;
    }
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(parent, 0, node);
    if (status != kErrorSuccess) {
        return status;
    }
    for (const std::string_view part : parts) {
        const auto found = node->children.find(registry_store::Fold(part));
        if (found == node->children.end()) {
            return kErrorFileNotFound;
        }
        node = found->second;
    }
    *result = AddHandleLocked(node, access);
    return kErrorSuccess;
}

// The roots are not in the handle table, so closing them does nothing and succeeds. For a handle
// only its entry goes; a key deleted in the meantime can still be closed, and its node is freed
// with its last owner.
DWORD RegistryStore::CloseKey(RegKey key) {
    if (key == kRegCurrentUser || key == kRegLocalMachine) {
        return kErrorSuccess;
    }
    std::lock_guard guard(m_lock);
    return m_handles.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

// Walks to the parent of the last part, then removes that one key with its values. A key that
// still has children, volatile ones included, is refused, so a whole branch has to be deleted from
// the bottom up.
DWORD RegistryStore::DeleteKey(RegKey parent, std::string_view subKey) {
    std::vector<std::string_view> parts;
    if (!registry_store::SplitPath(subKey, parts)) {
        return kErrorInvalidParameter;
    }
    if (parts.empty()) {
        // A key is deleted through its parent, never through itself.
        return kErrorAccessDenied;
    }
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    DWORD status = ResolveLocked(parent, kRegWrite, node);
    if (status != kErrorSuccess) {
        return status;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const auto found = node->children.find(registry_store::Fold(parts[i]));
        if (found == node->children.end()) {
            return kErrorFileNotFound;
        }
        node = found->second;
    }
    const auto found = node->children.find(registry_store::Fold(parts.back()));
    if (found == node->children.end()) {
        return kErrorFileNotFound;
    }
    if (!found->second->children.empty()) {
        return kErrorAccessDenied;
    }
    // Read before the erase, after which `found` may not be used any more. The flag on the next
    // line must be set before it too, for the handles that still hold the node.
    const bool persistent = !found->second->isVolatile;
    found->second->deleted = true;
    node->children.erase(found);
    if (persistent) {
        status = SaveLocked();
    }
    return status;
}

// Adds the value or replaces its type and data; a value that exists keeps the spelling of its
// first name. No data with size 0 stores an empty value. The type is stored as given and not
// checked against the bytes.
DWORD RegistryStore::SetValue(RegKey key, std::string_view name, DWORD type, const void* data,
                              DWORD size) {
    if (!registry_store::ValidValueName(name) || size > kRegMaxValueSize ||
        (data == nullptr && size != 0)) {
        return kErrorInvalidParameter;
    }
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegWrite, node);
    if (status != kErrorSuccess) {
        return status;
    }
    const auto* bytes = static_cast<const BYTE*>(data);
    auto found = registry_store::FindValue(node->values, name);
    if (found == node->values.end()) {
        node->values.push_back(Value{std::string(name), type, {}});
        // push_back may move the list to new memory, so the iterator is taken afresh from the list
        // after it.
        found = node->values.end() - 1;
    }
    found->type = type;
    found->data.assign(bytes, bytes + size);
    return SaveIfPersistentLocked(*node);
}

DWORD RegistryStore::QueryValue(RegKey key, std::string_view name, DWORD* type, void* data,
                                DWORD* size) {
    if (!registry_store::ValidValueName(name)) {
        return kErrorInvalidParameter;
    }
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegRead, node);
    if (status != kErrorSuccess) {
        return status;
    }
    const auto found = registry_store::FindValue(node->values, name);
    if (found == node->values.end()) {
        return kErrorFileNotFound;
    }
    return registry_store::CopyData(found->type, found->data, type, data, size);
}

DWORD RegistryStore::DeleteValue(RegKey key, std::string_view name) {
    if (!registry_store::ValidValueName(name)) {
        return kErrorInvalidParameter;
    }
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegWrite, node);
    if (status != kErrorSuccess) {
        return status;
    }
    const auto found = registry_store::FindValue(node->values, name);
    if (found == node->values.end()) {
        return kErrorFileNotFound;
    }
    node->values.erase(found);
    return SaveIfPersistentLocked(*node);
}

// The index counts the children as they stand at this call. When key 0 is deleted, the former key
// 1 answers to 0, so a loop that deletes as it goes must not step its index.
DWORD RegistryStore::EnumKey(RegKey key, DWORD index, char* name, DWORD* nameSize) {
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegRead, node);
    if (status != kErrorSuccess) {
        return status;
    }
    if (index >= node->children.size()) {
        return kErrorNoMoreItems;
    }
    const auto it = std::next(node->children.begin(), static_cast<std::ptrdiff_t>(index));
    return registry_store::CopyName(it->second->name, name, nameSize);
}

// Answers the value at an index in the order the values were added. The name buffer is mandatory,
// while type, data and data size may be left out; a data buffer without its size is refused. Sizes
// follow the same rules as in CopyName and CopyData.
DWORD RegistryStore::EnumValue(RegKey key, DWORD index, char* name, DWORD* nameSize, DWORD* type,
                               void* data, DWORD* dataSize) {
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegRead, node);
    if (status != kErrorSuccess) {
        return status;
    }
    if (index >= node->values.size()) {
        return kErrorNoMoreItems;
    }
    const Value& value = node->values[index];
    if (name == nullptr || nameSize == nullptr) {
        return kErrorInvalidParameter;
    }
    if (*nameSize < value.name.size() + 1) {
        *nameSize = static_cast<DWORD>(value.name.size() + 1);
        return kErrorMoreData;
    }
    // Check the data buffer before writing the name, so a failed call changes nothing.
    if (data != nullptr && (dataSize == nullptr || *dataSize < value.data.size())) {
        if (dataSize == nullptr) {
            return kErrorInvalidParameter;
        }
        *dataSize = static_cast<DWORD>(value.data.size());
        return kErrorMoreData;
    }
    registry_store::CopyName(value.name, name, nameSize);
    return registry_store::CopyData(value.type, value.data, type, data, dataSize);
}

DWORD RegistryStore::QueryInfoKey(RegKey key, DWORD* subKeyCount, DWORD* valueCount) {
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegRead, node);
    if (status != kErrorSuccess) {
        return status;
    }
    if (subKeyCount != nullptr) {
        *subKeyCount = static_cast<DWORD>(node->children.size());
    }
    if (valueCount != nullptr) {
        *valueCount = static_cast<DWORD>(node->values.size());
    }
    return kErrorSuccess;
}

// Stores the text with a terminating zero, which counts towards the size limit. The limit is
// checked on the full length, before it is narrowed to a DWORD. Takes no lock here, since SetValue
// takes it.
DWORD RegistryStore::SetString(RegKey key, std::string_view name, std::string_view text) {
    if (text.size() + 1 > kRegMaxValueSize) {
        return kErrorInvalidParameter;
    }
    std::string withZero(text);
    withZero.push_back('\0');
    return SetValue(key, name, kRegString, withZero.data(), static_cast<DWORD>(withZero.size()));
}

DWORD RegistryStore::SetDword(RegKey key, std::string_view name, DWORD value) {
    BYTE bytes[4];
    // The four bytes are stored in the machine's own order, and GetDword reads them back the same
    // way.
    std::memcpy(bytes, &value, sizeof bytes);
    return SetValue(key, name, kRegDword, bytes, sizeof bytes);
}

// Answers the text up to its first zero byte, or all of it when there is none. An expandable
// string comes back as stored, with nothing expanded, and `text` is left alone on failure.
DWORD RegistryStore::GetString(RegKey key, std::string_view name, std::string& text) {
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegRead, node);
    if (status != kErrorSuccess) {
        return status;
    }
    const auto found = registry_store::FindValue(node->values, name);
    if (found == node->values.end()) {
        return kErrorFileNotFound;
    }
    if (found->type != kRegString && found->type != kRegExpandString) {
        return kErrorInvalidParameter;
    }
    std::string value(found->data.begin(), found->data.end());
    const std::size_t zero = value.find('\0');
    if (zero != std::string::npos) {
        value.resize(zero);
    }
    text = std::move(value);
    return kErrorSuccess;
}

DWORD RegistryStore::GetDword(RegKey key, std::string_view name, DWORD& value) {
    DWORD type = kRegNone;
    BYTE bytes[4] = {};
    DWORD size = sizeof bytes;
    const DWORD status = QueryValue(key, name, &type, bytes, &size);
    // The buffer holds four bytes, so "more data" means the value is too long to be a DWORD. That
    // is the same mistake as a wrong type or a shorter value, and gets the same answer.
    if (status == kErrorMoreData) {
        return kErrorInvalidParameter;
    }
    if (status != kErrorSuccess) {
        return status;
    }
    if (type != kRegDword || size != sizeof bytes) {
        return kErrorInvalidParameter;
    }
    std::memcpy(&value, bytes, sizeof value);
    return kErrorSuccess;
}

// Copies the names out under the lock in one go, so the list is consistent even when other threads
// change the key, which a loop over EnumKey cannot promise.
DWORD RegistryStore::SubKeyNames(RegKey key, std::vector<std::string>& names) {
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegRead, node);
    if (status != kErrorSuccess) {
        return status;
    }
    names.clear();
    for (const auto& [folded, child] : node->children) {
        names.push_back(child->name);
    }
    return kErrorSuccess;
}

DWORD RegistryStore::ValueNames(RegKey key, std::vector<std::string>& names) {
    std::lock_guard guard(m_lock);
    std::shared_ptr<Node> node;
    const DWORD status = ResolveLocked(key, kRegRead, node);
    if (status != kErrorSuccess) {
        return status;
    }
    names.clear();
    for (const Value& value : node->values) {
        names.push_back(value.name);
    }
    return kErrorSuccess;
}

// Volatile keys are not in the file, so a change to one needs no write.
DWORD RegistryStore::SaveIfPersistentLocked(const Node& changed) {
    return changed.isVolatile ? kErrorSuccess : SaveLocked();
}

// Builds the file's text in the format described above. A value with the one-letter name "a" and
// the data bytes "xy" of type 1 becomes the line "V 1 1 2", then "axy" and a line feed. Each key
// and each value counts as one record.
std::string RegistryStore::SerializeLocked() const {
    std::string out(registry_store::kHeader);
    std::size_t records = 0;
    // Depth first, parents before children, so a reader can create each key from its path.
    struct Pending {
        const Node* node;
        std::string path;
    };
    std::vector<Pending> stack;
    // The stack gives back the last entry first, so the current user's branch, pushed second, is
    // written first.
    stack.push_back({m_localMachine.get(), std::string(registry_store::kLocalMachineName)});
    stack.push_back({m_currentUser.get(), std::string(registry_store::kCurrentUserName)});
    while (!stack.empty()) {
        Pending item = std::move(stack.back());
        stack.pop_back();
        out += "K " + std::to_string(item.path.size()) + "\n";
        out += item.path;
        out += '\n';
        ++records;
        for (const Value& value : item.node->values) {
            out += "V " + std::to_string(value.type) + " " + std::to_string(value.name.size()) +
                   " " + std::to_string(value.data.size()) + "\n";
            out += value.name;
            out.append(reinterpret_cast<const char*>(value.data.data()), value.data.size());
            out += '\n';
            ++records;
        }
        // Pushed in reverse, so the children come off the stack in their own order, and the same
        // tree gives the same text each time.
        for (auto it = item.node->children.rbegin(); it != item.node->children.rend(); ++it) {
            if (!it->second->isVolatile) {
                stack.push_back({it->second.get(), item.path + "\\" + it->second->name});
            }
        }
    }
    char end[64];
    // The checksum covers all that comes before the end line, as `out` gets that line only
    // afterwards; ParseLocked sums the same range.
    std::snprintf(end, sizeof end, "END %zu %08x\n", records, registry_store::Checksum(out));
    out += end;
    return out;
}

std::string RegistryStore::LastSaveFailure() const {
    std::lock_guard guard(m_lock);
    return m_lastSaveError != 0 ? std::string(std::strerror(m_lastSaveError)) : std::string();
}

DWORD RegistryStore::SaveLocked() {
    int error = 0;
    const DWORD status = WriteFileLocked(error);
    // Told once for a run of failures: while writes go on failing the user hears nothing more, and
    // a write that works resets the flag, so a later failure is told again. The sink is called
    // with m_lock held, so other threads that use this store wait until it returns.
    if (status != kErrorSuccess && !m_saveFailing) {
        // The system's own reason ("No space left on device", "Read-only file system"), as every
        // other file's failure names it: the code alone says "write fault" for any of them.
        registry_store::TellProblem(
            "The settings could not be saved to " + m_filePath + " (" +
            (error != 0 ? std::string(std::strerror(error)) : std::string(ErrorText(status))) +
            "); the changes hold only until the program ends.");
    }
    m_saveFailing = status != kErrorSuccess;
    m_lastSaveError = status != kErrorSuccess ? error : 0;
    return status;
}

// Writes the tree to the file. A store without a file or one that only looks counts as saved, so
// its changes live in memory only. `error` takes the errno of a failure and stays 0 when the
// folder could not be made; SaveLocked then falls back on the text of the status code.
DWORD RegistryStore::WriteFileLocked(int& error) {
    error = 0;
    if (m_filePath.empty() || m_lookOnly) {
        return kErrorSuccess;
    }
    const std::size_t slash = m_filePath.rfind('/');
    // A file directly below "/" has its only slash at position 0, so there is no folder to make.
    if (slash != std::string::npos && slash > 0) {
        const DWORD status = EnsureFolder(m_filePath.substr(0, slash));
        if (status != kErrorSuccess) {
            return status;
        }
    }
    if (!m_keepOldFileAs.empty()) {
        // Keep a file that could not be used for a look rather than overwriting it.
        m_keptFilePath = registry_store::KeepAside(m_filePath, m_keepOldFileAs, error);
        // ENOENT means that the bad file has gone in the meantime: nothing is left to keep, and
        // the write may go ahead. With any other error the file is still in its place and must not
        // be overwritten.
        if (m_keptFilePath.empty() && error != ENOENT) {
            return registry_store::ErrnoToCode(error);
        }
        error = 0;
        m_keepOldFileAs.clear();
    }
    const std::string text = SerializeLocked();
    // The careful writer: a crash or a full disk leaves either the old file or the new one.
    platform::SafeFileWriter out(m_filePath, 0600);
    out.Write(text);
    // The outcome of the write is taken from here, after the commit, and not from Write.
    const FileWriteResult written = out.Commit();
    error = written ? 0 : written.error;
    return written ? kErrorSuccess : registry_store::ErrnoToCode(written.error);
}

// Fills the tree from the file and records why that failed. No file at all is a normal first start
// and leaves the tree empty without a message. Otherwise the suffix put in m_keepOldFileAs marks
// the file as one to move aside before anything is written.
void RegistryStore::Load() {
    std::lock_guard guard(m_lock);
    if (m_filePath.empty()) {
        return;
    }
    std::string text;
    bool tooLarge = false;
    bool notRegular = false;
    if (!registry_store::ReadFile(m_filePath, text, tooLarge, notRegular)) {
        if (errno != ENOENT || notRegular) {
            m_loadStatus = errno == EACCES || errno == EPERM ? kErrorAccessDenied : kErrorReadFault;
            m_loadMessage = "registry file " + m_filePath + ": " +
                            (notRegular ? std::string(platform::kNotRegularFileText)
                                        : std::string(std::strerror(errno)));
            m_keepOldFileAs = ".unreadable";
        }
        return;
    }
    std::string message;
    // Set beforehand for a file that is too large, which is not parsed at all; ParseLocked
    // replaces it in the other case.
    DWORD status = kErrorBadDatabase;
    if (tooLarge) {
        message = "file is larger than " + std::to_string(registry_store::kMaxFileSize) + " bytes";
    } else {
        status = ParseLocked(text, message);
    }
    if (status != kErrorSuccess) {
        m_loadStatus = status;
        m_loadMessage = "registry file " + m_filePath + " is damaged: " + message;
        m_keepOldFileAs = ".damaged";
        // ParseLocked fills the tree as it reads, and the checksum comes last, so after a failure
        // a part of the file may already be in it. It is emptied here, so that settings are never
        // half loaded. The root nodes themselves stay.
        m_currentUser->children.clear();
        m_currentUser->values.clear();
        m_localMachine->children.clear();
        m_localMachine->values.clear();
    }
}

// Reads record by record until the end line, putting keys and values straight into the two roots.
// Success is possible only through that end line, so a file cut off anywhere fails even when its
// records are sound. The caller must clear the tree after a failure.
DWORD RegistryStore::ParseLocked(const std::string& text, std::string& message) {
    registry_store::Reader reader(text);
    std::string_view line;
    if (!reader.Line(line) || std::string(line) + "\n" != registry_store::kHeader) {
        message = "unknown header";
        return kErrorBadDatabase;
    }
    // Names the reader's position at the time of the failure, which lies after the line just read,
    // not at the start of the bad record.
    auto fail = [&](const std::string& what) {
        message = what + " at byte " + std::to_string(reader.Offset());
        return kErrorBadDatabase;
    };
    std::shared_ptr<Node> current;
    std::size_t records = 0;
    std::vector<std::string_view> parts;
    for (;;) {
        // Kept for the end line: the checksum covers the bytes before the line that carries it, so
        // the range is known only from where that line began.
        const std::size_t recordStart = reader.Offset();
        if (!reader.Line(line)) {
            return fail("missing end line");
        }
        const std::vector<std::string_view> words = registry_store::Words(line);
        if (words[0] == "END") {
            std::uint64_t count = 0;
            std::uint64_t sum = 0;
            // The checksum must have exactly eight digits, as "%08x" writes it, with leading zeros
            // kept.
            if (words.size() != 3 || !registry_store::Number(words[1], count) ||
                words[2].size() != 8 || !registry_store::Number(words[2], sum, 16)) {
                return fail("bad end line");
            }
            if (count != records) {
                return fail("record count does not match");
            }
            if (sum != registry_store::Checksum(std::string_view(text).substr(0, recordStart))) {
                return fail("checksum does not match");
            }
            if (!reader.AtEnd()) {
                return fail("data after the end line");
            }
            return kErrorSuccess;
        }
        if (words[0] == "K") {
            std::uint64_t length = 0;
            std::string_view path;
            // The order of these checks counts: the length is parsed and limited before Bytes uses
            // it, and Bytes moves on to where the line feed must be. For the root the record is "K
            // 17", then the 17 bytes of HKEY_CURRENT_USER and a line feed.
            if (words.size() != 2 || !registry_store::Number(words[1], length) ||
                length > registry_store::kMaxPathLength || !reader.Bytes(length, path) ||
                !reader.Expect('\n')) {
                return fail("bad key record");
            }
            // SplitPath lets one trailing backslash pass for callers, but SerializeLocked never
            // writes one, so here it is damage. An empty path gives no parts and is caught before
            // back() is called on it.
            if (!registry_store::SplitPath(path, parts) || parts.empty() || path.back() == '\\') {
                return fail("bad key path");
            }
            if (registry_store::SameName(parts[0], registry_store::kCurrentUserName)) {
                current = m_currentUser;
            } else if (registry_store::SameName(parts[0], registry_store::kLocalMachineName)) {
                current = m_localMachine;
            } else {
                return fail("unknown root key");
            }
            // Missing keys on the way are made too, so a record need not follow its parent's. Keys
            // from the file are persistent ones.
            for (std::size_t i = 1; i < parts.size(); ++i) {
                std::shared_ptr<Node>& child = current->children[registry_store::Fold(parts[i])];
                if (!child) {
                    child = std::make_shared<Node>();
                    child->name = std::string(parts[i]);
                }
                current = child;
            }
            ++records;
            continue;
        }
        if (words[0] == "V") {
            std::uint64_t type = 0;
            std::uint64_t nameLength = 0;
            std::uint64_t dataLength = 0;
            std::string_view name;
            std::string_view data;
            // The name is read before the data, as the two stand next to each other with no
            // separator; only the lengths tell them apart. The type must fit into 32 bits, since
            // it is narrowed to a DWORD below.
            if (words.size() != 4 || !registry_store::Number(words[1], type) ||
                type > 0xFFFFFFFFu || !registry_store::Number(words[2], nameLength) ||
                nameLength > kRegMaxValueNameLength ||
                !registry_store::Number(words[3], dataLength) || dataLength > kRegMaxValueSize ||
                !reader.Bytes(nameLength, name) || !reader.Bytes(dataLength, data) ||
                !reader.Expect('\n')) {
                return fail("bad value record");
            }
            // A value belongs to the last key record read, so one that comes before the first key
            // has no place to go.
            if (!current) {
                return fail("value before any key");
            }
            // Lookups stop at the first match, so a second value of the same name, in whatever
            // case, could not be reached; the file is taken as damaged instead.
            if (!registry_store::ValidValueName(name) ||
                registry_store::FindValue(current->values, name) != current->values.end()) {
                return fail("bad or repeated value name");
            }
            current->values.push_back(
                Value{std::string(name), static_cast<DWORD>(type),
                      std::vector<BYTE>(reinterpret_cast<const BYTE*>(data.data()),
                                        reinterpret_cast<const BYTE*>(data.data()) + data.size())});
            ++records;
            continue;
        }
        return fail("unknown record");
    }
}

namespace registry_store {

// The file the program's store keeps, empty when no configuration folder can be found.
std::string ProgramRegistryFile() {
    const std::string folder = FolderPathNoCreate(Folder::Config);
    return folder.empty() || folder.front() != '/' ? std::string() : folder + "/registry";
}

} // namespace registry_store

// Gives the program's store when it is already there, so unsaved changes are seen too. Otherwise
// it reads the file into a store of its own, which is not put into the slot: a later
// CurrentRegistry still makes the real one.
std::shared_ptr<RegistryStore> LookAtRegistry() {
    {
        std::lock_guard guard(registry_store::StoreSlotLock());
        if (registry_store::StoreSlot()) {
            return registry_store::StoreSlot();
        }
    }
    return std::make_shared<RegistryStore>(registry_store::ProgramRegistryFile(),
                                           RegistryUse::LookOnly);
}

// The store is made at the first call, under the slot's lock, so threads that come at the same
// time share one store. A problem sink called while it is being made must not ask for the
// registry, since the lock is still held.
RegistryStore& CurrentRegistry() {
    std::lock_guard guard(registry_store::StoreSlotLock());
    std::shared_ptr<RegistryStore>& slot = registry_store::StoreSlot();
    if (!slot) {
        // A folder that cannot be made still names the file: the store then tells the user that
        // it cannot be read or saved.
        const std::string file = registry_store::ProgramRegistryFile();
        const bool noFolder = file.empty();
        slot = std::make_shared<RegistryStore>(file);
        if (noFolder) {
            // The registry still works, for this run only.
            registry_store::TellProblem("No settings folder could be found (an absolute $SUI_HOME "
                                        "or $HOME is needed); the settings hold only until the "
                                        "program ends.");
        }
    }
    return *slot;
}

// Puts a store in place of the program's and keeps the former one alive, so references
// CurrentRegistry gave out before stay valid while this object lives.
ScopedRegistry::ScopedRegistry(std::shared_ptr<RegistryStore> store) {
    std::lock_guard guard(registry_store::StoreSlotLock());
    m_previous = std::move(registry_store::StoreSlot());
    registry_store::StoreSlot() = std::move(store);
}

// Puts back what was there at construction, which may be nothing; the next CurrentRegistry then
// makes the store. Nested scopes must end in reverse order, or the wrong store is left in the
// slot.
ScopedRegistry::~ScopedRegistry() {
    std::lock_guard guard(registry_store::StoreSlotLock());
    registry_store::StoreSlot() = std::move(m_previous);
}

// Answers the sink that was set before, so that a caller can put it back. An empty sink sends
// problems to the standard error output again.
RegistryProblemSink SetRegistryProblemSink(RegistryProblemSink sink) {
    std::lock_guard guard(registry_store::ProblemSinkLock());
    return std::exchange(registry_store::ProblemSinkSlot(), std::move(sink));
}

} // namespace platform
