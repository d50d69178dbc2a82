#include "src/panels/ecarrier/EcarrierPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/ecarrier/E1Analyser.h"
#include "src/panels/ecarrier/E1Generator.h"
#include "src/panels/ecarrier/E1PowerScreen.h"
#include "src/panels/ecarrier/E3PowerScreen.h"

#include <memory>

namespace ecarrier_panels {

template <class Panel> void Register() {
    telecom::RegisterHalfPageClass(Panel::kPanelId, [](const telecom::HalfPageArgs& args) {
        return std::make_unique<Panel>(args.host, args.data);
    });
}

} // namespace ecarrier_panels

void RegisterEcarrierPanels() {
    ecarrier_panels::Register<CzvtE1Generator>();
    ecarrier_panels::Register<CzvtE1Analyser>();
    ecarrier_panels::Register<CzvtE1PowerScreen>();
    ecarrier_panels::Register<CzvtE3PowerScreen>();
}
