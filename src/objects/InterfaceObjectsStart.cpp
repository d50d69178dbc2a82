#include "src/objects/InterfaceObjects.h"

// The interface table is sized and registered only once the object is started.
void RkInterfaceConfig::Start() {
    if (FindMember(0) != nullptr) {
        return;
    }
    SetDimensions({255});
    RegisterMember(&M_bValid, 0, "M_bValid       ", true);
    RegisterMember(&M_un16Index, 1, "M_un16Index    ", true);
    RegisterMember(&M_un16ANAifType, 2, "M_un16ANAifType", true);
    RegisterMember(&M_un16Port, 3, "M_un16Port     ", true);
    // The manager computed the list indexes with the single size of construction; with 255
    // entries instance n has the index n.
    FillListIndexes();
}
