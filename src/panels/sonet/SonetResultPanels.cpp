#include "src/panels/sonet/SonetResultPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/sonet/SonetAnalyseDlg.h"
#include "src/panels/sonet/SonetInjectDlg.h"

void RegisterSonetResultPanels() {
    telecom::RegisterHalfPageClass(
        CzvtSonetAnalyseDlg::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtSonetAnalyseDlg>(args.host, args.buffer, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtSonetInjectDlg::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtSonetInjectDlg>(args.host, args.data);
        });
}
