/*
 * Checks where the program's folders are placed, that they are made private on first use, and how
 * a folder that cannot be used is reported. The fixture gives a temporary home, and ScopedEnv
 * changes the environment variables that choose the folders for the length of one scope. The later
 * tests build bad surroundings on disk, such as a file in a folder's place, a parent that others
 * can write in or a loop of links, and compare both the folder named and the cause given.
 */
#include "platform/base/Paths.h"

#include "platform/base/Errors.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace paths_test {

using namespace platform;
using PathsHome = sui::test::TempHomeTest;

// Gives 0 for a path that is missing or is no folder, so comparing with 0 asserts that no folder
// is there. The mask drops the sticky and set-id bits, and stat follows symbolic links.
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return 0;
    }
    return info.st_mode & 0777;
}

// Sets (or clears, with null) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the change, as setenv may make the pointer from getenv
        // invalid. An unset variable leaves m_old without a value, which differs from one set to
        // an empty text.
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST_F(PathsHome, FoldersLiveUnderSuiHomeAndAreCreatedPrivate) {
    struct Case {
        Folder folder;
        const char* tail;
    };
    const Case cases[] = {{Folder::Data, "/data"},
                          {Folder::Help, "/help"},
                          {Folder::Temp, "/temp"},
                          {Folder::Log, "/log"},
                          {Folder::Config, "/config"}};
    for (const Case& c : cases) {
        const std::string expected = m_home.Path() + c.tail;
        // Folders are made one by one on first use: asking for an earlier one in the table must
        // not have made this one.
        EXPECT_EQ(ModeOf(expected), 0u) << "exists before first use: " << c.tail;
        std::string path;
        EXPECT_EQ(GetFolder(c.folder, path), kErrorSuccess) << c.tail;
        EXPECT_EQ(path, expected);
        EXPECT_EQ(ModeOf(expected), 0700u) << c.tail;
        // A second use finds it.
        EXPECT_EQ(FolderPath(c.folder), expected);
    }
}

TEST_F(PathsHome, XdgFoldersWhenSuiHomeIsUnset) {
    const std::string root = m_home.Path();
    // SUI_HOME takes precedence over the XDG variables, so it has to go before they can have an
    // effect.
    ScopedEnv noSuiHome("SUI_HOME", nullptr);
    ScopedEnv home("HOME", (root + "/home").c_str());
    ScopedEnv config("XDG_CONFIG_HOME", (root + "/xdg-config").c_str());
    // A relative XDG value is ignored, as the XDG rules say.
    ScopedEnv data("XDG_DATA_HOME", "relative/data");
    ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    // The trailing slash must not be doubled in the result: "/state/" still gives
    // "/state/sui/log".
    ScopedEnv state("XDG_STATE_HOME", (root + "/state/").c_str());
    EXPECT_EQ(FolderPath(Folder::Config), root + "/xdg-config/sui");
    EXPECT_EQ(FolderPath(Folder::Data), root + "/home/.local/share/sui");
    EXPECT_EQ(FolderPath(Folder::Help), root + "/home/.local/share/sui/help");
    EXPECT_EQ(FolderPath(Folder::Temp), root + "/home/.cache/sui/temp");
    EXPECT_EQ(FolderPath(Folder::Log), root + "/state/sui/log");
    EXPECT_EQ(ModeOf(root + "/home/.cache/sui/temp"), 0700u);
    // The parents made on the way, here .cache, are private as well, not just the last folder.
    EXPECT_EQ(ModeOf(root + "/home/.cache"), 0700u);
}

TEST_F(PathsHome, AFileInPlaceOfAFolderIsReported) {
    std::ofstream(m_home.Path() + "/log") << "not a folder";
    std::string path = "unchanged";
    // A failing GetFolder leaves its output alone, while FolderPath has only its result to report
    // with and answers an empty text.
    EXPECT_EQ(GetFolder(Folder::Log, path), kErrorAlreadyExists);
    EXPECT_EQ(path, "unchanged");
    EXPECT_EQ(FolderPath(Folder::Log), "");
    EXPECT_EQ(EnsureFolder("relative/path"), kErrorInvalidParameter);
}

// $SUI_HOME below a regular file: every folder fails with the real cause, named once for the
// home folder; nothing is made anywhere else.
TEST_F(PathsHome, AHomeBelowAFileIsReportedWithItsCause) {
    const std::string file = m_home.Path() + "/plain";
    std::ofstream(file) << "a file";
    ScopedEnv home("SUI_HOME", (file + "/home/").c_str());
    std::string cause;
    // Several levels are missing below the regular file, yet the cause names the file itself, the
    // first thing that stops the path.
    EXPECT_EQ(EnsureFolder(file + "/home/data/Scripts", &cause), kErrorPathNotFound);
    EXPECT_EQ(cause, file + " is a file, not a folder");
    EXPECT_EQ(FolderPath(Folder::Data), "");
    std::string folder;
    EXPECT_FALSE(CheckFolders(folder, cause));
    // CheckFolders names the home folder without the trailing slash it was given, not the data or
    // config folder below it.
    EXPECT_EQ(folder, file + "/home");
    EXPECT_EQ(cause, file + " is a file, not a folder");
    EXPECT_EQ(EnsureFolder("Scripts/x", &cause), kErrorInvalidParameter);
    EXPECT_EQ(cause, "the path Scripts/x is not absolute");
    // A relative path is refused before its first part is made, so the working folder gains no
    // "Scripts".
    EXPECT_EQ(ModeOf("Scripts"), 0u);

    // This scope nests in the one above: it ends first and puts back the blocked home, then the
    // outer one restores the fixture's.
    ScopedEnv usable("SUI_HOME", (m_home.Path() + "/usable").c_str());
    EXPECT_TRUE(CheckFolders(folder, cause));
    // Nobody asked for these folders by name under the new home; CheckFolders made them itself.
    EXPECT_EQ(ModeOf(m_home.Path() + "/usable/data"), 0700u);
    EXPECT_EQ(ModeOf(m_home.Path() + "/usable/config"), 0700u);
}

// The folders above the data folder: another user who may rename one of them could put a
// folder of his own in the operator's place.
TEST_F(PathsHome, AFolderAboveTheDataFolderThatOthersCouldSwapIsRefused) {
    const std::string base = m_home.Path() + "/above";
    struct Case {
        const char* name;
        mode_t mode;  // of the folder holding the data folder
        uid_t owner;  // its owner (the test's user unless root can give it away)
        bool viaLink; // $SUI_HOME a symbolic link into that folder
        bool accepted;
        std::string failedTail; // the folder named, after `base`
        std::string cause;
    };
    const uid_t me = ::geteuid();
    // Renaming an entry takes write permission on the folder that holds it. Mode 0777 gives that
    // to everyone and is refused; with the sticky bit, 01777, only the owner of the entry or of
    // the folder may rename it, so it is accepted.
    std::vector<Case> cases = {
        {"open", 0777, me, false, false, "/open",
         "other users can write in it and it is not sticky (mode 0777)"},
        {"sticky", 01777, me, false, true, "", ""},
        {"private", 0755, me, false, true, "", ""},
        {"linked", 0777, me, true, false, "/linked",
         "other users can write in it and it is not sticky (mode 0777)"},
        {"linkedsafe", 0755, me, true, true, "", ""},
    };
    if (me == 0) {
        // A group that other users share (nogroup) may write in it.
        cases.push_back({"groupopen", 0770, me, false, false, "/groupopen",
                         "other users can write in it and it is not sticky (mode 0770)"});
        // The owner of a folder can rename what is in it even when it is sticky, so a foreign
        // owner is refused with 01777 as well as with 0755. Only root can give a folder away,
        // hence the condition.
        cases.push_back({"foreign", 0755, 65534, false, false, "/foreign",
                         "it belongs to another user (user id 65534)"});
        cases.push_back({"foreignsticky", 01777, 65534, false, false, "/foreignsticky",
                         "it belongs to another user (user id 65534)"});
    }
    ASSERT_EQ(::mkdir(base.c_str(), 0700), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string holder = base + "/" + c.name;
        ASSERT_EQ(::mkdir(holder.c_str(), 0700), 0);
        const std::string home = holder + "/sui";
        ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
        ASSERT_EQ(::mkdir((home + "/config").c_str(), 0700), 0);
        // The -1 leaves the owner as it is and changes only the group. The test is for any group
        // bit, so the 0755 cases get the shared group too and must still pass, since that group
        // cannot write.
        if ((c.mode & 0070) != 0 && me == 0) {
            ASSERT_EQ(::chown(holder.c_str(), static_cast<uid_t>(-1), 65534), 0);
        }
        // The mode is set by chmod because the umask cuts what mkdir is given: with umask 022,
        // 0777 would arrive as 0755 and the open folder would look harmless.
        ASSERT_EQ(::chmod(holder.c_str(), c.mode & 07777), 0);
        if (c.owner != me) {
            ASSERT_EQ(::chown(holder.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
        }
        std::string suiHome = home;
        if (c.viaLink) {
            // The link itself lies in the private base folder; the folder at risk is the one
            // holding its target. The expected "/linked" therefore requires that the link is
            // resolved before the folders above are checked.
            suiHome = base + "/" + c.name + "-link";
            ASSERT_EQ(::symlink(home.c_str(), suiHome.c_str()), 0);
        }
        const ScopedEnv env("SUI_HOME", suiHome.c_str());
        std::string path;
        std::string cause;
        const bool ok = CheckFolderOwners(path, cause);
        EXPECT_EQ(ok, c.accepted) << path << ": " << cause;
        if (!c.accepted) {
            EXPECT_EQ(path, base + c.failedTail);
            EXPECT_EQ(cause, c.cause);
        }
    }
}

TEST_F(PathsHome, ADataFolderThatCannotBeLookedAtIsRefused) {
    const std::string loop = m_home.Path() + "/loop";
    // The two links point at each other, so resolving either one never ends and the system gives
    // up with an error. A link may be made before its target exists, which allows the first call.
    ASSERT_EQ(::symlink((m_home.Path() + "/loop2").c_str(), loop.c_str()), 0);
    ASSERT_EQ(::symlink(loop.c_str(), (m_home.Path() + "/loop2").c_str()), 0);
    const ScopedEnv env("SUI_HOME", loop.c_str());
    std::string path;
    std::string cause;
    EXPECT_FALSE(CheckFolderOwners(path, cause));
    EXPECT_EQ(path, loop);
    EXPECT_EQ(cause, "it cannot be looked at: Too many levels of symbolic links");
    // A data folder not made yet is no fault: the program makes it itself.
    const ScopedEnv fresh("SUI_HOME", (m_home.Path() + "/not/yet").c_str());
    EXPECT_TRUE(CheckFolderOwners(path, cause)) << path << ": " << cause;
}

} // namespace paths_test
