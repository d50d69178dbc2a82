// The overhead sequence generator panel against the target simulator over UDP on loopback:
// "Play" and "New" arrive as the overhead engine record with their changed-field codes, and so
// does the capture panel's "Start".

#include "platform/ui/TestSeam.h"
#include "platform/ui/Views.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/OhCaptureDlg.h"
#include "src/panels/sonet/OhCaptureResource.h"
#include "src/panels/sonet/OhGeneratorDlg.h"
#include "src/panels/sonet/OhGeneratorResource.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <vector>

namespace sonet_oh_generator_link_test {

using sonet_result_link_support::kSonetOpcode;
using sui::test::Eventually;

class SonetOhGeneratorLinkTest : public sonet_result_link_support::ResultPanelLinkFixture {
protected:
    DWORD TestType() const override { return 10; }
    // Reads the target's record into the host's copy, which the panel draws from.
    SONET_OH_ENGINE_CONFIG_STRUCT ReadIntoHost() {
        SONET_OH_ENGINE_CONFIG_STRUCT record{};
        uds.GetOHEngineConfig(record, 1);
        return record;
    }
    // Draws the host's copy and clicks; an older pushed record still on its way can redraw the
    // buttons between the two, so the pair is repeated until the click is taken.
    bool ClickOnceDrawn(CzvtOHGenerator& panel, int id, BYTE playing) {
        return Eventually([&] {
            if (ReadIntoHost().generatorPlaying != playing) {
                return false;
            }
            panel.OnTargetEvent(152, nullptr);
            return ui::test::Click(panel, id);
        });
    }
    SONET_OH_ENGINE_CONFIG_STRUCT TargetRecord() {
        SONET_OH_ENGINE_CONFIG_STRUCT record{};
        target.WithModel<sim::SonetModel>(kSonetOpcode, [&](sim::SonetModel& model) {
            record = model.Read<SONET_OH_ENGINE_CONFIG_STRUCT>(152);
        });
        return record;
    }
};

TEST_F(SonetOhGeneratorLinkTest, PlayAndNewArriveWithTheirCodes) {
    // A two-line sequence on the target, pushed to the host.
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        SONET_OH_ENGINE_CONFIG_STRUCT record = model.Read<SONET_OH_ENGINE_CONFIG_STRUCT>(152);
        record.generatorByteId = 8;
        record.generatorRule = 1;
        record.entryCount = 2;
        record.entryCapacity = 16;
        record.entryDurations[0] = 1;
        record.entryDurations[1] = 2;
        model.Write(152, record);
        return std::vector<sim::ModelOut>{};
    }));
    ASSERT_TRUE(Eventually([&] {
        SONET_OH_ENGINE_CONFIG_STRUCT cached{};
        uds.GetOHEngineConfig(cached, 1);
        return cached.entryCount == 2;
    }));
    CzvtOHGenerator panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(panel, oh_generator::IDC_PLAY));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().changeWord == 16; }));
    EXPECT_EQ(TargetRecord().generatorPlaying, 1);
    EXPECT_EQ(TargetRecord().entryCount, 2);
    // The panel's buttons follow the host's copy of the record.
    ASSERT_TRUE(ClickOnceDrawn(panel, oh_generator::IDC_STOP, 1));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().generatorPlaying == 0; }));
    ASSERT_TRUE(ClickOnceDrawn(panel, oh_generator::IDC_NEW, 0));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().changeWord == 1024; }));
    EXPECT_EQ(TargetRecord().entryCount, 0);
}

class SonetOhCaptureLinkTest : public SonetOhGeneratorLinkTest {};

TEST_F(SonetOhCaptureLinkTest, StartAndStopArriveWithCode1) {
    CzvtOHCapture panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(panel, oh_capture::IDC_START));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().captureRunning == 1; }));
    EXPECT_EQ(TargetRecord().changeWord, 1u);
    EXPECT_EQ(panel.SkipCount(), 2);
    panel.OnTargetEvent(152, nullptr);
    ASSERT_TRUE(ui::test::Click(panel, oh_capture::IDC_STOP));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().captureRunning == 0; }));
    EXPECT_EQ(TargetRecord().changeWord, 1u);
}

// A fresh unit watches K1/K2, the one byte the page offers, and heads the list with it; once
// started with the trigger "Don't use", a value the bytes held comes in as a row when it ends.
TEST_F(SonetOhCaptureLinkTest, AFreshUnitCapturesK1K2AsSoonAsStarted) {
    const SONET_OH_ENGINE_CONFIG_STRUCT fresh = ReadIntoHost();
    EXPECT_EQ(fresh.captureByteId, 8);
    EXPECT_EQ(fresh.captureRule, 1);
    EXPECT_EQ(fresh.generatorByteId, 8);
    EXPECT_EQ(fresh.entryCapacity, 16);
    CzvtOHCapture panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    auto& list = panel.Control<CListCtrl>(oh_capture::IDC_LIST);
    EXPECT_EQ(list.GetColumnHeading(0), "K1 / K2");
    ASSERT_TRUE(ui::test::Click(panel, oh_capture::IDC_START));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().captureRunning == 1; }));
    // The generator sends other K1/K2 bytes: the value received until then is an entry.
    ASSERT_TRUE(Eventually([&] {
        OH_ENGINE_STATS seen{};
        uds.GetOHEngineStats(seen, 1);
        return seen.byteId == 8;
    }));
    target.WithModel<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        model.Record(5)[31] = 0x11;
        model.Record(5)[32] = 0x22;
    });
    // The unit's statistics as the page's refresh finds them in the cache (read here, as the
    // subscription's polling would).
    OH_ENGINE_STATS stats{};
    ASSERT_TRUE(Eventually([&] {
        uds.GetOHEngineStats(stats, 1);
        panel.OnTargetEvent(153, nullptr);
        return list.GetItemCount() > 0;
    }));
    EXPECT_EQ(stats.byteId, 8);
    EXPECT_EQ(list.GetItemText(0, 0), "00h - 00h");
    EXPECT_NE(list.GetItemText(0, 1), "");
    ASSERT_TRUE(ui::test::Click(panel, oh_capture::IDC_STOP));
}

// "Default" puts the capture back on K1/K2 with the trigger "Don't use", and the unit tells it.
TEST_F(SonetOhCaptureLinkTest, DefaultRestoresTheCapturePart) {
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        SONET_OH_ENGINE_CONFIG_STRUCT record = model.Read<SONET_OH_ENGINE_CONFIG_STRUCT>(152);
        record.captureByteId = 0;
        record.captureRule = 2;
        record.captureValue[0] = 0x11;
        model.Write(152, record);
        return std::vector<sim::ModelOut>{};
    }));
    EXPECT_EQ(uds.RemoveOHCapture(), 1);
    ASSERT_TRUE(Eventually([&] {
        SONET_OH_ENGINE_CONFIG_STRUCT cached{};
        uds.GetOHEngineConfig(cached, 0);
        return cached.captureByteId == 8 && cached.captureRule == 1 && cached.captureValue[0] == 0;
    }));
}

// The generator's "Default" puts its part back on K1/K2 with the trigger "Don't use", an empty
// sequence played once; the capture's part stays.
TEST_F(SonetOhCaptureLinkTest, ClearRestoresTheGeneratorPartOnly) {
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        SONET_OH_ENGINE_CONFIG_STRUCT record = model.Read<SONET_OH_ENGINE_CONFIG_STRUCT>(152);
        record.captureRule = 2;
        record.generatorByteId = 0;
        record.generatorRule = 4;
        record.generatorValue[0] = 0x11;
        record.repeat = 1;
        record.entryCount = 3;
        model.Write(152, record);
        return std::vector<sim::ModelOut>{};
    }));
    EXPECT_EQ(uds.ClearOHCapture(), 1);
    ASSERT_TRUE(Eventually([&] {
        SONET_OH_ENGINE_CONFIG_STRUCT cached{};
        uds.GetOHEngineConfig(cached, 0);
        return cached.generatorByteId == 8 && cached.generatorRule == 1 &&
               cached.generatorValue[0] == 0 && cached.repeat == 0 && cached.entryCount == 0;
    }));
    SONET_OH_ENGINE_CONFIG_STRUCT cached{};
    uds.GetOHEngineConfig(cached, 0);
    EXPECT_EQ(cached.captureRule, 2);
    EXPECT_EQ(cached.entryCapacity, 16);
}

// A record the page never read (a page without a test) starts the capture only: the unit takes
// the fields its change word names, and keeps its own capacity.
TEST_F(SonetOhCaptureLinkTest, TheUnitTakesOnlyTheFieldsTheChangeWordNames) {
    SONET_OH_ENGINE_CONFIG_STRUCT unread{};
    unread.captureRunning = 1;
    unread.changeWord = 1;
    ASSERT_EQ(uds.SetOHEngineConfig(unread), 1);
    std::vector<BYTE> engine;
    target.WithModel<sim::SonetModel>(kSonetOpcode,
                                      [&](sim::SonetModel& model) { engine = model.Record(152); });
    ASSERT_GE(engine.size(), 251u);
    EXPECT_EQ(engine[10], 1) << "running";
    EXPECT_EQ(engine[11], 8) << "capture byte id";
    EXPECT_EQ(engine[32], 1) << "capture rule";
    EXPECT_EQ(engine[34], 8) << "generator byte id";
    EXPECT_EQ(engine[58], 16) << "capacity";
    // A sequence change takes the count and the lines, never the capacity.
    unread.changeWord = 1024;
    unread.entryCount = 2;
    ASSERT_EQ(uds.SetOHEngineConfig(unread), 1);
    target.WithModel<sim::SonetModel>(kSonetOpcode,
                                      [&](sim::SonetModel& model) { engine = model.Record(152); });
    EXPECT_EQ(engine[57], 2);
    EXPECT_EQ(engine[58], 16) << "capacity";
    EXPECT_EQ(engine[11], 8) << "capture byte id";
}

} // namespace sonet_oh_generator_link_test
