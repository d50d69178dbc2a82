/*
 * Each panel id is bound to a lambda without captures that builds its dialog from the host window
 * and data pointer when the factory calls it, and passes ownership on as a std::unique_ptr to the
 * base.
 */
#include "src/panels/sonet/SonetTcmPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/sonet/SonetTCMDlg.h"
#include "src/panels/sonet/TCMAnalyserDlg.h"

void RegisterSonetTcmPanels() {
    telecom::RegisterHalfPageClass(
        CZVTSonetTCMDlg::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CZVTSonetTCMDlg>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtTCMAnalyserDlg::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtTCMAnalyserDlg>(args.host, args.data);
        });
}
