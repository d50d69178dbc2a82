#pragma once
// The data layer: the application's copy of the target. It keeps every target record in a cache
// with one channel per struct id (0 to 222), offers one accessor per record (generated from the
// rows of UdsAccessorTable.h), takes every record the target sends through its update callback,
// notifies the subscribed pages and polls the records the target does not push.

#include "platform/base/Types.h"
#include "src/data/UdsAccessors.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsCommands.h"
#include "src/data/UdsRecordNames.h"
#include "src/data/UdsRequests.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <atomic>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class IReportWriter;
class Inventory;
class Logger;
class ObjectManagerH;
struct ReportRequest;
class TimeStampValue;
struct ROUND_TRIP_DELAY_CONFIG;

namespace uds {
class AtmService;
class CommandService;
class ConnectionService;
class FirmwareService;
class InventoryService;
class LoggerService;
class PmRequests;
class RecordCache;
class Subscriptions;
class TestCaseService;
class WriteJournal;
class SmartModeService;
class ReportService;
class SmartModeResultQueue;
struct BoardEntry;
class InventorySource;
struct FpgaEntry;
struct PackageEntry;
struct CacheTarget;
struct FirmwareFiles;
struct InstalledVersion;
using VersionReader =
    std::function<bool(std::string& identity, std::vector<InstalledVersion>& versions)>;
} // namespace uds

// The facade the pages, script handlers and reports read. The services behind it own their state
// and lock; this object forwards to them. Lock order, outermost first; a lock is only taken after
// those above it:
//   the dialog lock (held while the dialog callback runs), the subscriptions' object-poll lock
//   (held while the object manager polls), the report service's lock (held while the writer is
//   made);
//   a channel's lock in the record cache (one per storage place; never two at once, never held
//   while a request is sent or a page is called), the cache's lock of the records without a
//   channel, the PM list lock;
//   the inventory service's version lock, then its inventory lock;
//   the leaves: the logger, firmware, listener, network-log, ownership (test case service),
//   self-diagnostic and task-queue (Smart Mode service) locks, the connection service's block
//   and object-model locks and the result queue's lock, under which nothing else is taken.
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

    BYTE IsValid() const;
    void SetValid(BYTE valid);
    void InitRecordDefaults();
    void InvalidateAllRecords();
    // The target clock: UTC seconds, zone offset in minutes, daylight-saving byte.
    BYTE SetTargetTime(DWORD seconds, int zoneOffset, BYTE daylightSaving);
    BYTE ShutdownTarget();
    BYTE RebootTarget();
    // The module's assembly serial number (the main board's manufacturing text, at most 8
    // characters); 0 without inventory or manufacturing record. A reload reads the record again.
    BYTE GetVersionInfo(char* text, DWORD size, BYTE reload = 0);
    TimeStampValue* GetTargetClock();
    void GetAPIVersion(WORD& major, WORD& minor) const;
    void SetAPIVersion(WORD major, WORD minor);

    // The target names a record that must be polled (connection opening).
    void SetTargetPolled(WORD structId);
    BYTE AllPushed() const;
    const UDSChannel& Channel(WORD structId) const;
    // Copies the cached record of a channel: slot 0 is the id's own record, `slot` counts on from
    // it for the ids that keep one record per index or port; answers the bytes copied.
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
    DWORD RefreshPeriod() const;
    bool StartPolling();
    bool StopPolling();
    bool PollingRunning() const;
    // Asks the target for the record without waiting: the request's status (1 also when the
    // record has no request of its own or is not asked now), 12 while not connected.
    BYTE RequestRecord(DWORD structId);
    // One pass of the polling thread over every channel.
    void PollPass();

    // A PM selection: the test, the two selection words and the interval word.
    bool SelectPMData(DWORD test, DWORD selection0, DWORD selection1, DWORD interval);
    bool GetPMData(DWORD test, DWORD selection0, DWORD selection1, DWORD interval);
    // The pages' form: the test, the page's signal record (its selection words at bytes 10 and
    // 14) and the standard code.
    bool SelectPMData(DWORD test, const void* record, DWORD kind);
    bool GetPMData(DWORD test, const void* record, DWORD kind);
    BYTE RequestPMData(PM_DATA& record, BYTE wait);
    // The number of entries and one entry's reference count (0 when no entry matches).
    DWORD PMRequestCount() const;
    BYTE PMReferenceCount(const BYTE* pmRecord) const;

    // --- Accessors -------------------------------------------------------------------------------
    // Runs the accessor of a row with packed arguments (the generated members call this).
    BYTE RunAccessor(uds::Accessor accessor, uds::Args& args);
    // The one observer of every stored or sent record and command (empty: none).
    void SetWriteObserver(uds::WriteObserver observer);

    SUI_UDS_ACCESSORS(SUI_UDS_DECLARE_ACCESSOR)

    // --- ATM records (host only; src/data/UdsAtmService.h) ------------------------------------
    // The entry's own stream index names the entry (below 32; else 0, nothing copied).
    BYTE GetATMCellStreamConfig(ATM_CELL_STREAM_CONFIG& entry);
    BYTE GetATMRxCellStreamConfig(ATM_RX_CELL_STREAM_CONFIG& entry);
    // Empty: 1.
    BYTE RestoreDefaultATMConfig();
    BYTE ResetATMResults();
    BYTE ResetATMHistory();

    // The offline answers of the per-test PM information getters.
    void SetTestSlot(uds::Place place, BYTE test, const void* record, DWORD size);

    // --- Test case and resource ownership ----------------------------------------------------
    // Where message boxes go (null: none are shown).
    void SetMessages(uds::Messages* messages);
    // Shows a message (nothing without a message interface; the answer is then OK, or No for a
    // question).
    int ShowMessage(const char* text, uds::MessageStyle style) const;
    void GetResourceOwnership(uds::ResourceOwnership& table) const;
    // The index (0 or 1) of the test that analyses a DS3 without DS1 demultiplexing, -1 when
    // there is none; it follows the ownership table.
    int GetDs3AnalysisTestIndex() const;
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG& record);
    // The connection page's setter when it removes a test; offline it names the removed tests
    // in the caller's record.
    BYTE ClearTestCaseConfig(TEST_CASE_CONFIG& record);
    void UpdateResourceOwnership(DWORD newType, int test, DWORD oldType);
    void UpdateResourceOwnership2(DWORD newType, int test, DWORD oldType);
    // Offline: the E4 generator and analyser defaults of the test that uses the E4 path.
    void DeriveE4Defaults();
    // --- Opening and closing the connection ---------------------------------------------------
    // Attaches the connection and follows its state (the main window calls it before opening).
    void SetReceiveBuffer(uds::Connection* connection);
    // Detaches it; answers whether one was attached.
    bool DetachConnection();
    uds::Connection* GetConnection() const;
    // Opens the connection and brings the data layer up; the request status (1 also offline).
    BYTE OpenConnection();
    // Undoes the opening in reverse; always true.
    bool CloseConnection();
    // The object manager an opening made (null while closed or offline).
    ObjectManagerH* GetObjectManager() const;
    // The connection's session settings (acknowledgement default, retry count, retry time-out
    // in ms); false without a session layer.
    bool GetConnectionInfo(BYTE& ackDefault, DWORD& retries, DWORD& timeoutMs) const;
    // The connection's state word; 0 without a connection.
    DWORD GetConnectionStateWord() const;
    // The connection's outage list (three words each); false without a connection or room.
    bool GetPendingRequests(DWORD* words, DWORD capacity) const;
    // Kept blocks that neither send nor notify: the 76-byte target identification and the
    // 240-byte texts of the lock dialog.
    static constexpr DWORD kVersionWordsSize = 76;
    static constexpr DWORD kTargetInfoTextSize = 240;
    void SetCachedVersionWords(const BYTE* block);
    void GetCachedVersionWords(BYTE* block) const;
    void SetCachedTargetInfo(const BYTE* block);
    void GetCachedTargetInfo(BYTE* block) const;
    // The connection's status callback (the connection's notifier thread).
    static int OnConnectionState(void* context, BYTE up);
    // The target identity and installed versions at opening, and whether the target that came
    // back is the same one.
    void StoreInstalledVersions();
    BYTE IsSameTarget();
    // After the link came back (also after every new session): binds again and reads again what
    // the cache holds; the first request that fails ends the reading.
    bool ReestablishAfterReconnect();
    using InstalledVersion = uds::InstalledVersion;
    // Where the identity and versions come from; without a reader, the inventory's tables as the
    // opening built them (the main board's manufacturing text and module type, and one entry
    // per board), so that the check after a reconnection sends nothing over the link.
    using VersionReader = uds::VersionReader;
    void SetVersionReader(VersionReader reader);
    // The link-result slots (null for no slot).
    BYTE* GetLinkMsgEntry(DWORD packed);
    BYTE* GetLinkResultEntry(DWORD packed);
    BYTE* GetThruLinkResultEntry(DWORD packed);
    BYTE* GetBurstLinkResultEntry(DWORD packed);
    BYTE* GetFrameLossLinkResultEntry(DWORD packed);
    BYTE* GetLatencyLinkResultEntry(DWORD packed);
    BYTE* GetEtherbertLinkResultEntry(DWORD packed);
    BYTE ClearDialogCallback();
    // Registers the update callback with every opcode family (this data layer as the owner).
    bool RegisterAllOpcodeFamilies();
    // Shuts the opcode manager down.
    bool ShutdownOpcodes();

    // --- Firmware update
    // -------------------------------------------------------------------------- The image file
    // names by model and hardware release (plain file names; "NO FILE" names none).
    using FirmwareFiles = uds::FirmwareFiles;
    static FirmwareFiles DefaultFirmwareFiles();
    void SetFirmwareFiles(const FirmwareFiles& files);
    void SetFirmwareFlash(uds::FirmwareFlash* flash);
    // Kind 2: application and FPGA; kind 1: FPGA only. 0 when refused, else the status of the
    // update.
    WORD UpdateTargetFirmware(const std::string& folder, WORD kind, uds::FirmwareProgress progress,
                              void* context);
    BYTE HasVersionCode(DWORD code);
    // The folder of an installed product from the registry (or the shell's product folder), with
    // a trailing separator; empty when not known.
    std::string GetInstalledProductPath(const std::string& product, bool useShellFolder);
    // The folder the images are taken from when none is given.
    static std::string DefaultFirmwareFolder();

    // --- Smart Mode
    // -------------------------------------------------------------------------------
    BYTE GetScanConfig(SCAN_CONFIG& record, BYTE force = 0);
    BYTE GetScanStatusInfo(SCAN_STATUS_INFO& record, BYTE force = 0);
    BYTE GetInterfacePortInfo(INTERFACE_PORT_INFO& record, BYTE force = 0);
    // The caller's HOP position (LOP number and HOP position) names the path asked for.
    BYTE GetHighOrderPathInfo(HIGH_ORDER_PATH_INFO& record, BYTE force = 0);
    BYTE GetLowOrderPathInfo(LOW_ORDER_PATH_INFO& record, BYTE force = 0);
    BYTE GetPathSelectionConfig(PATH_SELECTION_CONFIG& record, BYTE force = 0);
    // Offline the data layer plays the scan the record asks for.
    BYTE SetScanConfig(const SCAN_CONFIG& record);
    BYTE SetPathSelectionConfig(const PATH_SELECTION_CONFIG& record);
    bool StartPathInfoTasks();
    void StopPathInfoTasks();
    bool StartGetHOPInfoTask();
    bool StartGetLOPInfoTask();
    // The update callback asks for a restart of the discovery tasks; a task runner does it, so
    // that the receive thread never waits for tasks that wait for its answers.
    void RequestDiscoveryRestart();
    bool RemoveHOPEntry(const HIGH_ORDER_PATH_INFO& record);
    bool RemoveLOPEntry(const LOW_ORDER_PATH_INFO& record);
    uds::SmartModeResultQueue& ResultQueue();
    BYTE SetSelfDiagnostic(const SDS_CONFIG& record);
    // Relay n's mode (1 Automatic, 2 Manual). No family carries a mode command: connected, relay
    // n's cached entry goes with the new mode through the relay set; offline the entry's mode
    // byte changes and 142 is told.
    BYTE SetOutputRelayMode(BYTE relay, BYTE mode);
    BYTE StopSelfDiagnostic();
    bool DemoRunning() const;
    bool ScanFinished() const;
    bool HopTaskRunning() const;
    bool LopTaskRunning() const;
    // Stops the demo and discovery tasks and joins every thread they run on.
    void StopSmartModeTasks();

    // --- Event loggers ---------------------------------------------------------------------------
    // Calls a request function (the clients built on the data layer reach the target here).
    BYTE SendRequest(uds::Request request, uds::Call& call) const { return Ask(request, call); }
    // Tells the pages through the update callback.
    void NotifyPages(DWORD structId, void* record) const { Notify(structId, record); }
    // The loggers follow a new test case (old and new record, 98 bytes each).
    void FollowTestCase(const BYTE* oldRecord, const BYTE* newRecord);
    // The entry total of logger n, -1 without logger.
    int GetLoggerState(DWORD logger);
    // 255 without logger; else the logger's answer (2 with the entry, 1 fetching, 0 none).
    BYTE GetLoggerEntry(DWORD logger, DWORD number, BYTE* entry);
    std::shared_ptr<Logger> GetLogger(DWORD logger) const;
    // How logger times are shown: 1 the time since the test started, else the event's date and
    // time. The user settings page sets it.
    BYTE GetLoggerTimeStampMode() const;
    void SetLoggerTimeStampMode(BYTE mode);
    void DeleteLoggers();
    // Set while the connection closes: no new logger is made.
    void SetClosing(bool closing) { m_closing.store(closing); }
    bool Closing() const { return m_closing.load(); }

    // --- Inventory ------------------------------------------------------------------------------
    // Where the inventory reads the target's boards, FPGAs and versions (the target-information
    // family fills it); without one no inventory is made.
    void SetInventorySource(uds::InventorySource* source);
    // Made at each connection opening, deleted at closing.
    void CreateInventory();
    void DeleteInventory();
    bool ReadInventoryVersions(std::string& identity, std::vector<InstalledVersion>& versions);
    Inventory* GetInventory() const;
    // The inventory's version information; each answers 0 (a count 0) without an inventory.
    // The boards (a reload builds them again) and the next board, whose index 0 rebuilds the
    // FPGA tables.
    BYTE GetVersionEntryCount(DWORD& count, BYTE reload);
    BYTE GetNextVersionEntry(DWORD& index, uds::BoardEntry& entry);
    // The next FPGA of a board kind.
    BYTE GetVersionEntry(DWORD& index, DWORD boardKind, uds::FpgaEntry& entry);
    // The first board of a kind.
    BYTE FindVersionEntry(DWORD boardKind, uds::BoardEntry& entry);
    // The version text of the main board's first FPGA (the main board is the first of the kinds
    // 0, 7 and 8 that the target has).
    BYTE GetBoardVersionEntry(char* text, DWORD size);
    // The next package (PKG1 to PKG4 that the target has).
    BYTE GetPackageVersion(DWORD& index, uds::PackageEntry& entry);
    BYTE GetNextPackageEntry(DWORD& index, uds::PackageEntry& entry) {
        return GetPackageVersion(index, entry);
    }
    // 48 bytes: the module's version as "%d.%d.%d" (bytes 0-23) and "%d.%d.%d.%d" (24-47).
    BYTE GetVersionCount(char* text);
    // The main board's module type.
    BYTE GetVersionInfoWord(DWORD& type);
    // The boot and application versions of the module, short ("%d.%d.%d") and long
    // ("%d.%d.%d.%d"); 0 while no family carries them.
    BYTE GetBootVersion(char* shortText, char* longText);
    BYTE GetApplicationVersion(char* shortText, char* longText);
    // The level digitizer's calibration stamp: year since 2000, month, day, hour, minute and a
    // state (0 valid; offline all zero with state 3).
    BYTE GetCalibrationDate(BYTE stamp[6]);

    // --- Report writer (src/data/ReportWriterHook.h)
    // The one writer of this data layer (null until the host defaults are first written, or
    // when no factory is installed).
    IReportWriter* GetReportWriter() const;
    // 0 when there is no writer or the report could not be written, else 1.
    BYTE SaveReport(ReportRequest request);

    // --- Naming mode
    // ------------------------------------------------------------------------------ The module's
    // wording setting, which the pages read when they are initialised: 1 SDH wording
    // ("45M", "2M", "140M"; RS, MS, AU, VC, TU), any other value SONET wording. SONET until set.
    int GetNamingMode() const;
    bool IsSdhNaming() const;
    void SetNamingMode(int mode);

    // --- Commands without a cached record ------------------------------------------------------
    BYTE RunCommand(uds::Command command);
#define SUI_UDS_DECLARE_COMMAND(name, request, offline, word)                                      \
    BYTE name() {                                                                                  \
        return RunCommand(uds::Command::name);                                                     \
    }
    SUI_UDS_COMMANDS(SUI_UDS_DECLARE_COMMAND)
#undef SUI_UDS_DECLARE_COMMAND
    // Kind 0 and 1 only; any other kind answers 0 and sends nothing.
    BYTE SendTCMCommand(BYTE kind);
    BYTE DetectRemoteRudiVuv(DWORD first, DWORD second);
    BYTE SendInterfaceSetupCommand(BYTE command);
    BYTE SendEtherbertCommand(const ETHERBERT_COMMAND& record);
    // Clears the cached entry's addresses first, connected or not.
    BYTE DeletePingEntry(BYTE value, BYTE index);
    BYTE StartGigaBertPort(BYTE port);
    BYTE ResetGigaBertPort(BYTE port);
    BYTE InjectGigaBertError(BYTE port);
    BYTE SetSystemManagerTimeout(DWORD value);
    // The option state is kept and sent again after a reconnection.
    BYTE EnableSystemManagerOption();
    BYTE DisableSystemManagerOption();
    BYTE SystemManagerOption() const;
    BYTE SetFreqOffsetMode(DWORD mode);
    BYTE SetSDTConfig(DWORD index, const SDT_CONFIG_STRUCT& record);
    BYTE RemoveOHCapture();
    BYTE ClearOHCapture();
    BYTE GetAutoDetectionStatus(AUTOMATIC_DETECTION_STATUS& record, BYTE force = 0);
    BYTE GetAutoDetectionResult(AUTOMATIC_DETECTION_RESULT& record, BYTE force = 0);
    // The analyser pages' detection buttons: interface word (DS1 0x4000, DS3 1024, E1 4096,
    // E3 256), option, test (0 or 1). Offline the data layer plays the target's part.
    BYTE StartAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE StopAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE CancelAutoDetection(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE SynchronizeGenerator(DWORD interfaceCode, DWORD option, BYTE test);
    BYTE SetRoundTripDelayConfig(const ROUND_TRIP_DELAY_CONFIG& record);
    BYTE GetRoundTripDelayConfig(ROUND_TRIP_DELAY_CONFIG& record, BYTE force = 0);
    BYTE GetRoundTripDelayAnalyzer(ROUND_TRIP_DELAY_ANALYZER& record, BYTE force = 0);
    // Take (and release) the test set's lock with the connection's user name and password.
    BYTE SetLockSourceInfo(const LOCK_SOURCE_INFO& record, const char* user, const char* password);
    BYTE SetLockSourceInfoFromUser(const LOCK_SOURCE_INFO& record, const char* user,
                                   const char* password);
    BYTE IsLockSourceValid();
    BYTE MatchLockSource(const char* text);
    // The host name cut to 15 characters, and the host's LAN address ("0.0.0.0" without one).
    BYTE GetComputerName(std::string& text);
    BYTE GetUserName(std::string& text);
    BYTE TargetNetManageInfoCmd0API(const char* first, const char* second);
    BYTE TargetNetManageInfoCmd1API(const char* text);
    BYTE TargetNetManageInfoCmd2API(const char* first, const char* second, const char* third);
    // Reads the target's network-management text list (the text is not sent: the command has
    // none); offline 1.
    BYTE TargetNetManageInfoCmd0bAPI(const char* text);
    BYTE TargetFMSCmd5API(const char* text, BYTE value, DWORD word);
    BYTE TargetFMSCmd6API(const char* text);
    BYTE TargetFMSCmd10API();
    BYTE SendToTargetSESThresholdInfoAPI(const SES_THRESHOLD_INFO& record);
    BYTE TargetEPMSCmd6API(const void* data);

    // The Smart Mode scan byte: 1 while a Smart Mode scan is selected.
    BYTE SmartModeScan() const;

private:
    void JournalAccessor(const uds::AccessorRow& row, const uds::Args& args);
    SessionHandle* Session() const;
    BYTE Ask(uds::Request request, uds::Call& call) const;
    void Notify(DWORD structId, void* record) const;
    void TraceFailure(uds::Request request, BYTE status) const;

    using Target = uds::CacheTarget;
    using CacheFix = std::function<void(BYTE* cache, DWORD size)>;
    Target TargetOfRow(const uds::AccessorRow& row, DWORD slot);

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
    template <typename Record>
    BYTE GetTargetList(const uds::AccessorRow& row, uds::Args& args, std::vector<BYTE>& kept);
    BYTE RunRule(uds::Accessor accessor, const uds::AccessorRow& row, uds::Args& args);
    BYTE GetTestCaseRule(const uds::AccessorRow& row, const Target& target, uds::Args& args);
    BYTE GetPmInformation(uds::Accessor accessor, const uds::AccessorRow& row, uds::Args& args);
    BYTE Forward(uds::Request request, uds::Call& call);
    // Opening: the analysers' timing-slip words to 0, and the object manager polled with the
    // records; closing deletes it again.
    void ClearSlipWords();
    void CreateObjectManager();
    void DeleteObjectManager();
    // Smart Mode.
    BYTE GetSmartRecord(WORD structId, uds::Request request, BYTE* record, BYTE force,
                        const CacheFix& before = {});
    BYTE ReadSmartRecord(WORD structId, BYTE* record);

    // Update callback parts.
    void HandleUpdate(WORD id, BYTE* record, DWORD length, bool& changed, void*& notifyRecord,
                      bool& tail);
    void NotificationTail(WORD id, bool changed, void* record);
    void AppendNetworkLog(const BYTE* oldRecord, const BYTE* newRecord);
    void Malformed(WORD id, const char* what);

    // Subscriptions.
    bool PmStore(const BYTE* record, DWORD length, bool& isLast);

    // Made first: the services hold it.
    std::unique_ptr<uds::WriteJournal> m_writeJournal;
    // First made, last gone: every other part reads and writes the cache.
    std::unique_ptr<uds::RecordCache> m_cache;
    std::unique_ptr<uds::Subscriptions> m_subscriptions;
    std::unique_ptr<uds::TestCaseService> m_testCase;
    std::unique_ptr<uds::CommandService> m_commands;
    std::unique_ptr<uds::SmartModeService> m_smartMode;
    std::unique_ptr<uds::ReportService> m_reports;
    std::atomic<uds::Link*> m_link{nullptr};
    std::atomic<const uds::RequestTable*> m_requests;
    uds::Services m_noServices;
    std::atomic<uds::Services*> m_services{&m_noServices};
    DWORD m_constructionWord;
    std::mutex m_dialogLock; // the dialog callback pair, also while it is called
    UDSCallback m_dialogCallback = nullptr;
    void* m_dialogUserData = nullptr;
    std::atomic<UDSCallback> m_updateCallback{nullptr};
    std::atomic<void*> m_updateUserData{nullptr};
    std::mutex m_listenerLock;
    UDSCallback m_pathListener = nullptr;
    void* m_pathListenerData = nullptr;
    std::atomic<WORD> m_apiMajor{1};
    std::atomic<WORD> m_apiMinor{1};
    // Made with the host defaults; kept across openings.
    void CreateReportWriter();
    BYTE m_demo = 1;
    std::atomic<uds::Messages*> m_messages{nullptr};
    std::atomic<int> m_namingMode{0};
    std::atomic<bool> m_closing{false};
    // Lists and counters kept beside the cache (the board and FPGA records as last read, one
    // behind the other).
    std::vector<BYTE> m_boardRecords;
    std::vector<BYTE> m_fpgaRecords;
    BYTE m_eventTypeCount = 0;
    DWORD m_alarmTotal = 0;
    std::mutex m_networkLogLock;
    std::string m_networkLogPath;
    std::function<std::time_t()> m_wallClock;
    std::atomic<DWORD> m_malformed{0};

    // The services behind the facade, each owning its state and its lock.
    std::unique_ptr<uds::ConnectionService> m_connectionService;
    std::unique_ptr<uds::InventoryService> m_inventoryService;
    std::unique_ptr<uds::FirmwareService> m_firmwareService;
    std::unique_ptr<uds::PmRequests> m_pmRequests;
    std::unique_ptr<uds::LoggerService> m_loggerService;
    std::unique_ptr<uds::AtmService> m_atm;
};
