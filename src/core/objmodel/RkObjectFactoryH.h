#pragma once
// Creates an object-model object from the object id that the target names. Object id 0 is the
// synchronizer; the object classes register a creator for their id (they live in a layer above).

#include "platform/base/Types.h"

#include <memory>

class RkObjectC;
class RkObjectH;

class RkObjectFactoryC {
public:
    virtual ~RkObjectFactoryC() = default;
    // A new object of the id's class, or null when the id names no class.
    virtual std::unique_ptr<RkObjectC> CreateInstance(DWORD objectId) = 0;
};

using RkObjectCreator = std::unique_ptr<RkObjectH> (*)();

class RkObjectFactoryH : public RkObjectFactoryC {
public:
    // Only the low 16 bits of the id count.
    std::unique_ptr<RkObjectC> CreateInstance(DWORD objectId) override;

    // Makes `creator` the class of an id (1 to 46 but 15 and 40); false for any other id.
    static bool RegisterClass(WORD objectId, RkObjectCreator creator);
    static void UnregisterClass(WORD objectId);
    // The highest object id of the host's classes.
    static constexpr WORD kLastObjectId = 46;
};
