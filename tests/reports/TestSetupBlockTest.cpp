// What the logger and setting headers write after the test setup text: the Ethernet interface
// configuration of the Ethernet test types and the connector history line.

#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "tests/reports/SettingReportFixture.h"

namespace test_setup_block_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

// A header's labelled line: the label padded to 23, then the value.
std::string Labelled(const std::string& label, const std::string& value) {
    return label + std::string(label.size() < 23 ? 23 - label.size() : 0, ' ') + value;
}

struct Port {
    BYTE kind = 0;
    std::array<BYTE, 6> mac{};
    DWORD ip = 0;
    DWORD mask = 0;
    DWORD speed = 0;
    BYTE duplex = 0;
    BYTE autoNegotiation = 0;
    BYTE gatewayEnable = 0;
    DWORD gateway = 0;
    BYTE vlanEnable = 0;
    WORD vlanId = 0;
    BYTE vlanPriority = 0;
};

// The port lines of the two fixture ports below.
TextLines CopperLines() {
    return {Labelled("   Interface:", "10/100/1K"), Labelled("   Speed:", "100 Base-T"),
            Labelled("   Duplex:", "Half Duplex"), Labelled("   Auto-Negotiation:", "Enable"),
            Labelled("   MAC Address:", "00:1A:2B:3C:4D:5E")};
}
TextLines OpticalLines() {
    return {Labelled("   Interface:", "Gig-E"), Labelled("   Speed:", "1000 Base-X Optical"),
            Labelled("   Duplex:", "Full Duplex"), Labelled("   Auto-Negotiation:", "Disable"),
            Labelled("   MAC Address:", "AA:BB:CC:00:01:FF")};
}
TextLines Join(std::initializer_list<TextLines> parts) {
    TextLines lines;
    for (const TextLines& part : parts) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

class TestSetupBlockTest : public SettingReportTest {
public:
    void Interface(BYTE mode, const Port& port1, const Port& port2) {
        auto setup = Blank<INTERFACE_SETUP>();
        Put<INTERFACE_SETUP, BYTE>(setup, 4, mode);
        const Port* ports[] = {&port1, &port2};
        for (std::size_t p = 0; p < 2; ++p) {
            const Port& port = *ports[p];
            Put<INTERFACE_SETUP, BYTE>(setup, 6 + 20 * p, port.kind);
            for (std::size_t i = 0; i < 6; ++i) {
                Put<INTERFACE_SETUP, BYTE>(setup, 7 + 20 * p + i, port.mac[i]);
            }
            Put<INTERFACE_SETUP, DWORD>(setup, 13 + 20 * p, port.ip);
            Put<INTERFACE_SETUP, DWORD>(setup, 17 + 20 * p, port.mask);
            Put<INTERFACE_SETUP, DWORD>(setup, 21 + 20 * p, port.speed);
            Put<INTERFACE_SETUP, BYTE>(setup, 25 + 20 * p, port.duplex);
            Put<INTERFACE_SETUP, BYTE>(setup, 50 + 4 * p, port.vlanEnable);
            Put<INTERFACE_SETUP, WORD>(setup, 51 + 4 * p, port.vlanId);
            Put<INTERFACE_SETUP, BYTE>(setup, 53 + 4 * p, port.vlanPriority);
            Put<INTERFACE_SETUP, BYTE>(setup, 58 + p, port.autoNegotiation);
            Put<INTERFACE_SETUP, BYTE>(setup, 60 + 5 * p, port.gatewayEnable);
            Put<INTERFACE_SETUP, DWORD>(setup, 61 + 5 * p, port.gateway);
        }
        Place(40, setup);
    }
    void Link(DWORD distribution, BYTE dualTestSets, BYTE loopback, BYTE dualPorts) {
        auto link = Blank<LINK_PERFORM>();
        Put<LINK_PERFORM, DWORD>(link, 26, distribution);
        Put<LINK_PERFORM, BYTE>(link, 5, dualTestSets);
        Put<LINK_PERFORM, BYTE>(link, 6, loopback);
        Put<LINK_PERFORM, BYTE>(link, 7, dualPorts);
        Place(41, link);
    }
    void History(BYTE test1, BYTE test2) {
        auto activity = Blank<CONNECTOR_ACTIVITY>();
        Put<CONNECTOR_ACTIVITY, BYTE>(activity, 22, test1);
        Put<CONNECTOR_ACTIVITY, BYTE>(activity, 23, test2);
        Place(39, activity);
    }
    TextLines Setup(DWORD test) {
        std::ostringstream stream;
        writer.WriteRudiVuvup(stream, test);
        return Split(stream.str());
    }
    static TextLines Split(const std::string& all) {
        TextLines lines;
        std::size_t start = 0;
        for (std::size_t end = all.find("\r\n"); end != std::string::npos;
             end = all.find("\r\n", start)) {
            lines.push_back(all.substr(start, end - start));
            start = end + 2;
        }
        EXPECT_EQ(start, all.size());
        return lines;
    }

    // Port 1 of a copper interface with every optional line.
    static Port Copper() {
        Port port;
        port.mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
        port.ip = 0xC0A8010A;
        port.mask = 0xFFFFFF00;
        port.speed = 100;
        port.duplex = 1;
        port.autoNegotiation = 1;
        port.gatewayEnable = 1;
        port.gateway = 0xC0A80101;
        port.vlanEnable = 1;
        port.vlanId = 100;
        port.vlanPriority = 5;
        return port;
    }
    // An optical gigabit port without gateway and VLAN.
    static Port Optical() {
        Port port;
        port.kind = 2;
        port.mac = {0xAA, 0xBB, 0xCC, 0x00, 0x01, 0xFF};
        port.ip = 0x0A000001;
        port.mask = 0xFF000000;
        port.speed = 1000;
        return port;
    }
};

TEST_F(TestSetupBlockTest, PacketAnalyzerOnPortOneWithGatewayAndVlan) {
    SetTestTypes(61, 0);
    Interface(0, Copper(), Optical());
    Link(1, 1, 5, 2);
    const TextLines expected = Join({
        {"Ethernet Analyzer: Packet Analyzer", Labelled("Test Type:", "Dual Test Sets"), "",
         "Ethernet Interface Configuration Port #1", ""},
        CopperLines(),
        {Labelled("   IP Address:", "192 . 168 . 001 . 010"),
         Labelled("   Subnet Mask:", "255 . 255 . 255 . 000"),
         Labelled("   Default Gateway:", "192 . 168 . 001 . 001"), "",
         Labelled("   VLAN ID:", "100"), Labelled("   VLAN User priority:", "5 (High Priority)"),
         "", Labelled("Distribution:", "RFC2544 (suggested sizes)"),
         Labelled("Direction:", "Unidirectional (Slave-to-Master)")},
    });
    EXPECT_EQ(Setup(1), expected);
}

TEST_F(TestSetupBlockTest, PacketAnalyzerOnBothPortsWritesEachWithItsAddresses) {
    SetTestTypes(0, 63);
    Port second = Copper();
    second.vlanPriority = 3;
    second.ip = 0x01020304;
    Interface(2, Optical(), second);
    Link(0, 0, 0, 4);
    const TextLines expected = Join({
        {"Ethernet Analyzer: Packet Analyzer", Labelled("Test Type:", "Dual Ports"), "",
         "Ethernet Interface Configuration Port #1", ""},
        OpticalLines(),
        {Labelled("   IP Address:", "010 . 000 . 000 . 001"),
         Labelled("   Subnet Mask:", "255 . 000 . 000 . 000"), "",
         "Ethernet Interface Configuration Port #2", ""},
        CopperLines(),
        {Labelled("   IP Address:", "001 . 002 . 003 . 004"),
         Labelled("   Subnet Mask:", "255 . 255 . 255 . 000"),
         Labelled("   Default Gateway:", "192 . 168 . 001 . 001"), "",
         Labelled("   VLAN ID:", "100"), Labelled("   VLAN User priority:", "3 (Low Priority)"), "",
         Labelled("Distribution:", "Single constant value"),
         Labelled("Direction:", "Unidirectional (Port 2 to Port 1)")},
    });
    EXPECT_EQ(Setup(2), expected);
}

TEST_F(TestSetupBlockTest, BertOnPortTwoHasNoAddressesAndNoDirection) {
    SetTestTypes(65, 0);
    Interface(1, Copper(), Optical());
    Link(2, 0, 5, 2);
    const TextLines expected = Join({
        {"Ethernet Analyzer: BERT Analyzer", "", "Ethernet Interface Configuration Port #2", ""},
        OpticalLines(),
        {""},
    });
    EXPECT_EQ(Setup(1), expected);
}

TEST_F(TestSetupBlockTest, DistributionAndDirectionTexts) {
    struct Case {
        BYTE mode;
        DWORD distribution;
        std::array<BYTE, 3> directions;
        const char* distributionText;
        const char* directionText;
    };
    const Case cases[] = {
        {0, 0, {0, 9, 9}, "Single constant value", "Unidirectional (Master-to-Slave)"},
        {0, 1, {1, 9, 9}, "RFC2544 (suggested sizes)", "Unidirectional (Slave-to-Master)"},
        {0, 2, {2, 9, 9}, "User defined", "Bi-directional"},
        {0, 2, {3, 2, 2}, "User defined", "SpecificError"},
        {1, 2, {9, 5, 9}, "User defined", "Unidirectional (TX-to-RX)"},
        {1, 2, {5, 2, 5}, "User defined", "SpecificError"},
        {2, 2, {9, 9, 2}, "User defined", "Bi-directional"},
        {2, 2, {9, 9, 3}, "User defined", "Unidirectional (Port 1 to Port 2)"},
        {2, 2, {9, 9, 4}, "User defined", "Unidirectional (Port 2 to Port 1)"},
        {2, 2, {2, 2, 5}, "User defined", "SpecificError"},
        // A mode outside the three: its name and its direction are out of bound.
        {3, 3, {2, 5, 2}, "Error: Out of bound value", "Error"},
    };
    SetTestTypes(62, 0);
    for (const Case& c : cases) {
        Interface(c.mode, Copper(), Copper());
        Link(c.distribution, c.directions[0], c.directions[1], c.directions[2]);
        const TextLines lines = Setup(1);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], Labelled("Test Type:",
                                     c.mode < 3 ? std::vector<std::string>{"Dual Test Sets",
                                                                           "Single-port Loopback",
                                                                           "Dual Ports"}[c.mode]
                                                : "Error: Out of bound value"));
        EXPECT_EQ(lines[lines.size() - 2], Labelled("Distribution:", c.distributionText));
        EXPECT_EQ(lines.back(), Labelled("Direction:", c.directionText)) << int{c.mode};
        // Type 62 is port 2 only.
        EXPECT_EQ(lines[3], "Ethernet Interface Configuration Port #2");
    }
}

TEST_F(TestSetupBlockTest, OtherTestTypesWriteTheSetupLineAlone) {
    Interface(0, Copper(), Copper());
    for (DWORD type : {60u, 67u, 1u}) {
        SetTestTypes(type, 0);
        EXPECT_EQ(Setup(1).size(), 1u) << type;
    }
}

TEST_F(TestSetupBlockTest, TheHistoryLineOfEachTest) {
    struct Case {
        BYTE history;
        const char* text;
    };
    const Case cases[] = {{0, "No Events "}, {1, "Events"}, {2, "No Events "}, {3, ""}, {255, ""}};
    for (const Case& c : cases) {
        History(c.history, 1);
        std::ostringstream first;
        writer.WriteConnectorHistoryLine(1, first);
        EXPECT_EQ(first.str(), "History:" + Blanks(15) + c.text + "\r\n") << int{c.history};
        History(0, c.history);
        std::ostringstream second;
        writer.WriteConnectorHistoryLine(2, second);
        EXPECT_EQ(second.str(), "History:" + Blanks(15) + c.text + "\r\n") << int{c.history};
    }
}

TEST_F(TestSetupBlockTest, TheSettingHeaderCarriesTheBlockAndTheHistoryLine) {
    SetTestTypes(64, 0);
    Interface(0, Copper(), Copper());
    History(1, 0);
    writer.WriteSettingHeader(1);
    const TextLines lines = Lines();
    ASSERT_GE(lines.size(), 14u);
    const auto setup = std::find(lines.begin(), lines.end(), "Ethernet Analyzer: BERT Analyzer");
    ASSERT_NE(setup, lines.end());
    // Type 64: port 1 without addresses, then the history line and the separator.
    const TextLines tail(setup, lines.end());
    ASSERT_EQ(tail.size(), 13u);
    EXPECT_EQ(tail[2], "Ethernet Interface Configuration Port #1");
    EXPECT_EQ(tail[9], "");
    EXPECT_EQ(tail[10], "History:" + Blanks(15) + "Events");
    EXPECT_EQ(tail[11], "-" + std::string(82, '=') + "-");
}

} // namespace test_setup_block_test
