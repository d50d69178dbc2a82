#include "platform/base/Paths.h"

#include "platform/base/Errors.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace paths_test {

using namespace platform;
using PathsHome = sui::test::TempHomeTest;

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
    ScopedEnv noSuiHome("SUI_HOME", nullptr);
    ScopedEnv home("HOME", (root + "/home").c_str());
    ScopedEnv config("XDG_CONFIG_HOME", (root + "/xdg-config").c_str());
    // A relative XDG value is ignored, as the XDG rules say.
    ScopedEnv data("XDG_DATA_HOME", "relative/data");
    ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    ScopedEnv state("XDG_STATE_HOME", (root + "/state/").c_str());
    EXPECT_EQ(FolderPath(Folder::Config), root + "/xdg-config/sui");
    EXPECT_EQ(FolderPath(Folder::Data), root + "/home/.local/share/sui");
    EXPECT_EQ(FolderPath(Folder::Help), root + "/home/.local/share/sui/help");
    EXPECT_EQ(FolderPath(Folder::Temp), root + "/home/.cache/sui/temp");
    EXPECT_EQ(FolderPath(Folder::Log), root + "/state/sui/log");
    EXPECT_EQ(ModeOf(root + "/home/.cache/sui/temp"), 0700u);
    EXPECT_EQ(ModeOf(root + "/home/.cache"), 0700u);
}

TEST_F(PathsHome, AFileInPlaceOfAFolderIsReported) {
    std::ofstream(m_home.Path() + "/log") << "not a folder";
    std::string path = "unchanged";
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
    EXPECT_EQ(EnsureFolder(file + "/home/data/Scripts", &cause), kErrorPathNotFound);
    EXPECT_EQ(cause, file + " is a file, not a folder");
    EXPECT_EQ(FolderPath(Folder::Data), "");
    std::string folder;
    EXPECT_FALSE(CheckFolders(folder, cause));
    EXPECT_EQ(folder, file + "/home");
    EXPECT_EQ(cause, file + " is a file, not a folder");
    EXPECT_EQ(EnsureFolder("Scripts/x", &cause), kErrorInvalidParameter);
    EXPECT_EQ(cause, "the path Scripts/x is not absolute");
    EXPECT_EQ(ModeOf("Scripts"), 0u);

    ScopedEnv usable("SUI_HOME", (m_home.Path() + "/usable").c_str());
    EXPECT_TRUE(CheckFolders(folder, cause));
    EXPECT_EQ(ModeOf(m_home.Path() + "/usable/data"), 0700u);
    EXPECT_EQ(ModeOf(m_home.Path() + "/usable/config"), 0700u);
}

} // namespace paths_test
