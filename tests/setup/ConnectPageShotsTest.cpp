// Pictures of the Connection page in demo operation for a look (only with SUI_SHOTS set).

#include "tests/setup/ConnectPageTestSupport.h"

#include "src/text/TextTable.h"

#include <QCoreApplication>

namespace connect_page_shots_test {

using connect_page_test_support::ConnectPageFixture;
using connect_page_test_support::MakeTestCase;
using connect_page_test_support::TestCase;

// Puts a prepared test case on the Connection page, shows the page and saves an image of it under
// the name the test gives. SetUp skips the test body when no shots directory is set; TearDown
// still runs then. A test sets naming mode, language or link status before it calls Shoot, because
// Shoot both builds the page and takes the picture. The image is not compared with anything: Test
// 1's type is the one value checked.
class ConnectPageShotsTest : public ConnectPageFixture {
protected:
    void SetUp() override {
        ConnectPageFixture::SetUp();
        if (ui::test::ShotsDir().empty()) {
            GTEST_SKIP() << "SUI_SHOTS not set";
        }
    }
    void TearDown() override {
        // The language is a global, so a French test would otherwise leave its setting to the
        // tests after it.
        g_nLanguage = 0;
        ConnectPageFixture::TearDown();
    }

    void Shoot(const std::string& name, TestTypeCode t1, TestTypeCode t2) {
        TestCase record = MakeTestCase(t1, t2);
        std::memcpy(record.data() + 56, "Line A", 7);
        std::memcpy(record.data() + 77, "Ring&B", 7);
        const std::uint64_t elapsed = 90'061'000;
        std::memcpy(record.data() + 8, &elapsed, 8);
        // No page exists yet, so this fills the data layer alone and MakePage builds on the held
        // record.
        ReceiveTestCase(record);
        CConnectDlg& p = MakePage();
        main.MoveWindow(0, 0, 800, 580);
        main.ShowWindow(SW_SHOW);
        p.ShowWindow(SW_SHOW);
        p.OnTargetEvent(38, nullptr);
        QCoreApplication::processEvents();
        ui::test::SaveShot(p.Widget(), name);
        EXPECT_EQ(p.TestType(0), t1);
    }
};

TEST_F(ConnectPageShotsTest, NoTest) {
    Shoot("connect-no-test", 0, 0);
}

TEST_F(ConnectPageShotsTest, Ds1WithVc12E1InSonetWording) {
    // Both paths end in the low-rate generator: Test 2's code 98 is not drawn beside DS1.
    Shoot("connect-ds1-98-sonet", 1, 98);
}

TEST_F(ConnectPageShotsTest, Ds1WithVc12E1InSdhWording) {
    uds.SetNamingMode(1);
    Shoot("connect-ds1-98-sdh", 1, 98);
}

TEST_F(ConnectPageShotsTest, Vc12E1WithDs3InSdhWording) {
    uds.SetNamingMode(1);
    Shoot("connect-98-ds3-sdh", 98, 2);
}

TEST_F(ConnectPageShotsTest, FrenchSonet) {
    g_nLanguage = 1;
    Shoot("connect-french", 98, 2);
}

TEST_F(ConnectPageShotsTest, SingleTestUnit) {
    main.linkStatus = CConnectDlg::kSingleTestLinkStatus;
    Shoot("connect-single-test", 1, 0);
}

} // namespace connect_page_shots_test
