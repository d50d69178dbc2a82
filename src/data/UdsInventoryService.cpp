#include "src/data/UdsInventoryService.h"

#include "src/data/Inventory.h"

#include <algorithm>
#include <cstring>

namespace uds {

InventoryService::InventoryService() = default;
InventoryService::~InventoryService() = default;

void InventoryService::Create() {
    InventorySource* source = m_source.load();
    auto inventory = source != nullptr ? std::make_unique<Inventory>(*source) : nullptr;
    std::lock_guard<std::mutex> guard(m_inventoryLock);
    m_inventory = std::move(inventory);
}

void InventoryService::Delete() {
    std::unique_ptr<Inventory> inventory;
    {
        std::lock_guard<std::mutex> guard(m_inventoryLock);
        inventory = std::move(m_inventory);
    }
}

Inventory* InventoryService::Get() const {
    std::lock_guard<std::mutex> guard(m_inventoryLock);
    return m_inventory.get();
}

bool InventoryService::ReadVersions(std::string& identity,
                                    std::vector<InstalledVersion>& versions) {
    std::lock_guard<std::mutex> guard(m_inventoryLock);
    if (!m_inventory) {
        return false;
    }
    // Built once (at the opening); later calls read the tables as they are.
    m_inventory->GetBoardCount(0);
    char text[16] = {};
    DWORD type = 0;
    if (m_inventory->GetManufacturingText(text, 0) == 1 && m_inventory->GetBoardType(type) == 1) {
        identity = std::string(text) + "/" + std::to_string(type);
    }
    for (const BoardEntry& board : m_inventory->Boards()) {
        InstalledVersion entry;
        entry.name = std::string(board.shortName) + " " + board.version + " " + board.serial;
        // The board kind is the version code (HasVersionCode asks for the model's board).
        entry.code = board.kind;
        versions.push_back(entry);
    }
    return true;
}

BYTE InventoryService::VersionInfo(char* text, DWORD size, BYTE reload) {
    if (text == nullptr || size == 0) {
        return 0;
    }
    text[0] = '\0';
    char serial[16] = {};
    Inventory* inventory = Get();
    if (inventory == nullptr || inventory->GetManufacturingText(serial, reload) == 0) {
        return 0;
    }
    const std::size_t n = std::min<std::size_t>(strnlen(serial, 8), size - 1);
    std::memcpy(text, serial, n);
    text[n] = '\0';
    return 1;
}

BYTE InventoryService::VersionEntryCount(DWORD& count, BYTE reload) {
    count = 0;
    Inventory* inventory = Get();
    if (inventory == nullptr) {
        return 0;
    }
    count = inventory->GetBoardCount(reload);
    return inventory->BoardsLoaded() ? 1 : 0;
}

BYTE InventoryService::NextVersionEntry(DWORD& index, BoardEntry& entry) {
    Inventory* inventory = Get();
    return inventory != nullptr ? inventory->GetNextBoard(index, entry) : 0;
}

BYTE InventoryService::VersionEntry(DWORD& index, DWORD boardKind, FpgaEntry& entry) {
    Inventory* inventory = Get();
    return inventory != nullptr ? inventory->GetNextFpga(index, boardKind, entry) : 0;
}

BYTE InventoryService::FindVersionEntry(DWORD boardKind, BoardEntry& entry) {
    DWORD index = 0;
    BoardEntry board;
    while (NextVersionEntry(index, board) == 1) {
        if (board.kind == boardKind) {
            entry = board;
            return 1;
        }
    }
    return 0;
}

BYTE InventoryService::BoardVersionEntry(char* text, DWORD size) {
    if (text == nullptr || size == 0) {
        return 0;
    }
    text[0] = '\0';
    BoardEntry main;
    for (DWORD kind : {0u, 7u, 8u}) {
        if (FindVersionEntry(kind, main) == 0) {
            continue;
        }
        DWORD index = 0;
        FpgaEntry fpga;
        if (VersionEntry(index, kind, fpga) == 0) {
            return 0;
        }
        const std::size_t n =
            std::min<std::size_t>(strnlen(fpga.version, sizeof fpga.version), size - 1);
        std::memcpy(text, fpga.version, n);
        text[n] = '\0';
        return 1;
    }
    return 0;
}

BYTE InventoryService::PackageVersion(DWORD& index, PackageEntry& entry) {
    Inventory* inventory = Get();
    return inventory != nullptr ? inventory->GetNextPackage(index, entry) : 0;
}

BYTE InventoryService::VersionCount(char* text) {
    Inventory* inventory = Get();
    return inventory != nullptr && text != nullptr
               ? inventory->GetFirstVersionTexts(text, text + 24)
               : 0;
}

BYTE InventoryService::VersionInfoWord(DWORD& type) {
    type = 0;
    Inventory* inventory = Get();
    return inventory != nullptr ? inventory->GetBoardType(type) : 0;
}

void InventoryService::SetVersionReader(VersionReader reader) {
    std::lock_guard<std::mutex> guard(m_versionLock);
    m_versionReader = std::move(reader);
}

void InventoryService::ReadCurrent(std::string& identity, std::vector<InstalledVersion>& versions) {
    if (m_versionReader) {
        m_versionReader(identity, versions);
    } else {
        ReadVersions(identity, versions);
    }
}

void InventoryService::StoreInstalledVersions() {
    std::lock_guard<std::mutex> guard(m_versionLock);
    m_storedIdentity.clear();
    m_installedVersions.clear();
    ReadCurrent(m_storedIdentity, m_installedVersions);
}

BYTE InventoryService::IsSameTarget() {
    std::lock_guard<std::mutex> guard(m_versionLock);
    std::string identity;
    std::vector<InstalledVersion> versions;
    ReadCurrent(identity, versions);
    if (identity != m_storedIdentity) {
        return 0;
    }
    // Two boards of one kind share a code: an entry matches a stored one with the same code and
    // the same text, not merely the first of its code.
    for (const InstalledVersion& current : versions) {
        const auto stored =
            std::find_if(m_installedVersions.begin(), m_installedVersions.end(),
                         [&current](const InstalledVersion& entry) {
                             return entry.code == current.code && entry.name == current.name;
                         });
        if (stored == m_installedVersions.end()) {
            return 0;
        }
    }
    return 1;
}

BYTE InventoryService::HasVersionCode(DWORD code) {
    std::lock_guard<std::mutex> guard(m_versionLock);
    std::string identity;
    std::vector<InstalledVersion> versions;
    ReadCurrent(identity, versions);
    for (const InstalledVersion& version : versions) {
        if (version.code == code) {
            return 1;
        }
    }
    return 0;
}

} // namespace uds
