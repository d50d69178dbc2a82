// The frequency panel: the received figures of each interface's analyser record, the unit
// choices, the transmit display states, the offset entry through the numeric keyboard with its
// limits and recorder notice, the resets, the lock, the analyser channel and the help columns.

#include "src/panels/measure/FrequencyEngineDlg.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/LocalKeyboard.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/panels/measure/FrequencyEngineResource.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"

#include <QFont>
#include <QWidget>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace frequency_engine_dlg_test {

namespace ids = frequency_engine;
using K = CLocalKeyboard;

template <class T> void PutAt(std::vector<BYTE>& record, std::size_t offset, T value) {
    std::memcpy(record.data() + offset, &value, sizeof value);
}

class FrequencyEngineDlgTest : public measure_test_support::MeasureOfflineFixture {
protected:
    std::unique_ptr<CzvtFrequencyEngineDlg> Shown(DWORD type, int test = 0) {
        SetTestCase(test, type, 1);
        auto panel = std::make_unique<CzvtFrequencyEngineDlg>(&host, &uds, test);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    // A record of `size` bytes as the target pushes it.
    void Push(DWORD structId, std::size_t size,
              const std::function<void(std::vector<BYTE>&)>& fill) {
        std::vector<BYTE> record(size, 0);
        PutAt<DWORD>(record, 0, static_cast<DWORD>(size));
        fill(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, structId, record.data(),
                                          static_cast<DWORD>(record.size()));
        notifications.Clear();
    }
    // The transmit records: display state words, limits, frequency, offsets and entry width.
    void PushTransmit(DWORD word10, DWORD word14, double low, double high, std::int64_t frequency,
                      std::int64_t bps, double ppm, BYTE width) {
        Push(205, sizeof(FREQ_OFFSET_STATS), [&](std::vector<BYTE>& r) {
            PutAt(r, 10, word10);
            PutAt(r, 14, word14);
            PutAt(r, 18, low);
            PutAt(r, 26, high);
            PutAt(r, 34, frequency);
            PutAt(r, 42, bps);
        });
        Push(206, sizeof(FREQ_OFFSET_CONFIG), [&](std::vector<BYTE>& r) {
            PutAt(r, 14, ppm);
            r[22] = width;
        });
    }
    static void SelectUnit(CzvtFrequencyEngineDlg& panel, int combo, const char* unit) {
        const int index = panel.Control<CCustomComboBox>(combo).FindStringExact(-1, unit);
        ASSERT_TRUE(ui::test::SelectByUser(panel, combo, index)) << unit;
    }
    static std::string Text(CzvtFrequencyEngineDlg& panel, int id) {
        return panel.GetDlgItemText(id);
    }
};

TEST_F(FrequencyEngineDlgTest, EachInterfaceReadsItsAnalyserRecord) {
    struct Case {
        DWORD type;
        DWORD structId;
        std::size_t size;
        DWORD windowHelp;
        const char* title;
    };
    const Case cases[] = {
        {1, 2, sizeof(DS1_ANALYSER_CONFIG), 97014, "DS1 Frequency TX/RX"},
        {53, 73, sizeof(E1_ANALYSER_CONFIG), 97023, "E1 Frequency TX/RX"},
        {2, 4, sizeof(DS3_ANALYSER_CONFIG), 97015, "DS3 Frequency TX/RX"},
        {3, 20, sizeof(M13_MUX_ANALYSER_CONFIG), 97015, "DS3 Frequency TX/RX"}, // DS3 mux owned
        {54, 69, sizeof(E3_ANALYSER_CONFIG), 97025, "E3 Frequency TX/RX"},
        {72, 77, sizeof(E123_ANALYSER_CONFIG), 97025, "E3 Frequency TX/RX"}, // E1-in-E3 owned
        {8, 10, sizeof(SONET_ANALYSER_CONFIG), 97018, "OC-3 Frequency TX/RX"},
        {191, 185, sizeof(E4_ANALYSER_CONFIG), 97031, "E4 Frequency TX/RX"},
    };
    for (const Case& c : cases) {
        const std::string what = "type " + std::to_string(c.type);
        SetTestCase(0, 0, 0);
        auto panel = Shown(c.type);
        const frequency_engine::AnalyserFields* fields = frequency_engine::AnalyserOf(
            panel->InterfaceKindOfTest(), c.structId == 20, c.structId == 77);
        ASSERT_NE(fields, nullptr) << what;
        ASSERT_EQ(fields->structId, c.structId) << what;
        Push(c.structId, c.size, [&](std::vector<BYTE>& r) {
            if (fields->wide || fields->wideFrequencyOnly) {
                PutAt<std::uint64_t>(r, fields->rxFrequency, 155520123);
            } else {
                PutAt<std::uint32_t>(r, fields->rxFrequency, 3000000000u); // unsigned
            }
            r[fields->currentLed] = 1;
            r[fields->historyLed] = 0;
            PutAt<double>(r, fields->offsetPpm, 12.6);
            PutAt<double>(r, fields->offsetBps, -99.4);
            if (fields->wide) {
                PutAt<std::int64_t>(r, fields->maxBps, 40);
                PutAt<std::int64_t>(r, fields->minBps, -30);
                PutAt<std::int64_t>(r, fields->maxPpm, 7);
                PutAt<std::int64_t>(r, fields->minPpm, -5);
            } else {
                PutAt<std::int32_t>(r, fields->maxBps, 40);
                PutAt<std::int32_t>(r, fields->minBps, -30); // signed, widened
                PutAt<std::int32_t>(r, fields->maxPpm, 7);
                PutAt<std::int32_t>(r, fields->minPpm, -5);
            }
        });
        panel->OnTargetEvent(c.structId, nullptr);
        EXPECT_EQ(panel->GetWindowContextHelpId(), c.windowHelp) << what;
        EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_TITLE).GetCaption(), c.title) << what;
        const bool wideFrequency = fields->wide || fields->wideFrequencyOnly;
        EXPECT_EQ(Text(*panel, ids::IDC_RX_FREQUENCY), wideFrequency ? "155520123" : "3000000000")
            << what;
        EXPECT_EQ(Text(*panel, ids::IDC_RX_OFFSET), "13") << what;
        EXPECT_EQ(Text(*panel, ids::IDC_MIN), "-5") << what;
        EXPECT_EQ(Text(*panel, ids::IDC_MAX), "7") << what;
        EXPECT_EQ(panel->Control<CTvkBttn>(ids::IDC_CURRENT_LED).GetValue(), 1) << what;
        EXPECT_EQ(panel->Control<CTvkBttn>(ids::IDC_HISTORY_LED).GetValue(), 0) << what;
        SelectUnit(*panel, ids::IDC_RX_OFFSET_UNIT, "bps");
        SelectUnit(*panel, ids::IDC_MIN_UNIT, "bps");
        SelectUnit(*panel, ids::IDC_MAX_UNIT, "bps");
        EXPECT_EQ(Text(*panel, ids::IDC_RX_OFFSET), "-99") << what;
        EXPECT_EQ(Text(*panel, ids::IDC_MIN), "-30") << what;
        EXPECT_EQ(Text(*panel, ids::IDC_MAX), "40") << what;
        // Only the interface's channel is on.
        for (DWORD channel : {2u, 73u, 4u, 20u, 69u, 77u, 185u, 10u}) {
            EXPECT_EQ(Subscription(channel, panel.get()), channel == c.structId ? 1 : 0)
                << what << " channel " << channel;
        }
    }
}

TEST_F(FrequencyEngineDlgTest, ASmallPpmOffsetShowsZeroUntilTheUnitChanges) {
    auto panel = Shown(1);
    Push(2, sizeof(DS1_ANALYSER_CONFIG), [](std::vector<BYTE>& r) { PutAt<double>(r, 265, -0.4); });
    panel->OnTargetEvent(2, nullptr);
    EXPECT_EQ(Text(*panel, ids::IDC_RX_OFFSET), "0");
    SelectUnit(*panel, ids::IDC_RX_OFFSET_UNIT, "bps");
    SelectUnit(*panel, ids::IDC_RX_OFFSET_UNIT, "ppm");
    EXPECT_EQ(Text(*panel, ids::IDC_RX_OFFSET), "-0");
    panel->OnTargetEvent(2, nullptr);
    EXPECT_EQ(Text(*panel, ids::IDC_RX_OFFSET), "0");
}

TEST_F(FrequencyEngineDlgTest, NoReceivedFrequencyShowsNotAvailableButKeepsTheRange) {
    auto panel = Shown(1);
    Push(2, sizeof(DS1_ANALYSER_CONFIG), [](std::vector<BYTE>& r) {
        r[4] = 1;
        PutAt<std::int32_t>(r, 285, -8);
        PutAt<std::int32_t>(r, 281, 9);
    });
    panel->OnTargetEvent(2, nullptr);
    EXPECT_EQ(Text(*panel, ids::IDC_RX_FREQUENCY), "n/a");
    EXPECT_EQ(Text(*panel, ids::IDC_RX_OFFSET), "n/a");
    EXPECT_EQ(Text(*panel, ids::IDC_MIN), "-8");
    EXPECT_EQ(Text(*panel, ids::IDC_MAX), "9");
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_RX_FREQUENCY_UNIT)->IsWindowEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_RX_OFFSET_UNIT)->IsWindowEnabled());
    EXPECT_TRUE(panel->GetDlgItem(ids::IDC_MIN_UNIT)->IsWindowEnabled());
    EXPECT_TRUE(panel->GetDlgItem(ids::IDC_MAX_UNIT)->IsWindowEnabled());
    // A unit change draws nothing while no frequency is available.
    SelectUnit(*panel, ids::IDC_MIN_UNIT, "bps");
    EXPECT_EQ(Text(*panel, ids::IDC_MIN), "-8");
}

TEST_F(FrequencyEngineDlgTest, TheTransmitDisplayStateShowsHidesAndGreysTheFields) {
    struct Case {
        DWORD word10;
        DWORD word14;
        int state;
        bool shown;
        bool usable;
        const char* ppm;
    };
    const Case cases[] = {
        {0, 0, 0, false, false, nullptr},
        {1, 0, 1, true, false, "-3"},
        {0, 1, 2, true, false, "n/a"},
        {3, 5, 3, true, true, "-3"}, // only bit 0 of each word counts
    };
    auto panel = Shown(1);
    for (const Case& c : cases) {
        PushTransmit(c.word10, c.word14, -50, 50, 1544003, 5, -3.0, 0);
        panel->OnTargetEvent(205, nullptr);
        EXPECT_EQ(panel->TxDisplayState(), c.state);
        for (int id : {ids::IDC_TX_PPM, ids::IDC_TX_BPS, ids::IDC_TX_FREQUENCY}) {
            EXPECT_EQ(panel->GetDlgItem(id)->HasVisibleStyle() != FALSE, c.shown) << c.state;
            EXPECT_EQ(panel->GetDlgItem(id)->IsWindowEnabled() != FALSE, c.usable) << c.state;
        }
        if (c.ppm != nullptr) {
            EXPECT_EQ(Text(*panel, ids::IDC_TX_PPM), c.ppm) << c.state;
            EXPECT_EQ(Text(*panel, ids::IDC_TX_BPS), c.state == 2 ? "n/a" : "5");
            EXPECT_EQ(Text(*panel, ids::IDC_TX_FREQUENCY), c.state == 2 ? "n/a" : "1544003");
        }
        ui::test::ClearModalAnswers();
        // Only state 3 lets the ppm field open the keyboard.
        bool opened = false;
        ui::test::OnNextModal([&](CDialog& open) {
            opened = true;
            open.EndDialog(IDCANCEL);
        });
        panel->OnTxOffsetClicked();
        EXPECT_EQ(opened, c.state == 3) << c.state;
        ui::test::ClearModalAnswers();
    }
}

TEST_F(FrequencyEngineDlgTest, TheKeyboardTakesAnOffsetWithinTheLimits) {
    struct Case {
        BYTE width;
        const char* keys; // digits pressed after clearing
        int digits;
        bool accepted;
        const char* shown;
    };
    const Case cases[] = {
        {0, "123", 2, false, nullptr}, // two digits: 12 > 10 is refused
        {0, "10", 2, true, "10"},      // the highest allowed is taken
        {1, "11", 5, false, nullptr},  // one above is refused and the entry emptied
        {1, "7", 5, true, "7"},
    };
    for (const Case& c : cases) {
        auto panel = Shown(1);
        PushTransmit(1, 1, -10, 10, 1544000, 0, 0.0, c.width);
        panel->RefreshTransmitSide();
        requests.Clear();
        std::vector<ui::ControlNotice> notices;
        ui::SetControlObserver([&](const ui::ControlNotice& n) {
            if (n.controlId == ids::IDC_ECHO) {
                notices.push_back(n);
            }
        });
        ui::test::OnNextModal([&](CDialog& open) {
            auto& pad = static_cast<K&>(open);
            EXPECT_EQ(pad.ValueField().MaxDigits(), c.digits);
            EXPECT_EQ(pad.GetDlgItemText(K::IDC_MAX), "10");
            EXPECT_EQ(pad.GetDlgItemText(K::IDC_MIN), "-10");
            EXPECT_EQ(pad.Control<CTvkStatic>(K::IDC_TITLE).GetCaption(), "ppm Offset");
            EXPECT_EQ(panel->OpenKeyboard(), &pad);
            ui::test::Click(pad, K::IDC_BACK);
            for (const char* k = c.keys; *k != '\0'; ++k) {
                ui::test::Click(pad, *k == '0' ? K::IDC_DIGIT0 : K::IDC_DIGIT1 + (*k - '1'));
            }
            ui::test::Click(pad, K::IDC_ENTER);
            // A refused entry is emptied and the keyboard stays open.
            EXPECT_EQ(pad.GetDlgItemText(K::IDC_VALUE).empty(), !c.accepted);
            if (!c.accepted) {
                ui::test::Click(pad, K::IDC_CANCEL);
            }
        });
        ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_TX_PPM));
        ui::SetControlObserver(nullptr);
        EXPECT_EQ(panel->OpenKeyboard(), nullptr);
        FREQ_OFFSET_CONFIG config{};
        uds.GetFreqOffsetConfig(config, 0);
        double ppm = 0;
        std::memcpy(&ppm, &config.value14, sizeof ppm);
        if (c.accepted) {
            EXPECT_EQ(Text(*panel, ids::IDC_TX_PPM), c.shown);
            EXPECT_EQ(ppm, std::stod(c.shown));
            EXPECT_EQ(config.words6[1], 1u); // changed-field code
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].controlId, ids::IDC_ECHO);
            EXPECT_EQ(notices[0].text, c.shown);
        } else {
            EXPECT_EQ(Text(*panel, ids::IDC_TX_PPM), "0");
            EXPECT_EQ(ppm, 0.0);
            EXPECT_TRUE(notices.empty());
        }
    }
}

TEST_F(FrequencyEngineDlgTest, WhileTheRoundTripDelayRunsAnalyserRecordsChangeNothing) {
    auto panel = Shown(1);
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(panel->IsPanelEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_RX_OFFSET_UNIT)->IsWindowEnabled());
    EXPECT_FALSE(panel->Control<CTvkBttn>(ids::IDC_RESET).IsEnabledLook());
    EXPECT_EQ(Subscription(2, panel.get()), 0);
    Push(2, sizeof(DS1_ANALYSER_CONFIG), [](std::vector<BYTE>& r) { PutAt<double>(r, 265, 42.0); });
    PushTransmit(1, 1, -10, 10, 1544000, 3, 4.0, 0);
    panel->OnTargetEvent(2, nullptr);
    panel->OnTargetEvent(206, nullptr);
    EXPECT_NE(Text(*panel, ids::IDC_RX_OFFSET), "42");
    EXPECT_NE(Text(*panel, ids::IDC_TX_PPM), "4");
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Text(*panel, ids::IDC_RX_OFFSET), "42");
    EXPECT_EQ(Text(*panel, ids::IDC_TX_PPM), "4");
    EXPECT_TRUE(panel->Control<CTvkBttn>(ids::IDC_RESET).IsEnabledLook());
    EXPECT_EQ(Subscription(2, panel.get()), 1);
}

TEST_F(FrequencyEngineDlgTest, TheCurrentLedLooksEnabledWhileTheTestRuns) {
    auto panel = Shown(1);
    EXPECT_TRUE(panel->Control<CTvkBttn>(ids::IDC_CURRENT_LED).IsEnabledLook());
    SetTestCase(0, 1, 0);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_FALSE(panel->Control<CTvkBttn>(ids::IDC_CURRENT_LED).IsEnabledLook());
    // While a round-trip delay holds the page the LED still follows a start.
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    ASSERT_FALSE(panel->IsPanelEnabled());
    SetTestCase(0, 1, 1);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(panel->Control<CTvkBttn>(ids::IDC_CURRENT_LED).IsEnabledLook());
}

TEST_F(FrequencyEngineDlgTest, TheUnitCombosTakeTheSubPagesFont) {
    // A font no control has by default, so that only the page can have given it.
    host.pageFont = ui::MakeFont("Courier New", -13, false);
    auto panel = Shown(1);
    for (int id : {ids::IDC_RX_FREQUENCY_UNIT, ids::IDC_RX_OFFSET_UNIT, ids::IDC_MIN_UNIT,
                   ids::IDC_MAX_UNIT}) {
        EXPECT_EQ(panel->GetDlgItem(id)->Widget()->font(), *host.pageFont) << id;
    }
}

TEST_F(FrequencyEngineDlgTest, HelpColumnsFollowTheSignalFamily) {
    struct Case {
        DWORD type;
        int column;
        DWORD title;
        DWORD max;
    };
    for (const Case& c : {Case{8, 1, 0x8E03C, 0x8E042}, Case{92, 2, 0x8E043, 0x8E049}}) {
        auto panel = Shown(c.type);
        EXPECT_EQ(panel->HelpColumn(), c.column);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_TITLE)), c.title);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_MAX_UNIT)), c.max);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_CURRENT_LED)), 0x87008u);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_DEFAULT)), 0x8700Du);
        RECT rect{};
        panel->GetWindowRect(&rect);
        EXPECT_EQ(panel->FindHelpId({rect.left + 2, rect.bottom - 2}), c.title);
    }
}

} // namespace frequency_engine_dlg_test
