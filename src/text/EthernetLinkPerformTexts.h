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
