// The protocol every setup step follows, seen through the OC-n, STM-n and STM-1e steps: frame
// buttons by mode, the leaving sequences, the refresh guard, captions by language, the close box
// and the keys.

#include "tests/setup/SetupStepTestSupport.h"

#include "src/setup/ElectricalSteps.h"
#include "src/setup/OpticalSteps.h"
#include "src/text/TextTable.h"

#include "platform/ui/Color.h"
#include "tests/support/ScreenClicks.h"

#include <QImage>
#include <QWidget>

namespace setup_step_frame_test {

using setup::CzvtOCNConfig;
using setup::CzvtSTM1eConfig;
using setup::CzvtSTMConfig;
using Calls = std::vector<std::string>;

// Counts the records the offline data layer reports as written.
struct Writes {
    static int Callback(void* self, DWORD id, void*) {
        static_cast<Writes*>(self)->ids.push_back(id);
        return 1;
    }
    std::size_t Of(DWORD id) const {
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::vector<DWORD> ids;
};

class SetupStepFrameTest : public setup_step_test_support::SetupStepFixture {
protected:
    void SetUp() override {
        SetupStepFixture::SetUp();
        uds.SetUpdateCallback(&Writes::Callback, &writes);
    }
    Writes writes;
};

TEST_F(SetupStepFrameTest, FrameButtonsFollowTheMode) {
    struct Case {
        int mode;
        bool back, next, cancel, defaults;
        const char* finishCaption;
    };
    const Case cases[] = {
        {1, true, true, true, false, "Finish"},
        {0, false, false, false, true, "Close"},
    };
    for (const Case& c : cases) {
        auto& step = Open<CzvtOCNConfig>(CzvtOCNConfig::IDD, c.mode, {28});
        EXPECT_EQ(Shown(step, 1769), c.back) << c.mode;
        EXPECT_EQ(Shown(step, 4240), c.next) << c.mode;
        EXPECT_EQ(Shown(step, 1330), c.cancel) << c.mode;
        EXPECT_EQ(Shown(step, 1060), c.defaults) << c.mode;
        EXPECT_TRUE(Shown(step, 1322));
        EXPECT_EQ(step.Control<CTvkBttn>(1322).GetCaption(), c.finishCaption);
    }
}

// A step is a pop-up over the diagram: it fills its whole rectangle, up to its outermost pixels,
// with the step background and draws no frame of its own, so nothing of the diagram shows through.
TEST_F(SetupStepFrameTest, AStepFillsItsWholeRectangleWithTheStepBackground) {
    for (int mode : {1, 0}) {
        auto& step = Open<CzvtOCNConfig>(CzvtOCNConfig::IDD, mode, {28});
        step.ShowWindow(SW_SHOW);
        const QImage shot = step.Widget()->grab().toImage();
        ASSERT_GT(shot.width(), 8);
        ASSERT_GT(shot.height(), 8);
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        for (const QPoint point :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
              QPoint(right / 2, 0), QPoint(1, bottom / 2), QPoint(right - 1, bottom / 2),
              QPoint(3, 3), QPoint(right - 3, bottom - 3)}) {
            EXPECT_EQ(ui::FromQColor(shot.pixelColor(point)), ui::kPageColor)
                << mode << " " << point.x() << "," << point.y();
        }
        EXPECT_TRUE(sui::test::NothingCovers(step)) << mode;
    }
}

TEST_F(SetupStepFrameTest, LeavingRunsTheProfileThenThePagesCloser) {
    struct Case {
        int id;
        std::vector<int> values;
        int mode;
        int button;
        Calls calls;
    };
    const Case cases[] = {
        {112, {28}, 1, 1769, {"stage 3 0", "open 265 2 1", "close"}},
        {112, {29}, 1, 4240, {"stage 3 1", "mux", "close"}},
        {112, {28}, 1, 1322, {"stage 3 0", "finish 4", "enable", "close"}},
        {112, {28}, 1, 1330, {"enable", "wizard 0", "reset highlight", "close"}},
        {112, {30}, 0, 1322, {"enable", "close"}},
        {326, {89}, 1, 1769, {"stage 3 5", "open 265 2 1", "close"}},
        {326, {90}, 1, 4240, {"stage 3 6", "open 265 5 1", "close"}},
        {326, {118}, 1, 3038, {"stage 3 8", "finish 4", "enable", "close"}},
        {409, {}, 1, 4240, {"stage 2 4", "open 265 5 1", "close"}},
        // STM-1e enables the page before it hands over to the wizard.
        {409, {}, 1, 1322, {"enable", "stage 2 4", "finish 10", "close"}},
        {110, {2}, 1, 1769, {"stage 2 2", "open 265 25 1", "close"}},
        {110, {3}, 1, 4240, {"stage 2 3", "open 265 15 1", "close"}},
        {110, {3}, 1, 1322, {"stage 2 3", "finish 10", "enable", "close"}},
    };
    for (const Case& c : cases) {
        CDialog* step = nullptr;
        if (c.id == 112) {
            step = &Open<CzvtOCNConfig>(c.id, c.mode, c.values);
        } else if (c.id == 326) {
            step = &Open<CzvtSTMConfig>(c.id, c.mode, c.values);
        } else if (c.id == 409) {
            step = &Open<CzvtSTM1eConfig>(c.id, c.mode, c.values);
        } else {
            step = &Open<setup::CzvtEC1Config>(c.id, c.mode, c.values);
        }
        Click(*step, c.button);
        EXPECT_EQ(host.Take(), c.calls) << c.id << " button " << c.button;
        // The closer was the last call and deleted the step.
        EXPECT_EQ(host.owned, nullptr);
    }
}

TEST_F(SetupStepFrameTest, CloseBoxRunsCancelOnlyInStepsThatHandleIt) {
    auto& ocn = Open<CzvtOCNConfig>(CzvtOCNConfig::IDD, 0, {28});
    ocn.SendMessage(WM_CLOSE);
    // Stand-alone: Cancel without the diagram's highlight, but the wizard mode is cleared.
    EXPECT_EQ(host.Take(), (Calls{"enable", "wizard 0", "close"}));

    auto& stm1e = Open<CzvtSTM1eConfig>(CzvtSTM1eConfig::IDD, 0, {});
    stm1e.SendMessage(WM_CLOSE);
    EXPECT_TRUE(host.Take().empty());
    EXPECT_NE(host.owned, nullptr);
}

// Return and Escape do nothing in a step, in the wizard or stand-alone, wherever the focus is:
// only its buttons move the wizard on or close it.
TEST_F(SetupStepFrameTest, ReturnAndEscapeDoNothing) {
    struct Case {
        int mode;
        std::vector<int> values;
    };
    const Case cases[] = {{1, {29}}, {1, {28}}, {0, {30}}, {0, {28}}};
    for (const Case& c : cases) {
        auto& step = Open<CzvtOCNConfig>(CzvtOCNConfig::IDD, c.mode, c.values);
        for (const int key : {VK_RETURN, VK_ESCAPE}) {
            // The step itself, a combo, Next, Cancel and Finish (Close stand-alone).
            for (const int control : {-1, 2150, 4240, 1330, 1322}) {
                ui::test::PressKey(step, key, control);
                EXPECT_TRUE(host.Take().empty())
                    << "mode " << c.mode << " key " << key << " at " << control;
                ASSERT_NE(host.owned, nullptr) << "the step stays";
            }
        }
        EXPECT_TRUE(step.Widget()->isVisible());
        host.owned.reset();
    }
}

TEST_F(SetupStepFrameTest, AHiddenStepOnlyReArmsAndTheEchoOfItsOwnWriteIsSkipped) {
    auto& step = Open<CzvtOCNConfig>(CzvtOCNConfig::IDD, 0, {28}, false);
    // Never shown: the event re-arms only; nothing is read.
    std::array<BYTE, 20> record{};
    uds::Args get;
    get.record = record.data();
    uds.RunAccessor(uds::Accessor::GetOC3ConnectorConfig, get);
    record[7] = 1;
    uds::Args set;
    set.source = record.data();
    uds.RunAccessor(uds::Accessor::SetOC3ConnectorConfig, set);
    step.RefreshFromTarget();
    EXPECT_NE(step.WorkingRecord()[7], 1);
    step.ShowWindow(SW_SHOW);
    EXPECT_EQ(step.WorkingRecord()[7], 1); // the show reads it

    // A live change clears the flag; its echo re-arms only, the next event reads.
    Choose(step, 2150, 2);
    EXPECT_FALSE(step.IsRefreshArmed());
    record[7] = 0;
    uds.RunAccessor(uds::Accessor::SetOC3ConnectorConfig, set);
    step.RefreshFromTarget();
    EXPECT_TRUE(step.IsRefreshArmed());
    EXPECT_EQ(step.WorkingRecord()[7], 2);
    step.RefreshFromTarget();
    EXPECT_EQ(step.WorkingRecord()[7], 0);

    // Hidden again: an event does not read.
    step.ShowWindow(SW_HIDE);
    record[7] = 2;
    uds.RunAccessor(uds::Accessor::SetOC3ConnectorConfig, set);
    step.RefreshFromTarget();
    EXPECT_EQ(step.WorkingRecord()[7], 0);
}

TEST_F(SetupStepFrameTest, CaptionsFollowTheLanguageAtTheNextShow) {
    auto& step = Open<CzvtOCNConfig>(CzvtOCNConfig::IDD, 0, {28});
    EXPECT_EQ(step.Control<CTvkStatic>(1610).GetCaption(), "OC-3 Interface Configuration");
    EXPECT_EQ(step.Control<CTvkBttn>(1322).GetCaption(), "Close");
    g_nLanguage = 1;
    EXPECT_EQ(step.Control<CTvkStatic>(1610).GetCaption(), "OC-3 Interface Configuration");
    step.ShowWindow(SW_HIDE);
    step.ShowWindow(SW_SHOW);
    EXPECT_EQ(step.Control<CTvkStatic>(1610).GetCaption(), "Configuration de l'interface OC-3");
    EXPECT_EQ(step.Control<CTvkBttn>(1322).GetCaption(), "Fermer");
    EXPECT_EQ(step.CaptionLanguage(), 1);
    // Shown again in the same language: nothing is re-applied.
    step.Control<CTvkStatic>(1610).SetCaption("marker");
    step.ShowWindow(SW_HIDE);
    step.ShowWindow(SW_SHOW);
    EXPECT_EQ(step.Control<CTvkStatic>(1610).GetCaption(), "marker");
}

TEST_F(SetupStepFrameTest, FinishIsEnabledByTheChoiceRule) {
    for (bool allowed : {true, false}) {
        host.allowed = allowed;
        auto& step = Open<CzvtOCNConfig>(CzvtOCNConfig::IDD, 1, {30});
        EXPECT_EQ(step.Control<CTvkBttn>(1322).IsEnabledLook(), allowed);
    }
}

TEST_F(SetupStepFrameTest, ListsHaveTheStepsItemHeights) {
    auto& step = Open<CzvtOCNConfig>(CzvtOCNConfig::IDD, 0, {28});
    for (int id : {4806, 2150}) {
        auto& box = step.Control<CCustomComboBox>(id);
        EXPECT_EQ(box.GetItemHeight(-1), 16) << id;
        EXPECT_EQ(box.GetItemHeight(0), 21) << id;
    }
}

} // namespace setup_step_frame_test
