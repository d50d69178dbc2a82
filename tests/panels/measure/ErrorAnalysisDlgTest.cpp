// The error analysis panel: its signal and standard lists from the target's PM information, the
// PM selection it holds in the data layer (registered on show, released on hide, on a change and
// when it goes), the figures of its records under their masks and formats, the reset by the
// signal's interface, the round-trip-delay lock and the help; and the telecom page that offers
// the panel and polls the selections.

#include "src/panels/measure/ErrorAnalysisDlg.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/MainWindowDataLayer.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/panels/measure/ErrorAnalysisResource.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace error_analysis_dlg_test {

namespace ids = error_analysis;

// The cases run the panel and the telecom page in one process, mostly by handing `OnTargetEvent` a
// record they built themselves. Offline, the data layer's demonstration answers supply the signals
// and standards; online, `PmTarget` takes over the request table and answers from its maps. A case
// therefore sets its test case, and the fake's maps where it uses one, before the panel is shown,
// because showing is what reads the lists and registers the selection. Byte offsets into raw
// records tie `PmTarget`, `PmRecord` and the expectations together, so a changed record layout
// touches all three.
constexpr DWORD kOc192Type = 21; // OC-192 line of Test 1 (interface kind 9)
// A signal type is one bit of a 64-bit word. The same value serves as a member of the target's
// `types` mask and, alone, as the signal key of a record. The panel lists them by ascending bit:
// 12, 18, 20 come out as section, line, path.
constexpr std::uint64_t kOc192Section = std::uint64_t{1} << 12;
constexpr std::uint64_t kOc192Line = std::uint64_t{1} << 18;
constexpr std::uint64_t kSts1Path = std::uint64_t{1} << 20;

// Copies bytes because record fields sit at offsets such as 37 or 161, where a typed pointer would
// be misaligned. The type of `value` decides how many bytes are written, so callers pass
// `DWORD{42}` or a `std::uint64_t` to match the field's width.
template <class T> void Put(BYTE* record, std::size_t at, T value) {
    std::memcpy(record + at, &value, sizeof value);
}
// The type can't be deduced here and must be named by the caller; it sets how many bytes are read.
template <class T> T Get(const BYTE* record, std::size_t at) {
    T value{};
    std::memcpy(&value, record + at, sizeof value);
    return value;
}

// A target's PM information answered per signal (requests made while online), with every other
// request recorded and answered 1. The data layer's own threads (the logger clients, once online)
// send requests too, so what the fake keeps is under its lock, and its table outlives every fake:
// a thread may still read it after a case's fake is gone.
class PmTarget {
public:
    // The newest fake becomes the one that answers. Only one may live at a time, since the
    // destructor clears the pointer whichever fake it belongs to; the looping cases keep theirs
    // inside the loop body for this reason.
    PmTarget() {
        std::lock_guard<std::mutex> guard(CurrentLock());
        Current() = this;
    }
    ~PmTarget() {
        std::lock_guard<std::mutex> guard(CurrentLock());
        Current() = nullptr;
    }
    PmTarget(const PmTarget&) = delete;
    PmTarget& operator=(const PmTarget&) = delete;
    const uds::RequestTable* Table() const { return &SharedTable(); }

    // Set before going online: only the panel's own reads look at them.
    std::uint64_t types = 0;
    std::map<std::uint64_t, std::uint64_t> interfaceOf; // signal type -> interface signal type
    std::map<std::uint64_t, DWORD> standardsOf;         // absent: the read fails
    // Counts what arrived since construction or the last `ClearSeen`, whichever thread sent it.
    // Expectations therefore name particular requests instead of comparing totals.
    std::size_t Count(uds::Request id) const {
        std::lock_guard<std::mutex> guard(m_lock);
        return static_cast<std::size_t>(std::count(m_seen.begin(), m_seen.end(), id));
    }
    void ClearSeen() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_seen.clear();
    }

private:
    static std::mutex& CurrentLock() {
        static std::mutex lock;
        return lock;
    }
    static PmTarget*& Current() {
        static PmTarget* current = nullptr;
        return current;
    }
    static const uds::RequestTable& SharedTable() {
        static const uds::RequestTable table = [] {
            uds::RequestTable slots{};
            // Every slot gets the same function, which is handed the request's id, so one switch
            // in `Handle` answers for the whole table.
            for (auto& slot : slots) {
                slot = &Dispatch;
            }
            return slots;
        }();
        return table;
    }
    // The fake stays current while it answers: its destructor waits for the lock.
    static BYTE Dispatch(SessionHandle*, uds::Request id, uds::Call& call) {
        // The lock order is this one first, then `m_lock` inside `Handle`. `Count` and `ClearSeen`
        // take `m_lock` alone, so the order can't be reversed; keep it that way when adding a
        // method.
        std::lock_guard<std::mutex> guard(CurrentLock());
        PmTarget* self = Current();
        // With no fake alive the request gets 4, the same answer `Handle` gives for a failed
        // standards read.
        return self != nullptr ? self->Handle(id, call) : 4;
    }
    BYTE Handle(uds::Request id, uds::Call& call) {
        std::lock_guard<std::mutex> guard(m_lock);
        // Noted before the answer is chosen, so a read that then fails is counted too.
        m_seen.push_back(id);
        auto* record = static_cast<BYTE*>(call.record);
        switch (id) {
        case uds::Request::GetFromTargetSignalTypeInfoAPI:
            Put(record, 10, types);
            return 1;
        case uds::Request::GetFromTargetSignalDescrInfoAPI: {
            // The request carries its signal at offset 10. The answer repeats it at 18 and puts
            // the interface's signal type at 26, or 0 when the map has no entry, while still
            // reporting success.
            const auto signal = Get<std::uint64_t>(record, 10);
            const auto found = interfaceOf.find(signal);
            Put(record, 18, signal);
            Put(record, 26, found != interfaceOf.end() ? found->second : std::uint64_t{0});
            return 1;
        }
        case uds::Request::GetFromTargetPMDataStandardInfoAPI: {
            // The signal asked about is at offset 10 and its standards go back as a bit mask at
            // 37. For example 0x21 is bits 0 and 5, which the panel lists as "G.821 OOSM" and
            // "G.829 ISM".
            const auto found = standardsOf.find(Get<std::uint64_t>(record, 10));
            if (found == standardsOf.end()) {
                return 4;
            }
            Put(record, 37, found->second);
            return 1;
        }
        default:
            return 1;
        }
    }
    mutable std::mutex m_lock;
    std::vector<uds::Request> m_seen;
};

// A PM_DATA record (host order) of a selection with its two masks.
std::vector<BYTE> PmRecord(DWORD test, std::uint64_t signal, DWORD code, DWORD enabled,
                           DWORD valued) {
    // Everything not set below stays zero, so a metric reads as 0 unless the case writes it. Test,
    // signal and standard code are what the panel compares with its own selection. In both masks
    // bit k belongs to metric k: 0x5 covers metrics 0 and 2.
    std::vector<BYTE> record(ids::kPmDataSize, 0);
    Put(record.data(), 0, static_cast<DWORD>(record.size()));
    Put(record.data(), 6, test);
    Put(record.data(), 10, signal);
    Put(record.data(), 37, code);
    Put(record.data(), 161, enabled);
    Put(record.data(), 165, valued);
    return record;
}

// Starts each case offline with the measurement panels registered. Cases that go online do so
// through `GoOnline` or `SetLock`.
class ErrorAnalysisDlgTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        RegisterMeasurementPanels();
    }
    void TearDown() override {
        // `GoOnline` and `SetLock` leave the link online and `GoOnline` leaves the fake's table in
        // place. Both are put back before the base class tears down, so its own steps don't run
        // against a fake that is already gone.
        link.online = false;
        uds.SetRequestTable(requests.Table());
        uds.SetNamingMode(0);
        MeasureOfflineFixture::TearDown();
    }
    // Showing the panel fills its lists and registers its selection, so the test case and the link
    // state must be in place before this call. The panel is destroyed with the returned pointer,
    // which also releases a selection it still holds.
    std::unique_ptr<CzvtErrorAnalysisDlg> Shown(int test = 0) {
        auto panel = std::make_unique<CzvtErrorAnalysisDlg>(&host, &uds, test);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    // Online from here on, the target answering the PM information as `target` says.
    void GoOnline(PmTarget& target) {
        // The table is changed while the link is still offline, so the first request sent online
        // already reaches the fake.
        uds.SetRequestTable(target.Table());
        link.online = true;
    }
    static std::vector<std::string> Items(CzvtErrorAnalysisDlg& panel, int id) {
        return measure_test_support::ComboItems(panel, id);
    }
    static bool Visible(CzvtErrorAnalysisDlg& panel, int id) {
        return panel.GetDlgItem(id)->HasVisibleStyle() != FALSE;
    }
    static bool Usable(CzvtErrorAnalysisDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != FALSE;
    }
    // The round-trip delay of Test 1 as the target pushes it: on (locking) or off.
    void SetLock(bool on) {
        ROUND_TRIP_DELAY_CONFIG lock{};
        lock.size = sizeof lock;
        lock.capabilityMask = 31;
        lock.enabled = on ? 1 : 0;
        link.online = true;
        // This stores the lock in the data layer as a push from the target would. The
        // notifications it raises are dropped, so a case has to call `OnTargetEvent(202, nullptr)`
        // itself before the panel takes up the new state. The link stays online afterwards.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 202, &lock, sizeof lock);
        notifications.Clear();
    }
    // The record the data layer holds for the panel's selection, as item 179 brings it.
    void DeliverHeld(CzvtErrorAnalysisDlg& panel) {
        // The panel's buffer serves as the key and is copied because the read writes the held
        // record over it. A failed assertion here leaves only this helper; the calling case
        // carries on.
        std::vector<BYTE> record(panel.PmBuffer().begin(), panel.PmBuffer().end());
        ASSERT_EQ(uds.RequestPMData(reinterpret_cast<PM_DATA&>(*record.data()), 0), 1);
        panel.OnTargetEvent(179, record.data());
    }
};

TEST_F(ErrorAnalysisDlgTest, RegisteredForBothTestsWithTheTestAsArgument) {
    // Ids 56 and 57 are the same panel for Test 1 and Test 2. Neither may appear among the classes
    // that lack a registration.
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 56), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 57), 0);
    SetTestCase(1, kOc192Type, 1);
    measure_test_support::TelecomPage telecomPage;
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 6, &uds);
    page.ShowWindow(SW_SHOW);
    page.CreateHalfPage(57, 2);
    auto* panel = dynamic_cast<CzvtErrorAnalysisDlg*>(page.LowerPanel());
    ASSERT_NE(panel, nullptr);
    // Test indexes count from 0, so id 57 gives 1.
    EXPECT_EQ(panel->TestIndex(), 1);
}

TEST_F(ErrorAnalysisDlgTest, FiguresAreWrittenByTheirMetricsFormat) {
    // Only one of `real` and `count` is used in a row, chosen by the metric's width; the other
    // stays 0.
    struct Case {
        int metric;
        double real; // 8-byte metrics
        DWORD count; // 4-byte metrics
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Large values switch to a mantissa with three decimals: 12345678 is 1.2345678 times ten to
    // the 7th and is written "1.235 E7". Ratios keep one decimal, so 0.000123 becomes "1.2 E-4".
    // NaN and counts from 2^31 up have texts of their own.
    const Case cases[] = {
        {0, 12345678.0, 0, "1.235 E7"}, // EC/EB above the threshold
        {0, 9999999.0, 0, "9999999"},   // at the threshold: a count
        {14, 0.0, 0, "0"},
        {9, 0.000123, 0, "1.2 E-4"}, // ESR
        {9, 0.0, 0, "0.0 E0"},
        {15, nan, 0, "Nan"},
        {16, nan, 0, "Nan"},
        {1, 0, 17, "17"},                 // ES
        {1, 0, 0x80000000u, "Overflow"},  // a count of 2^31
        {13, 0, 0xFFFFFFFFu, "Overflow"}, // Deg. Min.
        {18, 0, 12345678, "1.235 E7"},    // SEP
        {19, 0.5, 0, "5.0 E-1"},          // SEPI
    };
    for (const Case& c : cases) {
        std::vector<BYTE> record(ids::kPmDataSize, 0);
        const ids::Metric& m = ids::kMetrics[static_cast<std::size_t>(c.metric)];
        // The figure is written at the metric's own offset and with its own width, as
        // `FormatMetric` reads it back through the same table. Writing a double into a 4-byte
        // metric would spill into the next field.
        if (m.width == 8) {
            Put(record.data(), m.offset, c.real);
        } else {
            Put(record.data(), m.offset, c.count);
        }
        EXPECT_EQ(ids::FormatMetric(c.metric, record.data()), c.text) << c.metric << " " << c.real;
    }
}

TEST_F(ErrorAnalysisDlgTest, AStartedTestListsItsSignalsAndEachSignalItsStandards) {
    SetTestCase(0, kOc192Type, 1);
    auto panel = Shown();
    EXPECT_EQ(Items(*panel, ids::IDC_SIGNAL),
              (std::vector<std::string>{"OC-192 Section", "OC-192 Line", "STS-1 Path"}));
    EXPECT_EQ(Items(*panel, ids::IDC_STANDARD), (std::vector<std::string>{"G.829 ISM"}));
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_INTERFACE), "OC-192");
    EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_TITLE).GetCaption(), "OC-192 PM");
    EXPECT_EQ(panel->GetDlgItemText(ids::MetricLabel(0)), "EB");
    // Showing the panel has already registered the first signal with its first standard, before
    // the user chooses anything.
    EXPECT_EQ(uds.PMRequestCount(), 1u);
    // `signal` is the row in the combo box. The panel opens on row 0, so the order 1, 2, 0 makes
    // each step a real change and ends with a return to the first signal.
    struct Case {
        int signal;
        std::vector<std::string> standards;
    };
    const Case cases[] = {
        {1, {"G.829 ISM", "M.2101 ISM"}},
        {2, {"G.821 OOSM", "G.828 ISM", "M.2101 ISM"}},
        {0, {"G.829 ISM"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_SIGNAL, c.signal));
        EXPECT_EQ(Items(*panel, ids::IDC_STANDARD), c.standards) << c.signal;
        // The previous selection went when the new one came.
        EXPECT_EQ(uds.PMRequestCount(), 1u) << c.signal;
    }
    // STS-1 Path under "G.821 OOSM": metric 0 is "EC", and the demonstration's answer shows
    // rows 0 to 13 with zero values.
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_SIGNAL, 2));
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_STANDARD, 0));
    EXPECT_EQ(panel->GetDlgItemText(ids::MetricLabel(0)), "EC");
    // The code is the standard's bit in the mask, not its row: "G.821 OOSM" is bit 0, so 1, while
    // "G.829 ISM" is bit 5, so 32.
    EXPECT_EQ(panel->StandardCode(), 1u);
    DeliverHeld(*panel);
    for (int k = 0; k < ids::kMetricCount; ++k) {
        EXPECT_EQ(Visible(*panel, ids::MetricValue(k)), k <= 13) << k;
        EXPECT_EQ(Visible(*panel, ids::MetricLabel(k)), k <= 13) << k;
    }
    EXPECT_EQ(panel->GetDlgItemText(ids::MetricValue(0)), "0");
    EXPECT_EQ(panel->GetDlgItemText(ids::MetricValue(1)), "0");
    EXPECT_EQ(panel->GetDlgItemText(ids::MetricValue(9)), "0.0 E0");
    EXPECT_EQ(panel->GetDlgItemText(ids::MetricValue(13)), "0");
}

TEST_F(ErrorAnalysisDlgTest, WithoutSignalTypesNothingIsListedNorSelected) {
    PmTarget target;
    GoOnline(target);
    SetTestCase(0, kOc192Type, 1);
    auto panel = Shown();
    // The fake's `types` is left at 0. The read itself succeeds, so this covers an empty answer
    // and not a failed one; the test being started isn't enough to register a selection.
    EXPECT_EQ(panel->SignalCount(), 0u);
    EXPECT_TRUE(Items(*panel, ids::IDC_SIGNAL).empty());
    EXPECT_FALSE(panel->SelectionActive());
    EXPECT_EQ(uds.PMRequestCount(), 0u);
}

TEST_F(ErrorAnalysisDlgTest, MasksShowHideAndGreyTheRows) {
    SetTestCase(0, kOc192Type, 1);
    auto panel = Shown();
    const std::uint64_t signal = kOc192Section;
    const DWORD code = 32; // G.829 ISM
    // Bit 0 enabled and valued, bit 1 enabled only, bit 2 valued only, bit 3 neither.
    struct Case {
        DWORD enabled;
        DWORD valued;
        DWORD es; // metric 1's count
        std::vector<bool> shown;
        std::vector<bool> usable;
        std::vector<bool> updated;
        const char* esText;
    };
    const Case cases[] = {
        // The first record of the selection with both masks 0 keeps every row hidden.
        {0,
         0,
         5,
         {false, false, false, false},
         {false, false, false, false},
         {false, false, false, false},
         ""},
        // A later record applies its masks, since the stored ones are both 0.
        {0x3,
         0x5,
         7,
         {true, true, true, false},
         {true, true, false, false},
         {true, false, true, false},
         ""},
        // Enabled and not valued: empty, and records never fill it.
        {0x3,
         0x5,
         9,
         {true, true, true, false},
         {true, true, false, false},
         {true, false, true, false},
         ""},
        {0x3,
         0x7,
         11,
         {true, true, true, false},
         {true, true, false, false},
         {true, true, true, false},
         "11"},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> record = PmRecord(0, signal, code, c.enabled, c.valued);
        // Offset 49 holds metric 1's count. It differs in each record, so a figure drawn too early
        // would show up as 5, 7 or 9 instead of an empty text.
        Put(record.data(), 49, c.es);
        panel->OnTargetEvent(179, record.data());
        for (int k = 0; k < 4; ++k) {
            const std::string what = std::to_string(c.enabled) + "/" + std::to_string(c.valued) +
                                     " metric " + std::to_string(k);
            const auto at = static_cast<std::size_t>(k);
            EXPECT_EQ(Visible(*panel, ids::MetricValue(k)), c.shown[at]) << what;
            EXPECT_EQ(Visible(*panel, ids::MetricLabel(k)), c.shown[at]) << what;
            EXPECT_EQ(Usable(*panel, ids::MetricValue(k)), c.usable[at]) << what;
            EXPECT_EQ(panel->MetricUpdated(k), c.updated[at]) << what;
        }
        EXPECT_EQ(panel->GetDlgItemText(ids::MetricValue(1)), c.esText) << c.valued;
    }
}

TEST_F(ErrorAnalysisDlgTest, RecordsOfAnotherTestStandardOrSignalChangeNothing) {
    SetTestCase(0, kOc192Type, 1);
    auto panel = Shown();
    struct Case {
        const char* what;
        DWORD test;
        std::uint64_t signal;
        DWORD code;
        bool drawn;
    };
    // The first three rows each differ from the panel's selection in a single field, so each
    // comparison is tested alone. The matching record must come last: once it has drawn metric 1,
    // the row stays visible and the earlier expectations could no longer hold.
    const Case cases[] = {
        {"another test", 1, kOc192Section, 32, false},
        {"another standard", 0, kOc192Section, 512, false},
        {"another signal", 0, kOc192Line, 32, false},
        {"its own", 0, kOc192Section, 32, true},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> record = PmRecord(c.test, c.signal, c.code, 0x2, 0x2);
        Put(record.data(), 49, DWORD{42});
        panel->OnTargetEvent(179, record.data());
        EXPECT_EQ(Visible(*panel, ids::MetricValue(1)), c.drawn) << c.what;
        EXPECT_EQ(panel->GetDlgItemText(ids::MetricValue(1)), c.drawn ? "42" : "") << c.what;
    }
    // A notification without a record is ignored.
    panel->OnTargetEvent(179, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(ids::MetricValue(1)), "42");
}

TEST_F(ErrorAnalysisDlgTest, HidingReleasesAndShowingRegistersTheSameSelection) {
    SetTestCase(0, kOc192Type, 1);
    auto panel = Shown();
    ASSERT_TRUE(panel->SelectionActive());
    // Copied while the selection is active, so the reference counts before and after hiding are
    // looked up by the same key.
    const std::vector<BYTE> key(panel->PmBuffer().begin(), panel->PmBuffer().end());
    EXPECT_EQ(uds.PMReferenceCount(key.data()), 1);
    panel->ShowWindow(SW_HIDE);
    EXPECT_FALSE(panel->SelectionActive());
    EXPECT_EQ(uds.PMRequestCount(), 0u);
    panel->ShowWindow(SW_SHOW);
    EXPECT_TRUE(panel->SelectionActive());
    EXPECT_EQ(uds.PMRequestCount(), 1u);
    // One reference, not two: showing again must not add to a count that hiding failed to bring
    // down.
    EXPECT_EQ(uds.PMReferenceCount(key.data()), 1);
    // Stopping the test releases it, starting it again registers it anew.
    SetTestCase(0, kOc192Type, 0);
    // Item 38 comes without a record. The panel finds the new started state in the data layer,
    // which is why `SetTestCase` has to run first.
    panel->OnTargetEvent(38, nullptr);
    EXPECT_FALSE(panel->SelectionActive());
    EXPECT_EQ(uds.PMRequestCount(), 0u);
    SetTestCase(0, kOc192Type, 1);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(panel->SelectionActive());
    EXPECT_EQ(uds.PMRequestCount(), 1u);
}

TEST_F(ErrorAnalysisDlgTest, APanelLeftBehindByTheSubPageHoldsNoSelection) {
    SetTestCase(0, kOc192Type, 1);
    measure_test_support::TelecomPage telecomPage;
    // 0 empties the half and 57 puts Test 2's panel there. This case starts only Test 1, so the
    // replacement has nothing to register and the count must be 0 both times.
    for (const int replacement : {0, 57}) {
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 6, &uds);
        page.ShowWindow(SW_SHOW);
        page.CreateHalfPage(56, 1);
        ASSERT_NE(dynamic_cast<CzvtErrorAnalysisDlg*>(page.UpperPanel()), nullptr);
        page.UpperPanel()->ShowWindow(SW_SHOW);
        // Checks that there is a selection to lose; without it the 0 expected after the
        // replacement would prove nothing.
        ASSERT_EQ(uds.PMRequestCount(), 1u);
        // The sub-page destroys the shown panel without hiding it.
        page.CreateHalfPage(replacement, 1);
        EXPECT_EQ(uds.PMRequestCount(), 0u) << replacement;
    }
}

TEST_F(ErrorAnalysisDlgTest, AFailedStandardsReadOffersNoStandard) {
    PmTarget target;
    target.types = kOc192Section | kOc192Line;
    target.interfaceOf = {{kOc192Section, kOc192Section}, {kOc192Line, kOc192Section}};
    target.standardsOf = {{kOc192Section, 0x21}}; // the line's read fails
    GoOnline(target);
    SetTestCase(0, kOc192Type, 1);
    auto panel = Shown();
    EXPECT_EQ(Items(*panel, ids::IDC_STANDARD),
              (std::vector<std::string>{"G.821 OOSM", "G.829 ISM"}));
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_SIGNAL, 1));
    // The line is missing from `standardsOf`, so its read is answered 4. The section's two
    // standards must not linger in the list, and the empty combo box is greyed.
    EXPECT_TRUE(Items(*panel, ids::IDC_STANDARD).empty());
    EXPECT_FALSE(Usable(*panel, ids::IDC_STANDARD));
}

TEST_F(ErrorAnalysisDlgTest, ResetGoesToTheAnalyserOfTheSignalsInterface) {
    // The listed signal is STS-1 Path in each row; only the interface the target names for it
    // changes. Where a multiplex is possible the test type decides: with bit 2, type 3 sends the
    // M13 reset and type 2 the DS3 reset; with bit 3, type 72 sends the E1-in-E3 reset and type 54
    // the E3 reset.
    struct Case {
        const char* what;
        DWORD type; // the test case type, which decides the multiplex owners
        std::uint64_t interfaceType;
        uds::Request expected; // None: nothing is sent
    };
    const auto bit = [](int n) { return std::uint64_t{1} << n; };
    const Case cases[] = {
        {"DS1", 1, bit(0), uds::Request::ResetDS1ResultsAPI},
        {"E1", 53, bit(1), uds::Request::ResetE1ResultsAPI},
        {"DS3 with the multiplex owned", 3, bit(2), uds::Request::ResetM13MuxResultsAPI},
        {"DS3 alone", 2, bit(2) | bit(20), uds::Request::ResetDS3ResultsAPI},
        {"E3 with E1-in-E3 owned", 72, bit(3), uds::Request::ResetE123ResultsAPI},
        {"E3 alone", 54, bit(3), uds::Request::ResetE3ResultsAPI},
        {"E4", 1, bit(4), uds::Request::ResetE4ResultsAPI},
        {"OC-192 section", kOc192Type, bit(12), uds::Request::ResetSonetResultsAPI},
        {"STM-1 regenerator section", kOc192Type, bit(33), uds::Request::ResetSonetResultsAPI},
        {"STS-1 line", kOc192Type, bit(14), uds::Request::None},
        {"STS-1 path", kOc192Type, bit(20), uds::Request::None},
    };
    const uds::Request resets[] = {
        uds::Request::ResetDS1ResultsAPI,    uds::Request::ResetE1ResultsAPI,
        uds::Request::ResetM13MuxResultsAPI, uds::Request::ResetDS3ResultsAPI,
        uds::Request::ResetE123ResultsAPI,   uds::Request::ResetE3ResultsAPI,
        uds::Request::ResetE4ResultsAPI,     uds::Request::ResetSonetResultsAPI,
    };
    for (const Case& c : cases) {
        // The previous round ended online on the fake's table. Going back offline first lets
        // `SetTestCase` set up the new type without a fake behind it.
        link.online = false;
        uds.SetRequestTable(requests.Table());
        SetTestCase(0, c.type, 1);
        PmTarget target;
        target.types = kSts1Path;
        target.interfaceOf = {{kSts1Path, c.interfaceType}};
        target.standardsOf = {{kSts1Path, 1}};
        GoOnline(target);
        auto panel = Shown();
        ASSERT_EQ(panel->SignalCount(), 1u) << c.what;
        // Showing the panel has sent requests of its own; from here on only those since the click
        // are counted.
        target.ClearSeen();
        ASSERT_TRUE(sui::test::ClickOnScreen(*panel, ids::IDC_RESET)) << c.what;
        std::size_t sent = 0;
        // The sum over the listed resets shows that no second analyser was reset besides the
        // expected one, which the count of that single request alone would not reveal.
        for (uds::Request reset : resets) {
            sent += target.Count(reset);
        }
        EXPECT_EQ(sent, c.expected == uds::Request::None ? 0u : 1u) << c.what;
        if (c.expected != uds::Request::None) {
            EXPECT_EQ(target.Count(c.expected), 1u) << c.what;
        }
    }
}

TEST_F(ErrorAnalysisDlgTest, PanelConfigAsksTheSubPageForThePanelsId) {
    SetTestCase(1, kOc192Type, 1);
    auto panel = Shown(1);
    panel->SetHalf(2);
    ASSERT_TRUE(sui::test::ClickOnScreen(*panel, ids::IDC_PANEL_CONFIG));
    ASSERT_EQ(host.requests.size(), 1u);
    // The pair is the panel's id and its half: test index 1 gives 57, and `SetHalf(2)` gives the
    // lower half.
    EXPECT_EQ(host.requests[0], (std::pair<int, BYTE>{57, 2}));
}

TEST_F(ErrorAnalysisDlgTest, TheLockGreysOnlyUpdatedValuesAndTheChoices) {
    SetTestCase(0, kOc192Type, 1);
    auto panel = Shown();
    // Sets up one row of each kind before locking: metric 0 enabled and valued, 1 enabled only, 2
    // valued only, 3 neither.
    panel->OnTargetEvent(179, PmRecord(0, kOc192Section, 32, 0x3, 0x5).data());
    ASSERT_TRUE(panel->MetricUpdated(0));
    SetLock(true);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(panel->ValuesEnabled());
    EXPECT_FALSE(Usable(*panel, ids::MetricValue(0)));  // updated: greyed
    EXPECT_TRUE(Usable(*panel, ids::MetricValue(1)));   // enabled, not updated: left
    EXPECT_FALSE(Visible(*panel, ids::MetricValue(3))); // hidden rows stay hidden
    EXPECT_FALSE(Usable(*panel, ids::IDC_SIGNAL));
    EXPECT_FALSE(Usable(*panel, ids::IDC_STANDARD));
    EXPECT_FALSE(panel->Control<CTvkBttn>(ids::IDC_RESET).IsEnabledLook());
    // A record while locked keeps the values greyed.
    panel->OnTargetEvent(179, PmRecord(0, kOc192Section, 32, 0x3, 0x7).data());
    // The second record sets metric 1's valued bit, 0x5 becoming 0x7. The row is now updated, so
    // it must be greyed at once and not wait for the next lock event.
    EXPECT_FALSE(Usable(*panel, ids::MetricValue(1)));
    SetLock(false);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(panel->ValuesEnabled());
    EXPECT_TRUE(Usable(*panel, ids::MetricValue(0)));
    EXPECT_TRUE(Usable(*panel, ids::IDC_SIGNAL));
    EXPECT_TRUE(panel->Control<CTvkBttn>(ids::IDC_RESET).IsEnabledLook());
}

TEST_F(ErrorAnalysisDlgTest, HelpByTheControlUnderTheCursor) {
    struct Case {
        const char* what;
        std::uint64_t interfaceType; // E1 (bit 1) gives help column 2
        DWORD standards;
        int control;
        DWORD expected;
    };
    // Each id is a base plus the control's offset: 561152 for the first column and 561210 for the
    // second. EC is 18 further, giving 561170 and 561228; EB is 56 further, giving 561208 and
    // 561266. The standard decides between EC and EB, so the same metric 0 leads to different
    // pages.
    const Case cases[] = {
        {"EC value", kOc192Section, 0x1, ids::MetricValue(0), 561170},
        {"EC label", kOc192Section, 0x1, ids::MetricLabel(0), 561170},
        {"EB value", kOc192Section, 0x20, ids::MetricValue(0), 561208},
        {"EC column 2", std::uint64_t{1} << 1, 0x1, ids::MetricValue(0), 561228},
        {"EB column 2", std::uint64_t{1} << 1, 0x20, ids::MetricLabel(0), 561266},
        {"Reset", kOc192Section, 0x1, ids::IDC_RESET, 561152 + 32},
        {"Reset column 2", std::uint64_t{1} << 1, 0x1, ids::IDC_RESET, 561210 + 32},
        {"Analyzed Signal combo", kOc192Section, 0x1, ids::IDC_SIGNAL, 561152 + 55},
        {"Far-End", kOc192Section, 0x1, ids::IDC_FAR_END, 561152 + 41},
        // A hidden metric row ends the search with the page's own id.
        {"hidden SEPI", kOc192Section, 0x1, ids::MetricValue(19), 561152},
    };
    for (const Case& c : cases) {
        link.online = false;
        uds.SetRequestTable(requests.Table());
        SetTestCase(0, kOc192Type, 1);
        PmTarget target;
        target.types = kSts1Path;
        target.interfaceOf = {{kSts1Path, c.interfaceType}};
        target.standardsOf = {{kSts1Path, c.standards}};
        GoOnline(target);
        auto panel = Shown();
        // The rows must be visible for the search to find them, so a record is drawn first, with
        // the panel's own standard code so that it is accepted. Masks of 0xFF show metrics 0 to 7
        // and leave 19 hidden for the last row.
        panel->OnTargetEvent(179, PmRecord(0, kSts1Path, panel->StandardCode(), 0xFF, 0xFF).data());
        EXPECT_EQ(panel->GetHelpId(ui::test::CenterOf(*panel, c.control)), c.expected) << c.what;
    }
}

using measure_test_support::DataLayerHost;

TEST_F(ErrorAnalysisDlgTest, TheTelecomPageOffersThePmPanelWhereTheTargetListsSignals) {
    struct Case {
        const char* what;
        std::uint64_t types;
        bool offered;
    };
    // Bit 40 lies above the low 32 bits, so a test of the lower half alone would read that mask as
    // empty and withhold the panel.
    const Case cases[] = {
        {"signal types", kOc192Section | kSts1Path, true},
        {"high word only", std::uint64_t{1} << 40, true},
        {"no signal type", 0, false},
    };
    for (const Case& c : cases) {
        link.online = false;
        uds.SetRequestTable(requests.Table());
        SetTestCase(0, kOc192Type, 1);
        PmTarget target;
        target.types = c.types;
        GoOnline(target);
        // Declared before the page because the page refers to it; locals are destroyed in reverse
        // order, so the page goes first.
        DataLayerHost window(uds);
        CTelecomMainDlg page(&window, window, &uds);
        EXPECT_EQ(page.Layout().table[56].available != 0, c.offered) << c.what;
        EXPECT_EQ(page.Layout().table[56].owner, c.offered ? kOc192Type : 0) << c.what;
        // Panel 57 belongs to Test 2, which this case doesn't start, so Test 1's signals must not
        // bring it in.
        EXPECT_EQ(page.Layout().table[57].available, 0) << c.what;
        // Asked off, the panel goes whatever the target says.
        page.ApplyTestType(0, kOc192Type, false);
        EXPECT_EQ(page.Layout().table[56].available, 0) << c.what;
    }
}

TEST_F(ErrorAnalysisDlgTest, OfflineTheStartedDemoTestIsOfferedPmAndRoundTripDelay) {
    SetTestCase(0, kOc192Type, 1);
    {
        // The inner block ends this page before the test case changes, so the DS1 checks below see
        // a page built for the DS1 test alone.
        DataLayerHost window(uds);
        CTelecomMainDlg page(&window, window, &uds);
        EXPECT_NE(page.Layout().table[56].available, 0);
    }
    // A DS1 test with its round-trip delay enabled is offered panel 62.
    SetTestCase(0, 1, 1);
    SetRoundTripDelay(0, 1);
    DataLayerHost window(uds);
    CTelecomMainDlg page(&window, window, &uds);
    EXPECT_NE(page.Layout().table[62].available, 0);
    // The DS1 test takes resource 0 for test index 0. Nobody holds resource 2, which reads as -1
    // and so can't be confused with Test 1's index.
    EXPECT_EQ(app::ResourceOwnerOf(&uds, 0), 0);
    EXPECT_EQ(app::ResourceOwnerOf(&uds, 2), -1);
}

TEST_F(ErrorAnalysisDlgTest, TheTelecomPagePollsTheSelectionsWhileItExists) {
    PmTarget target;
    GoOnline(target);
    uds.AttachObjectManager(nullptr, 1000);
    uds.SetTargetPolled(179);
    const std::vector<BYTE> key = PmRecord(0, kSts1Path, 1, 0, 0);
    // The selection is registered directly, without a panel, so nothing releases it when the page
    // goes. It is still listed during the second pass, and the 0 expected there comes from the
    // ended subscription, not from an empty list.
    ASSERT_TRUE(uds.SelectPMData(0, key.data(), 1));
    {
        DataLayerHost window(uds);
        CTelecomMainDlg page(&window, window, &uds);
        EXPECT_EQ(Subscription(179, &page), 1);
        target.ClearSeen();
        uds.PollPass();
        // One selection in the list means one PM request in a pass.
        EXPECT_EQ(target.Count(uds::Request::TargetEPMSCmd3API), 1u);
    }
    // Gone with the page: nothing polls the list any more.
    target.ClearSeen();
    uds.PollPass();
    EXPECT_EQ(target.Count(uds::Request::TargetEPMSCmd3API), 0u);
}

TEST_F(ErrorAnalysisDlgTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    struct Case {
        bool sdh;
        int language;
        const char* name;
    };
    const Case cases[] = {{false, 0, "sonet"}, {true, 0, "sdh"}, {false, 1, "sonet-fr"}};
    measure_test_support::TelecomPage telecomPage;
    for (const Case& c : cases) {
        // Language and naming mode are set before the page is built, so that its panels are
        // created with them.
        g_nLanguage = c.language;
        uds.SetNamingMode(c.sdh ? 1 : 0);
        SetTestCase(0, kOc192Type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 6, &uds);
        page.ShowWindow(SW_SHOW);
        for (const BYTE half : {BYTE{1}, BYTE{2}}) {
            page.CreateHalfPage(56, half);
            auto* panel = dynamic_cast<CzvtErrorAnalysisDlg*>(half == 1 ? page.UpperPanel()
                                                                        : page.LowerPanel());
            ASSERT_NE(panel, nullptr);
            panel->ShowWindow(SW_SHOW);
            ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_SIGNAL, 2));
            ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_STANDARD, 0));
            // The record names STS-1 Path and code 1, the signal and standard just chosen, or it
            // would be ignored. 0xFFFFF has 20 bits set and shows metrics 0 to 19, the fullest
            // layout to check.
            panel->OnTargetEvent(179, PmRecord(0, kSts1Path, 1, 0xFFFFF, 0xFFFFF).data());
            const int height =
                half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
            const std::string what = std::string(c.name) + " half " + std::to_string(half);
            measure_test_support::ExpectTidyLayout(*panel, height, what);
            ui::test::SaveShot(panel->Widget(), std::string("error-analysis-") +
                                                    (half == 1 ? "upper-" : "lower-") + c.name);
        }
    }
    // Rows shown and locked.
    g_nLanguage = 0;
    // The loop ended in language 1, so the language is set back along with the naming mode before
    // the locked view is drawn.
    uds.SetNamingMode(0);
    SetTestCase(0, kOc192Type, 1);
    auto panel = Shown();
    panel->OnTargetEvent(179, PmRecord(0, kOc192Section, 32, 0xFFFFF, 0xFFFFF).data());
    SetLock(true);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(panel->ValuesEnabled());
    ui::test::SaveShot(panel->Widget(), "error-analysis-locked");
}

} // namespace error_analysis_dlg_test
