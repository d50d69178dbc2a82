// The command line: options, their values and their refusals, the help list, and the argument
// helpers of main.

#include "platform/base/Process.h"
#include "platform/ui/Color.h"
#include "platform/ui/Views.h"
#include "src/app/CmdLineDlg.h"
#include "src/app/ShellLink.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/Eventually.h"

#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace command_line_test {

using app_test::MessageBoxes;

class CommandLineTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override { ui::test::EnsureApp(); }
    void TearDown() override {
        ui::test::ClearModalAnswers();
        // A key on the command line switches the process's payload cipher on: later tests in
        // this process talk to a target without a key.
        SetPayloadEncryptionAPI(0);
        SetPayloadCipherKeyAPI(0, 0, 0, 0);
    }

    std::unique_ptr<CTravik200App> Prepared(const std::string& line, bool expected = true) {
        auto app = std::make_unique<CTravik200App>(line);
        EXPECT_EQ(app->Prepare(), expected) << line;
        return app;
    }
    MessageBoxes boxes;
};

// $SUI_HOME below a regular file: one message at start-up names the folder and the real cause;
// the data folder's set-up does not tell it again.
TEST_F(CommandLineTest, AnUnusableHomeIsToldOnceWithItsCause) {
    const std::string plain = m_home.Path() + "/plain";
    std::ofstream(plain) << "a file";
    const std::string previous = std::getenv("SUI_HOME");
    ::setenv("SUI_HOME", (plain + "/home").c_str(), 1);
    auto app = Prepared("");
    EXPECT_FALSE(app::SetUpDataFolder());
    ui::test::PumpEvents();
    ::setenv("SUI_HOME", previous.c_str(), 1);
    app::SetFolderProblemTold(false);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"The folder " + plain + "/home cannot be used: " + plain +
                                       " is a file, not a folder. Settings, "
                                       "scripts and printouts are not saved in "
                                       "this run."});
    EXPECT_TRUE(std::filesystem::is_regular_file(plain));
}

struct OptionCase {
    const char* line;
    const char* address;
    DWORD type;
    int retries;
    int timeout;
    int period;
    BYTE live;
};

TEST_F(CommandLineTest, OptionsSetTheConnectionAndTheApplication) {
    const OptionCase cases[] = {
        {"-IP 10.1.2.3", "10.1.2.3", 0, -1, -1, 1000, 1},
        {"-ip10.1.2.3", "10.1.2.3", 0, -1, -1, 1000, 1},
        {"-IP 10.1", "10.1.0.0", 0, -1, -1, 1000, 1},
        {"-IP 1.2.3.4 -RC 9", "1.2.3.4", 0, 2, -1, 1000, 1},
        {"-IP 1.2.3.4 -RC 4", "1.2.3.4", 0, 4, -1, 1000, 1},
        {"-IP 1.2.3.4 -RT 500", "1.2.3.4", 0, -1, 5000, 1000, 1},
        {"-IP 1.2.3.4 -RT 12000", "1.2.3.4", 0, -1, 12000, 1000, 1},
        {"-IP 1.2.3.4 -POLLINGPERIOD    3", "1.2.3.4", 0, -1, -1, 8000, 1},
        {"-IP 1.2.3.4 -POLLINGPERIOD 9", "1.2.3.4", 0, -1, -1, 1000, 1},
        {"-IP 1.2.3.4 -POLLINGPERIOD 0", "1.2.3.4", 0, -1, -1, 1000, 1},
        {"-IP 1.2.3.4 -POLLINGPERIOD 6", "1.2.3.4", 0, -1, -1, 64000, 1},
        {"-IP 1.2.3.4 -slip -ethernet", "1.2.3.4", 2, -1, -1, 1000, 1},
        {"-IP 1.2.3.4 -zelk -plink", "1.2.3.4", 4, -1, -1, 1000, 1},
        // Demo: the link options are ignored.
        {"-DEMO -IP 1.2.3.4 -ETHERNET -RC 4 -RT 2000", "", 0, -1, -1, 1000, 0},
        {"", "", 0, -1, -1, 1000, 0},
    };
    for (const auto& c : cases) {
        auto app = Prepared(c.line);
        EXPECT_EQ(app->Connection()->m_ipAddress, c.address) << c.line;
        EXPECT_EQ(app->Connection()->m_type, c.type) << c.line;
        EXPECT_EQ(app->m_nRetries, c.retries) << c.line;
        EXPECT_EQ(app->m_nRetryTimeout, c.timeout) << c.line;
        EXPECT_EQ(app->ParsePollingPeriod(), c.period) << c.line;
        EXPECT_EQ(app->LiveUnit(), c.live) << c.line;
        EXPECT_EQ(app->Connection()->m_remote, c.live ? 0 : 1) << c.line;
    }
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(CommandLineTest, UserKeepsItsCaseAndTheLabelShowsInCapitals) {
    auto app = Prepared(R"(-IP 1.2.3.4 -USER "Alice Smith" -PWD "s3Cret" -LABEL "bench 4")");
    EXPECT_EQ(app->Connection()->m_userName, "Alice Smith");
    EXPECT_EQ(app->Connection()->m_password, "s3Cret");
    EXPECT_EQ(app->m_strCaption, "BENCH 4");
    const std::string longName(200, 'u');
    auto cut = Prepared("-IP 1.2.3.4 -USER \"" + longName + "\"");
    EXPECT_EQ(cut->Connection()->m_userName.size(), app::kAccountFieldSize - 1);
}

TEST_F(CommandLineTest, DemoModeFillsTheModuleBlockAndTheCaption) {
    auto app = Prepared("");
    const BYTE* block = app->ModuleBlock();
    EXPECT_EQ(block[4], 1);
    EXPECT_EQ(block[5], 2);
    EXPECT_EQ(block[6], 1);
    DWORD word = 0;
    std::memcpy(&word, block + 8, 4);
    EXPECT_EQ(word, 15u);
    const DWORD words[] = {0x00010000, 0x20010000, 0x40010000, 0x60010000};
    for (int i = 0; i < 4; ++i) {
        std::memcpy(&word, block + 28 + 4 * i, 4);
        EXPECT_EQ(word, words[i]);
    }
    for (int type = 0; type <= 8; ++type) {
        EXPECT_EQ(app->IsBoardPresent(type), type == 0 || type == 1 || type == 8) << type;
    }
    EXPECT_EQ(app->m_strCaption, "TLV-200 DEMO");
    EXPECT_FALSE(app->UseLocalKeyboard());
    EXPECT_EQ(app->CreateKeyboard(4, 0, 0, 1), 0);
}

TEST_F(CommandLineTest, KeysAreCheckedAndABadOneLeavesEncryptionOff) {
    struct KeyCase {
        const char* line;
        const char* message;
        int on;
    };
    const KeyCase cases[] = {
        {"-IP 1.2.3.4 -K0123456789ABCDEF0123456789ABCDEG",
         "Invalid encryption key (non-hex values)", 0},
        {"-IP 1.2.3.4 -K0x1234", "Encryption key must have 128 bits (32 characters hex.)", 0},
        {"-IP 1.2.3.4 -K0x0123456789abcdef0123456789abcdef -USER \"a\"", nullptr, 1},
        {"-DEMO -K0123", nullptr, 0},
    };
    for (const auto& c : cases) {
        boxes.seen.clear();
        auto app = Prepared(c.line);
        EXPECT_EQ(app->m_bEncryptionOn, c.on) << c.line;
        if (c.message != nullptr) {
            ASSERT_EQ(boxes.seen.size(), 1u) << c.line;
            EXPECT_EQ(boxes.seen[0].text, c.message);
            EXPECT_EQ(boxes.seen[0].caption, "Error");
        } else {
            EXPECT_TRUE(boxes.seen.empty()) << c.line;
        }
    }
}

// An option counts where an option can stand (at the start of the line or after a blank,
// outside quotes), never inside the value of another: a label or a user name holding "-K",
// "-RC" or the demo keyword sets no key, no retry count, no demo.
TEST_F(CommandLineTest, OptionsCountOnlyWhereAnOptionCanStand) {
    struct StandCase {
        const char* line;
        const char* caption;
        const char* user;
        BYTE live;
        int retries;
    };
    const StandCase cases[] = {
        {R"(-IP 1.2.3.4 -LABEL "bench -K1234")", "BENCH -K1234", "", 1, -1},
        {R"(-IP 1.2.3.4 -USER "bob-K0123456789abcdef0123456789abcdef")", "",
         "bob-K0123456789abcdef0123456789abcdef", 1, -1},
        {R"(-IP 1.2.3.4 -LABEL "-DEMO")", "-DEMO", "", 1, -1},
        {R"(-IP 1.2.3.4 -LABEL "x -RC 4" -RT 2000)", "X -RC 4", "", 1, -1},
        {R"(-IP 1.2.3.4 -RC 4 -LABEL "a")", "A", "", 1, 4},
    };
    for (const auto& c : cases) {
        boxes.seen.clear();
        auto app = Prepared(c.line);
        EXPECT_TRUE(boxes.seen.empty()) << c.line;
        EXPECT_EQ(app->m_strEncryptionKey, "") << c.line;
        EXPECT_EQ(app->m_bEncryptionOn, 0) << c.line;
        EXPECT_EQ(app->m_strCaption, c.caption) << c.line;
        EXPECT_EQ(app->Connection()->m_userName, c.user) << c.line;
        EXPECT_EQ(app->LiveUnit(), c.live) << c.line;
        EXPECT_EQ(app->m_nRetries, c.retries) << c.line;
    }
}

// Once parsed, the copies of the command line that the application keeps for the run hold
// neither the password nor the key; the connection has them, and the other options stay.
TEST_F(CommandLineTest, TheKeptCommandLineHoldsNeitherPasswordNorKey) {
    const std::string line =
        R"(-IP 1.2.3.4 -USER "alice" -PWD "Hunter2" -K0123456789abcdef0123456789abcdef -RC 3)";
    auto app = Prepared(line);
    EXPECT_EQ(app->Connection()->m_userName, "alice");
    EXPECT_EQ(app->Connection()->m_password, "Hunter2");
    EXPECT_EQ(app->m_bEncryptionOn, 1);
    const std::string kept = app->CommandLine();
    EXPECT_EQ(kept.size(), line.size());
    EXPECT_EQ(kept.find("HUNTER2"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("0123456789ABCDEF"), std::string::npos) << kept;
    EXPECT_NE(kept.find(R"(-USER "ALICE")"), std::string::npos) << kept;
    EXPECT_NE(kept.find("-RC 3"), std::string::npos) << kept;
    std::string joined = R"(-pwd "a b" -K00ff -RC 2 -PWDglued -LABEL "-K keep")";
    app::BlankSecretValues(joined);
    EXPECT_EQ(joined, R"(-pwd "   " -K     -RC 2 -PWD      -LABEL "-K keep")");
}

// A quote inside a value is one of its characters: the password after it is found, taken and
// left out of the kept lines, from the arguments as the program has them and from the joined
// line alone.
TEST_F(CommandLineTest, AQuoteInAValueHidesNeitherThePasswordNorTheOptionsAfterIt) {
    struct Case {
        std::vector<std::string> arguments;
        std::string user;
    };
    const Case cases[] = {
        {{"-IP", "1.2.3.4", "-USER", "a\"b", "-PWD", "Hunter2", "-RC", "3"}, "a\"b"},
        {{"-IP", "1.2.3.4", "-USER", "\"", "-PWD", "Hunter2", "-RC", "3"}, "\""},
        {{"-IP", "1.2.3.4", "-LABEL", "x\"y", "-USER", "ann", "-PWD", "Hunter2", "-RC", "3"},
         "ann"},
        // Through the arguments a value is whole, whatever it holds.
        {{"-IP", "1.2.3.4", "-USER", "b\" -PWD \"evil", "-PWD", "Hunter2", "-RC", "3"},
         "b\" -PWD \"evil"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv;
        for (const std::string& argument : c.arguments) {
            argv.push_back(argument.c_str());
        }
        const std::string line = app::BuildCommandLine(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(line);
        auto app = std::make_unique<CTravik200App>(line);
        app->SetArguments(c.arguments);
        ASSERT_TRUE(app->Prepare());
        EXPECT_EQ(app->Connection()->m_userName, c.user);
        EXPECT_EQ(app->Connection()->m_password, "Hunter2");
        EXPECT_EQ(app->Connection()->GetRetries(), 3);
        const std::string kept = app->CommandLine();
        EXPECT_EQ(kept.find("HUNTER2"), std::string::npos) << kept;
        EXPECT_NE(kept.find("-RC 3"), std::string::npos) << kept;
    }
    // The joined line alone (no arguments kept) reads the same.
    auto app = Prepared(R"(-IP 1.2.3.4 -USER "a"b" -PWD "Hunter2" -RC 3)");
    EXPECT_EQ(app->Connection()->m_userName, "a\"b");
    EXPECT_EQ(app->Connection()->m_password, "Hunter2");
    EXPECT_EQ(app->CommandLine().find("HUNTER2"), std::string::npos) << app->CommandLine();
    std::string joined = R"(-USER "a"b" -PWD "secret" -K00ff)";
    app::BlankSecretValues(joined);
    EXPECT_EQ(joined, R"(-USER "a"b" -PWD "      " -K    )");
}

// A value's own quotes, through the arguments, neither hide the options after it (the key) nor
// stand as options of their own: the run reads what it reads without that value's quotes.
TEST_F(CommandLineTest, AQuoteInAValueNeitherHidesTheKeyNorMakesUpOptions) {
    const std::string key = "-K0x0123456789abcdef0123456789abcdef";
    struct Case {
        std::vector<std::string> arguments;
        std::string caption;
    };
    const Case cases[] = {
        {{"-IP", "1.2.3.4", "-USER", "x\" ", key}, ""},
        {{"-IP", "1.2.3.4", "-LABEL", "x\" ", key}, "X\" "},
        {{"-IP", "1.2.3.4", "-LABEL", "x\" -RC 4 -IP 6.6.6.6 \"y", key},
         "X\" -RC 4 -IP 6.6.6.6 \"Y"},
        {{"-IP", "1.2.3.4", "-USER", "\"a", "-LABEL", "b\"", key}, "B\""},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv;
        for (const std::string& argument : c.arguments) {
            argv.push_back(argument.c_str());
        }
        const std::string line = app::BuildCommandLine(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(line);
        auto app = std::make_unique<CTravik200App>(line);
        app->SetArguments(c.arguments);
        ASSERT_TRUE(app->Prepare());
        EXPECT_EQ(app->m_bEncryptionOn, 1);
        EXPECT_EQ(app->Connection()->m_ipAddress, "1.2.3.4");
        // No -RC of its own: the connection keeps its setup.
        EXPECT_EQ(app->Connection()->GetRetries(), -1);
        EXPECT_EQ(app->m_strCaption, c.caption);
        EXPECT_EQ(app->CommandLine().find("0123456789ABCDEF"), std::string::npos)
            << app->CommandLine();
        SetPayloadEncryptionAPI(0);
    }
}

// A key given as the argument after "-K" (blanked in the process's arguments as a secret) does
// not stay in the kept copies of the line either; the options after it do.
TEST_F(CommandLineTest, AKeyGivenApartFromItsOptionIsNotKept) {
    auto app = Prepared("-IP 1.2.3.4 -k 0x0123456789abcdef0123456789abcdef -RC 3");
    const std::string kept = app->CommandLine();
    EXPECT_EQ(kept.find("0123456789ABCDEF"), std::string::npos) << kept;
    EXPECT_NE(kept.find("-RC 3"), std::string::npos) << kept;
    struct ApartCase {
        const char* line;
        const char* blanked;
    };
    const ApartCase cases[] = {
        {"-K 00ff -RC 2", "-K      -RC 2"},
        {"-k   00ff", "-k       "},
        {"-K -RC 2", "-K -RC 2"},
        {"-K /NOSHELL", "-K /NOSHELL"},
        {"-K", "-K"},
        {R"(-LABEL "-K 00ff")", R"(-LABEL "-K 00ff")"},
    };
    for (const auto& c : cases) {
        std::string joined = c.line;
        app::BlankSecretValues(joined);
        EXPECT_EQ(joined, c.blanked) << c.line;
    }
}

// A data folder that another user owns or others can write in may hold a planted registry or
// scripts: the start-up refuses it with one message naming it, before it reads or makes
// anything there.
TEST_F(CommandLineTest, ADataFolderOthersCouldHavePlantedFilesInIsRefused) {
    namespace fs = std::filesystem;
    const std::string home = m_home.Path();
    const std::string config = home + "/config";
    struct FolderCase {
        std::string folder;
        mode_t mode;
        uid_t owner; // the test's own user when it is the same as geteuid()
        gid_t group; // (gid_t)-1: left as made
        std::string cause;
    };
    const gid_t asMade = static_cast<gid_t>(-1);
    std::vector<FolderCase> cases = {
        {home, 0777, ::geteuid(), asMade, "other users can write in it (mode 0777)"},
        {config, 0722, ::geteuid(), asMade, "other users can write in it (mode 0722)"},
    };
    if (::geteuid() == 0) {
        // A group that other users share (nogroup) may write in it.
        cases.push_back(
            {home, 0770, ::geteuid(), 65534, "other users can write in it (mode 0770)"});
        cases.push_back({home, 0700, 65534, asMade, "it belongs to another user (user id 65534)"});
    }
    for (const auto& c : cases) {
        fs::create_directories(config);
        ASSERT_EQ(::chmod(c.folder.c_str(), c.mode), 0);
        ASSERT_EQ(::chown(c.folder.c_str(), c.owner, c.group), 0);
        boxes.seen.clear();
        auto app = Prepared("-DEMO", false);
        EXPECT_EQ(boxes.Texts(),
                  std::vector<std::string>{"The folder " + c.folder +
                                           " cannot be used: " + c.cause +
                                           ". The SUI ends without reading or changing anything "
                                           "there."})
            << c.cause;
        EXPECT_EQ(app->ExitCode(), 1);
        app.reset();
        ASSERT_EQ(::chown(c.folder.c_str(), ::geteuid(), ::getegid()), 0);
        ASSERT_EQ(::chmod(c.folder.c_str(), 0700), 0);
        // Nothing was made: no lock, no settings, no other folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 1)
            << c.cause;
        EXPECT_TRUE(fs::is_empty(config)) << c.cause;
    }
    // A folder of the user's own with no write for others is used.
    boxes.seen.clear();
    Prepared("-DEMO");
    EXPECT_TRUE(boxes.seen.empty());
}

// Where each user has a private group (the user's name, no other member), umask 002 is the usual
// default and a folder or file made by hand is group-writable: nobody else can write in it, so
// it is used. $SUI_HOME, its config folder and a registry copied in by hand, all mode 0775/0664.
TEST_F(CommandLineTest, AFolderWritableOnlyByTheUsersPrivateGroupIsUsed) {
    namespace fs = std::filesystem;
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const std::string name = user->pw_name;
    const gid_t own = user->pw_gid;
    const struct group* entry = ::getgrgid(own);
    if (entry == nullptr || name != entry->gr_name) {
        GTEST_SKIP() << "the user's primary group is not a private group of the user's name";
    }
    const std::string home = m_home.Path();
    const std::string config = home + "/config";
    fs::create_directories(config);
    {
        // The program's own registry, copied in by hand.
        auto app = Prepared("-DEMO");
    }
    ASSERT_TRUE(fs::exists(config + "/registry"));
    for (const auto& [path, mode] :
         {std::pair{home, 0775}, std::pair{config, 0775}, std::pair{config + "/registry", 0664}}) {
        ASSERT_EQ(::chown(path.c_str(), ::geteuid(), own), 0) << path;
        ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(mode)), 0) << path;
    }
    boxes.seen.clear();
    // Prepared() expects the start-up to go on.
    Prepared("-DEMO");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

TEST_F(CommandLineTest, ShellFormsAreAcceptedOrRefusedAsAWhole) {
    struct ShellCase {
        const char* line;
        bool accepted;
        const char* caption;
        int appId;
        BYTE unit;
        BYTE slot;
        BYTE moduleType;
    };
    const ShellCase cases[] = {
        {"TLV-200 /TELVANO:5 /URL:1.2.3.4", true, "TLV-200(10)", 5, 3, 4, 1},
        {"TLV-200E /TORVEXALIMUN:8 /URL:1.2.7.9", true, "TLV-200E(9)", 8, 7, 9, 1},
        {"TRX-100 /TORVEXALIMUN:7 /URL:1.2.3.6", true, "TRX-100(6)", 7, 3, 6, 2},
        {"TLV-200 /TELVANO:5 /URL:1.2.3", false, "", 9999, 0, 0, 0},
        {"TLV-200 /TELVANO:0 /URL:1.2.3.4", false, "", 9999, 0, 0, 0},
        {"TLV-200 /URL:1.2.3.4", false, "", 9999, 0, 0, 0},
        {"/TELVANO:5 /URL:1.2.3.4", false, "", 9999, 0, 0, 0},
        // A number too big to read is missing, not wrapped round to another unit or slot.
        {"TLV-200 /TELVANO:5 /URL:1.2.4294967299.4", false, "", 9999, 0, 0, 0},
        {"TLV-200 /TELVANO:5 /URL:1.2.3.99999999999999999999", false, "", 9999, 0, 0, 0},
    };
    for (const auto& c : cases) {
        boxes.seen.clear();
        auto app = Prepared(c.line, c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(boxes.seen.size(), 1u) << c.line;
            EXPECT_EQ(boxes.seen[0].text,
                      "Invalid command line.The SUI must be started with a valid command line.");
            continue;
        }
        EXPECT_EQ(app->m_strCaption, c.caption) << c.line;
        EXPECT_EQ(app->m_nAppId, c.appId);
        EXPECT_EQ(app->Connection()->m_unitId, c.unit);
        EXPECT_EQ(app->Connection()->m_slotId, c.slot);
        EXPECT_EQ(app->ModuleType(), c.moduleType);
        EXPECT_EQ(app->Connection()->m_type, RkConnection::kTypeEthernet);
        EXPECT_EQ(app->Connection()->m_ipAddress, "127.0.0.1");
    }
}

TEST_F(CommandLineTest, AnIpWordThatIsNoAddressEndsTheProgram) {
    // A number too big for an int once wrapped round to another host (4294967306 to 10).
    for (const char* line : {"-IP 1.2.3.999", "-IP host.example", "-IP", "-IP 4294967306.0.0.1",
                             "-IP 4294967297.1.1.1", "-IP 1.1.1.99999999999999999999"}) {
        boxes.seen.clear();
        auto app = Prepared(line, std::string(line) == "-IP");
        if (std::string(line) == "-IP") {
            EXPECT_EQ(app->Connection()->m_ipAddress, "0.0.0.0");
            continue;
        }
        ASSERT_EQ(boxes.seen.size(), 1u) << line;
        EXPECT_EQ(boxes.seen[0].text, "Invalid ip address specified on command line");
        EXPECT_EQ(boxes.seen[0].caption, "Error");
    }
}

// A UDP port the link cannot use ends the program with the invalid-line message, as an address
// that does not parse does; one in range reaches the connection as it was written.
TEST_F(CommandLineTest, AUdpPortOutsideItsRangeEndsTheProgram) {
    const struct {
        const char* line;
        bool accepted;
        DWORD port;
    } cases[] = {
        {"-IP 1.2.3.4 -UDPPORT 47000", true, 47000},
        {"-IP 1.2.3.4 -UDPPORT    1 -UNITID 3", true, 1},
        {"-IP 1.2.3.4 -udpport65535", true, 65535},
        // Port 0 takes the port of the registry setup.
        {"-IP 1.2.3.4 -UDPPORT 0", true, 0},
        {"-IP 1.2.3.4 -UDPPORT 000 -UNITID 3", true, 0},
        {"-IP 1.2.3.4 -UDPPORT 112947", false, 0},
        {"-IP 1.2.3.4 -UDPPORT 65536", false, 0},
        {"-IP 1.2.3.4 -UDPPORT -18125", false, 0},
        {"-IP 1.2.3.4 -UDPPORT junk", false, 0},
        {"-IP 1.2.3.4 -UDPPORT 470x0", false, 0},
        {"-IP 1.2.3.4 -UDPPORT", false, 0},
        {"-IP 1.2.3.4 -UDPPORT 0000047000", true, 47000},
        {"-IP 1.2.3.4 -UDPPORT 99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        boxes.seen.clear();
        auto app = Prepared(c.line, c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(boxes.seen.empty()) << c.line;
            EXPECT_EQ(app->Connection()->m_udpPort, c.port) << c.line;
            continue;
        }
        ASSERT_EQ(boxes.seen.size(), 1u) << c.line;
        EXPECT_EQ(boxes.seen[0].text,
                  "Invalid command line.The SUI must be started with a valid command line.");
        EXPECT_EQ(app->ExitCode(), 1) << c.line;
    }
    // A bad address and a bad port: one message, the address's.
    boxes.seen.clear();
    Prepared("-IP 1.2.3.999 -UDPPORT 112947", false);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Invalid ip address specified on command line");
}

TEST_F(CommandLineTest, RunAppIdCountsOnlyInShellMode) {
    EXPECT_EQ(Prepared("-IP 1.2.3.4 /RUNAPPID:77")->m_nRunAppId, 77);
    auto noShell = Prepared("-IP 1.2.3.4 /RUNAPPID:77 /NOSHELL");
    EXPECT_EQ(noShell->m_bShellMode, 0);
    EXPECT_EQ(noShell->m_nRunAppId, 0);
}

TEST_F(CommandLineTest, AncShowsTheHelpListAndParsingGoesOn) {
    int rows = 0;
    std::string firstOption;
    std::vector<std::string> options;
    ui::test::OnNextModal([&](CDialog& dialog) {
        EXPECT_EQ(dialog.TemplateId(), CCmdLineDlg::IDD);
        auto& list = dialog.Control<CListCtrl>(CCmdLineDlg::IDC_LIST);
        rows = list.GetItemCount();
        firstOption = list.GetItemText(0, 0);
        for (int row = 0; row < rows; ++row) {
            options.push_back(list.GetItemText(row, 0));
        }
        // Black text on the dialog colour, with grid lines.
        QWidget* widget = list.Widget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->palette().color(QPalette::Base), ui::ToQColor(0xDAC9BE));
        EXPECT_EQ(widget->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_TRUE(list.GetGridLines());
        EXPECT_EQ(dialog.GetDlgItemText(CCmdLineDlg::IDC_SUBTITLE), "SUI command line parameters:");
        ui::test::PressKey(dialog, VK_ESCAPE);
        EXPECT_TRUE(dialog.IsModalRunning());
        EXPECT_TRUE(ui::test::Click(dialog, CCmdLineDlg::IDC_CLOSE));
    });
    auto app = Prepared("-ANC -IP 10.0.0.1");
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    EXPECT_EQ(rows, 21);
    EXPECT_EQ(firstOption, "-anc");
    const std::vector<std::string> listed = {
        "-anc",    "-version",        "-ethernet",        "-slip",
        "-zelk",   "-allowaltf4",     "-silent",          "-commlogger",
        "-ip<ip>", "-rc<number>",     "-rt<number>",      "-k<Hexa number>",
        "-login",  "-user<UserName>", "-pwd<MyPassword>", "-move",
        "-remote", "-topmost",        "-label \"label\"", "-pollingperiod<n>",
        "-demo"};
    EXPECT_EQ(options, listed);
    EXPECT_EQ(app->Connection()->m_ipAddress, "10.0.0.1");
}

// -ANC on its own makes no valid line: it is refused with the invalid-line message, as any
// other line that passes neither form, and no option list is shown.
TEST_F(CommandLineTest, AncAloneIsARefusedLine) {
    for (const char* line : {"-ANC", "-NOSUCHOPTION", "-ANC -NOSUCHOPTION"}) {
        boxes.seen.clear();
        ui::test::TakeModalLog();
        auto refused = Prepared(line, false);
        EXPECT_EQ(ui::test::TakeModalLog(), "") << line << ": no option list";
        ASSERT_EQ(boxes.seen.size(), 1u) << line;
        EXPECT_EQ(boxes.seen[0].text,
                  "Invalid command line.The SUI must be started with a valid command line.");
        EXPECT_EQ(refused->ExitCode(), 1) << line;
    }
}

// The demo keyword's row of the help list tells the demo module's rates: it is telecom only, so
// no Ethernet rate is promised.
TEST_F(CommandLineTest, AncListsTheDemoWithItsTelecomRatesOnly) {
    std::string demoRow;
    ui::test::OnNextModal([&](CDialog& dialog) {
        auto& list = dialog.Control<CListCtrl>(CCmdLineDlg::IDC_LIST);
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (list.GetItemText(row, 0) == "-demo") {
                demoRow = list.GetItemText(row, 1);
            }
        }
        EXPECT_TRUE(ui::test::Click(dialog, CCmdLineDlg::IDC_CLOSE));
    });
    auto app = Prepared("-ANC -DEMO");
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    EXPECT_EQ(demoRow, "Demo mode: TLV-200, SONET/SDH and PDH rates.");
    EXPECT_EQ(demoRow.find("Ethernet"), std::string::npos);
    // The demo module it describes: telecom only.
    EXPECT_EQ(app->ModuleBlock()[6], 1);
}

TEST(CommandLineRebuildTest, ArgumentsAreJoinedAndQuotedWhereTheParsersNeedIt) {
    struct RebuildCase {
        std::vector<const char*> argv;
        const char* line;
    };
    const RebuildCase cases[] = {
        {{}, ""},
        {{"-IP", "10.0.0.1", "-UDPPORT", "4000"}, "-IP 10.0.0.1 -UDPPORT 4000"},
        {{"-user", "Alice", "-PWD", "pw"}, R"(-user "Alice" -PWD "pw")"},
        {{"-LABEL", "bench 4"}, R"(-LABEL "bench 4")"},
        {{"-LABEL", "\"x\""}, R"(-LABEL "x")"},
        {{"my file"}, R"("my file")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::BuildCommandLine(static_cast<int>(c.argv.size()), c.argv.data()), c.line);
    }
}

TEST(CommandLineRebuildTest, SecretValuesAreBlankedInTheArgumentMemory) {
    char a0[] = "-IP";
    char a1[] = "1.2.3.4";
    char a2[] = "-PWD";
    char a3[] = "hunter2";
    char a4[] = "-k0123456789abcdef0123456789abcdef";
    char a5[] = "-USER";
    char a6[] = "bob";
    char* argv[] = {a0, a1, a2, a3, a4, a5, a6};
    app::BlankSecretArguments(7, argv);
    EXPECT_STREQ(a1, "1.2.3.4");
    EXPECT_STREQ(a3, "       ");
    EXPECT_EQ(std::string(a4).substr(0, 2), "-k");
    EXPECT_EQ(std::string(a4).find_first_not_of(' ', 2), std::string::npos);
    EXPECT_STREQ(a6, "bob");
}

// An argument that holds "-K" or "-PWD" inside the value of another option (a label, a user
// name) is that value, not an option: it keeps every character.
TEST(CommandLineRebuildTest, ValuesOfOtherOptionsAreNeverBlanked) {
    char a0[] = "-LABEL";
    char a1[] = "bench -K1234";
    char a2[] = "-user";
    char a3[] = "bob-Kfoo";
    char a4[] = "-USER";
    char a5[] = "-PWDish";
    char a6[] = "-pwd";
    char a7[] = "pw";
    char a8[] = "-K";
    char a9[] = "0123";
    char* argv[] = {a0, a1, a2, a3, a4, a5, a6, a7, a8, a9};
    app::BlankSecretArguments(10, argv);
    EXPECT_STREQ(a1, "bench -K1234");
    EXPECT_STREQ(a3, "bob-Kfoo");
    EXPECT_STREQ(a5, "-PWDish");
    EXPECT_STREQ(a7, "  ");
    EXPECT_STREQ(a9, "    ");
}

class CommandLineProcessTest : public sui::test::TempHomeTest {};

TEST_F(CommandLineProcessTest, ARunningSuiDoesNotShowThePasswordOrTheKey) {
    platform::Process process;
    ASSERT_EQ(
        process.Start(SUI_EXE, {"-DEMO", "-PWD", "hunter2", "-K0123456789abcdef0123456789abcdef"}),
        0u);
    std::string cmdline;
    const bool blanked = sui::test::Eventually([&] {
        std::ifstream file("/proc/" + std::to_string(process.Pid()) + "/cmdline");
        cmdline.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return cmdline.find("hunter2") == std::string::npos &&
               cmdline.find("0123456789abcdef") == std::string::npos &&
               cmdline.find("-DEMO") != std::string::npos;
    });
    process.Terminate();
    EXPECT_TRUE(blanked) << cmdline;
}

// The program itself reads its options from its arguments: a user name ending in a quote and a
// blank does not hide the key after it, whose length is then refused with its message.
TEST_F(CommandLineProcessTest, AQuoteInTheUserNameDoesNotHideTheKeyOfARunningSui) {
    const std::string shots = m_home.Path() + "/shots";
    const char* old = std::getenv("SUI_SHOTS");
    const std::string kept = old != nullptr ? old : "";
    ::setenv("SUI_SHOTS", shots.c_str(), 1);
    platform::Process process;
    const auto started = process.Start(
        SUI_EXE, {"-IP", "127.0.0.1", "-UDPPORT", "47611", "-USER", "x\" ", "-K0x1234"});
    if (old != nullptr) {
        ::setenv("SUI_SHOTS", kept.c_str(), 1);
    } else {
        ::unsetenv("SUI_SHOTS");
    }
    ASSERT_EQ(started, 0u);
    const std::string first = shots + "/messagebox-1.txt";
    std::string text;
    const bool told = sui::test::Eventually([&] {
        std::ifstream file(first);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return !text.empty();
    });
    process.Terminate();
    ASSERT_TRUE(told);
    EXPECT_EQ(text, "Encryption key must have 128 bits (32 characters hex.)");
}

} // namespace command_line_test
