/*
 * Registers one creation function per path overhead panel under its page id; each call builds a
 * new panel from the host and data it is handed, and ownership passes out with the returned
 * unique_ptr.
 */
#include "src/panels/sonet/SonetPathOverheadPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/sonet/SonetPOHReceiveDlg.h"
#include "src/panels/sonet/SonetPOHTransmitDlg.h"

void RegisterSonetPathOverheadPanels() {
    // Both panels keep their own copy of the overhead record: no sub-page buffer.
    telecom::RegisterHalfPageClass(
        CzvtSonetPOHTransmitDlg::kPageId, [](const telecom::HalfPageArgs& args) {
            return std::make_unique<CzvtSonetPOHTransmitDlg>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtSonetPOHReceiveDlg::kPageId, [](const telecom::HalfPageArgs& args) {
            return std::make_unique<CzvtSonetPOHReceiveDlg>(args.host, args.data);
        });
}
