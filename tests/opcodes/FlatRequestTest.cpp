// The flat request functions of the families that are not built yet, next to a registered DS1
// family: a request of such a family answers 4 whatever the session, the connection and the
// registry hold, sends nothing and touches none of its arguments.

#include "src/opcodes/MeasurementRequestApi.h"

#include "sim/Ds1Model.h"
#include "src/link/CBaseOpcode.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/records/PendingRecords.h"
#include "tests/link/OpcodeWire.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace flat_request_test {

// The argument a table call passes for each parameter: null for a record pointer (a function
// that read or wrote through it would crash), 1 for a number (a wait flag then asks to wait), a
// zeroed record for a record taken by value.
template <typename T> T Arg() {
    if constexpr (std::is_pointer_v<T>) {
        return nullptr;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return T{1};
    } else {
        return T{};
    }
}

template <typename... Args>
BYTE CallWithArgs(BYTE (*function)(SessionHandle*, Args...), SessionHandle* session) {
    return function(session, Arg<Args>()...);
}

template <auto Function> BYTE Call(SessionHandle* session) {
    return CallWithArgs(Function, session);
}

struct FlatFunction {
    const char* family;
    DWORD opcode;
    const char* name;
    BYTE (*call)(SessionHandle*);
};

#define SUI_FN(family, opcode, function)                                                           \
    { #family, opcode, #function, &Call < &function> }

// Every request function of a family that is not built yet, by family.
const FlatFunction kFunctions[] = {
    // DS3, opcode 4
    SUI_FN(DS3, 4, SendToTargetDS3GeneratorConfigAPI),
    SUI_FN(DS3, 4, SendToTargetDS3ConnectorConfigAPI),
    SUI_FN(DS3, 4, SendToTargetDS3SignalAnalyserConfigAPI),
    SUI_FN(DS3, 4, SendToTargetDS3FeacConfigAPI),
    SUI_FN(DS3, 4, GetDS3ConnectorConfigAPI),
    SUI_FN(DS3, 4, RestoreDefaultDS3ConnectorConfigAPI),
    SUI_FN(DS3, 4, GetFromTargetDS3GeneratorConfigAPI),
    SUI_FN(DS3, 4, RestoreDefaultDS3GeneratorConfigAPI),
    SUI_FN(DS3, 4, GetFromTargetDS3AnalyserConfigAPI),
    SUI_FN(DS3, 4, GetFromTargetDS3FeacConfigAPI),
    SUI_FN(DS3, 4, GetFromTargetDS3FeacResultAPI),
    SUI_FN(DS3, 4, GetFromTargetDS3SignalAnalyserConfigAPI),
    SUI_FN(DS3, 4, ResetDS3ResultsAPI),
    SUI_FN(DS3, 4, ResetDS3SignalAnalyserResultsAPI),
    SUI_FN(DS3, 4, ResetFeacResultsAPI),
    SUI_FN(DS3, 4, ResetFeacHistoryAPI),
    SUI_FN(DS3, 4, ResetDS3HistoryAPI),
    // DS0, opcode 25
    SUI_FN(DS0, 25, SendToTargetDS0GeneratorConfigAPI),
    SUI_FN(DS0, 25, SendToTargetDS0AnalyzerConfigAPI),
    SUI_FN(DS0, 25, SendToTargetDS0TxSignalingAPI),
    SUI_FN(DS0, 25, GetFromTargetDS0GeneratorConfigAPI),
    SUI_FN(DS0, 25, GetFromTargetDS0AnalyzerConfigAPI),
    SUI_FN(DS0, 25, RestoreDefaultDS0GeneratorConfigAPI),
    SUI_FN(DS0, 25, GetFromTargetDS0TxSignalingAPI),
    SUI_FN(DS0, 25, GetFromTargetDS0RxSignalingAPI),
    SUI_FN(DS0, 25, GetFromTargetDS0RxDataAPI),
    // E0, opcode 42
    SUI_FN(E0, 42, SendToTargetE0GeneratorConfigAPI),
    SUI_FN(E0, 42, SendToTargetE0AnalyzerConfigAPI),
    SUI_FN(E0, 42, SendToTargetE0TxSignalingAPI),
    SUI_FN(E0, 42, GetFromTargetE0GeneratorConfigAPI),
    SUI_FN(E0, 42, GetFromTargetE0AnalyzerConfigAPI),
    SUI_FN(E0, 42, RestoreDefaultE0GeneratorConfigAPI),
    SUI_FN(E0, 42, GetFromTargetE0TxSignalingAPI),
    SUI_FN(E0, 42, GetFromTargetE0RxSignalingAPI),
    SUI_FN(E0, 42, GetFromTargetE0RxDataAPI),
    // E1, opcode 32
    SUI_FN(E1, 32, SendToTargetE1GeneratorConfigAPI),
    SUI_FN(E1, 32, SendToTargetE1SignalAnalyserConfigAPI),
    SUI_FN(E1, 32, SendToTargetE1ConnectorConfigAPI),
    SUI_FN(E1, 32, GetFromTargetE1ConnectorConfigAPI),
    SUI_FN(E1, 32, RestoreDefaultE1ConnectorConfigAPI),
    SUI_FN(E1, 32, RestoreDefaultE1SpareBitsAPI),
    SUI_FN(E1, 32, GetFromTargetE1GeneratorConfigAPI),
    SUI_FN(E1, 32, RestoreDefaultE1GeneratorConfigAPI),
    SUI_FN(E1, 32, GetFromTargetE1AnalyserConfigAPI),
    SUI_FN(E1, 32, GetFromTargetE1SignalAnalyserConfigAPI),
    SUI_FN(E1, 32, ResetE1ResultsAPI),
    SUI_FN(E1, 32, ResetE1SignalAnalyserResultsAPI),
    SUI_FN(E1, 32, ResetE1HistoryAPI),
    // E3, opcode 33
    SUI_FN(E3, 33, SendToTargetE3GeneratorConfigAPI),
    SUI_FN(E3, 33, SendToTargetE3ConnectorConfigAPI),
    SUI_FN(E3, 33, SendToTargetE3SignalAnalyserConfigAPI),
    SUI_FN(E3, 33, GetFromTargetE3ConnectorConfigAPI),
    SUI_FN(E3, 33, RestoreDefaultE3ConnectorConfigAPI),
    SUI_FN(E3, 33, RestoreDefaultE3SpareBitsAPI),
    SUI_FN(E3, 33, GetFromTargetE3GeneratorConfigAPI),
    SUI_FN(E3, 33, RestoreDefaultE3GeneratorConfigAPI),
    SUI_FN(E3, 33, GetFromTargetE3AnalyserConfigAPI),
    SUI_FN(E3, 33, GetFromTargetE3SignalAnalyserConfigAPI),
    SUI_FN(E3, 33, ResetE3ResultsAPI),
    SUI_FN(E3, 33, ResetE3SignalAnalyserResultsAPI),
    SUI_FN(E3, 33, ResetE3HistoryAPI),
    // E4, opcode 63
    SUI_FN(E4, 63, SendToTargetE4GeneratorConfigAPI),
    SUI_FN(E4, 63, SendToTargetE4ConnectorConfigAPI),
    SUI_FN(E4, 63, SendToTargetE4SignalAnalyserConfigAPI),
    SUI_FN(E4, 63, GetFromTargetE4ConnectorConfigAPI),
    SUI_FN(E4, 63, RestoreDefaultE4ConnectorConfigAPI),
    SUI_FN(E4, 63, RestoreDefaultE4SpareBitsAPI),
    SUI_FN(E4, 63, GetFromTargetE4GeneratorConfigAPI),
    SUI_FN(E4, 63, RestoreDefaultE4GeneratorConfigAPI),
    SUI_FN(E4, 63, GetFromTargetE4AnalyserConfigAPI),
    SUI_FN(E4, 63, GetFromTargetE4SignalAnalyserConfigAPI),
    SUI_FN(E4, 63, ResetE4ResultsAPI),
    SUI_FN(E4, 63, ResetE4SignalAnalyserResultsAPI),
    SUI_FN(E4, 63, ResetE4HistoryAPI),
    SUI_FN(E4, 63, GetFromTargetE34MuxConfigAPI),
    SUI_FN(E4, 63, RestoreDefaultE34MuxConfigAPI),
    SUI_FN(E4, 63, SendToTargetE34MuxConfigAPI),
    // E123, opcode 34
    SUI_FN(E123, 34, SendToTargetE123GeneratorConfigAPI),
    SUI_FN(E123, 34, GetFromTargetE123MuxConfigAPI),
    SUI_FN(E123, 34, RestoreDefaultE123MuxConfigAPI),
    SUI_FN(E123, 34, SendToTargetE123MuxConfigAPI),
    SUI_FN(E123, 34, GetFromTargetE123GeneratorConfigAPI),
    SUI_FN(E123, 34, RestoreDefaultE123GeneratorConfigAPI),
    SUI_FN(E123, 34, RestoreDefaultE123SpareBitsAPI),
    SUI_FN(E123, 34, GetFromTargetE123AnalyserConfigAPI),
    SUI_FN(E123, 34, ResetE123ResultsAPI),
    SUI_FN(E123, 34, ResetE123HistoryAPI),
    // Sonet, opcode 14
    SUI_FN(Sonet, 14, SendToTargetEC1ConnectorConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetSTM0ConnectorConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetSTM1eConnectorConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetSTS1SignalAnalyserConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetSTM0SignalAnalyserConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetSonetTxOverheadConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetSonetRxOverheadConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetSonetOverheadInjectAPI),
    SUI_FN(Sonet, 14, SendToTargetPatternConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetOHEngineConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetAPSConfigAPI),
    SUI_FN(Sonet, 14, SendToTargetSonetSdhTCMInjectAPI),
    SUI_FN(Sonet, 14, GetFromTargetEC1ConnectorConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetSTM0ConnectorConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetSTM1eConnectorConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetSTS1SignalAnalyserConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetSTM0SignalAnalyserConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetSonetAnalyserConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetSonetTxOverheadConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetSonetRxOverheadConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetSonetOverheadInjectAPI),
    SUI_FN(Sonet, 14, GetFromTargetPatternConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetPatternAnalyserAPI),
    SUI_FN(Sonet, 14, ResetSonetResultsAPI),
    SUI_FN(Sonet, 14, ResetSonetSignalAnalyserResultsAPI),
    SUI_FN(Sonet, 14, ResetSonetSignalAnalyserResults2API),
    SUI_FN(Sonet, 14, ResetSonetHistoryAPI),
    SUI_FN(Sonet, 14, TargetSonetCmd22API),
    SUI_FN(Sonet, 14, TargetSonetCmd23API),
    SUI_FN(Sonet, 14, TargetSonetCmd24API),
    SUI_FN(Sonet, 14, TargetSonetCmd25API),
    SUI_FN(Sonet, 14, RestoreDefaultEC1ConnectorConfigAPI),
    SUI_FN(Sonet, 14, RestoreDefaultSTM0ConnectorConfigAPI),
    SUI_FN(Sonet, 14, RestoreDefaultSTM1eConnectorConfigAPI),
    SUI_FN(Sonet, 14, RestoreDefaultSonetTxOverheadConfigAPI),
    SUI_FN(Sonet, 14, RestoreDefaultSonetRxOverheadConfigAPI),
    SUI_FN(Sonet, 14, RestoreDefaultPatternConfigAPI),
    SUI_FN(Sonet, 14, TargetSonetCmd46API),
    SUI_FN(Sonet, 14, TargetSonetCmd47API),
    SUI_FN(Sonet, 14, GetFromTargetOHEngineConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetOHEngineStatsAPI),
    SUI_FN(Sonet, 14, GetFromTargetAPSConfigAPI),
    SUI_FN(Sonet, 14, GetFromTargetAPSStatsAPI),
    SUI_FN(Sonet, 14, GetSonetSdhTCMStats),
    SUI_FN(Sonet, 14, GetSonetSdhTCMInject),
    SUI_FN(Sonet, 14, RemoveOHCaptureAPI),
    SUI_FN(Sonet, 14, ClearOHCaptureAPI),
    SUI_FN(Sonet, 14, TargetSonetCmd32API),
    SUI_FN(Sonet, 14, TargetSonetCmd33API),
    SUI_FN(Sonet, 14, RestoreDefaultAPSConfigAPI),
    SUI_FN(Sonet, 14, TargetSonetCmd39API),
    SUI_FN(Sonet, 14, TargetSonetCmd40API),
    // STS3Mux, opcode 9
    SUI_FN(STS3Mux, 9, GetFromTargetSTS3MuxConfigAPI),
    SUI_FN(STS3Mux, 9, RestoreDefaultSTS3MuxConfigAPI),
    SUI_FN(STS3Mux, 9, SendToTargetSTS3MuxConfigAPI),
    // STS12Mux, opcode 30
    SUI_FN(STS12Mux, 30, GetFromTargetSTS12MuxConfigAPI),
    SUI_FN(STS12Mux, 30, RestoreDefaultSTS12MuxConfigAPI),
    SUI_FN(STS12Mux, 30, SendToTargetSTS12MuxConfigAPI),
    // STS48Mux, opcode 38
    SUI_FN(STS48Mux, 38, GetFromTargetSTS48MuxConfigAPI),
    SUI_FN(STS48Mux, 38, RestoreDefaultSTS48MuxConfigAPI),
    SUI_FN(STS48Mux, 38, SendToTargetSTS48MuxConfigAPI),
    // STS192Mux, opcode 43
    SUI_FN(STS192Mux, 43, GetFromTargetSTS192MuxConfigAPI),
    SUI_FN(STS192Mux, 43, RestoreDefaultSTS192MuxConfigAPI),
    SUI_FN(STS192Mux, 43, SendToTargetSTS192MuxConfigAPI),
    // M13Mux, opcode 10
    SUI_FN(M13Mux, 10, SendToTargetM13GeneratorConfigAPI),
    SUI_FN(M13Mux, 10, GetFromTargetM13MuxConfigAPI),
    SUI_FN(M13Mux, 10, RestoreDefaultM13MuxConfigAPI),
    SUI_FN(M13Mux, 10, SendToTargetM13MuxConfigAPI),
    SUI_FN(M13Mux, 10, GetFromTargetM13GeneratorConfigAPI),
    SUI_FN(M13Mux, 10, RestoreDefaultM13GeneratorConfigAPI),
    SUI_FN(M13Mux, 10, GetFromTargetM13MuxAnalyserConfigAPI),
    SUI_FN(M13Mux, 10, ResetM13MuxResultsAPI),
    SUI_FN(M13Mux, 10, ResetM13MuxHistoryAPI),
    SUI_FN(M13Mux, 10, GetFromTargetM13E1MuxConfigAPI),
    SUI_FN(M13Mux, 10, RestoreDefaultM13E1MuxConfigAPI),
    SUI_FN(M13Mux, 10, SendToTargetM13E1MuxConfigAPI),
    // PDHMux, opcode 35
    SUI_FN(PDHMux, 35, RestoreDefaultVT15MuxConfigAPI),
    SUI_FN(PDHMux, 35, SendToTargetVT15MuxConfigAPI),
    SUI_FN(PDHMux, 35, GetFromTargetVT15MuxConfigAPI),
    SUI_FN(PDHMux, 35, GetFromTargetVC11MuxConfigAPI),
    SUI_FN(PDHMux, 35, RestoreDefaultVC11MuxConfigAPI),
    SUI_FN(PDHMux, 35, SendToTargetVC11MuxConfigAPI),
    SUI_FN(PDHMux, 35, GetFromTargetVC12MuxConfigAPI),
    SUI_FN(PDHMux, 35, RestoreDefaultVC12MuxConfigAPI),
    SUI_FN(PDHMux, 35, SendToTargetVC12MuxConfigAPI),
    SUI_FN(PDHMux, 35, GetFromTargetVT2MuxConfigAPI),
    SUI_FN(PDHMux, 35, RestoreDefaultVT2MuxConfigAPI),
    SUI_FN(PDHMux, 35, SendToTargetVT2MuxConfigAPI),
    // SDHMux, opcode 36
    SUI_FN(SDHMux, 36, GetFromTargetSTM1AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, RestoreDefaultSTM1AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, SendToTargetSTM1AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, GetFromTargetSTM1AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, RestoreDefaultSTM1AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, SendToTargetSTM1AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, GetFromTargetSTM4AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, RestoreDefaultSTM4AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, SendToTargetSTM4AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, GetFromTargetSTM4AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, RestoreDefaultSTM4AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, SendToTargetSTM4AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, GetFromTargetSTM16AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, RestoreDefaultSTM16AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, SendToTargetSTM16AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, GetFromTargetSTM16AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, RestoreDefaultSTM16AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, SendToTargetSTM16AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, GetFromTargetSTM64AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, RestoreDefaultSTM64AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, SendToTargetSTM64AU3MuxConfigAPI),
    SUI_FN(SDHMux, 36, GetFromTargetSTM64AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, RestoreDefaultSTM64AU4MuxConfigAPI),
    SUI_FN(SDHMux, 36, SendToTargetSTM64AU4MuxConfigAPI),
    // Bits, opcode 15
    SUI_FN(Bits, 15, GetFromTargetBitsConnectorConfigAPI),
    SUI_FN(Bits, 15, RestoreDefaultBitsConnectorConfigAPI),
    SUI_FN(Bits, 15, SendToTargetBitsConnectorConfigAPI),
    // Connector, opcode 18
    SUI_FN(Connector, 18, GetFromTargetConnectorActivityAPI),
    // OCConnector, opcode 66
    SUI_FN(OCConnector, 66, GetFromTargetOC3ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, SendToTargetOC3ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, RestoreDefaultOC3ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, GetFromTargetOC12ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, SendToTargetOC12ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, RestoreDefaultOC12ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, GetFromTargetOC48ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, SendToTargetOC48ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, RestoreDefaultOC48ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, GetFromTargetOC192ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, SendToTargetOC192ConnectorConfigAPI),
    SUI_FN(OCConnector, 66, RestoreDefaultOC192ConnectorConfigAPI),
    // STMConnector, opcode 37
    SUI_FN(STMConnector, 37, GetFromTargetSTM1ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, SendToTargetSTM1ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, RestoreDefaultSTM1ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, GetFromTargetSTM4ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, SendToTargetSTM4ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, RestoreDefaultSTM4ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, GetFromTargetSTM16ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, SendToTargetSTM16ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, RestoreDefaultSTM16ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, GetFromTargetSTM64ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, SendToTargetSTM64ConnectorConfigAPI),
    SUI_FN(STMConnector, 37, RestoreDefaultSTM64ConnectorConfigAPI),
    // Datacom, opcode 7
    SUI_FN(Datacom, 7, GetFromTargetInterfaceSetupAPI),
    SUI_FN(Datacom, 7, SendToTargetInterfaceSetupAPI),
    SUI_FN(Datacom, 7, SendToTargetPingConfigAPI),
    SUI_FN(Datacom, 7, DeletePingEntryAPI),
    SUI_FN(Datacom, 7, SendTrafficGenAPI),
    SUI_FN(Datacom, 7, SendToTargetTrafficProtocolIpConfigAPI),
    SUI_FN(Datacom, 7, SendToTargetGigaBertGeneratorConfigAPI),
    SUI_FN(Datacom, 7, SendGigaBertAnalyzerCommandAPI),
    SUI_FN(Datacom, 7, TargetDatacomCmd29API),
    SUI_FN(Datacom, 7, GetFromTargetTestcaseEthernetSetupAPI),
    SUI_FN(Datacom, 7, GetFromTargetLinkPerformAPI),
    SUI_FN(Datacom, 7, GetFromTargetTrafficGenAPI),
    SUI_FN(Datacom, 7, GetFromTargetTrafficProtocolIpConfigAPI),
    SUI_FN(Datacom, 7, GetFromTargetPingStatAPI),
    SUI_FN(Datacom, 7, GetFromTargetPingConfigAPI),
    SUI_FN(Datacom, 7, SendToTargetLinkPerformAPI),
    SUI_FN(Datacom, 7, GetFromTargetThruLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetBurstLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetFrameLossLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetLatencyLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetEtherbertLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetLinkMsgAPI),
    SUI_FN(Datacom, 7, GetFromTargetGigaBertAnalyzerAPI),
    SUI_FN(Datacom, 7, GetFromTargetGigaBertGeneratorConfigAPI),
    SUI_FN(Datacom, 7, DetectRemoteRudiVuvAPI),
    SUI_FN(Datacom, 7, GetFromTargetPortStatusAPI),
    SUI_FN(Datacom, 7, GetFromTargetStatAnalyzerAPI),
    SUI_FN(Datacom, 7, GetFromTargetStatPacketSizeAPI),
    SUI_FN(Datacom, 7, SendInterfaceSetupCommandAPI),
    SUI_FN(Datacom, 7, GetFromTargetNegociationStatusAPI),
    SUI_FN(Datacom, 7, TargetDatacomCmd28API),
    SUI_FN(Datacom, 7, SendEtherbertCommandAPI),
    SUI_FN(Datacom, 7, StartGigaBertPortAPI),
    SUI_FN(Datacom, 7, InjectGigaBertErrorAPI),
    SUI_FN(Datacom, 7, ResetGigaBertPortAPI),
    SUI_FN(Datacom, 7, TargetDatacomCmd45API),
    SUI_FN(Datacom, 7, TargetDatacomCmd44API),
    SUI_FN(Datacom, 7, TargetDatacomCmd46API),
    SUI_FN(Datacom, 7, TargetDatacomCmd47API),
    // Testcase, opcode 13
    SUI_FN(Testcase, 13, SendToTargetTestCaseConfigAPI),
    SUI_FN(Testcase, 13, GetFromTargetTestCaseConfigAPI),
    // Logger, opcode 21
    SUI_FN(Logger, 21, GetFromTargetLoggerEntriesAPI),
    SUI_FN(Logger, 21, TargetLoggerCmd6API),
    SUI_FN(Logger, 21, SendToTargetLoggerConfigAPI),
    SUI_FN(Logger, 21, GetFromTargetLoggerConfigAPI),
    // EPMS, opcode 59
    SUI_FN(EPMS, 59, GetFromTargetSignalTypeInfoAPI),
    SUI_FN(EPMS, 59, GetFromTargetSignalDescrInfoAPI),
    SUI_FN(EPMS, 59, GetFromTargetPMDataStandardInfoAPI),
    SUI_FN(EPMS, 59, TargetEPMSCmd3API),
    SUI_FN(EPMS, 59, GetFromTargetSESThresholdInfoAPI),
    SUI_FN(EPMS, 59, SendToTargetSESThresholdInfoAPI),
    SUI_FN(EPMS, 59, TargetEPMSCmd6API),
    // AutoDetection, opcode 65
    SUI_FN(AutoDetection, 65, StartAutoDetectionAPI),
    SUI_FN(AutoDetection, 65, StopAutoDetectionAPI),
    SUI_FN(AutoDetection, 65, CancelAutoDetectionAPI),
    SUI_FN(AutoDetection, 65, SynchronizeGeneratorAPI),
    SUI_FN(AutoDetection, 65, GetFromTargetAutoDetectionStatusAPI),
    SUI_FN(AutoDetection, 65, GetFromTargetAutoDetectionResultAPI),
    // RoundTripDelay, opcode 67
    SUI_FN(RoundTripDelay, 67, GetFromTargetRoundTripDelayConfigAPI),
    SUI_FN(RoundTripDelay, 67, GetFromTargetRoundTripDelayAnalyzerAPI),
    SUI_FN(RoundTripDelay, 67, SendToTargetRoundTripDelayConfigAPI),
    // FreqOffset, opcode 68
    SUI_FN(FreqOffset, 68, SendToTargetFreqOffsetConfigAPI),
    SUI_FN(FreqOffset, 68, GetFromTargetFreqOffsetResultAPI),
    SUI_FN(FreqOffset, 68, GetFromTargetFreqOffsetStatsAPI),
    SUI_FN(FreqOffset, 68, GetFromTargetFreqOffsetConfigAPI),
    SUI_FN(FreqOffset, 68, ResetFreqOffsetAPI),
    SUI_FN(FreqOffset, 68, SetFreqOffsetModeAPI),
    // SDT, opcode 70
    SUI_FN(SDT, 70, SendToTargetSDTConfigStructAPI),
    SUI_FN(SDT, 70, GetFromTargetSDTConfigStructAPI),
    SUI_FN(SDT, 70, GetFromTargetSDTStatsStructAPI),
};

#undef SUI_FN

using Registration = WORD (*)(void*, OpcodeEventCallback);

// The registration functions of the families above; each refuses while its family is not built.
const std::map<std::string, Registration> kRegistrations = {
    {"DS3", RegisterDS3OpcodeAPI},
    {"DS0", RegisterDS0OpcodeAPI},
    {"E0", RegisterE0OpcodeAPI},
    {"E1", RegisterE1OpcodeAPI},
    {"E3", RegisterE3OpcodeAPI},
    {"E4", RegisterE4OpcodeAPI},
    {"E123", RegisterE123OpcodeAPI},
    {"Sonet", RegisterSonetOpcodeAPI},
    {"STS3Mux", RegisterSTS3MuxOpcodeAPI},
    {"STS12Mux", RegisterSTS12MuxOpcodeAPI},
    {"STS48Mux", RegisterSTS48MuxOpcodeAPI},
    {"STS192Mux", RegisterSTS192MuxOpcodeAPI},
    {"M13Mux", RegisterM13MuxOpcodeAPI},
    {"PDHMux", RegisterPDHMuxOpcodeAPI},
    {"SDHMux", RegisterSDHMuxOpcodeAPI},
    {"Bits", RegisterBitsOpcodeAPI},
    {"Connector", RegisterConnectorOpcodeAPI},
    {"OCConnector", RegisterOCConnectorOpcodeAPI},
    {"STMConnector", RegisterSTMConnectorOpcodeAPI},
    {"Datacom", RegisterDatacomOpcodeAPI},
    {"Testcase", RegisterTestcaseOpcodeAPI},
    {"Logger", RegisterLoggerOpcodeAPI},
    {"EPMS", RegisterEPMSOpcodeAPI},
    {"AutoDetection", RegisterAutoDetectionOpcodeAPI},
    {"RoundTripDelay", RegisterRoundTripDelayOpcodeAPI},
    {"FreqOffset", RegisterFreqOffsetOpcodeAPI},
    {"SDT", RegisterSDTOpcodeAPI},
};

constexpr DWORD kRouteKey = 0x5252;

class FlatRequestTest : public testing::Test {
protected:
    FlatRequestTest() {
        m_manager.SetConnection(&connection);
        m_routeHandle = m_manager.Register(&FlatRequestTest::Route, this, CCallback::kSendDown,
                                           kRouteKey, 0, 0);
    }

    ~FlatRequestTest() override {
        m_manager.Unregister(m_routeHandle);
        m_manager.SetConnection(nullptr);
        ShutdownOpcodeManager();
    }

    // Every pending function answers 4 with the session as it is, with none, and with the
    // connection down; nothing goes out.
    void ExpectEveryPendingFunctionAnswersFour(const char* when) {
        for (bool connected : {true, false}) {
            connection.connected = connected;
            for (const FlatFunction& f : kFunctions) {
                EXPECT_EQ(f.call(&session), 4) << f.name << ", " << when;
                EXPECT_EQ(f.call(nullptr), 4) << f.name << " without a session, " << when;
            }
        }
        connection.connected = true;
        EXPECT_TRUE(requests.empty()) << when;
    }

    static bool Route(void* context, BYTE* buffer, DWORD count) {
        auto* self = static_cast<FlatRequestTest*>(context);
        const opwire::Message request = opwire::Decode(buffer, count & 0x3FFFFFFF);
        MessageBufferPool::Release(buffer);
        self->requests.push_back(request);
        for (const sim::Ds1Model::Out& out : self->ds1.Handle({request.header, request.payload})) {
            DWORD length = 0;
            OpcodeHeader* wire = opwire::Build(out.header, out.payload, length);
            CPermission permission;
            self->m_manager.OnReceive(&self->session, wire, &permission, length);
        }
        return true;
    }

    static int OnEvent(SessionHandle*, void*, DWORD, void*) { return 1; }

    COpcodeManager& m_manager = COpcodeManager::Instance();
    DWORD m_routeHandle = 0;
    opwire::FakeConnection connection;
    SessionHandle session{1, 1, kRouteKey, 0, 0};
    sim::Ds1Model ds1;
    std::vector<opwire::Message> requests;
};

TEST_F(FlatRequestTest, FunctionsOfFamiliesNotBuiltAnswerFourAndSendNothing) {
    ExpectEveryPendingFunctionAnswersFour("nothing registered");
}

TEST_F(FlatRequestTest, TheirRegistrationRefusesAndTheyStayAtFour) {
    for (const auto& [family, registration] : kRegistrations) {
        EXPECT_EQ(registration(this, &FlatRequestTest::OnEvent), 0) << family;
    }
    for (const FlatFunction& f : kFunctions) {
        EXPECT_TRUE(kRegistrations.contains(f.family)) << f.name;
        EXPECT_EQ(m_manager.GetOpcode(f.opcode), nullptr) << f.name;
    }
    ExpectEveryPendingFunctionAnswersFour("after their registration");
}

// Whatever else is registered under a family's number cannot serve its requests.
TEST_F(FlatRequestTest, AnObjectOfAnotherClassUnderTheNumberDoesNotServeTheFamily) {
    std::set<DWORD> numbers = {5};
    for (const FlatFunction& f : kFunctions) {
        numbers.insert(f.opcode);
    }
    for (DWORD number : numbers) {
        ASSERT_EQ(m_manager.registerOpcode(static_cast<WORD>(number), new CBaseOpcode(number),
                                           "ForeignOpcode"),
                  1)
            << number;
    }
    ExpectEveryPendingFunctionAnswersFour("foreign objects registered");
    DS1_CONNECTOR_CONFIG connector{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &connector, 1), 4);
    EXPECT_EQ(ResetDS1ResultsAPI(&session), 4);
    EXPECT_TRUE(requests.empty());
}

TEST_F(FlatRequestTest, RegisteredDs1AnswersThroughItsFunctionsWhileTheOthersStayAtFour) {
    ASSERT_EQ(RegisterDS1OpcodeAPI(this, &FlatRequestTest::OnEvent), 1);
    ExpectEveryPendingFunctionAnswersFour("DS1 registered");

    DS1_CONNECTOR_CONFIG connector{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &connector, 1), 1);
    EXPECT_EQ(connector.size, 16u);
    EXPECT_EQ(connector.version, 2);
    EXPECT_EQ(ResetDS1ResultsAPI(&session), 1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header.opc_n, 5u);
    EXPECT_EQ(requests[1].payload[4], 8) << "the reset command";

    // The family's own answers without a session or a connection: nothing goes out.
    EXPECT_EQ(ResetDS1ResultsAPI(nullptr), 2);
    connection.connected = false;
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &connector, 1), 2);
    connection.connected = true;
    EXPECT_EQ(requests.size(), 2u);
}

TEST(FlatRequestTable, NamesAreUniqueAndEachFamilyKeepsOneNumber) {
    std::set<std::string> names;
    std::map<std::string, DWORD> numbers;
    for (const FlatFunction& f : kFunctions) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        const auto [it, inserted] = numbers.emplace(f.family, f.opcode);
        EXPECT_EQ(it->second, f.opcode) << f.name;
    }
    // Spot values of the registry table.
    EXPECT_EQ(numbers.at("SDHMux"), 36u);
    EXPECT_EQ(numbers.at("OCConnector"), 66u);
    EXPECT_EQ(numbers.at("E0"), 42u);
}

// Struct ids name the data layer's records 0 to 222; no two records claim one.
TEST(PendingRecords, StructIdsAreInRangeAndClaimedOnce) {
    std::map<WORD, std::string> owner;
    auto claim = [&owner](const char* name, std::span<const WORD> ids) {
        for (WORD id : ids) {
            EXPECT_LE(id, kMaxStructId) << name;
            const auto [it, inserted] = owner.emplace(id, name);
            EXPECT_TRUE(inserted) << id << " claimed by " << it->second << " and " << name;
        }
    };
    for (const records::pending::PendingRecord& r : records::pending::kRecords) {
        claim(r.name, r.structIds);
    }
    for (const records::RecordDesc* desc : records::kDs1Records) {
        claim(desc->name, desc->structIds);
    }
    const records::RecordDesc& roundTrip = records::DescOf<ROUND_TRIP_DELAY_CONFIG>();
    claim(roundTrip.name, roundTrip.structIds);

    EXPECT_EQ(owner.at(207), "EC1_CONNECTOR_CONFIG");
    EXPECT_EQ(owner.at(119), "STM_MUX_CONFIG");
    EXPECT_EQ(owner.at(14), "DS0_TX_SIGNALING") << "the receive signalling shares the layout";
    EXPECT_EQ(owner.at(202), "ROUND_TRIP_DELAY_CONFIG");
}

} // namespace flat_request_test
