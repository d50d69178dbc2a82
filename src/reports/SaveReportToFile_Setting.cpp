// The setting and summary report: the signal list of the test, then the sections of the test
// type's sequence (SettingReportSequence.h).

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"

#include <cstring>

namespace save_report_to_file_setting {

constexpr std::size_t kDescriptionSize = 27;

void PutWord(void* record, std::size_t offset, DWORD value) {
    std::memcpy(static_cast<BYTE*>(record) + offset, &value, sizeof value);
}

// The signals the target monitors for the test, lowest signal-type bit first. The target is
// asked for them from the highest bit down, each new entry going in front. `answered` checks the
// status of each read; the first it refuses ends the list (the report is then incomplete).
template <typename Answered>
std::vector<PmSignalEntry> BuildSignalList(CUpdateDataStruct& data, DWORD index,
                                           Answered answered) {
    SIGNAL_TYPE_INFO types{};
    PutWord(&types, 6, index);
    if (!answered(data.GetSignalTypeInfo(index, types), "signal types")) {
        return {};
    }
    const report_sections::RecordBytes typeBytes(types);
    const ULONGLONG mask =
        ULONGLONG{typeBytes.Word32(10)} | (ULONGLONG{typeBytes.Word32(14)} << 32);
    std::vector<PmSignalEntry> list;
    for (int bit = 63; bit >= 0; --bit) {
        const ULONGLONG signal = ULONGLONG{1} << bit;
        if ((mask & signal) == 0) {
            continue;
        }
        SIGNAL_DESCR_INFO describe{};
        PutWord(&describe, 6, index);
        PutWord(&describe, 10, static_cast<DWORD>(signal));
        PutWord(&describe, 14, static_cast<DWORD>(signal >> 32));
        if (!answered(data.GetSignalDescrInfo(index, describe), "signal description")) {
            return {};
        }
        PM_DATA_STANDARD_INFO standards{};
        PutWord(&standards, 6, index);
        PmSignalEntry entry;
        entry.signalType = signal;
        const report_sections::RecordBytes describeBytes(describe);
        for (std::size_t i = 0; i < kDescriptionSize; ++i) {
            entry.description[i] = describeBytes.Byte(18 + i);
        }
        static_assert(sizeof standards >= 10 + kDescriptionSize);
        std::memcpy(reinterpret_cast<BYTE*>(&standards) + 10, entry.description.data(),
                    kDescriptionSize);
        if (!answered(data.GetPMDataStandardInfo(index, standards), "PM standards")) {
            return {};
        }
        entry.standards = report_sections::RecordBytes(standards).Word32(37);
        list.insert(list.begin(), entry);
    }
    return list;
}

std::vector<BYTE> ReadMuxRecord(CUpdateDataStruct& data, SettingMuxRecord which) {
    const auto copy = [](const auto& record) {
        const auto* bytes = reinterpret_cast<const BYTE*>(&record);
        return std::vector<BYTE>(bytes, bytes + sizeof record);
    };
    switch (which) {
    case SettingMuxRecord::M13:
    case SettingMuxRecord::M13E1: {
        M13MUX_CONNECTOR_CONFIG record{};
        if (which == SettingMuxRecord::M13) {
            data.GetM13MuxConfig(record, 0);
        } else {
            data.GetM13E1MuxConfig(record, 0);
        }
        return copy(record);
    }
    case SettingMuxRecord::Vt15:
    case SettingMuxRecord::Vt2:
    case SettingMuxRecord::Vc12:
    case SettingMuxRecord::Vc11: {
        PDH_MUX_CONFIG record{};
        if (which == SettingMuxRecord::Vt15) {
            data.GetVT15MuxConfig(record, 0);
        } else if (which == SettingMuxRecord::Vt2) {
            data.GetVT2MuxConfig(record, 0);
        } else if (which == SettingMuxRecord::Vc12) {
            data.GetVC12MuxConfig(record, 0);
        } else {
            data.GetVC11MuxConfig(record, 0);
        }
        // The unit does not fill the kind (byte 5 is not the host's to read): the record read
        // says which tributary it is, so the section names the path the test uses.
        std::vector<BYTE> bytes = copy(record);
        bytes[5] = which == SettingMuxRecord::Vt15   ? 0
                   : which == SettingMuxRecord::Vc12 ? 1
                   : which == SettingMuxRecord::Vc11 ? 2
                                                     : 3;
        return bytes;
    }
    case SettingMuxRecord::None:
        break;
    }
    return {};
}

template <typename Record> Record RecordFrom(const std::vector<BYTE>& bytes) {
    Record record{};
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}

// The path of the concatenation an OC-n line (1 to 4) tests: mode 4 STS-192c on OC-192, 3
// STS-48c from OC-48, 2 STS-12c from OC-12, 1 STS-3c; anything else STS-1.
ULONGLONG ChosenStsPath(CUpdateDataStruct& data, DWORD line) {
    BYTE mode = 0;
    switch (line) {
    case 1: {
        OC3_MUX_CONFIG record{};
        data.GetSTS3MuxConfig(record, 0);
        mode = report_sections::RecordBytes(record).Byte(5);
        break;
    }
    case 2: {
        OC12_MUX_CONFIG record{};
        data.GetSTS12MuxConfig(record, 0);
        mode = report_sections::RecordBytes(record).Byte(5);
        break;
    }
    case 3: {
        OC48_MUX_CONFIG record{};
        data.GetSTS48MuxConfig(record, 0);
        mode = report_sections::RecordBytes(record).Byte(5);
        break;
    }
    case 4: {
        OC192_MUX_CONFIG record{};
        data.GetSTS192MuxConfig(record, 0);
        mode = report_sections::RecordBytes(record).Byte(5);
        break;
    }
    default:
        break;
    }
    // The concatenations an OC-n line carries: STS-3c from OC-3, STS-12c from OC-12, ...
    const DWORD largest = line;
    if (mode >= 1 && mode <= 4 && mode <= largest) {
        return setting_signal::StsPath(mode);
    }
    return setting_signal::StsPath(0);
}

// The AU-4 path of rate code 6 to 8: mode 5 AU-4-64c on STM-64, 4 AU-4-16c from STM-16, 3
// AU-4-4c; anything else AU-4.
ULONGLONG ChosenAu4Path(CUpdateDataStruct& data, DWORD rate) {
    STM_MUX_CONFIG record{};
    if (rate == 6) {
        data.GetSTM4AU4MuxConfig(record, 0);
    } else if (rate == 7) {
        data.GetSTM16AU4MuxConfig(record, 0);
    } else if (rate == 8) {
        data.GetSTM64AU4MuxConfig(record, 0);
    }
    const BYTE mode = report_sections::RecordBytes(record).Byte(8);
    if (mode == 5 && rate == 8) {
        return setting_signal::kAu464cPath;
    }
    if (mode == 4 && rate >= 7) {
        return setting_signal::kAu416cPath;
    }
    if (mode == 3) {
        return setting_signal::kAu44cPath;
    }
    return setting_signal::kAu4Path;
}

} // namespace save_report_to_file_setting

const PmSignalEntry* SaveReportToFile::FindPmSignalEntry(const std::vector<PmSignalEntry>& list,
                                                         ULONGLONG signalType) {
    for (const PmSignalEntry& entry : list) {
        if (entry.signalType == signalType) {
            return &entry;
        }
    }
    return nullptr;
}

void SaveReportToFile::WriteSettingReport(BYTE test) {
    namespace setting = save_report_to_file_setting;
    if (m_pData == nullptr) {
        return;
    }
    if (test != 1 && test != 2) {
        TraceMsg("report: no setting report for test %u", test);
        return;
    }
    const DWORD index = test - 1U;
    TEST_CASE_CONFIG testCase{};
    m_pData->GetTestCaseConfig(testCase, 0);
    const DWORD type = report_sections::RecordBytes(testCase).Word32(4 + 17 * index);
    const std::vector<PmSignalEntry> list =
        setting::BuildSignalList(*m_pData, index, [this](BYTE status, const char* what) {
            return ReadAnswered(status, what);
        });
    if (m_bReadFailed) {
        // Every later read would wait its whole time-out on a unit that does not answer, for a
        // report that is not written.
        return;
    }

    const auto trace = [this](const SettingStep& step) {
        if (m_settingTrace) {
            m_settingTrace(step);
        }
    };
    trace({SettingSection::Header, test, 0});
    WriteSettingHeader(test);
    trace({SettingSection::EnvironmentAlarms, 0, 0});
    WriteEnvironmentAlarmSection();
    trace({SettingSection::RoundTripDelay, index, 0});
    WriteRoundTripDelaySection(static_cast<BYTE>(index));

    const std::vector<SettingStep> steps = SettingSequence(type);
    const std::vector<BYTE> muxRecord = setting::ReadMuxRecord(*m_pData, SettingMuxRecordOf(type));
    for (const SettingStep& step : steps) {
        RunSettingStep(step, test, list, muxRecord);
    }
}

void SaveReportToFile::RunSettingStep(const SettingStep& step, BYTE test,
                                      const std::vector<PmSignalEntry>& list,
                                      const std::vector<BYTE>& muxRecord) {
    namespace setting = save_report_to_file_setting;
    using S = SettingSection;
    SettingStep played = step;
    if (step.section == S::ChosenStsPath || step.section == S::ChosenAu4Path) {
        played = {S::Epms, 0,
                  step.section == S::ChosenStsPath
                      ? setting::ChosenStsPath(*m_pData, step.argument)
                      : setting::ChosenAu4Path(*m_pData, step.argument)};
    }
    if (m_settingTrace) {
        m_settingTrace(played);
    }
    switch (played.section) {
    case S::Ds1Connector:
        WriteDS1ConnectorSection(test);
        break;
    case S::Ds3Connector:
        WriteDS3ConnectorSection(test);
        break;
    case S::E1Connector:
        WriteE1ConnectorSection(test);
        break;
    case S::E3Connector:
        WriteE3ConnectorSection(test);
        break;
    case S::E4Connector:
        WriteE4ConnectorSection(test);
        break;
    case S::ElectricalConnector:
        WriteElectricalConnectorSection(test, played.argument);
        break;
    case S::Oc3Section:
        WriteOC3Section(test);
        break;
    case S::Oc12Section:
        WriteOC12Section(test);
        break;
    case S::Oc48Section:
        WriteOC48Section(test);
        break;
    case S::Oc192Section:
        WriteOC192Section(test);
        break;
    case S::StmConnector:
        WriteSTMConnectorSection(test, played.argument);
        break;
    case S::Au3Mux:
        WriteAU3MuxSection(test, played.argument);
        break;
    case S::Au4Mux:
        WriteAU4MuxSection(test, played.argument);
        break;
    case S::VtMux:
        WriteVTMuxSection(setting::RecordFrom<PDH_MUX_CONFIG>(muxRecord));
        break;
    case S::M13Mux:
        WriteM13MuxSection(setting::RecordFrom<M13MUX_CONNECTOR_CONFIG>(muxRecord),
                           static_cast<BYTE>(played.argument));
        break;
    case S::E13Mux:
        WriteE13MuxSection(test);
        break;
    case S::E34Mux:
        WriteE34MuxSection(test);
        break;
    case S::Epms:
        WriteEpmsResults(FindPmSignalEntry(list, played.signal), test);
        break;
    case S::Throughput:
        WriteThroughputSection(test);
        break;
    case S::Burst:
        WriteBurstSection(test);
        break;
    case S::FrameLoss:
        WriteFrameLossSection(test);
        break;
    case S::Latency:
        WriteLatencySection(test);
        break;
    case S::Bert:
        WriteBertSection(test);
        break;
    case S::ServiceDisruption:
        WriteServiceDisruptionSection(test);
        break;
    case S::Ds1Signal:
        WriteDS1Section(test);
        break;
    case S::Ds3Signal:
        WriteDS3Section(test);
        break;
    case S::Ds3M13Signal:
        WriteM13Section(test);
        break;
    case S::E1Signal:
        WriteE1Section(test);
        break;
    case S::E3Signal:
        WriteE3Section(test);
        break;
    case S::E4Signal:
        WriteE4Section(test);
        break;
    case S::PdhSpareBits:
        WritePdhSpareBitsSection(test);
        break;
    case S::SonetSummary:
        WriteSonetAnalyzerSummary(test);
        break;
    case S::SdhSummary:
        WriteSdhAnalyzerSummary(test);
        break;
    case S::Header:
    case S::EnvironmentAlarms:
    case S::RoundTripDelay:
    case S::ChosenStsPath:
    case S::ChosenAu4Path:
        break;
    }
}
