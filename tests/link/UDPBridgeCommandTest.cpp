/*
 * Drives the bridge command layer from both ends: the tests call its commands as a host would, and
 * a fake transport hands each frame sent to a scripted unit. The unit's reply goes straight back
 * into the layer's receive entry, so most exchanges finish inside the send. Where no reply comes
 * in time, the command runs on a second thread while the test moves a manual clock. The last test
 * turns the roles round and feeds in requests of a peer, reading the layer's answers from a second
 * transport.
 */
#include "src/link/UDPBridgeCommand.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace udp_bridge_command_test {

using linktest::Bytes;

// The unit's end of the command link: answers each request as the test says.
class UnitCommandTest : public testing::Test {
protected:
    // Runs `work` on another thread on a manual clock that moves on until the work ends: for
    // requests that nothing answers in time (answers come within the send), so none can come
    // too late.
    template <class Work> auto WhileTimePasses(Work work) {
        // The clock is put in place before the work starts, so the work's time-outs run on it. The
        // future is declared last and so is destroyed first: its thread has ended before the
        // former clock returns.
        auto clock = std::make_shared<platform::ManualClock>();
        platform::ScopedClock use(clock);
        // Without the async policy the work could be deferred; wait_for would then never report
        // ready and the loop below could not see it end.
        auto result = std::async(std::launch::async, work);
        EXPECT_TRUE(sui::test::AdvanceUntil(
            *clock,
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            100));
        return result.get();
    }

    UnitCommandTest() {
        linktest::Bind(layer, CCallback::kSendDown, 0, transport, CCallback::kOfferSend, 0);
        // The reply is fed while the send is still on the stack, so the layer must be ready to
        // take it before it begins to wait.
        transport.responder = [this](const Bytes& frame) {
            // An empty function is a silent unit; calling it would throw. A function that returns
            // nullopt stays silent for that one frame.
            if (!answer) {
                return;
            }
            std::optional<Bytes> reply = answer(frame);
            if (reply) {
                Feed(*reply);
            }
        };
        layer.m_retries = 3;
        layer.m_timeoutMs = 1000;
    }

    bool Feed(const Bytes& frame) {
        return UDPBridgeCommand::OnReceive(&layer, linktest::ToBuffer(frame, 4),
                                           static_cast<DWORD>(frame.size()));
    }

    // Copies the request's first seven bytes, so unit byte and link id match by default, then
    // overwrites command and result. Parameters start at byte 7; with none, one zero byte brings
    // the reply to 8 bytes.
    static Bytes Reply(const Bytes& request, BYTE command, BYTE result, Bytes params = {}) {
        Bytes reply(request.begin(), request.begin() + 7);
        reply[2] = command;
        reply[3] = result;
        reply.insert(reply.end(), params.begin(), params.end());
        if (reply.size() < 8) {
            reply.resize(8, 0);
        }
        return reply;
    }

    // Opens the link; the unit assigns unit byte 9.
    void Open() {
        answer = [](const Bytes& f) -> std::optional<Bytes> {
            Bytes r = Reply(f, UDPBridgeCommand::kOpenReply, 0);
            // The open request carries 255 here, which Reply has copied; the 9 put in its place is
            // what later requests must carry.
            r[1] = 9;
            return r;
        };
        ASSERT_EQ(layer.Connect(0x7F000001, 4000, 5013), 0);
    }

    // Declared before the layer bound to it, so it is destroyed after that layer.
    linktest::FakeTransport transport;
    UDPBridgeCommand layer;
    std::function<std::optional<Bytes>(const Bytes&)> answer;
};

TEST_F(UnitCommandTest, OpenSendsAddressPortAndLinkIdAndTakesTheUnitByte) {
    Open();
    const auto sent = transport.Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Numbers go high byte first: link id 5013 is 0x13 0x95, address 0x7F000001 is 7F 00 00 01 and
    // port 4000 is 0x0F 0xA0. The unit byte is 255 because none is assigned yet.
    const Bytes expected = {7, 255, 0, 1, 0x13, 0x95, 7, 0x7F, 0, 0, 1, 0x0F, 0xA0};
    EXPECT_EQ(sent[0], expected);
    EXPECT_TRUE(layer.IsOpen());
    EXPECT_EQ(layer.UnitByte(), 9);
    EXPECT_EQ(layer.Connect(0, 0, 1), UDPBridgeCommand::kAlreadyOpen);
}

TEST_F(UnitCommandTest, PowerRequestGrantRefusalAndResultCodes) {
    Open();
    struct Case {
        BYTE result;
        BYTE grant;
        int answer;
    };
    // The listed refusals come back as the result plus 7 (2 gives 9, 12 gives 19), while 5 gives
    // -1. Result 0 with grant 0 is still a success: the refusal is in the grant byte.
    const Case cases[] = {{0, 1, 0},  {0, 0, 0},   {2, 0, 9},   {3, 0, 10}, {8, 0, 15},
                          {9, 0, 16}, {10, 0, 17}, {12, 0, 19}, {5, 0, -1}};
    for (const Case& c : cases) {
        answer = [&](const Bytes& f) -> std::optional<Bytes> {
            return Reply(f, UDPBridgeCommand::kPowerReply, c.result, {c.grant});
        };
        // A value no case uses, so a grant byte the layer failed to write shows up in the
        // comparison.
        BYTE grant = 0xEE;
        EXPECT_EQ(layer.SendBridgeCommand19(&grant), c.answer) << int{c.result};
        if (c.answer == 0) {
            EXPECT_EQ(grant, c.grant);
        }
    }
    const Bytes request = transport.Sent().back();
    EXPECT_EQ(request, (Bytes{7, 9, 19, 1, 0x13, 0x95, 7, 0}));
}

TEST_F(UnitCommandTest, NoReplyAfterAllTriesAnswersOne) {
    Open();
    // Drops the open's frame, so that the count below covers the power request alone.
    transport.ClearSent();
    answer = nullptr;
    BYTE grant = 0;
    EXPECT_EQ(WhileTimePasses([&] { return layer.SendBridgeCommand19(&grant); }),
              UDPBridgeCommand::kNoReply);
    // m_retries counts all tries here, so 3 means three sends, not one and three repeats as in the
    // session layer.
    EXPECT_EQ(transport.SentCount(), 3u);
}

// A command of the window's thread has every try, each its whole time-out, as any other thread's.
TEST_F(UnitCommandTest, TheWindowsCommandToASilentUnitHasEveryTry) {
    Open();
    transport.ClearSent();
    answer = nullptr;
    BYTE grant = 0;
    std::uint64_t waited = 0;
    EXPECT_EQ(WhileTimePasses([&] {
                  // Marked inside the work, because the command has to run on the marked thread
                  // itself.
                  platform::MarkInteractiveThread();
                  const std::uint64_t start = platform::CurrentClock().NowMs();
                  const int status = layer.SendBridgeCommand19(&grant);
                  waited = platform::CurrentClock().NowMs() - start;
                  platform::ClearInteractiveThread();
                  return status;
              }),
              UDPBridgeCommand::kNoReply);
    // Three tries of 1000 ms each.
    EXPECT_EQ(transport.SentCount(), 3u);
    // At least, not exactly: the clock moves in steps and may pass the end of the last try.
    EXPECT_GE(waited, 3000u);
}

// A unit link gives each try 90 s because the unit may take long to answer: its frames carry no
// repeat mark, so a slow unit must not get a second open (a second client id it would keep) or
// power request while it works on the first.
TEST_F(UnitCommandTest, ASlowUnitGetsEachCommandOnceWithinALongTry) {
    struct Case {
        const char* name;
        BYTE reply;
        std::function<int()> send;
    };
    BYTE grant = 0;
    // The order matters: the first case opens the link that the power request then uses.
    const Case cases[] = {
        {"open", UDPBridgeCommand::kOpenReply,
         [&] { return layer.Connect(0x7F000001, 4000, 5013); }},
        {"power request", UDPBridgeCommand::kPowerReply,
         [&] { return layer.SendBridgeCommand19(&grant); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer.m_timeoutMs = 90000;
        transport.ClearSent();
        // Keeps the send from being answered at once; the reply is fed by hand further down.
        answer = nullptr;
        auto clock = std::make_shared<platform::ManualClock>();
        platform::ScopedClock use(clock);
        auto result = std::async(std::launch::async, c.send);
        ASSERT_TRUE(sui::test::AdvanceUntil(
            *clock, [&] { return transport.SentCount() >= 1; }, 0));
        // Ten seconds of the clock pass while the unit works on it; then it answers.
        const std::uint64_t start = clock->NowMs();
        // Stops early on a second frame. Ten seconds would use up three tries of the fixture's
        // 1000 ms, but lie well within one try of 90000 ms.
        sui::test::AdvanceUntil(
            *clock, [&] { return transport.SentCount() > 1 || clock->NowMs() >= start + 10000; },
            100);
        Bytes reply = Reply(transport.Sent().front(), c.reply, 0, {1});
        // Needed for the open, whose request carried 255; the power request already carries 9.
        reply[1] = 9;
        Feed(reply);
        EXPECT_EQ(result.get(), 0);
        EXPECT_EQ(transport.SentCount(), 1u);
    }
    EXPECT_EQ(layer.UnitByte(), 9);
    EXPECT_EQ(grant, 1);
}

TEST_F(UnitCommandTest, AReplyToAnotherRequestDoesNotEndTheWait) {
    Open();
    layer.m_retries = 1;
    // Only the command byte is wrong: unit byte and link id are those of the request, so the
    // command alone must tell the replies apart.
    answer = [](const Bytes& f) -> std::optional<Bytes> {
        return Reply(f, UDPBridgeCommand::kLinkCheckReply, 0, {1});
    };
    BYTE grant = 0;
    EXPECT_EQ(WhileTimePasses([&] { return layer.SendBridgeCommand19(&grant); }),
              UDPBridgeCommand::kNoReply);
    // Nothing waits: a reply is refused outright.
    EXPECT_FALSE(Feed(Bytes{7, 9, UDPBridgeCommand::kPowerReply, 0, 0x13, 0x95, 7, 1}));
}

TEST_F(UnitCommandTest, LinkCheckSlotStatusAndClose) {
    Open();
    answer = [](const Bytes& f) -> std::optional<Bytes> {
        return Reply(f, UDPBridgeCommand::kLinkCheckReply, 0, {1});
    };
    BYTE state = 0;
    EXPECT_EQ(layer.SendBridgeCommand21(&state), 0);
    EXPECT_EQ(state, 1);

    answer = [](const Bytes& f) -> std::optional<Bytes> {
        // 127 parameter bytes after the 7 of the header make a reply of 134. The zero fill also
        // ends both texts, which are copied without their terminators.
        Bytes params(134 - 7, 0);
        params[0] = 0x12;
        params[1] = 0x34;
        params[3] = 0x56;
        std::memcpy(params.data() + 4, "MODULE-A", 8);
        std::memcpy(params.data() + 14, "Serial text", 11);
        return Reply(f, UDPBridgeCommand::kSlotStatusReply, 0, params);
    };
    const WORD flags = 1;
    const BYTE unit = 2;
    const BYTE slot = 3;
    BridgeSlotStatus status;
    EXPECT_EQ(layer.GetSlotStatus(&flags, &unit, &slot, &status), 0);
    EXPECT_EQ(status.word0, 0x1234);
    EXPECT_EQ(status.word1, 0x56);
    EXPECT_STREQ(status.text0, "MODULE-A");
    EXPECT_STREQ(status.text1, "Serial text");
    // The flags' 1 arrives in byte 8, behind its high byte; unit and slot are the last two bytes.
    EXPECT_EQ(transport.Sent().back(), (Bytes{7, 9, 15, 1, 0x13, 0x95, 7, 0, 1, 0, 0, 2, 3}));
    EXPECT_EQ(layer.GetSlotStatus(nullptr, &unit, &slot, &status),
              UDPBridgeCommand::kMissingArgument);

    answer = [](const Bytes& f) -> std::optional<Bytes> {
        return Reply(f, UDPBridgeCommand::kCloseReply, 0);
    };
    EXPECT_EQ(layer.Disconnect(), 0);
    EXPECT_FALSE(layer.IsOpen());
    // Taken after the close, to show that a second Disconnect is refused without sending a frame.
    const std::size_t sent = transport.SentCount();
    EXPECT_EQ(layer.Disconnect(), UDPBridgeCommand::kNotOpen);
    EXPECT_EQ(transport.SentCount(), sent);
}

TEST_F(UnitCommandTest, PeerClientIdsLowestFreeFirst) {
    // The host's answers to a peer go out on route 1 (captured here; unbound in the system).
    linktest::FakeTransport answers;
    linktest::Bind(layer, CCallback::kSendDown, 1, answers, CCallback::kOfferSend, 0);
    // The same frame, link id included, is fed each time, yet each open gets an id of its own.
    const Bytes open = {7, 255, UDPBridgeCommand::kOpen, 1, 0, 1, 7, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Feed(open));
    }
    EXPECT_TRUE(Feed(Bytes{7, 1, UDPBridgeCommand::kClose, 1, 0, 1, 7, 0}));
    // Ids 0 and 2 are still held, so this open must get 1 and not 3.
    EXPECT_TRUE(Feed(open));
    // Feed still answers true: the frame was taken, and the refusal travels in the reply's result
    // byte.
    EXPECT_TRUE(Feed(Bytes{7, 7, UDPBridgeCommand::kClose, 1, 0, 1, 7, 0}));
    const auto sent = answers.Sent();
    ASSERT_EQ(sent.size(), 6u);
    const BYTE ids[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i][2], UDPBridgeCommand::kOpenReply);
        EXPECT_EQ(sent[i][3], 0);
        EXPECT_EQ(sent[i][1], ids[i]);
    }
    EXPECT_EQ(sent[3][2], UDPBridgeCommand::kCloseReply);
    EXPECT_EQ(sent[3][3], 0);
    EXPECT_EQ(sent[4][1], 1) << "a freed id is handed out again";
    EXPECT_EQ(sent[5][3], 3) << "closing an id never handed out";
}

} // namespace udp_bridge_command_test
