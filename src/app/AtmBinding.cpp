/*
 * Picks Test 1, then Test 2, by option bits; owner 0 rules out Test 1, owner 1 rules out Test 2.
 */
#include "src/app/AtmBinding.h"

#include "src/opcodes/records/TestCaseRecords.h"

namespace app {

int BindAtmTest(const TEST_CASE_CONFIG& testCase, int ethernetOwner1, int ethernetOwner2) {
    if ((testCase.test1Options & 3u) != 0 && ethernetOwner1 != 0) {
        return 0;
    }
    if ((testCase.test2Options & 3u) != 0 && ethernetOwner2 != 1) {
        return 1;
    }
    return -1;
}

} // namespace app
