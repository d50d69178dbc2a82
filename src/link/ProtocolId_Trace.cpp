// The packet trace of the protocol-id layer: the ring of recorded frames, its decoded text and
// its timing table, and the files they are saved to.

#include "src/link/ProtocolId.h"

#include "platform/base/Clock.h"
#include "platform/base/SafeFile.h"
#include "src/core/Trace.h"
#include "src/link/LinkWire.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <unistd.h>
#include <vector>

namespace protocol_id_trace {

std::atomic<ProtocolId::OpcodeNameFn> g_opcodeName{nullptr};

// Appends one line as a slot of the log holds it: at most kLogSlotSize - 1 characters.
__attribute__((format(printf, 2, 3))) void AddLine(std::vector<std::string>& lines,
                                                   const char* format, ...) {
    char slot[ProtocolId::kLogSlotSize];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(slot, sizeof slot, format, args);
    va_end(args);
    if (n > 0) {
        lines.emplace_back(slot);
    }
}

void DecodeEntry(std::vector<std::string>& lines, int number, const ProtocolId::TraceEntry& e) {
    const BYTE* c = e.copy;
    const DWORD t = e.time;
    AddLine(lines,
            "---------------------------------------------------------------------------------"
            "------\n");
    AddLine(lines, "#%d  %02dd %02d:%02d:%02d:%03d %s   %d bytes\n", number,
            static_cast<int>(t / 86400000u), static_cast<int>((t / 1000u / 3600u) % 24u),
            static_cast<int>((t / 1000u / 60u) % 60u), static_cast<int>((t / 1000u) % 60u),
            static_cast<int>(t % 1000u),
            (e.direction & ProtocolId::kDirectionIn) != 0 ? "Rx   Host <---- Target"
                                                          : "Tx   Host ----> Target   ",
            static_cast<int>(e.size));
    AddLine(lines, "--- Protocol ID layer ---\n");
    const DWORD pidLength = c[ProtocolIdHeader::kOffLength];
    const BYTE protocol = c[ProtocolIdHeader::kOffProtocol];
    const WORD sequence = platform::LoadBe16(c + ProtocolIdHeader::kOffSequence);
    const char* format = protocol == wire::kProtocolSession
                             ? "HdrLen = %d ProtocolId = %d (Session) Sequence = %d\n"
                         : protocol == wire::kProtocolOpcode
                             ? "HdrLen = %d ProtocolId = %d (Opcode) Sequence = %d\n"
                             : "HdrLen = %d ProtocolId = %d (Undefined) Sequence = %d\n";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    AddLine(lines, format, static_cast<int>(pidLength), static_cast<int>(protocol),
            static_cast<int>(sequence));
#pragma GCC diagnostic pop
    // Header lengths come from the wire: decode a header only when it lies within the copy.
    if (pidLength >= e.size || protocol != wire::kProtocolOpcode ||
        pidLength + SessionHeader::kOffAckedSequence + 4 > ProtocolId::kTraceCopySize) {
        return;
    }
    const BYTE* s = c + pidLength;
    AddLine(lines, "--- Session layer ---\n");
    AddLine(lines,
            "HdrLen = %d  Session Id = %d ack = %d ackReq = %d SequenceId = %d AcknowledgeId = "
            "%d\n",
            static_cast<int>(s[SessionHeader::kOffLength]),
            static_cast<int>(s[SessionHeader::kOffSessionId]),
            (s[SessionHeader::kOffFlags] & SessionHeader::kFlagAck) != 0 ? 1 : 0,
            (s[SessionHeader::kOffFlags] & SessionHeader::kFlagAckRequest) != 0 ? 1 : 0,
            static_cast<int>(platform::LoadBe32(s + SessionHeader::kOffSequence)),
            static_cast<int>(platform::LoadBe32(s + SessionHeader::kOffAckedSequence)));
    const DWORD sessionLength = s[SessionHeader::kOffLength];
    if (pidLength + sessionLength >= e.size ||
        pidLength + sessionLength + OpcodeHeaderLayout::kSize > ProtocolId::kTraceCopySize) {
        return;
    }
    const BYTE* o = s + sessionLength;
    const DWORD opcode = platform::LoadBe32(o + OpcodeHeaderLayout::kOffOpcode);
    const ProtocolId::OpcodeNameFn lookup = g_opcodeName.load();
    const char* name = lookup != nullptr ? lookup(opcode) : nullptr;
    AddLine(lines, "--- Opcode layer ---\n");
    AddLine(lines, "length = %d status = %d Ack = %d opc_n = %d (%s)\n",
            static_cast<int>(platform::LoadBe16(o + OpcodeHeaderLayout::kOffLength)),
            static_cast<int>(o[OpcodeHeaderLayout::kOffStatus]),
            static_cast<int>(o[OpcodeHeaderLayout::kOffAck]), static_cast<int>(opcode),
            name != nullptr ? name : "");
    AddLine(lines, "index = %d bEncrypted = %d id = %d\n",
            static_cast<int>(platform::LoadBe16(o + OpcodeHeaderLayout::kOffIndex)),
            static_cast<int>(o[OpcodeHeaderLayout::kOffEncrypted]),
            static_cast<int>(platform::LoadBe16(o + OpcodeHeaderLayout::kOffId)));
}

// Session connect and disconnect frames carry the password (in its obscured form) behind their
// fixed part: the copy keeps its place but not its bytes. A watchdog reopen sends them while the
// trace runs.
void MaskPassword(BYTE* copy, std::size_t copied) {
    constexpr BYTE kConnectCode = 0;
    constexpr BYTE kDisconnectCode = 2;
    constexpr std::size_t kPasswordField = 7; // u16 length, u16 offset
    const std::size_t pid = copy[ProtocolIdHeader::kOffLength];
    if (copy[ProtocolIdHeader::kOffProtocol] != wire::kProtocolSession ||
        pid + kPasswordField + 4 > copied) {
        return;
    }
    const BYTE* command = copy + pid;
    if (command[0] != kConnectCode && command[0] != kDisconnectCode) {
        return;
    }
    const std::size_t length = platform::LoadBe16(command + kPasswordField);
    const std::size_t offset = platform::LoadBe16(command + kPasswordField + 2);
    for (std::size_t i = pid + offset; i < pid + offset + length && i < copied; ++i) {
        copy[i] = '*';
    }
}

} // namespace protocol_id_trace

void ProtocolId::SetOpcodeNameLookup(OpcodeNameFn lookup) {
    protocol_id_trace::g_opcodeName.store(lookup);
}

bool ProtocolId::EnableTrace(bool on, DWORD capacity) {
    std::lock_guard guard(m_traceLock);
    if (m_traceOn.load() == on) {
        return true;
    }
    if (!on) {
        m_traceOn.store(false);
        m_ring.reset();
        m_capacity = 0;
        m_writeIndex = 0;
        m_fillCount = 0;
        return true;
    }
    if (capacity == 0) {
        TraceMsg("ProtocolId: Error allocating memory");
        return false;
    }
    m_ring.reset(new (std::nothrow) TraceEntry[capacity]);
    if (!m_ring) {
        TraceMsg("ProtocolId: Error allocating memory");
        return false;
    }
    m_capacity = capacity;
    m_writeIndex = 0;
    m_fillCount = 0;
    m_traceOn.store(true);
    return true;
}

void ProtocolId::Record(BYTE direction, const BYTE* frame, DWORD size) {
    std::lock_guard guard(m_traceLock);
    if (!m_traceOn.load() || !m_ring || frame == nullptr) {
        return;
    }
    TraceEntry& e = m_ring[m_writeIndex];
    e.time = platform::MachineTickCount();
    e.size = size;
    e.direction = direction;
    // Only the frame's own bytes are kept; the rest of the copy stays zero.
    const std::size_t n = std::min<std::size_t>(size, kTraceCopySize);
    std::memset(e.copy, 0, sizeof e.copy);
    std::memcpy(e.copy, frame, n);
    protocol_id_trace::MaskPassword(e.copy, n);
    m_writeIndex = (m_writeIndex + 1) % m_capacity;
    if (m_fillCount < m_capacity) {
        ++m_fillCount;
    }
}

std::unique_ptr<ProtocolId::TraceEntry[]> ProtocolId::SnapshotLocked(DWORD& count) {
    count = 0;
    std::unique_ptr<TraceEntry[]> copy(new (std::nothrow) TraceEntry[m_capacity]);
    if (!copy) {
        return nullptr;
    }
    for (DWORD i = 0; i < m_capacity; ++i) {
        const TraceEntry& e = m_ring[(m_writeIndex + i) % m_capacity];
        if (e.size != 0) {
            copy[count++] = e;
        }
    }
    return copy;
}

std::vector<ProtocolId::TraceEntry> ProtocolId::Recorded() {
    std::lock_guard guard(m_traceLock);
    std::vector<TraceEntry> entries;
    if (!m_ring) {
        return entries;
    }
    DWORD count = 0;
    std::unique_ptr<TraceEntry[]> copy = SnapshotLocked(count);
    if (copy) {
        entries.assign(copy.get(), copy.get() + count);
    }
    return entries;
}

bool ProtocolId::GetLog(const char* title, std::string& text) {
    DWORD count = 0;
    DWORD capacity = 0;
    std::unique_ptr<TraceEntry[]> entries;
    {
        std::lock_guard guard(m_traceLock);
        if (!m_ring) {
            return false;
        }
        capacity = m_capacity;
        entries = SnapshotLocked(count);
    }
    if (!entries) {
        TraceMsg("ProtocolId:GetLog failed to allocate memory");
        return false;
    }
    std::vector<std::string> lines;
    if (title != nullptr) {
        protocol_id_trace::AddLine(lines, "%s\n", title);
    }
    for (DWORD i = 0; i < count; ++i) {
        protocol_id_trace::DecodeEntry(lines, static_cast<int>(i + 1), entries[i]);
    }
    const std::size_t slots = static_cast<std::size_t>(capacity) * kLogSlotsPerEntry;
    text.clear();
    for (std::size_t i = 0; i < lines.size() && i < slots; ++i) {
        text += lines[i];
    }
    return true;
}

std::string ProtocolId::TraceFileName(const char* name, const char* extension) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library's calendar text, "Tue Dec 15 13:43:14 2026\n": English names whatever the
    // locale the application runs under (strftime's names follow it).
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char stamp[64] = {};
    std::snprintf(stamp, sizeof stamp, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n",
                  kDays[(local.tm_wday % 7 + 7) % 7], kMonths[(local.tm_mon % 12 + 12) % 12],
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 1900 + local.tm_year);
    std::string fileName = stamp;
    fileName += name != nullptr ? name : "";
    fileName += extension != nullptr ? extension : "";
    for (char& ch : fileName) {
        if (ch == ' ' || ch == ':' || ch == '\n' || ch == '/' || ch == '\\' ||
            static_cast<unsigned char>(ch) < 0x20) {
            ch = '_';
        }
    }
    // No name may leave its folder or hide in it.
    if (!fileName.empty() && fileName[0] == '.') {
        fileName[0] = '_';
    }
    return fileName;
}

bool ProtocolId::WriteFile(const std::string& fileName, const std::string& text,
                           std::string* path) {
    // Created (or emptied) in the current directory.
    char folder[PATH_MAX];
    if (getcwd(folder, sizeof folder) == nullptr) {
        return false;
    }
    const std::string full = std::string(folder) + "/" + fileName;
    const platform::FileWriteResult written = platform::WriteFileSafely(full, text);
    if (path != nullptr) {
        *path = full;
    }
    return static_cast<bool>(written);
}

bool ProtocolId::SaveLog(const char* title, const char* name, std::string* path) {
    std::string text;
    if (!GetLog(title, text)) {
        return false;
    }
    return WriteFile(TraceFileName(name, ".log"), text, path);
}

bool ProtocolId::SaveTiming(bool received, bool sent, const char* name, std::string* path) {
    DWORD count = 0;
    std::unique_ptr<TraceEntry[]> entries;
    {
        std::lock_guard guard(m_traceLock);
        if (m_ring) {
            entries = SnapshotLocked(count);
        }
    }
    std::string text = "Time   Size\n";
    if (entries && count > 0) {
        const DWORD base = entries[0].time;
        char line[64];
        for (DWORD i = 0; i < count; ++i) {
            const TraceEntry& e = entries[i];
            const bool in = (e.direction & kDirectionIn) != 0;
            if (!(in ? received : sent)) {
                continue;
            }
            const DWORD offset = e.time - base;
            std::snprintf(line, sizeof line, "%u    0\n%u    %u\n%u    0\n", offset, offset, e.size,
                          offset);
            text += line;
        }
    }
    return WriteFile(TraceFileName(name, ".pkt"), text, path);
}
