/*
 * Clears up the temporary files that interrupted writes left behind and reports the scripts it
 * rescued. TidyWriteLeftovers widens the folder list by one level, asks
 * platform::FindWriteLeftovers for each folder's leftovers, and then skips, renames or removes
 * each one. KeepRecovered does the renaming, and the names it returns make up the message to the
 * operator.
 */
#include "src/app/DataFolderTidy.h"

#include "platform/base/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data_folder_tidy {

// The size is compared first: with a shorter text the subtraction would wrap round and compare
// would throw.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A settings file of the settings tab ("User_<n>.set"): its leftover is the tab's to look at.
bool IsUserSettingsFile(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // rfind with position 0 is a plain "starts with" test. What lies between the prefix and ".set"
    // is not checked, so "User_x.set" matches too.
    return name.rfind("User_", 0) == 0 && EndsWith(name, ".set");
}

// Answers -1 when the file is missing or cannot be examined, which the caller's "<= 0" treats like
// an empty file. A symbolic link is measured itself, not its target.
long long SizeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

// Moves `from` to the first free "<stem>.recovered.scp", "<stem>.recovered-2.scp", ...; the
// name used, or empty when none could be taken. A name that is there is never replaced.
std::string KeepRecovered(const std::string& from, const std::string& script) {
    // Cuts four characters without looking, so the caller must already know the name ends in
    // ".scp": "a.scp" becomes "a.recovered.scp", then "a.recovered-2.scp".
    const std::string stem = script.substr(0, script.size() - 4);
    for (int n = 1; n <= 100; ++n) {
        const std::string name =
            stem + (n == 1 ? std::string(".recovered") : ".recovered-" + std::to_string(n)) +
            ".scp";
        // The test for a free name and the move are one step in the kernel, so no file can appear
        // between them and be overwritten.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            // Renamed onto itself: nothing moves, and the folder is synced as after any rename.
            platform::RenameDurably(name, name);
            return name;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: a second name, then the first goes.
            if (::link(from.c_str(), name.c_str()) == 0) {
                ::unlink(from.c_str());
                return name;
            }
            // This errno comes from link, which also refuses an existing name, so the fallback
            // does not replace a file either.
            if (errno == EEXIST) {
                continue;
            }
        }
        return {};
    }
    return {};
}

// Goes one level down and may list a folder twice: "/d" and "/d/cfg" give "/d", "/d/cfg", "/d/cfg"
// when cfg lies in d. The caller sorts out the repeats.
std::vector<std::string> WithSubfolders(const std::vector<std::string>& folders) {
    std::vector<std::string> all;
    for (const std::string& folder : folders) {
        if (folder.empty()) {
            continue;
        }
        all.push_back(folder);
        if (DIR* listing = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(listing)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..") {
                    continue;
                }
                struct stat info {};
                const std::string path = folder + "/" + name;
                // lstat does not follow links, so a symbolic link to a folder is not entered.
                if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                    all.push_back(path);
                }
            }
            ::closedir(listing);
        }
    }
    return all;
}

} // namespace data_folder_tidy

namespace app {

std::string TidyWriteLeftovers(const std::vector<std::string>& folders, std::time_t before) {
    using namespace data_folder_tidy;
    std::vector<std::string> kept;
    std::vector<std::string> seen;
    for (const std::string& folder : WithSubfolders(folders)) {
        for (const platform::WriteLeftover& leftover :
             platform::FindWriteLeftovers(folder, before)) {
            // A folder met twice (the configuration folder inside the data folder).
            bool again = false;
            for (const std::string& path : seen) {
                again = again || path == leftover.path;
            }
            if (again) {
                continue;
            }
            // Noted before the file is dealt with, so a settings leftover that stays in place is
            // also passed over the second time.
            seen.push_back(leftover.path);
            if (IsUserSettingsFile(leftover.realPath)) {
                continue;
            }
            // Both halves matter: a leftover without content is not worth keeping, and a script
            // that has content is not to be doubled by an older or partial copy.
            if (EndsWith(leftover.realPath, ".scp") && leftover.size > 0 &&
                SizeOf(leftover.realPath) <= 0) {
                const std::string name = KeepRecovered(leftover.path, leftover.realPath);
                if (!name.empty()) {
                    kept.push_back(name);
                    continue;
                }
            }
            ::unlink(leftover.path.c_str());
        }
    }
    if (kept.empty()) {
        return {};
    }
    std::string text = kept.size() == 1 ? "A script that was being recorded or saved when the "
                                          "program last ended has been kept as "
                                        : "Scripts that were being recorded or saved when the "
                                          "program last ended have been kept as ";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Joins the names as in a sentence: three of them read "a, b and c", two read "a and b".
        text += (i == 0 ? "" : i + 1 == kept.size() ? " and " : ", ") + kept[i];
    }
    text += kept.size() == 1 ? "; Load on the Script tab opens it."
                             : "; Load on the Script tab opens them.";
    return text;
}

} // namespace app
