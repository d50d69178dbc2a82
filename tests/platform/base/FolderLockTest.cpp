#include "platform/base/FolderLock.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace folder_lock_test {

using FolderLockTest = sui::test::TempHomeTest;
using State = platform::FolderLock::State;

// The folder's lock taken through a descriptor of its own, as another process holds it.
class OtherHolder {
public:
    explicit OtherHolder(const std::string& folder)
        : m_fd(::open((folder + "/sui.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    ~OtherHolder() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;
    bool Take() { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }

private:
    int m_fd;
};

TEST_F(FolderLockTest, TheFolderIsHeldUntilReleasedAndABusyOneIsSaidSo) {
    std::string folder;
    std::string cause;
    {
        platform::FolderLock lock;
        EXPECT_EQ(lock.Take(folder, cause), State::Held);
        EXPECT_EQ(folder, m_home.Path());
        EXPECT_TRUE(lock.IsHeld());
        OtherHolder other(m_home.Path());
        EXPECT_FALSE(other.Take());
        // A second object of the same process shares the folder; it stays held while one is left.
        {
            platform::FolderLock second;
            EXPECT_EQ(second.Take(folder, cause), State::Held);
        }
        EXPECT_FALSE(other.Take());
    }
    OtherHolder other(m_home.Path());
    ASSERT_TRUE(other.Take());
    platform::FolderLock lock;
    EXPECT_EQ(lock.Take(folder, cause), State::Busy);
    EXPECT_FALSE(lock.IsHeld());
}

TEST_F(FolderLockTest, AFolderThatCannotBeMadeFailsWithItsCause) {
    const std::string plain = m_home.Path() + "/plain";
    std::ofstream(plain) << "a file";
    const std::string previous = std::getenv("SUI_HOME");
    ::setenv("SUI_HOME", (plain + "/home/").c_str(), 1);
    std::string folder;
    std::string cause;
    platform::FolderLock lock;
    EXPECT_EQ(lock.Take(folder, cause), State::Failed);
    ::setenv("SUI_HOME", previous.c_str(), 1);
    EXPECT_EQ(folder, plain + "/home");
    EXPECT_EQ(cause, plain + " is a file, not a folder");
    EXPECT_FALSE(lock.IsHeld());
}

} // namespace folder_lock_test
