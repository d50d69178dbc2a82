// The facade's inventory and version members: each forwards to the inventory service.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/Inventory.h"
#include "src/data/UdsInventoryService.h"

#include <cstring>

void CUpdateDataStruct::SetInventorySource(uds::InventorySource* source) {
    m_inventoryService->SetSource(source);
}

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

BYTE CUpdateDataStruct::GetVersionInfo(char* text, DWORD size, BYTE reload) {
    return m_inventoryService->VersionInfo(text, size, reload);
}

BYTE CUpdateDataStruct::GetVersionEntryCount(DWORD& count, BYTE reload) {
    return m_inventoryService->VersionEntryCount(count, reload);
}

BYTE CUpdateDataStruct::GetNextVersionEntry(DWORD& index, uds::BoardEntry& entry) {
    return m_inventoryService->NextVersionEntry(index, entry);
}

BYTE CUpdateDataStruct::GetVersionEntry(DWORD& index, DWORD boardKind, uds::FpgaEntry& entry) {
    return m_inventoryService->VersionEntry(index, boardKind, entry);
}

BYTE CUpdateDataStruct::FindVersionEntry(DWORD boardKind, uds::BoardEntry& entry) {
    return m_inventoryService->FindVersionEntry(boardKind, entry);
}

BYTE CUpdateDataStruct::GetBoardVersionEntry(char* text, DWORD size) {
    return m_inventoryService->BoardVersionEntry(text, size);
}

BYTE CUpdateDataStruct::GetPackageVersion(DWORD& index, uds::PackageEntry& entry) {
    return m_inventoryService->PackageVersion(index, entry);
}

BYTE CUpdateDataStruct::GetVersionCount(char* text) {
    return m_inventoryService->VersionCount(text);
}

BYTE CUpdateDataStruct::GetVersionInfoWord(DWORD& type) {
    return m_inventoryService->VersionInfoWord(type);
}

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

BYTE CUpdateDataStruct::GetCalibrationDate(BYTE stamp[6]) {
    BYTE record[12] = {};
    const BYTE status = GetTargetAppVersion(reinterpret_cast<DIGITIZER_VERSION&>(record));
    std::memcpy(stamp, record + 6, 6);
    return status;
}

void CUpdateDataStruct::SetVersionReader(VersionReader reader) {
    m_inventoryService->SetVersionReader(std::move(reader));
}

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
