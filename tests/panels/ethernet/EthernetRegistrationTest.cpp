// The datacom page installed at start-up: the main window of a model with Ethernet makes it in
// the Ethernet slot instead of a placeholder.

#include "src/app/PageClasses.h"
#include "src/panels/ethernet/DatacomPage.h"
#include "src/panels/ethernet/EthernetPages.h"
#include "src/panels/ethernet/EthernetStatTab.h"
#include "src/setup/SetupStepFactory.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

namespace ethernet_registration_test {

constexpr const char* kLive = "-IP 127.0.0.1 -UDPPORT 9 -LABEL \"UNIT A\"";

class EthernetRegistrationTest : public app_test::MainWindowFixture {
protected:
    void TearDown() override {
        app::RegisterPageClass(CTabDatacom::IDD, {});
        for (int id : {267, 355, 357}) {
            ethernet_page::RegisterDatacomTabClass(id, {});
        }
        for (int id : {359, 378, 379, 383, 384}) {
            ethernet_stat::RegisterSubPageClass(id, {});
        }
        for (int id : {252, 410, 411}) {
            setup::RegisterStepClass(id, {});
        }
        app_test::MainWindowFixture::TearDown();
    }
};

TEST_F(EthernetRegistrationTest, ModelsWithEthernetHoldTheDatacomPage) {
    EXPECT_EQ(app::PageClassOf(CTabDatacom::IDD), nullptr);
    RegisterEthernetPages();
    ASSERT_NE(app::PageClassOf(CTabDatacom::IDD), nullptr);
    // Tabs 3 to 5 are the real classes.
    for (int id : {267, 355, 357}) {
        EXPECT_NE(ethernet_page::DatacomTabClassOf(id), nullptr) << id;
    }
    // The port setup dialog and the two wizard steps no longer open stand-ins.
    for (int id : setup::StandInStepIds()) {
        EXPECT_TRUE(id != 252 && id != 410 && id != 411) << id;
    }
    for (int id : {252, 410, 411}) {
        EXPECT_TRUE(setup::IsStepClassBuilt(id)) << id;
    }
    for (BYTE byte6 : {BYTE{0}, BYTE{2}}) {
        SCOPED_TRACE(static_cast<int>(byte6));
        modelByte = byte6;
        bool found = false;
        Run(kLive, [&](CTravik200Dlg& window) {
            for (int slot = 1; slot <= window.PageCount(); ++slot) {
                if (auto* page = dynamic_cast<CTabDatacom*>(window.PageInSlot(slot))) {
                    found = true;
                    EXPECT_EQ(window.ChildWindow(CTabDatacom::IDD), page);
                }
            }
            EXPECT_EQ(window.Placeholder(CTravik200Dlg::kEthernet), nullptr);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(found);
    }
}

} // namespace ethernet_registration_test
