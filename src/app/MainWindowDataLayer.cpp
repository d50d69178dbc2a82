/*
 * Puts the main window's data-layer interface on top of a CUpdateDataStruct, and adds three free
 * functions that query that object directly. SetReceiveBuffer must supply a connection before
 * OpenConnection can do more than set the record defaults. Record reads go through the cache by
 * id, with a few ids diverted to dedicated calls that can ask the unit. Most other methods hand
 * their arguments straight on. Results are a status byte, mostly with 1 for success, and output
 * buffers are zeroed before they are filled.
 */
#include "src/app/MainWindowDataLayer.h"

#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsConnectionLink.h"
#include "src/data/UdsFirmwareFlash.h"
#include "src/data/UdsInventorySource.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace main_window_data_layer {

// Holds references to the data structure and the live-unit flag, so both must outlive it. It owns
// the link built over the connection, but not the connection itself.
class UdsDataLayer final : public app::MainWindowDataLayer {
public:
    UdsDataLayer(CUpdateDataStruct& uds, BYTE& liveUnit)
        : m_uds(uds), m_liveUnit(liveUnit), m_inventorySource(uds), m_firmwareFlash(uds) {
        // The inventory reads the target-information family; the same-target check reads the
        // inventory.
        m_uds.SetInventorySource(&m_inventorySource);
        // The firmware families go into the registry before the link opens: its receive thread
        // reads the registry without a lock.
        m_firmwareFlash.RegisterFamilies();
        // The data structure now holds pointers to two members of this object; the destructor has
        // to take them back.
        m_uds.SetFirmwareFlash(&m_firmwareFlash);
    }
    // The order matters: the connection is closed while the link still exists, then detached, then
    // the two pointers are cleared. The members they refer to are destroyed only after this body
    // ends. The qualified call states that no further override can run from a destructor.
    ~UdsDataLayer() override {
        UdsDataLayer::CloseConnection();
        m_uds.DetachConnection();
        m_uds.SetInventorySource(nullptr);
        m_uds.SetFirmwareFlash(nullptr);
    }

    void SetReceiveBuffer(RkConnection* connection) override {
        // A different connection replaces the link. The data structure is detached first, so that
        // it is not left attached to a link about to be destroyed. A null connection leaves no
        // link, and OpenConnection then takes its defaults-only path.
        if (connection != m_connection) {
            m_uds.DetachConnection();
            m_link.reset();
            m_connection = connection;
            if (connection != nullptr) {
                m_link = std::make_unique<uds::ConnectionLink>(*connection, &m_liveUnit);
            }
        }
        // Runs for an unchanged connection too, so a repeated call hands the existing link over
        // again without rebuilding it.
        if (m_link) {
            m_uds.SetReceiveBuffer(m_link.get());
        }
    }

    BYTE OpenConnection() override {
        if (!m_link) {
            m_uds.InitRecordDefaults();
            return 1;
        }
        // Offline the data layer only sets its defaults; live, whatever the result, what it
        // opened is closed again by CloseConnection.
        m_opened = m_opened || m_liveUnit != 0;
        const BYTE result = m_uds.OpenConnection();
        // A link exists only for a non-null connection, so the pointer is good here. Retries and
        // time-out are applied only once there is a session handle, and a negative setting leaves
        // the connection's own value in place.
        if (m_connection->GetSessionHandle() != nullptr) {
            if (const CTravik200App* app = AfxGetTravikApp()) {
                if (app->m_nRetries >= 0) {
                    m_connection->SetRetries(static_cast<DWORD>(app->m_nRetries));
                }
                if (app->m_nRetryTimeout >= 0) {
                    m_connection->SetTimeout(static_cast<DWORD>(app->m_nRetryTimeout));
                }
            }
        }
        return result;
    }

    bool CloseConnection() override {
        // Offline nothing was opened: the connection's layers are left as they are.
        if (m_opened) {
            // Cleared before the close, so a second call, such as the destructor's after an
            // explicit close, does nothing and returns true.
            m_opened = false;
            return m_uds.CloseConnection();
        }
        return true;
    }

    void InitRecordDefaults() override { m_uds.InitRecordDefaults(); }
    BYTE IsValid() override { return m_uds.IsValid(); }
    // The main board's module type, read once; empty when the unit did not answer. A request is
    // sent to the unit once: only the link's resend of its frame goes again.
    std::optional<DWORD> ModuleKind() override {
        DWORD type = 0;
        if (m_uds.GetVersionInfoWord(type) == 1) {
            return type;
        }
        return std::nullopt;
    }
    bool IsSdhNaming() override { return m_uds.IsSdhNaming(); }
    void SetNamingMode(int mode) override { m_uds.SetNamingMode(mode); }
    void SetNamingValue(BYTE namingId, BYTE value) override {
        m_uds.SetNamingValue(namingId, value);
    }
    bool GetVersionBlock(app::VersionBlock& block) override {
        block.fill(0);
        return m_uds.GetVersionCount(reinterpret_cast<char*>(block.data())) == 1;
    }
    std::string FpgaVersion() override {
        char text[16] = {};
        m_uds.GetBoardVersionEntry(text, sizeof text);
        return text;
    }
    void ReadModuleBlock(BYTE* block) override { m_uds.GetCachedVersionWords(block); }
    void SetModuleBlock(const BYTE* block) override { m_uds.SetCachedVersionWords(block); }

    BYTE ReadRecord(DWORD structId, BYTE* out, DWORD size, bool force) override {
        // An id outside the channel table returns 0 and leaves the caller's buffer untouched.
        if (structId >= uds::kChannelCount) {
            return 0;
        }
        // Must come before the zeroing below: for this record the buffer is also input, and names
        // the analyzer.
        if (structId == kRoundTripDelayId) {
            return ReadRoundTripDelay(out, size, force);
        }
        if (force) {
            // The start page follows the self-diagnostic and scan states: those are waited for,
            // so that the window decides on the unit's answer, not on the cache's defaults.
            const BYTE waited = ReadWaited(structId);
            if (waited != kNotWaited) {
                std::memset(out, 0, size);
                // The caller gets the cache's copy whatever the wait returned. The result is the
                // status of the request, not of this cache read, so the buffer may be filled even
                // when the status is not 1.
                m_uds.ReadCache(static_cast<WORD>(structId), 0, out, size);
                return waited;
            }
            // Any other forced read asks the target; its answer comes back as an update.
            m_uds.RequestRecord(structId);
        }
        // After a forced request this still returns what the cache holds now, which may predate
        // the answer. The result is 1 only if the cache supplied some bytes.
        std::memset(out, 0, size);
        return m_uds.ReadCache(static_cast<WORD>(structId), 0, out, size) > 0 ? 1 : 0;
    }
    BYTE ReadNetworkInfo(BYTE* out, DWORD size) override {
        NETWORK_INFO record{};
        const BYTE status = m_uds.GetNetworkInfo(record, 0);
        std::memset(out, 0, size);
        // A short buffer gets the record's first bytes; a longer one keeps zeros after the record.
        std::memcpy(out, &record, std::min<std::size_t>(size, sizeof record));
        return status;
    }
    // 0 stands both for an id out of range and for one that has no place in the cache.
    DWORD RecordSize(DWORD structId) override {
        if (structId >= uds::kChannelCount) {
            return 0;
        }
        const auto place = uds::ChannelOf(static_cast<WORD>(structId)).place;
        return place == uds::Place::None ? 0 : uds::PlaceOf(place).SlotSize();
    }
    BYTE RebootTarget() override { return m_uds.RebootTarget(); }
    WORD UpdateTargetFirmware(const std::string& folder, WORD kind, uds::FirmwareProgress progress,
                              void* context) override {
        return m_uds.UpdateTargetFirmware(folder, kind, progress, context);
    }
    BYTE ShutdownTarget() override { return m_uds.ShutdownTarget(); }
    BYTE SetTargetTime(DWORD seconds, int zone, BYTE dst, WORD setFlags) override {
        return m_uds.SetTargetTime(seconds, zone, dst, setFlags);
    }
    BYTE SetSystemManagerTimeout(DWORD ms) override { return m_uds.SetSystemManagerTimeout(ms); }
    BYTE DisableSystemManagerOption() override { return m_uds.DisableSystemManagerOption(); }
    BYTE RequestAutoDetectionResult() override {
        m_uds.RequestRecord(203);
        return 1;
    }
    DWORD GetClientID() override { return m_uds.GetClientID(); }
    void SetUpdateCallback(UDSCallback callback, void* userData) override {
        m_uds.SetUpdateCallback(callback, userData);
    }
    void SetDialogCallback(UDSCallback callback, void* userData) override {
        m_uds.SetDialogCallback(callback, userData);
    }
    void SetSmartModeCallback(UDSCallback callback, void* userData) override {
        m_uds.SetSmartModeCallback(callback, userData);
    }

private:
    static constexpr DWORD kRoundTripDelayId = 202;
    static constexpr DWORD kAnalyzerAt = 18;
    static constexpr BYTE kNotWaited = 0xFF;

    // The self-diagnostic status and report and the scan status, asked of the target and waited
    // for; kNotWaited for any other record.
    BYTE ReadWaited(DWORD structId) {
        // Only receives the call's output and is then dropped, since ReadRecord takes the data
        // from the cache. The floor of 64 keeps real storage behind the casts when RecordSize
        // gives 0.
        std::vector<BYTE> scratch(std::max<DWORD>(RecordSize(structId), 64), 0);
        switch (structId) {
        case 165:
            return m_uds.GetScanStatusInfo(reinterpret_cast<SCAN_STATUS_INFO&>(*scratch.data()), 1);
        case 174:
            return m_uds.GetSDSReport(reinterpret_cast<SDS_REPORT&>(*scratch.data()), 1);
        case 178:
            return m_uds.GetSDSStatus(reinterpret_cast<SDS_STATUS&>(*scratch.data()), 1);
        default:
            return kNotWaited;
        }
    }
    // The round-trip-delay record of the analyzer the caller names at byte 18 (0 or 1): each
    // analyzer has its own.
    BYTE ReadRoundTripDelay(BYTE* out, DWORD size, bool force) {
        DWORD analyzer = 0;
        // The analyzer word takes bytes 18 to 21, so a buffer of 22 bytes is the smallest that can
        // name one; with 21 the choice falls back to analyzer 0. It is copied out bytewise because
        // offset 18 is not aligned for a DWORD.
        if (size >= kAnalyzerAt + 4) {
            std::memcpy(&analyzer, out + kAnalyzerAt, 4);
        }
        ROUND_TRIP_DELAY_CONFIG config{};
        config.connectionId = analyzer;
        const BYTE status = m_uds.GetRoundTripDelayConfig(config, force ? 1 : 0);
        // Only now may the buffer be cleared, as the analyzer has been read from it.
        std::memset(out, 0, size);
        std::memcpy(out, &config, std::min<std::size_t>(size, sizeof config));
        return status;
    }

    CUpdateDataStruct& m_uds;
    BYTE& m_liveUnit;
    RkConnection* m_connection = nullptr;
    std::unique_ptr<uds::ConnectionLink> m_link;
    uds::TargetInventorySource m_inventorySource;
    uds::OpcodeFirmwareFlash m_firmwareFlash;
    // Set by an opening with a live unit and kept through later offline openings, until
    // CloseConnection clears it.
    bool m_opened = false;
};

} // namespace main_window_data_layer

namespace app {

std::unique_ptr<MainWindowDataLayer> MakeUdsDataLayer(CUpdateDataStruct& uds, BYTE& liveUnit) {
    return std::make_unique<main_window_data_layer::UdsDataLayer>(uds, liveUnit);
}

// Returns 0 or 1 for the slot's owner, and -1 for everything else: no data structure, a slot out
// of range, an entry left at its initial -1, or another value, so an entry of 2 also gives -1.
int ResourceOwnerOf(CUpdateDataStruct* uds, int slot) {
    if (uds == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= uds::kOwnershipSlots) {
        return -1;
    }
    uds::ResourceOwnership table{};
    table.fill(-1);
    uds->GetResourceOwnership(table);
    const int owner = table[static_cast<std::size_t>(slot)];
    return owner == 0 || owner == 1 ? owner : -1;
}

// Bad arguments give 0 and an empty record. Otherwise the record holds the whole structure
// whatever the status, so callers must check the status rather than whether the record is empty.
BYTE ReadRoundTripDelayConfig(CUpdateDataStruct* uds, int test, std::vector<BYTE>& record) {
    record.clear();
    if (uds == nullptr || (test != 0 && test != 1)) {
        return 0;
    }
    ROUND_TRIP_DELAY_CONFIG config{};
    config.connectionId = static_cast<DWORD>(test);
    const BYTE status = uds->GetRoundTripDelayConfig(config, 0);
    const auto* bytes = reinterpret_cast<const BYTE*>(&config);
    record.assign(bytes, bytes + sizeof config);
    return status;
}

// True only when the read succeeds and the value is non-zero; a failed read therefore looks the
// same as having no signal types.
bool HasPmSignalTypes(CUpdateDataStruct* uds, int test) {
    if (uds == nullptr || (test != 0 && test != 1)) {
        return false;
    }
    SIGNAL_TYPE_INFO info{};
    info.size = sizeof info;
    info.key = static_cast<DWORD>(test);
    const BYTE status = uds->GetSignalTypeInfo(static_cast<DWORD>(test), info);
    return status == 1 && info.value != 0;
}

} // namespace app
