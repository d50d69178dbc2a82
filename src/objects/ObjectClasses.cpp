#include "src/objects/ObjectClasses.h"

#include "src/core/objmodel/RkObjectFactoryH.h"
#include "src/core/objmodel/RkReport.h"
#include "src/objects/Dcom8023Objects.h"
#include "src/objects/Dcom8023Statistic.h"
#include "src/objects/DtcpObjects.h"
#include "src/objects/EthBertObjects.h"
#include "src/objects/InterfaceObjects.h"
#include "src/objects/Ipv4Objects.h"
#include "src/objects/MacObjects.h"
#include "src/objects/MacStatistic.h"
#include "src/objects/ModuleObjects.h"
#include "src/objects/PacketObjects.h"
#include "src/objects/RfcBack2BackObjects.h"
#include "src/objects/RfcFrameLossObjects.h"
#include "src/objects/RfcLatencyObjects.h"
#include "src/objects/RfcThroughputObjects.h"
#include "src/objects/TestControlObjects.h"

#include <array>
#include <iterator>
#include <memory>

namespace object_classes {

template <typename T> std::unique_ptr<RkObjectH> Create() {
    return std::make_unique<T>();
}

struct ClassRow {
    ObjectClassEntry entry;
    RkObjectCreator creator;
};

constexpr ClassRow kClasses[] = {
    {{RkDCom8023InterfaceConfig::kClassId, "RkDCom8023InterfaceConfig"},
     &Create<RkDCom8023InterfaceConfig>},
    {{RkDCom8023InterfaceInject::kClassId, "RkDCom8023InterfaceInject"},
     &Create<RkDCom8023InterfaceInject>},
    {{RkDCom8023InterfaceStatistic::kClassId, "RkDCom8023InterfaceStatistic"},
     &Create<RkDCom8023InterfaceStatistic>},
    {{RkEthBertConfig::kClassId, "RkEthBertConfig"}, &Create<RkEthBertConfig>},
    {{RkEthBertInject::kClassId, "RkEthBertInject"}, &Create<RkEthBertInject>},
    {{RkEthBertStatistic::kClassId, "RkEthBertStatistic"}, &Create<RkEthBertStatistic>},
    {{RkMacConfig::kClassId, "RkMacConfig"}, &Create<RkMacConfig>},
    {{RkMacInject::kClassId, "RkMacInject"}, &Create<RkMacInject>},
    {{RkMacStatistic::kClassId, "RkMacStatistic"}, &Create<RkMacStatistic>},
    {{RkIpv4Config::kClassId, "RkIpv4Config"}, &Create<RkIpv4Config>},
    {{RkIpv4Inject::kClassId, "RkIpv4Inject"}, &Create<RkIpv4Inject>},
    {{RkIpv4Statistic::kClassId, "RkIpv4Statistic"}, &Create<RkIpv4Statistic>},
    {{RkInterfaceConfig::kClassId, "RkInterfaceConfig"}, &Create<RkInterfaceConfig>},
    {{RkDtcpConfig::kClassId, "RkDtcpConfig"}, &Create<RkDtcpConfig>},
    {{RkDtcpStatistic::kClassId, "RkDtcpStatistic"}, &Create<RkDtcpStatistic>},
    {{RkPerformanceConfig::kClassId, "RkPerformanceConfig"}, &Create<RkPerformanceConfig>},
    {{RkPerformanceStatistic::kClassId, "RkPerformanceStatistic"}, &Create<RkPerformanceStatistic>},
    {{RkPacketConfig::kClassId, "RkPacketConfig"}, &Create<RkPacketConfig>},
    {{RkPacketInject::kClassId, "RkPacketInject"}, &Create<RkPacketInject>},
    {{RkPacketStatistic::kClassId, "RkPacketStatistic"}, &Create<RkPacketStatistic>},
    {{RkRfcThroughputConfig::kClassId, "RkRfcThroughputConfig"}, &Create<RkRfcThroughputConfig>},
    {{RkRfcThroughputResult::kClassId, "RkRfcThroughputResult"}, &Create<RkRfcThroughputResult>},
    {{RkRfcFrameLossConfig::kClassId, "RkRfcFrameLossConfig"}, &Create<RkRfcFrameLossConfig>},
    {{RkRfcFrameLossResult::kClassId, "RkRfcFrameLossResult"}, &Create<RkRfcFrameLossResult>},
    {{RkRfcLatencyConfig::kClassId, "RkRfcLatencyConfig"}, &Create<RkRfcLatencyConfig>},
    {{RkRfcLatencyResult::kClassId, "RkRfcLatencyResult"}, &Create<RkRfcLatencyResult>},
    {{RkRfcBack2BackConfig::kClassId, "RkRfcBack2BackConfig"}, &Create<RkRfcBack2BackConfig>},
    {{RkRfcBack2BackResult::kClassId, "RkRfcBack2BackResult"}, &Create<RkRfcBack2BackResult>},
    {{RkTrafficConfig::kClassId, "RkTrafficConfig"}, &Create<RkTrafficConfig>},
    {{RkTestConfig::kClassId, "RkTestConfig"}, &Create<RkTestConfig>},
    {{RkTestInject::kClassId, "RkTestInject"}, &Create<RkTestInject>},
    {{RkTestStatistic::kClassId, "RkTestStatistic"}, &Create<RkTestStatistic>},
    {{RkTestStackConfig::kClassId, "RkTestStackConfig"}, &Create<RkTestStackConfig>},
    {{RkDetectRemoteEntry::kClassId, "RkDetectRemoteEntry"}, &Create<RkDetectRemoteEntry>},
    {{RkIpv4StreamInject::kClassId, "RkIpv4StreamInject"}, &Create<RkIpv4StreamInject>},
    {{RkMacStreamInject::kClassId, "RkMacStreamInject"}, &Create<RkMacStreamInject>},
    {{RkTrafficInject::kClassId, "RkTrafficInject"}, &Create<RkTrafficInject>},
    {{RkSelfDiagnosticH::kClassId, "RkSelfDiagnosticH"}, &Create<RkSelfDiagnosticH>},
    {{RkSoftwareInformationH::kClassId, "RkSoftwareInformationH"}, &Create<RkSoftwareInformationH>},
    {{RkHardwareInformationH::kClassId, "RkHardwareInformationH"}, &Create<RkHardwareInformationH>},
    {{RkManufacturerInformationH::kClassId, "RkManufacturerInformationH"},
     &Create<RkManufacturerInformationH>},
    {{RkModuleManagerH::kClassId, "RkModuleManagerH"}, &Create<RkModuleManagerH>},
    {{RkUdpStreamInject::kClassId, "RkUdpStreamInject"}, &Create<RkUdpStreamInject>},
};

} // namespace object_classes

bool RegisterObjectClasses() {
    bool all = true;
    for (const object_classes::ClassRow& row : object_classes::kClasses) {
        if (!RkObjectFactoryH::RegisterClass(row.entry.classId, row.creator)) {
            RK_WARNING("The object factory refused an object class");
            all = false;
        }
    }
    return all;
}

void UnregisterObjectClasses() {
    for (const object_classes::ClassRow& row : object_classes::kClasses) {
        RkObjectFactoryH::UnregisterClass(row.entry.classId);
    }
}

const ObjectClassEntry* GetObjectClassCatalogue(std::size_t& count) {
    static const auto entries = [] {
        std::array<ObjectClassEntry, std::size(object_classes::kClasses)> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = object_classes::kClasses[i].entry;
        }
        return table;
    }();
    count = entries.size();
    return entries.data();
}
