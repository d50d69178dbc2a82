// The test case the unit keeps from one run of the host to the next: tests built in one run and
// cleared in a later one stay cleared, and a test built after such a clear is kept. Each run is a
// data layer of its own with its own session to the same unit (the simulator on loopback).

#include "platform/base/Clock.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace test_case_across_runs_test {

constexpr DWORD kOc3 = 1;
constexpr DWORD kDs1 = 32;
constexpr DWORD kDs3 = 16;

// One run of the host: it opens its session, reads the unit's test case and closes at the end.
class HostRun {
public:
    explicit HostRun(DWORD port) {
        connection = sui::test::LoopbackConnection(port, true);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetReceiveBuffer(link.get());
        opened = uds.OpenConnection() == 1;
    }
    ~HostRun() {
        uds.CloseConnection();
        uds.DetachConnection();
        connection.reset();
        link.reset();
    }

    TEST_CASE_CONFIG Read() {
        TEST_CASE_CONFIG record{};
        uds.GetTestCaseConfig(record, 1);
        return record;
    }
    BYTE Build(int test, DWORD type) {
        TEST_CASE_CONFIG record = Read();
        (test == 0 ? record.test1Type : record.test2Type) = type;
        return uds.SetTestCaseConfig(record);
    }
    BYTE Clear(int test) {
        TEST_CASE_CONFIG record = Read();
        (test == 0 ? record.test1Type : record.test2Type) = 0;
        (test == 0 ? record.test1Running : record.test2Running) = 0;
        return uds.ClearTestCaseConfig(record);
    }

    bool opened = false;
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUpdateDataStruct uds;
};

// Each run of the host is a program of its own, as the operator's are: a child process that
// numbers its messages from where this one stands, as every run does. Its answer is 0 when all
// it checked held, else the number of the first check that failed.
int InOwnProgram(const std::function<int(HostRun&)>& steps, DWORD port) {
    const pid_t child = ::fork();
    if (child == 0) {
        int answer = 100;
        if (CUDSDispatcher::GetInstance() != nullptr) {
            auto run = std::make_unique<HostRun>(port);
            answer = run->opened ? steps(*run) : 101;
            run.reset();
            CUDSDispatcher::DestroyInstance();
        }
        std::fflush(nullptr);
        ::_exit(answer);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

class TestCaseAcrossRunsTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override { ASSERT_EQ(simulator.Start(0), 0); }
    void TearDown() override { simulator.Stop(); }

    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
};

TEST_F(TestCaseAcrossRunsTest, AClearOfATestBuiltInAnEarlierRunIsKept) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "each run is a forked program, and ThreadSanitizer cannot start threads in a "
                    "child forked from a program with threads";
#endif
    const DWORD port = simulator.Port();
    EXPECT_EQ(InOwnProgram(
                  [](HostRun& a) {
                      if (a.Build(0, kOc3) != 1 || a.Build(1, kDs1) != 1 || a.Clear(0) != 1) {
                          return 1;
                      }
                      const TEST_CASE_CONFIG now = a.Read();
                      return now.test1Type == 0 && now.test2Type == kDs1 ? 0 : 2;
                  },
                  port),
              0)
        << "the first run builds two tests and clears Test 1";
    EXPECT_EQ(InOwnProgram(
                  [](HostRun& b) {
                      if (b.Read().test2Type != kDs1) {
                          return 1;
                      }
                      if (b.Clear(1) != 1 || b.Read().test2Type != 0) {
                          return 2;
                      }
                      return b.Build(0, kDs3) == 1 ? 0 : 3;
                  },
                  port),
              0)
        << "the second run finds Test 2, clears it and builds a Test 1";
    EXPECT_EQ(InOwnProgram(
                  [](HostRun& c) {
                      const TEST_CASE_CONFIG kept = c.Read();
                      return kept.test2Type != 0 ? 1 : kept.test1Type != kDs3 ? 2 : 0;
                  },
                  port),
              0)
        << "the third run finds Test 2 cleared (1: it is back) and the Test 1 built after it (2)";
}

} // namespace test_case_across_runs_test
