// Writes a setting report from records filled with the fuzzer's bytes: the first bytes choose the
// test type (0 to 255), the test, the naming mode and the language; every record the report reads
// is then filled from the rest, in turn. The report must never read past a record or a table, and
// every line it writes must end with CR LF.
//
// What an input costs is the report's text: the multiplexer records give the loop-through grid
// its columns and rows, and at up to 255 by 255 cells from random bytes a report ran to megabytes
// (a few inputs a second). Their sizes are kept to what a unit's multiplexers hold and a little
// beyond (0 to 8 each: more cells than the 32 states, an empty grid), which is the same code over
// fewer cells. In the same way the signals monitored and the standards of each (64 and 32 mask
// bits, each set bit a block of the report) keep at most their four lowest set bits: any type
// and standard can come, a few at a time, as a unit reports them. The report is checked as it
// is read, without a copy.

#include "fuzz/support/FuzzTempDir.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsRequests.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/TextTable.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace setting_report_fuzz {

// Bytes taken in turn; zeros once the input has none left to give. (Taken over and over, a
// short input filled every record's masks densely, and each set bit is a block of the report:
// every input cost a report of every standard of every signal.)
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    void Fill(BYTE* out, std::size_t count) {
        const std::size_t taken = std::min(count, m_size - m_next);
        std::memcpy(out, m_data + m_next, taken);
        std::memset(out + taken, 0, count - taken);
        m_next += taken;
    }
    // The next record: a buffer of the record's exact size, so that a read past it is caught.
    // The buffers are kept from one input to the next (the n-th record of an input has the same
    // size in every input), so an input allocates none of them.
    std::vector<BYTE>& Record(std::size_t size) {
        static std::vector<std::vector<BYTE>> kept;
        if (m_record == kept.size()) {
            kept.emplace_back(size);
        }
        std::vector<BYTE>& record = kept[m_record++];
        if (record.size() != size) {
            record = std::vector<BYTE>(size);
        }
        Fill(record.data(), size);
        const auto word = static_cast<DWORD>(size);
        if (size >= 4) {
            std::memcpy(record.data(), &word, 4);
        }
        return record;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
    std::size_t m_record = 0;
};

// The records the sections read by struct id, with their sizes.
struct Placed {
    DWORD id;
    std::size_t size;
};
constexpr Placed kRecords[] = {
    {38, 98},
    {25, 16},
    {26, 21},
    {74, 16},
    {70, 15},
    {186, 39},
    {27, 36},
    {207, 36},
    {194, 36},
    {52, 25},
    {28, 20},
    {29, 20},
    {30, 20},
    {31, 20},
    {89, 20},
    {90, 20},
    {91, 20},
    {118, 20},
    {32, 15},
    {33, 19},
    {34, 28},
    {35, 166},
    {94, 167},
    {95, 167},
    {96, 167},
    {97, 167},
    {98, 167},
    {99, 167},
    {119, 167},
    {120, 167},
    {197, 25},
    {183, 25},
    {92, 25},
    {93, 25},
    {36, 36},
    {189, 36},
    {78, 20},
    {190, 29},
    {77, 207},
    {76, 41},
    {204, 18},
    {205, 50},
    {206, 23},
    {143, 8},
    {213, 175},
    {214, 175},
    {215, 175},
    {216, 139},
    {5, 343},
    {6, 343},
    {40, 70},
    {41, 190},
    {39, 32},
    // The PDH signal sections and their sub-sections.
    {1, sizeof(DS1_GENERATOR_CONFIG)},
    {2, sizeof(DS1_ANALYSER_CONFIG)},
    {3, sizeof(DS3_GENERATOR_CONFIG)},
    {4, sizeof(DS3_ANALYSER_CONFIG)},
    {19, sizeof(DS3_M13_GENERATOR_CONFIG)},
    {20, sizeof(M13_MUX_ANALYSER_CONFIG)},
    {68, sizeof(E3_GENERATOR_CONFIG)},
    {69, sizeof(E3_ANALYSER_CONFIG)},
    {72, sizeof(E1_GENERATOR_CONFIG)},
    {73, sizeof(E1_ANALYSER_CONFIG)},
    {184, sizeof(E4_GENERATOR_CONFIG)},
    {185, sizeof(E4_ANALYSER_CONFIG)},
    {12, sizeof(DS0_GENERATOR_CONFIG)},
    {13, sizeof(DS0_ANALYSER_CONFIG)},
    {14, sizeof(DS0_TX_SIGNALING)},
    {15, sizeof(DS0_TX_SIGNALING)},
    {16, sizeof(DS0_RX_DATA)},
    {82, sizeof(E0_GENERATOR_CONFIG)},
    {83, sizeof(E0_ANALYSER_CONFIG)},
    {84, sizeof(E0_TX_SIGNALING)},
    {85, sizeof(E0_TX_SIGNALING)},
    {86, sizeof(E0_RX_DATA)},
    {100, sizeof(DS1_SEND_PRM_INFO)},
    {101, sizeof(DS1_PRM_CONFIG)},
    {102, sizeof(DS1_BIT_ORIENTED_MESSAGE)},
    {103, sizeof(PRM_INFO)},
    {105, sizeof(DS1_BIT_ORIENTED_MESSAGE)},
    {62, sizeof(DS3_FEAC_CONFIG)},
    {65, sizeof(DS3_FEAC_RESULT)},
    // The analyzer summaries and their blocks.
    {10, sizeof(SONET_ANALYSER_CONFIG)},
    {152, sizeof(SONET_OH_ENGINE_CONFIG_STRUCT)},
    {153, sizeof(OH_ENGINE_STATS)},
    {9, sizeof(SONET_OVERHEAD_INJECT_STRUCT)},
    {11, sizeof(SONET_PATTERN_GENERATOR_CONFIG)},
    {24, sizeof(PATTERN_ANALYSER)},
};

// Answers every PM request with the fuzzer's next bytes.
Bytes* g_answers = nullptr;

BYTE AnswerPm(SessionHandle*, uds::Request, uds::Call& call) {
    if (g_answers == nullptr || call.record == nullptr) {
        return 0;
    }
    g_answers->Fill(static_cast<BYTE*>(call.record) + 41, 128);
    return 1;
}

struct Setup {
    Setup() {
        table = uds::DefaultRequests();
        table[static_cast<std::size_t>(uds::Request::TargetEPMSCmd3API)] = &AnswerPm;
        data.SetRequestTable(&table);
        path = fuzz_temp_dir::TempDir::Of("sui-fuzz-setting-report").File("report.txt");
    }
    uds::RequestTable table{};
    CUpdateDataStruct data;
    std::string path;
};

// The loop-through grid's columns and rows in the multiplexer records: the VT and VC ones (ids
// 197, 183, 92, 93) at bytes 21 and 22, the M13 ones (36, 189) at bytes 25 and 26.
void BoundGrid(DWORD id, std::vector<BYTE>& record) {
    std::size_t at = 0;
    if (id == 197 || id == 183 || id == 92 || id == 93) {
        at = 21;
    } else if (id == 36 || id == 189) {
        at = 25;
    }
    if (at != 0 && record.size() > at + 1) {
        record[at] %= 9;
        record[at + 1] %= 9;
    }
}

// Clears all but the lowest `keep` set bits of the little-endian mask at record[at, at + count).
void KeepLowestBits(std::vector<BYTE>& record, std::size_t at, std::size_t count, int keep) {
    for (std::size_t i = at; i < at + count && i < record.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            const auto flag = static_cast<BYTE>(1U << bit);
            if ((record[i] & flag) == 0) {
                continue;
            }
            if (keep > 0) {
                --keep;
            } else {
                record[i] = static_cast<BYTE>(record[i] & ~flag);
            }
        }
    }
}

void Place(CUpdateDataStruct& data, DWORD id, std::vector<BYTE>& record) {
    CUpdateDataStruct::UpdateCallback(nullptr, &data, id, record.data(),
                                      static_cast<DWORD>(record.size()));
}

// A link result entry or message filled with the next bytes, stored at its index.
template <typename Record>
void StoreEntry(CUpdateDataStruct& data, Bytes& bytes,
                BYTE (CUpdateDataStruct::*store)(const Record&, DWORD), DWORD index) {
    Record record{};
    bytes.Fill(reinterpret_cast<BYTE*>(&record), sizeof record);
    (data.*store)(record, index);
}

void FillRecords(CUpdateDataStruct& data, Bytes& bytes, DWORD type) {
    for (const Placed& placed : kRecords) {
        std::vector<BYTE>& record = bytes.Record(placed.size);
        BoundGrid(placed.id, record);
        if (placed.id == 38 && record.size() >= 8) {
            // Test 1 and Test 2 run the chosen type.
            std::memcpy(record.data() + 4, &type, 4);
            std::memcpy(record.data() + 21, &type, 4);
        }
        Place(data, placed.id, record);
    }
    for (BYTE number = 1; number <= 4; ++number) {
        for (const Placed& numbered : {Placed{141, 33}, Placed{151, 8}, Placed{142, 10}}) {
            std::vector<BYTE>& record = bytes.Record(numbered.size);
            record[6] = number;
            Place(data, numbered.id, record);
        }
    }
    const std::pair<uds::Place, std::size_t> perTest[] = {{uds::Place::RoundTripDelayConfig, 30},
                                                          {uds::Place::RoundTripDelayAnalyzer, 39},
                                                          {uds::Place::SdtConfig, 27},
                                                          {uds::Place::SdtStats, 31},
                                                          {uds::Place::SignalTypeInfo, 18},
                                                          {uds::Place::SignalDescrInfo, 45},
                                                          {uds::Place::PmDataStandardInfo, 41},
                                                          {uds::Place::GigaBertGenerator, 76},
                                                          {uds::Place::GigaBertAnalyzer, 111}};
    for (BYTE test = 0; test < 2; ++test) {
        for (const auto& [place, size] : perTest) {
            std::vector<BYTE>& record = bytes.Record(size);
            if (place == uds::Place::SignalTypeInfo) {
                KeepLowestBits(record, 10, 8, 4); // the signal types, 64 bits
            } else if (place == uds::Place::PmDataStandardInfo) {
                KeepLowestBits(record, 37, 4, 4); // the standards, 32 bits
            }
            data.SetTestSlot(place, test, record.data(), static_cast<DWORD>(record.size()));
        }
    }
    for (DWORD p = 0; p < 7; ++p) {
        StoreEntry<THRU_LINK_RESULT>(data, bytes, &CUpdateDataStruct::StoreThruLinkResult, p);
        StoreEntry<BURST_LINK_RESULT>(data, bytes, &CUpdateDataStruct::StoreBurstLinkResult, p);
        StoreEntry<FRAME_LOSS_LINK_RESULT>(data, bytes,
                                           &CUpdateDataStruct::StoreFrameLossLinkResult, p);
        StoreEntry<LATENCY_LINK_RESULT>(data, bytes, &CUpdateDataStruct::StoreLatencyLinkResult, p);
        for (DWORD kind = 1; kind <= 4; ++kind) {
            StoreEntry<LINK_MSG>(data, bytes, &CUpdateDataStruct::StoreLinkMsg, (kind << 4) | p);
        }
    }
}

// Every line ends with CR LF: no lone line feed, no lone carriage return, nothing after the last
// line end. The line ends are found with memchr, not byte by byte: each compare of such a loop is
// traced for coverage, at every byte of the report.
bool LinesEndWithCrLf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return true; // nothing written
    }
    static std::string text; // kept: its room serves the next input
    text.clear();
    char block[8192];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got <= 0) {
            break;
        }
        text.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (text.empty()) {
        return true;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto next = [end](const char* from, char c) {
        return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
    };
    if (text.size() < 2 || end[-2] != '\r' || end[-1] != '\n') {
        return false;
    }
    for (const char* at = next(begin, '\n'); at != nullptr; at = next(at + 1, '\n')) {
        if (at == begin || at[-1] != '\r') {
            return false;
        }
    }
    for (const char* at = next(begin, '\r'); at != nullptr; at = next(at + 1, '\r')) {
        if (at + 1 == end || at[1] != '\n') {
            return false;
        }
    }
    return true;
}

} // namespace setting_report_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fuzz = setting_report_fuzz;
    static fuzz::Setup setup;
    const fuzz_temp_dir::Sweep sweep(fuzz_temp_dir::TempDir::Of("sui-fuzz-setting-report"));
    if (size < 3) {
        return 0;
    }
    const DWORD type = data[0];
    const BYTE test = (data[1] & 1) != 0 ? 2 : 1;
    setup.data.SetNamingMode((data[1] & 2) != 0 ? 1 : 0);
    g_nLanguage = (data[1] & 4) != 0 ? 1 : 0;
    fuzz::Bytes bytes(data + 2, size - 2);
    fuzz::g_answers = &bytes;
    fuzz::FillRecords(setup.data, bytes, type);

    SaveReportToFile writer(&setup.data);
    ReportRequest request;
    request.test = test;
    request.kind = ReportKind::Setting;
    request.path = setup.path;
    writer.SaveReport(request);
    fuzz::g_answers = nullptr;

    if (!fuzz::LinesEndWithCrLf(setup.path)) {
        std::abort();
    }
    return 0;
}
