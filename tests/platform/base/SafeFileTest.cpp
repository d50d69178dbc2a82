#include "platform/base/SafeFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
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

// What the program makes for the operator (reports, scripts, settings, logs) is his alone,
// whatever the umask: under umask 000 a report would otherwise be anyone's to read and change.
TEST_F(SafeFile, ANewFileIsTheOwnersAloneWhateverTheUmaskAndAGivenModeStaysAsGiven) {
    for (const mode_t umask : {022, 077, 002, 027, 0}) {
        SCOPED_TRACE(umask);
        const ScopedUmask mask(umask);
        const std::string written = m_folder + "/new-" + std::to_string(umask) + ".set";
        ASSERT_TRUE(WriteFileSafely(written, "x"));
        EXPECT_EQ(ModeOf(written), 0600u);
        const std::string appended = m_folder + "/log-" + std::to_string(umask) + ".prn";
        ASSERT_TRUE(AppendFileSafely(appended, "x"));
        EXPECT_EQ(ModeOf(appended), 0600u);
        const std::string c = std::to_string(umask);
        // The registry's own mode is kept whatever the umask.
        const std::string given = m_folder + "/registry-" + c;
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
                          {06711, 0711}, {0600, 0600},  {0644, 0644}};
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

// A name that stands for a pipe, a device or a socket is written where it stands or refused, and
// is what it was afterwards: no file takes its place and none is left beside it.
class SafeFileSpecial : public SafeFile {
protected:
    // Opens the pipe's reading end first, so the writer finds a reader; small writes wait in it.
    int OpenReader(const std::string& pipe) {
        const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        return fd;
    }
    static std::string Drain(int fd) {
        std::string bytes;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fd);
        return bytes;
    }
    static mode_t KindOf(const std::string& path) {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
    }
};

TEST_F(SafeFileSpecial, APipeWithAReaderGetsTheBytesAndStaysAPipe) {
    const std::string pipe = m_folder + "/journal";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        const char* how;
        std::function<FileWriteResult()> write;
    } cases[] = {
        {"whole", [&] { return WriteFileSafely(pipe, "one\ntwo\n"); }},
        {"appended", [&] { return AppendFileSafely(pipe, "one\ntwo\n"); }},
        {"piece by piece",
         [&] {
             SafeFileWriter writer(pipe);
             writer.Write("one\n");
             writer.Write("two\n");
             return writer.Commit();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const int reader = OpenReader(pipe);
        const FileWriteResult result = c.write();
        EXPECT_TRUE(result.ok) << result.reason;
        EXPECT_EQ(Drain(reader), "one\ntwo\n");
        EXPECT_EQ(KindOf(pipe), static_cast<mode_t>(S_IFIFO));
        EXPECT_EQ(Names(m_folder), std::vector<std::string>{"journal"});
    }
}

TEST_F(SafeFileSpecial, APipeNobodyReadsAFolderAndASocketAreRefusedAndStayAsTheyWere) {
    const std::string pipe = m_folder + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = m_folder + "/folder";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string socketPath = m_folder + "/socket";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        const std::string& path;
        mode_t kind;
        int error;
    } cases[] = {
        {pipe, S_IFIFO, ENXIO},
        {folder, S_IFDIR, EISDIR},
        {socketPath, S_IFSOCK, ENXIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        for (const bool append : {false, true}) {
            const FileWriteResult result =
                append ? AppendFileSafely(c.path, "x") : WriteFileSafely(c.path, "x");
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.error, c.error);
            EXPECT_EQ(result.reason, std::strerror(c.error));
            EXPECT_EQ(SaveFailedText(c.path, result),
                      c.path + " could not be saved: " + std::strerror(c.error));
            EXPECT_EQ(KindOf(c.path), c.kind);
        }
    }
    ::close(listener);
    std::vector<std::string> names = Names(m_folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "pipe", "socket"}));
    EXPECT_TRUE(Names(folder).empty());
}

TEST_F(SafeFileSpecial, ADeviceIsWrittenWhereItStands) {
    // The null device's numbers, made anew in the test's own folder (the machine's is never
    // touched); only a privileged user may make one.
    const std::string device = m_folder + "/null";
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "no device can be made here: " << std::strerror(errno);
    }
    for (const bool append : {false, true}) {
        const FileWriteResult result =
            append ? AppendFileSafely(device, "bytes") : WriteFileSafely(device, "bytes");
        EXPECT_TRUE(result.ok) << result.reason;
        struct stat info {};
        ASSERT_EQ(::lstat(device.c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
        EXPECT_EQ(info.st_rdev, ::makedev(1, 3));
        EXPECT_EQ(Names(m_folder), std::vector<std::string>{"null"});
    }
}

// A file without any write permission was made read-only on purpose: it is not replaced, for
// an account the system lets write anything either, and nothing is left beside it.
TEST_F(SafeFileSpecial, AFileTheUserMayNotWriteIsNotReplaced) {
    for (const mode_t mode : {0444, 0400, 0500}) {
        SCOPED_TRACE(mode);
        const std::string locked = m_folder + "/locked.txt";
        ASSERT_TRUE(WriteFileSafely(locked, "old").ok);
        ASSERT_EQ(::chmod(locked.c_str(), mode), 0);
        const FileWriteResult result = WriteFileSafely(locked, "new");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, EACCES);
        EXPECT_EQ(ReadAll(locked), "old");
        EXPECT_EQ(ModeOf(locked), mode);
        EXPECT_EQ(Names(m_folder), std::vector<std::string>{"locked.txt"});
        ASSERT_EQ(::chmod(locked.c_str(), 0600), 0);
        ASSERT_EQ(::unlink(locked.c_str()), 0);
    }
}

// A reader that goes away while the bytes are on their way is a failed write, told as one: it
// never ends the whole program through the broken pipe's signal.
TEST_F(SafeFileSpecial, APipeWhoseReaderLeavesIsAFailureAndTheProgramGoesOn) {
    const std::string pipe = m_folder + "/journal";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
        const int reader = OpenReader(pipe);
        ASSERT_GE(reader, 0);
        SafeFileWriter late(pipe);
        ASSERT_FALSE(late.Failed());
        ::close(reader);
        EXPECT_FALSE(late.Write("lost\n"));
        EXPECT_EQ(late.Error(), EPIPE);
        const FileWriteResult result = late.Commit();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, EPIPE);
    }
    {
        const int reader = OpenReader(pipe);
        ASSERT_GE(reader, 0);
        SafeFileWriter writer(pipe);
        ASSERT_TRUE(writer.Write("kept\n"));
        ::close(reader);
        // The reader left with the first line unread: the rest goes nowhere.
        EXPECT_FALSE(writer.Write("lost\n"));
        EXPECT_FALSE(writer.Commit().ok);
    }
    // No broken-pipe signal is left waiting for the program either.
    sigset_t pending;
    ASSERT_EQ(::sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
    EXPECT_EQ(KindOf(pipe), static_cast<mode_t>(S_IFIFO));
    EXPECT_EQ(Names(m_folder), std::vector<std::string>{"journal"});
}

} // namespace safe_file_test

namespace safe_file_test {

// The name may change under the writer between its look and its open: a plain file that takes a
// pipe's place in that moment is replaced as any plain file is, never written over in place
// (which would leave the new bytes mixed with the end of the old ones).
TEST_F(SafeFileSpecial, APlainFileThatTakesAPipesPlaceIsNeverWrittenOverInPlace) {
    const std::string target = m_folder + "/report.txt";
    const std::string old = "old bytes that must stay whole\n";
    std::atomic<bool> done{false};
    std::vector<std::string> placed;
    std::thread swapper([&] {
        for (int i = 0; !done.load(); ++i) {
            // A plain file of its own, kept under a second name to be read afterwards.
            const std::string kept = m_folder + "/kept-" + std::to_string(i);
            {
                std::ofstream out(kept, std::ios::binary);
                out << old;
            }
            const std::string link = m_folder + "/link";
            ::link(kept.c_str(), link.c_str());
            ::rename(link.c_str(), target.c_str());
            placed.push_back(kept);
            const std::string pipe = m_folder + "/pipe";
            ::mkfifo(pipe.c_str(), 0600);
            ::rename(pipe.c_str(), target.c_str());
        }
    });
    for (int i = 0; i < 3000; ++i) {
        WriteFileSafely(target, "new");
    }
    done = true;
    swapper.join();
    ASSERT_FALSE(placed.empty());
    int mixed = 0;
    for (const std::string& kept : placed) {
        mixed += ReadAll(kept) != old ? 1 : 0;
    }
    EXPECT_EQ(mixed, 0) << "of " << placed.size() << " plain files";
}

// A writer held open: synced whole before it is put in place, and put in place only by its
// Commit(); discarded, the old file stays as it was and nothing is left beside it.
TEST_F(SafeFile, ASyncedWriterReachesTheNameOnlyAtCommit) {
    const std::string path = m_folder + "/User_0.set";
    ASSERT_TRUE(WriteFileSafely(path, "old"));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    {
        SafeFileWriter writer(path);
        writer.Write("discarded");
        ASSERT_TRUE(writer.Sync());
        EXPECT_EQ(ReadAll(path), "old");
        writer.Discard();
    }
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(Names(m_folder), std::vector<std::string>{"User_0.set"});
    SafeFileWriter writer(path);
    writer.Write("new");
    ASSERT_TRUE(writer.Sync());
    EXPECT_EQ(ReadAll(path), "old");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Names(m_folder), std::vector<std::string>{"User_0.set"});
}

// Every file read in the data folder is opened without waiting: a pipe nobody writes, a folder, a
// socket or a device under the name is refused at once as no regular file; a missing one is
// told as missing, a plain one opens and reads.
TEST_F(SafeFileSpecial, AReadOfAPipeAFolderASocketOrADeviceIsRefusedWithoutWaiting) {
    const std::string plain = m_folder + "/plain.set";
    ASSERT_TRUE(WriteFileSafely(plain, "bytes"));
    const std::string pipe = m_folder + "/pipe.set";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = m_folder + "/folder.set";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string socketPath = m_folder + "/socket.set";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::string path;
        bool opens;
        bool notRegular;
        int error;
    };
    const Case cases[] = {
        {plain, true, false, 0},
        {pipe, false, true, EINVAL},
        {folder, false, true, EISDIR},
        {socketPath, false, true, EINVAL},
        {"/dev/null", false, true, EINVAL},
        {m_folder + "/missing.set", false, false, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        bool notRegular = !c.notRegular;
        const int fd = OpenRegularFile(c.path, notRegular);
        EXPECT_EQ(fd >= 0, c.opens);
        EXPECT_EQ(notRegular, c.notRegular);
        if (fd >= 0) {
            char buffer[16] = {};
            EXPECT_EQ(::read(fd, buffer, sizeof buffer), 5);
            EXPECT_EQ(std::string(buffer), "bytes");
            ::close(fd);
        } else {
            EXPECT_EQ(errno, c.error);
        }
    }
    ::close(sock);
    EXPECT_EQ(KindOf(pipe), static_cast<mode_t>(S_IFIFO));
}

} // namespace safe_file_test
