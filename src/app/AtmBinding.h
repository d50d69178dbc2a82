#pragma once
// Which test of the test case the ATM pages serve: a test whose options word has bit 0 or 1 set,
// unless it holds its Ethernet resource (ownership entry 11 for Test 1, 12 for Test 2). Test 1
// wins when both qualify. The ATM pages and the main window's shared page slot both ask it.

struct TEST_CASE_CONFIG;

namespace app {

// 0 Test 1, 1 Test 2, -1 none; the owners are ownership entries 11 and 12 (-1: nobody).
int BindAtmTest(const TEST_CASE_CONFIG& testCase, int ethernetOwner1, int ethernetOwner2);

} // namespace app
