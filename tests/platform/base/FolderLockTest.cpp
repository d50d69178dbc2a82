#include "platform/base/FolderLock.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// A lock file that cannot be opened, or something else in its place, in the user's own folder is
// replaced by a lock file of the user's; one that cannot be replaced leaves no lock.
TEST_F(FolderLockTest, ALockFileThatCannotBeOpenedIsMadeAgainInTheUsersFolder) {
    const std::string lockFile = m_home.Path() + "/sui.lock";
    const std::string elsewhere = m_home.Path() + "/elsewhere";
    std::ofstream(elsewhere) << "kept";
    ASSERT_EQ(::symlink(elsewhere.c_str(), lockFile.c_str()), 0);
    std::string folder;
    std::string cause;
    {
        platform::FolderLock lock;
        EXPECT_EQ(lock.Take(folder, cause), State::Held) << cause;
        struct stat info {};
        ASSERT_EQ(::lstat(lockFile.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        OtherHolder other(m_home.Path());
        EXPECT_FALSE(other.Take());
    }
    std::ifstream kept(elsewhere);
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "kept");

    // Something that cannot be removed: nothing is held, and the cause says why.
    ASSERT_EQ(::unlink(lockFile.c_str()), 0);
    ASSERT_EQ(::mkdir(lockFile.c_str(), 0700), 0);
    std::ofstream(lockFile + "/inside") << "x";
    platform::FolderLock lock;
    EXPECT_EQ(lock.Take(folder, cause), State::Failed);
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_EQ(cause, lockFile + " cannot be replaced: Is a directory");
}

// Two programs that both found the lock file unusable: while one replaces it (holding the
// folder), the other answers busy and leaves it alone; once it is replaced the lock is had.
TEST_F(FolderLockTest, ALockFileAnotherProgramIsReplacingAnswersBusy) {
    const std::string lockFile = m_home.Path() + "/sui.lock";
    const std::string elsewhere = m_home.Path() + "/elsewhere";
    std::ofstream(elsewhere) << "kept";
    ASSERT_EQ(::symlink(elsewhere.c_str(), lockFile.c_str()), 0);
    const int replacing = ::open(m_home.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(replacing, 0);
    ASSERT_EQ(::flock(replacing, LOCK_EX | LOCK_NB), 0);
    std::string folder;
    std::string cause;
    {
        platform::FolderLock lock;
        EXPECT_EQ(lock.Take(folder, cause), State::Busy) << cause;
        EXPECT_FALSE(lock.IsHeld());
        struct stat info {};
        ASSERT_EQ(::lstat(lockFile.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode));
    }
    ::close(replacing);
    platform::FolderLock lock;
    EXPECT_EQ(lock.Take(folder, cause), State::Held) << cause;
    struct stat info {};
    ASSERT_EQ(::lstat(lockFile.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
}

// A run under sudo leaves root's lock file, mode 0600, in the user's folder: the user's next run
// makes a lock file of its own rather than going on without one.
TEST_F(FolderLockTest, ALockFileLeftByRootIsReplacedForTheUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to leave a lock file the user cannot open";
    }
    constexpr uid_t kUser = 65534;
    const std::string home = m_home.Path() + "/user";
    // The user passes through the test's folder to its own.
    ASSERT_EQ(::chmod(m_home.Path().c_str(), 0711), 0);
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    ASSERT_EQ(::chown(home.c_str(), kUser, kUser), 0);
    const std::string lockFile = home + "/sui.lock";
    const int rootFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(rootFd, 0);
    ::close(rootFd);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As the user, in a process of its own: 0 held, 1 failed, 2 busy, 3 not the user.
        if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) {
            ::_exit(3);
        }
        ::setenv("SUI_HOME", home.c_str(), 1);
        std::string folder;
        std::string cause;
        platform::FolderLock lock;
        const State state = lock.Take(folder, cause);
        struct stat info {};
        const bool mine = ::stat(lockFile.c_str(), &info) == 0 && info.st_uid == kUser;
        ::_exit(state == State::Held ? (mine ? 0 : 4) : state == State::Failed ? 1 : 2);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace folder_lock_test
