#include "src/panels/ecarrier/EcarrierPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/ecarrier/E1Generator.h"

#include <memory>

void RegisterEcarrierPanels() {
    telecom::RegisterHalfPageClass(
        CzvtE1Generator::kPanelId, [](const telecom::HalfPageArgs& args) {
            return std::make_unique<CzvtE1Generator>(args.host, args.data);
        });
}
