// The facade's inventory and version members: each forwards to the inventory service.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/Inventory.h"
#include "src/data/UdsInventoryService.h"

#include <cstring>

// Where the inventory reads the target's boards, FPGAs and versions (the target-information
// family fills it); without one no inventory is made.
void CUpdateDataStruct::SetInventorySource(uds::InventorySource* source) {
    m_inventoryService->SetSource(source);
}

// Made at each connection opening, deleted at closing.
void CUpdateDataStruct::CreateInventory() {
    m_inventoryService->Create();
}

void CUpdateDataStruct::DeleteInventory() {
    m_inventoryService->Delete();
}

Inventory* CUpdateDataStruct::GetInventory() const {
    return m_inventoryService->Get();
}

bool CUpdateDataStruct::ReadInventoryVersions(std::string& identity,
                                              std::vector<InstalledVersion>& versions) {
    return m_inventoryService->ReadVersions(identity, versions);
}

// The module's assembly serial number (the main board's manufacturing text, at most 8
// characters); 0 without inventory or manufacturing record. A reload reads the record again.
BYTE CUpdateDataStruct::GetVersionInfo(char* text, DWORD size, BYTE reload) {
    return m_inventoryService->VersionInfo(text, size, reload);
}

// The inventory's version information; each answers 0 (a count 0) without an inventory.
// The boards (a reload builds them again) and the next board, whose index 0 rebuilds the
// FPGA tables.
BYTE CUpdateDataStruct::GetVersionEntryCount(DWORD& count, BYTE reload) {
    return m_inventoryService->VersionEntryCount(count, reload);
}

BYTE CUpdateDataStruct::GetNextVersionEntry(DWORD& index, uds::BoardEntry& entry) {
    return m_inventoryService->NextVersionEntry(index, entry);
}

// The next FPGA of a board kind.
BYTE CUpdateDataStruct::GetVersionEntry(DWORD& index, DWORD boardKind, uds::FpgaEntry& entry) {
    return m_inventoryService->VersionEntry(index, boardKind, entry);
}

// The first board of a kind.
BYTE CUpdateDataStruct::FindVersionEntry(DWORD boardKind, uds::BoardEntry& entry) {
    return m_inventoryService->FindVersionEntry(boardKind, entry);
}

// The version text of the main board's first FPGA (the main board is the first of the kinds
// 0, 7 and 8 that the target has).
BYTE CUpdateDataStruct::GetBoardVersionEntry(char* text, DWORD size) {
    return m_inventoryService->BoardVersionEntry(text, size);
}

// The next package (PKG1 to PKG4 that the target has).
BYTE CUpdateDataStruct::GetPackageVersion(DWORD& index, uds::PackageEntry& entry) {
    return m_inventoryService->PackageVersion(index, entry);
}

// 48 bytes: the module's version as "%d.%d.%d" (bytes 0-23) and "%d.%d.%d.%d" (24-47).
BYTE CUpdateDataStruct::GetVersionCount(char* text) {
    return m_inventoryService->VersionCount(text);
}

// The main board's module type.
BYTE CUpdateDataStruct::GetVersionInfoWord(DWORD& type) {
    return m_inventoryService->VersionInfoWord(type);
}

// The boot and application versions of the module, short ("%d.%d.%d") and long
// ("%d.%d.%d.%d"); 0 while no family carries them.
BYTE CUpdateDataStruct::GetBootVersion(char* shortText, char* longText) {
    shortText[0] = '\0';
    longText[0] = '\0';
    return 0;
}

BYTE CUpdateDataStruct::GetApplicationVersion(char* shortText, char* longText) {
    shortText[0] = '\0';
    longText[0] = '\0';
    return 0;
}

// The level digitizer's calibration stamp: year since 2000, month, day, hour, minute and a
// state (0 valid; offline, or when the unit did not answer, all zero with state 3: an unread
// record is no date).
BYTE CUpdateDataStruct::GetCalibrationDate(BYTE stamp[6]) {
    BYTE record[12] = {};
    const BYTE status = GetTargetAppVersion(reinterpret_cast<DIGITIZER_VERSION&>(record));
    if (status != 1) {
        std::memset(record, 0, sizeof record);
        record[11] = 3;
    }
    std::memcpy(stamp, record + 6, 6);
    return status;
}

// Where the identity and versions come from; without a reader, the inventory's tables as the
// opening built them (the main board's manufacturing text and module type, and one entry
// per board), so that the check after a reconnection sends nothing over the link.
void CUpdateDataStruct::SetVersionReader(VersionReader reader) {
    m_inventoryService->SetVersionReader(std::move(reader));
}

// The target identity and installed versions at opening, and whether the target that came
// back is the same one.
void CUpdateDataStruct::StoreInstalledVersions() {
    m_inventoryService->StoreInstalledVersions();
}

BYTE CUpdateDataStruct::IsSameTarget() {
    return m_inventoryService->IsSameTarget();
}

BYTE CUpdateDataStruct::HasVersionCode(DWORD code) {
    return m_inventoryService->HasVersionCode(code);
}

BYTE CUpdateDataStruct::GetNextPackageEntry(DWORD& index, uds::PackageEntry& entry) {
    return GetPackageVersion(index, entry);
}
