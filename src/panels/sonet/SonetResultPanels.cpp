#include "src/panels/sonet/SonetResultPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/sonet/SonetAnalyseDlg.h"

void RegisterSonetResultPanels() {
    telecom::RegisterHalfPageClass(
        CzvtSonetAnalyseDlg::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtSonetAnalyseDlg>(args.host, args.buffer, args.data);
        });
}
