/*
 * Connects the T-carrier pages to the application by registering a factory for each panel id, so a
 * page can be created from its id without the caller knowing the class. A factory builds the page
 * from the argument bundle it is given and returns it as an owned base pointer. The auto-detection
 * dialog goes into a registration of its own, with its own arguments and no panel id.
 */
#include "src/panels/tcarrier/TcarrierPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/app/PageClasses.h"
#include "src/panels/tcarrier/Ds0Analyzer.h"
#include "src/panels/tcarrier/Ds0Generator.h"
#include "src/panels/tcarrier/Ds0ReceiveData.h"
#include "src/panels/tcarrier/Ds0ReceiveSig.h"
#include "src/panels/tcarrier/Ds0TransmitSig.h"
#include "src/panels/tcarrier/Ds1Analyser.h"
#include "src/panels/tcarrier/Ds1FdlRx.h"
#include "src/panels/tcarrier/Ds1FdlTx.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/panels/tcarrier/Ds1PowerScreen.h"
#include "src/panels/tcarrier/Ds1PrmDisplay.h"
#include "src/panels/tcarrier/Ds3Analyser.h"
#include "src/panels/tcarrier/Ds3Feac.h"
#include "src/panels/tcarrier/Ds3Generator.h"
#include "src/panels/tcarrier/Ds3PowerScreen.h"
#include "src/panels/tcarrier/DsnAutoDetection.h"
#include "src/panels/tcarrier/M13Analyser.h"
#include "src/panels/tcarrier/M13Generator.h"

#include <memory>

// Has to run before any of these panels is requested. It creates no page itself: the lambdas run
// later, and since they capture nothing they depend only on their arguments.
void RegisterTcarrierPanels() {
    // The return type is spelled out because the lambda would otherwise return a unique_ptr to the
    // concrete class, not to the base.
    telecom::RegisterHalfPageClass(
        CzvtDS1Generator::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS1Generator>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS1Analyser::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            // The analyser also takes the bundle's buffer, between host and data; the DS3
            // generator and DS3 analyser do the same.
            return std::make_unique<CzvtDS1Analyser>(args.host, args.buffer, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS1PowerScreen::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS1PowerScreen>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS3PowerScreen::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            // Needs no buffer, unlike the other two DS3 pages that follow.
            return std::make_unique<CzvtDS3PowerScreen>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS3Generator::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS3Generator>(args.host, args.buffer, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS3Analyser::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS3Analyser>(args.host, args.buffer, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS3FEAC::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            // The only page here that takes args.value, and it comes last, after the data object.
            return std::make_unique<CzvtDS3FEAC>(args.host, args.data, args.value);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS1PRMRxDisplay::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS1PRMRxDisplay>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS1FDLTxControl::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS1FDLTxControl>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS1FDLRxControl::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS1FDLRxControl>(args.host, args.data);
        });
    // Id 11. The constructor already creates the window, so the page returned has been through its
    // dialog setup.
    telecom::RegisterHalfPageClass(
        CzvtM13Generator::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtM13Generator>(args.host, args.data);
        });
    // Id 12. This page edits the framing in the generator's record but gets no pointer to the
    // generator page; the two meet only through args.data.
    telecom::RegisterHalfPageClass(
        CzvtM13Analyser::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            // The caller owns the page. Releasing it through the base pointer runs the page's own
            // destructor, which destroys the window.
            return std::make_unique<CzvtM13Analyser>(args.host, args.data);
        });
    // The DS0 pages from here on need only the host and the data object.
    telecom::RegisterHalfPageClass(
        CzvtDS0Generator::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS0Generator>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS0Analyzer::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS0Analyzer>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS0TransmitSig::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS0TransmitSig>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS0ReceiveSig::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS0ReceiveSig>(args.host, args.data);
        });
    telecom::RegisterHalfPageClass(
        CzvtDS0ReceiveData::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtDS0ReceiveData>(args.host, args.data);
        });
    // Not a half page: it gets an owner window, two DWORDs and the data object directly instead of
    // a HalfPageArgs bundle, and is returned as an app::AutoDetectionDialog.
    app::RegisterAutoDetectionDialog(
        [](CWnd* owner, DWORD word, DWORD test,
           CUpdateDataStruct* data) -> std::unique_ptr<app::AutoDetectionDialog> {
            // word and test are both DWORDs, so exchanging them would compile without complaint;
            // keep the order of the lambda's parameters.
            return std::make_unique<CzvtDSNAutoDetection>(owner, word, test, data);
        });
}
