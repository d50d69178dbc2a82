// The SONET and SDH analyzer summaries, the overhead capture and generator blocks and the PDH
// spare bits section of the setting report, from fixture records placed in the offline data layer
// through the update callback.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/text/TextTable.h"
#include "tests/reports/SettingReportFixture.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace analyzer_summary_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

enum : DWORD {
    kSonetAnalyser = 10,
    kE1Generator = 72,
    kE1Analyser = 73,
    kE13Generator = 76,
    kE123Analyser = 77,
    kE3Generator = 68,
    kFreqResult = 204,
};

const std::string kOut = "Error: Out of bound value";

class AnalyzerSummaryTest : public SettingReportTest {
public:
    struct Bytes {
        explicit Bytes(std::size_t size) : bytes(size, 0) {
            const DWORD word = static_cast<DWORD>(size);
            std::memcpy(bytes.data(), &word, 4);
        }
        template <typename Value> Bytes& At(std::size_t offset, Value value) {
            EXPECT_LE(offset + sizeof value, bytes.size());
            if (offset + sizeof value <= bytes.size()) {
                std::memcpy(bytes.data() + offset, &value, sizeof value);
            }
            return *this;
        }
        std::vector<BYTE> bytes;
    };
    template <typename Record> static Bytes Of() { return Bytes(sizeof(Record)); }
    void Put(DWORD id, const Bytes& record) {
        std::vector<BYTE> copy = record.bytes;
        CUpdateDataStruct::UpdateCallback(nullptr, &data, id, copy.data(),
                                          static_cast<DWORD>(copy.size()));
    }
    static std::string Padded(std::string text, std::size_t width) {
        if (text.size() < width) {
            text.append(width - text.size(), ' ');
        }
        return text;
    }
    static std::string Count(const std::string& label, const std::string& value) {
        return Padded("       " + label, 26) + Centred(value, 16);
    }
    static std::string Pair(const std::string& left, const std::string& lv,
                            const std::string& right, const std::string& rv) {
        return Padded(Count(left, lv), 40) + Padded("    " + right, 26) + Centred(rv, 16);
    }
    static bool Has(const TextLines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static bool HasPrefix(const TextLines& lines, const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    TextLines Sonet(DWORD test) {
        Clear();
        writer.WriteSonetAnalyzerSummary(test);
        return Lines();
    }
    TextLines Sdh(DWORD test) {
        Clear();
        writer.WriteSdhAnalyzerSummary(test);
        return Lines();
    }
};

TEST_F(AnalyzerSummaryTest, TheInterfaceChoosesTheSummary) {
    const struct Case {
        DWORD type;
        bool sonet;
        bool sdh;
    } cases[] = {{1, false, false},  {70, false, false}, {11, true, false}, {7, true, false},
                 {173, false, true}, {88, false, true},  {136, false, true}};
    for (const Case& c : cases) {
        SetTestTypes(0, c.type);
        const TextLines sonet = Sonet(2);
        const TextLines sdh = Sdh(2);
        EXPECT_EQ(!sonet.empty(), c.sonet) << c.type;
        EXPECT_EQ(!sdh.empty(), c.sdh) << c.type;
        if (c.sonet) {
            EXPECT_EQ(sonet.front(), "SONET Analyzer");
        }
        if (c.sdh) {
            EXPECT_EQ(sdh.front(), "SDH Analyzer");
            // The SDH summary ends with the rule and an empty line.
            ASSERT_GE(sdh.size(), 2U);
            EXPECT_EQ(sdh[sdh.size() - 2], "-" + std::string(82, '=') + "-");
        }
    }
}

TEST_F(AnalyzerSummaryTest, RateNotAvailableAndTheOffsetOwner) {
    const std::string f = Padded("       Frequency", 30);
    const struct Case {
        BYTE notAvailable;
        DWORD owner;
        TextLines expected;
    } cases[] = {
        {1,
         0,
         {f + "n/a", Padded("       TX Offset", 30) + "n/a",
          Padded("       RX Offset Cur.", 30) + "n/a", Padded("       RX Offset Min.", 30) + "n/a",
          Padded("       RX Offset Max.", 30) + "n/a", ""}},
        {0, 1, {f + "155520000 bps (FAIL)", ""}},
        {0,
         0,
         {f + "155520000 bps (FAIL)", Padded("       TX Offset", 30) + "0 bps, 0 ppm",
          Padded("       RX Offset Cur.", 30) + "-7 bps, 2 ppm",
          Padded("       RX Offset Min.", 30) + "-9 bps, -3 ppm",
          Padded("       RX Offset Max.", 30) + "8 bps, 4 ppm", ""}},
    };
    for (const Case& c : cases) {
        SetTestTypes(7, 0);
        Put(kFreqResult, Of<FREQ_OFFSET_RESULT>().At<DWORD>(14, c.owner));
        Put(kSonetAnalyser, Of<SONET_ANALYSER_CONFIG>()
                                .At<BYTE>(5, c.notAvailable)
                                .At<std::int64_t>(267, 155520000)
                                .At<BYTE>(275, 1)
                                .At<double>(390, -7.9)
                                .At<double>(382, 2.2)
                                .At<std::int64_t>(285, -9)
                                .At<std::int64_t>(406, -3)
                                .At<std::int64_t>(277, 8)
                                .At<std::int64_t>(398, 4));
        const TextLines lines = Sonet(1);
        ASSERT_GE(lines.size(), 2 + c.expected.size());
        EXPECT_EQ(lines[1], "   Signal Rate:");
        EXPECT_EQ(
            TextLines(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(c.expected.size())),
            c.expected)
            << int(c.notAvailable) << "/" << c.owner;
    }
}

TEST_F(AnalyzerSummaryTest, SonetTablesByTestType) {
    const struct Case {
        DWORD type;
        bool bpv;
        bool vt;
        bool generator;
    } cases[] = {{6, true, true, false},
                 {4, true, false, false},
                 {12, false, false, true},
                 {7, false, false, false},
                 {13, false, true, true}};
    for (const Case& c : cases) {
        SetTestTypes(c.type, 0);
        const TextLines lines = Sonet(1);
        EXPECT_EQ(HasPrefix(lines, Padded("       BPV", 26)), c.bpv) << c.type;
        EXPECT_EQ(Has(lines, "    VT"), c.vt) << c.type;
        EXPECT_EQ(HasPrefix(lines, Padded("       BIP-2", 26)), c.vt) << c.type;
        EXPECT_EQ(HasPrefix(lines, Padded("       LOM", 26)), c.vt) << c.type;
        EXPECT_EQ(Has(lines, Padded("    Path", 40) + "    VT"), c.vt) << c.type;
        EXPECT_EQ(Has(lines, "    Path"), !c.vt) << c.type;
        EXPECT_EQ(Has(lines, "Overhead Generator"), c.generator) << c.type;
        EXPECT_TRUE(Has(lines, "Overhead Capture")) << c.type;
    }
}

TEST_F(AnalyzerSummaryTest, AlarmValuesPrintSignedAndErrorsOverflow) {
    SetTestTypes(6, 0);
    Put(kSonetAnalyser, Of<SONET_ANALYSER_CONFIG>()
                            .At<std::int32_t>(18, -1)
                            .At<DWORD>(64, 4)
                            .At<DWORD>(26, 0xFFFFFFFF)
                            .At<DWORD>(34, 5)
                            .At<DWORD>(148, 6)
                            .At<DWORD>(191, 7)
                            .At<DWORD>(136, 8));
    const TextLines lines = Sonet(1);
    const std::string seconds = Blanks(24) + Centred("Seconds", 14);
    EXPECT_TRUE(Has(lines, Padded(seconds, 40) + seconds));
    EXPECT_TRUE(Has(lines, Padded("    Section", 40) + "    Line"));
    EXPECT_TRUE(Has(lines, Pair("LOS", "-1", "AIS-L", "4")));
    EXPECT_TRUE(Has(lines, Pair("LOM", "6", "RFI-V", "7")));
    EXPECT_TRUE(Has(lines, Count("ERDI-PPD", "8")));
    EXPECT_TRUE(
        Has(lines, Count("B1 (Bip)", "Overflow") + Centred("5", 16) + Centred("0.0 E0", 16)));
}

TEST_F(AnalyzerSummaryTest, SdhLowOrderRowsByPayloadKind) {
    const struct Case {
        DWORD type;
        bool lowOrder;
        bool pairedLom;
    } cases[] = {{88, true, false}, {90, true, true}, {136, false, false}};
    for (const Case& c : cases) {
        SetTestTypes(c.type, 0);
        const TextLines lines = Sdh(1);
        EXPECT_EQ(Has(lines, "     Low Order Path"), c.lowOrder) << c.type;
        EXPECT_EQ(Has(lines, Padded("     High Order Path", 40) + "     Low Order Path"),
                  c.lowOrder)
            << c.type;
        EXPECT_EQ(Has(lines, Count("H4-LOM", "0")), c.lowOrder && !c.pairedLom) << c.type;
        EXPECT_EQ(Has(lines, Pair("H4-LOM", "0", "LP-RFI", "0")), c.pairedLom) << c.type;
        EXPECT_EQ(Has(lines, Pair("OOF", "0", "MS-LOC", "0")), true) << c.type;
        EXPECT_EQ(Has(lines, Padded("     Regenerator Section", 40) + "    Multiplex Section"),
                  true)
            << c.type;
        // The CV row belongs to electrical STS-1 types, which never reach this section.
        EXPECT_FALSE(HasPrefix(lines, Padded("       CV", 26))) << c.type;
        EXPECT_TRUE(Has(lines, "Overhead Generator")) << c.type;
    }
}

// --- Overhead capture and generator

class OverheadEngineBlockTest : public AnalyzerSummaryTest {
public:
    TextLines Capture(const Bytes& config, const Bytes& stats) {
        Clear();
        {
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            SaveReportToFile::WriteOhCaptureBlock(stream, config.bytes.data(), config.bytes.size(),
                                                  stats.bytes.data(), stats.bytes.size());
        }
        return Lines();
    }
    TextLines Generator(const Bytes& config, const Bytes& stats) {
        Clear();
        {
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            SaveReportToFile::WriteOhGeneratorBlock(stream, config.bytes.data(),
                                                    config.bytes.size(), stats.bytes.data(),
                                                    stats.bytes.size());
        }
        return Lines();
    }
    static std::string Cell(const std::string& text) { return Centred(text, 20); }
};

TEST_F(OverheadEngineBlockTest, CaptureWithThreeEntries) {
    Bytes config = Of<SONET_OH_ENGINE_CONFIG_STRUCT>();
    config.At<BYTE>(10, 1).At<BYTE>(11, 0).At<BYTE>(12, 0xF6).At<BYTE>(13, 0x28);
    config.At<BYTE>(22, 0xFF).At<BYTE>(23, 0x0F).At<BYTE>(32, 2);
    Bytes stats = Of<OH_ENGINE_STATS>();
    stats.At<BYTE>(10, 8).At<BYTE>(11, 3).At<BYTE>(205, 2);
    for (BYTE k = 0; k < 3; ++k) {
        stats.At<BYTE>(13 + 10 * k, static_cast<BYTE>(0xA0 + k));
        stats.At<BYTE>(14 + 10 * k, static_cast<BYTE>(0xB0 + k));
    }
    stats.At<WORD>(173, 8).At<WORD>(175, 16).At<WORD>(177, 8);
    EXPECT_EQ(
        Capture(config, stats),
        (TextLines{"", "", "Overhead Capture", "   Byte(s) ID: A1 / A2", "   Rule: If equal",
                   "   Byte(s) value: F6h - 28h", "   Byte(s) mask: FFh - 0Fh",
                   "   Trigger status: Triggered", "",
                   Cell("A1 / A2") + Cell("Frame count") + Cell("Duration") + Cell("Cumulative"),
                   Cell("A0h - B0h") + Cell("8") + Cell("1.0") + Cell("1.0"),
                   Cell("A1h - B1h") + Cell("16") + Cell("2.0") + Cell("3.0"),
                   Cell("A2h - B2h") + Cell("8") + Cell("1.0") + Cell("4.0")}));
}

TEST_F(OverheadEngineBlockTest, TriggerStatusAndByteCounts) {
    const struct Case {
        BYTE running;
        BYTE rule;
        BYTE state;
        BYTE id;
        std::string status;
        std::string value;
    } cases[] = {
        {1, 1, 2, 9, "Not used", "01h - 02h - 03h - 04h - 05h - 06h - 07h - 08h - 09h"},
        {0, 2, 2, 23, "Not used", "01h - 02h - 03h - 04h"},
        {1, 4, 0, 5, "Not Triggered", "01h - 02h - 03h"},
        {1, 2, 2, 13, "Triggered", "01h"},
        // A byte ID beyond the table: its name out of bound, no bytes.
        {1, 2, 2, 28, "Triggered", ""},
    };
    for (const Case& c : cases) {
        Bytes config = Of<SONET_OH_ENGINE_CONFIG_STRUCT>();
        config.At<BYTE>(10, c.running).At<BYTE>(11, c.id).At<BYTE>(32, c.rule);
        for (BYTE k = 0; k < 10; ++k) {
            config.At<BYTE>(12 + k, static_cast<BYTE>(k + 1));
        }
        Bytes stats = Of<OH_ENGINE_STATS>();
        stats.At<BYTE>(205, c.state);
        const TextLines lines = Capture(config, stats);
        ASSERT_EQ(lines.size(), 9U) << int(c.id);
        EXPECT_EQ(lines[3], "   Byte(s) ID: " + (c.id <= 27 ? lines[3].substr(15) : kOut));
        EXPECT_EQ(lines[5], "   Byte(s) value: " + c.value) << int(c.id);
        EXPECT_EQ(lines[7], "   Trigger status: " + c.status) << int(c.id);
    }
}

TEST_F(OverheadEngineBlockTest, GeneratorSequenceAndCountsBeyondTheRecords) {
    Bytes config = Of<SONET_OH_ENGINE_CONFIG_STRUCT>();
    config.At<BYTE>(10, 0).At<BYTE>(33, 1).At<BYTE>(34, 13).At<BYTE>(55, 2).At<BYTE>(57, 2);
    config.At<BYTE>(59, 0x11).At<BYTE>(69, 0x22).At<WORD>(219, 100).At<WORD>(221, 7);
    Bytes stats = Of<OH_ENGINE_STATS>();
    stats.At<BYTE>(206, 2);
    EXPECT_EQ(Generator(config, stats),
              (TextLines{"", "", "Overhead Generator", "   Byte(s) ID: S1", "   Rule: If equal",
                         "   Byte(s) value: 00h", "   Byte(s) mask: 00h",
                         "   Trigger status: Triggered", "", Cell("S1") + Cell("Frame count"),
                         Cell("11h") + Cell("100"), Cell("22h") + Cell("7")}));
    // A sequence length and a capture count above 16 are taken as 16.
    config.At<BYTE>(57, 200);
    EXPECT_EQ(Generator(config, stats).size(), 9U + 1U + 16U);
    stats.At<BYTE>(11, 40);
    EXPECT_EQ(Capture(config, stats).size(), 9U + 1U + 16U);
}

// --- Pattern blocks

class PatternBlockTest : public AnalyzerSummaryTest {
public:
    TextLines Block(bool sdh) {
        Clear();
        {
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            if (sdh) {
                writer.WriteSdhPatternBlock(stream);
            } else {
                writer.WriteSonetPatternBlock(stream);
            }
        }
        return Lines();
    }
    static constexpr DWORD kPatternConfig = 11;
    static constexpr DWORD kPatternAnalyser = 24;
};

TEST_F(PatternBlockTest, TheSonetBlockWithAUserPatternAndItsResults) {
    Put(kPatternConfig, Of<SONET_PATTERN_GENERATOR_CONFIG>()
                            .At<BYTE>(4, 11)
                            .At<DWORD>(5 + 4 * 3, 0xFF00)
                            .At<BYTE>(45, 3)
                            .At<BYTE>(49, 1)
                            .At<BYTE>(52, 1)
                            .At<DWORD>(53, (1U << 24) | 6U));
    Put(kPatternAnalyser, Of<PATTERN_ANALYSER>()
                              .At<DWORD>(8, 0xFFFFFFFF)
                              .At<DWORD>(12, 2)
                              .At<DWORD>(16, 5)
                              .At<double>(20, 1.5e-6));
    EXPECT_EQ(
        Block(false),
        (TextLines{"SONET Pattern", "   Pattern:                   User Pattern (0000FF00)",
                   "   Invert TX                : Inverted", "   Bit Error Rate Generation: ON",
                   "   Rate:                      1.0x10E-6", "   SONET Pattern Analyzer",
                   Blanks(26) + Centred("Seconds", 16) + Centred("Count", 16) + Centred("Rate", 16),
                   Count("BIT Errors", "Overflow") + Centred("5", 16) + Centred("1.5 E-6", 16),
                   Count("Pattern Loss", "2"), "       Invert RX:             Normal", ""}));
}

TEST_F(PatternBlockTest, GenerationOffLiveTrafficAndValuesOutsideTheTables) {
    const struct Case {
        bool sdh;
        BYTE code;
        BYTE word;
        BYTE generation;
        BYTE live;
        TextLines expected;
    } cases[] = {
        {false,
         2,
         0,
         0,
         1,
         {"SONET Pattern", "   Pattern:                   PRBS 2E15-1",
          "   Invert TX                : Normal", "   Bit Error Rate Generation: OFF",
          "   Rate:                      None", "   SONET Pattern Analyzer", "     Received Live",
          "       Invert RX:             Inverted", ""}},
        {true,
         11,
         3,
         0,
         1,
         {"SDH  Pattern", "   Pattern:                   User Pattern",
          "   Invert TX                : Normal", "   Bit Error Rate Generation: OFF",
          "   Rate:                      2.5x10E-9", "   SDH Pattern Analyzer",
          "     Received Live", "       Invert RX:             Inverted", ""}},
        {false,
         14,
         0,
         2,
         1,
         {"SONET Pattern", "   Pattern:                   " + kOut,
          "   Invert TX                : Normal", "   Bit Error Rate Generation: ON",
          "   Rate:                      None", "   SONET Pattern Analyzer", "     Received Live",
          "       Invert RX:             Inverted", ""}},
        {false,
         11,
         12,
         1,
         1,
         {"SONET Pattern", "   Pattern:                   User Pattern (" + kOut + ")",
          "   Invert TX                : Normal", "   Bit Error Rate Generation: ON",
          "   Rate:                      2.5x10E-9", "   SONET Pattern Analyzer",
          "     Received Live", "       Invert RX:             Inverted", ""}},
    };
    for (const Case& c : cases) {
        Put(kPatternConfig, Of<SONET_PATTERN_GENERATOR_CONFIG>()
                                .At<BYTE>(4, c.code)
                                .At<BYTE>(45, c.word)
                                .At<BYTE>(52, c.generation)
                                .At<DWORD>(53, (2U << 24) | (5U << 16) | 9U)
                                .At<BYTE>(57, c.live)
                                .At<BYTE>(64, 1));
        EXPECT_EQ(Block(c.sdh), c.expected) << int(c.code) << "/" << c.sdh;
    }
}

TEST_F(PatternBlockTest, OnlyTheBulkAnalyzerTypesHaveAPatternBlock) {
    const struct Case {
        DWORD type;
        bool sdh;
        bool block;
    } cases[] = {{11, false, true}, {10, false, true}, {7, false, false},
                 {91, true, true},  {136, true, true}, {88, true, false}};
    for (const Case& c : cases) {
        SetTestTypes(c.type, 0);
        const TextLines lines = c.sdh ? Sdh(1) : Sonet(1);
        EXPECT_EQ(Has(lines, c.sdh ? "SDH  Pattern" : "SONET Pattern"), c.block) << c.type;
    }
}

// --- OH inject and commands blocks

class OhBlocksTest : public AnalyzerSummaryTest {
public:
    static constexpr DWORD kInject = 9;
    static constexpr DWORD kTxOverhead = 5;
    static constexpr DWORD kRxOverhead = 6;
    template <typename Write> TextLines Block(Write write) {
        Clear();
        {
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            write(stream);
        }
        return Lines();
    }
    TextLines Inject() {
        return Block([this](std::ostream& s) { writer.WriteOhInjectBlock(s, 0, 0); });
    }
};

TEST_F(OhBlocksTest, InjectFieldsByTestTypeAndWording) {
    Bytes all = Of<SONET_OVERHEAD_INJECT_STRUCT>();
    for (BYTE at = 8; at <= 29; ++at) {
        all.At<BYTE>(at, 1);
    }
    const struct Case {
        DWORD type;
        TextLines alarms; // the lines after the title, up to "   Error Generation"
    } cases[] = {
        {13,
         {"   Section", "    LOS:       ON    LOF:       ON    SEF:       ON", "   Line",
          "    AIS-L:    ON    RDI-L:    ON", "   Path",
          "    AIS-P:    ON    LOP-P:    ON      LOM:    ON    RDI-P:    ON",
          "    ERDI-PSD:  ON    ERDI-PCD:  ON    ERDI-PPD:  ON", "   VT",
          "    AIS-V:    ON    LOP-V:    ON    RFI-V:    ON    RDI-V:    ON"}},
        {88,
         {"   Regenerator Section", "    LOS:       ON    LOF:       ON    OOF:       ON",
          "   Multiplex Section", "    MS-AIS:    ON    MS-RDI:    ON", "   High Order Path",
          "    AU-AIS:    ON    AU-LOP:    ON    HP-RDI:    ON",
          "    ERDI-PSD:  ON    ERDI-PCD:  ON    ERDI-PPD:  ON", "   Low Order Path",
          "    TU-AIS:    ON    TU-LOP:    ON    TU-RDI:    ON"}},
        {187,
         {"   Regenerator Section", "    LOF:       ON    OOF:       ON", "   Multiplex Section",
          "    MS-AIS:    ON    MS-RDI:    ON", "   High Order Path", "    HP-RDI:    ON",
          "   Low Order Path", "    TU-RDI:    ON"}},
    };
    for (const Case& c : cases) {
        SetTestTypes(c.type, 0);
        Put(kInject, all);
        const TextLines lines = Inject();
        ASSERT_GE(lines.size(), 2U);
        EXPECT_EQ(lines[0], "OH Inject Alarms/Errors");
        const auto end = std::find(lines.begin(), lines.end(), "   Error Generation");
        EXPECT_EQ(TextLines(lines.begin() + 1, end), c.alarms) << c.type;
    }
}

TEST_F(OhBlocksTest, InjectErrorLines) {
    const struct Case {
        DWORD type;
        BYTE on;
        BYTE errorType;
        DWORD rate;
        std::string line;
    } cases[] = {
        {13, 1, 2, (1U << 24) | 6U,
         "     Error Type: Line B2 (Bip)              Error Rate: 1.0x10E-6"},
        {13, 1, 2, (1U << 24) | 0x8000U | 6U,
         "     Error Type: Line B2 (Bip)              Error Rate: Continuous"},
        {88, 1, 7, (3U << 24) | (5U << 16) | 4U,
         "     Error Type: LP REI                     Error Rate: 3.5x10E-4"},
        {13, 0, 2, 1U << 24, "     Error Type: None                       Error Rate: None"},
        {13, 1, 9, 1U << 24, "     Error Type: Error: Out of bound value"},
    };
    for (const Case& c : cases) {
        SetTestTypes(c.type, 0);
        Bytes inject = Of<SONET_OVERHEAD_INJECT_STRUCT>();
        inject.At<BYTE>(35, c.errorType).At<BYTE>(36, c.on);
        if (c.errorType < 8) {
            inject.At<DWORD>(41 + 4 * c.errorType, c.rate);
        }
        Put(kInject, inject);
        const TextLines lines = Inject();
        const auto at = std::find(lines.begin(), lines.end(), "   Error Generation");
        ASSERT_NE(at, lines.end());
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(*(at + 1), c.line) << int(c.errorType);
    }
}

// The error heading follows the language, as the layer headings do.
TEST_F(OhBlocksTest, InjectErrorHeadingFollowsTheLanguage) {
    SetTestTypes(13, 0);
    Put(kInject, Of<SONET_OVERHEAD_INJECT_STRUCT>());
    for (const auto& [language, heading] :
         {std::pair{0, "   Error Generation"}, std::pair{1, "   Generation d'Erreur"}}) {
        g_nLanguage = language;
        const TextLines lines = Inject();
        g_nLanguage = 0;
        const auto at = std::find(lines.begin(), lines.end(), heading);
        ASSERT_NE(at, lines.end()) << language;
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(*(at + 1), "     Error Type: None                       Error Rate: None");
    }
}

TEST_F(OhBlocksTest, CommandsTxAndRx) {
    const struct Case {
        DWORD type;
        BYTE ss;
        TextLines tx;
        TextLines rx;
    } cases[] = {
        {13,
         2,
         {"OH Commands TX", "   Sync. Messaging", "     Stratum 3 Traceable (1010)",
          "   Path Signal Label", "     STS-1 w/1 VTx PD", "   'SS' Bits", "     10", ""},
         {"OH Commands RX", "   Sync. Messaging", "     Stratum 3 Traceable (1010)",
          "   Path Signal Label", "     STS-1 w/1 VTx PD", "   Pointer Adjustment", "     STS",
          "       Positive Count:  3", "       Negative Count:  -2", "       Value:  522",
          "     VT", "       Positive Count:  4", "       Negative Count:  5", "       Value:  6",
          ""}},
        {8,
         7,
         {"OH Commands TX", "   Sync. Messaging", "     Stratum 3 Traceable (1010)", "   'SS' Bits",
          "     00", ""},
         {"OH Commands RX", "   Sync. Messaging", "     Stratum 3 Traceable (1010)",
          "   Path Signal Label", "     n/a", "   Pointer Adjustment", "     STS",
          "       Positive Count:  3", "       Negative Count:  -2", "       Value:  522",
          "     VT", "       Positive Count:  4", "       Negative Count:  5", "       Value:  6",
          ""}},
        {88,
         1,
         {"OH Commands TX", "   Sync. Messaging", "     Reserved (1010)", "   'SS' Bits", "     01",
          ""},
         {"OH Commands RX", "   Sync. Messaging", "     Reserved (1010)", "   Path Signal Label",
          "     Not Defined", "   Pointer Adjustment", "     AU Pointer",
          "       Positive Count:  3", "       Negative Count:  -2", "       Value:  522", ""}},
    };
    for (const Case& c : cases) {
        SetTestTypes(c.type, 0);
        Bytes oh = Of<SONET_OVERHEAD_STRUCT>();
        oh.At<BYTE>(33, 0x4A).At<BYTE>(99, 0xE1).At<BYTE>(296, c.ss).At<BYTE>(13, 0x6A);
        oh.At<BYTE>(14, 0x0A).At<DWORD>(109, 3).At<std::int32_t>(113, -2).At<DWORD>(129, 4);
        oh.At<DWORD>(133, 5).At<DWORD>(137, 6);
        Put(kTxOverhead, oh);
        Put(kRxOverhead, oh);
        EXPECT_EQ(Block([this](std::ostream& s) { writer.WriteOhCommandsTxBlock(s, 0); }), c.tx)
            << c.type;
        EXPECT_EQ(Block([this](std::ostream& s) { writer.WriteOhCommandsRxBlock(s, 0); }), c.rx)
            << c.type;
    }
}

// An SDH line's S1 texts in the report: codes 11 and 15 as the report's own table has them.
TEST_F(OhBlocksTest, TheSdhSyncMessagesReadAsTheReportsTable) {
    SetTestTypes(88, 0);
    const struct {
        BYTE s1;
        const char* text;
    } cases[] = {{0x0B, "     Rec.G.813 (1011)"},
                 {0x0F, "     DON'T USE for Synchronization (1111)"},
                 {0x02, "     Rec. G.811 (0010)"}};
    for (const auto& c : cases) {
        Bytes oh = Of<SONET_OVERHEAD_STRUCT>();
        oh.At<BYTE>(33, c.s1);
        Put(kTxOverhead, oh);
        const TextLines tx =
            Block([this](std::ostream& s) { writer.WriteOhCommandsTxBlock(s, 0); });
        ASSERT_GE(tx.size(), 3u);
        EXPECT_EQ(tx[2], c.text) << int{c.s1};
    }
}

// --- PDH spare bits

class SpareBitsTest : public AnalyzerSummaryTest {
public:
    TextLines Spare() {
        Clear();
        writer.WritePdhSpareBitsSection(1);
        return Lines();
    }
    static TextLines Frame(const TextLines& transmit, const TextLines& receive) {
        TextLines lines{"PDH Spare Bits", "   Transmit:"};
        lines.insert(lines.end(), transmit.begin(), transmit.end());
        lines.push_back("   Receive:");
        lines.insert(lines.end(), receive.begin(), receive.end());
        lines.push_back("");
        lines.push_back("-" + std::string(82, '=') + "-");
        lines.push_back("");
        return lines;
    }
};

TEST_F(SpareBitsTest, AnUnframedE1AloneWritesNothing) {
    SetTestTypes(70, 0);
    Put(kE1Generator, Of<E1_GENERATOR_CONFIG>().At<BYTE>(5, 0));
    EXPECT_TRUE(Spare().empty());
}

TEST_F(SpareBitsTest, E1BitsByFraming) {
    const struct Case {
        BYTE framing;
        TextLines transmit;
    } cases[] = {
        {1,
         {"     E1 Additional Bit", "       Si0: 1   Si1: 0",
          "       Sa4: 1   Sa5: 0   Sa6: 1   Sa7: 0   Sa8: 1",
          "       TS-16 Frame 0    Bit 5: 1    Bit 7: 0    Bit 8: 1"}},
        {4,
         {"     E1 Additional Bit",
          "       Sa4: 1011   Sa5: 0000   Sa6: 0001   Sa7: 0000   Sa8: 0001"}},
        {2,
         {"     E1 Additional Bit", "       Si0: 1   Si1: 0",
          "       Sa4: 1   Sa5: 0   Sa6: 1   Sa7: 0   Sa8: 1"}},
    };
    for (const Case& c : cases) {
        SetTestTypes(70, 0);
        Put(kE1Generator, Of<E1_GENERATOR_CONFIG>()
                              .At<BYTE>(5, c.framing)
                              .At<BYTE>(85, 0x40)
                              .At<BYTE>(86, 0x09)
                              .At<BYTE>(87, c.framing == 4 ? 0x0B : 1)
                              .At<BYTE>(88, 0)
                              .At<BYTE>(89, 1)
                              .At<BYTE>(90, 0)
                              .At<BYTE>(91, 1));
        // The receive side follows the generator's framing.
        Put(kE1Analyser, Of<E1_ANALYSER_CONFIG>().At<BYTE>(194, 0x80).At<BYTE>(196, 0x0F));
        const TextLines lines = Spare();
        const auto receive = std::find(lines.begin(), lines.end(), "   Receive:");
        ASSERT_NE(receive, lines.end());
        EXPECT_EQ(TextLines(lines.begin() + 2, receive), c.transmit) << int(c.framing);
        if (c.framing == 1) {
            EXPECT_EQ(*(receive + 2), "       Si0: 0   Si1: 1");
            EXPECT_EQ(*(receive + 3), "       Sa4: 1   Sa5: 0   Sa6: 0   Sa7: 0   Sa8: 0");
        }
        if (c.framing == 4) {
            EXPECT_EQ(*(receive + 2),
                      "       Sa4: 1111   Sa5: 0000   Sa6: 0000   Sa7: 0000   Sa8: 0000");
        }
    }
}

TEST_F(SpareBitsTest, AnE1InE3TestShowsTheE2AndE3BitsOnceInEitherNaming) {
    for (const int naming : {0, 1}) {
        data.SetNamingMode(naming);
        SetTestTypes(72, 0);
        Put(kE1Generator, Of<E1_GENERATOR_CONFIG>());
        Put(kE13Generator, Of<E3_E13_GENERATOR_CONFIG>().At<BYTE>(38, 0x15));
        Put(kE123Analyser, Of<E123_ANALYSER_CONFIG>().At<BYTE>(142, 0x0A));
        Put(kE3Generator, Of<E3_GENERATOR_CONFIG>().At<BYTE>(85, 0));
        const bool sdh = naming == 1;
        const std::string e2 = sdh ? "8M G.742 Bit 12" : "E2 G.742 Bit 12";
        const std::string e3 = sdh ? "34M G.751 Bit 12" : "E3 G.751 Bit 12";
        EXPECT_EQ(Spare(), Frame({"     " + e2, "       TS1: 1   TS2: 0   TS3: 1   TS4: 0",
                                  "     " + e3 + ":    1"},
                                 {"     " + e2, "       TS1: 0   TS2: 1   TS3: 0   TS4: 1",
                                  "     " + e3 + ":    0"}))
            << naming;
    }
}

TEST_F(SpareBitsTest, AnE4TestShowsItsThreeBits) {
    for (const int naming : {0, 1}) {
        data.SetNamingMode(naming);
        SetTestTypes(191, 0);
        const TextLines lines = Spare();
        const std::string label =
            naming == 1 ? "140M G.751 Bit 14, 15, 16" : "E4 G.751 Bit 14, 15, 16";
        ASSERT_GE(lines.size(), 3U);
        EXPECT_EQ(lines[0], "PDH Spare Bits");
        EXPECT_EQ(lines[2].rfind("     " + label + ":    ", 0), 0U) << lines[2];
        EXPECT_EQ(lines[2].size(), label.size() + 5 + 5 + 3) << lines[2];
    }
}

} // namespace analyzer_summary_test
