#include "src/core/objmodel/RkObjectFactoryH.h"

#include "src/core/objmodel/ObjectMgrSynchronizerH.h"
#include "src/core/objmodel/RkReport.h"

#include <array>
#include <mutex>
#include <new>

namespace rk_object_factory_h {

// Ids that name no class: 15 has none at all, 40 is listed without one.
constexpr WORD kNoClassIds[] = {15, 40};

struct ClassTable {
    std::mutex lock;
    std::array<RkObjectCreator, RkObjectFactoryH::kLastObjectId + 1> creators{};
};

ClassTable& Classes() {
    static ClassTable table;
    return table;
}

bool HasNoClass(WORD objectId) {
    for (WORD id : kNoClassIds) {
        if (id == objectId) {
            return true;
        }
    }
    return false;
}

} // namespace rk_object_factory_h

bool RkObjectFactoryH::RegisterClass(WORD objectId, RkObjectCreator creator) {
    if (objectId == 0 || objectId > kLastObjectId || rk_object_factory_h::HasNoClass(objectId) ||
        creator == nullptr) {
        return false;
    }
    std::lock_guard guard(rk_object_factory_h::Classes().lock);
    rk_object_factory_h::Classes().creators[objectId] = creator;
    return true;
}

void RkObjectFactoryH::UnregisterClass(WORD objectId) {
    if (objectId <= kLastObjectId) {
        std::lock_guard guard(rk_object_factory_h::Classes().lock);
        rk_object_factory_h::Classes().creators[objectId] = nullptr;
    }
}

std::unique_ptr<RkObjectC> RkObjectFactoryH::CreateInstance(DWORD objectId) {
    const auto id = static_cast<WORD>(objectId);
    RkObjectCreator creator = nullptr;
    if (id != 0 && id <= kLastObjectId) {
        std::lock_guard guard(rk_object_factory_h::Classes().lock);
        creator = rk_object_factory_h::Classes().creators[id];
    }
    if (id != 0 && creator == nullptr) {
        // Id 15 included: an id the target lists must never be able to end the host.
        RK_WARNING("Cannot find object request by the CreateInstance");
        return nullptr;
    }
    try {
        if (id == 0) {
            return std::make_unique<ObjectMgrSynchronizerH>();
        }
        return creator();
    } catch (const std::bad_alloc&) {
        RK_FATAL("new operation has fail, possibly due to missing memory space");
        return nullptr;
    }
}
