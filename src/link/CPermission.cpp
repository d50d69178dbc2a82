#include "src/link/CPermission.h"

#include "src/core/Trace.h"

bool CPermission::IsGranted(int, int) const {
    return m_mode == 0;
}

bool CPermission::IsGranted(const CPermission* permission, int right, int accessKind) {
    if (permission == nullptr) {
        TraceMsg("TRACE ERROR! Permission object is NULL! Permission granted!");
        return true;
    }
    return permission->IsGranted(right, accessKind);
}
