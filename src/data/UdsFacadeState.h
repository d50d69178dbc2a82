#pragma once
// The data layer facade's own state, which no service owns: the link and request table it sends
// through, the callbacks it tells (each pair under its lock), and what the update callback keeps
// beside the cache. Only the facade's own files include this header.

#include "platform/base/Types.h"
#include "src/data/UdsRequests.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <atomic>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace uds {

struct FacadeState {
    explicit FacadeState(DWORD word) : constructionWord(word) {}

    std::atomic<Link*> link{nullptr};
    std::atomic<const RequestTable*> requests{&DefaultRequests()};
    Services noServices;
    std::atomic<Services*> services{&noServices};
    DWORD constructionWord;
    std::mutex dialogLock; // the dialog callback pair, also while it is called
    UDSCallback dialogCallback = nullptr;
    void* dialogUserData = nullptr;
    std::atomic<UDSCallback> updateCallback{nullptr};
    std::atomic<void*> updateUserData{nullptr};
    std::mutex listenerLock;
    UDSCallback pathListener = nullptr;
    void* pathListenerData = nullptr;
    std::atomic<WORD> apiMajor{1};
    std::atomic<WORD> apiMinor{1};
    BYTE demo = 1;
    std::atomic<Messages*> messages{nullptr};
    std::atomic<int> namingMode{0};
    // The unit's answers by naming id (ids 6 SDH terms, 7 SONET terms, 8 both); SONET terms
    // until set.
    std::array<std::atomic<BYTE>, 16> namingValues{{0, 0, 0, 0, 0, 0, 0, 1}};
    std::atomic<bool> closing{false};
    // Lists and counters kept beside the cache (the board and FPGA records as last read, one
    // behind the other), under the cache's lock of the records without a channel.
    std::vector<BYTE> boardRecords;
    std::vector<BYTE> fpgaRecords;
    std::vector<BYTE> eventTypeRecords;
    std::vector<BYTE> eventTypeListRecords;
    std::vector<BYTE> alarmRecords;
    // The system log's entries (SYS_LOG_ENTRY), as the target pushed them.
    std::vector<BYTE> sysLogRecords;
    // What the pushed lists' accessors last handed out: the live lists change on the receive
    // thread, the caller's copy only at its next call of the same accessor.
    std::vector<BYTE> eventTypeAnswer;
    std::vector<BYTE> alarmAnswer;
    std::vector<BYTE> sysLogAnswer;
    BYTE eventTypeCount = 0;
    DWORD alarmTotal = 0;
    // The head bytes A and B of the active-alarm list as last read.
    BYTE alarmByteA = 0;
    BYTE alarmByteB = 0;
    std::mutex networkLogLock;
    std::string networkLogPath;
    std::function<std::time_t()> wallClock;
    std::atomic<DWORD> malformed{0};
};

} // namespace uds
