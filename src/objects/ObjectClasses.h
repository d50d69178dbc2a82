#pragma once
// The one entry point of the object classes: makes every class known to the object factory under
// its class id. The application calls it once at start, before any opening has the object
// manager list the target's objects.

#include "platform/base/Types.h"

#include <cstddef>

struct ObjectClassEntry {
    WORD classId;
    const char* name;
};

// Registers every object class; false when the factory refused one (which it reports).
bool RegisterObjectClasses();
// Takes every object class out of the factory again.
void UnregisterObjectClasses();

// The class catalogue, in class-id order.
const ObjectClassEntry* GetObjectClassCatalogue(std::size_t& count);
