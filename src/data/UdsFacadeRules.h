#pragma once
// The rules behind the data layer facade's accessors and its update callback: how a row reads,
// stores and sends its record, the hooks that add to a row's rule, and the storing of what the
// target sends. A short-lived view over the facade, made where a rule runs; it keeps no state of
// its own and reaches the facade's services and cache through the facade. Only the facade's own
// files include this header.

#include "platform/base/Types.h"
#include "src/data/UdsAccessors.h"
#include "src/data/UdsForward.h"

#include <functional>
#include <vector>

class CUpdateDataStruct;

namespace uds {

class FacadeRules {
public:
    using Target = CacheTarget;
    using CacheFix = std::function<void(BYTE* cache, DWORD size)>;

    explicit FacadeRules(CUpdateDataStruct& uds) : m_uds(uds) {}

    // The accessor rules (CUpdateDataStruct_Accessors.cpp).
    void JournalAccessor(const AccessorRow& row, const Args& args);
    Target TargetOfRow(const AccessorRow& row, DWORD slot);
    BYTE GetChannelRule(const AccessorRow& row, const Target& target, Args& args, Call call,
                        const CacheFix& before = {}, const CacheFix& after = {});
    BYTE GetEmptyCache(const AccessorRow& row, const Target& target, Args& args, Call call,
                       bool trace = true);
    BYTE GetAlways(const AccessorRow& row, const Target& target, Args& args);
    BYTE SetRecord(const AccessorRow& row, const Target& target, const void* source, DWORD notifyId,
                   Call call);
    BYTE SetHostOnly(const Target& target, const void* source);
    BYTE SetConnectedOnly(const AccessorRow& row, const void* source);
    BYTE SetEnvironment(const AccessorRow& row, const Target& target, const void* source);
    BYTE RestoreDefault(Accessor accessor, const AccessorRow& row);
    BYTE SetField(const AccessorRow& row, DWORD field, const void* source);
    void WriteRestoreDefault(Accessor accessor, const Target& target);
    BYTE Command(Request request);
    BYTE RunRule(Accessor accessor, const AccessorRow& row, Args& args);

    // The hooks of the accessor table (CUpdateDataStruct_Hooks.cpp, _TestCase.cpp).
    BYTE RunHook(Accessor accessor, const AccessorRow& row, Args& args);
    // Reads the list into `kept` when `read` (else hands out what `kept` holds); `answered`, when
    // given, receives the request's call block.
    template <typename Record>
    BYTE GetTargetList(const AccessorRow& row, Args& args, std::vector<BYTE>& kept,
                       bool read = true, Call* answered = nullptr);
    BYTE GetTestCaseRule(const AccessorRow& row, const Target& target, Args& args);

    // The lists the target pushes (event types, active alarms, system log) and their accessors
    // (CUpdateDataStruct_Lists.cpp).
    void KeepEventTypes(const BYTE* record, DWORD length);
    void AppendActiveAlarms(const BYTE* entries, DWORD length, DWORD count);
    BYTE GetEventTypes(const AccessorRow& row, Args& args, bool list);
    BYTE GetActiveAlarms(const AccessorRow& row, Args& args);
    BYTE GetSysLogList(const AccessorRow& row, Args& args);
    BYTE ClearSysLogList(const AccessorRow& row);
    BYTE GetPmInformation(Accessor accessor, const AccessorRow& row, Args& args);

    // Opening the connection (CUpdateDataStruct_Connection.cpp).
    void ClearSlipWords(); // the analysers' timing-slip words to 0
    void CreateObjectManager();
    void DeleteObjectManager();

    // The Smart Mode records (CUpdateDataStruct_SmartMode.cpp).
    BYTE GetSmartRecord(WORD structId, Request request, BYTE* record, BYTE force,
                        const CacheFix& before = {});
    BYTE ReadSmartRecord(WORD structId, BYTE* record);

    // The update callback (CUpdateDataStruct_Update.cpp, _Subscriptions.cpp).
    void HandleUpdate(WORD id, BYTE* record, DWORD length, bool& changed, void*& notifyRecord,
                      bool& tail);
    void NotificationTail(WORD id, bool changed, void* record);
    void AppendNetworkLog(const BYTE* oldRecord, const BYTE* newRecord);
    void Malformed(WORD id, const char* what);
    bool PmStore(const BYTE* record, DWORD length, bool& isLast);

private:
    CUpdateDataStruct& m_uds;
};

} // namespace uds
