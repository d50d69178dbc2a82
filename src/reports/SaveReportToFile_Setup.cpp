// What the logger and setting headers add after the "Test Setup:" line: the Ethernet interface
// configuration of the Ethernet test types and the connector history line.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/EthernetLinkPerformTexts.h"
#include "src/text/ReportLabelTexts.h"

#include <ostream>
#include <string>

namespace save_report_to_file_setup {

using report_sections::Padded;
using report_sections::Printf;

constexpr std::size_t kLabelWidth = 23;
constexpr BYTE kOpticalGigabit = 2;

// Where the fields of one Ethernet port stand in INTERFACE_SETUP (port 0 or 1).
struct PortFields {
    std::size_t kind;
    std::size_t mac;
    std::size_t ip;
    std::size_t mask;
    std::size_t speed;
    std::size_t duplex;
    std::size_t vlanEnable;
    std::size_t vlanId;
    std::size_t vlanPriority;
    std::size_t autoNegotiation;
    std::size_t gatewayEnable;
    std::size_t gateway;
};

constexpr PortFields FieldsOfPort(std::size_t port) {
    return {6 + 20 * port,  7 + 20 * port,  13 + 20 * port, 17 + 20 * port,
            21 + 20 * port, 25 + 20 * port, 50 + 4 * port,  51 + 4 * port,
            53 + 4 * port,  58 + port,      60 + 5 * port,  61 + 5 * port};
}

// What the header writes for each Ethernet test type: which ports, with or without their
// address lines, and whether the packet analyzer's mode, distribution and direction lines.
struct EthernetLayout {
    DWORD type;
    bool packetAnalyzer;
    bool port1;
    bool port2;
    bool addresses;
};

constexpr EthernetLayout kEthernetLayouts[] = {
    {61, true, true, false, true},   {62, true, false, true, true},
    {63, true, true, true, true},    {64, false, true, false, false},
    {65, false, false, true, false}, {66, false, true, true, false},
};

std::string Labelled(const char* label, const std::string& value) {
    return Padded(label, kLabelWidth) + value;
}

std::string Dotted(DWORD address) {
    return Printf("%03d . %03d . %03d . %03d", static_cast<int>(address >> 24 & 0xFF),
                  static_cast<int>(address >> 16 & 0xFF), static_cast<int>(address >> 8 & 0xFF),
                  static_cast<int>(address & 0xFF));
}

void WritePortLines(std::ostream& stream, const report_sections::RecordBytes& setup,
                    std::size_t port) {
    using report_sections::Line;
    const PortFields f = FieldsOfPort(port);
    const bool optical = setup.Byte(f.kind) == kOpticalGigabit;
    Line(stream, Printf("Ethernet Interface Configuration Port #%d", static_cast<int>(port + 1)));
    Line(stream, "");
    Line(stream, Labelled("   Interface:", optical ? "Gig-E" : "10/100/1K"));
    Line(stream,
         Labelled("   Speed:", Printf("%d %s", static_cast<std::int32_t>(setup.Word32(f.speed)),
                                      optical ? "Base-X Optical" : "Base-T")));
    Line(stream, Labelled("   Duplex:", setup.Byte(f.duplex) == 1 ? "Half Duplex" : "Full Duplex"));
    Line(stream, Labelled("   Auto-Negotiation:",
                          setup.Byte(f.autoNegotiation) == 1 ? "Enable" : "Disable"));
    Line(stream, Labelled("   MAC Address:", Printf("%02X:%02X:%02X:%02X:%02X:%02X",
                                                    setup.Byte(f.mac), setup.Byte(f.mac + 1),
                                                    setup.Byte(f.mac + 2), setup.Byte(f.mac + 3),
                                                    setup.Byte(f.mac + 4), setup.Byte(f.mac + 5))));
}

void WriteAddressLines(std::ostream& stream, const report_sections::RecordBytes& setup,
                       std::size_t port) {
    using report_sections::Line;
    const PortFields f = FieldsOfPort(port);
    Line(stream, Labelled("   IP Address:", Dotted(setup.Word32(f.ip))));
    Line(stream, Labelled("   Subnet Mask:", Dotted(setup.Word32(f.mask))));
    if (setup.Byte(f.gatewayEnable) == 1) {
        Line(stream, Labelled("   Default Gateway:", Dotted(setup.Word32(f.gateway))));
    }
    Line(stream, "");
    if (setup.Byte(f.vlanEnable) == 1) {
        const BYTE priority = setup.Byte(f.vlanPriority);
        Line(stream, Labelled("   VLAN ID:", Printf("%d", setup.Word16(f.vlanId))));
        Line(stream, Labelled("   VLAN User priority:",
                              Printf("%d %s", priority,
                                     priority > 3 ? "(High Priority)" : "(Low Priority)")));
        Line(stream, "");
    }
}

std::string DistributionText(DWORD distribution) {
    switch (distribution) {
    case 0:
        return "Single constant value";
    case 1:
        return "RFC2544 (suggested sizes)";
    case 2:
        return "User defined";
    default:
        // A distribution the target added later has no name here.
        return report_sections::kOutOfBoundValue;
    }
}

std::string DirectionText(BYTE mode, BYTE direction) {
    switch (mode) {
    case 0:
        switch (direction) {
        case 0:
            return "Unidirectional (Master-to-Slave)";
        case 1:
            return "Unidirectional (Slave-to-Master)";
        case 2:
            return "Bi-directional";
        default:
            return "SpecificError";
        }
    case 1:
        return direction == 5 ? "Unidirectional (TX-to-RX)" : "SpecificError";
    case 2:
        switch (direction) {
        case 2:
            return "Bi-directional";
        case 3:
            return "Unidirectional (Port 1 to Port 2)";
        case 4:
            return "Unidirectional (Port 2 to Port 1)";
        default:
            return "SpecificError";
        }
    default:
        return "Error";
    }
}

} // namespace save_report_to_file_setup

void SaveReportToFile::WriteEthernetSetup(std::ostream& stream, DWORD type) {
    namespace setup = save_report_to_file_setup;
    using report_sections::Line;
    const setup::EthernetLayout* layout = nullptr;
    for (const setup::EthernetLayout& candidate : setup::kEthernetLayouts) {
        if (candidate.type == type) {
            layout = &candidate;
        }
    }
    if (layout == nullptr || m_pData == nullptr) {
        return;
    }
    INTERFACE_SETUP record{};
    m_pData->GetInterfaceSetup(record);
    const report_sections::RecordBytes bytes(record);
    const BYTE mode = bytes.Byte(4);
    if (layout->packetAnalyzer) {
        Line(stream, setup::Labelled("Test Type:",
                                     report_sections::ValueText(g_strEthernetTopologies, mode)));
    }
    Line(stream, "");
    for (std::size_t port = 0; port < 2; ++port) {
        if (!(port == 0 ? layout->port1 : layout->port2)) {
            continue;
        }
        setup::WritePortLines(stream, bytes, port);
        if (layout->addresses) {
            setup::WriteAddressLines(stream, bytes, port);
        } else {
            Line(stream, "");
        }
    }
    if (layout->packetAnalyzer) {
        LINK_PERFORM link{};
        m_pData->GetLinkPerform(link);
        const report_sections::RecordBytes linkBytes(link);
        Line(stream,
             setup::Labelled("Distribution:", setup::DistributionText(linkBytes.Word32(26))));
        // One direction code per test-set mode, from byte 5.
        const BYTE direction = mode < 3 ? linkBytes.Byte(5 + std::size_t{mode}) : 0;
        Line(stream, setup::Labelled("Direction:", setup::DirectionText(mode, direction)));
    }
}

void SaveReportToFile::WriteConnectorHistoryLine(DWORD test, std::ostream& stream) {
    CONNECTOR_ACTIVITY record{};
    if (m_pData != nullptr) {
        m_pData->GetConnectorActivity(record, 0);
    }
    const report_sections::RecordBytes bytes(record);
    // The history byte of test n stands at byte 21 + n.
    const BYTE history = bytes.Byte(21 + (test & 0xFF));
    std::string line = report_sections::Padded(std::string(g_strReportTitles.Text(16)) + ":",
                                               save_report_to_file_setup::kLabelWidth);
    if (history == 1) {
        line += g_strEventPresence.Text(1);
    } else if (history == 0 || history == 2) {
        line += g_strEventPresence.Text(0);
    }
    report_sections::Line(stream, line);
}
