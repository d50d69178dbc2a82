#pragma once
// Object 0: lists the target's objects page by page on a thread of its own and has the manager
// create one object per (object id, instance number) pair. When the last page has arrived the
// manager counts as synchronized; a request that is not answered in time marks it failed.

#include "platform/base/Thread.h"
#include "src/core/objmodel/RkObjectH.h"

#include <atomic>

class ObjectMgrSynchronizerC {
public:
    virtual ~ObjectMgrSynchronizerC() = default;
};

inline constexpr WORD kSynchronizerTimeoutMs = 10000;

class ObjectMgrSynchronizerH : public RkObjectH, public ObjectMgrSynchronizerC {
public:
    // The pause before a page request is asked again when no buffer was free: the pool refills
    // as buffers are released, and asking without a pause would cost a core.
    static constexpr DWORD kNoBufferPauseMs = 100;

    ObjectMgrSynchronizerH();
    // Ends a waiting request at once and joins the thread.
    ~ObjectMgrSynchronizerH() override;

    void Start() override;
    // The synchronizer has no text form.
    void ToText(std::string, std::string&) override {}
    using RkObjectH::ToText;
    void OnEvent(BYTE eventType) override;
    void OnOperation(BYTE operation) override;

    void RequestList();
    void RequestNextPage();

    DWORD GetPageCount() const { return m_pageCount.load(); }
    int GetLastPage() const { return m_lastPage.load(); }
    bool IsRunning() const { return m_running.load(); }

private:
    enum Request { kDone, kNoBuffer };
    void SynchronizerThread(platform::Thread& thread);
    Request SendListRequest(BYTE operation, DWORD page);
    void Fail();
    // Reads the pair count and the pairs and creates the objects; false for a malformed page.
    bool CreateListedObjects();

    std::atomic<DWORD> m_pageCount{0};
    std::atomic<int> m_lastPage{-1};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopping{false};
    // True from a refused buffer to the next one given: one warning per outage.
    std::atomic<bool> m_bufferOutage{false};
    platform::Thread m_thread;
};
