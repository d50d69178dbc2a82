// The port setup dialog against the simulator over UDP: a stored interface setup brings the
// ports' status, the dialog tells the unit when it opens and closes.

#include "src/panels/ethernet/EthernetPages.h"
#include "src/panels/ethernet/EthernetPortSetup.h"
#include "tests/panels/ethernet/EthernetSimSupport.h"
#include "tests/panels/ethernet/EthernetStepHost.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

namespace ethernet_port_setup_sim_test {

using D = CzvtEthernetInterfaceSetup;

// Records that arrive from the simulator wait in a queue until Pump takes them out and passes
// their ids to the open dialog. A test that waits for a caption to change therefore needs
// PumpUntil, while a wait on the simulator's own model can use plain Eventually.
class EthernetPortSetupSimTest : public ethernet_test_support::EthernetLinkTest {
protected:
    void SetUp() override {
        // A fatal failure inside a helper returns from that helper alone. The wrapper makes SetUp
        // stop as well, so no steps are registered on a link that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenQueuedLink());
        RegisterEthernetSetupSteps();
    }
    void TearDown() override {
        // The dialog was given pointers to host and uds, so it is destroyed before the step
        // classes and the link go.
        host.owned.reset();
        for (int id : {252, 410, 411}) {
            setup::RegisterStepClass(id, {});
        }
        CloseQueuedLink();
    }
    // Hands what arrived to the open dialog, as the Connection page does.
    void Pump() {
        for (auto& [id, bytes] : queue.Take()) {
            // With no dialog open the cast of a null pointer gives null and the taken items are
            // dropped. That lets the tests call PumpUntil before OpenDialog.
            if (auto* step = dynamic_cast<SetupStep*>(host.owned.get())) {
                step->RefreshFromItem(static_cast<int>(id));
            }
        }
        ui::test::PumpEvents();
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return sui::test::Eventually([&] {
            Pump();
            return done();
        });
    }
    D& OpenDialog(int port) {
        setup::StepArgs args;
        args.host = &host;
        args.data = &uds;
        // The first value is the port, counted from 1.
        args.values = {port, 1, 0};
        host.owned = setup::MakeSetupStep(252, args);
        host.owned->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        return dynamic_cast<D&>(*host.owned);
    }
    std::string Caption(int id) { return host.owned->Control<CTvkStatic>(id).GetCaption(); }
    void StoreSetup(DWORD speed, BYTE duplex, BYTE kind) {
        INTERFACE_SETUP setup{};
        // The current setup is read first, so storing it changes port 1's speed, duplex and kind
        // and returns the other fields as they were.
        uds.GetInterfaceSetup(setup);
        setup.size = 70;
        setup.Speed1 = speed;
        setup.Duplex1 = duplex;
        setup.InterfaceKind1 = kind;
        ASSERT_EQ(uds.SetInterfaceSetup(setup), 1);
    }
    std::vector<BYTE> Commands() {
        std::vector<BYTE> commands;
        // Copied inside WithModel, so the caller compares a snapshot of the list.
        WithModel([&](sim::DatacomModel& model) { commands = model.interfaceSetupCommands; });
        return commands;
    }

    ethernet_test_support::PortHost host;
};

TEST_F(EthernetPortSetupSimTest, TheDialogShowsTheLinkTheUnitReportsAndTellsItOpenAndClosed) {
    StoreSetup(1000, 0, 2);
    // The captions are checked right after opening without a further wait, so the status must have
    // reached the data layer first.
    ASSERT_TRUE(PumpUntil([&] {
        PORT_STATUS status{};
        uds.GetPortStatus(status);
        return status.StatusValid == 1 && status.LinkSpeed1 == 1000;
    }));
    OpenDialog(1);
    EXPECT_EQ(Caption(D::IDC_LINK), "Up");
    EXPECT_EQ(Caption(D::IDC_SPEED), "1000 Mbps");
    EXPECT_EQ(Caption(D::IDC_DUPLEX), "Full");
    EXPECT_EQ(Caption(D::IDC_MODULE_TYPE), "1000Base-SX (850 nm)");
    EXPECT_EQ(Caption(D::IDC_VENDOR), "n/a");
    // The whole list is compared, so a second command on opening would fail too. The wait covers
    // the trip over UDP.
    ASSERT_TRUE(sui::test::Eventually([&] { return Commands() == std::vector<BYTE>{1}; }));
    // A change of the setup while the dialog is open reaches its status block.
    StoreSetup(100, 1, 0);
    EXPECT_TRUE(PumpUntil([&] { return Caption(D::IDC_SPEED) == "100 Mbps"; }));
    // Speed and duplex come in one status record, so no second wait is needed.
    EXPECT_EQ(Caption(D::IDC_DUPLEX), "Half");
    ASSERT_TRUE(test_support::ClickOnScreen(*host.owned, D::IDC_CLOSE));
    EXPECT_TRUE(sui::test::Eventually([&] { return Commands() == std::vector<BYTE>{1, 0}; }));
}

TEST_F(EthernetPortSetupSimTest, AStatusNotValidShowsDashes) {
    // Set before the setup is stored, so that the status this setup brings is already marked as
    // not valid.
    WithModel([](sim::DatacomModel& model) { model.portStatusInvalid = true; });
    StoreSetup(100, 0, 0);
    ASSERT_TRUE(PumpUntil([&] {
        PORT_STATUS status{};
        uds.GetPortStatus(status);
        // The speed proves that the record arrived. A StatusValid of 0 would also fit a status
        // that never came.
        return status.LinkSpeed1 == 100;
    }));
    OpenDialog(1);
    for (int id : {D::IDC_LINK, D::IDC_SPEED, D::IDC_DUPLEX, D::IDC_MODULE_TYPE, D::IDC_VENDOR}) {
        EXPECT_EQ(Caption(id), "--") << id;
    }
}

// The traffic records of each port, and each port's protocol record, stored and read back apart.
TEST_F(EthernetPortSetupSimTest, TrafficRecordsArrivePerPortAndStream) {
    // Ports count from 0 here, not from 1 as in the dialog. The two ports get different values, so
    // a record filed under the wrong port shows.
    for (BYTE port : {BYTE{0}, BYTE{1}}) {
        TRAFFIC_GEN traffic{};
        traffic.Port = port;
        traffic.PacketSize = static_cast<WORD>(port == 0 ? 128 : 1024);
        traffic.Bandwidth = static_cast<BYTE>(port == 0 ? 10 : 50);
        ASSERT_EQ(uds.SetTrafficGen(traffic), 1);
        TRAFFIC_PROTOCOL_IP_CONFIG protocol{};
        protocol.Port = port;
        protocol.DestinationIp = port == 0 ? 0x0A000001 : 0x0A000002;
        ASSERT_EQ(uds.SetTrafficProtocolIpConfig(protocol), 1);
    }
    ASSERT_TRUE(sui::test::Eventually([&] {
        TRAFFIC_GEN first{};
        TRAFFIC_GEN second{};
        WithModel([&](sim::DatacomModel& model) {
            // The unit's own copies are checked before the data layer's. The first argument is the
            // same for both records and the second picks the port; this 128 has nothing to do with
            // the packet size.
            first = model.Read<TRAFFIC_GEN>(128, 0);
            second = model.Read<TRAFFIC_GEN>(128, 1);
        });
        return first.PacketSize == 128 && second.PacketSize == 1024;
    }));
    for (BYTE port : {BYTE{0}, BYTE{1}}) {
        TRAFFIC_GEN traffic{};
        uds.GetTrafficGen(port, traffic);
        EXPECT_EQ(traffic.PacketSize, port == 0 ? 128 : 1024);
        EXPECT_EQ(traffic.Bandwidth, port == 0 ? 10 : 50);
        TRAFFIC_PROTOCOL_IP_CONFIG protocol{};
        // The call has no port argument, so the port to read goes in through the record.
        protocol.Port = port;
        uds.GetTrafficProtocolIpConfig(protocol);
        EXPECT_EQ(protocol.DestinationIp, port == 0 ? 0x0A000001U : 0x0A000002U);
    }
}

// The unit's faults reach the data layer as the pages read them.
TEST_F(EthernetPortSetupSimTest, TheUnitsFaultsArriveAsSent) {
    WithModel([](sim::DatacomModel& model) {
        model.echoVlanId = 5000;
        model.echoRateErrorKind = 5;
        model.echoFraming = 3;
        model.packetSizeTotal = 1;
        model.latestSampleEmpty = true;
        model.statLineRateZero = true;
        model.pingDeleteStatus = 2;
    });
    StoreSetup(100, 0, 0);
    EXPECT_TRUE(PumpUntil([&] {
        INTERFACE_SETUP setup{};
        uds.GetInterfaceSetup(setup);
        return setup.VlanId1 == 5000 && setup.VlanId2 == 5000;
    }));
    GIGA_BERT_GENERATOR_CONFIG generator{};
    // Framing goes out as 1, so the 3 awaited below can come only from the unit's answer.
    generator.Framing = 1;
    ASSERT_EQ(uds.SetGigaBertGeneratorConfig(generator, 0), 1);
    EXPECT_TRUE(PumpUntil([&] {
        GIGA_BERT_GENERATOR_CONFIG echoed{};
        uds.GetGigaBertGeneratorConfig(echoed, 0);
        return echoed.RateErrorKind == 5 && echoed.Framing == 3;
    }));
    ASSERT_TRUE(StartTest(61));
    // Declared outside the lambda so that the failure message can print the last values read.
    STAT_PACKET_SIZE sizes{};
    EXPECT_TRUE(PumpUntil([&] {
        // One period of the unit.
        target.PushPeriodic();
        uds.GetStatPacketSizePort1(sizes);
        // Sample 9 is empty while sample 8 has a length, which tells the fault from a record that
        // was never filled.
        return sizes.TotalFrames == 1 && sizes.LineRate == 0 && sizes.Sample9Length == 0 &&
               sizes.Sample8Length == 100;
    })) << sizes.TotalFrames
        << " " << sizes.LineRate << " " << sizes.Sample9Length;
    // The unit's status comes through as the return value, 2 here, where the successful calls
    // above return 1.
    EXPECT_EQ(uds.DeletePingEntry(0, 0), 2);
}

} // namespace ethernet_port_setup_sim_test
