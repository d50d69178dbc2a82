#include "src/opcodes/MeasurementRequestApi_Mux.h"

#include "src/opcodes/CM13MuxOpcode.h"
#include "src/opcodes/CMuxOpcodes.h"
#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_mux {

template <typename Family, typename Call> BYTE Mux(Call call) {
    return opcodes::WithFamily<Family>(call);
}

template <typename Call> BYTE Sts3(Call call) {
    return Mux<CSTS3MuxOpcode>(call);
}
template <typename Call> BYTE Sts12(Call call) {
    return Mux<CSTS12MuxOpcode>(call);
}
template <typename Call> BYTE Sts48(Call call) {
    return Mux<CSTS48MuxOpcode>(call);
}
template <typename Call> BYTE Sts192(Call call) {
    return Mux<CSTS192MuxOpcode>(call);
}
template <typename Call> BYTE M13(Call call) {
    return Mux<CM13MuxOpcode>(call);
}
template <typename Call> BYTE Pdh(Call call) {
    return Mux<CPDHMuxOpcode>(call);
}
template <typename Call> BYTE Sdh(Call call) {
    return Mux<CSDHMuxOpcode>(call);
}

} // namespace measurement_request_api_mux

BYTE GetFromTargetSTS3MuxConfigAPI(SessionHandle* s, OC3_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sts3(
        [&](CSTS3MuxOpcode& f) { return f.GetFromTargetSTS3MuxConfig(s, dest, wait); });
}
BYTE RestoreDefaultSTS3MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sts3(
        [&](CSTS3MuxOpcode& f) { return f.RestoreDefaultSTS3MuxConfig(s); });
}
BYTE SendToTargetSTS3MuxConfigAPI(SessionHandle* s, const OC3_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sts3(
        [&](CSTS3MuxOpcode& f) { return f.SendToTargetSTS3MuxConfig(s, source); });
}

BYTE GetFromTargetSTS12MuxConfigAPI(SessionHandle* s, OC12_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sts12(
        [&](CSTS12MuxOpcode& f) { return f.GetFromTargetSTS12MuxConfig(s, dest, wait); });
}
BYTE RestoreDefaultSTS12MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sts12(
        [&](CSTS12MuxOpcode& f) { return f.RestoreDefaultSTS12MuxConfig(s); });
}
BYTE SendToTargetSTS12MuxConfigAPI(SessionHandle* s, const OC12_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sts12(
        [&](CSTS12MuxOpcode& f) { return f.SendToTargetSTS12MuxConfig(s, source); });
}

BYTE GetFromTargetSTS48MuxConfigAPI(SessionHandle* s, OC48_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sts48(
        [&](CSTS48MuxOpcode& f) { return f.GetFromTargetSTS48MuxConfig(s, dest, wait); });
}
BYTE RestoreDefaultSTS48MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sts48(
        [&](CSTS48MuxOpcode& f) { return f.RestoreDefaultSTS48MuxConfig(s); });
}
BYTE SendToTargetSTS48MuxConfigAPI(SessionHandle* s, const OC48_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sts48(
        [&](CSTS48MuxOpcode& f) { return f.SendToTargetSTS48MuxConfig(s, source); });
}

BYTE GetFromTargetSTS192MuxConfigAPI(SessionHandle* s, OC192_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sts192(
        [&](CSTS192MuxOpcode& f) { return f.GetFromTargetSTS192MuxConfig(s, dest, wait); });
}
BYTE RestoreDefaultSTS192MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sts192(
        [&](CSTS192MuxOpcode& f) { return f.RestoreDefaultSTS192MuxConfig(s); });
}
BYTE SendToTargetSTS192MuxConfigAPI(SessionHandle* s, const OC192_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sts192(
        [&](CSTS192MuxOpcode& f) { return f.SendToTargetSTS192MuxConfig(s, source); });
}

BYTE SendToTargetM13GeneratorConfigAPI(SessionHandle* s, const DS3_M13_GENERATOR_CONFIG* source) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.SendToTargetM13GeneratorConfig(s, source); });
}
BYTE GetFromTargetM13MuxConfigAPI(SessionHandle* s, M13MUX_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 36, wait); });
}
BYTE RestoreDefaultM13MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 36); });
}
BYTE SendToTargetM13MuxConfigAPI(SessionHandle* s, const M13MUX_CONNECTOR_CONFIG* source) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 36); });
}
BYTE GetFromTargetM13GeneratorConfigAPI(SessionHandle* s, DS3_M13_GENERATOR_CONFIG* dest,
                                        BYTE wait) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.GetFromTargetM13GeneratorConfig(s, dest, wait); });
}
BYTE RestoreDefaultM13GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.RestoreDefaultM13GeneratorConfig(s); });
}
BYTE GetFromTargetM13MuxAnalyserConfigAPI(SessionHandle* s, M13_MUX_ANALYSER_CONFIG* dest,
                                          BYTE wait) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.GetFromTargetM13MuxAnalyserConfig(s, dest, wait); });
}
BYTE ResetM13MuxResultsAPI(SessionHandle* s) {
    return measurement_request_api_mux::M13([&](CM13MuxOpcode& f) { return f.ResetResults(s); });
}
BYTE ResetM13MuxHistoryAPI(SessionHandle* s) {
    return measurement_request_api_mux::M13([&](CM13MuxOpcode& f) { return f.ResetHistory(s); });
}
BYTE GetFromTargetM13E1MuxConfigAPI(SessionHandle* s, M13MUX_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 189, wait); });
}
BYTE RestoreDefaultM13E1MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 189); });
}
BYTE SendToTargetM13E1MuxConfigAPI(SessionHandle* s, const M13MUX_CONNECTOR_CONFIG* source) {
    return measurement_request_api_mux::M13(
        [&](CM13MuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 189); });
}

BYTE RestoreDefaultVT15MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 197); });
}
BYTE SendToTargetVT15MuxConfigAPI(SessionHandle* s, const PDH_MUX_CONFIG* source) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 197); });
}
BYTE GetFromTargetVT15MuxConfigAPI(SessionHandle* s, PDH_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 197, wait); });
}
BYTE GetFromTargetVC11MuxConfigAPI(SessionHandle* s, PDH_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 93, wait); });
}
BYTE RestoreDefaultVC11MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 93); });
}
BYTE SendToTargetVC11MuxConfigAPI(SessionHandle* s, const PDH_MUX_CONFIG* source) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 93); });
}
BYTE GetFromTargetVC12MuxConfigAPI(SessionHandle* s, PDH_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 92, wait); });
}
BYTE RestoreDefaultVC12MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 92); });
}
BYTE SendToTargetVC12MuxConfigAPI(SessionHandle* s, const PDH_MUX_CONFIG* source) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 92); });
}
BYTE GetFromTargetVT2MuxConfigAPI(SessionHandle* s, PDH_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 183, wait); });
}
BYTE RestoreDefaultVT2MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 183); });
}
BYTE SendToTargetVT2MuxConfigAPI(SessionHandle* s, const PDH_MUX_CONFIG* source) {
    return measurement_request_api_mux::Pdh(
        [&](CPDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 183); });
}

BYTE GetFromTargetSTM1AU3MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 95, wait); });
}
BYTE RestoreDefaultSTM1AU3MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 95); });
}
BYTE SendToTargetSTM1AU3MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 95); });
}
BYTE GetFromTargetSTM1AU4MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 94, wait); });
}
BYTE RestoreDefaultSTM1AU4MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 94); });
}
BYTE SendToTargetSTM1AU4MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 94); });
}
BYTE GetFromTargetSTM4AU3MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 97, wait); });
}
BYTE RestoreDefaultSTM4AU3MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 97); });
}
BYTE SendToTargetSTM4AU3MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 97); });
}
BYTE GetFromTargetSTM4AU4MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 96, wait); });
}
BYTE RestoreDefaultSTM4AU4MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 96); });
}
BYTE SendToTargetSTM4AU4MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 96); });
}
BYTE GetFromTargetSTM16AU3MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 99, wait); });
}
BYTE RestoreDefaultSTM16AU3MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 99); });
}
BYTE SendToTargetSTM16AU3MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 99); });
}
BYTE GetFromTargetSTM16AU4MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 98, wait); });
}
BYTE RestoreDefaultSTM16AU4MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 98); });
}
BYTE SendToTargetSTM16AU4MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 98); });
}
BYTE GetFromTargetSTM64AU3MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 120, wait); });
}
BYTE RestoreDefaultSTM64AU3MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 120); });
}
BYTE SendToTargetSTM64AU3MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 120); });
}
BYTE GetFromTargetSTM64AU4MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.GetFromTargetMuxConfig(s, dest, 119, wait); });
}
BYTE RestoreDefaultSTM64AU4MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.RestoreDefaultMuxConfig(s, 119); });
}
BYTE SendToTargetSTM64AU4MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source) {
    return measurement_request_api_mux::Sdh(
        [&](CSDHMuxOpcode& f) { return f.SendToTargetMuxConfig(s, source, 119); });
}
