#pragma once
// The six configuration-only multiplex families: the SONET multiplexes of OC-3, OC-12, OC-48 and
// OC-192 (5-byte head, one record each), the SDH multiplex (eight records of one layout) and the
// low-order multiplex (four records of one layout), both naming the record in the 9-byte head's
// parameter. Each has command 0 get, 1 set, 2 restore the default, and event 1; their
// differences are one row of data each.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/MuxRecords.h"

class CConfigMuxOpcode : public CMeasurementOpcode {
public:
    enum : BYTE { kGet = 0, kSet = 1, kRestore = 2, kEvent = 1 };

    // One family's row.
    struct Row {
        DWORD opcode;
        const char* name;
        int right;
        DWORD headSize;
        const records::RecordDesc* record;
        WORD structId; // kIdFromParameter in the 9-byte-head families
        std::span<const CommandEntry> commands;
        std::span<const EventEntry> events;
    };
    static std::span<const Row> Rows();

    std::span<const CommandEntry> CommandTable() const { return m_row.commands; }

protected:
    CConfigMuxOpcode(const Row& row, void* owner, OpcodeEventCallback callback);

    BYTE GetConfig(SessionHandle* s, void* dest, DWORD structId, BYTE wait);
    BYTE SendConfig(SessionHandle* s, const void* source, DWORD structId);
    BYTE RestoreConfig(SessionHandle* s, DWORD structId);

    // The row of `opcode` (one of the six).
    static const Row& RowOf(DWORD opcode);

private:
    const Row& m_row;
};

class CSTS3MuxOpcode : public CConfigMuxOpcode {
public:
    static constexpr DWORD kOpcode = 9;
    static constexpr const char* kName = "STS3MuxOpcode";
    CSTS3MuxOpcode(void* owner, OpcodeEventCallback callback);
    BYTE GetFromTargetSTS3MuxConfig(SessionHandle* s, OC3_MUX_CONFIG* dest, BYTE wait);
    BYTE SendToTargetSTS3MuxConfig(SessionHandle* s, const OC3_MUX_CONFIG* source);
    BYTE RestoreDefaultSTS3MuxConfig(SessionHandle* s);
};

class CSTS12MuxOpcode : public CConfigMuxOpcode {
public:
    static constexpr DWORD kOpcode = 30;
    static constexpr const char* kName = "STS12MuxOpcode";
    CSTS12MuxOpcode(void* owner, OpcodeEventCallback callback);
    BYTE GetFromTargetSTS12MuxConfig(SessionHandle* s, OC12_MUX_CONFIG* dest, BYTE wait);
    BYTE SendToTargetSTS12MuxConfig(SessionHandle* s, const OC12_MUX_CONFIG* source);
    BYTE RestoreDefaultSTS12MuxConfig(SessionHandle* s);
};

class CSTS48MuxOpcode : public CConfigMuxOpcode {
public:
    static constexpr DWORD kOpcode = 38;
    static constexpr const char* kName = "STS48MuxOpcode";
    CSTS48MuxOpcode(void* owner, OpcodeEventCallback callback);
    BYTE GetFromTargetSTS48MuxConfig(SessionHandle* s, OC48_MUX_CONFIG* dest, BYTE wait);
    BYTE SendToTargetSTS48MuxConfig(SessionHandle* s, const OC48_MUX_CONFIG* source);
    BYTE RestoreDefaultSTS48MuxConfig(SessionHandle* s);
};

class CSTS192MuxOpcode : public CConfigMuxOpcode {
public:
    static constexpr DWORD kOpcode = 43;
    static constexpr const char* kName = "STS192MuxOpcode";
    CSTS192MuxOpcode(void* owner, OpcodeEventCallback callback);
    BYTE GetFromTargetSTS192MuxConfig(SessionHandle* s, OC192_MUX_CONFIG* dest, BYTE wait);
    BYTE SendToTargetSTS192MuxConfig(SessionHandle* s, const OC192_MUX_CONFIG* source);
    BYTE RestoreDefaultSTS192MuxConfig(SessionHandle* s);
};

// `structId`: 94 STM-1 AU-4, 95 STM-1 AU-3, 96 STM-4 AU-4, 97 STM-4 AU-3, 98 STM-16 AU-4,
// 99 STM-16 AU-3, 119 STM-64 AU-4, 120 STM-64 AU-3.
class CSDHMuxOpcode : public CConfigMuxOpcode {
public:
    static constexpr DWORD kOpcode = 36;
    static constexpr const char* kName = "SDHMuxOpcode";
    CSDHMuxOpcode(void* owner, OpcodeEventCallback callback);
    BYTE GetFromTargetMuxConfig(SessionHandle* s, STM_MUX_CONFIG* dest, DWORD structId, BYTE wait);
    BYTE SendToTargetMuxConfig(SessionHandle* s, const STM_MUX_CONFIG* source, DWORD structId);
    BYTE RestoreDefaultMuxConfig(SessionHandle* s, DWORD structId);
};

// `structId`: 197 VT1.5, 183 VT2, 93 VC-11, 92 VC-12.
class CPDHMuxOpcode : public CConfigMuxOpcode {
public:
    static constexpr DWORD kOpcode = 35;
    static constexpr const char* kName = "PDHMuxOpcode";
    CPDHMuxOpcode(void* owner, OpcodeEventCallback callback);
    BYTE GetFromTargetMuxConfig(SessionHandle* s, PDH_MUX_CONFIG* dest, DWORD structId, BYTE wait);
    BYTE SendToTargetMuxConfig(SessionHandle* s, const PDH_MUX_CONFIG* source, DWORD structId);
    BYTE RestoreDefaultMuxConfig(SessionHandle* s, DWORD structId);
};
