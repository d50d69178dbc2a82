// Opening and closing the connection against a scripted connection and the recording request
// stand-in; following the link when it drops and comes back.

#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Inventory.h"
#include "src/data/Logger.h"
#include "src/data/UdsInventoryService.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <array>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace uds_open_connection_test {

using uds::Request;

// Answers from its public fields and logs each action as text in steps, so a test can check both
// the result of an opening and the order of the calls behind it.
class ScriptedConnection final : public uds::Connection {
public:
    SessionHandle* Session() const override { return session; }
    // Needs a session as well as the online byte. The byte starts at 1, so before opening
    // OnlineByte already says 1 while Online is still false.
    bool Online() const override { return session != nullptr && online != 0; }
    BYTE OnlineByte() const override { return online; }
    BYTE LinkByte() const override { return linkByte; }
    bool EncryptionOn() const override { return encryption; }
    void ApplySettings() override { steps.push_back("settings"); }
    bool NeedsLinkLayer() const override { return unit; }
    int Open(DWORD mask) override {
        steps.push_back("open " + std::to_string(mask));
        // A mask without a scripted result opens successfully with 0. The count test comes first
        // so that looking up a mask does not add an entry to the map.
        const int result = openResults.count(mask) != 0 ? openResults[mask] : 0;
        if (mask == uds::kSessionLayers && result == 0 && sessionOnOpen) {
            // A marker that is compared with null here and never dereferenced. It appears only
            // after the session layers opened with 0, and sessionOnOpen = false plays a link that
            // opens without giving a session.
            session = reinterpret_cast<SessionHandle*>(0x2000);
        }
        return result;
    }
    int Close(DWORD mask, bool) override {
        steps.push_back("close " + std::to_string(mask));
        return 0;
    }
    int RequestPower() override {
        steps.push_back("power");
        return power;
    }
    // Also sets the online byte to 0, so a test that opens again after this has to set it back to
    // 1.
    void ClearSession() override {
        steps.push_back("clear");
        session = nullptr;
        online = 0;
    }
    void SetStatusCallback(StatusCallback callback, void* context) override {
        statusCallback = callback;
        statusContext = context;
    }
    void ClearStatusCallback() override { statusCallback = nullptr; }

    SessionHandle* session = nullptr;
    BYTE online = 1;
    BYTE linkByte = 0;
    bool encryption = false;
    bool unit = false;
    bool sessionOnOpen = true;
    int power = 1;
    std::map<DWORD, int> openResults;
    std::vector<std::string> steps;
    StatusCallback statusCallback = nullptr;
    void* statusContext = nullptr;
};

class UdsOpenConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        uds.SetRequestTable(requests.Table());
        uds.SetReceiveBuffer(&connection);
    }
    void TearDown() override {
        // Ends polling and the session while the scripted connection is still attached. Detaching
        // first would leave the closing nothing to work with.
        uds.CloseConnection();
        uds.DetachConnection();
        // The dispatcher registered itself with every family: later tests start without it.
        CUDSDispatcher::DestroyInstance();
    }

    // Builds the 229-byte information record with its flags from byte 6 on, one per record id. Id
    // 7 sets byte 13, and id 222 sets byte 228, the last one, so a larger id would write past the
    // end.
    std::vector<BYTE> TargetInfo(std::initializer_list<WORD> polled) {
        std::vector<BYTE> info(229, 0);
        for (WORD id : polled) {
            info[6 + id] = 1;
        }
        return info;
    }

    ScriptedConnection connection;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
};

TEST_F(UdsOpenConnectionTest, OfflineOpeningAnswersOneAndPollsNothing) {
    // With the online byte at 0 the opening succeeds without touching the connection: not even the
    // settings step is logged, and neither the inventory nor the object manager is created.
    connection.online = 0;
    EXPECT_EQ(uds.OpenConnection(), 1);
    EXPECT_TRUE(connection.steps.empty());
    EXPECT_EQ(uds.AllPushed(), 1);
    EXPECT_FALSE(uds.PollingRunning());
    EXPECT_EQ(uds.GetInventory(), nullptr);
    EXPECT_EQ(uds.GetObjectManager(), nullptr);
    EXPECT_TRUE(requests.Calls().empty());
}

TEST_F(UdsOpenConnectionTest, KeptBlocksAndConnectionFactsWithoutAConnection) {
    // A second object that never gets a connection, used to show that these getters report failure
    // or zero instead of needing one.
    CUpdateDataStruct alone;
    BYTE ack = 9;
    DWORD retries = 9;
    DWORD timeout = 9;
    EXPECT_FALSE(alone.GetConnectionInfo(ack, retries, timeout));
    EXPECT_EQ(alone.GetConnectionStateWord(), 0u);
    DWORD outages[3] = {};
    EXPECT_FALSE(alone.GetPendingRequests(outages, 3));

    std::array<BYTE, CUpdateDataStruct::kVersionWordsSize> words{};
    // A few distinct bytes near both ends show that the blocks are copied over their length and
    // not only at the start.
    words[6] = 2;
    words[75] = 7;
    alone.SetCachedVersionWords(words.data());
    std::array<BYTE, CUpdateDataStruct::kTargetInfoTextSize> texts{};
    texts[0] = 'A';
    texts[239] = 'Z';
    alone.SetCachedTargetInfo(texts.data());
    std::array<BYTE, CUpdateDataStruct::kVersionWordsSize> wordsBack{};
    alone.GetCachedVersionWords(wordsBack.data());
    EXPECT_EQ(wordsBack, words);
    std::array<BYTE, CUpdateDataStruct::kTargetInfoTextSize> textsBack{};
    alone.GetCachedTargetInfo(textsBack.data());
    EXPECT_EQ(textsBack, texts);
    alone.InitRecordDefaults();
    alone.GetCachedVersionWords(wordsBack.data());
    EXPECT_EQ(wordsBack, words) << "no record default touches them";
}

TEST_F(UdsOpenConnectionTest, LinkFailuresGiveTheirStatus) {
    struct Case {
        const char* name;
        bool unit;
        int unitOpen;
        int power;
        int sessionOpen;
        BYTE linkByte;
        bool sessionOnOpen;
        BYTE result;
        const char* lastStep;
    };
    // Mask 19 opens the unit layers and 111 the session layers. For "power refused", opening 19
    // gives 0, the power request answers 0, so 19 is closed again and the result is 15. A session
    // result of 2 gives 14 on link 1 but 12 on link 0. When opening works but yields no session,
    // the last step is the clearing.
    const Case cases[] = {
        {"unit link answers -1", true, -1, 1, 0, 0, true, 16, "open 19"},
        {"unit link answers otherwise", true, 4, 1, 0, 0, true, 12, "open 19"},
        {"power request not sent", true, 0, -1, 0, 0, true, 16, "close 19"},
        {"power refused", true, 0, 0, 0, 0, true, 15, "close 19"},
        {"session layers 2 on link 1", false, 0, 1, 2, 1, true, 14, "open 111"},
        {"session layers 2 on link 0", false, 0, 1, 2, 0, true, 12, "open 111"},
        {"session layers other", false, 0, 1, 5, 2, true, 12, "open 111"},
        {"no session after opening, link 2", false, 0, 1, 0, 2, false, 14, "clear"},
        {"no session after opening, link 0", false, 0, 1, 0, 0, false, 12, "clear"},
    };
    for (const Case& c : cases) {
        connection.steps.clear();
        // Each row has to start without a session and with the online byte at 1, because a row
        // ending in the clearing leaves that byte at 0 and the next opening would count as
        // offline.
        connection.session = nullptr;
        connection.online = 1;
        connection.unit = c.unit;
        connection.openResults = {{uds::kUnitLayers, c.unitOpen},
                                  {uds::kSessionLayers, c.sessionOpen}};
        connection.power = c.power;
        connection.linkByte = c.linkByte;
        connection.sessionOnOpen = c.sessionOnOpen;
        EXPECT_EQ(uds.OpenConnection(), c.result) << c.name;
        ASSERT_FALSE(connection.steps.empty()) << c.name;
        // Settings are applied before any layer is opened, in each of the failing cases too.
        EXPECT_EQ(connection.steps.front(), "settings") << c.name;
        EXPECT_EQ(connection.steps.back(), c.lastStep) << c.name;
        EXPECT_FALSE(uds.PollingRunning()) << c.name;
    }
}

TEST_F(UdsOpenConnectionTest, CheckResultsBecomeTheOpeningsResult) {
    struct Case {
        BYTE encryption;
        bool encryptionOn;
        BYTE version;
        BYTE result;
        bool versionAsked;
    };
    // Encryption answers 1, 8 and 9 lead on to the version check, whose answer is then the result:
    // 9 followed by 8 gives 8. Answer 3 goes on only while encryption is off; with it on, the
    // result is 11 and no version is asked. The other answers shown are returned as they are.
    const Case cases[] = {
        {1, false, 1, 1, true},    {8, false, 1, 1, true},  {9, false, 8, 8, true},
        {3, false, 1, 1, true},    {3, true, 1, 11, false}, {10, false, 1, 10, false},
        {11, false, 1, 11, false}, {2, false, 1, 2, false}, {4, false, 1, 4, false},
        {1, false, 12, 12, true},
    };
    for (const Case& c : cases) {
        // Closing and dropping the session makes the next opening a first one again, and clearing
        // the requests makes the counts below belong to this row.
        uds.CloseConnection();
        requests.Clear();
        connection.session = nullptr;
        connection.encryption = c.encryptionOn;
        requests.Script(Request::ValidateTargetEncryptionAPI, c.encryption);
        requests.Script(Request::GetAPIVersionAPI, c.version);
        EXPECT_EQ(uds.OpenConnection(), c.result) << int{c.encryption} << " " << c.encryptionOn;
        EXPECT_EQ(requests.Count(Request::GetAPIVersionAPI), c.versionAsked ? 1u : 0u);
        // The opening completes whatever the checks said.
        EXPECT_EQ(requests.Count(Request::TargetTargetInfoCmd0bAPI), 1u);
    }
}

TEST_F(UdsOpenConnectionTest, TargetInformationDecidesWhatIsPolled) {
    // No flag is set, so every record counts as pushed by the target and polling has no reason to
    // start.
    requests.Script(Request::TargetTargetInfoCmd0bAPI, 1, TargetInfo({}));
    EXPECT_EQ(uds.OpenConnection(), 1);
    EXPECT_EQ(uds.AllPushed(), 1);
    EXPECT_FALSE(uds.PollingRunning());
    uds.CloseConnection();

    connection.session = nullptr;
    // Flags 7 and 222 mark one ordinary id and the last one the record has room for. Channel 8,
    // next to a flagged one, must stay pushed, which would reveal an offset wrong by one.
    requests.Script(Request::TargetTargetInfoCmd0bAPI, 1, TargetInfo({7, 222}));
    EXPECT_EQ(uds.OpenConnection(), 1);
    EXPECT_EQ(uds.AllPushed(), 0);
    EXPECT_EQ(uds.Channel(7).targetPushed, 0);
    EXPECT_EQ(uds.Channel(222).targetPushed, 0);
    EXPECT_EQ(uds.Channel(8).targetPushed, 1);
    EXPECT_TRUE(uds.PollingRunning());
    // Closing ends polling even while a page still polls.
    const DWORD client = uds.GetClientID();
    // The subscription is still in place when the connection closes, so polling must end because
    // of the closing and not for lack of clients. It is removed only after the checks.
    ASSERT_TRUE(uds.Subscribe(client, 7, this, &uds_test::Notifications::Callback, 1000, 1, 1, 0));
    EXPECT_TRUE(uds.CloseConnection());
    EXPECT_FALSE(uds.PollingRunning());
    EXPECT_EQ(connection.steps.back(), "close 111");
    uds.UnsubscribeClient(client, 7);
}

TEST_F(UdsOpenConnectionTest, TheMustBePolledFlagsCountWhateverTheirReadAnswers) {
    // A newer information record (8) or a short one (9) still names what must be polled; a read
    // the unit never answered leaves the cleared record, which names nothing.
    struct Case {
        BYTE status;
        BYTE pushed;
    };
    const Case cases[] = {{1, 0}, {8, 0}, {9, 0}, {2, 1}};
    for (const Case& c : cases) {
        // A fresh pair for each row keeps the pushed flags of one row out of the next. The
        // connection is declared first, so it outlives the object that points to it.
        ScriptedConnection unit;
        CUpdateDataStruct opened;
        opened.SetRequestTable(requests.Table());
        opened.SetReceiveBuffer(&unit);
        // Rows 1, 8 and 9 expect channel 7 to be polled, so byte 13 of the record has to arrive
        // along with the status. In row 2 the flag must not take effect.
        if (c.status == 2) {
            requests.Script(Request::TargetTargetInfoCmd0bAPI, c.status, TargetInfo({7}));
        } else {
            requests.ScriptFilled(Request::TargetTargetInfoCmd0bAPI, c.status, TargetInfo({7}));
        }
        opened.OpenConnection();
        EXPECT_EQ(opened.Channel(7).targetPushed, c.pushed) << int{c.status};
        EXPECT_EQ(opened.AllPushed(), c.pushed) << int{c.status};
        EXPECT_EQ(opened.PollingRunning(), c.pushed == 0) << int{c.status};
        opened.CloseConnection();
    }
}

TEST_F(UdsOpenConnectionTest, ASecondOpeningSkipsTheLinkSteps) {
    EXPECT_EQ(uds.OpenConnection(), 1);
    // The log of the first opening is the measure: an unchanged length means the second one
    // neither applied settings nor opened a layer. The dispatcher likewise still has one binding,
    // not two.
    const std::size_t steps = connection.steps.size();
    EXPECT_EQ(uds.OpenConnection(), 1);
    EXPECT_EQ(connection.steps.size(), steps);
    EXPECT_EQ(CUDSDispatcher::GetInstance()->CountBindings(), 1u);
}

TEST_F(UdsOpenConnectionTest, AReturningLinkIsCheckedAgainstTheStoredTarget) {
    std::string identity = "unit 42";
    std::vector<CUpdateDataStruct::InstalledVersion> versions = {{"base 1.0", 1}, {"pkg 2.0", 2}};
    // Captures by reference, so changing identity or versions later in the test changes what the
    // target seems to report at the next check.
    uds.SetVersionReader([&](std::string& id, auto& list) {
        id = identity;
        list = versions;
        return true;
    });
    uds_test::Notifications notifications;
    uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
    ASSERT_EQ(uds.OpenConnection(), 1);
    ASSERT_NE(connection.statusCallback, nullptr);

    // Status 0 reports the link as dropped and 1 as returned. The data turns invalid at once on
    // the drop and valid again only after the returning target has been checked.
    connection.statusCallback(connection.statusContext, 0);
    EXPECT_EQ(uds.IsValid(), 0);
    notifications.Clear();
    connection.statusCallback(connection.statusContext, 1);
    EXPECT_EQ(uds.IsValid(), 1);
    EXPECT_EQ(uds.Channel(1).valid, 0) << "every record is read again on next use";
    std::vector<DWORD> ids;
    for (const auto& seen : notifications.Seen()) {
        ids.push_back(seen.structId);
    }
    // The sequence after a return is fixed, and 202 comes twice in it. Clearing the list just
    // before the return keeps the drop's own notifications out.
    EXPECT_EQ(ids, (std::vector<DWORD>{165, 171, 166, 202, 202, 38}));

    // One changed package name is enough: the link is up, but the installed versions no longer
    // agree with the stored ones, so the data stays invalid.
    versions[1].name = "pkg 2.1";
    connection.statusCallback(connection.statusContext, 1);
    EXPECT_EQ(uds.IsValid(), 0);
    // A different identity is told apart as well, and IsSameTarget asks the reader anew instead of
    // repeating an earlier answer.
    identity = "unit 43";
    EXPECT_EQ(uds.IsSameTarget(), 0);
}

TEST_F(UdsOpenConnectionTest, LinkSlotsOnlyForTheTestKinds) {
    // Slots are given by kind: 0x13, 0x10 and 0x20 have message entries, while 0x50 and 0x17 get
    // null, so callers must test the pointer. Kinds 0x10 and 0x20 do not share an entry.
    EXPECT_EQ(uds.GetLinkMsgEntry(0x50), nullptr);
    EXPECT_NE(uds.GetLinkMsgEntry(0x13), nullptr);
    EXPECT_EQ(uds.GetLinkMsgEntry(0x17), nullptr);
    EXPECT_NE(uds.GetLinkResultEntry(0x60), nullptr);
    EXPECT_NE(uds.GetLinkMsgEntry(0x10), uds.GetLinkMsgEntry(0x20));
    // Nothing was opened in this test, and the logger state is then -1.
    EXPECT_EQ(uds.GetLoggerState(1), -1);
}

TEST_F(UdsOpenConnectionTest, PathListenerTakesOnePairOnly) {
    int first = 0;
    int second = 0;
    EXPECT_FALSE(uds.RegisterPathListener(nullptr, &first));
    EXPECT_TRUE(uds.RegisterPathListener(&uds_test::Notifications::Callback, &first));
    // The place is taken until the first pair leaves, so a second context is refused even with the
    // same callback. Leaving needs both the callback and the context to match, which keeps one
    // listener from removing another.
    EXPECT_FALSE(uds.RegisterPathListener(&uds_test::Notifications::Callback, &second));
    EXPECT_FALSE(uds.UnregisterPathListener(&uds_test::Notifications::Callback, &second));
    EXPECT_TRUE(uds.UnregisterPathListener(&uds_test::Notifications::Callback, &first));
}

} // namespace uds_open_connection_test
