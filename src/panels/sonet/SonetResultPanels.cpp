#include "src/panels/sonet/SonetResultPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/sonet/OhCaptureDlg.h"
#include "src/panels/sonet/OhGeneratorDlg.h"
#include "src/panels/sonet/SonetAnalyseDlg.h"
#include "src/panels/sonet/SonetInjectDlg.h"
#include "src/panels/sonet/SonetPatternDlg.h"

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
    telecom::RegisterHalfPageClass(
        CzvtSonetPatternDlg::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtSonetPatternDlg>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtOHGenerator::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtOHGenerator>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtOHCapture::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtOHCapture>(args.host, args.data);
        });
}
