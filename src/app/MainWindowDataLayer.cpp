#include "src/app/MainWindowDataLayer.h"

#include "src/app/Travik200App.h"
#include "src/core/Trace.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/link/UDPBridgeCommand.h"

#include <cstring>
#include <mutex>

namespace main_window_data_layer {

class UdsDataLayer final : public app::MainWindowDataLayer {
public:
    UdsDataLayer(CUpdateDataStruct& uds, BYTE& liveUnit) : m_uds(uds), m_liveUnit(liveUnit) {}
    ~UdsDataLayer() override { UdsDataLayer::CloseConnection(); }

    void SetReceiveBuffer(RkConnection* connection) override {
        m_connection = connection;
        if (connection != nullptr) {
            connection->SetStatusCallback(&UdsDataLayer::OnStatus, this);
        }
    }

    BYTE OpenConnection() override {
        m_uds.InitRecordDefaults();
        if (m_liveUnit == 0 || m_connection == nullptr) {
            return 1;
        }
        if (m_connection->GetSessionHandle() == nullptr) {
            m_connection->ApplySettings();
            if (const BYTE power = AskForPower(); power != 1) {
                return power;
            }
            const int result = m_connection->Open(RkConnection::kSessionMask);
            if (result != 0) {
                return 12;
            }
            if (const CTravik200App* app = AfxGetTravikApp()) {
                if (app->m_nRetries >= 0) {
                    m_connection->SetRetries(static_cast<DWORD>(app->m_nRetries));
                }
                if (app->m_nRetryTimeout >= 0) {
                    m_connection->SetTimeout(static_cast<DWORD>(app->m_nRetryTimeout));
                }
            }
        }
        if (m_connection->GetSessionHandle() == nullptr) {
            m_liveUnit = 0;
            return 12;
        }
        m_link = std::make_unique<uds::ConnectionLink>(*m_connection);
        m_uds.SetLink(m_link.get());
        if (CUDSDispatcher* dispatcher = CUDSDispatcher::GetInstance()) {
            m_bound = dispatcher->BindCallback(&m_uds, m_connection->GetSessionHandle());
        } else {
            TraceMsg("CUpdateDataStruct::OpenConnection() CUDSDispatcher::GetInstance() failed");
        }
        return 1;
    }

    bool CloseConnection() override {
        m_uds.StopPolling();
        if (m_connection != nullptr) {
            m_connection->ClearStatusCallback();
            if (m_connection->GetSessionHandle() != nullptr) {
                m_connection->Close(RkConnection::kSessionMask, true);
            }
        }
        if (m_bound && CUDSDispatcher::Exists()) {
            CUDSDispatcher::GetInstance()->UnbindCallback(&m_uds);
        }
        m_bound = false;
        m_uds.SetLink(nullptr);
        m_link.reset();
        return true;
    }

    void InitRecordDefaults() override { m_uds.InitRecordDefaults(); }
    BYTE IsValid() override { return m_uds.IsValid(); }
    // The inventory is not read from the target yet: the module serves this program.
    DWORD ModuleKind() override { return 3; }
    bool IsSdhNaming() override { return m_uds.IsSdhNaming(); }
    bool GetVersionBlock(app::VersionBlock& block) override {
        block.fill(0);
        return false;
    }
    std::string FpgaVersion() override { return {}; }
    void ReadModuleBlock(BYTE* block) override { std::memcpy(block, m_moduleBlock, 76); }
    void SetModuleBlock(const BYTE* block) override { std::memcpy(m_moduleBlock, block, 76); }

    BYTE ReadRecord(DWORD structId, BYTE* out, DWORD size, bool force) override {
        if (structId >= uds::kChannelCount) {
            return 0;
        }
        // A forced read asks the target; its answer comes back as an update of the item.
        if (force) {
            m_uds.RequestRecord(structId);
        }
        std::memset(out, 0, size);
        return m_uds.ReadCache(static_cast<WORD>(structId), 0, out, size) > 0 ? 1 : 0;
    }
    DWORD RecordSize(DWORD structId) override {
        if (structId >= uds::kChannelCount) {
            return 0;
        }
        const auto place = uds::ChannelOf(static_cast<WORD>(structId)).place;
        return place == uds::Place::None ? 0 : uds::PlaceOf(place).SlotSize();
    }
    BYTE RebootTarget() override { return m_uds.RebootTarget(); }
    BYTE ShutdownTarget() override { return m_uds.ShutdownTarget(); }
    BYTE SetTargetTime(DWORD seconds, int zone, BYTE dst) override {
        return m_uds.SetTargetTime(seconds, zone, dst);
    }
    BYTE SetSystemManagerTimeout(DWORD) override { return 1; }
    BYTE DisableSystemManagerOption() override { return 1; }
    BYTE RequestAutoDetectionResult() override {
        m_uds.RequestRecord(203);
        return 1;
    }
    DWORD GetClientID() override { return m_uds.GetClientID(); }
    void SetUpdateCallback(UDSCallback callback, void* userData) override {
        m_uds.SetUpdateCallback(callback, userData);
    }
    void SetDialogCallback(UDSCallback callback, void* userData) override {
        std::lock_guard lock(m_dialogLock);
        m_dialogCallback = callback;
        m_dialogUserData = userData;
    }
    void SetSmartModeCallback(UDSCallback callback, void* userData) override {
        m_uds.SetSmartModeCallback(callback, userData);
    }

private:
    // A power-managed unit grants power before the session opens: 1 granted, 15 refused, 16 and
    // 12 when the unit link cannot be used.
    BYTE AskForPower() {
        if (!m_connection->NeedsLinkLayer()) {
            return 1;
        }
        const int opened = m_connection->Open(RkConnection::kLinkMask);
        if (opened != 0) {
            return opened == -1 ? 16 : 12;
        }
        auto* bridge =
            dynamic_cast<UDPBridgeCommand*>(m_connection->GetLayer(RkConnection::kUnitCommands));
        BYTE grant = 0;
        if (bridge == nullptr || bridge->SendBridgeCommand19(&grant) != 0) {
            m_connection->Close(RkConnection::kLinkMask, true);
            return 16;
        }
        if (grant == 0) {
            m_connection->Close(RkConnection::kLinkMask, true);
            return 15;
        }
        return 1;
    }

    // The connection's watchdog reports a change of the link: the data layer is valid again only
    // when the link came back to the same unit (no identity to compare yet: any unit counts).
    static void OnStatus(void* context, BYTE linkUp) {
        auto* self = static_cast<UdsDataLayer*>(context);
        self->m_uds.SetValid(linkUp != 0 ? 1 : 0);
        if (linkUp != 0) {
            self->m_uds.InvalidateAllRecords();
        }
        std::lock_guard lock(self->m_dialogLock);
        if (self->m_dialogCallback != nullptr) {
            self->m_dialogCallback(self->m_dialogUserData, linkUp, nullptr);
        }
    }

    CUpdateDataStruct& m_uds;
    BYTE& m_liveUnit;
    RkConnection* m_connection = nullptr;
    std::unique_ptr<uds::ConnectionLink> m_link;
    bool m_bound = false;
    BYTE m_moduleBlock[76] = {};
    std::mutex m_dialogLock;
    UDSCallback m_dialogCallback = nullptr;
    void* m_dialogUserData = nullptr;
};

} // namespace main_window_data_layer

namespace app {

std::unique_ptr<MainWindowDataLayer> MakeUdsDataLayer(CUpdateDataStruct& uds, BYTE& liveUnit) {
    return std::make_unique<main_window_data_layer::UdsDataLayer>(uds, liveUnit);
}

} // namespace app
