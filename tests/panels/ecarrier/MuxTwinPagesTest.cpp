// The multiplex generator and analyzer pages of both families (M13: DS1 in DS3; E13: E1 in E3)
// through one table of cases each: the E13 page is the M13 page with the rows of its difference
// table applied (line type 72, the lists, the codes per action, the rate limits, the refresh after
// an own change, the locked controls, the analyzer's subscription and help).

#include "src/panels/ecarrier/E13Analyser.h"
#include "src/panels/ecarrier/E13Generator.h"
#include "src/panels/tcarrier/M13Analyser.h"
#include "src/panels/tcarrier/M13Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panels/ecarrier/PdhTwinSupport.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace mux_twin_pages_test {

using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;
using pdh_twin_support::Strings;

// --- the generator's twins -----------------------------------------------------------------

struct M13GeneratorTwin {
    using Page = CzvtM13Generator;
    using Record = DS3_M13_GENERATOR_CONFIG;
    static constexpr DWORD kItem = 19;
    static constexpr DWORD kLineType = 3;    // M13 on the DS3 interface
    static constexpr DWORD kCarriedType = 5; // an M13 multiplex inside a SONET line
    static constexpr int kErrorType = m13_generator::IDC_ERROR_TYPE;
    static constexpr int kAmount = m13_generator::IDC_AMOUNT;
    static constexpr int kSendError = m13_generator::IDC_SEND_ERROR;
    static constexpr int kRateKind = m13_generator::IDC_RATE_KIND;
    static constexpr int kRate = m13_generator::IDC_RATE;
    static constexpr int kRateOn = m13_generator::IDC_RATE_ON;
    static constexpr int kAlarm = m13_generator::IDC_ALARM;
    static constexpr int kAlarmOn = m13_generator::IDC_ALARM_ON;
    static constexpr int kDefault = m13_generator::IDC_DEFAULT;
    static constexpr int kTitle = m13_generator::IDC_TITLE;
    // Changed-field codes per action.
    static constexpr std::uint32_t kSendErrorCode = 14;
    static constexpr std::uint32_t kAlarmOnCode = 192;
    static constexpr std::uint32_t kAlarmTypeCode = 128;
    static constexpr std::uint32_t kRateKindCode = 1024;
    static constexpr std::uint32_t kRateOnCode = 1792;
    static constexpr std::uint32_t kRateValueCode = 512;
    // A refresh repair off the line: the four combos read back, without the empty rate list's bit.
    static constexpr std::uint32_t kRepairOffLine = 1157;
    // The error type only the line offers, and what a record holding it off the line becomes.
    static constexpr BYTE kLineOnlyError = 3;
    static constexpr BYTE kRepairedError = 0;
    static inline const Strings kLineOnlyErrorTexts{"BPV"};
    static inline const Strings kLineOnlyAlarmTexts{};
    // The rate list off the line, and the highest rate of each item of the line's list.
    static inline const Strings kCarriedRateTypes{};
    static inline const Strings kLineRateMaxima{"1.0x10E-2"};
    static constexpr bool kEchoSkipped = true;
    static inline const std::vector<int> kLocked{m13_generator::IDC_FRAMING,
                                                 kErrorType,
                                                 kAmount,
                                                 kRateKind,
                                                 kAlarm,
                                                 kRate,
                                                 kAlarmOn,
                                                 kRateOn,
                                                 kSendError,
                                                 kDefault};
    static constexpr DWORD kWindowHelp = 280;
    static constexpr DWORD kHelpBase = 0x48000;
    static constexpr DWORD kRateOnHelp = 0x4800F;
    static inline const Strings kTitles{"DS3 (M13) Generator", "45M (M13) Generator"};
    static void Read(CUpdateDataStruct& u, Record& r) { u.GetM13GeneratorConfig(r, 0); }
    static bool Write(CUpdateDataStruct& u, const Record& r) {
        return u.SetM13GeneratorConfig(r) == 1;
    }
    // C-bit parity: the lists this page offers under its framing.
    static void Prepare(Record& r) { r.framing = 1; }
};

struct E13GeneratorTwin {
    using Page = CzvtE13Generator;
    using Record = E3_E13_GENERATOR_CONFIG;
    static constexpr DWORD kItem = 76;
    static constexpr DWORD kLineType = 72;     // E1 in E3 on the E3 interface
    static constexpr DWORD kCarriedType = 215; // E1 in E3 carried in an E4
    static constexpr int kErrorType = e13_generator::IDC_ERROR_TYPE;
    static constexpr int kAmount = e13_generator::IDC_AMOUNT;
    static constexpr int kSendError = e13_generator::IDC_SEND_ERROR;
    static constexpr int kRateKind = e13_generator::IDC_RATE_KIND;
    static constexpr int kRate = e13_generator::IDC_RATE;
    static constexpr int kRateOn = e13_generator::IDC_RATE_ON;
    static constexpr int kAlarm = e13_generator::IDC_ALARM;
    static constexpr int kAlarmOn = e13_generator::IDC_ALARM_ON;
    static constexpr int kDefault = e13_generator::IDC_DEFAULT;
    static constexpr int kTitle = e13_generator::IDC_TITLE;
    static constexpr std::uint32_t kSendErrorCode = 7;
    static constexpr std::uint32_t kAlarmOnCode = 192;
    static constexpr std::uint32_t kAlarmTypeCode = 128;
    static constexpr std::uint32_t kRateKindCode = 16;
    static constexpr std::uint32_t kRateOnCode = 56;
    static constexpr std::uint32_t kRateValueCode = 32;
    static constexpr std::uint32_t kRepairOffLine = 146;
    static constexpr BYTE kLineOnlyError = 0;
    static constexpr BYTE kRepairedError = 1;
    static inline const Strings kLineOnlyErrorTexts{"CV"};
    static inline const Strings kLineOnlyAlarmTexts{"LOS"};
    static inline const Strings kCarriedRateTypes{"FAS (E3)", "FAS (E2)"};
    static inline const Strings kLineRateMaxima{"1.0x10E-2", "9.9x10E-2", "9.9x10E-2"};
    static constexpr bool kEchoSkipped = false;
    static inline const std::vector<int> kLocked{kErrorType, kAmount, kRateKind,  kAlarm,  kRate,
                                                 kAlarmOn,   kRateOn, kSendError, kDefault};
    static constexpr DWORD kWindowHelp = 300;
    static constexpr DWORD kHelpBase = 0x6F000;
    static constexpr DWORD kRateOnHelp = 0x6F007;
    static inline const Strings kTitles{"E3 (E13) Generator", "34M (E13) Generator"};
    static void Read(CUpdateDataStruct& u, Record& r) { u.GetE123GeneratorConfig(r, 0); }
    static bool Write(CUpdateDataStruct& u, const Record& r) {
        return u.SetE123GeneratorConfig(r) == 1;
    }
    static void Prepare(Record&) {}
};

template <class Twin> class MuxGeneratorTwinTest : public pdh_twin_support::TwinPageTest<Twin> {
protected:
    using Record = typename Twin::Record;
    Record Cached() {
        Record record{};
        Twin::Read(this->uds, record);
        return record;
    }
    // Stores a record as the target would have it (not counted as the page's set).
    void Store(const std::function<void(Record&)>& change) {
        Record record = Cached();
        Twin::Prepare(record);
        change(record);
        ASSERT_TRUE(Twin::Write(this->uds, record));
        this->sets.clear();
    }
    std::size_t Sends() const { return this->SetsOf(Twin::kItem); }
};

using GeneratorTwins = ::testing::Types<M13GeneratorTwin, E13GeneratorTwin>;
TYPED_TEST_SUITE(MuxGeneratorTwinTest, GeneratorTwins);

// Every action's changed-field code, the choices stored without a send, the trigger only in
// "Send Error"'s own send.
TYPED_TEST(MuxGeneratorTwinTest, EveryActionSendsItsCode) {
    using T = TypeParam;
    this->Own(T::kLineType);
    this->Store([](typename T::Record& g) {
        g.alarm = 1;
        g.alarmOn = 0;
        g.rateGeneration = 0;
        g.rateErrorKind = 0;
        g.manualErrorAmount = 1;
    });
    auto page = this->Make();
    auto& p = *page;
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t code; // 0: nothing goes out
        BYTE trigger;
    };
    const Action actions[] = {
        {"alarm type while off", [&] { return ui::test::SelectByUser(p, T::kAlarm, 2); }, 0, 0},
        {"rate type while off", [&] { return ui::test::SelectByUser(p, T::kRateKind, 0); }, 0, 0},
        {"error type", [&] { return ui::test::SelectByUser(p, T::kErrorType, 1); }, 0, 0},
        {"amount", [&] { return ui::test::SelectByUser(p, T::kAmount, 4); }, 0, 0},
        {"send error", [&] { return ClickAtPlace(p, T::kSendError); }, T::kSendErrorCode, 1},
        {"alarm on", [&] { return ClickAtPlace(p, T::kAlarmOn); }, T::kAlarmOnCode, 0},
        {"alarm type while on", [&] { return ui::test::SelectByUser(p, T::kAlarm, 0); },
         T::kAlarmTypeCode, 0},
        {"rate on", [&] { return ClickAtPlace(p, T::kRateOn); }, T::kRateOnCode, 0},
        {"rate type while on", [&] { return ui::test::SelectByUser(p, T::kRateKind, 0); },
         T::kRateKindCode, 0},
    };
    for (const Action& a : actions) {
        this->sets.clear();
        ASSERT_TRUE(a.act()) << a.name;
        ASSERT_EQ(this->Sends(), a.code != 0 ? 1u : 0u) << a.name;
        if (a.code != 0) {
            EXPECT_EQ(this->Cached().changeWord, a.code) << a.name;
            EXPECT_EQ(this->Cached().manualError, a.trigger) << a.name;
        }
    }
    // The amount went out as index + 1 with the sends after its choice.
    EXPECT_EQ(this->Cached().manualErrorAmount, 5u);
    EXPECT_EQ(static_cast<int>(this->Cached().alarmOn), 1);
    EXPECT_EQ(static_cast<int>(this->Cached().rateGeneration), 1);
}

// The refresh after the page's own change: the M13 page skips it once, the E13 page applies it.
TYPED_TEST(MuxGeneratorTwinTest, TheRefreshAfterAnOwnChange) {
    using T = TypeParam;
    this->Own(T::kLineType);
    this->Store([](typename T::Record& g) { g.alarm = 0; });
    auto page = this->Make();
    ASSERT_TRUE(ClickAtPlace(*page, T::kAlarmOn));
    const std::string before = Selected(*page, T::kAlarm);
    this->Store([](typename T::Record& g) { g.alarm = 2; });
    page->OnTargetEvent(T::kItem, nullptr);
    const std::string after = Selected(*page, T::kAlarm);
    EXPECT_EQ(after == before, T::kEchoSkipped) << before << " / " << after;
    page->OnTargetEvent(T::kItem, nullptr);
    EXPECT_NE(Selected(*page, T::kAlarm), before);
    EXPECT_EQ(this->Sends(), 0u);
}

// Off the line (M13 not on a DS3 line, E13 not of type 72) neither list offers what only the
// line carries; the rate list is the twin's.
TYPED_TEST(MuxGeneratorTwinTest, ListsOffTheLineLackTheLineErrors) {
    using T = TypeParam;
    for (DWORD type : {T::kLineType, T::kCarriedType}) {
        for (int naming : {0, 1}) {
            this->uds.SetNamingMode(naming);
            this->Own(type);
            auto page = this->Make();
            const bool line = type == T::kLineType;
            EXPECT_EQ(page->LineTest(), line) << type;
            for (const std::string& text : T::kLineOnlyErrorTexts) {
                EXPECT_EQ(pdh_twin_support::IndexOf(*page, T::kErrorType, text) >= 0, line)
                    << type << " " << text;
                EXPECT_EQ(pdh_twin_support::IndexOf(*page, T::kRateKind, text) >= 0, line)
                    << type << " " << text;
            }
            for (const std::string& text : T::kLineOnlyAlarmTexts) {
                EXPECT_EQ(pdh_twin_support::IndexOf(*page, T::kAlarm, text) >= 0, line)
                    << type << " " << text;
            }
            if (!line && naming == 0) {
                EXPECT_EQ(Items(*page, T::kRateKind), T::kCarriedRateTypes);
                EXPECT_EQ(this->Enabled(*page, T::kRateOn), !T::kCarriedRateTypes.empty());
            }
        }
    }
}

// A manual error type the list lacks is repaired to the list's first item and sent with the
// twin's repair code.
TYPED_TEST(MuxGeneratorTwinTest, AValueTheListLacksIsRepaired) {
    using T = TypeParam;
    this->Own(T::kCarriedType);
    this->Store([](typename T::Record& g) {
        g.manualErrorType = T::kLineOnlyError;
        g.alarm = 0;
    });
    auto page = this->Make();
    page->OnTargetEvent(T::kItem, nullptr);
    EXPECT_EQ(static_cast<int>(this->Cached().manualErrorType), T::kRepairedError);
    EXPECT_EQ(this->Cached().changeWord, T::kRepairOffLine);
    EXPECT_EQ(page->template Control<CCustomComboBox>(T::kErrorType).GetCurSel(), 0);
}

// The rate pop-up's highest rate by the selected rate error type; an accepted rate goes out with
// the twin's code while the rate generation is on.
TYPED_TEST(MuxGeneratorTwinTest, TheRateLimitsFollowTheRateType) {
    using T = TypeParam;
    this->Own(T::kLineType);
    this->Store([](typename T::Record& g) { g.rateGeneration = 1; });
    auto page = this->Make();
    ASSERT_EQ(Items(*page, T::kRateKind).size(), T::kLineRateMaxima.size());
    for (std::size_t item = 0; item < T::kLineRateMaxima.size(); ++item) {
        ASSERT_TRUE(ui::test::SelectByUser(*page, T::kRateKind, static_cast<int>(item)));
        std::string highest;
        std::string lowest;
        ui::test::OnNextModal([&](CDialog& picker) {
            highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
            lowest = picker.GetDlgItemText(CChangeRateDlg::IDC_MIN_VALUE);
            picker.EndDialog(IDCANCEL);
        });
        ASSERT_TRUE(ClickAtPlace(*page, T::kRate));
        EXPECT_EQ(highest, T::kLineRateMaxima[item]) << item;
        EXPECT_EQ(lowest, "0.1x10E-9") << item;
    }
    this->sets.clear();
    ui::test::OnNextModal([](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1);
        picker.EndDialog(IDOK);
    });
    ASSERT_TRUE(ClickAtPlace(*page, T::kRate));
    EXPECT_EQ(this->Sends(), 1u);
    EXPECT_EQ(this->Cached().changeWord, T::kRateValueCode);
}

// The round-trip delay locks the twin's controls (a dimmed button sends nothing) and stops the
// refreshes; its end shows the record stored meanwhile.
TYPED_TEST(MuxGeneratorTwinTest, TheRoundTripDelayLocksAndItsEndRereads) {
    using T = TypeParam;
    this->Own(T::kLineType);
    this->Store([](typename T::Record& g) { g.alarm = 0; });
    auto page = this->Make();
    const std::string before = Selected(*page, T::kAlarm);
    this->SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : T::kLocked) {
        EXPECT_FALSE(this->Enabled(*page, id)) << id;
    }
    EXPECT_FALSE(page->template Control<CTvkBttn>(T::kSendError).IsEnabledLook());
    ClickAtPlace(*page, T::kSendError);
    ClickAtPlace(*page, T::kAlarmOn);
    EXPECT_EQ(this->Sends(), 0u);
    this->Store([](typename T::Record& g) { g.alarm = 2; });
    page->OnTargetEvent(T::kItem, nullptr);
    EXPECT_EQ(Selected(*page, T::kAlarm), before);
    this->SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_NE(Selected(*page, T::kAlarm), before);
    for (int id : T::kLocked) {
        EXPECT_TRUE(this->Enabled(*page, id)) << id;
    }
}

// Without a test no refresh loads the working copy: an action sends the record cached when the
// page was made, never zeros.
TYPED_TEST(MuxGeneratorTwinTest, APageWithoutATestSendsTheCachedRecord) {
    using T = TypeParam;
    this->Store([](typename T::Record& g) {
        g.manualErrorAmount = 9;
        g.errorRates[2] = 0x03000006;
        g.alarm = 2;
    });
    this->SetTestCase(-1, 0, 0);
    auto page = this->Make();
    ASSERT_TRUE(ClickAtPlace(*page, T::kAlarmOn));
    ASSERT_EQ(this->Sends(), 1u);
    EXPECT_EQ(this->Cached().manualErrorAmount, 9u);
    EXPECT_EQ(this->Cached().errorRates[2], 0x03000006u);
    EXPECT_EQ(static_cast<int>(this->Cached().alarm), 2);
    EXPECT_EQ(this->Cached().changeWord, T::kAlarmOnCode);
}

TYPED_TEST(MuxGeneratorTwinTest, TitlesAndHelpByTheTwinsTable) {
    using T = TypeParam;
    for (int naming : {0, 1}) {
        this->uds.SetNamingMode(naming);
        this->Own(T::kLineType);
        auto page = this->Make();
        EXPECT_EQ(page->template Control<CTvkStatic>(T::kTitle).GetCaption(),
                  T::kTitles[static_cast<std::size_t>(naming)]);
        EXPECT_EQ(page->GetWindowContextHelpId(), T::kWindowHelp);
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, T::kRateOn)), T::kRateOnHelp);
        EXPECT_EQ(page->FindHelpId(POINT{4, 200}), T::kHelpBase);
    }
}

// --- the analyzer's twins ------------------------------------------------------------------

void Put(BYTE* r, int at, std::int32_t value) {
    std::memcpy(r + at, &value, sizeof value);
}

struct M13AnalyserTwin {
    using Page = CzvtM13Analyser;
    static constexpr DWORD kItem = 20;
    static constexpr std::size_t kSize = 217;
    static constexpr DWORD kLineType = 3;
    static constexpr DWORD kCarriedType = 5;
    static constexpr int kTitle = m13_analyser::IDC_TITLE;
    static constexpr int kReset = m13_analyser::IDC_RESET;
    static constexpr int kPanelConfig = m13_analyser::IDC_PANEL_CONFIG;
    static inline const std::vector<int> kFrequency{
        m13_analyser::IDC_FREQUENCY, m13_analyser::IDC_OFFSET_MIN, m13_analyser::IDC_OFFSET_MAX};
    static constexpr int kFrequencyAt = 130;
    // LOF: seconds field and its offset.
    static constexpr int kLofSeconds = 1259;
    static constexpr int kLofSecondsAt = 86;
    static constexpr bool kSubscribesWithoutTest = false;
    // Help from the other half: the rectangles move by 253 pixels.
    static constexpr DWORD kResetHelpFromOtherHalf = 0x4A038;
    static constexpr DWORD kWindowHelp = 280;
    static inline const Strings kTitles{"DS3 (M13) Analyzer", "45M (M13) Analyzer"};
    static void PrepareGenerator(CUpdateDataStruct& u) {
        DS3_M13_GENERATOR_CONFIG g{};
        u.GetM13GeneratorConfig(g, 0);
        g.framing = 1;
        u.SetM13GeneratorConfig(g);
    }
};

struct E13AnalyserTwin {
    using Page = CzvtE13Analyser;
    static constexpr DWORD kItem = 77;
    static constexpr std::size_t kSize = sizeof(E123_ANALYSER_CONFIG);
    static constexpr DWORD kLineType = 72;
    static constexpr DWORD kCarriedType = 215;
    static constexpr int kTitle = e13_analyser::IDC_TITLE;
    static constexpr int kReset = e13_analyser::IDC_RESET;
    static constexpr int kPanelConfig = e13_analyser::IDC_PANEL_CONFIG;
    static inline const std::vector<int> kFrequency{
        e13_analyser::IDC_FREQUENCY, e13_analyser::IDC_OFFSET_MIN, e13_analyser::IDC_OFFSET_MAX};
    static constexpr int kFrequencyAt = 128;
    static constexpr int kLofSeconds = 1259;
    static constexpr int kLofSecondsAt = 52;
    static constexpr bool kSubscribesWithoutTest = true;
    static constexpr DWORD kResetHelpFromOtherHalf = 0x6E000;
    static constexpr DWORD kWindowHelp = 300;
    static inline const Strings kTitles{"E3 (E13) Analyzer", "34M (E13) Analyzer"};
    static void PrepareGenerator(CUpdateDataStruct&) {}
};

template <class Twin> class MuxAnalyserTwinTest : public pdh_twin_support::TwinPageTest<Twin> {
protected:
    // The results record as the target pushes it, and its item handed to the page.
    void Push(CzvtHalfPageBase& page, const std::function<void(BYTE*)>& fill) {
        std::vector<BYTE> record(Twin::kSize);
        const DWORD size = static_cast<DWORD>(record.size());
        std::memcpy(record.data(), &size, sizeof size);
        fill(record.data());
        CUpdateDataStruct::UpdateCallback(nullptr, &this->uds, Twin::kItem, record.data(), size);
        page.OnTargetEvent(Twin::kItem, nullptr);
    }
};

using AnalyserTwins = ::testing::Types<M13AnalyserTwin, E13AnalyserTwin>;
TYPED_TEST_SUITE(MuxAnalyserTwinTest, AnalyserTwins);

// Off the line the line rows read "n/a" and the frequency "------"; on the line they show the
// record, and the frequency reads "n/a" while LOS is current.
TYPED_TEST(MuxAnalyserTwinTest, TheLineRowsFollowTheLineFlag) {
    using T = TypeParam;
    T::PrepareGenerator(this->uds);
    for (DWORD type : {T::kCarriedType, T::kLineType}) {
        this->Own(type);
        auto page = this->Make();
        const bool line = type == T::kLineType;
        EXPECT_EQ(page->LineTest(), line);
        this->Push(*page, [](BYTE* r) {
            Put(r, T::kLofSecondsAt, 13);
            Put(r, T::kFrequencyAt, 34368000);
        });
        EXPECT_EQ(page->GetDlgItemText(T::kLofSeconds), "13") << type;
        // LOS and LOC seconds, the CV (BPV) seconds, count and rate.
        for (int id : {1257, 1258, 1242, 1237, 1268}) {
            EXPECT_EQ(page->GetDlgItemText(id) == "n/a", !line) << type << " " << id;
        }
        for (int id : T::kFrequency) {
            EXPECT_EQ(page->GetDlgItemText(id) == "------", !line) << type << " " << id;
        }
        if (line) {
            EXPECT_EQ(page->GetDlgItemText(T::kFrequency[0]), "34368000");
            this->Push(*page, [](BYTE* r) {
                r[4] = 1; // LOS current
                Put(r, T::kFrequencyAt, 34368000);
            });
            EXPECT_EQ(page->GetDlgItemText(T::kFrequency[0]), "n/a");
        }
    }
}

// Shown without a test: the M13 page never subscribes, the E13 page does; a running round-trip
// delay keeps it off and locks the resets, its end turns it on.
TYPED_TEST(MuxAnalyserTwinTest, TheSubscriptionWithoutATestAndUnderTheLock) {
    using T = TypeParam;
    this->SetTestCase(-1, 0, 0);
    auto page = this->Make(false);
    EXPECT_EQ(this->Subscription(T::kItem, page.get()), 0);
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(this->Subscription(T::kItem, page.get()), T::kSubscribesWithoutTest ? 1 : 0);
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(this->Subscription(T::kItem, page.get()), 0);
    page.reset();
    T::PrepareGenerator(this->uds);
    this->Own(T::kLineType);
    this->SetRoundTripDelay(0, 1);
    page = this->Make();
    EXPECT_EQ(this->Subscription(T::kItem, page.get()), 0);
    EXPECT_FALSE(this->Enabled(*page, T::kReset));
    this->SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(this->Subscription(T::kItem, page.get()), 1);
    EXPECT_TRUE(this->Enabled(*page, T::kReset));
}

// F1 with the cursor 253 pixels above a control (the page seen from the other half): the M13
// page moves its rectangles, the E13 page takes the point as it is.
TYPED_TEST(MuxAnalyserTwinTest, HelpFromTheOtherHalfAndTitles) {
    using T = TypeParam;
    for (int naming : {0, 1}) {
        this->uds.SetNamingMode(naming);
        T::PrepareGenerator(this->uds);
        this->Own(T::kLineType);
        auto page = this->Make();
        EXPECT_EQ(page->template Control<CTvkStatic>(T::kTitle).GetCaption(),
                  T::kTitles[static_cast<std::size_t>(naming)]);
        EXPECT_EQ(page->GetWindowContextHelpId(), T::kWindowHelp);
        const POINT reset = ui::test::CenterOf(*page, T::kReset);
        EXPECT_EQ(page->FindHelpId({reset.x, reset.y - 253}), T::kResetHelpFromOtherHalf);
        EXPECT_TRUE(ClickAtPlace(*page, T::kPanelConfig));
    }
}

} // namespace mux_twin_pages_test
