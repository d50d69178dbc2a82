// Whole setting reports over fixture records whose bytes reach outside a value table or outside
// their record: each prints its decided text, and only with the fixture record placed.

#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/SonetRecords.h"
#include "tests/reports/SettingReportFixture.h"

#include <algorithm>
#include <functional>

namespace out_of_bound_records_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

enum : DWORD {
    kDs1Generator = 1,
    kInject = 9,
    kPatternConfig = 11,
    kBomSent = 102,
    kEngineConfig = 152,
    kEngineStats = 153,
    kTxOverhead = 5,
};

const std::string kOut = "Error: Out of bound value";

// A record of `size` bytes with its size word, the given bytes placed.
class Bytes {
public:
    explicit Bytes(std::size_t size) : m_bytes(size, 0) {
        const auto word = static_cast<DWORD>(size);
        std::memcpy(m_bytes.data(), &word, 4);
    }
    Bytes& At(std::size_t offset, BYTE value) {
        EXPECT_LT(offset, m_bytes.size());
        if (offset < m_bytes.size()) {
            m_bytes[offset] = value;
        }
        return *this;
    }
    std::vector<BYTE> m_bytes;
};

class OutOfBoundRecordsTest : public SettingReportTest {
public:
    void Put(DWORD id, Bytes record) {
        CUpdateDataStruct::UpdateCallback(nullptr, &data, id, record.m_bytes.data(),
                                          static_cast<DWORD>(record.m_bytes.size()));
    }
    TextLines Report(DWORD type) {
        Clear();
        SetTestTypes(type, 0);
        ReportRequest request;
        request.test = 1;
        request.kind = ReportKind::Setting;
        request.path = path;
        EXPECT_TRUE(writer.SaveReport(request));
        return Lines();
    }
    static bool Has(const TextLines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The rows of the overhead capture table: the lines after its heading up to the next empty
    // line.
    static std::size_t CaptureRows(const TextLines& lines) {
        const auto title = std::find(lines.begin(), lines.end(), "Overhead Capture");
        const auto heading = std::find_if(title, lines.end(), [](const std::string& line) {
            return line.find("Frame count") != std::string::npos;
        });
        if (heading == lines.end()) {
            return 0;
        }
        const auto end = std::find(heading + 1, lines.end(), "");
        return static_cast<std::size_t>(end - heading - 1);
    }
};

TEST_F(OutOfBoundRecordsTest, EachRecordPrintsItsDecidedTextInTheWholeReport) {
    const struct Case {
        const char* name;
        DWORD type;
        std::function<void(OutOfBoundRecordsTest&)> place;
        // Holds for the report with the record placed and fails for the report without it.
        std::function<bool(const TextLines&)> decided;
    } cases[] = {
        {"BOM code 63", 1,
         [](OutOfBoundRecordsTest& t) {
             // ESF framing, which sends bit-oriented messages.
             t.Put(kDs1Generator, Bytes(sizeof(DS1_GENERATOR_CONFIG)).At(5, 2));
             t.Put(kBomSent, Bytes(sizeof(DS1_BIT_ORIENTED_MESSAGE)).At(4, 63));
         },
         [](const TextLines& lines) { return Has(lines, "       " + kOut); }},
        {"SONET pattern 14", 11,
         [](OutOfBoundRecordsTest& t) {
             t.Put(kPatternConfig, Bytes(sizeof(SONET_PATTERN_GENERATOR_CONFIG)).At(4, 14));
         },
         [](const TextLines& lines) {
             return Has(lines, "   Pattern:                   " + kOut);
         }},
        {"user word 12", 11,
         [](OutOfBoundRecordsTest& t) {
             t.Put(kPatternConfig,
                   Bytes(sizeof(SONET_PATTERN_GENERATOR_CONFIG)).At(4, 11).At(45, 12));
         },
         [](const TextLines& lines) {
             return Has(lines, "   Pattern:                   User Pattern (" + kOut + ")");
         }},
        {"byte ID 28", 11,
         [](OutOfBoundRecordsTest& t) {
             t.Put(kEngineConfig, Bytes(sizeof(SONET_OH_ENGINE_CONFIG_STRUCT)).At(11, 28));
         },
         [](const TextLines& lines) {
             return Has(lines, "   Byte(s) ID: " + kOut) && Has(lines, "   Byte(s) value: ");
         }},
        {"capture count 40", 11,
         [](OutOfBoundRecordsTest& t) {
             t.Put(kEngineStats, Bytes(sizeof(OH_ENGINE_STATS)).At(11, 40));
         },
         // Taken as the record's 16 entries.
         [](const TextLines& lines) { return CaptureRows(lines) == 16; }},
        {"inject error type 9", 11,
         [](OutOfBoundRecordsTest& t) {
             t.Put(kInject, Bytes(sizeof(SONET_OVERHEAD_INJECT_STRUCT)).At(35, 9).At(36, 1));
         },
         [](const TextLines& lines) { return Has(lines, "     Error Type: " + kOut); }},
        {"layout of type 78", 78,
         [](OutOfBoundRecordsTest& t) {
             // The grid bytes 4 to 30 as 0x10 + their position.
             Bytes overhead(sizeof(SONET_OVERHEAD_STRUCT));
             for (BYTE k = 0; k < 27; ++k) {
                 overhead.At(4u + k, static_cast<BYTE>(0x10 + k));
             }
             t.Put(kTxOverhead, overhead);
         },
         // An STM-0 type is outside the layout groups: the layout starts zeroed, the first
         // timeslot's cells.
         [](const TextLines& lines) {
             return Has(lines, "SOH TX Timeslot #1") &&
                    Has(lines, "     A1 10        A2 11        J0 12") &&
                    Has(lines, "     D1 16        D2 17        D3 18");
         }},
    };
    for (const Case& c : cases) {
        data.InitRecordDefaults();
        const TextLines before = Report(c.type);
        EXPECT_FALSE(c.decided(before)) << c.name;
        c.place(*this);
        const TextLines after = Report(c.type);
        EXPECT_TRUE(c.decided(after)) << c.name;
    }
}

} // namespace out_of_bound_records_test
