// The Ethernet port setup dialog (252) and the wizard's interface (411) and rate (410) steps,
// made through the step factory on a page stand-in and a real offline data layer, clicked by
// mouse.

#include "src/panels/ethernet/EthernetPortSetup.h"
#include "src/panels/ethernet/EthernetPages.h"
#include "src/panels/ethernet/EthernetRateStep.h"
#include "src/text/ConfigDialogTexts.h"
#include "tests/panels/ethernet/EthernetStepHost.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/ScreenClick.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ethernet_port_setup_test {

using D = CzvtEthernetInterfaceSetup;
using W = CEthernetInterfaceWizardSetup;
using R = CEthernetRateConfig;
using B = CEthernetPortSetupBase;

// What the data layer was asked to store or send, in order.
struct Write {
    // The name as the data layer reports it to the observer, for example "SetInterfaceSetup".
    std::string member;
    // An own copy of the bytes, because the observer receives just a view of them.
    std::vector<BYTE> bytes;
};

class EthernetPortSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        uds.InitRecordDefaults();
        RegisterEthernetSetupSteps();
        // Set after the record defaults are in place, so the lists hold what happens from here on.
        uds.SetWriteObserver([this](std::string_view member, WORD, std::span<const BYTE> bytes) {
            writes.push_back({std::string(member), {bytes.begin(), bytes.end()}});
        });
    }
    void TearDown() override {
        // The observer goes first. It writes into a member that is destroyed before uds, so it
        // must not outlast the test body, and whatever the step does while it is destroyed is not
        // recorded.
        uds.SetWriteObserver(nullptr);
        host.owned.reset();
        for (int id : {252, 410, 411}) {
            // Overwrites the three registrations with an empty value, so that the next test starts
            // from its own RegisterEthernetSetupSteps.
            setup::RegisterStepClass(id, {});
        }
        // The language is a global that the French tests change. Resetting it here also covers a
        // test that an assertion ended early.
        g_nLanguage = 0;
    }

    // Makes the step through the factory, shows it, and then discards the host calls and writes
    // that opening caused, so a test sees just what its own actions bring about. A test of the
    // opening itself has to call MakeSetupStep directly, as
    // OpeningTellsTheUnitAndShowsThePortsFields does.
    template <class Step>
    Step& Open(int id, int mode, std::vector<int> values, std::string title = {}) {
        setup::StepArgs args;
        args.host = &host;
        args.data = &uds;
        args.mode = mode;
        args.values = std::move(values);
        args.title = std::move(title);
        // If a step is still held, the new one is built before the old one is destroyed, since the
        // right side is evaluated before the assignment. Tests that must not have two at once
        // reset host.owned first.
        host.owned = setup::MakeSetupStep(id, args);
        auto* step = dynamic_cast<Step*>(host.owned.get());
        EXPECT_NE(step, nullptr) << id;
        step->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        host.Take();
        writes.clear();
        return *step;
    }
    // Needs a step in host.owned. Inside Open the template parameter of the same name hides this
    // method.
    CDialog& Step() { return *host.owned; }

    INTERFACE_SETUP Interface() {
        INTERFACE_SETUP record{};
        uds.GetInterfaceSetup(record);
        return record;
    }
    // Stores the record by the path of received data, as item 40, working on a copy so the
    // caller's record keeps its size field. A dialog that is already open is told separately, by
    // the test calling RefreshFromItem(40).
    void PutInterface(const INTERFACE_SETUP& record) {
        INTERFACE_SETUP copy = record;
        copy.size = 70;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 40, &copy, sizeof copy);
    }
    void PutStatus(PORT_STATUS status) {
        // 27 bytes cover offsets 0 to 26. Port 1's module type at 26 is the last one inside; its
        // vendor at 27 and port 2's module from 28 on fall outside.
        status.size = 27;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 46, &status, sizeof status);
    }
    // Changes the two test slots and leaves the rest of the stored configuration as it was. The
    // defaults clear slot 2, so a call with two arguments describes a single test.
    void PutTestCase(DWORD type1, BYTE run1, DWORD type2 = 0, BYTE run2 = 0) {
        TEST_CASE_CONFIG config{};
        uds.GetTestCaseConfig(config, 0);
        config.size = 98;
        config.test1Type = type1;
        config.test1Running = run1;
        config.test2Type = type2;
        config.test2Running = run2;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, &config, sizeof config);
    }
    void PutLinkRunning(BYTE running) {
        LINK_PERFORM link{};
        // Read first, so that the run flag is the one measured field that changes.
        uds.GetLinkPerform(link);
        link.size = 190;
        link.LinkTestRunning = running;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 41, &link, sizeof link);
    }

    // The members written since the last call, commands with their value byte.
    std::vector<std::string> TakeWrites() {
        std::vector<std::string> lines;
        for (const Write& w : writes) {
            std::string line = w.member;
            // Only this command has its value in the text, since 1 on opening and 0 on closing
            // share one name. It gives "SendInterfaceSetupCommand 1"; a stored record gives its
            // bare name.
            if (w.member == "SendInterfaceSetupCommand" && !w.bytes.empty()) {
                line += " " + std::to_string(w.bytes[0]);
            }
            lines.push_back(line);
        }
        // Cleared here, so two calls in a row never report the same write twice.
        writes.clear();
        return lines;
    }
    bool Click(int id) { return test_support::ClickOnScreen(Step(), id); }
    bool Enabled(int id) { return Step().GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    bool Pressed(int id) { return Step().Control<CTvkBttn>(id).GetValue() != 0; }
    std::string Caption(int id) { return Step().Control<CTvkStatic>(id).GetCaption(); }
    // The user clears a field, then types into it key by key (press and release).
    void Type(int id, const std::string& text) {
        ethernet_test_support::TypeInto(Step(), id, text);
    }
    // Unlike Type, this leaves the text in place, so a key strikes into what is there: "4" into
    // "0409" meets the first digit.
    void KeyIn(int id, const std::string& text) {
        ethernet_test_support::KeyInto(Step(), id, text);
    }
    std::vector<std::string> Texts(int combo) {
        auto& box = Step().Control<CCustomComboBox>(combo);
        std::vector<std::string> texts;
        for (int i = 0; i < box.GetCount(); ++i) {
            texts.push_back(box.GetLBText(i));
        }
        return texts;
    }
    // Picks an entry by its code, not by its position: the speed list takes 10 or 1000, the family
    // list takes 1 for "10/100/1K".
    void Choose(int combo, int code) { ethernet_test_support::ChooseCode(Step(), combo, code); }

    // Members are destroyed in reverse order, uds before host. The step in host.owned points to
    // uds, which is why TearDown empties it by hand.
    ethernet_test_support::PortHost host;
    CUpdateDataStruct uds;
    std::vector<Write> writes;
};

// --- The status block's texts -------------------------------------------------------------------

TEST(EthernetPortStatusTexts, ReadTheThirtyOneByteLayout) {
    // As the cases use the layout, offset 4 says whether the status is valid, 5 whether port 1's
    // link is up, 6 onward holds the speed with the low byte first, and 10 the duplex. The bytes
    // 0xE8 and 0x03 make 0x03E8, which is 1000. The module's presence, type and vendor are at 25,
    // 26 and 27. Port 2 has its link at 14 and its module at 28.
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, BYTE>> bytes; // offset, value (speeds as low byte)
        int port;
        std::vector<std::string> texts; // link, speed, duplex, module type, vendor
        bool moduleEnabled;
    };
    // Offsets not listed stay 0, and 0 is a value of its own: without byte 10 the duplex reads
    // "Full". A link that is down hides speed and duplex even with a speed of 100 in the record,
    // while the module texts do not depend on the link.
    const Case cases[] = {
        {"not valid", {{5, 1}}, 0, {"--", "--", "--", "--", "--"}, false},
        {"gigabit full, SX module from an approved vendor",
         {{4, 1}, {5, 1}, {6, 0xE8}, {7, 0x03}, {25, 1}, {26, 2}, {27, 2}},
         0,
         {"Up", "1000 Mbps", "Full", "1000Base-SX (850 nm)", "Approved Vendor"},
         true},
        {"duplex 2",
         {{4, 1}, {5, 1}, {6, 100}, {10, 2}},
         0,
         {"Up", "100 Mbps", "n/a", "n/a", "n/a"},
         false},
        {"half at 10",
         {{4, 1}, {5, 1}, {6, 10}, {10, 1}},
         0,
         {"Up", "10 Mbps", "Half", "n/a", "n/a"},
         false},
        {"an unknown speed",
         {{4, 1}, {5, 1}, {6, 7}},
         0,
         {"Up", "n/a", "Full", "n/a", "n/a"},
         false},
        {"down", {{4, 1}, {5, 0}, {6, 100}}, 0, {"Down", "n/a", "n/a", "n/a", "n/a"}, false},
        {"module type 4, vendor 1",
         {{4, 1}, {25, 1}, {26, 4}, {27, 1}},
         0,
         {"Down", "n/a", "n/a", "n/a", "Unknown Vendor"},
         true},
        {"port 2: link at 14, module at 28",
         {{4, 1}, {14, 1}, {15, 0x10}, {16, 0x27}, {28, 1}, {29, 3}, {30, 1}},
         1,
         {"Up", "10000 Mbps", "Full", "1000Base-LX (1310 nm)", "Unknown Vendor"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<BYTE, 31> record{};
        for (const auto& [offset, value] : c.bytes) {
            record[offset] = value;
        }
        // The port counts from 0 here, while the dialog's first value counts from 1.
        const ethernet_setup::PortStatusView v = ethernet_setup::PortStatusTexts(record, c.port);
        EXPECT_EQ((std::vector<std::string>{v.link, v.speed, v.duplex, v.moduleType, v.vendor}),
                  c.texts);
        EXPECT_EQ(v.moduleEnabled, c.moduleEnabled);
    }
}

// The priority is shown with its three binary digits, and 4 is the first one called high. A VLAN
// identifier is padded to four decimal or twelve binary digits: 10 is 8 + 2 and gives
// 000000001010, and 4095 fills all twelve places with ones.
TEST(EthernetPortStatusTexts, UserPrioritiesAndVlanTexts) {
    EXPECT_EQ(ethernet_setup::UserPriorityText(0), "0 (000 - Low Priority)");
    EXPECT_EQ(ethernet_setup::UserPriorityText(3), "3 (011 - Low Priority)");
    EXPECT_EQ(ethernet_setup::UserPriorityText(4), "4 (100 - High Priority)");
    EXPECT_EQ(ethernet_setup::UserPriorityText(7), "7 (111 - High Priority)");
    EXPECT_EQ(ethernet_setup::VlanText(5, false), "0005");
    EXPECT_EQ(ethernet_setup::VlanText(4095, true), "111111111111");
    EXPECT_EQ(ethernet_setup::VlanText(10, true), "000000001010");
}

// --- The port setup dialog (252) ----------------------------------------------------------------

TEST_F(EthernetPortSetupTest, TheDialogShowsThePortsStatusAsReceived) {
    PORT_STATUS status{};
    status.StatusValid = 1;
    status.LinkUp1 = 1;
    status.LinkSpeed1 = 1000;
    status.LinkDuplex1 = 0;
    status.ModulePresent1 = 1;
    status.ModuleType1 = 2;
    PutStatus(status);
    D& dialog = Open<D>(252, 0, {1, 1, 0});
    EXPECT_EQ(Caption(D::IDC_LINK), "Up");
    EXPECT_EQ(Caption(D::IDC_SPEED), "1000 Mbps");
    EXPECT_EQ(Caption(D::IDC_DUPLEX), "Full");
    EXPECT_EQ(Caption(D::IDC_MODULE_TYPE), "1000Base-SX (850 nm)");
    // Port 1's vendor byte lies beyond the 27 bytes the unit sends.
    EXPECT_EQ(Caption(D::IDC_VENDOR), "n/a");
    // A COLORREF holds blue in its high byte and red in its low one, so "Up" is blue and the "n/a"
    // of the vendor is red.
    EXPECT_EQ(dialog.Control<CTvkStatic>(D::IDC_LINK).GetTextColor(), COLORREF{0xE00000});
    EXPECT_EQ(dialog.Control<CTvkStatic>(D::IDC_VENDOR).GetTextColor(), COLORREF{0x0000C0});
    EXPECT_EQ(Caption(B::IDC_TITLE), "Ethernet Interface Setup Port 1");

    // Item 46 with the status no longer valid.
    status.StatusValid = 0;
    // The speed and module fields keep their values, so the dashes below come from the validity
    // flag alone.
    PutStatus(status);
    dialog.RefreshFromItem(46);
    for (int id : {D::IDC_LINK, D::IDC_SPEED, D::IDC_DUPLEX, D::IDC_MODULE_TYPE, D::IDC_VENDOR}) {
        EXPECT_EQ(Caption(id), "--") << id;
    }
}

TEST_F(EthernetPortSetupTest, ThePortTwoDialogGreysTheModuleItHasNoBytesFor) {
    PORT_STATUS status{};
    status.StatusValid = 1;
    status.LinkUp2 = 1;
    status.LinkSpeed2 = 100;
    status.LinkDuplex2 = 1;
    // Port 1 has a module on purpose. If the port 2 dialog read the wrong port's bytes, it would
    // show the SX text instead of "n/a".
    status.ModulePresent1 = 1;
    status.ModuleType1 = 2;
    PutStatus(status);
    D& dialog = Open<D>(252, 0, {2, 1, 0});
    EXPECT_EQ(Caption(B::IDC_TITLE), "Ethernet Interface Setup Port 2");
    EXPECT_EQ(Caption(D::IDC_SPEED), "100 Mbps");
    EXPECT_EQ(Caption(D::IDC_DUPLEX), "Half");
    EXPECT_EQ(Caption(D::IDC_MODULE_TYPE), "n/a");
    EXPECT_FALSE(dialog.Control<CTvkStatic>(D::IDC_MODULE_TYPE).IsEnabledLook());
    EXPECT_FALSE(dialog.Control<CTvkStatic>(D::IDC_TYPE_LABEL).IsEnabledLook());
}

TEST_F(EthernetPortSetupTest, OpeningTellsTheUnitAndShowsThePortsFields) {
    INTERFACE_SETUP record = Interface();
    // The first octet is the highest byte: C0, A8, 01, 14 is 192.168.1.20.
    record.IpAddress1 = 0xC0A80114;
    record.SubnetMask1 = 0xFFFFFF00;
    const BYTE mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    std::memcpy(record.MacAddress1, mac, 6);
    record.VlanId1 = 5000;
    record.VlanUserPriority1 = 6;
    PutInterface(record);
    writes.clear();
    // Built by hand because Open would clear the write that this test is about.
    setup::StepArgs args;
    args.host = &host;
    args.data = &uds;
    args.values = {1, 1, 0};
    host.owned = setup::MakeSetupStep(252, args);
    // Checked before ShowWindow, so the command must go out while the step is being made, not when
    // it is shown.
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"SendInterfaceSetupCommand 1"}));
    host.owned->ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    EXPECT_EQ(Step().GetDlgItemText(B::IDC_IP), "192 . 168 . 001 . 020");
    EXPECT_EQ(Step().GetDlgItemText(B::IDC_SUBNET), "255 . 255 . 255 . 000");
    EXPECT_EQ(Step().GetDlgItemText(B::IDC_MAC), "00:1A:2B:3C:4D:5E");
    // An identifier above 4095 shows "0".
    EXPECT_EQ(Step().GetDlgItemText(B::IDC_VLAN_ID), "0");
    const std::vector<std::string> priorities = Texts(B::IDC_PRIORITY);
    ASSERT_EQ(priorities.size(), 8U);
    EXPECT_EQ(priorities.front(), "0 (000 - Low Priority)");
    EXPECT_EQ(priorities.back(), "7 (111 - High Priority)");
    // The eight entries run from 0 to 7, so the position equals the priority.
    EXPECT_EQ(Step().Control<CCustomComboBox>(B::IDC_PRIORITY).GetCurSel(), 6);
    // Back and Next hidden, Apply shown but disabled until an edit.
    EXPECT_FALSE(Step().GetDlgItem(B::IDC_BACK)->IsWindowVisible());
    EXPECT_FALSE(Step().GetDlgItem(B::IDC_NEXT)->IsWindowVisible());
    EXPECT_TRUE(Step().GetDlgItem(D::IDC_APPLY)->IsWindowVisible());
    EXPECT_FALSE(Enabled(D::IDC_APPLY));
}

TEST_F(EthernetPortSetupTest, EditsStoreInTheWorkingCopyAndApplySendsIt) {
    INTERFACE_SETUP record = Interface();
    record.InterfaceMode = 0;
    record.VlanEnable1 = 1;
    record.VlanId1 = 100;
    PutInterface(record);
    D& dialog = Open<D>(252, 0, {1, 1, 0});
    Type(B::IDC_IP, "010000000001");
    EXPECT_EQ(dialog.WorkingRecord().IpAddress1, 0x0A000001U);
    EXPECT_TRUE(Enabled(D::IDC_APPLY));
    EXPECT_TRUE(TakeWrites().empty()) << "an edit sends nothing";
    // A MAC that is not six hexadecimal pairs leaves the stored address.
    const BYTE before = dialog.WorkingRecord().MacAddress1[0];
    Type(B::IDC_MAC, "Z");
    // The edit above has already changed the working copy, so this comparison is with the address
    // as it stood just before the bad input.
    EXPECT_EQ(dialog.WorkingRecord().MacAddress1[0], before);
    ASSERT_TRUE(ui::test::SelectByUser(dialog, B::IDC_PRIORITY, 5));
    EXPECT_EQ(dialog.WorkingRecord().VlanUserPriority1, 5);
    ASSERT_TRUE(Click(D::IDC_APPLY));
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"SetInterfaceSetup"}));
    // Interface reads the data layer, not the dialog's working copy, so this shows that Apply
    // carried the edits across.
    EXPECT_EQ(Interface().IpAddress1, 0x0A000001U);
    EXPECT_EQ(Interface().VlanUserPriority1, 5);
    EXPECT_FALSE(Enabled(D::IDC_APPLY));
}

TEST_F(EthernetPortSetupTest, ADigitThatPassesFourThousandNinetyFiveIsPutBack) {
    INTERFACE_SETUP record = Interface();
    // The identifier field is enabled only with VLAN on; otherwise the keys below would have
    // nothing to act on.
    record.VlanEnable1 = 1;
    record.VlanId1 = 409;
    PutInterface(record);
    D& dialog = Open<D>(252, 0, {1, 1, 0});
    ASSERT_EQ(dialog.GetDlgItemText(B::IDC_VLAN_ID), "0409");
    // A 4 over the first digit would make 4409: the 0 comes back.
    KeyIn(B::IDC_VLAN_ID, "4");
    EXPECT_EQ(dialog.GetDlgItemText(B::IDC_VLAN_ID), "0409");
    EXPECT_EQ(dialog.WorkingRecord().VlanId1, 409);
    // Typed from empty, "4096" ends with its last digit put back to what it was.
    Type(B::IDC_VLAN_ID, "4096");
    EXPECT_EQ(dialog.GetDlgItemText(B::IDC_VLAN_ID), "4090");
    EXPECT_EQ(dialog.WorkingRecord().VlanId1, 4090);
    // 4095 is the highest identifier accepted, one below the value just turned down.
    Type(B::IDC_VLAN_ID, "4095");
    EXPECT_EQ(dialog.WorkingRecord().VlanId1, 4095);
    // Binary: the same value in twelve digits, the page's flag set.
    ASSERT_TRUE(Click(B::IDC_BINARY));
    // Index 0 of the page's flags belongs to port 1. The flag lives in the host, not in the
    // dialog.
    EXPECT_EQ(host.binary[0], 1);
    EXPECT_EQ(dialog.GetDlgItemText(B::IDC_VLAN_ID), "111111111111");
    ASSERT_TRUE(Click(B::IDC_BINARY));
    EXPECT_EQ(host.binary[0], 0);
    EXPECT_EQ(dialog.GetDlgItemText(B::IDC_VLAN_ID), "4095");
}

TEST_F(EthernetPortSetupTest, TheLockFollowsTheModeTheLinkTestAndTheTests) {
    struct Case {
        const char* what;
        BYTE mode;
        BYTE gatewayEnable;
        BYTE vlanEnable;
        BYTE linkRunning;
        bool edits, gateway, gatewayToggle, vlan, close;
    };
    // The rows follow from four rules. A running link test disables everything checked here, Close
    // included. The gateway toggle also needs mode 0, the gateway address needs mode 0 and the
    // toggle on, and the VLAN fields need VLAN on. In row 2 the toggle stays enabled although the
    // address is not, so the user can switch the gateway on again.
    const Case cases[] = {
        {"free, gateway on", 0, 1, 1, 0, true, true, true, true, true},
        {"free, gateway off, VLAN off", 0, 0, 0, 0, true, false, true, false, true},
        {"mode 1 keeps the gateway off", 1, 1, 1, 0, true, false, false, true, true},
        {"mode 2 keeps the gateway off", 2, 1, 1, 0, true, false, false, true, true},
        {"a link test runs", 0, 1, 1, 1, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        INTERFACE_SETUP record = Interface();
        record.InterfaceMode = c.mode;
        record.GatewayEnable1 = c.gatewayEnable;
        record.VlanEnable1 = c.vlanEnable;
        PutInterface(record);
        // Both records go in before Open, so the lock is tested as the dialog sets it on opening,
        // with no refresh.
        PutLinkRunning(c.linkRunning);
        Open<D>(252, 0, {1, 1, 0});
        EXPECT_EQ(Enabled(B::IDC_MAC), c.edits);
        EXPECT_EQ(Enabled(B::IDC_IP), c.edits);
        EXPECT_EQ(Enabled(D::IDC_GATEWAY), c.gateway);
        EXPECT_EQ(Enabled(B::IDC_GATEWAY_ENABLE), c.gatewayToggle);
        EXPECT_EQ(Enabled(B::IDC_VLAN_ID), c.vlan);
        EXPECT_EQ(Enabled(B::IDC_BINARY), c.vlan);
        EXPECT_EQ(Enabled(B::IDC_CLOSE), c.close);
        // The button shows the stored flag even when the mode disables it: with mode 1 and the
        // flag set it is pressed but greyed.
        EXPECT_EQ(Pressed(B::IDC_GATEWAY_ENABLE), c.gatewayEnable != 0);
        if (c.linkRunning != 0) {
            ui::test::ShootDialog(Step().Widget(), 252); // locked
        }
        host.owned.reset();
    }
    PutLinkRunning(0);
}

TEST_F(EthernetPortSetupTest, StartingATestOfThePortLocksItStoppingUnlocks) {
    struct Case {
        DWORD type;
        int port;
        bool locks;
    };
    // Type 66 holds both ports but locks port 1 only.
    const Case cases[] = {{61, 1, true}, {61, 2, false}, {62, 2, true}, {62, 1, false},
                          {63, 1, true}, {63, 2, true},  {64, 1, true}, {65, 2, true},
                          {66, 1, true}, {66, 2, false}, {56, 1, false}};
    // In these cases types 61 and 64 lock port 1, 62 and 65 lock port 2, and 63 locks both. Type
    // 56 leaves port 1 free. The negative rows show that a test of the other port does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " port " + std::to_string(c.port));
        PutTestCase(c.type, 0);
        D& dialog = Open<D>(252, 0, {c.port, 1, 0});
        // The type is already set but its run flag is 0, so a configured test that is not running
        // locks nothing.
        EXPECT_TRUE(Enabled(B::IDC_MAC));
        PutTestCase(c.type, 1);
        // Storing the record does not stand for the notice to the dialog; item 38 makes it look at
        // the run flags again.
        dialog.RefreshFromItem(38);
        EXPECT_EQ(Enabled(B::IDC_MAC), !c.locks);
        EXPECT_EQ(Enabled(B::IDC_CLOSE), !c.locks);
        // A change that leaves the run flag does nothing.
        dialog.RefreshFromItem(38);
        EXPECT_EQ(Enabled(B::IDC_MAC), !c.locks);
        PutTestCase(c.type, 0);
        dialog.RefreshFromItem(38);
        EXPECT_TRUE(Enabled(B::IDC_MAC));
        host.owned.reset();
    }
}

TEST_F(EthernetPortSetupTest, CloseAndCancelTellTheUnitTheSetupIsClosed) {
    INTERFACE_SETUP record = Interface();
    // In mode 0 Close would not send the auto-negotiation record, so the mode is set to have all
    // three writes appear.
    record.InterfaceMode = 2;
    PutInterface(record);
    // Cancel after an edit sends only the command with 0.
    Open<D>(252, 0, {1, 1, 0});
    Type(B::IDC_IP, "010000000002");
    ASSERT_TRUE(Click(B::IDC_CANCEL));
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"SendInterfaceSetupCommand 0"}));
    // Cancel sends the wizard to 0, which Close does not do; its list further down lacks that
    // entry.
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"enable", "wizard 0", "close"}));
    EXPECT_NE(Interface().IpAddress1, 0x0A000002U);
    // Close stores, withdraws remote tests in a mode other than 0, then tells the unit.
    Open<D>(252, 0, {1, 1, 0});
    Type(B::IDC_IP, "010000000002");
    ASSERT_TRUE(Click(B::IDC_CLOSE));
    // The order matters: the records are stored before the unit is told that the setup is closed.
    EXPECT_EQ(TakeWrites(),
              (std::vector<std::string>{"SetInterfaceSetup", "SetInterfaceSetupAutoNegotiation",
                                        "SendInterfaceSetupCommand 0"}));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"enable", "close"}));
    EXPECT_EQ(Interface().IpAddress1, 0x0A000002U);
}

// Return and Escape close neither the port setup dialog nor the interface step, wherever the
// focus is, and send nothing: only Close, Cancel, Back and Next do.
TEST_F(EthernetPortSetupTest, ReturnAndEscapeCloseNothingAndSendNothing) {
    INTERFACE_SETUP record = Interface();
    record.InterfaceMode = 2;
    record.VlanEnable1 = 1;
    PutInterface(record);
    for (const bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "the interface step" : "the port setup dialog");
        if (wizard) {
            Open<W>(411, 1, {1, 1});
        } else {
            Open<D>(252, 0, {1, 1, 0});
        }
        // A pending edit gives a wrongly triggered Close or Apply something to store, and its
        // survival is checked after the key presses.
        Type(B::IDC_IP, "010000000002");
        writes.clear();
        host.Take();
        for (const int control : {B::IDC_MAC, B::IDC_IP, B::IDC_VLAN_ID, B::IDC_CLOSE,
                                  B::IDC_CANCEL, B::IDC_NEXT, -1}) {
            for (const int key : {VK_RETURN, VK_ESCAPE}) {
                ui::test::PressKey(Step(), key, control);
                // Fatal on purpose: the next line goes through Step, which dereferences
                // host.owned.
                ASSERT_NE(host.owned, nullptr) << "key " << key << " at " << control;
                EXPECT_TRUE(Step().IsWindowVisible());
                EXPECT_TRUE(host.Take().empty()) << "key " << key << " at " << control;
                EXPECT_TRUE(TakeWrites().empty()) << "key " << key << " at " << control;
            }
        }
        EXPECT_EQ(Step().GetDlgItemText(B::IDC_IP), "010 . 000 . 000 . 002") << "the edit is kept";
        host.owned.reset();
    }
}

TEST_F(EthernetPortSetupTest, ItemFortyReplacesUnappliedEdits) {
    D& dialog = Open<D>(252, 0, {1, 1, 0});
    Type(B::IDC_IP, "010000000003");
    INTERFACE_SETUP record = Interface();
    record.IpAddress1 = 0x0B000001;
    PutInterface(record);
    dialog.RefreshFromItem(40);
    EXPECT_EQ(dialog.WorkingRecord().IpAddress1, 0x0B000001U);
    EXPECT_EQ(dialog.GetDlgItemText(B::IDC_IP), "011 . 000 . 000 . 001");
}

// --- The interface step (411) --------------------------------------------------------------------

TEST_F(EthernetPortSetupTest, InterfaceStepNextLeadsByColumnAndMode) {
    struct Case {
        const char* what;
        int port;
        int column;
        BYTE mode;
        std::string open;
    };
    // In mode 2 the column gives the order of the ports: column 4 goes from port 1 to port 2,
    // column 5 from port 2 to port 1. Next on the first port leads to the other port's rate step,
    // 410, and on the second port to 396. In mode 0 there is no second port to visit, so port 1
    // goes straight to 396.
    const Case cases[] = {
        {"port 2 at column 4 ends the chain", 2, 4, 2, "open 396 23 0"},
        {"port 1 at column 5 ends the chain", 1, 5, 2, "open 396 12 0"},
        {"mode 2 from port 1: the rate step of port 2", 1, 4, 2, "open 410 0 1"},
        {"mode 2 from port 2: the rate step of port 1", 2, 5, 2, "open 410 1 1"},
        {"mode 0: the test name", 1, 4, 0, "open 396 12 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        INTERFACE_SETUP record = Interface();
        record.InterfaceMode = c.mode;
        // Port 1 and port 2 get opposite values, so a copy from one to the other can be seen in
        // the stored record.
        record.VlanEnable1 = 1;
        record.VlanId1 = 77;
        record.VlanUserPriority1 = 3;
        record.AutoNegotiation1 = 1;
        record.VlanEnable2 = 0;
        record.VlanId2 = 0;
        record.VlanUserPriority2 = 0;
        record.AutoNegotiation2 = 0;
        PutInterface(record);
        host.column = c.column;
        Open<W>(411, 1, {c.port, 1});
        ASSERT_TRUE(Click(B::IDC_NEXT));
        const std::vector<std::string> calls = host.Take();
        EXPECT_EQ(calls, (std::vector<std::string>{c.open, "close"}));
        EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"SetInterfaceSetup"}));
        // On the way from port 1 to port 2, Next also copies the VLAN fields and the
        // auto-negotiation flag to port 2, so 77 and 3 replace the zeros set above.
        if (c.mode == 2 && c.port == 1 && c.column == 4) {
            const INTERFACE_SETUP stored = Interface();
            EXPECT_EQ(stored.VlanEnable2, 1);
            EXPECT_EQ(stored.VlanId2, 77);
            EXPECT_EQ(stored.VlanUserPriority2, 3);
            EXPECT_EQ(stored.AutoNegotiation2, 1);
        }
    }
}

TEST_F(EthernetPortSetupTest, InterfaceStepBackStoresCancelDropsButTellsTheUnit) {
    host.column = 4;
    Open<W>(411, 1, {1, 1});
    EXPECT_EQ(Step().Control<CTvkBttn>(B::IDC_CLOSE).GetCaption(), "Finish");
    Type(B::IDC_IP, "010000000004");
    ASSERT_TRUE(Click(B::IDC_BACK));
    // Back leads to the rate step and keeps the edit by storing it, but sends no closing command,
    // since the setup goes on.
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"open 410 1 1", "close"}));
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"SetInterfaceSetup"}));
    EXPECT_EQ(Interface().IpAddress1, 0x0A000004U);

    Open<W>(411, 1, {1, 1});
    Type(B::IDC_IP, "010000000005");
    ASSERT_TRUE(Click(B::IDC_CANCEL));
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"SendInterfaceSetupCommand 0"}));
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{"enable", "reset highlight", "wizard 0", "close"}));
    EXPECT_EQ(Interface().IpAddress1, 0x0A000004U);

    // Finish: stored, remote tests withdrawn in mode 1, the unit told, the wizard goes on.
    INTERFACE_SETUP record = Interface();
    // Any mode but 0 brings the auto-negotiation write. Mode 1 here and mode 2 in the dialog's
    // test cover both.
    record.InterfaceMode = 1;
    PutInterface(record);
    Open<W>(411, 1, {2, 1});
    ASSERT_TRUE(Click(B::IDC_CLOSE));
    EXPECT_EQ(TakeWrites(),
              (std::vector<std::string>{"SetInterfaceSetup", "SetInterfaceSetupAutoNegotiation",
                                        "SendInterfaceSetupCommand 0"}));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"enable", "finish 22", "close"}));
}

TEST_F(EthernetPortSetupTest, InterfaceStepUnderALinkTestKeepsOnlyTheMoves) {
    PutLinkRunning(1);
    Open<W>(411, 1, {1, 1});
    for (int id : {B::IDC_MAC, B::IDC_IP, B::IDC_SUBNET, W::IDC_GATEWAY, B::IDC_CLOSE}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    // The port setup dialog and this step both lose Close under a link test, but here the user can
    // still move through the wizard or leave it.
    for (int id : {B::IDC_BACK, B::IDC_NEXT, B::IDC_CANCEL}) {
        EXPECT_TRUE(Enabled(id)) << id;
    }
    PutLinkRunning(0);
}

// --- The rate step (410) -------------------------------------------------------------------------

TEST_F(EthernetPortSetupTest, RateStepOffersFamiliesAndRatesByTheBookkeeping) {
    struct Case {
        const char* what;
        int interfaceValue;
        int rateInterface;
        std::uint32_t avail;
        std::vector<std::string> families;
        std::vector<std::string> rates;
    };
    // Availability 0x3 offers 10Base-T and 100Base-T, and 0x4 adds 1000Base-T with the Gig-E
    // family. Interface value 0 ignores the 0x4, and value 2 offers the optical rate alone. A
    // rate-interface value of 2 reads the same bits eight places higher, so 0x700 gives what 0x7
    // gives for 0; with 1 the rate list stays empty.
    const Case cases[] = {
        {"value 0", 0, 0, 0x7, {"10/100 BT"}, {"10Base-T", "100Base-T"}},
        {"value 1, copper gigabit",
         1,
         0,
         0x7,
         {"10/100/1K", "Gig-E"},
         {"10Base-T", "100Base-T", "1000Base-T"}},
        {"value 1 without 0x4", 1, 0, 0x3, {"10/100/1K"}, {"10Base-T", "100Base-T"}},
        {"value 1, second group",
         1,
         2,
         0x700,
         {"10/100/1K", "Gig-E"},
         {"10Base-T", "100Base-T", "1000Base-T"}},
        {"value 2", 2, 0, 0x7, {"10/100/1K", "Gig-E"}, {"1000Base-X Optical"}},
        {"another rate-interface value offers no rates", 0, 1, 0x7, {"10/100 BT"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        INTERFACE_SETUP record = Interface();
        record.InterfaceMode = 0;
        record.Speed1 = 1000;
        PutInterface(record);
        host.rateInterface = {c.rateInterface, 0};
        host.avail = {c.avail, 0};
        // The second value is the interface value, the third the port counted from 0, and the last
        // two are the flags that RateStepFlagsLeadNextAndEnableFinish varies.
        Open<R>(410, 1, {11, c.interfaceValue, 0, 0, 0}, "Ethernet Interface Configuration Port 1");
        EXPECT_EQ(Texts(R::IDC_FAMILY), c.families);
        EXPECT_EQ(Texts(R::IDC_SPEED), c.rates);
        EXPECT_EQ(Caption(R::IDC_TITLE), "Ethernet Interface Configuration Port 1");
        EXPECT_EQ(Caption(R::IDC_STEP), "Interface");
        host.owned.reset();
    }
}

TEST_F(EthernetPortSetupTest, RateStepChoicesSetRateDuplexAndAvailability) {
    INTERFACE_SETUP record = Interface();
    record.InterfaceMode = 0;
    record.Speed1 = 1000;
    record.Duplex1 = 1;
    PutInterface(record);
    host.capability = {0x7, 0x7};
    host.avail = {0x7, 0x7};
    // Interface value 2 with a stored speed of 1000 opens on Gig-E, so choosing the other family
    // is a real change.
    R& step = Open<R>(410, 1, {11, 2, 0, 0, 0});
    // Gig-E at 1000: the duplex list shows "Full Duplex", disabled.
    EXPECT_FALSE(Enabled(R::IDC_DUPLEX));
    // The stored duplex is 1, yet the first entry is shown, because the rate of 1000 decides it.
    EXPECT_EQ(Step().Control<CCustomComboBox>(R::IDC_DUPLEX).GetCurSel(), 0);
    // "10/100/1K" picks 100 when offered.
    Choose(R::IDC_FAMILY, 1);
    EXPECT_EQ(step.WorkingRecord().Speed1, 100U);
    // Here a choice reaches the data layer at once, with no Apply in between, unlike an edit in
    // the port setup dialog.
    EXPECT_EQ(Interface().Speed1, 100U);
    EXPECT_TRUE(Enabled(R::IDC_DUPLEX));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"channel 1 0"}));
    // 1000 again: the availability words are written back, duplex off.
    Choose(R::IDC_SPEED, 1000);
    // The two numbers are the ports' availability words. Choosing 1000 narrows port 1's from 7 to
    // 4, and port 2's stays 7.
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"avail 4 7"}));
    EXPECT_EQ(Interface().Speed1, 1000U);
    EXPECT_FALSE(Enabled(R::IDC_DUPLEX));
    // Back to 10: first group gains 0x3, mode 2 when the rate-interface value is 0.
    Choose(R::IDC_SPEED, 10);
    // Choosing 10 swaps the 4 for 3, the two lower rates; port 2's word is untouched again.
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"avail 3 7"}));
    EXPECT_EQ(Interface().InterfaceMode, 2);
}

TEST_F(EthernetPortSetupTest, TheChainedSecondPortIsOfferedNoGigabit) {
    INTERFACE_SETUP record = Interface();
    record.InterfaceMode = 2;
    record.Duplex1 = 1;
    record.Speed2 = 100;
    PutInterface(record);
    host.column = 4;
    host.avail = {0x7, 0x7};
    // The third value, 1, is port 2, which comes second at column 4 in mode 2. Although its word
    // 0x7 includes gigabit, both lists leave it out; the same interface value and word offer it on
    // port 1 in mode 0.
    Open<R>(410, 1, {11, 1, 1, 0, 0});
    EXPECT_EQ(Texts(R::IDC_FAMILY), (std::vector<std::string>{"10/100/1K"}));
    EXPECT_EQ(Texts(R::IDC_SPEED), (std::vector<std::string>{"10Base-T", "100Base-T"}));
}

TEST_F(EthernetPortSetupTest, RateStepFlagsLeadNextAndEnableFinish) {
    struct Case {
        const char* what;
        std::vector<int> values;
        int column;
        bool finish;
        std::string next;
        std::string back;
    };
    // The last two values are the flags. With them set, Next skips the interface step and Finish
    // is enabled. Without them Finish is enabled just for the second port of the chain, port 2 at
    // column 4, and Back from there leads to port 1's interface step instead of 265.
    const Case cases[] = {
        {"flags set: the test name step",
         {11, 1, 0, 1, 1},
         3,
         true,
         "open 396 12 1",
         "open 265 12 0"},
        {"no flags: the interface step",
         {11, 1, 0, 0, 0},
         3,
         false,
         "open 411 1 1",
         "open 265 12 0"},
        {"port 2 at column 4: Finish enabled, Back to port 1's step",
         {11, 1, 1, 0, 0},
         4,
         true,
         "open 411 2 1",
         "open 411 1 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.column = c.column;
        Open<R>(410, 1, c.values);
        EXPECT_EQ(Enabled(R::IDC_FINISH), c.finish);
        ASSERT_TRUE(Click(R::IDC_NEXT));
        EXPECT_EQ(host.Take(), (std::vector<std::string>{c.next, "close"}));
        // Next has closed the step, so Back needs a fresh one with the same values.
        Open<R>(410, 1, c.values);
        ASSERT_TRUE(Click(R::IDC_BACK));
        EXPECT_EQ(host.Take(), (std::vector<std::string>{c.back, "close"}));
    }
    host.column = 3;
    Open<R>(410, 1, {11, 1, 1, 1, 1});
    ASSERT_TRUE(Click(R::IDC_FINISH));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"enable", "finish 22", "close"}));
    Open<R>(410, 1, {11, 1, 0, 1, 1});
    ASSERT_TRUE(Click(R::IDC_CANCEL));
    // The lists are compared in order: this Cancel sets the wizard to 0 before it resets the
    // highlight, while the interface step does these two the other way round.
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{"enable", "wizard 0", "reset highlight", "close"}));
}

// WindowServices takes no arguments, so the test hands it its window through this pointer, which
// is null outside that test.
ethernet_test_support::FakeMainWindow* g_window = nullptr;
ethernet::EthernetHost* WindowServices() {
    return g_window;
}

TEST_F(EthernetPortSetupTest, TheAddressAndVlanFieldsBringTheirKeyboard) {
    ethernet_test_support::FakeMainWindow window;
    g_window = &window;
    ethernet_setup::SetServicesFinder(&WindowServices);
    INTERFACE_SETUP record = Interface();
    record.VlanEnable1 = 1;
    PutInterface(record);
    Open<D>(252, 0, {1, 1, 0});
    // The hexadecimal keyboard at the main window's corner plus 100, 100.
    ASSERT_TRUE(ui::test::FocusControl(Step(), B::IDC_MAC));
    // Fatal on purpose, since back() on an empty vector is undefined.
    ASSERT_FALSE(window.keyboards.empty());
    EXPECT_EQ(window.keyboards.back().kind, 2);
    EXPECT_EQ(window.keyboards.back().x, 1100);
    EXPECT_EQ(window.keyboards.back().y, 2100);
    // From one field to another the keyboard stays.
    ASSERT_TRUE(ui::test::FocusControl(Step(), B::IDC_IP));
    // The list holds the openings and the single value the keyboard now shown. A count still at 1
    // proves that it was not closed and opened again.
    EXPECT_EQ(window.keyboards.size(), 1U);
    EXPECT_EQ(window.keyboard, 2);
    // The binary VLAN ID takes the binary keyboard in place of the other.
    ASSERT_TRUE(Click(B::IDC_BINARY));
    ASSERT_TRUE(ui::test::FocusControl(Step(), B::IDC_VLAN_ID));
    EXPECT_EQ(window.keyboard, 1);
    // To a control that is no field: the keyboard goes.
    ASSERT_TRUE(ui::test::FocusControl(Step(), B::IDC_PRIORITY));
    EXPECT_EQ(window.keyboard, 0);
    // The window is a local, so the dialog, the finder and the pointer must let go of it before
    // the test returns.
    host.owned.reset();
    ethernet_setup::SetServicesFinder(nullptr);
    g_window = nullptr;
}

// In French the port dialog and the interface step keep "Back", "Next" and "Cancel" as their
// template has them; only Finish follows the language.
TEST_F(EthernetPortSetupTest, TheMoveButtonsKeepTheirCaptionsInFrench) {
    // Set before the first Open, so both steps are built with French selected.
    g_nLanguage = 1;
    // Looks the step up at each call, so the same lambda serves the dialog and then the interface
    // step that replaces it.
    const auto caption = [this](int id) { return Step().Control<CTvkBttn>(id).GetCaption(); };
    Open<D>(252, 0, {1, 1, 0});
    EXPECT_EQ(caption(B::IDC_CANCEL), "Cancel");
    Open<W>(411, 1, {1, 1});
    EXPECT_EQ(caption(B::IDC_BACK), "Back");
    EXPECT_EQ(caption(B::IDC_NEXT), "Next");
    EXPECT_EQ(caption(B::IDC_CANCEL), "Cancel");
    // Compared with the text table, not with a literal, so a changed translation does not break
    // the test.
    EXPECT_EQ(caption(B::IDC_CLOSE), g_strConfigDialogCaptions.Text(13));
    host.owned.reset();
}

TEST_F(EthernetPortSetupTest, LayoutOfTheThreeDialogsInBothLanguages) {
    for (int language : {0, 1}) {
        // Set before the steps are opened, as a longer French text could upset the layout.
        g_nLanguage = language;
        Open<D>(252, 0, {1, 1, 0});
        test_support::ExpectTidyLayout(Step(), "252");
        ui::test::ShootDialog(Step().Widget(), 252);
        Open<W>(411, 1, {1, 1});
        test_support::ExpectTidyLayout(Step(), "411");
        ui::test::ShootDialog(Step().Widget(), 411);
        // Opened with its full title, so the layout check covers the caption at a realistic
        // length.
        Open<R>(410, 1, {11, 1, 0, 0, 0}, "Ethernet Interface Configuration Port 1");
        test_support::ExpectTidyLayout(Step(), "410");
        ui::test::ShootDialog(Step().Widget(), 410);
        host.owned.reset();
    }
}

} // namespace ethernet_port_setup_test
