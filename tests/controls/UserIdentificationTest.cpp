#include "src/controls/UserIdentification.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/EditFields.h"
#include "tests/controls/SmallDialogHosts.h"
#include "tests/platform/ui/UiTest.h"

#include <QWidget>

#include <string>
#include <vector>

namespace user_identification_test {

using U = CUserIdentification;

class FakeApp : public LoginHost {
public:
    ConnectionSettings& GetConnectionSettings() override { return settings; }
    int GetLoginFormFlag() override { return loginForm; }
    std::string GetEncryptionKey() override { return "settings-key"; }
    void ReadLoginProfile(LoginProfile& out) override { out = profile; }
    void WriteLoginProfile(const LoginProfile& in) override { profile = in; }
    ConnectionSettings settings;
    LoginProfile profile;
    int loginForm = 0;
};

bool Shown(CDialog& d, int id) {
    return d.GetDlgItem(id)->HasVisibleStyle() != FALSE;
}

class UserIdentificationTest : public UiTest {
protected:
    FakeApp app;
};

TEST_F(UserIdentificationTest, UnlockModeShowsNameAndPasswordOnly) {
    app.settings.userName = "operator";
    app.settings.password = "pw";
    app.settings.remote = 0;
    U dlg(nullptr, nullptr, 1, app);
    ui::test::OnNextModal([](CDialog& d) {
        for (int id : {U::IDC_USER, U::IDC_PASSWORD, U::IDC_REMEMBER}) {
            EXPECT_TRUE(Shown(d, id)) << id;
        }
        for (int id : {U::IDC_KEY, U::IDC_KEY_LABEL, U::IDC_IP, U::IDC_IP_LABEL, U::IDC_SLOT}) {
            EXPECT_FALSE(Shown(d, id)) << id;
        }
        // The profile's remember flag is clear: the connection settings fill the fields.
        EXPECT_EQ(d.GetDlgItemText(U::IDC_USER), "operator");
        EXPECT_EQ(d.GetDlgItemText(U::IDC_PASSWORD), "pw");
        EXPECT_EQ(d.Control<CTvkBttn>(U::IDC_REMEMBER).GetValue(), 0);
        // The unlock can always be given up, on the test set too.
        EXPECT_TRUE(d.GetDlgItem(U::IDC_CANCEL)->IsWindowEnabled());
        ui::test::SaveShot(d.Widget(), "unlock");
        ui::test::PressKey(d, VK_RETURN, U::IDC_USER);
        EXPECT_TRUE(d.IsModalRunning());
        ui::test::TypeText(d, U::IDC_USER, "x");
        ui::test::Click(d, U::IDC_OK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strUserName, "operatorx");
    EXPECT_EQ(dlg.m_strPassword, "pw");
    EXPECT_EQ(app.settings.slotId, U::kDefaultSlotId);
}

TEST_F(UserIdentificationTest, RememberedProfileFillsTheFields) {
    app.profile = {"saved", "secret", "saved-key", 1};
    app.loginForm = 1;
    app.settings.remote = 1;
    U dlg(nullptr, nullptr, 0, app);
    ui::test::OnNextModal([](CDialog& d) {
        EXPECT_TRUE(Shown(d, U::IDC_KEY));
        EXPECT_EQ(d.GetDlgItemText(U::IDC_USER), "saved");
        EXPECT_EQ(d.GetDlgItemText(U::IDC_KEY), "saved-key");
        EXPECT_EQ(d.Control<CTvkBttn>(U::IDC_REMEMBER).GetValue(), 1);
        EXPECT_TRUE(d.GetDlgItem(U::IDC_CANCEL)->IsWindowEnabled());
        ui::test::Click(d, U::IDC_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(UserIdentificationTest, StartUpWithoutLoginFormShowsOnlyTheAddress) {
    app.settings.ipAddress = "10.0.30.1";
    app.settings.slotId = 50003;
    U dlg(nullptr, nullptr, 0, app);
    dlg.m_bShowIpAddress = 1;
    int templateHeight = 0;
    ui::test::OnNextModal([&](CDialog& d) {
        for (int id : {U::IDC_USER, U::IDC_PASSWORD, U::IDC_KEY, U::IDC_REMEMBER}) {
            EXPECT_FALSE(Shown(d, id)) << id;
        }
        EXPECT_TRUE(Shown(d, U::IDC_IP));
        EXPECT_TRUE(Shown(d, U::IDC_OK));
        EXPECT_TRUE(Shown(d, U::IDC_CANCEL));
        EXPECT_FALSE(Shown(d, U::IDC_SLOT));
        templateHeight = ui::DluToPixelsY(151);
        EXPECT_EQ(d.Widget()->height(), templateHeight - U::kLoginShrink);
        const QWidget* ip = d.GetDlgItem(U::IDC_IP)->Widget();
        EXPECT_EQ(ip->y(), ui::DluToPixelsY(112) - U::kIpRaise);
        EXPECT_NEAR(ip->x() + ip->width() / 2, d.Widget()->width() / 2, 1);
        EXPECT_EQ(d.GetDlgItemText(U::IDC_IP), "010 . 000 . 030 . 001");
        ui::test::SaveShot(d.Widget(), "address");
        d.SetDlgItemText(U::IDC_IP, "192 . 168 . 001 . 010");
        ui::test::Click(d, U::IDC_OK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(app.settings.ipAddress, "192.168.1.10");
    EXPECT_EQ(app.settings.slotId, 50003) << "a set slot id stays";
}

TEST_F(UserIdentificationTest, UnreadableAddressShowsZerosAndSlotListFollowsTheSettings) {
    const struct {
        const char* stored;
        int slotId;
        int selected;
    } cases[] = {
        {"10.0.300.1", 50002, 2},
        {"not an address", 49999, 0},
        {"1.2.3", 50007, 0},
        // A number too big for an int shows no address, not the one it wraps round to.
        {"4294967306.0.0.1", 50001, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        app.settings.ipAddress = c.stored;
        app.settings.slotId = c.slotId;
        U dlg(nullptr, nullptr, 0, app);
        dlg.m_bShowIpAddress = 1;
        dlg.m_bShowSlot = 1;
        ui::test::OnNextModal([&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(U::IDC_IP), "000 . 000 . 000 . 000");
            CCustomComboBox& slotList = d.Control<CCustomComboBox>(U::IDC_SLOT);
            EXPECT_EQ(slotList.GetCount(), 7);
            EXPECT_EQ(slotList.GetLBText(6), "6");
            EXPECT_EQ(slotList.GetCurSel(), c.selected);
            ui::test::Click(d, U::IDC_CANCEL);
        });
        dlg.DoModal();
    }
}

TEST_F(UserIdentificationTest, LoginFieldsCallUpTheTextKeyboard) {
    ctltest::KeyboardScope keyboard;
    keyboard.keyboard->displayed = 1;
    U dlg(nullptr, nullptr, 1, app);
    ui::test::OnNextModal([&](CDialog& d) {
        ui::test::FocusControl(d, U::IDC_USER);
        EXPECT_EQ(keyboard.keyboard->calls,
                  (std::vector<std::string>{"destroy 1", "create 4 150,400 101"}));
        ui::test::FocusControl(d, U::IDC_PASSWORD);
        EXPECT_EQ(keyboard.keyboard->calls.size(), 2u);
        d.SetFocus();
        ui::test::PumpEvents();
        EXPECT_EQ(keyboard.keyboard->calls.back(), "destroy 4");
        ui::test::Click(d, U::IDC_OK);
    });
    dlg.DoModal();
}

} // namespace user_identification_test

namespace user_identification_test {

// The address field is the program's address entry: a digit that would make a part exceed 255 is
// refused, and the address that opens is the one shown.
TEST_F(UserIdentificationTest, TheAddressFieldRefusesAPartAbove255) {
    app.settings.ipAddress = "10.0.30.1";
    U dlg(nullptr, nullptr, 0, app);
    dlg.m_bShowIpAddress = 1;
    ui::test::OnNextModal([&](CDialog& d) {
        auto& ip = d.Control<CMaskEdit>(U::IDC_IP);
        ip.SelectNextEditable(0);
        ASSERT_TRUE(ui::test::TypeText(d, U::IDC_IP, "3"));
        EXPECT_EQ(d.GetDlgItemText(U::IDC_IP), "010 . 000 . 030 . 001") << "310 is refused";
        ASSERT_TRUE(ui::test::TypeText(d, U::IDC_IP, "2"));
        EXPECT_EQ(d.GetDlgItemText(U::IDC_IP), "210 . 000 . 030 . 001");
        ui::test::Click(d, U::IDC_OK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(app.settings.ipAddress, "210.0.30.1");
}

} // namespace user_identification_test
