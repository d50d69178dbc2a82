#pragma once
// The E0 family (opcode 42): the 64 kbit/s channel test inside an E1 frame (32 timeslots): channel
// generator and analyser, transmitted and received signalling, and the data received per timeslot.

#include "src/opcodes/ChannelTestCommands.h"
#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/Ds0E0Records.h"

class CE0Opcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 42;
    static constexpr int kRight = 34;
    static constexpr const char* kName = "E0Opcode";

    CE0Opcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetE0GeneratorConfig(SessionHandle* s, E0_GENERATOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE0GeneratorConfig(SessionHandle* s, const E0_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultE0GeneratorConfig(SessionHandle* s);
    BYTE GetFromTargetE0AnalyzerConfig(SessionHandle* s, E0_ANALYSER_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE0AnalyzerConfig(SessionHandle* s, const E0_ANALYSER_CONFIG* source);
    // `selector` 1 reads the transmit signalling (command 7), any other value the receive
    // signalling (command 9); both answers have the one signalling layout.
    BYTE GetFromTargetSignaling(SessionHandle* s, E0_TX_SIGNALING* dest, BYTE selector, BYTE wait);
    BYTE SendToTargetE0TxSignaling(SessionHandle* s, const E0_TX_SIGNALING* source);
    BYTE GetFromTargetE0RxData(SessionHandle* s, E0_RX_DATA* dest, BYTE wait);

    using enum channel_test::Command;

    static std::span<const EventEntry> Events();
    static std::span<const CommandEntry> Commands();
};
