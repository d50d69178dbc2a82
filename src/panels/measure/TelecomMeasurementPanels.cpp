#include "src/panels/measure/TelecomMeasurementPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/panels/measure/ApsMeasure.h"
#include "src/panels/measure/ErrorAnalysisDlg.h"
#include "src/panels/measure/FrequencyEngineDlg.h"
#include "src/panels/measure/OpticPowerScreen.h"
#include "src/panels/measure/PdhSpareBits.h"
#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/panels/measure/TimingSlipsDlg.h"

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
    for (int id : {CzvtErrorAnalysisDlg::kFirstPanelId, CzvtErrorAnalysisDlg::kFirstPanelId + 1}) {
        telecom::RegisterHalfPageClass(
            id, [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
                return std::make_unique<CzvtErrorAnalysisDlg>(args.host, args.data, args.value);
            });
    }
    for (int id :
         {CzvtFrequencyEngineDlg::kFirstPanelId, CzvtFrequencyEngineDlg::kFirstPanelId + 1}) {
        telecom::RegisterHalfPageClass(
            id, [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
                return std::make_unique<CzvtFrequencyEngineDlg>(args.host, args.data, args.value);
            });
    }
    // One panel per PDH interface; the table gives the analyser's struct id.
    for (int id = 52; id <= 55; ++id) {
        telecom::RegisterHalfPageClass(
            id, [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
                return std::make_unique<CzvtTimingSlipsDlg>(args.host, args.data,
                                                            static_cast<DWORD>(args.value));
            });
    }
    // One panel per port; the table gives the port.
    for (int id : {CzvtAPSMeasure::kFirstPanelId, CzvtAPSMeasure::kFirstPanelId + 1}) {
        telecom::RegisterHalfPageClass(
            id, [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
                return std::make_unique<CzvtAPSMeasure>(args.host, args.data, args.value);
            });
    }
    telecom::RegisterHalfPageClass(
        CzvtPDHSpareBits::kPanelId,
        [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtPDHSpareBits>(args.host, args.data);
        });
}
