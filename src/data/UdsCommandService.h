#pragma once
// The commands of the data layer that have no cached record of their own: the forwarding table
// (UdsCommands.h) and the members that take arguments. Connected, each is sent as one request;
// offline most answer 1, and those a page watches play the target's answer in the cache. Owns
// the system-manager option state (an atomic: no lock of its own); the cache's locks it takes
// are channel locks, one at a time, never held while a request is sent or a page is told.

#include "platform/base/Types.h"
#include "src/data/UdsCommands.h"
#include "src/data/UdsRecordNames.h"
#include "src/data/UdsRequests.h"
#include "src/data/UdsTypes.h"

#include <atomic>
#include <functional>
#include <initializer_list>
#include <string>

namespace uds {

class RecordCache;
class WriteJournal;

class CommandService {
public:
    // What the commands need of the rest of the data layer.
    struct Needs {
        std::function<bool()> connected;
        std::function<BYTE(Request, Call&)> ask;
        std::function<void(Request, BYTE)> traceFailure;
        std::function<void(DWORD structId, void* record)> notify;
        std::function<void(ResourceOwnership&)> ownership;
        std::function<Link*()> link;
        // Offline, the alarm list's total goes back to 0.
        std::function<void()> clearAlarmTotal;
    };
    CommandService(RecordCache& cache, const WriteJournal& journal, Needs needs);
    CommandService(const CommandService&) = delete;
    CommandService& operator=(const CommandService&) = delete;

    // Sends the request when connected (a failure is traced); offline 1, nothing sent.
    BYTE Forward(Request request, Call& call);
    BYTE RunCommand(Command command);
    BYTE SendTCMCommand(BYTE kind);
    BYTE DetectRemoteRudiVuv(DWORD first, DWORD second);
    BYTE SendInterfaceSetupCommand(BYTE command);
    BYTE SendEtherbertCommand(const ETHERBERT_COMMAND& record);
    BYTE DeletePingEntry(BYTE value, BYTE index);
    BYTE StartGigaBertPort(BYTE port);
    BYTE ResetGigaBertPort(BYTE port);
    BYTE InjectGigaBertError(BYTE port);
    BYTE SetSystemManagerTimeout(DWORD value);
    BYTE EnableSystemManagerOption();
    BYTE DisableSystemManagerOption();
    BYTE SystemManagerOption() const { return m_systemManagerOption.load(); }
    BYTE SetFreqOffsetMode(DWORD mode);
    BYTE SetSDTConfig(DWORD index, const SDT_CONFIG_STRUCT& record);
    BYTE RemoveOHCapture();
    BYTE ClearOHCapture();
    BYTE GetAutoDetectionStatus(AUTOMATIC_DETECTION_STATUS& record, BYTE force);
    BYTE GetAutoDetectionResult(AUTOMATIC_DETECTION_RESULT& record, BYTE force);
    BYTE StartAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE StopAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE CancelAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE SynchronizeGenerator(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE SetRoundTripDelayConfig(const ROUND_TRIP_DELAY_CONFIG& record);
    BYTE GetRoundTripDelayConfig(ROUND_TRIP_DELAY_CONFIG& record, BYTE force);
    BYTE GetRoundTripDelayAnalyzer(ROUND_TRIP_DELAY_ANALYZER& record, BYTE force);
    BYTE SetLockSourceInfo(const LOCK_SOURCE_INFO& record, const char* user, const char* password);
    BYTE SetLockSourceInfoFromUser(const LOCK_SOURCE_INFO& record, const char* user,
                                   const char* password);
    BYTE IsLockSourceValid();
    BYTE MatchLockSource(const char* text);
    static BYTE GetComputerName(std::string& text);
    static BYTE GetUserName(std::string& text);
    BYTE TargetNetManageInfoCmd0API(const char* first, const char* second);
    BYTE TargetNetManageInfoCmd1API(const char* text);
    BYTE TargetNetManageInfoCmd2API(const char* first, const char* second, const char* third);
    BYTE TargetNetManageInfoCmd0bAPI(const char* text);
    BYTE TargetFMSCmd5API(const char* text, BYTE value, DWORD word);
    BYTE TargetFMSCmd6API(const char* text);
    BYTE TargetFMSCmd10API();
    BYTE SendToTargetSESThresholdInfoAPI(const SES_THRESHOLD_INFO& record);
    BYTE TargetEPMSCmd6API(const void* data);

private:
    BYTE Detection(Request request, DWORD interfaceCode, DWORD option, BYTE test);
    BYTE Lock(const BYTE* record, const char* user, const char* password, bool take);
    BYTE SendTexts(Request request, std::initializer_list<const char*> texts);

    RecordCache& m_cache;
    const WriteJournal& m_journal;
    Needs m_needs;
    std::atomic<BYTE> m_systemManagerOption{0};
};

} // namespace uds
