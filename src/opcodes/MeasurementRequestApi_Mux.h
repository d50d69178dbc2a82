#pragma once
// Flat request functions of the multiplex families: each answers 4 while its family is not
// registered, otherwise what the family method of its name answers.

#include "platform/base/Types.h"
#include "src/opcodes/records/MuxRecords.h"

struct SessionHandle;

// STS3Mux, opcode 9, CSTS3MuxOpcode.
BYTE GetFromTargetSTS3MuxConfigAPI(SessionHandle* s, OC3_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTS3MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTS3MuxConfigAPI(SessionHandle* s, const OC3_MUX_CONFIG* source);

// STS12Mux, opcode 30, CSTS12MuxOpcode.
BYTE GetFromTargetSTS12MuxConfigAPI(SessionHandle* s, OC12_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTS12MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTS12MuxConfigAPI(SessionHandle* s, const OC12_MUX_CONFIG* source);

// STS48Mux, opcode 38, CSTS48MuxOpcode.
BYTE GetFromTargetSTS48MuxConfigAPI(SessionHandle* s, OC48_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTS48MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTS48MuxConfigAPI(SessionHandle* s, const OC48_MUX_CONFIG* source);

// STS192Mux, opcode 43, CSTS192MuxOpcode.
BYTE GetFromTargetSTS192MuxConfigAPI(SessionHandle* s, OC192_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTS192MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTS192MuxConfigAPI(SessionHandle* s, const OC192_MUX_CONFIG* source);

// M13Mux, opcode 10, CM13MuxOpcode.
BYTE SendToTargetM13GeneratorConfigAPI(SessionHandle* s, const DS3_M13_GENERATOR_CONFIG* source);
// Struct ids passed to the shared multiplex methods: M13 36, M13 E1 189.
BYTE GetFromTargetM13MuxConfigAPI(SessionHandle* s, M13MUX_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultM13MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetM13MuxConfigAPI(SessionHandle* s, const M13MUX_CONNECTOR_CONFIG* source);
BYTE GetFromTargetM13GeneratorConfigAPI(SessionHandle* s, DS3_M13_GENERATOR_CONFIG* dest,
                                        BYTE wait);
BYTE RestoreDefaultM13GeneratorConfigAPI(SessionHandle* s);
BYTE GetFromTargetM13MuxAnalyserConfigAPI(SessionHandle* s, M13_MUX_ANALYSER_CONFIG* dest,
                                          BYTE wait);
BYTE ResetM13MuxResultsAPI(SessionHandle* s);
BYTE ResetM13MuxHistoryAPI(SessionHandle* s);
BYTE GetFromTargetM13E1MuxConfigAPI(SessionHandle* s, M13MUX_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultM13E1MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetM13E1MuxConfigAPI(SessionHandle* s, const M13MUX_CONNECTOR_CONFIG* source);

// PDHMux, opcode 35, CPDHMuxOpcode.
// Struct ids passed to the shared multiplex methods: VT1.5 197, VC-11 93, VC-12 92, VT2 183.
BYTE RestoreDefaultVT15MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetVT15MuxConfigAPI(SessionHandle* s, const PDH_MUX_CONFIG* source);
BYTE GetFromTargetVT15MuxConfigAPI(SessionHandle* s, PDH_MUX_CONFIG* dest, BYTE wait);
BYTE GetFromTargetVC11MuxConfigAPI(SessionHandle* s, PDH_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultVC11MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetVC11MuxConfigAPI(SessionHandle* s, const PDH_MUX_CONFIG* source);
BYTE GetFromTargetVC12MuxConfigAPI(SessionHandle* s, PDH_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultVC12MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetVC12MuxConfigAPI(SessionHandle* s, const PDH_MUX_CONFIG* source);
BYTE GetFromTargetVT2MuxConfigAPI(SessionHandle* s, PDH_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultVT2MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetVT2MuxConfigAPI(SessionHandle* s, const PDH_MUX_CONFIG* source);

// SDHMux, opcode 36, CSDHMuxOpcode.
// Struct ids passed to the shared multiplex methods: STM-1 AU-3 95, AU-4 94; STM-4 AU-3 97,
// AU-4 96; STM-16 AU-3 99, AU-4 98; STM-64 AU-3 120, AU-4 119.
BYTE GetFromTargetSTM1AU3MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTM1AU3MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTM1AU3MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source);
BYTE GetFromTargetSTM1AU4MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTM1AU4MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTM1AU4MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source);
BYTE GetFromTargetSTM4AU3MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTM4AU3MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTM4AU3MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source);
BYTE GetFromTargetSTM4AU4MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTM4AU4MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTM4AU4MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source);
BYTE GetFromTargetSTM16AU3MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTM16AU3MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTM16AU3MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source);
BYTE GetFromTargetSTM16AU4MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTM16AU4MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTM16AU4MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source);
BYTE GetFromTargetSTM64AU3MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTM64AU3MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTM64AU3MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source);
BYTE GetFromTargetSTM64AU4MuxConfigAPI(SessionHandle* s, STM_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultSTM64AU4MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetSTM64AU4MuxConfigAPI(SessionHandle* s, const STM_MUX_CONFIG* source);
