// Each E1-in-E3 and E0 page destroyed while something of it is open: a grid held down by the
// mouse, a keypad beside a focused edit, the rate pop-up. The page goes whole: the keypad with
// it, the pop-up ended without a send, and a record pushed afterwards reaches no page.

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/E0Analyzer.h"
#include "src/panels/ecarrier/E0Generator.h"
#include "src/panels/ecarrier/E0ReceiveData.h"
#include "src/panels/ecarrier/E0ReceiveSig.h"
#include "src/panels/ecarrier/E0TransmitSig.h"
#include "src/panels/ecarrier/E13Analyser.h"
#include "src/panels/ecarrier/E13Generator.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e13_e0_destroy_test {

using ecarrier_test_support::ClickAtPlace;

constexpr DWORD kE13OnE3 = 72; // E1 in E3 on the E3 interface
constexpr DWORD kE1Line = 70;
constexpr BYTE kPcm30 = 1;

class E13E0DestroyTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(keyboard);
    }
    void TearDown() override {
        ui::test::ClearModalAnswers();
        ui::SetKeyboardBackend(nullptr);
        MeasureOfflineFixture::TearDown();
    }
    // Whether the data layer took a record since `Clear` (a page's send goes through it).
    bool Sent() const { return notifications.Count() != 0; }
    void OwnE13() {
        SetTestCase(0, kE13OnE3, 1);
        uds.UpdateResourceOwnership(kE13OnE3, 0, 0);
    }
    // An E1 line test under PCM30 with fractional E1 on, the generator at the user pattern.
    void OwnE1() {
        SetTestCase(0, kE1Line, 1);
        E1_GENERATOR_CONFIG record{};
        uds.GetE1GeneratorConfig(record, 0);
        record.framing = kPcm30;
        record.fractional2M = 1;
        record.testPattern = static_cast<BYTE>(e0_generator::kUserPatternCode);
        ASSERT_EQ(uds.SetE1GeneratorConfig(record), 1);
    }
    // Mouse down on the grid's cell numbered `number`, held.
    static bool HoldCell(CDialog& page, int gridId, int number) {
        auto* grid = dynamic_cast<CCustomFlexgrid*>(page.GetDlgItem(gridId));
        if (grid == nullptr) {
            return false;
        }
        const std::string prefix = std::to_string(number);
        for (const auto& cell : grid->Cells()) {
            if (cell.text.rfind(prefix, 0) == 0 &&
                (cell.text.size() == prefix.size() || cell.text[prefix.size()] == '\n')) {
                const POINT at{(cell.rect.left + cell.rect.right) / 2,
                               (cell.rect.top + cell.rect.bottom) / 2};
                return ui::test::MouseAt(page, gridId, ui::MouseKind::Down, ui::MouseButton::Left,
                                         at);
            }
        }
        return false;
    }
    // A record the target pushes after the page went: nobody may draw it.
    void PushAfterwards(DWORD structId, std::size_t size) {
        std::vector<BYTE> record(size);
        const auto bytes = static_cast<DWORD>(size);
        std::memcpy(record.data(), &bytes, sizeof bytes);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, structId, record.data(), bytes);
    }

    std::shared_ptr<uitest::RecordingKeyboard> keyboard =
        std::make_shared<uitest::RecordingKeyboard>();
};

TEST_F(E13E0DestroyTest, EachPageGoesWholeWithWhatItHasOpen) {
    using Page = std::unique_ptr<CzvtHalfPageBase>;
    struct Case {
        const char* name;
        std::function<void()> own;
        std::function<Page()> make;
        // Opens what the page has and destroys the page while it is open (the pop-up is modal:
        // the page goes from inside it).
        std::function<void(Page&)> openAndDestroy;
        DWORD pushedItem;
        std::size_t pushedSize;
    };
    const auto made = [this]<class T>(T*) {
        return [this] {
            Page page = std::make_unique<T>(&host, &uds);
            page->ShowWindow(SW_SHOW);
            return page;
        };
    };
    const auto keypad = [this](int editId) {
        return [this, editId](Page& page) {
            ASSERT_TRUE(ui::test::FocusControl(*page, editId));
            ASSERT_EQ(keyboard->displayed, 1);
            page.reset();
            EXPECT_EQ(keyboard->displayed, 0);
        };
    };
    const auto heldGrid = [this](int gridId, int number) {
        return [this, gridId, number](Page& page) {
            ASSERT_TRUE(HoldCell(*page, gridId, number));
            notifications.Clear();
            page.reset();
            EXPECT_FALSE(Sent());
        };
    };
    const auto ownE13 = [this] { OwnE13(); };
    const auto ownE1 = [this] { OwnE1(); };
    const Case cases[] = {
        {"E13 generator rate pop-up", ownE13, made(static_cast<CzvtE13Generator*>(nullptr)),
         [this](Page& page) {
             ASSERT_TRUE(ClickAtPlace(*page, e13_generator::IDC_RATE_ON));
             bool destroyed = false;
             ui::test::OnNextModal([&](CDialog& picker) {
                 ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1);
                 notifications.Clear();
                 page.reset();
                 destroyed = true;
             });
             ASSERT_TRUE(ClickAtPlace(*page, e13_generator::IDC_RATE));
             EXPECT_TRUE(destroyed);
             EXPECT_FALSE(Sent());
         },
         76, sizeof(E3_E13_GENERATOR_CONFIG)},
        {"E13 analyser shown", ownE13, made(static_cast<CzvtE13Analyser*>(nullptr)),
         [](Page& page) { page.reset(); }, 77, sizeof(E123_ANALYSER_CONFIG)},
        {"E0 generator grid held", ownE1, made(static_cast<CzvtE0Generator*>(nullptr)),
         heldGrid(e0_generator::IDC_GRID, 5), 82, sizeof(E0_GENERATOR_CONFIG)},
        {"E0 generator user pattern keypad", ownE1, made(static_cast<CzvtE0Generator*>(nullptr)),
         keypad(e0_generator::IDC_BINARY), 72, sizeof(E1_GENERATOR_CONFIG)},
        {"E0 analyzer grid held", ownE1, made(static_cast<CzvtE0Analyzer*>(nullptr)),
         heldGrid(e0_analyzer::IDC_GRID, 5), 83, sizeof(E0_ANALYSER_CONFIG)},
        {"E0 transmit signalling keypad", ownE1, made(static_cast<CzvtE0TransmitSig*>(nullptr)),
         keypad(e0_transmit_sig::AbcdId(7)), 85, sizeof(E0_TX_SIGNALING)},
        {"E0 receive signalling shown", ownE1, made(static_cast<CzvtE0ReceiveSig*>(nullptr)),
         [](Page& page) { page.reset(); }, 84, sizeof(E0_RX_SIGNALING)},
        {"E0 received data shown", ownE1, made(static_cast<CzvtE0ReceiveData*>(nullptr)),
         [](Page& page) { page.reset(); }, 86, sizeof(E0_RX_DATA)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.own();
        Page page = c.make();
        c.openAndDestroy(page);
        ASSERT_EQ(page, nullptr);
        PushAfterwards(c.pushedItem, c.pushedSize);
        PushAfterwards(202, 30);
    }
}

} // namespace e13_e0_destroy_test
