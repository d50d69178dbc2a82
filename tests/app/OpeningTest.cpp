// Opening the connection: every result with its message, the module check, the default
// account, the login, the version check and the target clock.

#include "platform/base/RegistryStore.h"
#include "platform/base/SecretService.h"
#include "platform/base/WallClock.h"
#include "platform/ui/TvkControls.h"
#include "src/app/AppSettings.h"
#include "src/app/LoginProfile.h"
#include "src/controls/UserIdentification.h"
#include "src/link/RkConnection.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace opening_test {

// Starts the program against a fake link and checks how the opening ends. A test first scripts
// what the unit answers (open result, module kind, versions, clock replies) and registers an
// answer for a login dialog, since that dialog comes up during the start. Run then starts the
// program with a command line and calls the test's body once the main window is there; the body
// copies what it needs from the fake and finishes the window. Afterwards the test checks whether
// the window ran, the exit status and the message boxes. A body that is not called means the
// opening ended the program.
constexpr const char* kLive = "-IP 127.0.0.1 -UDPPORT 9";
// The second way of starting: results 8 and 9 are judged differently under this line than under
// kLive, and the version cases below run their check with it.
constexpr const char* kShell = "TLV-200 /TELVANO:5 /URL:1.2.3.4";

class OpeningTest : public app_test::MainWindowFixture {};

TEST_F(OpeningTest, EachResultShowsItsMessageAndEndsOrGoesOn) {
    const std::string api =
        "\n\r Error! Firmware API version ( 0.1.0.0 ) of the module does not match the SUI API "
        "version ( 0.1.0.0) you are using.\nPlease correct the version mismatch.";
    const std::string newer =
        "\n\r Error! Firmware version ( 0.1.0.0 ) of the Module is newer than the SUI version ( "
        "0.1.0.0) you are using.\nPlease correct the software version.\n\r";
    struct ResultCase {
        const char* line;
        BYTE result;
        bool goesOn;
        const char* message; // null: none
        UINT icon;
    };
    const std::string unableText = "\n\r Unable to establish connection.";
    const std::string remoteText = "Unable to establish connection with remote unit.\nPlease "
                                   "check connection (IP = 127.0.0.1)";
    // The command line matters as much as the result. 8 blames the API version under kLive but a
    // newer firmware under kShell; 9 ends a kLive start but lets a kShell start go on; 12 and 14
    // name the address only with -REMOTE. 5 is the one row that shows a box and still goes on.
    const ResultCase cases[] = {
        {kLive, 1, true, nullptr, 0},
        {kLive, 8, false, api.c_str(), MB_ICONINFORMATION},
        {kShell, 8, false, newer.c_str(), MB_ICONINFORMATION},
        {kShell, 9, true, nullptr, 0},
        {kLive, 9, false, api.c_str(), MB_ICONINFORMATION},
        {kLive, 10, false, "\n\r Encryption Key Mismatch.", MB_ICONSTOP},
        {kLive, 11, false, "\n\r Encryption Mode Mismatch.", MB_ICONSTOP},
        {kLive, 12, false, unableText.c_str(), MB_ICONSTOP},
        {kLive, 14, false, unableText.c_str(), MB_ICONSTOP},
        {"-IP 127.0.0.1 -REMOTE", 12, false, remoteText.c_str(), MB_ICONSTOP},
        {"-IP 127.0.0.1 -REMOTE", 14, false, remoteText.c_str(), MB_ICONSTOP},
        {kLive, 15, false, "\n\r Unable to allocate enough power to start the application.",
         MB_ICONSTOP},
        {kLive, 16, false,
         "\n\r Unexpected error while opening the connection, please check your configuration.",
         MB_ICONSTOP},
        {kLive, 5, true, "\n\r Error while Opening Connection: 5.", MB_ICONEXCLAMATION},
    };
    for (const auto& c : cases) {
        boxes.seen.clear();
        openResult = c.result;
        // Neither 9 here nor -1 below is a value the checks accept, so a body that was not called
        // cannot pass for one that read the state.
        BYTE offline = 9;
        int closes = -1;
        const int status = Run(c.line, [&](CTravik200Dlg& window) {
            offline = window.Offline();
            closes = fake->closes;
            Finish(window, IDOK);
        });
        EXPECT_EQ(ran, c.goesOn) << c.line << " " << int(c.result);
        // An opening that ends the program gives exit status 1; a window that was finished with
        // IDOK gives 0.
        EXPECT_EQ(status, c.goesOn ? 0 : 1) << int(c.result);
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.seen.empty()) << int(c.result);
        } else {
            ASSERT_EQ(boxes.seen.size(), 1u) << int(c.result);
            EXPECT_EQ(boxes.seen[0].text, c.message) << int(c.result);
            // The mask keeps the icon bits of the box style and drops the button bits below them:
            // MB_ICONSTOP is 0x10, MB_ICONEXCLAMATION 0x30 and MB_ICONINFORMATION 0x40.
            EXPECT_EQ(boxes.seen[0].style & 0xF0, c.icon) << int(c.result);
        }
        if (c.result == 5) {
            // A result without a message of its own: the link is closed, the program offline.
            EXPECT_EQ(offline, 1);
            // A lower bound, as the link may be closed more than once; what counts is that it was
            // closed by the time the window runs.
            EXPECT_GE(closes, 1);
            EXPECT_EQ(app->LiveUnit(), 0);
        } else if (c.goesOn) {
            EXPECT_EQ(offline, 0) << int(c.result);
        }
    }
}

TEST_F(OpeningTest, AnotherModuleKindIsRefused) {
    // The link opens as usual and the refusal comes from the kind alone, so the single box
    // expected below is the module check's.
    moduleKind = 2;
    const int status = Run(kLive, [&](CTravik200Dlg&) {});
    EXPECT_FALSE(ran);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "\n\r Error! Trying to connect to an invalid module.\n\r Please "
                                  "use the right application");
    // Demo never asks.
    boxes.seen.clear();
    // The kind is still 2 for this start without arguments. No box appears, so the check was not
    // made, rather than made and passed.
    Run("", [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(boxes.seen.empty());
}

// An unanswered read of the module's kind is an opening that could not be completed, whatever
// the result that let the module check run: never an invalid module.
TEST_F(OpeningTest, AnUnansweredModuleKindFailsTheOpeningAsNotEstablished) {
    // No value stands for a read that got no answer, which differs from a kind that was read and
    // is wrong.
    moduleKind = std::nullopt;
    // Under kLive, 9 and 5 have messages of their own in the table of results above. Here the
    // failed read must replace them: one box in all, with the text and stop icon of an opening
    // that was not established.
    for (BYTE result : {BYTE{1}, BYTE{9}, BYTE{5}}) {
        boxes.seen.clear();
        openResult = result;
        const int status = Run(kLive, [&](CTravik200Dlg& window) { Finish(window, IDOK); });
        EXPECT_FALSE(ran) << int(result);
        EXPECT_EQ(status, 1) << int(result);
        ASSERT_EQ(boxes.seen.size(), 1u) << int(result);
        EXPECT_EQ(boxes.seen[0].text, "\n\r Unable to establish connection.");
        EXPECT_EQ(boxes.seen[0].style & 0xF0, MB_ICONSTOP) << int(result);
    }
}

TEST_F(OpeningTest, AnEmptyAccountOpensWithTheConfiguredDefault) {
    // The one setting serves as both user name and password when the command line names no
    // account.
    SetSetting("DefaultAccount", "svc-account");
    std::string user, password;
    Run(kLive, [&](CTravik200Dlg& window) {
        user = fake->openedUser;
        password = fake->openedPassword;
        Finish(window, IDOK);
    });
    EXPECT_EQ(user, "svc-account");
    EXPECT_EQ(password, "svc-account");
    // The default is still configured for this start, so getting "op" shows that an account on the
    // command line goes before it. The raw string keeps the quotes around the values as part of
    // the command line.
    Run(std::string(kLive) + R"( -USER "op" -PWD "pw")", [&](CTravik200Dlg& window) {
        user = fake->openedUser;
        Finish(window, IDOK);
    });
    EXPECT_EQ(user, "op");
}

TEST_F(OpeningTest, TheLoginDialogsTypedIdentityOpensTheConnection) {
    // Set so that a start which ignored the dialog would open with a different name and be
    // noticed.
    SetSetting("DefaultAccount", "svc-account");
    ui::test::OnNextModal([](CDialog& dialog) {
        EXPECT_EQ(dialog.TemplateId(), CUserIdentification::IDD);
        EXPECT_TRUE(ui::test::TypeText(dialog, CUserIdentification::IDC_USER, "typed"));
        EXPECT_TRUE(ui::test::TypeText(dialog, CUserIdentification::IDC_PASSWORD, "pw"));
        EXPECT_TRUE(ui::test::Click(dialog, CUserIdentification::IDC_OK));
    });
    std::string user, password;
    Run("-IP 127.0.0.1 -LOGIN", [&](CTravik200Dlg& window) {
        user = fake->openedUser;
        password = fake->openedPassword;
        Finish(window, IDOK);
    });
    EXPECT_EQ(user, "typed");
    EXPECT_EQ(password, "pw");
}

// The desktop's secret service, held in memory across two starts of the program.
struct KeptSecrets {
    // The key is folder, user and name in that order, so the secrets of two users or two data
    // folders do not overwrite each other.
    std::map<std::tuple<std::string, std::string, std::string>, std::string> kept;
    // Hands out store, look-up and remove functions that all work on `kept` through `this`. The
    // object must therefore outlive every secret store built from them, and must not be moved
    // meanwhile.
    app::DesktopSecretStore::Service Service() {
        return {[this](const platform::SecretOwner& owner, const std::string& name,
                       const std::string& secret) {
                    kept[{owner.folder, owner.user, name}] = secret;
                    return platform::SecretStatus::kDone;
                },
                [this](const platform::SecretOwner& owner, const std::string& name,
                       std::string& secret) {
                    const auto it = kept.find({owner.folder, owner.user, name});
                    if (it == kept.end()) {
                        // `secret` is left untouched when there is no entry; the caller has to go
                        // by the status.
                        return platform::SecretStatus::kNotFound;
                    }
                    secret = it->second;
                    return platform::SecretStatus::kDone;
                },
                [this](const std::string& folder, const std::string& name) {
                    // Removal matches folder and name but not the user, so it also clears an entry
                    // stored under another user name. Removing nothing still counts as done.
                    std::erase_if(kept, [&](const auto& item) {
                        return std::get<0>(item.first) == folder && std::get<2>(item.first) == name;
                    });
                    return platform::SecretStatus::kDone;
                }};
    }
};

// Every file of the data folder holds none of `texts`.
void ExpectInNoFile(const std::string& folder, const std::vector<std::string>& texts) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Read as raw bytes, so that a binary file is searched in the same way as a text file.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
        for (const std::string& text : texts) {
            // The file and the text are named on failure, since one call covers the whole folder.
            EXPECT_EQ(bytes.find(text), std::string::npos) << entry.path() << " holds " << text;
        }
    }
}

// "Remember Settings" ticked at the start-up login keeps the identity: the next start with
// -LOGIN fills the fields, the password and key kept only in the secret service. Unticked, the
// next start fills nothing and the secrets are gone.
TEST_F(OpeningTest, ARememberedLoginFillsTheNextStartsLogin) {
    KeptSecrets secrets;
    // Each start gets a new store object over the same map. What a later login is filled with can
    // thus come only from the service or the data folder, not from memory of the earlier program.
    beforeRun = [&](CTravik200App& prepared) {
        prepared.SetSecretStore(
            std::make_unique<app::DesktopSecretStore>(secrets.Service(), nullptr));
    };
    const std::string password = "Pa55-w0rd!";
    const std::string key = "00112233445566778899AABBCCDDEEFF";
    using U = CUserIdentification;
    // Registers the answer for one login dialog and so has to be called before the Run it belongs
    // to. The dialog's contents are noted in `seen` before anything is typed, because they show
    // what the previous start left behind.
    const auto login = [&](bool tick, std::vector<std::string>& seen) {
        // `tick` is captured by value because this lambda returns before the dialog is shown.
        // `seen` refers to the caller's vector, which is still alive then.
        ui::test::OnNextModal([&, tick](CDialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), U::IDD);
            seen = {dialog.GetDlgItemText(U::IDC_USER), dialog.GetDlgItemText(U::IDC_PASSWORD),
                    dialog.GetDlgItemText(U::IDC_KEY),
                    std::to_string(dialog.Control<CTvkBttn>(U::IDC_REMEMBER).GetValue())};
            // Emptied first, as the field may come filled from the profile; the typed text must be
            // the whole content.
            dialog.SetDlgItemText(U::IDC_USER, "");
            EXPECT_TRUE(ui::test::TypeText(dialog, U::IDC_USER, "operator7"));
            dialog.SetDlgItemText(U::IDC_PASSWORD, "");
            EXPECT_TRUE(ui::test::TypeText(dialog, U::IDC_PASSWORD, password));
            dialog.SetDlgItemText(U::IDC_KEY, "");
            EXPECT_TRUE(ui::test::TypeText(dialog, U::IDC_KEY, key));
            // A click toggles the box, so it is made only when the state differs from the one
            // wanted. In the second login the box comes up on and tick is false, which takes one
            // click; in the third it is already off and is left alone.
            if ((dialog.Control<CTvkBttn>(U::IDC_REMEMBER).GetValue() != 0) != tick) {
                EXPECT_TRUE(ui::test::Click(dialog, U::IDC_REMEMBER));
            }
            EXPECT_TRUE(ui::test::Click(dialog, U::IDC_OK));
        });
    };
    std::vector<std::string> seen;
    login(true, seen);
    Run("-IP 127.0.0.1 -LOGIN", [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    ASSERT_TRUE(ran);
    // A first start has nothing to offer: three empty fields and the switch off.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "", "0"}));
    // One entry for the password and one for the key.
    EXPECT_EQ(secrets.kept.size(), 2u);
    ExpectInNoFile(m_home.Path(), {password, key});

    // A login the unit refuses keeps nothing of what was typed: the next start still offers the
    // remembered identity, not a mistyped one.
    const auto remembered = secrets.kept;
    // Only the password is changed. The other fields and the ticked box stay as the profile filled
    // them, so saving before the unit has answered would overwrite the stored password with
    // "mistyped".
    ui::test::OnNextModal([&](CDialog& dialog) {
        dialog.SetDlgItemText(U::IDC_PASSWORD, "");
        EXPECT_TRUE(ui::test::TypeText(dialog, U::IDC_PASSWORD, "mistyped"));
        EXPECT_TRUE(ui::test::Click(dialog, U::IDC_OK));
    });
    openResult = 12;
    Run("-IP 127.0.0.1 -LOGIN", [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    // Back to success, or the following starts would end at the opening as well.
    openResult = 1;
    // The whole map is compared, so a changed secret, a lost one and an added one would each fail
    // here.
    EXPECT_EQ(secrets.kept, remembered);

    // The next start reads the profile: every field filled, the switch on.
    login(false, seen);
    Run("-IP 127.0.0.1 -LOGIN", [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    ASSERT_TRUE(ran);
    EXPECT_EQ(seen, (std::vector<std::string>{"operator7", password, key, "1"}));
    // Unticked: the secrets left the service, and the start after fills nothing of them.
    EXPECT_TRUE(secrets.kept.empty());
    login(false, seen);
    Run("-IP 127.0.0.1 -LOGIN", [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    // Index 1 is the password and index 3 the switch, in the order in which login fills `seen`.
    EXPECT_EQ(seen[1], "");
    EXPECT_EQ(seen[3], "0");
    // Checked again after the switch was turned off, since giving up the service must not move the
    // secrets into a file.
    ExpectInNoFile(m_home.Path(), {password, key});
}

TEST_F(OpeningTest, TheStartUpLoginShowsTheAddressAndOpensTheOneTyped) {
    ui::test::OnNextModal([](CDialog& dialog) {
        EXPECT_EQ(dialog.TemplateId(), CUserIdentification::IDD);
        for (int id : {CUserIdentification::IDC_IP, CUserIdentification::IDC_IP_LABEL}) {
            EXPECT_NE(dialog.GetDlgItem(id)->HasVisibleStyle(), FALSE) << id;
        }
        // The field shows each part with three digits and spaces around the dots.
        EXPECT_EQ(dialog.GetDlgItemText(CUserIdentification::IDC_IP), "127 . 000 . 000 . 001");
        dialog.SetDlgItemText(CUserIdentification::IDC_IP, "127 . 000 . 000 . 042");
        EXPECT_TRUE(ui::test::Click(dialog, CUserIdentification::IDC_OK));
    });
    std::string address;
    Run("-IP 127.0.0.1 -LOGIN", [&](CTravik200Dlg& window) {
        address = fake->openedAddress;
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    // The leading zero of 042 is dropped and the part read as decimal: 42, where an octal reading
    // would give 34.
    EXPECT_EQ(address, "127.0.0.42");
}

TEST_F(OpeningTest, ACancelledLoginEndsTheProgram) {
    // Cancel is offered in remote use.
    ui::test::OnNextModal([](CDialog& dialog) {
        EXPECT_TRUE(ui::test::Click(dialog, CUserIdentification::IDC_CANCEL));
    });
    const int status = Run("-IP 127.0.0.1 -LOGIN -REMOTE", [&](CTravik200Dlg&) {});
    EXPECT_FALSE(ran);
    EXPECT_EQ(status, 1);
    // Cancelling is the user's own decision: the program ends with status 1 like a refused
    // opening, but without a box.
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(OpeningTest, CompareVersionsReadsFourNumbers) {
    struct CompareCase {
        const char* a;
        const char* b;
        int answer;
    };
    const CompareCase cases[] = {
        {"1.2.3.4", "1.2.3.4", 1}, {"1.2.3", "1.2.3.0", 1},       {"1.2.3.4", "1.2.3.3", 9},
        {"1.2.3.4", "1.3.0.0", 8}, {"1.2.299.0", "1.2.300.0", 8}, {"2.0.0.0", "1.9.9.9", 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTravik200Dlg::CompareVersions(c.a, c.b), c.answer) << c.a << " " << c.b;
    }
}

TEST_F(OpeningTest, TheVersionCheckOffersTheUpgradeOrEnds) {
    struct VersionCase {
        const char* line;
        const char* firmware;
        const char* fpga;
        // Replies to the boxes in the order they appear; the rows without replies expect no
        // question that needs one.
        std::deque<int> answers;
        bool goesOn;
        std::size_t boxes;
        const char* firstText; // null: not checked
        int reboots;
    };
    const VersionCase cases[] = {
        {kShell, " 0.1. 0.0", "0.1.0.0 ", {}, true, 0, nullptr, 0},
        {kShell, "0.1.0", "0.1.0.0", {}, true, 0, nullptr, 0},
        {kLive, "0.0.1.0", "9.9.9.9", {}, true, 0, nullptr, 0}, // module type 0: no check
        {kShell,
         "0.0.9.0",
         "0.1.0.0",
         {IDNO},
         false,
         1,
         "\n\r Warning! Firmware version ( 0.0.9.0 ) is older than the SUI version ( 0.1.0.0 ) you "
         "are using.\nDo you want to upgrade the Firmware and FPGA Versions?",
         0},
        {kShell, "0.0.9.0", "0.1.0.0", {IDYES, IDNO}, false, 2, nullptr, 0},
        {kShell, "0.0.9.0", "0.1.0.0", {IDYES, IDYES}, false, 3, nullptr, 1},
        {kShell,
         "0.1.0.0",
         "0.1.0.7",
         {IDNO},
         false,
         1,
         "\n\r Warning! FPGA version ( 0.1.0.7 ) does not match the SUI version  ( 0.1.0.0) you "
         "are using.\nDo you want to upgrade the FPGA Version?",
         0},
        {kShell,
         "0.2.0.0",
         "0.1.0.0",
         {},
         false,
         1,
         "\n\r Error! Firmware version ( 0.2.0.0 ) of the Module is newer than the SUI version ( "
         "0.1.0.0) you are using.\nPlease correct the software version.\n\r",
         0},
        {kShell, "", "0.1.0.0", {}, false, 1, "\n\r Error! Firmware version is ZERO.\n\r", 0},
        {kShell, "0.1.0.0", "", {}, false, 1, "\n\r Error! FPGA version is ZERO.\n\r", 0},
    };
    for (const auto& c : cases) {
        boxes.seen.clear();
        boxes.answers = c.answers;
        firmware = c.firmware;
        fpga = c.fpga;
        // Cleared for each row along with the reboot count, so that a start which ends early is
        // not credited with the window of the row before.
        ran = false;
        reboots = 0;
        Run(c.line, [&](CTravik200Dlg& window) { Finish(window, IDOK); });
        EXPECT_EQ(reboots, c.reboots) << c.firmware;
        EXPECT_EQ(ran, c.goesOn) << c.firmware << " / " << c.fpga;
        EXPECT_EQ(boxes.seen.size(), c.boxes) << c.firmware << " / " << c.fpga;
        // EXPECT_EQ does not stop the test when the count is wrong, so the list is tested for
        // being empty before its first box is read.
        if (c.firstText != nullptr && !boxes.seen.empty()) {
            EXPECT_EQ(boxes.seen[0].text, c.firstText);
        }
    }
}

// Versions the unit does not give say nothing of its firmware: the check says so once in the
// trace and the start goes on, with no box. A version that was read and is zero (empty, or
// 0.0.0.0, which the inventory shows as "n/a") still ends it.
TEST_F(OpeningTest, UnreadVersionsAreTracedOnceAndTheStartGoesOn) {
    struct UnreadCase {
        bool read;
        const char* firmware;
        const char* fpga;
        bool goesOn;
        const char* message; // null: none
        std::size_t traced;
    };
    const UnreadCase cases[] = {
        {false, "", "", true, nullptr, 1},
        {false, "0.0.9.0", "0.1.0.7", true, nullptr, 1},
        {true, "", "0.1.0.0", false, "\n\r Error! Firmware version is ZERO.\n\r", 0},
        {true, "n/a", "0.1.0.0", false, "\n\r Error! Firmware version is ZERO.\n\r", 0},
        {true, "0.1.0.0", "0.1.0.0", true, nullptr, 0},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so that the count below covers this start alone.
        test_support::TraceCapture trace;
        boxes.seen.clear();
        versionsRead = c.read;
        firmware = c.firmware;
        fpga = c.fpga;
        ran = false;
        Run(kShell, [&](CTravik200Dlg& window) { Finish(window, IDOK); });
        EXPECT_EQ(ran, c.goesOn) << c.read << " " << c.firmware;
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.seen.empty()) << c.read << " " << c.firmware;
        } else {
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message}) << c.firmware;
        }
        const auto lines = trace.Lines();
        // Counted rather than just searched for, because the line must come exactly once when the
        // read failed and not at all when it succeeded. The cast matches the signed type that
        // count_if returns.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("versions cannot be read") !=
                                           std::string::npos;
                                }),
                  static_cast<std::ptrdiff_t>(c.traced))
            << c.read << " " << c.firmware;
    }
}

TEST_F(OpeningTest, TheTargetClockIsSetOnlyOnALocalUnitOfPlatformKindZero) {
    std::vector<BYTE> realTime(app_test::FakeDataLayer::kRecordSize, 0);
    // A zone other than zero, placed in bytes 10 and 11 of the record. If the start-up shifted the
    // time by it, the seconds compared below would differ from the host's.
    const std::int16_t zone = -300;
    std::memcpy(realTime.data() + 10, &zone, 2);
    realTime[12] = 1;
    records[176] = realTime;
    // 2026-12-29 17:55:58 UTC on the host's clock.
    constexpr std::int64_t kHostTime = 1798566958;
    // Fixes the host's clock until the test ends, which allows an exact comparison of the seconds
    // sent.
    const platform::ScopedWallClock hostClock([] { return kHostTime; });
    int sets = -1;
    DWORD seconds = 0;
    WORD flags = 0;
    Run(kLive, [&](CTravik200Dlg& window) {
        sets = fake->clockSets;
        seconds = fake->seconds;
        flags = fake->clockFlags;
        Finish(window, IDOK);
    });
    EXPECT_EQ(sets, 1);
    // The time alone: the unit keeps its zone and daylight saving. The unit's clock counts UTC,
    // as the host's does: the host's time is sent as it is, whatever the unit's zone.
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(static_cast<std::int64_t>(seconds), kHostTime);
    // The same unit record stays in place for both lines; the demo start and the remote one must
    // leave the clock alone all the same.
    for (const char* line : {"", "-IP 127.0.0.1 -REMOTE"}) {
        Run(line, [&](CTravik200Dlg& window) {
            sets = fake->clockSets;
            Finish(window, IDOK);
        });
        EXPECT_EQ(sets, 0) << line;
    }
}

// The start-up asks for the round-trip-delay record of each analyzer in turn, naming it at byte 18
// of the record, from the cache (not forced): the second analyzer's measurement is seen too.
TEST_F(OpeningTest, TheStartUpReadsTheRoundTripDelayRecordOfEachAnalyzer) {
    using Read = app_test::FakeDataLayer::RoundTripRead;
    // Only the second analyzer measures the round-trip delay.
    std::vector<BYTE> on(app_test::FakeDataLayer::kRecordSize, 0);
    const DWORD state = 3;
    std::memcpy(on.data() + 6, &state, 4);
    on[22] = 1;
    // Index 1 is the second analyzer. A start-up that stopped after the first would miss this
    // record.
    roundTripDelay[1] = on;
    for (const char* line : {kLive, ""}) {
        SCOPED_TRACE(line);
        std::vector<Read> reads;
        Run(line, [&](CTravik200Dlg& window) {
            reads = fake->roundTripReads;
            Finish(window, IDOK);
        });
        // The whole list is compared, so a repeated read, another order or a forced read would
        // fail too, in demo as well as on a live link.
        EXPECT_EQ(reads, (std::vector<Read>{{0, false}, {1, false}}));
    }
}

// The unit's clock is set once at the opening, as every Set reaches the unit once; a set the
// unit did not take is not sent again, and the status line says the unit's time is not set.
TEST_F(OpeningTest, TheClockIsSetOnceAndAFailedSetShowsOnTheStatusLine) {
    struct Case {
        std::vector<BYTE> answers;
        int sets;
        bool notSet;
    };
    // Answer 1 is a set that was taken, 2 one that was not. In the second case a 1 waits behind
    // the 2: a repeated set would succeed and raise the count to 2, so a count of 1 shows that
    // none was sent.
    for (const Case& c : {Case{{1}, 1, false}, Case{{2, 1}, 1, true}}) {
        clockAnswers = c.answers;
        int sets = 0;
        bool notSet = false;
        std::string line;
        Run(kLive, [&](CTravik200Dlg& window) {
            // The set belongs to the opening and is already done when the window appears.
            EXPECT_EQ(fake->clockSets, 1);
            const auto before = static_cast<DWORD>(std::time(nullptr));
            // Lets the program's time run on, so that a later repeat from a timer would be
            // counted.
            Tick(20000);
            sets = fake->clockSets;
            // The time alone (flag word 1), the host's time as it is sent.
            EXPECT_EQ(fake->clockFlags, 1);
            ASSERT_EQ(fake->clockSetTimes.size(), 1u);
            // This test uses the real clock, so the bound is wide: the time sent may lie at most a
            // day (86400 seconds) behind the host's.
            EXPECT_GE(fake->clockSetTimes[0] + 86400, before);
            notSet = window.UnitTimeNotSet();
            line = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
            Finish(window, IDOK);
        });
        EXPECT_EQ(sets, c.sets) << c.answers.size();
        EXPECT_EQ(notSet, c.notSet);
        // Searched for within the line, which may hold other text as well; in the case where the
        // set was taken the sentence must be absent.
        EXPECT_EQ(line.find("The unit's time is not set.") != std::string::npos, c.notSet) << line;
    }
}

} // namespace opening_test
