#include "platform/base/SafeFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace safe_file_test {

using namespace platform;
// Each test writes in a folder of its own, so the folder's listing shows every file left behind.
class SafeFile : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        m_folder = m_home.Path() + "/files";
        ASSERT_EQ(::mkdir(m_folder.c_str(), 0700), 0);
    }
    std::string m_folder;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    return names;
}

TEST_F(SafeFile, WritesNewFileAndReplacesOldOneLeavingNoTemporaryFile) {
    const std::string path = m_folder + "/a.scp";
    ASSERT_TRUE(WriteFileSafely(path, "first\n"));
    EXPECT_EQ(ReadAll(path), "first\n");
    const FileWriteResult second = WriteFileSafely(path, "second line\n");
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.error, 0);
    EXPECT_EQ(ReadAll(path), "second line\n");
    EXPECT_EQ(Names(m_folder).size(), 1u);
}

TEST_F(SafeFile, KeepsTheOldFilesPermissions) {
    const std::string path = m_folder + "/kept.set";
    ASSERT_TRUE(WriteFileSafely(path, "x"));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileSafely(path, "y"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The process's umask for one test, restored after it.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST_F(SafeFile, ANewFileGetsWhatTheUmaskLeavesAndAGivenModeStaysAsGiven) {
    struct Case {
        mode_t umask;
        mode_t expected;
    };
    const Case cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {027, 0640}, {0, 0666}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.umask);
        const ScopedUmask mask(c.umask);
        const std::string written = m_folder + "/new-" + std::to_string(c.umask) + ".set";
        ASSERT_TRUE(WriteFileSafely(written, "x"));
        EXPECT_EQ(ModeOf(written), c.expected);
        const std::string appended = m_folder + "/log-" + std::to_string(c.umask) + ".prn";
        ASSERT_TRUE(AppendFileSafely(appended, "x"));
        EXPECT_EQ(ModeOf(appended), c.expected);
        // The registry's own mode is kept whatever the umask.
        const std::string given = m_folder + "/registry-" + std::to_string(c.umask);
        {
            SafeFileWriter writer(given, 0600);
            writer.Write("x");
            ASSERT_TRUE(writer.Commit());
        }
        EXPECT_EQ(ModeOf(given), 0600u);
    }
}

TEST_F(SafeFile, AReplacedFileKeepsItsPermissionsWithoutSetIdOrStickyBits) {
    struct Case {
        mode_t old;
        mode_t expected;
    };
    const Case cases[] = {{04755, 0755}, {02750, 0750}, {01644, 0644},
                          {06711, 0711}, {0600, 0600},  {0444, 0444}};
    const ScopedUmask mask(077);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old);
        const std::string path = m_folder + "/old-" + std::to_string(c.old);
        ASSERT_TRUE(WriteFileSafely(path, "x"));
        ASSERT_EQ(::chmod(path.c_str(), c.old), 0);
        ASSERT_EQ(ModeOf(path), c.old);
        ASSERT_TRUE(WriteFileSafely(path, "y"));
        EXPECT_EQ(ModeOf(path), c.expected);
        EXPECT_EQ(ReadAll(path), "y");
    }
}

// The temporary name adds a dot and a suffix: a name as long as the file system takes still
// saves, and leaves no temporary file behind.
TEST_F(SafeFile, ANameAsLongAsTheFileSystemTakesSaves) {
    const long nameMax = ::pathconf(m_folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 20);
    const auto longest = static_cast<std::size_t>(nameMax);
    // Three-byte characters, so a cut in the temporary name falls inside one.
    std::string wide;
    while (wide.size() + 3 <= longest - 4) {
        wide += "\xe2\x82\xac";
    }
    wide += ".scp";
    const std::string names[] = {std::string(longest, 'n'), std::string(longest - 5, 'm') + ".scp",
                                 std::string(244, 'k'), wide};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const std::string path = m_folder + "/" + name;
        const FileWriteResult first = WriteFileSafely(path, "first");
        ASSERT_TRUE(first.ok) << first.reason;
        ASSERT_TRUE(WriteFileSafely(path, "second"));
        EXPECT_EQ(ReadAll(path), "second");
        ASSERT_TRUE(AppendFileSafely(path + "", "+"));
        EXPECT_EQ(ReadAll(path), "second+");
        EXPECT_EQ(Names(m_folder), std::vector<std::string>{name});
        ASSERT_EQ(::unlink(path.c_str()), 0);
    }
}

TEST_F(SafeFile, AWriteThatFailsPartWayLeavesTheOldFileAndSaysWhy) {
    const std::string path = m_folder + "/old.scp";
    ASSERT_TRUE(WriteFileSafely(path, "the old script\n"));
    const std::string big(64 * 1024, 'x');
    FileWriteResult result;
    {
        sui::test::ScopedFileSizeLimit limit(4096);
        SafeFileWriter writer(path);
        writer.Write(big.substr(0, 1000));
        writer.Write(big);
        EXPECT_TRUE(writer.Failed());
        result = writer.Commit();
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, EFBIG);
    EXPECT_EQ(ReadAll(path), "the old script\n");
    EXPECT_EQ(Names(m_folder).size(), 1u);
    EXPECT_EQ(SaveFailedText("old.scp", result), "old.scp could not be saved: File too large");
}

TEST_F(SafeFile, AFolderThatDoesNotExistIsAFailureWithItsReason) {
    const FileWriteResult result = WriteFileSafely(m_folder + "/none/x.txt", "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_EQ(result.reason, "No such file or directory");
}

TEST_F(SafeFile, ADiscardedOrAbandonedWriterLeavesTheOldFile) {
    const std::string path = m_folder + "/u.txt";
    ASSERT_TRUE(WriteFileSafely(path, "old"));
    {
        SafeFileWriter writer(path);
        writer.Write("new");
    }
    {
        SafeFileWriter writer(path);
        writer.Write("newer");
        writer.Discard();
        EXPECT_FALSE(writer.Commit().ok);
    }
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(Names(m_folder).size(), 1u);
}

TEST_F(SafeFile, AFileReachedThroughASymbolicLinkIsReplacedAndTheLinkStays) {
    ASSERT_EQ(::mkdir((m_folder + "/real").c_str(), 0700), 0);
    const std::string target = m_folder + "/real/report.prn";
    const std::string link = m_folder + "/report.prn";
    ASSERT_TRUE(WriteFileSafely(target, "old"));
    ASSERT_EQ(::symlink("real/report.prn", link.c_str()), 0);
    ASSERT_TRUE(WriteFileSafely(link, "new"));
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(Names(m_folder).size(), 2u);
    EXPECT_EQ(Names(m_folder + "/real").size(), 1u);
}

// Appending writes the new bytes only: the old ones stay in the same file (its links, owner
// and permissions untouched), and a failed append cuts its part-written bytes off again.
TEST_F(SafeFile, AppendAddsAfterTheOldBytesAndAFailedAppendLeavesThemAlone) {
    const std::string path = m_folder + "/log.prn";
    ASSERT_TRUE(AppendFileSafely(path, "first\n", 0600));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string hardLink = m_folder + "/same.prn";
    ASSERT_EQ(::link(path.c_str(), hardLink.c_str()), 0);
    ASSERT_TRUE(AppendFileSafely(path, "second\n"));
    EXPECT_EQ(ReadAll(path), "first\nsecond\n");
    EXPECT_EQ(ReadAll(hardLink), "first\nsecond\n");

    FileWriteResult result;
    {
        sui::test::ScopedFileSizeLimit limit(4096);
        result = AppendFileSafely(path, std::string(64 * 1024, 'x'));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, EFBIG);
    EXPECT_EQ(ReadAll(path), "first\nsecond\n");
    EXPECT_EQ(Names(m_folder).size(), 2u);
}

TEST_F(SafeFile, AppendFollowsASymbolicLinkOnlyWhenAllowed) {
    const std::string target = m_folder + "/target.txt";
    const std::string link = m_folder + "/link.txt";
    ASSERT_TRUE(WriteFileSafely(target, "a"));
    ASSERT_EQ(::symlink("target.txt", link.c_str()), 0);
    ASSERT_TRUE(AppendFileSafely(link, "b"));
    EXPECT_EQ(ReadAll(target), "ab");
    const FileWriteResult refused = AppendFileSafely(link, "c", 0600, false);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, ELOOP);
    EXPECT_EQ(ReadAll(target), "ab");
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(SafeFile, AppendRefusesAPipeRatherThanWaitingForAReader) {
    const std::string pipe = m_folder + "/pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const FileWriteResult result = AppendFileSafely(pipe, "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ENXIO);
}

} // namespace safe_file_test
