#pragma once
// Smart Mode: scans and path selection, the two discovery tasks that walk the found paths, the
// result queue they fill, and offline the demo tasks that play a scan as a target would. Owns the
// task queue and its runner, the discovery threads, the result queue, the Smart Mode callback
// pair, the scan byte and the self-diagnostic configuration.

#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "platform/base/Types.h"
#include "src/data/SmartMode.h"
#include "src/data/UdsRequests.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace uds {

class RecordCache;
class WriteJournal;

class SmartModeService {
public:
    struct Needs {
        std::function<bool()> connected;
        // Set while the connection closes: no task runner is started.
        std::function<bool()> closing;
        std::function<BYTE(Request request, Call& call)> forward;
        // Hands a record to the update callback, as if the target had sent it.
        std::function<void(DWORD structId, void* record, DWORD length)> arrived;
        // Reads a path or the path selection from the target (forced) into `record`, which
        // names the path asked for.
        std::function<BYTE(WORD structId, BYTE* record)> read;
    };
    SmartModeService(RecordCache& cache, const WriteJournal& journal, Needs needs);
    ~SmartModeService();
    SmartModeService(const SmartModeService&) = delete;
    SmartModeService& operator=(const SmartModeService&) = delete;

    void SetCallback(UDSCallback callback, void* userData);
    // A HOP (167) or LOP (168) arrived: queued and told with the Smart Mode user data, a HOP to
    // `hopCallback` (the update callback), a LOP to the Smart Mode callback; the path selection
    // (170) is told to the Smart Mode callback without a record.
    void PathArrived(WORD structId, const BYTE* record, DWORD length, UDSCallback hopCallback);
    void SelectionArrived(WORD structId);

    BYTE SetScanConfig(const BYTE* record);
    BYTE SetPathSelectionConfig(const BYTE* record);
    BYTE SetSelfDiagnostic(const BYTE* record);
    bool StartPathInfoTasks();
    void StopPathInfoTasks();
    bool StartGetHOPInfoTask();
    bool StartGetLOPInfoTask();
    void RequestDiscoveryRestart();
    SmartModeResultQueue& ResultQueue() { return m_resultQueue; }
    bool DemoRunning() const { return m_demoRunning.load() != 0; }
    bool ScanFinished() const { return m_scanFinished.load() != 0; }
    bool HopTaskRunning() const { return m_hopRunning.load() != 0; }
    bool LopTaskRunning() const { return m_lopRunning.load() != 0; }
    BYTE SmartModeScan() const { return m_smartModeScan.load(); }
    // Stops the demo and discovery tasks and joins every thread they run on.
    void StopTasks();

private:
    // `name` is the task's name in the trace when no thread can run it.
    void PostTask(std::function<void()> task, const char* name = nullptr);
    void TaskRunner(platform::Thread& thread);
    bool DemoWait(DWORD ms);
    // An interface index of 0 or more is written as the scanned interface (byte 8).
    void PlayStatus(BYTE state, int mask, int progress, int interfaceIndex = -1);
    void PlayRecord(WORD structId, BYTE* record, DWORD size);
    void MakeDemoHop(BYTE* record, WORD position, WORD width, bool sdh) const;
    WORD ScanParameter() const;
    void DemoHop();
    void DemoLop();
    void DemoAlarm();
    void StartDemoAlarmScan();
    void DemoTestCase();
    void DemoStop();
    void HopTask(platform::Thread& thread);
    void LopTask(platform::Thread& thread);
    BYTE ReadHop(WORD position, BYTE* out);
    BYTE ReadLop(WORD tug3, WORD group, WORD member, WORD position, BYTE* out);
    void ReportPath(DWORD structId, void* record);

    RecordCache& m_cache;
    const WriteJournal& m_journal;
    Needs m_needs;
    std::atomic<UDSCallback> m_callback{nullptr};
    std::atomic<void*> m_userData{nullptr};
    std::atomic<BYTE> m_smartModeScan{0};
    SmartModeResultQueue m_resultQueue;
    std::mutex m_taskQueueLock;
    std::deque<std::function<void()>> m_tasks;
    // Set while StopTasks joins the runner and the discovery threads: a task posted meanwhile
    // starts no new runner (it would take over the stop the join waits on, and join the same
    // discovery threads) and is dropped with the rest.
    bool m_tasksStopping = false;
    platform::Event m_taskReady{false, false};
    platform::Thread m_taskRunner;
    platform::Thread m_hopTask;
    platform::Thread m_lopTask;
    // Held while the discovery threads are started, stopped or joined: the page (on the window's
    // thread) and a restart on the task runner may do so at the same time. Recursive: a start
    // of both starts each.
    std::recursive_mutex m_discoveryLock;
    std::atomic<BYTE> m_hopRunning{0};
    std::atomic<BYTE> m_lopRunning{0};
    std::atomic<BYTE> m_hopContinue{0};
    std::atomic<BYTE> m_lopContinue{0};
    std::atomic<BYTE> m_scanFinished{0};
    std::atomic<BYTE> m_demoRunning{0};
    mutable std::mutex m_lock; // the self-diagnostic configuration
    std::array<BYTE, 25> m_sdsConfig{};
};

} // namespace uds
