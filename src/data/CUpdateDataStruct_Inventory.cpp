// The inventory the data layer keeps while a connection is open.

#include "src/data/CUpdateDataStruct.h"

void CUpdateDataStruct::SetInventorySource(uds::InventorySource* source) {
    m_inventorySource.store(source);
}

void CUpdateDataStruct::CreateInventory() {
    uds::InventorySource* source = m_inventorySource.load();
    m_inventory = source != nullptr ? std::make_unique<Inventory>(*source) : nullptr;
}

void CUpdateDataStruct::DeleteInventory() {
    m_inventory.reset();
}
