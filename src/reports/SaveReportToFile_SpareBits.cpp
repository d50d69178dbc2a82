// The PDH spare bits section of the setting report: the national and spare bits of every
// E-carrier level that the current test case uses, sent and received.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <string>
#include <vector>

namespace save_report_to_file_spare_bits {

using report_sections::Printf;
using report_sections::RecordBytes;

// Where one side (generator or analyzer) keeps its spare bits.
struct Side {
    RecordBytes e1;
    // For the generator this is 85, which puts the timeslot-16 byte at 86 and Sa4 to Sa8 at 87 to
    // 91.
    std::size_t e1Si; // Si, then the timeslot-16 byte, then Sa4 to Sa8
    RecordBytes e13;
    // One byte that holds the four TS bits and also the E3 bit, as WriteSide takes it apart.
    std::size_t e13Bits;
    RecordBytes e3;
    std::size_t e3Bits;
    RecordBytes e4;
    std::size_t e4Bits;
};

// Bit 0 is the least significant one.
int Bit(BYTE value, unsigned bit) {
    return (value >> bit) & 1;
}

// Writes the highest requested bit first and keeps leading zeros: value 5 with 3 digits gives
// "101", value 1 with 4 digits "0001".
std::string Binary(unsigned value, int digits) {
    std::string text;
    for (int d = digits - 1; d >= 0; --d) {
        text += ((value >> d) & 1U) != 0 ? '1' : '0';
    }
    return text;
}

template <typename Record>
RecordBytes Read(BYTE (CUpdateDataStruct::*get)(Record&, BYTE), CUpdateDataStruct& data,
                 std::vector<BYTE>& store) {
    // The local record ends with this call, so its bytes move to the caller's vector and the
    // result is built on that memory. Reusing a vector for a second read would replace the bytes
    // under the first result.
    Record record{};
    (data.*get)(record, 0);
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    store.assign(bytes, bytes + sizeof record);
    return RecordBytes(store.data(), store.size());
}

// Which blocks to write. The caller sets e13 and e3 so that they are not both true.
struct Levels {
    bool e1;
    bool e13;
    bool e3;
    bool e4;
};

// Called once for the sent and once for the received bits; the offsets in Side are what differs,
// so both blocks come out with the same lines.
void WriteSide(std::ostream& stream, const Side& side, const Levels& levels, BYTE framing,
               bool sdh) {
    using report_sections::Line;
    using report_sections::ValueText;
    const TextTable& names = sdh ? g_strSpareBitCaptions : g_strSpareBitNamesSonet;
    if (levels.e1) {
        Line(stream, "     " + ValueText(names, 0));
        const BYTE si = side.e1.Byte(side.e1Si);
        const BYTE ts16 = side.e1.Byte(side.e1Si + 1);
        std::string sa[5];
        for (std::size_t i = 0; i < 5; ++i) {
            const BYTE value = side.e1.Byte(side.e1Si + 2 + i);
            // Framings 3 and 4 show four bits per Sa byte, the others one. A byte of 0x0A prints
            // "1010" in the first case and "0" in the second.
            sa[i] = framing == 3 || framing == 4 ? Binary(value & 0x0FU, 4) : Binary(value & 1U, 1);
        }
        if (framing == 1 || framing == 2) {
            Line(stream, Printf("       Si0: %d   Si1: %d", Bit(si, 6), Bit(si, 7)));
        }
        Line(stream, Printf("       Sa4: %s   Sa5: %s   Sa6: %s   Sa7: %s   Sa8: %s", sa[0].c_str(),
                            sa[1].c_str(), sa[2].c_str(), sa[3].c_str(), sa[4].c_str()));
        if (framing == 1 || framing == 3) {
            // The captions count bits from 1 at the most significant end, so bit n sits at shift 8
            // - n: bit 5 at 3, bit 7 at 1 and bit 8 at 0.
            Line(stream, Printf("       TS-16 Frame 0    Bit 5: %d    Bit 7: %d    Bit 8: %d",
                                Bit(ts16, 3), Bit(ts16, 1), Bit(ts16, 0)));
        }
    }
    if (levels.e13) {
        const BYTE bits = side.e13.Byte(side.e13Bits);
        Line(stream, "     " + ValueText(names, 1));
        // TS1 to TS4 run downwards from bit 4, and bit 0 is left for the E3 line below. A byte of
        // 0x12 gives 1, 0, 0, 1 and then 0.
        Line(stream, Printf("       TS1: %d   TS2: %d   TS3: %d   TS4: %d", Bit(bits, 4),
                            Bit(bits, 3), Bit(bits, 2), Bit(bits, 1)));
        Line(stream, Printf("     %s:    %d", ValueText(names, 2).c_str(), Bit(bits, 0)));
    } else if (levels.e3) {
        Line(stream, Printf("     %s:    %d", ValueText(names, 2).c_str(),
                            Bit(side.e3.Byte(side.e3Bits), 0)));
    }
    if (levels.e4) {
        Line(stream,
             Printf("     %s:    %s", ValueText(g_strSpareBitCaptions, sdh ? 10 : 9).c_str(),
                    Binary(side.e4.Byte(side.e4Bits) & 0x07U, 3).c_str()));
    }
}

} // namespace save_report_to_file_spare_bits

void SaveReportToFile::WritePdhSpareBitsSection(DWORD) {
    namespace spare = save_report_to_file_spare_bits;
    if (m_pData == nullptr) {
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    CUpdateDataStruct& data = *m_pData;
    // One vector per read, declared here so that the bytes stay in place until both sides are
    // written.
    std::vector<BYTE> store[8];
    const auto e1g = spare::Read(&CUpdateDataStruct::GetE1GeneratorConfig, data, store[0]);
    const auto e1a = spare::Read(&CUpdateDataStruct::GetE1AnalyserConfig, data, store[1]);
    const auto e13g = spare::Read(&CUpdateDataStruct::GetE123GeneratorConfig, data, store[2]);
    const auto e13a = spare::Read(&CUpdateDataStruct::GetE123AnalyserConfig, data, store[3]);
    const auto e3g = spare::Read(&CUpdateDataStruct::GetE3GeneratorConfig, data, store[4]);
    const auto e3a = spare::Read(&CUpdateDataStruct::GetE3AnalyserConfig, data, store[5]);
    const auto e4g = spare::Read(&CUpdateDataStruct::GetE4GeneratorConfig, data, store[6]);
    const auto e4a = spare::Read(&CUpdateDataStruct::GetE4AnalyserConfig, data, store[7]);
    uds::ResourceOwnership owners{};
    data.GetResourceOwnership(owners);
    // The generator's framing decides the line layout for the received side too.
    const BYTE framing = e1g.Byte(5);
    // An owner of -1 means that nobody holds the resource. E1 also needs a nonzero framing;
    // resource 6 selects the combined block and rules out the plain E3 one; for E4 either of two
    // resources is enough.
    const spare::Levels levels{owners[2] != -1 && framing != 0, owners[6] != -1,
                               owners[6] == -1 && owners[3] != -1,
                               owners[4] != -1 || owners[7] != -1};
    // With no level in use the section leaves out its title as well.
    if (!levels.e1 && !levels.e13 && !levels.e3 && !levels.e4) {
        return;
    }
    const bool sdh = data.GetNamingMode() == 1;
    std::ostream& stream = file.Stream();
    file.Write(report_sections::ValueText(g_strPanelTitles, 39));
    file.Write("   " + report_sections::ValueText(g_strSpareBitCaptions, 7) + ":");
    // The offsets differ per record type and per side, for example 85 for the sent E1 bits and 194
    // for the received ones, so the two calls cannot share them.
    spare::WriteSide(stream, {e1g, 85, e13g, 38, e3g, 85, e4g, 85}, levels, framing, sdh);
    file.Write("   " + report_sections::ValueText(g_strSpareBitCaptions, 8) + ":");
    spare::WriteSide(stream, {e1a, 194, e13a, 142, e3a, 132, e4a, 212}, levels, framing, sdh);
    file.Write("");
    WriteSeparatorLine(stream);
    file.Write("");
}
