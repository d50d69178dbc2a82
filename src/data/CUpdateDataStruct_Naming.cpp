// The module's naming mode: one setting, written by the application at start-up and read by any
// thread, hence atomic rather than under the cache's lock.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsFacadeState.h"

// The module's wording setting, which the pages read when they are initialised: 1 SDH
// wording ("45M", "2M", "140M"; RS, MS, AU, VC, TU), any other value SONET wording. SONET
// until set.
int CUpdateDataStruct::GetNamingMode() const {
    return m_state->namingMode.load();
}

bool CUpdateDataStruct::IsSdhNaming() const {
    return m_state->namingMode.load() == 1;
}

void CUpdateDataStruct::SetNamingMode(int mode) {
    m_state->namingMode.store(mode);
    SetNamingValue(kNamingSdh, mode == 1 ? 1 : 0);
    SetNamingValue(kNamingSonet, mode == 1 ? 0 : 1);
}

BYTE CUpdateDataStruct::GetNamingMode(BYTE namingId) const {
    return namingId < m_state->namingValues.size() ? m_state->namingValues[namingId].load() : 0;
}

void CUpdateDataStruct::SetNamingValue(BYTE namingId, BYTE value) {
    if (namingId < m_state->namingValues.size()) {
        m_state->namingValues[namingId].store(value);
    }
}
