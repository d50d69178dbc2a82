#include "src/opcodes/MeasurementRequestApi_Mux.h"

#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_mux {

// CSTS3MuxOpcode, opcode 9.
constexpr auto STS3MuxFamily = opcodes::NotBuiltRequest<9>;
// CSTS12MuxOpcode, opcode 30.
constexpr auto STS12MuxFamily = opcodes::NotBuiltRequest<30>;
// CSTS48MuxOpcode, opcode 38.
constexpr auto STS48MuxFamily = opcodes::NotBuiltRequest<38>;
// CSTS192MuxOpcode, opcode 43.
constexpr auto STS192MuxFamily = opcodes::NotBuiltRequest<43>;
// CM13MuxOpcode, opcode 10.
constexpr auto M13MuxFamily = opcodes::NotBuiltRequest<10>;
// CPDHMuxOpcode, opcode 35.
constexpr auto PDHMuxFamily = opcodes::NotBuiltRequest<35>;
// CSDHMuxOpcode, opcode 36.
constexpr auto SDHMuxFamily = opcodes::NotBuiltRequest<36>;

} // namespace measurement_request_api_mux

// STS3Mux
BYTE GetFromTargetSTS3MuxConfigAPI(SessionHandle*, OC3_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::STS3MuxFamily();
}
BYTE RestoreDefaultSTS3MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::STS3MuxFamily();
}
BYTE SendToTargetSTS3MuxConfigAPI(SessionHandle*, const OC3_MUX_CONFIG*) {
    return measurement_request_api_mux::STS3MuxFamily();
}

// STS12Mux
BYTE GetFromTargetSTS12MuxConfigAPI(SessionHandle*, OC12_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::STS12MuxFamily();
}
BYTE RestoreDefaultSTS12MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::STS12MuxFamily();
}
BYTE SendToTargetSTS12MuxConfigAPI(SessionHandle*, const OC12_MUX_CONFIG*) {
    return measurement_request_api_mux::STS12MuxFamily();
}

// STS48Mux
BYTE GetFromTargetSTS48MuxConfigAPI(SessionHandle*, OC48_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::STS48MuxFamily();
}
BYTE RestoreDefaultSTS48MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::STS48MuxFamily();
}
BYTE SendToTargetSTS48MuxConfigAPI(SessionHandle*, const OC48_MUX_CONFIG*) {
    return measurement_request_api_mux::STS48MuxFamily();
}

// STS192Mux
BYTE GetFromTargetSTS192MuxConfigAPI(SessionHandle*, OC192_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::STS192MuxFamily();
}
BYTE RestoreDefaultSTS192MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::STS192MuxFamily();
}
BYTE SendToTargetSTS192MuxConfigAPI(SessionHandle*, const OC192_MUX_CONFIG*) {
    return measurement_request_api_mux::STS192MuxFamily();
}

// M13Mux
BYTE SendToTargetM13GeneratorConfigAPI(SessionHandle*, const DS3_M13_GENERATOR_CONFIG*) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE GetFromTargetM13MuxConfigAPI(SessionHandle*, M13MUX_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE RestoreDefaultM13MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE SendToTargetM13MuxConfigAPI(SessionHandle*, const M13MUX_CONNECTOR_CONFIG*) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE GetFromTargetM13GeneratorConfigAPI(SessionHandle*, DS3_M13_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE RestoreDefaultM13GeneratorConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE GetFromTargetM13MuxAnalyserConfigAPI(SessionHandle*, M13_MUX_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE ResetM13MuxResultsAPI(SessionHandle*) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE ResetM13MuxHistoryAPI(SessionHandle*) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE GetFromTargetM13E1MuxConfigAPI(SessionHandle*, M13MUX_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE RestoreDefaultM13E1MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::M13MuxFamily();
}
BYTE SendToTargetM13E1MuxConfigAPI(SessionHandle*, const M13MUX_CONNECTOR_CONFIG*) {
    return measurement_request_api_mux::M13MuxFamily();
}

// PDHMux
BYTE RestoreDefaultVT15MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE SendToTargetVT15MuxConfigAPI(SessionHandle*, const PDH_MUX_CONFIG*) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE GetFromTargetVT15MuxConfigAPI(SessionHandle*, PDH_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE GetFromTargetVC11MuxConfigAPI(SessionHandle*, PDH_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE RestoreDefaultVC11MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE SendToTargetVC11MuxConfigAPI(SessionHandle*, const PDH_MUX_CONFIG*) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE GetFromTargetVC12MuxConfigAPI(SessionHandle*, PDH_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE RestoreDefaultVC12MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE SendToTargetVC12MuxConfigAPI(SessionHandle*, const PDH_MUX_CONFIG*) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE GetFromTargetVT2MuxConfigAPI(SessionHandle*, PDH_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE RestoreDefaultVT2MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::PDHMuxFamily();
}
BYTE SendToTargetVT2MuxConfigAPI(SessionHandle*, const PDH_MUX_CONFIG*) {
    return measurement_request_api_mux::PDHMuxFamily();
}

// SDHMux
BYTE GetFromTargetSTM1AU3MuxConfigAPI(SessionHandle*, STM_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE RestoreDefaultSTM1AU3MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE SendToTargetSTM1AU3MuxConfigAPI(SessionHandle*, const STM_MUX_CONFIG*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE GetFromTargetSTM1AU4MuxConfigAPI(SessionHandle*, STM_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE RestoreDefaultSTM1AU4MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE SendToTargetSTM1AU4MuxConfigAPI(SessionHandle*, const STM_MUX_CONFIG*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE GetFromTargetSTM4AU3MuxConfigAPI(SessionHandle*, STM_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE RestoreDefaultSTM4AU3MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE SendToTargetSTM4AU3MuxConfigAPI(SessionHandle*, const STM_MUX_CONFIG*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE GetFromTargetSTM4AU4MuxConfigAPI(SessionHandle*, STM_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE RestoreDefaultSTM4AU4MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE SendToTargetSTM4AU4MuxConfigAPI(SessionHandle*, const STM_MUX_CONFIG*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE GetFromTargetSTM16AU3MuxConfigAPI(SessionHandle*, STM_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE RestoreDefaultSTM16AU3MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE SendToTargetSTM16AU3MuxConfigAPI(SessionHandle*, const STM_MUX_CONFIG*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE GetFromTargetSTM16AU4MuxConfigAPI(SessionHandle*, STM_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE RestoreDefaultSTM16AU4MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE SendToTargetSTM16AU4MuxConfigAPI(SessionHandle*, const STM_MUX_CONFIG*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE GetFromTargetSTM64AU3MuxConfigAPI(SessionHandle*, STM_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE RestoreDefaultSTM64AU3MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE SendToTargetSTM64AU3MuxConfigAPI(SessionHandle*, const STM_MUX_CONFIG*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE GetFromTargetSTM64AU4MuxConfigAPI(SessionHandle*, STM_MUX_CONFIG*, BYTE) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE RestoreDefaultSTM64AU4MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
BYTE SendToTargetSTM64AU4MuxConfigAPI(SessionHandle*, const STM_MUX_CONFIG*) {
    return measurement_request_api_mux::SDHMuxFamily();
}
