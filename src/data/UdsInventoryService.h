#pragma once
// Inventory and versions: the inventory a connection opening makes, the identity and installed
// versions stored at opening, and the check whether the target that came back is the same one.
// Owns them and their locks (the version lock is taken before the inventory lock, never after).

#include "platform/base/Types.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Inventory;

namespace uds {

class InventorySource;
struct BoardEntry;
struct FpgaEntry;
struct PackageEntry;

struct InstalledVersion {
    std::string name; // at most 63 characters
    DWORD code = 0;
};
using VersionReader =
    std::function<bool(std::string& identity, std::vector<InstalledVersion>& versions)>;

class InventoryService {
public:
    InventoryService();
    ~InventoryService();

    void SetSource(InventorySource* source) { m_source.store(source); }
    void Create();
    void Delete();
    bool ReadVersions(std::string& identity, std::vector<InstalledVersion>& versions);
    Inventory* Get() const;

    BYTE VersionInfo(char* text, DWORD size, BYTE reload);
    BYTE VersionEntryCount(DWORD& count, BYTE reload);
    BYTE NextVersionEntry(DWORD& index, BoardEntry& entry);
    BYTE VersionEntry(DWORD& index, DWORD boardKind, FpgaEntry& entry);
    BYTE FindVersionEntry(DWORD boardKind, BoardEntry& entry);
    BYTE BoardVersionEntry(char* text, DWORD size);
    BYTE PackageVersion(DWORD& index, PackageEntry& entry);
    BYTE VersionCount(char* text);
    BYTE VersionInfoWord(DWORD& type);

    void SetVersionReader(VersionReader reader);
    void StoreInstalledVersions();
    BYTE IsSameTarget();
    BYTE HasVersionCode(DWORD code);

private:
    // The identity and versions now, from the reader or the inventory; under m_versionLock.
    void ReadCurrent(std::string& identity, std::vector<InstalledVersion>& versions);

    std::atomic<InventorySource*> m_source{nullptr};
    mutable std::mutex m_inventoryLock; // the inventory pointer, read by the reconnection check
    std::unique_ptr<Inventory> m_inventory;
    std::mutex m_versionLock;
    VersionReader m_versionReader;
    std::string m_storedIdentity;
    std::vector<InstalledVersion> m_installedVersions;
};

} // namespace uds
