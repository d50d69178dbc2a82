#pragma once
// Flat request functions of the measurement families: the data layer reaches the target through
// them without holding a family object. Each answers 4 when its family is not registered and
// otherwise what the family's method answers. The DS1 family's are declared here, the other
// families' in the headers included below.

#include "platform/base/Types.h"
#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/MeasurementRequestApi_Connector.h"
#include "src/opcodes/MeasurementRequestApi_Datacom.h"
#include "src/opcodes/MeasurementRequestApi_Mux.h"
#include "src/opcodes/MeasurementRequestApi_Pdh.h"
#include "src/opcodes/MeasurementRequestApi_Sonet.h"
#include "src/opcodes/MeasurementRequestApi_Test.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/records/Ds1Records.h"

struct SessionHandle;

// DS1, opcode 5.
BYTE SendToTargetDS1GeneratorConfigAPI(SessionHandle* s, const DS1_GENERATOR_CONFIG* source);
BYTE SendToTargetDS1SignalAnalyserConfigAPI(SessionHandle* s,
                                            const DS1_SIGNAL_ANALYZER_CONFIG* source);
BYTE SendToTargetDS1ConnectorConfigAPI(SessionHandle* s, const DS1_CONNECTOR_CONFIG* source);
BYTE GetDS1ConnectorConfigAPI(SessionHandle* s, DS1_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultDS1ConnectorConfigAPI(SessionHandle* s);
BYTE GetDS1GeneratorConfigAPI(SessionHandle* s, DS1_GENERATOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultDS1GeneratorConfigAPI(SessionHandle* s);
BYTE GetDS1AnalyserConfigAPI(SessionHandle* s, DS1_ANALYSER_CONFIG* dest, BYTE wait);
BYTE GetFromTargetDS1SignalAnalyserConfigAPI(SessionHandle* s, DS1_SIGNAL_ANALYZER_CONFIG* dest,
                                             BYTE wait);
BYTE ResetDS1ResultsAPI(SessionHandle* s);
BYTE ResetDS1SignalAnalyserResultsAPI(SessionHandle* s);
BYTE ResetDS1HistoryAPI(SessionHandle* s);
BYTE SendToTargetLastBOMSentAPI(SessionHandle* s, const DS1_BIT_ORIENTED_MESSAGE* source);
BYTE SendToTargetSendPRMInfoAPI(SessionHandle* s, const DS1_SEND_PRM_INFO* source);
BYTE SendToTargetPRMSettingAPI(SessionHandle* s, const DS1_PRM_CONFIG* source);
BYTE GetFromTargetPRMInfoAPI(SessionHandle* s, PRM_INFO* dest, BYTE wait);
BYTE GetFromTargetSendPRMInfoAPI(SessionHandle* s, DS1_SEND_PRM_INFO* dest, BYTE wait);
BYTE GetFromTargetLastBOMSentAPI(SessionHandle* s, DS1_BIT_ORIENTED_MESSAGE* dest, BYTE wait);
BYTE GetFromTargetLastBOMReceivedAPI(SessionHandle* s, DS1_BIT_ORIENTED_MESSAGE* dest, BYTE wait);
BYTE RequestPRMInfoAPI(SessionHandle* s);
BYTE RequestLastBOMReceivedAPI(SessionHandle* s);
BYTE RestoreDefaultPRMConfigAPI(SessionHandle* s);
BYTE GetFromTargetPRMSettingAPI(SessionHandle* s, DS1_PRM_CONFIG* dest, BYTE wait);
