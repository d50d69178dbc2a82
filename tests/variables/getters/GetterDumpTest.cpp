// The reviewed dump of what every status and performance id reads: any change to a field map or
// the id plan shows here.

#include "src/variables/getters/GetterDump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace getter_dump_test {

TEST(GetterDumpTest, DumpEqualsTheReviewedGolden) {
    std::ostringstream dump;
    DumpGetters(dump);
    std::ifstream golden(SUI_GETTERS_GOLDEN);
    std::stringstream expect;
    expect << golden.rdbuf();
    EXPECT_EQ(dump.str(), expect.str());
}

} // namespace getter_dump_test
