/*
 * Ties E-carrier panel ids to small creator functions that build the panel when the factory is
 * asked for one, so registration itself constructs no panel. Classes with one id and a
 * host-and-data constructor share a single template. The E3 generator also takes a buffer and the
 * two E4 classes serve two ids apiece, so those are registered separately.
 */
#include "src/panels/ecarrier/EcarrierPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/ecarrier/E0Analyzer.h"
#include "src/panels/ecarrier/E0Generator.h"
#include "src/panels/ecarrier/E0ReceiveData.h"
#include "src/panels/ecarrier/E0ReceiveSig.h"
#include "src/panels/ecarrier/E0TransmitSig.h"
#include "src/panels/ecarrier/E13Analyser.h"
#include "src/panels/ecarrier/E13Generator.h"
#include "src/panels/ecarrier/E1Analyser.h"
#include "src/panels/ecarrier/E1Generator.h"
#include "src/panels/ecarrier/E1PowerScreen.h"
#include "src/panels/ecarrier/E3Analyzer.h"
#include "src/panels/ecarrier/E3Generator.h"
#include "src/panels/ecarrier/E3PowerScreen.h"
#include "src/panels/ecarrier/E4_E34Analyzer.h"
#include "src/panels/ecarrier/E4_E34Generator.h"

#include <memory>

namespace ecarrier_panels {

// A class used here needs a static kPanelId and a constructor taking the host and the update data.
// The creator captures nothing: the template argument fixes the type.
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
    ecarrier_panels::Register<CzvtE13Generator>();
    ecarrier_panels::Register<CzvtE13Analyser>();
    ecarrier_panels::Register<CzvtE0Generator>();
    ecarrier_panels::Register<CzvtE0Analyzer>();
    ecarrier_panels::Register<CzvtE0ReceiveData>();
    ecarrier_panels::Register<CzvtE0ReceiveSig>();
    ecarrier_panels::Register<CzvtE0TransmitSig>();
    // The E3 generator starts from the sub-page's own generator buffer.
    telecom::RegisterHalfPageClass(
        CzvtE3Generator::kPanelId, [](const telecom::HalfPageArgs& args) {
            // The buffer goes between host and data, which is why the template does not fit.
            return std::make_unique<CzvtE3Generator>(args.host, args.buffer, args.data);
        });
    ecarrier_panels::Register<CzvtE3Analyzer>();
    // One class for the E4 pages and the E3-in-E4 pages: the panel id (the factory's value)
    // picks the profile.
    for (int panelId : {58, 60}) {
        // The lambda does not capture panelId; the constructor gets the id from args.value when
        // the panel is built.
        telecom::RegisterHalfPageClass(panelId, [](const telecom::HalfPageArgs& args) {
            return std::make_unique<CzvtE4_E34Generator>(args.host, args.data, args.value);
        });
    }
    // The analyzers follow the same scheme under their own two ids.
    for (int panelId : {59, 61}) {
        telecom::RegisterHalfPageClass(panelId, [](const telecom::HalfPageArgs& args) {
            return std::make_unique<CzvtE4_E34Analyzer>(args.host, args.data, args.value);
        });
    }
}
