/*
 * Registers one factory lambda per overhead page under that page's id; a dialog is built from the
 * host, buffer and data only when its lambda runs, and whoever calls the lambda owns the result.
 */
#include "src/panels/sonet/SonetTransportOverheadPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/sonet/SonetReceiveDlg.h"
#include "src/panels/sonet/SonetTransmitDlg.h"

#include <memory>

void RegisterSonetTransportOverheadPanels() {
    telecom::RegisterHalfPageClass(
        CzvtSonetTransmitDlg::kPageId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtSonetTransmitDlg>(args.host, args.buffer, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtSonetReceiveDlg::kPageId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtSonetReceiveDlg>(args.host, args.buffer, args.data);
        });
}
