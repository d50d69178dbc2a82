#pragma once
// The test-case page map: for every test type the pages a test of that type shows (by their help
// ids), so the recorder can tell which test a page it records belongs to. Every type from 1 to 225
// shows the test-name page; the page table adds the rest, type by type.

class RegistrationContext;

void BuildTestCasePageMap(RegistrationContext& context);
