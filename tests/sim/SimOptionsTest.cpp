// The simulator's command line: what a good line sets, and that each bad one is refused with a
// message naming the option at fault.

#include "sim/SimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sim_options_test {

// Puts a program name at index 0, as in a real argv, so {"--port", "1"} reaches the parser with a
// count of 3. The vector is taken by value, so the insertion leaves the caller's list alone.
bool Parse(std::vector<const char*> arguments, sim::SimOptions& options, std::string& error) {
    arguments.insert(arguments.begin(), "sui-target-sim");
    return sim::ParseSimOptions(static_cast<int>(arguments.size()), arguments.data(), options,
                                error);
}

TEST(SimOptionsTest, AGoodLineSetsEveryOption) {
    sim::SimOptions options;
    std::string error;
    // One value can carry several faults joined by commas, and the key mixes lower and upper case
    // digits. A refused line ends the test here and prints the parser's message.
    ASSERT_TRUE(
        Parse({"--port", "47000", "--seed", "9", "--to-host", "loss=0.1,delay-ms=200",
               "--from-host", "dup=0.25", "--key", "000102030405060708090a0b0c0d0e0F", "--quiet"},
              options, error))
        << error;
    EXPECT_EQ(options.port, 47000);
    EXPECT_TRUE(options.quiet);
    EXPECT_EQ(options.faults.seed, 9u);
    EXPECT_DOUBLE_EQ(options.faults.toHost.loss, 0.1);
    EXPECT_EQ(options.faults.toHost.delayMs, 200u);
    EXPECT_DOUBLE_EQ(options.faults.fromHost.duplicate, 0.25);
    // Must stay an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(options.key.has_value());
    // Eight digits make one word, leftmost digit highest: 00010203 gives 0x00010203, and the last
    // eight, 0c0d0e0F, give element 3.
    EXPECT_EQ((*options.key)[0], 0x00010203u);
    EXPECT_EQ((*options.key)[3], 0x0C0D0E0Fu);
}

// A unit without a reply cache, and one whose session service is down: off by default.
TEST(SimOptionsTest, ReplyCacheAndSessionRefusalFlags) {
    sim::SimOptions plain;
    std::string error;
    ASSERT_TRUE(Parse({"--port", "1"}, plain, error)) << error;
    EXPECT_TRUE(plain.replyCache);
    EXPECT_FALSE(plain.refuseSessions);
    sim::SimOptions flagged;
    // The flags stand before and after --port, so one that swallowed the next argument as its
    // value would break this line.
    ASSERT_TRUE(Parse({"--no-reply-cache", "--port", "1", "--refuse-sessions"}, flagged, error))
        << error;
    EXPECT_FALSE(flagged.replyCache);
    EXPECT_TRUE(flagged.refuseSessions);
}

TEST(SimOptionsTest, EachBadLineNamesTheOptionAtFault) {
    const struct {
        std::vector<const char*> arguments;
        // The whole message, compared exactly. The one for --key leaves out the refused text,
        // while the other bad values are quoted back.
        const char* error;
    } cases[] = {
        {{}, "--port is missing"},
        {{"--quiet"}, "--port is missing"},
        {{"--port", "70000"}, "--port \"70000\" is not a port from 0 to 65535"},
        {{"--port", "-1"}, "--port \"-1\" is not a port from 0 to 65535"},
        {{"--port", "47x"}, "--port \"47x\" is not a port from 0 to 65535"},
        {{"--port"}, "--port needs a value"},
        {{"--port", "1", "--seed", "-3"}, "--seed \"-3\" is not a number from 0 to 2147483647"},
        {{"--port", "1", "--to-host", "loss=2"},
         "--to-host \"loss=2\": loss \"2\" is not a chance from 0 to 1"},
        {{"--port", "1", "--from-host", "drop=0.1"},
         "--from-host \"drop=0.1\": unknown fault \"drop\""},
        {{"--port", "1", "--from-host", "loss"},
         "--from-host \"loss\": \"loss\" is not NAME=VALUE"},
        {{"--port", "1", "--to-host", "loss=0.6,dup=0.6"},
         "--to-host \"loss=0.6,dup=0.6\": the chances add up to more than 1"},
        {{"--port", "1", "--to-host", "delay-ms=-5"},
         "--to-host \"delay-ms=-5\": delay-ms \"-5\" is not a number of ms from 0 to 600000"},
        {{"--port", "1", "--key", "secret-key-text"}, "--key needs 32 hexadecimal digits"},
        {{"--port", "1", "--verbose"}, "unknown option \"--verbose\""},
        {{"-port", "1"}, "unknown option \"-port\""},
    };
    // Options and error are fresh for each case, so nothing carries over, and the EXPECTs let the
    // remaining cases run after a failure.
    for (const auto& c : cases) {
        sim::SimOptions options;
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, options, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace sim_options_test
