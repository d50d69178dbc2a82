#pragma once
// Choices shown on the test diagram's buttons and offered by the wizard's generic choice step.

#include "src/text/TextTable.h"

// The SONET optical rates on the optical-rate button of the test diagram; item n is optical rate
// index n (0 OC-3 to 3 OC-192).
extern const TextTable g_strOcnRateNames;

// The optical rates of both families; item n is optical rate index n: 0 to 4 OC-3 to OC-768, 5 to 9
// STM-1o to STM-256o. The test diagram and the rate choice step read it by the rate index.
extern const TextTable g_strOpticalRateNames;

// The names of the mapping choices on the test diagram (STS-3 to STS-768, AU-3, AU-4); item n is
// mapping code n.
extern const TextTable g_strStsAuMappingNames;

// The low-rate PDH choice, SONET wording; item 0 DS1, item 1 E1. The test diagram's DS1/E1 button
// (`CConnectDlg::SetDS1E1Choice`), the rate choice step, the panel layout dialog, the round-trip
// delay panel and the text report read it by the DS1/E1 choice.
extern const TextTable g_strDs1E1Names;

// The SDH-wording twin of `g_strDs1E1Names`.
extern const TextTable g_strDs1E1NamesSdh;

// The payload of the DS1/E1 column of the test diagram (`CConnectDlg::SetLowRatePayloadChoice`),
// SONET wording, each ending in one or two blanks; item n is payload choice n: 0 DS0 in DS1, 1 E0
// in E1, 2 ATM in DS1, 3 ATM in E1.
extern const TextTable g_strLowRatePayloadNames;

// The SDH-wording twin of `g_strLowRatePayloadNames`, without trailing blanks.
extern const TextTable g_strLowRatePayloadNamesSdh;

// The mid-rate PDH choice, SONET wording; item 0 DS3, item 1 E3, read by the test diagram's DS3/E3
// button (`CConnectDlg::SetDS3E3Choice`) and the rate choice step.
extern const TextTable g_strDs3E3Names;

// The SDH-wording twin of `g_strDs3E3Names`.
extern const TextTable g_strDs3E3NamesSdh;

// The analyzer kinds of the DS3/E3 column of the test diagram
// (`CConnectDlg::SetDS3E3AnalyzerChoice`) and of the rate choice step, SONET wording; item n is
// analyzer kind n: 0 DS3 analyzer, 1 E3 analyzer, 2 DS3 ATM, 3 E3 ATM, 4 M13, 5 E13.
extern const TextTable g_strMidRateAnalyzerNames;

// The SDH-wording twin of `g_strMidRateAnalyzerNames`.
extern const TextTable g_strMidRateAnalyzerNamesSdh;

// The PDH multiplex choices of the rate choice step, SONET wording; item n is multiplex code n: 0
// M13 (DS1 in DS3), 1 E13, 2 M13 carrying E1 by G.747.
extern const TextTable g_strPdhMuxNames;

// The SDH-wording twin of `g_strPdhMuxNames`.
extern const TextTable g_strPdhMuxNamesSdh;

// The short captions of the PDH multiplex choice on the test diagram
// (`CConnectDlg::SetPdhMuxChoice`); item n is multiplex code n, as in `g_strPdhMuxNames`.
extern const TextTable g_strPdhMuxShortNames;

// The caption of the E34 multiplex choice of the rate choice step.
extern const TextTable g_strE34Name;

// The name of the signal-measurement choice of the rate choice step.
extern const TextTable g_strSignalMeasurementName;

// The electrical and reference interfaces of the test diagram, SONET wording; item n is interface
// code n: 0 DS3 reference, 1 E3 reference, 2 STS-1, 3 STM-0e, 4 STM-1e, 5 E4. The macro recorder
// also names the interface by this table.
extern const TextTable g_strHighRateInterfaceNames;

// The SDH-wording twin of `g_strHighRateInterfaceNames`.
extern const TextTable g_strHighRateInterfaceNamesSdh;

// The virtual tributary and tributary unit choices on the test diagram
// (`CConnectDlg::SetTributaryChoice`) and in the rate choice step; item n is tributary code n.
extern const TextTable g_strTributaryNames;

// The analyzer kinds of the optical column of the test diagram and of the rate choice step, SONET
// wording; item 0 the SONET analyzer, item 1 the SONET ATM analyzer.
extern const TextTable g_strOpticalAnalyzerNames;

// The SDH-wording twin of `g_strOpticalAnalyzerNames`.
extern const TextTable g_strOpticalAnalyzerNamesSdh;

// The name of the E4 analyzer on the test diagram and in the rate choice step; item 0 is the SONET
// wording, item 1 the SDH wording, chosen by the naming mode.
extern const TextTable g_strE4AnalyzerNames;

// The names of the data analyzers on the test diagram and in the analyzer choice step: item 0 the
// packet analyzer, 1 the Ethernet analyzer, 2 the BERT analyzer.
extern const TextTable g_strDatacomAnalyzerNames;

// The Ethernet interface rates on the test diagram and in the Ethernet rate step; item n is
// Ethernet rate code n: 0 10/100 BaseT, 1 10/100/1000, 2 gigabit Ethernet, 3 ten-gigabit Ethernet.
extern const TextTable g_strEthernetRateNames;

// The captions a choice's button shows while it is up, two entries per button (SONET wording, SDH
// wording): optical rate, DS1/E1, DS3/E3, electrical interface, STS level or AU mapping.
extern const TextTable g_strDiagramUpCaptions;

// The STM-0e row's receive modes: Term, Monitor, HIGH, DSX.
extern const TextTable g_strStm0eRxModes;

// The laser buttons: 1310 nm on and off, 1550 nm on and off.
extern const TextTable g_strLaserCaptions;

// The side panel's Start/Stop button and the start time's label.
extern const TextTable g_strSidePanelCaptions;
