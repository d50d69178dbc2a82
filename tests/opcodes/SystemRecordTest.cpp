// Generated checks of every record of the system families, whatever its head form (size first,
// version first, version at the end with an oldest form, size word 0 for the oldest form, fields
// present only from version 2, records without size or version): the field table covers the
// record exactly, the conversion matches the big-endian image written down independently below,
// and the version rule behaves.

#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/DeviceRecords.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace system_record_test {

using records::DescOf;
using records::RecordDesc;

struct Layout {
    const RecordDesc* desc;
    // Widths in offset order: "b" one byte, "u16", "u32", "u64", with an optional count ("10u32").
    const char* layout;
};

const Layout kLayouts[] = {
    {&DescOf<RECORD_HEAD>(), "u32 u16"},
    {&DescOf<SYSTEM_MANAGER_COMMAND>(), "3u32"},
    {&DescOf<USER_PROFILE_INFO>(), "u32 u16 u32 u32 b u32 u32 u64 b"},
    {&DescOf<USER_SETTING_TIMESTAMP>(), "u32 u16 u32 u64"},
    {&DescOf<SCAN_CONFIG>(), "u32 u16 2b u16"},
    {&DescOf<INTERFACE_PORT_INFO>(), "u32 u16 2b u64 67b 16b u32 u32"},
    {&DescOf<HIGH_ORDER_PATH_INFO>(), "u32 u16 u16 u16 b 5u16 u16 b 81b u16 u32 u32"},
    {&DescOf<LOW_ORDER_PATH_INFO>(), "u32 u16 3u16 u16 2b 64b 2b 12b b u32 u32"},
    {&DescOf<SCAN_STATUS_INFO>(), "u32 u16 6b u32"},
    {&DescOf<PATH_SELECTION_CONFIG>(), "u32 u16 u16 3u16"},
    {&DescOf<SDS_CONFIG>(), "u32 u16 2b u32 b u32 u64"},
    {&DescOf<SDS_STATUS>(), "u32 u16 2b"},
    {&DescOf<SDS_REPORT>(), "u32 u16 3b 3u32 10u64"},
    {&DescOf<REAL_TIME>(), "u32 u16 u32 u16 b u16"},
    {&DescOf<ENCRYPTION_VALIDATION>(), "u32 25b u16"},
    {&DescOf<NET_MANAGE_TEXT>(), "u32 75b u16"},
    {&DescOf<LOCK_SOURCE_INFO>(), "u32 u16 421b"},
    {&DescOf<SYS_LOG>(), "u32 u16 u16 u16"},
    {&DescOf<SYS_LOG_REQUEST>(), "u32 u16 u16 u16"},
    {&DescOf<SYS_LOG_ENTRY>(), "u32 u16 u16 u16 b u16 u32 21b 3u32 116b"},
    {&DescOf<BATTERY_AB_STATUS>(), "u32 u16 2b"},
    {&DescOf<DRY_CONTACT_STATUS>(), "u32 u16 2b"},
    {&DescOf<OUTPUT_RELAY_COMMAND>(), "u32 u16 2b"},
    {&DescOf<TEMPERATURE_THRESHOLDS>(), "u32 u16 u16 u16 b"},
    {&DescOf<DRY_CONTACT>(), "u32 u16 25b u16"},
    {&DescOf<OUTPUT_RELAY>(), "u32 u16 4b"},
    {&DescOf<EVENT_TYPE>(), "u32 u16 b"},
    {&DescOf<EVENT_TYPE_ENTRY>(), "u32 u16 17b u32"},
    {&DescOf<EVENT_TYPE_LIST_ENTRY>(), "u32 u16 u32 50b"},
    {&DescOf<ACTIVE_ALARM>(), "u32 u16 u16 2b"},
    {&DescOf<ACTIVE_ALARM_ENTRY>(), "u32 u16 u16 u32 22b 3u32 b"},
    {&DescOf<COMM_LOGGER_CONFIG>(), "u32 u16 b 3u32"},
    {&DescOf<COMM_LOGGER_READ>(), "u32 u16 u32 u32 10b"},
    {&DescOf<COMM_LOGGER_ENTRY>(), "u32 u16 4u32"},
    {&DescOf<TARGET_BOARD_INFO>(), "u32 29b u16"},
    {&DescOf<TARGET_FPGA_INFO>(), "u32 32b u16 u16"},
    {&DescOf<TARGET_INTERFACE_VERSION>(), "u32 16b u16 u16 32b"},
    {&DescOf<NETWORK_INFO>(), "7u32 u16 b"},
    {&DescOf<PROFILE_INFO>(), "u32 480b u16"},
    {&DescOf<TARGET_STRUCT_FLAGS>(), "u32 u16 223b"},
    {&DescOf<VELKORA_MANUFACTURING_INFO>(), "u32 u16 8b u16 28b u16 u16"},
    {&DescOf<ZUVEL_HARDWARE_INFO>(), "u32 24b u16 3u32 b"},
    {&DescOf<ZUVEL_CALIBRATION_INFO>(), "21u32 u16"},
    {&DescOf<ZUVEL_MANUFACTURING_INFO>(), "u32 u16 8b u16 22b u16 u16"},
    {&DescOf<KASTU_MANUFACTURING_INFO>(), "u32 u16 8b u16 22b u16 12b u16"},
    {&DescOf<ODRENX_MANUFACTURING_INFO>(), "u16 u32 u16 8b u16 28b u16"},
    {&DescOf<FASKX_MANUFACTURING_INFO>(), "u16 u32 u16 8b u16 28b u16"},
    {&DescOf<TARGET_INFO_KIND3>(), "u32 b u16"},
    {&DescOf<TARGET_INFO_KIND12>(), "u32 3b u16"},
    {&DescOf<TARGET_INFO_KIND14>(), "u32 7b u16 u32 u32"},
    {&DescOf<TARGET_INFO_KIND29>(), "u32 8b u16 u32 u32"},
    {&DescOf<TARGET_INFO_KIND34>(), "u16 u32 u16 8b u16 22b u16"},
    {&DescOf<TARGET_INFO_KIND35>(), "u16 u32 7b u32 u32"},
    {&DescOf<TARGET_INFO_KIND37>(), "u16 u32 3b"},
    {&DescOf<TARGET_INFO_KIND43>(), "u16 u32 7b u32 u32 b"},
    {&DescOf<TARGET_INFO_KIND49>(), "9u32 u16"},
    {&DescOf<TARGET_INFO_KIND51>(), "5u32 u16"},
    {&DescOf<TARGET_INFO_KIND57>(), "u16 u32 u16 8b u16 22b u16"},
    {&DescOf<TARGET_INFO_KIND58>(), "u16 4u32 b"},
    {&DescOf<TARGET_INFO_KIND61>(), "u16 61u32"},
    {&DescOf<TARGET_INFO_KIND63>(), "u16 u32 u16 8b u16 28b u16"},
    {&DescOf<TARGET_INFO_KIND64>(), "u16 u32"},
    {&DescOf<SIGNAL_DIGITIZER_CONFIG>(), "u32 3b u16 u32 b u16 b u32"},
    {&DescOf<DIGITIZER_WAVEFORM>(), "u32 b u32 u32 4u64 256u16 u16"},
    {&DescOf<DIGITIZER_RESULT>(), "u32 b u32 u32 4u64 256u16 u16"},
    {&DescOf<DIGITIZER_CAPTURE>(), "b u32 u32 4u64 u16 u32 b"},
    {&DescOf<DIGITIZER_CALIBRATION>(), "b u64 5b u32"},
    {&DescOf<DIGITIZER_VERSION>(), "u32 u16 6b"},
    {&DescOf<SMBUS_BATCH_HEAD>(), "3u32"},
    {&DescOf<SMBUS_TRANSACTION>(), "u32 6b"},
    {&DescOf<TARGET_STATS_0>(), "u32 u16 u64 3u32 3u64 u32 6b u32 u64 2u32 u16 2u32"},
    {&DescOf<TARGET_STATS_1>(), "u32 u16 2b u32 50b 12u32 4u64 10b"},
    {&DescOf<TARGET_STATS_2>(), "u32 u16 5b 3u32 2u64 10b"},
    {&DescOf<TARGET_STATS_3>(), "u32 u16 9u32 4b 2u32 10b"},
    {&DescOf<TARGET_STATS_4>(), "u32 u16 u32 27b 3u64 3u32 10b"},
};

std::vector<int> ParseLayout(const char* layout) {
    std::vector<int> widths;
    std::istringstream in(layout);
    std::string token;
    while (in >> token) {
        std::size_t pos = 0;
        int count = 1;
        if (std::isdigit(static_cast<unsigned char>(token[0])) && token.find_first_of("bu") > 0) {
            count = std::stoi(token, &pos);
        }
        const std::string type = token.substr(pos);
        const int width = type == "b" ? 1 : type == "u16" ? 2 : type == "u32" ? 4 : 8;
        widths.insert(widths.end(), count, width);
    }
    return widths;
}

std::vector<BYTE> DistinctBytes(std::size_t size) {
    std::vector<BYTE> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<BYTE>(i % 251 + 1);
    }
    return bytes;
}

bool HasSizeWord(const RecordDesc& desc) {
    if (desc.form.sizeOffset == records::kNoSizeWord) {
        return false;
    }
    return std::any_of(desc.fields.begin(), desc.fields.end(), [&](const auto& f) {
        return std::string(f.name) == "size" && f.offset == desc.form.sizeOffset && f.width == 4;
    });
}

class SystemRecordLayout : public testing::TestWithParam<Layout> {};

TEST_P(SystemRecordLayout, FieldsCoverTheRecordExactlyOnce) {
    const RecordDesc& desc = *GetParam().desc;
    std::vector<int> cover(desc.size, 0);
    for (const auto& field : desc.fields) {
        for (std::size_t i = 0; i < std::size_t{field.width} * field.count; ++i) {
            ASSERT_LT(field.offset + i, desc.size) << field.name;
            ++cover[field.offset + i];
        }
    }
    for (std::size_t i = 0; i < desc.size; ++i) {
        EXPECT_EQ(cover[i], 1) << "byte " << i;
    }
    for (WORD id : desc.structIds) {
        EXPECT_LE(id, 222);
    }
    if (desc.versionOffset != records::kNoVersion) {
        EXPECT_TRUE(HasSizeWord(desc));
        bool found = false;
        for (const auto& field : desc.fields) {
            if (field.offset == desc.versionOffset) {
                found = std::string(field.name) == "version" && field.width == 2;
            }
        }
        EXPECT_TRUE(found);
        EXPECT_GT(desc.version, 0);
    }
}

// The records whose fields from an offset on exist only from version 2, with that offset.
const std::pair<const RecordDesc*, WORD> kLaterFields[] = {
    {&DescOf<VELKORA_MANUFACTURING_INFO>(), 46},
    {&DescOf<ZUVEL_MANUFACTURING_INFO>(), 40},
    {&DescOf<KASTU_MANUFACTURING_INFO>(), 52},
    {&DescOf<TARGET_INFO_KIND34>(), 40},
};

// With the later fields of a record present: its version word (in host order) made at least 2.
std::vector<BYTE> WithLaterFields(const RecordDesc& desc, std::vector<BYTE> bytes) {
    if (desc.form.convert != nullptr) {
        const WORD two = 2;
        std::memcpy(bytes.data() + desc.versionOffset, &two, 2);
    }
    return bytes;
}

TEST_P(SystemRecordLayout, DistinctBytesConvertToTheWrittenBigEndianImage) {
    const RecordDesc& desc = *GetParam().desc;
    const std::vector<int> widths = ParseLayout(GetParam().layout);
    const std::vector<BYTE> host = WithLaterFields(desc, DistinctBytes(desc.size));
    std::vector<BYTE> expected = host;
    std::size_t offset = 0;
    for (int width : widths) {
        ASSERT_LE(offset + width, desc.size);
        std::reverse(expected.begin() + offset, expected.begin() + offset + width);
        offset += width;
    }
    ASSERT_EQ(offset, desc.size) << "the written layout does not add up";
    std::vector<BYTE> bytes = host;
    records::SwapRecord(desc, bytes.data(), bytes.size(), records::Direction::ToWire);
    EXPECT_EQ(bytes, expected);
    records::SwapRecord(desc, bytes.data(), bytes.size(), records::Direction::ToHost);
    EXPECT_EQ(bytes, host) << "converting back";
}

std::vector<BYTE> Answer(const RecordDesc& desc, DWORD sizeWord, WORD version) {
    std::vector<BYTE> bytes(desc.size, 0x5A);
    std::memcpy(bytes.data() + desc.form.sizeOffset, &sizeWord, 4);
    std::memcpy(bytes.data() + desc.versionOffset, &version, 2);
    return bytes;
}

// What the oldest form leaves in the caller's record: the answer, with its real size stated
// where the form marks it by a size word of 0.
std::vector<BYTE> OldestCopy(const RecordDesc& desc, std::vector<BYTE> answer) {
    if (desc.form.olderBySizeZero) {
        const DWORD size = desc.olderSize;
        std::memcpy(answer.data() + desc.form.sizeOffset, &size, 4);
    }
    return answer;
}

TEST_P(SystemRecordLayout, VersionRule) {
    const RecordDesc& desc = *GetParam().desc;
    if (desc.versionOffset == records::kNoVersion) {
        GTEST_SKIP() << "read without a version rule";
    }
    struct Case {
        const char* what;
        std::vector<BYTE> answer;
        BYTE status;
        std::size_t copied;
        std::vector<BYTE> expected; // the bytes copied; the answer's when empty
    };
    const DWORD older = desc.form.sizeOffset == 2 ? 6u
                        : DWORD{desc.versionOffset} + 2u < desc.size
                            ? DWORD{desc.versionOffset} + 2u
                            : 6u;
    std::vector<Case> cases = {
        {"current", Answer(desc, desc.size, desc.version), 1, desc.size},
        {"newer", Answer(desc, desc.size + 10, static_cast<WORD>(desc.version + 1)), 8, desc.size},
        {"older", Answer(desc, older, static_cast<WORD>(desc.version - 1)), 9, older},
        {"older, size word beyond the record",
         Answer(desc, desc.size + 100, static_cast<WORD>(desc.version - 1)), 9, desc.size},
    };
    if (desc.olderSize != 0) {
        const DWORD sizeWord = desc.form.olderBySizeZero ? 0 : desc.olderSize;
        std::vector<BYTE> oldest = Answer(desc, sizeWord, desc.version);
        oldest.resize(desc.olderSize);
        cases.push_back({"oldest form", oldest, 9, desc.olderSize, OldestCopy(desc, oldest)});
    }
    for (const Case& c : cases) {
        std::vector<BYTE> dest(desc.size, 0xEE);
        EXPECT_EQ(records::CopyWithVersionRule(desc, c.answer.data(), c.answer.size(), dest.data()),
                  c.status)
            << c.what;
        const std::vector<BYTE>& expected = c.expected.empty() ? c.answer : c.expected;
        for (std::size_t i = 0; i < desc.size; ++i) {
            ASSERT_EQ(dest[i], i < c.copied ? expected[i] : 0xEE) << c.what << " byte " << i;
        }
    }
}

TEST_P(SystemRecordLayout, StampWritesSizeAndVersionAtTheirPlaces) {
    const RecordDesc& desc = *GetParam().desc;
    if (!HasSizeWord(desc)) {
        GTEST_SKIP() << "no size word";
    }
    std::vector<BYTE> bytes(desc.size, 0xFF);
    records::StampRecord(desc, bytes.data());
    DWORD size = 0;
    std::memcpy(&size, bytes.data() + desc.form.sizeOffset, 4);
    EXPECT_EQ(size, desc.size);
    if (desc.versionOffset != records::kNoVersion) {
        WORD version = 0;
        std::memcpy(&version, bytes.data() + desc.versionOffset, 2);
        EXPECT_EQ(version, desc.version);
    }
}

std::string CaseName(const testing::TestParamInfo<Layout>& info) {
    return info.param.desc->name;
}

INSTANTIATE_TEST_SUITE_P(System, SystemRecordLayout, testing::ValuesIn(kLayouts), CaseName);

TEST(SystemRecords, EveryDeclaredRecordHasAWrittenLayout) {
    std::set<const RecordDesc*> written;
    for (const Layout& l : kLayouts) {
        EXPECT_TRUE(written.insert(l.desc).second) << l.desc->name;
    }
    for (const auto& list : {std::span<const RecordDesc* const>(records::kSystemRecords),
                             std::span<const RecordDesc* const>(records::kTargetInfoRecords),
                             std::span<const RecordDesc* const>(records::kDeviceRecords)}) {
        for (const RecordDesc* desc : list) {
            EXPECT_TRUE(written.contains(desc)) << desc->name;
        }
    }
    EXPECT_EQ(written.size(), std::size(records::kSystemRecords) +
                                  std::size(records::kTargetInfoRecords) +
                                  std::size(records::kDeviceRecords));
}

TEST(SystemRecords, StructIdsAreClaimedOnceAcrossAllRecords) {
    std::map<WORD, std::string> owner;
    auto claim = [&owner](const char* name, std::span<const WORD> ids) {
        for (WORD id : ids) {
            const auto [it, inserted] = owner.emplace(id, name);
            EXPECT_TRUE(inserted) << id << " claimed by " << it->second << " and " << name;
        }
    };
    for (const auto& family : {std::span<const RecordDesc* const>(records::kDs1Records),
                               std::span<const RecordDesc* const>(records::kDs3Records),
                               std::span<const RecordDesc* const>(records::kDs0Records),
                               std::span<const RecordDesc* const>(records::kE0Records),
                               std::span<const RecordDesc* const>(records::kSonetRecords),
                               std::span<const RecordDesc* const>(records::kTestCaseRecords),
                               std::span<const RecordDesc* const>(records::kMuxRecords),
                               std::span<const RecordDesc* const>(records::kConnectorRecords),
                               std::span<const RecordDesc* const>(records::kIntlPdhRecords),
                               std::span<const RecordDesc* const>(records::kSignalFunctionRecords),
                               std::span<const RecordDesc* const>(records::kRoundTripDelayRecords),
                               std::span<const RecordDesc* const>(records::kLoggerRecords),
                               std::span<const RecordDesc* const>(records::kEpmsRecords),
                               std::span<const RecordDesc* const>(records::kDatacomRecords)}) {
        for (const RecordDesc* desc : family) {
            claim(desc->name, desc->structIds);
        }
    }
    for (const Layout& l : kLayouts) {
        claim(l.desc->name, l.desc->structIds);
    }
    // The ids the system families deliver.
    const WORD system[] = {60,  61,  112, 139, 141, 142, 143, 144, 145, 148, 151, 157, 165,
                           166, 167, 168, 170, 171, 173, 174, 175, 176, 177, 178, 181, 182};
    for (WORD id : system) {
        EXPECT_TRUE(owner.contains(id)) << id;
    }
    EXPECT_EQ(owner.at(139), "NETWORK_INFO");
    EXPECT_EQ(owner.at(182), "SYSTEM_MANAGER_COMMAND");
    EXPECT_EQ(owner.at(61), "DIGITIZER_WAVEFORM");
}

TEST(SystemRecords, LaterFieldsTurnOnlyFromVersionTwo) {
    for (const Layout& l : kLayouts) {
        const bool listed = std::any_of(std::begin(kLaterFields), std::end(kLaterFields),
                                        [&](const auto& later) { return later.first == l.desc; });
        EXPECT_EQ(l.desc->form.convert != nullptr, listed) << l.desc->name;
    }
    for (const auto& [record, from] : kLaterFields) {
        const RecordDesc& desc = *record;
        std::vector<BYTE> host = DistinctBytes(desc.size);
        const WORD one = 1;
        std::memcpy(host.data() + desc.versionOffset, &one, 2);
        std::vector<BYTE> wire = host;
        records::SwapRecord(desc, wire.data(), wire.size(), records::Direction::ToWire);
        for (std::size_t i = from; i < desc.size; ++i) {
            EXPECT_EQ(wire[i], host[i]) << desc.name << " byte " << i << " of a version-1 record";
        }
        records::SwapRecord(desc, wire.data(), wire.size(), records::Direction::ToHost);
        EXPECT_EQ(wire, host) << desc.name;
    }
}

TEST(SystemRecords, FormsQuotedFromTheRecordTables) {
    EXPECT_EQ(DescOf<TARGET_BOARD_INFO>().olderSize, 33u);
    EXPECT_EQ(DescOf<TARGET_FPGA_INFO>().olderSize, 38u);
    EXPECT_EQ(DescOf<NET_MANAGE_TEXT>().olderSize, 79u);
    EXPECT_EQ(DescOf<TARGET_INFO_KIND61>().form.sizeOffset, 2);
    EXPECT_EQ(DescOf<TARGET_INFO_KIND61>().size, 246u);
    EXPECT_EQ(DescOf<TARGET_INFO_KIND57>().form.convert, nullptr);
    EXPECT_EQ(DescOf<DIGITIZER_CAPTURE>().form.sizeOffset, records::kNoSizeWord);
    EXPECT_TRUE(DescOf<DIGITIZER_WAVEFORM>().form.olderBySizeZero);
    EXPECT_EQ(DescOf<DIGITIZER_WAVEFORM>().olderSize, 557u);
    EXPECT_EQ(DescOf<TARGET_STATS_0>().version, 2);
    // A size word of 14 is not the digitizer configuration's oldest form: only 0 is.
    std::vector<BYTE> answer(21, 0);
    const DWORD fourteen = 14;
    std::memcpy(answer.data(), &fourteen, 4);
    const WORD two = 2;
    std::memcpy(answer.data() + 14, &two, 2);
    std::vector<BYTE> dest(21, 0xEE);
    EXPECT_EQ(records::CopyWithVersionRule(DescOf<SIGNAL_DIGITIZER_CONFIG>(), answer.data(), 21,
                                           dest.data()),
              1);
}

} // namespace system_record_test
