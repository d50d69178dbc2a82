#pragma once
// The data layer: the application's copy of the target. It keeps every target record in a cache
// with one channel per struct id (0 to 222), offers one accessor per record (generated from the
// rows of UdsAccessorTable.h), takes every record the target sends through its update callback,
// notifies the subscribed pages and polls the records the target does not push.

#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "platform/base/Types.h"
#include "src/data/UdsAccessorTable.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsRecordNames.h"
#include "src/data/UdsRequests.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class TimeStampValue;
struct ROUND_TRIP_DELAY_CONFIG;

namespace uds {

enum class Rule : BYTE { C, E, A, K, S, H, O, V, D, Dc, Da, F, X };

enum class Shape : BYTE {
    GetF,     // (record&, force)
    Get,      // (record&)
    Set,      // (const record&)
    None,     // ()
    IdxGetF,  // (index, record&, force)
    GetIdx,   // (record&, index)
    SetIdx,   // (const record&, index)
    IdxSet,   // (index, const record&)
    IdxGet,   // (index, record&)
    List,     // (list head&, count&)
    ListF,    // (list head&, count&, force)
    Alarm,    // (list head&, count&, word&, short word&, force)
    SysLog,   // (list head&, count&, kind, force)
    BufCount, // (buffer, count)
    BufF,     // (buffer, force)
    Field,    // (field code, const record&)
    Flag,     // (on)
    Pair,     // (number, value)
    KindBuf,  // (kind, buffer)
    Words,    // (word&, short word&, byte&)
    Bytes,    // (buffer)
};

#define SUI_UDS_ACCESSOR_ID(name, rule, shape, record, request, id0, id1, hook) name,
enum class Accessor : WORD { SUI_UDS_ACCESSORS(SUI_UDS_ACCESSOR_ID) Count };
#undef SUI_UDS_ACCESSOR_ID

inline constexpr std::size_t kAccessorCount = static_cast<std::size_t>(Accessor::Count);

struct AccessorRow {
    const char* name;
    Rule rule;
    Shape shape;
    const char* record;
    Request request;
    int id0; // -1: cached without a channel
    int id1;
    const char* hook; // "None" or the hook's name
};

const AccessorRow& RowOf(Accessor accessor);

// The host defaults the restore accessors write offline: after the record is cleared (unless the
// row changes `only` these bytes), `width` bytes of `value` (host order) at `offset`.
struct RestoreDefaultValue {
    Accessor accessor;
    bool only;
    WORD offset;
    BYTE width;
    DWORD value;
};
std::span<const RestoreDefaultValue> RestoreDefaults();

// The arguments of one accessor call, whatever its shape.
struct Args {
    void* record = nullptr;       // the caller's record or buffer (read into)
    const void* source = nullptr; // the caller's record (written from)
    DWORD index = 0;              // port, logger, test, stream, entry, kind, number or count
    BYTE force = 0;               // the channel rule's force byte
    BYTE value = 0;               // a byte value (on, state, severity)
    void** head = nullptr;        // a list head
    BYTE* count = nullptr;        // a count byte
    DWORD* count32 = nullptr;     // a 32-bit count or word
    WORD* shortWord = nullptr;    // a 16-bit word
};

} // namespace uds

class CUpdateDataStruct {
public:
    explicit CUpdateDataStruct(DWORD constructionWord = 0);
    ~CUpdateDataStruct();
    CUpdateDataStruct(const CUpdateDataStruct&) = delete;
    CUpdateDataStruct& operator=(const CUpdateDataStruct&) = delete;

    // --- Object and channels -------------------------------------------------------------------
    // The connection the requests go through (null: offline).
    void SetLink(uds::Link* link);
    // The request functions (null: the real ones).
    void SetRequestTable(const uds::RequestTable* table);
    void SetServices(uds::Services* services);
    bool IsConnected() const;

    void SetUpdateCallback(UDSCallback callback, void* userData);
    void SetDialogCallback(UDSCallback callback, void* userData);
    void SetSmartModeCallback(UDSCallback callback, void* userData);
    // The single listener of Smart Mode and automatic-detection records: stored only while none
    // is stored, cleared only for the same pair.
    bool RegisterPathListener(UDSCallback callback, void* userData);
    bool UnregisterPathListener(UDSCallback callback, void* userData);
    void CallPathListener(DWORD structId, void* record);

    BYTE IsValid() const { return m_sameTarget.load(); }
    void SetValid(BYTE valid) { m_sameTarget.store(valid); }
    void InitRecordDefaults();
    void InvalidateAllRecords();
    // The target clock: UTC seconds, zone offset in minutes, daylight-saving byte.
    BYTE SetTargetTime(DWORD seconds, int zoneOffset, BYTE daylightSaving);
    BYTE ShutdownTarget();
    BYTE RebootTarget();
    // Version texts come from the inventory, which the connection opening creates; without one
    // the answer is 0.
    BYTE GetVersionInfo(char* text, DWORD size);
    TimeStampValue* GetTargetClock() { return m_targetClock.get(); }
    void GetAPIVersion(WORD& major, WORD& minor) const;
    void SetAPIVersion(WORD major, WORD minor);

    // The target names a record that must be polled (connection opening).
    void SetTargetPolled(WORD structId);
    BYTE AllPushed() const { return m_allPushed.load(); }
    const UDSChannel& Channel(WORD structId) const { return m_channels[structId]; }
    // Copies the cached record of a channel (its slot `slot` for indexed ids); answers the bytes
    // copied.
    DWORD ReadCache(WORD structId, BYTE slot, void* out, DWORD size) const;

    // --- Update callback: where every record the target sends ends -----------------------------
    // `record` holds at least the full size of the id's record (the families zero what did not
    // arrive); the second form names the bytes that may be read.
    static int UpdateCallback(SessionHandle* session, CUpdateDataStruct* uds, DWORD structId,
                              void* record);
    static int UpdateCallback(SessionHandle* session, CUpdateDataStruct* uds, DWORD structId,
                              void* record, DWORD length);
    // Network.set lines go here (null: nowhere).
    // Network.set is written in the data folder unless a path is set here.
    void SetNetworkLogPath(const char* path);
    // The host's wall clock for the Network.set date (tests fix it).
    void SetWallClock(std::function<std::time_t()> clock);
    DWORD MalformedCount() const { return m_malformed.load(); }

    // --- Subscriptions and polling ---------------------------------------------------------------
    DWORD GetClientID();
    bool Subscribe(DWORD clientId, DWORD structId, void* page, UDSCallback callback, DWORD period,
                   BYTE callbackOn, BYTE pollingOn, BYTE notifyMode);
    bool UnsubscribeClient(DWORD clientId, DWORD structId);
    bool UnsubscribePage(DWORD clientId, DWORD structId, void* page);
    bool SetSubscriptionPeriod(DWORD clientId, DWORD structId, DWORD period);
    bool SetSubscriptionCallback(DWORD clientId, DWORD structId, UDSCallback callback, void* page);
    bool EnableSubscriptionCallback(DWORD clientId, DWORD structId, BYTE enable, void* page);
    bool EnableSubscriptionPolling(DWORD clientId, DWORD structId, BYTE enable, void* page);
    static DWORD RoundPeriod(DWORD period);
    // The object manager's refresh period and its poll, run once per polling pass; until one is
    // attached the period is 1000 ms and a client's elapsed time restarts at 0.
    void AttachObjectManager(std::function<void()> pollObjects, DWORD refreshPeriodMs);
    void DetachObjectManager();
    DWORD RefreshPeriod() const { return m_refreshPeriod.load(); }
    bool StartPolling();
    bool StopPolling();
    bool PollingRunning() const { return m_pollingRunning.load() != 0; }
    void RequestRecord(DWORD structId);
    // One pass of the polling thread over every channel.
    void PollPass();

    // A PM selection: the test, the two selection words and the interval word.
    bool SelectPMData(DWORD test, DWORD selection0, DWORD selection1, DWORD interval);
    bool GetPMData(DWORD test, DWORD selection0, DWORD selection1, DWORD interval);
    BYTE RequestPMData(PM_DATA& record, BYTE wait);
    // The number of entries and one entry's reference count (0 when no entry matches).
    DWORD PMRequestCount() const;
    BYTE PMReferenceCount(const BYTE* pmRecord) const;

    // --- Accessors -------------------------------------------------------------------------------
    // Runs the accessor of a row with packed arguments (the generated members call this).
    BYTE RunAccessor(uds::Accessor accessor, uds::Args& args);

#define SUI_UDS_DECL_GetF(name, T) BYTE name(T& record, BYTE force = 0);
#define SUI_UDS_DECL_Get(name, T) BYTE name(T& record);
#define SUI_UDS_DECL_Set(name, T) BYTE name(const T& record);
#define SUI_UDS_DECL_None(name, T) BYTE name();
#define SUI_UDS_DECL_IdxGetF(name, T) BYTE name(DWORD index, T& record, BYTE force = 0);
#define SUI_UDS_DECL_GetIdx(name, T) BYTE name(T& record, DWORD index);
#define SUI_UDS_DECL_SetIdx(name, T) BYTE name(const T& record, DWORD index);
#define SUI_UDS_DECL_IdxSet(name, T) BYTE name(DWORD index, const T& record);
#define SUI_UDS_DECL_IdxGet(name, T) BYTE name(DWORD index, T& record);
#define SUI_UDS_DECL_List(name, T) BYTE name(T*& head, BYTE& count);
#define SUI_UDS_DECL_ListF(name, T) BYTE name(T*& head, BYTE& count, BYTE force = 0);
#define SUI_UDS_DECL_Alarm(name, T)                                                                \
    BYTE name(T*& head, BYTE& count, DWORD& word, WORD& shortWord, BYTE force = 0);
#define SUI_UDS_DECL_SysLog(name, T) BYTE name(T*& head, DWORD& count, BYTE kind, BYTE force = 0);
#define SUI_UDS_DECL_BufCount(name, T) BYTE name(T* buffer, DWORD count);
#define SUI_UDS_DECL_BufF(name, T) BYTE name(T* buffer, BYTE force = 0);
#define SUI_UDS_DECL_Field(name, T) BYTE name(DWORD field, const T& record);
#define SUI_UDS_DECL_Flag(name, T) BYTE name(BYTE on);
#define SUI_UDS_DECL_Pair(name, T) BYTE name(BYTE number, BYTE value);
#define SUI_UDS_DECL_KindBuf(name, T) BYTE name(DWORD kind, T* buffer);
#define SUI_UDS_DECL_Words(name, T) BYTE name(DWORD& word, WORD& shortWord, BYTE& byte);
#define SUI_UDS_DECL_Bytes(name, T) BYTE name(BYTE* buffer);
#define SUI_UDS_DECLARE(name, rule, shape, record, request, id0, id1, hook)                        \
    SUI_UDS_DECL_##shape(name, record)
    SUI_UDS_ACCESSORS(SUI_UDS_DECLARE)
#undef SUI_UDS_DECLARE
#undef SUI_UDS_DECL_GetF
#undef SUI_UDS_DECL_Get
#undef SUI_UDS_DECL_Set
#undef SUI_UDS_DECL_None
#undef SUI_UDS_DECL_IdxGetF
#undef SUI_UDS_DECL_GetIdx
#undef SUI_UDS_DECL_SetIdx
#undef SUI_UDS_DECL_IdxSet
#undef SUI_UDS_DECL_IdxGet
#undef SUI_UDS_DECL_List
#undef SUI_UDS_DECL_ListF
#undef SUI_UDS_DECL_Alarm
#undef SUI_UDS_DECL_SysLog
#undef SUI_UDS_DECL_BufCount
#undef SUI_UDS_DECL_BufF
#undef SUI_UDS_DECL_Field
#undef SUI_UDS_DECL_Flag
#undef SUI_UDS_DECL_Pair
#undef SUI_UDS_DECL_KindBuf
#undef SUI_UDS_DECL_Words
#undef SUI_UDS_DECL_Bytes

    // The offline answers of the per-test PM information getters.
    void SetTestSlot(uds::Place place, BYTE test, const void* record, DWORD size);

private:
    struct PmEntry;
    struct Storage {
        std::vector<BYTE> bytes;
        DWORD slotSize = 0;
        WORD slots = 0;
        BYTE* Slot(DWORD slot) { return slot < slots ? bytes.data() + slot * slotSize : nullptr; }
    };

    // Where a channel's record lives: its storage slot and the channel whose lock guards it.
    BYTE* SlotOf(WORD structId, DWORD slot);
    DWORD SlotSizeOf(WORD structId) const;
    UDSChannel& LockOwner(WORD structId);
    std::unique_lock<std::mutex> LockPlace(uds::Place place);
    void ClearPmList();
    SessionHandle* Session() const;
    BYTE Ask(uds::Request request, uds::Call& call) const;
    void Notify(DWORD structId, void* record) const;
    void TraceFailure(uds::Request request, BYTE status) const;

    // Where an accessor works: the channel (null for a record cached without one), the lock of
    // the storage, the cached slot and its size.
    struct Target {
        UDSChannel* channel = nullptr;
        std::mutex* lock = nullptr;
        BYTE* cache = nullptr;
        DWORD size = 0;
        WORD id = 0;
        explicit operator bool() const { return cache != nullptr; }
    };
    using CacheFix = std::function<void(BYTE* cache, DWORD size)>;
    Target TargetOf(WORD structId, DWORD slot);
    Target TargetOf(uds::Place place, DWORD slot);
    Target TargetOfRow(const uds::AccessorRow& row, DWORD slot);
    void CopyOut(const Target& target, void* out, DWORD size = 0);
    void CopyIn(const Target& target, const void* in, DWORD size = 0);

    // The rules of the accessors.
    BYTE GetChannelRule(const uds::AccessorRow& row, const Target& target, uds::Args& args,
                        uds::Call call, const CacheFix& before = {}, const CacheFix& after = {});
    BYTE GetEmptyCache(const uds::AccessorRow& row, const Target& target, uds::Args& args,
                       uds::Call call, bool trace = true);
    BYTE GetAlways(const uds::AccessorRow& row, const Target& target, uds::Args& args);
    BYTE SetRecord(const uds::AccessorRow& row, const Target& target, const void* source,
                   DWORD notifyId, uds::Call call);
    BYTE SetHostOnly(const Target& target, const void* source);
    BYTE SetConnectedOnly(const uds::AccessorRow& row, const void* source);
    BYTE SetEnvironment(const uds::AccessorRow& row, const Target& target, const void* source);
    BYTE RestoreDefault(uds::Accessor accessor, const uds::AccessorRow& row);
    BYTE SetField(const uds::AccessorRow& row, DWORD field, const void* source);
    void WriteRestoreDefault(uds::Accessor accessor, const Target& target);
    BYTE Command(uds::Request request);
    BYTE RunHook(uds::Accessor accessor, const uds::AccessorRow& row, uds::Args& args);
    BYTE RunRule(uds::Accessor accessor, const uds::AccessorRow& row, uds::Args& args);
    BYTE* PlaceSlot(uds::Place place, DWORD slot, DWORD& size);

    // Update callback parts.
    bool CompareAndStore(BYTE* cache, DWORD full, const BYTE* record, DWORD length, DWORD size);
    void HandleUpdate(WORD id, BYTE* record, DWORD length, bool& changed, void*& notifyRecord,
                      bool& tail);
    void NotificationTail(WORD id, bool changed, void* record);
    void AppendNetworkLog(const BYTE* oldRecord, const BYTE* newRecord);
    void Malformed(WORD id, const char* what);

    // Subscriptions.
    UDSClient* FindClient(UDSChannel& channel, DWORD clientId);
    static UDSClientPage* FindPage(UDSClient& client, void* page);
    static void RecomputePeriod(UDSChannel& channel);
    void RestartElapsed(UDSClient& client) const;
    void PollingThread(platform::Thread& thread);
    bool PmStore(const BYTE* record, DWORD length, bool& isLast);
    void PmPoll();

    std::atomic<uds::Link*> m_link{nullptr};
    std::atomic<const uds::RequestTable*> m_requests;
    uds::Services m_noServices;
    std::atomic<uds::Services*> m_services{&m_noServices};
    DWORD m_constructionWord;
    UDSCallback m_dialogCallback = nullptr;
    void* m_dialogUserData = nullptr;
    std::atomic<UDSCallback> m_updateCallback{nullptr};
    std::atomic<void*> m_updateUserData{nullptr};
    std::atomic<UDSCallback> m_smartModeCallback{nullptr};
    std::atomic<void*> m_smartModeUserData{nullptr};
    std::mutex m_listenerLock;
    UDSCallback m_pathListener = nullptr;
    void* m_pathListenerData = nullptr;
    std::atomic<WORD> m_apiMajor{1};
    std::atomic<WORD> m_apiMinor{1};
    std::array<Storage, uds::kPlaceCount> m_storage;
    mutable std::mutex m_lock; // the records cached without a channel and the lists
    std::unique_ptr<TimeStampValue> m_targetClock;
    std::atomic<DWORD> m_clientIdCounter{1};
    std::atomic<BYTE> m_allPushed{1};
    std::atomic<BYTE> m_pollingRunning{0};
    std::atomic<DWORD> m_refreshPeriod{1000};
    std::atomic<bool> m_objectManager{false};
    std::mutex m_objectPollLock;
    std::function<void()> m_pollObjects;
    std::array<UDSChannel, uds::kChannelCount> m_channels;
    std::array<WORD, uds::kChannelCount> m_lockOwner{};
    platform::Event m_taskStop{true, false};
    platform::Thread m_pollingThread;
    BYTE m_demo = 1;
    std::atomic<BYTE> m_sameTarget{1};
    // Lists and counters kept beside the cache.
    void* m_boardList = nullptr;
    void* m_fpgaList = nullptr;
    BYTE m_boardCount = 0;
    BYTE m_fpgaCount = 0;
    BYTE m_eventTypeCount = 0;
    DWORD m_alarmTotal = 0;
    std::array<DWORD, 16> m_atmRxWords{};
    // The PM request list.
    mutable std::mutex m_pmLock;
    PmEntry* m_pmHead = nullptr;
    std::mutex m_networkLogLock;
    std::string m_networkLogPath;
    std::function<std::time_t()> m_wallClock;
    std::atomic<DWORD> m_malformed{0};
};
