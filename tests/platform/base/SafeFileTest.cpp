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

} // namespace safe_file_test
