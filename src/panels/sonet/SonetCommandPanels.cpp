/*
 * Registers a factory for each of the two command dialogs under its panel id; each lambda builds
 * the dialog from the host, buffer and data it is given and passes ownership to the caller as a
 * unique_ptr.
 */
#include "src/panels/sonet/SonetCommandPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/sonet/SonetReceiveCmdDlg.h"
#include "src/panels/sonet/SonetTransmitCmdDlg.h"

void RegisterSonetCommandPanels() {
    telecom::RegisterHalfPageClass(
        CzvtSonetTransmitCmdDlg::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtSonetTransmitCmdDlg>(args.host, args.buffer, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtSonetReceiveCmdDlg::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtSonetReceiveCmdDlg>(args.host, args.buffer, args.data);
        });
}
