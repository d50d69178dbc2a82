#pragma once
// What the main window asks of the data layer at start-up, on connection changes and while
// dispatching. The shipped form works on the window's CUpdateDataStruct and the application's
// connection; tests put a fake in its place.

#include "platform/base/Types.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CUpdateDataStruct;
class RkConnection;

namespace app {

inline constexpr std::size_t kVersionBlockSize = 48;
inline constexpr std::size_t kFirmwareVersionOffset = 24;
using VersionBlock = std::array<BYTE, kVersionBlockSize>;

class MainWindowDataLayer {
public:
    virtual ~MainWindowDataLayer() = default;

    virtual void SetReceiveBuffer(RkConnection* connection) = 0;
    // The opening result: 1 success (also offline), else the status the main window reports.
    virtual BYTE OpenConnection() = 0;
    virtual bool CloseConnection() = 0;
    virtual void InitRecordDefaults() = 0;
    virtual BYTE IsValid() = 0;
    // The inventory's module-kind word, its version block and the FPGA version text. The kind is
    // empty when the unit did not answer its read: that is no module of another kind.
    virtual std::optional<DWORD> ModuleKind() = 0;
    // The module's naming mode: SDH wording (true) or SONET wording.
    virtual bool IsSdhNaming() = 0;
    // Hands the naming mode (1 SDH wording, 0 SONET wording, 2 a unit of both terms, SONET wording)
    // to the data layer, where the report writer and the pages read it.
    virtual void SetNamingMode(int mode) = 0;
    // The unit's answer for one naming id (8: it names its signals in both SONET and SDH terms).
    virtual void SetNamingValue(BYTE namingId, BYTE value) = 0;
    virtual bool GetVersionBlock(VersionBlock& block) = 0;
    virtual std::string FpgaVersion() = 0;
    // The cached 76-byte module identification block.
    virtual void ReadModuleBlock(BYTE* block) = 0;
    virtual void SetModuleBlock(const BYTE* block) = 0;
    // A record by struct id into `out` (at most `size` bytes); `force` asks the target when
    // connected. Answers the request status (1 success).
    virtual BYTE ReadRecord(DWORD structId, BYTE* out, DWORD size, bool force) = 0;
    virtual DWORD RecordSize(DWORD structId) = 0;
    // NETWORK_INFO (not forced) as its getter gives it: asked of the unit while the cache holds
    // no answer of it. Answers the getter's status.
    virtual BYTE ReadNetworkInfo(BYTE* out, DWORD size) = 0;
    virtual BYTE RebootTarget() = 0;
    // Downloads the module's images from `folder` (kind 2 application and FPGA, 1 FPGA only),
    // reporting progress to `progress` on the calling thread; 1 on success.
    virtual WORD UpdateTargetFirmware(const std::string& folder, WORD kind,
                                      uds::FirmwareProgress progress, void* context) = 0;
    virtual BYTE ShutdownTarget() = 0;
    // `setFlags` names what the unit takes: 1 the time alone, 7 also the zone and daylight saving.
    virtual BYTE SetTargetTime(DWORD seconds, int zoneOffset, BYTE daylightSaving,
                               WORD setFlags) = 0;
    virtual BYTE SetSystemManagerTimeout(DWORD ms) = 0;
    virtual BYTE DisableSystemManagerOption() = 0;
    virtual BYTE RequestAutoDetectionResult() = 0;
    virtual DWORD GetClientID() = 0;
    virtual void SetUpdateCallback(UDSCallback callback, void* userData) = 0;
    virtual void SetDialogCallback(UDSCallback callback, void* userData) = 0;
    virtual void SetSmartModeCallback(UDSCallback callback, void* userData) = 0;
};

// The shipped form: the data layer's own opening and closing over the application's connection,
// whose online byte is the application's live-unit byte.
std::unique_ptr<MainWindowDataLayer> MakeUdsDataLayer(CUpdateDataStruct& uds, BYTE& liveUnit);

class TitleSource;
// Where the main window's status lines take their titles from: the data layer's cache, its naming
// mode and resource owners, and the round-trip-delay settings of `uds`.
std::unique_ptr<TitleSource> MakeDataLayerTitleSource(MainWindowDataLayer& data,
                                                      CUpdateDataStruct* uds);

// What the main window's telecom host and status lines read of the data layer (none: no owner,
// no record).
// The test owning a resource slot (0 or 1), or -1.
int ResourceOwnerOf(CUpdateDataStruct* uds, int slot);
// ROUND_TRIP_DELAY_CONFIG of test 0 or 1 into `record` (its 30 bytes); the read's status.
BYTE ReadRoundTripDelayConfig(CUpdateDataStruct* uds, int test, std::vector<BYTE>& record);
// SIGNAL_TYPE_INFO of the test (size word 18) read with success and a mask not 0.
bool HasPmSignalTypes(CUpdateDataStruct* uds, int test);

} // namespace app
