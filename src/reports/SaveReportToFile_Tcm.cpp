// Tandem connection monitoring: whether TCM is on for a test type, the generator and analyzer
// summaries and the received path trace identifier of a tandem connection.

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/SettingReportTexts.h"

#include <cctype>
#include <string>

namespace save_report_to_file_tcm {

// Byte offsets into SONET_OVERHEAD_STRUCT, used on both the transmit and the receive record. The
// two identifiers lie back to back (310 + 16 = 326), so a read longer than kApIdSize from the
// first would run into the second.
constexpr std::size_t kHopApId = 310;
constexpr std::size_t kLopApId = 326;
constexpr std::size_t kApIdSize = 16;

// The record (by a reader of the multiplex records) and byte that carry the HOP TCM switch.
enum class Switch : BYTE {
    // Test types without a high-order TCM byte map here, and IsHopTcmEnabled then answers 0.
    None,
    Sts3,
    Sts12,
    Sts48,
    Sts192,
    Stm1Au3,
    Stm1Au4,
    Stm4Au3,
    Stm4Au4,
    Stm16Au3,
    Stm16Au4,
    Stm64Au3,
    Stm64Au4
};

// Sorts a test type by interface rate and mapping, not by payload. The groups share no number, so
// the order of the tests does not matter; a type listed in two groups would go to the earlier one.
// Type 29 fails the range 7 to 10 but is in the list beside it, giving Sts3, while type 11 matches
// no group and gives None.
Switch SwitchOf(DWORD type) {
    const auto in = [type](std::initializer_list<DWORD> types) {
        for (DWORD t : types) {
            if (t == type) {
                return true;
            }
        }
        return false;
    };
    const auto range = [type](DWORD first, DWORD last) { return type >= first && type <= last; };
    if (range(7, 10) || in({29, 35, 193, 205, 217})) {
        return Switch::Sts3;
    }
    if (range(12, 15) || in({30, 36, 194, 206, 218})) {
        return Switch::Sts12;
    }
    if (range(16, 19) || in({31, 37, 195, 207, 219})) {
        return Switch::Sts48;
    }
    if (range(20, 23) || in({32, 38, 196, 208, 220})) {
        return Switch::Sts192;
    }
    // The second range is the electrical STM-1 family, which reads the same record as the optical
    // one. The AU-4 test below pairs 182 to 190 with 92 to 100 in the same way.
    if (range(83, 91) || range(173, 181)) {
        return Switch::Stm1Au3;
    }
    if (range(92, 100) || range(182, 190) || in({192, 198, 204, 210, 216, 222})) {
        return Switch::Stm1Au4;
    }
    if (range(101, 109)) {
        return Switch::Stm4Au3;
    }
    if (range(110, 118) || in({199, 211, 223})) {
        return Switch::Stm4Au4;
    }
    if (range(119, 127)) {
        return Switch::Stm16Au3;
    }
    if (range(128, 136) || in({200, 212, 224})) {
        return Switch::Stm16Au4;
    }
    if (range(137, 145)) {
        return Switch::Stm64Au3;
    }
    if (range(146, 154) || in({201, 213, 225})) {
        return Switch::Stm64Au4;
    }
    return Switch::None;
}

template <typename Record>
BYTE ForcedByte(CUpdateDataStruct& data, BYTE (CUpdateDataStruct::*get)(Record&, BYTE),
                std::size_t offset) {
    // The record type is deduced from the getter's own parameter, so a call names just the getter
    // and an offset. That offset has to belong to the layout of the getter's record, since nothing
    // here ties the two together.
    Record record{};
    (data.*get)(record, 1);
    return report_sections::RecordBytes(record).Byte(offset);
}

// "%d.%dx10E-%d" of a rate word: leading digit, tenths digit, negative power of ten.
std::string RateText(DWORD word) {
    // For 0x01050006 the fields are 1, 5 and 6, giving "1.5x10E-6". The mask 0x7FFF keeps bit 15
    // out of the exponent.
    return report_sections::Printf("%d.%dx10E-%d", static_cast<int>((word >> 24) & 0xFF),
                                   static_cast<int>((word >> 16) & 0xFF),
                                   static_cast<int>(word & 0x7FFF));
}

} // namespace save_report_to_file_tcm

// The byte comes back as stored, not reduced to 0 or 1. A null data pointer and a type that
// SwitchOf maps to None both give 0, which reads as off.
BYTE SaveReportToFile::IsHopTcmEnabled(DWORD testType) {
    namespace tcm = save_report_to_file_tcm;
    using S = tcm::Switch;
    if (m_pData == nullptr) {
        return 0;
    }
    CUpdateDataStruct& d = *m_pData;
    switch (tcm::SwitchOf(testType)) {
    // Getter and offset form a pair. The SONET records hold the byte at different places (14, 18,
    // 27 and 165), while the SDH records all use 166, so changing one half of a pair alone would
    // read an unrelated byte.
    case S::Sts3:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTS3MuxConfig, 14);
    case S::Sts12:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTS12MuxConfig, 18);
    case S::Sts48:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTS48MuxConfig, 27);
    case S::Sts192:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTS192MuxConfig, 165);
    case S::Stm1Au3:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTM1AU3MuxConfig, 166);
    case S::Stm1Au4:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTM1AU4MuxConfig, 166);
    case S::Stm4Au3:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTM4AU3MuxConfig, 166);
    case S::Stm4Au4:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTM4AU4MuxConfig, 166);
    case S::Stm16Au3:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTM16AU3MuxConfig, 166);
    case S::Stm16Au4:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTM16AU4MuxConfig, 166);
    case S::Stm64Au3:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTM64AU3MuxConfig, 166);
    case S::Stm64Au4:
        return tcm::ForcedByte(d, &CUpdateDataStruct::GetSTM64AU4MuxConfig, 166);
    case S::None:
        break;
    }
    return 0;
}

BYTE SaveReportToFile::IsLopTcmEnabled(DWORD) {
    // The low-order tandem connection is not monitored by the report.
    return 0;
}

// Level 0 is the high-order and level 1 the low-order connection; a higher level returns before
// the report file is touched. The level selects the injection record through the getter, but the
// overhead record holds both identifiers, so there it selects the field.
void SaveReportToFile::WriteTcmGeneratorSummary(DWORD level) {
    namespace tcm = save_report_to_file_tcm;
    using report_sections::Printf;
    if (m_pData == nullptr || level > 1) {
        return;
    }
    SONET_SDH_TCM_INJECT inject{};
    SONET_OVERHEAD_STRUCT overhead{};
    m_pData->GetSonetSdhTCMInject(level, inject, 0);
    m_pData->GetSonetTxOverheadConfig(overhead, 0);
    const report_sections::RecordBytes bytes(inject);
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    file.Write(level == 0 ? "TCM HOP Generator" : "TCM LOP Generator");
    file.Write("   Alarm Injection");
    const BYTE alarm = bytes.Byte(12);
    const bool alarmOn = bytes.Byte(13) == 1;
    // One byte holds the alarm number and the next the on flag, so at most one of the four alarms
    // shows ON. With byte 12 = 3 and byte 13 = 1, TC-IAIS is ON and the others OFF; with byte 13 =
    // 0 all four are OFF whatever the number.
    const auto state = [&](BYTE number) { return alarmOn && alarm == number ? "ON" : "OFF"; };
    file.Write(Printf("     TC-RDI:    %3s", state(1)) + Printf("      ODI:    %3s", state(2)) +
               Printf("  TC-IAIS:    %3s", state(3)) + Printf("   TC-LTC:    %3s", state(4)));
    file.Write("");
    file.Write("   Error Injection");
    if (bytes.Byte(48) == 1) {
        // The type indexes both the name table and a row of 4-byte rate words that starts at 49:
        // type 2 reads its rate at 49 + 4 * 2 = 57.
        const BYTE type = bytes.Byte(47);
        file.Write("     Error Type: " + report_sections::ValueText(g_strTcmErrorNames, type) +
                   Printf("                     Error Rate: %3s",
                          tcm::RateText(bytes.Word32(49 + 4 * std::size_t{type})).c_str()));
    } else {
        file.Write("     Error Type: None                       Error Rate: None");
    }
    file.Write("");
    const std::string apId = report_sections::RecordBytes(overhead).Text(
        level == 0 ? tcm::kHopApId : tcm::kLopApId, tcm::kApIdSize);
    // An empty identifier drops the whole line here, whereas the analyzer summary prints its APId
    // label regardless.
    if (!apId.empty()) {
        file.Write("   APId:   " + apId);
    }
    file.Write("");
}

void SaveReportToFile::WriteTcmAnalyzerSummary(DWORD level) {
    if (m_pData == nullptr) {
        return;
    }
    if (level != 0) {
        // Which statistics the low-order summary would read is not settled; it is never asked.
        TraceMsg("report: no TCM analyzer summary for level %u", level);
        return;
    }
    SONET_SDH_TCM_STATS stats{};
    SONET_OVERHEAD_STRUCT overhead{};
    m_pData->GetSonetSdhTCMStats(0, stats, 0);
    m_pData->GetSonetRxOverheadConfig(overhead, 0);
    const report_sections::RecordBytes bytes(stats);
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    std::ostream& stream = file.Stream();
    file.Write("TCM HOP Analyzer");
    file.Write("   Error Summary");
    file.Write(std::string(26, ' ') + report_sections::Centred("Seconds", 16) +
               report_sections::Centred("Count", 16) + report_sections::Centred("Rate", 16));
    // From each block start come a word for Seconds, a word for Count at +4 and a double for Rate
    // at +8, so TC-REI reads 117, 121 and 125. The starts are not evenly spaced (40 bytes after
    // the first, then 20), which is why they are listed and not computed.
    const struct {
        const char* label;
        std::size_t block;
    } errors[] = {{"TC-IEC", 77}, {"TC-REI", 117}, {"OEI", 137}, {"TC-VIOL", 157}};
    for (const auto& error : errors) {
        WriteErrorCountLine(stream, error.label, bytes.Word32(error.block),
                            bytes.Word32(error.block + 4), bytes.Double(error.block + 8));
    }
    file.Write("");
    file.Write("   Alarm Summary");
    file.Write(std::string(31, ' ') + "Seconds");
    // The alarm entries lie 8 bytes apart, and one word of each is read for the single Seconds
    // column.
    const struct {
        const char* label;
        std::size_t offset;
    } alarms[] = {{"TC-RDI", 17}, {"ODI", 25}, {"TC-IAIS", 33}, {"TC-LTC", 41}};
    for (const auto& alarm : alarms) {
        WriteCountLine(stream, alarm.label, bytes.Word32(alarm.offset), 0);
    }
    file.Write("");
    stream.flush();
    const RkString apId = FormatTcmApId(0);
    // Adding a null character pointer to a std::string is undefined behaviour, so a null text is
    // replaced by an empty one and the label still prints.
    file.Write(std::string("   APId:   ") + (apId.c_str() != nullptr ? apId.c_str() : ""));
    file.Write("");
}

// Makes the received identifier printable position by position. Without data, or for a level above
// 1, the result is "n/a".
RkString SaveReportToFile::FormatTcmApId(DWORD level) {
    namespace tcm = save_report_to_file_tcm;
    if (m_pData == nullptr || level > 1) {
        return RkString("n/a");
    }
    SONET_OVERHEAD_STRUCT overhead{};
    m_pData->GetSonetRxOverheadConfig(overhead, 0);
    const report_sections::RecordBytes bytes(overhead);
    const std::size_t field = level == 0 ? tcm::kHopApId : tcm::kLopApId;
    // Byte 0 is not read from the record: this fixed tag stands in its place, and the loop starts
    // at 1.
    std::string text = "<crc7>";
    // A zero byte does not end the text but becomes a dot like other unprintable values. The bytes
    // 'A', 'B', 13, 10 followed by eleven zeros give "<crc7>AB<cr><lf>" and eleven dots.
    for (std::size_t i = 1; i < tcm::kApIdSize; ++i) {
        const BYTE ch = bytes.Byte(field + i);
        if (ch == 13) {
            text += "<cr>";
        } else if (ch == 10) {
            text += "<lf>";
        } else if (ch >= 0x20 && ch < 0x7F) {
            text += static_cast<char>(ch);
        } else {
            text += '.';
        }
    }
    return RkString(text);
}
