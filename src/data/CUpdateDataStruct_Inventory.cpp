// The inventory the data layer keeps while a connection is open.

#include "src/data/CUpdateDataStruct.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

void CUpdateDataStruct::SetInventorySource(uds::InventorySource* source) {
    m_inventorySource.store(source);
}

void CUpdateDataStruct::CreateInventory() {
    uds::InventorySource* source = m_inventorySource.load();
    auto inventory = source != nullptr ? std::make_unique<Inventory>(*source) : nullptr;
    std::lock_guard<std::mutex> guard(m_inventoryLock);
    m_inventory = std::move(inventory);
}

void CUpdateDataStruct::DeleteInventory() {
    std::unique_ptr<Inventory> inventory;
    {
        std::lock_guard<std::mutex> guard(m_inventoryLock);
        inventory = std::move(m_inventory);
    }
}

bool CUpdateDataStruct::ReadInventoryVersions(std::string& identity,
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
    for (const uds::BoardEntry& board : m_inventory->Boards()) {
        InstalledVersion entry;
        entry.name = std::string(board.shortName) + " " + board.version + " " + board.serial;
        // The board kind is the version code (HasVersionCode asks for the model's board).
        entry.code = board.kind;
        versions.push_back(entry);
    }
    return true;
}

BYTE CUpdateDataStruct::GetVersionInfo(char* text, DWORD size, BYTE reload) {
    if (text == nullptr || size == 0) {
        return 0;
    }
    text[0] = '\0';
    char serial[16] = {};
    if (!m_inventory || m_inventory->GetManufacturingText(serial, reload) == 0) {
        return 0;
    }
    const std::size_t n = std::min<std::size_t>(strnlen(serial, 8), size - 1);
    std::memcpy(text, serial, n);
    text[n] = '\0';
    return 1;
}

BYTE CUpdateDataStruct::GetVersionEntryCount(DWORD& count, BYTE reload) {
    count = 0;
    if (!m_inventory) {
        return 0;
    }
    count = m_inventory->GetBoardCount(reload);
    return m_inventory->BoardsLoaded() ? 1 : 0;
}

BYTE CUpdateDataStruct::GetNextVersionEntry(DWORD& index, uds::BoardEntry& entry) {
    return m_inventory ? m_inventory->GetNextBoard(index, entry) : 0;
}

BYTE CUpdateDataStruct::GetVersionEntry(DWORD& index, DWORD boardKind, uds::FpgaEntry& entry) {
    return m_inventory ? m_inventory->GetNextFpga(index, boardKind, entry) : 0;
}

BYTE CUpdateDataStruct::FindVersionEntry(DWORD boardKind, uds::BoardEntry& entry) {
    DWORD index = 0;
    uds::BoardEntry board;
    while (GetNextVersionEntry(index, board) == 1) {
        if (board.kind == boardKind) {
            entry = board;
            return 1;
        }
    }
    return 0;
}

BYTE CUpdateDataStruct::GetBoardVersionEntry(char* text, DWORD size) {
    if (text == nullptr || size == 0) {
        return 0;
    }
    text[0] = '\0';
    uds::BoardEntry main;
    for (DWORD kind : {0u, 7u, 8u}) {
        if (FindVersionEntry(kind, main) == 0) {
            continue;
        }
        DWORD index = 0;
        uds::FpgaEntry fpga;
        if (GetVersionEntry(index, kind, fpga) == 0) {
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

BYTE CUpdateDataStruct::GetPackageVersion(DWORD& index, uds::PackageEntry& entry) {
    return m_inventory ? m_inventory->GetNextPackage(index, entry) : 0;
}

BYTE CUpdateDataStruct::GetVersionCount(char* text) {
    return m_inventory && text != nullptr ? m_inventory->GetFirstVersionTexts(text, text + 24) : 0;
}

BYTE CUpdateDataStruct::GetVersionInfoWord(DWORD& type) {
    type = 0;
    return m_inventory ? m_inventory->GetBoardType(type) : 0;
}
