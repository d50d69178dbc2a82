#pragma once
// The host half of every object-model object: registers the members, asks the target for values,
// hands it a requested value, waits for the answers with a time-out, takes the target's messages
// and refreshes its polled members when the manager's polling pass reaches it.

#include "platform/base/Sync.h"
#include "src/core/objmodel/RkClassInfoH.h"
#include "src/core/objmodel/RkObjectC.h"

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <string>

class ObjectManagerH;
class RkObjectH;

class RkObjectObserver {
public:
    virtual ~RkObjectObserver() = default;
    virtual void OnObjectChanged(RkObjectH& object) = 0;
};

inline constexpr WORD kDefaultObjectTimeoutMs = 4000;

class RkObjectH : public RkObjectC {
public:
    RkObjectH();
    ~RkObjectH() override;

    ObjectManagerC* Attach(ObjectManagerC* manager) override;
    // Asks the target for values: mode 1 for everything, otherwise the queried parts (or, with
    // noWait, the polled members). True when the last error is 0 afterwards.
    virtual bool Request(bool noWait, BYTE mode);
    virtual bool RequestAll(bool noWait) { return Request(noWait, 1); }
    // Sends the one requested value that changed and waits for the answer.
    virtual bool Commit();
    // One message from the target; the buffer becomes the object's, which returns it.
    virtual void Receive(BYTE* buffer, WORD size);
    virtual void NotifyObserver();
    virtual void ClearObserver() { SetObserver(nullptr); }
    // The text form: appends the object's lines to `text`, each field followed by `separator`
    // ("," gives comma-separated lines; anything else pads the fields to their columns).
    virtual void ToText(std::string separator, std::string& text) = 0;
    // The padded text form on its own.
    virtual std::string ToText() {
        std::string text;
        ToText(std::string(), text);
        return text;
    }
    virtual void OnEvent(BYTE eventType) = 0;
    virtual void OnOperation(BYTE operation) = 0;

    void RegisterMember(RkBaseData* member, WORD id, const char* name, bool enabled);
    void SetRefreshInterval(DWORD milliseconds);
    DWORD GetRefreshInterval() const { return m_refreshInterval.load(); }
    DWORD GetElapsed() const { return m_elapsed.load(); }
    void SetElapsed(DWORD milliseconds) { m_elapsed = milliseconds; }
    void SetMode(BYTE mode) { m_mode = mode; }
    bool IsValid() const { return m_valid.load(); }
    void SetValid(bool flag) { m_valid = flag; }
    void ClearValid() { m_valid = false; }
    bool EnsureValid();
    DWORD GetRequestCount() const { return m_requestCount.load(); }
    DWORD GetReplyCount() const { return m_replyCount.load(); }
    void SetObserver(RkObjectObserver* observer);
    void SetTimeout(DWORD extra) {
        m_timeoutMs = static_cast<WORD>(kDefaultObjectTimeoutMs + extra);
    }
    WORD GetTimeout() const { return m_timeoutMs; }
    void SetPolledMembers(std::initializer_list<WORD> memberIds, BYTE flag);
    bool RefreshTick();
    bool MarkPolledMembers();
    void GetClassInfo(RkClassInfoH& out, int selector);
    ObjectManagerH* GetManager() const { return m_manager; }

protected:
    // A reply wait that a late reply cannot reach: the receive side signals only while a waiter
    // is armed, and disarming drops a signal that came too late.
    class ReplyWait {
    public:
        void Arm();
        void Signal();
        bool IsArmed();
        // Waits, then disarms; true when signalled in time (or cancelled).
        bool WaitAndDisarm(DWORD timeoutMs);
        // Ends the current wait and every later one at once (the owner is going away).
        void Cancel();

    private:
        std::mutex m_lock;
        bool m_armed = false;
        bool m_cancelled = false;
        platform::Event m_event{false, false};
    };

    platform::RequestLock& SendLock() { return m_sendLock; }
    ReplyWait& RequestWait() { return m_requestWait; }
    void SetClassName(std::string name) { m_classInfo.SetClassName(std::move(name)); }

private:
    // Takes a buffer and attaches the transmit stream to it; false (with the warning) when none.
    bool TakeBuffer();
    void ReturnBuffer();
    bool SendBuilt();
    // False (a communication error) where no request may start now.
    bool EnterRequest();

    // Set by the application's threads, read by the polling pass.
    std::atomic<BYTE> m_mode{0};
    std::atomic<DWORD> m_refreshInterval{0};
    std::atomic<DWORD> m_elapsed{0};
    std::atomic<bool> m_valid{false};
    std::atomic<DWORD> m_requestCount{0};
    std::atomic<DWORD> m_replyCount{0};
    std::atomic<RkObjectObserver*> m_observer{nullptr};
    ObjectManagerH* m_manager = nullptr;
    ReplyWait m_requestWait;
    ReplyWait m_commitWait;
    WORD m_timeoutMs = kDefaultObjectTimeoutMs;
    RkClassInfoH m_classInfo;
    // Held across a request's wait for its reply, on the window's thread too: not a critical
    // section, so that the window is drawn meanwhile.
    platform::RequestLock m_sendLock;
    platform::CriticalSection m_receiveLock;
};

// One text line of padded columns for the object classes' ToText. Fields are (width, text) pairs;
// a negative width ends them. With a separator other than "," each text starts at its column
// (or one blank after the line when the line already reaches it).
struct PaddedField {
    int width;
    std::string text;
};
std::string JoinPaddedFields(const std::string& separator,
                             std::initializer_list<PaddedField> fields);
