// Module information, interface, stack and UDP stream objects.

#include "tests/objects/TextTestSupport.h"

#include "src/objects/InterfaceObjects.h"
#include "src/objects/ModuleObjects.h"

#include <gtest/gtest.h>

namespace module_interface_test {

using namespace sui::test;

TEST(ModuleObjectsTest, ModuleManagerStartsAtZero) {
    RkModuleManagerH manager;
    for (const auto* member : {&manager.M_bRebootTarget, &manager.M_bRebootWarning}) {
        EXPECT_EQ(member->GetValue(), 0);
        EXPECT_EQ(member->GetDefault(), 0);
        EXPECT_EQ(member->GetAccess(), 2);
    }
}

TEST(ModuleObjectsTest, SelfDiagnosticSetsItsDefaultsWhenStarted) {
    RkSelfDiagnosticH diagnostic;
    for (WORD id = 0; id <= 10; ++id) {
        RkBaseData* member = diagnostic.FindMember(id);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->GetAccess(), 2) << id;
        for (WORD i = 0; i < member->GetElementCount(kPartCurrent); ++i) {
            EXPECT_EQ(member->GetPartText(kPartCurrent, i), "0") << id;
        }
    }
    EXPECT_EQ(diagnostic.M_un32IFTestArg.GetDefault(), 0U);

    diagnostic.Start();
    EXPECT_EQ(diagnostic.M_un32IFTestArg.GetValue(), 1U);
    EXPECT_EQ(diagnostic.M_un32LastIFTest.GetValue(), 1U);
    EXPECT_EQ(diagnostic.M_un8SDSState.GetValue(), 0);
    EXPECT_EQ(diagnostic.M_un32ErrorCount.GetValue(), 0U);
    EXPECT_TRUE(diagnostic.M_un32IFSupportedSignals.GetList().empty());
    EXPECT_TRUE(diagnostic.M_un64ErrorCodeList.GetList().empty());
    EXPECT_EQ(diagnostic.GetState(), 3);
    for (WORD id = 0; id <= 10; ++id) {
        EXPECT_EQ(diagnostic.GetMemberAccess(id), 3) << id;
        EXPECT_NE(diagnostic.FindMember(id)->GetChangedMask() & kBitCurrent, 0) << id;
    }
}

TEST(ModuleObjectsTest, DetectRemoteEntryHasTwoInstances) {
    RkDetectRemoteEntry entry;
    EXPECT_EQ(entry.GetInstanceCount(), 2U);
    PlaceAt(entry, 1);
    RkClassInfoH info;
    entry.GetClassInfo(info, kPartDefault);
    EXPECT_EQ(info.GetEntries().back().values, std::vector<std::string>{"1"});
    EXPECT_EQ(entry.M_n64TimeStamp.GetValue(), 0);
    EXPECT_EQ(entry.M_aun8Company.GetElement(39), 0);
}

TEST(ModuleObjectsTest, CalibrationDateIsSevenWords) {
    RkManufacturerInformationH information;
    EXPECT_EQ(information.M_ai8CalibrationDate.GetElementCount(kPartCurrent), 7);
    EXPECT_EQ(information.M_ai8CalibrationDate.GetValueSize(), 4);
    EXPECT_TRUE(information.M_ai8CalibrationDate.SetElement(0xFFFFFFFFU, 6));
    EXPECT_EQ(information.M_ai8CalibrationDate.GetElement(6), 0xFFFFFFFFU);
}

TEST(InterfaceObjectsTest, InterfaceConfigRegistersWhenStarted) {
    RkInterfaceConfig config;
    EXPECT_EQ(config.FindMember(0), nullptr);
    EXPECT_EQ(config.GetInstanceCount(), 1U);
    EXPECT_EQ(config.GetMemberCount(), 4); // the base members

    PlaceAt(config, 254);
    config.Start();
    EXPECT_EQ(config.GetInstanceCount(), 255U);
    EXPECT_EQ(config.GetMemberCount(), 8);
    EXPECT_EQ(config.M_un16ANAifType.GetValue(), 0);
    EXPECT_EQ(config.M_un16ANAifType.GetDefault(), 1);
    RkClassInfoH info;
    config.GetClassInfo(info, kPartDefault);
    EXPECT_EQ(info.GetEntries().back().values, std::vector<std::string>{"254"});

    // A second start registers nothing twice.
    config.Start();
    EXPECT_EQ(config.GetMemberCount(), 8);
}

TEST(InterfaceObjectsTest, StackTypeDefaultIsNotInItsList) {
    RkTestStackConfig stack;
    EXPECT_EQ(stack.M_un16StackType.GetValue(), 0);
    EXPECT_EQ(stack.M_un16ListStackType.GetList(),
              (std::vector<WORD>{7, 200, 201, 202, 204, 206, 207}));
    EXPECT_EQ(stack.M_un16ListPort.GetList(), (std::vector<WORD>{0, 1}));
}

TEST(InterfaceObjectsTest, BothUdpStreamsStartWithTheDefaultPorts) {
    for (WORD instance : {0, 1}) {
        RkUdpStreamInject stream;
        PlaceAt(stream, instance);
        EXPECT_EQ(stream.M_un16SourcePort.GetValue(), 49184);
        EXPECT_EQ(stream.M_un16DestinationPort.GetValue(), 7);
    }
}

} // namespace module_interface_test
