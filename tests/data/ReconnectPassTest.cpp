// The reading pass after a reconnection: a read that fails while the link is up is a datagram
// lost on the way, not a lost unit, so the pass goes on and reads that record again at its end.

#include "src/data/CUpdateDataStruct.h"
#include "src/link/OpcodeHeader.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace reconnect_pass_test {

TEST(ReconnectPassTest, AFailedReadWithTheLinkUpIsReadAgainAtTheEndAndThePassGoesOn) {
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    uds.SetLink(&link);
    uds.SetRequestTable(requests.Table());
    // Two records the cache holds: the DS1 generator and the DS1 signal analyser.
    DS1_GENERATOR_CONFIG generator{};
    generator.size = sizeof generator;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &generator);
    DS1_SIGNAL_ANALYZER_CONFIG analyser{};
    analyser.size = sizeof analyser;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 57, &analyser);
    const uds::Request first = uds::ChannelOf(1).poll;
    const uds::Request second = uds::ChannelOf(57).poll;
    ASSERT_NE(first, uds::Request::None);
    ASSERT_NE(second, uds::Request::None);
    ASSERT_NE(first, second);
    requests.FailNext(first, 1, opstatus::kNoResponse);
    requests.Clear();

    uds.ReestablishAfterReconnect();
    std::vector<uds::Request> order;
    for (const uds_test::RecordedCall& call : requests.Calls()) {
        if (call.id == first || call.id == second) {
            order.push_back(call.id);
        }
    }
    EXPECT_EQ(order, (std::vector<uds::Request>{first, second, first}))
        << "the failed read is asked again after the others";
}

} // namespace reconnect_pass_test
