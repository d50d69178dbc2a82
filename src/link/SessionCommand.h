#pragma once
// The session commands (protocol 1): open a session (connect), close it (disconnect), tell the
// target the session's acknowledgement settings, two text commands, and the keep-alive. Also
// answers the target's echo requests.

#include "src/core/CCallback.h"
#include "src/link/CBaseNetStack.h"
#include "src/link/LinkWire.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class SessionCommand : public CCallback, public CBaseNetStack {
public:
    // Request and reply codes.
    static constexpr BYTE kConnect = 0;
    static constexpr BYTE kConnectReply = 1;
    static constexpr BYTE kDisconnect = 2;
    static constexpr BYTE kSessionInfo = 3;
    static constexpr BYTE kEchoRequest = 4;
    static constexpr BYTE kSettings = 5;
    static constexpr BYTE kSettingsReply = 6;
    static constexpr BYTE kText7 = 7;
    static constexpr BYTE kText7Reply = 8;
    static constexpr BYTE kText9 = 9;
    static constexpr BYTE kText9Reply = 10;
    static constexpr BYTE kKeepAlive = 12;
    static constexpr BYTE kNoRequest = 14;
    static constexpr BYTE kResultSettingsOk = 9;
    static constexpr BYTE kResultSettingsFailed = 10;
    static constexpr DWORD kEchoLength = 12;

    SessionCommand();
    ~SessionCommand() override;

    // `hostAddress` is the host's IPv4 address in network byte order. The
    // password goes on the wire only in its obscured form and is never traced.
    SessionHandle* Connect(DWORD routeKey, DWORD hostAddress, WORD hostPort, const char* userName,
                           const char* password, const char* computerName, const char* clientName,
                           BYTE byte11, BYTE byte12, BYTE clientByte, BYTE clientFlag,
                           DWORD sessionParameter, BYTE* replyCode);
    // Both free the handle; the caller has cleared every other pointer to it first.
    bool Disconnect(const char* userName, const char* password);
    bool DropSession();
    bool SendSettings(BYTE defaultAckRequest, DWORD retryCount, DWORD timeoutMs);
    bool SendTextCommand7(const char* text1, const char* text2);
    bool SendTextCommand9(const char* text1, const char* text2);
    bool KeepAlive();
    // The keep-alive with its own tries and time-out per try (the link check's). `asked`, when
    // given, tells whether it was sent at all: another command that held the layer through the
    // check's tries keeps it from going.
    bool KeepAlive(DWORD attempts, DWORD tryMs, bool* asked = nullptr);
    // The link-up byte the text commands (7 and 9) go by: while it reads 0 they are refused, also
    // one that was asked as the link was found lost. The keep-alive and the session's reopen,
    // which must go while the link is down, do not go by it.
    void SetTextGate(const std::atomic<BYTE>* up) { m_textGate.store(up); }

    // The acknowledged send of every command but disconnect. `frame` is a pool buffer position
    // with room for the lower headers in front; the buffer is always consumed.
    bool SendCommand(BYTE* frame, DWORD length, bool withRetries);
    bool SendCommand(BYTE* frame, DWORD length, DWORD attempts, DWORD tryMs, bool* armed = nullptr,
                     const std::atomic<BYTE>* gate = nullptr);
    static bool OnReceive(void* layer, BYTE* frame, DWORD length);

    SessionHandle* GetSessionHandle() const;
    BYTE GetResult() const { return m_result.load(); }
    BYTE GetAssignedSessionId() const { return m_assignedSessionId.load(); }
    BYTE GetPending() const { return m_pending.load(); }
    // Counts into `*count` every frame this layer takes from the unit (a reply to the command
    // awaited, an echo request, a session notice); a reply nothing awaits is not counted. Null:
    // nothing is counted.
    void SetTakenFrameCount(std::atomic<std::uint64_t>* count) { m_taken.store(count); }

    // The obscured form of a password character of a text of `length` characters.
    static BYTE Obscure(BYTE ch, std::size_t length) { return static_cast<BYTE>(ch ^ length); }

private:
    // A zero-filled frame in a new pool buffer behind the lower headers' room; null when no
    // buffer is free or `length` does not fit.
    BYTE* NewFrame(DWORD length);
    struct Text {
        const char* text;
        bool obscured;
        // Where the text's 16-bit length field sits; its offset field follows.
        DWORD fieldOffset;
    };
    // A frame of a fixed part and texts written behind it one after the other.
    BYTE* BuildTextFrame(DWORD fixedLength, const Text* texts, std::size_t count, DWORD& length);
    bool SendText(BYTE code, const char* text1, const char* text2);
    // The current session's id; false without a session.
    bool CurrentSessionId(BYTE& sessionId) const;

    std::atomic<BYTE> m_result{0};
    std::atomic<BYTE> m_assignedSessionId{0};
    // The watchdog's keep-alive runs on its own thread while the data layer may disconnect:
    // the handle is read and replaced under this lock.
    mutable std::mutex m_handleLock;
    std::unique_ptr<SessionHandle> m_handle;
    // Handles of closed sessions, kept while the layer lives: a request or a received message
    // under way on another thread may still hold one when the watchdog reopens the session.
    std::vector<std::unique_ptr<SessionHandle>> m_retired;
    std::atomic<BYTE> m_pending{kNoRequest};
    std::atomic<std::atomic<std::uint64_t>*> m_taken{nullptr};
    std::atomic<const std::atomic<BYTE>*> m_textGate{nullptr};
};
