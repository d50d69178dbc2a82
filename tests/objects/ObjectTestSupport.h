#pragma once
// Helpers of the object-class tests: creation through the factory, placing an object at an
// instance index, reading its registered names, and typed access to a member of unknown type.

#include "src/core/objmodel/ObjectManagerH.h"
#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkClassInfoH.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectFactoryH.h"
#include "src/core/objmodel/RkObjectH.h"
#include "src/objects/ObjectClasses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace sui::test {

// Keeps every object class registered with the factory for the lifetime of the object.
class RegisteredClasses {
public:
    RegisteredClasses() { registered = RegisterObjectClasses(); }
    ~RegisteredClasses() { UnregisterObjectClasses(); }
    RegisteredClasses(const RegisteredClasses&) = delete;
    RegisteredClasses& operator=(const RegisteredClasses&) = delete;
    bool registered = false;
};

inline std::unique_ptr<RkObjectH> CreateObject(WORD classId) {
    RkObjectFactoryH factory;
    std::unique_ptr<RkObjectC> created = factory.CreateInstance(classId);
    auto* object = dynamic_cast<RkObjectH*>(created.get());
    if (object == nullptr) {
        return nullptr;
    }
    created.release();
    return std::unique_ptr<RkObjectH>(object);
}

// Gives an object its instance index and list indexes the way the manager does.
inline void PlaceAt(RkObjectC& object, WORD instance) {
    ObjectManagerC::SetInstance(object, instance);
    object.FillListIndexes();
}

// Registered name of every member, by member id.
inline std::map<WORD, std::string> RegisteredNames(RkObjectH& object) {
    RkClassInfoH info;
    object.GetClassInfo(info, kPartDefault);
    std::map<WORD, std::string> names;
    const auto ids = object.GetMemberIds();
    const auto entries = info.GetEntries();
    // The entries come in member-id order, as GetMemberIds does not promise: sort the ids.
    std::map<WORD, bool> sorted;
    for (WORD id : ids) {
        sorted[id] = true;
    }
    std::size_t i = 0;
    for (const auto& [id, unused] : sorted) {
        if (i < entries.size()) {
            names[id] = entries[i++].name;
        }
    }
    return names;
}

// Calls fn with a pointer of the member's element type, e.g. RkRangeData<DWORD>*; false when the
// member has none of the types that the classes use.
template <typename Fn> bool VisitTyped(RkBaseData* member, Fn&& fn) {
    auto tryType = [&](auto tag) {
        using T = decltype(tag);
        if (auto* typed = dynamic_cast<RkRangeData<T>*>(member)) {
            fn(typed);
            return true;
        }
        return false;
    };
    return tryType(BYTE{}) || tryType(WORD{}) || tryType(DWORD{}) || tryType(std::uint64_t{}) ||
           tryType(std::int8_t{}) || tryType(std::int64_t{}) || tryType(double{});
}

// The element type of a member as the tables write it ("uint8", "int64", ...).
inline std::string TypeName(RkBaseData* member) {
    std::string name;
    VisitTyped(member, [&](auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        using V = std::remove_cvref_t<decltype(typed->GetMin())>;
        static_cast<void>(sizeof(T));
        if constexpr (std::is_same_v<V, double>) {
            name = "double";
        } else if constexpr (std::is_signed_v<V>) {
            name = "int" + std::to_string(sizeof(V) * 8);
        } else {
            name = "uint" + std::to_string(sizeof(V) * 8);
        }
    });
    return name;
}

// 's' for one value, 'l' for a list, 'a' for a fixed array.
inline char KindOf(RkBaseData* member) {
    char kind = '?';
    VisitTyped(member, [&](auto* typed) {
        using V = std::remove_cvref_t<decltype(typed->GetMin())>;
        if (dynamic_cast<RkData<V>*>(member) != nullptr) {
            kind = 's';
        } else if (dynamic_cast<RkListData<V>*>(member) != nullptr) {
            kind = 'l';
        } else {
            kind = 'a';
        }
    });
    return kind;
}

// The text of a value as the members print it in the class information.
inline std::string ValueText(std::int64_t value) {
    return std::to_string(value);
}

} // namespace sui::test
