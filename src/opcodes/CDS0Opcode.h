#pragma once
// The DS0 family (opcode 25): the 64 kbit/s channel test inside a DS1 frame (24 timeslots): channel
// generator and analyser, transmitted and received signalling, and the data received per timeslot.

#include "src/opcodes/ChannelTestCommands.h"
#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/Ds0E0Records.h"

class CDS0Opcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 25;
    static constexpr int kRight = 10;
    static constexpr const char* kName = "DS0Opcode";

    CDS0Opcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetDS0GeneratorConfig(SessionHandle* s, DS0_GENERATOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetDS0GeneratorConfig(SessionHandle* s, const DS0_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultDS0GeneratorConfig(SessionHandle* s);
    BYTE GetFromTargetDS0AnalyzerConfig(SessionHandle* s, DS0_ANALYSER_CONFIG* dest, BYTE wait);
    BYTE SendToTargetDS0AnalyzerConfig(SessionHandle* s, const DS0_ANALYSER_CONFIG* source);
    // `selector` 1 reads the transmit signalling (command 7), any other value the receive
    // signalling (command 9); both answers have the one signalling layout.
    BYTE GetFromTargetSignaling(SessionHandle* s, DS0_TX_SIGNALING* dest, BYTE selector, BYTE wait);
    BYTE SendToTargetDS0TxSignaling(SessionHandle* s, const DS0_TX_SIGNALING* source);
    BYTE GetFromTargetDS0RxData(SessionHandle* s, DS0_RX_DATA* dest, BYTE wait);

    using enum channel_test::Command;

    static std::span<const EventEntry> Events();
    static std::span<const CommandEntry> Commands();
};
