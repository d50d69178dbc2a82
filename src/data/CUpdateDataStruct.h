#pragma once
// The data layer: the application's copy of the target. One channel per struct id (0 to 222), one
// accessor per record (generated from UdsAccessorTable.h), the update callback that stores what
// the target sends and tells the subscribed pages, and the polling of what it does not push.

#include "platform/base/Types.h"
#include "src/data/UdsAccessors.h"
#include "src/data/UdsCommands.h"
#include "src/data/UdsForward.h"
#include "src/data/UdsTypes.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The facade the pages, script handlers and reports read: each group forwards to the service in its
// heading, which owns the state and lock; each contract is written at its definition. Lock order,
// outermost first (a lock is only taken after those above it): the dialog lock (held while the
// dialog callback runs), the subscriptions' object-poll lock (held while the object manager
// polls), the report service's lock (held while the writer is made); a channel's lock in the
// record cache (one per storage place; never two at once, never held while a request is sent or
// a page is called), the cache's lock of the records without a channel, the PM list lock; the
// inventory service's version lock, then its inventory lock; the leaves: the logger, firmware,
// listener, network-log, ownership (test case service), self-diagnostic and task-queue (Smart
// Mode service) locks, the connection service's block and object-model locks and the result
// queue's lock, under which nothing else is taken.
class CUpdateDataStruct {
public:
    explicit CUpdateDataStruct(DWORD constructionWord = 0);
    ~CUpdateDataStruct();
    CUpdateDataStruct(const CUpdateDataStruct&) = delete;
    CUpdateDataStruct& operator=(const CUpdateDataStruct&) = delete;

    // --- The object, its callbacks and the record cache (UdsRecordCache.h) ---
    void SetLink(uds::Link* link);                        // null: offline
    void SetRequestTable(const uds::RequestTable* table); // null: the real request functions
    void SetServices(uds::Services* services);
    bool IsConnected() const;
    void SetUpdateCallback(UDSCallback callback, void* userData);
    void SetDialogCallback(UDSCallback callback, void* userData);
    void SetSmartModeCallback(UDSCallback callback, void* userData);
    // The one listener of Smart Mode and detection records: set while unset, cleared by its pair.
    bool RegisterPathListener(UDSCallback callback, void* userData);
    bool UnregisterPathListener(UDSCallback callback, void* userData);
    void CallPathListener(DWORD structId, void* record);
    BYTE IsValid() const;
    void SetValid(BYTE valid);
    void InitRecordDefaults();
    void InvalidateAllRecords();
    // UTC, minutes, DST; the flag word names what the unit takes (7: all three, 1: the time alone).
    BYTE SetTargetTime(DWORD seconds, int zoneOffset, BYTE daylightSaving, WORD setFlags = 7);
    BYTE ShutdownTarget();
    BYTE RebootTarget();
    BYTE GetVersionInfo(char* text, DWORD size, BYTE reload = 0); // the assembly serial number
    TimeStampValue* GetTargetClock();
    void GetAPIVersion(WORD& major, WORD& minor) const;
    void SetAPIVersion(WORD major, WORD minor);
    void SetTargetPolled(WORD structId);
    BYTE AllPushed() const;
    const UDSChannel& Channel(WORD structId) const;
    // Slot 0 is the id's own record, `slot` counts on from it; answers the bytes copied.
    DWORD ReadCache(WORD structId, BYTE slot, void* out, DWORD size) const;
    // Where every record the target sends ends; the second form names the bytes that may be read.
    static int UpdateCallback(SessionHandle* session, CUpdateDataStruct* uds, DWORD structId,
                              void* record);
    static int UpdateCallback(SessionHandle* session, CUpdateDataStruct* uds, DWORD structId,
                              void* record, DWORD length);
    // Appends at most `count` system-log entries that follow one another in `length` bytes to
    // the kept log (GetSysLog); answers how many were kept.
    DWORD AppendSysLogEntries(const BYTE* entries, DWORD count, DWORD length);
    void SetNetworkLogPath(const char* path); // Network.set; unset: the data folder
    void SetWallClock(std::function<std::time_t()> clock);
    DWORD MalformedCount() const;

    // --- Subscriptions and polling (UdsSubscriptions.h, UdsPmRequests.h) ---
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
    void AttachObjectManager(std::function<void()> pollObjects, DWORD refreshPeriodMs);
    void DetachObjectManager();
    DWORD RefreshPeriod() const;
    bool StartPolling();
    bool StopPolling();
    bool PollingRunning() const;
    BYTE RequestRecord(DWORD structId); // without waiting; 12 while not connected
    // The link-performance record read from the unit whatever the cache holds (waiting for it),
    // for a page that has reason to think a push of it was lost on the way.
    BYTE ReadLinkPerformAgain(LINK_PERFORM& record);
    void PollPass();
    bool SelectPMData(DWORD test, DWORD selection0, DWORD selection1, DWORD interval);
    bool GetPMData(DWORD test, DWORD selection0, DWORD selection1, DWORD interval);
    // The pages' form: the page's signal record (selection words at bytes 10 and 14), the standard.
    bool SelectPMData(DWORD test, const void* record, DWORD kind);
    bool GetPMData(DWORD test, const void* record, DWORD kind);
    BYTE RequestPMData(PM_DATA& record, BYTE wait);
    DWORD PMRequestCount() const;
    BYTE PMReferenceCount(const BYTE* pmRecord) const;

    // --- Accessors (UdsAccessorTable.h; the write journal, UdsWriteJournal.h) ---
    BYTE RunAccessor(uds::Accessor accessor, uds::Args& args);
    void SetWriteObserver(uds::WriteObserver observer);
    SUI_UDS_ACCESSORS(SUI_UDS_DECLARE_ACCESSOR)
    void SetTestSlot(uds::Place place, BYTE test, const void* record, DWORD size);

    // --- ATM records, host only (UdsAtmService.h) ---
    BYTE GetATMCellStreamConfig(ATM_CELL_STREAM_CONFIG& entry);
    BYTE GetATMRxCellStreamConfig(ATM_RX_CELL_STREAM_CONFIG& entry);
    BYTE RestoreDefaultATMConfig();
    BYTE ResetATMResults();
    BYTE ResetATMHistory();

    // --- Test case and resource ownership (UdsTestCaseService.h, UdsOwnership.h) ---
    void SetMessages(uds::Messages* messages);
    int ShowMessage(const char* text, uds::MessageStyle style) const;
    void GetResourceOwnership(uds::ResourceOwnership& table) const;
    int GetDs3AnalysisTestIndex() const;
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG& record);
    BYTE ClearTestCaseConfig(TEST_CASE_CONFIG& record);
    void UpdateResourceOwnership(DWORD newType, int test, DWORD oldType);
    void UpdateResourceOwnership2(DWORD newType, int test, DWORD oldType);
    void DeriveE4Defaults();

    // --- Opening and closing the connection (UdsConnectionService.h) ---
    void SetReceiveBuffer(uds::Connection* connection);
    bool DetachConnection();
    uds::Connection* GetConnection() const;
    BYTE OpenConnection();
    bool CloseConnection();
    ObjectManagerH* GetObjectManager() const;
    bool GetConnectionInfo(BYTE& ackDefault, DWORD& retries, DWORD& timeoutMs) const;
    DWORD GetConnectionStateWord() const;
    bool GetPendingRequests(DWORD* words, DWORD capacity) const;
    static constexpr DWORD kVersionWordsSize = 76;
    static constexpr DWORD kTargetInfoTextSize = 240;
    void SetCachedVersionWords(const BYTE* block);
    void GetCachedVersionWords(BYTE* block) const;
    void SetCachedTargetInfo(const BYTE* block);
    void GetCachedTargetInfo(BYTE* block) const;
    static int OnConnectionState(void* context, BYTE up);
    void StoreInstalledVersions();
    BYTE IsSameTarget();
    bool ReestablishAfterReconnect();
    using InstalledVersion = uds::InstalledVersion;
    using VersionReader = uds::VersionReader;
    void SetVersionReader(VersionReader reader);
    BYTE* GetLinkMsgEntry(DWORD packed); // the link-result slots (null for no slot)
    BYTE* GetLinkResultEntry(DWORD packed);
    BYTE* GetThruLinkResultEntry(DWORD packed);
    BYTE* GetBurstLinkResultEntry(DWORD packed);
    BYTE* GetFrameLossLinkResultEntry(DWORD packed);
    BYTE* GetLatencyLinkResultEntry(DWORD packed);
    BYTE* GetEtherbertLinkResultEntry(DWORD packed);
    // Empties the cached results, step messages and rate records of one link test kind (0x10,
    // 0x20, 0x30, 0x40, 0x60) as its new run starts; nothing is sent, nobody is notified. Answers
    // what it emptied; RestoreLinkRun puts that back when the unit refused the start.
    std::vector<std::vector<BYTE>> ClearLinkRun(BYTE kind);
    void RestoreLinkRun(BYTE kind, const std::vector<std::vector<BYTE>>& emptied);
    BYTE ClearDialogCallback();
    bool RegisterAllOpcodeFamilies();
    bool ShutdownOpcodes();

    // --- Firmware update (UdsFirmwareService.h) ---
    using FirmwareFiles = uds::FirmwareFiles;
    static FirmwareFiles DefaultFirmwareFiles();
    void SetFirmwareFiles(const FirmwareFiles& files);
    void SetFirmwareFlash(uds::FirmwareFlash* flash);
    WORD UpdateTargetFirmware(const std::string& folder, WORD kind, uds::FirmwareProgress progress,
                              void* context);
    BYTE HasVersionCode(DWORD code);
    std::string GetInstalledProductPath(const std::string& product, bool useShellFolder);
    static std::string DefaultFirmwareFolder();

    // --- Smart Mode (UdsSmartModeService.h) ---
    BYTE GetScanConfig(SCAN_CONFIG& record, BYTE force = 0);
    BYTE GetScanStatusInfo(SCAN_STATUS_INFO& record, BYTE force = 0);
    BYTE GetInterfacePortInfo(INTERFACE_PORT_INFO& record, BYTE force = 0);
    BYTE GetHighOrderPathInfo(HIGH_ORDER_PATH_INFO& record, BYTE force = 0);
    BYTE GetLowOrderPathInfo(LOW_ORDER_PATH_INFO& record, BYTE force = 0);
    BYTE GetPathSelectionConfig(PATH_SELECTION_CONFIG& record, BYTE force = 0);
    BYTE SetScanConfig(const SCAN_CONFIG& record);
    BYTE SetPathSelectionConfig(const PATH_SELECTION_CONFIG& record);
    bool StartPathInfoTasks();
    void StopPathInfoTasks();
    bool StartGetHOPInfoTask();
    bool StartGetLOPInfoTask();
    void RequestDiscoveryRestart();
    bool RemoveHOPEntry(const HIGH_ORDER_PATH_INFO& record);
    bool RemoveLOPEntry(const LOW_ORDER_PATH_INFO& record);
    uds::SmartModeResultQueue& ResultQueue();
    BYTE SetSelfDiagnostic(const SDS_CONFIG& record);
    BYTE SetOutputRelayMode(BYTE relay, BYTE mode); // relay n: 1 Automatic, 2 Manual
    BYTE StopSelfDiagnostic();
    bool DemoRunning() const;
    bool ScanFinished() const;
    bool HopTaskRunning() const;
    bool LopTaskRunning() const;
    void StopSmartModeTasks();
    BYTE SmartModeScan() const;

    // --- Event loggers (UdsLoggerService.h) ---
    BYTE SendRequest(uds::Request request, uds::Call& call) const;
    void NotifyPages(DWORD structId, void* record) const;
    void FollowTestCase(const BYTE* oldRecord, const BYTE* newRecord);
    int GetLoggerState(DWORD logger);
    BYTE GetLoggerEntry(DWORD logger, DWORD number, BYTE* entry);
    std::shared_ptr<Logger> GetLogger(DWORD logger) const;
    BYTE GetLoggerTimeStampMode() const;
    void SetLoggerTimeStampMode(BYTE mode);
    void DeleteLoggers();
    void SetClosing(bool closing);
    bool Closing() const;

    // --- Inventory and versions (UdsInventoryService.h) ---
    void SetInventorySource(uds::InventorySource* source);
    void CreateInventory();
    void DeleteInventory();
    bool ReadInventoryVersions(std::string& identity, std::vector<InstalledVersion>& versions);
    Inventory* GetInventory() const;
    BYTE GetVersionEntryCount(DWORD& count, BYTE reload);
    BYTE GetNextVersionEntry(DWORD& index, uds::BoardEntry& entry);
    BYTE GetVersionEntry(DWORD& index, DWORD boardKind, uds::FpgaEntry& entry);
    BYTE FindVersionEntry(DWORD boardKind, uds::BoardEntry& entry);
    BYTE GetBoardVersionEntry(char* text, DWORD size);
    BYTE GetPackageVersion(DWORD& index, uds::PackageEntry& entry);
    BYTE GetNextPackageEntry(DWORD& index, uds::PackageEntry& entry);
    BYTE GetVersionCount(char* text);
    BYTE GetVersionInfoWord(DWORD& type);
    BYTE GetBootVersion(char* shortText, char* longText);
    BYTE GetApplicationVersion(char* shortText, char* longText);
    BYTE GetCalibrationDate(BYTE stamp[6]);

    // --- Report writer (UdsReportService.h, ReportWriterHook.h) ---
    IReportWriter* GetReportWriter() const;
    BYTE SaveReport(ReportRequest request);

    // --- Naming mode: 1 SDH wording, any other value SONET wording (the default) ---
    int GetNamingMode() const;
    bool IsSdhNaming() const;
    void SetNamingMode(int mode);
    // The value kept for a naming id of the unit, 0 when the id is not listed: 1 at id 6 when the
    // unit names its signals in SDH terms, at id 7 in SONET terms, at id 8 in both.
    // SetNamingMode sets ids 6 and 7 from the wording; id 8 is set on its own.
    static constexpr BYTE kNamingSdh = 6;
    static constexpr BYTE kNamingSonet = 7;
    static constexpr BYTE kNamingBoth = 8;
    BYTE GetNamingMode(BYTE namingId) const;
    void SetNamingValue(BYTE namingId, BYTE value);

    // --- Commands without a cached record (UdsCommandService.h) ---
    BYTE RunCommand(uds::Command command);
#define SUI_UDS_DECLARE_COMMAND(name, request, offline, word)                                      \
    BYTE name() {                                                                                  \
        return RunCommand(uds::Command::name);                                                     \
    }
    SUI_UDS_COMMANDS(SUI_UDS_DECLARE_COMMAND)
#undef SUI_UDS_DECLARE_COMMAND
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
    BYTE SystemManagerOption() const;
    BYTE SetFreqOffsetMode(DWORD mode);
    BYTE SetSDTConfig(DWORD index, const SDT_CONFIG_STRUCT& record);
    BYTE RemoveOHCapture();
    BYTE ClearOHCapture();
    BYTE GetAutoDetectionStatus(AUTOMATIC_DETECTION_STATUS& record, BYTE force = 0);
    BYTE GetAutoDetectionResult(AUTOMATIC_DETECTION_RESULT& record, BYTE force = 0);
    BYTE StartAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE StopAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE CancelAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE SynchronizeGenerator(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE SetRoundTripDelayConfig(const ROUND_TRIP_DELAY_CONFIG& record);
    BYTE GetRoundTripDelayConfig(ROUND_TRIP_DELAY_CONFIG& record, BYTE force = 0);
    BYTE GetRoundTripDelayAnalyzer(ROUND_TRIP_DELAY_ANALYZER& record, BYTE force = 0);
    BYTE SetLockSourceInfo(const LOCK_SOURCE_INFO& record, const char* user, const char* password);
    BYTE SetLockSourceInfoFromUser(const LOCK_SOURCE_INFO& record, const char* user,
                                   const char* password);
    BYTE IsLockSourceValid();
    BYTE MatchLockSource(const char* text);
    BYTE GetComputerName(std::string& text);
    BYTE GetUserName(std::string& text);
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
    // The accessor and update rules (UdsFacadeRules.h) reach the members below.
    friend class uds::FacadeRules;
    SessionHandle* Session() const;
    BYTE Ask(uds::Request request, uds::Call& call) const;
    void Notify(DWORD structId, void* record) const;
    void TraceFailure(uds::Request request, BYTE status) const;

    // Made first, gone last: every service's callbacks reach the facade's own state and cache.
    std::unique_ptr<uds::FacadeState> m_state;
    std::unique_ptr<uds::WriteJournal> m_writeJournal;
    std::unique_ptr<uds::RecordCache> m_cache;
    std::unique_ptr<uds::Subscriptions> m_subscriptions;
    std::unique_ptr<uds::TestCaseService> m_testCase;
    std::unique_ptr<uds::CommandService> m_commands;
    std::unique_ptr<uds::SmartModeService> m_smartMode;
    std::unique_ptr<uds::ReportService> m_reports;
    std::unique_ptr<uds::ConnectionService> m_connectionService;
    std::unique_ptr<uds::InventoryService> m_inventoryService;
    std::unique_ptr<uds::FirmwareService> m_firmwareService;
    std::unique_ptr<uds::PmRequests> m_pmRequests;
    std::unique_ptr<uds::LoggerService> m_loggerService;
    std::unique_ptr<uds::AtmService> m_atm;
};
