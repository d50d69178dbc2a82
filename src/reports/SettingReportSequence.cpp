/*
 * Turns a test type number into the ordered list of sections that a setting report shows for it. A
 * 256-row table, built once on first use and constant afterwards, gives each known type an
 * interface and a payload. SettingSequence looks up the row, appends the steps of the interface,
 * then those of the payload from the outer signal inwards, and closes most lists with service
 * disruption. SettingMuxRecordOf reads the same table to tell which multiplex record belongs to a
 * type. Numbers above 255 and rows left unset give an empty list or None.
 */
#include "src/reports/SettingReportSequence.h"

#include <array>
#include <initializer_list>

namespace setting_report_sequence {

// The electrical STM-1 values are kept apart from the optical ones because AddInterface gives them
// another connector step. Packet and Bert have no steps of their own there.
enum class Interface : BYTE {
    None,
    Ds1,
    Ds3,
    E1,
    E3,
    E4,
    Sts1,
    Oc3,
    Oc12,
    Oc48,
    Oc192,
    Stm0,
    Stm1Au3,
    Stm1Au4,
    Stm4Au3,
    Stm4Au4,
    Stm16Au3,
    Stm16Au4,
    Stm64Au3,
    Stm64Au4,
    Stm1eAu3,
    Stm1eAu4,
    Packet,
    Bert,
};

// None marks an unused table row; SettingSequence tests this field and not the interface. Path
// means that the test ends at the path level, with no tributary signal below it.
enum class Payload : BYTE {
    None,
    Ds1,
    Ds3,
    E1,
    E3,
    E4,
    M13Ds1,
    M13E1,
    E13,
    Vt15,
    Vt2,
    Vc12Ds1,
    Vc12E1,
    Vc11,
    E34,
    E134,
    Path,
    Rfc2544,
    Bert,
};

struct TypeRow {
    Interface iface = Interface::None;
    Payload payload = Payload::None;
};

using TypeTable = std::array<TypeRow, 256>;

// A family of consecutive types on one interface, one payload each.
void Family(TypeTable& table, DWORD first, Interface iface,
            std::initializer_list<Payload> payloads) {
    // The position in the list decides the type number: first = 4 with three payloads fills rows
    // 4, 5 and 6. The index is not checked, so the family has to end at or below 255.
    DWORD type = first;
    for (Payload payload : payloads) {
        table[type++] = {iface, payload};
    }
}

// Types that carry one payload over the interfaces given, in type order.
void Across(TypeTable& table, std::initializer_list<DWORD> types,
            std::initializer_list<Interface> ifaces, Payload payload) {
    // Types and interfaces are matched by position, so the interface list must be at least as long
    // as the type list. In the Vt2 call, type 30 is third and gets the third interface, Oc12.
    auto iface = ifaces.begin();
    for (DWORD type : types) {
        table[type] = {*iface++, payload};
    }
}

// The calls below write disjoint rows, so their order is free. A new entry must keep to unused
// numbers, because a second write would silently replace the first.
TypeTable BuildTable() {
    using I = Interface;
    using P = Payload;
    TypeTable t{};
    // The order is part of the numbering, since each SDH family lays these nine payloads over
    // consecutive types. With a family starting at 92, type 97 is Vc12Ds1 (offset 5) and type 100
    // is Path (offset 8). Reordering the list would renumber every such family.
    const std::initializer_list<Payload> nine = {P::Ds3,     P::E3,     P::M13Ds1, P::M13E1, P::E13,
                                                 P::Vc12Ds1, P::Vc12E1, P::Vc11,   P::Path};
    // The optical interfaces place Vt15 before M13Ds1, while the STS-1 family at 4 has them the
    // other way round and its Path type apart at 11. That is why STS-1 does not use this list.
    const std::initializer_list<Payload> sonetFour = {P::Ds3, P::Vt15, P::M13Ds1, P::Path};
    Family(t, 1, I::Ds1, {P::Ds1});
    Family(t, 2, I::Ds3, {P::Ds3, P::M13Ds1});
    Family(t, 4, I::Sts1, {P::Ds3, P::M13Ds1, P::Vt15});
    Family(t, 11, I::Sts1, {P::Path});
    Family(t, 7, I::Oc3, sonetFour);
    Family(t, 12, I::Oc12, sonetFour);
    Family(t, 16, I::Oc48, sonetFour);
    Family(t, 20, I::Oc192, sonetFour);
    const std::initializer_list<Interface> sonet = {I::Sts1, I::Oc3, I::Oc12, I::Oc48, I::Oc192};
    Across(t, {28, 29, 30, 31, 32}, sonet, P::Vt2);
    Across(t, {34, 35, 36, 37, 38}, sonet, P::M13E1);
    // Three type numbers share one row content, so 61, 62 and 63 yield identical sequences; the
    // same goes for 64 to 66.
    Family(t, 61, I::Packet, {P::Rfc2544, P::Rfc2544, P::Rfc2544});
    Family(t, 64, I::Bert, {P::Bert, P::Bert, P::Bert});
    Family(t, 70, I::E1, {P::E1});
    Family(t, 71, I::E3, {P::E3, P::E13});
    Family(t, 73, I::Ds3, {P::M13E1});
    // Type 79 (DS1 in VC-12 over STM-0) follows its neighbours.
    Family(t, 74, I::Stm0, nine);
    Family(t, 83, I::Stm1Au3, nine);
    Family(t, 92, I::Stm1Au4, nine);
    Family(t, 101, I::Stm4Au3, nine);
    Family(t, 110, I::Stm4Au4, nine);
    Family(t, 119, I::Stm16Au3, nine);
    Family(t, 128, I::Stm16Au4, nine);
    Family(t, 137, I::Stm64Au3, nine);
    Family(t, 146, I::Stm64Au4, nine);
    Family(t, 173, I::Stm1eAu3, nine);
    Family(t, 182, I::Stm1eAu4, nine);
    // This order follows the type numbers, which put the electrical STM-1 before the optical one
    // and jump from 192 to 198, hence Across instead of Family.
    const std::initializer_list<Interface> e4Family = {I::E4,      I::Stm1eAu4, I::Stm1Au4,
                                                       I::Stm4Au4, I::Stm16Au4, I::Stm64Au4};
    Across(t, {191, 192, 198, 199, 200, 201}, e4Family, P::E4);
    Across(t, {203, 204, 210, 211, 212, 213}, e4Family, P::E34);
    Across(t, {215, 216, 222, 223, 224, 225}, e4Family, P::E134);
    return t;
}

const TypeTable& Table() {
    // A function-local static is initialised on the first call, and since C++11 that is safe with
    // several threads. The returned reference stays valid for later calls.
    static const TypeTable table = BuildTable();
    return table;
}

// The OC-n line index 1 to 4 of an optical SONET interface, 0 otherwise.
unsigned OcLineOf(Interface iface) {
    switch (iface) {
    case Interface::Oc3:
        return 1;
    case Interface::Oc12:
        return 2;
    case Interface::Oc48:
        return 3;
    case Interface::Oc192:
        return 4;
    default:
        return 0;
    }
}

// The STM index (1 STM-1, 2 STM-4, 3 STM-16, 4 STM-64) of an optical STM-n interface, 0 otherwise.
unsigned StmOf(Interface iface) {
    switch (iface) {
    case Interface::Stm1Au3:
    case Interface::Stm1Au4:
        return 1;
    case Interface::Stm4Au3:
    case Interface::Stm4Au4:
        return 2;
    case Interface::Stm16Au3:
    case Interface::Stm16Au4:
        return 3;
    case Interface::Stm64Au3:
    case Interface::Stm64Au4:
        return 4;
    default:
        return 0;
    }
}

// Unlike StmOf, this counts the electrical STM-1 as well, since the mapping does not depend on the
// connector.
bool IsAu4(Interface iface) {
    switch (iface) {
    case Interface::Stm1Au4:
    case Interface::Stm4Au4:
    case Interface::Stm16Au4:
    case Interface::Stm64Au4:
    case Interface::Stm1eAu4:
        return true;
    default:
        return false;
    }
}

bool IsSonet(Interface iface) {
    return iface == Interface::Sts1 || OcLineOf(iface) != 0;
}

// Collects steps in report order. An Epms step carries a signal and a zero argument; the other
// steps carry an argument and a zero signal.
class Steps {
public:
    void Add(SettingSection section, DWORD argument = 0) {
        m_steps.push_back({section, argument, 0});
    }
    void Epms(ULONGLONG signal) { m_steps.push_back({SettingSection::Epms, 0, signal}); }
    // Moves the list out, so this is the last call on the object.
    std::vector<SettingStep> Take() { return std::move(m_steps); }

private:
    std::vector<SettingStep> m_steps;
};

// Appends the connector, the section and line or regenerator and multiplex signals, and the
// summary. The payload matters here just for choosing the AU-4 path step.
void AddInterface(Steps& s, Interface iface, Payload payload) {
    namespace sig = setting_signal;
    using S = SettingSection;
    constexpr SettingSection kOcSections[] = {S::Oc3Section, S::Oc12Section, S::Oc48Section,
                                              S::Oc192Section};
    switch (iface) {
    case Interface::Ds1:
        s.Add(S::Ds1Connector);
        return;
    case Interface::Ds3:
        s.Add(S::Ds3Connector);
        return;
    case Interface::E1:
        s.Add(S::E1Connector);
        return;
    case Interface::E3:
        s.Add(S::E3Connector);
        return;
    case Interface::E4:
        s.Add(S::E4Connector);
        return;
    case Interface::Sts1:
        // The argument tells the electrical connectors apart: 2 for STS-1, 3 for STM-0 and 4 for
        // electrical STM-1.
        s.Add(S::ElectricalConnector, 2);
        s.Epms(sig::kSts1Section);
        s.Epms(sig::kSts1Line);
        s.Add(S::SonetSummary);
        return;
    case Interface::Stm0:
        s.Add(S::ElectricalConnector, 3);
        s.Epms(sig::StmRegen(0));
        s.Epms(sig::StmMux(0));
        s.Add(S::SdhSummary);
        // STM-0 lists its path after the summary, whereas the higher STM rates list theirs before
        // it.
        s.Epms(sig::StmPath(0));
        return;
    default:
        break;
    }
    if (const unsigned line = OcLineOf(iface); line != 0) {
        s.Add(kOcSections[line - 1]);
        s.Epms(sig::OcSection(line));
        s.Epms(sig::OcLine(line));
        s.Add(S::SonetSummary);
        return;
    }
    // StmOf gives 0 for the electrical interfaces, so their index is set to 1 here; otherwise the
    // test below would return without any step for them.
    const bool electrical = iface == Interface::Stm1eAu3 || iface == Interface::Stm1eAu4;
    const unsigned stm = electrical ? 1 : StmOf(iface);
    if (stm == 0) {
        return;
    }
    // Maps the STM index 1 to 4 onto the arguments 5 to 8; STM-16 has index 3 and gets 7.
    // Electrical STM-1 also gets 5, which its multiplex step uses although its connector step does
    // not.
    const DWORD rate = stm + 4;
    if (electrical) {
        s.Add(S::ElectricalConnector, 4);
    } else {
        s.Add(S::StmConnector, rate);
    }
    s.Epms(sig::StmRegen(stm));
    s.Epms(sig::StmMux(stm));
    if (IsAu4(iface)) {
        s.Add(S::Au4Mux, rate);
        // An STM-1 holds a single AU-4, so there is no path to choose. From STM-4 upwards a pure
        // path test shows the chosen path in place of the general AU-4 path signal.
        if (payload == Payload::Path && !electrical && stm >= 2) {
            s.Add(S::ChosenAu4Path, rate);
        } else {
            s.Epms(sig::kAu4Path);
        }
    } else {
        s.Add(S::Au3Mux, rate);
        s.Epms(sig::kAu3Path);
    }
    s.Add(S::SdhSummary);
}

// Appends the payload's steps from the outer container inwards, so the path signals added before
// the switch must stay ahead of it.
void AddPayload(Steps& s, Interface iface, Payload payload) {
    namespace sig = setting_signal;
    using S = SettingSection;
    using P = Payload;
    // These payloads travel inside an STS path, which is listed first. Path is left out because
    // its own case below adds the STS step, and including it would list the path twice on STS-1.
    const bool sonetInsert =
        IsSonet(iface) && (payload == P::Ds3 || payload == P::M13Ds1 || payload == P::M13E1 ||
                           payload == P::Vt15 || payload == P::Vt2);
    // Under AU-4 the DS3 and E3 rate signals sit in a TU-3, so its path comes first. The VC-11 and
    // VC-12 payloads add their own TU path in the switch instead.
    const bool au4Insert =
        IsAu4(iface) && (payload == P::Ds3 || payload == P::E3 || payload == P::M13Ds1 ||
                         payload == P::M13E1 || payload == P::E13);
    if (sonetInsert) {
        s.Epms(sig::kSts1Path);
    }
    if (au4Insert) {
        s.Epms(sig::kTu3Path);
    }
    const bool stm0 = iface == Interface::Stm0;
    const auto ds1 = [&] {
        s.Add(S::Ds1Signal);
        s.Epms(sig::kDs1);
    };
    const auto e1 = [&] {
        s.Add(S::E1Signal);
        s.Epms(sig::kE1);
    };
    // Shared by the E13 and E134 payloads, so a change here affects both.
    const auto e13 = [&] {
        s.Add(S::E13Mux);
        s.Epms(sig::kE3);
        e1();
        s.Add(S::PdhSpareBits);
    };
    switch (payload) {
    case P::Ds1:
        ds1();
        break;
    case P::Ds3:
        s.Add(S::Ds3Signal);
        s.Epms(sig::kDs3);
        break;
    case P::E1:
        e1();
        s.Add(S::PdhSpareBits);
        break;
    case P::E3:
        s.Add(S::E3Signal);
        s.Epms(sig::kE3);
        // Over STM-0 the spare bits are left out for E3 and for E1 in VC-12, while the E13 and
        // M13E1 cases keep them on every interface.
        if (!stm0) {
            s.Add(S::PdhSpareBits);
        }
        break;
    case P::E4:
        s.Add(S::E4Signal);
        s.Epms(sig::kE4);
        s.Add(S::PdhSpareBits);
        break;
    case P::M13Ds1:
        // The argument gives the tributary kind: 0 for DS1 here, 2 for E1 in the next case.
        s.Add(S::M13Mux, 0);
        s.Add(S::Ds3M13Signal);
        s.Epms(sig::kDs3);
        ds1();
        break;
    case P::M13E1:
        s.Add(S::M13Mux, 2);
        s.Add(S::Ds3M13Signal);
        s.Epms(sig::kDs3);
        e1();
        s.Add(S::PdhSpareBits);
        break;
    case P::E13:
        e13();
        break;
    case P::Vt15:
        s.Add(S::VtMux, static_cast<DWORD>(SettingMuxRecord::Vt15));
        s.Epms(sig::kVt15Path);
        ds1();
        break;
    case P::Vt2:
        s.Add(S::VtMux, static_cast<DWORD>(SettingMuxRecord::Vt2));
        s.Epms(sig::kVt2Path);
        e1();
        break;
    case P::Vc12Ds1:
        s.Add(S::VtMux, static_cast<DWORD>(SettingMuxRecord::Vc12));
        s.Epms(sig::kTu12Path);
        ds1();
        break;
    case P::Vc12E1:
        s.Add(S::VtMux, static_cast<DWORD>(SettingMuxRecord::Vc12));
        s.Epms(sig::kTu12Path);
        e1();
        if (!stm0) {
            s.Add(S::PdhSpareBits);
        }
        break;
    case P::Vc11:
        s.Add(S::VtMux, static_cast<DWORD>(SettingMuxRecord::Vc11));
        s.Epms(sig::kTu11Path);
        ds1();
        break;
    case P::E34:
    case P::E134:
        s.Add(S::E34Mux);
        s.Add(S::E4Signal);
        s.Epms(sig::kE4);
        // Both payloads begin with the E4 level. E34 then ends at an E3 signal, while E134 goes on
        // through the E13 multiplex down to E1.
        if (payload == P::E34) {
            s.Add(S::E3Signal);
            s.Epms(sig::kE3);
            s.Add(S::PdhSpareBits);
        } else {
            e13();
        }
        break;
    // SDH interfaces add nothing here, because AddInterface has already listed their path.
    case P::Path:
        if (iface == Interface::Sts1) {
            s.Epms(sig::kSts1Path);
        } else if (const unsigned line = OcLineOf(iface); line != 0) {
            s.Add(S::ChosenStsPath, line);
        }
        break;
    case P::Rfc2544:
        s.Add(S::Throughput);
        s.Add(S::Burst);
        s.Add(S::FrameLoss);
        s.Add(S::Latency);
        break;
    case P::Bert:
        s.Add(S::Bert);
        break;
    case P::None:
        break;
    }
}

} // namespace setting_report_sequence

// Type 10 is Path on OC-3 and gives the OC-3 section, two Epms steps, the SONET summary, the
// chosen STS path with argument 1 and service disruption.
std::vector<SettingStep> SettingSequence(DWORD testType) {
    namespace seq = setting_report_sequence;
    // The table has 256 rows and its index operator does not check bounds, so larger numbers must
    // be turned away first.
    if (testType > 255) {
        return {};
    }
    const seq::TypeRow row = seq::Table()[testType];
    if (row.payload == seq::Payload::None) {
        return {};
    }
    seq::Steps steps;
    seq::AddInterface(steps, row.iface, row.payload);
    seq::AddPayload(steps, row.iface, row.payload);
    // Throughput-style and plain bit error tests end without the service disruption section.
    if (row.payload != seq::Payload::Rfc2544 && row.payload != seq::Payload::Bert) {
        steps.Add(SettingSection::ServiceDisruption);
    }
    return steps.Take();
}

// Depends on the payload alone: type 79 on STM-0 and type 88 on STM-1 both give Vc12, as do the
// matching E1 types.
SettingMuxRecord SettingMuxRecordOf(DWORD testType) {
    namespace seq = setting_report_sequence;
    if (testType > 255) {
        return SettingMuxRecord::None;
    }
    switch (seq::Table()[testType].payload) {
    case seq::Payload::M13Ds1:
        return SettingMuxRecord::M13;
    case seq::Payload::M13E1:
        return SettingMuxRecord::M13E1;
    case seq::Payload::Vt15:
        return SettingMuxRecord::Vt15;
    case seq::Payload::Vt2:
        return SettingMuxRecord::Vt2;
    case seq::Payload::Vc12Ds1:
    case seq::Payload::Vc12E1:
        return SettingMuxRecord::Vc12;
    case seq::Payload::Vc11:
        return SettingMuxRecord::Vc11;
    // Covers unused rows and also payloads such as E13 and E34, which have a multiplex step in the
    // sequence but no record value here.
    default:
        return SettingMuxRecord::None;
    }
}
