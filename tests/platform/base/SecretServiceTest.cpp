// The secret service calls never hold their caller longer than their bound: a bus nobody serves
// answers "no service" at once, and a bus that takes the connection and never answers is given up
// once the bound has passed on the program's clock.

#include "platform/base/SecretService.h"

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Process.h"
#include "platform/base/Sync.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace secret_service_test {

using platform::SecretStatus;

// Points the session bus somewhere else for the object's lifetime.
class ScopedBusAddress {
public:
    explicit ScopedBusAddress(const std::string& address) {
        if (const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
            m_previous = before;
        }
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }
    ~ScopedBusAddress() {
        if (m_previous) {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", m_previous->c_str(), 1);
        } else {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }
    ScopedBusAddress(const ScopedBusAddress&) = delete;
    ScopedBusAddress& operator=(const ScopedBusAddress&) = delete;

private:
    std::optional<std::string> m_previous;
};

// A socket that takes connections and never says a word: a bus that hangs.
class SilentBus {
public:
    SilentBus() {
        m_path = (std::filesystem::temp_directory_path() /
                  ("sui-silent-bus-" + std::to_string(static_cast<long>(::getpid()))))
                     .string();
        ::unlink(m_path.c_str());
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        m_path.copy(address.sun_path, sizeof address.sun_path - 1);
        m_ready = m_socket >= 0 &&
                  ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  ::listen(m_socket, 16) == 0;
    }
    ~SilentBus() {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
        ::unlink(m_path.c_str());
    }
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;
    bool Ready() const { return m_ready; }
    std::string Address() const { return "unix:path=" + m_path; }

private:
    std::string m_path;
    int m_socket = -1;
    bool m_ready = false;
};

struct Call {
    const char* what;
    std::function<SecretStatus()> run;
};

std::vector<Call> Calls(std::string& secret) {
    const platform::SecretOwner owner{"alice", "/tmp/sui-secret-service-test"};
    return {
        {"store",
         [owner] {
             return platform::StoreSecret("SUI-test", "Password", owner, "SUI test", "s3cret");
         }},
        {"load",
         [owner, &secret] { return platform::LoadSecret("SUI-test", "Password", owner, secret); }},
        {"erase", [owner] { return platform::EraseSecret("SUI-test", "Password", owner.folder); }},
    };
}

TEST(SecretService, ABusNobodyServesHasNoService) {
    ScopedBusAddress bus("unix:path=/nonexistent/sui-no-bus");
    auto clock = std::make_shared<platform::ManualClock>(0);
    platform::ScopedClock installed(clock);
    std::string secret = "left over";
    for (const Call& call : Calls(secret)) {
        EXPECT_EQ(call.run(), SecretStatus::kNoService) << call.what;
    }
    EXPECT_EQ(secret, "");
}

TEST(SecretService, ASilentBusIsGivenUpWhenTheBoundHasPassed) {
    SilentBus silent;
    ASSERT_TRUE(silent.Ready());
    ScopedBusAddress bus(silent.Address());
    auto clock = std::make_shared<platform::ManualClock>(0);
    platform::ScopedClock installed(clock);
    std::string secret = "left over";
    bool first = true;
    for (const Call& call : Calls(secret)) {
        SCOPED_TRACE(call.what);
        const std::uint64_t start = clock->NowMs();
        std::atomic<bool> done{false};
        SecretStatus status = SecretStatus::kDone;
        std::atomic<std::uint64_t> end{0};
        std::thread caller([&] {
            status = call.run();
            end = clock->NowMs();
            done = true;
        });
        // The clock moves a second at a time once the caller waits on it.
        EXPECT_TRUE(sui::test::Eventually([&] { return clock->WaiterCount() > 0 || done; }));
        // It moves only while the caller waits: once the caller is done its end is its own.
        for (int step = 0; step < 100 && !done; ++step) {
            clock->WaitForWaiters(std::chrono::milliseconds(1000));
            if (clock->WaiterCount() > 0) {
                clock->Advance(1000);
            }
        }
        caller.join();
        EXPECT_LE(end - start, platform::kSecretWaitMs + 1000);
        if (first) {
            EXPECT_EQ(status, SecretStatus::kTimedOut);
            EXPECT_GE(end - start, platform::kSecretWaitMs);
        } else {
            // The library shares one connection attempt between calls: once the first call gave
            // it up, a later one may learn at once, or a little later, that it was cancelled.
            EXPECT_TRUE(status == SecretStatus::kTimedOut || status == SecretStatus::kNoService)
                << static_cast<int>(status);
        }
        first = false;
    }
    EXPECT_EQ(secret, "");
}

// The start-up's look at the session bus: a bus nobody serves is absent at once, a silent one is
// found silent once the bound has passed, and once set aside no call waits on it.
TEST(SecretService, TheStartUpSetsASilentSessionBusAside) {
    auto clock = std::make_shared<platform::ManualClock>(0);
    platform::ScopedClock installed(clock);
    {
        ScopedBusAddress bus("unix:path=/nonexistent/sui-no-bus");
        EXPECT_EQ(platform::ProbeSessionBus(), platform::SessionBus::kAbsent);
    }
    SilentBus silent;
    ASSERT_TRUE(silent.Ready());
    ScopedBusAddress bus(silent.Address());
    const std::uint64_t start = clock->NowMs();
    std::atomic<bool> done{false};
    platform::SessionBus found = platform::SessionBus::kAnswers;
    std::thread caller([&] {
        found = platform::ProbeSessionBus();
        done = true;
    });
    EXPECT_TRUE(sui::test::Eventually([&] { return clock->WaiterCount() > 0 || done; }));
    for (int step = 0; step < 100 && !done; ++step) {
        clock->WaitForWaiters(std::chrono::milliseconds(1000));
        clock->Advance(500);
    }
    caller.join();
    EXPECT_EQ(found, platform::SessionBus::kSilent);
    EXPECT_GE(clock->NowMs() - start, platform::kBusProbeMs);
    platform::ForgetSessionBus();
    std::string secret = "left over";
    EXPECT_EQ(platform::LoadSecret("SUI-test", "Password", {"alice", "/tmp/x"}, secret),
              SecretStatus::kNoService);
    EXPECT_EQ(platform::ProbeSessionBus(), platform::SessionBus::kAbsent);
}

// The bus set aside is this process's alone: a program it starts (a script's, the help's viewer)
// gets the session's bus as it was, or none when the session named none.
TEST(SecretService, AProgramStartedAfterTheBusWasSetAsideGetsTheSessionsBus) {
    const std::string out =
        (std::filesystem::temp_directory_path() / ("sui-bus-" + std::to_string(::getpid())))
            .string();
    const auto childSees = [&out] {
        platform::Process child;
        EXPECT_EQ(
            child.Start("/bin/sh",
                        {"-c", "printf '%s' \"${DBUS_SESSION_BUS_ADDRESS-none}\" > \"$0\"", out}),
            platform::kErrorSuccess);
        int code = -1;
        EXPECT_EQ(child.Wait(platform::kInfinite, code), platform::kErrorSuccess);
        std::ifstream in(out);
        std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(out);
        return seen;
    };
    {
        ScopedBusAddress bus("unix:path=/run/user/4242/bus");
        platform::ForgetSessionBus();
        EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
        EXPECT_EQ(childSees(), "unix:path=/run/user/4242/bus");
        // Set aside twice: still the session's.
        platform::ForgetSessionBus();
        EXPECT_EQ(childSees(), "unix:path=/run/user/4242/bus");
    }
    const std::optional<std::string> before =
        std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr
            ? std::optional<std::string>(std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            : std::nullopt;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    platform::ForgetSessionBus();
    EXPECT_EQ(childSees(), "none");
    if (before) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", before->c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

} // namespace secret_service_test
