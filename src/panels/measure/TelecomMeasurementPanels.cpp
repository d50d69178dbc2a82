#include "src/panels/measure/TelecomMeasurementPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/measure/FrequencyEngineDlg.h"
#include "src/panels/measure/OpticPowerScreen.h"
#include "src/panels/measure/RoundTripDelayDlg.h"

void RegisterTelecomMeasurementPanels() {
    telecom::RegisterHalfPageClass(
        CzvtOpticPowerScreen::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtOpticPowerScreen>(args.host, args.data);
        });
    // One panel per test; the table gives the test.
    for (int id :
         {CzvtRoundTripDelayDlg::kFirstPanelId, CzvtRoundTripDelayDlg::kFirstPanelId + 1}) {
        telecom::RegisterHalfPageClass(
            id, [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
                return std::make_unique<CzvtRoundTripDelayDlg>(args.host, args.data, args.value);
            });
    }
    for (int id :
         {CzvtFrequencyEngineDlg::kFirstPanelId, CzvtFrequencyEngineDlg::kFirstPanelId + 1}) {
        telecom::RegisterHalfPageClass(
            id, [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
                return std::make_unique<CzvtFrequencyEngineDlg>(args.host, args.data, args.value);
            });
    }
}
