#pragma once
// The first layer above the transport: puts the 4-byte protocol-id header in front of every frame
// sent and routes every frame received to the upper layer of its protocol id. While the packet
// trace is on, it records the first bytes of every frame that passes.

#include "src/core/CCallback.h"
#include "src/link/CBaseNetStack.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ProtocolId : public CCallback, public CBaseNetStack {
public:
    // Bytes of each frame the trace keeps: protocol-id, session and opcode headers.
    static constexpr std::size_t kTraceCopySize = 42;
    static constexpr BYTE kDirectionIn = 0x01;
    static constexpr BYTE kDirectionOut = 0x02;
    // Each line of the decoded trace is held in a slot of this size (terminator included).
    static constexpr std::size_t kLogSlotSize = 132;
    static constexpr std::size_t kLogSlotsPerEntry = 10;

    struct TraceEntry {
        DWORD time = 0;
        DWORD size = 0;
        BYTE direction = 0;
        BYTE copy[kTraceCopySize] = {};
    };

    // Gives the name of an opcode number for the decoded trace (the opcode manager installs it).
    using OpcodeNameFn = const char* (*)(DWORD opcode);
    static void SetOpcodeNameLookup(OpcodeNameFn lookup);

    ProtocolId();
    ~ProtocolId() override;

    // `data` points at the upper protocol's data, with at least 4 bytes of room in front.
    static bool Send(ProtocolId* layer, BYTE* data, DWORD length, BYTE protocolId);
    // `frame` points at the protocol-id header; `length` counts the whole frame.
    static bool OnReceive(void* layer, BYTE* frame, DWORD length);

    WORD SendSequence() const { return m_sendSequence.load(); }

    // Packet trace.
    bool EnableTrace(bool on, DWORD capacity);
    bool IsTraceOn() const { return m_traceOn.load(); }
    // The recorded entries, oldest first (empty without a ring). The password of a session
    // connect or disconnect frame is masked in its copy.
    std::vector<TraceEntry> Recorded();
    // The decoded text of the recorded frames, oldest first; false when the trace has no ring.
    bool GetLog(const char* title, std::string& text);
    // Write the decoded text (.log) or the timing table (.pkt) into the log folder; the file name
    // is built from the current local time and `name`. `path`, when given, receives the file.
    bool SaveLog(const char* title, const char* name, std::string* path = nullptr);
    bool SaveTiming(bool received, bool sent, const char* name, std::string* path = nullptr);

    // The file name for `name` and extension at the current local time, blanks and colons (and
    // anything that could leave the folder) replaced by '_'.
    static std::string TraceFileName(const char* name, const char* extension);

private:
    void Record(BYTE direction, const BYTE* frame, DWORD size);
    // Copies the recorded entries, oldest first, under the trace lock.
    std::unique_ptr<TraceEntry[]> SnapshotLocked(DWORD& count);
    bool WriteFile(const std::string& fileName, const std::string& text, std::string* path);

    std::atomic<WORD> m_sendSequence{0};

    // Recording, switching off and reading all take this lock, so the ring is never freed under
    // a recording thread.
    std::mutex m_traceLock;
    std::atomic<bool> m_traceOn{false};
    std::unique_ptr<TraceEntry[]> m_ring;
    DWORD m_capacity = 0;
    DWORD m_writeIndex = 0;
    DWORD m_fillCount = 0;
};
