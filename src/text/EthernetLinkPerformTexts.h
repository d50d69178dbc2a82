#pragma once
// Captions and status texts of the Ethernet link-performance panel, its setup and result
// dialogs, the slave panel, and the names of the test topologies.

#include "src/text/TextTable.h"

extern const TextTable g_strLinkPerformCaptions;
extern const TextTable g_strEthernetTopologies;
extern const TextTable g_strBurstDlgCaptions;
extern const TextTable g_strEtherbertDlgCaptions;
extern const TextTable g_strFrameLossDlgCaptions;
extern const TextTable g_strLatencyDlgCaptions;
extern const TextTable g_strBurstResultCaptions;
extern const TextTable g_strEtherbertResultCaptions;
extern const TextTable g_strFrameLossResultCaptions;
extern const TextTable g_strLatencyResultCaptions;
extern const TextTable g_strThroughputResultCaptions;
extern const TextTable g_strLinkResultPortNames;
extern const TextTable g_strThroughputDlgCaptions;
extern const TextTable g_strLinkSlaveCaptions;

// Lists of the result dialogs and the result chart (the latency ones are with the measurement
// texts). Item n of the rate units is unit code n; the dialogs offer the items their test can show.
extern const TextTable g_strEthernetRateUnits;
extern const TextTable g_strEthernetLayers;
extern const TextTable g_strFrameLossUnits;
extern const TextTable g_strEtherbertErrorCounts;
extern const TextTable g_strEtherbertDisplayModes;
// The status of a frame size's run: in progress, completed, link down, remote communication.
extern const TextTable g_strLinkResultStatusTexts;
extern const TextTable g_strFrameSizeDistributions;
